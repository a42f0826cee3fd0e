// The number-base conversions and the binary arithmetic.
#include "toolbox/unlisted/number_base_calculations.h"

#include "common/format/number_conversion.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int FractionBitsBudget = 12;
constexpr int FewestFractionBits = 4;
constexpr qsizetype BaseDigitsRead = 13;
constexpr qsizetype FractionDigitsRead = 3;

// The value of one digit character: capital A to F are 10 to 15, a decimal digit its value,
// anything else 0.
int digitValue(QChar c) {
    if (c >= u'A' && c <= u'F')
        return 10 + (c.unicode() - u'A');
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    return 0;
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

// The fraction as the number formatter shows it (.9443359375 as .94), so that the sum reads
// the digits shown; one that shows as 1 carries into the integer part. A fraction too small
// for the formatter's decimals is kept as it is.
double shownFraction(double fraction) {
    constexpr double SmallestShown = 0.0005; // three decimals
    if (fraction < SmallestShown)
        return fraction;
    return vb::Val(FormatValue(static_cast<float>(fraction), 0));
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

CalculatorResult binaryToDecimalRow(const QString& typed) {
    const QString text = typed.trimmed();
    const qsizetype point = text.indexOf(u'.');
    const QString integerText = point < 0 ? text : text.left(point);
    double integer = 0;
    double weight = 1;
    for (qsizetype i = integerText.size() - 1; i >= 0; --i) {
        integer += digitValue(integerText.at(i)) * weight;
        weight *= 2;
    }
    const QString integerPart = QString::number(integer, 'f', 0);
    if (point < 0)
        return {QStringLiteral("Decimal equivalent"), integerPart};

    const QString fractionText = text.mid(point + 1);
    double fraction = 0;
    double place = 0.5;
    for (const QChar c : fractionText) {
        if (c == u'1')
            fraction += place;
        place /= 2;
    }
    QString fractionPart;
    if (fraction != 0) {
        // A fraction of n bits has exactly n decimal places.
        fractionPart = QString::number(fraction, 'f', static_cast<int>(fractionText.size()));
        while (fractionPart.endsWith(u'0'))
            fractionPart.chop(1);
        fractionPart = fractionPart.mid(fractionPart.indexOf(u'.'));
    }
    return {QStringLiteral("Decimal Equivalent"), integerPart + fractionPart};
}

double baseToDecimal(const QString& text, int base) {
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u' ')
        ++first;
    const QString digits = text.mid(first, BaseDigitsRead);
    const qsizetype point = digits.indexOf(u'.');
    const QString integerText = point < 0 ? digits : digits.left(point);
    std::uint64_t integer = 0;
    std::uint64_t power = 1;
    for (qsizetype i = integerText.size() - 1; i >= 0; --i) {
        integer += power * static_cast<std::uint64_t>(digitValue(integerText.at(i)));
        power *= static_cast<std::uint64_t>(base);
    }
    double fraction = 0;
    if (point >= 0) {
        double place = 1.0 / base;
        for (const QChar c : digits.mid(point + 1, FractionDigitsRead)) {
            fraction += digitValue(c) * place;
            place /= base;
        }
    }
    return static_cast<double>(integer) + shownFraction(fraction);
}

QString hexadecimalText(double value) {
    QString digits;
    vb::skipOnError([&] { digits = DecimalToHex(static_cast<float>(std::fabs(value))); });
    return FormatHex(digits);
}

QString octalText(double value) {
    QString digits;
    vb::skipOnError([&] { digits = DecimalToOctal(vb::Str(std::fabs(value))); });
    // As for hexadecimal, a number with no octal digits shows the sign of the base alone.
    if (digits.isEmpty())
        return QStringLiteral("o");
    return FormatOctal(static_cast<float>(vb::Val(digits)));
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
