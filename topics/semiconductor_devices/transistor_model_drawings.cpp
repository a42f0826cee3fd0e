// The transistor theory window's two-port models: the two-port device with its h-parameters,
// the common emitter hybrid circuit and an amplifier beside its equivalent circuit.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "topics/semiconductor_devices/TransistorTheory.h"
#include "topics/semiconductor_devices/result_unit_text.h"
#include "topics/semiconductor_devices/transistor_theory_calculations.h"

#include <algorithm>
#include <span>

namespace {

// Where a rich text ended, in the caller's frame: the next piece of the line goes there.
std::int16_t afterRichText() {
    return draw::afterLast(-XOffset);
}

// A rich-text label and the rest of its line straight after it.
void labelledLine(std::int16_t x, std::int16_t y, const QString& label, const QString& rest,
                  TextStyle style) {
    // afterRichText reports the end of whatever was drawn last, so nothing may be drawn between
    // these two calls.
    draw::richText(x, y, label, style);
    draw::richText(afterRichText(), y, rest, style);
}

// The callers set exactly one of left and right to -1 and the other to 0: 0, -1 for the input or
// base current and -1, 0 for the output or collector current.
void horizontalArrow(float x, float y, std::int16_t half, std::int32_t colour, const QString& label,
                     std::int16_t left, std::int16_t right) {
    draw::step(DrawHorizontalLabelArrow, x, y, half, colour, label, left, right);
}

// The callers set one of down and up to -1: up for the voltages, down for the current source
// marked hfe Ib. With centred at 0 the label starts at the arrow, and with -1 it is centred on it.
void verticalArrow(float x, float y, float h, std::int32_t colour, std::int16_t centred,
                   const QString& label, std::int16_t down, std::int16_t up) {
    draw::step(DrawVerticalLabelArrow, x, y, h, colour, centred, label, down, up);
}

// The h-parameter lines of the hybrid and equivalent circuits, rich text at x 420.
void DrawHParameterLines(std::int16_t firstY, std::int16_t spacing,
                         const TransistorHParameters& h) {
    // Four rows from firstY: 80 and 15 give 80, 95, 110 and 125 in HybridCircuit, while 10 and 15
    // give 10, 25, 40 and 55 in EquivalentCircuit. Both callers place their next text below the
    // last row.
    const auto y = [&](int k) { return static_cast<std::int16_t>(firstY + spacing * k); };
    draw::richText(420, y(0), QStringLiteral("hsub(ie) = ") + resultResistance(h.input),
                   plainText(Green));
    draw::richText(420, y(1), QStringLiteral("hsub(fe) = ") + FormatDecimalOfResult(h.forward, -1),
                   plainText(Brown));
    draw::richText(420, y(2), QStringLiteral("hsub(oe) = ") + resultConductance(h.output),
                   plainText(Red));
    draw::richText(420, y(3), QStringLiteral("hsub(re) = ") + FormatDecimalOfResult(h.reverse, -1),
                   plainText(Blue));
}

} // namespace

