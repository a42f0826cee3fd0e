// The machines force diagrams: resolution, parallelogram, addition, triangle and polygon of
// forces.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/stroke_crossing.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_printing.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/waveforms.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/Machines.h"
#include "topics/motion_machines_optics/machines_calculations.h"
#include "topics/motion_machines_optics/machines_drawing.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace machines_drawing;

// ---- the force diagrams, sub-topics 13 to 17 ----

int Machines::sliderValue(int which) const {
    return which == 1 ? Slider1->Value() : Slider2->Value();
}

// The object the forces act on, a square 40 units a side about (X0, Y0). Its name is printed
// by printObjectName once the forces stand, on a side none of them leaves by.
void Machines::drawObject(std::int16_t X0, std::int16_t Y0) {
    draw::line(0, X0 - 20, Y0 - 20 / YScale, 0, 40, 40 / YScale, ButtonFace, QStringLiteral("BF"));
    draw::line(0, X0 - 20, Y0 - 20 / YScale, 0, 40, 40 / YScale, Grey, QStringLiteral("B"));
}

namespace {

const QString Resultant = QStringLiteral("Resultant Force (R)");
const QString AngleMark = QStringLiteral("ø");
const QString ComponentKey = QStringLiteral("hc = Horizontal Component : vc = Vertical Component");

// The current x after a text procedure, in the caller's frame.
std::int16_t currentX(double gap = 0) {
    return vb::CInt(TargetPicture().CurrentX() - XOffset + gap);
}

// The force diagrams keep clear of the sliders and their captions in the picture's top left
// corner, and of the formulas below them.
constexpr QRectF ParallelogramBox(QPointF(60, 40), QPointF(560, 222));
constexpr QRectF AdditionBox(QPointF(20, 30), QPointF(600, 270));
// The polygon stays above the sums printed under it from y 240.
constexpr QRectF PolygonBox(QPointF(380, 30), QPointF(690, 236));
// Labels may reach to the picture's edges, clear of the sliders above.
constexpr QRectF LabelBox(QPointF(0, 30), QPointF(700, 270));
// No force arrow drawn from an object is longer than the reference arms of the addition.
constexpr float LongestArrow = 150;
// A label moved off another steps a row of size-8 text at a time.
constexpr std::int16_t LabelRow = 13;
// Rows closer than this to another label's meet its accents and descenders.
constexpr double LabelClearance = 3;
// Glyphs closer than this to another text's read as touching it.
constexpr double LabelGap = 2;

// Whether a stroke the picture already shows runs through where the label would stand: a
// line, or the side of a box or the outline of a circle (the object's square, the anchor's
// ring), which a force of next to no length has its tip inside.
bool strokeThroughLabel(std::int16_t x, std::int16_t y, const QString& label, std::int16_t size,
                        std::int16_t alignment) {
    return StrokeThroughBox(TextInkBox(x, y, label, size, false, alignment));
}

// Whether the label would stand on a text already shown, or near enough to touch it.
bool nearShownText(std::int16_t x, std::int16_t y, const QString& label, std::int16_t size,
                   std::int16_t alignment) {
    return TextRowTaken(x, y, label, size, alignment, LabelClearance) ||
           InkNearShownText(TextInkBox(x, y, label, size, false, alignment), LabelGap);
}

bool labelRowTaken(std::int16_t x, std::int16_t y, const QString& label, std::int16_t size,
                   std::int16_t alignment) {
    return nearShownText(x, y, label, size, alignment) ||
           strokeThroughLabel(x, y, label, size, alignment);
}

// The name of the object drawn about (x0, y0), below it as usual; where a force leaving the
// object or a text takes that place, above it, then right of it, then left of it, then past
// one of its corners, where forces along the axes leave room.
void printObjectName(std::int16_t x0, std::int16_t y0) {
    const QString name = QStringLiteral("Object");
    constexpr std::int16_t Size = 8;
    const double halfSide = 20 / YScale;
    const auto width = std::int16_t(RichTextWidth(name, Size, 0));
    struct Place {
        std::int16_t x;
        std::int16_t y;
        std::int16_t alignment; // 0 from its left edge, 1 to its right edge
    };
    const std::int16_t beside = vb::CInt(y0 - LabelRow / 2.0);
    const std::int16_t below = std::int16_t(y0 + 20);
    const std::int16_t above = vb::CInt(y0 - halfSide - LabelRow - 4);
    const Place places[] = {
        {std::int16_t(x0 - width / 2), below, 0}, {std::int16_t(x0 - width / 2), above, 0},
        {std::int16_t(x0 + 24), beside, 0},       {std::int16_t(x0 - 24), beside, 1},
        {std::int16_t(x0 + 24), below, 0},        {std::int16_t(x0 - 24), below, 1},
        {std::int16_t(x0 + 24), above, 0},        {std::int16_t(x0 - 24), above, 1},
    };
    Place chosen = places[0];
    for (const Place& place : places)
        if (!labelRowTaken(place.x, place.y, name, Size, place.alignment)) {
            chosen = place;
            break;
        }
    if (chosen.alignment == 1)
        draw::textRight(chosen.x, chosen.y, name, plainText(Grey, Size));
    else
        draw::text(chosen.x, chosen.y, name, plainText(Grey, Size));
}

// A label's text measured once in the picture's font, for a search of the rows it may stand
// on: laying a text out is the dearest step of the search, and its size does not change from
// row to row. At each row it gives the boxes TextRowTaken and TextInkBox would.
class MeasuredLabel {
public:
    MeasuredLabel(const QString& label, std::int16_t size) {
        vb::PictureBox& picture = TargetPicture();
        SetPrinterFont(picture, size, false);
        const QString trimmed = TrimBlanks(label);
        lineWidth_ = picture.TextWidth(trimmed);
        lineHeight_ = picture.TextHeight(trimmed);
        inkWidth_ = RoundedTextWidth(picture, trimmed);
        columns_ = TextInkColumns(picture, trimmed);
        rows_ = TextInkRows(picture, trimmed);
    }

    // Whether the label printed from x at row y (its left edge at x for alignment 0, its right
    // edge for 1) meets a shown text or comes within `clearance` units of one above or below:
    // the test of TextRowTaken. A line's box holds leading above and below its glyphs.
    bool rowTaken(std::int16_t x, std::int16_t y, std::int16_t alignment, double clearance) const {
        const double left = PictureX(x) - (alignment == 1 ? lineWidth_ : 0);
        const double margin = clearance * std::abs(YScale);
        const QRectF box = inked(QRectF(left, PictureY(y), lineWidth_, lineHeight_))
                               .adjusted(0, -margin, 0, margin);
        for (const vb::TextShape& shown : TargetPicture().drawList().texts())
            if (box.intersects(inked(QRectF(shown.topLeft, QSizeF(shown.width, shown.height)))))
                return true;
        return false;
    }

