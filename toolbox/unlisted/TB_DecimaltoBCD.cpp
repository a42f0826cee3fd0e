// The decimal, BCD and binary conversion calculator.
#include "toolbox/unlisted/TB_DecimaltoBCD.h"

#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/format/number_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/hourglass.h"
#include "platform/values/vb_error.h"
#include "toolbox/plain_number_text.h"
#include "toolbox/unlisted/number_base_calculations.h"

#include <cmath>
#include <optional>

namespace {

constexpr TextStyle Value = plainText(Black);
constexpr TextStyle Heading = plainText(Black);
constexpr std::int16_t HeadingTop = 15;
// The largest number of six decimal digits, which takes 6 × 4 = 24 bits in BCD.
constexpr double BcdLimit = 999999;
// The fraction digits a binary number converts with exactly: every one of them makes one
// decimal place of the result.
constexpr qsizetype MostBinaryFractionDigits = 32;

// Row k of a table, 175 twips apart from 420.
std::int16_t rowTop(int k) {
    // Dividing by 15 turns twips into pixels. Each row is rounded from its own exact position, so
    // the error does not build up: rows 0, 1 and 2 fall at 28, 40 and 51.
    return static_cast<std::int16_t>(std::lround((175.0 * k + 420) / 15));
}

// One column of a table: the decimal values first to last and, beside each, its four bits.
struct Column {
    int first;
    int last;
    std::int16_t valueX;
    std::int16_t bitsX;
    std::int32_t valueColour;
    std::int32_t bitsColour;
};

void drawColumn(const Column& column) {
    for (int k = column.first; k <= column.last; ++k) {
        // Counted from the column's first value, so that the columns starting at 0, 5 and 10 all
        // begin on the top row.
        const std::int16_t y = rowTop(k - column.first);
        draw::text(column.valueX, y, FormatValue(static_cast<float>(k), 0),
                   plainText(column.valueColour));
        draw::step([&] {
            std::int16_t bold = 0;
            // Takes the last four characters of the entry, enough for the table's highest value,
            // 15 (1111). DigitArray has to be filled before a table is drawn, which the
            // constructor requests with fillsDigitArray.
            PrintDigitText(column.bitsX, y, DigitArray[k].right(4), column.bitsColour, 8, bold, 0);
        });
    }
}

// "Dec" and "Binary" over each of the three columns.
void drawHeadings(std::int16_t dec1, std::int16_t bin1, std::int16_t dec2, std::int16_t bin2,
                  std::int16_t dec3, std::int16_t bin3) {
    for (const std::int16_t x : {dec1, dec2, dec3})
        draw::text(x, HeadingTop, QStringLiteral("Dec"), Heading);
    for (const std::int16_t x : {bin1, bin2, bin3})
        draw::text(x, HeadingTop, QStringLiteral("Binary"), plainText(LightRed));
}

} // namespace

// Three conversions share one input field. InputLabel_Change passes an entry to takeEntry, which
// stores it in the form the chosen conversion needs, and Proc_1 then works the results. bcd()
// reads DecimalValue, decimalToBinary() reads DecimalDigits and binaryToDecimal() reads
// BinaryDigits.
TB_DecimaltoBCD::TB_DecimaltoBCD()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Decimal, BCD and Binary Number Conversion"),
                        .choiceTitle = QStringLiteral("Conversion."),
                        .fillsDigitArray = true}) {
    formatting->SetVisible(false);
    // The order of these options has to match the cases 0, 1 and 2 in takeEntry, which choose how
    // the entry is read.
    setOptions({
        {.caption = QStringLiteral("Decimal to BCD"),
         .title = QStringLiteral("Decimal to Binary Coded Decimal."),
         .draw = note(&TB_DecimaltoBCD::DrawBcdTable),
         .example = QStringLiteral("Decimal No. 98678"),
         .inputs = {{QStringLiteral("Integer No"), Quantity::PositiveIntegerNumber, DecimalValue}},
         .results = results(&TB_DecimaltoBCD::bcd)},
        {.caption = QStringLiteral("Decimal to Binary"),
         .title = QStringLiteral("Decimal to Binary Conversion."),
         .draw = note(&TB_DecimaltoBCD::DrawBinaryTable),
         .example = QStringLiteral("Decimal No. 125.479"),
         .inputs = {{QStringLiteral("Decimal No"), Quantity::PositiveDecimalNumber, DecimalValue}},
         .results = results(&TB_DecimaltoBCD::decimalToBinary)},
        {.caption = QStringLiteral("Binary to Decimal"),
         .title = QStringLiteral("Binary to Decimal Conversion."),
         .draw = note(&TB_DecimaltoBCD::DrawBitPositions),
         .example = QStringLiteral("Binary No. 1101.101"),
         .inputs = {{QStringLiteral("Binary No"), Quantity::MixedBinaryNumber, DecimalValue}},
         .results = results(&TB_DecimaltoBCD::binaryToDecimal)},
    });
}

