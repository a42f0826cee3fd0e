// Number reading of the language, done by hand so that no locale setting can change it.
#include "val.h"

#include "vb_error.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vb {

namespace {

// A number as it was scanned from a text: where it ended, and its parts.
struct ScannedNumber {
    qsizetype end = 0;      // index just past the last character taken
    bool hasDigits = false; // at least one mantissa digit
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    long long exponent = 0;
    bool exponentMarkerWithoutDigits = false;
};

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isExponentMarker(QChar c) {
    return c == u'e' || c == u'E' || c == u'd' || c == u'D';
}

// An exponent far beyond the Double range means the same as a large one; capping it keeps the
// text we hand to the converter short whatever the input.
constexpr long long ExponentCap = 100000;

ScannedNumber scan(const QString& text, qsizetype from) {
    ScannedNumber number;
    qsizetype i = from;
    const qsizetype size = text.size();
    if (i < size && (text.at(i) == u'+' || text.at(i) == u'-')) {
        number.negative = text.at(i) == u'-';
        ++i;
    }
    for (; i < size && isDigit(text.at(i)); ++i)
        number.integerDigits.push_back(static_cast<char>(text.at(i).unicode()));
    if (i < size && text.at(i) == u'.') {
        ++i;
        for (; i < size && isDigit(text.at(i)); ++i)
            number.fractionDigits.push_back(static_cast<char>(text.at(i).unicode()));
    }
    number.hasDigits = !number.integerDigits.empty() || !number.fractionDigits.empty();
    number.end = i;
    if (!number.hasDigits || i >= size || !isExponentMarker(text.at(i)))
        return number;

    qsizetype j = i + 1;
    bool exponentNegative = false;
    if (j < size && (text.at(j) == u'+' || text.at(j) == u'-')) {
        exponentNegative = text.at(j) == u'-';
        ++j;
    }
    if (j >= size || !isDigit(text.at(j))) {
        number.exponentMarkerWithoutDigits = true;
        return number;
    }
    long long exponent = 0;
    for (; j < size && isDigit(text.at(j)); ++j) {
        if (exponent < ExponentCap)
            exponent = exponent * 10 + (text.at(j).unicode() - u'0');
    }
    number.exponent = exponentNegative ? -exponent : exponent;
    number.end = j;
    return number;
}

// The decimal order of the scanned number's first significant digit: 1 for 1 to 9.99, 0 for
// 0.1 to 0.999, -1 for 0.01 to 0.0999, and so on. Only called for a number that is not zero.
long long decimalOrder(const ScannedNumber& number) {
    const auto firstInteger = number.integerDigits.find_first_not_of('0');
    if (firstInteger != std::string::npos)
        return static_cast<long long>(number.integerDigits.size() - firstInteger) + number.exponent;
    const auto leadingZeros = number.fractionDigits.find_first_not_of('0');
    return -static_cast<long long>(leadingZeros) + number.exponent;
}

// The scanned number as a Double, or no value when it is beyond the Double range.
std::optional<double> toDouble(const ScannedNumber& number) {
    if (!number.hasDigits)
        return 0.0;
    std::string text = number.integerDigits.empty() ? "0" : number.integerDigits;
    // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict for a
    // "literal" + std::string temporary.
    if (!number.fractionDigits.empty()) {
        text += '.';
        text += number.fractionDigits;
    }
    text += 'e';
    text += std::to_string(number.exponent);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range is an overflow for a large number and an underflow, read as 0, for a
        // small one.
        if (decimalOrder(number) > 0)
            return std::nullopt;
        value = 0.0;
    }
    return number.negative ? -value : value;
}

qsizetype skipBlanks(const QString& text, qsizetype from) {
    while (from < text.size() && isBlank(text.at(from)))
        ++from;
    return from;
}

} // namespace

double Val(const QString& text) {
    const ScannedNumber number = scan(text, skipBlanks(text, 0));
    const std::optional<double> value = toDouble(number);
    if (!value)
        throw Error(ErrorNumber::Overflow);
    return *value;
}

std::optional<double> parseNumber(const QString& text) {
    const ScannedNumber number = scan(text, skipBlanks(text, 0));
    if (!number.hasDigits || number.exponentMarkerWithoutDigits)
        return std::nullopt;
    if (skipBlanks(text, number.end) != text.size())
        return std::nullopt;
    return toDouble(number);
}

double CDbl(const QString& text) {
    const ScannedNumber number = scan(text, skipBlanks(text, 0));
    if (!number.hasDigits || number.exponentMarkerWithoutDigits ||
        skipBlanks(text, number.end) != text.size())
        throw Error(ErrorNumber::TypeMismatch);
    const std::optional<double> value = toDouble(number);
    if (!value)
        throw Error(ErrorNumber::Overflow);
    return *value;
}

float CSng(const QString& text) {
    return CSng(CDbl(text));
}

float CSng(double value) {
    const auto single = static_cast<float>(value);
    if (std::isfinite(value) && !std::isfinite(single))
        throw Error(ErrorNumber::Overflow);
    return single;
}

} // namespace vb
