// The power supply topic window: its sub-topic table and the limits its values set each
// other, the rectifier circuits with their waves and ripple, the Zener diode's graph and
// regulators, the transformer, and their worked lines.
#include "topics/power_supplies/PowerSupply.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/forms/message_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/power_supplies/PowerSupplyNotes.h"
#include "topics/power_supplies/power_supply_calculations.h"
#include "topics/power_supplies/worked_value_text.h"

#include <algorithm>
#include <cmath>

namespace {

const QString Empty;

// The numbers are positions in the list given to setSubTopics, so the two must keep the same
// order: Regulation is 3 because the Zener regulator is the fourth entry there. limitEntry
// compares them with the current sub-topic, and an entry added to one list but not the other would
// apply a limit to the wrong values.
enum SubTopicNumber {
    HalfWave,
    Bridge,
    Characteristics,
    Regulation,
    SeriesResistor,
    DiodeCurrent,
    PowerRating,
    Turns,
};

// One step is 8 degrees, so 45 steps make a cycle and the 90 steps the rectifier waves are drawn
// with make two. The zero crossings fall at 22.5, 45 and 67.5: step 22 is 176 degrees and step 23
// is 184, already in the negative half.
float sine8(int step) {
    return static_cast<float>(vb::sinDegrees(8 * step));
}

// A fraction and the rest of its line, 10 units after it.
void workedFraction(std::int16_t x, std::int16_t y, const QString& label, const QString& numerator,
                    const QString& denominator, const QString& rest, TextStyle style) {
    draw::workedLine(
        x, y, {.label = label, .numerator = numerator, .denominator = denominator, .text = rest},
        style);
}

// One column of results, one line every `spacing` units from y.
struct ResultLine {
    QString text;
    std::int32_t colour;
};
void resultColumn(std::int16_t x, std::int16_t y, std::int16_t spacing,
                  std::initializer_list<ResultLine> lines, bool bold) {
    // A huge or tiny value's long exponent form moves the whole column left.
    QList<QString> texts;
    // The texts are gathered before anything is drawn because the column's x depends on the whole
    // set of lines. Shifting line by line would leave a ragged left edge.
    for (const ResultLine& line : lines)
        texts.append(line.text);
    // The measuring style follows the same bold flag as the drawing below. Measuring in plain text
    // and drawing in bold would judge the wider letters too narrow. Black stands in for the lines'
    // own colours, which don't matter to a width.
    x = draw::columnInside(x, texts, bold ? boldText(Black) : plainText(Black));
    for (const ResultLine& line : lines) {
        draw::text(x, y, line.text, bold ? boldText(line.colour) : plainText(line.colour));
        y = static_cast<std::int16_t>(y + spacing);
    }
}

// A trace that joins each new point to the last one.
struct Trace {
    // The starting x and y are the first point of the trace, and nothing is drawn until the first
    // call of to. The caller therefore sets them to the wave's value at step 0, on the axis.
    float x;
    float y;
    std::int32_t colour;
    void to(float nextX, float nextY) {
        // The -1 makes the last two numbers the end point itself. Where other calls pass 0 they
        // are an offset from the start, as in the 30 unit lead drawn upward above the power
        // rating's diode. The stored point may move on after the drawing and not before, or the
        // segment would have no length.
        draw::line(0, x, y, -1, nextX, nextY, colour);
        x = nextX;
        y = nextY;
    }
};

// Where the value DrawZenerDiode prints beside a diode standing at x ends.
int zenerValueEnd(int x, const QString& value) {
    // The value is taken to start 15 units right of the diode, in plain text of the normal size.
    // For a diode at 250, a value 40 units wide ends at 305. The callers add their own gap to
    // this.
    return x + 15 + draw::textWidth(value, plainText(Black));
}

// The room kept between a long label and the wire or symbol it would otherwise run into.
constexpr int LabelGap = 5;

// Whether the value DrawCapacitorV prints beside a capacitor at x ends clear of the resistor
// standing at neighbourX on its right.
bool capacitorValueFits(int x, float farads, int neighbourX) {
    // The room left for the value depends on the two places. In the half-wave circuit, with C1 at
    // 270 and the load at 330, the sum 270 + 15 + width + 5 may reach 322, so a value up to 32
    // units wide fits. In the bridge circuit, with 300 and 370, the limit is 42.
    constexpr int ResistorHalfWidth = 8;
    constexpr std::int16_t SymbolLabelSize = 7;
    return x + 15 + draw::textWidth(FormatCapacitance(farads), plainText(Black, SymbolLabelSize)) +
               LabelGap <=
           neighbourX - ResistorHalfWidth;
}

// How far the load beside the Zener regulator (its box from loadX, its wire 20 further) moves
// right to stand clear of the Zener's value printed beside the diode and of the Zener current's
// label above it, which ends at currentLabelEnd.
int zenerLoadShift(int loadX, const QString& zenerValue, int currentLabelEnd) {
    // The 250 is where drawZenerLoadCircuit stands the diode and has to change with it. With the
    // load box at 310, a Zener value ending at 265 + width needs a move of width - 40, so one 52
    // units wide shifts the load by 12. The larger of the two needs wins, and the 0 keeps short
    // labels from pulling the load left.
    return std::max({0, zenerValueEnd(250, zenerValue) + LabelGap - loadX,
                     currentLabelEnd + LabelGap - (loadX + 20)});
}

// The input terminals, circles of radius 4.
void terminal(float x, float y, std::int32_t colour) {
    draw::circle(0, x, y, 4, colour);
}

} // namespace

// The constructor builds the table that drives the window: a row joins a drawing procedure to the
// fields it reads, its notes and the height of its box of worked lines. Several rows share a
// field. SourceVoltage is the input of the two rectifiers and of the regulators, so a voltage
// entered in one sub-topic is also the input of the next. LoadOrTotalCurrent is the load current
// in the series resistor sub-topic and the total current in the Zener current one.
PowerSupply::PowerSupply()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("POWER SUPPLY"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit}) {
    using namespace PowerSupplyNotes;
    // One procedure serves each value made through pair. It is told apart by the value's position
    // in its row, which limitEntry receives as index, so changing the order of a row's values
    // means changing the positions tested there.
    const EntryLimitProcedure limits = procedure(&PowerSupply::limitEntry);
    const auto pair = [&](const QString& caption, Quantity quantity, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = quantity,
                         .variable = variable,
                         .limitByWindow = limits};
    };
    const auto voltage = [&](const QString& caption, float& variable) {
        return pair(caption, Quantity::PositiveVoltage, variable);
    };
    const auto resistance = [&](const QString& caption, float& variable) {
        return pair(caption, Quantity::Resistance, variable);
    };
    // The regulator's currents flow one way only: a negative one is refused.
    const auto current = [&](const QString& caption, float& variable) {
        ValuePair flowing = pair(caption, Quantity::Current, variable);
        flowing.magnitude = true;
        return flowing;
    };
    Values& v = values;
    const ValuePair acInput = voltage(QStringLiteral("AC Input V"), v.SourceVoltage);
    const ValuePair load = resistance(QStringLiteral("Resistor Load"), v.RectifierLoadResistance);
    const ValuePair smoothing =
        pair(QStringLiteral("Smoothing C"), Quantity::Capacitance, v.SmoothingCapacitance);
    const ValuePair zener = voltage(QStringLiteral("Zener Voltage"), v.ZenerVoltage);
    // The graph has a field of its own, apart from the Zener voltage of the regulators. Its range
    // of 1 to 8 volts comes from the width of the drawn scale and would otherwise cut down
    // voltages that are valid in the regulator circuits.
    ValuePair curveZener = voltage(QStringLiteral("Zener Voltage"), v.CurveZenerVoltage);
    // The -1 marks 8 as an upper bound, the same sign limitEntry uses. The voltage scale of the
    // graph ends at 8 volts on the reverse side, so a larger value would put the breakdown line
    // beyond it. The lower bound of 1 volt is set in limitEntry.
    curveZener.limit = InputLimit{8, -1};
    curveZener.magnitude = true;
    // The pair is taken by value, so the flag is set on a copy and a pair shared between rows
    // stays as it was.
    const auto magnitude = [](ValuePair valuePair) {
        valuePair.magnitude = true;
        return valuePair;
    };
    ValuePair turnsPerVolt = magnitude(pair(
        QStringLiteral("Pri Turns/Volt"), Quantity::PositiveDecimalNumber, v.PrimaryTurnsPerVolt));
    turnsPerVolt.format = plainKeepingFigures;
    // Without turns there is no transformer and no ratio.
    turnsPerVolt.above = 0;
    // The place of a row is its sub-topic number and must match SubTopicNumber. The place of a
    // value within its row is the index limitEntry tests, and limitLoadToTotalCurrent relies on
    // Load Current being number 3 in the Zener current row.
    setSubTopics({
        {.heading = QStringLiteral("Half Wave Rectifier."),
         .draw = procedure(&PowerSupply::HalfWaveRectifier),
         .values = {acInput, resistance(QStringLiteral("Series Resistor"), v.SeriesResistance),
                    load, smoothing},
         .notes = HalfWaveNotes,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Full Wave Bridge Rectifier."),
         .draw = procedure(&PowerSupply::BridgeRectifier),
         .values = {acInput, load, smoothing},
         .notes = BridgeNotes},
        {.heading = QStringLiteral("Zener Diode Characteristics."),
         .draw = procedure(&PowerSupply::ZenerCharacteristics),
         .values = {curveZener},
         .notes = CharacteristicsNotes},
        {.heading = QStringLiteral("Zener Diode Voltage Regulation."),
         .draw = procedure(&PowerSupply::ZenerVoltageRegulation),
         .values = {voltage(QStringLiteral("DC Input V"), v.SourceVoltage),
                    resistance(QStringLiteral("R1"), v.SeriesResistorR1), zener},
         .notes = RegulationNotes},
        {.heading = QStringLiteral("Zener Diode Series Resistor."),
         .draw = procedure(&PowerSupply::ZenerSeriesResistor),
         .values = {voltage(QStringLiteral("Input V"), v.SourceVoltage), zener,
                    current(QStringLiteral("Load Current"), v.LoadOrTotalCurrent),
                    current(QStringLiteral("Zener Current"), v.ZenerCurrent)},
         .notes = SeriesResistorNotes},
        {.heading = QStringLiteral("Zener Diode Current."),
         .draw = procedure(&PowerSupply::ZenerDiodeCurrent),
         .values = {voltage(QStringLiteral("Input V"), v.SourceVoltage), zener,
                    current(QStringLiteral("Total Current"), v.LoadOrTotalCurrent),
                    current(QStringLiteral("Load Current"), v.LoadCurrent)},
         .notes = DiodeCurrentNotes},
        {.heading = QStringLiteral("Zener Diode Power Rating."),
         .draw = procedure(&PowerSupply::ZenerPowerRating),
         .values = {voltage(QStringLiteral("Voltage Input"), v.SourceVoltage),
                    voltage(QStringLiteral("Voltage Output"), v.RegulatedOutputVoltage),
                    resistance(QStringLiteral("Load min"), v.MinimumLoadResistance),
                    resistance(QStringLiteral("Load max"), v.MaximumLoadResistance)},
         .notes = PowerRatingNotes,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("Transformer Turns Ratio."),
         .draw = procedure(&PowerSupply::TransformerTurnsRatio),
         .values = {magnitude(voltage(QStringLiteral("Supply Voltage"), v.PrimaryVoltage)),
                    magnitude(voltage(QStringLiteral("Sec Volts"), v.SecondaryVoltage)),
                    turnsPerVolt},
         .notes = TurnsNotes},
    });
}

