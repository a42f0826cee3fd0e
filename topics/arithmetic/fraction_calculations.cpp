// Decimals as fractions, common denominators, mixed numbers and the quotient texts of the
// fractions window.
#include "topics/arithmetic/fraction_calculations.h"

#include "common/format/digits_in_full.h"
#include "common/format/number_format.h"
#include "common/format/ordinary_form.h"
#include "common/maths/divisors.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

namespace {

// Works out the numbers and texts of fraction examples. A decimal is taken apart from its text,
// not its binary value, so 0.1 gives exactly 1/10. Single-precision terms must pass wholeNumberOf
// before any whole-number division or common divisor is tried, and a zero denominator gives no
// value wherever an optional is returned. Nothing is kept between calls, so their order does not
// matter.
QString valueText(float value) {
    return FormatValue(value, 0);
}

QString valueText(std::int64_t value) {
    return FormatValue(static_cast<float>(value), 0);
}

// A single-precision value that holds a whole number small enough for exact 64-bit work.
std::optional<std::int64_t> wholeNumberOf(float value) {
    // The bound lies far below the 64-bit limit of about 9.22e18, so the cast cannot overflow; NaN
    // and infinities are refused too.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e15f || std::floor(value) != value)
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// The most places a denominator of ten to their power holds in 64 bits.
constexpr qsizetype MostFractionPlaces = 18;

std::int64_t digitsValue(const QString& digits) {
    // Eighteen digits always fit in 64 bits. Longer text gives 0, and so does empty text, such as
    // the part before the point in ".5".
    return digits.size() <= MostFractionPlaces ? digits.toLongLong() : 0;
}

} // namespace

DecimalAsFraction fractionFromDecimalText(const QString& decimalText) {
    DecimalAsFraction result;
    // The exponent is written out first, because the places after the point are counted as
    // characters below.
    const QString text = WithoutExponent(decimalText.trimmed());
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) {
        result.wholeText = text;
        result.wholePart = digitsValue(text);
        return result;
    }
    result.whole = false;
    result.wholeText = text.left(point);
    result.wholePart = digitsValue(result.wholeText);
    const QString digits = text.mid(point + 1);
    // Ten to the 19th would overflow the denominator. The fraction fields keep their defaults
    // here, so callers must test tooManyPlaces before using them.
    if (digits.size() > MostFractionPlaces) {
        result.tooManyPlaces = true;
        return result;
    }
    result.fractionNumerator = digits.toLongLong();
    result.denominator = 1;
    for (qsizetype k = 0; k < digits.size(); ++k)
        result.denominator *= 10;
    // For 2.75 this is 75 + 100 × 2 = 275 over 100; the divisor 25 then gives 3/4 and 11/4.
    result.improperNumerator = result.fractionNumerator + result.denominator * result.wholePart;

    const std::int64_t divisor =
        greatestCommonDivisor(result.fractionNumerator, result.denominator);
    result.divisor = divisor > 0 ? divisor : 1;
    result.simplifiedNumerator = result.fractionNumerator / result.divisor;
    result.simplifiedDenominator = result.denominator / result.divisor;
    result.simplifiedImproperNumerator =
        result.wholePart * result.simplifiedDenominator + result.simplifiedNumerator;
    return result;
}

float fractionCommonDenominator(float d1, float d2) {
    const std::optional<std::int64_t> a = wholeNumberOf(d1);
    const std::optional<std::int64_t> b = wholeNumberOf(d2);
    if (!a || !b)
        return 0;
    return static_cast<float>(lowestCommonMultiple(*a, *b));
}

QString fractionFactorLine(float factor1, float factor2) {
    // Going through the displayed text rounds the factor as the page shows it, and reading it back
    // drops trailing zeros: 2.6667 becomes 2.67.
    const auto shortest = [](float factor) {
        return vb::CStr(static_cast<float>(vb::Val(valueText(factor))));
    };
    return QStringLiteral("n1 = n1 × ") + shortest(factor1) + QStringLiteral(" : n2 = n2 × ") +
           shortest(factor2);
}

std::optional<MixedFraction> fractionMixedNumber(float numerator, float denominator) {
    if (denominator == 0)
        return std::nullopt;
    MixedFraction result;
    result.quotient = numerator / denominator;
    result.quotientText = valueText(result.quotient);

    // Magnitudes are divided, so a minus sign survives only in the quotient's text.
    const std::optional<std::int64_t> n = wholeNumberOf(std::fabs(numerator));
    const std::optional<std::int64_t> d = wholeNumberOf(std::fabs(denominator));
    // The optionals are tested before they are read, and the denominator cannot be 0 here because
    // that case has already returned.
    if (!n || !d || *n % *d == 0) {
        result.quotientOnly = true;
        return result;
    }
    const std::int64_t whole = *n / *d;
    const std::int64_t remainder = *n % *d;
    result.wholeText = whole == 0 ? QString() : valueText(whole);
    result.remainderText = valueText(remainder);
    result.denominatorText = valueText(*d);
    // For 14/4 the whole is 3 and the remainder 2, so the divisor 2 leaves 1/2.
    result.divisor = greatestCommonDivisor(remainder, *d);
    const std::int64_t simplifiedNumerator = remainder / result.divisor;
    const std::int64_t simplifiedDenominator = *d / result.divisor;
    result.simplifiedNumeratorText = valueText(simplifiedNumerator);
    result.simplifiedDenominatorText = valueText(simplifiedDenominator);
    // Compared with the original terms, not the remainder: 3/4 stays unflagged, but 7/4 is flagged
    // because its part 3/4 differs from it.
    result.showsSimplified = simplifiedNumerator != *n || simplifiedDenominator != *d;
    return result;
}

std::int32_t fractionPieRadiusStep(std::int16_t denominator) {
    if (denominator <= 0)
        return 0;
    // A denominator of 7 gives 51, not 51.43; from 720 upward the step rounds to 0.
    return vb::CLng(360.0f / static_cast<float>(denominator));
}

std::optional<QString> fractionQuotientText(float numerator, float denominator) {
    if (denominator == 0)
        return std::nullopt;
    // In ordinary form, the lesson being about decimals.
    return FormatOrdinary(vb::asShown(numerator) / vb::asShown(denominator));
}

std::optional<QString> fractionPercentText(float numerator, float denominator) {
    if (denominator == 0)
        return std::nullopt;
    const auto percent =
        static_cast<float>(vb::asShown(numerator) / vb::asShown(denominator) * 100.0);
    return valueText(percent) + QStringLiteral("%");
}

std::optional<QString> fractionDivisionAnswer(float p, float q) {
    const double top = vb::Val(vb::CStr(p));
    const double bottom = vb::Val(vb::CStr(q));
    // The zero test is made on the number read back from the text, since that is the divisor used.
    if (bottom == 0)
        return std::nullopt;
    return valueText(static_cast<float>(top / bottom));
}
