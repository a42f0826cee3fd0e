// The capacitance topic window: its sub-topic table, the charging and discharging circuits,
// the charge cycle, the plate and charge sums, the stepped waveforms and the time constant.
#include "topics/reactive/Capacitance.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/exponential_curve.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "platform/forms/message_box.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/reactive/CapacitanceNotes.h"
#include "topics/reactive/capacitance_calculations.h"
#include "topics/reactive/time_constant_axes.h"

#include <QPointF>
#include <algorithm>
#include <optional>

namespace {

// A curve point of the drawings, in picture units.
// The table of typical dielectric constants beside the plate drawings.
const char* const DielectricNames[] = {"Air",  "Ceramic",     "Glass",
                                       "Mica", "Polystyrene", "Tantalum"};
// Paired row by row with DielectricNames: "Mica" at index 3 goes with "8.0" at index 3. The two
// tables must keep the same order and length, since CapacitorValueCalculation walks both with one
// index. They are texts for the picture; the k used in the sums is the learner's entry.
const char* const DielectricConstants[] = {"1.0", "10", "6.0", "8.0", "2.5", "16"};

// R1's value under its body (x 107 to 149, centred on 130), size 7 as a resistor's value is
// printed. A long one, in exponent form, would reach left over the top right corner of the
// charging current's loop (x 115): it starts right of the loop instead, and ends short of the
// wire down from the junction (x 190). One too long for that room stands centred above R1's
// name, where the picture is open.
void printChargeResistorValue(float ohms) {
    // No value is printed for zero ohms, so the resistor then stands with its name alone.
    if (ohms == 0)
        return;
    constexpr double ValueCentre = 130;
    constexpr double LeftmostStart = 118;
    constexpr double RightmostEnd = 187;
    const QString value = FormatResistance(ohms);
    // Measured at size 7, the size both PrintText calls below print with; change one and the other
    // has to follow, or the fit is judged on the wrong width.
    const double width = RichTextWidth(value, 7, 0);
    // The room from 118 to 187 is 69 units. A text of 80 does not fit, so it goes to y 28 and
    // starts at 130 - 40 = 90; one of exactly 69 still goes under the body.
    if (LeftmostStart + width > RightmostEnd) {
        PrintText(vb::CInt(ValueCentre - width / 2), 28, value, Brown, 7, 0, 0);
        return;
    }
    // Centred where possible, then pushed right to 118. A text 20 wide starts at 120, its centred
    // place; one 40 wide would start at 110 and is moved to 118, ending at 158. The two bounds
    // cannot cross, as the test above has already sent off texts wider than the room between them.
    const double left =
        std::max(LeftmostStart, std::min(ValueCentre - width / 2, RightmostEnd - width));
    PrintText(vb::CInt(left), 64, value, Brown, 7, 0, 0);
}

// Where the value DrawCapacitorV prints beside a capacitor at x ends.
int capacitorValueEnd(int x, float farads) {
    constexpr std::int16_t SymbolLabelSize = 7;
    // The value is taken to start 15 right of the capacitor's x and to be printed at size 7, so
    // this must keep step with how DrawCapacitorV prints it. Callers add their own gap to the end
    // returned here before placing the next part of the circuit.
    return x + 15 + draw::textWidth(FormatCapacitance(farads), plainText(Black, SymbolLabelSize));
}

// The battery's voltage left of the battery standing at x 120 (its plates from x 105), from
// x 70, or further left for a long value so that it ends short of the plates.
void printBatteryVoltage(std::int16_t y, const QString& voltage) {
    constexpr int PlatesLeft = 102;
    const int width = draw::textWidth(voltage, plainText(LightRed));
    // A text up to 32 wide starts at 70. Beyond that the start moves left by the excess: a width
    // of 40 gives 102 - 40 = 62, so the text still ends at 102, three units short of the plates.
    draw::text(static_cast<std::int16_t>(std::min(70, PlatesLeft - width)), y, voltage,
               plainText(LightRed));
}

} // namespace

// Builds the window's table of sub-topics. Several of them name the same members of `values`, so
// the battery voltage, R, C or time set on one page is what another page works with until an
// entry, a drawing that writes it or resetValues changes it.
Capacitance::Capacitance()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("CAPACITANCE"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .triggers = 3,
                   .xOffset = 0}) {
    using Q = Quantity;
    using namespace CapacitanceNotes;
    Values& v = values;
    const ValuePair resistor{QStringLiteral("Resistor R"), Q::Resistance, v.ResistorOhms};
    const ValuePair capacitor{QStringLiteral("Capacitor C"), Q::Capacitance, v.CapacitorFarads};
    // The same CapacitorFarads as the pair above under another caption, for the pages whose
    // circuit names the capacitor C1. An entry under either caption changes the one value.
    const ValuePair capacitorC1{QStringLiteral("Capacitor C1"), Q::Capacitance, v.CapacitorFarads};
    const ValuePair applied{QStringLiteral("Applied Voltage"), Q::PositiveVoltage,
                            v.BatteryVoltage};
    // Given to R, C and t1 alike on the last sub-topic, because the limit on t1 is five times R
    // times C: a change to any of the three can leave t1 beyond it. The procedure tells the cases
    // apart by the field's index.
    const EntryLimitProcedure fullChargeHold = procedure(&Capacitance::holdT1ToFullCharge);
    // The order of the entries is the sub-topic number that the section headings below and
    // WaveformSubTopic go by, so a new entry in the middle renumbers those after it. Within an
    // entry the order of the values matters too: TimeT1Field has to stay the place of "Time t1" in
    // the last one.
    setSubTopics({
        {.heading = QStringLiteral("Capacitor Charging."),
         .draw = procedure(&Capacitance::CapacitorCharging),
         .values = {{.caption = QStringLiteral("Battery V"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.BatteryVoltage,
                     .limit = InputLimit{12, -1},
                     .magnitude = true},
                    resistor,
                    capacitor},
         .notes = Charging},
        {.heading = QStringLiteral("Capacitor Discharging."),
         .draw = procedure(&Capacitance::CapacitorDischarging),
         .values = {resistor, capacitor},
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&Capacitance::switchCaptions),
         .notes = Discharging,
         .trigger = procedure(&Capacitance::toggleSwitch)},
        {.heading = QStringLiteral("Capacitor Charge & Discharge Cycle."),
         .draw = procedure(&Capacitance::ChargeDischargeCycle),
         .values = {{QStringLiteral("Battery Voltage"), Q::PositiveVoltage, v.BatteryVoltage},
                    {QStringLiteral("Resistor R1"), Q::Resistance, v.ResistorR1},
                    {QStringLiteral("Resistor R2"), Q::Resistance, v.ResistorR2}},
         .triggers = {.shown = {true, true, false}},
         .triggerCaptions = procedure(&Capacitance::cycleCaptions),
         .notes = Cycle,
         .trigger = procedure(&Capacitance::toggleSwitch)},
        {.heading = QStringLiteral("Calculating Capacitor Value."),
         .draw = procedure(&Capacitance::CapacitorValueCalculation),
         // Spacing and k are sizes, shown in the picture's form: each field is written again
         // with its own format after an entry ("0.50mm", "2.50"), as it is at the set-up.
         .values = {{QStringLiteral("Plate Area cm") + Squared, Q::Area, v.PlateArea},
                    // The plates' spacing divides: plates that touch are no capacitor.
                    {.caption = QStringLiteral("Spacing mm"),
                     .quantity = Q::PositiveDecimalNumber,
                     .variable = v.PlateSpacing,
                     .format = [](float spacing) { return FormatDecimal(spacing, -1) + "mm"; },
                     .magnitude = true,
                     .above = 0},
                    {.caption = QStringLiteral("Dielectric k"),
                     .quantity = Q::PositiveDecimalNumber,
                     .variable = v.DielectricK,
                     .format = [](float k) { return FormatDecimal(k, -1); },
                     .magnitude = true}},
         .notes = PlateValue},
        {.heading = QStringLiteral("Calculating Capacitor Charge."),
         .draw = procedure(&Capacitance::CapacitorChargeCalculation),
         .values = {{QStringLiteral("Capacitance"), Q::Capacitance, v.CapacitorFarads},
                    {QStringLiteral("Voltage"), Q::PositiveVoltage, v.BatteryVoltage},
                    // The power and current divide by the time.
                    {.caption = QStringLiteral("Time"),
                     .quantity = Q::Time,
                     .variable = v.ChargeTime,
                     .above = 0}},
         .notes = Charge,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("Capacitor Charging Waveforms."),
         .draw = procedure(&Capacitance::ChargingWaveforms),
         .values = {applied,
                    {QStringLiteral("Resistor R1, R2"), Q::Resistance, v.ResistorOhms},
                    capacitorC1},
         .toolbar = PrintBit | CopyBit | NotesBit,
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&Capacitance::waveformCaptions),
         .notes = Waveforms,
         .trigger = procedure(&Capacitance::addWaveformStep)},
        {.heading = QStringLiteral("Calculating RC Time Constant."),
         .draw = procedure(&Capacitance::RCTimeConstant),
         .values = {applied,
                    {.caption = QStringLiteral("Resistor R1"),
                     .quantity = Q::Resistance,
                     .variable = v.ResistorOhms,
                     .limitByWindow = fullChargeHold},
                    {.caption = QStringLiteral("Capacitor C1"),
                     .quantity = Q::Capacitance,
                     .variable = v.CapacitorFarads,
                     .limitByWindow = fullChargeHold},
                    {.caption = QStringLiteral("Time t1"),
                     .quantity = Q::Time,
                     .variable = v.ChargeTime,
                     .limitByWindow = fullChargeHold}},
         .notes = TimeConstant,
         .calcboxHeight = 167},
    });
}

