// Waveforms and phasor diagrams drawn on the current picture.
#include "common/symbols/waveforms.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "common/symbols/symbol_steps.h"
#include "platform/forms/convert.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"

#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using symbol_steps::divide;

namespace {

using symbol_steps::SolidLine;
constexpr std::int16_t DottedLine = 2;
using symbol_steps::RelativeEnd;
constexpr std::int16_t AbsoluteEnd = -1;
constexpr std::int16_t NotBold = 0;
constexpr std::int16_t PlainStyle = 0;

// The phase-angle sign and the degree sign.
const QString PhaseSign = QString(QChar(0x00F8));
const QString DegreeSign = QString(QChar(0x00B0));

// Rounded to a whole 16-bit number, halves to even; error 6 when it does not fit.
std::int16_t whole(double value) {
    return vb::CInt(value);
}

// The caller's-frame coordinates that the primitives map onto a picture position.
std::int16_t callerX(double pictureX) {
    return whole(pictureX - XOffset);
}

std::int16_t callerY(double pictureY) {
    return whole(pictureY / YScale);
}

// The origin of the procedures that draw straight on the picture, in picture units.
QPoint pictureOrigin(std::int16_t x, std::int16_t y) {
    return QPoint(vb::checkedInteger(x + XOffset), whole(y * YScale));
}

vb::PicturePoint at(double x, double y) {
    return vb::PicturePoint{x, y, false};
}

void printLeft(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
               std::int16_t size) {
    PrintText(x, y, text, colour, size, std::int16_t{NotBold}, PlainStyle);
}

void printRight(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour) {
    PrintTextRight(x, y, text, colour, 8, std::int16_t{NotBold});
}

// A label from x (alignment 0) or ending at x (alignment 1), size 8.
void PrintTextAligned(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                      std::int16_t alignment) {
    if (alignment == 1)
        printRight(x, y, text, colour);
    else
        printLeft(x, y, text, colour, 8);
}

// A part's value in brackets, once: a negative value comes bracketed already.
QString bracketed(const QString& value) {
    const QString trimmed = value.trimmed();
    if (trimmed.startsWith(u'(') && trimmed.endsWith(u')'))
        return trimmed;
    return "(" + value + ")";
}

// Labels pushed off a row another label holds move by this much.
constexpr std::int16_t LabelRowStep = 11;

void printCentred(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour) {
    PrintTextCentred(x, y, text, colour, 8, NotBold, PlainStyle);
}

// The vertical offset of a DrawSineWave trace from its axis at point i.
float sineWaveOffset(std::int16_t kind, float amplitude, int i) {
    switch (kind) {
    case 1:
        return -amplitude * vb::sinDegrees(4 * i);
    case 2:
        return amplitude * vb::sinDegrees(4 * i);
    case 3:
        return amplitude * vb::cosDegrees(4 * i);
    default: // 4
        return -amplitude * vb::cosDegrees(4 * i);
    }
}

} // namespace

void DrawSineSymbol(std::int16_t X, std::int16_t Y, float Amplitude, std::int32_t Colour,
                    std::int16_t Inverted) {
    const QPoint origin = pictureOrigin(X, Y);
    vb::PictureBox& picture = TargetPicture();
    const vb::ColourValue colour = vb::standardColour(Colour);
    const float direction = Inverted == 0 ? -1.0f : 1.0f;
    QPointF previous = origin;
    for (int i = 1; i <= 90; ++i) {
        const float v = Amplitude * YScale * vb::sinDegrees(4 * i);
        const QPointF next(origin.x() + i / 3.0, origin.y() + direction * v);
        picture.Line(at(previous.x(), previous.y()), at(next.x(), next.y()), colour);
        previous = next;
    }
}

void DrawSineWave(std::int16_t X, std::int16_t Y, float Amplitude, float Offset, std::int16_t Kind,
                  std::int32_t Colour) {
    const QPoint origin = pictureOrigin(X, Y);
    const float amplitude = Amplitude * YScale;
    vb::PictureBox& picture = TargetPicture();
    const vb::ColourValue black = vb::standardColour(Black);
    picture.Line(at(origin.x(), origin.y()), vb::Step(90, 0), black);
    picture.Line(at(origin.x(), vb::checkedInteger(origin.y() - 25)), vb::Step(0, 50), black);
    if (Kind < 1 || Kind > 4)
        return;

    const vb::ColourValue colour = vb::standardColour(Colour);
    const float start = Offset / 2 + 1;
    float previous = 0;
    for (int i = 1; i <= 90; ++i) {
        const float next = sineWaveOffset(Kind, amplitude, i);
        const vb::PicturePoint from = at(origin.x() + start + i - 1, origin.y() + previous);
        const vb::PicturePoint to = at(origin.x() + start + i, origin.y() + next);
        picture.Line(from, to, colour);
        // A cosine starts away from the axis: the stroke that climbs to it is wiped out.
        if (i == 1 && (Kind == 3 || Kind == 4))
            picture.Line(from, to, vb::standardColour(White));
        previous = next;
    }
}

