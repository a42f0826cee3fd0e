// The difference, integrator and differentiator calculator.
#include "toolbox/unlisted/TB_Diff.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/opamp_calculations.h"

namespace {

// An input voltage: it keeps its sign, and 0 V is taken as entered, as no formula divides by it.
CalculatorInput signedVoltage(const QString& caption, double& variable) {
    // The nullptr holds the place of a field formatter, so that the last flag, the one that
    // accepts 0, can be given after it.
    return {caption, Quantity::Voltage, variable, false, nullptr, true};
}

// The slope under the integrator's and the differentiator's formula.
void drawSlope() {
    // Both callers draw their own formula at height 27 first; the slope starts at 60 to stay clear
    // of its denominator.
    draw::fraction(100, 60, QStringLiteral("Slope"), QStringLiteral("dVout"), QStringLiteral("dt"),
                   FormulaText);
    draw::text(100, 93, QStringLiteral("d represents change."), RemarkText);
}

} // namespace

TB_Diff::TB_Diff()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Difference, Integrator and Differentiator "
                                                  "Op-Amps"),
                        .choiceTitle = QStringLiteral("Op-Amp."),
                        .resultRows = 2}) {
    // The integrator and the differentiator ask for the same four values and store them in the
    // same members, so one list serves both. A change to a row here changes both calculations.
    const std::vector<CalculatorInput> circuitInputs = {
        signedVoltage(QStringLiteral("Input voltage Vin"), InputVoltage),
        {QStringLiteral("Time t"), Quantity::Time, TimeInterval},
        {QStringLiteral("Resistor R"), Quantity::Resistance, InputResistance},
        {QStringLiteral("Capacitor C"), Quantity::Capacitance, CapacitorValue}};
    // The first example, by the formula in its note, gives (10k / 10k) × (0.2 - 0.6) = -0.4 V. The
    // second gives 0.5 × 5 ms / (200k × 0.001 µF) = 0.0025 / 0.0002 = 12.5 V, positive because Vin
    // is negative.
    setOptions({
        {.caption = QStringLiteral("Difference"),
         .title = QStringLiteral("difference between Input Voltages."),
         .draw = note(&TB_Diff::DrawDifference),
         .example = QStringLiteral("Ra,Rb = 10kOhms : Rf = 10kOhms : Va = .6V : Vb = .2V."),
         .inputs =
             {{QStringLiteral("Input resistors Ra, Rb"), Quantity::Resistance, InputResistance},
              {QStringLiteral("Feedback resistor Rf"), Quantity::Resistance, FeedbackResistance},
              signedVoltage(QStringLiteral("Voltage input Va"), VoltageA),
              signedVoltage(QStringLiteral("Voltage input Vb"), VoltageB)},
         .results = results(&TB_Diff::difference)},
        {.caption = QStringLiteral("Integrator"),
         .title = QStringLiteral("Integrator Output Voltage and Waveform Slope."),
         .draw = note(&TB_Diff::DrawIntegrator),
         .example = QStringLiteral("Vin = -0.5V : t = 5ms : R = 200kOhms : C = .001µF"),
         .inputs = circuitInputs,
         .results = results(&TB_Diff::integrator),
         .resultRows = 2},
        {.caption = QStringLiteral("Differentiator"),
         .title = QStringLiteral("Differentiator Output Voltage and Waveform Slope."),
         .draw = note(&TB_Diff::DrawDifferentiator),
         .example = QStringLiteral("Vin = 5V : t = 200µs : R = 10kOhms : C = 10µF"),
         .inputs = circuitInputs,
         .results = results(&TB_Diff::differentiator),
         .resultRows = 2},
    });
}

// Zero marks a resistor, capacitor or time as empty, but it is a valid voltage; the voltages
// therefore go back to VoltageNotEntered. Clearing them to 0 would make an empty field look like
// an entry of 0 V.
void TB_Diff::clearInputs() {
    InputResistance = FeedbackResistance = CapacitorValue = TimeInterval = 0;
    InputVoltage = VoltageA = VoltageB = VoltageNotEntered;
}

void TB_Diff::SelectButton_Click(int index) {
    // This has to stay ahead of the base call, which goes on to the entry of the value chosen by
    // index.
    Proc_1();
    CalculatorWindow::SelectButton_Click(index);
}

void TB_Diff::DrawDifference() {
    // The output is built by superposition: each of the first two lines takes one input alone with
    // the other at 0 V. With all resistors 10k, Va = 0.6 V gives 0.6 and Vb = 0.2 V gives 0.2, and
    // the third line combines them to -0.4 V.
    draw::text(29, 20, QStringLiteral("Vout(-) with Vb at 0V. = (Rf / Ra) × Va"), FormulaText);
    draw::text(29, 37, QStringLiteral("Vout(+) with Va at 0V. = (Rf / Rb) × Vb"), FormulaText);
    // The two lines above give magnitudes; the inverting input's is taken away, so that the
    // formula has the sign of the result (Va above Vb gives a negative Vout).
    draw::text(29, 53, QStringLiteral("Vout = Vout(+) - Vout(-) = (Rf / Ra) × (Vb - Va)"),
               FormulaText);
    // The combined formula uses Rf / Ra for both inputs, which holds just when Ra equals Rb. That
    // is why one field and one member, InputResistance, serve for both resistors.
    draw::text(67, 80, QStringLiteral("Equal value input resistors Ra,Rb."), RemarkText);
    draw::text(67, 93, QStringLiteral("Negative sign indicates inverted output"), RemarkText);
}

void TB_Diff::DrawIntegrator() {
    // The minus belongs to the inverting circuit: a steady positive Vin makes the output fall, by
    // Vin × dt / (R × C) over the time dt.
    draw::fraction(100, 27, QStringLiteral("Vout"), QStringLiteral("-Vin × dt"),
                   QStringLiteral("R × C"), FormulaText);
    drawSlope();
}

// The label carries its own equals sign in front of the RC factor, so the fraction is drawn with
// Equals::Hidden; otherwise a second one would stand before dVin.
void TB_Diff::DrawDifferentiator() {
    // One minus: the output falls while the input rises.
    draw::fraction(100, 27, QStringLiteral("Vout = -RC × "), QStringLiteral("dVin"),
                   QStringLiteral("dt"), FormulaText, draw::Equals::Hidden);
    drawSlope();
}

// InputResistance is passed once and stands for Ra and Rb together.
std::optional<CalculatorResults> TB_Diff::difference() const {
    return differenceResults(InputResistance, FeedbackResistance, VoltageA, VoltageB);
}

// InputResistance is the circuit's R here, the same member that holds Ra and Rb in difference().
std::optional<CalculatorResults> TB_Diff::integrator() const {
    return integratorResults(InputVoltage, TimeInterval, InputResistance, CapacitorValue);
}

// Takes the same four values in the same order as integrator(); the circuits differ in the
// function called, not in what is entered.
std::optional<CalculatorResults> TB_Diff::differentiator() const {
    return differentiatorResults(InputVoltage, TimeInterval, InputResistance, CapacitorValue);
}

KORVANE_WINDOW_FACTORY(TB_Diff)
