// The parallel impedance calculator.
#include "toolbox/ac/TB_ParImped.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/parallel_impedance_calculations.h"
#include "toolbox/calculator_text_styles.h"

namespace {

// Impedance Z = 1 over √(root).
void drawParallelImpedance(std::int16_t x, const QString& root) {
    // The caller supplies what stands under the root, and the sign and brackets are added here, so
    // a root passed with its own brackets would show them twice. The x is a parameter because a
    // longer root has to start further left to fit.
    draw::fraction(x, 17, QStringLiteral("Impedance Z"), QStringLiteral("1"),
                   QStringLiteral("√(") + root + QLatin1Char(')'), FormulaText);
}

} // namespace

// The window is given three result rows, as many as its largest option uses; an option with more
// would need this raised too. The layout widths depend on each other: the result panel's 4095
// stops short of the input frame's left edge at 4320, and 1800 + 1695 = 3495 keeps the fields
// within the frame's width of 3615. Designated initialisers must follow the order in which the
// struct declares its members, or the code does not compile.
TB_ParImped::TB_ParImped()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Parallel Impedance"),
                        .choiceTitle = QStringLiteral("Impedance."),
                        .resultRows = 3,
                        .layout = {.resultPanelWidth = 4095,
                                   .inputFrameLeft = 4320,
                                   .inputFrameWidth = 3615,
                                   .buttonWidth = 1575,
                                   .fieldLeft = 1800,
                                   .fieldWidth = 1695}}) {
    // These four descriptions are combined into the options below, so the same label and field
    // serve wherever an input recurs: resistance and frequency in all three, capacitance and
    // inductance in two each.
    const CalculatorInput resistance{QStringLiteral("Resistance R"), Quantity::Resistance, R};
    const CalculatorInput capacitance{QStringLiteral("Capacitance C"), Quantity::Capacitance, C};
    const CalculatorInput inductance{QStringLiteral("Inductance L"), Quantity::Inductance, L};
    const CalculatorInput frequency{QStringLiteral("Frequency F"), Quantity::Frequency, F};
    setOptions({
        {.caption = QStringLiteral("R and C"),
         .title = QStringLiteral("Impedance Z of R & C in Parallel."),
         .draw = note(&TB_ParImped::DrawRC),
         .example = QStringLiteral("R = 100ohms : C = 2.2µF : Freq = 1kHz"),
         .inputs = {resistance, capacitance, frequency},
         .results = results(&TB_ParImped::rc),
         .resultRows = 2,
         .workedLine = worked(&TB_ParImped::rcLine)},
        {.caption = QStringLiteral("R and L"),
         .title = QStringLiteral("Impedance Z of R & L in Parallel."),
         .draw = note(&TB_ParImped::DrawRL),
         .example = QStringLiteral("R = 100Ohms : L = 250mH : Freq = 50Hz"),
         .inputs = {resistance, inductance, frequency},
         .results = results(&TB_ParImped::rl),
         .resultRows = 2,
         .workedLine = worked(&TB_ParImped::rlLine)},
        {.caption = QStringLiteral("R,C and L"),
         .title = QStringLiteral("Impedance Z of RCL in Parallel."),
         .draw = note(&TB_ParImped::DrawRCL),
         .example = QStringLiteral("R = 25Ohms : C = 30µF : L = 250mH : Freq = 33Hz"),
         .inputs = {resistance, capacitance, inductance, frequency},
         .results = results(&TB_ParImped::rcl),
         .resultRows = 3,
         .workedLine = worked(&TB_ParImped::rclLine)},
    });
}

void TB_ParImped::DrawRC() {
    drawParallelImpedance(60, QStringLiteral("1/R² + 1/Xc²"));
    draw::text(27, 70, QStringLiteral("Xc = reactance of C at applied frequency"), RemarkText);
}

void TB_ParImped::DrawRL() {
    drawParallelImpedance(60, QStringLiteral("1/R² + 1/XL²"));
    draw::text(27, 70, QStringLiteral("XL = reactance of L at applied frequency"), RemarkText);
}

void TB_ParImped::DrawRCL() {
    // The root has 21 characters against 12 in the other two sketches, hence x = 33 instead of 60.
    // The reactances are subtracted before squaring because their currents oppose each other; when
    // XL equals Xc the bracket is zero and Z is simply R.
    drawParallelImpedance(33, QStringLiteral("1/R² + (1/XL - 1/Xc)²"));
    // Two remarks have to fit here, so they sit at 60 and 74 instead of the single line at 70.
    draw::text(27, 60, QStringLiteral("Xc = reactance of C"), RemarkText);
    draw::text(27, 74, QStringLiteral("XL = reactance of L"), RemarkText);
}

std::optional<CalculatorResults> TB_ParImped::rc() const {
    // For the example, Xc is about 72.3 ohms, and 1 / √(1/100² + 1/72.3²) gives about 58.6 ohms,
    // less than either branch alone.
    return parallelRcResults(R, C, F);
}

std::optional<CalculatorResults> TB_ParImped::rl() const {
    // For the example, XL = 2π × 50 × 0.25 is about 78.5 ohms, which with 100 ohms gives about
    // 61.8 ohms.
    return parallelRlResults(R, L, F);
}

std::optional<CalculatorResults> TB_ParImped::rcl() const {
    // For the example, XL is about 51.8 ohms and Xc about 160.8 ohms, so the bracket is 0.0193 -
    // 0.0062 = 0.0131 and Z comes to about 23.8 ohms. C goes before L here and in rclLine, the
    // order of the input list.
    return parallelRclResults(R, C, L, F);
}

QString TB_ParImped::rcLine() const {
    return parallelRcWorkedLine(R, C, F);
}

QString TB_ParImped::rlLine() const {
    return parallelRlWorkedLine(R, L, F);
}

QString TB_ParImped::rclLine() const {
    return parallelRclWorkedLine(R, C, L, F);
}

KORVANE_WINDOW_FACTORY(TB_ParImped)
