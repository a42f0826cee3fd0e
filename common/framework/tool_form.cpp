// Telling tool windows from topic windows, and the toolbar they leave hidden.
#include "common/framework/tool_form.h"

#include "common/framework/main_toolbar.h"
#include "common/framework/tool_window_names.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/forms/toolbar_button.h"
#include "platform/values/vb_error.h"

#include <algorithm>
#include <array>

namespace {

// Sorts windows into tool and topic windows by plain string checks on the name; IsToolForm applies
// them to the shared CurrentForm and, on a match, also hides the toolbar buttons, so asking the
// question can change the screen.
constexpr int ToolbarButtonCount = 7;

// The windows that count as tool windows besides the calculators, compared exactly.
const std::array<QString, 6> ToolWindowNames = {
    QStringLiteral("Plotform"),       QStringLiteral("Programming"),
    QStringLiteral("GraphEditor"),    QStringLiteral("StatsEditor"),
    QStringLiteral("EquationEditor"), QStringLiteral("AlgebraEditor"),
};

} // namespace

void ToolbarButtonsOff() {
    for (int button = 1; button <= ToolbarButtonCount; ++button)
        MainToolbarButton(button).SetVisible(false);
}

void ActivateToolForm() {
    YScale = 1.0f;
    ToolbarButtonsOff();
}

bool IsCalculatorName(const QString& name) {
    // "TB_Loan" passes and "tb_Loan" fails; a name shorter than three characters, even an empty
    // one, is compared whole and fails.
    return name.left(3) == QLatin1String("TB_");
}

bool IsToolWindowName(const QString& name) {
    return IsCalculatorName(name) ||
           std::find(ToolWindowNames.begin(), ToolWindowNames.end(), name) != ToolWindowNames.end();
}

std::int16_t IsToolForm() {
    // With no current window there is no name to test, so the caller gets an error, not False.
    if (CurrentForm.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    if (!IsToolWindowName(CurrentForm->Name()))
        return False;
    // A topic window has already returned above, its buttons untouched.
    ToolbarButtonsOff();
    return True;
}