// The ranges the values set each other: a regulator's input no lower than its Zener voltage, a
// Zener current no more than the load's, a minimum load no more than the maximum; the power
// rating's input, output and minimum load held so that its Zener still conducts at the smallest
// load; and, whatever was entered, an input of at least 1 volt.
void PowerSupply::limitEntry(int index) {
    Values& v = values;
    const int subTopic = SubTopic[FormNumber];
    const auto at = [&](int s, int i) { return subTopic == s && index == i; };
    // A third argument of 0 holds the value at or above the bound, and -1 holds it at or below.
    // The typed value is the one that gives way to its partner: with a 6 volt Zener, an input of 5
    // becomes 6, while with an input of 12, a Zener voltage of 15 becomes 12. A new total current
    // is the exception and moves the load current instead.
    if (at(Characteristics, 0))
        LimitInput(v.CurveZenerVoltage, 1, 0);
    else if (at(Regulation, 0) || at(SeriesResistor, 0) || at(DiodeCurrent, 0))
        LimitInput(v.SourceVoltage, v.ZenerVoltage, 0);
    else if (at(Regulation, 2) || at(SeriesResistor, 1) || at(DiodeCurrent, 1))
        LimitInput(v.ZenerVoltage, v.SourceVoltage, -1);
    else if (at(SeriesResistor, 3))
        LimitInput(v.ZenerCurrent, v.LoadOrTotalCurrent, -1);
    else if (at(DiodeCurrent, 3))
        LimitInput(v.LoadCurrent, v.LoadOrTotalCurrent, -1);
    else if (at(DiodeCurrent, 2))
        limitLoadToTotalCurrent();
    else if (at(PowerRating, 0))
        LimitInput(v.SourceVoltage,
                   powerSupplyZenerLowestInput(v.RegulatedOutputVoltage, v.MinimumLoadResistance),
                   0);
    else if (at(PowerRating, 1))
        LimitInput(v.RegulatedOutputVoltage,
                   powerSupplyZenerHighestOutput(v.SourceVoltage, v.MinimumLoadResistance), -1);
    else if (at(PowerRating, 2))
        limitMinimumLoad();
    else if (at(PowerRating, 3))
        LimitInput(v.MaximumLoadResistance, v.MinimumLoadResistance, 0);
    // This stands outside the chain so that the rectifiers, which have no branch above, are held
    // too. It also comes last, because a bound above may itself lie under 1 volt: an input held to
    // a Zener voltage of 0.5 is raised to 1 here. The rectifier drawings divide by the source
    // voltage to scale their waves and depend on it not being zero.
    LimitInput(v.SourceVoltage, 1, 0);
}

// A total current lowered below the load's would leave the Zener a negative current: the load
// current's own field is held to the new total; the range message names the load current, the
// field that changed, not the total typed.
void PowerSupply::limitLoadToTotalCurrent() {
    Values& v = values;
    // Equal currents pass, which leaves the Zener with no current at all but not a negative one.
    // With a load of 50 mA, a new total of 60 mA returns here, while a total of 20 mA goes on and
    // brings the load down to 20 mA.
    if (std::fabs(v.LoadCurrent) <= std::fabs(v.LoadOrTotalCurrent))
        return;
    const std::optional<double> held = LimitedInput(v.LoadCurrent, v.LoadOrTotalCurrent, -1);
    if (!held)
        return;
    IgnoreInputChange = True;
    // The field is stored as a single first and the text is made from the stored value, so the
    // message and the input label show the figure that the drawing will use.
    v.LoadCurrent = static_cast<float>(*held);
    const QString shown = FormatCurrent(v.LoadCurrent);
    vb::MsgBox(QStringLiteral("The load current may not exceed the total current: Load Current "
                              "has been restricted to ") +
                   shown,
               vb::vbOKOnly, QStringLiteral("Input range limited."));
    // Number 3 is the place of Load Current in the row of the Zener current sub-topic. The entry
    // being handled is number 2, the total, so this label has to be set here by hand.
    InputLabel[3].SetCaption(shown);
}

// The smallest load must leave the Zener some of R1's current, and may not pass the largest.
void PowerSupply::limitMinimumLoad() {
    Values& v = values;
    const float lowest = powerSupplyZenerLowestLoad(v.SourceVoltage, v.RegulatedOutputVoltage);
    // Taking the smaller of the two as lower bound keeps the range from turning inside out. If the
    // Zener needs at least 1500 ohms but the maximum load is 1000, both bounds become 1000 and the
    // minimum load is held there.
    LimitInputBetween(v.MinimumLoadResistance, std::min(lowest, v.MaximumLoadResistance),
                      v.MaximumLoadResistance);
}

// Both rectifiers call this in the middle of their drawing, before the worked lines are done, so
// the message is left for after the redraw and doesn't interrupt it.
void PowerSupply::warnOfRipple() {
    warnAfterRedraw(QStringLiteral("The calculated ripple voltage is greater than\nthe available "
                                   "voltage across the load.\nincrease the value of C1."),
                    QStringLiteral("Result error."));
}

// ---- sub-topic 0: the half-wave rectifier ----