    // The box the label's glyphs cover printed from x at row y: TextInkBox's.
    QRectF ink(std::int16_t x, std::int16_t y, std::int16_t alignment) const {
        const double left = PictureX(x) - (alignment == 1 ? inkWidth_ : 0);
        const double top = PictureY(y);
        return QRectF(QPointF(left + columns_.left, top + rows_.top),
                      QPointF(left + columns_.right, top + rows_.bottom));
    }

private:
    static QRectF inked(const QRectF& line) {
        return line.adjusted(0, line.height() / 5, 0, -line.height() / 5);
    }

    double lineWidth_ = 0;
    double lineHeight_ = 0;
    double inkWidth_ = 0;
    InkColumns columns_;
    InkRows rows_;
};

// The row nearest to y, a row at a time down then up within the labels' box, where the label
// printed from x meets nothing the picture already shows (no text, nor within LabelGap of one,
// and with `clearOfLines` no line either); none when every row is taken.
std::optional<std::int16_t> nearestFreeRow(std::int16_t x, std::int16_t y,
                                           const MeasuredLabel& label, std::int16_t alignment,
                                           bool clearOfLines) {
    const auto taken = [&](int row) {
        const auto at = std::int16_t(row);
        const QRectF ink = label.ink(x, at, alignment);
        return label.rowTaken(x, at, alignment, LabelClearance) ||
               InkNearShownText(ink, LabelGap) || (clearOfLines && StrokeThroughBox(ink));
    };
    if (!taken(y))
        return y;
    for (int step = 1; step <= 8; ++step)
        for (const int sign : {1, -1}) {
            const int row = y + sign * step * LabelRow;
            if (row < LabelBox.top() || row + LabelRow > LabelBox.bottom())
                continue;
            if (!taken(row))
                return std::int16_t(row);
        }
    return std::nullopt;
}

// The nearest row clear of texts and lines; failing that, the nearest clear of texts; y when
// none is.
std::int16_t freeLabelRow(std::int16_t x, std::int16_t y, const MeasuredLabel& label,
                          std::int16_t alignment) {
    for (const bool clearOfLines : {true, false})
        if (const auto row = nearestFreeRow(x, y, label, alignment, clearOfLines))
            return *row;
    return y;
}
std::int16_t freeLabelRow(std::int16_t x, std::int16_t y, const QString& label, std::int16_t size,
                          std::int16_t alignment) {
    return freeLabelRow(x, y, MeasuredLabel(label, size), alignment);
}

// A force's label beside its tip (tx, ty), where DrawVectorLabelled prints it; when a text
// already stands there (the label of a force too short to part from it, an axis's angle at
// the same tip) on the nearest free row instead, so that neither is lost under the other.
// No part of the label stands left of `leftmost`.
void printForceLabelRightOf(std::int16_t tx, std::int16_t ty, float angle, const QString& label,
                            std::int32_t colour, double leftmost) {
    if (label.isEmpty())
        return;
    const VectorLabelAnchor at = VectorLabelPlace(tx, ty, machinesTurn(angle));
    std::int16_t bold = 0;
    if (at.alignment == VectorLabelAlignment::Centred) {
        const auto left = vb::CInt(at.x - RichTextWidth(label, 8, 0) / 2);
        PrintTextCentred(at.x, freeLabelRow(left, at.y, label, 8, 0), label, colour, 8, bold, 0);
        return;
    }
    // Beside the tip on the side the arrow points to, or, where a line or text takes the rows
    // near it there, on the other side of the tip if a nearer row is free.
    const bool right = at.alignment == VectorLabelAlignment::Right;
    const auto otherX = vb::CInt(right ? tx + 5 : tx - 5);
    const std::int16_t alignment = right ? 1 : 0;
    // Either side only where the label stays within the picture's sides there: a force of no
    // length at the figure's left, or a long label on a force pointing to the picture's edge,
    // would otherwise print its label off the picture.
    const double width = RichTextWidth(label, 8, 0);
    const auto fits = [&](double left) {
        return left >= leftmost && left + width <= LabelBox.right();
    };
    const bool sideFits = fits(right ? at.x - width : at.x);
    const MeasuredLabel measured(label, 8);
    const auto nearSide = nearestFreeRow(at.x, at.y, measured, alignment, true);
    const bool sideFree = sideFits && nearSide.has_value();
    const double otherLeft = right ? otherX : otherX - width;
    const bool otherFits = fits(otherLeft);
    const auto other =
        otherFits ? nearestFreeRow(otherX, at.y, measured, std::int16_t(1 - alignment), true)
                  : std::nullopt;
    const auto distance = [&](std::int16_t row) { return std::abs(row - at.y); };
    const bool flip = other && (!sideFree || distance(*other) < distance(*nearSide));
    const std::int16_t x = flip ? otherX : at.x;
    const bool printRight = right != flip;
    const std::int16_t y =
        flip ? *other : (sideFree ? *nearSide : freeLabelRow(at.x, at.y, measured, alignment));
    if (printRight)
        PrintTextRight(x, y, label, colour, 8, bold);
    else
        PrintText(x, y, label, colour, 8, bold, 0);
}

void printForceLabel(std::int16_t tx, std::int16_t ty, float angle, const QString& label,
                     std::int32_t colour) {
    printForceLabelRightOf(tx, ty, angle, label, colour, LabelBox.left());
}

// The tip of the vector DrawVectorLabelled has just drawn, in the caller's frame.
QPoint vectorTip() {
    return {vb::CInt(TargetPicture().CurrentX()), vb::CInt(TargetPicture().CurrentY())};
}

// Draws an unlabelled vector and gives its tip, in the caller's frame.
QPoint drawnVectorTip(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                      float angle, std::int32_t colour, std::int16_t arrow) {
    DrawVectorLabelled(style, x, y, length, angle, colour, arrow, QString(), std::int16_t(0));
    return vectorTip();
}

// Draws an unlabelled vector from `start` and gives where the pen stands at its tip.
QPointF drawnVectorEnd(QPointF start, std::int16_t length, float angle, std::int32_t colour,
                       std::int16_t arrow) {
    DrawVectorLabelled(0, vb::CInt(start.x()), vb::CInt(start.y()), length, angle, colour, arrow,
                       QString(), std::int16_t(0));
    return {TargetPicture().CurrentX(), TargetPicture().CurrentY()};
}

// A force laid end to end in a triangle or polygon of forces: drawn from `start` at its scaled
// length, with its arrowhead halfway along. Where it ends, or nothing when it could not be drawn
// (the arrowhead is skipped on its own).
std::optional<QPointF> drawnForceEndToEnd(QPointF start, float length, float angle,
                                          std::int32_t colour) {
    std::optional<QPointF> end;
    vb::skipOnError([&] { end = drawnVectorEnd(start, vb::CInt(length), angle, colour, 0); });
    if (end)
        vb::skipOnError([&] { drawnVectorEnd(start, vb::CInt(length * 0.5f), angle, colour, -1); });
    return end;
}

// A labelled vector whose label keeps off the texts already shown; a vector that cannot be
// drawn has no label either.
void drawVector(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                float angle, std::int32_t colour, std::int16_t arrow, const QString& label) {
    std::optional<QPoint> tip;
    vb::skipOnError([&] { tip = drawnVectorTip(style, x, y, length, angle, colour, arrow); });
    if (!tip)
        return;
    draw::step(printForceLabel, tip->x(), tip->y(), angle, label, colour);
    TargetPicture().SetCurrentX(tip->x());
    TargetPicture().SetCurrentY(tip->y());
}

// Where a force of `length` drawing units at `angle` degrees reaches from its origin, in the
// caller's frame (the vertical part shrunk by YScale, as DrawVectorLabelled draws it).
QPointF forceTip(float length, float angle) {
    return {length * vb::cosDegrees(angle), -length * vb::sinDegrees(angle) / YScale};
}

// A labelled force: where its arrow reaches from the origin, and the far end of its label,
// which DrawVectorLabelled prints beside the tip on the side the arrow points to.
struct LabelledForce {
    float length = 0;
    float angle = 0;
    QString label;
};

// The figure's points: each force's tip and the far end of its label, beside the tip on the
// side the arrow points to (as DrawVectorLabelled prints it), and the reference lines' ends.
QList<MachinesFigurePoint> figurePoints(const QList<LabelledForce>& forces,
                                        const QList<QPointF>& fixed) {
    QList<MachinesFigurePoint> points;
    for (const QPointF& end : fixed)
        points.append({.scaled = {}, .fixed = end});
    for (const LabelledForce& force : forces) {
        const QPointF tip = forceTip(force.length, force.angle);
        points.append({.scaled = tip, .fixed = {}});
        if (force.label.isEmpty())
            continue;
        const double width = RichTextWidth(force.label, 8, 0) + 5;
        const float turn = machinesTurn(force.angle);
        const bool centred = turn == 90 || turn == 270;
        const bool toTheLeft = turn > 90 && turn < 270;
        if (centred || toTheLeft)
            points.append(
                {.scaled = tip, .fixed = {centred ? -width / 2 : -width, 0}, .label = true});
        if (centred || !toTheLeft)
            points.append(
                {.scaled = tip, .fixed = {centred ? width / 2 : width, 0}, .label = true});
    }
    return points;
}

// The triangle of forces' two figures: the forces drawn from the object, with room for their
// labels, and the triangle beside it, both clear of the notes below.
constexpr QRectF TriangleObjectBox(QPointF(60, 45), QPointF(440, 262));
constexpr QRectF TriangleBox(QPointF(380, 40), QPointF(690, 262));

// The largest factor, at most 1, by which points measured from `origin` can be drawn and all
// stay within `box`.
float fitFactor(const QList<QPointF>& points, QPointF origin, const QRectF& box) {
    double factor = 1;
    const auto limit = [&factor](double reach, double room) {
        if (reach > room)
            factor = std::min(factor, std::max(0.0, room) / reach);
    };
    for (const QPointF& point : points) {
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            continue;
        limit(point.x(), box.right() - origin.x());
        limit(-point.x(), origin.x() - box.left());
        limit(point.y(), box.bottom() - origin.y());
        limit(-point.y(), origin.y() - box.top());
    }
    return float(factor);
}

// The notes of the triangle of forces fill the picture's lower left corner, below NotesTop and
// left of NotesRight.
constexpr double NotesRight = 165;
constexpr double NotesTop = 182;

// The largest factor, at most 1, by which forces drawn from `origin` stay out of the notes,
// each tip either right of them (with a gap where the force points left) or a row above them.
// A label beside a tip low on the left stands right of the tip (printForceLabel's leftmost).
float clearOfTheNotes(const QList<QPointF>& tips, QPointF origin) {
    // From a tip to the near edge of a label beside it.
    constexpr double LabelReach = 10;
    double factor = 1;
    for (const QPointF& tip : tips) {
        const QPointF at = origin + tip;
        const double right = NotesRight + (tip.x() < 0 ? LabelReach : 0);
        const double top = NotesTop - LabelRow;
        if (at.x() >= right || at.y() <= top)
            continue;
        const double towardsRight = tip.x() < 0 ? (origin.x() - right) / -tip.x() : 1;
        const double towardsTop = tip.y() > 0 ? (top - origin.y()) / tip.y() : 1;
        factor = std::min(factor, std::max(towardsRight, towardsTop));
    }
    return float(std::max(0.0, factor));
}

QString spacedNumber(float value) {
    return (value >= 0 ? QStringLiteral(" ") : QString()) + machinesNumberText(value);
}

// A slider's range: the whole steps from low to high, or the one nearest their middle when
// there is none between them.
void setTravel(vb::Slider* slider, double low, double high) {
    int lowest = int(std::ceil(low));
    int highest = int(std::floor(high));
    if (highest < lowest)
        lowest = highest = int(std::lround((low + high) / 2));
    slider->SetMin(lowest);
    slider->SetMax(highest);
}

// The sliders' ranges, across and up and down, from how far the figure can reach either way of
// its base; a range refused for the first slider leaves the second as it was.
void fitTravel(vb::Slider* across, vb::Slider* upAndDown, const QRectF& reach, QPointF base) {
    setTravel(across, reach.left() - base.x(), reach.right() - base.x());
    setTravel(upAndDown, reach.top() - base.y(), reach.bottom() - base.y());
}

// The resultant from the object at (150, 200) with its label, and the grey lines from its tip
// to the components' ends; a step that fails leaves the ones after it undrawn.
void drawResultant(const MachinesResolution& r, float horizontal, float vertical, float length,
                   const QString& label) {
    // A resultant along one of the components (the other none, or too small beside it to be
    // drawn) would print its label over the component's: it is then printed below the arrow's
    // tip.
    const bool alongAComponent = vb::CInt(horizontal) == 0 || vb::CInt(vertical) == 0;
    DrawVectorLabelled(0, 150, 200, vb::CInt(length), r.angle, LightRed, -1, QString(),
                       std::int16_t(0));
    const float tipX = float(TargetPicture().CurrentX());
    const float tipY = float(TargetPicture().CurrentY());
    if (!alongAComponent)
        printForceLabel(vb::CInt(tipX), vb::CInt(tipY), r.angle, label, LightRed);
    else
        draw::text(vb::CInt(tipX - XOffset + 8), vb::CInt(tipY / YScale + 10), label,
                   plainText(LightRed));
    draw::line(2, tipX, tipY, 0, -horizontal, 0, Grey);
    draw::line(2, tipX, tipY, 0, 0, vertical / YScale, Grey);
}

// Where the texts under the addition of forces stand: the two sums right-aligned at SumsRight
// from SumsTop, the resultant and its angle from ResultantLeft on the rows from ResultantTop,
// and the notes on the forces at the left from NotesOnForcesTop.
constexpr std::int16_t SumsRight = 670;
constexpr std::int16_t SumsTop = 240;
constexpr std::int16_t SumRowStep = 15;
constexpr std::int16_t ResultantLeft = 380;
constexpr std::int16_t ResultantTop = 275;
constexpr std::int16_t AngleTop = 295;
constexpr std::int16_t NotesOnForcesTop = 280;
constexpr std::int16_t NotesOnForcesStep = 15;
const QStringList NotesOnForces{QStringLiteral("± 180° to transfer push and pull forces."),
                                QStringLiteral("Make unused forces = 0N : 0°")};
// How far the figure keeps from those texts' glyphs: across, and above them as far as glyphs
// closer than LabelGap read as touching. The root's sign rises above its row's glyphs.
constexpr double TextClearanceAcross = 6;
constexpr double RootSignRise = 3;

QStringList sumRows(const MachinesForceSum& sum) {
    return {QStringLiteral("SUM hc = hc1 + hc2 + hc3 + hc4 + hc5 = ") +
                machinesSumOfComponents(sum.sumHorizontal),
            QStringLiteral("SUM vc = vc1 + vc2 + vc3 + vc4 + vc5 = ") +
                machinesSumOfComponents(sum.sumVertical)};
}

// The ink of a text printed at (x, y), in the caller's frame.
QRectF inkInFrame(std::int16_t x, std::int16_t y, const QString& text, std::int16_t size,
                  std::int16_t alignment) {
    const QRectF ink = TextInkBox(x, y, text, size, false, alignment);
    return {QPointF(ink.left() - XOffset, ink.top() / YScale),
            QPointF(ink.right() - XOffset, ink.bottom() / YScale)};
}

// The corners of a reference line's name, from the origin, where drawVector prints it beside
// the tip of a line `length` long.
QList<QPointF> axisNameCorners(float length, float angle, const QString& name) {
    const QPointF tip = forceTip(length, angle);
    const VectorLabelAnchor at =
        VectorLabelPlace(vb::CInt(tip.x()), vb::CInt(tip.y()), machinesTurn(angle));
    const double width = RichTextWidth(name, 8, 0);
    const double left = at.alignment == VectorLabelAlignment::Centred ? at.x - width / 2
                        : at.alignment == VectorLabelAlignment::Right ? at.x - width
                                                                      : at.x;
    const QRectF ink = inkInFrame(vb::CInt(left), at.y, name, 8, 0);
    return {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()};
}

// What the addition of forces keeps clear of: the sums, the resultant's formulas below them and
// the notes left of those, with the names of its reference lines.
MachinesClearance additionClearance(const MachinesForceSum& sum, const QStringList& axisNames) {
    const double above = LabelGap / YScale;
    const QStringList sums = sumRows(sum);
    QRectF sumsInk;
    for (int row = 0; row < sums.size(); ++row)
        sumsInk |=
            inkInFrame(SumsRight, std::int16_t(SumsTop + row * SumRowStep), sums.at(row), 7, 1);
    QRectF notesInk;
    for (int row = 0; row < NotesOnForces.size(); ++row)
        notesInk |= inkInFrame(20, std::int16_t(NotesOnForcesTop + row * NotesOnForcesStep),
                               NotesOnForces.at(row), 8, 0);
    const QRectF resultantInk = inkInFrame(ResultantLeft, ResultantTop, Resultant, 7, 0);
    MachinesClearance clearance;
    clearance.corners = {
        {.edge = sumsInk.left() - TextClearanceAcross, .top = sumsInk.top() - above},
        {.edge = resultantInk.left() - TextClearanceAcross,
         .top = resultantInk.top() - RootSignRise - above},
        {.edge = notesInk.right() + TextClearanceAcross,
         .top = notesInk.top() - above,
         .onTheLeft = true}};
    for (int i = 0; i < axisNames.size(); ++i)
        clearance.names.append(axisNameCorners(150, float(90 * i), axisNames.at(i)));
    return clearance;
}

// The row the resultant's label may need: the forces' labels, printed first, take the rows
// beside the tips, and the figure's lines cross the rows above them, so that the nearest row
// clear of both can lie a row under the lowest label, two rows under the lowest tip, with a
// label's clearance. It reaches from the resultant's tip as far as its label on the side its
// arrow points. The resultant is the first of `forces`.
QList<MachinesFigurePoint> resultantLabelRooms(const QList<LabelledForce>& forces,
                                               const QString& label) {
    const LabelledForce& resultant = forces.first();
    const QPointF tip = forceTip(resultant.length, resultant.angle);
    const double width = RichTextWidth(label, 8, 0) + 5;
    const float turn = machinesTurn(resultant.angle);
    const bool centred = turn == 90 || turn == 270;
    const bool toTheLeft = turn > 90 && turn < 270;
    const double nearEnd = centred ? -width / 2 : toTheLeft ? -width : 0;
    const double farEnd = centred ? width / 2 : toTheLeft ? 0 : width;
    constexpr double RowsUnder = 2 * LabelRow + LabelClearance;
    QList<MachinesFigurePoint> rooms;
    for (const LabelledForce& force : forces) {
        const QPointF under(tip.x(), forceTip(force.length, force.angle).y());
        for (const double end : {nearEnd, farEnd})
            rooms.append({.scaled = under, .fixed = {end, RowsUnder}});
    }
    return rooms;
}

} // namespace