// Takes the two port voltages and currents from the shared values, draws them round a plain box,
// and derives the four h-parameters from them. The arrangement of the remarks beside the box
// depends on how wide the voltages print.
void TransistorTheory::TwoPortModel() {
    const float vin = values.InputVoltage;
    const float vout = values.OutputVoltage;
    const float iin = values.InputCurrent;
    const float iout = values.OutputCurrent;
    // The port wires run straight across from x 150 to 450 and the filled box then covers their
    // middle, leaving 50 units showing on each side. The wires must be drawn before the box, and
    // the outline after the fill.
    draw::line(0, 150, 125, 0, 300, 0, Black);
    draw::line(0, 150, 175, 0, 300, 0, Black);
    draw::line(0, 200, 100, 0, 200, 100, LightCyan, QStringLiteral("BFS"));
    draw::line(0, 200, 100, 0, 200, 100, Black, QStringLiteral("B"));
    draw::text(245, 140, QStringLiteral("2 Port Device"), boldText(LightBlue, 10));
    draw::text(50, 120, QStringLiteral("Input port."), boldText(Grey));
    // The input voltage starts at its arrow where it ends short of the device; a longer value
    // is centred on the arrow, and the input remark ends before it.
    const QString inputVoltage = FormatVoltage(vin);
    // A width of up to 46 ends the text at 196 or less, 4 units short of the box at 200. A width
    // of 40 starts at 150 and ends at 190; one of 60 would end at 210, so it is centred and starts
    // at 120 instead.
    const int inputVoltageWidth = draw::textWidth(inputVoltage, plainText(LightRed));
    const bool inputVoltageCentred = 150 + inputVoltageWidth > 196;
    const int inputVoltageStart = inputVoltageCentred ? 150 - (inputVoltageWidth + 1) / 2 : 150;
    const QString inputRemark = QStringLiteral("(Base or emitter)");
    // The remark keeps its usual place at 45 unless it would come within 6 units of the voltage.
    // With a remark 90 wide, a voltage starting at 150 leaves it at 45, and one starting at 120
    // moves it to 24.
    const auto inputRemarkX = static_cast<std::int16_t>(
        std::min(45, inputVoltageStart - 6 - draw::textWidth(inputRemark, RemarkText)));
    draw::text(inputRemarkX, 140, inputRemark, RemarkText);
    draw::text(470, 120, QStringLiteral("Output port."), boldText(Grey));
    // The output remark stands after the output voltage, centred on its arrow, however many
    // figures that voltage is printed with.
    const int outputVoltageEnd =
        450 + (draw::textWidth(FormatVoltage(vout), plainText(LightBlue)) + 1) / 2;
    // A voltage 40 wide ends at 470 and leaves the remark at 480; one 60 wide ends at 480 and
    // moves it to 486. The second line of the remark is set from the same x, so both move
    // together.
    const auto remarkX = static_cast<std::int16_t>(std::max(480, outputVoltageEnd + 6));
    draw::text(remarkX, 140, QStringLiteral("(Emitter or"), RemarkText);
    draw::text(static_cast<std::int16_t>(remarkX + 10), 152, QStringLiteral("collector)"),
               RemarkText);
    draw::text(180, 125, QStringLiteral("+"), boldText(Black));
    draw::text(410, 125, QStringLiteral("+"), boldText(Black));
    draw::text(180, 160, QStringLiteral("-"), boldText(Black));
    draw::text(410, 160, QStringLiteral("-"), boldText(Black));
    horizontalArrow(80, 100, 50, Blue, FormatCurrent(iin), 0, -1);
    horizontalArrow(420, 100, 50, Magenta, FormatCurrent(iout), -1, 0);
    // The flag has to be the one used for inputVoltageStart above, otherwise the remark would be
    // kept clear of a place where the voltage is not printed.
    verticalArrow(150, 171, 14, LightRed, inputVoltageCentred ? -1 : 0, inputVoltage, 0, -1);
    verticalArrow(450, 171, 14, LightBlue, -1, FormatVoltage(vout), 0, -1);
    for (const auto& [x, y] : {std::pair{150, 125}, {150, 175}, {450, 125}, {450, 175}})
        draw::dotLarge(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), ButtonFace);
    draw::text(20, 20, QStringLiteral("Vin = ") + FormatVoltage(vin), plainText(LightRed));
    draw::text(20, 35, QStringLiteral("Vout = ") + FormatVoltage(vout), plainText(LightBlue));
    draw::text(20, 50, QStringLiteral("Iin = ") + FormatCurrent(iin), plainText(Blue));
    draw::text(20, 65, QStringLiteral("Iout = ") + FormatCurrent(iout), plainText(Magenta));
    draw::text(210, 205, QStringLiteral("Equivalent transistor circuit."),
               boldUnderlinedText(Black));

    // The four ratios are those written out at the bottom of the picture. For example 0.01 V and
    // 10 µA at the input with 5 V and 1 mA at the output give an input resistance of 1000 ohms, a
    // current gain of 100, an output conductance of 0.0002 siemens and a reverse ratio of 0.002.
    const TransistorHParameters h = transistorHParameters(vin, vout, iin, iout);
    draw::richText(270, 20,
                   QStringLiteral("Input resistance hsub(i) = ") + resultResistance(h.input),
                   plainText(Red));
    draw::richText(270, 35,
                   QStringLiteral("Current gain ratio hsub(f) = ") +
                       FormatDecimalOfResult(h.forward, -1),
                   plainText(Brown));
    draw::richText(270, 50,
                   QStringLiteral("Output Conductance G hsub(o) = ") + resultConductance(h.output),
                   plainText(Green));
    draw::richText(270, 65,
                   QStringLiteral("Reverse transfer voltage ratio hsub(r) = ") +
                       FormatDecimalOfResult(h.reverse, -1),
                   plainText(Cyan));

    draw::text(10, 225, QStringLiteral("h-parameters."), boldUnderlinedText(Black));
    draw::text(50, 245, QStringLiteral("Vout short circuit."), underlinedText(Black));
    draw::fraction(30, 268, QStringLiteral("Input resistance hsub(i)"), QStringLiteral("Vin"),
                   QStringLiteral("Iin"), plainText(Red));
    draw::fraction(30, 293, QStringLiteral("Current gain ratio hsub(f)"), QStringLiteral("Iout"),
                   QStringLiteral("Iin"), plainText(Brown));
    draw::text(320, 245, QStringLiteral("Iin open circuit."), underlinedText(Black));
    draw::fraction(280, 268, QStringLiteral("Output Conductance hsub(o)"), QStringLiteral("Iout"),
                   QStringLiteral("Vout"), plainText(Green));
    draw::fraction(280, 293, QStringLiteral("Reverse transfer voltage ratio hsub(r)"),
                   QStringLiteral("Vin"), QStringLiteral("Vout"), plainText(Cyan));

    useCalcbox();
    // The parameters are passed in along with the four values, so the worked lines can end in the
    // same results as the picture.
    draw::workedLines(10, 20, transistorTwoPortLines(vin, vout, iin, iout, h), CalculationText, 30);
}

