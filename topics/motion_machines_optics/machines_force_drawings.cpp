// The machines force diagrams: resolution, parallelogram, addition, triangle and polygon of
// forces.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/waveforms.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/Machines.h"
#include "topics/motion_machines_optics/machines_calculations.h"
#include "topics/motion_machines_optics/machines_drawing.h"

#include <QPointF>
#include <cmath>

using namespace machines_drawing;

// ---- the force diagrams, sub-topics 13 to 17 ----

int Machines::sliderValue(int which) const {
    return which == 1 ? Slider1->Value() : Slider2->Value();
}

void Machines::drawObject(std::int16_t X0, std::int16_t Y0) {
    draw::line(0, X0 - 20, Y0 - 20 / YScale, 0, 40, 40 / YScale, ButtonFace, QStringLiteral("BF"));
    draw::line(0, X0 - 20, Y0 - 20 / YScale, 0, 40, 40 / YScale, Grey, QStringLiteral("B"));
    draw::textCentred(X0, Y0 + 20, QStringLiteral("Object"), plainText(Grey));
}

namespace {

const QString Resultant = QStringLiteral("Resultant Force (R)");
const QString AngleMark = QStringLiteral("ø");
const QString ComponentKey = QStringLiteral("hc = Horizontal Component : vc = Vertical Component");

// The current x after a text procedure, in the caller's frame.
std::int16_t currentX(double gap = 0) {
    return vb::CInt(TargetPicture().CurrentX() - XOffset + gap);
}

// A labelled vector; a step that fails is skipped.
void drawVector(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                float angle, std::int32_t colour, std::int16_t arrow, const QString& label) {
    vb::skipOnError([&] {
        DrawVectorLabelled(style, x, y, length, angle, colour, arrow, label, std::int16_t(0));
    });
}

QString spacedNumber(float value) {
    return (value >= 0 ? QStringLiteral(" ") : QString()) + machinesNumberText(value);
}

} // namespace

void Machines::ResolutionOfForces() {
    const Values& v = values;
    const MachinesResolution r = machinesResolution(v.ForceA, v.ForceB);
    const float s = r.scale;
    drawObject(150, 200);
    drawVector(0, 150, 200, vb::CInt(s * v.ForceA), 0.0f, Green, -1,
               QStringLiteral("Horizontal Component ") + FormatForce(v.ForceA) +
                   QStringLiteral(" @ ") + FormatAngle(0));
    drawVector(0, 150, 200, vb::CInt(s * v.ForceB), 90.0f, Blue, -1,
               QStringLiteral("Vertical Component ") + FormatForce(v.ForceB) +
                   QStringLiteral(" @ ") + FormatAngle(90));
    const QString resultantText =
        FormatForce(r.resultant) + QStringLiteral(" @ ") + FormatAngle(r.angle);
    vb::skipOnError([&] {
        const float length =
            std::sqrt((s * v.ForceA) * (s * v.ForceA) + (s * v.ForceB) * (s * v.ForceB));
        DrawVectorLabelled(0, 150, 200, vb::CInt(length), r.angle, LightRed, -1,
                           QStringLiteral("Resultant ") + resultantText, std::int16_t(0));
        const float tipX = float(TargetPicture().CurrentX());
        const float tipY = float(TargetPicture().CurrentY());
        draw::line(2, tipX, tipY, 0, -s * v.ForceA, 0, Grey);
        draw::line(2, tipX, tipY, 0, 0, s * v.ForceB / YScale, Grey);
    });
    draw::text(350, 5, ComponentKey, plainText(Grey, 7));
    draw::step(PrintSquareRoot, 380, 275, 7, Resultant, LightRed, -1, QStringLiteral("hc² +  vc²"),
               std::int16_t(0));
    draw::text(currentX(), 275, QStringLiteral(" = ") + FormatForce(r.resultant),
               plainText(LightRed, 7));
    draw::fraction(
        380, 295,
        QStringLiteral("Resultant Angle ") + AngleMark + QStringLiteral(" =  tansup(-1) "),
        QStringLiteral("vc"), QStringLiteral("hc"), plainText(LightRed, 7), draw::Equals::Hidden);
    draw::text(afterLastItem(5), 295, QStringLiteral(" = ") + FormatAngle(r.angle),
               plainText(LightRed, 7));

    useCalcbox();
    draw::step(PrintSquareRoot, 10, 25, 7, Resultant, LightBlue, -1,
               FormatValue(v.ForceA, 0) + QStringLiteral("² + ") + FormatValue(v.ForceB, 0) +
                   QStringLiteral("²"),
               std::int16_t(0));
    draw::text(currentX(10), 25, QStringLiteral(" = ") + FormatForce(r.resultant),
               plainText(LightBlue, 7));
    draw::fraction(
        10, 50, QStringLiteral("Resultant Angle ") + AngleMark + QStringLiteral(" = tansup(-1) "),
        FormatValue(v.ForceB, 0), FormatValue(v.ForceA, 0), plainText(LightBlue, 7),
        draw::Equals::Hidden);
    draw::text(afterLastItem(5), 50, QStringLiteral(" = ") + FormatAngle(r.angle),
               plainText(LightBlue, 7));
}