// The figure stands at its base point shifted by the sliders, as near to it as it can within
// its box. Each slider's range is then what the figure can move in: a step of either moves it,
// and no part of the travel leaves it standing still.
MachinesPlacement Machines::placeBySliders(const QList<MachinesFigurePoint>& points, QPointF base,
                                           const QRectF& box, const MachinesClearance& clearance) {
    const auto placed = [&] {
        return machinesPlaceFigure(points, base + QPointF(sliderValue(1), sliderValue(2)), box,
                                   LabelBox, clearance);
    };
    const MachinesPlacement reach = placed();
    // A thumb the new range moves raises no redraw of its own: this drawing follows it below.
    const bool wasSettingUp = settingUp_;
    settingUp_ = true;
    vb::skipOnError([&] { fitTravel(Slider1, Slider2, reach.reach, base); });
    settingUp_ = wasSettingUp;
    // Placed again from the sliders as the new range holds them, so the figure stands where
    // their thumbs show.
    return placed();
}

void Machines::ResolutionOfForces() {
    const Values& v = values;
    const MachinesResolution r = machinesResolution(v.ForceA, v.ForceB);
    const float s = r.scale;
    drawObject(150, 200);
    // A component of no force has no arrow, and no label piled on the object.
    if (v.ForceA != 0)
        drawVector(0, 150, 200, vb::CInt(s * v.ForceA), 0.0f, Green, -1,
                   QStringLiteral("Horizontal Component ") + FormatForce(v.ForceA) +
                       QStringLiteral(" @ ") + FormatAngle(0));
    if (v.ForceB != 0)
        drawVector(0, 150, 200, vb::CInt(s * v.ForceB), 90.0f, Blue, -1,
                   QStringLiteral("Vertical Component ") + FormatForce(v.ForceB) +
                       QStringLiteral(" @ ") + FormatAngle(90));
    const QString resultantText = FormatForce(r.resultant) + QStringLiteral(" @ ") + r.angleText();
    if (r.hasDirection()) {
        const float horizontal = s * v.ForceA;
        const float vertical = s * v.ForceB;
        const float length = std::sqrt(horizontal * horizontal + vertical * vertical);
        const QString label = QStringLiteral("Resultant ") + resultantText;
        vb::skipOnError([&] { drawResultant(r, horizontal, vertical, length, label); });
    }
    printObjectName(150, 200);
    draw::text(350, 5, ComponentKey, plainText(Grey, 7));
    draw::step(PrintSquareRoot, 380, 275, 7, Resultant, LightRed, -1, QStringLiteral("hc² + vc²"),
               std::int16_t(0));
    draw::text(currentX(), 275, QStringLiteral(" = ") + FormatForce(r.resultant),
               plainText(LightRed, 7));
    draw::fraction(
        380, 295, QStringLiteral("Resultant Angle ") + AngleMark + QStringLiteral(" = tansup(-1) "),
        QStringLiteral("vc"), QStringLiteral("hc"), plainText(LightRed, 7), draw::Equals::Hidden);
    draw::text(afterLastItem(5), 295,
               machinesQuadrantTurn(v.ForceA, r.angle) + QStringLiteral(" = ") + r.angleText(),
               plainText(LightRed, 7));

    useCalcbox();
    draw::step(PrintSquareRoot, 10, 25, 7, Resultant, LightBlue, -1,
               machinesEntryText(v.ForceA) + QStringLiteral("² + ") + machinesEntryText(v.ForceB) +
                   QStringLiteral("²"),
               std::int16_t(0));
    draw::text(currentX(10), 25, QStringLiteral(" = ") + machinesResultantText(r.resultant),
               plainText(LightBlue, 7));
    draw::fraction(
        10, 50, QStringLiteral("Resultant Angle ") + AngleMark + QStringLiteral(" = tansup(-1) "),
        machinesEntryText(v.ForceB), machinesEntryText(v.ForceA), plainText(LightBlue, 7),
        draw::Equals::Hidden);
    draw::text(afterLastItem(5), 50,
               machinesArctangentEnding(v.ForceA, v.ForceB, r.angle, r.angleText()),
               plainText(LightBlue, 7));
}

