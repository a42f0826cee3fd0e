// The energy transfer and cost topic window: its sub-topic table, the charger, element, meter
// and tank drawings, and their worked lines.
#include "topics/power_supplies/ElectricalTariff.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/drawing/text_style.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/meter_symbols.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/power_supplies/ElectricalTariffNotes.h"
#include "topics/power_supplies/tariff_calculations.h"
#include "topics/power_supplies/worked_value_text.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds a window of four sub-topics on charge, energy cost, metering and water heating, and draws
// each one. The constructor's table ties each sub-topic to its input fields, notes and drawing
// method, and to a set-up method where it needs its own starting figures. A drawing method reads
// the shared values, gets its results from the tariff calculations, draws the diagram, and then
// calls useCalcbox so that what follows goes to the calculations picture. Because the values are
// shared, a figure changed for one sub-topic is also the one another reads, until it is set again
// or reset.
QString celsius(float value) {
    return FormatTemperature(value, -1);
}

// Gives the Battery Ah field the same wording as the battery box in the drawing, which also goes
// through FormatAmpHours.
QString ampHours(float value) {
    return FormatAmpHours(value);
}

} // namespace

// Fills the sub-topic table in the order charge, tariff, meter, water heating. Fields with a lower
// bound of 0 are a current or efficiency that a later formula divides by, or the temperature rise;
// the battery capacity is only ever a numerator and has no such bound.
ElectricalTariff::ElectricalTariff()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("ENERGY TRANSFER AND COST"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .xOffset = 60,
                   .yScale = 1.0f}) {
    using namespace ElectricalTariffNotes;
    // Time is used by three sub-topics and voltage by two, so their fields are built once. They
    // refer to the same members each time, which is why the set-up methods have to put in figures
    // that suit their own sub-topic.
    const ValuePair time{QStringLiteral("Time t"), Quantity::Time, values.TimeT};
    const ValuePair voltage{QStringLiteral("Voltage"), Quantity::PositiveVoltage, values.VoltageV};
    // The metering entry leaves out the calculations button and gives its calculations picture no
    // height, in step with ShowEnergyMeter, which works nothing there. Change these together if
    // worked lines are ever added to it.
    setSubTopics({
        {.heading = QStringLiteral("Electrical Charge."),
         .draw = procedure(&ElectricalTariff::ShowElectricalCharge),
         // The battery's hours are its amp-hours over the current.
         .values = {{.caption = QStringLiteral("Current I"),
                     .quantity = Quantity::Current,
                     .variable = values.CurrentI,
                     .above = 0},
                    time,
                    {.caption = QStringLiteral("Battery Ah"),
                     .quantity = Quantity::AmpHours,
                     .variable = values.BatteryAh,
                     .format = ampHours}},
         .notes = Charge},
        {.heading = QStringLiteral("Electrical Energy and Tariff."),
         .draw = procedure(&ElectricalTariff::ShowEnergyTariff),
         .values = {{QStringLiteral("Element R"), Quantity::Resistance, values.ElementR},
                    voltage,
                    time,
                    {.caption = QStringLiteral("Pence-per-unit"),
                     .quantity = Quantity::PositiveDecimalNumber,
                     .variable = values.PencePerUnit,
                     .format = plainDecimal}},
         .notes = Tariff,
         .calcboxHeight = 200,
         .setUp = procedure(&ElectricalTariff::setUpEnergyTariff)},
        {.heading = QStringLiteral("Measuring Electrical Energy."),
         .draw = procedure(&ElectricalTariff::ShowEnergyMeter),
         // The element's resistance is the voltage over the current.
         .values = {{.caption = QStringLiteral("Current"),
                     .quantity = Quantity::Current,
                     .variable = values.CurrentI,
                     .above = 0},
                    voltage,
                    time},
         .toolbar = PrintBit | CopyBit | NotesBit,
         .notes = Meter,
         .calcboxHeight = 0,
         .setUp = procedure(&ElectricalTariff::setUpEnergyMeter)},
        {.heading = QStringLiteral("Electrical Energy for Heating Water."),
         .draw = procedure(&ElectricalTariff::sub3),
         .values = {{.caption = QStringLiteral("Mass kg"),
                     .quantity = Quantity::PositiveDecimalNumber,
                     .variable = values.WaterMass,
                     .format = plainDecimal,
                     .limit = InputLimit{200, -1}},
                    // A rise: water that cools draws no energy to heat it.
                    {.caption = QStringLiteral("d temp."),
                     .quantity = Quantity::TemperatureC,
                     .variable = values.TempRise,
                     .format = celsius,
                     .above = 0},
                    // The energy drawn is the heat over the efficiency.
                    {.caption = QStringLiteral("Efficiency %"),
                     .quantity = Quantity::PositiveDecimalNumber,
                     .variable = values.HeatEfficiency,
                     .format = plainDecimal,
                     .limit = InputLimit{100, -1},
                     .above = 0}},
         .notes = WaterHeating},
    });
}

