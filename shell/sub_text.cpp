// The never-shown text panel and its controls.
#include "shell/sub_text.h"

#include "platform/forms/convert.h"

// Builds a pop-up form with a picture box and, inside it, a word-wrapped label that gets no text
// here. The controls belong to their Qt parents, so the defaulted destructor deletes neither.
SubText::SubText()
    : vb::Form(formName(), Kind::PopUp) {
    SetCaption(QStringLiteral("SubText"));
    Picture1 = new vb::PictureBox(this);
    Picture1->SetName(QStringLiteral("Picture1"));
    Picture1->Move(120, 120, 8235, 2000);
    SubTextLabel = new vb::Label(Picture1);
    SubTextLabel->SetName(QStringLiteral("SubTextLabel"));
    SubTextLabel->Move(120, 120, 7935, 600);
    SubTextLabel->SetFontName(QStringLiteral("Comic Sans MS"));
    SubTextLabel->SetFontSize(9.75);
    SubTextLabel->SetForeColor(vb::SystemWindowText);
    SubTextLabel->SetBackColor(vb::SystemWindowBackground);
    SubTextLabel->SetWordWrap(true);
    SubTextLabel->SetAutoSize(true);
    Picture1->SetBackColor(vb::SystemWindowBackground);
    SetWidth(8835);
    SetHeight(3100);
}

SubText::~SubText() = default;

// Static, so the constructor can pass the name to its base class before the form itself exists.
QString SubText::formName() {
    return QStringLiteral("SubText");
}