void DrawAmplitudeWave(std::int16_t X, std::int16_t Y, double Amplitude, std::int32_t Colour) {
    DrawMacro(X, Y, QStringLiteral("C0 U50 D100 U50 R50"));
    double previous = 0;
    for (int i = 1; i <= 45; ++i) {
        const double next = std::clamp(Amplitude * vb::sinDegrees(8 * i), -50.0, 50.0);
        DrawLine(SolidLine, vb::checkedInteger(X + i - 1), static_cast<float>(Y + previous),
                 AbsoluteEnd, vb::checkedInteger(X + i), static_cast<float>(Y + next), Colour,
                 QString());
        previous = next;
    }
    if (Colour == 7)
        DrawMacro(X, Y, QStringLiteral("C0 U25 D50 U25 R50"));

    const double peak = Amplitude > 50 ? 50.0 : Amplitude;
    const std::int16_t peakX = vb::checkedInteger(X + 50);
    DrawLine(SolidLine, peakX, static_cast<float>(Y - peak), RelativeEnd, 40, 0, Grey, QString());
    DrawLine(SolidLine, peakX, static_cast<float>(Y + peak), RelativeEnd, 40, 0, Grey, QString());
    const std::int16_t arrowX = vb::checkedInteger(X + 70);
    const QString label = QStringLiteral("Amplitude.");
    // The label stands in the arrow's gap, 5 above the axis to 8 below it; an arrowhead 7 long
    // at each end then clears it from a peak of 15.
    constexpr double LeastLabelledPeak = 15;
    if (peak >= LeastLabelledPeak) {
        DrawVerticalLabelArrow(arrowX, static_cast<float>(Y + peak), static_cast<float>(peak - 8),
                               Grey, 0, label, -1, -1);
        return;
    }
    // A lower wave leaves no room between its peak lines: the arrows point at them from
    // outside, and the label stands beyond the lines' ends.
    constexpr std::int16_t HeadSize = 7;
    constexpr double Stem = 10;
    const double reach = std::min(std::abs(peak), 50.0);
    DrawLine(SolidLine, arrowX, static_cast<float>(Y - reach - HeadSize - Stem), RelativeEnd, 0,
             static_cast<float>(Stem), Grey, QString());
    DrawArrowDown(arrowX, vb::CInt(Y - reach), Grey, HeadSize);
    DrawLine(SolidLine, arrowX, static_cast<float>(Y + reach + HeadSize), RelativeEnd, 0,
             static_cast<float>(Stem), Grey, QString());
    DrawArrowUp(arrowX, vb::CInt(Y + reach), Grey, HeadSize);
    PrintRichText(vb::checkedInteger(X + 94), vb::checkedInteger(Y - 5), label, Grey, 8,
                  std::int16_t{0});
}

namespace {

// The scale of a phasor diagram, reduced where a phasor would reach out of the picture (one
// component dwarfing the others): the tips, arrowheads and the resultant's label then stay
// inside.
float phasorScaleInside(const vb::PictureBox& picture, QPoint origin, float scale, float up,
                        float down, float right, const QString& resultantLabel) {
    constexpr double TipRoom = 14;
    const double roomUp = origin.y() - picture.ScaleTop() - TipRoom;
    const double roomDown = picture.ScaleTop() + picture.ScaleHeight() - origin.y() - TipRoom;
    // The resultant's label stands 5 units beyond its tip.
    const double roomRight = picture.ScaleLeft() + picture.ScaleWidth() - origin.x() - 7 -
                             RichTextWidth(resultantLabel, 8, 0);
    double fitted = scale;
    if (roomUp > 0 && std::abs(up) * fitted > roomUp)
        fitted = roomUp / std::abs(up);
    if (roomDown > 0 && std::abs(down) * fitted > roomDown)
        fitted = roomDown / std::abs(down);
    if (roomRight > 0 && std::abs(right) * fitted > roomRight)
        fitted = roomRight / std::abs(right);
    return static_cast<float>(fitted);
}

} // namespace

