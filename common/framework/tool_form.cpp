// Telling tool windows from topic windows, and the toolbar they leave hidden.
#include "common/framework/tool_form.h"

#include "common/framework/main_toolbar.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/forms/toolbar_button.h"
#include "platform/values/vb_error.h"

#include <array>

namespace {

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

std::int16_t IsToolForm() {
    if (CurrentForm.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    const QString name = CurrentForm->Name();
    std::int16_t toolForm = False;
    if (name.left(3) == QLatin1String("TB_")) {
        ToolbarButtonsOff();
        toolForm = True;
    }
    for (const QString& toolName : ToolWindowNames) {
        if (name == toolName) {
            ToolbarButtonsOff();
            toolForm = True;
        }
    }
    return toolForm;
}