// Starts the tariff with 18000 seconds, or 5 hours, since the default of 25 seconds suits the
// charge sub-topic but gives a tiny energy. With the default 120 V across 5 ohms, 24 A flows and
// 2880 W is used, so 5 hours come to 14.4 kWh.
void ElectricalTariff::setUpEnergyTariff() {
    values.TimeT = 18000;
}

// Sets all three inputs of the meter, as the tariff sub-topic shares the voltage and time and
// overwrites the current. 5 A at 250 V is 1250 W, and 7200 seconds is 2 hours, so the energy is
// 2.5 kWh and the load is 50 ohms.
void ElectricalTariff::setUpEnergyMeter() {
    values.CurrentI = 5;
    values.TimeT = 7200;
    values.VoltageV = 250;
}

// Draws a battery with its capacity written on it. X is the left edge at the normal width and Y
// the top of the case; the right edge stays at X + 70 whatever the label, so a long label can only
// push the left edge outwards.
void ElectricalTariff::DrawBatteryBox(std::int16_t X, std::int16_t Y, const QString& Label) {
    // 70 wide, or wider to the left to hold a long capacity, 4 clear of either side.
    const int right = X + 70;
    // With X at 15 the right edge is 85. A label 62 wide or less leaves the left edge at 15, while
    // one 80 wide moves it to 85 - 80 - 8 = -3.
    const int left = std::min<int>(X, right - draw::textWidth(Label, plainText(White)) - 8);
    // The filled case goes down first so that the signs and label are drawn over it.
    DrawLine(0, static_cast<float>(left), Y, 0, static_cast<float>(right - left), 30, Brown,
             QStringLiteral("BF"));
    // The negative terminal and its sign follow the moving left edge, while the positive ones are
    // placed from X because the right side is fixed. Each terminal is 5 high and starts at Y - 5,
    // so it stands on top of the case.
    DrawLine(0, static_cast<float>(left + 10), Y - 5, 0, 10, 5, Black, QStringLiteral("BF"));
    DrawLine(0, X + 50, Y - 5, 0, 10, 5, LightRed, QStringLiteral("BF"));
    draw::text(static_cast<std::int16_t>(left + 15), Y, QStringLiteral("-"), plainText(White));
    draw::text(X + 50, Y, QStringLiteral("+"), plainText(White));
    // Centred between the actual edges, not from X, so the label stays in the middle when the case
    // has widened.
    draw::textCentred(static_cast<std::int16_t>((left + right) / 2), Y + 11, Label,
                      plainText(White));
}

// ---- charge ----

