// The AC power topic window: its sub-topic table, the amplifier, circuit, wave, triangle and
// phasor drawings, and their worked lines.
#include "topics/ac_quantities/ACpower.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/segment_chain.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/ac_quantities/ACpowerNotes.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"
#include "topics/ac_quantities/ac_page_text.h"
#include "topics/ac_quantities/ac_power_calculations.h"
#include "topics/ac_quantities/ac_printed_operand.h"

#include <algorithm>
#include <cmath>

namespace {

// The RL series power triangle rises from y 230 toward the circuit, whose inductor voltage
// reaches down to about y 152: a reactance that dwarfs the resistance would carry its upright
// side through the circuit's values, so its top stays at y 160 at the highest.
float inductiveTriangleLength(float R, float XL) {
    // Y grows downwards, so the highest point is the smallest y. The base at 230 must match the y
    // that drawSeriesPower hands to the RL triangle; move one and the limit of 230 - 160 = 70
    // units no longer fits the figure.
    constexpr float HighestTop = 160;
    // 180 is the length the RC triangle has in every case. The total is made of magnitudes so that
    // a negative resistance cannot cancel the reactance: -300 and 300 count as 600, not 0.
    return PhasorLengthWithin(180, XL, std::abs(R) + std::abs(XL), (230 - HighestTop) * YScale);
}

// The correction's phasor diagram has IC rising from y 230 toward the circuit, whose wires
// reach down to about y 190: IC ends at y 185 at the highest, its label below the wires.
float correctionDiagramLength(float IC, float IL, float IR) {
    // The baseline of 230 is the one PowerFactorCorrection passes to the phasor diagram, which
    // leaves IC 230 - 185 = 45 units of rise.
    constexpr float HighestTip = 185;
    // The total of the three magnitudes stands for the whole diagram, against which IC is weighed;
    // opposite signs must not shrink it.
    return PhasorLengthWithin(250, IC, std::abs(IC) + std::abs(IL) + std::abs(IR),
                              (230 - HighestTip) * YScale);
}

// Where a value printed beside a vertical component symbol at `symbolX` ends: the symbols
// print it `labelOffset` units right of their x, in their small label size.
int valueEndBesideSymbol(std::int16_t symbolX, int labelOffset, const QString& value) {
    // The width has to be taken at the size the text is drawn in, or the space reserved is wrong.
    // A symbol at x 180 with offset 11 and a value 30 units wide ends at 221.
    constexpr std::int16_t SymbolLabelSize = 7;
    return symbolX + labelOffset + draw::textWidth(value, plainText(Black, SymbolLabelSize));
}

// The x of the voltage arrows beside the series circuit's R and its C or L: x 240, or further
// right so that each arrow and the label that starts at it stand clear of the component values.
std::int16_t seriesArrowX(int resistanceEnd, int reactiveEnd) {
    // Both values end to the left of the arrows, so the further one decides. Ends at 221 and 250
    // give the larger of 240, 229 and 258, so both arrows move together to 258; ends up to 232
    // leave them at 240.
    constexpr int UsualX = 240;
    constexpr int Gap = 8;
    return static_cast<std::int16_t>(std::max({UsualX, resistanceEnd + Gap, reactiveEnd + Gap}));
}

// The current's label sits inside the circuit's loop under its top wire; one too long for the
// loop stands above that wire instead, where nothing else is drawn.
std::int16_t seriesCurrentLabelY(const QString& label) {
    // The loop is the current path that drawSeriesPower traces from x 85 to x 165 with its top at
    // y 35. A label starting at x 90 may therefore be 70 units wide and still end 5 units before
    // the right side.
    constexpr int LoopInsideEnd = 160;
    const bool fitsInside = 90 + draw::textWidth(label, plainText(Blue)) <= LoopInsideEnd;
    // y 37 is just under the loop's top at 35, and y 16 is above the outer wire at 30.
    return fitsInside ? 37 : 16;
}

// Where the power factor correction figure stands its load inductor and its capacitor, and
// where the load's box and the correction panel end: the usual places, or further right so
// that each component stands after the value printed beside the one before it and each box
// holds the values printed in it.
struct CorrectionLayout {
    // The usual places already obey the spacing that correctionLayout applies: the load ends 55
    // right of its inductor, the capacitor stands 25 beyond the load, and the panel ends 90 beyond
    // the capacitor.
    std::int16_t inductorX = 370;
    std::int16_t loadRight = 425;
    std::int16_t capacitorX = 450;
    std::int16_t panelRight = 540;
};

// Works from left to right, each place resting on the one before, so the order of the steps
// matters. If the resistance value ends at 380, the inductor goes to 388 and the load ends at 443
// or further. With an inductance value ending at 430 the capacitor is then at 468 and the panel
// ends at 558 or further.
CorrectionLayout correctionLayout(float R, float L, float C) {
    constexpr int Gap = 8;
    CorrectionLayout layout;
    // 300 is the x at which PowerFactorCorrection draws the load resistor. The label offsets 11,
    // 12 and 15, for resistor, inductor and capacitor, are also used by drawSeriesPower and must
    // follow the symbols if those change.
    const int resistanceEnd = valueEndBesideSymbol(300, 11, FormatResistance(R));
    layout.inductorX = static_cast<std::int16_t>(std::max(370, resistanceEnd + Gap));
    const int shift = layout.inductorX - 370;
    // Measured from the inductor's new place, not from 370, so that a long resistance value pushes
    // everything after it.
    const int inductanceEnd = valueEndBesideSymbol(layout.inductorX, 12, FormatInductance(L));
    // The load's box holds the inductor's value too.
    constexpr int BoxGap = 5;
    // The box keeps its usual 55 units past the inductor and grows beyond that only when the
    // inductance value would come within 5 units of its edge.
    layout.loadRight = static_cast<std::int16_t>(std::max(425 + shift, inductanceEnd + BoxGap));
    layout.capacitorX =
        static_cast<std::int16_t>(std::max({450, inductanceEnd + Gap, layout.loadRight + 25}));
    const int capacitanceEnd = valueEndBesideSymbol(layout.capacitorX, 15, FormatCapacitance(C));
    // The 90 units leave room for the three caption lines that start 10 right of the capacitor, so
    // the panel moves with the capacitor even when the capacitance value is short.
    layout.panelRight =
        static_cast<std::int16_t>(std::max({540, layout.capacitorX + 90, capacitanceEnd + Gap}));
    return layout;
}

// The x after rich text, which leaves the current point in the picture's frame.
std::int16_t afterRichText(double gap) {
    // Positions passed to the draw functions are counted from XOffset, so it has to come off here.
    // Use this after draw::richText; after plain text or a fraction, draw::afterLast is used
    // directly.
    return draw::afterLast(gap - XOffset);
}

// One cycle's worth of a wave about the axis at y 200 from x 150: `steps` points after the
// start on the axis, point k at x(k) and height amplitude × shape(k), shape taking degrees.
void drawWave(int steps, double (*x)(int), double amplitude, double (*shape)(double),
              std::int32_t colour) {
    // The lambda copies the two function pointers and the amplitude. Point k lies at k degrees, so
    // 360 steps make one cycle of the shape and 720 make two.
    draw::segmentChain(
        steps,
        [=](int k) {
            // The start is fixed because shape(0) need not be 0: a cosine begins at full height,
            // and this point gives it an upright stroke from the axis. It also keeps
            // halfUnitSteps(0), which is 149.5, out of the figure.
            if (k == 0)
                return QPointF(150, 200);
            // Subtracted because y grows downwards: a positive amplitude of 60 at 90 degrees of a
            // sine lands at y 140.
            return QPointF(x(k), 200 - amplitude * shape(k));
        },
        colour);
}

// Point 1 is at x 150 and point 360 at 329.5, one cycle in about 180 units. Dividing by 2.0 keeps
// the half units that integer division would drop.
double halfUnitSteps(int k) {
    return 150 + (k - 1) / 2.0;
}

// Half the step of halfUnitSteps, so 720 points end at x 330, in the same 180 units, and a shape
// drawn with it shows two cycles beside the other waves' one.
double quarterUnitSteps(int k) {
    return 150 + k / 4.0;
}

} // namespace

