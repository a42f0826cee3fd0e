// The transistor theory window's amplifier stages: the simple signal amplifier, the DC stage
// designed from its supply and emitter current, and the AC stage with its capacitors.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/semiconductor_devices/TransistorTheory.h"
#include "topics/semiconductor_devices/transistor_theory_calculations.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The bias values of a designed stage in a column at x, and its resistors drawn with their
// values, in the colours of the stage.
struct DesignColours {
    // Both callers fill these fields by position, so their order is a contract: a field added or
    // moved in the middle silently shifts the later colours. DcAmplifier's ninth entry, Blue,
    // colours the base current because baseCurrent stands ninth.
    std::int32_t supply, collector, emitter, collectorEmitter, current, rc, re, base, baseCurrent,
        r1, r2;
};

// Only the text follows x, in rows 15 units apart from y 30 to y 180; AcAmplifier carries on below
// at 195. The resistors go to fixed points, x 210 for the collector and emitter pair and x 125 for
// the bias pair, so a caller's circuit must have its wires there.
void DrawDesignColumn(std::int16_t x, const TransistorAmplifierDesign& d, const DesignColours& c,
                      const QString& rcLabel, const QString& reLabel) {
    draw::text(x, 30, QStringLiteral("Vcc = ") + FormatVoltage(d.supply), plainText(c.supply));
    draw::text(x, 45, QStringLiteral("VC = ") + FormatVoltage(d.collectorVoltage),
               plainText(c.collector));
    draw::text(x, 60, QStringLiteral("VE = ") + FormatVoltage(d.emitterVoltage),
               plainText(c.emitter));
    draw::text(x, 75, QStringLiteral("VCE = ") + FormatVoltage(d.collectorEmitterVoltage),
               plainText(c.collectorEmitter));
    draw::text(x, 90, QStringLiteral("IE = ") + FormatCurrent(d.emitterCurrent),
               plainText(c.current));
    // The symbol and the row of text under it take their figure from the same field of the design,
    // so the picture and the column agree. The same holds for the three resistors below.
    draw::step(DrawResistorV, 210, 35, QStringLiteral("c"), c.rc, d.collectorResistor);
    draw::text(x, 105, rcLabel + FormatResistance(d.collectorResistor), plainText(c.rc));
    draw::step(DrawResistorV, 210, 148, QStringLiteral("e"), c.re, d.emitterResistor);
    draw::text(x, 120, reLabel + FormatResistance(d.emitterResistor), plainText(c.re));
    draw::text(x, 135, QStringLiteral("VB = ") + FormatVoltage(d.baseVoltage), plainText(c.base));
    draw::text(x, 150, QStringLiteral("IB = ") + FormatCurrent(d.baseCurrent),
               plainText(c.baseCurrent));
    draw::step(DrawResistorV, 125, 35, QStringLiteral("1"), c.r1, d.biasResistor1);
    draw::text(x, 165, QStringLiteral("R1 = ") + FormatResistance(d.biasResistor1),
               plainText(c.r1));
    draw::step(DrawResistorV, 125, 148, QStringLiteral("2"), c.r2, d.biasResistor2);
    draw::text(x, 180, QStringLiteral("R2 = ") + FormatResistance(d.biasResistor2),
               plainText(c.r2));
}

} // namespace

