// The transistor configurations topic window: its sub-topic table, the lower range limits, the
// switch and chart step, and the follower, biasing and level-shift drawings.
#include "topics/transistor_circuits/TransistorConfigurations.h"

#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/kept_state.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/semiconductor_devices/result_unit_text.h"
#include "topics/transistor_circuits/TransistorConfigurationsNotes.h"
#include "topics/transistor_circuits/label_clearance.h"
#include "topics/transistor_circuits/transistor_configurations_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

// The position, counted from zero, of "Bias and Stabilisation." in the constructor's sub-topic
// table. Moving, adding or removing a row before it means changing this number, or the lower
// limits apply to the wrong sub-topic.
constexpr std::int16_t StabilisationSubTopic = 5;

// The lower limits of the bias and stabilisation values, held after the upper ones.
struct LowerLimit {
    // Position of the value among the sub-topic's value pairs, which is also the index of its
    // input label and of its entry in the variables array of InputLabel_Change.
    int index;
    float limit;
};
// Together with the upper limits in the sub-topic table these hold Vs to 3 to 15 V, VBE to 0.65 to
// 0.75 V and the gain to 50 to 150. A value equal to a limit is accepted.
constexpr LowerLimit StabilisationLowerLimits[] = {{0, 3}, {1, 0.65f}, {2, 50}};

} // namespace

// Passes the window's fixed layout to the base class, then describes the sub-topics as a table of
// drawing procedures, values, notes and trigger handlers. The four value pairs match the longest
// row, the common emitter amplifier with R1 to R4; a row with more values needs a larger count
// here.
TransistorConfigurations::TransistorConfigurations()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("TRANSISTOR CONFIGURATIONS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .triggers = 3,
                   .fillsChart = true,
                   .xOffset = 60}) {
    using Q = Quantity;
    using namespace TransistorConfigurationsNotes;
    Values& v = values;
    // For the two sub-topics whose drawings never call useCalcbox, the biasing voltage and the
    // level shift.
    const int withoutCalcs = PrintBit | CopyBit | NotesBit;
    // Takes the variable by reference, so that the pair is built from the member of values itself
    // and not from a copy local to the lambda. Without a limit or format the pair gets the empty
    // optional and the null formatter.
    const auto positive = [](const QString& caption, Q quantity, float& variable,
                             std::optional<InputLimit> limit = std::nullopt,
                             ValueFormatter format = nullptr) {
        return ValuePair{.caption = caption,
                         .quantity = quantity,
                         .variable = variable,
                         .format = format,
                         .limit = limit,
                         .magnitude = true};
    };
    // The order of the rows gives the sub-topic numbers, and the order inside .values gives the
    // label indexes that InputLabel_Change relies on. GainHfe appears in two rows, so the input
    // impedance and the stabilisation sub-topics work on one number, though just the second row
    // gives it limits.
    setSubTopics({
        {.heading = QStringLiteral("Emitter Follower Configuration."),
         .draw = procedure(&TransistorConfigurations::DrawEmitterFollower),
         .values = {positive(QStringLiteral("DC Bias Vin"), Q::PositiveVoltage, v.DCBiasVin,
                             InputLimit{12, -1})},
         .notes = EmitterFollower},
        {.heading = QStringLiteral("Input Impedance."),
         .draw = procedure(&TransistorConfigurations::DrawInputImpedance),
         .values = {positive(QStringLiteral("Gain hFE"), Q::PositiveDecimalNumber, v.GainHfe,
                             std::nullopt, plainDecimal),
                    positive(QStringLiteral("Re"), Q::Resistance, v.EmitterRe)},
         .notes = InputImpedance},
        {.heading = QStringLiteral("Transistor Biasing Voltage."),
         .draw = procedure(&TransistorConfigurations::DrawBiasingVoltage),
         .values = {positive(QStringLiteral("Bias Voltage"), Q::PositiveVoltage, v.BiasVoltage,
                             InputLimit{5, -1})},
         .toolbar = withoutCalcs,
         .notes = BiasingVoltage},
        {.heading = QStringLiteral("Shifting the DC Bias Level."),
         .draw = procedure(&TransistorConfigurations::DrawDcLevelShift),
         .toolbar = withoutCalcs,
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&TransistorConfigurations::switchCaptions),
         .notes = LevelShift,
         .trigger = procedure(&TransistorConfigurations::flipSwitch)},
        {.heading = QStringLiteral("Common Emitter Amplifier."),
         .draw = procedure(&TransistorConfigurations::DrawCommonEmitterAmplifier),
         .values = {positive(QStringLiteral("R1"), Q::Resistance, v.ResistorR1),
                    positive(QStringLiteral("R2"), Q::Resistance, v.ResistorR2),
                    positive(QStringLiteral("R3"), Q::Resistance, v.ResistorR3),
                    positive(QStringLiteral("R4"), Q::Resistance, v.ResistorR4)},
         .notes = CommonEmitter,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Bias and Stabilisation."),
         .draw = procedure(&TransistorConfigurations::DrawBiasStabilisation),
         .values = {positive(QStringLiteral("Vs"), Q::PositiveVoltage, v.SupplyVs,
                             InputLimit{15, -1}),
                    positive(QStringLiteral("VBE"), Q::PositiveVoltage, v.VoltageVbe,
                             InputLimit{0.75, -1}),
                    positive(QStringLiteral("Gain hFE"), Q::PositiveIntegerNumber, v.GainHfe,
                             InputLimit{150, -1}, plainDecimal)},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit | GraphBit,
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&TransistorConfigurations::graphCaptions),
         .notes = BiasStabilisation,
         .calcboxHeight = 267,
         .trigger = procedure(&TransistorConfigurations::nextGraph)},
    });
}

