// The voltage regulation topic window: its sub-topic table, the regulator circuits with their
// input and output traces, the slider of the series regulator, and their worked lines.
#include "topics/power_supplies/VoltageRegulation.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/forms/slider.h"
#include "platform/values/whole_numbers.h"
#include "topics/power_supplies/VoltageRegulationNotes.h"
#include "topics/power_supplies/regulation_calculations.h"

#include <algorithm>
#include <optional>

namespace {

// The slider of the series regulator and its labels on the value panel, in twips.
const SliderPanel::Layout WiperLayout{.slider = {6000, 480, 3015, 375},
                                      .name = {6240, 240, 615, 255},
                                      .reading = {6960, 120, 1215, 375}};
// One step of the slider is one volt, since readSliderPosition takes the position as the voltage
// unchanged. The constructor and both calls of fitRange use this constant, so the range stays the
// same wherever it is set.
constexpr int SliderMaximum = 25; // volts

// The ripple of an unstabilised supply: four red saw teeth, 120 units long.
const QString Ripple = QStringLiteral("c4 m+25,-5 m+5,5 m+25,-5 m+5,5 m+25,-5 m+5,5 m+25,-5 m+5,5");

// Given to the slider panel as its dragReading. It uses the same FormatVoltage as the panel's
// first reading and as readSliderPosition, so the label keeps one style of figures.
QString voltageReading(float volts) {
    return FormatVoltage(volts);
}

// Where a trace's level stands left of its graph's upright axis at `axisX`: from `left`, or,
// where a long value would reach the axis, ending short of it.
std::int16_t levelLeftOfAxis(std::int16_t left, std::int16_t axisX, const QString& level,
                             TextStyle style) {
    // With the axis at 50 and a left of 20, a text 24 wide could start at 23, so it stays at 20;
    // one 40 wide starts at 7 and ends three units short of the axis. There is no lower bound, so
    // a very long text can start left of zero.
    return static_cast<std::int16_t>(
        std::min<int>(left, axisX - 3 - draw::textWidth(level, style)));
}

// Paints over a place on the white picture where a value would stand.
void cover(float x, float y, float width, float height) {
    // The last two numbers are a size, not a second corner. Call this before writing the new
    // value, as the filled box hides whatever already stands there.
    draw::line(0, x, y, 0, width, height, White, QStringLiteral("BF"));
}

// The slider's position once its range is fitted to the output voltages.
int fittedSliderPosition(SliderPanel& wiper) {
    // The order matters: the position is read only after the range runs to SliderMaximum, so it
    // counts in volts. An error from either call passes to the caller, which must be ready for it.
    wiper.fitRange(SliderMaximum, 5);
    return wiper.slider().Value();
}

} // namespace