void Machines::ParallelogramOfForces() {
    const Values& v = values;
    const std::int16_t X0 = std::int16_t(sliderValue(1) + 100);
    const std::int16_t Y0 = std::int16_t(sliderValue(2) + 120);
    const MachinesParallelogram p = machinesParallelogram(v.ForceA, v.AngleA, v.ForceB, v.AngleB);
    draw::text(350, 5, ComponentKey, plainText(Grey, 7));
    draw::step(DrawVectorResolution, X0, Y0, 300.0f, v.ForceA, v.ForceB, v.AngleA, v.AngleB,
               QStringLiteral("Force A = ") + FormatForce(v.ForceA) + QStringLiteral(" @ ") +
                   FormatAngle(v.AngleA),
               QStringLiteral("Force B = ") + FormatForce(v.ForceB) + QStringLiteral(" @ ") +
                   FormatAngle(v.AngleB),
               QStringLiteral("Resultant = ") + FormatForce(p.resultant) + QStringLiteral(" @ ") +
                   FormatAngle(p.angle),
               LightBlue, Green, LightRed, std::int16_t(-1));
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
    draw::text(afterLastItem(), 285, QStringLiteral(" = ") + FormatAngle(p.angle), boldText(Red));

    useCalcbox();
    const QString times = QLatin1Char(' ') + Times;
    draw::text(10, 25,
               QStringLiteral("hcA = ") + FormatValue(v.ForceA, 0) + times +
                   QStringLiteral(" Cos ") + FormatValue(v.AngleA, 0) + QStringLiteral(" = ") +
                   p.cosA,
               CalculationText);
    draw::text(10, 50,
               QStringLiteral("hcB = ") + FormatValue(v.ForceB, 0) + times +
                   QStringLiteral(" Cos ") + FormatValue(v.AngleB, 0) + QStringLiteral(" = ") +
                   p.cosB,
               CalculationText);
    draw::text(10, 75,
               QStringLiteral("vcA = ") + FormatValue(v.ForceA, 0) + times +
                   QStringLiteral(" Sin ") + FormatValue(v.AngleA, 0) + QStringLiteral(" = ") +
                   p.sinA,
               CalculationText);
    draw::text(10, 100,
               QStringLiteral("vcB = ") + FormatValue(v.ForceB, 0) + times +
                   QStringLiteral(" Sin ") + FormatValue(v.AngleB, 0) + QStringLiteral(" = ") +
                   p.sinB,
               CalculationText);
    draw::step(PrintSquareRoot, 10, 130, 8, QStringLiteral("Resultant"), LightBlue, -1,
               QStringLiteral("(") + p.cosA + QStringLiteral(" + ") + p.cosB +
                   QStringLiteral(")² + (") + p.sinA + QStringLiteral(" + ") + p.sinB +
                   QStringLiteral(")²"),
               std::int16_t(0));
    draw::text(currentX(10), 130, QStringLiteral(" = ") + FormatForce(p.resultant),
               CalculationText);
    draw::fraction(10, 160, QStringLiteral("Resultant angle = tansup(-1)"),
                   p.sinA + QStringLiteral(" + ") + p.sinB, p.cosA + QStringLiteral(" + ") + p.cosB,
                   CalculationText, draw::Equals::Hidden);
    draw::text(afterLastItem(), 160, QStringLiteral(" = ") + FormatAngle(p.angle), CalculationText);
}

