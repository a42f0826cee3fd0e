// Number-system conversions: binary strings by halving, digit groups looked up in DigitArray.
#include "number_conversion.h"

#include "common/format/digits_in_full.h"
#include "common/shared_state.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace {

// The language's Trim: blanks only, at both ends.
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString binaryDigits(std::uint64_t n) {
    QString digits;
    do {
        digits.prepend(n % 2 == 1 ? u'1' : u'0');
        n /= 2;
    } while (n > 0);
    return digits;
}

// The digit of every DigitArray entry (0 to 15, or 0 to 7 for octal) whose last bits equal
// the group; a filled table has exactly one.
QString lookUpGroup(const QString& group) {
    const int entries = group.size() == 4 ? 16 : 8;
    QString digit;
    for (int k = 0; k < entries; ++k) {
        if (DigitArray[k].right(group.size()) == group)
            digit += DigitArray[k].left(1);
    }
    return digit;
}

QString digitsOfBits(const QString& bits, int groupSize) {
    QString digits;
    for (qsizetype i = 0; i < bits.size(); i += groupSize)
        digits += lookUpGroup(bits.mid(i, groupSize));
    return digits;
}

// The whole number that a text of decimal digits spells (blanks and a sign around them
// allowed, the sign dropped), read digit by digit so that no digit is lost; error 6 beyond
// 64 bits. Nothing when the text holds anything else.
std::optional<std::uint64_t> exactWholeNumber(const QString& text) {
    QString digits = trimBlanks(text);
    if (digits.startsWith(u'-') || digits.startsWith(u'+'))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t n = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
        if (n > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            throw vb::Error(vb::ErrorNumber::Overflow);
        n = n * 10 + digit;
    }
    return n;
}

// The digits of the integer text: its whole number (64 bits at most, error 6 beyond), in
// binary by halving, padded to whole groups and looked up group by group.
QString integerPartDigits(const QString& integerText, int groupSize) {
    std::uint64_t magnitude = 0;
    if (const std::optional<std::uint64_t> exact = exactWholeNumber(integerText)) {
        magnitude = *exact;
    } else {
        // Not plain digits: the number the text begins with, rounded.
        const std::int64_t n = vb::CLngLng(vb::Val(integerText));
        magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    }
    QString bits = binaryDigits(magnitude);
    const qsizetype padding = (groupSize - bits.size() % groupSize) % groupSize;
    bits.prepend(QString(padding, u'0'));
    return digitsOfBits(bits, groupSize);
}

// The digits of the fraction text (the "." and what follows): as many digits as 3 bits for
// each character of the text fill, in whole groups, each digit from the fraction's own bits (its
// value, held as a Double, doubled bit by bit), so that every digit shown is a true digit, cut
// and not rounded: 0.1 is 0.19 in hexadecimal. A fraction that runs out first ends there, its
// last group completed with zeros (0.5 is 0.8). More than `maxGroups` groups is error 9, as
// the groups no longer fit their table.
QString fractionPartDigits(const QString& fractionText, int groupSize, int maxGroups) {
    const qsizetype groups = (3 * fractionText.size() + groupSize - 1) / groupSize;
    const qsizetype maxBits = groups * groupSize;
    double f = vb::Val(fractionText);
    QString bits;
    while (bits.size() < maxBits) {
        f -= std::floor(f);
        if (2.0 * f == 0.0)
            break;
        f *= 2.0;
        bits += f >= 1.0 ? u'1' : u'0';
    }
    const qsizetype padding = (groupSize - bits.size() % groupSize) % groupSize;
    bits.append(QString(padding, u'0'));
    if (bits.size() / groupSize > maxGroups)
        throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange);
    return digitsOfBits(bits, groupSize);
}

