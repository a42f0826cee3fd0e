// The internal, shunt and multiplier calculator.
#include "toolbox/dc/TB_Shunts.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/network_calculations.h"

namespace {

// The meanings of the letters, in a column kept inside the note area.
void drawRemarkLines(std::int16_t x, const QStringList& lines) {
    // Rows start at y 15 and are 15 apart, so three remarks land at 15, 30 and 45, above the
    // sentence that two of the notes put at y 70. An empty list draws nothing.
    for (qsizetype i = 0; i < lines.size(); ++i)
        draw::text(x, static_cast<std::int16_t>(15 + 15 * i), lines[i], RemarkText);
}

} // namespace

// Each option lists the members it works on, and its results and worked line callbacks read those
// same members. An input added to an option therefore also needs its member passed on in both
// callbacks and zeroed in clearInputs.
TB_Shunts::TB_Shunts()
    : CalculatorWindow(
          {.name = formName(), .caption = QStringLiteral("Internal, Shunt and Multiplier")}) {
    // The shunt and multiplier options ask for the same two meter values, so each is described
    // once and put in both input lists.
    const CalculatorInput meterCurrent{QStringLiteral("Meter FSD Im"), Quantity::Current, Im};
    const CalculatorInput meterResistance{QStringLiteral("Meter Rm"), Quantity::Resistance, Rm};
    // Range serves two options with different units: amps under Shunt, volts under Multiplier. The
    // number alone does not tell which is meant; only the option's own callback does.
    setOptions({
        {.caption = QStringLiteral("Shunt"),
         .title = QStringLiteral("Shunt for a Current Range."),
         .draw = note(&TB_Shunts::DrawShunt),
         .example = QStringLiteral("Im = 1mA : Rm = 100Ohms : Range = 1A"),
         .inputs = {meterCurrent,
                    meterResistance,
                    {QStringLiteral("Current range I"), Quantity::Current, Range}},
         .results = results(&TB_Shunts::shunt),
         .workedLine = worked(&TB_Shunts::shuntText)},
        {.caption = QStringLiteral("Multiplier"),
         .title = QStringLiteral("Multiplier for a Voltage Range."),
         .draw = note(&TB_Shunts::DrawMultiplier),
         .example = QStringLiteral("Im = 1mA : Rm = 100Ohms : Range = 10V"),
         .inputs = {meterCurrent,
                    meterResistance,
                    {QStringLiteral("Voltage range V"), Quantity::PositiveVoltage, Range}},
         .results = results(&TB_Shunts::multiplier),
         .workedLine = worked(&TB_Shunts::multiplierText)},
        {.caption = QStringLiteral("Internal"),
         .title = QStringLiteral("Internal Resistance of a Source."),
         .draw = note(&TB_Shunts::DrawInternal),
         .example = QStringLiteral("E = 12V : V = 11.5V : I = 2A"),
         .inputs = {{QStringLiteral("EMF E"), Quantity::PositiveVoltage, E},
                    {QStringLiteral("V on load"), Quantity::PositiveVoltage, Vload},
                    {QStringLiteral("Load current I"), Quantity::Current, Iload}},
         .results = results(&TB_Shunts::internal),
         .workedLine = worked(&TB_Shunts::internalText)},
    });
}

void TB_Shunts::DrawShunt() {
    // The meter and the shunt share one voltage, Im × Rm, and the shunt carries what the meter
    // does not, I - Im. With 1mA, 100 ohms and a 1A range that is 0.1V / 0.999A, about 0.1001
    // ohms.
    draw::fraction(20, 30, QStringLiteral("Rs"), QStringLiteral("Im × Rm"),
                   QStringLiteral("I - Im"), LargeFormulaText);
    const QStringList remarks{QStringLiteral("Im = meter full-scale current"),
                              QStringLiteral("Rm = meter resistance"),
                              QStringLiteral("I = current range")};
    // The same list and style go to noteColumn and to the drawing, so the column is chosen for the
    // very texts that are drawn.
    drawRemarkLines(noteColumn(190, remarks, RemarkText), remarks);
    draw::text(20, 70, QStringLiteral("Rs is in parallel with the meter."), RemarkText);
}

void TB_Shunts::DrawMultiplier() {
    // At full scale the range voltage drives Im through the multiplier and the meter together, so
    // V / Im is their total and Rm is taken off it. For 10V, 1mA and 100 ohms that is 10000 - 100
    // = 9900 ohms.
    draw::fraction(20, 30, QStringLiteral("R"), QStringLiteral("V"), QStringLiteral("Im"),
                   LargeFormulaText);
    // The x position follows on from what was drawn last, so this call has to stay directly after
    // the fraction.
    draw::text(draw::afterLast(6), 22, QStringLiteral("- Rm"), LargeFormulaText);
    const QStringList remarks{QStringLiteral("Im = meter full-scale current"),
                              QStringLiteral("Rm = meter resistance"),
                              QStringLiteral("V = voltage range")};
    drawRemarkLines(noteColumn(190, remarks, RemarkText), remarks);
    draw::text(20, 70, QStringLiteral("R is in series with the meter."), RemarkText);
}

void TB_Shunts::DrawInternal() {
    // The voltage lost between no load and load is dropped across r by the load current. The
    // example gives (12 - 11.5) / 2 = 0.25 ohms.
    draw::fraction(20, 30, QStringLiteral("r"), QStringLiteral("E - V"), QStringLiteral("I"),
                   LargeFormulaText);
    const QStringList remarks{QStringLiteral("E = EMF on no load"),
                              QStringLiteral("V = voltage on load"),
                              QStringLiteral("I = load current")};
    drawRemarkLines(noteColumn(190, remarks, RemarkText), remarks);
}

std::optional<CalculatorResults> TB_Shunts::shunt() const {
    // All three arguments are doubles, so the compiler will not notice a swapped pair. The order
    // here must match the one in shuntText, or the row and the worked line would disagree.
    return shuntResults(Im, Rm, Range);
}

std::optional<CalculatorResults> TB_Shunts::multiplier() const {
    // Range is taken as volts here, while shunt() passes the same member as amps.
    return multiplierResults(Im, Rm, Range);
}

std::optional<CalculatorResults> TB_Shunts::internal() const {
    return internalResistanceResults(E, Vload, Iload);
}

QString TB_Shunts::shuntText() const {
    return shuntLine(Im, Rm, Range);
}

QString TB_Shunts::multiplierText() const {
    return multiplierLine(Im, Rm, Range);
}

QString TB_Shunts::internalText() const {
    return internalResistanceLine(E, Vload, Iload);
}

KORVANE_WINDOW_FACTORY(TB_Shunts)