void Capacitance::resetValues() {
    // A fresh Values puts every member back to its default in one go, the switch and polarity
    // flags included, so a member added to Values later needs no line of its own here.
    values = {};
    // The sweep is kept outside `values`, so the assignment above does not touch it; without this
    // the waveforms would go on from their old step count.
    sweep.restart();
}

// A value entered in the waveforms starts them again with a discharge at x 50.
void Capacitance::SelectButton_Click(int index) {
    // Restarted before the base class handles the click, so that a drawing made in handling it
    // already begins with the fresh sweep and not with steps worked from the old value.
    if (SubTopic[TopicNumber] == WaveformSubTopic)
        sweep.restart();
    TopicWindow::SelectButton_Click(index);
}

void Capacitance::toggleSwitch(int index) {
    // Trigger 1 is the battery's polarity, and any other index is switch S1. The discharging page
    // shows trigger 0 alone, so it can share this procedure with the cycle page, which shows both.
    std::int16_t& flag = index == 1 ? values.BatteryPolarity : values.SwitchS1;
    // The flags hold 0 or -1 and nothing else. The drawings get S2 as ~SwitchS1, which swaps
    // exactly these two values; a flag of 1 would give -2, and both switches would count as
    // closed.
    flag = flag == 0 ? -1 : 0;
}

void Capacitance::addWaveformStep(int) {
    // Only the count of steps moves on here. SwitchS1 is left alone, because ChargingWaveforms
    // sets it and replays the whole sweep each time it draws.
    sweep.advance();
}

QStringList Capacitance::switchCaptions() const {
    // The caption offers the change the next click makes, not the present state: with SwitchS1 at
    // 0 the circuit is drawn discharging, and the button reads "Charge C1".
    return {values.SwitchS1 == 0 ? QStringLiteral("Charge C1") : QStringLiteral("Discharge C1")};
}

QStringList Capacitance::cycleCaptions() const {
    // Listed in the order of the indexes toggleSwitch receives: the switch first, the polarity
    // second. The second caption is the same for both polarities, as a click reverses the battery
    // either way.
    return {values.SwitchS1 == 0 ? QStringLiteral("Charge C") : QStringLiteral("Discharge C"),
            QStringLiteral("Reverse Charge")};
}

// The caption names the state the next click produces.
QStringList Capacitance::waveformCaptions() const {
    // Reads the state that the last replayed step left in SwitchS1. After the first step of a
    // fresh sweep, a discharge, it is 0 and the button offers "S1 ON : S2 OFF".
    return {values.SwitchS1 == 0 ? QStringLiteral("S1 ON : S2 OFF")
                                 : QStringLiteral("S1 OFF : S2 ON")};
}

// ---- sub-topic 0 ----

void Capacitance::CapacitorCharging() {
    Values& v = values;
    draw::step(DrawBattery, 120, 80, 4, -1);
    draw::macro(120, 80, QStringLiteral("c0 u40 r130 d10 bd55 d30 bd25 d20 l130 u60"));
    draw::step(DrawResistorV, 250, 50, QStringLiteral("1"), Green, v.ResistorOhms);
    draw::step(DrawCapacitorV, 250, 112, QStringLiteral("1"), Brown, v.CapacitorFarads);
    // The VC arrow stands right of C1's value, further out for a long one.
    const int arrowX = std::max(308, capacitorValueEnd(250, v.CapacitorFarads) + 6);
    draw::step(DrawVerticalLabelArrow, static_cast<float>(arrowX), 180, 25, LightRed, 0,
               QStringLiteral("VC"), 0, -1);
    // The length is counted from x 255 and reaches 7 beyond the arrow: with the arrow at 308 both
    // lines are 60 long and end at 315. They mark the levels the arrow spans, so they have to grow
    // with arrowX.
    draw::line(0, 255, 115, 0, static_cast<float>(arrowX + 7 - 255), 0, LightRed);
    draw::line(0, 255, 180, 0, static_cast<float>(arrowX + 7 - 255), 0, LightRed);
    draw::line(0, 230, 60, 0, 0, 80, Blue);
    draw::step(DrawArrowDown, 230, 140, Blue, 7);
    draw::text(200, 100, QStringLiteral("IC"), plainText(Blue));
    printBatteryVoltage(95, FormatVoltage(v.BatteryVoltage));

    // The double goes to the texts, while ChargeTime gets it as a Single. Drawing this page
    // therefore overwrites the time that the charge sums and the RC page also use: 1k and 100µF
    // leave 0.1 s there, one time constant.
    const double timeConstantT = timeConstant(v.ResistorOhms, v.CapacitorFarads);
    v.ChargeTime = singleOrInfinity(timeConstantT);
    // 63% is the rounded share of the final voltage reached after one time constant, 1 - 1/e =
    // 0.632. For 12V the page shows 7.56V at y.
    const float v63 = v.BatteryVoltage * 0.63f;
    draw::text(380, 25, QStringLiteral("V = ") + FormatVoltage(v.BatteryVoltage), boldText(Red));
    draw::text(380, 40, QStringLiteral("R = ") + FormatResistance(v.ResistorOhms), boldText(Green));
    draw::text(380, 55, QStringLiteral("C = ") + FormatCapacitance(v.CapacitorFarads),
               boldText(Brown));
    draw::text(380, 70, QStringLiteral("T = ") + FormatTime(timeConstantT), boldText(LightBlue));
    draw::text(380, 85, QStringLiteral("V @ y = ") + FormatVoltage(v63), boldText(Magenta));

    draw::line(0, 400, 185, 0, 150, 0, Black);
    draw::line(0, 400, 115, 0, 0, 70, Black);
    draw::line(3, 400, 150, 0, 150, 0, LightBlue);
    draw::text(390, 136, QStringLiteral("y"), plainText(LightBlue));
    draw::text(390, 115, QStringLiteral("+"), plainText(Black));
    draw::text(500, 185, QStringLiteral("Time >>>"), plainText(Red));
    draw::text(390, 215, QStringLiteral("Charging waveform across C."), plainText(Black));
    // Copied into a local so that the curve's function can capture it by value. The curve points
    // carry the y scale themselves, unlike the lines and texts around them, which are given in
    // plain picture units.
    const float scale = YScale;
    // One unit of x is 75 picture units. As the decay term falls from 1 towards 0, y goes from 59
    // + 125 = 184, just above the time axis at 185, up towards 59 + 75 = 134, which gives the
    // rising charge curve.
    draw::step(
        PlotExponentialCurve,
        [scale](float x) {
            return QPointF(402 + 75 * x, (59 + 50 * (1.5f + decayTerm(x))) * scale);
        },
        LightRed);

    draw::text(20, 260,
               QStringLiteral("Voltage at y = Battery voltage ") + Times + QStringLiteral(" 63%"),
               boldText(LightBlue, 10));
    draw::text(20, 290, QStringLiteral("Time to reach y = R ") + Times + QStringLiteral(" C"),
               boldText(Red, 10));

    // The drawing calls after this one use the calculation box's own coordinates, starting again
    // near the top left, so anything meant for the picture has to stand above it. The other
    // sub-topics end in the same way.
    useCalcbox();
    const QList<WorkedLine> lines =
        chargingWorkedLines(v.BatteryVoltage, v.ResistorOhms, v.CapacitorFarads);
    draw::workedLines(10, 25, lines, CalculationText);
}

