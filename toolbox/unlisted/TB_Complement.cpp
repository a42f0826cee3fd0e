// The ones and twos complement calculator.
#include "toolbox/unlisted/TB_Complement.h"

#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/values/vb_error.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/plain_number_text.h"
#include "toolbox/unlisted/number_base_calculations.h"

#include <optional>

namespace {

// Fixes the second argument, which gives the one-argument function that the input description
// below points to.
QString plainNumber(double value) {
    return plainNumberText(value, -1);
}

} // namespace

// An entry goes through InputLabel_Change to takeSignedNumber, which splits it into Negative and
// Magnitude; Proc_1 follows if it was accepted. ones() and twos() read only that pair, and
// SignedInteger is the variable bound to the input field.
TB_Complement::TB_Complement()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Ones and Twos Complement Numbers"),
                        .choiceTitle = QStringLiteral("Conversion."),
                        .fillsDigitArray = true}) {
    formatting->SetVisible(false);
    // Both options share this one input, so the same stored number serves either complement.
    const std::vector<CalculatorInput> number = {{QStringLiteral("Integer No"),
                                                  Quantity::IntegerNumber, SignedInteger, false,
                                                  &plainNumber}};
    setOptions({
        {.caption = QStringLiteral("Ones Complement"),
         .title = QStringLiteral("1s Complement Numbers."),
         .draw = note(&TB_Complement::DrawOnesRule),
         .example = QStringLiteral("Integer No. -64321"),
         .inputs = number,
         .results = results(&TB_Complement::ones)},
        {.caption = QStringLiteral("Twos Complement"),
         .title = QStringLiteral("2s Complement Numbers."),
         .draw = note(&TB_Complement::DrawTwosRule),
         .example = QStringLiteral("Integer No. +87 and -87"),
         .inputs = number,
         .results = results(&TB_Complement::twos)},
    });
}

void TB_Complement::clearInputs() {
    // The sign, the magnitude and the Double describe one number and are reset together.
    Negative = false;
    Magnitude = 0;
    SignedInteger = 0;
}

// The digits are read as typed: a Double would drop the low digits of a number above 2^53.
// With no dialog to read, the number stays as it was and the results are worked again.
void TB_Complement::InputLabel_Change(int index) {
    // The window has a single input, at index 0; changes to other labels are ignored.
    if (IgnoreInputChange != 0 || index != 0)
        return;
    std::optional<QString> entered;
    vb::skipOnError([&] { entered = enteredText(); });
    // Without a readable text the calculation still runs on the stored number; with a refused one
    // it does not.
    if (entered && !takeSignedNumber(*entered))
        return;
    Proc_1();
}

bool TB_Complement::takeSignedNumber(const QString& entered) {
    QString typed = entered.trimmed();
    // The sign is taken off by hand and kept apart, so that the magnitude can use all 64 bits:
    // "-87" becomes a negative flag and "87".
    const bool negative = typed.startsWith(u'-');
    if (negative)
        typed.remove(0, 1);
    const BaseNumber number = readDecimalNumber(typed);
    if (number.reading == BaseNumber::Reading::TooLarge) {
        refuseEntry(0, QStringLiteral("This number is too large to work with exactly. The "
                                      "largest whole number is %1.")
                           .arg(largestWholeNumberText()));
        return false;
    }
    if (number.reading != BaseNumber::Reading::Number || number.fraction != 0) {
        // Quotes the entry as received, because `typed` has lost its minus sign by now.
        refuseEntry(0, QStringLiteral("\"%1\" is not a whole number.").arg(entered));
        return false;
    }
    // An entered "-0" is stored as plain zero, so zero has no negative form and its caption has no
    // brackets.
    Negative = negative && number.integer != 0;
    Magnitude = number.integer;
    // Converts first and negates afterwards; negating the unsigned Magnitude would wrap round to a
    // large positive number.
    SignedInteger = Negative ? -static_cast<double>(Magnitude) : static_cast<double>(Magnitude);
    // Uses the bracketed form that plainNumberText gives a negative number, so -87 shows as (-87),
    // but builds it from the exact digits.
    InputLabel[0].SetCaption(Negative ? QStringLiteral("(-") + decimalNumberText(number) + u')'
                                      : decimalNumberText(number));
    return true;
}

// On the seven digits of 87, 1010111, this rule gives 0101000 for -87, with the sign bit noted
// separately.
void TB_Complement::DrawOnesRule() {
    draw::text(33, 33, QStringLiteral("To find 1s Complement of negative No."), RuleText);
    draw::text(33, 50, QStringLiteral("change all 0s to 1s and 1s to 0s."), RuleText);
    draw::text(33, 67, QStringLiteral("Note sign bit. (0) for '+', (1) for '-'."), RuleText);
}

// Continuing with -87, the inverted digits 0101000 plus 1 are 0101001.
void TB_Complement::DrawTwosRule() {
    draw::text(27, 33, QStringLiteral("To find 2s Complement of a negative"), RuleText);
    draw::text(27, 50, QStringLiteral("binary number first invert all the 1s and 0s"), RuleText);
    draw::text(27, 67, QStringLiteral("and add 1 to the least significant bit."), RuleText);
}

// Sign and magnitude are passed separately, so the result does not depend on the rounding in
// SignedInteger.
std::optional<CalculatorResults> TB_Complement::ones() const {
    return CalculatorResults{complementRow(Negative, Magnitude, Complement::Ones)};
}

std::optional<CalculatorResults> TB_Complement::twos() const {
    return CalculatorResults{complementRow(Negative, Magnitude, Complement::Twos)};
}

KORVANE_WINDOW_FACTORY(TB_Complement)