namespace {

// The height of a row of text of this size, in picture units (11 at size 7, 12.8 at 8).
double phaseSignHeight(std::int16_t size) {
    return 1.6 * size;
}

// Where a phase sign goes when its angle is too steep for it within the figure's width: across
// the horizontal side near the vertex, or on the angle's side of it before the vertex, where a
// figure whose base label stands over the vertex has nothing.
enum class SteepAngleSign { Across, BeforeVertex };

// The top left of the phase sign in the angle between a horizontal side from `origin` and a
// side `angle` degrees from it (0 to 180, above it when `above`), in picture units. Its box
// stands on the bisector, as near the vertex as keeps it clear of both sides, inside the
// rectangle of `room` (the figure's width and height from the vertex). An angle too narrow
// for it there puts it outside the angle: across the horizontal side near the vertex, or as
// `steep` says when the figure is too narrow.
QPointF phaseSignCorner(QPointF origin, double angle, bool above, QSizeF room, std::int16_t size,
                        SteepAngleSign steep) {
    constexpr double Gap = 2;
    const double halfWidth = RichTextWidth(PhaseSign, size, 0) / 2.0;
    const double halfHeight = phaseSignHeight(size) / 2;
    const double up = above ? -1 : 1; // the picture's y grows downwards
    const double half = angle / 2;
    // Clear of the horizontal side, and of the other side: the box's reach across that side.
    const double acrossOther =
        halfWidth * std::abs(vb::sinDegrees(angle)) + halfHeight * std::abs(vb::cosDegrees(angle));
    const double clearance = std::max(halfHeight, acrossOther) + Gap;
    const double sine = vb::sinDegrees(half);
    const double cosine = vb::cosDegrees(half);
    const double distance = sine > 0 ? std::max(clearance / sine, 10.0) : 0;
    const bool fitsWidth = distance * std::abs(cosine) + halfWidth + Gap <= room.width();
    const bool fitsHeight = distance * sine + halfHeight + Gap <= room.height();
    QPointF centre;
    if (sine > 0 && fitsWidth && fitsHeight)
        centre = origin + QPointF(distance * cosine, up * distance * sine);
    else if (!fitsWidth && steep == SteepAngleSign::BeforeVertex)
        centre = origin + QPointF(-(halfWidth + 2 * Gap), up * (halfHeight + Gap));
    else
        centre = origin + QPointF(halfWidth + 2 * Gap + 4, -up * (halfHeight + Gap));
    return centre - QPointF(halfWidth, halfHeight);
}

} // namespace

float PhasorLengthWithin(float Length, float Part, float Total, float Room) {
    const float part = std::abs(Part);
    const float total = std::abs(Total);
    if (!(part * Length > Room * total))
        return Length;
    return Room * total / part;
}