void Machines::ParallelogramOfForces() {
    const Values& v = values;
    const MachinesParallelogram p = machinesParallelogram(v.ForceA, v.AngleA, v.ForceB, v.AngleB);
    // 300 units for the two forces together, and the reference axes 100 long.
    const float total = std::abs(v.ForceA) + std::abs(v.ForceB);
    const float s = total != 0 ? 300 / total : 0;
    const QString labelA = QStringLiteral("Force A = ") + FormatForce(v.ForceA) +
                           QStringLiteral(" @ ") + FormatAngle(v.AngleA);
    const QString labelB = QStringLiteral("Force B = ") + FormatForce(v.ForceB) +
                           QStringLiteral(" @ ") + FormatAngle(v.AngleB);
    const QString labelR = QStringLiteral("Resultant = ") + FormatForce(p.resultant) +
                           QStringLiteral(" @ ") + p.angleText();
    const MachinesPlacement place =
        placeBySliders(figurePoints({{s * v.ForceA, v.AngleA, labelA},
                                     {s * v.ForceB, v.AngleB, labelB},
                                     {s * p.resultant, p.angle, labelR}},
                                    {forceTip(100, 0), forceTip(100, 90), forceTip(100, 270)}),
                       QPointF(100, 120), ParallelogramBox);
    const std::int16_t X0 = vb::CInt(place.origin.x());
    const std::int16_t Y0 = vb::CInt(place.origin.y());
    draw::text(350, 5, ComponentKey, plainText(Grey, 7));
    // The forces' labels are printed after the figure and the formulas, each clear of those
    // before it: a force too short to part from the anchor or from the resultant would print
    // over their labels.
    const float length = 300.0f * place.scale;
    if (p.hasDirection()) {
        // The reference axes, each named at its tip unless a force runs along it past the tip,
        // through the name: the force's own label then names the angle.
        const float perNewton = total != 0 ? length / total : 0;
        const auto runsAlong = [&](float force, float angle, int axisAngle) {
            return force > 0 && std::abs(machinesTurn(angle) - float(axisAngle)) < 1 &&
                   perNewton * force > 90;
        };
        for (const auto& [axisAngle, reference] :
             {std::pair{90, "+90°"}, std::pair{270, "-90°"}, std::pair{0, "0°"}}) {
            const bool crossed = runsAlong(v.ForceA, v.AngleA, axisAngle) ||
                                 runsAlong(v.ForceB, v.AngleB, axisAngle) ||
                                 runsAlong(p.resultant, p.angle, axisAngle);
            drawVector(0, X0, Y0, 100, float(axisAngle), Black, 0,
                       crossed ? QString() : QString::fromUtf8(reference));
        }
        draw::step(DrawVectorResolution, X0, Y0, length, v.ForceA, v.ForceB, v.AngleA, v.AngleB,
                   QString(), QString(), QString(), LightBlue, Green, LightRed, std::int16_t(0));
    } else if (total != 0) {
        // Forces that cancel: the reference lines and the two forces, with no resultant arrow.
        for (const auto& [angle, reference] :
             {std::pair{90, "+90°"}, std::pair{270, "-90°"}, std::pair{0, "0°"}})
            drawVector(0, X0, Y0, 100, float(angle), Black, 0, QString::fromUtf8(reference));
        drawVector(0, X0, Y0, vb::CInt(length / total * v.ForceA), v.AngleA, LightBlue, -1,
                   QString());
        drawVector(0, X0, Y0, vb::CInt(length / total * v.ForceB), v.AngleB, Green, -1, QString());
    }
    draw::text(400, 250, QStringLiteral("hcA, hcB, vcA and vcB are temporary variables."),
               plainText(Brown));
    draw::text(20, 232, QStringLiteral("hcA = Force A ") + Times + QStringLiteral(" Cos (angle A)"),
               boldText(Brown));
    draw::text(20, 247, QStringLiteral("hcB = Force B ") + Times + QStringLiteral(" Cos (angle B)"),
               boldText(Brown));
    draw::text(20, 262, QStringLiteral("vcA = Force A ") + Times + QStringLiteral(" Sin (angle A)"),
               boldText(Brown));
    draw::text(20, 277, QStringLiteral("vcB = Force B ") + Times + QStringLiteral(" Sin (angle B)"),
               boldText(Brown));
    draw::step(PrintSquareRoot, 20, 300, 8, QStringLiteral("Resultant"), LightRed, -1,
               QStringLiteral("(hcA + hcB)² + (vcA + vcB)²"), std::int16_t(-1));
    draw::text(currentX(10), 300, QStringLiteral(" = ") + FormatForce(p.resultant),
               boldText(LightRed));
    draw::fraction(350, 285, QStringLiteral("Resultant angle = tansup(-1)"),
                   QStringLiteral("vcA + vcB"), QStringLiteral("hcA + hcB"), boldText(Red),
                   draw::Equals::Hidden);
    draw::text(afterLastItem(), 285,
               machinesQuadrantTurn(p.horizontal, p.angle) + QStringLiteral(" = ") + p.angleText(),
               boldText(Red));
    // The forces' labels come last, each on the nearest row clear of the texts and lines.
    if (total != 0) {
        const float perNewton = length / total;
        const auto label = [&](float force, float angle, const QString& text, std::int32_t colour) {
            const QPointF tip =
                QPointF(X0, Y0) + forceTip(float(vb::CInt(perNewton * force)), angle);
            draw::step(printForceLabel, vb::CInt(tip.x()), vb::CInt(tip.y()), angle, text, colour);
        };
        label(v.ForceA, v.AngleA, labelA, LightBlue);
        label(v.ForceB, v.AngleB, labelB, Green);
        if (p.hasDirection())
            label(p.resultant, p.angle, labelR, LightRed);
        else
            draw::text(350, 22, labelR, plainText(LightRed));
    }

    useCalcbox();
    const QString times = QLatin1Char(' ') + Times;
    draw::text(10, 25,
               QStringLiteral("hcA = ") + machinesEntryText(v.ForceA) + times +
                   QStringLiteral(" Cos ") + machinesEntryText(v.AngleA) + QStringLiteral(" = ") +
                   p.cosA,
               CalculationText);
    draw::text(10, 50,
               QStringLiteral("hcB = ") + machinesEntryText(v.ForceB) + times +
                   QStringLiteral(" Cos ") + machinesEntryText(v.AngleB) + QStringLiteral(" = ") +
                   p.cosB,
               CalculationText);
    draw::text(10, 75,
               QStringLiteral("vcA = ") + machinesEntryText(v.ForceA) + times +
                   QStringLiteral(" Sin ") + machinesEntryText(v.AngleA) + QStringLiteral(" = ") +
                   p.sinA,
               CalculationText);
    draw::text(10, 100,
               QStringLiteral("vcB = ") + machinesEntryText(v.ForceB) + times +
                   QStringLiteral(" Sin ") + machinesEntryText(v.AngleB) + QStringLiteral(" = ") +
                   p.sinB,
               CalculationText);
    draw::step(PrintSquareRoot, 10, 130, 8, QStringLiteral("Resultant"), LightBlue, -1,
               QStringLiteral("(") + p.cosA + QStringLiteral(" + ") + p.cosB +
                   QStringLiteral(")² + (") + p.sinA + QStringLiteral(" + ") + p.sinB +
                   QStringLiteral(")²"),
               std::int16_t(0));
    draw::text(currentX(10), 130, QStringLiteral(" = ") + machinesResultantText(p.resultant),
               CalculationText);
    draw::fraction(10, 160, QStringLiteral("Resultant angle = tansup(-1)"),
                   p.sinA + QStringLiteral(" + ") + p.sinB, p.cosA + QStringLiteral(" + ") + p.cosB,
                   CalculationText, draw::Equals::Hidden);
    draw::text(afterLastItem(), 160,
               machinesArctangentEnding(p.horizontal, p.vertical, p.angle, p.angleText()),
               CalculationText);
}