void PowerSupply::HalfWaveRectifier() {
    const Values& v = values;
    const PowerSupplyRectifier r = powerSupplyHalfWave(
        v.SourceVoltage, v.SeriesResistance, v.RectifierLoadResistance, v.SmoothingCapacitance);
    // The macros draw in moves from the given point, and a B before a move lifts the pen. Here the
    // wire runs 30 right to the diode, whose triangle and bar fill the 17 units from 230 to 247,
    // and then goes on towards C1.
    draw::macro(200, 70, QStringLiteral("C0 R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R32"));
    // The lifted moves leave the gaps that the symbols fill. BR120 passes over the series resistor
    // and the diode to C1's junction at 270, and BD40 leaves the load's place between 90 and 130.
    // Moving a symbol means changing these lengths and the coordinates of its own call together.
    draw::macro(120, 100,
                QStringLiteral("C0 U30 R30 BR120 nd20 R60 D20 BD40 D20 l60 nu20 L150 U30"));
    // This is the charging path in light blue, out of the supply and through the diode. Its two
    // branches end at (258, 87) and (338, 87), exactly where the arrowheads beneath are placed,
    // one beside C1 and one beside the load.
    draw::macro(113, 100, QStringLiteral("c9 U50 R145 nD37 R80 D37"));
    draw::step(DrawArrowDown, 258, 87, LightBlue, 7);
    draw::step(DrawArrowDown, 338, 87, LightBlue, 7);
    draw::text(80, 35, QStringLiteral("D1 forward biased."), plainText(LightBlue));
    // While the diode is reverse biased the load is fed by C1 alone, so this path starts beside
    // the capacitor and ends at the arrowhead at (315, 110) by the load.
    draw::macro(275, 75, QStringLiteral("c12 R40 D35"));
    draw::step(DrawArrowDown, 315, 110, LightRed, 7);
    draw::text(220, 35, QStringLiteral("D1 reverse biased."), plainText(LightRed));
    draw::text(230, 82, QStringLiteral("D1"), plainText(Magenta));
    draw::step(DrawResistorH, 141, 70, QStringLiteral("s"), Green, v.SeriesResistance);
    draw::step(DrawResistorV, 330, 80, QStringLiteral("L"), Grey, v.RectifierLoadResistance);
    // C1's name and value stand on its right up to the load; a value too long for that room
    // goes on its left, under the diode, where the circuit has room.
    if (capacitorValueFits(270, v.SmoothingCapacitance, 330))
        draw::step(DrawCapacitorV, 270, 82, QStringLiteral("1"), Blue, v.SmoothingCapacitance);
    else
        draw::step(DrawCapacitorVLabelsLeft, 270, 82, QStringLiteral("1"), Blue,
                   v.SmoothingCapacitance);
    draw::dot(270, 70, Black);
    draw::dot(270, 150, Black);
    draw::dot(120, 99, Red);
    draw::dot(120, 121, Red);
    resultColumn(
        450, 115, 15,
        {{QStringLiteral("Input V. peak. = ") + FormatVoltage(v.SourceVoltage), Red},
         {QStringLiteral("Series Resistor = ") + FormatResistance(v.SeriesResistance), Green},
         {QStringLiteral("Load Resistor = ") + FormatResistance(v.RectifierLoadResistance),
          LightRed},
         {QStringLiteral("Voltage drop Rs = ") + FormatVoltage(r.seriesDrop), Green},
         {QStringLiteral("Voltage drop D1 = ") + FormatVoltage(PowerSupplyDiodeDrop), Magenta},
         {QStringLiteral("Peak voltage Load = ") + FormatVoltage(r.peakLoadVoltage), LightBlue},
         {QStringLiteral("Peak Current Load = ") + FormatCurrent(r.peakCurrent), Grey},
         {QStringLiteral("C1 = ") + FormatCapacitance(v.SmoothingCapacitance), Blue},
         {QStringLiteral("Voltage Ripple p-p = ") + FormatVoltage(r.ripple), Brown}},
        false);

    // The waves: the input's peak is 50 units; the output's is drawn a sixth lower.
    const float k = 50 / std::fabs(v.SourceVoltage);
    // The factor k turns volts into drawing units, 50 for the source's peak. With 10 volts at the
    // input k is 5, so a load peak of 6 volts gives a = 30 and a drawn height h of 25, and a
    // ripple of 1 volt is 5 units. Values too large for a single are let through as infinity here.
    const float a = singleOrInfinity(r.peakLoadVoltage * k);
    const float h = a / 1.2f;
    const float ripple = singleOrInfinity(r.ripple * k);
    Trace input{20, 110, Red};
    Trace output{360, 100, LightBlue};
    for (int i = 1; i <= 90; ++i) {
        input.to(20.0f + i, 110 - 50 * sine8(i));
        draw::line(0, 20.0f + i - 1, 110, -1, 20.0f + i, 110, Black);
        // The diode passes the positive halves: steps 1 to 22 reach 176 degrees and steps 47 to 67
        // run from 376 to 536. In between, the output trace stays on its axis. Capacitor smoothing
        // isn't part of this trace; it is laid over it by the sloping lines further down.
        const bool conducting = i <= 22 || (i >= 47 && i <= 67);
        output.to(360.0f + i, 100 - (conducting ? h * sine8(i) : 0.0f));
        draw::line(0, 360.0f + i - 1, 100, -1, 360.0f + i, 100, Black);
    }
    // The label stays at height 0 unless the step sets it. The conversion to a whole number is put
    // inside a step because h can be infinite, which no whole number can hold.
    std::int16_t rippleY = 0;
    draw::step([&] { rippleY = vb::CInt(100 - h); });
    draw::text(470, rippleY, QStringLiteral("Ripple Voltage."), plainText(Brown));
    // The result counts steps along the output wave, so 360 + end is an x on the trace, and a
    // result of 0 or less means there is no such point. The amplitude given as third argument is
    // the same one used for endY, and the two have to stay the same for the point to fit.
    const int end = powerSupplyRippleEnd(h, ripple, a);
    const float endX = end > 0 ? 360.0f + end : 0.0f;
    const float endY = end > 0 ? 100 - a * sine8(end) : 0.0f;
    // The two sloping lines show C1 discharging. They start at steps 12 and 57, both 96 degrees
    // into a cycle and so just past a peak, and end 45 steps on from the ripple's end point, since
    // the half-wave circuit recharges once a cycle.
    draw::line(0, 372, 100 - h, -1, endX + 45, endY, LightRed);
    draw::line(0, 417, 100 - h, -1, endX + 90, endY, LightRed);
    // The two level lines mark the top and bottom of the ripple: the drawn peak, and the height at
    // which the next half wave takes over from the capacitor.
    draw::line(2, 360, 100 - h, 0, 100, 0, Brown);
    draw::line(2, 360, endY, 0, 100, 0, Brown);

    draw::text(-20, 190, QStringLiteral("Voltage drop Rs = Iload ") + Times + QStringLiteral(" Rs"),
               boldText(Green));
    draw::text(-20, 210, QStringLiteral("Ignore diode forward resistance."), boldText(Grey));
    draw::text(-20, 225, QStringLiteral("Peak load voltage = Vin - (Vrs + 0.6)"),
               boldText(LightBlue));
    draw::fraction(-20, 247, QStringLiteral("Peak Current"), QStringLiteral("Vin - 0.6"),
                   QStringLiteral("Rload + Rs"), boldText(Grey));
    draw::fraction(-20, 275, QStringLiteral("Ripple voltage"), QStringLiteral("Iload"),
                   QStringLiteral("50Hz ") + Times + QStringLiteral(" C"), boldText(Brown));
    draw::text(50, 295, QStringLiteral("Some value combinations can produce unexpected results."),
               plainText(Grey));
    draw::text(50, 305,
               QStringLiteral("Generally, as load current increases so should the value of C1."),
               plainText(Grey));
    if (r.rippleTooLarge())
        warnOfRipple();

    // What is drawn after this call goes to the box of worked lines, which has coordinates of its
    // own starting near the top left. The circuit, waves and formulas must therefore be finished
    // before it.
    useCalcbox();
    // The repeated sums below work from the entered values as the decimal figures they are shown
    // with. A single holding 0.1 becomes 0.10000000149 when simply widened to a double, and such
    // tails could tip a rounding away from what a reader gets with the printed figures.
    const double source = vb::asShown(v.SourceVoltage);
    const double seriesOhms = vb::asShown(v.SeriesResistance);
    const double farads = vb::asShown(v.SmoothingCapacitance);
    // The text made by FormatRestated brings its own equals sign, so it is joined straight on to
    // the operands. The same text also serves as the target that a sum repeated with rounded
    // operands has to reproduce.
    const auto restatedVoltage = [](double volts) {
        return FormatRestated(volts, FormatVoltage(volts));
    };
    const QString dropResult = restatedVoltage(r.seriesDrop);
    // The current is a result itself and is printed rounded. carriedToHold repeats the product
    // through the lambda, so that the figures printed for the current lead to the printed drop. A
    // current of 4.476 mA cut to 4.48 would give 4.48 volts across 1000 ohms beside a result of
    // 4.476.
    draw::text(
        10, 30,
        QStringLiteral("Voltage drop Rs = ") +
            carriedToHold(r.peakCurrent, FiguresShown(dropResult) + 1, dropResult,
                          [&](double current) { return restatedVoltage(current * seriesOhms); }) +
            u' ' + Times + u' ' + enteredValueText(v.SeriesResistance) + dropResult,
        CalculationText);
    const QString peakLoadResult = restatedVoltage(r.peakLoadVoltage);
    const double loadOhms = vb::asShown(v.RectifierLoadResistance);
    // Subtracting nearly equal voltages uses up figures. With 10 volts in and a drop of 9.392, the
    // load keeps 0.008 volts, but a drop written as 9.39 would work out at 0.01. An empty result
    // means no carried drop gives the printed voltage back.
    const std::optional<QString> carriedDrop =
        carriedHolding(r.seriesDrop, FiguresShown(peakLoadResult) + 1, peakLoadResult,
                       [&](double drop) { return restatedVoltage(source - (drop + 0.6)); });
    // An Rs so much larger than the load that the load's share lies beyond the figures a drop
    // can be carried with: the load's voltage is worked from its current instead.
    const QString peakLoadSteps =
        carriedDrop
            ? enteredValueText(v.SourceVoltage) + QStringLiteral(" - (") + *carriedDrop +
                  QStringLiteral(" + 0.6)")
            : carriedToHold(r.peakCurrent, FiguresShown(peakLoadResult) + 1, peakLoadResult,
                            [&](double current) { return restatedVoltage(current * loadOhms); }) +
                  u' ' + Times + u' ' + enteredValueText(v.RectifierLoadResistance);
    draw::text(10, 60, QStringLiteral("Peak load Voltage = ") + peakLoadSteps + peakLoadResult,
               CalculationText);
    workedFraction(10, 90, QStringLiteral("Peak Current"),
                   enteredValueText(v.SourceVoltage) + QStringLiteral(" - 0.6"),
                   enteredValueText(v.RectifierLoadResistance) + QStringLiteral(" + ") +
                       enteredValueText(v.SeriesResistance),
                   FormatRestated(r.peakCurrent, FormatCurrent(r.peakCurrent)), CalculationText);
    const QString rippleResult = restatedVoltage(r.ripple);
    // The ripple is the charge the load draws in one cycle divided by the capacitance. The 50 is
    // the supply's cycles per second, as the capacitor is topped up once a cycle: 10 mA from 100
    // microfarads gives 0.01 / (50 x 0.0001) = 2 volts. The lambda has to use the same 50 that is
    // printed.
    workedFraction(
        10, 120, QStringLiteral("Ripple Voltage"),
        carriedToHold(r.peakCurrent, FiguresShown(rippleResult) + 1, rippleResult,
                      [&](double current) { return restatedVoltage(current / (50 * farads)); }),
        QStringLiteral("50 ") + Times + u' ' + enteredValueText(v.SmoothingCapacitance),
        rippleResult, CalculationText);
}