// The pairs built first are reused by several rows of the sub-topic table, so a caption or limit
// changed in one changes for each row that lists it. valuePairs is 5 because the longest row,
// power factor correction, has five entries.
ACpower::ACpower()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("AC POWER"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 5}) {
    using namespace ACpowerNotes;
    // Shared by the five sub-topics after the decibel ones.
    const ValuePair frequency{.caption = QStringLiteral("Frequency"),
                              .quantity = Quantity::Frequency,
                              .variable = values.SupplyFrequency,
                              .format = frequencyField};
    // The gain is the logarithm of their ratio: neither power can be 0.
    const std::vector<ValuePair> powers{
        {.caption = QStringLiteral("Power in"),
         .quantity = Quantity::Power,
         .variable = values.PowerIn,
         .above = 0},
        {.caption = QStringLiteral("Power out"),
         .quantity = Quantity::Power,
         .variable = values.PowerOut,
         .above = 0},
    };
    const ValuePair current{QStringLiteral("Current rms"), Quantity::Current, values.Irms};
    // The power factor row enters this same variable under the caption Rload, and does likewise
    // with the inductance and capacitance, so these quantities are common to the sub-topics and
    // not kept per row.
    const ValuePair resistance{QStringLiteral("Resistance R"), Quantity::Resistance,
                               values.ResistanceR};
    const ValuePair capacitance{QStringLiteral("Capacitance C"), Quantity::Capacitance,
                                values.CapacitanceC};
    const ValuePair inductance{QStringLiteral("Inductance L"), Quantity::Inductance,
                               values.InductanceL};
    // Each row ties a heading to the method that draws it and to the values that method reads, so
    // a value newly read by a drawing method needs an entry in its row before it can be typed in.
    // Only the last row has a set-up of its own.
    setSubTopics({
        {.heading = QStringLiteral("Amplifier Power Gain/Loss."),
         .draw = procedure(&ACpower::AmplifierPowerGain),
         .values = powers,
         .notes = AmplifierGain},
        {.heading = QStringLiteral("Power Levels Expressed in Decibels."),
         .draw = procedure(&ACpower::PowerLevelsInDecibels),
         .values = powers,
         .toolbar = PrintBit | CopyBit | NotesBit,
         .notes = PowerLevels},
        {.heading = QStringLiteral("RC Series Power."),
         .draw = procedure(&ACpower::RCseriesPower),
         .values = {current, resistance, capacitance, frequency},
         .notes = RcPower},
        {.heading = QStringLiteral("RL Series Power."),
         .draw = procedure(&ACpower::RLseriesPower),
         .values = {current, resistance, inductance, frequency},
         .notes = RlPower},
        {.heading = QStringLiteral("Capacitance Reactive Power."),
         .draw = procedure(&ACpower::CapacitiveReactivePower),
         .values = {{QStringLiteral("Voltage rms"), Quantity::PositiveVoltage, values.Vrms},
                    capacitance,
                    frequency},
         .notes = CapacitivePower},
        {.heading = QStringLiteral("Inductance Reactive Power."),
         .draw = procedure(&ACpower::InductiveReactivePower),
         .values = {current, inductance, frequency},
         .notes = InductivePower},
        {.heading = QStringLiteral("Power Factor Correction."),
         .draw = procedure(&ACpower::PowerFactorCorrection),
         .values = {{QStringLiteral("V rms"), Quantity::PositiveVoltage, values.Vrms},
                    frequency,
                    {QStringLiteral("Rload"), Quantity::Resistance, values.ResistanceR},
                    {QStringLiteral("Lload"), Quantity::Inductance, values.InductanceL},
                    {QStringLiteral("Compensation"), Quantity::Capacitance, values.CapacitanceC}},
         .notes = PowerFactor,
         .calcboxHeight = 300,
         .setUp = procedure(&ACpower::setUpPowerFactorCorrection)},
    });
}