// The root and angle fraction of the resultant of five forces, and the two sums above them.
void Machines::printResultantFormulas(const QString& resultant, const QString& angle) {
    const MachinesForceSum sum =
        machinesForceSum(reinterpret_cast<const float(&)[5]>(values.ForceSize),
                         reinterpret_cast<const float(&)[5]>(values.ForceAngle));
    const QStringList sums = sumRows(sum);
    for (int row = 0; row < sums.size(); ++row)
        draw::textRight(SumsRight, std::int16_t(SumsTop + row * SumRowStep), sums.at(row),
                        plainText(Black, 7));
    draw::step(PrintSquareRoot, ResultantLeft, ResultantTop, 7, Resultant, LightRed, -1,
               QStringLiteral("SUM hc² + SUM vc²"), std::int16_t(0));
    draw::text(currentX(), ResultantTop, QStringLiteral(" = ") + resultant, plainText(LightRed, 7));
    draw::fraction(ResultantLeft, AngleTop,
                   QStringLiteral("Resultant Angle ") + AngleMark +
                       QStringLiteral(" = tansup(-1) "),
                   QStringLiteral("SUM vc"), QStringLiteral("SUM hc"), plainText(LightRed, 7),
                   draw::Equals::Hidden);
    const QString turn =
        sum.hasDirection() ? machinesQuadrantTurn(sum.sumHorizontal, sum.angle) : QString();
    draw::text(afterLastItem(5), AngleTop, turn + QStringLiteral(" = ") + angle,
               plainText(LightRed, 7));
}

