// The transistor theory topic window: its sub-topic table, the bias steps and switch S1, and
// the construction, principle, configuration, operating point and switch drawings.
#include "topics/semiconductor_devices/TransistorTheory.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "platform/forms/message_box.h"
#include "topics/semiconductor_devices/TransistorTheoryNotes.h"
#include "topics/semiconductor_devices/transistor_theory_calculations.h"

#include <array>

namespace {

// Keeps single lines on the same left margin of 10 and in the same text style as the
// draw::workedLines blocks, so both kinds line up in one box. Its callers switch to the
// calculation box with useCalcbox() first.
void calculationLine(std::int16_t y, const WorkedLine& line) {
    draw::workedLine(10, y, line, CalculationText);
}

// A red carrier in the emitter with a yellow edge, one in the collector, and a yellow one
// crossing the base.
void DrawEmitterCarrier(float x, float y) {
    // The last two numbers before the colour are offsets from the start point, not a second
    // corner, and "BF" asks for a filled box: this one runs from x, y to x + 3, y + 3.
    draw::line(0, x, y, 0, 3, 3, Red, QStringLiteral("BF"));
    // The edge stands one unit left of the box, so it takes up x - 1 as well; columns placed
    // closer together must leave room for it.
    draw::line(0, x - 1, y, 0, 0, 3, Yellow);
}
void DrawCollectorCarrier(float x, float y) {
    draw::line(0, x, y, 0, 3, 3, Red, QStringLiteral("BF"));
}
void DrawBaseCarrier(float x, float y) {
    draw::line(0, x, y, 0, 3, 3, Yellow, QStringLiteral("BF"));
}
void DrawPrincipleCarriers(float x) {
    // Seven carriers from 148 to 214 fill the emitter and the next loop puts seven from 72 to 138
    // in the collector. The gap between 138 and 148 is left for the base carrier, which
    // NpnPrinciple draws at 143.
    for (int y = 148; y <= 214; y += 11)
        DrawEmitterCarrier(x, static_cast<float>(y));
    for (int y = 72; y <= 138; y += 11)
        DrawCollectorCarrier(x, static_cast<float>(y));
}

// Left edges of the carrier columns, one more being used for each bias level. They stay inside the
// transistor body drawn from 300 to 380: the last carrier ends at 372 + 3 = 375. The spacing
// alternates between 6 and 7, so the positions are listed and not computed.
constexpr std::array<std::int16_t, 11> CarrierColumns{306, 312, 319, 326, 332, 339,
                                                      345, 351, 358, 365, 372};

} // namespace