// The base is built first, then values with its defaults, then wiper, in the order the class
// declares them. The table below takes the address of a field of values; that holds for the
// window's life because values is a member and resetValues assigns into it without moving it.
VoltageRegulation::VoltageRegulation()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("VOLTAGE REGULATION"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit})
    , wiper(*this, {.layout = WiperLayout,
                    .name = QStringLiteral("VR1"),
                    .maximum = SliderMaximum,
                    .reading = FormatVoltage(0),
                    .dragReading = voltageReading,
                    .changed = procedure(&VoltageRegulation::sliderChanged)}) {
    wiper.name().SetName(QStringLiteral("Label3"));
    using namespace VoltageRegulationNotes;
    // The order of the entries is relied on elsewhere. The sections below count the sub-topics
    // from 0 in this order, and holdRegulatedToInput writes to InputLabel[1], the second value of
    // the first entry. The limit of Regulated V is a pointer to the input voltage, so it follows
    // that value as it changes. Only the third entry has a setUp, because only its circuit is set
    // by the slider.
    setSubTopics({
        {.heading = QStringLiteral("Fixed Voltage Regulator."),
         .draw = procedure(&VoltageRegulation::FixedRegulator),
         .values = {{.caption = QStringLiteral("Unregulated V"),
                     .quantity = Quantity::PositiveVoltage,
                     .variable = values.UnregulatedVoltage,
                     .limit = InputLimit{50, -1},
                     .magnitude = true,
                     .limitByWindow = procedure(&VoltageRegulation::holdRegulatedToInput)},
                    // A regulator gives out no more than it is fed.
                    {.caption = QStringLiteral("Regulated V"),
                     .quantity = Quantity::PositiveVoltage,
                     .variable = values.RegulatedVoltage,
                     .limit = InputLimit{.mode = -1, .limitValue = &values.UnregulatedVoltage},
                     .magnitude = true}},
         .notes = Fixed},
        {.heading = QStringLiteral("Variable Voltage Regulator."),
         .draw = procedure(&VoltageRegulation::VariableVoltageRegulator),
         .values = {{.caption = QStringLiteral("Variable VR1"),
                     .quantity = Quantity::Resistance,
                     .variable = values.AdjustResistorVR1,
                     .limit = InputLimit{6500, -1},
                     .magnitude = true}},
         .notes = Variable},
        {.heading = QStringLiteral("Regulated Power Supply."),
         .draw = procedure(&VoltageRegulation::RegulatedVoltageSupply),
         .values = {{.caption = QStringLiteral("Load R"),
                     .quantity = Quantity::Resistance,
                     .variable = values.RegulatorLoad,
                     .magnitude = true}},
         .controls = {SliderPanel::Group},
         .notes = Series,
         .setUp = procedure(&VoltageRegulation::readSliderPosition)},
    });
}

// The slider keeps its position while the window is loaded: the set-up reads it back.
// A slider whose range cannot be fitted leaves the setting as it was.
void VoltageRegulation::readSliderPosition() {
    // Empty means the position could not be read. A plain number could not say so, as 0 is a valid
    // position.
    std::optional<int> position;
    // The assignment happens only if both the fitting and the reading succeed; an error in either
    // leaves position empty and is not passed on.
    vb::skipOnError([&] { position = fittedSliderPosition(wiper); });
    if (!position)
        return;
    // Both values are stored before the label is touched, so a failure to write the caption cannot
    // lose the new setting. Position 12 gives a setting of 12 and a voltage of 12V.
    values.SliderSetting = static_cast<std::int16_t>(*position);
    values.SliderVoltage = values.SliderSetting;
    vb::skipOnError([this] { wiper.reading().SetCaption(FormatVoltage(values.SliderVoltage)); });
}

// A new position, by the pointer or the keys, sets the output voltage and redraws.
void VoltageRegulation::sliderChanged() {
    // The position must be read before results redraws, because the drawing uses
    // values.SliderVoltage and not the slider itself. If reading fails, the page is redrawn with
    // the earlier voltage.
    readSliderPosition();
    results();
}

// ---- sub-topic 0: the fixed regulator ----

// An input lowered below the regulated voltage takes the regulated voltage down with it: its
// field shows the value the page works with, and a message says so.
void VoltageRegulation::holdRegulatedToInput(int /*index*/) {
    // This completes the limit in the table: that one bounds the regulated voltage when it is
    // entered, while this one acts when the input is lowered beneath a regulated voltage already
    // accepted.
    Values& v = values;
    // Equal voltages pass: 5V from a 5V input is left for FixedRegulator to judge.
    if (v.RegulatedVoltage <= v.UnregulatedVoltage)
        return;
    // Set before the message and before the field's text changes, and still set when the method
    // returns.
    IgnoreInputChange = True;
    v.RegulatedVoltage = v.UnregulatedVoltage;
    // One text serves both the message and the field, so they cannot differ. With the input
    // lowered to 4V and 5V regulated, both show 4V.
    const QString shown = FormatVoltage(v.RegulatedVoltage);
    vb::MsgBox(QStringLiteral("The regulated voltage may not exceed the unregulated voltage: "
                              "Regulated V has been restricted to ") +
                   shown,
               vb::vbOKOnly, QStringLiteral("Input range limited."));
    // Index 1 is Regulated V, the second value in the constructor's table; reordering that table
    // means changing this number.
    InputLabel[1].SetCaption(shown);
}