QString digitsInBase(const QString& decimalText, int groupSize, int maxFractionGroups) {
    const QString source = WithoutExponent(decimalText);
    const qsizetype point = source.indexOf(u'.');
    const QString integerText = point < 0 ? source : source.left(point);
    const QString integerDigits = integerPartDigits(integerText, groupSize);
    if (point < 0)
        return integerDigits;
    return integerDigits + u'.' +
           fractionPartDigits(source.mid(point), groupSize, maxFractionGroups);
}

} // namespace

void FillDigitArray() {
    for (int k = 0; k < DigitArray.size(); ++k) {
        DigitArray[k] =
            QString::number(k, 16).toUpper() + QString::number(k, 2).rightJustified(4, u'0');
    }
}

void NextPowerOfTen(float value, float& result) {
    if (value < 1.0f) {
        result = 1.0f;
        return;
    }
    if (value < 10.0f) {
        result = 10.0f;
        return;
    }
    for (int k = 2; k <= 12; ++k) {
        const auto bound = static_cast<float>(std::pow(10.0, k));
        if (value < bound) {
            result = bound;
            return;
        }
    }
}

void IncrementBinary(QString& bits) {
    const qsizetype width = bits.size();
    if (width == 0) {
        bits = QStringLiteral("1");
        return;
    }
    if (bits.at(width - 1) == u'0') {
        bits[width - 1] = u'1';
        return;
    }
    // Ripple-carry addition of 00...01.
    const QString addend = QString(width - 1, u'0') + u'1';
    QString sum(width, u'0');
    bool carry = false;
    for (qsizetype i = width - 1; i >= 0; --i) {
        const bool b = bits.at(i) == u'1';
        const bool a = addend.at(i) == u'1';
        sum[i] = (b != a) != carry ? u'1' : u'0';
        carry = (b && a) || (b && carry) || (a && carry);
    }
    bits = carry ? u'1' + sum : sum;
}

QString DecimalToBcd(const QString& text) {
    QString result;
    for (const QChar c : trimBlanks(text)) {
        const auto digit = static_cast<int>(vb::Val(QString(c)));
        result += u' ' + DigitArray[digit].right(4);
    }
    return result;
}

QString DecimalToBinary(const QString& text, std::int16_t width) {
    // A number that does not fit 32 bits (or no Double at all) is converted as 0.
    std::int32_t n = 0;
    vb::skipOnError([&] { n = vb::CLng(std::fabs(vb::Val(text))); });
    QString digits = binaryDigits(static_cast<std::uint64_t>(n));
    if (width >= 0) {
        if (digits.size() >= width)
            digits = digits.right(width);
        else
            digits.prepend(QString(width - digits.size(), u'0'));
    }
    return trimBlanks(digits);
}

QString DecimalToHex(const QString& text) {
    return digitsInBase(trimBlanks(text), 4, 16);
}

QString DecimalToOctal(const QString& text) {
    return digitsInBase(text, 3, 8);
}

void ReduceRatio(float& a, float& b) {
    if (b == 0.0f)
        throw vb::Error(vb::ErrorNumber::DivisionByZero);
    static_cast<void>(vb::CLng(a / b)); // the quotient must fit a Long
    // Each number is rounded through its shortest text, as it is shown.
    const std::int64_t first = vb::CLngLng(vb::Val(vb::Str(std::fabs(a))));
    const std::int64_t second = vb::CLngLng(vb::Val(vb::Str(b)));
    const auto firstMagnitude = static_cast<std::uint64_t>(first);
    const std::uint64_t secondMagnitude =
        second < 0 ? 0 - static_cast<std::uint64_t>(second) : static_cast<std::uint64_t>(second);
    std::uint64_t divisor = std::gcd(firstMagnitude, secondMagnitude);
    if (divisor == 0)
        divisor = 1; // both round to 0
    const auto reducedA = static_cast<float>(firstMagnitude / divisor);
    auto reducedB = static_cast<float>(secondMagnitude / divisor);
    if (second < 0)
        reducedB = -reducedB;
    if (reducedA == reducedB)
        reducedB = 1.0f; // only (0, 0) is still equal here; it stands as 0 : 1
    a = reducedA;
    b = reducedB;
}