// These figures go into the variables that the series and reactive sub-topics use too. They give
// XL = 2π × 50 × 2.5 = 785.4 ohms, so IR is 0.5A and IL 0.318A.
void ACpower::setUpPowerFactorCorrection() {
    // A mains supply feeding an inductive load.
    values.Vrms = 250;
    values.SupplyFrequency = 50;
    values.ResistanceR = 500;
    values.InductanceL = 2.5f;
    // At 50Hz this is 3183 ohms, so IC is 0.079A: IT falls from 0.593A to 0.555A and the power
    // factor rises from 0.84 to 0.90. IC overtakes IL at about 4.05µF, which leaves room to raise
    // C before the circuit turns capacitive.
    values.CapacitanceC = 1e-6f;
}

// ---- decibels ----

void ACpower::AmplifierPowerGain() {
    const float in = values.PowerIn;
    const float out = values.PowerOut;
    // The black box, 2 units right and down, is the shadow. It has to come before the panel, which
    // covers all of it but the right and bottom edges; the blue outline goes on last so that the
    // fill does not hide it.
    draw::line(0, 132, 52, 0, 150, 70, Black, QStringLiteral("BF"));
    draw::line(0, 130, 50, 0, 150, 70, LightCyan, QStringLiteral("BF"));
    draw::line(0, 130, 50, 0, 150, 70, Blue, QStringLiteral("B"));
    // Moves starting with B draw nothing. The path draws the two input leads from x 80 to 130 at y
    // 70 and 100, jumps the 150 units of the box, then draws the output leads between 280 and 330.
    draw::macro(80, 70, QStringLiteral("C1 R50 BL50 BD30 R50 BR150 R50 BU30 L50"));
    // The four terminals sit on the outer ends of the leads and are drawn after them, to lie on
    // top.
    draw::dotLarge(80, 70, ButtonFace);
    draw::dotLarge(80, 100, ButtonFace);
    draw::dotLarge(330, 70, ButtonFace);
    draw::dotLarge(330, 100, ButtonFace);
    draw::text(150, 75, QStringLiteral("Power Amplifier"), boldText(Blue, 10));
    draw::text(60, 80, QStringLiteral("Power in"), boldText(LightBlue));
    draw::text(300, 80, QStringLiteral("Power out"), boldText(LightRed));
    draw::text(270, 150, QStringLiteral("Power in = ") + FormatPower(in), boldText(LightBlue));
    draw::text(270, 170, QStringLiteral("Power out = ") + FormatPower(out), boldText(LightRed));
    // One worked line serves the figure, the formula and the calculations box, so the three cannot
    // disagree. With 1W in and 2W out the gain is 10 × log 2 = 3.01dB; with the powers exchanged
    // it is -3.01dB.
    const WorkedLine gain = acPowerGainWorkedLine(in, out);
    draw::text(270, 190, QStringLiteral("Power Gain/Loss.") + gain.text, boldText(Green));
    draw::text(300, 300, QStringLiteral("Note: Input and Output impedances are equal."),
               plainText(Black));
    draw::text(-20, 265, QStringLiteral("Gain / loss = "), boldText(Green));
    // Starts from where the text before it ended, so nothing may be drawn between the two. The
    // equals sign is hidden because that text already ends in one.
    draw::fraction(draw::afterLast(10), 265, gain.label, QStringLiteral("Power out"),
                   QStringLiteral("Power in"), boldText(Green), draw::Equals::Hidden);

    // From here on drawing goes to the calculations box with its own coordinates, so everything
    // belonging to the figure must come before this call.
    useCalcbox();
    draw::text(10, 30, QStringLiteral("Gain / loss = "), CalculationText);
    draw::workedLine(draw::afterLast(10), 30, gain, CalculationText);
}

