// The component testing window's resistor and capacitor tests: the colour-banded resistor on a
// digital ohmmeter, in an Ohm's-law circuit and against a known resistor, and the capacitor on
// a capacitance meter, in a short-circuit test, on an oscilloscope and charging on a voltmeter.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/drawing/text_style.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "topics/dc_analysis/ComponentTesting.h"
#include "topics/dc_analysis/ComponentTestingFill.h"

#include <algorithm>

namespace {

using component_testing::fillTransparent;
using component_testing::fillWith;

// A circular instrument with two test leads whose probe tips point left, at (x, y + 13) and
// (x, y + 58).
void DrawRoundMeter(std::int16_t x, std::int16_t y, std::int32_t colour, const QString& label) {
    draw::step(DrawArrowLeft, x, static_cast<std::int16_t>(y + 13), colour, 7);
    draw::line(0, x, y + 13, 0, 68, 0, colour);
    draw::line(0, x + 68, y + 13, 0, 0, 9, colour);
    draw::step(DrawArrowLeft, x, static_cast<std::int16_t>(y + 58), colour, 7);
    draw::line(0, x, y + 58, 0, 68, 0, colour);
    draw::line(0, x + 68, y + 58, 0, 0, -9, colour);
    draw::circle(0, x + 68, y + 36, 18, colour);
    draw::textCentred(static_cast<std::int16_t>(x + 68), static_cast<std::int16_t>(y + 30), label,
                      boldText(colour));
    draw::text(static_cast<std::int16_t>(x + 52), static_cast<std::int16_t>(y + 12),
               QStringLiteral("+"), plainText(colour));
    draw::text(static_cast<std::int16_t>(x + 52), static_cast<std::int16_t>(y + 47),
               QStringLiteral("-"), plainText(colour));
}

// One place of a seven-segment display with its top-left corner near (x, y): a digit's
// segments lit in black over unlit ones in the display's own grey, or a decimal point as a
// lit dot of its own.
void DrawSegmentDigit(std::int16_t x, std::int16_t y, QChar character) {
    if (character == QLatin1Char('.')) {
        draw::line(0, x + 8, y + 33, 0, 4, 4, Black, QStringLiteral("BF"));
        return;
    }
    struct Segment {
        int bit;
        int dx, dy;
        int runX, runY;
    };
    constexpr Segment Segments[] = {{UpperLeft, 0, 0, 0, 13},   {LowerLeft, 0, 20, 0, 13},
                                    {UpperRight, 20, 0, 0, 13}, {LowerRight, 20, 20, 0, 13},
                                    {Top, 3, -4, 14, 0},        {Middle, 3, 16, 14, 0},
                                    {Bottom, 3, 37, 14, 0}};
    const int lit = componentTestLitSegments(character);
    for (const Segment& segment : Segments)
        draw::line(13, x + segment.dx, y + segment.dy, 0, segment.runX, segment.runY,
                   (lit & segment.bit) != 0 ? Black : ButtonFace);
}

// The display's text, right-aligned: its last place at x 270, each 30 left of the next.
void drawOhmmeterDisplay(const QString& text) {
    const auto places = static_cast<int>(text.size());
    for (int c = 0; c < places; ++c)
        DrawSegmentDigit(static_cast<std::int16_t>(300 - 30 * (places - c)), 100, text.at(c));
}

// The small text beside the oscilloscope's terminals.
void smallText(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour) {
    draw::step([&] { PrintSmallText(x, y, text, colour, std::int16_t{0}); });
}

// The moving-needle voltmeter of the charge panel: scale, dial, label, case and needle.
void DrawNeedleMeter(const QString& label, std::int16_t angle) {
    draw::line(0, 300, 0, 0, 100, 60, White, QStringLiteral("BF"));
    draw::circle(0, 350, 65, 60, Magenta, 0.7330383f, 2.443461f);
    draw::step(fillWith, White);
    draw::circle(0, 350, 65, 53, White);
    draw::step(fillTransparent);
    draw::text(325, 30, label, plainText(Magenta));
    draw::line(12, 300, 10, 0, 100, 60, Grey, QStringLiteral("B"));
    draw::step(DrawPhasor, 12, 350, 55, 45, static_cast<float>(angle), Black, 0);
    draw::dotLarge(350, 55, Black);
}

} // namespace

// ---- sub-topic 0: the resistor test ----

// A new resistor and a new supply, from the shared generator.
void ComponentTesting::newResistor() {
    resistorSupply = componentTestSupply(vb::Rnd());
    const float indexRandom = vb::Rnd();
    resistorUnderTest = componentTestPickResistor(indexRandom, vb::Rnd());
}