// ---- sub-topic 1 ----

void Capacitance::CapacitorDischarging() {
    Values& v = values;
    draw::step(DrawBattery, 120, 80, 4, -1);
    // A fixed text: this page takes R and C as its entries and does not read BatteryVoltage, and
    // neither the time constant nor the worked line depends on the voltage.
    draw::text(70, 105, QStringLiteral("6V"), plainText(Red));
    draw::macro(120, 80, QStringLiteral("c0 u40 r60 d20 br20 bd25 d30 bd35 d20 l80 u47"));
    // R1 stands right of C1's value, further out for a long one.
    const int resistorShift = std::max(0, capacitorValueEnd(200, v.CapacitorFarads) + 5 + 8 - 260);
    // Both horizontal wires take the shift, so the loop still closes at x 140. A value ending at x
    // 250 gives a shift of 3: the top wire runs 43 to x 263, where R1 is drawn, and the bottom one
    // runs 123 back to 140. Up to an end of 247 there is no shift.
    draw::macro(220, 60,
                QStringLiteral("c0 u20 r%1 d42 bd45 d43 l%2")
                    .arg(40 + resistorShift)
                    .arg(120 + resistorShift));
    draw::line(0, 400, 185, 0, 160, 0, Black);
    draw::line(0, 400, 80, 0, 0, 105, Black);
    draw::text(390, 80, QStringLiteral("V"), plainText(Grey));
    draw::step(DrawResistorV, static_cast<std::int16_t>(260 + resistorShift), 80,
               QStringLiteral("1"), Green, v.ResistorOhms);
    draw::text(350, 240, QStringLiteral("R1 = ") + FormatResistance(v.ResistorOhms),
               boldText(Green));
    draw::step(DrawCapacitorV, 200, 100, QStringLiteral("1"), LightBlue, v.CapacitorFarads);
    draw::text(350, 260, QStringLiteral("C1 = ") + FormatCapacitance(v.CapacitorFarads),
               boldText(LightBlue));
    draw::dot(200, 170, Black);
    const double timeConstantT = timeConstant(v.ResistorOhms, v.CapacitorFarads);
    // Leaves one time constant in the shared ChargeTime, as the charging page does, so a time
    // entered elsewhere does not outlive the drawing of this page.
    v.ChargeTime = singleOrInfinity(timeConstantT);
    draw::step(&Capacitance::DrawChangeoverSwitch, this, v.SwitchS1);

    const float scale = YScale;
    // 0 is the blade at c, with C1 discharging through R1. The two curves are mirror images
    // between the same levels: with the decay term going from 1 to 0, this one falls from y 80 to
    // 180 and the other rises from 180 to 80, both over the axis at 185.
    if (v.SwitchS1 == 0) {
        draw::step(
            PlotExponentialCurve,
            [scale](float x) {
                return QPointF(402 + 75 * x, (100 * (3.5f - decayTerm(x)) - 170) * scale);
            },
            LightRed);
        draw::text(370, 150, QStringLiteral("37%"), plainText(Blue));
        draw::text(375, 180, QStringLiteral("0%"), plainText(Blue));
        draw::line(3, 400, 155, 0, 45, 0, Blue);
        draw::line(3, 445, 155, 0, 0, 30, Blue);
        draw::text(445, 188, QStringLiteral("t"), plainText(Blue));
        draw::text(380, 205, QStringLiteral("Discharging waveform across C"), plainText(Black));
    } else {
        draw::step(
            PlotExponentialCurve,
            [scale](float x) {
                return QPointF(402 + 75 * x, (100 * (1.5f + decayTerm(x)) - 70) * scale);
            },
            LightRed);
        draw::text(380, 205, QStringLiteral("Charging waveform across C"), plainText(Black));
    }
    draw::text(350, 280, QStringLiteral("t = ") + FormatTime(timeConstantT), boldText(Blue));
    draw::text(50, 270, QStringLiteral("t = R ") + Times + QStringLiteral(" C"),
               boldText(Blue, 10));

    useCalcbox();
    draw::workedLine(10, 25, dischargingWorkedLine(v.ResistorOhms, v.CapacitorFarads),
                     CalculationText);
}

// The two-way switch: the blade towards a (charging) or towards c (discharging).
void Capacitance::DrawChangeoverSwitch(std::int16_t position) {
    // Either blade starts beside contact b and runs 15 sideways and 20 up. The contacts are drawn
    // after it so that their dots lie over the ends of the line.
    if (position != 0)
        DrawLine(12, 198, 79, 0, -15, -20, Green, QString());
    else
        DrawLine(12, 202, 79, 0, 15, -20, Green, QString());
    DrawDotLarge(180, 62, Red);
    DrawDotLarge(220, 62, Red);
    DrawDotLarge(200, 82, Red);
    PrintText(160, 60, QStringLiteral("a"), Grey, 8, 0, 0);
    PrintText(210, 80, QStringLiteral("b"), Grey, 8, 0, 0);
    PrintText(230, 60, QStringLiteral("c"), Grey, 8, 0, 0);
}

// ---- sub-topic 2 ----