// ---- sub-topic 1: the bridge rectifier ----

void PowerSupply::BridgeRectifier() {
    const Values& v = values;
    // No series resistor enters here, and the current passes two diodes in turn, so the drop is 2
    // x 0.6 volts: a 10 volt peak leaves 8.8 volts for the load.
    const PowerSupplyRectifier r =
        powerSupplyBridge(v.SourceVoltage, v.RectifierLoadResistance, v.SmoothingCapacitance);
    // Each of the two macros draws one slanting arm with its diode, and is used for two opposite
    // sides of the bridge. This one ends 58 right and 47 up from its start: from (143, 145) it
    // reaches the top corner at (201, 98), and from (202, 193) the right corner at (260, 146). The
    // other goes 58 right and 48 down. A changed move would pull the corners apart at both places.
    const QString rising =
        QStringLiteral("C0 m23,-19 m-10,-8 m20,16 m-10,-8 nr25 u18 m25,18 bm-13,-9 m23,-19");
    const QString falling =
        QStringLiteral("C0 m23,19 bm-10,9 m22,-18 bm-11,9 nd19 r23 m-22,18 bm10,-8 m23,19");
    draw::macro(143, 145, rising);
    draw::macro(143, 145, falling);
    draw::macro(202, 193, rising);
    draw::macro(202, 98, falling);
    draw::macro(202, 98, QStringLiteral("c0 L100 D35 BD26 D35 R100"));
    // The wire leaves the left corner, runs over the top to the two parts at 300 and 370, and
    // returns along the bottom to the right corner. The gap of BD48 is the place of whichever part
    // stands at 370, and the short stubs at 300 hold the other.
    draw::macro(143, 144, QStringLiteral("c0 U53 R157 nd20 r70 D20 BD48 D30 l70 nu25 L41 U44"));
    draw::text(148, 100, QStringLiteral("D1"), plainText(Magenta));
    draw::text(148, 175, QStringLiteral("D2"), plainText(Magenta));
    draw::text(240, 100, QStringLiteral("D3"), plainText(Magenta));
    draw::text(240, 175, QStringLiteral("D4"), plainText(Magenta));
    // C1 stands first after the bridge, its value on its right up to the load; a value too long
    // for that room puts the load first and C1 beside it, its value before the open picture.
    const bool capacitorFirst = capacitorValueFits(300, v.SmoothingCapacitance, 370);
    // Load and capacitor are in parallel between the same two wires, so changing their places
    // changes the picture and not the circuit.
    const std::int16_t capacitorX = capacitorFirst ? 300 : 370;
    const std::int16_t loadX = capacitorFirst ? 370 : 300;
    draw::step(DrawResistorV, loadX, 110, QStringLiteral("L"), LightRed, v.RectifierLoadResistance);
    draw::step(DrawCapacitorV, capacitorX, 110, QStringLiteral("1"), Blue, v.SmoothingCapacitance);
    // The dots mark the four corners of the bridge and the two ends of the branch at 300. The
    // branch at 370 needs none, because there the wire merely turns a corner. Spelling out the
    // first pair gives the list its element type, which the bare braces after it rely on.
    for (const auto& at :
         {std::pair{143, 145}, {200, 98}, {259, 145}, {200, 193}, {300, 91}, {300, 189}})
        draw::dot(static_cast<std::int16_t>(at.first), static_cast<std::int16_t>(at.second), Black);
    draw::dot(102, 132, Green);
    draw::dot(102, 159, Green);
    resultColumn(
        450, 150, 20,
        {{QStringLiteral("Input V peak = ") + FormatVoltage(v.SourceVoltage), Green},
         {QStringLiteral("R load = ") + FormatResistance(v.RectifierLoadResistance), LightRed},
         {QStringLiteral("V load peak = ") + FormatVoltage(r.peakLoadVoltage), LightBlue},
         {QStringLiteral("I load peak = ") + FormatCurrent(r.peakCurrent), Grey},
         {QStringLiteral("C1 = ") + FormatCapacitance(v.SmoothingCapacitance), Blue},
         {QStringLiteral("V Ripple p-p = ") + FormatVoltage(r.ripple), Brown}},
        false);

    const float k = 50 / std::fabs(v.SourceVoltage);
    const float a = singleOrInfinity(r.peakLoadVoltage * k);
    const float h = a / 1.2f;
    const float ripple = singleOrInfinity(r.ripple * k);
    Trace input{0, 60, Green};
    Trace output{400, 100, LightBlue};
    for (int i = 1; i <= 90; ++i) {
        // The input is drawn at three quarters of the output's scale, so its peak is 37.5 units
        // high. Heights in the two waves can't be compared directly.
        input.to(static_cast<float>(i), 60 - 0.75f * 50 * sine8(i));
        draw::line(0, i - 1.0f, 60, -1, static_cast<float>(i), 60, Black);
        // The sign changes one step before each zero crossing.
        const float sign = (i <= 21 || (i >= 46 && i <= 66)) ? 1.0f : -1.0f;
        output.to(400.0f + i, 100 - sign * h * sine8(i));
        draw::line(0, 400.0f + i - 1, 100, -1, 400.0f + i, 100, Black);
    }
    std::int16_t rippleY = 0;
    draw::step([&] { rippleY = vb::CInt(80 - h); });
    draw::text(450, rippleY, QStringLiteral("Ripple Voltage."), plainText(Brown));
    // Unlike the half-wave circuit, which passes the unreduced peak, this one gives the drawn
    // height h as the third argument, and endY below is worked from h as well.
    const int end = powerSupplyRippleEnd(h, ripple, h);
    const float endX = end > 0 ? 400.0f + end : 0.0f;
    const float endY = end > 0 ? 100 - h * sine8(end) : 0.0f;
    // The bridge recharges C1 each half cycle, so the discharge lines repeat every 22 steps, which
    // is 176 degrees. The first starts at 412, step 12 of the trace and just past its first peak,
    // and ends 22 units on from the ripple's end point.
    for (int n = 1; n <= 4; ++n)
        draw::line(0, 390.0f + 22 * n, 100 - h, -1, endX + 22 * n, endY, LightRed);
    draw::line(3, 400, 100 - h, 0, 100, 0, Brown);
    draw::line(3, 400, endY, 0, 100, 0, Brown);

    draw::text(30, 220, QStringLiteral("Note: D1 and D3 also D2 and D4 in series"),
               plainText(Grey));
    draw::text(30, 230,
               QStringLiteral("Diode forward resistance and capacitor reactance are ignored."),
               plainText(Grey));
    draw::text(-20, 250, QStringLiteral("Vload = Vin - (2 ") + Times + QStringLiteral(" 0.6)"),
               boldText(LightBlue));
    draw::fraction(-20, 275, QStringLiteral("Iload"), QStringLiteral("Vload"),
                   QStringLiteral("Rload"), boldText(Grey));
    draw::fraction(-20, 295, QStringLiteral("Ripple voltage"), QStringLiteral("Iload"),
                   QStringLiteral("100Hz ") + Times + QStringLiteral(" C"), plainText(Brown));
    if (r.rippleTooLarge())
        warnOfRipple();

    useCalcbox();
    // An input peak under 1.2 volts can't open two diodes in series, and a sum such as 1 - 1.2
    // would print a negative voltage for the load. The line then states 0 with the reason, and the
    // sums below carry on with that zero.
    const bool conducting = r.peakLoadVoltage > 0;
    draw::text(10, 25,
               conducting
                   ? QStringLiteral("Vload = ") + enteredValueText(v.SourceVoltage) +
                         QStringLiteral(" - (2 ") + Times + QStringLiteral(" 0.6) = ") +
                         FormatValue(r.peakLoadVoltage, 0) + QStringLiteral(" = ") +
                         FormatVoltage(r.peakLoadVoltage)
                   : QStringLiteral("Vload = ") + FormatVoltage(0) + QStringLiteral(" (below 2 ") +
                         Times + QStringLiteral(" 0.6V no diode conducts)"),
               CalculationText);
    const double farads = vb::asShown(v.SmoothingCapacitance);
    const auto restatedVoltage = [](double volts) {
        return FormatRestated(volts, FormatVoltage(volts));
    };
    const double loadOhms = vb::asShown(v.RectifierLoadResistance);
    const auto restatedCurrent = [](double amps) {
        return FormatRestated(amps, FormatCurrent(amps));
    };
    const QString currentResult = restatedCurrent(r.peakCurrent);
    workedFraction(10, 50, QStringLiteral("Iload"),
                   carriedToHold(r.peakLoadVoltage, FiguresShown(currentResult) + 1, currentResult,
                                 [&](double volts) { return restatedCurrent(volts / loadOhms); }),
                   enteredValueText(v.RectifierLoadResistance), currentResult, CalculationText);
    const QString rippleResult = restatedVoltage(r.ripple);
    // The divisor is 100 where the half-wave circuit has 50, since the capacitor is topped up
    // twice in a 50 Hz cycle. The same 10 mA and 100 microfarads therefore give 1 volt of ripple
    // instead of 2.
    workedFraction(
        10, 75, QStringLiteral("Ripple voltage"),
        carriedToHold(r.peakCurrent, FiguresShown(rippleResult) + 1, rippleResult,
                      [&](double current) { return restatedVoltage(current / (100 * farads)); }),
        QStringLiteral("100 ") + Times + u' ' + enteredValueText(v.SmoothingCapacitance),
        rippleResult, CalculationText);
}

