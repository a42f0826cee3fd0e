// The machines drawings of the belt drive, the gears and the gear trains.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/stroke_crossing.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/waveforms.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/Machines.h"
#include "topics/motion_machines_optics/machines_calculations.h"
#include "topics/motion_machines_optics/machines_drawing.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace machines_drawing;

namespace {

// Draws a pulley's radius line as DrawPhasor does and gives where it ended.
QPointF drawnRadiusEnd(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                       float angle, std::int32_t colour, std::int16_t arrow) {
    DrawPhasor(style, x, y, length, angle, colour, arrow);
    return phasorTip();
}

} // namespace

// ---- sub-topics 9 and 10 ----

void Machines::SimpleBeltDrive() {
    const Values& v = values;
    const MachinesBeltDrive belt =
        machinesBeltDrive(v.DriverRpm, v.DriverDiameter, v.DrivenDiameter);
    const float r1 = belt.driverRadius;
    const float r2 = belt.drivenRadius;
    const float a1 = belt.leaveAngle1;
    const float a2 = belt.leaveAngle2;
    const QString drivenText = machinesDecimalText(belt.drivenRpm, belt.defined) +
                               (belt.defined ? QStringLiteral(" r.p.m.") : QString());

    // Pulleys with no scale have no figure; the texts still tell the result.
    if (belt.drawn) {
        // The radii to the belt's straight runs, their ends P1 to P4 read back from the pen.
        QPointF ends[4];
        const std::int16_t driverLength = vb::CInt(r1 + 4);
        const std::int16_t drivenLength = vb::CInt(r2 + 4);
        const struct {
            std::int16_t x;
            std::int16_t length;
            float angle;
        } radii[4] = {{200, driverLength, a1},
                      {400, drivenLength, a1},
                      {200, driverLength, a2},
                      {400, drivenLength, a2}};
        for (int i = 0; i < 4; ++i) {
            ends[i] = QPointF(radii[i].x, 150);
            vb::skipOnError([&] {
                ends[i] =
                    drawnRadiusEnd(2, radii[i].x, 150, radii[i].length, radii[i].angle, Grey, 0);
            });
        }
        draw::circle(12, 200, 150, r1, Blue);
        draw::circle(12, 400, 150, r2, Red);
        // The belt wraps each pulley on the side away from the other.
        if (r2 > r1) {
            draw::circle(14, 200, 150, r1 + 4, ButtonFace, vb::radiansFromDegrees(a2),
                         vb::radiansFromDegrees(a1));
            draw::circle(14, 400, 150, r2 + 4, ButtonFace, vb::radiansFromDegrees(a1),
                         vb::radiansFromDegrees(a2));
        } else {
            draw::circle(14, 200, 150, r1 + 4, ButtonFace, vb::radiansFromDegrees(a1),
                         vb::radiansFromDegrees(a2));
            draw::circle(14, 400, 150, r2 + 4, ButtonFace, vb::radiansFromDegrees(a2),
                         vb::radiansFromDegrees(a1));
        }
        draw::line(14, float(ends[0].x()), float(ends[0].y()), -1, float(ends[1].x()),
                   float(ends[1].y()), ButtonFace);
        draw::line(14, float(ends[2].x()), float(ends[2].y()), -1, float(ends[3].x()),
                   float(ends[3].y()), ButtonFace);

        // Centre marks.
        draw::line(3, 150, 150, 0, 100, 0, Grey);
        draw::line(3, 200, 100, 0, 0, 100, Grey);
        draw::dotLarge(200, 150, Blue);
        draw::line(3, 350, 150, 0, 100, 0, Grey);
        draw::line(3, 400, 100, 0, 0, 100, Grey);
        draw::dotLarge(400, 150, Red);

        // Both pulleys turn clockwise.
        draw::circle(0, 200, 150, 0.8f * r1, LightBlue, vb::radiansFromDegrees(90),
                     vb::radiansFromDegrees(270));
        draw::step(DrawArrowRight, 204, vb::CInt(150 - 0.8 * r1), LightBlue, 8);
        draw::circle(0, 400, 150, 0.8f * r2, LightRed, vb::radiansFromDegrees(270),
                     vb::radiansFromDegrees(90));
        draw::step(DrawArrowLeft, 396, vb::CInt(150 + 0.8 * r2), LightRed, 8);

        // The diameters.
        draw::line(0, 200, 150 - r1, 0, -(r1 + 50), 0, Black);
        draw::line(0, 200, 150 + r1, 0, -(r1 + 50), 0, Black);
        // A diameter too small for its figure between the arrow's halves has the figure beside
        // its lines instead of an arrow crossing it.
        if (r1 - 8 >= 2)
            draw::step(DrawVerticalLabelArrow, 150 - r1, 150 + r1, r1 - 8, Blue, std::int16_t(-1),
                       FormatLength(v.DriverDiameter), std::int16_t(-1), std::int16_t(-1));
        else
            draw::textRight(vb::CInt(150 - r1 - 4), 144, FormatLength(v.DriverDiameter),
                            plainText(Blue));
        draw::line(0, 400, 150 - r2, 0, r2 + 50, 0, Black);
        draw::line(0, 400, 150 + r2, 0, r2 + 50, 0, Black);
        if (r2 - 8 >= 2)
            draw::step(DrawVerticalLabelArrow, 450 + r2, 150 + r2, r2 - 8, Red, std::int16_t(-1),
                       FormatLength(v.DrivenDiameter), std::int16_t(-1), std::int16_t(-1));
        else
            draw::text(vb::CInt(450 + r2 + 4), 144, FormatLength(v.DrivenDiameter), plainText(Red));
    }

    const QString relative =
        QStringLiteral(" = ") + machinesDecimalText(belt.relativeSpeed, belt.defined);
    draw::fraction(20, 300, QStringLiteral("Relative driven speed"),
                   QStringLiteral("Diameter of driver pulley"),
                   QStringLiteral("Diameter of driven pulley"), boldText(Green));
    draw::fraction(afterLastItem(5), 300, QString(), QStringLiteral("Driven r.p.m."),
                   QStringLiteral("Driver r.p.m."), boldText(Green));
    draw::text(afterLastItem(), 300, relative, boldText(Green));
    draw::text(20, 340,
               QStringLiteral("Driven speed = Driver speed ") + Times +
                   QStringLiteral(" Relative pulley speed = ") + drivenText,
               boldText(LightRed));
    draw::fraction(20, 380, QStringLiteral("r.p.m. driven"),
                   QStringLiteral("Driver speed ") + Times +
                       QStringLiteral(" Diameter of driver pulley"),
                   QStringLiteral("Diameter of driven pulley"), boldText(Magenta));
    draw::text(afterLastItem(), 380, QStringLiteral(" = ") + drivenText, boldText(Magenta));
    // Both speeds stand above the larger pulley's top: over the smaller pulley the belt climbs
    // to the larger one's top.
    const auto speedsY = vb::CInt(150 - std::max(r1, r2) - 30);
    draw::textCentred(200, speedsY,
                      QStringLiteral("Driver = ") + FormatDecimal(v.DriverRpm, -1) +
                          QStringLiteral(" r.p.m."),
                      boldText(LightBlue));
    draw::textCentred(400, speedsY, QStringLiteral("Driven = ") + drivenText, boldText(LightRed));

    useCalcbox();
    const MachinesBeltDriveLines lines =
        machinesBeltDriveLines(v.DriverRpm, v.DriverDiameter, v.DrivenDiameter);
    draw::workedLine(10, 30, lines.relativeSpeed, CalculationText);
    if (!lines.speedFraction.numerator.isEmpty())
        draw::fraction(afterLastItem(5), 30, QString(), lines.speedFraction.numerator,
                       lines.speedFraction.denominator, CalculationText);
    draw::text(afterLastItem(), 30, lines.relativeSpeedText, CalculationText);
    draw::workedLine(10, 60, lines.drivenSpeed, CalculationText);
    draw::workedLine(10, 90, lines.drivenFraction, CalculationText);
}

