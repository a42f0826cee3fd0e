#include "common/format/entered_figures.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Whether two values agree to the figures a Single holds: most pages keep an entry as a Single,
// whose further digits (1.00100004 for 1.001) are no figures of the entry.
bool readsAs(double shown, double value) {
    return std::fabs(shown - value) <= 1e-7 * std::fabs(value);
}

// The number written with the fewest decimals, no fewer than `leastDecimals`, that reads back
// as the number itself.
QString decimalsEnough(double number, int leastDecimals) {
    constexpr int MostDecimals = 15;
    QString text = QString::number(number, 'f', leastDecimals);
    for (int decimals = leastDecimals; decimals <= MostDecimals; ++decimals) {
        text = QString::number(number, 'f', decimals);
        if (readsAs(text.toDouble(), number))
            break;
    }
    return text;
}

} // namespace

QString WithEnteredFigures(const QString& formatted, double entered) {
    static const QRegularExpression numberInText(
        QStringLiteral(R"(^([^\d(-]*)(\(?-?)(\d+)(?:\.(\d+))?(?![\d.]|E[+-]?\d))"));
    const QRegularExpressionMatch match = numberInText.match(formatted);
    if (!match.hasMatch() || entered == 0 || !std::isfinite(entered))
        return formatted;
    const QString decimals = match.captured(4);
    const double shown =
        (match.captured(3) + u'.' + (decimals.isEmpty() ? QStringLiteral("0") : decimals))
            .toDouble();
    if (shown == 0)
        return formatted;
    // The prefix the text is written in: a power of ten between the entry and its number.
    const double scale = std::pow(10.0, std::round(std::log10(std::fabs(entered) / shown)));
    const double number = std::fabs(entered) / scale;
    // Only a text that is the entry rounded at that prefix is given its figures: a unit that is
    // no power of ten of the entry's (90 seconds as "1.50mins") is its own form.
    const double halfUnit = 0.5 * std::pow(10.0, -static_cast<double>(decimals.size()));
    if (readsAs(shown, number) || std::fabs(number - shown) > halfUnit * (1 + 1e-9))
        return formatted;
    return match.captured(1) + match.captured(2) +
           decimalsEnough(number, static_cast<int>(decimals.size())) +
           formatted.mid(match.capturedEnd(0));
}