void ACpower::PowerLevelsInDecibels() {
    const float in = values.PowerIn;
    const float out = values.PowerOut;
    // The three sections show one ratio in three forms, so it is worked once here. For 1W in and
    // 100W out they are 100, a logarithm of 2, and 20dB.
    const AcPowerLevels levels = acPowerLevels(in, out);
    const QString outText = acPowerOperandText(out);
    const QString inText = acPowerOperandText(in);
    draw::text(-20, 10, QStringLiteral("As a numerical ratio."), boldUnderlinedText(Blue, 10));
    const TextStyle ratioStyle = plainText(Blue, 10);
    draw::fraction(-20, 50, QStringLiteral("Power Gain"), QStringLiteral("Power out"),
                   QStringLiteral("Power in"), ratioStyle);
    // The ratio is built as a chain: names, then the powers as formatted values, then the bare
    // operands, then the result. Each link takes its x from the one before, so an insertion must
    // go into the chain or after it.
    draw::fraction(draw::afterLast(10), 50, Empty, acPowerText(out), acPowerText(in), ratioStyle);
    draw::fraction(draw::afterLast(10), 50, Empty, outText, inText, ratioStyle);
    draw::text(draw::afterLast(10), 50, QStringLiteral(" = ") + levels.ratioShown, ratioStyle);
    // Placed at a fixed x once the chain is complete, since drawing it earlier would move the
    // point the chain continues from.
    draw::text(300, 75,
               (levels.gain ? QStringLiteral("Represents a gain of ")
                            : QStringLiteral("Represents a loss of ")) +
                   levels.ratioShown,
               plainText(Black));

    draw::text(-20, 90, QStringLiteral("As a logarithmic ratio."), boldUnderlinedText(Red, 10));
    const TextStyle logStyle = plainText(Red, 10);
    draw::richText(-20, 130, QStringLiteral("Power Gain = Logsub(10)"), logStyle);
    // The two ways of finding the next x alternate through this line: afterRichText behind the
    // subscripted logarithm, draw::afterLast behind the fraction. Exchanging them shifts the rest
    // of the line by XOffset.
    draw::fraction(afterRichText(0), 130, QStringLiteral("("), outText, inText, logStyle,
                   draw::Equals::Hidden);
    draw::richText(draw::afterLast(5), 130, QStringLiteral(") = Logsub(10)"), logStyle);
    draw::text(afterRichText(0), 130,
               QStringLiteral("(") + levels.ratioInLogarithm + QStringLiteral(") = ") +
                   levels.logShown,
               logStyle);
    draw::text(300, 155, QStringLiteral("Logarithm to base 10"), plainText(Black));

    draw::text(-20, 170, QStringLiteral("Expressed in decibels."),
               boldUnderlinedText(LightRed, 10));
    const TextStyle decibelStyle = plainText(LightRed, 10);
    // The same chain as the logarithm line with the factor of 10 in front; a logarithm of 0.301
    // becomes 3.01dB.
    draw::richText(-20, 210, QStringLiteral("Power Gain dB = 10 ") + Times + QStringLiteral(" Log"),
                   decibelStyle);
    draw::fraction(afterRichText(0), 210, QStringLiteral("("), outText, inText, decibelStyle,
                   draw::Equals::Hidden);
    draw::richText(draw::afterLast(5), 210,
                   QStringLiteral(") = 10 ") + Times + QStringLiteral(" Log"), decibelStyle);
    draw::text(afterRichText(0), 210,
               QStringLiteral("(") + levels.ratioInLogarithm + QStringLiteral(") = ") +
                   levels.decibelsShown + QStringLiteral("dB"),
               decibelStyle);
    draw::textRight(500, 235,
                    QStringLiteral("Note : Log(") + FormatResultValue(levels.ratio) +
                        QStringLiteral(") is in bels, multiplied by 10 and called decibels."),
                    plainText(Black));
    // Power is V² / R, so with equal impedances R cancels and the power ratio equals the ratio of
    // the squared voltages.
    draw::fraction(120, 265,
                   QStringLiteral("N.B. When input and output impedances are the same.  Gain = "
                                  "10 ") +
                       Times + QStringLiteral(" Log"),
                   QStringLiteral("V") + Squared + QStringLiteral("out"),
                   QStringLiteral("V") + Squared + QStringLiteral("in"), plainText(Brown),
                   draw::Equals::Hidden);
    // The square leaves the logarithm as a factor of 2, which turns 10 into 20: Vout twice Vin
    // gives 20 × 0.301 = 6.02dB, the same as 10 × log 4.
    draw::fraction(
        120, 290,
        QStringLiteral("or as a voltage ratio the decibel value is doubled.  Gain = 20 ") + Times +
            QStringLiteral(" Log"),
        QStringLiteral("Vout"), QStringLiteral("Vin"), plainText(Brown), draw::Equals::Hidden);
    // The calculations button is off here: the ratios above are the working.
    useCalcbox();
}

// ---- series circuits ----

void ACpower::RCseriesPower() {
    drawSeriesPower(false);
}

void ACpower::RLseriesPower() {
    drawSeriesPower(true);
}