void ElectricalTariff::ShowElectricalCharge() {
    // Two separate results are shown: the charge uses the current and time, and the charge period
    // uses the capacity and current. With the defaults, 3.75 A for 25 s is 93.75 C, and 140 Ah
    // over 3.75 A is about 37.3 hours; the entered time plays no part in the latter.
    const Values& v = values;
    const TariffCharge result = tariffCharge(v.CurrentI, v.TimeT, v.BatteryAh);
    draw::macro(40, 120, QStringLiteral("c0 r90 d120 l90"));
    draw::dotLarge(40, 120, LightRed);
    draw::dotLarge(40, 240, LightRed);
    draw::step(DrawSineSymbol, 30, 180, 30.0f, LightRed, 0);
    // The supply wires run on to x 130, past the charger's left edge at 100, so the charger is
    // drawn after them to cover their ends.
    draw::line(0, 100, 80, 0, 100, 200, Cyan, QStringLiteral("BFS"));
    const TextStyle chargerStyle = boldText(White, 10);
    draw::textCentred(150, 150, QStringLiteral("Battery"), chargerStyle);
    draw::textCentred(150, 170, QStringLiteral("Charger"), chargerStyle);
    draw::textCentred(150, 190, QStringLiteral("Unit."), chargerStyle);
    draw::text(470, 90, QStringLiteral("Battery pack"), plainText(Grey));
    draw::line(2, 370, 110, 0, 160, 140, Grey, QStringLiteral("B"));
    // The three x positions match the branches of the wiring below, which meets the columns at
    // 400, 450 and 500. Moving a column means changing that macro as well.
    for (const std::int16_t x : {400, 450, 500})
        draw::step(DrawBattery, x, 145, 6, -1);
    // The wire leaves the charger's right edge at x 200, splits into three columns, skips 60
    // downwards where the batteries stand, joins again at x 450 and returns to x 200. The n moves
    // come back to their starting point and the b moves draw nothing.
    draw::macro(200, 90,
                QStringLiteral("c0 r250 d40  nd20 l50 nd20 r100 d20 bd60 d20 l50 nu20 l50 u20 "
                               "d20 r50 d40 l250"));
    draw::step(DrawHorizontalLabelArrow, 220.0f, 75.0f, 100, Blue, FormatCurrent(v.CurrentI), 0,
               -1);
    // Draws a small graph: two axes meeting at (410, 380), then a straight slope up to (530, 300).
    // The slope is straight because charge grows evenly with time at a constant current.
    draw::macro(410, 300, QStringLiteral("c1 d80 c2 r120 bl120 c5 m+120,-80"));
    draw::text(355, 320, QStringLiteral("Current I"), plainText(Blue));
    draw::textCentred(470, 385, QStringLiteral("Charging time t = ") + FormatTime(v.TimeT),
                      plainText(Green));
    draw::text(510, 285, QStringLiteral("Charge Q"), plainText(Magenta));
    draw::step(DrawBatteryBox, 15, 350, FormatAmpHours(v.BatteryAh));
    draw::text(-20, 20,
               QStringLiteral("Battery storage capacity in Ah = Charge period (hours) @ charge "
                              "current (Amps)"),
               RemarkText);
    draw::text(-20, 300,
               QStringLiteral("Charge Q = Charging current ") + Times + QStringLiteral(" time = ") +
                   FormatCharge(result.charge),
               boldText(Magenta));
    draw::fraction(100, 360, QStringLiteral("Charge period"), QStringLiteral("Capacity Ah"),
                   QStringLiteral("Charge Current"), boldText(Brown));
    // afterLast places this text from the end of the item just drawn, so nothing else may be drawn
    // between the fraction and this line.
    draw::text(draw::afterLast(10), 360,
               QStringLiteral(" = ") + workedValueText(result.hours) + u'h', boldText(Green));

    // From here on, coordinates belong to the calculations picture. Diagram drawing must stay
    // above this call.
    useCalcbox();
    draw::text(10, 20, tariffChargeLine(v.CurrentI, v.TimeT), CalculationText);
    draw::workedLine(10, 60,
                     {.label = QStringLiteral("Charge period "),
                      .numerator = workedValueText(v.BatteryAh),
                      .denominator = workedValueText(v.CurrentI),
                      .text = QStringLiteral(" = ") + workedValueText(result.hours) + u'h'},
                     CalculationText);
}

// ---- energy and tariff ----

