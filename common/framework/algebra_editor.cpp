// Opening the algebra editor by name through the window registry.
#include "common/framework/algebra_editor.h"

#include "common/framework/shared_windows.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"

namespace {

const QString EditorName = QStringLiteral("AlgebraEditor");

} // namespace

bool AlgebraEditorAvailable() {
    return vb::forms().isRegistered(EditorName);
}

void OpenAlgebraEditor() {
    if (!AlgebraEditorAvailable())
        return;
    if (vb::Form* editor = SharedWindow(EditorName)) {
        editor->Show();
        editor->ZOrder(0);
    }
}
