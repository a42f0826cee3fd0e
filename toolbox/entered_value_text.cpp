// Entered values with their own figures.
#include "toolbox/entered_value_text.h"

#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"

#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// The most significant figures an entry is shown with: a double's own digits end there.
constexpr int MostEnteredFigures = 15;
// The figures a value shows that was not typed with fewer: a Single's.
constexpr int UntypedFigures = 7;
// The longest plain number an entry is written as: a double's figures with the point before
// them. A tinier value in plain digits would be a row of zeros wider than a field or a result's
// name (1.175494E-38° has 45 zeros before its figures), so it takes the exponent form.
constexpr qsizetype LongestPlainEntry = MostEnteredFigures + 2;

// A unit text split into its sign, its number and what follows the number: "(-4.70)k" gives
// "(-", "4.70", ")k"; "-5mV" gives "-", "5", "mV".
struct UnitText {
    QString before;
    QString number;
    QString after;
};

std::optional<UnitText> splitUnitText(const QString& formatted) {
    static const QRegularExpression form(QStringLiteral("^(\\(?-?)(\\d+(?:\\.\\d+)?)([^\\dE]*)$"));
    const QRegularExpressionMatch match = form.match(formatted);
    if (!match.hasMatch())
        return std::nullopt;
    return UnitText{match.captured(1), match.captured(2), match.captured(3)};
}

// The power of a thousand the text's prefix stands for: the ratio of the value to the number
// it prints, to the nearest power of a thousand. Nothing where that ratio is no such power
// (a text in minutes or hours, or in metres of a value in centimetres).
std::optional<double> prefixScale(double number, double value) {
    if (number == 0 || value == 0)
        return 1.0;
    const double decades = std::log10(std::fabs(value / number));
    const double thousands = std::round(decades / 3);
    if (std::fabs(decades - 3 * thousands) > 0.5)
        return std::nullopt;
    return std::pow(1000.0, thousands);
}

// How far the ratio of a value to the number a unit's text prints may stray from the unit's own
// scale, in decades: the number's rounding to two decimals moves it by half a percent at most.
constexpr double ScaleTolerance = 0.01;

// The scale of a unit that is no power of a thousand of the value's: a power of ten (metres or
// kilometres of centimetres) or a minute or an hour of seconds. Nothing for any other.
struct OtherUnitScale {
    double scale;
    bool decimal; // a power of ten, in which every entry has its figures
};
std::optional<OtherUnitScale> otherUnitScale(double number, double value) {
    if (number == 0 || value == 0)
        return std::nullopt;
    const double decades = std::log10(std::fabs(value / number));
    if (std::fabs(decades - std::round(decades)) <= ScaleTolerance)
        return OtherUnitScale{std::pow(10.0, std::round(decades)), true};
    for (const double sexagesimal : {60.0, 3600.0}) {
        if (std::fabs(decades - std::log10(sexagesimal)) <= ScaleTolerance)
            return OtherUnitScale{sexagesimal, false};
    }
    return std::nullopt;
}

// The significant figures of the shortest decimal that reads as the value, or nothing where it
// needs more than a typed entry has.
std::optional<int> typedFigures(double value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            std::fabs(value), std::chars_format::scientific);
    if (error != std::errc())
        return std::nullopt;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::string_view mantissa = text.substr(0, text.find('e'));
    int figures = 0;
    for (const char c : mantissa)
        figures += (c >= '0' && c <= '9') ? 1 : 0;
    if (figures > MostEnteredFigures)
        return std::nullopt;
    return figures;
}

// A unit of the last decimal a printed number shows: "0.01" 0.01, "4.70" 0.01, "1" 1.
double decimalUnit(const QString& number) {
    const qsizetype point = number.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : number.size() - point - 1;
    return std::pow(10.0, -static_cast<double>(decimals));
}

} // namespace

