// Labelled arrows and vectors, force resolution, formula triangle, brace and signal sketch.
#include "common/drawing/diagram_helpers.h"

#include "common/drawing/coordinate_sum.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The sine and cosine of an angle in degrees, held as Singles like the drawing's coordinates.
float sineOf(float degrees) {
    return static_cast<float>(vb::sinDegrees(degrees));
}

float cosineOf(float degrees) {
    return static_cast<float>(vb::cosDegrees(degrees));
}

// With `clearOfHeads`, a label that the heads of too short an arrow would reach into starts
// right of them.
void drawVerticalLabelArrow(float X, float Y, float H, std::int32_t Colour, std::int16_t Centre,
                            const QString& Label, std::int16_t DownHead, std::int16_t UpHead,
                            std::int16_t& Bold, bool clearOfHeads = false) {
    const PenResetOnError resetOnError;
    DrawLine(0, X, Y, 0, 0, -H, Colour, QString());
    DrawLine(0, X, Y - (H + 15), 0, 0, -H, Colour, QString());
    vb::PictureBox& picture = TargetPicture();
    const double upperEndY = picture.CurrentY();
    constexpr std::int16_t HeadLength = 7;
    if (UpHead != 0)
        DrawArrowUp(vb::CInt(X), vb::CInt(Y - 2 * H - 15), Colour, HeadLength);
    if (DownHead != 0)
        DrawArrowDown(vb::CInt(X), vb::CInt(Y), Colour, HeadLength);
    const std::int16_t labelTop = vb::CInt(Y - (H + 13));
    // Segments shorter than a head leave the heads reaching into the label's gap: the label
    // then starts right of them (a head is 2.4 wide either side of X).
    const float gapTop = Y - H - 15;
    const float gapBottom = Y - H;
    const auto inGap = [&](float headTop) {
        return headTop < gapBottom && headTop + HeadLength > gapTop;
    };
    const bool headsInGap = clearOfHeads && ((UpHead != 0 && inGap(Y - 2 * H - 15)) ||
                                             (DownHead != 0 && inGap(Y - HeadLength)));
    if (headsInGap) {
        constexpr float ClearOfHeads = 5;
        PrintRichText(vb::CInt(X + ClearOfHeads), labelTop, Label, Colour, 8, Bold);
    } else if (Centre == -1) {
        // Centred by the whole text, markup words included, measured not bold.
        picture.SetFontName(QStringLiteral("Comic Sans MS"));
        picture.SetFontSize(FontStep + 9);
        picture.SetFontBold(false);
        picture.SetFontItalic(false);
        const std::int16_t width = RoundedTextWidth(picture, Label);
        PrintRichText(vb::CInt(X - width / 2.0f), labelTop, Label, Colour, 8, Bold);
    } else {
        PrintRichText(vb::CInt(X), labelTop, Label, Colour, 8, Bold);
    }
    picture.SetCurrentY(upperEndY);
}

} // namespace

void DrawHorizontalLabelArrow(float X, float Y, std::int16_t HalfLength, std::int32_t Colour,
                              const QString& Label, std::int16_t LeftHead, std::int16_t RightHead) {
    const PenResetOnError resetOnError;
    const std::int16_t labelWidth = RichTextWidth(Label, 8, 0);
    // The left stroke is f long and the right one f - 2, after a 2-unit gap: at 8 each 5-unit
    // head stays on its stroke, clear of the label. A left stroke with no head is 12 at least,
    // well longer than a minus sign, lest it read as one before the label.
    const std::int16_t shortestLeftStroke = LeftHead != 0 ? 8 : 12;
    std::int16_t f = vb::CInt(HalfLength - labelWidth / 2.0f);
    float left = X;
    if (f < shortestLeftStroke) {
        // A label too wide for the arrow: the arrow lengthens to the left, its right end where
        // it was, rather than draw strokes that run back.
        left -= 2.0f * static_cast<float>(shortestLeftStroke - f);
        f = shortestLeftStroke;
    }
    DrawLine(0, left, Y, 0, f, 0, Colour, QString());
    PrintRichText(vb::CInt(left + f + 2), vb::CInt(Y - 6), Label, Colour, 8, std::int16_t{0});
    DrawLine(0, left + f + labelWidth + 4, Y, 0, f - 2, 0, Colour, QString());
    if (LeftHead != 0)
        DrawArrowLeft(vb::CInt(left), vb::CInt(Y), Colour, 5);
    if (RightHead != 0)
        DrawArrowRight(vb::CInt(left + 2 * f + labelWidth + 2), vb::CInt(Y), Colour, 5);
    vb::PictureBox& picture = TargetPicture();
    picture.SetCurrentX(picture.CurrentX() - XOffset);
}