void ElectricalTariff::ShowEnergyTariff() {
    // Not const, unlike in the other drawing methods, because the current found here is stored
    // back.
    Values& v = values;
    const TariffEnergy e = tariffEnergy(v.VoltageV, v.ElementR, v.TimeT, v.PencePerUnit);
    // Replaces the entered current with the calculated one, 24 A for 120 V across 5 ohms, so a
    // later visit to the charge sub-topic starts from it unless the values are reset. The text
    // below uses e.current, the result before it is narrowed to a float.
    v.CurrentI = singleOrInfinity(e.current);
    // Six upper half-turns of the coil, centred 30 apart from x 280 to 430. Their radius of 25
    // makes neighbours overlap by 20, for example from 285 to 305.
    for (int i = 1; i <= 6; ++i)
        draw::circle(13, 250 + 30 * i, 80, 25, LightRed, 0.0001f, vb::radiansFromDegrees(180));
    // Draws the two leads and, between them, pairs of short verticals at 285 and 305, 315 and 335,
    // and so on. These join the ends of the overlapping upper arcs to the lower arcs, so the three
    // sets of numbers have to move together.
    draw::macro(235, 78,
                QStringLiteral("w3 c12 r21 br29 d20 br20 u20 br10 d20 br20 u20 br10 d20 br20 u20 "
                               "br10 d20 br20 u20 br10 d20 br20 u20 br29 r21 "));
    // Five lower half-turns, one under each overlap: the first is centred on 295 with a radius of
    // 10 and so spans 285 to 305.
    for (int i = 1; i <= 5; ++i)
        draw::circle(13, 265 + 30 * i, 95, 10, LightRed, vb::radiansFromDegrees(180),
                     vb::radiansFromDegrees(360));
    draw::text(300, 130, QStringLiteral("Heating Element"), boldText(Black, 10));
    draw::textCentred(360, 155, QStringLiteral("User time = ") + FormatTime(v.TimeT), RemarkText);
    draw::line(0, 233, 80, 0, 0, 100, Black);
    draw::line(0, 475, 80, 0, 0, 100, Black);
    draw::dotLarge(233, 78, Black);
    draw::dotLarge(475, 78, Black);
    // The length given is for one side of the label, so the arrow spans 233 to 473, about the
    // distance between the two leads.
    draw::step(DrawHorizontalLabelArrow, 233.0f, 180.0f, 120, Red, FormatVoltage(v.VoltageV), -1,
               -1);
    draw::textCentred(360, 112, QStringLiteral("Coil resistance = ") + FormatResistance(v.ElementR),
                      plainText(LightBlue));
    // Centred over the element, the arrow grows to hold a long current in its gap, clear of
    // its head.
    const QString current = QStringLiteral("Circuit current I = ") + FormatCurrent(e.current);
    // A text 150 wide needs 75 + 12 = 87 and keeps the minimum of 90; one 200 wide gives 112, and
    // the arrow then starts at 360 - 112 = 248.
    const auto currentHalf =
        static_cast<std::int16_t>(std::max(90, draw::textWidth(current, plainText(Blue)) / 2 + 12));
    draw::step(DrawHorizontalLabelArrow, static_cast<float>(360 - currentHalf), 32.0f, currentHalf,
               Blue, current, 0, -1);
    draw::fraction(-20, 200, QStringLiteral("Current I"), QStringLiteral("Supply Voltage"),
                   QStringLiteral("Element Resistance"), boldText(Blue));
    draw::text(-20, 230,
               QStringLiteral("Power = I") + Squared + u' ' + Times + QStringLiteral(" R = ") +
                   FormatPower(e.power),
               boldText(Magenta));
    draw::text(-20, 260, QStringLiteral("1 joule = 1 watt-second"), boldText(Green));
    draw::text(-20, 290,
               QStringLiteral("Work = Power ") + Times + QStringLiteral(" time (seconds) = ") +
                   FormatEnergy(e.work),
               boldText(Cyan));
    draw::text(-20, 320,
               QStringLiteral("Energy used = Power ") + Times + QStringLiteral(" time (hours) = ") +
                   FormatKilowattHours(e.wattHours),
               boldText(Brown));
    // Reaches the energy by a second route from the joules: 2880 W for 18000 s is 51,840,000 J,
    // and dividing by 3,600,000 gives the same 14.4 kWh as power times hours.
    draw::fraction(-20, 352, QStringLiteral("Also:   kWh"), QStringLiteral("watt-seconds (joules)"),
                   QStringLiteral("1000 ") + Times + QStringLiteral(" 3600"),
                   boldText(LightMagenta));
    draw::text(draw::afterLast(10), 352, QStringLiteral(" = ") + FormatKilowattHours(e.wattHours),
               boldText(LightMagenta));
    draw::text(-20, 380,
               QStringLiteral("1 unit of electricity = 1 kWh     :     ") +
                   FormatKilowattHours(e.wattHours) + QStringLiteral(" = ") +
                   tariffUnitsNumber(e.wattHours) + QStringLiteral(" units"),
               boldText(LightRed));
    // 14.4 units at 7.4 pence make 106.56 pence, which the division by 100 turns into 1.0656.
    draw::fraction(280, 245, QStringLiteral("Cost of energy"),
                   QStringLiteral("No. units ") + Times + QStringLiteral(" Pence-per-unit"),
                   QStringLiteral("100"), boldText(Black));
    draw::text(draw::afterLast(10), 245, QStringLiteral(" = ") + tariffCostText(e),
               boldText(Black));
    // An empty remark means there is nothing to add to the cost, and no text is drawn.
    if (const QString remark = tariffCostRemark(e); !remark.isEmpty())
        draw::text(340, 268, remark, plainText(Black));

    useCalcbox();
    draw::workedLine(10, 30,
                     {.label = QStringLiteral("Current I"),
                      .numerator = enteredValueText(v.VoltageV),
                      .denominator = enteredValueText(v.ElementR),
                      .text = FormatRestated(e.current, FormatCurrent(e.current))},
                     CalculationText);
    draw::text(10, 60, tariffPowerLine(e.current, v.ElementR), CalculationText);
    draw::text(10, 90, tariffWorkLine(v.TimeT, e), CalculationText);
    draw::text(10, 120, tariffEnergyUsedLine(v.TimeT, e), CalculationText);
    // The work carries the figures the units need when worked from it as printed.
    // The units are the number of the kilowatt-hours, one text for both.
    const auto unitsOf = [](double joules) {
        // Joules over 3600 are watt-hours, the unit both formatters are given elsewhere in this
        // method: 51,840,000 J becomes 14,400 Wh.
        return QStringLiteral(" = ") + tariffUnitsNumber(joules / 3600) + QStringLiteral(" = ") +
               FormatKilowattHours(joules / 3600);
    };
    // Must be built exactly as unitsOf builds its text, since both are handed to carriedToHold to
    // be matched; a change to the wording of one has to be made in the other.
    const QString unitsText = QStringLiteral(" = ") + tariffUnitsNumber(e.wattHours) +
                              QStringLiteral(" = ") + FormatKilowattHours(e.wattHours);
    draw::workedLine(
        10, 155,
        {.label = QStringLiteral("kWh"),
         .numerator = carriedToHold(e.work, FiguresShown(FormatKilowattHours(e.wattHours)),
                                    unitsText, unitsOf),
         .denominator = QStringLiteral("1000 ") + Times + QStringLiteral(" 3600"),
         .text = unitsText},
        CalculationText);
}