// The root and angle fraction of the resultant of five forces, and the two sums above them.
void Machines::printResultantFormulas(const QString& resultant, const QString& angle) {
    const MachinesForceSum sum =
        machinesForceSum(reinterpret_cast<const float(&)[5]>(values.ForceSize),
                         reinterpret_cast<const float(&)[5]>(values.ForceAngle));
    draw::textRight(670, 240,
                    QStringLiteral("SUM hc =  hc1 + hc2 + hc3 + hc4 + hc5 = ") +
                        FormatValue(sum.sumHorizontal, 0) + QLatin1Char('N'),
                    plainText(Black, 7));
    draw::textRight(670, 255,
                    QStringLiteral("SUM vc =  vc1 + vc2 + vc3 + vc4 + vc5 = ") +
                        FormatValue(sum.sumVertical, 0) + QLatin1Char('N'),
                    plainText(Black, 7));
    draw::step(PrintSquareRoot, 380, 275, 7, Resultant, LightRed, -1,
               QStringLiteral("SUM hc² +  SUM vc²"), std::int16_t(0));
    draw::text(currentX(), 275, QStringLiteral(" = ") + resultant, plainText(LightRed, 7));
    draw::fraction(380, 295,
                   QStringLiteral("Resultant Angle ") + AngleMark +
                       QStringLiteral(" =  tansup(-1) "),
                   QStringLiteral("SUM vc"), QStringLiteral("SUM hc"), plainText(LightRed, 7),
                   draw::Equals::Hidden);
    draw::text(afterLastItem(5), 295, QStringLiteral(" = ") + angle, plainText(LightRed, 7));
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
    const std::int16_t X0 = std::int16_t(sliderValue(1) + 250);
    const std::int16_t Y0 = std::int16_t(sliderValue(2) + 150);
    draw::text(20, 280, QStringLiteral("± 180° to transfer push and pull forces."),
               plainText(Grey));
    draw::text(20, 295, QStringLiteral("Make unused forces = 0N : 0°"), plainText(Grey));
    draw::text(350, 5, ComponentKey, plainText(Grey, 7));
    for (const int angle : {0, 90, 180, 270})
        drawVector(0, X0, Y0, 150, float(angle), Black, 0, QString::number(angle) + DegreeSign);
    const MachinesForceSum sum =
        machinesForceSum(reinterpret_cast<const float(&)[5]>(v.ForceSize),
                         reinterpret_cast<const float(&)[5]>(v.ForceAngle));
    float total = 0;
    for (int i = 0; i < 5; ++i)
        total += v.ForceSize[i];
    const float s = total + sum.resultant != 0 ? 600 / (total + sum.resultant) : 0;
    const float L = sum.resultant * s;
    draw::circle(-3, X0, Y0, 25, Yellow);
    // An arrow from the anchor with the dotted lines from its tip back to the two axes.
    const auto arrow = [&](std::int16_t style, float length, float angle, std::int32_t colour,
                           const QString& label) {
        vb::skipOnError([&] {
            DrawVectorLabelled(style, X0, Y0, vb::CInt(length), angle, colour, -1, label,
                               std::int16_t(0));
            const float tipX = float(vb::CInt(TargetPicture().CurrentX()));
            const float tipY = float(vb::CInt(TargetPicture().CurrentY()));
            draw::line(2, tipX, tipY, -1, X0, tipY, Grey);
            draw::line(2, tipX, tipY, -1, tipX, Y0, Grey);
        });
    };
    for (int i = 0; i < 5; ++i)
        arrow(0, s * v.ForceSize[i], v.ForceAngle[i], Blue,
              QStringLiteral("F%1 = ").arg(i + 1) + machinesNumberText(v.ForceSize[i]) +
                  QStringLiteral("N @") + spacedNumber(v.ForceAngle[i]) + DegreeSign);
    arrow(0, L, sum.angle, LightRed,
          QStringLiteral("R = ") + FormatForce(sum.resultant) + QStringLiteral(" @") +
              FormatAngle(sum.angle));
    arrow(2, L, sum.angle + 180, LightRed, QStringLiteral("Equilibrant"));
    printResultantFormulas(FormatForce(sum.resultant), FormatAngle(sum.angle));
    useCalcbox();
    printForceSumCalculation();
}

