// The pen-command interpreter, the divider rule and the summation sign.
#include "common/drawing/draw_macro.h"

#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/shared_state.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

namespace {

// The pen of one interpretation: position in the picture frame, scale and the two flags.
struct MacroPen {
    // Both coordinates are in picture units: x includes XOffset and y is already multiplied by
    // YScale, so a distance added to y must be scaled first.
    double x = 0;
    double y = 0;
    std::int32_t scale = 1;
    bool draws = true;
    bool moves = true;
};

// The argument of the command at `letter`: the text after it up to the next space.
QString argumentAt(const QString& text, qsizetype letter) {
    // DrawMacro pads the text with a closing space, so there is one to find from any letter. The
    // result may hold further commands: in "c4r640" the letter c gets "4r640", of which Val reads
    // just the leading 4.
    const qsizetype end = text.indexOf(u' ', letter);
    return text.mid(letter + 1, end - letter - 1);
}

// Draws from the old position before moving the pen. After "n" the line is drawn but the next one
// starts from the same point; after "b" the pen moves and leaves no line.
void move(vb::PictureBox& picture, MacroPen& pen, double dx, double dy) {
    if (pen.draws)
        picture.Line(vb::PicturePoint{pen.x, pen.y, false}, vb::Step(dx, dy));
    if (pen.moves) {
        pen.x += dx;
        pen.y += dy;
    }
}

// "m x,y": x up to the first comma of the argument, y after it; no comma moves by (x, 0).
void moveBy(vb::PictureBox& picture, MacroPen& pen, const QString& argument) {
    const qsizetype comma = argument.indexOf(u',');
    const double x = vb::Val(comma < 0 ? argument : argument.left(comma));
    const double y = comma < 0 ? 0.0 : vb::Val(argument.mid(comma + 1));
    move(picture, pen, x * pen.scale, y * pen.scale * YScale);
}

void runCommand(vb::PictureBox& picture, MacroPen& pen, QChar command, const QString& argument) {
    if (command == u'm') {
        moveBy(picture, pen, argument);
        return;
    }
    const double n = vb::Val(argument);
    const double d = n * pen.scale;
    switch (command.unicode()) {
    case u'y':
        picture.SetDrawStyle(vb::CInt(n));
        break;
    case u'w':
        picture.SetDrawWidth(vb::CInt(n));
        break;
    case u's':
        pen.scale = vb::CLng(n);
        break;
    case u'c':
        SetDrawColour(vb::CLng(n));
        break;
    case u'u':
        move(picture, pen, 0, -d * YScale);
        break;
    case u'd':
        move(picture, pen, 0, d * YScale);
        break;
    case u'l':
        move(picture, pen, -d, 0);
        break;
    case u'r':
        move(picture, pen, d, 0);
        break;
    case u'e':
        move(picture, pen, d, -d * YScale);
        break;
    case u'f':
        move(picture, pen, d, d * YScale);
        break;
    case u'g':
        move(picture, pen, -d, d * YScale);
        break;
    case u'h': {
        // With scale 2, "h5" gives (5 - 1) * 2 = 8 units left and 8 * YScale up; "h1" leaves the
        // pen where it is.
        const double shortened = (n - 1) * pen.scale; // h goes one unit short
        move(picture, pen, -shortened, -shortened * YScale);
        break;
    }
    default:
        break;
    }
}

bool isCommandLetter(QChar c) {
    return QStringView(u"ywscudlrefghm").contains(c);
}

} // namespace

void DrawMacro(float X, float Y, const QString& Commands) {
    const PenResetOnError resetOnError;
    vb::PictureBox& picture = TargetPicture();
    const QString text = u' ' + TrimBlanks(Commands.toLower()) + u' ';
    MacroPen pen;
    pen.x = X + XOffset;
    pen.y = Y * YScale;
    // The walk also visits the characters inside an argument, which is how "c4r640" first sets the
    // colour and then runs r with "640". Digits, signs and commas match no command.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'b')
            pen.draws = false;
        else if (c == u'n')
            pen.moves = false;
        else if (c == u' ')
            pen.draws = pen.moves = true;
        // The flags are settled before the command runs: in "br5 r5" the first step moves unseen,
        // the space restores drawing and the second step draws.
        if (isCommandLetter(c))
            runCommand(picture, pen, c, argumentAt(text, i));
    }
    picture.SetCurrentY(pen.y / YScale);
    picture.SetDrawStyle(vb::DrawStyle::Solid);
    picture.SetDrawWidth(1);
    picture.SetForeColor(vb::rgb(0, 0, 0));
}

QString NumText(std::int32_t N) {
    return QString::number(N);
}

void DrawDivider(std::int16_t Y, std::int32_t Colour) {
    // DrawMacro adds XOffset, so it is taken off here: with XOffset 50 the start is -20 and the
    // pen begins at 30.
    const std::int16_t startX = vb::checkedInteger(30 - std::int64_t{XOffset});
    DrawMacro(startX, Y, "w3 c" + NumText(Colour) + "r640 ");
}

void DrawSigma(std::int16_t X, std::int16_t Y, std::int32_t Colour) {
    const std::int32_t width = FontStep == 2 ? 2 : 1;
    // The pen goes from (X, Y) to (X - 1, Y - 2), left to X - 8, along the diagonals to (X - 3, Y
    // + 3) and (X - 8, Y + 8), right to X - 1, and ends at (X, Y + 5).
    DrawMacro(X, Y, "c" + NumText(Colour) + "w" + NumText(width) + " m-1,-2 l7 f5 g5 r7 m+1,-3");
}
