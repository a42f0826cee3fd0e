// Opening the equation and algebra editors by name through the window registry.
#include "common/framework/equation_editor.h"

#include "common/framework/shared_windows.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"

namespace {

// Opens either editor through one helper that looks its window up by name, so the public functions
// differ only in the name they pass.
const QString EquationEditorName = QStringLiteral("EquationEditor");
const QString AlgebraEditorName = QStringLiteral("AlgebraEditor");

void openEditor(const QString& name) {
    if (!vb::forms().isRegistered(name))
        return;
    // A null result leaves nothing to show, and the call ends silently.
    if (vb::Form* editor = SharedWindow(name)) {
        editor->Show();
        // Raises an editor that was already open behind other windows.
        editor->ZOrder(0);
    }
}

} // namespace

bool EquationEditorAvailable() {
    return vb::forms().isRegistered(EquationEditorName);
}

void OpenEquationEditor() {
    openEditor(EquationEditorName);
}

bool AlgebraEditorAvailable() {
    return vb::forms().isRegistered(AlgebraEditorName);
}

void OpenAlgebraEditor() {
    openEditor(AlgebraEditorName);
}