void Machines::printForceSumCalculation() {
    const MachinesForceSumLines lines =
        machinesForceSumLines(reinterpret_cast<const float(&)[5]>(values.ForceSize),
                              reinterpret_cast<const float(&)[5]>(values.ForceAngle));
    const TextStyle style = plainText(LightBlue, 7);
    for (int i = 0; i < 5; ++i) {
        draw::text(20, std::int16_t(20 * i + 15), lines.horizontal.at(i), style);
        draw::text(205, std::int16_t(20 * i + 15), lines.vertical.at(i), style);
    }
    draw::text(10, 135, lines.sumHorizontal, style);
    draw::text(10, 155, lines.sumVertical, style);
    draw::step(PrintSquareRoot, 10, 185, 7, Resultant, LightBlue, -1, lines.rootTerm,
               std::int16_t(0));
    draw::text(currentX(10), 185, lines.resultant, style);
    draw::fraction(
        10, 215, QStringLiteral("Resultant Angle ") + AngleMark + QStringLiteral(" = tansup(-1) "),
        lines.angleNumerator, lines.angleDenominator, style, draw::Equals::Hidden);
    draw::text(afterLastItem(5), 215, lines.angle, style);
}

void Machines::AdditionOfForces() {
    const Values& v = values;
    for (int row = 0; row < NotesOnForces.size(); ++row)
        draw::text(20, std::int16_t(NotesOnForcesTop + row * NotesOnForcesStep),
                   NotesOnForces.at(row), plainText(Grey));
    draw::text(350, 5, ComponentKey, plainText(Grey, 7));
    const MachinesForceSum sum =
        machinesForceSum(reinterpret_cast<const float(&)[5]>(v.ForceSize),
                         reinterpret_cast<const float(&)[5]>(v.ForceAngle));
    float total = 0;
    float longest = sum.resultant;
    for (int i = 0; i < 5; ++i) {
        total += v.ForceSize[i];
        longest = std::max(longest, v.ForceSize[i]);
    }
    float s = total + sum.resultant != 0 ? 600 / (total + sum.resultant) : 0;
    if (longest * s > LongestArrow)
        s = LongestArrow / longest;
    const auto forceLabel = [&](int i) {
        return QStringLiteral("F%1 = ").arg(i + 1) + machinesNumberText(v.ForceSize[i]) +
               QStringLiteral("N @") + spacedNumber(v.ForceAngle[i]) + DegreeSign;
    };
    const QString resultantLabel =
        QStringLiteral("R = ") + FormatForce(sum.resultant) +
        (sum.hasDirection() ? QStringLiteral(" @") + FormatAngle(sum.angle) : QString());
    const QString equilibrantLabel = QStringLiteral("Equilibrant");
    QList<LabelledForce> forces{{s * sum.resultant, sum.angle, resultantLabel},
                                {s * sum.resultant, sum.angle + 180, equilibrantLabel}};
    for (int i = 0; i < 5; ++i)
        if (v.ForceSize[i] != 0)
            forces.append({s * v.ForceSize[i], v.ForceAngle[i], forceLabel(i)});
    QStringList axisNames;
    for (const int angle : {0, 90, 180, 270})
        axisNames.append(QString::number(angle) + DegreeSign);
    MachinesClearance clearance = additionClearance(sum, axisNames);
    const QPointF home(250, 150);
    if (sum.hasDirection()) {
        clearance.labelRooms = resultantLabelRooms(forces, resultantLabel);
        clearance.home = home;
    }
    const MachinesPlacement place =
        placeBySliders(figurePoints(forces, {forceTip(150, 0), forceTip(150, 90),
                                             forceTip(150, 180), forceTip(150, 270)}),
                       home, AdditionBox, clearance);
    s *= place.scale;
    const std::int16_t X0 = vb::CInt(place.origin.x());
    const std::int16_t Y0 = vb::CInt(place.origin.y());
    // A force along an axis that ends where the axis does would print its label over the
    // axis's: the force's label names the angle, so the axis's is left out.
    const auto forceEndsAtAxis = [&](int axisAngle) {
        for (int i = 0; i < 5; ++i) {
            const float turn = machinesTurn(v.ForceAngle[i]);
            if (v.ForceSize[i] != 0 && std::abs(turn - float(axisAngle)) < 1 &&
                std::abs(s * v.ForceSize[i] - 150) < 20)
                return true;
        }
        return false;
    };
    for (int i = 0; i < axisNames.size(); ++i)
        drawVector(0, X0, Y0, 150, float(90 * i), Black, 0,
                   forceEndsAtAxis(90 * i) ? QString() : axisNames.at(i));
    const float L = sum.resultant * s;
    draw::circle(-3, X0, Y0, 25, Yellow);
    // The arrows from the anchor with the dotted lines from their tips back to the two axes,
    // and then, once every line and formula stands, their labels, each on the nearest row clear
    // of them: forces short beside the resultant bunch at the anchor, where the axes, the other
    // arrows and the dotted lines would run through labels printed first.
    struct Label {
        QPoint tip;
        float angle;
        QString text;
        std::int32_t colour;
    };
    QList<Label> labels;
    const auto arrow = [&](std::int16_t style, float length, float angle, std::int32_t colour,
                           const QString& label) {
        std::optional<QPoint> tip;
        vb::skipOnError(
            [&] { tip = drawnVectorTip(style, X0, Y0, vb::CInt(length), angle, colour, -1); });
        if (!tip)
            return;
        const float tipX = float(tip->x());
        const float tipY = float(tip->y());
        labels.append({*tip, angle, label, colour});
        draw::line(2, tipX, tipY, -1, X0, tipY, Grey);
        draw::line(2, tipX, tipY, -1, tipX, Y0, Grey);
    };
    // An unused force (0N) has no arrow, and no label stacked on the others at the anchor.
    for (int i = 0; i < 5; ++i)
        if (v.ForceSize[i] != 0)
            arrow(0, s * v.ForceSize[i], v.ForceAngle[i], Blue, forceLabel(i));
    // A resultant that is one of the forces (the others unused) would print its label over the
    // force's: it is printed on the line below instead.
    bool alongAForce = false;
    for (int i = 0; i < 5; ++i)
        alongAForce =
            alongAForce || (v.ForceSize[i] != 0 && std::abs(v.ForceSize[i] * s - L) < 1 &&
                            std::abs(machinesTurn(v.ForceAngle[i] - sum.angle + 180) - 180) < 1);
    // Balanced forces have no resultant to draw, and no equilibrant.
    if (sum.hasDirection()) {
        arrow(0, L, sum.angle, LightRed, alongAForce ? QString() : resultantLabel);
        arrow(2, L, sum.angle + 180, LightRed, equilibrantLabel);
    }
    printResultantFormulas(FormatForce(sum.resultant), sum.angleText());
    if (sum.hasDirection() && alongAForce) {
        // Below the force's label, or on the nearest row clear of the axes' angle names.
        const QPointF tip = place.origin + forceTip(L, sum.angle);
        const bool left = machinesTurn(sum.angle) > 90 && machinesTurn(sum.angle) < 270;
        const std::int16_t x = vb::CInt(left ? tip.x() - 5 : tip.x() + 5);
        const std::int16_t alignment = left ? 1 : 0;
        const std::int16_t y = freeLabelRow(x, vb::CInt(tip.y() + 4), resultantLabel, 8, alignment);
        if (left)
            draw::textRight(x, y, resultantLabel, plainText(LightRed));
        else
            draw::text(x, y, resultantLabel, plainText(LightRed));
    }
    for (const Label& label : labels)
        draw::step(printForceLabel, std::int16_t(label.tip.x()), std::int16_t(label.tip.y()),
                   label.angle, label.text, label.colour);
    useCalcbox();
    printForceSumCalculation();
}