// ---- sub-topic 2: the Zener diode's characteristic ----

void PowerSupply::ZenerCharacteristics() {
    const float zener = values.CurveZenerVoltage;
    std::int16_t knee = 0;
    // The scale is 20 units to the volt with zero at x = 350. For 6 volts the knee is at 245, the
    // breakdown line at 234 and the marker at 232, close to the scale's 6 volt tick at 230. The
    // entry range of 1 to 8 volts keeps the knee between 345 and 205.
    draw::step([&] { knee = vb::CInt(365 - 20 * zener); });
    // The breakdown line drops at knee - 11 and the Zener-voltage marker rises at knee - 13: a
    // voltage label either would run through stands just before them instead.
    const int kneeLine = knee - 11;
    const int marker = knee - 13;
    float volts = -8;
    // Nine ticks run from -8 to 8 volts, 40 units apart, each 5 units right of its label's x.
    // Steps of 2 add up exactly in a single, so the test against 0 is sound, and it leaves out the
    // label at the crossing of the axes.
    for (std::int16_t x = 185; x <= 530; x += 40, volts += 2) {
        if (volts != 0) {
            const QString label = FormatVoltage(std::fabs(volts));
            const int width = draw::textWidth(label, plainText(Red));
            const bool crossed = (kneeLine >= x - 1 && kneeLine <= x + width + 1) ||
                                 (marker >= x - 1 && marker <= x + width + 1);
            // At 6 volts the label starting at 225 lies across the marker at 232, provided it is
            // at least 6 units wide, and it is moved so that it ends at 229. The marker is the
            // left one of the two lines, so clearing it clears the breakdown line as well.
            const int labelX = crossed ? marker - 3 - width : x;
            draw::text(static_cast<std::int16_t>(labelX), 168, label, plainText(Red));
        }
        draw::line(0, x + 5, 165, 0, 0, -6, Grey);
    }
    // The forward currents stand left of the current axis, the reverse ones right of it, where
    // the breakdown line never runs.
    float amps = -0.025f;
    int topLabelRight = 0;
    for (std::int16_t y = 285; y >= 20; y -= 25, amps += 0.005f) {
        // Steps of 0.005 don't add up exactly in a single, so the zero at y = 160 is found by a
        // band around it. A plain comparison with 0 could miss it and print a tiny current at the
        // axis.
        if (!(amps > -0.005f && amps < 0.005f)) {
            const QString label = FormatCurrent(std::fabs(amps));
            const std::int16_t labelX = amps < 0 ? 360 : 315;
            draw::text(labelX, y, label, plainText(Blue));
            // This is the first step above the voltage axis, 5 mA. Its right edge is kept because
            // the Zener-voltage marker, rising from the axis, could run into this label at low
            // Zener voltages.
            if (y == 135)
                topLabelRight = labelX + draw::textWidth(label, plainText(Blue));
        }
        draw::line(0, 350, y + 5, 0, 7, 0, Grey);
    }
    draw::richText(400, 20, QStringLiteral("Isub(Forward)"), RemarkText);
    draw::richText(400, 295, QStringLiteral("Isub(Reverse)"), RemarkText);
    draw::richText(510, 145, QStringLiteral("Vsub(Forward)"), RemarkText);
    // Clear of the Zener-voltage marker even at the largest Zener voltage.
    draw::richText(125, 145, QStringLiteral("Vsub(Reverse)"), RemarkText);
    draw::line(0, 350, 40, 0, 0, 250, Grey);
    draw::line(0, 175, 165, 0, 350, 0, Grey);
    // The curve is put together from pieces that must meet: this small arc and the steep line
    // after it form the forward side, which stays the same for any entry, while the reverse line,
    // its arc and the breakdown line are placed from the knee. The reverse line's length of 15 -
    // 20 x zener brings it from the current axis exactly to the knee.
    draw::circle(12, 350, 157, 10, LightRed, vb::radiansFromDegrees(270),
                 vb::radiansFromDegrees(350));
    draw::line(12, 360, 161, 0, 20, -120, LightRed);
    draw::line(12, 350, 165, 0, 15 - 20 * zener, 0, LightBlue);
    // At the largest Zener voltages the breakdown line would run down through the circuit's
    // VReverse, printed from (150, 245) above its arrow: it then ends above the label.
    const int reverseLabelRight = 150 + RichTextWidth(QStringLiteral("Vsub(Reverse)"), 8, 0);
    const bool reachesReverseLabel = kneeLine <= reverseLabelRight + 2;
    // A depth of 120 takes the line from 173 to 293. The shortened one ends at 243, just above the
    // label printed at 245.
    draw::line(12, kneeLine, 173, 0, 0, reachesReverseLabel ? 70 : 120, LightBlue);
    draw::circle(12, knee, 173, 11, LightBlue, vb::radiansFromDegrees(90),
                 vb::radiansFromDegrees(180));
    // The marker rises to the caption; by the current axis it stops under the first forward
    // current's label.
    const bool underTopLabel = marker >= 314 && marker <= topLabelRight + 1;
    // The label lies in the way from marker 314 on, which is a Zener voltage of 1.9 or less: the
    // knee is then at 327 or beyond. The short marker ends at 148, below the label's line at 135,
    // and the full one at 133.
    draw::line(2, marker, 173, 0, 0, underTopLabel ? -25 : -40, Grey);
    // Near the current axis the caption keeps left of the current scale it would cover.
    const auto captionKnee = static_cast<std::int16_t>(std::min<int>(knee, 308));
    // From about 2.85 volts down, the knee passes 308 and the caption stops following it. At 2
    // volts the knee is at 325, yet the two words stay at 278 and 273, ahead of the forward
    // currents that start at 315.
    draw::text(static_cast<std::int16_t>(captionKnee - 30), 113, QStringLiteral("Zener"),
               plainText(Grey));
    draw::text(static_cast<std::int16_t>(captionKnee - 35), 123, QStringLiteral("Voltage"),
               plainText(Grey));
    const QString zenerText = FormatVoltage(zener);
    draw::step(DrawZenerDiode, 100, 50, QStringLiteral("1"), Red, zenerText);
    draw::text(55, 110, QStringLiteral("Zener Diode Symbol."), RemarkText);
    draw::macro(25, 165, QStringLiteral("c0 r75 bd60 nr50 bd50 r50 l125"));
    draw::step(DrawResistorV, 100, 165, QStringLiteral("1"), Green, 1000.0f);
    draw::step(DrawZenerDiode, 100, 220, QStringLiteral("1"), Red, zenerText);
    draw::dot(100, 225, Black);
    draw::dot(100, 275, Black);
    draw::text(135, 212, QStringLiteral("+"), boldText(Black));
    draw::text(135, 262, QStringLiteral("-"), boldText(Black));
    // The 12 volts of this example circuit are fixed, and so is the 1000 ohm resistor above. The
    // worked line at the end subtracts from the same 12, so the label and the sum must be changed
    // together. With at most 8 volts on the Zener, at least 4 remain for R1.
    draw::step(DrawVerticalLabelArrow, 25.0f, 275.0f, 47.0f, Brown, 0, QStringLiteral("Vin = 12V"),
               0, -1);
    draw::step(DrawVerticalLabelArrow, 150.0f, 275.0f, 17.0f, Cyan, 0,
               QStringLiteral("Vsub(Reverse)"), 0, -1);
    draw::text(25, 280, QStringLiteral("Typical circuit arrangement."), RemarkText);
    draw::richText(25, 300, QStringLiteral("Volts drop across R1 = Vin - Vsub(Reverse)"),
                   plainText(Green));

    useCalcbox();
    draw::text(10, 25,
               QStringLiteral("Volts drop across R1 = 12 - ") + enteredValueText(zener) +
                   QStringLiteral(" = ") + FormatVoltage(12 - zener),
               CalculationText);
}

// ---- sub-topic 3: the Zener regulator ----