// Draws the same operating point twice, above as the full common emitter circuit and below as the
// simplified one, with the figures in a column on the right. Vbe, Vce, Ib and Ic are the same four
// shared values that TwoPortModel reads as its port quantities.
void TransistorTheory::HybridCircuit() {
    const float vbe = values.InputVoltage;
    const float vce = values.OutputVoltage;
    const float ib = values.InputCurrent;
    const float ic = values.OutputCurrent;
    draw::line(0, 100, 80, 0, 42, 14, Black, QStringLiteral("B"));
    draw::circle(0, 180, 110, 10, Black);
    // The br and bd moves leave room for the symbols: 43 units for the hie box drawn from x 100,
    // 17 for the feedback source at x 180, 26 for the current source at x 240 and 28 for the hoe
    // box. An n stroke returns to its start, so nr130 draws the lower collector wire and the path
    // then climbs from (239, 134).
    draw::macro(64, 87,
                QStringLiteral("r36 br43 r37 d15 bd17 d15 l117 r176 nr130 u11 bu26 u11 r66 nr62 "
                               "d10 bd28 d10"));
    draw::line(0, 298, 96, 0, 14, 28, Black, QStringLiteral("B"));
    draw::circle(0, 240, 105, 10, Black);
    draw::circle(0, 240, 115, 10, Black);
    draw::dotLarge(60, 87, Magenta);
    draw::dotLarge(60, 133, Magenta);
    draw::dotLarge(365, 86, Cyan);
    draw::dotLarge(365, 133, Cyan);
    horizontalArrow(60, 70, 25, LightBlue, QStringLiteral("Isub(b)"), 0, -1);
    horizontalArrow(310, 70, 25, LightRed, QStringLiteral("Isub(c)"), -1, 0);
    verticalArrow(60, 130, 12, Magenta, 0, QStringLiteral("Vsub(be)"), 0, -1);
    verticalArrow(365, 130, 12, Cyan, 0, QStringLiteral("Vsub(ce)"), 0, -1);
    draw::richText(120, 65, QStringLiteral("hsub(ie)"), plainText(Green));
    verticalArrow(148, 130, 12, Blue, 0, QStringLiteral("Vsub(ce)"), 0, -1);
    draw::richText(125, 105, QStringLiteral("hsub(re)"), plainText(Blue));
    verticalArrow(260, 130, 12, Brown, 0, QStringLiteral("hsub(fe)"), -1, 0);
    draw::richText(275, 105, QStringLiteral("Isub(b)"), plainText(Brown));
    draw::richText(315, 105, QStringLiteral("hsub(oe)"), plainText(Red));
    draw::text(100, 145, QStringLiteral("Common emitter equivalent circuit."),
               boldUnderlinedText(Black));
    draw::text(60, 30, QStringLiteral("Base input."), boldText(Grey));
    draw::text(280, 30, QStringLiteral("Collector output."), boldText(Grey));
    // The last two points, at y 255, belong to the lower circuit, whose wires are drawn further
    // down. A change to that circuit's position has to be made here as well.
    for (const auto& [x, y] :
         {std::pair{180, 134}, {239, 134}, {305, 134}, {305, 86}, {180, 255}, {239, 255}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);

    // Since the parameters are ratios of these same four values, multiplying them back returns the
    // starting point: with Vbe 0.01 V and Vce 5 V, hre is 0.002 and hre x Vce is 0.01 V again. In
    // the same way hfe x Ib gives Ic.
    const TransistorHParameters h = transistorHParameters(vbe, vce, ib, ic);
    const TransistorHybridCircuit c = transistorHybridCircuit(vbe, vce, ib, ic);
    draw::richText(420, 20, QStringLiteral("Vsub(be) = ") + FormatVoltage(vbe), plainText(Magenta));
    draw::richText(420, 35, QStringLiteral("Vsub(ce) = ") + FormatVoltage(vce), plainText(Cyan));
    draw::richText(420, 50, QStringLiteral("Isub(b) = ") + FormatCurrent(ib), plainText(LightBlue));
    draw::richText(420, 65, QStringLiteral("Isub(c) = ") + FormatCurrent(ic), plainText(LightRed));
    DrawHParameterLines(80, 15, h);
    // Two subscripted symbols side by side stand for their product, here hre times Vce. The label
    // is drawn apart from the rest so that the calculation box can reuse the same form with
    // figures.
    labelledLine(420, 160, QStringLiteral("hsub(re)"),
                 QStringLiteral("Vsub(ce) = ") + resultVoltage(c.feedbackVoltage), plainText(Blue));
    labelledLine(420, 180, QStringLiteral("hsub(fe)"),
                 QStringLiteral("Isub(b) = ") + resultCurrent(c.controlledCurrent),
                 plainText(Brown));
    draw::richText(420, 200, QStringLiteral("Rsub(out) = ") + resultResistance(c.outputResistance),
                   plainText(Red));

    draw::line(0, 173, 216, 0, 14, 28, Black, QStringLiteral("B"));
    // The same path as above, 120 units lower, but with one straight run of 116 on the input side.
    // The feedback source and the hoe box are left out, and hie takes the place of the source at x
    // 180.
    draw::macro(64, 207, QStringLiteral("r116 d10 bd28 d10 l117 r176 nr130 u11 bu26 u11 r66 nr62"));
    draw::circle(0, 240, 226, 10, Black);
    draw::circle(0, 240, 236, 10, Black);
    draw::dotLarge(60, 207, Magenta);
    draw::dotLarge(60, 255, Magenta);
    draw::dotLarge(365, 207, Cyan);
    draw::dotLarge(365, 255, Cyan);
    horizontalArrow(60, 190, 55, LightBlue, QStringLiteral("Isub(b)"), 0, -1);
    horizontalArrow(245, 190, 55, LightRed, QStringLiteral("Isub(c)"), -1, 0);
    verticalArrow(60, 250, 12, Magenta, 0, QStringLiteral("Vsub(be)"), 0, -1);
    verticalArrow(365, 250, 12, Cyan, 0, QStringLiteral("Vsub(ce)"), 0, -1);
    draw::richText(148, 225, QStringLiteral("hsub(ie)"), plainText(Green));
    verticalArrow(260, 250, 12, Brown, 0, QStringLiteral("hsub(fe)"), -1, 0);
    draw::richText(275, 225, QStringLiteral("Isub(b)"), plainText(Brown));
    draw::text(100, 265, QStringLiteral("Approximated circuit simplification."),
               boldUnderlinedText(Black));
    // The four parts of a worked line are the text before the fraction, its top, its bottom and
    // the text after it.
    draw::workedLine(390, 260,
                     {QStringLiteral("Current Gain"), QStringLiteral("Ic"), QStringLiteral("Ib"),
                      QStringLiteral("= ") + FormatDecimalOfResult(c.currentGain, -1)},
                     plainText(Grey));
    draw::workedLine(390, 285,
                     {QStringLiteral("Voltage Gain"), QStringLiteral("Vce"), QStringLiteral("Vbe"),
                      QStringLiteral("= ") + FormatDecimalOfResult(c.voltageGain, -1)},
                     plainText(Grey));

    useCalcbox();
    // The order of this list is relied on: the first two entries continue the hre and hfe labels
    // and only their text is used, and from the third on they are complete worked lines. It must
    // hold at least two entries, and it has to stay alive while the span reads it.
    const QList<WorkedLine> lines = transistorHybridLines(vbe, vce, ib, ic, h, c);
    labelledLine(10, 25, QStringLiteral("hsub(re)"), lines[0].text, CalculationText);
    labelledLine(10, 50, QStringLiteral("hsub(fe)"), lines[1].text, CalculationText);
    draw::workedLines(10, 75, std::span(lines).subspan(2), CalculationText, 30);
}

// Draws the amplifier with its components above and its small-signal equivalent below. Long
// resistor values would run into neighbouring symbols, so each drawing works out its own sideways
// shift, collectorShift above and shift below, and the two are independent.
void TransistorTheory::EquivalentCircuit() {
    const float r1 = values.BiasResistor1;
    const float r2 = values.BiasResistor2;
    const float rl = values.LoadResistor;
    // The transistor and everything right of it move right as far as a long R1 or R2 value,
    // beside the bias divider, needs to end short of RL's and Re's bodies (left edge x 202).
    const int biasLabelWidth = std::max(StandingResistorLabelWidth(QStringLiteral("1"), r1),
                                        StandingResistorLabelWidth(QStringLiteral("2"), r2));
    // The label starts 11 units right of the wire at 125 and must end 6 units before 202, so
    // widths up to 60 need no shift. A width of 80 gives 125 + 11 + 80 + 6 - 202 = 20. The wider
    // of the two labels decides for both.
    const int collectorShift = std::max(0, 125 + 11 + biasLabelWidth + 6 - 202);
    // Use this for whatever belongs to the transistor side. The bias divider at x 125 and the
    // input at x 70 stay put and take plain numbers.
    const auto right = [collectorShift](int x) {
        return static_cast<std::int16_t>(x + collectorShift);
    };
    draw::step(DrawNpnTransistor, right(141), 118, QString());
    // The shift is added to just those runs that cross between the fixed left side and the moved
    // right side. With a shift of 20 the path starts at 270 and L145 still reaches the bias wire
    // at 125, while R160 along the bottom goes from 70 to 230, the moved emitter wire. The short
    // runs of 20 or 30 within one side stay as they are.
    draw::macro(right(250), 35,
                QStringLiteral("L%1 BD50 D33 R%2 L%3 BL30 D20 BD36 D30 R%4 U10 BU100 R20 BL%5 "
                               "BD20 D40 BD40 D10 R%6")
                    .arg(125 + collectorShift)
                    .arg(30 + collectorShift)
                    .arg(55 + collectorShift)
                    .arg(140 + collectorShift)
                    .arg(105 + collectorShift)
                    .arg(165 + collectorShift));
    draw::macro(right(210), 145, QStringLiteral("C0 R79 D15"));
    draw::dot(right(210), 145, Black);
    draw::step(DrawCapacitorH, 70, 118, QStringLiteral("in"), Grey, 0.0, 0);
    draw::step(DrawCapacitorH, right(225), 94, QStringLiteral("out"), Grey, 0.0, 0);
    draw::step(DrawCapacitorV, right(289), 148, QStringLiteral("e"), Grey, 0.0f);
    draw::step(DrawResistorV, right(210), 148, QStringLiteral("e"), Grey, 0.0f);
    draw::dotLarge(70, 140, LightBlue);
    draw::dotLarge(70, 175, LightBlue);
    draw::dotLarge(right(278), 94, LightRed);

    const TransistorHParameters h = transistorHParameters(
        values.InputVoltage, values.OutputVoltage, values.InputCurrent, values.OutputCurrent);
    DrawHParameterLines(10, 15, h);
    // The first pair is written with its types because the others take theirs from it: right()
    // returns a 16-bit x, and y is a plain int.
    for (const auto& [x, y] : {std::pair{std::int16_t{125}, 118},
                               {right(210), 35},
                               {right(210), 94},
                               {std::int16_t{125}, 204},
                               {right(210), 204}})
        draw::dot(x, static_cast<std::int16_t>(y), Black);
    draw::step(DrawResistorV, 125, 35, QStringLiteral("1"), Grey, r1);
    draw::text(420, 70, QStringLiteral("R1 = ") + FormatResistance(r1), plainText(Grey));
    draw::step(DrawResistorV, 125, 148, QStringLiteral("2"), Magenta, r2);
    draw::text(420, 85, QStringLiteral("R2 = ") + FormatResistance(r2), plainText(Magenta));
    draw::step(DrawResistorV, right(210), 35, QStringLiteral("L"), LightRed, rl);
    draw::text(420, 100, QStringLiteral("RL = ") + FormatResistance(rl), plainText(LightRed));

    // Works from the h-parameters and the three resistors together. The output resistance, input
    // resistance, effective load and current gain shown below all come from this one result.
    const TransistorEquivalentCircuit c = transistorEquivalentCircuit(h, r1, r2, rl);
    draw::richText(420, 115, QStringLiteral("Rsub(out) = ") + FormatResistance(c.outputResistance),
                   RemarkText);

    // R2 stands right of R1's value, and hie with all that follows it right of R2's value.
    const std::int16_t r2X = static_cast<std::int16_t>(
        std::max(155, 95 + 22 + StandingResistorLabelWidth(QStringLiteral("1"), r1)));
    const int r2LabelEnd = r2X + 11 + StandingResistorLabelWidth(QStringLiteral("2"), r2);
    // The hie label normally starts at 218 and needs 6 units clear of R2's value. With R2 at 167
    // and a value 60 wide, the value ends at 238 and the shift is 26; with R2 at 155 and a value
    // 40 wide it ends at 206 and nothing moves.
    const int shift = std::max(0, r2LabelEnd + 6 - 218);
    const auto at = [shift](int x) { return static_cast<std::int16_t>(x + shift); };
    horizontalArrow(60, 235, 75, LightBlue, QStringLiteral("Isub(b)"), 0, -1);
    horizontalArrow(at(315), 235, 55, LightRed, QStringLiteral("Isub(c)"), -1, 0);
    verticalArrow(60, 300, 17, Magenta, 0, QStringLiteral("Vsub(be)"), 0, -1);
    verticalArrow(at(458), 300, 17, Cyan, 0, QStringLiteral("Vsub(ce)"), 0, -1);
    draw::richText(at(218), 270, QStringLiteral("hsub(ie)"), plainText(Green));
    verticalArrow(at(330), 295, 12, Brown, 0, QStringLiteral("hsub(fe)"), -1, 0);
    draw::richText(at(345), 270, QStringLiteral("Isub(b)"), plainText(Brown));
    draw::line(0, at(240), 259, 0, 16, 32, Black, QStringLiteral("B"));
    // The three runs that start or end at the fixed left side carry the shift: out to hie at 248,
    // back to 62, and on to the current source at 310. The runs of 189 lie wholly in the moved
    // part, so they keep their length and end under RL at 499 plus the shift.
    draw::macro(64, 247,
                QStringLiteral("r%1 d13 bd32 d11 l%2 r%3 nr189 u15 bu26 u15 r189 ")
                    .arg(184 + shift)
                    .arg(186 + shift)
                    .arg(248 + shift));
    draw::circle(0, at(310), 270, 10, Black);
    draw::circle(0, at(310), 280, 10, Black);
    draw::dotLarge(60, 247, Magenta);
    draw::dotLarge(60, 303, Magenta);
    draw::dotLarge(at(458), 247, Cyan);
    draw::dotLarge(at(458), 303, Cyan);
    for (const auto& [x, y] : {std::pair{95, 247},
                               {95, 303},
                               {static_cast<int>(r2X), 247},
                               {static_cast<int>(r2X), 303},
                               {at(248), 303},
                               {at(310), 303},
                               {at(385), 303},
                               {at(385), 247}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    // R1 stands beside R2 between the same two wires although it goes to the supply in the circuit
    // above, because for the signal a steady supply is at the same level as earth. This is why
    // both join hie in the input resistance.
    draw::step(DrawResistorV, 95, 247, QStringLiteral("1"), Grey, r1);
    draw::step(DrawResistorV, r2X, 247, QStringLiteral("2"), Magenta, r2);
    draw::step(DrawResistorV, at(385), 247, QStringLiteral("out"), Black, c.outputResistance);
    draw::step(DrawResistorV, at(498), 247, QStringLiteral("L"), LightRed, rl);

    // The three resistances are in parallel: 10k, 2.5k and 1k add up to 0.0001 + 0.0004 + 0.001 =
    // 0.0015, which gives about 667 ohms, less than the smallest of them.
    draw::reciprocalSum(320, 150, QStringLiteral("Rsub(in)"), QStringLiteral("R1"),
                        QStringLiteral("R2"), QStringLiteral("hie"), plainText(Blue));
    draw::text(draw::afterLast(10 - XOffset), 150,
               QStringLiteral("= ") + FormatResistance(c.inputResistance), plainText(Blue));
    draw::workedLine(
        320, 180,
        {QStringLiteral("Load R'L"), QStringLiteral("Rout") + SpacedTimes + QStringLiteral("RL"),
         QStringLiteral("Rout + RL"), QStringLiteral("= ") + FormatResistance(c.effectiveLoad)},
        plainText(Grey));
    // RL receives just its share of the current that hfe Ib delivers, the rest flowing in Rout.
    // With Rout 5k and RL 1k the effective load is about 833 ohms, so an hfe of 100 becomes a gain
    // of about 83.
    draw::workedLine(320, 210,
                     {QStringLiteral("Current gain"),
                      QStringLiteral("hfe") + SpacedTimes + QStringLiteral("R'L"),
                      QStringLiteral("RL"), QStringLiteral("= ") + plainDecimal(c.currentGain)},
                     plainText(Grey));

    useCalcbox();
    // The resistors as typed and the earlier results with the figures the results need:
    // 1/(1/0.005 + ...) would not give 0.00499 for an R1 of 0.00499.
    // Worked in ohms, each result ends in ohms before a prefix's change of unit (1147.83R =
    // 1.15k).
    const auto inOhms = [](double ohms) {
        return FormatUnitChange(ohms, u"R", FormatResistance(ohms));
    };
    // The result's text has to exist first, because FormatCarriedFor below chooses the figures of
    // hie to suit it.
    const QString inputResistance = inOhms(c.inputResistance);
    draw::reciprocalSum(10, 35, QStringLiteral("Rsub(in)"), plainKeepingFigures(r1),
                        plainKeepingFigures(r2), FormatCarriedFor(h.input, inputResistance),
                        CalculationText);
    draw::text(draw::afterLast(10), 35, QStringLiteral("= ") + inputResistance, CalculationText);
    const QString effectiveLoad = inOhms(c.effectiveLoad);
    // The same order as for the input resistance: the load's text first, then Rout with the
    // figures that it needs. The one string is used above and below the fraction line, so both
    // places show the same Rout.
    const QString outputResistance = FormatCarriedFor(c.outputResistance, effectiveLoad);
    draw::workedLine(10, 70,
                     {QStringLiteral("Load R'L"),
                      outputResistance + SpacedTimes + plainKeepingFigures(rl),
                      outputResistance + QStringLiteral(" + ") + plainKeepingFigures(rl),
                      QStringLiteral("= ") + effectiveLoad},
                     CalculationText);
    // The effective load enters here as the number from the circuit's result, not as the text
    // ending the line above, which may also carry a change of unit.
    draw::workedLine(
        10, 105,
        {QStringLiteral("Current gain"),
         plainKeepingFigures(h.forward) + SpacedTimes + plainKeepingFigures(c.effectiveLoad),
         plainKeepingFigures(rl), QStringLiteral("= ") + plainDecimal(c.currentGain)},
        CalculationText);
}