void Machines::DrawGearWheel(std::int16_t X, std::int16_t Y, std::int16_t Teeth,
                             std::int32_t Colour, const QString& Label, const QString& RpmText,
                             std::int16_t HalfToothOffset, std::int16_t Clockwise, float Scale) {
    const float R = machinesGearRadius(Teeth) * Scale;
    const float pitch = 360.0f / Teeth;
    const float offset = HalfToothOffset != 0 ? 180 - pitch / 2 : 0;
    // Each tooth tapers: 21 strokes from the centre, the wider ones shorter, all smaller with a
    // wheel drawn smaller. The vertical part is divided by YScale so that the wheel stays round.
    // The solid middle painted over them hides every stroke's inner part: each starts just
    // inside its rim, so that none runs under the wheel's texts.
    const float middleRadius = 2.5f * Teeth * Scale;
    const float strokeStart = std::max(0.0f, middleRadius - 2);
    for (float A = 0; A <= 360; A += pitch) {
        const float angle = A + offset;
        const float c = vb::cosDegrees(angle);
        const float s = -vb::sinDegrees(angle) / YScale;
        for (int i = 4; i <= 24; ++i) {
            const float length = R - 2.0f * i * Scale;
            if (length <= strokeStart)
                continue;
            const auto width = std::max<std::int16_t>(1, vb::CInt(i * Scale));
            DrawLine(std::int16_t(10 + width), X + strokeStart * c, Y + strokeStart * s, 0,
                     (length - strokeStart) * c, (length - strokeStart) * s, Colour, QString());
        }
    }
    DrawCircle(-2, X, Y, middleRadius, Colour, 0, 0, 0.0f);
    DrawCircle(12, X, Y, R / 2, White, vb::radiansFromDegrees(20), vb::radiansFromDegrees(160),
               0.0f);
    const float end = Clockwise != 0 ? 20 : 160;
    // The arrowhead at the arc's end (a radius there, in the wheel's own colour, would not show).
    const double endX = X + R / 2 * vb::cosDegrees(end);
    const double endY = Y - R / 2 * vb::sinDegrees(end) / YScale;
    DrawArrowHeadAt(vb::CInt(endX), vb::CInt(endY), Clockwise != 0 ? 90.0f : 35.0f, White, 10);
    // The three rows stand on the wheel's solid middle where they fit across it; a wheel of
    // few teeth is too small for them, and they stand under it in its colour instead.
    const QStringList rows{Label, FormatValue(Teeth, 0) + QStringLiteral(" Teeth"),
                           RpmText + QStringLiteral(" r.p.m.")};
    const TextStyle onTheWheel = boldText(Yellow);
    std::int16_t widest = 0;
    for (const QString& row : rows)
        widest = std::max(widest, draw::textWidth(row, onTheWheel));
    // The rows reach about 24 units above and below the centre: their corners too stay on the
    // solid middle.
    if (std::hypot(widest / 2.0f, 24.0f) <= strokeStart) {
        draw::textCentred(X, Y - 18, rows.at(0), onTheWheel);
        draw::textCentred(X - 2, Y - 5, rows.at(1), onTheWheel);
        draw::textCentred(X, Y + 9, rows.at(2), onTheWheel);
        return;
    }
    const auto below = static_cast<std::int16_t>(Y + R / YScale + 4);
    for (int k = 0; k < int(rows.size()); ++k)
        draw::textCentred(X, std::int16_t(below + 13 * k), rows.at(k), boldText(Colour));
}