void PowerSupply::ZenerVoltageRegulation() {
    const Values& v = values;
    const PowerSupplyZenerRegulation z =
        powerSupplyZenerRegulation(v.SourceVoltage, v.ZenerVoltage, v.SeriesResistorR1);
    // The output terminals and their voltage arrow stand right of a long Zener value.
    const QString zenerText = FormatVoltage(v.ZenerVoltage);
    // The 329 is the left edge of the output terminals, circles of radius 4 around 333. A value
    // ending at 265 + width, with its gap of 5, moves them by width - 59, so one 70 units wide
    // shifts the output by 11.
    const int outputShift = std::max(0, zenerValueEnd(250, zenerText) + LabelGap - 329);
    const auto outputX = static_cast<float>(333 + outputShift);
    // The same shift is added to the way out along the top and the way back along the bottom, so
    // the lower wire ends at 172 beside the input terminal however far the output moves.
    draw::macro(
        250, 93,
        QStringLiteral("c0 nl80 bd50 r%1 bd58 l%2").arg(80 + outputShift).arg(158 + outputShift));
    terminal(166, 93, LightBlue);
    terminal(166, 201, LightBlue);
    terminal(outputX, 143, Red);
    terminal(outputX, 201, Red);
    draw::dot(250, 143, Black);
    draw::dot(250, 201, Black);
    draw::step(DrawResistorV, 250, 93, QStringLiteral("1"), Green, v.SeriesResistorR1);
    draw::step(DrawZenerDiode, 250, 147, QStringLiteral("1"), Red, zenerText);
    draw::step(DrawVerticalLabelArrow, 166.0f, 197.0f, 43.0f, LightBlue, -1,
               FormatVoltage(v.SourceVoltage), 0, -1);
    draw::step(DrawVerticalLabelArrow, outputX, 198.0f, 18.0f, Red, 0, zenerText, 0, -1);
    resultColumn(400, 50, 20,
                 {{QStringLiteral("Input Voltage = ") + FormatVoltage(v.SourceVoltage), LightBlue},
                  {QStringLiteral("R1 = ") + FormatResistance(v.SeriesResistorR1), Green},
                  {QStringLiteral("Zener Voltage = ") + FormatVoltage(v.ZenerVoltage), Red},
                  {QStringLiteral("R1 voltage drop = ") + FormatVoltage(z.drop), Green}},
                 true);
    draw::text(170, 80, QStringLiteral("I = ") + FormatCurrent(z.current), plainText(Blue));
    draw::text(-20, 250,
               QStringLiteral("Voltage dropped across R1 = Input Voltage - Zener Voltage"),
               boldText(Green));
    draw::fraction(-20, 280, QStringLiteral("I"), QStringLiteral("Input Voltage - Zener voltage"),
                   QStringLiteral("R1"), boldText(Blue));
    draw::text(-20, 300,
               QStringLiteral("Assuming there is no load connected and negligible zener current."),
               plainText(Grey));

    useCalcbox();
    draw::text(10, 25,
               QStringLiteral("Voltage dropped across R1 = ") + enteredValueText(v.SourceVoltage) +
                   QStringLiteral(" - ") + enteredValueText(v.ZenerVoltage) +
                   FormatRestated(z.drop, FormatVoltage(z.drop)),
               CalculationText);
    workedFraction(10, 50, QStringLiteral("I"),
                   enteredValueText(v.SourceVoltage) + QStringLiteral(" - ") +
                       enteredValueText(v.ZenerVoltage),
                   enteredValueText(v.SeriesResistorR1),
                   FormatRestated(z.current, FormatCurrent(z.current)), CalculationText);
}

// ---- sub-topic 4: the series resistor ----

// The regulator feeding a load of sub-topics 4 and 5: R1 above ZD1, the load beside it, and
// the voltages across R1 and ZD1 on the input side.
void PowerSupply::drawZenerLoadCircuit(const ZenerLoadCircuit& circuit, double r1, double drop) {
    // This circuit is shared by the two sub-topics with a load, which pass their own colours and
    // their own worked resistor and drop. The Zener voltage is read from the entered values. The
    // two lengths follow from the load's wire at loadX + 20: the first is the way out from 250,
    // the second the way back to 172. For a loadX of 310 they are 80 and 158.
    draw::macro(250, 93,
                QStringLiteral("c0 nl80 bd50 r%1 d21 bd14 d22 l%2")
                    .arg(circuit.loadX + 20 - 250)
                    .arg(circuit.loadX + 20 - 172));
    terminal(166, 93, circuit.terminalColour);
    terminal(166, 200, circuit.terminalColour);
    draw::line(0, circuit.loadX, 165, 0, 40, 12, Black, QStringLiteral("B"));
    draw::text(static_cast<std::int16_t>(circuit.loadX + 7), 166, QStringLiteral("Load"),
               RemarkText);
    draw::dot(250, 143, Black);
    draw::dot(250, 200, Black);
    const QString zenerText = FormatVoltage(values.ZenerVoltage);
    draw::step(DrawZenerDiode, 250, 147, QStringLiteral("1"), circuit.zenerColour, zenerText);
    draw::step(DrawResistorVDouble, 250, 93, QStringLiteral("1"), circuit.resistorColour, r1);
    draw::step(DrawVerticalLabelArrow, 180.0f, 141.0f, 16.0f, LightRed, -1, FormatVoltage(drop), 0,
               -1);
    draw::step(DrawVerticalLabelArrow, 180.0f, 200.0f, 21.0f, Green, -1, zenerText, 0, -1);
    // The short line separates the two voltage arrows on the input side: the drop across R1 above
    // it and the Zener voltage below, which together make up the input voltage.
    draw::line(0, 170, 142, 0, 20, 0, circuit.separatorColour);
}

void PowerSupply::ZenerSeriesResistor() {
    const Values& v = values;
    const float loadCurrent = v.LoadOrTotalCurrent;
    // R1 has to carry the load's and the Zener's current together. For 12 volts in, a 5 volt
    // Zener, 40 mA of load and 10 mA in the Zener, the input current is 50 mA and the resistor 7 /
    // 0.05 = 140 ohms.
    const PowerSupplyZenerSeries s =
        powerSupplyZenerSeries(v.SourceVoltage, v.ZenerVoltage, loadCurrent, v.ZenerCurrent);
    const QString zenerCurrent = FormatCurrent(v.ZenerCurrent);
    // The shift has to be known before the circuit is drawn, since it sets the length of the
    // wires. The 260 is the x at which the Zener current is printed further down, and the load's
    // current label takes the same shift to stay beside its wire.
    const int shift = zenerLoadShift(310, FormatVoltage(v.ZenerVoltage),
                                     260 + draw::textWidth(zenerCurrent, plainText(LightBlue)));
    drawZenerLoadCircuit({.loadX = static_cast<std::int16_t>(310 + shift),
                          .terminalColour = Red,
                          .zenerColour = Green,
                          .resistorColour = Brown,
                          .separatorColour = Black},
                         s.resistor, s.drop);
    draw::text(115, 65, QStringLiteral("Vin = ") + FormatVoltage(v.SourceVoltage),
               plainText(Magenta));
    draw::text(177, 80, QStringLiteral("Iin = ") + FormatCurrent(s.inputCurrent), plainText(Blue));
    draw::text(260, 150, zenerCurrent, plainText(LightBlue));
    draw::text(static_cast<std::int16_t>(335 + shift), 150,
               QStringLiteral("IL = ") + FormatCurrent(loadCurrent), plainText(Red));
    resultColumn(400, 20, 20,
                 {{QStringLiteral("Vin = ") + FormatVoltage(v.SourceVoltage), Magenta},
                  {QStringLiteral("Zener Voltage = ") + FormatVoltage(v.ZenerVoltage), Green},
                  {QStringLiteral("Load Current = ") + FormatCurrent(loadCurrent), Red},
                  {QStringLiteral("Zener Current = ") + FormatCurrent(v.ZenerCurrent), LightBlue},
                  {QStringLiteral("Total Current Iin = ") + FormatCurrent(s.inputCurrent), Blue},
                  {QStringLiteral("Resistor value = ") + FormatResistance(s.resistor), Brown}},
                 true);
    draw::text(-20, 250, QStringLiteral("Total current Iin = ILoad + IZD1"), boldText(Blue));
    draw::fraction(-20, 280, QStringLiteral("Series R"), QStringLiteral("Vin - ZD1"),
                   QStringLiteral("ILoad + IZD1"), boldText(Brown));

    useCalcbox();
    // The currents are carried with the figures the sum and the resistor are worked to.
    const QString inputCurrent = FormatCurrent(s.inputCurrent);
    draw::text(10, 25,
               QStringLiteral("Total current Iin = ") + enteredValueText(loadCurrent) +
                   QStringLiteral(" + ") + enteredValueText(v.ZenerCurrent) +
                   FormatRestated(s.inputCurrent, inputCurrent),
               CalculationText);
    const QString resistor = FormatResistance(s.resistor);
    workedFraction(10, 50, QStringLiteral("Series R"),
                   enteredValueText(v.SourceVoltage) + QStringLiteral(" - ") +
                       enteredValueText(v.ZenerVoltage),
                   enteredValueText(loadCurrent) + QStringLiteral(" + ") +
                       enteredValueText(v.ZenerCurrent),
                   FormatRestated(s.resistor, resistor), CalculationText);
}

// ---- sub-topic 5: the Zener current ----

