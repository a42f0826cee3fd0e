// The "Equation Editor" button of the arithmetic windows.
#include "topics/arithmetic/equation_editor_window.h"

#include "common/framework/equation_editor.h"
#include "platform/forms/command_button.h"

// Gives a topic window its single editor button. The base set-up runs first, then a visible button
// is enabled only when an editor is available, and a click opens it.
void EquationEditorWindow::Proc_1() {
    TopicWindow::Proc_1();
    if (Trigger[0].Visible())
        Trigger[0].SetEnabled(EquationEditorAvailable());
}

TriggerButtons EquationEditorWindow::editorButton() {
    return {.shown = {true, false, false}, .captions = {QStringLiteral("Equation Editor")}};
}

void EquationEditorWindow::Trigger_Click(int index) {
    Q_UNUSED(index);
    OpenEquationEditor();
}