void Machines::TriangleOfForces() {
    const Values& v = values;
    // The notes first, so that the forces' labels, printed last, keep clear of them.
    const TextStyle note = plainText(Grey, 7);
    draw::text(10, 190, QStringLiteral("Example in equilibrium."), underlinedText(Grey, 7));
    draw::text(10, 205, QStringLiteral("F1 = 10.8N angle = 157°"), note);
    draw::text(10, 220, QStringLiteral("F2 = 5N angle = 300°"), note);
    draw::text(10, 235, QStringLiteral("F3 = 7.5N angle = 0°"), note);
    draw::text(10, 255, QStringLiteral("Example producing resultant."), underlinedText(Grey, 7));
    draw::text(10, 270, QStringLiteral("F1 = 113N angle = 95°"), note);
    draw::text(10, 285, QStringLiteral("F2 = 75N angle = 132°"), note);
    draw::text(10, 300, QStringLiteral("F3 = 156N angle = 230°"), note);
    draw::text(450, 295, QStringLiteral("Red line when present indicates resultant"),
               plainText(LightRed, 7));
    draw::text(450, 305, QStringLiteral("or 'equilibrant' required to balance."),
               plainText(LightRed, 7));

    drawObject(250, 150);
    const float total = v.ForceSize[1] + v.ForceSize[2] + v.ForceSize[3];
    float s = total != 0 ? 400 / total : 0;
    // Both figures shrink together when a force would carry either past its part of the
    // picture: the forces from the object, and the triangle laid end to end from (550, 180).
    QList<QPointF> tips;
    QList<QPointF> corners;
    QPointF corner(0, 0);
    for (int i = 1; i <= 3; ++i) {
        const QPointF tip = forceTip(s * v.ForceSize[i], v.ForceAngle[i]);
        tips.append(tip);
        corner += tip;
        corners.append(corner);
    }
    s *= std::min({fitFactor(tips, QPointF(250, 150), TriangleObjectBox),
                   fitFactor(corners, QPointF(550, 180), TriangleBox),
                   clearOfTheNotes(tips, QPointF(250, 150))});
    for (int i = 1; i <= 3; ++i)
        drawVector(0, 250, 150, vb::CInt(s * v.ForceSize[i]), v.ForceAngle[i], std::int32_t(i), -1,
                   QString());
    QPointF pen(550, 180);
    for (int i = 1; i <= 3; ++i) {
        // Each force from where the last one ended, with its arrowhead halfway along.
        const QPointF start = pen;
        const std::optional<QPointF> end =
            drawnForceEndToEnd(start, v.ForceSize[i] * s, v.ForceAngle[i], i);
        if (!end)
            continue;
        pen = *end;
    }
    draw::line(1, 550, 180, -1, float(pen.x()), float(pen.y()), LightRed);
    printObjectName(250, 150);
    // The forces' labels once every line stands, each where it meets no line or text.
    for (int i = 1; i <= 3; ++i) {
        const QPointF tip =
            QPointF(250, 150) + forceTip(float(vb::CInt(s * v.ForceSize[i])), v.ForceAngle[i]);
        // A label low on the left keeps right of the notes.
        const double leftmost = tip.y() > NotesTop - LabelRow ? NotesRight : LabelBox.left();
        draw::step(printForceLabelRightOf, vb::CInt(tip.x()), vb::CInt(tip.y()), v.ForceAngle[i],
                   QStringLiteral("F%1").arg(i) + spacedNumber(v.ForceSize[i]) + QLatin1Char('N'),
                   std::int32_t(i), leftmost);
    }
    useCalcbox();
}

