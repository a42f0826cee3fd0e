// The series impedance calculator.
#include "toolbox/ac/TB_SeriImped.h"

#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/series_impedance_calculations.h"

namespace {

// Impedance Z = √(term).
void drawSeriesImpedance(std::int16_t x, const QString& term) {
    // Only x and the term vary between the three formulas; the height is fixed so that the remark
    // each caller draws at 66 clears the root.
    draw::step(PrintSquareRoot, x, 47, 8, QStringLiteral("Impedance Z"), Black, -1, term, 1);
}

} // namespace

// The window is set up with three result rows, the number the R, C and L option needs; the two
// options with a single reactance ask for two.
TB_SeriImped::TB_SeriImped()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Series Impedance"),
                        .choiceTitle = QStringLiteral("Impedance."),
                        .resultRows = 3,
                        .layout = {.resultPanelWidth = 4095,
                                   .inputFrameLeft = 4320,
                                   .inputFrameWidth = 3615,
                                   .buttonWidth = 1575,
                                   .fieldLeft = 1800,
                                   .fieldWidth = 1695}}) {
    TestInputBox->SetFontName(QStringLiteral("Comic Sans MS"));
    TestInputBox->SetFontSize(8.25);
    // The four inputs are described once and reused, so a label and its quantity stay the same in
    // each option that lists them. Each option lists just the inputs its formula reads.
    const CalculatorInput resistance{QStringLiteral("Resistance R"), Quantity::Resistance, R};
    const CalculatorInput capacitance{QStringLiteral("Capacitance C"), Quantity::Capacitance, C};
    const CalculatorInput inductance{QStringLiteral("Inductance L"), Quantity::Inductance, L};
    const CalculatorInput frequency{QStringLiteral("Frequency F"), Quantity::Frequency, F};
    // Each option's results and workedLine must come from the same pair, such as rc with rcLine,
    // or the line would explain a different value from the rows above it.
    setOptions({
        {.caption = QStringLiteral("R and C"),
         .title = QStringLiteral("Impedance Z of R & C."),
         .draw = note(&TB_SeriImped::DrawRC),
         .example = QStringLiteral("R = 50ohms : C = 0.1µF : Freq = 20kHz"),
         .inputs = {resistance, capacitance, frequency},
         .results = results(&TB_SeriImped::rc),
         .resultRows = 2,
         .workedLine = worked(&TB_SeriImped::rcLine)},
        {.caption = QStringLiteral("R and L"),
         .title = QStringLiteral("Impedance Z of R & L."),
         .draw = note(&TB_SeriImped::DrawRL),
         .example = QStringLiteral("R = 33Ohms : L = 250mH : Freq = 50Hz"),
         .inputs = {resistance, inductance, frequency},
         .results = results(&TB_SeriImped::rl),
         .resultRows = 2,
         .workedLine = worked(&TB_SeriImped::rlLine)},
        {.caption = QStringLiteral("R,C and L"),
         .title = QStringLiteral("Impedance Z of RCL."),
         .draw = note(&TB_SeriImped::DrawRCL),
         .example = QStringLiteral("R = 25Ohms : C = 30µF : L = 250mH : Freq = 33Hz"),
         .inputs = {resistance, capacitance, inductance, frequency},
         .results = results(&TB_SeriImped::rcl),
         .resultRows = 3,
         .workedLine = worked(&TB_SeriImped::rclLine)},
    });
}

// Each remark stands in one row under the formula, so that a worked line of long values has
// the two rows it takes below it.
void TB_SeriImped::DrawRC() {
    // With the example on the form, Xc = 1 / (2π × 20000 × 0.0000001), about 79.6 ohms, so Z =
    // √(2500 + 6333), about 94 ohms.
    drawSeriesImpedance(47, QStringLiteral("R² + Xc²"));
    draw::text(67, 66, QStringLiteral("Xc = reactance of C at applied frequency"), RemarkText);
}

void TB_SeriImped::DrawRL() {
    // For 33 ohms, 250mH and 50Hz, XL is about 78.5 ohms and Z about 85.2 ohms.
    drawSeriesImpedance(47, QStringLiteral("R² + XL²"));
    draw::text(67, 66, QStringLiteral("XL = reactance of L at applied frequency"), RemarkText);
}

void TB_SeriImped::DrawRCL() {
    // The difference is squared, so its sign does not matter, and Z falls to R alone where Xc
    // equals XL. The example has Xc of about 160.8 and XL of about 51.8, which gives about 111.8
    // ohms. The longer term starts further left than in the other two drawings.
    drawSeriesImpedance(33, QStringLiteral("R² + (Xc - XL)²"));
    draw::text(13, 66, QStringLiteral("Xc = reactance of C, XL = reactance of L"), RemarkText);
}

std::optional<CalculatorResults> TB_SeriImped::rc() const {
    return rcImpedanceResults(R, C, F);
}

std::optional<CalculatorResults> TB_SeriImped::rl() const {
    return rlImpedanceResults(R, L, F);
}

// C comes before L here and in rclLine; both are doubles, so exchanging them would compile and
// give a wrong impedance.
std::optional<CalculatorResults> TB_SeriImped::rcl() const {
    return rclImpedanceResults(R, C, L, F);
}

// Reads the same members as rc, so the worked line and the result rows describe the same entries.
QString TB_SeriImped::rcLine() const {
    return rcImpedanceLine(R, C, F);
}

QString TB_SeriImped::rlLine() const {
    return rlImpedanceLine(R, L, F);
}

QString TB_SeriImped::rclLine() const {
    return rclImpedanceLine(R, C, L, F);
}

KORVANE_WINDOW_FACTORY(TB_SeriImped)