void ComponentTesting::TestResistors() {
    const ComponentTestCircuits circuits =
        componentTestCircuits(resistorSupply, resistorUnderTest.resistance);
    const ComponentTestBands bands = componentTestBands(resistorUnderTest);
    const float r = circuits.r;
    const QString i1Text = FormatCurrent(circuits.i1);
    const QString i2Text = FormatCurrent(circuits.i2);
    const QString vr1Text = FormatVoltage(circuits.vr1);
    const QString rText = FormatResistance(r);

    draw::line(3, 350, 10, 0, 0, 295, Grey);
    draw::line(3, 10, 165, 0, 340, 0, Grey);
    draw::text(80, 5, QStringLiteral("Direct measurement"), boldUnderlinedText(Black, 10));
    draw::macro(90, 100, QStringLiteral("w2 c0 u55 r200 d60"));
    draw::line(0, 140, 30, 0, 100, 30, LightCyan, QStringLiteral("BF"));
    const int bandDigits[] = {bands.first, bands.second, bands.multiplier};
    for (int k = 0; k < 3; ++k)
        draw::line(0, 145 + 20 * k, 30, 0, 10, 30, componentTestBandColour(bandDigits[k]),
                   QStringLiteral("BF"));
    draw::line(0, 205, 30, 0, 10, 30, componentTestToleranceColour(), QStringLiteral("BF"));
    draw::line(0, 60, 82, 0, 260, 70, Yellow, QStringLiteral("BF"));
    draw::line(0, 65, 87, 0, 250, 60, ButtonFace, QStringLiteral("BF"));
    draw::step(drawOhmmeterDisplay, componentTestDisplayText(r));

    draw::text(10, 180, QStringLiteral("Ohm's Law"), boldUnderlinedText(Black, 10));
    draw::step(DrawResistorH, 150, 210, QString(), Green, r);
    draw::macro(100, 210,
                QStringLiteral("c0 r55 br58 r55 d47 c8 bd5 d40 bu45 c0 l80 bl10 l79 nu47 c8 bd5 "
                               "d40"));
    draw::step(DrawHorizontalLabelArrow, 115, 185, 70, Blue, QStringLiteral("I1 = ") + i1Text, -1,
               0);
    draw::text(192, 240, QStringLiteral("+"), boldText(Red));
    draw::line(0, 178, 250, 0, 2, 15, Red, QStringLiteral("BF"));
    draw::line(0, 186, 245, 0, 2, 25, Red, QStringLiteral("BF"));
    draw::step(DrawHorizontalLabelArrow, 100, 300, 82, Red,
               QStringLiteral("V1 = ") + FormatVoltage(circuits.v1), -1, -1);

    draw::text(400, 210, QStringLiteral("Comparison with a known value"),
               boldUnderlinedText(Black, 10));
    draw::step(DrawBattery, 390, 100, 4, -1);
    draw::macro(390, 100, QStringLiteral("c0 U70 R180 D10 bd50 d40 bd40 d30 L180 U60"));
    draw::step(DrawRoundMeter, 590, 29, LightBlue, QStringLiteral("VR1"));
    draw::text(415, 115, QStringLiteral("V2 = ") + FormatVoltage(circuits.v2), boldText(Red));
    draw::line(2, 540, 120, 0, 60, 60, LightRed, QStringLiteral("B"));
    draw::dotLarge(570, 120, LightRed);
    draw::dotLarge(570, 180, LightRed);
    draw::step(DrawResistorV, 570, 40, QStringLiteral("1"), LightBlue, circuits.r1);
    draw::step(DrawResistorV, 570, 120, QStringLiteral("2"), LightRed, 0.0f);
    draw::text(585, 150, QStringLiteral("?"), boldText(LightRed));
    draw::text(590, 90, QStringLiteral("VR1 = ") + vr1Text, plainText(LightBlue));
    draw::step(DrawHorizontalLabelArrow, 420, 40, 60, Blue, QStringLiteral("I2 = ") + i2Text, 0,
               -1);
    draw::fraction(20, 230, QStringLiteral("R"), QStringLiteral("V1"), QStringLiteral("I1"),
                   boldText(Green));
    draw::fraction(420, 250, QStringLiteral("I2"), QStringLiteral("VR1"), QStringLiteral("R1"),
                   boldText(Blue));
    draw::text(draw::afterLast(10), 250, QStringLiteral(" = ") + i2Text, boldText(Blue));
    draw::fraction(420, 280, QStringLiteral("R2"), QStringLiteral("V2 - VR1"), QStringLiteral("I2"),
                   boldText(LightRed));
    draw::text(draw::afterLast(10), 280, QStringLiteral(" = ") + rText, boldText(LightRed));

    useCalcbox();
    const std::array<WorkedLine, 3> lines = componentTestResistorLines(circuits);
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::line(0, 10, 55, 0, 400, 0, LightBlue);
    draw::workedLine(10, 70, lines[1], CalculationText);
    draw::workedLine(10, 105, lines[2], CalculationText);
}