// ---- meter ----

void ElectricalTariff::ShowEnergyMeter() {
    // Works from the entered current and voltage and finds the load from them, the reverse of the
    // tariff sub-topic, where the resistance is entered and the current found.
    const Values& v = values;
    const TariffMeter m = tariffMeter(v.CurrentI, v.VoltageV, v.TimeT);
    draw::step(DrawResistorVDouble, 436, 123, QStringLiteral("load"), Green, m.loadOhms);
    // The wire leaves a gap at x 436 from y 123 to 179 for the load resistor, and another on the
    // left for the supply. The n move sends a branch up from (318, 216) to the wattmeter, and the
    // dot drawn next marks that junction.
    draw::macro(142, 130, QStringLiteral("c0 u44 r294 d37 bd56 d37 l118 nu100 l176 u44"));
    draw::dot(318, 216, Black);
    draw::step(DrawSineSymbol, 127, 150, 12.0f, Brown, 0);
    draw::dotLarge(142, 130, Brown);
    draw::dotLarge(142, 171, Brown);
    draw::text(255, 307, QStringLiteral("Electricity meter"), boldText(Black));
    draw::textCentred(300, 367, QStringLiteral("Units consumed"), boldText(Black));
    draw::line(0, 250, 330, 0, 100, 30, Grey, QStringLiteral("BF"));
    draw::line(0, 255, 335, 0, 90, 20, ButtonFace, QStringLiteral("BF"));
    // Dark lines along the top and left and white ones along the bottom and right make the window
    // look sunk into the meter.
    draw::line(0, 255, 335, 0, 90, 0, Black);
    draw::line(0, 255, 335, 0, 0, 20, Black);
    draw::line(0, 255, 355, 0, 90, 0, White);
    draw::line(0, 345, 335, 0, 0, 20, White);
    draw::step(DrawWattmeter, 270, 100, v.CurrentI, v.VoltageV);
    // The reading ends at the right of the meter's window.
    const QString reading = FormatDecimalOfResult(m.reading, -1);
    // Stays 0 if measuring the text fails, in which case the reading is still drawn but starts at
    // x 343.
    std::int16_t width = 0;
    vb::skipOnError([&] { width = RichTextWidth(reading, 8, -1); });
    // The window's right edge is at 345, so a reading 30 wide starts at 313 and ends 2 short of
    // the edge.
    draw::text(static_cast<std::int16_t>(343 - width), 338, reading, boldText(Black));
    draw::text(50, 300, QStringLiteral("Period of use = ") + FormatTime(v.TimeT), boldText(Green));
    draw::text(50, 330, QStringLiteral("Energy used = ") + FormatKilowattHours(m.wattHours),
               boldText(Brown));
    draw::textCentred(290, 260,
                      QStringLiteral("Power (watts) = Current ") + Times +
                          QStringLiteral(" Volts = ") + FormatPower(m.power),
                      boldText(Magenta, 10));
    // Nothing is worked in the calculations picture here.
    useCalcbox();
}

