// The list of calculators, expanded from the toolbox folders' windows.def files.
#include "toolbox/toolbox_windows.h"

#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"

#include <memory>

// Each calculator's source file defines its factory (KORVANE_WINDOW_FACTORY).
#define KORVANE_CALCULATOR_WINDOW(ClassName) std::unique_ptr<vb::Form> make##ClassName();
#include "toolbox/calculators.def"
#undef KORVANE_CALCULATOR_WINDOW

void addToolboxWindows([[maybe_unused]] vb::FormRegistry& registry) {
#define KORVANE_CALCULATOR_WINDOW(ClassName)                                                       \
    registry.add(QStringLiteral(#ClassName), make##ClassName);
#include "toolbox/calculators.def"
#undef KORVANE_CALCULATOR_WINDOW
}

QStringList toolboxWindowNames() {
    return {
#define KORVANE_CALCULATOR_WINDOW(ClassName) QStringLiteral(#ClassName),
#include "toolbox/calculators.def"
#undef KORVANE_CALCULATOR_WINDOW
    };
}