QString withEnteredFigures(double value, const UnitFormatter& format) {
    QString formatted = format(value);
    if (!std::isfinite(value) || value == 0)
        return formatted;
    std::optional<UnitText> parts = splitUnitText(formatted);
    if (!parts.has_value())
        return formatted;
    // A value printed as 0 says nothing of its prefix's power: it is worked in the base unit
    // only when the text is in the base unit ("0.00°"), not in a prefix of it ("0µV").
    // Rounded to 0 it may have lost its sign too ("0.00°" for -0.001°): it takes the sign as
    // the formatter writes a negative number ("-1°", "(-1)").
    const bool printedZero = parts->number.toDouble() == 0;
    if (printedZero) {
        const std::optional<UnitText> base = splitUnitText(format(value < 0 ? -1.0 : 1.0));
        const std::optional<UnitText> positive = splitUnitText(format(1.0));
        const bool inBaseUnit = base.has_value() && positive.has_value() &&
                                (parts->after == base->after || parts->after == positive->after);
        if (!inBaseUnit)
            return formatted;
        parts->before = base->before;
        parts->after = base->after;
    }
    std::optional<double> scale = prefixScale(parts->number.toDouble(), value);
    // A value with no short decimal (a result, or an entry held in binary) shows seven figures.
    std::optional<int> figures = typedFigures(value).value_or(UntypedFigures);
    bool rounded = false; // the printed number found a rounding of the value below
    if (!scale.has_value()) {
        const std::optional<OtherUnitScale> other = otherUnitScale(parts->number.toDouble(), value);
        if (!other.has_value())
            return formatted;
        scale = other->scale;
        if (!other->decimal && !printedZero) {
            const double printed = parts->number.toDouble();
            const double scaled = std::fabs(value) / *scale;
            if (std::fabs(printed - scaled) <= 1e-13 * scaled ||
                std::fabs(printed - scaled) > decimalUnit(parts->number))
                return formatted;
            rounded = true;
            // 1.125 hours has its figures in hours; 12345 seconds (3.4291666... hours) has them
            // only in seconds, the unit the value is held in.
            figures = typedFigures(scaled);
            if (!figures.has_value()) {
                const std::optional<UnitText> base = splitUnitText(format(value < 0 ? -1.0 : 1.0));
                if (!base.has_value())
                    return formatted;
                parts->before = base->before;
                parts->after = base->after;
                scale = 1.0;
                figures = typedFigures(value).value_or(UntypedFigures);
            }
        }
    }
    if (!rounded) {
        const double printed = parts->number.toDouble();
        const double scaled = std::fabs(value) / *scale;
        // The printed number at least as long as the entry reads as it: 4.70 is 4.7.
        if (std::fabs(printed - scaled) <= 1e-13 * scaled)
            return formatted;
        // A text that is no rounding of the value (a code, a count in another base) is its
        // own. A rounding lies within a unit of its last decimal, however far that is from the
        // value itself: 0.0053° is printed "0.01°" and 0.001° "0.00°", and both need figures.
        if (std::fabs(printed - scaled) > decimalUnit(parts->number))
            return formatted;
    }
    if (!printedZero && std::fabs(value) / *scale < 1 && *scale > 1e-12) {
        // The formatter took the next prefix for the value's rounding (999.996 is "1k"): the
        // prefix of a value a little smaller is the value's own.
        const QString ownPrefix = format(value * 0.99);
        parts = splitUnitText(ownPrefix);
        if (!parts.has_value())
            return formatted;
        scale = prefixScale(parts->number.toDouble(), value);
        if (!scale.has_value())
            return formatted;
    }
    const double magnitude = std::fabs(value) / *scale;
    const int wholeDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    QString digits = QString::number(magnitude, 'f', std::max(0, *figures - wholeDigits));
    if (digits.size() > LongestPlainEntry)
        return parts->before + ExponentWithFigures(magnitude, *figures) + parts->after;
    if (digits.contains(u'.')) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    return parts->before + digits + parts->after;
}

double valueAsShownIn(const QString& formatted, double value) {
    const std::optional<UnitText> parts = splitUnitText(formatted);
    if (!parts.has_value())
        return value;
    const double number = parts->number.toDouble();
    const std::optional<double> scale = prefixScale(number, value);
    if (!scale.has_value())
        return value;
    return std::copysign(number * *scale, value);
}

QString enteredNumber(double value) {
    return withEnteredFigures(value, [](double v) { return FormatValue(v, 0); });
}

int figuresToHoldStep(int least, const std::function<bool(int figures)>& holds) {
    for (int figures = std::max(least, LeastCarriedFigures); figures < MostEnteredFigures;
         ++figures) {
        if (holds(figures))
            return figures;
    }
    return MostEnteredFigures;
}