// Draws both series circuits, with the flag choosing symbol, colours, offsets and formulas. The
// text widths come first because they place the arrows, then the circuit and its values, the
// triangle, and last the calculations box. Besides drawing, it stores the supply voltage it finds
// in values.Vrms.
void ACpower::drawSeriesPower(bool inductive) {
    const float I = values.Irms;
    const float R = values.ResistanceR;
    const float F = values.SupplyFrequency;
    const std::int32_t sourceColour = inductive ? Red : LightBlue;
    const std::int32_t reactiveColour = inductive ? Magenta : LightRed;
    const QString componentText =
        inductive ? FormatInductance(values.InductanceL) : FormatCapacitance(values.CapacitanceC);
    // Resistor and reactive component share x 180, so the longer of their two printed values
    // settles one x for both voltage arrows.
    const std::int16_t arrowX =
        seriesArrowX(valueEndBesideSymbol(180, 11, FormatResistance(R)),
                     valueEndBesideSymbol(180, inductive ? 12 : 15, componentText));
    // The reach lines run from the circuit's right side out to the arrows.
    const QString reach = QString::number(arrowX - 180);
    // The reach is put into every %1 of the path by one arg call, so the lines out to the arrows
    // and back have equal length. With arrowX at 240 it is 60, and the lines run from x 182 to
    // 242.
    if (inductive) {
        // The outer wire leaves a gap of 110 units at x 180, from y 30 to 140, for the two
        // components, and one on the left between y 70 and 100 for the source.
        draw::macro(80, 70, QStringLiteral("C0 u40 r100 bd110 l100 u40"));
        draw::macro(85, 70,
                    QStringLiteral("C1 U35 R80 D100 L80 U35 C6 BR97 BU70 R%1 BD53 L%1 C5 BD3 R%1 "
                                   "BD50 L%1")
                        .arg(reach));
    } else {
        // The gap on the right is 113 here against 110 for the inductor, and the path below is 3
        // units deeper to match, so the two paths have to be changed together.
        draw::macro(80, 70, QStringLiteral("c0 u40 r100 bd113 l100 u40"));
        draw::macro(85, 70,
                    QStringLiteral("C1 U35 R80 D103 L80 U35 C6 BR97 BU70 R%1 BD53 L%1 C12 BD3 R%1 "
                                   "BD51 L%1")
                        .arg(reach));
    }
    draw::text(55, 80, QStringLiteral("V"), plainText(sourceColour));
    draw::step(DrawSineSymbol, 70, 87, 12.0f, sourceColour, 0);
    const QString currentText = FormatCurrent(I);
    // The whole label, with its "I = ", is what seriesCurrentLabelY measures, since that is what
    // must fit in the loop.
    const QString currentLabel = QStringLiteral("I = ") + currentText;
    draw::text(90, seriesCurrentLabelY(currentLabel), currentLabel, plainText(Blue));
    draw::text(400, 55, QStringLiteral("Irms = ") + currentText, boldText(Blue));
    draw::step(DrawResistorV, 180, 30, Empty, Brown, R);
    const AcSeriesPower power = inductive ? acPowerRlSeries(I, R, values.InductanceL, F)
                                          : acPowerRcSeries(I, R, values.CapacitanceC, F);
    // The texts for the voltages, angle and working come from the same result as the figures
    // beside them. One amp through 300 ohms with a reactance of 400 ohms gives 300V and 400V, a
    // 500V supply and an angle of 53.1°.
    const AcSeriesPowerWorkedLines lines = acPowerSeriesWorkedLines(I, R, power);
    draw::step(DrawVerticalLabelArrow, arrowX, inductive ? 83 : 85, 18, Brown, 0,
               lines.resistiveVoltageText, 0, -1);
    draw::text(400, 70, QStringLiteral("R = ") + FormatResistance(R), boldText(Brown));
    if (inductive) {
        draw::step(DrawInductorV, 180, 85, 0, Empty, 3, Magenta, values.InductanceL);
        draw::text(400, 85, QStringLiteral("L = ") + componentText, boldText(Magenta));
    } else {
        draw::step(DrawCapacitorV, 180, 86, Empty, LightRed, values.CapacitanceC);
        draw::text(400, 85, QStringLiteral("C = ") + componentText, boldText(LightRed));
    }
    const QString frequencyText = FormatFrequency(F, 0);
    draw::text(400, 100, QStringLiteral("Freq = ") + frequencyText, boldText(Red));
    draw::step(DrawVerticalLabelArrow, arrowX, inductive ? 136 : 140, inductive ? 16 : 18,
               reactiveColour, 0, lines.reactiveVoltageText, 0, -1);
    draw::text(400, 115,
               (inductive ? QStringLiteral("Angle = ") : QStringLiteral("Angle ø = ")) +
                   lines.angleText,
               boldText(Grey));
    // Vrms is a result here, although the capacitive reactive and power factor sub-topics take it
    // as an entry. The working is in double and the variable is a Single, hence the conversion
    // that turns a value beyond its range into infinity.
    values.Vrms = singleOrInfinity(power.supplyVoltage);
    draw::text(400, 40, QStringLiteral("Vrms = ") + lines.supplyVoltageText,
               boldText(sourceColour));
    // For the 1A, 300 ohm and 400 ohm example: true power 300W, apparent power 500VA and reactive
    // power 400VAr, which again form a right-angled triangle.
    draw::text(400, 130, QStringLiteral("True = ") + FormatPower(power.truePower), boldText(Brown));
    draw::text(400, 145, QStringLiteral("Appar = ") + FormatApparentPower(power.apparentPower),
               boldText(inductive ? LightRed : LightBlue));
    draw::text(400, 160, QStringLiteral("React = ") + FormatApparentPower(power.reactivePower),
               boldText(reactiveColour));
    const std::int32_t reactanceColour = inductive ? LightBlue : Green;
    draw::text(400, 175, QStringLiteral("Reactance of ") + componentText,
               boldText(reactanceColour));
    draw::text(400, 190,
               QStringLiteral("@ ") + frequencyText + QStringLiteral(" = ") +
                   FormatResistance(power.reactance),
               boldText(reactanceColour));
    // The sides are given as resistance and reactance but labelled as voltages: one current flows
    // through both, so the voltages stand in the same proportion. Only the RL triangle, which
    // rises toward the circuit, has its length limited.
    draw::step(DrawVectorTriangle, 220, inductive ? 230 : 180,
               inductive ? inductiveTriangleLength(R, singleOrInfinity(power.reactance)) : 180.0f,
               R, singleOrInfinity(power.reactance), Brown, reactiveColour,
               inductive ? Red : LightBlue, QStringLiteral("VR(True)"),
               inductive ? QStringLiteral("VL(Reactive)") : QStringLiteral("VC(Reactive)"),
               QStringLiteral("V(Apparent)"), inductive ? -1 : 0);
    const QString reactiveName = inductive ? QStringLiteral("VL") : QStringLiteral("VC");
    draw::text(-20, 245,
               QStringLiteral("True Power = I") + Squared + QStringLiteral(" ") + Times +
                   (inductive ? QStringLiteral(" R") : QStringLiteral(" R ")),
               boldText(Brown));
    // The root is the supply voltage, as VR and the reactive voltage are at right angles and
    // cannot simply be added: 300V and 400V make 500V, not 700V.
    draw::step(PrintSquareRoot, -20, 270, 8, QStringLiteral("Apparent Power = I ") + Times + " ",
               inductive ? LightRed : LightBlue, 0,
               reactiveName + Squared + QStringLiteral(" + VR") + Squared, -1);
    // The sine picks out the part of V that is at right angles to I: 500V × 1A × 0.8 = 400VAr in
    // the same example.
    draw::text(-20, 295,
               QStringLiteral("Reactive Power = V ") + Times + QStringLiteral(" I ") + Times +
                   QStringLiteral(" Sin ") + PhaseSign + DegreeSign,
               boldText(reactiveColour));

    useCalcbox();
    draw::text(10, 25, lines.truePower, CalculationText);
    // The root symbol leaves the current point behind its term, and the result is drawn from
    // there, so the two calls must stay adjacent.
    draw::step(PrintSquareRoot, 10, 50, 8, lines.apparentLabel, LightBlue, 0, lines.apparentTerm,
               0);
    draw::text(draw::afterLast(5), 50, lines.apparentResult, CalculationText);
    draw::text(10, 75, lines.reactivePower, CalculationText);
}

