// Numbers with all their digits in place.
#include "common/format/digits_in_full.h"

#include "platform/values/number_text.h"

#include <algorithm>

// Rewrites exponent-form number text by moving the point through its characters, without
// converting to a number, so no digit is rounded. WithoutExponent splits off prefix, integer
// digits, fraction digits and exponent, then places the point. DigitsInFull uses it only for
// negative exponents of a Single.
QString WithoutExponent(const QString& text) {
    constexpr int ExponentCap = 400;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text.at(i) == u' ')
        ++i;
    if (i < size && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    const QString prefix = text.left(i);
    QString integer;
    QString fraction;
    for (; i < size && isDigit(text.at(i)); ++i)
        integer += text.at(i);
    if (i < size && text.at(i) == u'.') {
        for (++i; i < size && isDigit(text.at(i)); ++i)
            fraction += text.at(i);
    }
    if (i >= size || QStringLiteral("EeDd").indexOf(text.at(i)) < 0)
        return text;
    qsizetype j = i + 1;
    const bool negative = j < size && text.at(j) == u'-';
    if (j < size && (text.at(j) == u'-' || text.at(j) == u'+'))
        ++j;
    if (j >= size || !isDigit(text.at(j)))
        return text;
    int exponent = 0;
    // Capping at each step keeps the int from overflowing on a long exponent and bounds the zeros
    // added below.
    for (; j < size && isDigit(text.at(j)); ++j)
        exponent = std::min(exponent * 10 + (text.at(j).unicode() - u'0'), ExponentCap);
    if (negative)
        exponent = -exponent;

    const QString digits = integer + fraction;
    const qsizetype point = integer.size() + exponent;
    // For 1E-05 the point is 1 - 5 = -4, so four zeros precede the 1.
    if (point <= 0)
        return prefix + u'.' + QString(-point, u'0') + digits;
    // For 1.234568E+07 the point is 8 against 7 digits, so one zero is appended.
    if (point >= digits.size())
        return prefix + digits + QString(point - digits.size(), u'0');
    return prefix + digits.left(point) + u'.' + digits.mid(point);
}

QString DigitsInFull(float value) {
    const QString text = vb::CStr(value);
    if (!text.contains(QStringLiteral("E-")))
        return text;
    QString digits = WithoutExponent(text);
    // The exponent form has no zero before the point; the general text has one.
    const qsizetype point = digits.indexOf(u'.');
    // The zero goes after a minus: -.00001 becomes -0.00001.
    if (point == 0 || (point == 1 && digits.startsWith(u'-')))
        digits.insert(point, u'0');
    return digits;
}