void Machines::Gearing() {
    const Values& v = values;
    const MachinesGearing g =
        machinesGearing(v.GearingDriverRpm, v.GearingDriverTeeth, v.GearingDrivenTeeth);
    const QString vr = machinesDecimalText(g.velocityRatio, g.defined);
    const QString driven = machinesDecimalText(g.drivenRpm, g.defined);
    draw::step(&Machines::DrawGearWheel, this, g.driverX, 130, v.GearingDriverTeeth, LightRed,
               QStringLiteral("Driver A"), FormatDecimal(v.GearingDriverRpm, -1), 0, -1,
               g.drawnScale);
    draw::step(&Machines::DrawGearWheel, this, g.drivenX, 130, v.GearingDrivenTeeth, LightBlue,
               QStringLiteral("Driven B"), driven, -1, 0, g.drawnScale);

    draw::text(500, 20, QStringLiteral("Driver r.p.m = ") + FormatDecimal(v.GearingDriverRpm, -1),
               boldText(LightRed));
    draw::fraction(-40, 20, QStringLiteral("Driven Gear r.p.m"),
                   QStringLiteral("Driver r.p.m ") + Times + QStringLiteral(" No. Driver teeth"),
                   QStringLiteral("No. Driven teeth"), boldText(LightBlue));
    draw::text(afterLastItem(), 20, QStringLiteral(" = ") + driven, boldText(LightBlue));
    draw::fraction(20, 235, QStringLiteral("Velocity Ratio"),
                   QStringLiteral("Driver (effort A) Revolutions"),
                   QStringLiteral("Driven (load B) Revolutions"), boldText(Blue));
    draw::text(afterLastItem(), 235, QStringLiteral(" = ") + vr, boldText(Blue));
    draw::fraction(20, 265, QStringLiteral("Revolutions Ratio"), QStringLiteral("1"),
                   QStringLiteral("VR"), boldText(Green));
    draw::text(afterLastItem(), 265,
               machinesRevolutionsRatio(v.GearingDriverTeeth, v.GearingDrivenTeeth),
               boldText(Green));
    draw::fraction(20, 295, QStringLiteral("Speed Ratio"), QStringLiteral("No. Driven Teeth"),
                   QStringLiteral("No. Driver Teeth"), boldText(Red));
    draw::fraction(afterLastItem(), 295, QStringLiteral("or"), QStringLiteral("r.p.m. Driver"),
                   QStringLiteral("r.p.m. Driven"), boldText(Red), draw::Equals::Hidden);
    draw::text(afterLastItem(), 295, QStringLiteral(" = ") + vr + QStringLiteral(" : 1"),
               boldText(Red));

    useCalcbox();
    const QList<WorkedLine> lines =
        machinesGearingLines(v.GearingDriverRpm, v.GearingDriverTeeth, v.GearingDrivenTeeth);
    draw::workedLine(10, 20, lines.at(0), CalculationText);
    draw::workedLine(10, 60, lines.at(1), CalculationText);
    draw::workedLine(10, 90, lines.at(2), CalculationText);
    draw::fraction(10, 120, lines.at(3).label, lines.at(3).numerator, lines.at(3).denominator,
                   CalculationText);
    draw::fraction(afterLastItem(), 120, QStringLiteral("or"),
                   FormatDecimal(v.GearingDriverRpm, -1), lines.at(1).denominator, CalculationText,
                   draw::Equals::Hidden);
    draw::text(afterLastItem(), 120, lines.at(3).text, CalculationText);
}

