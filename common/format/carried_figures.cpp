// How many figures an operand carried into a worked line needs.
#include "common/format/carried_figures.h"

#include "common/format/carried_operand.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The significant figures a Single holds.
constexpr int FiguresOfASingle = 7;

// Half a unit of the printed number's last digit: "4.68" 0.005, "7300" 0.5, "1.5E-08" 5E-10.
double halfUnitOfLastDigit(const QString& printed) {
    static const QRegularExpression number(QStringLiteral("(\\d*)(?:\\.(\\d*))?(?:E([+-]?\\d+))?"));
    QRegularExpressionMatchIterator matches = number.globalMatch(printed);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.captured(1).isEmpty() && match.captured(2).isEmpty())
            continue;
        const int decimals = static_cast<int>(match.captured(2).size());
        const int exponent = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
        return 0.5 * std::pow(10.0, exponent - decimals);
    }
    return 0.5;
}

// Below this magnitude a number a learner reads is written in exponent form, as every small
// result is (8.105612E-07, not 0.0000008105612); from 10^15 up as well.
constexpr double SmallestPlainCarried = 1e-6;
constexpr double LargestPlainCarried = 1e15;

// The value with `figures` significant figures, trailing zeros dropped. FormatCarried reads a
// value within a Single's rounding of a short text as that text; a difference of two close
// squares needs the figures beyond it.
QString textWithFigures(double value, int figures) {
    const double magnitude = std::fabs(value);
    if (figures < FiguresOfASingle || magnitude == 0 || !std::isfinite(value))
        return FormatCarried(value, figures);
    if (magnitude < SmallestPlainCarried || magnitude >= LargestPlainCarried)
        return ExponentWithFigures(value, figures);
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    QString text = QString::number(magnitude, 'f', std::max(0, figures - 1 - exponent));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return value < 0 ? QStringLiteral("(-") + text + u')' : text;
}

} // namespace

QString ExponentWithFigures(double value, int figures) {
    const QString text = QString::number(std::fabs(value), 'E', figures - 1);
    const qsizetype e = text.indexOf(u'E');
    QString mantissa = text.left(e);
    while (mantissa.contains(u'.') && mantissa.endsWith(u'0'))
        mantissa.chop(1);
    if (mantissa.endsWith(u'.'))
        mantissa.chop(1);
    const QString magnitude = mantissa + text.mid(e);
    return value < 0 ? QStringLiteral("(-") + magnitude + u')' : magnitude;
}

bool readsAsWorked(const QString& printed, double worked) {
    if (!std::isfinite(worked))
        return false;
    const double shown = ValueAsPrinted(printed);
    // A hair over half a unit: the double's own error in working the step.
    const double allowed = halfUnitOfLastDigit(printed) * (1 + 1e-9) +
                           1e-15 * std::max(std::fabs(shown), std::fabs(worked));
    return std::fabs(shown - worked) <= allowed;
}

std::optional<QString> carriedWhere(double value, int fewest, int most,
                                    const std::function<bool(const QString&)>& holds) {
    for (int figures = std::max(fewest, LeastCarriedFigures); figures <= most; ++figures) {
        const QString text = textWithFigures(value, figures);
        if (holds(text))
            return text;
    }
    return std::nullopt;
}

QString carriedWhere(double value, int fewest, const std::function<bool(const QString&)>& holds) {
    constexpr int MostFigures = 17;
    if (const auto text = carriedWhere(value, fewest, FiguresOfASingle, holds))
        return *text;
    if (const auto text = carriedWhere(value, FiguresOfASingle + 1, MostFigures, holds))
        return *text;
    return textWithFigures(value, MostFigures);
}
