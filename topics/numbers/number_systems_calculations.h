// The number systems window's results as pure functions: the carries of column addition, the
// borrows of column subtraction, the rows of long multiplication, the stages of long division,
// the signs of directed numbers, an arithmetic sequence, the temperature conversion, and the
// places of a decimal.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// ---- column addition and subtraction ----

// The digits of a whole number as the column sums write it (1234567, no sign place).
QString numberSystemsDigits(std::int32_t n);

// A carry written under the answer: `carry` carried into `column` (1 the units, 2 the tens...).
struct ColumnCarry {
    int column = 0;
    int carry = 0;
};
// The non-zero carries of adding the numbers column by column from the units; the carry out
// of the leftmost column of the widest number is not written.
QList<ColumnCarry> numberSystemsAdditionCarries(const QList<std::int32_t>& numbers);

// A borrow mark over column `offset` (0 the units): the value the top digit took after
// borrowing, when that differs from the digit and is not 0.
struct BorrowMark {
    int offset = 0;
    int value = 0;
};
// The borrow marks of top - bottom, from the leftmost column to the units.
QList<BorrowMark> numberSystemsBorrowMarks(std::int32_t top, std::int32_t bottom);

// "1234567 + 654321 + 100 =  1888988" and "2700 - 132 =  2568".
QString numberSystemsSumLine(std::int32_t a, std::int32_t b, std::int32_t c);
QString numberSystemsDifferenceLine(std::int32_t a, std::int32_t b);

// ---- long multiplication ----

// One row of a long multiplication: the multiplicand times one digit of the multiplier at its
// place value.
struct MultiplicationRow {
    std::int32_t value = 0;
    std::int32_t placeValue = 0;
    int zeros = 0;
    // "[ 2527000 = 2527 × 1000 ] No. zeros r.h.s  3"
    QString explanation;
};
// One row per digit of the multiplier, from its leftmost digit.
QList<MultiplicationRow> numberSystemsMultiplicationRows(std::int32_t multiplicand,
                                                         std::int32_t multiplier);
// "[Sum of 4 rows above.]"
QString numberSystemsRowsSumText(int rows);
// "2527 × 1234 =  3118318"
QString numberSystemsProductLine(std::int32_t multiplicand, std::int32_t multiplier);

// ---- long division ----

// One stage of a long division: the dividend digits it brings down (all of the first partial
// dividend at the first stage, one digit after), the partial dividend, and its quotient digit
// and remainder.
struct DivisionStage {
    QString broughtDown;
    std::int32_t partial = 0;
    std::int32_t quotient = 0;
    std::int32_t remainder = 0;
    // "45 ÷ 17 = 2 remainder 11"
    QString explanation;
};
// The stages of dividing the dividend by the divisor digit by digit. The first partial
// dividend is the shortest leading part of the dividend that is more than the divisor; none
// when the dividend is not larger than the divisor, or the divisor is 0.
QList<DivisionStage> numberSystemsDivisionStages(std::int32_t divisor, std::int32_t dividend);
// "2685" and "11": the whole quotient and the remainder; empty for a divisor of 0.
QString numberSystemsWholeQuotient(std::int32_t divisor, std::int32_t dividend);
QString numberSystemsRemainder(std::int32_t divisor, std::int32_t dividend);
// "45656 ÷ 17 = 2685.65"; empty for a divisor of 0.
QString numberSystemsQuotientLine(std::int32_t divisor, std::int32_t dividend);

// ---- decimals and directed numbers ----

// The decimal places of a value's text and its digits read as a whole number (63.2: 1 and
// 632). A value whose text shows no point, or is in exponent form, has none.
struct DecimalPlaces {
    bool hasPoint = false;
    int places = 0;
    QString digits; // " 632", with its sign place
};
DecimalPlaces numberSystemsDecimalPlaces(float value);

// "+" before a positive value; nothing before 0 or a negative value, which carries its sign.
QString numberSystemsSignPrefix(float value);

// The text of a directed number x or y: FormatDecimal's plain text (+63.20), or every figure
// of the entry where two decimals would hide some (51.723, (-0.0265)), so that the answer
// works out from the numbers as printed.
QString numberSystemsDirectedOperand(float value);

// x + y or x - y of the numbers as entered, worked in double so that no Single rounding shows.
double numberSystemsDirectedResult(float x, float y, bool addition);

// The answer's text: FormatDecimal's plain text of the result (+11.48, 0.002).
QString numberSystemsDirectedResultText(double result);

// The directed numbers page's x, y and answer in one form: each number with every figure it has
// and no padded zero (x = +63.2 beside y = +51.723, not +63.20), the answer with every decimal
// the two entries give it (11.477 for 63.2 - 51.723, 5 for 2.5 + 2.5).
QString numberSystemsDirectedNumber(float value);
QString numberSystemsDirectedAnswerText(double result);

// A difference x - y as the subtraction's check adds it back (d + y = x): every decimal the
// two entries give it ((-0.13065), 10.10), so that the check reads true with the numbers
// printed; FormatDecimal's text where the entries have more decimals than that can show (an
// entry in exponent form).
QString numberSystemsExactDifferenceText(double difference);

// The sign of the subtraction's check "d + y = x" as printed: "=" where the printed difference
// and y add up to the printed x, "≈" where the difference could not be printed with every
// decimal (1E-30 - 13.50 shows as (-13.50), and (-13.50) + 13.50 is 0, not 1E-30).
QString numberSystemsCheckSign(const QString& differenceText, const QString& yText,
                               const QString& xText);

// The answer line of directed numbers: "Answer = +5 - (-3) = +8".
QString numberSystemsDirectedAnswer(float x, float y, bool addition);

// ---- sequence and temperature ----

// The terms of an arithmetic sequence, worked from the first term and the difference as
// entered: each term is exact to the decimals the two entries have, so that every step reads
// true with the numbers printed ((-2.1449) + 4.8649 = 2.72).
struct SequenceTerms {
    QList<double> terms;
    QStringList termTexts; // "(-7)", "2.50", "(-0.0944)": FormatValue's text or every figure
    QStringList steps;     // "(-7) + 3 = (-4)", one between each pair of terms
    double sum = 0;
    QString sumText;
};
SequenceTerms numberSystemsSequence(float firstTerm, float difference, int count);

// The text a sequence prints for a number it works with: FormatValue's (7, 2.50, (-4),
// 0.05) where that reads as the number, else every decimal it has ((-2.1449), 0.125).
QString numberSystemsSequenceNumber(double value);

// The temperature in the other scale: °C from °F, or °F from °C.
float numberSystemsConvertedTemperature(float temperature, bool inputInCelsius);
