// The general text and Str form of Single, Double and whole numbers.
#include "number_text.h"

#include "decimal_digits.h"

#include <cmath>

namespace vb {

namespace {

// Numbers below this magnitude (and not zero) are written in exponent form.
constexpr double SmallestPlainMagnitude = 0.0001;

// Needs a number that is not zero, since it takes the first digit as the mantissa's whole part.
// Digits "25" with exponent -5 give 2.5E-05.
QString exponentForm(const detail::DecimalDigits& number) {
    QString text = number.digits.left(1);
    if (number.digits.size() > 1)
        text += u'.' + number.digits.mid(1);
    text += number.exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    // The sign was written apart because padding counts characters: "-5" is already two wide and
    // would get no zero. A three-digit exponent passes uncut.
    text += QString::number(std::abs(number.exponent)).rightJustified(2, u'0');
    return text;
}

QString plainForm(const detail::DecimalDigits& number) {
    QString integer = detail::integerDigits(number);
    if (integer.isEmpty())
        integer = QStringLiteral("0");
    const QString fraction = detail::fractionDigits(number);
    return fraction.isEmpty() ? integer : integer + u'.' + fraction;
}

QString generalText(const detail::DecimalDigits& number, double value, int significantDigits) {
    if (number.isZero())
        return QStringLiteral("0");
    // The exponent is the one left after rounding, so at 7 digits 9999999.6 has become 1 with
    // exponent 7 and is written 1E+07.
    const bool exponent =
        number.exponent >= significantDigits || std::fabs(value) < SmallestPlainMagnitude;
    const QString text = exponent ? exponentForm(number) : plainForm(number);
    return number.negative ? u'-' + text : text;
}

QString generalText(double value, int significantDigits) {
    // Must come before decimalDigits, which expects digits and an exponent mark; the text of an
    // infinity or NaN has neither.
    if (!std::isfinite(value))
        return UndefinedText;
    return generalText(detail::decimalDigits(value, significantDigits), value, significantDigits);
}

// Only a zero followed by a point is dropped, so a plain "0" stays and becomes " 0". The caller
// passes the sign from its own value; -0.0 is not below zero and gets the blank.
QString strForm(const QString& general, bool negative) {
    if (general == UndefinedText)
        return general;
    QString text = general;
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return negative ? text : u' ' + text;
}

} // namespace

QString CStr(float value) {
    return generalText(static_cast<double>(value), detail::SingleDigits);
}

QString CStr(double value) {
    return generalText(value, detail::DoubleDigits);
}

QString CStr(std::int32_t value) {
    return QString::number(value);
}

QString CStrSingleDigits(double value) {
    if (!std::isfinite(value))
        return UndefinedText;
    // Rounded from the double's own figures, an exact half away from 0 as Format rounds it:
    // 4666666500000000 reads 4.666667E+15.
    const detail::DecimalDigits figures = detail::decimalDigits(value, detail::DoubleDigits);
    // The exponent cancels out in roundToDecimals, so 7 digits are kept whatever the size. For
    // 4666666500000000 the exponent is 15 and the places are -9: 15 + 1 - 9 = 7, and the eighth
    // digit, 5, rounds up.
    const detail::DecimalDigits number = detail::roundToDecimals(
        figures, detail::SingleDigits - 1 - figures.exponent, detail::HalfRounding::AwayFromZero);
    // The unrounded value goes along, so it alone decides whether the number counts as below
    // 0.0001.
    return generalText(number, value, detail::SingleDigits);
}

double asShown(float value) {
    if (!std::isfinite(value))
        return static_cast<double>(value);
    return detail::toDouble(
        detail::decimalDigits(static_cast<double>(value), detail::SingleDigits));
}

double roundedToSingleDigits(double value) {
    if (!std::isfinite(value))
        return value;
    return detail::toDouble(detail::decimalDigits(value, detail::SingleDigits));
}

QString Str(float value) {
    return strForm(CStr(value), value < 0);
}

QString Str(double value) {
    return strForm(CStr(value), value < 0);
}

QString Str(std::int32_t value) {
    return strForm(CStr(value), value < 0);
}

} // namespace vb
