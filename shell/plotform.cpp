// The chart window: backdrop, chart and caption strip, sized at each activation.
#include "shell/plotform.h"

#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/values/vb_error.h"
#include "shell/panel_centring.h"
#include "shell/panel_copy_choice.h"

#include <QPalette>

namespace {

// Room below the chart for the caption strip, and the window's title bar and border, in twips.
constexpr double StripHeight = 615;
constexpr double FrameHeight = 700;
constexpr double FrameWidth = 100;
constexpr double Gap = 15;

} // namespace

Plotform::Plotform()
    : vb::Form(formName(), Kind::PopUp) {
    SetCaption(QString());
    ForgetPanelWhenHidden(*this, 3); // Copy copies the chart while it is shown
    Picture2 = new vb::PictureBox(this);
    Picture2->SetName(QStringLiteral("Picture2"));
    Picture2->SetBackColor(vb::rgb(255, 255, 255));
    Picture2->Move(120, 120, 7755, 5000);
    MSChart1 = new vb::Chart(this);
    MSChart1->SetName(QStringLiteral("MSChart1"));
    MSChart1->Move(-240, -120, 7905, 5115);
    Picture1 = new vb::PictureBox(this);
    Picture1->SetName(QStringLiteral("Picture1"));
    Picture1->SetBackColor(vb::SystemWindowBackground);
    Picture1->SetForeColor(vb::SystemWindowText);
    Picture1->Move(0, 4920, 9500, 615);
    // White wherever neither the chart nor the caption strip covers the window.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    SetWidth(SmallWidth);
    SetHeight(SmallHeight);
}

Plotform::~Plotform() = default;

QString Plotform::formName() {
    return QStringLiteral("Plotform");
}

void Plotform::Form_Load() {
    Picture1->raise();
}

void Plotform::Form_Activate() {
    ActiveWindowKind = 3;
    if (CurrentForm.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    SetCaption(CurrentForm->Caption());
    if (FontStep != 0) {
        SetHeight(LargeHeight);
        SetWidth(LargeWidth);
    } else {
        SetHeight(SmallHeight);
        SetWidth(SmallWidth);
    }
    Picture1->SetVisible(true);
    MSChart1->SetHeight(Height() - StripHeight - FrameHeight);
    MSChart1->SetWidth(Width() - FrameWidth);
    // The backdrop fills the whole window behind the chart and the caption strip, and the
    // strip runs across it, so that no grey shows beside them at either size.
    Picture2->Move(0, 0, ScaleWidth(), ScaleHeight());
    Picture1->SetTop(MSChart1->Top() + MSChart1->Height() + Gap);
    Picture1->SetWidth(ScaleWidth());
    CentreOnMainWindow(*this);
}