void PowerSupply::ZenerDiodeCurrent() {
    const Values& v = values;
    // The field that was the load current in the series resistor sub-topic is the total current
    // here, and the load has LoadCurrent for itself. limitEntry keeps the load from exceeding the
    // total, so the difference left to the Zener isn't negative.
    const float total = v.LoadOrTotalCurrent;
    // This turns the previous sub-topic round: the currents are given and the Zener's share is
    // worked out. With 12 volts in, a 5 volt Zener, 50 mA in total and 40 mA of load, R1 is 140
    // ohms, the Zener takes 10 mA and its power is 5 x 0.01 = 50 mW.
    const PowerSupplyZenerCurrent c =
        powerSupplyZenerCurrent(v.SourceVoltage, v.ZenerVoltage, total, v.LoadCurrent);
    const QString zenerCurrentLabel = QStringLiteral("Iz = ") + FormatCurrent(c.zenerCurrent);
    const int shift = zenerLoadShift(330, FormatVoltage(v.ZenerVoltage),
                                     256 + draw::textWidth(zenerCurrentLabel, plainText(Red)));
    drawZenerLoadCircuit({.loadX = static_cast<std::int16_t>(330 + shift),
                          .terminalColour = Black,
                          .zenerColour = Grey,
                          .resistorColour = Magenta,
                          .separatorColour = Grey},
                         c.r1, c.drop);
    draw::text(100, 70, QStringLiteral("Vin = +") + FormatVoltage(v.SourceVoltage),
               plainText(Brown));
    draw::text(177, 80, QStringLiteral("Iin = ") + FormatCurrent(total), plainText(Blue));
    draw::text(256, 147, zenerCurrentLabel, plainText(Red));
    draw::text(static_cast<std::int16_t>(355 + shift), 150,
               QStringLiteral("IL = ") + FormatCurrent(v.LoadCurrent), plainText(LightBlue));
    resultColumn(400, 20, 20,
                 {{QStringLiteral("Input Voltage. = ") + FormatVoltage(v.SourceVoltage), Brown},
                  {QStringLiteral("Zener Voltage = ") + FormatVoltage(v.ZenerVoltage), Green},
                  {QStringLiteral("Total Current = ") + FormatCurrent(total), Blue},
                  {QStringLiteral("Load Current = ") + FormatCurrent(v.LoadCurrent), LightBlue},
                  {QStringLiteral("Zener Current = ") + FormatCurrent(c.zenerCurrent), Red},
                  {QStringLiteral("Zener Power = ") + FormatPower(c.zenerPower), Grey}},
                 true);
    draw::fraction(-20, 250, QStringLiteral("R1"), QStringLiteral("Vin - ZDV"),
                   QStringLiteral("Iin"), boldText(Magenta));
    draw::text(-20, 280, QStringLiteral("Zener Current = Iin - ILoad."), boldText(Red));
    draw::text(-20, 300,
               QStringLiteral("Zener Power Dissipation = ZDV ") + Times + QStringLiteral(" Iz"),
               boldText(Grey));

    useCalcbox();
    const QString r1 = FormatResistance(c.r1);
    workedFraction(10, 25, QStringLiteral("R1"),
                   enteredValueText(v.SourceVoltage) + QStringLiteral(" - ") +
                       enteredValueText(v.ZenerVoltage),
                   enteredValueText(total), FormatRestated(c.r1, r1), CalculationText);
    const QString zenerCurrent = FormatCurrent(c.zenerCurrent);
    draw::text(10, 50,
               QStringLiteral("Zener Current = ") + enteredValueText(total) +
                   QStringLiteral(" - ") + enteredValueText(v.LoadCurrent) +
                   FormatRestated(c.zenerCurrent, zenerCurrent),
               CalculationText);
    const double zenerVolts = vb::asShown(v.ZenerVoltage);
    const auto restatedPower = [](double watts) {
        return FormatRestated(watts, FormatPower(watts));
    };
    const QString powerResult = restatedPower(c.zenerPower);
    draw::text(10, 75,
               QStringLiteral("Zener Power = ") + enteredValueText(v.ZenerVoltage) + u' ' + Times +
                   u' ' +
                   carriedToHold(c.zenerCurrent, FiguresShown(powerResult) + 1, powerResult,
                                 [&](double current) {
                                     return restatedPower(asShownResult(current * zenerVolts));
                                 }) +
                   powerResult,
               CalculationText);
}

// ---- sub-topic 6: the Zener power rating ----

void PowerSupply::ZenerPowerRating() {
    const Values& v = values;
    const float vout = v.RegulatedOutputVoltage;
    const float rmin = v.MinimumLoadResistance;
    const float rmax = v.MaximumLoadResistance;
    // The load with the least resistance takes the most current and leaves the Zener the least, so
    // the minimum of one pairs with the maximum of the other. With 12 volts in, 5 out and R1 at
    // 1000 ohms, 7 mA flow in total. Loads of 1000 and 5000 ohms take 5 and 1 mA, the Zener gets 2
    // and 6 mA, and its rating is 5 x 6 mA = 30 mW.
    const PowerSupplyZenerRating z = powerSupplyZenerRating(v.SourceVoltage, vout, rmin, rmax);
    // ZD1's value is printed from (215, 168), between the diode and the load current's path
    // beside the load: a value too long for that room moves the path, the load and the output's
    // name right.
    const QString zenerText = FormatVoltage(vout);
    // The load current's path runs down at x = 237 and the diode's value ends at 215 + width, so
    // anything wider than 21 units moves the path. The load, the lower wire and the output's name
    // take the same shift to keep the picture joined.
    const int loadShift = std::max(0, zenerValueEnd(200, zenerText) + 1 - 237);
    draw::macro(150, 62,
                QStringLiteral("c0 R50 D12 BD48 R%1 D15 BD37 D20 L%2 R50 U20 BU27 ")
                    .arg(50 + loadShift)
                    .arg(100 + loadShift));
    draw::macro(150, 68, QStringLiteral("C1 R32 D120"));
    draw::step(DrawArrowDown, 182, 188, Blue, 7);
    draw::text(155, 120, QStringLiteral("Iz."), plainText(Blue));
    // The load current's path runs down clear of R1's name and value, and is named beside it.
    draw::macro(150, 58, QStringLiteral("C5 R77 D60 R%1 D70").arg(10 + loadShift));
    draw::step(DrawArrowDown, static_cast<std::int16_t>(237 + loadShift), 188, Magenta, 7);
    draw::text(232, 65, QStringLiteral("Iload."), plainText(Magenta));
    draw::text(100, 40, QStringLiteral("Voltage Source Vin."), plainText(LightBlue));
    draw::text(static_cast<std::int16_t>(260 + loadShift), 100, QStringLiteral("Regulated Output"),
               plainText(Brown));
    draw::text(static_cast<std::int16_t>(260 + loadShift), 113, QStringLiteral("Vout"),
               plainText(Brown));
    draw::line(0, 200, 140, 0, 0, -30, Black);
    draw::step(DrawZenerDiode, 200, 140, QStringLiteral("1"), Grey, zenerText);
    // R1 is not an entry in this sub-topic. Its 1000 ohms appear here, in the result column and in
    // the worked fractions, and these have to agree with the value the calculation uses.
    draw::step(DrawResistorV, 200, 65, QStringLiteral("1"), Green, 1000.0f);
    draw::dot(200, 122, Black);
    draw::dot(200, 194, Black);
    draw::step(DrawResistorVDouble, static_cast<std::int16_t>(250 + loadShift), 127,
               QStringLiteral("Load (average)"), LightRed, z.averageLoad);
    resultColumn(450, 50, 15,
                 {{QStringLiteral("Vin. = ") + FormatVoltage(v.SourceVoltage), LightBlue},
                  {QStringLiteral("Vout. = ") + FormatVoltage(vout), Brown},
                  {QStringLiteral("R1 = ") + FormatResistance(1000), Green},
                  {QStringLiteral("Rload(min) = ") + FormatResistance(rmin), LightRed},
                  {QStringLiteral("Rload(max) = ") + FormatResistance(rmax), LightRed},
                  {QStringLiteral("Iz(min) = ") + FormatCurrent(z.zenerMinimum), Blue},
                  {QStringLiteral("Iz(max) = ") + FormatCurrent(z.zenerMaximum), Blue},
                  {QStringLiteral("Iload(min) = ") + FormatCurrent(z.loadMinimum), Magenta},
                  {QStringLiteral("Iload(max) = ") + FormatCurrent(z.loadMaximum), Magenta},
                  {QStringLiteral("Power rating ZD1 = ") + FormatPower(z.rating), Black}},
                 true);
    // IZ = (Vin - Vout) / R1 - Vout / Rload, written as two fractions.
    const auto zenerFormula = [](std::int16_t y, const QString& label, const QString& load,
                                 std::int32_t minusColour) {
        // The formula is built from left to right, with afterLast giving the x after the piece
        // just drawn. The order of the calls is therefore the order on the line, and another text
        // drawn between them would move the rest. The second fraction has no name and hides its
        // equals sign because it continues the first.
        draw::fraction(-20, y, label, QStringLiteral("Vin - Vout"), QStringLiteral("R1"),
                       boldText(Blue));
        draw::text(draw::afterLast(3), y, QStringLiteral("-"), boldText(minusColour));
        draw::fraction(draw::afterLast(3), y, Empty, QStringLiteral("Vout"), load, boldText(Blue),
                       draw::Equals::Hidden);
    };
    zenerFormula(265, QStringLiteral("IZ(min)"), QStringLiteral("Rload(min)"), Blue);
    zenerFormula(295, QStringLiteral("IZ(max)"), QStringLiteral("Rload(max)"), Black);
    draw::fraction(250, 265, QStringLiteral("IL(min)"), QStringLiteral("Vout"),
                   QStringLiteral("Rload(max)"), boldText(Magenta));
    draw::fraction(250, 295, QStringLiteral("IL(max)"), QStringLiteral("Vout"),
                   QStringLiteral("Rload(min)"), boldText(Magenta));
    draw::text(420, 265,
               QStringLiteral("Power rating ZD1 = Vout ") + Times + QStringLiteral(" IZ(max)"),
               boldText(Black));
    draw::text(-20, 210,
               QStringLiteral("Check ...Total I = Iz(min) + IL(max) or... Iz(max) + IL(min)"),
               plainText(Grey));

    useCalcbox();
    // A current worked from volts and ohms reads in amps before the change of prefix.
    const auto currentInAmps = [](double amps) {
        return FormatRoundedUnitChange(amps, u"A", FormatCurrent(amps));
    };
    // This repeats the layout of the formula with the entered values and adds the result. The
    // caller pairs the smaller load with the smaller Zener current; swapping the loads would print
    // a sum that doesn't lead to its result.
    const auto zenerLine = [&](std::int16_t y, const QString& label, float load, double result) {
        draw::fraction(10, y, label,
                       enteredValueText(v.SourceVoltage) + QStringLiteral(" - ") +
                           enteredValueText(vout),
                       workedValueText(1000.0f), CalculationText);
        draw::text(draw::afterLast(5), y, QStringLiteral("-"), CalculationText);
        draw::fraction(draw::afterLast(3), y, Empty, enteredValueText(vout), enteredValueText(load),
                       CalculationText, draw::Equals::Hidden);
        draw::text(draw::afterLast(3), y, QStringLiteral("= ") + currentInAmps(result),
                   CalculationText);
    };
    zenerLine(30, QStringLiteral("IZ(min)"), rmin, z.zenerMinimum);
    zenerLine(60, QStringLiteral("IZ(max)"), rmax, z.zenerMaximum);
    workedFraction(10, 90, QStringLiteral("IL(min)"), enteredValueText(vout),
                   enteredValueText(rmax), QStringLiteral("= ") + currentInAmps(z.loadMinimum),
                   CalculationText);
    workedFraction(10, 120, QStringLiteral("IL(max)"), enteredValueText(vout),
                   enteredValueText(rmin), QStringLiteral("= ") + currentInAmps(z.loadMaximum),
                   CalculationText);
    // Each current carried with the figures its own line shows it with, at least three.
    const auto current = [](double value) {
        return FormatCarried(value, FiguresShown(FormatCurrent(value)));
    };
    // Both pairs of currents must add up to the current through R1, which stays the same whatever
    // the load. In the example of 7 mA these are 2 + 5 and 6 + 1. The printed total is worked from
    // the second pair and stands for both.
    draw::text(10, 150,
               QStringLiteral("Check ..Total I = ") + current(z.zenerMinimum) +
                   QStringLiteral(" + ") + current(z.loadMaximum) + QStringLiteral(" or...") +
                   current(z.zenerMaximum) + QStringLiteral(" + ") + current(z.loadMinimum) +
                   QStringLiteral(" = ") + FormatCurrent(z.zenerMaximum + z.loadMinimum),
               CalculationText);
    // The rating worked in volts times amps reads in watts before the change of prefix.
    const auto powerInWatts = [](double watts) {
        return FormatRoundedUnitChange(watts, u"W", FormatPower(watts));
    };
    const QString rating = powerInWatts(z.rating);
    const double outputVolts = vb::asShown(vout);
    // The rating is taken at the largest Zener current, which flows when the load draws least. The
    // current is carried so that its product with the output voltage gives the printed rating
    // back, in watts and after the change of prefix.
    draw::text(10, 180,
               QStringLiteral("Power rating ZD1 = ") + enteredValueText(vout) + u' ' + Times +
                   u' ' +
                   carriedToHold(z.zenerMaximum, FiguresShown(FormatPower(z.rating)) + 1, rating,
                                 [&](double current) {
                                     return powerInWatts(singleWhereItFits(current * outputVolts));
                                 }) +
                   QStringLiteral(" = ") + rating,
               CalculationText);
}

