// The binary addition and subtraction calculator.
#include "toolbox/unlisted/TB_Binadd.h"

#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/values/vb_error.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/number_base_calculations.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Common left edge of the lines in both rule tables.
constexpr std::int16_t RulesLeft = 133;

} // namespace

// An entry reaches InputLabel_Change, which has takeOperand check and store it and then calls
// Proc_1. sum() and difference() work from the exact WholeA and WholeB, while NumberA and NumberB
// serve the input fields.
TB_Binadd::TB_Binadd()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Binary Addition and Subtraction"),
                        .resultRows = 3,
                        .fillsDigitArray = true}) {
    formatting->SetVisible(false);
    // Both options use this one list, so index 0 is A and index 1 is B whichever is chosen;
    // takeOperand relies on that.
    const std::vector<CalculatorInput> operands = {
        {QStringLiteral("Integer No A"), Quantity::PositiveIntegerNumber, NumberA},
        {QStringLiteral("Integer No B"), Quantity::PositiveIntegerNumber, NumberB}};
    setOptions({
        {.caption = QStringLiteral("Addition"),
         .title = QStringLiteral("Binary Addition."),
         .draw = note(&TB_Binadd::DrawAdditionRules),
         .example = QStringLiteral("Integer No. A = 251 : B = 37"),
         .inputs = operands,
         .results = results(&TB_Binadd::sum),
         .resultRows = 3},
        {.caption = QStringLiteral("Subtraction"),
         .title = QStringLiteral("Binary Subtraction."),
         .draw = note(&TB_Binadd::DrawSubtractionRules),
         .example = QStringLiteral("Integer No. A = 23 : B = 10"),
         .inputs = operands,
         .results = results(&TB_Binadd::difference),
         .resultRows = 3,
         .workedLine = worked(&TB_Binadd::differenceNote)},
    });
}

void TB_Binadd::clearInputs() {
    // The exact and the Double form of each operand are cleared together, so that they do not
    // disagree.
    WholeA = WholeB = 0;
    NumberA = NumberB = 0;
}

// The digits are read as typed: a Double would drop the low digits of a number above 2^53.
// With no dialog to read, the operand stays as it was and the results are worked again.
void TB_Binadd::InputLabel_Change(int index) {
    if (IgnoreInputChange != 0)
        return;
    if (index == 0 || index == 1) {
        // Stays empty when enteredText() fails, which keeps "nothing to read" apart from a text
        // that was read and is refused.
        std::optional<QString> typed;
        vb::skipOnError([&] { typed = enteredText(); });
        // A refused text ends here without a new calculation.
        if (typed && !takeOperand(index, *typed))
            return;
    }
    Proc_1();
}

// Both checks come before the first assignment, so a refused text leaves the stored operand
// unchanged.
bool TB_Binadd::takeOperand(int index, const QString& typed) {
    const BaseNumber number = readDecimalNumber(typed);
    // Tested first so that an oversized number gets its own message and not "not a whole number".
    if (number.reading == BaseNumber::Reading::TooLarge) {
        refuseEntry(index, QStringLiteral("This number is too large to work with exactly. "
                                          "The largest whole number is %1.")
                               .arg(largestWholeNumberText()));
        return false;
    }
    if (number.reading != BaseNumber::Reading::Number || number.fraction != 0) {
        refuseEntry(index, QStringLiteral("\"%1\" is not a whole number.").arg(typed.trimmed()));
        return false;
    }
    (index == 0 ? WholeA : WholeB) = number.integer;
    (index == 0 ? NumberA : NumberB) = static_cast<double>(number.integer);
    // Written from the digits read and not from the Double: 9007199254740993 (2^53 + 1) would come
    // back from a Double as 9007199254740992.
    InputLabel[index].SetCaption(decimalNumberText(number));
    return true;
}

void TB_Binadd::DrawAdditionRules() {
    draw::text(RulesLeft, 27, QStringLiteral("0 + 0 = 0"), RuleText);
    draw::text(RulesLeft, 40, QStringLiteral("0 + 1 = 1"), RuleText);
    draw::text(RulesLeft, 53, QStringLiteral("1 + 0 = 1"), RuleText);
    draw::text(RulesLeft, 67, QStringLiteral("1 + 1 = 0 carry 1"), RuleText);
    draw::text(RulesLeft, 80, QStringLiteral("1 + 1 + 1 = 1 carry 1"), RuleText);
}

void TB_Binadd::DrawSubtractionRules() {
    draw::text(RulesLeft, 27, QStringLiteral("0 - 0 = 0"), RuleText);
    draw::text(RulesLeft, 40, QStringLiteral("0 - 1 = 1 borrow 1"), RuleText);
    draw::text(RulesLeft, 53, QStringLiteral("1 - 0 = 1"), RuleText);
    draw::text(RulesLeft, 67, QStringLiteral("1 - 1 = 0"), RuleText);
}

// For the example, 251 + 37 is 11111011 + 100101 = 100100000, which is 288.
std::optional<CalculatorResults> TB_Binadd::sum() const {
    return binarySumResults(WholeA, WholeB);
}

// The operands are unsigned, so a smaller number less a larger one would wrap round. A = 10 and B
// = 23 are worked as 23 - 10 = 13, or 10111 - 1010 = 1101.
std::optional<CalculatorResults> TB_Binadd::difference() const {
    return binaryDifferenceResults(std::max(WholeA, WholeB), std::min(WholeA, WholeB));
}

// Gets A and B in the order entered, unlike binaryDifferenceResults, since only that order shows
// whether they were exchanged.
QString TB_Binadd::differenceNote() const {
    return exchangedOperandsNote(WholeA, WholeB);
}

KORVANE_WINDOW_FACTORY(TB_Binadd)
