// A topic window whose first action button opens the equation editor, so that the user can
// check a result by typing the example's expression.
#pragma once

#include "common/framework/topic_window.h"

class EquationEditorWindow : public TopicWindow {
    Q_OBJECT
public:
    using TopicWindow::TopicWindow;

    // Sets the window up as every topic window, the editor's button working only once an
    // editor is registered.
    void Proc_1() override;

protected:
    // The action buttons of a sub-topic: "Equation Editor" alone.
    static TriggerButtons editorButton();
    // Every action button opens the editor; a window with other buttons overrides it.
    void Trigger_Click(int index) override;
};