// The base class is built first with the fixed sizes, then the body fills the sub-topic table that
// ties each drawing to its notes, fields and button handlers. Four value pairs is the largest
// number an entry uses; three triggers are made though no entry shows more than two. The index a
// handler receives is a position within its own entry, so reordering fields or captions means
// changing the handler too.
TransistorTheory::TransistorTheory()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("TRANSISTOR THEORY"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .triggers = 3,
                   .xOffset = 60,
                   .yScale = 1.25f}) {
    using Q = Quantity;
    using namespace TransistorTheoryNotes;
    // A reference and not a copy: the entries below have to name the window's own members, because
    // those are what the drawings read.
    Values& v = values;
    // The h parameters and the gains divide by each voltage and current of the model.
    const auto divisor = [](ValuePair pair) {
        // The pair arrives by value, so the bound is set on a copy that is handed back into the
        // table, and the captions and variables stay as written at the call.
        pair.above = 0;
        return pair;
    };
    // Some entries share variables. The two port and hybrid models edit the same four input and
    // output values under different captions, and the configuration fields use the BaseCurrent and
    // CollectorCurrent that the principle, operating point and switch drawings also write. The
    // named initialisers must keep the order in which the members are declared, or the table does
    // not compile.
    setSubTopics({
        {.heading = QStringLiteral("NPN Transistor Construction."),
         .draw = procedure(&TransistorTheory::NpnConstruction),
         .toolbar = PrintBit | CopyBit | NotesBit,
         .notes = Construction,
         .valuePanel = false},
        {.heading = QStringLiteral("NPN Transistor Principle."),
         .draw = procedure(&TransistorTheory::NpnPrinciple),
         .triggers = {.shown = {true, true, false}},
         .triggerCaptions = procedure(&TransistorTheory::biasCaptions),
         .notes = Principle,
         .calcboxHeight = 167,
         .setUp = procedure(&TransistorTheory::takeBiasRequests),
         .trigger = procedure(&TransistorTheory::stepBias)},
        {.heading = QStringLiteral("Transistor Configurations."),
         .draw = procedure(&TransistorTheory::ThreeConfigurations),
         // The gains divide by the base current (and by the emitter current it adds to).
         .values = {{.caption = QStringLiteral("Base IB"),
                     .quantity = Q::Current,
                     .variable = v.BaseCurrent,
                     .limitByWindow = procedure(&TransistorTheory::refuseCurrentsApart),
                     .above = 0},
                    {.caption = QStringLiteral("Collector IC"),
                     .quantity = Q::Current,
                     .variable = v.CollectorCurrent,
                     .limitByWindow = procedure(&TransistorTheory::refuseCurrentsApart)}},
         .notes = Configurations,
         .calcboxHeight = 267},
        {.heading = QStringLiteral("DC Operating Conditions."),
         .draw = procedure(&TransistorTheory::DcOperatingConditions),
         // The base current is the base drive over Rb.
         .values = {{.caption = QStringLiteral("Resistor Rb"),
                     .quantity = Q::Resistance,
                     .variable = v.BaseResistor,
                     .above = 0},
                    {QStringLiteral("Resistor Rc"), Q::Resistance, v.CollectorResistor}},
         .notes = OperatingConditions},
        {.heading = QStringLiteral("Transistor Switch."),
         .draw = procedure(&TransistorTheory::TransistorSwitch),
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&TransistorTheory::switchCaptions),
         .notes = Switch,
         .trigger = procedure(&TransistorTheory::flipSwitch)},
        {.heading = QStringLiteral("Simple Signal Amplifier."),
         .draw = procedure(&TransistorTheory::SimpleSignalAmplifier),
         .values = {{.caption = QStringLiteral("Input Voltage"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.SignalInputVoltage,
                     .limit = InputLimit{0.5, -1},
                     .magnitude = true},
                    {.caption = QStringLiteral("AC Gain Av"),
                     .quantity = Q::PositiveIntegerNumber,
                     .variable = v.VoltageGain,
                     .format = [](float gain) { return FormatDecimal(gain, -1); },
                     .magnitude = true}},
         .notes = SignalAmplifier},
        {.heading = QStringLiteral("DC Transistor Amplifier."),
         .draw = procedure(&TransistorTheory::DcAmplifier),
         // The design needs a supply of 6 V and a current of 1 mA at least.
         .values = {{.caption = QStringLiteral("Supply Vcc"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.SupplyVcc,
                     .magnitude = true,
                     .limitByWindow = procedure(&TransistorTheory::limitDesignEntry)},
                    {.caption = QStringLiteral("Emitter IE"),
                     .quantity = Q::Current,
                     .variable = v.EmitterCurrent,
                     .magnitude = true,
                     .limitByWindow = procedure(&TransistorTheory::limitDesignEntry)}},
         .notes = DcAmplifierNotes,
         .calcboxHeight = 300},
        {.heading = QStringLiteral("AC Transistor Amplifier."),
         .draw = procedure(&TransistorTheory::AcAmplifier),
         .values = {{QStringLiteral("Frequency F"), Q::Frequency, v.SignalFrequency},
                    {QStringLiteral("Cin"), Q::Capacitance, v.InputCapacitor},
                    {QStringLiteral("Cout"), Q::Capacitance, v.OutputCapacitor},
                    {QStringLiteral("Ce"), Q::Capacitance, v.EmitterCapacitor}},
         .notes = AcAmplifierNotes,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Two Port Transistor Model."),
         .draw = procedure(&TransistorTheory::TwoPortModel),
         .values = {divisor({QStringLiteral("Voltage Vin"), Q::PositiveVoltage, v.InputVoltage}),
                    divisor({QStringLiteral("Voltage Vout"), Q::PositiveVoltage, v.OutputVoltage}),
                    divisor({QStringLiteral("Current Iin"), Q::Current, v.InputCurrent}),
                    divisor({QStringLiteral("Current Iout"), Q::Current, v.OutputCurrent})},
         .notes = TwoPort,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Hybrid Circuit for Common Emitter Configuration."),
         .draw = procedure(&TransistorTheory::HybridCircuit),
         .values = {divisor({QStringLiteral("Voltage Vbe"), Q::PositiveVoltage, v.InputVoltage}),
                    divisor({QStringLiteral("Voltage Vce"), Q::PositiveVoltage, v.OutputVoltage}),
                    divisor({QStringLiteral("Current Ib"), Q::Current, v.InputCurrent}),
                    divisor({QStringLiteral("Current Ic"), Q::Current, v.OutputCurrent})},
         .notes = Hybrid,
         .calcboxHeight = 200},
        {.heading = QStringLiteral("Equivalent NPN Transistor Circuit."),
         .draw = procedure(&TransistorTheory::EquivalentCircuit),
         .values = {{QStringLiteral("Resistance R1"), Q::Resistance, v.BiasResistor1},
                    {QStringLiteral("Resistance R2"), Q::Resistance, v.BiasResistor2},
                    {QStringLiteral("Resistance RL"), Q::Resistance, v.LoadResistor}},
         .notes = Equivalent,
         .calcboxHeight = 167},
    });
}

// A switch left closed, or a saturated operating point, counts as one "Increase Bias" when
// the principle is set up.
void TransistorTheory::takeBiasRequests() {
    // Worked on a local so that both requests are counted before the limit is applied. At the top
    // level, one increase and one decrease then cancel out; limiting after each would lose the
    // increase and end one level lower.
    int level = BiasLevel;
    if (Trigger0State != 0) {
        ++level;
        // Clearing the state makes the request count once. It also means switch S1 is open again
        // afterwards, because TransistorSwitch reads this same variable.
        Trigger0State = 0;
    }
    if (Trigger1State != 0) {
        --level;
        Trigger1State = 0;
    }
    // From level 3 with only S1 left closed this stores 4, provided the limit allows it.
    BiasLevel = transistorClampedBiasLevel(level);
}

// Index 0 and 1 follow the order of biasCaptions; another index changes nothing. The new level is
// limited before it is stored, so presses at either end leave it where it is, and NpnPrinciple
// works out its currents and carriers from it.
void TransistorTheory::stepBias(int index) {
    if (index == 0)
        BiasLevel = transistorClampedBiasLevel(BiasLevel + 1);
    else if (index == 1)
        BiasLevel = transistorClampedBiasLevel(BiasLevel - 1);
}

// Closed is stored as -1 and open as 0. The value matters, since TransistorSwitch compares with -1
// exactly while the other readers only test for non-zero. Both arms are cast so that the
// expression keeps the 16-bit type of the state.
void TransistorTheory::flipSwitch(int index) {
    if (index == 0)
        Trigger0State = Trigger0State == 0 ? std::int16_t(-1) : std::int16_t(0);
}

// The order has to match the indexes tested in stepBias, or the buttons would work the wrong way
// round.
QStringList TransistorTheory::biasCaptions() const {
    return {QStringLiteral("Increase Bias"), QStringLiteral("Decrease Bias")};
}

// The caption names what the next press will do, not the present state: a closed switch offers
// "Open S1".
QStringList TransistorTheory::switchCaptions() const {
    return {Trigger0State != 0 ? QStringLiteral("Open S1") : QStringLiteral("Close S1")};
}

// The DC amplifier's supply and emitter current are held to the design's ranges, the field
// showing the value in force with the range message.
void TransistorTheory::limitDesignEntry(int index) {
    // The index is the row in the DC amplifier's entry, 0 being the supply. Any other index is
    // taken as the emitter current, so a third field using this check would need a branch of its
    // own.
    if (index == 0)
        LimitInputBetween(values.SupplyVcc, TransistorDesignLeastSupply,
                          TransistorDesignMostSupply);
    else
        LimitInputBetween(values.EmitterCurrent, TransistorDesignLeastCurrent,
                          TransistorDesignMostCurrent);
}

// An IB or IC more than a hundred thousand times the other current, or less than a
// hundred-thousandth of it, is refused with the range message naming the bound, and the current in
// force is kept.
void TransistorTheory::refuseCurrentsApart(int index) {
    // Taken by reference because the new entry is already in the variable when this runs; a
    // refusal has to write the old current back through it. The other current is only compared
    // with, so a copy is enough.
    float& entered = index == 0 ? values.BaseCurrent : values.CollectorCurrent;
    const float other = index == 0 ? values.CollectorCurrent : values.BaseCurrent;
    // An empty result means the two currents are close enough, and the entry stands. Otherwise it
    // carries the bound that was broken and whether that was the upper one. With IB at 1 mA, for
    // example, the upper bound for IC is 100 A.
    const std::optional<TransistorCurrentBound> broken =
        transistorCurrentRatioBroken(entered, other);
    if (!broken)
        return;
    // A negative IC is bounded by its size: the bound turns negative and its side with it.
    const bool negative = entered < 0;
    // A negative sign swaps the two sides. With IB at 1 µA and IC entered as -0.2 A, the upper
    // bound of 0.1 A is broken; it is shown as -0.1 A, and the entry must be "greater than" that.
    const bool lessThan = broken->upper != negative;
    const double bound = negative ? -broken->bound : broken->bound;
    const QString otherName = index == 0 ? QStringLiteral("IC") : QStringLiteral("IB");
    // This wording follows the bound itself and not lessThan, since the hundred thousand times is
    // a relation of sizes that a negative sign does not turn round.
    const QString ratio = broken->upper ? QStringLiteral("a hundred thousand times ") + otherName
                                        : QStringLiteral("a hundred-thousandth of ") + otherName;
    // Raised before the box opens, so that changes to the fields while the message is up are not
    // to be taken as further entries.
    IgnoreInputChange = True;
    vb::MsgBox(QStringLiteral("Your input value is out of range and must be ") +
                   (lessThan ? QStringLiteral("less than ") : QStringLiteral("greater than ")) +
                   FormatCurrent(static_cast<float>(bound)) + QStringLiteral(", ") + ratio +
                   QStringLiteral(", so that IE = IC + IB shows both currents."),
               vb::vbOKOnly, QStringLiteral("Input range limited."));
    // The currents in force are those ThreeConfigurations last drew with, so a refused entry
    // returns to the figures already on the drawing. This relies on that drawing having been made
    // before an entry is checked.
    entered = index == 0 ? baseCurrentInForce_ : collectorCurrentInForce_;
    showFieldValue(index, FormatCurrent(entered));
}

// A value field rewritten with the value the drawing works with, without taking it as an
// entry.
void TransistorTheory::showFieldValue(int index, const QString& text) {
    // The earlier setting is kept and put back instead of simply being cleared, because
    // refuseCurrentsApart calls this with the flag already raised and must find it raised
    // afterwards.
    const std::int16_t ignoring = IgnoreInputChange;
    IgnoreInputChange = True;
    // An error while setting the caption is passed over, so the line that puts the flag back is
    // still reached.
    vb::skipOnError([&] { InputLabel[index].SetCaption(text); });
    IgnoreInputChange = ignoring;
}

// Three separate pictures built from fixed coordinates: the layered block at the bottom, the
// circuit symbol on the right and the two-diode equivalent at the top. No value or bias level is
// read here.
void TransistorTheory::NpnConstruction() {
    draw::line(0, 100, 180, 0, 200, 50, Black, QStringLiteral("B"));
    // The contact plates stand just outside the block, which spans 100 to 300: this one covers 89
    // to 99 and the next 301 to 311.
    draw::line(0, 89, 180, 0, 10, 50, Blue, QStringLiteral("BF"));
    draw::line(0, 301, 180, 0, 10, 50, Blue, QStringLiteral("BF"));
    // The two dividers at 180 and 220 leave the base 40 wide between outer layers of 80, so the
    // p-type region is seen as the thin one.
    draw::line(0, 180, 180, 0, 0, 50, Black);
    draw::line(0, 220, 180, 0, 0, 50, Black);
    // A macro letter draws in a direction, a leading B moves without drawing and C sets the
    // colour. From 60 the line runs 29 to the left plate at 89, skips 222 across the block to 311,
    // and runs 29 on to the collector dot at 340.
    draw::macro(60, 205, QStringLiteral("C0 R29 BR222 R29 "));
    draw::text(120, 160, QStringLiteral("n-type"), plainText(LightBlue));
    draw::text(180, 160, QStringLiteral("p-type"), plainText(Brown));
    draw::text(240, 160, QStringLiteral("n-type"), plainText(LightBlue));
    draw::line(0, 200, 230, 0, 0, 25, Black);
    draw::dotLarge(60, 205, Blue);
    draw::dotLarge(340, 205, LightRed);
    draw::dot(187, 40, Red);
    draw::dot(187, 92, Red);
    draw::dotLarge(199, 255, Green);
    draw::text(187, 260, QStringLiteral("Base"), plainText(Green));
    draw::text(340, 190, QStringLiteral("Collector"), plainText(LightRed));
    draw::text(20, 190, QStringLiteral("Emitter"), plainText(Blue));
    draw::text(105, 290, QStringLiteral("NPN Transistor Construction."), plainText(Brown));
    draw::step(DrawNpnTransistor, 386, 80, QString());
    draw::text(465, 110, QStringLiteral("Emitter"), plainText(Blue));
    draw::text(352, 70, QStringLiteral("Base"), plainText(Green));
    draw::text(465, 40, QStringLiteral("Collector"), plainText(LightRed));
    draw::text(380, 130, QStringLiteral("NPN Transistor Symbol"), plainText(Magenta));
    // Both triangles have their wide side towards the middle, one with its point at 150 and the
    // other at 224. They point outwards because the p-type base is the anode of both junctions.
    draw::macro(
        120, 40,
        QStringLiteral("c4 r30 m+12,-7 d14 m-12,-7 br12 r50 u7 m+12,+7 r30 l30 m-12,+7 u7"));
    // The thick bars at the triangle points are the cathodes. Turned round with their triangles
    // they would show a PNP transistor.
    draw::line(0, 146, 33, 0, 2, 14, Red, QStringLiteral("BF"));
    draw::line(0, 225, 33, 0, 3, 14, Red, QStringLiteral("BF"));
    // The blank moves leave the gaps for the two batteries, from 60 to 70 on the left and from 84
    // up to 52 on the right. The bottom wire passes 187, 92, where the lower junction dot sits, so
    // the dots and batteries must move with this path.
    draw::macro(120, 40, QStringLiteral("c4 d20 bd10 d22 r67 nu50 r67 u8 bu32 u11"));
    draw::step(DrawBattery, 120, 55, 1, 0);
    draw::step(DrawBattery, 254, 45, 3, -1);
    draw::text(100, 20, QStringLiteral("Emitter"), plainText(Blue));
    draw::text(172, 20, QStringLiteral("Base"), plainText(Green));
    draw::text(250, 20, QStringLiteral("Collector"), plainText(LightRed));
    draw::text(100, 95, QStringLiteral("NPN Transistor construction can be"), plainText(Grey));
    draw::text(100, 105, QStringLiteral("represented as two back-to-back diodes."),
               plainText(Grey));
}

// The bias level alone decides what changes here. The drawing gets its currents from the level,
// stores them in values, and fills one carrier column for each level before writing the figures
// and the calculation box.
void TransistorTheory::NpnPrinciple() {
    draw::line(0, 300, 70, 0, 80, 150, Green, QStringLiteral("BF"));
    // The outline comes after the fill of the same size, which would otherwise cover it.
    draw::line(0, 300, 70, 0, 80, 150, Black, QStringLiteral("B"));
    draw::line(0, 300, 59, 0, 80, 10, Blue, QStringLiteral("BF"));
    draw::line(0, 300, 221, 0, 80, 10, Blue, QStringLiteral("BF"));
    // The base is a strip from 142 to 147 laid over the green body, so it has to be drawn after
    // the body and before the carriers that cross it.
    draw::line(0, 300, 142, 0, 80, 5, LightCyan, QStringLiteral("BF"));
    draw::line(0, 288, 140, 0, 10, 10, Blue, QStringLiteral("BF"));
    draw::step(DrawBattery, 200, 180, 1, -1);
    draw::step(DrawBattery, 480, 105, 6, -1);
    // The base wire goes up 30 and right 88 to end at 288, the left edge of the base contact. The
    // pen then moves unseen to 340, 251, the emitter junction marked by the dot, and draws back to
    // the battery.
    draw::macro(200, 175, QStringLiteral("C0 U30 R88 BR52 BD106 L140 U60"));
    draw::macro(340, 59, QStringLiteral("c0 U20 R140 D67 BD63 D82 L140 U20"));
    draw::text(400, 100, QStringLiteral("n-type"), plainText(Grey));
    draw::text(400, 140, QStringLiteral("p-type"), plainText(Grey));
    draw::text(400, 180, QStringLiteral("n-type"), plainText(Grey));
    draw::text(370, 45, QStringLiteral("Collector."), plainText(LightRed));
    draw::text(250, 130, QStringLiteral("Base."), plainText(Green));
    draw::text(370, 235, QStringLiteral("Emitter."), plainText(Blue));
    draw::dot(340, 251, Blue);

    // The collector and base current paths are drawn at every bias level. Only the carriers, the
    // current figures and the last line of the calculation box depend on the level.
    draw::macro(350, 55, QStringLiteral("C4 U12 R110 D145"));
    draw::macro(275, 150, QStringLiteral("C2 L50 D75"));
    draw::step(DrawArrowDown, 460, 195, Red, 9);
    draw::step(DrawArrowDown, 225, 232, Green, 9);

    // The results replace whatever BaseCurrent, CollectorCurrent and EmitterCurrent held, so this
    // sub-topic reads no entered currents.
    const TransistorCurrents currents = transistorPrincipleCurrents(BiasLevel);
    values.CollectorCurrent = currents.collector;
    values.BaseCurrent = currents.base;
    values.EmitterCurrent = currents.emitter;
    // The second test stops at the eleven listed columns if the level goes higher. Level 0 draws
    // no carriers; level 3 fills the columns at 306, 312 and 319, each with one base carrier and
    // fourteen others.
    for (int k = 0; k < BiasLevel && k < static_cast<int>(CarrierColumns.size()); ++k) {
        const float x = CarrierColumns[static_cast<std::size_t>(k)];
        DrawBaseCarrier(x, 143);
        DrawPrincipleCarriers(x);
    }
    draw::text(280, 235, FormatCurrent(currents.emitter), plainText(Blue));
    draw::text(400, 60, FormatCurrent(currents.collector), plainText(Red));
    draw::text(240, 160, FormatCurrent(currents.base), plainText(Green));

    draw::text(20, 70, QStringLiteral("IE = IC + IB"), plainText(Blue));
    draw::text(20, 90, QStringLiteral("IC = IE - IB"), plainText(LightRed));
    draw::text(20, 110, QStringLiteral("IB = IE - IC"), plainText(Green));
    draw::text(20, 130, QStringLiteral("Typically IB = 2% of IE"), plainText(Green));
    draw::text(20, 150, QStringLiteral("therefore IC = 98% of IE"), plainText(LightRed));
    draw::workedLine(20, 280,
                     {QStringLiteral("Current Amplification hsub(FE)"), QStringLiteral("IC"),
                      QStringLiteral("IB"), QStringLiteral("= 50")},
                     plainText(Red));
    draw::text(200, 305,
               QStringLiteral("Note: use of upper case characters to signify DC conditions."),
               RemarkText);

    // Drawing goes to the calculation box from here on, with positions starting again at its top
    // left, so anything meant for the diagram has to come before this call.
    useCalcbox();
    const QList<WorkedLine> lines = transistorPrincipleLines(currents);
    draw::workedLines(10, 25, lines, CalculationText);
    // Left out at level 0, where no carriers are drawn either. The result is fixed text and is not
    // worked out from the two currents beside it.
    if (BiasLevel >= 1)
        calculationLine(100, {QStringLiteral("Current Amplification hsub(FE)"),
                              valueText(currents.collector), valueText(currents.base),
                              QStringLiteral("= 50")});
}

// The two entered currents feed all three circuits. The emitter current and the gains are derived
// from them once, and both the diagrams and the calculation box use those same results.
void TransistorTheory::ThreeConfigurations() {
    const float baseCurrent = values.BaseCurrent;
    const float collectorCurrent = values.CollectorCurrent;
    // What is being drawn becomes the value that refuseCurrentsApart falls back on. Recording it
    // here and not at entry means that a refused current never gets stored as the one in force.
    baseCurrentInForce_ = baseCurrent;
    collectorCurrentInForce_ = collectorCurrent;
    const TransistorConfigurationGains gains =
        transistorConfigurationGains(baseCurrent, collectorCurrent);
    // IE has no field in this sub-topic; it is stored afresh on each draw so that it always
    // belongs to the IB and IC shown.
    values.EmitterCurrent = gains.emitterCurrent;
    const float emitterCurrent = gains.emitterCurrent;

    draw::step(DrawNpnTransistor, 80, 85, QString());
    draw::step(DrawBattery, 40, 121, 1, -1);
    draw::step(DrawBattery, 210, 60, 4, -1);
    // The path goes round the base loop and then the collector loop, leaving gaps at 121 to 131
    // and 62 to 102 for the two batteries. It turns back through 149, 154, where the loops share
    // the emitter and the black dot marks the joint.
    draw::macro(40, 121,
                QStringLiteral("c0 U36 r60 br49 bu35 u40 r61 d52 bd40 d52 l61 nu40 l109 u23"));
    draw::step(DrawHorizontalLabelArrow, 45, 95, 25, Blue, QStringLiteral("IB"), 0, -1);
    draw::step(DrawVerticalLabelArrow, 165, 60, 15, LightRed, -1, QStringLiteral("IC"), -1, 0);
    draw::step(DrawVerticalLabelArrow, 165, 151, 10, Magenta, -1, QStringLiteral("IE"), -1, 0);
    draw::text(80, 160, QStringLiteral("Common emitter."), plainText(Grey));
    draw::text(30, 210, QStringLiteral("Collector current = ") + FormatCurrent(collectorCurrent),
               plainText(LightRed));
    draw::text(30, 225, QStringLiteral("Base current = ") + FormatCurrent(baseCurrent),
               plainText(Blue));
    draw::text(30, 240, QStringLiteral("Current gain = ") + plainDecimal(gains.commonEmitter),
               RemarkText);

    draw::step(DrawPnpTransistorSideways, 400, 40);
    draw::macro(310, 50, QStringLiteral("c0 u28 r25 br120 r45 d15 bd40 d20 l98 nu20 l92 u40"));
    draw::step(DrawBattery, 310, 50, 1, -1);
    draw::step(DrawBattery, 500, 35, 4, -1);
    draw::step(DrawHorizontalLabelArrow, 315, 12, 30, Magenta, QStringLiteral("IE"), -1, 0);
    draw::step(DrawHorizontalLabelArrow, 435, 12, 30, LightRed, QStringLiteral("IC"), -1, 0);
    draw::step(DrawVerticalLabelArrow, 390, 96, 8, Blue, -1, QStringLiteral("IB"), 0, -1);
    draw::text(360, 100, QStringLiteral("Common base."), plainText(Grey));
    draw::text(360, 120, QStringLiteral("Collector current = ") + FormatCurrent(collectorCurrent),
               plainText(LightRed));
    draw::text(360, 135, QStringLiteral("Emitter current = ") + FormatCurrent(emitterCurrent),
               plainText(Magenta));
    draw::text(360, 150, QStringLiteral("Current gain = ") + plainDecimal(gains.commonBase),
               RemarkText);

    draw::step(DrawNpnTransistorInverted, 360, 215);
    draw::macro(320, 235,
                QStringLiteral("c0 u20 r40 br69 bu35 u10 r71 d20 bd40 d35 l71 nu20 l110 u20"));
    draw::step(DrawBattery, 320, 235, 1, -1);
    draw::step(DrawBattery, 500, 190, 4, -1);
    draw::step(DrawHorizontalLabelArrow, 330, 222, 25, Blue, QStringLiteral("IB"), 0, -1);
    draw::step(DrawVerticalLabelArrow, 420, 263, 6, LightRed, -1, QStringLiteral("IC"), 0, -1);
    draw::step(DrawHorizontalLabelArrow, 435, 177, 25, Magenta, QStringLiteral("IE"), 0, -1);
    draw::text(360, 270, QStringLiteral("Common collector."), plainText(Grey));
    draw::text(250, 285, QStringLiteral("Emitter current = ") + FormatCurrent(emitterCurrent),
               plainText(Magenta));
    draw::text(250, 300, QStringLiteral("Base current = ") + FormatCurrent(baseCurrent),
               plainText(Blue));
    draw::text(480, 293, QStringLiteral("Current gain = ") + plainDecimal(gains.commonCollector),
               RemarkText);

    // The vertical line at 240 parts the common emitter circuit from the other two, the one at
    // height 165 parts common base from common collector, and the third sets off the note at the
    // bottom left.
    draw::line(2, 240, 0, 0, 0, 330, ButtonFace);
    draw::line(2, 240, 165, 0, 340, 0, ButtonFace);
    draw::line(2, 0, 255, 0, 240, 0, ButtonFace);
    draw::dot(149, 154, Black);
    draw::dot(402, 97, Black);
    draw::dot(429, 265, Black);
    draw::fraction(30, 180, QStringLiteral("hsub(FE)"), QStringLiteral("IC"), QStringLiteral("IB"),
                   boldText(LightBlue, 10));
    draw::fraction(270, 130, QStringLiteral("hsub(FB)"), QStringLiteral("IC"), QStringLiteral("IE"),
                   boldText(LightBlue, 10));
    draw::fraction(280, 180, QStringLiteral("hsub(FC)"), QStringLiteral("IE"), QStringLiteral("IB"),
                   boldText(LightBlue, 10));
    draw::text(10, 260, QStringLiteral("NOTE: IE = IC + IB"), RemarkText);
    draw::text(53, 275, QStringLiteral("IC = IE - IB"), RemarkText);
    draw::text(53, 290, QStringLiteral("IB = IE - IC"), RemarkText);
    draw::text(10, 305, QStringLiteral("This applies to each configuration."), RemarkText);

    useCalcbox();
    const QString equals = QStringLiteral(" = ");
    // IE is worked in double for the lines, so that a small current beside a large one still
    // shows in it.
    const double emitterSum = double{collectorCurrent} + double{baseCurrent};
    // These texts serve as the results of the worked lines and come from the same values and
    // format as the diagram's figures, so the box and the diagram agree.
    const QString emitterText = FormatCurrent(emitterCurrent);
    const QString baseText = FormatCurrent(baseCurrent);
    const QString collectorText = FormatCurrent(collectorCurrent);
    const QString commonEmitterGain = plainDecimal(gains.commonEmitter);
    const QString commonBaseGain = plainDecimal(gains.commonBase);
    const QString commonCollectorGain = plainDecimal(gains.commonCollector);
    // Each current is carried into a gain with a figure more than the gain shows, and into a
    // sum or difference with the decimal places its result needs, so that every step holds
    // from the printed numbers, also when the two currents of a difference lie close.
    const auto intoGain = [](double current, const QString& gain) {
        // A gain shown with three figures has its currents printed with four, so dividing the
        // printed currents gives the printed gain again.
        return FormatCarried(current, FiguresShown(gain) + 1);
    };
    // Both terms take their decimal places from the result and not from their own size. For
    // 1.00001 A less 1 A the result is 10 µA; with three figures each, the terms would both read
    // 1.00 and seem to leave nothing. The minuend is a double so that this small part is still in
    // it.
    const auto difference = [&](const QString& name, double minuend, float subtrahend, float result,
                                const QString& resultText) {
        return name + FormatCarriedTerm(minuend, result, resultText) + QStringLiteral(" - ") +
               FormatCarriedTerm(subtrahend, result, resultText) +
               FormatRestated(result, resultText);
    };
    calculationLine(20, {.text = QStringLiteral("Common emitter.")});
    calculationLine(45, {QStringLiteral("hsub(FE)"), intoGain(collectorCurrent, commonEmitterGain),
                         intoGain(baseCurrent, commonEmitterGain),
                         QStringLiteral("= ") + commonEmitterGain});
    // The double sum sets the decimal places for both terms, while the text shown as the result is
    // the diagram's own IE.
    calculationLine(70, {.text = QStringLiteral("IE = ") +
                                 FormatCarriedTerm(collectorCurrent, emitterSum, emitterText) +
                                 QStringLiteral(" + ") +
                                 FormatCarriedTerm(baseCurrent, emitterSum, emitterText) +
                                 FormatRestated(emitterSum, emitterText)});
    calculationLine(100, {.text = QStringLiteral("Common base.")});
    calculationLine(125,
                    {QStringLiteral("hsub(FB)"), intoGain(collectorCurrent, commonBaseGain),
                     intoGain(emitterSum, commonBaseGain), QStringLiteral("= ") + commonBaseGain});
    // The check runs backwards: IE less IC has to give the entered IB again, so the result passed
    // in is the entered current and not a newly computed difference.
    calculationLine(150, {.text = difference(QStringLiteral("IB = "), emitterSum, collectorCurrent,
                                             baseCurrent, baseText)});
    calculationLine(175, {.text = QStringLiteral("Common collector.")});
    calculationLine(200, {QStringLiteral("hsub(FC)"), intoGain(emitterSum, commonCollectorGain),
                          intoGain(baseCurrent, commonCollectorGain),
                          QStringLiteral("= ") + commonCollectorGain});
    calculationLine(225, {.text = difference(QStringLiteral("IC = "), emitterSum, baseCurrent,
                                             collectorCurrent, collectorText)});
}

// The circuit is drawn first, then the operating point is worked out from the two entered
// resistors, stored and written beside it. A saturated point changes the printed formula, raises a
// warning and closes S1.
void TransistorTheory::DcOperatingConditions() {
    const float baseResistor = values.BaseResistor;
    const float collectorResistor = values.CollectorResistor;
    draw::text(125, 137, QStringLiteral("IB"), plainText(Green));
    draw::text(230, 45, QStringLiteral("IC"), plainText(LightRed));
    draw::text(275, 160, QStringLiteral("IE"), plainText(Blue));
    draw::step(DrawNpnTransistor, 200, 125, QString());
    draw::step(DrawBattery, 100, 60, 4, -1);
    draw::step(DrawBattery, 100, 161, 1, -1);
    draw::step(DrawResistorV, 269, 40, QStringLiteral("c"), Brown, 0.0f);
    draw::step(DrawResistorH, 140, 125, QStringLiteral("b"), Green, 0.0f);
    // The two batteries are in series, and the base branch leaves at height 125 between them. The
    // collector circuit therefore has 9 V + 1.5 V = 10.5 V and the base circuit only 1.5 V, which
    // is where the sums printed below come from.
    draw::macro(100, 60, QStringLiteral("c0 U30 R169 D20 BD96 D64 L169 U39 BU8 U59 D21 R40"));
    draw::macro(110, 50, QStringLiteral("C12 U15 R145 D58 BD60 c1 D52 L148 U25 BU25 U25"));
    draw::macro(120, 136, QStringLiteral("C2 U3 R103 BM+23,+16 D50 L125 U10"));
    draw::macro(137, 124, QStringLiteral("C0 U21 R25 D15"));
    draw::step(DrawArrowDown, 162, 118, Black, 7);
    draw::macro(273, 90, QStringLiteral("c4 r45 bd120 l45"));
    draw::text(50, 80, QStringLiteral("9V"), plainText(Magenta));
    draw::text(50, 160, QStringLiteral("1.5V"), plainText(Magenta));
    draw::dot(99, 125, Black);

    // Laid over the resistor drawn earlier at the same place, this time in its final colour and
    // with the entered value; Rc is treated the same way further down.
    draw::step(DrawResistorH, 140, 125, QStringLiteral("b"), LightBlue, baseResistor);
    draw::text(400, 30, QStringLiteral("Rb = ") + FormatResistance(baseResistor),
               plainText(LightBlue));
    // Rb divides, which is why its field has a bound of 0. By the formulas printed below, 100
    // kilohms gives 0.9 V / 100000 = 9 µA of base current and 0.9 mA in the collector; with an Rc
    // of 1 kilohm the collector then stands at 10.5 - 0.9 = 9.6 V.
    const TransistorOperatingPoint point =
        transistorOperatingPoint(baseResistor, collectorResistor);
    // The derived currents go into the same members that the configuration sub-topic offers as
    // entries.
    values.BaseCurrent = point.baseCurrent;
    values.CollectorCurrent = point.collectorCurrent;
    draw::text(400, 50, QStringLiteral("Base current = ") + FormatCurrent(point.baseCurrent),
               plainText(Green));
    draw::text(400, 70,
               QStringLiteral("Collector current = ") + FormatCurrent(point.collectorCurrent),
               plainText(LightRed));
    draw::step(DrawResistorV, 269, 40, QStringLiteral("c"), Brown, collectorResistor);
    draw::text(400, 90, QStringLiteral("RC = ") + FormatResistance(collectorResistor),
               plainText(Brown));

    draw::text(20, 230, QStringLiteral("IE = IC + IB"), plainText(Blue));
    draw::text(20, 245, QStringLiteral("hFE = 100 (current gain or amplification)."),
               plainText(Grey));
    draw::fraction(20, 265, QStringLiteral("Base current IB"), QStringLiteral("1.5V - 0.6V"),
                   QStringLiteral("Rb"), plainText(Green));
    // Saturated, Rc alone sets the collector current: the formula beside it is that one.
    draw::text(20, 285,
               point.saturated ? QStringLiteral("Collector current IC = (9V + 1.5V) / Rc "
                                                "(saturated)")
                               : QStringLiteral("Collector current IC = IB") + SpacedTimes +
                                     QStringLiteral("100"),
               plainText(LightRed));
    draw::text(20, 300,
               QStringLiteral("Collector voltage = 9V + 1.5V - (Rc") + SpacedTimes +
                   QStringLiteral("IC)"),
               plainText(Brown));
    // An example of the saturated case: Rb at 10 kilohms asks for 9 mA, which in an Rc of 2
    // kilohms would drop 18 V, more than the 10.5 V there is. Rc then limits the current to 10.5 /
    // 2000 = 5.25 mA.
    if (point.saturated) {
        // The stage saturated: the warning is shown once for the entry that caused it, and
        // switch S1 is left closed.
        warnAfterRedraw(QStringLiteral("Large values of IB will drive the transistor into "
                                       "saturation,\ni.e. collector clamped to zero volts. "
                                       "Reduce Rc value."),
                        QStringLiteral("Transistor Saturated."));
        // The same -1 that flipSwitch stores for a closed switch. An unsaturated point does not
        // open the switch again; the state stays until flipSwitch or takeBiasRequests changes it.
        Trigger0State = -1;
    }
    draw::step(DrawVerticalLabelArrow, 318, 210, 53, Red, 0, FormatVoltage(point.collectorVoltage),
               0, -1);
    draw::text(400, 110, QStringLiteral("VC = ") + FormatVoltage(point.collectorVoltage),
               plainText(Red));

    // The operating point is passed on with both resistors, so the worked lines start from the
    // result already drawn above.
    useCalcbox();
    draw::workedLines(10, 25, transistorOperatingPointLines(baseResistor, collectorResistor, point),
                      CalculationText);
}

// Everything here has a fixed size, and the only input is the state of S1. It selects the current
// paths drawn and the set of voltages and currents shown.
void TransistorTheory::TransistorSwitch() {
    draw::step(DrawNpnTransistor, 141, 135, QString());
    draw::step(DrawResistorV, 100, 135, QStringLiteral("b"), LightBlue, 1000.0f);
    draw::step(DrawResistorV, 210, 45, QStringLiteral("c"), Brown, 250.0f);
    draw::macro(120, 135, QStringLiteral("c0 L20 BD45 D28 D30 R110 nu70 R90 U75 BU42 U90 L90 D20"));
    draw::step(DrawBattery, 300, 110, 4, -1);
    draw::step(DrawBattery, 100, 195, 1, -1);
    draw::text(310, 85, QStringLiteral("12v"), plainText(Red));
    draw::text(300, 245, QStringLiteral("Transistor OFF resistance = 10MOhms"), plainText(Grey));
    draw::text(300, 260, QStringLiteral("Transistor ON resistance = 10ohms"), plainText(Grey));
    draw::dot(210, 238, Black);
    draw::step(DrawPushButton, 120, 120, Trigger0State, QStringLiteral("S1"));

    // Only -1 counts as closed, so code that closes the switch has to store exactly that value.
    const bool closed = Trigger0State == -1;
    if (closed) {
        draw::macro(165, 143, QStringLiteral("C2 L37 D50"));
        draw::step(DrawArrowDown, 128, 193, Green, 7);
        // The collector path and its label belong inside this branch: with S1 open only the tiny
        // current of the OFF resistance is left, and that is given as a figure alone.
        draw::line(0, 195, 50, 0, 0, 50, Blue);
        draw::step(DrawArrowUp, 195, 50, Blue, 7);
        draw::text(180, 70, QStringLiteral("IC"), plainText(Blue));
    }
    // By the formulas printed below, the closed switch passes 12 / (250 + 10) = 46 mA and leaves
    // about 0.46 V at the collector. Open, 12 V over 10 megohms and 250 ohms gives about 1.2 µA,
    // and nearly the full 12 V stays on the collector.
    const TransistorSwitchState state = transistorSwitchState(closed);
    values.BaseCurrent = state.baseCurrent;
    // The fixed 250 ohms is written to the member that the operating conditions sub-topic edits as
    // Rc. The 250 also appears in the resistor symbol and in the printed Rc, so all three have to
    // change together.
    values.CollectorResistor = 250;
    values.CollectorCurrent = state.collectorCurrent;
    draw::text(400, 60, QStringLiteral("Rb = ") + FormatResistance(1000), plainText(LightBlue));
    draw::text(400, 75, QStringLiteral("Base voltage = ") + FormatVoltage(state.baseVoltage),
               plainText(Grey));
    draw::text(400, 90, QStringLiteral("Base current = ") + FormatCurrent(state.baseCurrent),
               plainText(Green));
    draw::text(400, 105, QStringLiteral("Rc = ") + FormatResistance(250), plainText(Brown));
    draw::text(400, 120,
               QStringLiteral("Collector current = ") + FormatCurrent(state.collectorCurrent),
               plainText(Blue));
    draw::text(400, 135,
               QStringLiteral("Collector voltage = ") + FormatVoltage(state.collectorVoltage),
               plainText(LightRed));
    // A lead from the collector at 215 across to 265 carries the voltage to the measuring arrow at
    // 260, which is labelled with the same figure as the text on the right.
    draw::line(0, 215, 100, 0, 50, 0, LightRed);
    draw::step(DrawVerticalLabelArrow, 260, 237, 61, LightRed, -1,
               FormatVoltage(state.collectorVoltage), 0, -1);
    draw::fraction(20, 275, QStringLiteral("Collector current IC"), QStringLiteral("12"),
                   QStringLiteral("Rc + ON/OFF resistance"), plainText(Blue));
    draw::text(20, 295,
               QStringLiteral("Collector voltage = IC") + SpacedTimes +
                   QStringLiteral("ON or OFF resistance"),
               plainText(LightRed));

    useCalcbox();
    // The lines are made from the state already drawn, so the box cannot show the other switch
    // position.
    draw::workedLines(10, 25, transistorSwitchLines(state), CalculationText);
}

// Takes the class name itself and stands at file scope, outside the unnamed namespace, so renaming
// the class means changing it here as well.
KORVANE_WINDOW_FACTORY(TransistorTheory)