void Capacitance::ChargeDischargeCycle() {
    // Two flags choose among four pictures. SwitchS1 other than 0 is charging through R1, and 0 is
    // discharging through R2; BatteryPolarity is -1 for the normal battery and 0 for the reversed
    // one. The values are only read here, so unlike the pages before it this one leaves ChargeTime
    // as it was.
    const Values& v = values;
    draw::macro(50, 95,
                QStringLiteral("C0 U38 R50 BR50 R85 BR30 R47 D42 BD39 D55 L177 BL30 L55 U48"));
    // The body is drawn with a value of 0 and the real one is placed by printChargeResistorValue
    // on the next line, because a long value needs the room between the current loop and the
    // junction wire worked out.
    draw::step(DrawResistorH, 93, 57, QStringLiteral("1"), Brown, 0.0f);
    draw::step(printChargeResistorValue, v.ResistorR1);
    draw::step(DrawResistorV, 312, 90, QStringLiteral("2"), Green, v.ResistorR2);
    draw::line(0, 400, 185, 0, 180, 0, Black);
    draw::line(0, 400, 135, 0, 0, 100, Black);
    draw::text(390, 135, QStringLiteral("+"), boldText(Black));
    draw::text(390, 225, QStringLiteral("-"), boldText(Black));
    draw::text(400, 245, QStringLiteral("Charge/Discharge waveform across C"), plainText(Black));
    draw::macro(190, 59, QStringLiteral("C0 D40 BD56 D40"));
    draw::line(0, 125, 100, 0, 130, 50, LightGreen, QStringLiteral("BF"));
    draw::line(0, 120, 99, 0, 140, 5, Blue, QStringLiteral("BF"));
    draw::line(0, 120, 150, 0, 140, 5, Blue, QStringLiteral("BF"));
    draw::step(DrawPushButton, 105, 178, v.SwitchS1, QStringLiteral("S1"));
    // S2 is the opposite of S1: ~(-1) is 0 and ~0 is -1, so exactly one of the two buttons is
    // drawn closed. The cast brings the int that ~ yields back to the button's type.
    draw::step(DrawPushButton, 237, 42, static_cast<std::int16_t>(~v.SwitchS1),
               QStringLiteral("S2"));

    const QString plusRow = QStringLiteral(" + ").repeated(8);
    const bool charging = v.SwitchS1 != 0;
    // The two branches test for exactly -1 and 0, the values toggleSwitch produces. Any other
    // value would draw neither a battery nor a current loop.
    if (v.BatteryPolarity == -1) {
        draw::step(DrawBattery, 50, 95, 4, -1);
        if (charging) {
            draw::macro(55, 90, QStringLiteral("C9 U20 R60 D110 L60 U20"));
            draw::step(DrawArrowUp, 115, 90, LightBlue, 7);
            draw::step(DrawArrowUp, 115, 140, LightBlue, 7);
            draw::text(75, 80, QStringLiteral("I1"), plainText(Blue));
            draw::text(128, 103, plusRow, boldText(Red));
            draw::text(128, 110, plusRow, boldText(Red));
            // Eight minus signs, 16 apart from x 130 to 242, in two rows just above the lower
            // plate, while the rows of pluses lie just below the upper one. The reversed battery
            // swaps them: minuses at 109 and 115, pluses at 131 and 138.
            for (int i = 1; i <= 8; ++i) {
                draw::line(0, 16 * i + 114, 137, 0, 7, 1, Black, QStringLiteral("BF"));
                draw::line(0, 16 * i + 114, 143, 0, 7, 1, Black, QStringLiteral("BF"));
            }
        } else {
            draw::macro(265, 90, QStringLiteral("C12 U20 R30 D110 L30 U90"));
            draw::step(DrawArrowDown, 295, 100, LightRed, 7);
            draw::step(DrawArrowDown, 295, 160, LightRed, 7);
        }
    } else if (v.BatteryPolarity == 0) {
        draw::step(DrawBattery, 50, 95, 4, 0);
        if (charging) {
            draw::macro(55, 90, QStringLiteral("C9 U20 R60 D110 L60 U20"));
            draw::step(DrawArrowDown, 115, 90, LightBlue, 7);
            draw::step(DrawArrowDown, 115, 140, LightBlue, 7);
            for (int i = 1; i <= 8; ++i) {
                draw::line(0, 16 * i + 114, 109, 0, 7, 1, Black, QStringLiteral("BF"));
                draw::line(0, 16 * i + 114, 115, 0, 7, 1, Black, QStringLiteral("BF"));
            }
            draw::text(128, 131, plusRow, boldText(Red));
            draw::text(128, 138, plusRow, boldText(Red));
        } else {
            draw::macro(265, 90, QStringLiteral("C12 U20 R30 D110 L30 u20"));
            draw::step(DrawArrowUp, 295, 100, LightRed, 7);
            draw::step(DrawArrowUp, 295, 160, LightRed, 7);
        }
    }
    // Stands after the polarity branches because the name of the current depends on the switch
    // alone; the branches themselves turn the arrows.
    if (charging)
        draw::text(75, 80, QStringLiteral("I1"), plainText(Blue));
    else
        draw::text(270, 85, QStringLiteral("I2"), plainText(LightRed));
    draw::step(&Capacitance::DrawCycleCurves, this, v.SwitchS1, v.BatteryPolarity);
    draw::dot(190, 57, Black);
    draw::dot(190, 193, Black);

    draw::text(360, 25, QStringLiteral("Battery Voltage = ") + FormatVoltage(v.BatteryVoltage),
               boldText(Red));
    draw::text(360, 40, QStringLiteral("R1 = ") + FormatResistance(v.ResistorR1), boldText(Brown));
    draw::text(360, 55, QStringLiteral("R2 = ") + FormatResistance(v.ResistorR2), boldText(Green));
    const double i1 = resistorCurrent(v.BatteryVoltage, v.ResistorR1);
    // The discharge is worked from the battery voltage too, which takes C as fully charged when S2
    // closes. With 12V, an R1 of 1k and an R2 of 2k, the currents start at 12mA and 6mA.
    const double i2 = resistorCurrent(v.BatteryVoltage, v.ResistorR2);
    draw::text(360, 70, QStringLiteral("Initial Charge I1 = ") + FormatCurrent(i1),
               boldText(LightBlue));
    draw::text(360, 85, QStringLiteral("Initial Discharge I2 = ") + FormatCurrent(i2),
               boldText(LightRed));
    draw::fraction(20, 260, QStringLiteral("Initial Charge Current"),
                   QStringLiteral("Battery Voltage."), QStringLiteral("R1"), boldText(LightBlue));
    draw::fraction(20, 290, QStringLiteral("Initial Discharge Current"),
                   QStringLiteral("Voltage Developed Across C."), QStringLiteral("R2"),
                   boldText(LightRed));

    useCalcbox();
    const QList<WorkedLine> lines =
        chargeCycleWorkedLines(v.BatteryVoltage, v.ResistorR1, v.ResistorR2);
    // The two lines are placed one by one, 30 apart, which leaves more room between the fractions.
    // chargeCycleWorkedLines has to return at least two lines, charge first.
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::workedLine(10, 55, lines[1], CalculationText);
}