// Two voltages are kept apart here. The block shows the regulated voltage as entered, while the
// output arrow, trace, labels and worked line use fixed.output, the voltage regulationFixed works
// out for this input. Its stabilised flag then chooses between a smooth trace and a rippled one
// with a warning.
void VoltageRegulation::FixedRegulator() {
    Values& v = values;
    draw::line(0, 150, 140, 0, 70, 0, Black);
    // The fill goes down before the outline; the other way round it would paint over the black
    // edge. The block spans x 220 to 340, exactly where the wires on either side end and begin.
    draw::line(0, 220, 120, 0, 120, 50, Green, QStringLiteral("BF"));
    draw::line(0, 220, 120, 0, 120, 50, Black, QStringLiteral("B"));
    draw::line(0, 340, 140, 0, 70, 0, Black);
    // The common lead leaves the middle of the block's lower edge (y 120 + 50 = 170) and meets the
    // zero-volt line at 220. Moving the block means moving this lead too.
    draw::line(0, 280, 170, 0, 0, 50, Black);
    draw::dot(280, 220, Black);
    draw::line(0, 150, 220, 0, 260, 0, Black);
    draw::dotLarge(146, 140, Red);
    draw::dotLarge(146, 220, Red);
    draw::dotLarge(416, 140, LightBlue);
    draw::dotLarge(416, 220, LightBlue);
    // The axes start at the given point: down 50, then right 140, which puts the base line at y
    // 100. The output graph uses the same shape from x 350, so both traces are drawn to one
    // layout.
    draw::macro(50, 50, QStringLiteral("c0 d50 r140 "));
    draw::text(70, 105, QStringLiteral("Unstabilised DC"), boldText(Black));
    draw::macro(50, 62, Ripple);
    draw::line(3, 50, 65, 0, 140, 0, Red);
    draw::macro(350, 50, QStringLiteral("c0 d50 r140 "));
    // The block shows the regulator's voltage from x 260, or centred in the block (x 220 to 340)
    // when that would reach its right side.
    const QString entered = FormatVoltage(v.RegulatedVoltage);
    // A text 70 wide reaches 260 + 70 + 4 = 334 and stays at 260; one 80 wide would reach 344 and
    // is centred instead.
    if (260 + draw::textWidth(entered, boldText(White)) + 4 < 340)
        draw::text(260, 128, entered, boldText(White));
    else
        draw::textCentred(280, 128, entered, boldText(White));
    draw::text(240, 142, QStringLiteral("Regulator."), boldText(White));
    const QString inputLevel = FormatVoltage(v.UnregulatedVoltage);
    draw::text(levelLeftOfAxis(20, 50, inputLevel, plainText(Red)), 60, inputLevel, plainText(Red));
    draw::text(100, 120, u'+' + FormatVoltage(v.UnregulatedVoltage), plainText(Red));
    const RegulationFixed fixed = regulationFixed(v.UnregulatedVoltage, v.RegulatedVoltage);
    draw::step(DrawVerticalLabelArrow, 146.0f, 216.0f, 29.0f, Red, -1,
               FormatVoltage(v.UnregulatedVoltage), 0, -1);
    draw::step(DrawVerticalLabelArrow, 416.0f, 216.0f, 29.0f, LightBlue, -1,
               FormatVoltage(fixed.output), 0, -1);
    // The trace rises as outputLevel grows, since y counts downwards. A level of 20 puts the line
    // at y 85 and its label at 72, thirteen units above it.
    draw::line(0, 350, 105 - fixed.outputLevel, 0, 140, 0, LightBlue);
    std::int16_t levelY = 92;
    // CInt raises an error for a number beyond a 16-bit integer; the label then keeps its starting
    // height of 92 and the drawing goes on.
    vb::skipOnError([&] { levelY = vb::CInt(92 - fixed.outputLevel); });
    // A rippled output would run through a level written over the trace: it then stands
    // left of the graph, as the input's level does.
    const QString outputLevel = FormatVoltage(fixed.output);
    draw::text(fixed.stabilised ? 390
                                : levelLeftOfAxis(320, 350, outputLevel, plainText(LightBlue)),
               levelY, outputLevel, plainText(LightBlue));
    draw::text(416, 120, u'+' + FormatVoltage(fixed.output), plainText(LightBlue));
    if (fixed.stabilised) {
        draw::text(340, 105, QStringLiteral("Stabilised 'Smooth' DC Output."), boldText(Black));
    } else {
        warnAfterRedraw(QStringLiteral("You need to increase your unregulated DC voltage."),
                        QStringLiteral("Design error."));
        // The teeth start three units above the level line, 102 against 105, just as the input's
        // start at 62 over a line at 65. They rise five units from there.
        draw::macro(350, 102 - fixed.outputLevel, Ripple);
        draw::text(340, 105, QStringLiteral("Poorly Stabilised DC Output."), boldText(LightRed));
    }
    draw::text(20, 275, QStringLiteral("Voltage across regulator (overhead) = Vin - Vout."),
               boldText(LightRed));

    // Picture drawing has to be finished before this call, as the text after it is placed by the
    // calculation box's own coordinates.
    useCalcbox();
    // The overhead is taken from the output actually reached, not the voltage entered. With the
    // default 8V and 5V, a steady output leaves 3V.
    draw::text(20, 25, regulationOverheadLine(v.UnregulatedVoltage, fixed.output), CalculationText);
}

