// The hidden printing page and its picture.
#include "shell/printing.h"

// Builds a fixed-size pop-up form around one picture box, parented to the form so that the
// destructor needs no cleanup code.
Printing::Printing()
    : vb::Form(formName(), Kind::PopUp) {
    SetCaption(QStringLiteral("Form1"));
    Picture1 = new vb::PictureBox(this);
    Picture1->SetName(QStringLiteral("Picture1"));
    Picture1->Move(120, 120, 7935, 4875);
    SetWidth(8295);
    SetHeight(5500);
}

Printing::~Printing() = default;

QString Printing::formName() {
    return QStringLiteral("Printing");
}
