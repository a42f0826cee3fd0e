// The summing amplifier calculator.
#include "toolbox/unlisted/TB_Summ.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/opamp_calculations.h"

#include <algorithm>
#include <span>

namespace {

// Computes the output of an inverting summing amplifier from input resistors, a feedback resistor
// and input voltages. The constructor ties nine entry buttons to the value fields in the order R1
// to R4, Rf, V1 to V4, and the button tests rely on that order. The shared ValueCount decides both
// which buttons appear and how many resistors and voltages reach summingResults.
constexpr int FeedbackButton = TB_Summ::MostInputs + 1;
constexpr double ExampleTop = 45; // twips, in the example strip
constexpr double ExampleHeight = 525;

} // namespace

TB_Summ::TB_Summ()
    : CalculatorWindow(
          {.name = formName(),
           .caption = QStringLiteral("Summing Operational Amplifier"),
           .list = CalculatorList{
               .fieldName = QStringLiteral("Inputlabel"),
               .title = QStringLiteral("Sum of Input Voltages."),
               .draw = note(&TB_Summ::DrawFormula),
               .example =
                   QStringLiteral("R1 = 2kOhms : R2 = 5kOhms : Rf = 10kOhms V1 = 1.1V : V2 = 2.2V"),
               .results = results(&TB_Summ::output),
               // Resistances by their magnitude; each voltage keeps its sign and may be 0.
               .pairs = {{QStringLiteral("R1"), Quantity::Resistance, ResistorValue[0]},
                         {QStringLiteral("R2"), Quantity::Resistance, ResistorValue[1]},
                         {QStringLiteral("R3"), Quantity::Resistance, ResistorValue[2]},
                         {QStringLiteral("R4"), Quantity::Resistance, ResistorValue[3]},
                         {QStringLiteral("Rf"), Quantity::Resistance, FeedbackResistor},
                         {QStringLiteral("V1"), Quantity::Voltage, VoltageValue[0], false, nullptr,
                          true},
                         {QStringLiteral("V2"), Quantity::Voltage, VoltageValue[1], false, nullptr,
                          true},
                         {QStringLiteral("V3"), Quantity::Voltage, VoltageValue[2], false, nullptr,
                          true},
                         {QStringLiteral("V4"), Quantity::Voltage, VoltageValue[3], false, nullptr,
                          true}},
               .fewestValues = 2,
               .mostValues = MostInputs,
               .countTitle = QStringLiteral("No. of inputs.")}}) {
    // The example lists five values, more than one line of the narrow strip holds: it takes
    // two lines, in plainer lettering.
    TestInputBox->SetFontName(QStringLiteral("Arial"));
    TestInputBox->SetFontSize(8.25);
    TestInputBox->SetFontBold(false);
    TestInputBox->SetWordWrap(true);
    // Only the top and height change; the strip keeps its left edge and width, so the added room
    // is vertical, for the second line.
    TestInputBox->Move(TestInputBox->Left(), ExampleTop, TestInputBox->Width(), ExampleHeight);
}

// Buttons count from 1: 1 to 4 are the input resistors, 5 is Rf and 6 to 9 are the voltages. With
// two inputs, buttons 1, 2, 5, 6 and 7 are shown.
bool TB_Summ::listPairShown(int button) const {
    // Rf belongs to the whole amplifier, so it shows whatever the count is.
    if (button == FeedbackButton)
        return true;
    // Brings a resistor and its voltage to the same input number: button 7 gives 7 - 5 = 2, so V2
    // appears exactly when R2 does.
    const int input = button < FeedbackButton ? button : button - FeedbackButton;
    return input <= ValueCount;
}

void TB_Summ::DrawFormula() {
    // The equals sign is part of the first label and the terms run on as one sum, so each fraction
    // hides its own. The note is fixed: three terms and dots, whatever the count.
    draw::fraction(27, 47, QStringLiteral("-Vout = V1"), QStringLiteral("Rf"), QStringLiteral("R1"),
                   FormulaText, draw::Equals::Hidden);
    draw::fraction(130, 47, QStringLiteral("+ V2"), QStringLiteral("Rf"), QStringLiteral("R2"),
                   FormulaText, draw::Equals::Hidden);
    draw::fraction(197, 47, QStringLiteral("+ V3"), QStringLiteral("Rf"), QStringLiteral("R3"),
                   FormulaText, draw::Equals::Hidden);
    draw::text(263, 47, QStringLiteral(". . . . ."), FormulaText);
    draw::text(67, 93, QStringLiteral("Negative sign indicates phase inverted output."),
               RemarkText);
}

std::optional<CalculatorResults> TB_Summ::output() const {
    // The clamp keeps both spans inside the four-element arrays if the shared count is out of
    // range. A count of 3 passes R1 to R3 with V1 to V3, leaving out values still stored for the
    // fourth input.
    const auto counted = static_cast<std::size_t>(std::clamp<int>(ValueCount, 0, MostInputs));
    return summingResults(std::span<const double>(ResistorValue, counted), FeedbackResistor,
                          std::span<const double>(VoltageValue, counted));
}

KORVANE_WINDOW_FACTORY(TB_Summ)