// The charge half and the discharge half of the cycle, the half that is not current in light
// grey, both above the time axis for the normal battery and below it for the reversed one.
void Capacitance::DrawCycleCurves(std::int16_t chargeOn, std::int16_t polarity) {
    vb::PictureBox& picture = TargetPicture();
    // colourA belongs to the charge half and colourB to the discharge half in both branches below.
    // One of them is always ButtonFace, so the idle half stays visible without competing with the
    // active one.
    const std::int32_t colourA = chargeOn != 0 ? LightBlue : ButtonFace;
    const std::int32_t colourB = chargeOn != 0 ? ButtonFace : LightRed;
    const float scale = YScale;
    picture.SetDrawWidth(2);
    // With the decay term going from 1 to 0, the normal battery's charge rises from y 183 to 133
    // and its discharge falls from 135 to 185. Reversed, they run from 187 to 237 and from 235
    // back to 185. The axis lies at 185, and the halves start at x 400 and 480, so the offsets 58,
    // 110 and 162 have to be changed together.
    if (polarity != 0) {
        PlotExponentialCurve(
            [scale](float x) {
                return QPointF(400 + 50 * x, (50 * (1.5f + decayTerm(x)) + 58) * scale);
            },
            colourA);
        PlotExponentialCurve(
            [scale](float x) {
                return QPointF(480 + 50 * x, (50 * (1.5f - decayTerm(x)) + 110) * scale);
            },
            colourB);
    } else {
        PlotExponentialCurve(
            [scale](float x) {
                return QPointF(480 + 50 * x, (50 * (1.5f + decayTerm(x)) + 110) * scale);
            },
            colourB);
        PlotExponentialCurve(
            [scale](float x) {
                return QPointF(400 + 50 * x, (50 * (1.5f - decayTerm(x)) + 162) * scale);
            },
            colourA);
    }
    // Puts the pen back to the width of 1; the curves set 2 for themselves, and what is drawn next
    // on the same picture would otherwise come out thick.
    picture.SetDrawWidth(1);
}

// ---- sub-topic 3 ----

void Capacitance::CapacitorValueCalculation() {
    const Values& v = values;
    draw::text(370, 15, QStringLiteral("Typical Dielectric"), boldText(Black));
    draw::text(350, 30, QStringLiteral("Constants.  Symbol k"), boldText(Black));
    // The 6 is the length of both dielectric tables, and a row added to them needs it raised. The
    // rows run from y 45 to 120.
    for (int row = 0; row < 6; ++row) {
        const auto y = static_cast<std::int16_t>(45 + 15 * row);
        draw::text(370, y, QString::fromLatin1(DielectricNames[row]), plainText(Black));
        draw::text(450, y, QString::fromLatin1(DielectricConstants[row]), plainText(Black));
    }
    draw::text(10, 100, QStringLiteral("Please note:"), plainText(Black));
    draw::text(10, 114, QStringLiteral("graphics are not drawn to scale."), plainText(Black));
    draw::text(10, 128, QStringLiteral("For multi-plate capacitors see Toolbox."),
               plainText(Black));
    draw::text(20, 20, QStringLiteral("A = ") + FormatArea(v.PlateArea), boldText(Brown));
    draw::text(20, 40, QStringLiteral("d = ") + FormatDecimal(v.PlateSpacing, -1) + "mm",
               boldText(LightRed));
    draw::text(20, 60, QStringLiteral("Dielectric Constant = ") + FormatDecimal(v.DielectricK, -1),
               boldText(LightBlue));
    // Kept in double up to its text. n is shown in the formula below but is not an entry: the sum
    // takes area, spacing and k, which is the case of two plates, n - 1 = 1. By the printed
    // formula, 100cm² at 0.5mm with k 2.5 gives 250 / 0.565, about 442pF.
    const double capacitance = plateCapacitance(v.PlateArea, v.PlateSpacing, v.DielectricK);
    draw::text(20, 80, QStringLiteral("Capacitance = ") + FormatCapacitance(capacitance),
               boldText(Blue));

    const PlateDrawing plates = plateDrawing(v.PlateArea, v.PlateSpacing);
    // The plates follow the values up to a size the picture holds (the drawing is not to scale,
    // as the note says): beyond it a huge area or spacing would draw them off the picture.
    const float l = std::min(plates.length, 130.0f);
    // Half of this is what the side view shows, so at the limit of 120 the upper plate stands 61
    // above y0, at 179. The limits touch the drawing only; the capacitance above is worked from
    // the values as entered.
    const float g = std::min(plates.gap, 120.0f);
    float x0 = 480;
    float y0 = 240;
    draw::line(0, x0, y0, 0, l, -2, Red, QStringLiteral("BF"));
    draw::line(0, x0, y0 - g / 2 - 1, 0, l, 2, Brown, QStringLiteral("BF"));
    draw::line(0, x0 + l, y0 - 1, 0, 20, 0, LightRed);
    draw::line(0, x0 + l, y0 - g / 2, 0, 20, 0, LightRed);
    draw::line(0, x0 + l + 20, y0 - 1, 0, 0, -g / 2, LightRed);
    draw::text(vb::CInt(x0 + l + 25), vb::CInt(y0 - 5 - g / 2), QStringLiteral("d plate"),
               plainText(LightRed));
    draw::text(vb::CInt(x0 + l + 25), vb::CInt(y0 + 5 - g / 2), QStringLiteral("separation."),
               plainText(LightRed));
    draw::text(280, 180, QStringLiteral("Capacitor plates"), boldText(Black));
    // x0 and y0 are used again as the corner of the second view, so what belongs to the side view
    // has to be drawn before this point.
    x0 = 300;
    y0 = 200;
    const float scale = YScale;
    // The height is l divided by the y scale, which makes up for the scaling of y and lets the
    // plate appear square.
    draw::line(0, x0, y0, 0, l, l / scale, Red, QStringLiteral("BF"));
    // Drawn over the first plate and moved right by a tenth and down by an eighth of the gap: a
    // gap of 40 moves it by 4 and 5. A strip of the red plate stays visible along the top and
    // left, wider as the spacing grows.
    draw::line(0, x0 + g / 10, y0 + g / 8, 0, l, l / scale, Brown, QStringLiteral("BF"));
    draw::text(vb::CInt(x0 + 20), vb::CInt(y0 + g / 8 + l / scale + 5),
               QStringLiteral("Plate Area."), plainText(Black));

    draw::text(20, 230, QStringLiteral("A = plate area, cm") + Squared, boldText(Brown));
    draw::text(20, 250, QStringLiteral("d = distance, mm."), boldText(LightRed));
    draw::text(20, 270, QStringLiteral("n = No. plates."), boldText(Magenta));
    draw::fraction(20, 295, QStringLiteral("C(pF)"),
                   QStringLiteral("A ") + Times + QStringLiteral(" k ") + Times +
                       QStringLiteral(" (n - 1)"),
                   QStringLiteral("1.13 ") + Times + QStringLiteral(" d"), boldText(Blue));

    useCalcbox();
    draw::workedLine(10, 30, plateCapacitanceWorkedLine(v.PlateArea, v.PlateSpacing, v.DielectricK),
                     CalculationText);
}

// ---- sub-topic 4 ----