// ---- sub-topics 11 and 12 ----

namespace {

// A gear train's wheel name, centred over its wheel's centre: below the wheel, or above the
// arrow over it.
struct WheelName {
    std::int16_t x = 0;
    std::int16_t y = 0; // its place when nothing stands in the way
    int away = 1;       // 1 moves it down from there, -1 up
    int outward = 0;    // -1 moves it left, 1 right, 0 either way
    QString text;
    std::int32_t colour = Black;
};

// Units kept clear around a name's glyphs, the step a name moves by, and how far it may move.
constexpr double NameGap = 2;
constexpr int NameStep = 3;
constexpr int NameReach = 120;

std::int16_t nameLeft(std::int16_t x, const QString& text) {
    return std::int16_t(x - draw::textWidth(text, plainText(Black)) / 2);
}

// Whether a name centred on x with its top at y stays on the picture, clear of every stroke
// and text already shown.
bool nameFits(std::int16_t x, std::int16_t y, const QString& text) {
    const std::int16_t left = nameLeft(x, text);
    const QRectF ink = TextInkBox(left, y, text, 8, false, 0);
    const vb::PictureBox& picture = TargetPicture();
    const QRectF shown(picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(),
                       picture.ScaleHeight());
    return shown.normalized().contains(ink) &&
           !StrokeThroughBox(ink.adjusted(-NameGap, -NameGap, NameGap, NameGap)) &&
           !TextRowTaken(left, y, text, 8, 0, NameGap);
}

// The name's own place, or where a small wheel beside a large one would have a rim run
// through it there, the nearest place clear of the wheels and texts: moved a step at a time
// away from the wheel, outwards, or both (right before left for a name that may go either
// way). None within reach.
std::optional<QPoint> clearNamePlace(const WheelName& name) {
    const int firstSide = name.outward == 0 ? 1 : name.outward;
    for (int reach = 0; reach <= NameReach; reach += NameStep)
        for (int dy = reach; dy >= 0; dy -= NameStep) {
            const int dx = reach - dy;
            const bool bothSides = name.outward == 0 && dx != 0;
            for (const int side : {firstSide, -firstSide}) {
                if (side != firstSide && !bothSides)
                    continue;
                const auto x = std::int16_t(name.x + side * dx);
                const auto y = std::int16_t(name.y + name.away * dy);
                if (nameFits(x, y, name.text))
                    return QPoint(x, y);
            }
        }
    return std::nullopt;
}

// The name where it stands clear, or at its own place when nothing within reach is.
void printWheelName(const WheelName& name) {
    const QPoint at = clearNamePlace(name).value_or(QPoint(name.x, name.y));
    draw::textCentred(std::int16_t(at.x()), std::int16_t(at.y()), name.text,
                      plainText(name.colour));
}

// A name above its wheel's arrow, or just inside the rim of a wheel too large to leave room
// above it, moving down into the wheel.
WheelName nameAbove(std::int16_t x, std::int16_t radius, const QString& text, std::int32_t colour) {
    const int above = 150 - (radius + 40);
    if (above >= 0)
        return {.x = x, .y = std::int16_t(above), .away = -1, .text = text, .colour = colour};
    return {.x = x, .y = std::int16_t(150 - radius + 4), .away = 1, .text = text, .colour = colour};
}

WheelName nameBelow(std::int16_t x, std::int16_t radius, int outward, const QString& text,
                    std::int32_t colour) {
    return {.x = x,
            .y = std::int16_t(150 + radius + 20),
            .away = 1,
            .outward = outward,
            .text = text,
            .colour = colour};
}

} // namespace