// Hands out a reference, so flipSwitch and nextGraph change the kept record itself; a copy taken
// from it would lose their changes.
TransistorConfigurations::KeptState& TransistorConfigurations::kept() {
    return keptState<KeptState>(formName());
}

// Adds the lower limits to the base class's handling of a changed value. The table is searched for
// the changed label's index, and just a value below its limit is acted on: a VBE of 0.5 is limited
// to 0.65, while 0.7 passes untouched. The test is written as a negated "less than", so a value
// that is not a number is skipped as well.
void TransistorConfigurations::InputLabel_Change(int index) {
    if (IgnoreInputChange != 0)
        return;
    // The base class goes first because the check below reads the variables, which have to hold
    // the new entry by then.
    TopicWindow::InputLabel_Change(index);
    // Label indexes are reused by the other sub-topics. Index 0 is also the follower's DC Bias
    // Vin, where 2 V is a valid entry and must not be raised to the 3 V minimum of Vs.
    if (SubTopic[FormNumber] != StabilisationSubTopic)
        return;
    // The order has to match both the indexes in StabilisationLowerLimits and the value pairs of
    // the sub-topic's row.
    float* const variables[] = {&values.SupplyVs, &values.VoltageVbe, &values.GainHfe};
    for (const LowerLimit& lower : StabilisationLowerLimits) {
        float& variable = *variables[lower.index];
        if (lower.index != index || !(variable < lower.limit))
            continue;
        // The value is limited through its own label; without that label it stays as typed.
        vb::Label* label = nullptr;
        // If the lookup fails the pointer stays null, and the limiting step below is passed over.
        vb::skipOnError([&] { label = &InputLabel[index]; });
        if (label != nullptr) {
            // The label and the kind of value are set before the call because LimitInput's own
            // arguments name neither. The gain is entered as a whole number, the other two values
            // as voltages.
            CurrentInputLabel = label;
            InputType =
                keywordOf(index == 2 ? Quantity::PositiveIntegerNumber : Quantity::PositiveVoltage);
            // A failure while limiting is absorbed here, so that control still reaches results().
            vb::skipOnError([&] { LimitInput(variable, lower.limit, 2); });
        }
        // Runs for any value found too low, whether or not its label was there, so the results are
        // worked out again from what the variable now holds.
        results();
    }
}

// Swaps between 0 and -1, the number used for "true" here; any other non-zero value would also go
// back to 0. The index is not needed, as the sub-topic shows a single trigger.
void TransistorConfigurations::flipSwitch(int index) {
    Q_UNUSED(index);
    kept().SwitchS1Up = kept().SwitchS1Up == 0 ? std::int16_t(-1) : std::int16_t(0);
}

// Steps 0, 1, 2 and back to 0. The limit of 2 goes with the three captions in graphCaptions, so a
// further graph means changing both.
void TransistorConfigurations::nextGraph(int index) {
    Q_UNUSED(index);
    const int next = kept().GraphStep + 1;
    kept().GraphStep = static_cast<std::int16_t>(next > 2 ? 0 : next);
}