// ---- sub-topic 1: the capacitor test ----

// The set-up charges a new capacitor: the measurement step turns the direction first.
void ComponentTesting::setUpCapacitors() {
    TriggerToggle = -1;
    TriggerToggle = static_cast<std::int16_t>(~TriggerToggle);
    measureCapacitor();
}

// Starts charging a new capacitor, or discharging the one charged last, from the first tick.
void ComponentTesting::measureCapacitor() {
    Timer1->SetEnabled(true);
    LastCurveX = CurveX = LastCurveY = CurveY = 0;
    chargeTrace.clear();
    const bool discharging = TriggerToggle == -1;
    if (!discharging)
        Capacitance = componentTestCapacitance(vb::Rnd());
    MeterAngle = componentTestStartAngle(discharging);
}

void ComponentTesting::TestCapacitors() {
    drawCapacitanceMeter();

    draw::text(33, 7, QStringLiteral("Capacitance meter"), boldUnderlinedText(Black, 10));
    draw::text(383, 197, QStringLiteral("Oscilloscope"), boldUnderlinedText(Black, 10));
    draw::line(0, 350, 220, 0, 170, 80, ButtonFace, QStringLiteral("BF"));
    draw::line(0, 350, 220, 0, 170, 80, Black, QStringLiteral("B"));
    draw::line(0, 360, 230, 0, 100, 60, Cyan, QStringLiteral("BF"));
    draw::line(0, 360, 230, 0, 100, 60, Black, QStringLiteral("B"));
    draw::macro(370, 255,
                QStringLiteral("c15 r10 d10 r10 u10 r10 d10 r10 u10 r10 d10 r10 u10 r10 d10 r10"));
    draw::macro(500, 240, QStringLiteral("c0 r30 u10 r41 bd56 l41 u10 l30"));
    draw::dot(500, 240, LightRed);
    smallText(468, 245, QStringLiteral("Probe ADJ"), LightRed);
    draw::dot(500, 276, LightBlue);
    smallText(478, 281, QStringLiteral("Y input"), LightBlue);
    draw::step(DrawCapacitorV, 570, 230, QString(), Black, 0.0f);
    draw::dot(570, 230, Black);
    draw::dot(570, 286, Black);
    draw::text(85, 185, QStringLiteral("12V"), boldText(Red));
    draw::line(0, 60, 200, 0, 40, 0, Black);
    draw::macro(80, 255, QStringLiteral("y2 c8 l40 d50 r40"));
    draw::text(10, 275, QStringLiteral("S/C"), plainText(Black));
    draw::step(DrawResistorV, 80, 200, QString(), Black, 0.0f);
    draw::step(DrawEarth, 80, 300);
    draw::step(DrawRoundMeter, 90, 195, Red, QStringLiteral("12V"));
    draw::macro(205, 10, QStringLiteral("y3 c8 d165 nl200 d15 nr494 d135"));
    draw::fraction(25, 145, QStringLiteral("C"), QStringLiteral("1"),
                   QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times +
                       QStringLiteral(" f ") + Times + QStringLiteral(" Xc"),
                   plainText(Brown));

    // Until the first tick of an animation the charge panel is empty.
    if (!chargeTrace.empty())
        drawChargePanel(0);

    useCalcbox();
    draw::workedLine(10, 30, componentTestCapacitanceLine(Capacitance), CalculationText);
}

// The capacitance meter reading the capacitor at 1 kHz, and the capacitor of the short-circuit
// test.
void ComponentTesting::drawCapacitanceMeter() {
    const QString capacitance = FormatCapacitance(Capacitance);
    draw::line(0, 10, 35, 0, 180, 100, White, QStringLiteral("BF"));
    draw::macro(50, 45, QStringLiteral("c0 l25 d65 r55 br40 r55 u65 l25"));
    draw::line(0, 50, 30, 0, 100, 30, Grey, QStringLiteral("BF"));
    draw::line(0, 55, 35, 0, 90, 20, ButtonFace, QStringLiteral("BF"));
    draw::line(0, 55, 35, 0, 90, 0, Black);
    draw::line(0, 55, 35, 0, 0, 20, Black);
    draw::line(0, 55, 55, 0, 90, 0, White);
    draw::line(0, 145, 35, 0, 0, 20, White);
    draw::textRight(143, 40, capacitance, boldText(Black));
    draw::step(DrawCapacitorH, 70, 110, QString(), Brown, static_cast<double>(Capacitance), 0);
    draw::step(DrawSineSymbol, 85, 80, 15.0f, Green, 0);
    draw::text(35, 84, FormatFrequency(1000, 0), plainText(Green));
    draw::line(0, 70, 260, 0, 120, 40, White, QStringLiteral("BF"));
    draw::step(DrawCapacitorV, 80, 250, QString(), Black, Capacitance);
}

