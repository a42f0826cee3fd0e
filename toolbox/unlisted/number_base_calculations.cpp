// The number-base conversions and the binary arithmetic.
#include "toolbox/unlisted/number_base_calculations.h"

#include "common/format/digits_in_full.h"
#include "common/format/number_conversion.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int FractionBitsBudget = 12;
constexpr int FewestFractionBits = 4;

// The value of one digit character in the bases up to 16 (A to F in either case); -1 for a
// character that is no digit.
int digitValue(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    const QChar upper = c.toUpper();
    if (upper >= u'A' && upper <= u'F')
        return 10 + (upper.unicode() - u'A');
    return -1;
}

// The decimals of a fraction between 0 and 1: two, or as many more as it takes for the
// rounding to read neither 0 nor 1 (0.99976 is 0.9998, 0.000244 is 0.0002), as "0." and digits.
QString fractionShowingItself(double fraction) {
    constexpr int LeastDecimals = 2;
    constexpr int MostDecimals = 12; // a fraction of up to 13 hexadecimal digits shows itself
    QString text;
    for (int decimals = LeastDecimals; decimals <= MostDecimals; ++decimals) {
        text = vb::Format(fraction, QStringLiteral("0.") + QString(decimals, u'0'));
        const double rounded = vb::Val(text);
        if (rounded > 0 && rounded < 1)
            break;
    }
    return text;
}

// The binary digits of a whole number, by halving.
QString wholeBinaryDigits(std::uint64_t whole) {
    QString digits;
    do {
        digits.prepend(whole % 2 == 1 ? u'1' : u'0');
        whole /= 2;
    } while (whole > 0);
    return digits;
}

// The fewest of 8, 16 and 32 binary digits that hold a number of `bits` digits (a larger one
// takes as many as it needs).
qsizetype binaryWidth(qsizetype bits) {
    if (bits <= 8)
        return 8;
    if (bits <= 16)
        return 16;
    return 32;
}

// The most binary digits a row of a sum or difference shows in one line.
constexpr qsizetype DigitsInOneLine = 32;

// The width of the rows of a sum or difference: 8, 16 or 32 digits, or beyond 32 the fewest
// whole bytes that hold the longest, so that every row has as many digits as the others.
qsizetype sharedBinaryWidth(qsizetype bits) {
    if (bits <= DigitsInOneLine)
        return binaryWidth(bits);
    return (bits + 7) / 8 * 8;
}

// Digits beyond one line's worth (at most 72: a sum of two 64-bit numbers in whole bytes)
// broken into two lines of equal length, so that the second stands centred under the first,
// and the rows of one sum, all of one width, line up digit by digit.
QString inEqualLines(const QString& digits) {
    if (digits.size() <= DigitsInOneLine)
        return digits;
    const qsizetype half = digits.size() / 2;
    return digits.left(half) + u'\n' + digits.mid(half);
}

// The decimal digits of the sum of two whole numbers written in decimal digits.
QString decimalSum(const QString& a, const QString& b) {
    QString sum;
    int carry = 0;
    for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0 || j >= 0 || carry > 0; --i, --j) {
        int digit = carry;
        if (i >= 0)
            digit += a.at(i).unicode() - u'0';
        if (j >= 0)
            digit += b.at(j).unicode() - u'0';
        sum.prepend(QChar(u'0' + digit % 10));
        carry = digit / 10;
    }
    return sum;
}

// A whole number of up to 65 binary digits (the sum of two 64-bit numbers): its decimal and
// its binary digits.
struct WholeDigits {
    QString decimal;
    QString binary;
};

WholeDigits digitsOf(std::uint64_t n) {
    return {QString::number(n), wholeBinaryDigits(n)};
}

CalculatorResults binaryRows(const WholeDigits& A, const WholeDigits& B, const WholeDigits& result,
                             const QString& resultName) {
    const qsizetype width =
        sharedBinaryWidth(std::max({A.binary.size(), B.binary.size(), result.binary.size()}));
    const auto row = [width](const QString& name, const WholeDigits& n) {
        return CalculatorResult{name + QStringLiteral(" (") + n.decimal + u')',
                                inEqualLines(n.binary.rightJustified(width, u'0'))};
    };
    return {row(QStringLiteral("Binary"), A), row(QStringLiteral("Binary"), B),
            row(resultName, result)};
}

} // namespace

QString bcdText(double whole) {
    return DecimalToBcd(vb::CStr(whole));
}

QString decimalToBinaryText(const BaseNumber& number) {
    const QString integerDigits = wholeBinaryDigits(number.integer);
    double fraction = number.fraction;
    if (fraction == 0)
        return integerDigits;
    const int fractionBits = std::max<int>(
        FewestFractionBits, FractionBitsBudget - static_cast<int>(integerDigits.size()));
    QString fractionDigits;
    for (int k = 0; k < fractionBits; ++k) {
        fraction -= std::floor(fraction);
        if (2 * fraction == 0)
            break;
        fraction *= 2;
        fractionDigits += fraction >= 1 ? u'1' : u'0';
    }
    return integerDigits + u'.' + fractionDigits;
}