// ---- reactive power ----

void ACpower::CapacitiveReactivePower() {
    drawReactivePower(false);
}

void ACpower::InductiveReactivePower() {
    drawReactivePower(true);
}

// The two cases start from opposite ends: the inductor is given its current and the voltage
// follows as I × XL, the capacitor is given its voltage and the current follows as V / Xc. The
// order of the value column and the choice of waves both follow from this.
void ACpower::drawReactivePower(bool inductive) {
    const float F = values.SupplyFrequency;
    const AcReactivePower power = inductive
                                      ? acPowerInductive(values.Irms, values.InductanceL, F)
                                      : acPowerCapacitive(values.Vrms, values.CapacitanceC, F);
    const std::int32_t sourceColour = inductive ? LightBlue : Red;
    // The capacitor's path breaks for 55 units and then draws 3 more, a short lead below the
    // symbol; the inductor's breaks for the whole 57.
    draw::macro(180, 40,
                inductive ? QStringLiteral("u10 r100 bd57 l100 u10")
                          : QStringLiteral("c0 u10 r100 bd55 d3 l100 u10"));
    draw::macro(185, 37, QStringLiteral("C1 U3 R82 D50 L82 U3"));
    draw::text(250, 35, QStringLiteral("I"), plainText(Blue));
    draw::text(145, 45, QStringLiteral("V"), plainText(sourceColour));
    draw::step(DrawSineSymbol, 165, 60, 12.0f, sourceColour, 0);
    // The values in double, as the worked lines take them: beyond a Single's range they read in
    // exponent form rather than "undefined".
    const QString voltageLine = QStringLiteral("Vrms = ") + FormatVoltage(power.workedVoltage);
    const QString currentLine = QStringLiteral("Irms = ") + FormatCurrent(power.workedCurrent);
    struct ValueLine {
        std::int16_t y;
        QString text;
        std::int32_t colour;
    };
    // The lines are collected before any is drawn because the column's x depends on the widest.
    // Their y values run from 50 to 150 in steps of 20, with the entered quantity at the top and
    // the one found from it at 130.
    std::vector<ValueLine> valueLines;
    if (inductive) {
        valueLines.push_back({50, currentLine, Blue});
        draw::step(DrawInductorV, 280, 30, 0, Empty, 3, LightRed, values.InductanceL);
        valueLines.push_back(
            {70, QStringLiteral("L = ") + FormatInductance(values.InductanceL), LightRed});
    } else {
        valueLines.push_back({50, voltageLine, Green});
        draw::step(DrawCapacitorV, 280, 30, Empty, LightRed, values.CapacitanceC);
        valueLines.push_back(
            {70, QStringLiteral("C = ") + FormatCapacitance(values.CapacitanceC), LightRed});
    }
    valueLines.push_back(
        {90, QStringLiteral("Freq = ") + FormatFrequency(F, 0), inductive ? Green : Magenta});
    valueLines.push_back(
        {110,
         (inductive ? QStringLiteral("Reactance L = ") : QStringLiteral("Reactance C = ")) +
             FormatResistance(power.workedReactance),
         LightRed});
    if (inductive)
        valueLines.push_back({130, voltageLine, LightBlue});
    else
        valueLines.push_back({130, currentLine, Blue});
    const std::int32_t formulaColour = inductive ? Grey : Brown;
    valueLines.push_back({150,
                          QStringLiteral("Reactive Power = ") + FormatApparentPower(power.power),
                          formulaColour});
    // The column moves left only as far as its longest line needs to end inside the picture.
    int widest = 0;
    for (const ValueLine& line : valueLines)
        widest = std::max<int>(widest, RichTextWidth(line.text, 8, -1));
    // The picture's right edge, brought into the coordinates the draw functions take by removing
    // XOffset, less a margin of 5.
    const double rightEdge = Picture1->ScaleLeft() + Picture1->ScaleWidth() - XOffset - 5;
    // With an edge at 600, a widest line of 120 leaves the column at 450 and one of 170 moves it
    // to 430. All lines share this x, so they stay aligned.
    const auto columnX = static_cast<std::int16_t>(std::min(450.0, rightEdge - widest));
    for (const ValueLine& line : valueLines)
        draw::text(columnX, line.y, line.text, boldText(line.colour));
    // The axes meet at (150, 200), the point drawWave starts from; the upright one reaches from y
    // 120 to 280.
    draw::line(0, 150, 200, 0, 200, 0, Black);
    draw::line(0, 150, 120, 0, 0, 160, Black);
    // The voltage and current over one cycle, the power at twice their frequency, all three
    // shrunk together where the tallest would leave the 80 units of axis each side.
    const double powerWave = 0.707 * power.currentWave + power.voltageWave;
    // Magnitudes are compared, since a negative wave reaches just as far on the other side of the
    // axis.
    const double tallest = std::max({std::abs(double(power.currentWave)),
                                     std::abs(double(power.voltageWave)), std::abs(powerWave)});
    constexpr double AxisHalfHeight = 80;
    // Waves of 100 for current and 50 for voltage give a power wave of 70.7 + 50 = 120.7, so the
    // factor is 80 / 120.7 = 0.663 and they are drawn 66.3, 33.1 and 80 high. Waves that fit keep
    // their size, and a flat figure never reaches the division.
    const double fit = tallest > AxisHalfHeight ? AxisHalfHeight / tallest : 1;
    const double currentWave = fit * power.currentWave;
    const double voltageWave = fit * power.voltageWave;
    // In an inductor the voltage leads the current by 90 degrees, so the voltage takes the cosine
    // and the current the sine. In the capacitor the current leads and the shapes are exchanged.
    if (inductive) {
        drawWave(360, halfUnitSteps, currentWave, vb::sinDegrees, Blue);
        drawWave(360, halfUnitSteps, voltageWave, vb::cosDegrees, LightBlue);
    } else {
        drawWave(360, halfUnitSteps, voltageWave, vb::sinDegrees, Green);
        drawWave(360, halfUnitSteps, currentWave, vb::cosDegrees, Blue);
    }
    // Twice the points at half the spacing put two cycles over the same width. Sine times cosine
    // is half the sine of the doubled angle, so the power swings equally above and below the axis
    // and averages zero over a cycle.
    drawWave(720, quarterUnitSteps, fit * powerWave, vb::sinDegrees, Red);
    const QString reactanceName = inductive ? QStringLiteral("XL") : QStringLiteral("Xc");
    draw::fraction(-20, 240, QStringLiteral("Rp"), QStringLiteral(" Vrms") + Squared, reactanceName,
                   boldText(formulaColour));
    const QString viFormula = QStringLiteral("Vrms ") + Times + QStringLiteral(" Irms");
    const QString ixFormula =
        QStringLiteral("Irms") + Squared + QStringLiteral(" ") + Times + " " + reactanceName;
    if (inductive) {
        draw::text(-20, 265, QStringLiteral("Rp = ") + viFormula, boldText(formulaColour));
        draw::text(-20, 290, QStringLiteral("Rp = ") + ixFormula, boldText(formulaColour));
    } else {
        draw::text(-20, 270, QStringLiteral("Rp = "), boldText(formulaColour));
        draw::text(draw::afterLast(10), 270, viFormula, boldText(formulaColour));
        draw::text(-20, 295, QStringLiteral("Rp = "), boldText(formulaColour));
        draw::text(draw::afterLast(10), 295, ixFormula, boldText(formulaColour));
    }

    useCalcbox();
    draw::workedLines(10, 25, acPowerReactiveWorkedLines(power, inductive), CalculationText);
}