void DrawVerticalLabelArrow(float X, float Y, float H, std::int32_t Colour, std::int16_t Centre,
                            const QString& Label, std::int16_t DownHead, std::int16_t UpHead) {
    std::int16_t notBold = 0;
    drawVerticalLabelArrow(X, Y, H, Colour, Centre, Label, DownHead, UpHead, notBold);
}

void DrawVerticalLabelArrowClearOfHeads(float X, float Y, float H, std::int32_t Colour,
                                        const QString& Label, std::int16_t DownHead,
                                        std::int16_t UpHead) {
    std::int16_t notBold = 0;
    drawVerticalLabelArrow(X, Y, H, Colour, 0, Label, DownHead, UpHead, notBold, true);
}

void DrawVerticalLabelArrowB(float X, float Y, float H, std::int32_t Colour, std::int16_t Centre,
                             const QString& Label, std::int16_t DownHead, std::int16_t UpHead,
                             std::int16_t& Bold) {
    drawVerticalLabelArrow(X, Y, H, Colour, Centre, Label, DownHead, UpHead, Bold);
}

void DrawVerticalLabelArrowB(float X, float Y, float H, std::int32_t Colour, std::int16_t Centre,
                             const QString& Label, std::int16_t DownHead, std::int16_t UpHead,
                             std::int16_t&& Bold) {
    drawVerticalLabelArrow(X, Y, H, Colour, Centre, Label, DownHead, UpHead, Bold);
}

VectorLabelAnchor VectorLabelPlace(std::int16_t tx, std::int16_t ty, float angle) {
    using enum VectorLabelAlignment;
    if (angle == 0)
        return {sum16(tx, 5), sum16(ty, -8), Left};
    if (angle == 90)
        return {tx, sum16(ty, -15), Centred};
    if (angle == 270)
        return {tx, sum16(ty, 5), Centred};
    if (angle > 270)
        return {sum16(tx, 5), sum16(ty, 5), Left};
    if (angle > 90 && angle < 270)
        return {sum16(tx, -5), sum16(ty, -10), Right};
    return {sum16(tx, 5), sum16(ty, -10), Left};
}

namespace {

// The label of a vector, placed around its tip (tx, ty) by the vector's angle.
void printVectorLabel(std::int16_t tx, std::int16_t ty, float angle, const QString& label,
                      std::int32_t colour, std::int16_t& bold) {
    const VectorLabelAnchor at = VectorLabelPlace(tx, ty, angle);
    if (at.alignment == VectorLabelAlignment::Centred)
        PrintTextCentred(at.x, at.y, label, colour, 8, bold, 0);
    else if (at.alignment == VectorLabelAlignment::Right)
        PrintTextRight(at.x, at.y, label, colour, 8, bold);
    else
        PrintText(at.x, at.y, label, colour, 8, bold, 0);
}

} // namespace

void DrawVectorLabelled(std::int16_t Style, std::int16_t X, std::int16_t Y, std::int16_t Length,
                        float Angle, std::int32_t Colour, std::int16_t Arrow, const QString& Label,
                        std::int16_t& Bold) {
    const auto skip = [](auto&& step) { vb::skipOnError(step); };
    skip([&] { SetDrawColour(Colour); });
    std::int16_t lineColour = 0;
    if (Style == 20)
        lineColour = 15;
    else
        skip([&] { lineColour = vb::checkedInteger(Colour); });
    const float dY = sineOf(Angle) * static_cast<float>(Length) / YScale;
    const float dX = cosineOf(Angle) * static_cast<float>(Length);
    skip([&] { DrawLine(Style, X, Y, 0, dX, -dY, lineColour, QString()); });
    std::int16_t tx = 0;
    std::int16_t ty = 0;
    skip([&] { tx = vb::CInt(TargetPicture().CurrentX() - XOffset); });
    skip([&] { ty = vb::CInt(TargetPicture().CurrentY() / YScale); });
    if (Arrow != 0)
        DrawPhasorArrowHead(tx, ty, Angle, Length, lineColour);
    skip([&] { printVectorLabel(tx, ty, Angle, Label, Colour, Bold); });
    skip([&] { TargetPicture().SetCurrentX(tx); });
    skip([&] { TargetPicture().SetCurrentY(ty); });
}