// ---- sub-topic 1: the adjustable regulator ----

void VoltageRegulation::VariableVoltageRegulator() {
    // One local copy feeds the resistor's label, the output and the worked line, so all three show
    // the same resistance.
    const float vr1 = values.AdjustResistorVR1;
    // The formula is the one written in the calculation box. The default 2500 ohms gives 1.25 × (1
    // + 2500 / 240), about 14.27V; 0 ohms leaves the bare 1.25V, and the limit of 6500 ohms gives
    // about 35.1V.
    const float output = regulationAdjustableOutput(vr1);
    draw::line(0, 130, 100, 0, 70, 0, Black);
    draw::line(0, 200, 80, 0, 120, 50, Green, QStringLiteral("BF"));
    draw::line(0, 200, 80, 0, 120, 50, Black, QStringLiteral("B"));
    draw::text(230, 97, QStringLiteral("LM317"), boldText(White));
    draw::text(180, 85, QStringLiteral("IN"), plainText(Black));
    draw::text(340, 85, QStringLiteral("OUT"), plainText(Black));
    draw::text(265, 132, QStringLiteral("Adjust."), plainText(Black));
    draw::step(DrawVerticalLabelArrow, 126.0f, 226.0f, 54.0f, LightRed, -1, QStringLiteral("+Vin"),
               0, -1);
    draw::text(60, 82, QStringLiteral("Unstabilised DC"), plainText(LightRed));
    // The output terminals and their voltage stand right of RV1's value, however long.
    const auto outputX = static_cast<std::int16_t>(
        std::max(436, 370 + 11 + StandingResistorLabelWidth(QStringLiteral("V1"), vr1) + 8));
    // The wire starts at the block's right edge and stops six units short of the terminal: with
    // outputX at 436 it is 110 long and ends at 430. The lower rail subtracts 136 from its start
    // at 130 to end at the same x.
    draw::line(0, 320, 100, 0, outputX - 326, 0, Black);
    // The adjust lead drops from the block's lower edge to y 165, then runs right to x 370, the
    // junction between the two resistors.
    draw::line(0, 260, 130, 0, 0, 35, Black);
    draw::line(0, 260, 165, 0, 110, 0, Black);
    draw::line(0, 130, 230, 0, outputX - 136, 0, Black);
    for (const auto& at : {std::pair{126, 100}, {outputX, 100}, {126, 230}, {outputX, 230}})
        draw::dotLarge(static_cast<std::int16_t>(at.first), static_cast<std::int16_t>(at.second),
                       Red);
    // The moves without drawing leave gaps for the resistors, y 120 to 160 and 170 to 210, and the
    // column ends on the lower rail at 230. The rest leaves at 220, goes left and up, and points
    // back at the lower resistor, tying its slider to its bottom end so that it works as a plain
    // variable resistance. Changing a resistor's place means changing these lengths.
    draw::macro(370, 100, QStringLiteral("c0 d20 bd40 d10 bd40 d20 u10 l30 u32 r21 nh5 g5"));
    // The 240 ohms also stand as text in the worked line below, so the two must be changed
    // together.
    draw::step(DrawResistorV, 370, 110, QStringLiteral("1"), Grey, 240.0f);
    // Drawn once, so that its name and value read clearly: "RV1" with RV1's value.
    draw::step(DrawResistorV, 370, 160, QStringLiteral("V1"), Red, vr1);
    for (const int y : {100, 165, 220, 230})
        draw::dot(370, static_cast<std::int16_t>(y), Black);
    draw::step(DrawVerticalLabelArrow, 332.0f, 163.0f, 23.0f, LightBlue, 0, QStringLiteral("Vref."),
               0, -1);
    draw::text(400, 50, QStringLiteral("Vref = 1.25V"), plainText(LightBlue));
    draw::text(330, 238, QStringLiteral("Voltage adjustment."), plainText(Red));
    draw::step(DrawVerticalLabelArrow, static_cast<float>(outputX), 226.0f, 54.0f, Brown, 0,
               FormatVoltage(output), 0, -1);
    const TextStyle formula = boldText(Brown);
    // The formula is written in pieces, each starting where the last one ended, so the order of
    // these calls fixes how it reads. Nothing else may be written between them.
    draw::text(20, 280, QStringLiteral("+Vout"), formula);
    draw::fraction(draw::afterLast(10), 280,
                   QStringLiteral(" = Vref ") + Times + QStringLiteral(" (1 +"),
                   QStringLiteral("RV1"), QStringLiteral("R1"), formula, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 280, QStringLiteral(" )"), formula);

    useCalcbox();
    draw::fraction(10, 25, QStringLiteral("+Vout = 1.25 ") + Times + QStringLiteral(" (1 +"),
                   FormatValue(vr1, 0), QStringLiteral("240"), CalculationText,
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 25, QStringLiteral(") = ") + FormatVoltage(output),
               CalculationText);
}

