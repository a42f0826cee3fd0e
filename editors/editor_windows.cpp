// The list of editor windows.
#include "editors/editor_windows.h"

#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/InputTextForm.h"
#include "editors/Programming.h"
#include "editors/StatsEditor.h"
#include "platform/forms/form_registry.h"

#include <memory>

// Each entry pairs a form's own formName() with a function that makes the window, so adding the
// entries constructs no editor. Every call of such a function makes a new window, owned by the
// unique_ptr it returns. A further editor needs its header above and a line here.
void addEditorWindows(vb::FormRegistry& registry) {
    registry.add(EquationEditor::formName(), [] { return std::make_unique<EquationEditor>(); });
    registry.add(GraphEditor::formName(), [] { return std::make_unique<GraphEditor>(); });
    registry.add(StatsEditor::formName(), [] { return std::make_unique<StatsEditor>(); });
    registry.add(AlgebraEditor::formName(), [] { return std::make_unique<AlgebraEditor>(); });
    registry.add(Programming::formName(), [] { return std::make_unique<Programming>(); });
    registry.add(InputTextForm::formName(), [] { return std::make_unique<InputTextForm>(); });
}