void TB_DecimaltoBCD::clearInputs() {
    // Clears the number in all three stored forms, so that no conversion keeps an old entry.
    DecimalValue = 0;
    DecimalDigits.clear();
    BinaryDigits.clear();
}

void TB_DecimaltoBCD::SetupCalculation(int index) {
    // A named object, so that it lives until the base class's setup has returned; an unnamed
    // temporary would be destroyed at the end of its own statement.
    const vb::Hourglass hourglass;
    CalculatorWindow::SetupCalculation(index);
}

void TB_DecimaltoBCD::InputLabel_Change(int index) {
    if (IgnoreInputChange != 0)
        return;
    // False means the entry was refused and its message given, so no results are worked from it.
    if (index == 0 && !takeEntry())
        return;
    Proc_1();
}

// An empty optional means that reading failed, which differs from an empty text that was read and
// can be refused.
std::optional<QString> TB_DecimaltoBCD::dialogText() {
    std::optional<QString> text;
    vb::skipOnError([&] { text = enteredText(); });
    return text;
}

// An entry that cannot be read (no dialog, or for BCD a number beyond a Double) leaves the
// number as it was, and the results are worked again.
bool TB_DecimaltoBCD::takeEntry() {
    switch (SelectedCalculation) {
    // A BCD entry is corrected and not refused, so this case returns true whatever was typed.
    case 0:
        takeWholeNumber();
        return true;
    case 1: {
        // The digits as typed: a Double would drop the low digits above 2^53.
        const std::optional<QString> typed = dialogText();
        return !typed || takeDecimalDigits(*typed);
    }
    case 2: {
        // The digits as typed: a Double would round long ones.
        const std::optional<QString> typed = dialogText();
        // Trimmed here because takeBinaryDigits stores and shows the text exactly as it receives
        // it.
        return !typed || takeBinaryDigits(typed->trimmed());
    }
    default:
        return true;
    }
}

void TB_DecimaltoBCD::takeWholeNumber() {
    std::optional<double> entered;
    vb::skipOnError([&] { entered = enteredValue(); });
    if (!entered)
        return;
    // Sign and fraction are dropped, so an entered -12.7 becomes 12.
    DecimalValue = std::floor(std::fabs(*entered));
    // A correction whose field cannot be rewritten leaves the field as it was.
    vb::skipOnError([this] { limitAndShowWholeNumber(); });
}

void TB_DecimaltoBCD::limitAndShowWholeNumber() {
    // Comes before the caption is written, so that the field shows the number the calculation will
    // use.
    LimitInput(DecimalValue, BcdLimit, -1);
    InputLabel[0].SetCaption(plainNumberText(DecimalValue, -1));
}

bool TB_DecimaltoBCD::takeBinaryDigits(const QString& typed) {
    const BaseNumber number = readBaseNumber(typed, 2);
    if (number.reading == BaseNumber::Reading::NotANumber) {
        refuseEntry(0, QStringLiteral("\"%1\" is not a binary number.").arg(typed));
        return false;
    }
    // The second test keeps the result's decimal places within the limit: a fraction of n binary
    // digits ending in 1 needs exactly n decimal places, as .101 is .625.
    if (number.reading == BaseNumber::Reading::TooLarge ||
        number.fractionDigits.size() > MostBinaryFractionDigits) {
        refuseEntry(0, QStringLiteral("This number is too long to convert exactly. A binary number "
                                      "can have at most 64 digits before the point and %1 after "
                                      "it.")
                           .arg(MostBinaryFractionDigits));
        return false;
    }
    // The digits are kept as text, and binaryToDecimal() works from this text; DecimalValue is not
    // changed here.
    BinaryDigits = typed;
    InputLabel[0].SetCaption(BinaryDigits);
    return true;
}