void DrawPhasorDiagram(std::int16_t X, std::int16_t Y, float Length, float Up, float Down,
                       float Right, std::int32_t UpColour, std::int32_t DownColour,
                       std::int32_t RightColour, std::int32_t ResultantColour,
                       const QString& UpLabel, const QString& DownLabel, const QString& RightLabel,
                       const QString& ResultantLabel) {
    // Without a phasor there is nothing to draw, and a phasor of 0 is drawn as nothing: no
    // arrowhead, no label.
    const float total = std::abs(Up) + std::abs(Down) + std::abs(Right);
    if (total == 0)
        return;
    const QPoint origin = pictureOrigin(X, Y);
    const float scale =
        phasorScaleInside(TargetPicture(), origin, Length / total, Up, Down, Right, ResultantLabel);
    const float u = Up * scale;
    const float d = Down * scale;
    const float r = Right * scale;
    const bool hasResultant = Right != 0 || Up != Down;

    // The phase-angle sign stands in the angle between the right phasor and the resultant,
    // above the right phasor when the up phasor is the larger and below it otherwise.
    const bool resultantUp = Up > Down;
    const float sense = resultantUp ? -1.0f : 1.0f;
    const auto theta = static_cast<float>(vb::atan2Degrees(std::abs(Up - Down), Right));

    vb::PictureBox& picture = TargetPicture();
    QPointF signCorner;
    if (hasResultant) {
        const QSizeF room(Right != 0 ? std::abs(r) : RichTextWidth(PhaseSign, 7, 0) + 20.0,
                          std::abs(d - u));
        signCorner = phaseSignCorner(origin, theta, resultantUp, room, 7, SteepAngleSign::Across);
        printLeft(callerX(signCorner.x()), callerY(signCorner.y()), PhaseSign, Black, 7);
    }

    const vb::PicturePoint start = at(origin.x(), origin.y());
    const auto upLine = [&] { picture.Line(start, vb::Step(0, -u), vb::standardColour(UpColour)); };
    const auto downLine = [&] {
        picture.Line(start, vb::Step(0, d), vb::standardColour(DownColour));
    };
    const auto rightLine = [&] {
        picture.Line(start, vb::Step(r, 0), vb::standardColour(RightColour));
    };
    upLine();
    if (Up != 0)
        DrawArrowUp(X, callerY(origin.y() - u), UpColour, 7);
    downLine();
    if (Down != 0)
        DrawArrowDown(X, callerY(origin.y() + d), DownColour, 7);
    if (Right != 0) {
        rightLine();
        DrawArrowRight(callerX(origin.x() + r), Y, RightColour, 6);
    }

    const vb::ColourValue resultantColour = vb::standardColour(ResultantColour);
    const QPoint tip(whole(origin.x() + r), whole(origin.y() + d - u));
    if (hasResultant) {
        picture.Line(start, vb::Step(r, d - u), resultantColour);
        // The dotted sides of the rectangle, where it has two.
        if (Right != 0) {
            picture.SetDrawStyle(vb::DrawStyle::Dot);
            const vb::ColourValue grey = vb::standardColour(Grey);
            picture.Line(at(origin.x() + r, origin.y()), vb::Step(0, d - u), grey);
            picture.Line(at(origin.x() + r, origin.y() + d - u), at(origin.x(), origin.y() + d - u),
                         grey);
            picture.SetDrawStyle(vb::DrawStyle::Solid);
        }
    }

    // The up and down phasors' labels end left of them, by their middles; a phasor too short
    // to hold its label beside it would put the label on the origin's row, across the right
    // phasor's arrowhead where that phasor is short too. Such a label stands clear of that
    // row instead: above it for the up phasor, below it for the down phasor.
    constexpr double OriginRowClearance = 4; // half the right arrowhead's width and a gap
    if (Up != 0) {
        const double top = std::min<double>(origin.y() - u / 2 - 10,
                                            origin.y() - phaseSignHeight(8) - OriginRowClearance);
        printRight(vb::checkedInteger(X - 4), callerY(top), UpLabel, UpColour);
    }
    downLine();
    if (Down != 0) {
        const double top = std::max<double>(origin.y() + d / 2, origin.y() + OriginRowClearance);
        printRight(vb::checkedInteger(X - 4), callerY(top), DownLabel, DownColour);
    }
    if (Right != 0) {
        rightLine();
        // The right phasor's label starts after the phase sign, which a short phasor's middle
        // would put it on. It stands on the side away from the resultant, whose line and
        // dotted sides would otherwise run through it where the angle is small or the phasor
        // short: below the right phasor when the resultant rises, above it otherwise.
        const double signRight =
            hasResultant ? signCorner.x() + RichTextWidth(PhaseSign, 7, 0) + 2 : origin.x();
        const double labelTop = resultantUp ? origin.y() + 4 : origin.y() - 17;
        printLeft(callerX(std::max(origin.x() + r / 2.0 - 6, signRight)), callerY(labelTop),
                  RightLabel, RightColour, 8);
    }
    if (!hasResultant)
        return;
    printLeft(callerX(tip.x() + 5), callerY(tip.y() - 4), ResultantLabel, ResultantColour, 8);

    for (int k = 0; k <= 20; ++k) {
        const double angle = theta + 160 + 2 * k;
        picture.Line(
            at(tip.x(), tip.y()),
            vb::Step(9 * vb::cosDegrees(angle), sense * 9 * vb::sinDegrees(angle) * YScale),
            resultantColour);
    }
}

namespace {

// A label row at size 8, in caller units.
constexpr std::int16_t TriangleLabelRow = 12;
// Below three rows' height a triangle's upright side is too short to hold its label beside
// its middle: the label would sit on the base's row and reach past the triangle's end into
// whatever stands there.
constexpr float FlatSide = 3 * TriangleLabelRow;

} // namespace

