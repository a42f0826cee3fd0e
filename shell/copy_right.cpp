// The about window.
#include "shell/copy_right.h"

#include "platform/forms/convert.h"
#include "platform/forms/installed_faces.h"
#include "platform/forms/label.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/panel_3d.h"
#include "platform/forms/timer.h"

namespace {

const vb::ColourValue Purple = vb::rgb(128, 0, 128);
const vb::ColourValue White = vb::rgb(255, 255, 255);
const vb::ColourValue Yellow = vb::rgb(255, 255, 0);
const QString AboutFont = QStringLiteral("Comic Sans MS");

enum class Slant { Upright, Italic };

// A label is given its whole font in one step: a label measures its caption in every font it
// is given, and each of those is loaded from the font system, so a font set one property at a
// time would load sizes and styles the window never shows (on the program's start-up path).
vb::Label* addLabel(vb::Panel3D* panel, const QString& name, double left, double top, double width,
                    double height, double points, Slant slant = Slant::Upright) {
    auto* label = new vb::Label(panel);
    label->SetName(name);
    label->Move(left, top, width, height);
    QFont font = label->font();
    font.setFamily(vb::installedFace(AboutFont));
    font.setPointSizeF(points);
    if (slant == Slant::Italic)
        font.setItalic(true);
    label->setFont(font);
    label->SetBackColor(Purple);
    label->SetForeColor(White);
    label->SetWordWrap(true);
    return label;
}

} // namespace

Copy_right::Copy_right()
    : Form(QStringLiteral("Copy_right"), Kind::PopUp) {
    SetCaption(QString());
    QFont windowFont = font();
    windowFont.setFamily(vb::installedFace(AboutFont));
    setFont(windowFont);
    SetWidth(8295);
    SetHeight(6045);
    // The panel fills a window of this one size: a window manager that may resize a window
    // frames it with a resize handle, an empty strip along its foot.
    SetSizable(false);

    SSPanel1 = new vb::Panel3D(this);
    SSPanel1->SetName(QStringLiteral("SSPanel1"));
    SSPanel1->Move(0, 0, 8295, 6045);
    SSPanel1->SetFontName(AboutFont);
    SSPanel1->SetBackColor(Purple);
    SSPanel1->SetBevelWidth(2);

    Label0 =
        addLabel(SSPanel1, QStringLiteral("Label0"), 240, 240, 7815, 1575, 27.75, Slant::Italic);
    Label0->SetForeColor(Yellow);
    Label0->SetAlignment(vb::Label::Center);
    Label0->SetCaption(QStringLiteral("'Korvane\nV9.2'"));
    Label4 = addLabel(SSPanel1, QStringLiteral("Label4"), 240, 1800, 2655, 255, 8.25);
    Label3 = addLabel(SSPanel1, QStringLiteral("Label3"), 240, 2280, 7815, 495, 14.25);
    Label3->SetAlignment(vb::Label::Center);
    Label1 = addLabel(SSPanel1, QStringLiteral("Label1"), 360, 3240, 7695, 495, 9.75);
    Label2 = addLabel(SSPanel1, QStringLiteral("Label2"), 360, 3840, 7695, 975, 8.25);
    Label6 = addLabel(SSPanel1, QStringLiteral("Label6"), 360, 4920, 7695, 855, 8.25);

    Timer1 = new vb::Timer(this);
    Timer1->SetName(QStringLiteral("Timer1"));
    Timer1->SetInterval(5000);
    connect(Timer1, &vb::Timer::Tick, this, [this] { Timer1_Timer(); });
}

void Copy_right::Form_Load() {
    placeOverFrame();
    Timer1->SetEnabled(true);
    Label1->SetCaption(QStringLiteral("Supplied with the compliments of Quillbrook."));
    Label4->SetCaption(QStringLiteral("Published ") + QStringLiteral("05 Jan 07"));
    Label3->SetCaption(QStringLiteral("FREE download software licence"));
    Label6->SetCaption(QStringLiteral("Copyright ") + QChar(169) +
                       QStringLiteral(" Quillbrook. All rights reserved.\n"
                                      "Contact: see the sponsor page.\n"
                                      "Quillbrook online: in the main menu."));
    Label2->SetCaption(QStringLiteral(
        "This program may be copied and given away free of charge for teaching and learning, "
        "provided that it is passed on whole and unaltered. It may not be sold, or made part "
        "of anything that is sold, without the written consent of Quillbrook."));
}

void Copy_right::Timer1_Timer() {
    Unload();
    Timer1->SetEnabled(false);
}

// The window opens centred over the main window.
void Copy_right::placeOverFrame() {
    const vb::MdiForm* main = frame();
    if (main == nullptr)
        return;
    const QRect area = main->frameGeometry();
    const QSize size(vb::twipsToPixels(Width()), vb::twipsToPixels(Height()));
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}