void Machines::TriangleOfForces() {
    const Values& v = values;
    drawObject(250, 150);
    const float total = v.ForceSize[1] + v.ForceSize[2] + v.ForceSize[3];
    const float s = total != 0 ? 400 / total : 0;
    for (int i = 1; i <= 3; ++i)
        drawVector(0, 250, 150, vb::CInt(s * v.ForceSize[i]), v.ForceAngle[i], std::int32_t(i), -1,
                   QStringLiteral("F%1").arg(i) + spacedNumber(v.ForceSize[i]) + QLatin1Char('N'));
    QPointF pen(550, 180);
    for (int i = 1; i <= 3; ++i)
        vb::skipOnError([&] {
            const QPointF start = pen;
            DrawVectorLabelled(0, vb::CInt(start.x()), vb::CInt(start.y()),
                               vb::CInt(s * v.ForceSize[i]), v.ForceAngle[i], i, 0, QString(),
                               std::int16_t(0));
            pen = QPointF(TargetPicture().CurrentX(), TargetPicture().CurrentY());
            DrawVectorLabelled(0, vb::CInt(start.x()), vb::CInt(start.y()),
                               vb::CInt(v.ForceSize[i] * 0.5f * s), v.ForceAngle[i], i, -1,
                               QString(), std::int16_t(0));
        });
    draw::line(1, 550, 180, -1, float(pen.x()), float(pen.y()), LightRed);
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
    draw::text(450, 305, QStringLiteral("or 'equlibriant' required to balance."),
               plainText(LightRed, 7));
    useCalcbox();
}

void Machines::PolygonOfForces() {
    Values& v = values;
    draw::text(20, 280, QStringLiteral("± 180° to transfer push and pull forces."),
               plainText(Grey));
    draw::text(20, 295, QStringLiteral("Make unused forces = 0N : 0°"), plainText(Grey));
    drawObject(250, 150);
    float total = 0;
    for (int i = 0; i < 5; ++i)
        total += v.ForceSize[i];
    const float s = total != 0 ? 400 / total : 0;
    for (int i = 0; i < 5; ++i)
        drawVector(0, 250, 150, vb::CInt(s * v.ForceSize[i]), v.ForceAngle[i], std::int32_t(i), -1,
                   QStringLiteral("F%1").arg(i + 1) + spacedNumber(v.ForceSize[i]) +
                       QLatin1Char('N'));
    const QPointF origin(sliderValue(1) + 500, sliderValue(2) + 100);
    QPointF pen = origin;
    for (int i = 0; i < 5; ++i)
        vb::skipOnError([&] {
            const QPointF start = pen;
            DrawVectorLabelled(0, vb::CInt(start.x()), vb::CInt(start.y()),
                               vb::CInt(s * v.ForceSize[i]), v.ForceAngle[i], i, 0, QString(),
                               std::int16_t(0));
            pen = QPointF(TargetPicture().CurrentX(), TargetPicture().CurrentY());
            DrawVectorLabelled(0, vb::CInt(start.x()), vb::CInt(start.y()),
                               vb::CInt(v.ForceSize[i] * 0.5f * s), v.ForceAngle[i], i, -1,
                               QString(), std::int16_t(0));
            draw::text(vb::CInt(start.x() + 5), vb::CInt(start.y()),
                       QStringLiteral("F%1").arg(i + 1), plainText(Black, 7));
        });
    draw::line(1, float(origin.x()), float(origin.y()), -1, float(pen.x()), float(pen.y()),
               LightRed);
    const MachinesForceSum sum =
        machinesForceSum(reinterpret_cast<const float(&)[5]>(v.ForceSize),
                         reinterpret_cast<const float(&)[5]>(v.ForceAngle));
    // The polygon keeps its resultant's direction in the incline's angle.
    v.InclineAngle = sum.angle;
    printResultantFormulas(FormatForce(sum.resultant), FormatAngle(v.InclineAngle));
    useCalcbox();
    printForceSumCalculation();
}