// ---- water tank ----

void ElectricalTariff::sub3() {
    const Values& v = values;
    // The result is in kilowatt-hours, while the formatters take watt-hours, hence the factor of
    // 1000 wherever it is printed. With the defaults, 150 kg × 100 degrees × 4200 is 63,000,000 J,
    // or 17.5 kWh, and at 85 percent efficiency about 20.6 kWh must be drawn.
    const double kwh = tariffWaterHeatingKwh(v.WaterMass, v.TempRise, v.HeatEfficiency);
    constexpr float TankRadius = 56.25f;
    constexpr float TankTop = 106.25f;
    draw::textRight(80, 100, QStringLiteral("Capacity = "), RemarkText);
    draw::textRight(80, 120, QStringLiteral("200 litres"), RemarkText);
    draw::textRight(80, 160, QStringLiteral("Amount = "), plainText(LightBlue));
    // The mass is printed as litres without conversion because a litre of water has a mass of 1
    // kg. The field's limit of 200 matches the tank's capacity written above.
    draw::textRight(80, 180, workedValueText(v.WaterMass) + QStringLiteral(" litres"),
                    plainText(LightBlue));
    // The water, filled from the bottom up to its level, then its surface.
    draw::circle(-2, 150, 200, TankRadius, LightCyan, 0, 0, 0.5f);
    const int level = tariffWaterLevel(v.WaterMass);
    // Declared outside the loop because the surface is drawn where the loop stops. Screen y falls
    // as the water rises: for a level of 130 the last filled ellipse is at 130 and the surface at
    // 129.
    int y = 200;
    for (; y >= level; --y)
        draw::circle(12, 150, static_cast<float>(y), TankRadius, LightCyan, 0, 0, 0.5f);
    draw::circle(0, 150, static_cast<float>(y), TankRadius, LightBlue, 0, 0, 0.5f);
    // The tank's outline follows the water so that the fill does not hide it.
    draw::circle(0, 150, TankTop, TankRadius, Blue, vb::radiansFromDegrees(1),
                 vb::radiansFromDegrees(180), 0.5f);
    // The walls stand at 150 - 56.25 and 150 + 56.25 and rise 93.75 from 200 to TankTop. These
    // numbers are written out, so they need changing along with TankRadius or TankTop.
    draw::line(0, 93.75f, 200, 0, 0, -93.75f, Blue);
    draw::line(0, 206.25f, 200, 0, 0, -93.75f, Blue);
    draw::circle(0, 150, 200, TankRadius, Blue, vb::radiansFromDegrees(180),
                 vb::radiansFromDegrees(360), 0.5f);
    draw::circle(0, 150, TankTop, TankRadius, Blue, 0, 0, 0.5f);
    // The heating ring is drawn after the water to show inside it, and its two leads run out
    // through the tank wall to the wiring on the right.
    draw::circle(14, 150, 190, 25, LightRed, vb::radiansFromDegrees(1), vb::radiansFromDegrees(315),
                 0.5f);
    draw::line(14, 174, 191, 0, 30, 7, LightRed);
    draw::line(14, 169, 198, 0, 33, 7, LightRed);
    // Starts where the upper lead ends, at (204, 198), leaves a gap at x 379 for the supply, and
    // comes back to the lower lead near (202, 205).
    draw::macro(204, 198, QStringLiteral("c0 r25 u70 r150 d45 bd63 d45 l150 u76 l28"));
    draw::dotLarge(379, 170, Brown);
    draw::dotLarge(379, 235, Brown);
    draw::step(DrawSineSymbol, 365, 202, 20.0f, Brown, 0);
    draw::text(50, 20,
               QStringLiteral("4.2 joules of electrical energy = 1 calorie of heat energy."),
               RemarkText);
    draw::text(50, 40,
               QStringLiteral("1 calorie of heat energy raises the temperature of 1gm of water by "
                              "1") +
                   DegreeSign + u'C',
               RemarkText);
    draw::text(200, 60,
               QStringLiteral("Specific heat capacity (c) of water = 4200J/kg/") + DegreeSign +
                   u'C',
               RemarkText);
    draw::text(230, 80, QStringLiteral("1 Litre of water has a mass of 1kg"), RemarkText);
    draw::text(50, 300,
               QStringLiteral("joules = mass of water(kg) ") + Times +
                   QStringLiteral(" d temperature ") + Times + QStringLiteral(" c"),
               plainText(Cyan));
    draw::text(390, 300, QStringLiteral("d represents change."), RemarkText);
    const TextStyle energyStyle = boldText(LightRed);
    draw::fraction(-20, 350, QStringLiteral("Energy required "),
                   QStringLiteral("mass(kg) ") + Times + QStringLiteral(" d temperature ") + Times +
                       QStringLiteral(" c"),
                   QStringLiteral("3600 ") + Times + QStringLiteral(" 1000"), energyStyle);
    // Carries on from the previous fraction as a second factor, with its equals sign hidden so
    // that the two read as one product. Dividing by the efficiency raises the energy: 100 / 85
    // turns 17.5 kWh into about 20.6.
    draw::fraction(draw::afterLast(10), 350, Times, QStringLiteral("100"),
                   QStringLiteral("Efficiency"), energyStyle, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 350, QStringLiteral(" = ") + FormatKilowattHours(kwh * 1000),
               energyStyle);
    draw::text(300, 385, QStringLiteral("1 Hour = 3600 seconds  :  1kWatt = 1000 Watts."),
               plainText(Grey));

    useCalcbox();
    // Repeats the formula with the entered figures in place of the words. Each later piece is
    // placed from the end of the one before, so the order of the three calls sets the layout.
    draw::fraction(10, 30, QStringLiteral("Energy"),
                   enteredValueText(v.WaterMass) + u' ' + Times + u' ' +
                       enteredValueText(v.TempRise) + u' ' + Times + QStringLiteral(" 4200"),
                   QStringLiteral("3600 ") + Times + QStringLiteral(" 1000"), CalculationText);
    draw::fraction(draw::afterLast(10), 30, Times, QStringLiteral("100"),
                   enteredValueText(v.HeatEfficiency), CalculationText, draw::Equals::Hidden);
    // Shows the result twice, as a bare number of units and then with its unit, since one unit is
    // one kWh.
    draw::text(draw::afterLast(10), 30,
               QStringLiteral(" = ") + tariffUnitsNumber(kwh * 1000) + QStringLiteral(" = ") +
                   FormatKilowattHours(kwh * 1000),
               CalculationText);
}

KORVANE_WINDOW_FACTORY(ElectricalTariff)
