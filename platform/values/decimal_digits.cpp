// The decimal digits of a number and their rounding, done on the digits so halves are exact.
#include "decimal_digits.h"

#include <charconv>
#include <string>

namespace vb::detail {

namespace {

void stripTrailingZeros(DecimalDigits& number) {
    qsizetype end = number.digits.size();
    while (end > 0 && number.digits.at(end - 1) == u'0')
        --end;
    number.digits.truncate(end);
    if (number.digits.isEmpty()) {
        number.negative = false;
        number.exponent = 0;
    }
}

// Adds one unit in the last place of a string of decimal digits; returns false when the
// carry runs out of the front (all nines), leaving the string all zeros.
bool incrementDigits(QString& digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) != u'9') {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return true;
        }
        digits[i] = u'0';
    }
    return false;
}

bool anyNonZero(const QString& digits, qsizetype from) {
    for (qsizetype i = from; i < digits.size(); ++i) {
        if (digits.at(i) != u'0')
            return true;
    }
    return false;
}

} // namespace

DecimalDigits decimalDigits(double value, int significantDigits) {
    DecimalDigits number;
    if (value == 0.0)
        return number;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t i = 0;
    if (text[i] == '-') {
        number.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.')
            number.digits.append(QLatin1Char(text[i]));
    }
    const std::string_view exponentText = text.substr(i + 1);
    const char* first = exponentText.data();
    if (*first == '+')
        ++first;
    std::from_chars(first, exponentText.data() + exponentText.size(), number.exponent);
    stripTrailingZeros(number);
    return number;
}

DecimalDigits roundToDecimals(DecimalDigits number, int decimals, HalfRounding half) {
    if (number.isZero())
        return number;
    // keep = how many leading digits stand before the rounding position.
    const qsizetype keep = static_cast<qsizetype>(number.exponent) + 1 + decimals;
    if (keep >= number.digits.size())
        return number;
    if (keep < 0)
        return DecimalDigits{};

    const QChar next = number.digits.at(keep);
    const bool lastKeptOdd = keep > 0 && (number.digits.at(keep - 1).unicode() - u'0') % 2 == 1;
    bool up = false;
    if (half == HalfRounding::AwayFromZero)
        up = next >= u'5';
    else
        up = next > u'5' || (next == u'5' && (anyNonZero(number.digits, keep + 1) || lastKeptOdd));

    QString kept = number.digits.left(keep);
    if (up) {
        if (kept.isEmpty()) {
            // Rounding up from below the first kept place gives one unit of that place.
            number.digits = QStringLiteral("1");
            number.exponent = -decimals;
            return number;
        }
        if (!incrementDigits(kept)) {
            kept.prepend(u'1');
            ++number.exponent;
        }
    }
    number.digits = kept;
    stripTrailingZeros(number);
    return number;
}

QString integerDigits(const DecimalDigits& number) {
    if (number.isZero() || number.exponent < 0)
        return {};
    const qsizetype length = static_cast<qsizetype>(number.exponent) + 1;
    QString digits = number.digits.left(length);
    if (digits.size() < length)
        digits.append(QString(length - digits.size(), u'0'));
    return digits;
}

QString fractionDigits(const DecimalDigits& number) {
    if (number.isZero())
        return {};
    if (number.exponent >= 0)
        return number.digits.mid(static_cast<qsizetype>(number.exponent) + 1);
    return QString(-number.exponent - 1, u'0') + number.digits;
}

double toDouble(const DecimalDigits& number) {
    if (number.isZero())
        return 0.0;
    // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict for a
    // "literal" + std::string temporary.
    std::string text = number.negative ? "-" : "";
    text += number.digits.toStdString();
    text += 'e';
    text += std::to_string(number.exponent - (number.digits.size() - 1));
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace vb::detail