// ---- power factor correction ----

void ACpower::PowerFactorCorrection() {
    // Draws a load of R and L in parallel with a correcting capacitor, all across the same V. The
    // capacitor's current opposes the inductor's, so IT is the root of IR² + (IL - IC)². The
    // layout is found first where texts decide it, and boxes go down before the wires and symbols
    // that lie on them.
    const float V = values.Vrms;
    const float F = values.SupplyFrequency;
    const float R = values.ResistanceR;
    const float L = values.InductanceL;
    const float C = values.CapacitanceC;
    const AcPowerFactor pf = acPowerFactorCorrection(V, F, R, L, C);
    const AcPowerFactorWorkedLines lines = acPowerFactorWorkedLines(V, F, R, L, C);
    // Each current stands over its component; one pushed on by a long current before it keeps
    // a space's gap (texts are measured trimmed, so a space is measured between two letters).
    const int space = draw::textWidth(QStringLiteral("a a"), boldText(Green)) -
                      draw::textWidth(QStringLiteral("aa"), boldText(Green));
    // Reads the end of the text drawn last, so it must be called straight after the current it
    // follows. If that text ends before x, the component's own place wins.
    const auto afterCurrent = [&](int x) {
        return static_cast<std::int16_t>(std::max<int>(x, draw::afterLast(space)));
    };
    draw::text(210, 10, QStringLiteral("IR = ") + lines.irText, boldText(Green));
    draw::text(afterCurrent(320), 10, QStringLiteral("IL = ") + lines.ilText, boldText(LightRed));
    // Worked out between two of the current labels without harm to the chain, because it measures
    // texts and draws none.
    const CorrectionLayout layout = correctionLayout(R, L, C);
    draw::text(afterCurrent(layout.capacitorX), 10, QStringLiteral("IC = ") + lines.icText,
               boldText(LightBlue));
    draw::text(50, 135, QStringLiteral("V = ") + FormatVoltage(V), boldText(Brown));
    const QString& itText = lines.itText;
    draw::text(300, 240, QStringLiteral("Resultant IT = ") + itText, boldText(Blue));
    // The IT arrow's head stays short of the wattmeter, whatever the current's length.
    draw::step(DrawHorizontalLabelArrow, 10, 30, 60, Blue, QStringLiteral("IT = ") + itText, 0, -1);
    draw::text(300, 260, QStringLiteral("Phase Angle = ") + lines.angleText, boldText(Blue));
    draw::step(DrawPhasorDiagram, 50, 230, correctionDiagramLength(pf.ic, pf.il, pf.ir), pf.ic,
               pf.il, pf.ir, LightBlue, LightRed, Green, Blue, QStringLiteral("IC"),
               QStringLiteral("IL"), QStringLiteral("IR"), QStringLiteral("IT"));
    // The correction panel and the load, each on its shadow.
    const std::int16_t capacitorX = layout.capacitorX;
    // The panel starts at x 320, so its usual width is 540 - 320 = 220. The shadow has the same
    // size and goes down first.
    const std::int16_t panelWidth = layout.panelRight - 320;
    draw::line(0, 322, 32, 0, panelWidth, 160, Black, QStringLiteral("BF"));
    draw::line(0, 320, 30, 0, panelWidth, 160, LightCyan, QStringLiteral("BF"));
    draw::step(DrawCapacitorV, capacitorX, 83, Empty, LightBlue, C);
    // Runs from the junction at (336, 46) to the capacitor, down to it, past a gap of 39 for the
    // symbol, and back along y 175 to x 330. Both lengths follow capacitorX: at 450 they are 114
    // and 120.
    draw::macro(336, 46,
                QStringLiteral("c0 r%1 d45 bd39 d45 l%2")
                    .arg(QString::number(capacitorX - 336), QString::number(capacitorX - 330)));
    draw::text(capacitorX + 10, 136, QStringLiteral("Power Factor"), plainText(LightBlue));
    draw::text(capacitorX + 10, 147, QStringLiteral("Correction"), plainText(LightBlue));
    draw::text(capacitorX + 10, 158, QStringLiteral("Circuit."), plainText(LightBlue));
    const std::int16_t inductorX = layout.inductorX;
    // The load's box starts at x 280 and is drawn after the panel, so it covers the part of the
    // panel it overlaps. Its usual width is 145.
    const std::int16_t loadWidth = layout.loadRight - 280;
    draw::line(0, 282, 62, 0, loadWidth, 100, Black, QStringLiteral("BF"));
    draw::line(0, 280, 60, 0, loadWidth, 100, ButtonFace, QStringLiteral("BF"));
    // Moved by half the inductor's shift, to stay about midway as the box widens: an inductor at
    // 390 puts the label at 370.
    draw::text(360 + (inductorX - 370) / 2, 145, QStringLiteral("Load"), plainText(Black));
    draw::step(DrawResistorV, 300, 83, QStringLiteral("load"), Green, R);
    draw::step(DrawInductorV, inductorX, 83, 0, QStringLiteral("load"), 3, LightRed, L);
    // The distance from the resistor's wire at x 302 to the inductor, usually 68. It is used out
    // along the top and back along the bottom, so the path returns to the middle lead whatever the
    // inductor's place.
    const QString loadSpan = QString::number(inductorX - 302);
    // One path from the upper supply terminal at (42, 90) round to the lower one at (42, 131). The
    // nu129 stroke draws up from (217, 175) to the top wire and returns, which adds the
    // wattmeter's voltage lead without breaking the path.
    draw::macro(42, 90,
                QStringLiteral("c0 u44 r294 d37 l34 r%1 bd55 l%1 r34 d37 l119 nu129 l175 u44")
                    .arg(loadSpan));
    draw::step(DrawSineSymbol, 27, 110, 12.0f, Brown, 0);
    // The wattmeter's current is IR as its line works it, in double: 1E+30 V across 1E-30 ohms
    // drives 1E+60 A, past a Single.
    const double volts = entryOperand(V).value;
    draw::step(DrawWattmeterDouble, 170, 60, volts / entryOperand(R).value, volts);
    // The dots mark where the branches join the wires traced above, and the larger two the supply
    // terminals, so they must move with those paths.
    draw::dot(336, 46, Black);
    draw::dot(336, 83, Black);
    draw::dot(336, 138, Black);
    draw::dot(336, 175, Black);
    draw::dot(217, 175, Black);
    draw::dotLarge(42, 90, Brown);
    draw::dotLarge(42, 131, Brown);
    const TextStyle formulaStyle = boldText(Grey);
    // V stands above and below the line and cancels, which leaves IR / IT. For the set-up values
    // that is 0.5 / 0.555 = 0.90.
    draw::fraction(300, 290, QStringLiteral("Power Factor"), QStringLiteral("V ") + Times + " IR",
                   QStringLiteral("V ") + Times + " IT", formulaStyle);
    draw::fraction(draw::afterLast(5), 290, Empty, QStringLiteral("IR"), QStringLiteral("IT"),
                   formulaStyle);
    draw::text(draw::afterLast(10), 290, QStringLiteral(" = ") + lines.powerFactorText,
               formulaStyle);

    useCalcbox();
    draw::text(10, 25, lines.xl, CalculationText);
    // One y for each of the worked fractions. The loop is bounded by the number of fractions, not
    // of rows, so a fraction added to the working needs a row added here.
    const std::int16_t fractionRows[] = {55, 90, 120, 150};
    for (std::size_t k = 0; k < lines.fractions.size(); ++k)
        draw::workedLine(10, fractionRows[k], lines.fractions[k], CalculationText);
    draw::step(PrintSquareRoot, 10, 180, 8, QStringLiteral("IT"), LightBlue, -1, lines.itTerm, 0);
    draw::text(draw::afterLast(10), 180, lines.itResult, CalculationText);
    draw::workedLine(10, 210, lines.angle, CalculationText);
    // The chain repeats the figure's formula with its operands: V × IR over V × IT, then the ratio
    // of the currents, then the result. As in the figure, each part starts where the one before it
    // ended.
    draw::fraction(10, 245, lines.powerFactor.label, lines.powerFactor.numerator,
                   lines.powerFactor.denominator, CalculationText);
    draw::fraction(draw::afterLast(5), 245, Empty, lines.currentRatio.numerator,
                   lines.currentRatio.denominator, CalculationText);
    draw::text(draw::afterLast(10), 245, lines.currentRatio.text, CalculationText);
    // Makes the figure the drawing target again after the calculations box, before the warning is
    // raised.
    CurrentPicture = Picture1;

    // Over-correction: told once the figure and its working are drawn.
    if (pf.capacitive)
        warnAfterRedraw(
            QStringLiteral("The circuit has become capacitive, you should reduce the value of C"),
            QStringLiteral("Input error."));
}

KORVANE_WINDOW_FACTORY(ACpower)