void DrawVectorTriangle(std::int16_t X, std::int16_t Y, float Length, float Horizontal,
                        float Vertical, std::int32_t HorizontalColour, std::int32_t VerticalColour,
                        std::int32_t HypotenuseColour, const QString& HorizontalLabel,
                        const QString& VerticalLabel, const QString& HypotenuseLabel,
                        std::int16_t Up) {
    const float scale = divide(Length, std::abs(Horizontal) + std::abs(Vertical));
    const float h = Horizontal * scale;
    // Stretched back by YScale, the vertical side keeps the triangle's true shape.
    const float v = Vertical * scale / YScale;
    const bool above = Up != 0;
    const bool flat = std::abs(v) < FlatSide;
    const std::int16_t guideLength = whole(h / 5);

    // The hypotenuse's label: under or over its middle, away from the base label.
    const std::int16_t hypotenuseWidth = RichTextWidth(HypotenuseLabel, 8, 0);
    double hypotenuseRight = above ? X + h / 2 - 5 : X + h / 2;
    double hypotenuseY = above ? Y - v / 2 - 8 : Y + v / 2;
    bool hypotenuseOnRight = false;
    if (std::abs(v) < TriangleLabelRow) {
        // Along a triangle this flat it would lie on the phase sign: it starts after the sign,
        // clear of the whole hypotenuse.
        const double signRight = X + guideLength + RichTextWidth(PhaseSign, 8, 0) + 4;
        hypotenuseRight = std::max(hypotenuseRight, signRight + hypotenuseWidth);
        hypotenuseY = above ? Y - std::abs(v) - TriangleLabelRow : Y + std::abs(v) + 1;
    } else if (pictureOrigin(X, Y).x() + h / 2 - hypotenuseWidth < TargetPicture().ScaleLeft()) {
        // Beside an upright triangle with no room on its left it stands under the upright
        // side's label, right of the two lines that all but coincide.
        hypotenuseOnRight = true;
        hypotenuseY = (above ? Y - v / 2 : Y + v / 2 - 8) + TriangleLabelRow;
    }

    if (above)
        DrawLine(SolidLine, X + h, Y, RelativeEnd, 0, -v, VerticalColour, QString());
    else
        DrawLine(SolidLine, X + h, Y + v, RelativeEnd, 0, -v, VerticalColour, QString());
    if (flat) {
        // A flat triangle's upright side has no room beside it: its label ends at the base's
        // end, beyond the side's tip and a row beyond the hypotenuse's label, so that it stays
        // within the triangle's length.
        const double row = above ? std::min(hypotenuseY - TriangleLabelRow, Y - std::abs(v) - 14.0)
                                 : std::max(hypotenuseY + TriangleLabelRow, Y + std::abs(v) + 2.0);
        printRight(whole(X + h), whole(row), VerticalLabel, VerticalColour);
    } else if (above) {
        printLeft(whole(X + h + 3), whole(Y - v / 2), VerticalLabel, VerticalColour, 8);
    } else {
        printLeft(whole(X + h + 3), whole(Y + v / 2 - 8), VerticalLabel, VerticalColour, 8);
    }
    DrawLine(SolidLine, X, Y, RelativeEnd, h, 0, HorizontalColour, QString());
    printCentred(whole(X + h / 2), vb::checkedInteger(above ? Y + 2 : Y - 12), HorizontalLabel,
                 HorizontalColour);
    if (above)
        DrawLine(SolidLine, X, Y, AbsoluteEnd, X + h, Y - v, HypotenuseColour, QString());
    else
        DrawLine(SolidLine, X, Y, AbsoluteEnd, X + h, Y + v, HypotenuseColour, QString());
    if (hypotenuseOnRight)
        printLeft(whole(X + h + 3), whole(hypotenuseY), HypotenuseLabel, HypotenuseColour, 8);
    else
        printRight(whole(hypotenuseRight), whole(hypotenuseY), HypotenuseLabel, HypotenuseColour);

    // Without a horizontal side the angle is undefined: error 11 once the sides are drawn.
    divide(std::abs(v), h);
    // The sign stands in the angle at the origin, clear of the base and the hypotenuse.
    const double upright = std::abs(v) * YScale;
    const double angle = vb::atan2Degrees(upright, h);
    const QPointF corner =
        phaseSignCorner(pictureOrigin(X, Y), angle, above, QSizeF(std::abs(h), upright), 8,
                        SteepAngleSign::BeforeVertex);
    printLeft(callerX(corner.x()), callerY(corner.y()), PhaseSign, Blue, 8);
}

