// A step's result in its operands' unit, then the change of unit.
#include "common/format/unit_change.h"

#include "common/format/carried_figures.h"
#include "platform/values/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QString joined(const QString& inUnit, const QString& shown) {
    return inUnit + QStringLiteral(" = ") + shown;
}

// A negative value whose text leads with a minus ("-2.80mV") is restated with a minus too
// ("-0.0028V"), not in FormatCarried's brackets, so that the two read alike.
template <typename Number>
QString restatedNumber(Number value, const QString& shown) {
    const int figures = FiguresShown(shown);
    if (value < 0 && shown.startsWith(u'-'))
        return u'-' + FormatCarried(-value, figures);
    return FormatCarried(value, figures);
}

// A Single holds seven significant figures: whole digits beyond them are its binary error.
constexpr int SingleWholeFigures = 7;

double magnitudeToFigures(double magnitude, int figures) {
    if (magnitude == 0)
        return 0;
    const double place = std::pow(10.0, std::floor(std::log10(magnitude)) - (figures - 1));
    return std::round(magnitude / place) * place;
}

// The number of a shown text ("795.55µA" 795.55) in the base unit, where its prefix is a power
// of a thousand that the value bears out; nothing for another change of unit (minutes, hours).
std::optional<double> shownInBaseUnit(double magnitude, const QString& shown) {
    const double number = std::fabs(ValueAsPrinted(shown));
    if (number == 0 || magnitude == 0)
        return std::nullopt;
    const double scale = std::pow(1000.0, std::round(std::log10(magnitude / number) / 3));
    const double inBase = number * scale;
    if (std::fabs(inBase - magnitude) > 0.01 * magnitude)
        return std::nullopt;
    return inBase;
}

// A magnitude with `figures` significant figures, no more and no fewer than it has (trailing
// zeros of decimals dropped): in plain decimals as every number a learner reads, or in exponent
// form beyond them (below a millionth, 1.2E-10, and from 10^15 up).
QString figuresNumber(double magnitude, int figures) {
    if (magnitude == 0)
        return QStringLiteral("0");
    if (magnitude < 1e-6 || magnitude >= 1e15)
        return ExponentWithFigures(magnitude, figures);
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    QString text = QString::number(magnitude, 'f', std::max(0, figures - 1 - exponent));
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

} // namespace

bool IsInUnit(const QString& formatted, QStringView unit) {
    if (!formatted.endsWith(unit))
        return false;
    const qsizetype before = formatted.size() - unit.size() - 1;
    if (before < 0)
        return false;
    const QChar last = formatted.at(before);
    return last.isDigit() || last == QLatin1Char(')') || last == QLatin1Char('.');
}

QString FormatUnitChange(double value, QStringView unit, const QString& shown) {
    if (!std::isfinite(value) || IsInUnit(shown, unit))
        return shown;
    return joined(restatedNumber(value, shown) + unit.toString(), shown);
}

QString FormatRoundedUnitChange(double value, QStringView unit, const QString& shown) {
    // Nothing is 0 in every unit: "0µA" needs no restating.
    if (!std::isfinite(value) || value == 0 || IsInUnit(shown, unit))
        return shown;
    const double magnitude = std::fabs(value);
    const int figures = std::max(FiguresShown(shown), LeastCarriedFigures);
    const int wholeDigits =
        magnitude < 1 ? 0 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    double restated = magnitude;
    int restatedFigures = figures;
    if (wholeDigits >= figures) {
        // Whole digits past the figures shown are read as they stand: to the units, up to a
        // Single's seven figures (1951R = 1.95k, not 1950R).
        restatedFigures = std::min(wholeDigits, SingleWholeFigures);
        restated = magnitudeToFigures(magnitude, restatedFigures);
    } else if (const std::optional<double> inBase = shownInBaseUnit(magnitude, shown)) {
        // The shown number itself in the base unit, so that the change of unit holds as printed
        // (795.55µA is 0.00079555A, whichever way the value's own rounding would tip).
        restated = *inBase;
    } else {
        restated = magnitudeToFigures(magnitude, figures);
    }
    const QString number = figuresNumber(restated, restatedFigures);
    const bool minus = value < 0;
    const QString signedNumber = !minus                   ? number
                                 : shown.startsWith(u'-') ? u'-' + number
                                                          : QStringLiteral("(-") + number + u')';
    return joined(signedNumber + unit.toString(), shown);
}

QString FormatRoundedUnitChangeOfSingle(float value, QStringView unit, const QString& shown) {
    return FormatRoundedUnitChange(vb::asShown(value), unit, shown);
}

QString FormatUnitChangeOfSingle(float value, QStringView unit, const QString& shown) {
    if (!std::isfinite(value) || IsInUnit(shown, unit))
        return shown;
    return joined(restatedNumber(value, shown) + unit.toString(), shown);
}