// The caption names the position the next click will bring, not the present one: with the switch
// up the button reads "S1 DOWN".
QStringList TransistorConfigurations::switchCaptions() const {
    return {kept().SwitchS1Up != 0 ? QStringLiteral("S1 DOWN") : QStringLiteral("S1 UP")};
}

// A step outside the list gives an empty caption instead of an access beyond its end. The list is
// static, so it is built once and not at each call.
QStringList TransistorConfigurations::graphCaptions() const {
    static const QStringList captions{QStringLiteral("Graph Vs Change"),
                                      QStringLiteral("Graph VBE Spread"),
                                      QStringLiteral("Graph hFE Spread")};
    const int step = kept().GraphStep;
    return {step >= 0 && step < captions.size() ? captions[step] : QString()};
}

// ---- emitter follower and input impedance ----

void TransistorConfigurations::DrawEmitterFollower() {
    // The macro is a string of pen moves: l, r, u and d draw, a leading b moves without drawing,
    // and a leading n draws and returns to the start. From (149,50) it draws right to x 399, comes
    // back to 319, goes down to y 85 and skips 75 to y 160, leaving room for the transistor. The
    // dots below sit on points of this path, so a changed length has to be carried over to them
    // and to the parts.
    draw::macro(149, 50, QStringLiteral("c0 r250 l80 d35 bd75 nr80 bd57 r80 l250 bu97 r150"));
    draw::step(DrawNpnTransistor, 250, 120, QString());
    draw::step(DrawResistorV, 319, 160, QStringLiteral("1"), Green, 1000.0f);
    draw::dotLarge(145, 120, Red);
    draw::dotLarge(145, 217, Red);
    draw::dotLarge(403, 160, Blue);
    draw::dotLarge(403, 217, Blue);
    // The first entry is spelled out as a std::pair because it fixes the element type of the list;
    // the plain braces after it are converted to that type.
    for (const auto& [x, y] : {std::pair{319, 50}, {319, 160}, {319, 217}, {224, 217}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    draw::step(DrawEarth, 224, 217);
    draw::text(260, 140, QStringLiteral("0.6V"), plainText(Brown));
    draw::step(DrawVerticalLabelArrow, 145, 213, 37, Red, -1, FormatVoltage(values.DCBiasVin), 0,
               -1);
    // One result feeds the output arrow, while the calculation line further down is made from Vin
    // by its own helper, so the two helpers have to agree. With Vin at 5 V the printed formula
    // gives 4.4 V.
    const float vout = configurationsFollowerOutput(values.DCBiasVin);
    draw::step(DrawVerticalLabelArrow, 403, 213, 17, Blue, -1, FormatVoltage(vout), 0, -1);
    // Equality counts as cut off too: a base voltage equal to the drop leaves 0 V at the emitter.
    if (values.DCBiasVin <= ConfigurationsBaseEmitterDrop)
        warnAfterRedraw(QStringLiteral("A base voltage below 0.6V leaves the transistor cut "
                                       "off,\ni.e. no current flows and the output stays at 0V. "
                                       "Increase Vin."),
                        QStringLiteral("Transistor Cut Off."));
    draw::text(20, 290, QStringLiteral("Vout = Vin - 0.6"), boldText(Blue, 10));
    useCalcbox();
    draw::workedLine(10, 25, configurationsFollowerLine(values.DCBiasVin), CalculationText);
}

// The arrow across the base and earth, its name above-left of it. Its value stands in the arrow's
// gap, between the arrow and Re's top lead; a value too long for that room stands under the
// name instead (ending short of the divider at x 240) and the gap holds "Zin".
void TransistorConfigurations::drawInputImpedanceArrow(const QString& value) {
    // The base point where the arrow stands. The fit test below measures the value's text from
    // here, with 4 pixels to spare, so at most 57 pixels (311 - 250 - 4) can stand in the gap.
    constexpr std::int16_t ArrowX = 250;
    constexpr int ReLeadLeft = 311;
    constexpr std::int16_t DividerX = 240;
    const TextStyle style = plainText(Brown);
    const QString name = QStringLiteral("impedance Zin");
    // The short form: the name takes two lines and the value goes with the arrow. The early return
    // keeps the long form from being drawn over it.
    if (ArrowX + draw::textWidth(value, style) + 4 <= ReLeadLeft) {
        draw::text(150, 78, QStringLiteral("Input"), style);
        draw::text(150, 90, name, style);
        draw::step(DrawVerticalLabelArrow, ArrowX, 215, 38, Brown, 0, value, -1, -1);
        return;
    }
    const int widest = std::max(draw::textWidth(name, style), draw::textWidth(value, style));
    // Moves the name left just as far as the wider of the two texts requires. Up to 86 pixels the
    // position stays at 150; a text 100 pixels wide starts at 240 - 4 - 100 = 136 and so ends 4
    // pixels before the divider.
    const auto nameX = static_cast<std::int16_t>(std::min(150, DividerX - 4 - widest));
    draw::text(nameX, 78, QStringLiteral("Input"), style);
    draw::text(nameX, 90, name, style);
    draw::text(nameX, 102, value, style);
    draw::step(DrawVerticalLabelArrow, ArrowX, 215, 38, Brown, 0, QStringLiteral("Zin"), -1, -1);
}

// The divider between the buffer and the load, left out where Re's labels (beside Re at x 319)
// are long enough to reach it.
void TransistorConfigurations::drawBufferLoadDivider(float emitterRe) {
    constexpr float DividerX = 400;
    // The box the labels take up, measured with the same name "e" and the same value that
    // DrawInputImpedance passes to DrawResistorV. If either changes there it has to change here,
    // or the gap no longer fits the text.
    const QRectF reLabels(330, 174, StandingResistorLabelWidth(QStringLiteral("e"), emitterRe), 24);
    // The box is widened by one pixel on the left and two on the right to keep the line clear of
    // the letters. Labels 80 pixels wide end at x 410, or 412 with the margin, so they reach the
    // divider at x 400 and it is interrupted beside them.
    lineAround(2, QPointF(DividerX, 35), QPointF(DividerX, 255), reLabels.adjusted(-1, 0, 2, 0),
               ButtonFace);
}

void TransistorConfigurations::DrawInputImpedance() {
    // Draws three stages side by side, the source, the buffer and the load, and puts the impedance
    // seen at the base between the first two. The signal source and load values are fixed; the
    // gain and Re come from the entered values.
    draw::text(250, 37, QStringLiteral("12V"), plainText(Red));
    draw::macro(149, 50, QStringLiteral("c0 r300 l130 d35 bd75 nr130 bd56 r130 l300 bu96 r150"));
    draw::step(DrawNpnTransistor, 250, 120, QString());
    draw::dotLarge(150, 120, LightRed);
    draw::step(DrawSineSymbol, 105, 121, 12.0f, LightRed, 0);
    draw::step(DrawResistorV, 170, 140, QStringLiteral("Source"), Blue, 10000.0f);
    draw::macro(170, 120, QStringLiteral("d30 bd40 d26"));
    draw::step(DrawResistorV, 449, 160, QStringLiteral("Load"), LightBlue, 1000.0f);
    draw::step(DrawSineSymbol, 430, 140, 12.0f, LightBlue, 0);
    // The 0 after the start point makes the next two numbers a distance, where -1 makes them an
    // end point. This divider therefore runs from y 35 to 255, the same span as the one
    // drawBufferLoadDivider draws.
    draw::line(2, 240, 35, 0, 0, 220, ButtonFace);
    drawBufferLoadDivider(values.EmitterRe);
    draw::text(100, 220, QStringLiteral("Signal Source."), plainText(LightRed));
    draw::text(262, 220, QStringLiteral("Emitter Follower Buffer."), plainText(Red));
    draw::text(440, 220, QStringLiteral("Load."), plainText(LightBlue));
    // Worked out once and used for both the arrow and the result line, so the two show the same
    // figure. By the formula printed below, a gain of 100 with an Re of 1 kΩ gives 101 × 1 kΩ =
    // 101 kΩ.
    const double zin = configurationsInputImpedance(values.GainHfe, values.EmitterRe);
    draw::step(DrawResistorV, 319, 160, QStringLiteral("e"), Red, values.EmitterRe);
    drawInputImpedanceArrow(resultResistance(zin));
    draw::text(350, 260, QStringLiteral("Current gain = ") + FormatDecimal(values.GainHfe, -1),
               boldText(Black));
    draw::text(350, 275, QStringLiteral("Emitter Resistor = ") + FormatResistance(values.EmitterRe),
               boldText(Magenta));
    draw::text(350, 290, QStringLiteral("Input Impedance = ") + resultResistance(zin),
               boldText(Brown));
    for (const auto& [x, y] :
         {std::pair{319, 50}, {319, 160}, {319, 216}, {212, 216}, {170, 120}, {170, 216}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    draw::step(DrawEarth, 212, 216);
    draw::text(20, 280,
               QStringLiteral("Zin = (") + FormatValue(values.GainHfe, 0) +
                   QStringLiteral(" + 1) ") + Times + QStringLiteral(" Re"),
               boldText(Brown));
    useCalcbox();
    draw::workedLine(10, 25, configurationsImpedanceLine(values.GainHfe, values.EmitterRe),
                     CalculationText);
}

// ---- biasing voltage ----

void TransistorConfigurations::DrawBiasingVoltage() {
    // Shows how the bias places a sine wave between the two shaded bands. In the graph 0V lies at
    // y 151 and one volt is 13 pixels, so 5 V comes to y 86, just below the upper band, whose
    // lower edge is at y 80.
    const float bias = values.BiasVoltage;
    draw::line(0, 115, 50, 0, 300, 30, LightCyan, QStringLiteral("BF"));
    draw::line(0, 115, 152, 0, 300, 30, LightCyan, QStringLiteral("BF"));
    // Each region's name just outside its band: over the range of bias voltages the input
    // trace reaches into both bands.
    draw::text(160, 37, QStringLiteral("Output Waveform Saturation Region."), plainText(Red));
    draw::text(160, 185, QStringLiteral("Output Waveform Clipping Region."), plainText(Red));
    draw::line(0, 114, 80, 0, 0, 72, Black);
    draw::text(87, 80, QStringLiteral("+5V"), plainText(LightBlue));
    draw::text(90, 145, QStringLiteral("0V"), plainText(LightBlue));

    draw::text(445, 180, QStringLiteral("Vcc = 5V"), plainText(Red));
    draw::step(DrawNpnTransistor, 370, 225, QString());
    draw::macro(360, 225, QStringLiteral("R30 br50 bd27 r40"));
    draw::dotLarge(360, 225, Brown);
    draw::text(350, 235, QStringLiteral("Vb"), plainText(Brown));
    draw::dotLarge(483, 252, LightRed);
    draw::dot(439, 252, Black);
    draw::text(475, 258, QStringLiteral("Ve"), plainText(LightRed));
    draw::step(DrawResistorV, 439, 255, QStringLiteral("e"), LightRed, 1000.0f);
    draw::line(0, 425, 310, 0, 30, 3, Black, QStringLiteral("BF"));
    draw::step(DrawSineSymbol, 310, 230, 20.0f, Brown, 0);
    draw::step(DrawSineSymbol, 520, 255, 20.0f, LightRed, 0);

    // The height of the bias level above 0V. It is subtracted because y grows downwards: a bias of
    // 2 V gives 26, so the caption moves from y 130 to 104 and the traces start at 151 - 26 = 125.
    // The labels on both sides use the same shift and so stay level with the waveform.
    const float d = 13 * bias;
    draw::text(10, vb::CInt(130 - d), QStringLiteral("Bias Voltage."), plainText(Green));
    // The bias value ends short of the axis and its voltage labels, however many figures it is
    // printed with.
    const QString biasValue = QStringLiteral(" = ") + FormatVoltage(bias);
    // Up to 54 pixels the text starts at x 30; a wider one moves left so that it ends at x 84. A
    // text 70 pixels wide starts at 14.
    const auto biasValueX =
        static_cast<std::int16_t>(std::min(30, 84 - draw::textWidth(biasValue, plainText(Green))));
    draw::text(biasValueX, vb::CInt(145 - d), biasValue, plainText(Green));
    draw::text(430, vb::CInt(130 - d), QStringLiteral("Input Voltage (Vb)"), plainText(Brown));
    draw::text(430, vb::CInt(148 - d), configurationsBiasStatus(bias), plainText(LightRed));
    draw::text(430, vb::CInt(160 - d), QStringLiteral("Output Voltage(Ve)"), plainText(LightRed));

    float previousAngle = 0;
    // Both traces start on the bias level, the value of the sine wave at 0 degrees. Heights here
    // are offsets from the 0V line, negative above it.
    float previousIn = -d;
    float previousOut = -d;
    // Each degree adds one short line from the previous point to the new one, at half a pixel per
    // degree, so a full cycle takes 180 pixels.
    for (int i = 1; i <= ConfigurationsBiasTraceDegrees; ++i) {
        const float in = configurationsBiasInput(i, bias);
        // Worked out from the input height of the same step, so it has to follow that line.
        const float out = configurationsBiasedOutput(in, bias);
        const auto angle = static_cast<float>(i);
        draw::line(0, 113 + previousAngle / 2, 151 + previousIn, -1, 113 + angle / 2, 151 + in,
                   Brown);
        // Drawn two pixels to the right of the input trace and after it, so that both colours can
        // still be seen where the two heights are equal.
        draw::line(0, 115 + previousAngle / 2, 151 + previousOut, -1, 115 + angle / 2, 151 + out,
                   LightRed);
        previousAngle = angle;
        previousIn = in;
        previousOut = out;
    }
}

// ---- DC level shift ----

void TransistorConfigurations::DrawDcLevelShift() {
    // Sets the waveforms at the input, the base and the emitter beside the circuit, and lets S1
    // choose which of the last two appears at the output. The figures are fixed: two equal 120 kΩ
    // resistors halve the 12 V supply to 6 V at the base, and the base-emitter drop of 0.7 V
    // leaves 5.3 V at the emitter. The switch changes just the lowest graph and the switch symbol.
    const bool up = kept().SwitchS1Up != 0;
    draw::macro(149, 50, QStringLiteral("c0 r250 l80 d65 bd55 bd77 r80 nr70 l250 bu97 r150"));
    // The emitter's wire to S1 leaves where the transistor prints its "e": it runs on either
    // side of the letter, not through it.
    lineAround(0, QPointF(319, 170), QPointF(399, 170),
               inkInDrawing(330, 163, QStringLiteral("e"), plainText(Black)), Black);
    draw::step(DrawNpnTransistor, 250, 150, QString());
    draw::step(DrawResistorV, 180, 70, QStringLiteral("1"), Grey, 120000.0f);
    draw::step(DrawResistorV, 180, 170, QStringLiteral("2"), Grey, 120000.0f);
    draw::text(250, 35, QStringLiteral("+12V"), plainText(Red));
    draw::step(DrawResistorV, 319, 191, QStringLiteral("3"), Grey, 5600.0f);
    draw::step(DrawCapacitorH, 100, 150, QStringLiteral("1"), Grey, 4.7E-08, 0);
    // Wires the input capacitor to the base and the two divider resistors to the supply and earth,
    // skipping the room each resistor takes. The last moves go from (230,150) down 50 and right
    // 170, bringing the base signal to the lower contact of S1 at (400,200). The upper contact, at
    // y 170, gets the emitter's wire drawn above.
    draw::macro(54, 150,
                QStringLiteral("c0 r45 br81 d30 bd45 d22 bu95 u30 bu45 u27 br50 bd100 d50 r170"));
    draw::dotLarge(50, 150, Blue);
    draw::line(0, 430, 185, 0, 40, 0, Black);
    draw::text(440, 160, QStringLiteral("S1"), boldText(Magenta));
    draw::dotLarge(474, 185, Red);

    const TextStyle scale = plainText(Grey);
    draw::macro(26, 60, QStringLiteral("d50 r120"));
    draw::text(120, 110, QStringLiteral("Time."), scale);
    draw::line(2, 26, 80, 0, 120, 0, Black);
    draw::text(10, 60, QStringLiteral("7"), scale);
    draw::text(5, 75, QStringLiteral("5.5"), scale);
    draw::text(10, 90, QStringLiteral("4"), scale);
    draw::text(10, 105, QStringLiteral("0"), scale);
    draw::line(0, 50, 112, 0, 50, 30, Blue);

    draw::macro(26, 180, QStringLiteral("d55 r120"));
    draw::text(120, 235, QStringLiteral("Time."), scale);
    draw::line(2, 26, 200, 0, 120, 0, Grey);
    draw::text(5, 180, QStringLiteral("7.5"), scale);
    draw::text(10, 195, QStringLiteral("6"), scale);
    draw::text(5, 210, QStringLiteral("4.5"), scale);
    draw::text(10, 230, QStringLiteral("0"), scale);
    draw::line(0, 122, 188, 0, 50, -30, LightRed);

    for (const auto& [x, y] :
         {std::pair{319, 50}, {180, 150}, {180, 247}, {319, 247}, {180, 50}, {245, 247}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    draw::step(DrawEarth, 245, 247);

    draw::macro(436, 60, QStringLiteral("c0 d50 r120"));
    draw::text(530, 110, QStringLiteral("Time."), scale);
    draw::line(2, 436, 80, 0, 120, 0, Grey);
    draw::text(415, 60, QStringLiteral("6.8"), scale);
    draw::text(415, 75, QStringLiteral("5.3"), scale);
    draw::text(415, 90, QStringLiteral("3.8"), scale);
    draw::text(420, 105, QStringLiteral("0"), scale);
    draw::line(0, 450, 100, 0, -70, 60, Green);
    draw::text(210, 135, QStringLiteral("+6V DC"), plainText(LightBlue));
    draw::text(325, 180, QStringLiteral("+5.3V DC"), plainText(LightBlue));

    // The angle is negated because y grows downwards, so the wave rises first: at 90 degrees the
    // result is -12, that is 12 pixels above the centre line.
    const auto sine = [](int i) { return static_cast<float>(12 * vb::sinDegrees(-i)); };
    float previousX = 0;
    float previousS = 0;
    // At 12 degrees to a pixel, 1080 degrees make three cycles over 90 pixels. The three traces
    // share one height and differ just in their centre lines, since the circuit shifts the DC
    // level and leaves the wave's size as it is.
    for (int i = 1; i <= 1080; ++i) {
        const float s = sine(i);
        const auto x = static_cast<float>(i) / 12;
        draw::line(0, 30 + previousX, 80 + previousS, -1, 30 + x, 80 + s, Blue);
        draw::line(0, 30 + previousX, 200 + previousS, -1, 30 + x, 200 + s, LightRed);
        draw::line(0, 440 + previousX, 80 + previousS, -1, 440 + x, 80 + s, Green);
        previousX = x;
        previousS = s;
    }

    draw::macro(336, 255, QStringLiteral("c0 d50 r120"));
    draw::text(430, 305, QStringLiteral("Time."), scale);
    draw::text(320, 300, QStringLiteral("0"), scale);
    // With S1 up the output is the emitter's wave around 5.3 V, in the emitter graph's green; with
    // it down, the base's wave around 6 V in light red. The colours match those graphs so that the
    // selected one can be recognised.
    const float centre = up ? 275 : 270;
    const std::int32_t colour = up ? Green : LightRed;
    draw::line(2, 336, centre, 0, 120, 0, Grey);
    const QStringList labels =
        up ? QStringList{QStringLiteral("6.8"), QStringLiteral("5.3"), QStringLiteral("3.8")}
           : QStringList{QStringLiteral("7.5"), QStringLiteral("6"), QStringLiteral("4.5")};
    // The labels stand 15 pixels apart and move with the centre line. The middle one is at y 270
    // for a centre of 275, or 265 for 270, so its text stands level with the line in both
    // positions.
    for (int k = 0; k < 3; ++k)
        draw::text(315, static_cast<std::int16_t>((up ? 255 : 250) + 15 * k), labels[k], scale);
    // The first loop leaves this at 90, which would draw a line back across the graph. previousS
    // needs no reset, as that loop ends on a whole number of cycles, where the sine is practically
    // zero.
    previousX = 0;
    for (int i = 1; i <= 1080; ++i) {
        const float s = sine(i);
        const auto x = static_cast<float>(i) / 12;
        draw::line(0, 335 + previousX, centre + previousS, -1, 335 + x, centre + s, colour);
        previousX = x;
        previousS = s;
    }
    draw::text(120, 275, QStringLiteral("Selected Output Waveform."), boldText(Magenta));
    // Passes the switch position on as -1 or 0, from the same flag that chose the waveform, so
    // that symbol and graph agree.
    draw::step(DrawSwitchOpenClosedV, 430, 185, up ? std::int16_t(-1) : std::int16_t(0));
}

KORVANE_WINDOW_FACTORY(TransistorConfigurations)