namespace {

// Where a projection's label is printed: from x, its left edge there (alignment 0) or its right
// edge (1), at row y.
struct LabelPlace {
    std::int16_t x;
    std::int16_t y;
    std::int16_t alignment;
};

// The place of a projection's label: on its own side of the line it labels, at its own row or
// one of the next three away from the axis, else on the other side, else on its own side a row
// back toward the axis (off an arrowhead at its row), else up to `furtherBackRows` rows further
// back, wherever it first stays inside the picture, keeps a few units from the labels beside it
// (and, that far back, above and below it) and crosses no vector or projection line; its own
// place when none does.
LabelPlace labelPlace(LabelPlace own, LabelPlace other, const QString& label, std::int16_t step,
                      int furtherBackRows = 0) {
    constexpr double LabelGap = 5;
    const LabelPlace back{own.x, vb::checkedInteger(own.y - step), own.alignment};
    const std::pair<LabelPlace, int> tries[] = {{own, 4}, {other, 4}, {back, 1}};
    for (const auto& [side, rows] : tries) {
        if (const auto row =
                ClearTextRow(side.x, side.y, label, 8, side.alignment, step, rows, LabelGap))
            return {side.x, *row, side.alignment};
    }
    constexpr double RowClearance = 2;
    for (int k = 2; k <= furtherBackRows + 1; ++k) {
        const std::int16_t y = vb::checkedInteger(own.y - k * step);
        if (ClearTextRow(own.x, y, label, 8, own.alignment, step, 1, LabelGap) &&
            !TextRowTaken(own.x, y, label, 8, own.alignment, RowClearance))
            return {own.x, y, own.alignment};
    }
    return own;
}

} // namespace

void DrawArgandVectorLines(std::int16_t X, std::int16_t Y, float Scale, float Magnitude,
                           float Angle, std::int32_t Colour) {
    const float real = Magnitude * vb::sinDegrees(90.0 - Angle) * Scale;
    const float imaginary = Magnitude * vb::cosDegrees(90.0 - Angle) * Scale / YScale;
    DrawLine(SolidLine, X, Y, RelativeEnd, real, -imaginary, Colour, QString());
    DrawPolarRadius(Magnitude < 0 ? Angle + 180 : Angle, Colour, 7);
    DrawLine(DottedLine, X + real, Y, RelativeEnd, 0, -imaginary, Grey, QString());
    DrawLine(DottedLine, X, Y - imaginary, RelativeEnd, real, 0, Grey, QString());
}

void LabelArgandVector(std::int16_t X, std::int16_t Y, float Scale, float Magnitude, float Angle,
                       const QString& RealText, const QString& ImaginaryText, std::int32_t Colour) {
    const float real = Magnitude * vb::sinDegrees(90.0 - Angle) * Scale;
    const float imaginary = Magnitude * vb::cosDegrees(90.0 - Angle) * Scale / YScale;
    // Each projection is labelled beside its dotted line, away from the other axis, on the
    // first row down that no other label holds. A real part's label, at the foot of its
    // projection on the real axis, reads as well across the axis: where another vector's
    // projection and the imaginary axis hem it in, it stands up to three rows further back.
    const QString realLabel = bracketed(RealText);
    const LabelPlace leftOfLine{whole(X + real - 2), Y, 1};
    const LabelPlace rightOfLine{whole(X + real + 2), Y, 0};
    constexpr int RealLabelFurtherRows = 3;
    const LabelPlace realPlace =
        real < 0
            ? labelPlace(leftOfLine, rightOfLine, realLabel, LabelRowStep, RealLabelFurtherRows)
            : labelPlace(rightOfLine, leftOfLine, realLabel, LabelRowStep, RealLabelFurtherRows);
    PrintTextAligned(realPlace.x, realPlace.y, realLabel, Colour, realPlace.alignment);
    const QString imaginaryLabel = bracketed(ImaginaryText);
    const std::int16_t imaginaryY = whole(Y - imaginary);
    const LabelPlace leftOfAxis{vb::checkedInteger(X - 2), imaginaryY, 1};
    const LabelPlace rightOfAxis{vb::checkedInteger(X + 2), imaginaryY, 0};
    const std::int16_t imaginaryStep = imaginary < 0 ? LabelRowStep : -LabelRowStep;
    const LabelPlace imaginaryPlace =
        real < 0 ? labelPlace(rightOfAxis, leftOfAxis, imaginaryLabel, imaginaryStep)
                 : labelPlace(leftOfAxis, rightOfAxis, imaginaryLabel, imaginaryStep);
    PrintTextAligned(imaginaryPlace.x, imaginaryPlace.y, imaginaryLabel, Colour,
                     imaginaryPlace.alignment);
}

