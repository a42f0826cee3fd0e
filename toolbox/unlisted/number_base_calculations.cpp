// The number-base conversions and the binary arithmetic.
#include "toolbox/unlisted/number_base_calculations.h"

#include "common/format/number_conversion.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"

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

// The decimal digits of the whole number one larger.
QString plusOne(QString digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) != u'9') {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return u'1' + digits;
}

// The integer part and the fraction of a decimal value as its text of 15 significant digits
// reads them, so that 125.479 has the fraction .479 and not the Double's nearest neighbour.
void splitDecimal(double value, double& integer, double& fraction) {
    const QString text = QString::number(value, 'g', 15);
    const qsizetype point = text.indexOf(u'.');
    if (text.contains(u'e') || point < 0) {
        integer = std::floor(value);
        fraction = value - integer;
        return;
    }
    integer = text.left(point).toDouble();
    fraction = (QStringLiteral("0") + text.mid(point)).toDouble();
}

// The binary digits of a whole number, by halving (exact for every Double).
QString wholeBinaryDigits(double whole) {
    QString digits;
    do {
        digits.prepend(std::fmod(whole, 2.0) >= 1 ? u'1' : u'0');
        whole = std::floor(whole / 2);
    } while (whole >= 1);
    return digits;
}

// The fewest of 8, 16 and 32 binary digits that hold the number (a larger one takes as many
// as it needs).
std::int16_t binaryWidth(double largest) {
    if (largest <= 255)
        return 8;
    if (largest <= 65535)
        return 16;
    return 32;
}

// The binary digits of the magnitude of a whole number, padded to `width`: by DecimalToBinary
// within its 32-bit range, and beyond it every bit, so that no digit is lost.
QString paddedBinary(double n, std::int16_t width) {
    constexpr double LargestLong = 2147483647;
    const double magnitude = std::fabs(n);
    if (magnitude <= LargestLong)
        return DecimalToBinary(vb::CStr(n), width);
    return wholeBinaryDigits(std::nearbyint(magnitude)).rightJustified(width, u'0');
}

CalculatorResults binaryRows(double A, double B, double result, const QString& resultName) {
    const std::int16_t width = binaryWidth(std::max({A, B, std::fabs(result)}));
    return {
        {QStringLiteral("Binary (") + vb::CStr(A) + u')', paddedBinary(A, width)},
        {QStringLiteral("Binary (") + vb::CStr(B) + u')', paddedBinary(B, width)},
        {resultName + QStringLiteral(" (") + vb::CStr(result) + u')', paddedBinary(result, width)}};
}

} // namespace

QString bcdText(double whole) {
    return DecimalToBcd(vb::CStr(whole));
}

QString decimalToBinaryText(double value) {
    double integer = 0;
    double fraction = 0;
    splitDecimal(std::fabs(value), integer, fraction);
    const QString integerDigits = wholeBinaryDigits(integer);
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
    // A fraction alone is written as the number formatter writes a small number.
    if (number.integer == 0)
        return FormatValue(static_cast<float>(number.fraction), 0);
    // Beside a whole part, two decimals; a fraction that shows as 1 carries into the whole part.
    const QString integerPart = QString::number(number.integer);
    const QString fractionPart = vb::Format(number.fraction, QStringLiteral("0.00"));
    if (fractionPart.startsWith(u'1'))
        return plusOne(integerPart);
    if (fractionPart == QStringLiteral("0.00"))
        return integerPart;
    return integerPart + fractionPart.mid(1);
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

CalculatorResults binarySumResults(double A, double B) {
    return binaryRows(A, B, A + B, QStringLiteral("Binary Sum"));
}

CalculatorResults binaryDifferenceResults(double A, double B) {
    return binaryRows(A, B, A - B, QStringLiteral("Binary Difference"));
}

CalculatorResult complementRow(double n, Complement kind) {
    const std::int16_t width = binaryWidth(std::fabs(n));
    QString bits = paddedBinary(n, width);
    QChar sign = u'0';
    const bool inverted = kind == Complement::Ones ? n <= 0 : n < 0;
    if (inverted) {
        sign = u'1';
        for (QChar& bit : bits)
            bit = bit == u'1' ? u'0' : u'1';
        if (kind == Complement::Twos)
            IncrementBinary(bits);
    }
    const QString name = kind == Complement::Ones ? QStringLiteral("Ones Complement No. ")
                                                  : QStringLiteral("Twos Complement No. ");
    return {name + vb::CStr(n), sign + u' ' + bits};
}
