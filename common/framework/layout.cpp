// Topic-window layout and the calculations picture's size.
#include "common/framework/layout.h"

#include "common/framework/controls_by_name.h"
#include "common/framework/main_toolbar.h"
#include "common/framework/tool_form.h"
#include "common/framework/tool_window_names.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/forms/toolbar_button.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>

namespace {

// Logical size of the drawing space.
constexpr double LogicalWidth = 701;
constexpr double LogicalHeightWithPanel = 405;
constexpr double LogicalHeightWithoutPanel = 420;
// Room around the picture and the panels, in the window's pixels.
constexpr double PictureHeightMargin = 100;
constexpr double PictureWidthMargin = 15;
constexpr double PanelGap = 20;
constexpr double CaptionPanelGap = 10;
constexpr double CaptionPanelMargin = 23;
constexpr double HiddenPanelRoom = 80;
// The value panel's margin beside the controls it holds, in the window's pixels.
constexpr double PanelContentMargin = 8;
// The calculations picture on small and large screens.
constexpr double SmallCalcboxWidth = 449;
constexpr double LargeCalcboxWidth = 641;
constexpr double LargeCalcboxLogicalWidth = 417;

vb::Form& currentForm() {
    if (CurrentForm.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    return *CurrentForm;
}

vb::PictureBox& picture1() {
    return ControlByName<vb::PictureBox>(CurrentForm, QStringLiteral("Picture1"));
}

vb::Control& control(const char* name) {
    return ControlByName(CurrentForm, QString::fromLatin1(name));
}

void fitPictureToWindow() {
    vb::skipOnError(
        [] { picture1().SetHeight(currentForm().ScaleHeight() - PictureHeightMargin); });
    vb::skipOnError([] { picture1().SetWidth(currentForm().ScaleWidth() - PictureWidthMargin); });
}

// The value panel as wide as the controls it shows, with the margin it has on their left,
// so that the caption panel beside it finds room at the standard window size too.
void fitValuePanelToItsControls() {
    vb::Control& panel = control("Panel3D1");
    double right = 0;
    for (const vb::Control* shown : panel.findChildren<vb::Control*>(Qt::FindDirectChildrenOnly)) {
        if (shown->Visible())
            right = std::max(right, shown->Left() + shown->Width());
    }
    panel.SetWidth(right + PanelContentMargin);
}

// The caption panel beside the value panel, at its top, filling the rest of the window's width.
void placeCaptionPanel() {
    vb::skipOnError([] { fitValuePanelToItsControls(); });
    vb::skipOnError([] { control("SSPanel1").SetTop(control("Panel3D1").Top()); });
    vb::skipOnError([] {
        const vb::Control& panel = control("Panel3D1");
        control("SSPanel1").SetLeft(panel.Left() + panel.Width() + CaptionPanelGap);
    });
    vb::skipOnError([] {
        const double panelWidth = vb::CLng(control("Panel3D1").Width());
        control("SSPanel1").SetWidth(currentForm().ScaleWidth() - CaptionPanelMargin - panelWidth);
    });
}

} // namespace

void FitValueAndCaptionPanels() {
    if (CurrentForm.isNull() || IsToolWindowName(CurrentForm->Name()))
        return;
    bool panelShown = false;
    vb::skipOnError([&] { panelShown = control("Panel3D1").Visible(); });
    if (panelShown)
        placeCaptionPanel();
}

void LayoutTopicForm() {
    // A window that cannot be named (no CurrentForm) is left alone like a tool window.
    std::int16_t toolForm = True;
    vb::skipOnError([&] { toolForm = IsToolForm(); });
    if (toolForm != 0)
        return;
    vb::skipOnError([] { MainToolbarButton(6).SetVisible(true); });
    vb::skipOnError([] { MainToolbarButton(7).SetVisible(true); });

    bool panelShown = false;
    vb::skipOnError([&] { panelShown = control("Panel3D1").Visible(); });
    fitPictureToWindow();
    if (panelShown) {
        vb::skipOnError([] { picture1().SetScaleHeight(LogicalHeightWithPanel + 4 * FontStep); });
        vb::skipOnError([] { picture1().SetScaleWidth(LogicalWidth); });
        vb::skipOnError([] { control("Panel3D1").SetTop(picture1().Height() + PanelGap); });
        placeCaptionPanel();
    } else {
        vb::skipOnError([] { picture1().SetScaleHeight(LogicalHeightWithoutPanel); });
        vb::skipOnError([] { picture1().SetScaleWidth(LogicalWidth); });
        vb::skipOnError([] { picture1().SetHeight(picture1().Height() + HiddenPanelRoom); });
    }
}

void SizeCalcBox() {
    auto& calcbox = ControlByName<vb::PictureBox>(CurrentForm, QStringLiteral("Calcbox"));
    if (FontStep < 1) {
        calcbox.SetWidth(SmallCalcboxWidth);
        calcbox.SetScaleHeight(calcbox.Height());
        return;
    }
    calcbox.SetWidth(LargeCalcboxWidth);
    calcbox.SetHeight(2 * calcbox.Height());
    calcbox.SetScaleHeight(calcbox.Height() / 2);
    calcbox.SetScaleWidth(LargeCalcboxLogicalWidth);
}