void DrawArgandVector(std::int16_t X, std::int16_t Y, float Scale, float Magnitude, float Angle,
                      const QString& RealText, const QString& ImaginaryText, std::int32_t Colour) {
    DrawArgandVectorLines(X, Y, Scale, Magnitude, Angle, Colour);
    LabelArgandVector(X, Y, Scale, Magnitude, Angle, RealText, ImaginaryText, Colour);
}

void DrawPhaseScale(std::int16_t X, std::int16_t Y, float Length, float A, float B, float AngleA,
                    float AngleB, const QString& LabelA, const QString& LabelB,
                    const QString& LabelR, std::int32_t ColourA, std::int32_t ColourB,
                    std::int32_t ColourR) {
    const float horizontal = A * vb::cosDegrees(AngleA) + B * vb::cosDegrees(AngleB);
    const float vertical = A * vb::sinDegrees(AngleA) + B * vb::sinDegrees(AngleB);
    const float resultant = std::sqrt(horizontal * horizontal + vertical * vertical);
    // The resultant's angle from both of its components, so that it points into its own
    // quadrant; two equal and opposite phasors cancel exactly and leave it at 0.
    const auto theta = static_cast<float>(vb::atan2Degrees(vertical, horizontal));
    // Two phasors near the same upright direction add up to a resultant far longer than the
    // scale's half height: the diagram then shrinks so that every tip stays inside.
    const float rises[] = {A * static_cast<float>(vb::sinDegrees(AngleA)),
                           B * static_cast<float>(vb::sinDegrees(AngleB)), vertical};
    const float reaches[] = {A * static_cast<float>(vb::cosDegrees(AngleA)),
                             B * static_cast<float>(vb::cosDegrees(AngleB)), horizontal};
    const float scale = phasorScaleInside(
        TargetPicture(), pictureOrigin(X, Y), divide(Length, std::abs(A) + std::abs(B)),
        std::max(0.0f, *std::max_element(std::begin(rises), std::end(rises))),
        std::min(0.0f, *std::min_element(std::begin(rises), std::end(rises))),
        std::max(0.0f, *std::max_element(std::begin(reaches), std::end(reaches))), LabelR);

    // A phasor of no length (a current of 0, or two that cancel) is not drawn: an arrowhead at
    // the origin would point nowhere in particular.
    const auto drawn = [&](float length) { return whole(length) != 0; };
    const float lengthA = A * scale;
    const float lengthB = B * scale;
    const float lengthR = resultant * scale;
    // The 0° axis runs past the tip that reaches furthest along it, its mark beyond that.
    double reach = 0;
    for (const auto& [length, angle] :
         {std::pair{lengthA, AngleA}, std::pair{lengthB, AngleB}, std::pair{lengthR, theta}}) {
        if (drawn(length))
            reach = std::max(reach, whole(length) * vb::cosDegrees(angle));
    }
    const std::int16_t axisLength = whole(std::max(150.0, std::ceil(reach) + 10));
    DrawLine(SolidLine, X, Y, RelativeEnd, axisLength, 0, Black, QString());
    DrawLine(SolidLine, X, vb::checkedInteger(Y - 100), RelativeEnd, 0, 200, Black, QString());
    const std::int16_t markX = vb::checkedInteger(X - 30);
    printLeft(markX, vb::checkedInteger(Y - 105), "+90" + DegreeSign, Black, 8);
    const QString zeroMark = "0" + DegreeSign;
    const std::int16_t zeroMarkX = vb::checkedInteger(X + axisLength + 5);
    const std::int16_t zeroMarkY = vb::checkedInteger(Y - 6);
    printLeft(zeroMarkX, zeroMarkY, zeroMark, Black, 8);
    printLeft(markX, vb::checkedInteger(Y + 95), "-90" + DegreeSign, Black, 8);

    // Draws one phasor with its arrowhead and returns its tip in the caller's frame.
    const auto phasor = [&](float length, float angle, std::int32_t colour) {
        if (!drawn(length))
            return QPoint(X, Y);
        DrawPhasor(SolidLine, X, Y, whole(length), angle, colour, 1);
        const vb::PictureBox& picture = TargetPicture();
        // With an arrowhead the phasor leaves its tip's y divided by YScale once more.
        return QPoint(whole(picture.CurrentX()), whole(picture.CurrentY() * YScale));
    };
    const QPoint tipA = phasor(lengthA, AngleA, ColourA);
    const QPoint tipB = phasor(lengthB, AngleB, ColourB);
    const QPoint tipR = drawn(lengthR) ? phasor(lengthR, theta, ColourR) : QPoint(X, Y);
    // The parallelogram's far sides, where there are two phasors to make one.
    if (drawn(lengthA) && drawn(lengthB) && drawn(lengthR)) {
        DrawLine(DottedLine, tipA.x(), tipA.y(), AbsoluteEnd, tipR.x(), tipR.y(), Grey, QString());
        DrawLine(DottedLine, tipB.x(), tipB.y(), AbsoluteEnd, tipR.x(), tipR.y(), Grey, QString());
    }

    // The labels come last, so that each keeps clear of every line and of the labels before
    // it: beside its tip, 5 right and 5 up, or rows further from the 0° axis, or left of the
    // tip, wherever it first stands apart from them. `start` is the row it tries first.
    const int zeroMarkRight = zeroMarkX + RichTextWidth(zeroMark, 8, 0);
    const auto label = [&](QPoint tip, std::int16_t start, const QString& text,
                           std::int32_t colour) {
        const std::int16_t step = tip.y() < Y ? -LabelRowStep : LabelRowStep;
        // A label that would reach the 0° mark's column keeps a whole row from it.
        const int labelEnd = tip.x() + 5 + RichTextWidth(text, 8, 0);
        const bool reachesMark = tip.x() + 5 < zeroMarkRight && labelEnd > zeroMarkX;
        while (reachesMark && std::abs(start - zeroMarkY) < LabelRowStep)
            start = vb::checkedInteger(start + step);
        const LabelPlace right{vb::checkedInteger(tip.x() + 5), start, 0};
        const LabelPlace left{vb::checkedInteger(tip.x() - 5), start, 1};
        const LabelPlace place = labelPlace(right, left, text, step);
        PrintTextAligned(place.x, place.y, text, colour, place.alignment);
        return place;
    };
    const auto usualRow = [](QPoint tip) { return vb::checkedInteger(tip.y() - 5); };
    std::optional<LabelPlace> placeA;
    std::optional<LabelPlace> placeB;
    if (drawn(lengthA))
        placeA = label(tipA, usualRow(tipA), LabelA, ColourA);
    if (drawn(lengthB))
        placeB = label(tipB, usualRow(tipB), LabelB, ColourB);
    if (!drawn(lengthR))
        return;
    // Where one current is nothing the resultant ends on the other one's tip: its label then
    // starts on the row below that phasor's own.
    const auto near = [&](QPoint tip) { return (tip - tipR).manhattanLength() < LabelRowStep; };
    std::int16_t startR = usualRow(tipR);
    if (placeA && near(tipA))
        startR = vb::checkedInteger(placeA->y + LabelRowStep);
    else if (placeB && near(tipB))
        startR = vb::checkedInteger(placeB->y + LabelRowStep);
    label(tipR, startR, LabelR, ColourR);
}

