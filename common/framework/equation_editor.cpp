// Opening the equation editor by name through the window registry.
#include "common/framework/equation_editor.h"

#include "common/framework/shared_windows.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"

namespace {

const QString EditorName = QStringLiteral("EquationEditor");

} // namespace

bool EquationEditorAvailable() {
    return vb::forms().isRegistered(EditorName);
}

void OpenEquationEditor() {
    if (!EquationEditorAvailable())
        return;
    if (vb::Form* editor = SharedWindow(EditorName)) {
        editor->Show();
        editor->ZOrder(0);
    }
}