BaseNumber readBaseNumber(const QString& text, int base) {
    BaseNumber number;
    bool anyDigit = false;
    bool beyond64Bits = false;
    double place = 1.0 / base;
    for (const QChar c : text.trimmed()) {
        if (c == u'.') {
            if (number.hasPoint)
                return {}; // a second point
            number.hasPoint = true;
            continue;
        }
        const int value = digitValue(c);
        if (value < 0 || value >= base)
            return {};
        anyDigit = true;
        if (number.hasPoint) {
            number.fraction += value * place;
            place /= base;
            number.fractionDigits += c;
            continue;
        }
        const auto digit = static_cast<std::uint64_t>(value);
        const auto radix = static_cast<std::uint64_t>(base);
        if (number.integer > (std::numeric_limits<std::uint64_t>::max() - digit) / radix)
            beyond64Bits = true;
        else if (!beyond64Bits)
            number.integer = number.integer * radix + digit;
    }
    if (!anyDigit)
        return {};
    number.reading = beyond64Bits ? BaseNumber::Reading::TooLarge : BaseNumber::Reading::Number;
    return number;
}

BaseNumber readDecimalNumber(const QString& typed) {
    BaseNumber number = readBaseNumber(WithoutExponent(typed.trimmed()), 10);
    // Digit by digit in tenths, hundredths, ... the fraction would gather the rounding of each
    // step; read whole, it is the Double nearest the digits (0.479, not 0.47900000000000004).
    if (number.reading == BaseNumber::Reading::Number && !number.fractionDigits.isEmpty())
        number.fraction = (QStringLiteral("0.") + number.fractionDigits).toDouble();
    return number;
}

QString decimalNumberText(const BaseNumber& number) {
    const QString integer = QString::number(number.integer);
    return number.fractionDigits.isEmpty() ? integer : integer + u'.' + number.fractionDigits;
}

QString largestWholeNumberText() {
    return QString::number(std::numeric_limits<std::uint64_t>::max());
}

CalculatorResult binaryToDecimalRow(const QString& typed) {
    const BaseNumber number = readBaseNumber(typed, 2);
    const QString integerPart = QString::number(number.integer);
    if (!number.hasPoint)
        return {QStringLiteral("Decimal equivalent"), integerPart};
    QString fractionPart;
    if (number.fraction != 0) {
        // A fraction of n bits has exactly n decimal places.
        fractionPart =
            QString::number(number.fraction, 'f', static_cast<int>(number.fractionDigits.size()));
        while (fractionPart.endsWith(u'0'))
            fractionPart.chop(1);
        fractionPart = fractionPart.mid(fractionPart.indexOf(u'.'));
    }
    return {QStringLiteral("Decimal Equivalent"), integerPart + fractionPart};
}

QString baseToDecimalText(const QString& text, int base) {
    const BaseNumber number = readBaseNumber(text, base);
    if (number.reading != BaseNumber::Reading::Number)
        return {};
    // A fraction alone is written as the number formatter writes a small number, unless that
    // reads as a whole number (0.FFFh is 0.99976, not 1).
    if (number.integer == 0) {
        const QString small = FormatValue(static_cast<float>(number.fraction), 0);
        const bool readsWhole =
            number.fraction != 0 && vb::Val(small) == std::round(vb::Val(small));
        return readsWhole ? fractionShowingItself(number.fraction) : small;
    }
    // Beside a whole part, two decimals, or as many more as keep the fraction from reading as
    // a whole number (FF.FFh is 255.996, not 256; 1.001h is 1.0002, not 1).
    const QString integerPart = QString::number(number.integer);
    if (number.fraction == 0)
        return integerPart;
    return integerPart + fractionShowingItself(number.fraction).mid(1);
}

double baseToDecimal(const QString& text, int base) {
    const BaseNumber number = readBaseNumber(text, base);
    if (number.reading == BaseNumber::Reading::NotANumber)
        return 0;
    return static_cast<double>(number.integer) + number.fraction;
}

QString hexadecimalText(const QString& decimalText) {
    QString digits;
    vb::skipOnError([&] { digits = DecimalToHex(decimalText); });
    return FormatHex(digits);
}

QString octalText(const QString& decimalText) {
    QString digits;
    vb::skipOnError([&] { digits = DecimalToOctal(decimalText.trimmed()); });
    return digits + u'o';
}

CalculatorResults binarySumResults(std::uint64_t A, std::uint64_t B) {
    const std::uint64_t low = A + B; // modulo 2^64; a carry beyond it is the 65th digit
    WholeDigits sum = digitsOf(low);
    if (low < A) {
        sum.decimal = decimalSum(sum.decimal, QStringLiteral("18446744073709551616"));
        sum.binary = u'1' + sum.binary.rightJustified(64, u'0');
    }
    return binaryRows(digitsOf(A), digitsOf(B), sum, QStringLiteral("Binary Sum"));
}

CalculatorResults binaryDifferenceResults(std::uint64_t A, std::uint64_t B) {
    return binaryRows(digitsOf(A), digitsOf(B), digitsOf(A - B),
                      QStringLiteral("Binary Difference"));
}

QString exchangedOperandsNote(std::uint64_t A, std::uint64_t B) {
    if (A >= B)
        return {};
    return QStringLiteral("A is less than B: the numbers are exchanged, and A is taken from B.");
}

CalculatorResult complementRow(bool negative, std::uint64_t magnitude, Complement kind) {
    QString bits = wholeBinaryDigits(magnitude);
    bits = bits.rightJustified(binaryWidth(bits.size()), u'0');
    QChar sign = u'0';
    if (negative && magnitude != 0) {
        sign = u'1';
        for (QChar& bit : bits)
            bit = bit == u'1' ? u'0' : u'1';
        if (kind == Complement::Twos)
            IncrementBinary(bits);
    }
    const QString name = kind == Complement::Ones ? QStringLiteral("Ones Complement No. ")
                                                  : QStringLiteral("Twos Complement No. ");
    const QString digits = QString::number(magnitude);
    return {name + (negative && magnitude != 0 ? u'-' + digits : digits), sign + u' ' + bits};
}