// Takes the input voltage and the gain from the shared values and writes nothing back. The trace,
// the output text and the worked line all use the single result of transistorSignalOutput.
void TransistorTheory::SimpleSignalAmplifier() {
    const float input = values.SignalInputVoltage;
    const std::int16_t gain = values.VoltageGain;
    const QString gainText = FormatDecimal(gain, -1);
    draw::step(DrawNpnTransistor, 141, 135, QString());
    draw::step(DrawResistorV, 125, 45, QStringLiteral("1"), Green, 0.0f);
    draw::step(DrawResistorV, 210, 45, QStringLiteral("2"), LightRed, 0.0f);
    // The B moves leave the gaps that the symbols fill. From (250, 45), L125 reaches the bias wire
    // at x 125, BD55 skips R1, D35 ends at the base (125, 135), BL30 skips the input capacitor and
    // BD25 the input terminals. R140 runs along the bottom to x 210, BU62 skips the transistor,
    // and R20 ends at (230, 108), where the output capacitor starts.
    draw::macro(250, 45,
                QStringLiteral("c0 L125 BD55 D35 nr20 L25 BL30 D20 BD25 D20 R140 U30 BU62 R20"));
    draw::step(DrawCapacitorH, 230, 108, QStringLiteral("out"), Grey, 0.0, 0);
    draw::step(DrawCapacitorH, 70, 135, QStringLiteral("in"), Grey, 0.0, 0);
    draw::dotLarge(70, 153, LightBlue);
    draw::dotLarge(70, 182, LightBlue);
    draw::dotLarge(285, 108, LightRed);
    draw::text(260, 30, QStringLiteral("12V"), plainText(Red));
    draw::text(50, 162, QStringLiteral("Input"), plainText(LightBlue));
    draw::text(300, 90, QStringLiteral("Output"), plainText(LightRed));
    draw::text(400, 80, QStringLiteral("AC gain Av = ") + gainText, RemarkText);
    draw::dot(210, 45, Black);
    draw::dot(210, 108, Black);
    draw::dot(125, 135, Black);
    draw::step(DrawEarth, 170, 200);
    draw::dot(170, 200, Black);
    draw::richText(50, 285, QStringLiteral("Transistor current gain uses the symbol hsub(fe)."),
                   RemarkText);
    draw::fraction(370, 285, QStringLiteral("hsub(fe)"), QStringLiteral("Ic"), QStringLiteral("Ib"),
                   RemarkText);
    draw::text(50, 300, QStringLiteral("Note: use of lower case fe to denote AC current gain."),
               RemarkText);

    draw::text(400, 40, QStringLiteral("Input = ") + FormatVoltage(input) + QStringLiteral("p-p"),
               plainText(LightBlue));
    // 50 units a volt: the largest input, 0.5 V, swings 25 units about y 250, clear of the
    // circuit above and the note on the current gain below.
    draw::step(DrawSignalWave, 50, 250, static_cast<double>(input * 50), LightBlue);
    const TransistorSignalOutput output = transistorSignalOutput(input, gain);
    // Distortion only adds this remark; the trace, the text and the worked line below use
    // output.output in either case.
    if (output.distorted)
        draw::text(380, 150, QStringLiteral("Output Distorted."), plainText(Green));
    // 5 units a volt, a tenth of the input's scale, so that an amplified signal stays on the
    // picture: an output of 5 V is drawn with 25 units, the same as an input of 0.5 V. Hence the
    // note that the amplitudes are not to scale.
    draw::step(DrawAmplitudeWave, 300, 180, static_cast<double>(output.output * 5), LightRed);
    draw::text(400, 60,
               QStringLiteral("Output = ") + FormatVoltage(output.output) + QStringLiteral("p-p"),
               plainText(LightRed));
    draw::text(20, 250, QStringLiteral("mV"), RemarkText);
    draw::text(260, 160, QStringLiteral("Volts"), RemarkText);
    draw::text(330, 250,
               QStringLiteral("Output amplitude = Input") + SpacedTimes + QStringLiteral("Av"),
               plainText(LightRed));
    draw::text(300, 5, QStringLiteral("Waveform amplitudes are not to scale."), RemarkText);

    // From here on positions are those of the calculation box, so anything meant for the picture
    // has to be drawn before this call.
    useCalcbox();
    draw::workedLine(10, 25, transistorSignalLine(input, gain, output.output), CalculationText);
}

