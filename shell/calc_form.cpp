// The calculations panel: the copy of the current window's calculations picture.
#include "shell/calc_form.h"

#include "common/framework/controls_by_name.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "shell/panel_centring.h"
#include "shell/panel_copy_choice.h"

#include <QPixmap>

CalcForm::CalcForm()
    : vb::Form(formName(), Kind::PopUp) {
    SetCaption(QStringLiteral("Calculations"));
    ForgetPanelWhenHidden(*this, 1); // Copy copies the calculations while they are shown
    CalcPicture = new vb::Image(this);
    CalcPicture->SetName(QStringLiteral("CalcPicture"));
    CalcPicture->Move(120, 120, 6735, 2220);
    SetWidth(7215);
    SetHeight(3000);
}

CalcForm::~CalcForm() = default;

QString CalcForm::formName() {
    return QStringLiteral("CalcForm");
}

void CalcForm::Form_Activate() {
    ActiveWindowKind = 1;
    FullPrecision = 0;
    const auto& calcbox = ControlByName<vb::PictureBox>(CurrentForm, QStringLiteral("Calcbox"));
    // A copy: what the window prints on its Calcbox later reaches the panel at its next
    // activation only.
    CalcPicture->SetPicture(QPixmap::fromImage(calcbox.toImage()));
    // The Calcbox is measured in the topic window's pixels, the panel in twips.
    SetHeight(vb::pixelsToTwips(calcbox.height()) + HeightMargin);
    SetWidth(vb::pixelsToTwips(calcbox.width()) + WidthMargin);
    CentreOnMainWindow(*this);
}