// A wheel of a train: its rim, pitch circle and centre lines, and the arrow of its turn above
// it. Its name is printed once every wheel stands (printWheelName), clear of them all.
void Machines::DrawTrainWheel(std::int16_t X, std::int16_t Y, std::int16_t Radius,
                              std::int32_t Colour, std::int16_t Direction) {
    const std::int16_t arc = std::int16_t(Radius + 20);
    if (Direction == -1 || Direction == 0) {
        const bool clockwise = Direction == -1;
        DrawPhasor(0, X, Y, arc, clockwise ? 65.0f : 115.0f, White, 0);
        const QPointF end = phasorTip();
        DrawArrowHeadAt(vb::CInt(end.x()), vb::CInt(clockwise ? end.y() : end.y() + 2),
                        clockwise ? 135.0f : 2.0f, Colour, 8);
    }
    DrawCircle(0, X, Y, arc, Colour, vb::radiansFromDegrees(65), vb::radiansFromDegrees(115), 0.0f);
    DrawCircle(0, X, Y, Radius + 10, Colour, 0, 0, 0.0f);
    DrawCircle(2, X, Y, Radius, Colour, 0, 0, 0.0f);
    DrawLine(3, X - Radius / 2.0f, Y, 0, Radius, 0, Grey, QString());
    DrawLine(3, X, Y - Radius / 2.0f, 0, 0, Radius, Grey, QString());
    DrawDotLarge(X, Y, Colour);
}

void Machines::GearTrainWithIdler() {
    const Values& v = values;
    const MachinesGearTrain train =
        machinesIdlerTrain(v.DriverRpm, v.DriverTeeth, v.IdlerTeeth, v.DrivenTeeth);
    QList<WheelName> names;
    if (train.radii.size() == 3) {
        const std::int16_t rA = train.radii.at(0);
        const std::int16_t rI = train.radii.at(1);
        const std::int16_t rB = train.radii.at(2);
        const auto driverX = std::int16_t(300 - (rI + rA + 10));
        const auto drivenX = std::int16_t(300 + rI + rB + 10);
        draw::step(&Machines::DrawTrainWheel, this, driverX, 150, rA, LightBlue, -1);
        draw::step(&Machines::DrawTrainWheel, this, 300, 150, rI, Green, 0);
        draw::step(&Machines::DrawTrainWheel, this, drivenX, 150, rB, LightRed, -1);
        names = {nameBelow(driverX, rA, -1,
                           QStringLiteral("Driver ") + FormatValue(v.DriverTeeth, 0), LightBlue),
                 nameAbove(300, rI, QStringLiteral("Idler ") + FormatValue(v.IdlerTeeth, 0), Green),
                 nameBelow(drivenX, rB, 1,
                           QStringLiteral("Driven ") + FormatValue(v.DrivenTeeth, 0), LightRed)};
    }
    const QString ratio = machinesDecimalText(train.speedRatio, train.defined);
    const QString driven = machinesDecimalText(train.drivenRpm, train.defined);
    // The speed ratio in the words of the other gear pages, driven teeth to driver teeth.
    draw::fraction(20, 350, QStringLiteral("Speed Ratio"), QStringLiteral("No. Driven Teeth"),
                   QStringLiteral("No. Driver Teeth"), boldText(Red));
    draw::fraction(afterLastItem(), 350, QStringLiteral("or"), QStringLiteral("r.p.m. Driver"),
                   QStringLiteral("r.p.m. Driven"), boldText(Red), draw::Equals::Hidden);
    draw::text(afterLastItem(), 350, QStringLiteral(" = ") + ratio + QStringLiteral(" : 1"),
               boldText(Red));
    draw::text(20, 380,
               QStringLiteral("Driven speed r.p.m. = Driver r.p.m ÷ Speed Ratio = ") + driven +
                   QStringLiteral(" r.p.m."),
               boldText(Magenta));
    // The wheels' names last, each clear of the wheels, the formulas and the names before it.
    for (const WheelName& name : names)
        draw::step(printWheelName, name);
    useCalcbox();
    const QList<WorkedLine> lines =
        machinesIdlerTrainLines(v.DriverRpm, v.DriverTeeth, v.IdlerTeeth, v.DrivenTeeth);
    draw::workedLine(10, 30, lines.at(0), CalculationText);
    draw::workedLine(10, 60, lines.at(1), CalculationText);
}

