// The number patterns of Format, rounded on decimal digits so that halves round as written.
#include "format.h"

#include "decimal_digits.h"
#include "number_text.h"

#include <cmath>

namespace vb {

namespace {

// A pattern split into what stands before the digits, the digit placeholders and what follows.
struct Pattern {
    QString prefix;
    QString suffix;
    int integerZeros = 0; // "0"s before the point: integer digits always written
    bool hasPoint = false;
    int fractionZeros = 0;  // "0"s after the point: decimals always written
    int fractionDigits = 0; // all placeholders after the point: decimals at most
    bool hasExponent = false;
    bool exponentAlwaysSigned = false;
    int exponentZeros = 0;
};

bool isPlaceholder(QChar c) {
    return c == u'0' || c == u'#';
}

bool startsExponent(const QString& text, qsizetype i) {
    if (i + 1 >= text.size())
        return false;
    const QChar marker = text.at(i);
    const QChar sign = text.at(i + 1);
    return (marker == u'E' || marker == u'e') && (sign == u'+' || sign == u'-');
}

Pattern parsePattern(const QString& text) {
    Pattern pattern;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && !isPlaceholder(text.at(i)) && text.at(i) != u'.')
        pattern.prefix += text.at(i++);
    for (; i < size && isPlaceholder(text.at(i)); ++i) {
        if (text.at(i) == u'0')
            ++pattern.integerZeros;
    }
    if (i < size && text.at(i) == u'.') {
        pattern.hasPoint = true;
        for (++i; i < size && isPlaceholder(text.at(i)); ++i) {
            ++pattern.fractionDigits;
            if (text.at(i) == u'0')
                pattern.fractionZeros = pattern.fractionDigits;
        }
    }
    if (startsExponent(text, i)) {
        pattern.hasExponent = true;
        pattern.exponentAlwaysSigned = text.at(i + 1) == u'+';
        for (i += 2; i < size && isPlaceholder(text.at(i)); ++i) {
            if (text.at(i) == u'0')
                ++pattern.exponentZeros;
        }
    }
    pattern.suffix = text.mid(i);
    return pattern;
}

QString fractionText(const QString& digits, const Pattern& pattern) {
    QString fraction = digits;
    if (fraction.size() < pattern.fractionZeros)
        fraction.append(QString(pattern.fractionZeros - fraction.size(), u'0'));
    return pattern.hasPoint ? u'.' + fraction : QString();
}

// The digits of a plain (not exponent) pattern; `allZero` tells whether every digit is 0.
QString plainDigits(const detail::DecimalDigits& rounded, const Pattern& pattern, bool& allZero) {
    QString integer = detail::integerDigits(rounded);
    if (integer.size() < pattern.integerZeros)
        integer.prepend(QString(pattern.integerZeros - integer.size(), u'0'));
    allZero = rounded.isZero();
    return integer + fractionText(detail::fractionDigits(rounded), pattern);
}

// Mantissa with one integer digit and the pattern's decimals, then the exponent.
QString exponentDigits(const detail::DecimalDigits& number, const Pattern& pattern, bool& allZero) {
    detail::DecimalDigits mantissa = number;
    int exponent = 0;
    if (!number.isZero()) {
        exponent = number.exponent;
        mantissa.exponent = 0;
        mantissa = detail::roundToDecimals(mantissa, pattern.fractionDigits,
                                           detail::HalfRounding::AwayFromZero);
        exponent += mantissa.exponent; // 9.999 rounding up to 10.00 becomes 1.00, one place up
        mantissa.exponent = 0;
    }
    allZero = mantissa.isZero();
    QString integer = detail::integerDigits(mantissa);
    if (integer.isEmpty())
        integer = QStringLiteral("0");
    QString text = integer + fractionText(detail::fractionDigits(mantissa), pattern);
    text += exponent < 0
                ? QStringLiteral("E-")
                : (pattern.exponentAlwaysSigned ? QStringLiteral("E+") : QStringLiteral("E"));
    text += QString::number(std::abs(exponent)).rightJustified(pattern.exponentZeros, u'0');
    return text;
}

Pattern parseFormatPattern(const QString& patternText) {
    return parsePattern(patternText.compare(QStringLiteral("Scientific"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("0.00E+00")
                            : patternText);
}

// How many significant digits of the number the pattern writes before it rounds.
int significantDigitsWritten(const detail::DecimalDigits& number, const Pattern& pattern) {
    if (pattern.hasExponent)
        return 1 + pattern.fractionDigits;
    return number.exponent + 1 + pattern.fractionDigits;
}

// A Single's digits for a pattern: the Double it widens to, rounded once to the pattern, but
// never more than its own 7 significant digits. Rounding to 7 digits first would round some
// figures twice: 3421.1946 to 3421.195 and then 3421.20, where 3421.19 is right.
detail::DecimalDigits singleDigits(float value, const Pattern& pattern) {
    const detail::DecimalDigits widened =
        detail::decimalDigits(static_cast<double>(value), detail::DoubleDigits);
    if (significantDigitsWritten(widened, pattern) < detail::SingleDigits)
        return widened;
    return detail::decimalDigits(static_cast<double>(value), detail::SingleDigits);
}

QString formatDigits(const detail::DecimalDigits& number, const Pattern& pattern) {
    bool allZero = true;
    QString digits;
    if (pattern.hasExponent) {
        digits = exponentDigits(number, pattern, allZero);
    } else {
        const detail::DecimalDigits rounded = detail::roundToDecimals(
            number, pattern.fractionDigits, detail::HalfRounding::AwayFromZero);
        digits = plainDigits(rounded, pattern, allZero);
    }
    const QString sign = number.negative && !allZero ? QStringLiteral("-") : QString();
    return sign + pattern.prefix + digits + pattern.suffix;
}

} // namespace

QString Format(double value, const QString& pattern) {
    if (pattern.isEmpty())
        return CStr(value);
    if (!std::isfinite(value))
        return UndefinedText;
    return formatDigits(detail::decimalDigits(value, detail::DoubleDigits),
                        parseFormatPattern(pattern));
}

QString Format(float value, const QString& pattern) {
    if (pattern.isEmpty())
        return CStr(value);
    if (!std::isfinite(value))
        return UndefinedText;
    const Pattern parsed = parseFormatPattern(pattern);
    return formatDigits(singleDigits(value, parsed), parsed);
}

QString Format(std::int32_t value, const QString& pattern) {
    return Format(static_cast<double>(value), pattern);
}

} // namespace vb