void Capacitance::CapacitorChargeCalculation() {
    const Values& v = values;
    // Everything the page shows comes from this one call. Power and current are taken as finished
    // texts, unlike charge and energy, which are formatted here. By the printed formulas 100µF at
    // 12V over 0.1 s holds 1.2mC and 7.2mJ, and takes 72mW and 12mA on average.
    const CapacitorCharge sums = capacitorCharge(v.CapacitorFarads, v.BatteryVoltage, v.ChargeTime);
    draw::text(20, 20, QStringLiteral("Capacitor C = ") + FormatCapacitance(v.CapacitorFarads),
               boldText(Red));
    draw::text(20, 40, QStringLiteral("Voltage across C = ") + FormatVoltage(v.BatteryVoltage),
               boldText(LightRed));
    draw::text(280, 20, QStringLiteral("Q (coulombs) = C ") + Times + QStringLiteral(" V"),
               boldText(Brown));
    draw::text(280, 40, QStringLiteral("= ") + FormatCharge(sums.charge), boldText(Brown));
    draw::text(280, 60, QStringLiteral("Also."), plainText(Magenta));
    draw::fraction(280, 80, QStringLiteral("C"), QStringLiteral("Q"), QStringLiteral("V"),
                   boldText(Red));
    // afterLast places the text 10 beyond the end of the last thing drawn, so this has to follow
    // its fraction directly; a drawing put in between would carry the text away with it. The same
    // holds for the other uses of afterLast.
    draw::text(draw::afterLast(10), 80,
               QStringLiteral(" = ") + FormatCapacitance(v.CapacitorFarads), boldText(Red));
    draw::text(80, 120, QStringLiteral("To find Energy stored in Joules (w)."),
               boldText(LightBlue));
    draw::text(80, 140,
               QStringLiteral("w = .5 ") + Times + QStringLiteral(" C ") + Times +
                   QStringLiteral(" V") + Squared,
               boldText(LightBlue));
    draw::text(80, 160, QStringLiteral("Note .5 = Average charge."), plainText(LightBlue));
    draw::text(80, 180, QStringLiteral("= ") + FormatEnergy(sums.energy), boldText(LightBlue));
    draw::text(220, 213, QStringLiteral("To find average Power during charge."), boldText(Green));
    draw::fraction(220, 240, QStringLiteral("Psub(ave)"),
                   QStringLiteral(".5 ") + Times + QStringLiteral(" C ") + Times +
                       QStringLiteral(" V") + Squared,
                   QStringLiteral("t"), boldText(Green));
    draw::text(draw::afterLast(10), 240, QStringLiteral("in Watts"), boldText(Green));
    draw::text(220, 260, QStringLiteral("= ") + sums.powerText, boldText(Green));
    draw::text(320, 60, QStringLiteral("Period of Charge t = ") + FormatTime(v.ChargeTime),
               boldText(Magenta));
    draw::fraction(320, 290, QStringLiteral("Charging Current I"), QStringLiteral("Q"),
                   QStringLiteral("t"), boldText(Blue));
    draw::text(draw::afterLast(10), 290, QStringLiteral("= ") + sums.currentText, boldText(Blue));

    useCalcbox();
    const QList<WorkedLine> lines =
        chargeWorkedLines(v.CapacitorFarads, v.BatteryVoltage, v.ChargeTime);
    // One y for each worked line, wider apart where fractions need the height. The loop runs to
    // the number of lines returned, so chargeWorkedLines may give at most six unless a row is
    // added here.
    const std::int16_t rows[] = {15, 37, 65, 100, 135, 170};
    for (int k = 0; k < lines.size(); ++k)
        draw::workedLine(10, rows[k], lines[k], CalculationText);
}

// ---- sub-topic 5 ----

// The waveforms since the last wipe, step by step, each toggling the switches: a fresh sweep
// starts with S1 closed, so its first step is a discharge at x 50.
void Capacitance::ChargingWaveforms() {
    Values& v = values;
    // Without this a page just opened or restarted would have no step to replay and would show
    // empty axes.
    sweep.takeFirstStepIfNone();
    // The replay has to start from a known state, because each step toggles the switch. From -1,
    // an odd number of steps ends at 0, a discharge, and an even number at -1, a charge. Left as
    // the last drawing had it, the same sweep could come out inverted.
    v.SwitchS1 = -1;
    // The steps since the last wipe are replayed in order, each at the position its number gives.
    // Each has its own skipOnError, so that an error in one does not keep the later ones from
    // being drawn.
    for (int k = 0; k < sweep.steps(); ++k)
        vb::skipOnError([&] { takeWaveformStep(WaveformSweep::positionOf(k)); });
    // The axes and their texts once, over the steps: texts printed over themselves at every
    // step would thicken.
    drawTimeConstantAxes({.left = 50,
                          .top = 170,
                          .length = 300,
                          .drawColour = 0,
                          .markerColour = Red,
                          .markerTextX = 350,
                          .upperLabel = QStringLiteral("IC"),
                          .upperStyle = boldText(LightRed),
                          .lowerLabel = QStringLiteral("VC"),
                          .lowerStyle = boldText(LightBlue)});

    draw::text(60, 290, QStringLiteral("Capacitor Charging Wave forms and Time Constant."),
               boldText(Green));
    draw::macro(80, 75, QStringLiteral("u35 r38 br30 r31"));
    draw::step(DrawBattery, 80, 73, 3, -1);
    // R2 stands right of C's value, further out for a long one, its wires longer to reach it.
    const int r2Shift = std::max(0, capacitorValueEnd(180, v.CapacitorFarads) + 5 + 8 - 258);
    // Top and bottom wires take the same shift, so the loop comes back to x 80 under the battery
    // whatever the value's length: 180 + 30 + 28 + 20 = 258 less 178 is 80. The shift is zero
    // while C's value ends at x 245 or before.
    draw::macro(
        180, 90,
        QStringLiteral("C0 R30 BR28 R%1 BD56 L%2 u42").arg(20 + r2Shift).arg(178 + r2Shift));
    draw::text(143, 115, QStringLiteral("IC"), plainText(LightRed));
    draw::text(380, 20, QStringLiteral("Applied V = ") + FormatVoltage(v.BatteryVoltage),
               boldText(Brown));
    draw::step(DrawCapacitorV, 180, 90, QString(), Magenta, v.CapacitorFarads);
    draw::text(380, 35, QStringLiteral("C = ") + FormatCapacitance(v.CapacitorFarads),
               boldText(Magenta));
    draw::step(DrawResistorV, 180, 40, QStringLiteral("1"), Red, v.ResistorOhms);
    draw::step(DrawResistorV, static_cast<std::int16_t>(258 + r2Shift), 90, QStringLiteral("2"),
               Red, v.ResistorOhms);
    draw::text(380, 50, QStringLiteral("R1 and R2 = ") + FormatResistance(v.ResistorOhms),
               boldText(Red));
    const double current = resistorCurrent(v.BatteryVoltage, v.ResistorOhms);
    draw::text(380, 65, QStringLiteral("IC = ") + FormatCurrent(current), boldText(LightRed));
    const double timeConstantT = timeConstant(v.CapacitorFarads, v.ResistorOhms);
    // Sets the shared time to one time constant, so the RC page opened after this one finds t1 = T
    // until another time is entered or the values are reset.
    v.ChargeTime = singleOrInfinity(timeConstantT);
    draw::text(380, 80, QStringLiteral("C,R Time constant ") + FormatTime(timeConstantT),
               boldText(Red));
    // Five time constants are taken as full charge, when about 0.7% of the voltage is still
    // missing. holdT1ToFullCharge uses the same factor as its limit for t1.
    draw::text(380, 95, QStringLiteral("Full Charge ") + FormatTime(timeConstantT * 5),
               boldText(Black));
    draw::text(380, 110,
               QStringLiteral("VC @ 1 ") + Times + QStringLiteral(" time const = ") +
                   FormatVoltage(v.BatteryVoltage * 0.63f),
               boldText(Grey));
    // The current falls as the voltage rises: after one time constant 1/e, rounded to 37%, is
    // left. A peak of 12mA gives 4.44mA here. The 0.63 and 0.37 of these two texts have to add up
    // to 1.
    draw::text(380, 125,
               QStringLiteral("IC @ 1 ") + Times + QStringLiteral(" time const = ") +
                   FormatCurrent(current * 0.37),
               boldText(Grey));
    draw::dot(180, 90, Black);
    draw::dot(180, 145, Black);
}

