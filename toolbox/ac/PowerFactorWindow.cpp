// The RC and RL power calculators' shared design; the differences follow the reactive part.
#include "toolbox/ac/PowerFactorWindow.h"

#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "toolbox/calculator_text_styles.h"

namespace {

bool isCapacitor(ReactivePart part) {
    return part == ReactivePart::Capacitor;
}

// The reactive input of the apparent and reactive options: C or L.
CalculatorInput reactiveInput(ReactivePart part, double& CorL) {
    if (isCapacitor(part))
        return {QStringLiteral("Capacitance C"), Quantity::Capacitance, CorL};
    return {QStringLiteral("Inductance L"), Quantity::Inductance, CorL};
}

} // namespace

// The base class is built before part_ is set, so the caption and the option texts ask the
// parameter `part`. The drawing and calculating methods run on part_ later.
PowerFactorWindow::PowerFactorWindow(const QString& name, ReactivePart part)
    : CalculatorWindow({.name = name,
                        .caption = isCapacitor(part)
                                       ? QStringLiteral("Power Factors in RC Circuit")
                                       : QStringLiteral("Power Factors in RL Circuit"),
                        .resultRows = 3})
    , part_(part) {
    const std::vector<CalculatorInput> circuitInputs = {
        {QStringLiteral("Frequency F"), Quantity::Frequency, f},
        reactiveInput(part, CorL),
        {QStringLiteral("Resistance R"), Quantity::Resistance, R},
        {QStringLiteral("RMS Current I"), Quantity::Current, I},
    };
    setOptions({
        {.caption = QStringLiteral("True"),
         .title = QStringLiteral("True Power."),
         .draw = note(&PowerFactorWindow::DrawTruePower),
         .example = QStringLiteral("I = 20mA : R = 1kOhms"),
         .inputs = {{QStringLiteral("RMS Current I"), Quantity::Current, I},
                    {QStringLiteral("Resistance R"), Quantity::Resistance, R}},
         .results = results(&PowerFactorWindow::truePower)},
        {.caption = QStringLiteral("Apparent"),
         .title = QStringLiteral("Apparent Power."),
         .draw = note(&PowerFactorWindow::DrawApparentPower),
         .example = isCapacitor(part)
                        ? QStringLiteral("Freq = 5kHz : C = 100nF : R = 1kOhms : Irms = 20mA")
                        : QStringLiteral("Freq = 5kHz : L = 250mH : R = 1kOhms : Irms = 20mA"),
         .inputs = circuitInputs,
         .results = results(&PowerFactorWindow::apparentPower)},
        {.caption = QStringLiteral("Reactive"),
         .title = QStringLiteral("Reactive Power."),
         .draw = note(&PowerFactorWindow::DrawReactivePower),
         .example = isCapacitor(part)
                        ? QStringLiteral("Freq = 1.5kHz : C = 470nF : R = 1kOhms : Irms = 20mA")
                        : QStringLiteral("Freq = 1.5kHz : L = 100mH : R = 1kOhms : Irms = 20mA"),
         .inputs = circuitInputs,
         .results = results(&PowerFactorWindow::reactivePower),
         .resultRows = 3},
    });
}

// With the option's example of 20mA and 1kOhms this is 0.02² × 1000 = 0.4 W.
void PowerFactorWindow::DrawTruePower() {
    draw::text(107, 47, QStringLiteral("True power = I² × R"), FormulaText);
}

// Apparent power = √(VX² + VR²) × I, the × I five units after the root's bar.
void PowerFactorWindow::DrawApparentPower() {
    // For the RC example, C has a reactance of about 318 ohms at 5kHz, so VC is about 6.37 V and
    // VR is 20 V. The root is about 20.99 V, and × 0.02 A gives about 0.42 VA.
    const bool capacitor = isCapacitor(part_);
    draw::step(PrintSquareRoot, capacitor ? 60 : 27, 47, 8, QStringLiteral("Apparent power"), Black,
               -1, capacitor ? QStringLiteral("(VC² + VR²)") : QStringLiteral("(VL² + VR²)"), 1);
    // afterLast goes by what was drawn last, so this has to follow the root directly. A text drawn
    // in between would move the × I.
    draw::text(draw::afterLast(5), 47, QStringLiteral(" × I"), FormulaText);
    const QString current = capacitor ? QStringLiteral("I is the total current through R and C.")
                                      : QStringLiteral("I is the total current through R and L.");
    const TextStyle remark = plainText(Black, capacitor ? 7 : 8);
    // The column is worked out from the same text and style that are then drawn, so a change to
    // either has to reach both.
    draw::text(noteColumn(67, {current}, remark), 87, current, remark);
}

// For the RC example, C has a reactance of about 226 ohms at 1.5kHz. SIN Ø × V is the voltage
// across C, about 4.5 V, and × 0.02 A gives about 0.09 VAR.
void PowerFactorWindow::DrawReactivePower() {
    const bool capacitor = isCapacitor(part_);
    const TextStyle remark = plainText(Black, capacitor ? 7 : 8);
    draw::text(67, 47, QStringLiteral("Reactive power = SIN Ø × V × I"), FormulaText);
    const QStringList notes =
        capacitor ? QStringList{QStringLiteral("I is the total current through R and C."),
                                QStringLiteral("V is the voltage across R and C.")}
                  : QStringList{QStringLiteral("I is the total current through R and L."),
                                QStringLiteral("V is the voltage across R and L.")};
    // Both notes go into one call and share the x it returns, so they start at the same left edge.
    const std::int16_t x = noteColumn(133, notes, remark);
    draw::text(x, 80, notes[0], remark);
    draw::text(x, 93, notes[1], remark);
}

// The calculation's answer is handed on unchanged, an empty optional included.
std::optional<CalculatorResults> PowerFactorWindow::truePower() const {
    return truePowerResults(part_, I, R);
}

// The order is f, CorL, R, I. All four are doubles, so the compiler would not notice two of them
// swapped.
std::optional<CalculatorResults> PowerFactorWindow::apparentPower() const {
    return apparentPowerResults(part_, f, CorL, R, I);
}

std::optional<CalculatorResults> PowerFactorWindow::reactivePower() const {
    return reactivePowerResults(part_, f, CorL, R, I);
}