void Machines::CompoundGearTrain() {
    const Values& v = values;
    const MachinesGearTrain train =
        machinesCompoundTrain(v.DriverRpm, v.DriverTeeth, v.I1Teeth, v.I2Teeth, v.DrivenTeeth);
    QList<WheelName> names;
    if (train.radii.size() == 4) {
        const std::int16_t rA = train.radii.at(0);
        const std::int16_t r1 = train.radii.at(1);
        const std::int16_t r2 = train.radii.at(2);
        const std::int16_t rB = train.radii.at(3);
        const auto driverX = std::int16_t(300 - (r1 + rA + 10));
        const auto drivenX = std::int16_t(300 + r2 + rB + 10);
        draw::step(&Machines::DrawTrainWheel, this, driverX, 150, rA, LightBlue, -1);
        draw::step(&Machines::DrawTrainWheel, this, 300, 150, r1, Green, 0);
        draw::step(&Machines::DrawTrainWheel, this, 300, 150, r2, Magenta, 0);
        draw::step(&Machines::DrawTrainWheel, this, drivenX, 150, rB, LightRed, -1);
        names = {nameBelow(driverX, rA, -1,
                           QStringLiteral("Driver ") + FormatValue(v.DriverTeeth, 0), LightBlue),
                 nameAbove(300, r1, QStringLiteral("I1 ") + FormatValue(v.I1Teeth, 0), Green),
                 nameAbove(300, r2, QStringLiteral("I2 ") + FormatValue(v.I2Teeth, 0), Magenta),
                 nameBelow(drivenX, rB, 1,
                           QStringLiteral("Driven ") + FormatValue(v.DrivenTeeth, 0), LightRed)};
    }
    const QString ratio = machinesDecimalText(train.speedRatio, train.defined);
    const QString driven = machinesDecimalText(train.drivenRpm, train.defined);
    draw::fraction(20, 310, QStringLiteral("Overall Speed Ratio"), QStringLiteral("r.p.m. Driver"),
                   QStringLiteral("r.p.m. Driven"), boldText(Red));
    draw::fraction(afterLastItem(), 310, QString(), QStringLiteral("I1 teeth"),
                   QStringLiteral("Driver teeth"), boldText(Red));
    draw::fraction(afterLastItem(), 310, Times, QStringLiteral("driven teeth"),
                   QStringLiteral("I2 teeth"), boldText(Red), draw::Equals::Hidden);
    draw::text(afterLastItem(), 310, QStringLiteral(" = ") + ratio + QStringLiteral(" : 1"),
               boldText(Red));
    draw::fraction(20, 360, QStringLiteral("Driven speed "), QStringLiteral("Driver r.p.m."),
                   QStringLiteral("Overall speed ratio"), boldText(Blue));
    draw::text(afterLastItem(), 360,
               QStringLiteral(" = ") + driven +
                   (train.defined ? QStringLiteral(" r.p.m.") : QString()),
               boldText(Blue));
    for (const WheelName& name : names)
        draw::step(printWheelName, name);
    useCalcbox();
    const MachinesCompoundLines lines =
        machinesCompoundTrainLines(v.DriverRpm, v.DriverTeeth, v.I1Teeth, v.I2Teeth, v.DrivenTeeth);
    draw::fraction(10, 30, lines.speeds.label, lines.speeds.numerator, lines.speeds.denominator,
                   CalculationText);
    draw::fraction(afterLastItem(), 30, QString(), lines.firstPair.numerator,
                   lines.firstPair.denominator, CalculationText);
    draw::fraction(afterLastItem(), 30, lines.secondPair.label, lines.secondPair.numerator,
                   lines.secondPair.denominator, CalculationText, draw::Equals::Hidden);
    draw::text(afterLastItem(), 30, lines.ratio, CalculationText);
    draw::workedLine(10, 60, lines.drivenSpeed, CalculationText);
}