void DrawVectorLabelled(std::int16_t Style, std::int16_t X, std::int16_t Y, std::int16_t Length,
                        float Angle, std::int32_t Colour, std::int16_t Arrow, const QString& Label,
                        std::int16_t&& Bold) {
    DrawVectorLabelled(Style, X, Y, Length, Angle, Colour, Arrow, Label, Bold);
}

void DrawVectorResolution(std::int16_t X, std::int16_t Y, float Length, float Force1, float Force2,
                          float Angle1, float Angle2, const QString& Label1, const QString& Label2,
                          const QString& Label3, std::int32_t Colour1, std::int32_t Colour2,
                          std::int32_t Colour3, std::int16_t ShowReference) {
    const PenResetOnError resetOnError;
    const float total = std::abs(Force1) + std::abs(Force2);
    if (total == 0)
        throw vb::Error(vb::ErrorNumber::DivisionByZero);
    const float scale = Length / total;
    if (ShowReference == -1) {
        const QString degree = QStringLiteral("°");
        DrawVectorLabelled(0, X, Y, 100, 90, 0, 0, "+90" + degree, std::int16_t{0});
        DrawVectorLabelled(0, X, Y, 100, 270, 0, 0, "-90" + degree, std::int16_t{0});
        DrawVectorLabelled(0, X, Y, 100, 0, 0, 0, "0" + degree, std::int16_t{0});
    }
    const float horizontal = Force1 * cosineOf(Angle1) + Force2 * cosineOf(Angle2);
    const float vertical = Force1 * sineOf(Angle1) + Force2 * sineOf(Angle2);
    const float resultant = std::sqrt(horizontal * horizontal + vertical * vertical);
    // Equal and opposite forces cancel exactly, and a resultant of nothing points along 0°.
    const auto bearing = static_cast<float>(vb::atan2Degrees(vertical, horizontal));

    vb::PictureBox& picture = TargetPicture();
    const auto drawForce = [&](float force, float angle, std::int32_t colour,
                               const QString& label) {
        DrawVectorLabelled(0, X, Y, vb::CInt(scale * force), angle, colour, -1, label,
                           std::int16_t{0});
        return QPoint(vb::CInt(picture.CurrentX()), vb::CInt(picture.CurrentY()));
    };
    const QPoint tip1 = drawForce(Force1, Angle1, Colour1, Label1);
    const QPoint tip2 = drawForce(Force2, Angle2, Colour2, Label2);
    const QPoint tip3 = drawForce(resultant, bearing, Colour3, Label3);
    DrawLine(2, tip1.x(), tip1.y(), -1, tip3.x(), tip3.y(), 8, QString());
    DrawLine(2, tip2.x(), tip2.y(), -1, tip3.x(), tip3.y(), 8, QString());
}

namespace {

// The yellow disc over the quantity Mark names in a formula triangle with its apex at (X, Y),
// centred on the letter's glyphs at any font step; its radius reaches `margin` times half the
// glyphs' diagonal, and one unit more.
void drawLetterDisc(std::int16_t X, std::int16_t Y, const QString& Top, const QString& Left,
                    const QString& Right, std::int16_t Mark, double margin) {
    const std::int16_t bottomRow = vb::CInt(sum16(Y, 43) + FontStep);
    const std::int16_t topRow = vb::CInt(sum16(Y, 10) + FontStep);
    const auto cover = [&](std::int16_t x, std::int16_t row, const QString& letter) {
        const QRectF fromX = TextInkBox(x, row, letter, 20, true, 0);
        const QRectF toX = TextInkBox(x, row, letter, 20, true, 1);
        const QRectF ink = fromX.translated((toX.left() - fromX.left()) / 2, 0);
        const double radius = std::hypot(ink.width(), ink.height()) / 2 * margin + 1;
        DrawCircle(-2, static_cast<float>(ink.center().x() - XOffset),
                   static_cast<float>(ink.center().y() / YScale), static_cast<float>(radius), 14, 0,
                   0, 0.0f);
    };
    if (Mark == 0)
        cover(X, topRow, Top);
    else if (Mark == 1)
        cover(sum16(X, -20), bottomRow, Left);
    else if (Mark == 2)
        cover(sum16(X, 20), bottomRow, Right);
}

} // namespace

