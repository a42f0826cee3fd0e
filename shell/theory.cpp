// The notes panel: its label inside a picture, filled and sized at each activation.
#include "shell/theory.h"

#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "shell/panel_centring.h"
#include "shell/panel_copy_choice.h"

namespace {

// Margins of the design, in twips: the picture around the label, the panel around the picture
// (the panel's height includes its title bar).
constexpr double PictureWidthMargin = 250;
constexpr double PictureHeightMargin = 400;
constexpr double PanelWidthMargin = 300;
constexpr double PanelHeightMargin = 700;

} // namespace

Theory::Theory()
    : vb::Form(formName(), Kind::PopUp) {
    SetCaption(QStringLiteral("Topic Theory"));
    ForgetPanelWhenHidden(*this, 2); // Copy copies the notes while they are shown
    Picture1 = new vb::PictureBox(this);
    Picture1->SetName(QStringLiteral("Picture1"));
    Picture1->Move(120, 120, 8355, 2000);
    Theorylabel = new vb::Label(Picture1);
    Theorylabel->SetName(QStringLiteral("Theorylabel"));
    Theorylabel->Move(120, 120, 8055, 600);
    Theorylabel->SetFontName(QStringLiteral("Comic Sans MS"));
    Theorylabel->SetFontSize(9.75);
    Theorylabel->SetForeColor(vb::SystemWindowText);
    Theorylabel->SetBackColor(vb::SystemWindowBackground);
    Theorylabel->SetWordWrap(true);
    Theorylabel->SetAutoSize(true);
    Picture1->SetBackColor(vb::SystemWindowBackground);
    SetWidth(8955);
    SetHeight(3100);
}

Theory::~Theory() = default;

QString Theory::formName() {
    return QStringLiteral("Theory");
}

void Theory::Form_Activate() {
    ActiveWindowKind = 2;
    Theorylabel->SetCaption(TopicNotes1 + NewLines + TopicNotes2 + NewLines + TopicNotes3 +
                            NewLines + TopicNotes4);
    const bool largeScreen = FontStep >= 1;
    Theorylabel->SetWidth(largeScreen ? LargeLabelWidth : SmallLabelWidth);
    Theorylabel->SetFontSize(largeScreen ? LargeFontSize : SmallFontSize);
    // The label keeps its width and takes the height of its text at that width and font.
    Theorylabel->SetAutoSize(true);
    Picture1->SetWidth(Theorylabel->Width() + PictureWidthMargin);
    SetWidth(Picture1->Width() + PanelWidthMargin);
    Picture1->SetHeight(Theorylabel->Height() + PictureHeightMargin);
    SetHeight(Picture1->Height() + PanelHeightMargin);
    CentreOnMainWindow(*this);
}