void DrawForceArrow(std::int16_t X, std::int16_t Y, std::int32_t Colour, const QString& Label1,
                    const QString& Label2, std::int16_t Up, std::int16_t Centred) {
    if (Up != -1 && Up != 0)
        return;
    const bool pointsUp = Up == -1;
    const float headStart = pointsUp ? 250 : 70;
    const int shaftTop = pointsUp ? 15 : -40;
    const int label2Y = pointsUp ? 48 : -58;
    const int label1Y = pointsUp ? 61 : -73;

    vb::PictureBox& picture = TargetPicture();
    picture.SetFillColor(vb::standardColour(Colour));
    picture.SetFillStyle(vb::FillStyle::Solid);
    DrawCircle(0, X, Y, 30, Colour, -vb::radiansFromDegrees(headStart),
               -vb::radiansFromDegrees(headStart + 40), 0.0f);
    picture.SetFillStyle(vb::FillStyle::Transparent);
    DrawLine(SolidLine, vb::checkedInteger(X - 3), vb::checkedInteger(Y + shaftTop), RelativeEnd, 6,
             25, Colour, QStringLiteral("BF"));

    const auto label = [&](int dy, const QString& text) {
        const std::int16_t y = vb::checkedInteger(Y + dy);
        if (Centred != 0)
            printCentred(X, y, text, Black);
        else
            printLeft(vb::checkedInteger(X + 5), y, text, Black, 8);
    };
    label(label2Y, Label2);
    label(label1Y, Label1);
}