void DrawFormulaTriangleDisc(std::int16_t X, std::int16_t Y, const QString& Top,
                             const QString& Left, const QString& Right, std::int16_t Mark) {
    const PenResetOnError resetOnError;
    // Behind the letter the disc need only pass the corners of its glyphs: the letter is
    // drawn over it and reads whole even in a printer's wider face, and the disc keeps inside
    // the triangle's sides.
    drawLetterDisc(X, Y, Top, Left, Right, Mark, 1.0);
}

void DrawFormulaTriangle(std::int16_t X, std::int16_t Y, const QString& Top, const QString& Left,
                         const QString& Right, std::int16_t TopColour, std::int16_t LeftColour,
                         std::int16_t RightColour, std::int16_t Mark) {
    const PenResetOnError resetOnError;
    DrawMacro(X, Y, QStringLiteral("w2 c11 m-60,75 r120 m-60,-75 bd45 c3 l30 r60"));
    const std::int16_t bottomRow = vb::CInt(sum16(Y, 43) + FontStep);
    const std::int16_t topRow = vb::CInt(sum16(Y, 10) + FontStep);
    PrintTextCentred(X, bottomRow, QStringLiteral("×"), 3, 20, -1, 0);
    PrintTextCentred(X, topRow, Top, TopColour, 20, -1, 0);
    PrintTextCentred(sum16(X, -20), bottomRow, Left, LeftColour, 20, -1, 0);
    PrintTextCentred(sum16(X, 20), bottomRow, Right, RightColour, 20, -1, 0);
    // Drawn over the letters, the yellow disc hides the marked one whole, on the screen and in
    // print: it reaches past the glyphs' corners with room for a printer's wider face.
    drawLetterDisc(X, Y, Top, Left, Right, Mark, 1.15);
}

void DrawBraceLabels(std::int16_t X, std::int16_t Y, std::int16_t H, std::int32_t Colour,
                     const QString& Label1, const QString& Label2, const QString& Label3,
                     std::int16_t Bold) {
    const PenResetOnError resetOnError;
    DrawMacro(X, Y, "c" + NumText(Colour) + "f5 d" + NumText(H) + " f5 g5 d" + NumText(H) + " g5");
    const std::int16_t middle = vb::CInt(Y + 19 * YScale);
    const std::int16_t left = sum16(sum16(X, H), 7);
    PrintText(left, vb::CInt(middle - 19 * YScale), Label1, Colour, 8, std::int16_t{Bold}, 0);
    PrintText(left, vb::CInt(middle - 5 * YScale), Label2, Colour, 8, std::int16_t{Bold}, 0);
    PrintText(left, vb::CInt(middle + 9 * YScale), Label3, Colour, 8, std::int16_t{Bold}, 0);
}

void DrawSignalWave(std::int16_t X, std::int16_t Y, double Amplitude, std::int32_t Colour) {
    const PenResetOnError resetOnError;
    const QString axes = QStringLiteral("C8 U25 D50 U25 R50");
    DrawMacro(X, Y, axes);
    std::int16_t previousI = 0;
    float previousV = 0;
    for (std::int16_t i = 1; i <= 45; ++i) {
        const float v = sineOf(-8.0f * i) * static_cast<float>(Amplitude);
        DrawLine(0, sum16(X, previousI), Y + previousV, -1, sum16(X, i), Y + v, Colour, QString());
        previousI = i;
        previousV = v;
    }
    if (Colour == 7)
        DrawMacro(X, Y, axes);
}