// One tick of the charge or discharge: the needle moves 10 degrees and the trace one step,
// eleven ticks in all; the tick after the last stops the timer.
void ComponentTesting::chargeAnimationStep() {
    if (!componentTestAnimationRuns(MeterAngle)) {
        Timer1->SetEnabled(false);
        return;
    }
    const bool discharging = TriggerToggle == -1;
    MeterAngle = componentTestNextAngle(MeterAngle, discharging);
    CurveX += ComponentTestCurveStep;
    CurveY = componentTestCurveY(CurveX, discharging);
    chargeTrace.emplace_back(CurveX, CurveY);
    LastCurveX = CurveX;
    LastCurveY = CurveY;
    // The tick draws in this window's own picture, whatever window is active.
    const DrawingContext context = drawingContext();
    drawChargePanel(chargeTrace.size() - 1);
}

// The charge panel: the voltmeter across C with its needle, the trace from its segment
// `firstSegment` on (each tick adds one; a redraw draws them all) and the charging circuit.
void ComponentTesting::drawChargePanel(std::size_t firstSegment) {
    const bool discharging = TriggerToggle == -1;
    draw::macro(297, 30, QStringLiteral("w2 c0 l40 d80 r65 d30 br54 c12 u30 r65 u80 l40"));
    draw::step(DrawNeedleMeter, QStringLiteral("Voltmeter"), MeterAngle);
    // Each segment runs from the point before it, so the trace starts at its first point, on
    // the value axis. (Drawn from the curve's origin, the first segment would start above the
    // drawing, in the margin a wide window shows there.)
    for (std::size_t k = std::max<std::size_t>(firstSegment, 1); k < chargeTrace.size(); ++k) {
        const QPointF from =
            componentTestTracePoint(static_cast<float>(chargeTrace[k - 1].x()),
                                    static_cast<float>(chargeTrace[k - 1].y()), discharging);
        const QPointF to =
            componentTestTracePoint(static_cast<float>(chargeTrace[k].x()),
                                    static_cast<float>(chargeTrace[k].y()), discharging);
        draw::line(12, static_cast<float>(from.x()), static_cast<float>(from.y()), -1,
                   static_cast<float>(to.x()), static_cast<float>(to.y()), LightBlue);
    }
    draw::line(0, 500, 0, 0, 8, 130, White, QStringLiteral("BF"));
    draw::macro(509, 17, QStringLiteral("c0 w2 d92 r140"));
    draw::text(490, 19, QStringLiteral("+"), boldText(Black, 10));
    draw::text(510, 115, QStringLiteral("Charge measured across 'C'"), plainText(Black));
    draw::step(DrawArrowDown, 321, 140, Black, 10);
    draw::step(DrawArrowDown, 375, 140, LightRed, 10);
    draw::macro(220, 140, QStringLiteral("c0 r30 br60 r32 br15 r50 br13 r50 d30 l250 u30"));
    // The switch's blade: up to the upper wire while discharging, across the cell's loop
    // while charging; the other position is erased.
    draw::line(12, 385, 170, 0, 40, 0, discharging ? White : Magenta);
    draw::line(12, 385, 170, 0, 0, -30, discharging ? Magenta : White);
    draw::dotLarge(385, 140, Magenta);
    draw::dotLarge(385, 170, Magenta);
    draw::dotLarge(425, 170, Magenta);
    draw::step(DrawResistorH, 250, 140, QString(), Cyan, 0.0f);
    draw::text(395, 123, QStringLiteral("+"), boldText(Red));
    draw::line(0, 416, 133, 0, 2, 15, Red, QStringLiteral("BF"));
    draw::line(0, 408, 128, 0, 2, 25, Red, QStringLiteral("BF"));
    draw::line(0, 343, 133, 0, 4, 15, Black, QStringLiteral("BF"));
    draw::line(0, 352, 133, 0, 4, 15, Black, QStringLiteral("B"));
    draw::text(345, 153, QStringLiteral("C"), plainText(Cyan));
}