// One step: the switches change over, the current arrow turns, the area is wiped at the
// first position, and a discharge or charge step is drawn.
void Capacitance::takeWaveformStep(int position) {
    Values& v = values;
    // The flag is toggled before anything reads it, so the buttons and the curves below show the
    // new state. A caller chooses the kind of step through the state it leaves in SwitchS1, not by
    // an argument.
    if (v.SwitchS1 != 0) {
        v.SwitchS1 = 0;
        // Nothing clears the circuit between replayed steps, so the old arrow is painted over in
        // white before the new one is drawn. Both stand at x 163 and overlap between y 95 and 135;
        // in the other order the white would cut into the new arrow.
        DrawLine(0, 163, 45, 0, 0, 90, White, QString());
        DrawArrowDown(163, 135, White, 7);
        DrawLine(0, 163, 135, 0, 0, -40, LightRed, QString());
        DrawArrowUp(163, 95, LightRed, 7);
    } else {
        DrawLine(0, 163, 135, 0, 0, -40, White, QString());
        DrawArrowUp(163, 95, White, 7);
        DrawLine(0, 163, 45, 0, 0, 90, LightRed, QString());
        DrawArrowDown(163, 135, LightRed, 7);
        v.SwitchS1 = -1;
    }
    DrawPushButtonLabelBeside(120, 25, v.SwitchS1, QStringLiteral("S1"));
    DrawPushButtonLabelBeside(210, 75, static_cast<std::int16_t>(~v.SwitchS1),
                              QStringLiteral("S2"));
    // The white box covers x 10 to 410 and y 148 to 263, the whole waveform area, so it may run
    // only for the first step; at a later one it would erase the steps before it. It is also a
    // reason for ChargingWaveforms to draw the axes after the steps.
    if (position == WaveformSweep::positionOf(0))
        DrawLine(0, 10, 148, 0, 400, 115, White, QStringLiteral("BF"));
    DrawWaveformStep(v.SwitchS1, static_cast<std::int16_t>(position));
}

// A charge step (the current jumps to its peak and decays, the voltage rises) or a discharge
// step (the voltage falls, the current jumps to its negative peak and returns), 48 units wide.
void Capacitance::DrawWaveformStep(std::int16_t chargeOn, std::int16_t position) {
    // The levels are chosen so that neighbouring steps join. With the decay term going from 1 to
    // 0, the voltage rises from y 254 to 228 in a charge and falls from 228 to 254 in a discharge,
    // while the current returns to 195.5 in both. A change to one offset breaks the join with the
    // next step.
    const float scale = YScale;
    const float left = position;
    if (chargeOn != 0) {
        // The vertical stroke is the current's jump from the zero level at y 195 to its peak:
        // drawn from 170 down to 195 here, and from 195 down to 220 for the discharge, where the
        // current is reversed.
        DrawMacro(position, 170, QStringLiteral("C12 D25"));
        PlotExponentialCurve(
            [=](float x) {
                return QPointF(left + 30 * x, (26 * (6.75f - decayTerm(x)) + 20) * scale);
            },
            LightRed);
        PlotExponentialCurve(
            [=](float x) {
                return QPointF(left + 30 * x, (26 * (8.0f + decayTerm(x)) + 20) * scale);
            },
            LightBlue);
    } else {
        DrawMacro(position, 195, QStringLiteral("C12 D25"));
        PlotExponentialCurve(
            [=](float x) {
                return QPointF(left + 30 * x, (26 * (9.0f - decayTerm(x)) + 20) * scale);
            },
            LightBlue);
        PlotExponentialCurve(
            [=](float x) {
                return QPointF(left + 30 * x, (26 * (6.75f + decayTerm(x)) + 20) * scale);
            },
            LightRed);
    }
}

// ---- sub-topic 6 ----

// The charge is complete after five time constants, and t1 is worked no later: an entry of t1
// beyond 5T is held there with the range message, and a new R or C that brings 5T below t1
// holds t1 too and says so, so that the field always shows the t1 the page works with.
void Capacitance::holdT1ToFullCharge(int index) {
    Values& v = values;
    // Worked in double from the R and C in `values`, so after a change of either it gives the new
    // limit.
    const double fullCharge = 5.0 * timeConstant(v.ResistorOhms, v.CapacitorFarads);
    // For t1 itself LimitInput both holds the entry and tells the learner, so nothing more is
    // needed. The rest of the method is for R and C, where the value to be held is not the one
    // just entered.
    if (index == TimeT1Field) {
        LimitInput(v.ChargeTime, fullCharge, -1);
        return;
    }
    // Gives a value only when t1 has to change; otherwise t1 stands and no message appears. With
    // 1k and 100µF, 5T is 0.5 s and a t1 of 0.4 s passes; when R becomes 500 ohms, 5T is 0.25 s
    // and t1 is brought down to that.
    const std::optional<double> held = LimitedInput(v.ChargeTime, fullCharge, -1);
    if (!held.has_value())
        return;
    // Stored before the message is built, so the message names the time now in force; the field is
    // rewritten once the message has been answered.
    v.ChargeTime = static_cast<float>(*held);
    vb::MsgBox(QStringLiteral("t1 may not exceed five time constants (5T): t1 has been "
                              "restricted to ") +
                   FormatTime(v.ChargeTime),
               vb::vbOKOnly, QStringLiteral("Input range limited."));
    showT1Field();
}

void Capacitance::showT1Field() {
    // The caption is changed with IgnoreInputChange set, so that writing the field is not taken
    // for an entry by the learner. The former state is put back rather than cleared, because a
    // caller may already be ignoring changes and must find that unchanged.
    const std::int16_t ignoring = IgnoreInputChange;
    IgnoreInputChange = True;
    InputLabel[TimeT1Field].SetCaption(FormatTime(values.ChargeTime));
    IgnoreInputChange = ignoring;
}