// ---- sub-topic 2: the discrete series regulator ----

void VoltageRegulation::RegulatedVoltageSupply() {
    // An error in fitting the range is skipped so that the circuit still appears. The position is
    // not read here; the drawing relies on the voltage readSliderPosition stored.
    vb::skipOnError([this] { wiper.fitRange(SliderMaximum, 5); });
    draw::step(DrawTransistorSideways, 150, 50);
    draw::text(225, 65, QStringLiteral("T1"), plainText(Black));
    draw::step(DrawTransistorSideways, 80, 107);
    draw::text(153, 120, QStringLiteral("T2"), plainText(Black));
    draw::step(DrawNpnTransistorInverted, 290, 163);
    draw::text(380, 160, QStringLiteral("T3"), plainText(Black));
    draw::step(DrawNpnTransistorLeft, 428, 243, QStringLiteral("T4"));
    draw::step(DrawResistorH, 49, 180, QStringLiteral("2"), Cyan, 1000.0f);
    draw::step(DrawResistorH, 220, 107, QStringLiteral("3"), Cyan, 100.0f);
    draw::step(DrawResistorH, 290, 50, QStringLiteral("4"), Cyan, 0.5f);
    draw::step(DrawResistorV, 45, 115, QStringLiteral("1"), Cyan, 1000.0f);
    draw::step(DrawResistorV, 436, 80, QStringLiteral("6"), Cyan, 200.0f);
    draw::step(DrawResistorV, 290, 107, QStringLiteral("5"), Cyan, 1200.0f);
    draw::step(DrawResistorV, 436, 215, QStringLiteral(" adj volts."), LightBlue, 10000.0f);
    draw::step(DrawCapacitorV, 45, 212, QStringLiteral("1"), Magenta, 0.001f);
    draw::step(DrawCapacitorV, 290, 160, QStringLiteral("2"), Magenta, 2.5e-10f);
    // The wiring is matched to the symbols by coordinates alone. From (20, 50) it runs 130 to T1
    // at x 150, jumps 65 across it, runs 75 to R4 at 290, jumps 69 to 359, then runs 176 to 535
    // beside the output terminal. A symbol moved on its own leaves a gap, and its junction dots in
    // the list below have to move as well.
    draw::macro(20, 50,
                QStringLiteral("c0 r130 br65 r75 nd58 br69 nd80 r176 l99 d35 bd50 d85 bd50 d30 "
                               "nr99 l77 nu20 l214 nd15 l100 nl20 u50 bu30 u40 nr5 u10 bu50 u13 "
                               "nr40 u57"));
    draw::macro(357, 216, QStringLiteral("c0 l180 u36 l58 u20 bu53 br30 r85"));
    draw::macro(428, 243, QStringLiteral("nh6 g5"));
    draw::line(0, 130, 312, 0, 27, 3, Black, QStringLiteral("BF"));
    draw::dotLarge(20, 50, Red);
    draw::dotLarge(20, 300, Red);
    draw::text(10, 20, QStringLiteral("0 - 30V DC unstabilised."), boldText(Red));
    // The load's two leads meet its box at y 130 and at 220, the box being 90 high; change that
    // height and the lower lead must start elsewhere.
    draw::line(12, 540, 50, 0, 0, 80, Green);
    draw::line(12, 540, 220, 0, 0, 80, Green);
    draw::line(0, 532, 130, 0, 20, 90, Green, QStringLiteral("BF"));
    std::int16_t letterY = 140;
    // An error while writing the letters costs only the letters; the rest of the circuit is still
    // drawn.
    vb::skipOnError([&] { PrintCharByChar(535, letterY, QStringLiteral("L o a d"), White, -1); });
    draw::dotLarge(540, 50, Green);
    draw::dotLarge(540, 300, Green);
    draw::macro(450, 60, QStringLiteral("c1 r80 d40"));
    draw::step(DrawArrowDown, 530, 100, Blue, 6);
    draw::line(0, 445, 150, 0, 0, 50, Blue);
    draw::step(DrawArrowDown, 445, 200, Blue, 6);
    for (const auto& at : {std::pair{45, 50},
                           {45, 107},
                           {45, 180},
                           {45, 300},
                           {145, 300},
                           {359, 300},
                           {436, 300},
                           {119, 180},
                           {189, 107},
                           {290, 107},
                           {290, 50},
                           {359, 50},
                           {436, 50},
                           {359, 216},
                           {290, 216},
                           {290, 163}})
        draw::dot(static_cast<std::int16_t>(at.first), static_cast<std::int16_t>(at.second), Black);
    draw::text(490, 105, QStringLiteral("Rload"), plainText(Green));
    // The load's value ends short of its green lead however long its figures.
    const QString loadValue = FormatResistance(values.RegulatorLoad);
    // A value 30 wide stays at 498, while one 50 wide starts at 486.
    draw::text(static_cast<std::int16_t>(
                   std::min(498, 536 - draw::textWidth(loadValue, plainText(Green)))),
               115, loadValue, plainText(Green));

    // The limited voltage is a local: the set voltage stays the slider's, so a later load is
    // worked out from the slider again.
    const float set = values.SliderVoltage;
    // Everything written below comes from this one result, so the picture and the calculation box
    // agree on whether the limit acts. With 10 ohms and 25V set, the load would draw 2.5A, above
    // the 1.2A limit, and the limited branch is taken.
    const RegulationSeries s = regulationSeries(set, values.RegulatorLoad);
    if (!s.limited) {
        draw::text(230, 35, FormatVoltage(set), plainText(Red));
        draw::text(490, 70, FormatCurrent(s.loadCurrent), plainText(Blue));
        draw::text(480, 35, FormatVoltage(s.loadVoltage), plainText(Red));
        draw::text(180, 220, FormatVoltage(s.driverBaseVoltage), plainText(Red));
        draw::text(240, 7, QStringLiteral("Voltage across R4 = ") + FormatVoltage(s.senseVoltage),
                   plainText(Red));
        draw::text(440, 130, FormatCurrent(s.dividerCurrent), plainText(Blue));
        // The 10000 is the resistance given to the adjustable resistor drawn above; the product is
        // the voltage across it.
        draw::text(440, 210, FormatVoltage(s.dividerCurrent * 10000), plainText(Red));
        draw::macro(60, 60, QStringLiteral("c9 d70 bd25 d15 r10 br25 r90 d38 r165 d6 bd65 d20"));
    } else {
        draw::macro(350, 60, QStringLiteral("c12 d75 bd55 d20 l165 u38 l90 bl25 l10 u15 bu25 u75"));
        draw::text(150, 240, QStringLiteral("Current overload T3 conducts"), plainText(LightRed));
        draw::text(150, 255, QStringLiteral("reducing T1,T2 bias voltage."), plainText(LightRed));
        // The values of the limit, each on a cleared place.
        const float limited = s.limitedVoltage;
        cover(230, 35, 60, 10);
        // The 0.6V is the drop across R4, so this point stands that much above the load: 12V at
        // the load gives 12.6V here.
        draw::text(230, 35, FormatVoltage(limited + 0.6f), plainText(Red));
        cover(490, 70, 35, 10);
        // The limit is a fixed figure: 0.6V across the 0.5 ohms of R4 is 1.2A. A change of R4's
        // value has to reach this line, the voltage written for R4 and the worked lines.
        draw::text(490, 70, FormatCurrent(1.2f), plainText(Blue));
        cover(480, 35, 70, 10);
        draw::text(480, 35, FormatVoltage(limited), plainText(Red));
        cover(180, 220, 70, 10);
        // Three steps of 0.6V lie between the load and this base: R4 and the base-emitter
        // junctions of T1 and T2. A load at 12V puts it at 13.8V.
        draw::text(180, 220, FormatVoltage(limited + 1.8f), plainText(Red));
        cover(240, 7, 200, 10);
        draw::text(240, 7, QStringLiteral("Voltage across R4 = ") + FormatVoltage(0.6f),
                   plainText(Red));
        // This clears the column from y 130 to 222, where the other branch writes the divider's
        // current and voltage. The divider's blue arrow lies inside it and goes too; no values
        // replace them while the limit acts.
        cover(440, 130, 75, 92);
    }

    useCalcbox();
    // The same flag as in the picture picks the worked lines, so they explain the state that is
    // drawn.
    if (s.limited) {
        draw::text(10, 25,
                   QStringLiteral("IL = 600mV ") + QStringLiteral("÷") +
                       QStringLiteral(" .5 = 1.2A"),
                   CalculationText);
        // The line is finished by the next call, which continues from its end: 10 ohms reads 10 ×
        // 1.2A = 12V.
        draw::text(10, 50,
                   QStringLiteral("VL = ") + FormatValue(values.RegulatorLoad, 0) + u' ' + Times +
                       QStringLiteral(" 1.2A"),
                   CalculationText);
        draw::text(draw::afterLast(10), 50, QStringLiteral(" = ") + FormatVoltage(s.limitedVoltage),
                   CalculationText);
    } else {
        draw::text(10, 25, regulationSenseLine(s), CalculationText);
    }
}

KORVANE_WINDOW_FACTORY(VoltageRegulation)