// Refuses a text that is no number and one that is too large, each with its own message, before it
// stores anything. Unlike the whole-number calculators it accepts a fraction.
bool TB_DecimaltoBCD::takeDecimalDigits(const QString& typed) {
    const BaseNumber number = readDecimalNumber(typed);
    if (number.reading == BaseNumber::Reading::NotANumber) {
        refuseEntry(0, QStringLiteral("\"%1\" is not a decimal number.").arg(typed.trimmed()));
        return false;
    }
    if (number.reading == BaseNumber::Reading::TooLarge) {
        refuseEntry(0, QStringLiteral("This number is too large to convert exactly. The largest "
                                      "whole number it converts is %1.")
                           .arg(largestWholeNumberText()));
        return false;
    }
    // This text is what decimalToBinary() reads again later, so it must stay a form that
    // readDecimalNumber accepts.
    DecimalDigits = decimalNumberText(number);
    // The Double is only the nearest value, here 125 + 0.479 for the example; the conversion
    // itself does not use it.
    DecimalValue = static_cast<double>(number.integer) + number.fraction;
    InputLabel[0].SetCaption(DecimalDigits);
    return true;
}

// The third column is grey because a BCD group stands for one decimal digit, which leaves 10 to 15
// without a use.
void TB_DecimaltoBCD::DrawBcdTable() {
    drawHeadings(43, 79, 137, 172, 230, 265);
    drawColumn({0, 4, 47, 82, Black, LightRed});
    drawColumn({5, 9, 140, 175, Black, LightRed});
    drawColumn({10, 15, 233, 269, Grey, Grey});
    draw::text(103, 95, QStringLiteral("Redundant States"), boldText(Grey));
}

// Here 10 to 15 are ordinary binary numbers, so the third column has the same colours as the
// others.
void TB_DecimaltoBCD::DrawBinaryTable() {
    drawHeadings(57, 92, 143, 179, 230, 265);
    drawColumn({0, 4, 60, 95, Black, LightRed});
    drawColumn({5, 9, 147, 182, Black, LightRed});
    drawColumn({10, 15, 233, 269, Black, LightRed});
}

// The weights under which a digit 1 counts: 1101.101 is 8 + 4 + 1 + .5 + .125 = 13.625.
void TB_DecimaltoBCD::DrawBitPositions() {
    constexpr TextStyle Line = boldText(Black);
    draw::text(100, 33, QStringLiteral("Integer bit positions"), Line);
    draw::text(100, 47, QStringLiteral("....128 64 32 16 8 4 2 1"), Line);
    draw::text(100, 67, QStringLiteral("Fractional bit positions"), Line);
    draw::text(100, 80, QStringLiteral(".5 .25 .125 .0625 .03125 .015625"), Line);
}

// Each decimal digit becomes its own four bits, so 98678 is 1001 1000 0110 0111 1000.
std::optional<CalculatorResults> TB_DecimaltoBCD::bcd() const {
    return CalculatorResults{{QStringLiteral("Binary Coded Decimal No."), bcdText(DecimalValue)}};
}

// Works from the stored digits and not from DecimalValue, so a whole part above 2^53 keeps its low
// digits. The whole part of the example, 125, is 1111101.
std::optional<CalculatorResults> TB_DecimaltoBCD::decimalToBinary() const {
    return CalculatorResults{{QStringLiteral("Binary equivalent"),
                              decimalToBinaryText(readDecimalNumber(DecimalDigits))}};
}

std::optional<CalculatorResults> TB_DecimaltoBCD::binaryToDecimal() const {
    return CalculatorResults{binaryToDecimalRow(BinaryDigits)};
}

KORVANE_WINDOW_FACTORY(TB_DecimaltoBCD)