void Capacitance::RCTimeConstant() {
    Values& v = values;
    draw::macro(180, 75, QStringLiteral("u35 r38 br30 r32 bd102 l100 u38"));
    draw::step(DrawBattery, 180, 73, 3, -1);
    draw::step(DrawPushButton, 220, 25, -1, QStringLiteral("S1"));
    draw::text(460, 10, QStringLiteral("Applied V = ") + FormatVoltage(v.BatteryVoltage),
               boldText(Black));
    const QString resistanceText = FormatResistance(v.ResistorOhms);
    draw::step(DrawResistorV, 280, 40, QString(), Red, v.ResistorOhms);
    draw::text(460, 25, QStringLiteral("R = ") + resistanceText, boldText(Red));
    draw::text(460, 40, QStringLiteral("C = ") + FormatCapacitance(v.CapacitorFarads),
               boldText(Magenta));
    draw::step(DrawCapacitorV, 280, 86, QString(), Magenta, v.CapacitorFarads);
    const double current = resistorCurrent(v.BatteryVoltage, v.ResistorOhms);
    draw::text(460, 55, QStringLiteral("IC = ") + FormatCurrent(current), boldText(LightRed));

    // Works with the t1 in force and returns both the time constant and the t1 held to the limit.
    // The picture and the calculation box share this one result, so they cannot disagree on T or
    // t1.
    const TimeConstantResult result =
        rcTimeConstant(v.BatteryVoltage, v.ResistorOhms, v.CapacitorFarads, v.ChargeTime);
    // This t is the time constant T. The learner's t1 is ChargeTime, and the marker further down
    // needs both.
    const double t = result.timeConstant;
    draw::text(460, 70, QStringLiteral("C,R Time constant ") + FormatTime(t), boldText(Brown));
    draw::text(460, 85, QStringLiteral("Full Charge ") + FormatTime(t * 5), boldText(Black));
    draw::text(460, 100,
               QStringLiteral("VC @ 1 ") + Times + QStringLiteral(" t const = ") +
                   FormatVoltage(v.BatteryVoltage * 0.63f),
               boldText(Red));
    draw::text(460, 115,
               QStringLiteral("IC @ 1 ") + Times + QStringLiteral(" t const = ") +
                   FormatCurrent(current * 0.37),
               boldText(LightRed));
    draw::text(460, 130, QStringLiteral("Initial Charging Current IC"), boldText(Green));
    draw::text(460, 145, QStringLiteral("= ") + FormatCurrent(current), boldText(Green));

    drawTimeConstantAxes({.left = 120,
                          .top = 130,
                          .length = 100,
                          .drawColour = 8,
                          .markerColour = Brown,
                          .markerTextX = 17,
                          .upperLabel = QStringLiteral("IC"),
                          .upperStyle = plainText(LightRed),
                          .lowerLabel = QStringLiteral("VC"),
                          .lowerStyle = plainText(Red)});
    // A variable, not a plain 120, because DrawLeakageCycle takes x by reference and moves it on
    // to 170. Nothing on this page reads it afterwards.
    std::int16_t cycleX = 120;
    draw::step(&Capacitance::DrawLeakageCycle, this, cycleX, resistanceText);

    // t1 is worked no later than five time constants. Entries are held there as they are
    // typed; a t1 still beyond it here is held too, and its field shows the t1 worked with.
    const float t1InForce = singleOrInfinity(result.limitedTime);
    // Catches a t1 that was never typed under this page's limit, such as a time entered for the
    // charge sums: 2 s there becomes 0.5 s here with 1k and 100µF. It is corrected without a
    // message, since the learner has just opened or redrawn the page rather than made a wrong
    // entry.
    if (t1InForce != v.ChargeTime) {
        v.ChargeTime = t1InForce;
        showT1Field();
    }
    // Taken after the hold above, so the text shows the t1 that is worked with and not the one
    // that came in.
    const QString t1Text = FormatTime(v.ChargeTime);
    // The marker stands at x 120 + 10 t1/T; without a t1 or a T there is none, and "t1" is
    // placed where the last drawing left the current point.
    if (v.ChargeTime != 0 && t != 0)
        draw::line(2, static_cast<float>(120 + 50 / (t * 5 / v.ChargeTime)), 240, 0, 0, -50, Blue);
    // Reads where the marker's line left the current point, so nothing may be drawn between the
    // two. The window's offset is taken off because draw::text is given positions without it. At
    // t1 = 5T the marker stands at x 170, where the charge curve gives way to the discharge.
    const double markerX = TargetPicture().CurrentX() - XOffset;
    draw::text(vb::CInt(markerX - 5), 240, QStringLiteral("t1"), plainText(Blue));
    draw::text(360, 260, QStringLiteral("Time Constant T = R ") + Times + QStringLiteral(" C"),
               boldText(Brown));
    draw::text(20, 260, QStringLiteral("To find voltage across C when t1 = "), boldText(Blue));
    draw::text(draw::afterLast(10), 260, t1Text, boldText(Blue));
    draw::step([] {
        // The bracket at the end of this text closes the superscript, not the formula. The
        // formula's own closing bracket is printed separately below, back on the line, just after
        // the point where this text ends.
        PrintRichText(20, 280,
                      QStringLiteral("VC = V ") + Times + QStringLiteral(" (1 - e sup(-t1/T)"), Red,
                      8, -1);
    });
    draw::text(vb::CInt(TargetPicture().CurrentX() - XOffset + 1), 280, QStringLiteral(")"),
               boldText(Red));
    draw::text(20, 297, QStringLiteral("Initial Charging Current IC"), boldText(Green));
    draw::fraction(draw::afterLast(10), 297, QStringLiteral("I"), QStringLiteral("V"),
                   QStringLiteral("R"), boldText(Green));

    useCalcbox();
    const QList<WorkedLine> lines =
        rcTimeConstantWorkedLines(v.ResistorOhms, v.CapacitorFarads, result);
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::workedLine(10, 50, lines[1], CalculationText);
    // The exponent line comes in two parts, as its superscript needs the rich text printer and the
    // remainder does not. By the printed formula 12V at t1 = T gives 7.59V, while the picture's
    // "VC @ 1" text uses the rounded 0.63 and shows 7.56V.
    const ExponentLine voltageLine = voltageAtT1Line(v.BatteryVoltage, result);
    draw::step([&] { PrintRichText(10, 75, voltageLine.richText, LightBlue, 8, 0); });
    // Continues where the rich text ended, read from the current point, which is why the two
    // prints have to stay next to each other.
    draw::text(vb::CInt(TargetPicture().CurrentX() - XOffset + 1), 75, voltageLine.rest,
               CalculationText);
    draw::workedLine(10, 100, initialChargingCurrentLine(v.BatteryVoltage, v.ResistorOhms),
                     CalculationText);
}

// One charge and one discharge of IC and VC beside the time-constant levels, and the leakage
// path drawn beside the capacitor; x moves on by 50.
void Capacitance::DrawLeakageCycle(std::int16_t& x, const QString& resistanceText) {
    const float scale = YScale;
    // The charge half: the current jumps from y 155 to 130 and decays back to about 156, while the
    // voltage rises from about 216 to 190. The discharge half begins at these same levels, so the
    // offsets 6.0, 7.3 and 8.3 belong together.
    DrawMacro(x, 130, QStringLiteral("C12 D25"));
    float left = x;
    PlotExponentialCurve(
        [=](float s) { return QPointF(left + 30 * s, 26 * (6.0f - decayTerm(s)) * scale); },
        LightRed);
    PlotExponentialCurve(
        [=](float s) { return QPointF(left + 30 * s, 26 * (7.3f + decayTerm(s)) * scale); }, Red);
    // The leakage path stands right of the capacitor's value, further out for a long one.
    const int leakageX = std::max(350, capacitorValueEnd(280, values.CapacitorFarads) + 5 + 8);
    // Both wires start at x 285, by the capacitor, and reach the resistor wherever it stands: 65
    // long at the usual x of 350. Their length and the resistor's x must come from the same
    // leakageX.
    DrawLine(2, 285, 88, 0, static_cast<float>(leakageX - 285), 0, Black, QString());
    DrawLine(2, 285, 142, 0, static_cast<float>(leakageX - 285), 0, Black, QString());
    // Drawn with a value of 0, as the text for the path is printed separately below the circuit.
    DrawResistorV(static_cast<std::int16_t>(leakageX), 88, QString(), Grey, 0);
    PrintText(250, 150, QStringLiteral("Leakage path. R = ") + resistanceText, Grey, 8, 0, 0);
    DrawMacro(x + 50, 155, QStringLiteral("C12 D25"));
    // Moved on only after the macro above has used x + 50 itself. `left` is then set again for the
    // discharge curves; the charge curves captured their own copy, so they keep the old start.
    x = static_cast<std::int16_t>(x + 50);
    left = x;
    PlotExponentialCurve(
        [=](float s) { return QPointF(left + 30 * s, 26 * (8.3f - decayTerm(s)) * scale); }, Red);
    PlotExponentialCurve(
        [=](float s) { return QPointF(left + 30 * s, 26 * (6.0f + decayTerm(s)) * scale); },
        LightRed);
}

KORVANE_WINDOW_FACTORY(Capacitance)