// Draws the fixed circuit first, then has the stage designed from the supply and the emitter
// current, stores the design in the shared values, and finishes with the general formulas in the
// picture and the same steps with figures in the calculation box.
void TransistorTheory::DcAmplifier() {
    draw::step(DrawNpnTransistor, 141, 118, QString());
    // R1, Rc and Re are drawn at first with a value of 0. DrawDesignColumn later draws them again
    // at the same points with their designed values and final colours, so the positions here and
    // there must stay equal.
    draw::step(DrawResistorV, 125, 35, QStringLiteral("1"), Green, 0.0f);
    draw::step(DrawResistorV, 210, 35, QStringLiteral("c"), LightRed, 0.0f);
    // The path passes through the five junctions dotted below: L125 and D33 lead to the base (125,
    // 118), R140 to (210, 204), BU100 up to the collector (210, 94), and BL125 back to the bias
    // wire for the lower half of the divider, which ends at (125, 204).
    draw::macro(250, 35,
                QStringLiteral("L125 BD50 D33 R30 L85 D25 BD36 D25 R140 U10 BU100 R40 BL125 BD20 "
                               "D40 BD40 D10 R140"));
    draw::dotLarge(70, 145, Cyan);
    draw::dotLarge(70, 180, Cyan);
    draw::dotLarge(250, 95, Cyan);
    // The emitter current's arrow stands right of Re's value, however long its figures.
    draw::macro(266, 195, QStringLiteral("C2 U40"));
    draw::macro(193, 90, QStringLiteral("c4 U50"));
    // Each arrowhead sits at the point where its line's macro begins, since those lines are drawn
    // upwards from the tip. Moving an arrow means changing both places.
    draw::step(DrawArrowDown, 266, 195, Green, 6);
    draw::step(DrawArrowDown, 193, 90, Red, 6);
    draw::step(DrawArrowDown, 190, 185, Blue, 6);
    draw::step(DrawResistorV, 210, 148, QStringLiteral("e"), LightBlue, 0.0f);
    draw::macro(190, 185, QStringLiteral("C1 U30 M-30,-20 L20 U55"));
    // Two slanting strokes bracket the transistor: from (233, 98) out to (258, 113), a gap of 10,
    // then back to (233, 138). The VCE label starts at x 260, just beside the gap.
    draw::macro(233, 98, QStringLiteral("C4 M+25,+15 BD10 M-25,+15"));
    draw::text(255, 25, QStringLiteral("Vcc"), plainText(Magenta));
    draw::text(260, 113, QStringLiteral("VCE."), plainText(Red));
    for (const auto& [x, y] : {std::pair{210, 35}, {210, 94}, {125, 118}, {125, 204}, {210, 204}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    draw::step(DrawEarth, 170, 204);
    draw::dot(170, 204, Black);

    const TransistorAmplifierDesign d =
        transistorAmplifierDesign(values.SupplyVcc, values.EmitterCurrent);
    // A supply or current below the design's least is raised, and the field shows the value
    // the stage is designed with.
    if (d.supply != values.SupplyVcc)
        showFieldValue(0, FormatVoltage(d.supply));
    if (d.emitterCurrent != values.EmitterCurrent)
        showFieldValue(1, FormatCurrent(d.emitterCurrent));
    // The design is kept for the window's other methods: EquivalentCircuit, for one, takes R1 and
    // R2 from these same values.
    values.SupplyVcc = d.supply;
    values.EmitterCurrent = d.emitterCurrent;
    values.CollectorResistor = d.collectorResistor;
    values.BaseCurrent = d.baseCurrent;
    values.BiasResistor1 = d.biasResistor1;
    values.BiasResistor2 = d.biasResistor2;
    DrawDesignColumn(
        480, d, {Magenta, Grey, Grey, Red, Green, LightRed, LightBlue, Grey, Blue, Brown, Magenta},
        QStringLiteral("RC = "), QStringLiteral("RE = "));

    draw::text(20, 307,
               QStringLiteral("Voltages, Collector (VC) : Emitter (VE) : Base (VB) : Current, "
                              "Collector (IC) : Emitter (IE) : Base (IB)."),
               plainText(Grey, 7));
    draw::text(330, 30, QStringLiteral("IE = IC + IB"), plainText(Grey));
    draw::text(330, 45, QStringLiteral("IB = IE - IC"), plainText(Grey));
    draw::text(330, 60, QStringLiteral("IC = IE - IB"), plainText(Grey));
    draw::text(330, 75, QStringLiteral("IB = 2% of IE"), plainText(Grey));
    draw::text(330, 90, QStringLiteral("IC = 98% of IE"), plainText(Grey));
    draw::text(20, 225, QStringLiteral("VC = Vcc - ("), RemarkText);
    // afterLast gives the place where the previous piece ended, so the opening text, the fraction
    // and the closing bracket must be drawn one straight after the other.
    draw::fraction(draw::afterLast(-5), 225, QString(), QStringLiteral("Vcc"),
                   QStringLiteral("3.33"), RemarkText, draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 225, QStringLiteral(")"), RemarkText);
    draw::fraction(20, 245, QStringLiteral("VE"), QStringLiteral("Vcc"), QStringLiteral("6.66"),
                   plainText(Grey));
    draw::text(20, 270, QStringLiteral("VCE = VC - VE"), RemarkText);
    draw::fraction(20, 290, QStringLiteral("RE"), QStringLiteral("VE"), QStringLiteral("IE"),
                   plainText(LightBlue));
    draw::fraction(230, 240, QStringLiteral("RC"), QStringLiteral("Vcc - VC"),
                   QStringLiteral("IE") + SpacedTimes + QStringLiteral(".98"), plainText(LightRed));
    draw::text(230, 270, QStringLiteral("VB = VE + .6"), RemarkText);
    draw::text(230, 290, QStringLiteral("IB = IE") + SpacedTimes + QStringLiteral(".02"),
               RemarkText);
    // R1 carries the divider current of 10 times IB that goes on through R2, plus IB itself, hence
    // 11 here and 10 below. By these formulas 12 V and 5 mA give a VB of about 2.4 V and an IB of
    // 0.1 mA, so R1 is about 8.7k and R2 about 2.4k.
    draw::fraction(400, 250, QStringLiteral("R1"), QStringLiteral("Vcc - VB"),
                   QStringLiteral("IB") + SpacedTimes + QStringLiteral("11"), plainText(Brown));
    draw::fraction(400, 280, QStringLiteral("R2"), QStringLiteral("VB"),
                   QStringLiteral("IB") + SpacedTimes + QStringLiteral("10"), plainText(Magenta));

    useCalcbox();
    // The line is drawn in three pieces because its fraction stands inside brackets; the remaining
    // steps are ready-made worked lines and follow from y 50.
    draw::text(10, 25, QStringLiteral("VC = ") + valueText(d.supply) + QStringLiteral(" - ("),
               CalculationText);
    draw::fraction(draw::afterLast(-5), 25, QString(), valueText(d.supply), QStringLiteral("3.33"),
                   CalculationText, draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 25,
               QStringLiteral(") = ") + valueText(d.collectorVoltage) + QStringLiteral(" = ") +
                   FormatVoltage(d.collectorVoltage),
               CalculationText);
    draw::workedLines(10, 50, transistorAmplifierLines(d), CalculationText, 30);
}

// Both coupling capacitors are placed by the printed width of their values, so the positions are
// worked out before any wire is drawn. Wires, terminals and the signal source then use those
// positions.
void TransistorTheory::AcAmplifier() {
    draw::step(DrawNpnTransistor, 141, 118, QString());
    // Cin's value, centred under it, must end before the bias wire at x 125 and start after the
    // input's lead and terminal dot, with a gap: a long value moves Cin left, and the input
    // terminals further left, so that a lead along the top reaches Cin.
    constexpr int TerminalClearance = 6; // the large dot's radius and a gap
    const int inputValueHalf =
        draw::textWidth(FormatCapacitance(values.InputCapacitor), plainText(LightRed, 7)) / 2;
    // The value's centre lies 24 units right of the capacitor's x, so 95 less half the width ends
    // the value at 119, 6 short of the bias wire. A half width of 25 or less leaves Cin at 70; one
    // of 30 moves it to 65.
    const auto inputCapacitorX = static_cast<std::int16_t>(std::min(70, 95 - inputValueHalf));
    // Continuing that example, 65 + 24 - 30 - 6 puts the terminals at 53. They can move although
    // Cin stays: a half width of 25 leaves Cin at 70 but gives 63 here.
    const auto inputX = static_cast<std::int16_t>(
        std::min<int>(70, inputCapacitorX + 24 - inputValueHalf - TerminalClearance));
    // Cout's value, centred under it, must start right of the transistor's envelope: a long
    // value moves Cout and the output terminal right, its lead drawn on from the collector.
    const int outputValueHalf =
        draw::textWidth(FormatCapacitance(values.OutputCapacitor), plainText(Green, 7)) / 2;
    // This keeps the start of the value at 227 or beyond. A half width up to 22 leaves Cout at
    // 225, and one of 30 moves it to 233.
    const auto outputCapacitorX = static_cast<std::int16_t>(std::max(225, 203 + outputValueHalf));
    draw::macro(250, 35, QStringLiteral("c0 L125 BD50 D33 R30"));
    draw::line(0, 125, 118, 0, static_cast<float>(inputCapacitorX + 51 - 125), 0, Black);
    // With Cin at 65 and the terminals at 53, the lead runs left 12, down past the terminal gap to
    // y 204, and right 157. The second length is measured from inputX, so the bottom wire still
    // ends at x 210 under the emitter.
    draw::macro(
        inputCapacitorX, 118,
        QStringLiteral("c0 L%1 D20 BD36 D30 R%2").arg(inputCapacitorX - inputX).arg(210 - inputX));
    draw::macro(210, 204, QStringLiteral("c0 U10 BU100 R20 BL105 BD20 D40 BD40 D10 R170"));
    draw::macro(210, 145, QStringLiteral("C0 R79 D20"));
    draw::step(DrawSineSymbol, static_cast<std::int16_t>(inputX - 25), 155, 10, LightBlue, 0);
    float previousX = 320;
    float previousY = 100;
    // One full cycle in 45 chords, 8 degrees and one unit of width each, starting from the zero
    // point set above. As y grows downwards, the trace dips below its axis first.
    for (int i = 1; i <= 45; ++i) {
        const auto y = static_cast<float>(25 * vb::sinDegrees(8 * i));
        const float x = static_cast<float>(320 + i);
        // With -1 the last two numbers are an end point; with 0, as in the lead lines of this
        // method, they are a width and a height.
        draw::line(0, previousX, previousY, -1, x, 100 + y, LightBlue);
        previousX = x;
        previousY = 100 + y;
    }
    draw::step(DrawArrowDown, 272, 202, Brown, 7);
    draw::macro(217, 150, QStringLiteral("C6 R55 D48"));
    for (const auto& [x, y] :
         {std::pair{210, 35}, {210, 94}, {125, 118}, {125, 204}, {210, 204}, {289, 204}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    draw::dotLarge(inputX, 137, LightBlue);
    draw::dotLarge(inputX, 174, LightBlue);
    draw::dotLarge(static_cast<std::int16_t>(outputCapacitorX + 48), 94, LightBlue);
    draw::step(DrawEarth, 125, 204);

    // This stage is designed for a constant 12 V and 5 mA; the frequency and the three capacitors
    // are what it takes from the values.
    const TransistorAmplifierDesign d = transistorAmplifierDesign(12, 0.005f);
    // Overwrites the supply, current and resistors that DcAmplifier may have stored in the same
    // fields.
    values.SupplyVcc = d.supply;
    values.EmitterCurrent = d.emitterCurrent;
    values.CollectorResistor = d.collectorResistor;
    values.BaseCurrent = d.baseCurrent;
    values.BiasResistor1 = d.biasResistor1;
    values.BiasResistor2 = d.biasResistor2;
    draw::text(265, 20, QStringLiteral("Vcc = ") + FormatVoltage(d.supply), plainText(Grey));
    DrawDesignColumn(400, d,
                     {Grey, Green, Brown, Red, Brown, Green, Brown, Blue, Blue, LightRed, Magenta},
                     QStringLiteral("Rc = "), QStringLiteral("Re = "));

    const float frequency = values.SignalFrequency;
    // Each reactance is 1 / (2 x pi x f x C), as the formulas further down show: 10 µF at 1 kHz
    // comes to about 16 ohms.
    const TransistorReactances r = transistorReactances(
        frequency, values.InputCapacitor, values.OutputCapacitor, values.EmitterCapacitor);
    draw::text(400, 195, QStringLiteral("Frequency = ") + FormatFrequency(frequency, 0),
               plainText(LightBlue));
    draw::step(DrawCapacitorH, inputCapacitorX, 118, QStringLiteral("in"), LightRed,
               static_cast<double>(values.InputCapacitor), 0);
    draw::text(400, 210, QStringLiteral("Cin = ") + FormatCapacitance(values.InputCapacitor),
               plainText(LightRed));
    draw::text(400, 225, QStringLiteral("Xc in = ") + FormatResistance(r.input),
               plainText(LightRed));
    // Bridges the gap that opens when Cout has moved right; at 225 the length would be 0. At 233
    // it is 8 units.
    if (outputCapacitorX > 225)
        draw::line(0, 225, 94, 0, static_cast<float>(outputCapacitorX - 225), 0, Black);
    draw::step(DrawCapacitorH, outputCapacitorX, 94, QStringLiteral("out"), Green,
               static_cast<double>(values.OutputCapacitor), -1);
    draw::text(400, 240, QStringLiteral("Cout = ") + FormatCapacitance(values.OutputCapacitor),
               plainText(Green));
    draw::text(400, 255, QStringLiteral("Xc out = ") + FormatResistance(r.output),
               plainText(Green));
    draw::step(DrawCapacitorV, 289, 148, QStringLiteral("e"), Brown, values.EmitterCapacitor);
    draw::text(400, 270, QStringLiteral("CE = ") + FormatCapacitance(values.EmitterCapacitor),
               plainText(Brown));
    draw::text(400, 285, QStringLiteral("Xce = ") + FormatResistance(r.emitter), plainText(Brown));

    draw::text(160, 215,
               QStringLiteral("w = 2") + SpacedTimes + QStringLiteral("pi") + SpacedTimes +
                   QStringLiteral("freq"),
               plainText(LightBlue));
    draw::fraction(160, 235, QStringLiteral("Xc in"), QStringLiteral("1"),
                   QStringLiteral("w") + SpacedTimes + QStringLiteral("Cin"), plainText(LightRed));
    draw::fraction(160, 265, QStringLiteral("Xc out"), QStringLiteral("1"),
                   QStringLiteral("w") + SpacedTimes + QStringLiteral("Cout"), plainText(Green));
    draw::fraction(160, 295, QStringLiteral("Xce"), QStringLiteral("1"),
                   QStringLiteral("w") + SpacedTimes + QStringLiteral("CE"), plainText(Brown));

    useCalcbox();
    const QList<WorkedLine> lines = transistorReactanceLines(
        frequency, values.InputCapacitor, values.OutputCapacitor, values.EmitterCapacitor, r);
    // The first line stands alone, and the rest are a view into the same list, 30 units apart. The
    // list therefore has to be a named variable that outlives both calls, and it must not be
    // empty.
    draw::workedLine(10, 25, lines.first(), CalculationText);
    draw::workedLines(10, 50, std::span(lines).subspan(1), CalculationText, 30);
}