// ---- sub-topic 7: the transformer ----

void PowerSupply::TransformerTurnsRatio() {
    const Values& v = values;
    // Both windings have the same turns per volt, so the turns ratio is the voltage ratio. A
    // supply of 240 volts at 4 turns per volt takes 960 turns, a 12 volt secondary takes 48, and
    // the ratio is 20 to 1.
    const PowerSupplyTurns t =
        powerSupplyTurns(v.PrimaryVoltage, v.SecondaryVoltage, v.PrimaryTurnsPerVolt);
    draw::circle(0, 200, 100, 20, Red);
    draw::step(DrawSineSymbol, 185, 100, 10.0f, Red, 0);
    terminal(240, 56, Green);
    terminal(240, 143, Green);
    draw::macro(200, 84, QStringLiteral("c2 u28 r35 br9 r35 bd88 l36 bl8 l35 u28"));
    // Eleven right-hand half circles make the primary, bulging towards the core. At a radius of 5
    // and a spacing of 8 they overlap slightly and read as one coil.
    for (int dy = -40; dy <= 40; dy += 8)
        draw::circle(0, 280, 100.0f + dy, 5, Green, vb::radiansFromDegrees(270),
                     vb::radiansFromDegrees(90));
    draw::text(290, 37, QStringLiteral("T1"), RemarkText);
    draw::macro(293, 52, QStringLiteral("d100 br3 u100 br3 d100"));
    // The picture tells step-up from step-down and isn't to scale: the secondary has 17 loops when
    // its voltage is the higher and 7 otherwise, whatever the ratio. Equal voltages take the
    // smaller winding. In each branch the loops, the terminals and the gap in the wire cover the
    // same height, so they must be changed together.
    if (v.SecondaryVoltage > v.PrimaryVoltage) {
        terminal(400, 31, Brown);
        terminal(400, 169, Brown);
        draw::step(DrawVerticalLabelArrow, 400.0f, 165.0f, 57.0f, LightBlue, 0,
                   FormatVoltage(v.SecondaryVoltage), 0, -1);
        draw::macro(396, 31, QStringLiteral("c0 l86 bd138 r86"));
        for (int dy = -64; dy <= 64; dy += 8)
            draw::circle(0, 310, 100.0f + dy, 5, Black, vb::radiansFromDegrees(90),
                         vb::radiansFromDegrees(270));
    } else {
        terminal(400, 72, Blue);
        terminal(400, 128, Blue);
        draw::step(DrawVerticalLabelArrow, 400.0f, 124.0f, 17.0f, Magenta, 0,
                   FormatVoltage(v.SecondaryVoltage), 0, -1);
        draw::macro(396, 72, QStringLiteral("c0 l86 bd56 r86"));
        for (int dy = -24; dy <= 24; dy += 8)
            draw::circle(0, 310, 100.0f + dy, 5, Blue, vb::radiansFromDegrees(90),
                         vb::radiansFromDegrees(270));
    }
    draw::text(120, 40, FormatVoltage(v.PrimaryVoltage) + QStringLiteral(" R.M.S."),
               plainText(Red));
    draw::text(100, 180, QStringLiteral("Primary Turns = ") + FormatDecimalOfResult(t.primary, -1),
               boldText(Green));
    draw::text(400, 180,
               QStringLiteral("Secondary Turns = ") + FormatDecimalOfResult(t.secondary, -1),
               boldText(Blue));
    draw::text(150, 200, powerSupplyRatioLine(t), boldText(LightRed));
    draw::text(-20, 250,
               QStringLiteral("Primary turns = Supply voltage ") + Times +
                   QStringLiteral(" Turns per volt"),
               boldText(Green));
    draw::text(-20, 275,
               QStringLiteral("Secondary turns required = Secondary voltage ") + Times +
                   QStringLiteral(" Primary turns per volt"),
               boldText(Blue));

    useCalcbox();
    // Both worked lines multiply by the one turns per volt figure that was entered, as the volts
    // in each turn are the same on both sides of the core. The results use the same format as the
    // lines under the picture, so the two places agree.
    draw::text(10, 25,
               QStringLiteral("Primary Turns = ") + enteredValueText(v.PrimaryVoltage) + u' ' +
                   Times + u' ' + enteredValueText(v.PrimaryTurnsPerVolt) + QStringLiteral(" = ") +
                   FormatDecimalOfResult(t.primary, -1),
               CalculationText);
    draw::text(10, 50,
               QStringLiteral("Secondary Turns Required = ") +
                   enteredValueText(v.SecondaryVoltage) + u' ' + Times + u' ' +
                   enteredValueText(v.PrimaryTurnsPerVolt) + QStringLiteral(" = ") +
                   FormatDecimalOfResult(t.secondary, -1),
               CalculationText);
}

KORVANE_WINDOW_FACTORY(PowerSupply)
