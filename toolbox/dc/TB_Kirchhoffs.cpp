// The Kirchhoff's laws calculator.
#include "toolbox/dc/TB_Kirchhoffs.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/dc/dc_law_calculations.h"

namespace {

// A signed value: a current into the node or a voltage round the loop may be negative, and 0
// is taken as entered, as no formula divides by it.
CalculatorInput signedInput(const QString& caption, Quantity quantity, double& variable) {
    // The members are filled by position, so the last three values depend on the order in which
    // CalculatorInput declares them.
    return {caption, quantity, variable, false, nullptr, true};
}

} // namespace

TB_Kirchhoffs::TB_Kirchhoffs()
    : CalculatorWindow({.name = formName(), .caption = QStringLiteral("Kirchhoff's Laws")}) {
    setOptions({
        {.caption = QStringLiteral("Current Law"),
         .title = QStringLiteral("Current Law: the Currents at a Node."),
         .draw = note(&TB_Kirchhoffs::DrawCurrentLaw),
         .example = QStringLiteral("I1 = 2A : I2 = -0.5A : I3 = 1A"),
         .inputs = {signedInput(QStringLiteral("Current I1 in"), Quantity::Current, I1),
                    signedInput(QStringLiteral("Current I2 in"), Quantity::Current, I2),
                    signedInput(QStringLiteral("Current I3 in"), Quantity::Current, I3)},
         .results = results(&TB_Kirchhoffs::currentLaw),
         .workedLine = worked(&TB_Kirchhoffs::currentLawLine)},
        {.caption = QStringLiteral("Voltage Law"),
         .title = QStringLiteral("Voltage Law: the Voltages round a Loop."),
         .draw = note(&TB_Kirchhoffs::DrawVoltageLaw),
         .example = QStringLiteral("E = 12V : V1 = 5V : V2 = 3V"),
         .inputs = {signedInput(QStringLiteral("Source EMF E"), Quantity::Voltage, E),
                    signedInput(QStringLiteral("Voltage V1"), Quantity::Voltage, V1),
                    signedInput(QStringLiteral("Voltage V2"), Quantity::Voltage, V2)},
         .results = results(&TB_Kirchhoffs::voltageLaw),
         .workedLine = worked(&TB_Kirchhoffs::voltageLawLine)},
    });
}

// The sign carries the direction: with 2A in, 0.5A leaving and 1A in, the sum is 2 + (-0.5) + 1 =
// 2.5A flowing out.
void TB_Kirchhoffs::DrawCurrentLaw() {
    draw::text(20, 15, QStringLiteral("I out = I1 + I2 + I3"), LargeFormulaText);
    draw::text(20, 42, QStringLiteral("The currents flowing into a node equal"), RemarkText);
    draw::text(20, 56, QStringLiteral("the current flowing out of it. A current"), RemarkText);
    draw::text(20, 70, QStringLiteral("leaving the node is entered negative."), RemarkText);
}

// V3 is what the source leaves after the two known drops: 12 - 5 - 3 = 4V. It turns negative when
// V1 and V2 together exceed E, as 5 - 4 - 3 = -2V.
void TB_Kirchhoffs::DrawVoltageLaw() {
    draw::text(20, 15, QStringLiteral("V3 = E - V1 - V2"), LargeFormulaText);
    draw::text(20, 42, QStringLiteral("Round a closed loop the sum of the EMFs"), RemarkText);
    draw::text(20, 56, QStringLiteral("equals the sum of the voltage drops:"), RemarkText);
    draw::text(20, 70, QStringLiteral("E = V1 + V2 + V3."), RemarkText);
}

// The inputs are currents into the node, so one that leaves must already be negative here; nothing
// on this path changes a sign.
std::optional<CalculatorResults> TB_Kirchhoffs::currentLaw() const {
    return kirchhoffCurrentResults(I1, I2, I3);
}

// E has to come first, as it is the value the other two are taken from; V1 and V2 can change
// places without altering V3.
std::optional<CalculatorResults> TB_Kirchhoffs::voltageLaw() const {
    return kirchhoffVoltageResults(E, V1, V2);
}

QString TB_Kirchhoffs::currentLawLine() const {
    return kirchhoffCurrentLine(I1, I2, I3);
}

// Keeps the argument order of voltageLaw, so the line is worked from the same source and drops as
// the result.
QString TB_Kirchhoffs::voltageLawLine() const {
    return kirchhoffVoltageLine(E, V1, V2);
}

KORVANE_WINDOW_FACTORY(TB_Kirchhoffs)