void Machines::PolygonOfForces() {
    Values& v = values;
    draw::text(20, 280, QStringLiteral("± 180° to transfer push and pull forces."),
               plainText(Grey));
    draw::text(20, 295, QStringLiteral("Make unused forces = 0N : 0°"), plainText(Grey));
    drawObject(250, 150);
    float total = 0;
    float longest = 0;
    for (int i = 0; i < 5; ++i) {
        total += v.ForceSize[i];
        longest = std::max(longest, v.ForceSize[i]);
    }
    float s = total != 0 ? 400 / total : 0;
    if (longest * s > LongestArrow)
        s = LongestArrow / longest;
    // The forces' labels wait until every line and formula stands (below): a force short
    // beside a long one would have its label at the anchor, where the other arrows run.
    for (int i = 0; i < 5; ++i)
        if (v.ForceSize[i] != 0)
            drawVector(0, 250, 150, vb::CInt(s * v.ForceSize[i]), v.ForceAngle[i], std::int32_t(i),
                       -1, QString());
    const float arrowScale = s;
    printObjectName(250, 150);
    // The polygon, the forces laid end to end, stands on the right, moved by the sliders.
    QList<MachinesFigurePoint> corners;
    QPointF corner(0, 0);
    for (int i = 0; i < 5; ++i) {
        corner += forceTip(s * v.ForceSize[i], v.ForceAngle[i]);
        corners.append({.scaled = corner, .fixed = {}});
    }
    const MachinesPlacement place = placeBySliders(corners, QPointF(500, 100), PolygonBox);
    s *= place.scale;
    const QPointF origin = place.origin;
    QPointF pen = origin;
    QList<QPointF> starts;
    for (int i = 0; i < 5; ++i) {
        starts.append(pen);
        if (v.ForceSize[i] == 0)
            continue;
        // Each force from where the last one ended, with its arrowhead halfway along.
        const QPointF start = pen;
        const std::optional<QPointF> end =
            drawnForceEndToEnd(start, v.ForceSize[i] * s, v.ForceAngle[i], i);
        if (!end)
            continue;
        pen = *end;
    }
    draw::line(1, float(origin.x()), float(origin.y()), -1, float(pen.x()), float(pen.y()),
               LightRed);
    const MachinesForceSum sum =
        machinesForceSum(reinterpret_cast<const float(&)[5]>(v.ForceSize),
                         reinterpret_cast<const float(&)[5]>(v.ForceAngle));
    // The polygon keeps its resultant's direction in the incline's angle.
    v.InclineAngle = sum.angle;
    printResultantFormulas(FormatForce(sum.resultant), sum.angleText());
    for (int i = 0; i < 5; ++i) {
        if (v.ForceSize[i] == 0)
            continue;
        const QPointF tip = QPointF(250, 150) +
                            forceTip(float(vb::CInt(arrowScale * v.ForceSize[i])), v.ForceAngle[i]);
        draw::step(printForceLabel, vb::CInt(tip.x()), vb::CInt(tip.y()), v.ForceAngle[i],
                   QStringLiteral("F%1").arg(i + 1) + spacedNumber(v.ForceSize[i]) +
                       QLatin1Char('N'),
                   std::int32_t(i));
    }
    // The sides' names at their first corners, once the sides and the formulas stand: a side
    // too short to part its corners would print its name over the next one's.
    for (int i = 0; i < int(starts.size()); ++i) {
        if (v.ForceSize[i] == 0)
            continue;
        const QString name = QStringLiteral("F%1").arg(i + 1);
        const auto y = vb::CInt(starts.at(i).y());
        // Right of the corner, or left of it where the name would run off the picture (the
        // polygon moved to the right end of the slider).
        const auto x = vb::CInt(starts.at(i).x() + 5);
        if (x + RichTextWidth(name, 7, 0) <= LabelBox.right()) {
            draw::text(x, freeLabelRow(x, y, name, 7, 0), name, plainText(Black, 7));
        } else {
            const auto left = vb::CInt(starts.at(i).x() - 5);
            draw::textRight(left, freeLabelRow(left, y, name, 7, 1), name, plainText(Black, 7));
        }
    }
    useCalcbox();
    printForceSumCalculation();
}
