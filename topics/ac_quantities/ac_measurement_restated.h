// One text for each worked quantity of the AC and inductor pages: a result restated in its base
// unit reads with exactly the figures of its unit text, in plain digits, and a later step is
// worked from that number as printed, so that the page never shows one quantity two ways
// ("0.01667" in one line and "0.0167" in the next, "= 0.90" in the picture and "= 0.902" below).
#pragma once

#include "common/format/carried_operand.h"

#include <QString>
#include <cmath>

namespace one_text {

// Plain digits reach no further than this many places after the point; a smaller number would
// be a row of zeros before its figures, so it is written in exponent form instead.
inline constexpr int MostPlainDecimals = 9;
// Nor to this many figures before it.
inline constexpr int MostPlainWholeFigures = 12;

// The digits of a number with its point moved `places` to the right (left where negative):
// ("13.61", -3) "0.01361", ("2.5", 1) "25".
inline QString movedPoint(const QString& digits, int places) {
    const qsizetype point = digits.indexOf(u'.');
    QString figures = digits;
    figures.remove(u'.');
    const qsizetype wholeLength = (point < 0 ? digits.size() : point) + places;
    QString moved;
    if (wholeLength <= 0)
        moved = QStringLiteral("0.") + QString(-wholeLength, u'0') + figures;
    else if (wholeLength >= figures.size())
        moved = figures + QString(wholeLength - figures.size(), u'0');
    else
        moved = figures.left(wholeLength) + u'.' + figures.mid(wholeLength);
    while (moved.size() > 1 && moved.startsWith(u'0') && moved.at(1) != u'.')
        moved.remove(0, 1);
    return moved;
}

// The base-unit number of a result whose unit text is `resultText`, the same figures in plain
// digits: 0.01361 for 13.61ms, 0.00016667 for 166.67µs (not 0.0001666667), 0.00005 for 50µs
// (not 5E-05), 0.5 for an exact 500mA. Empty where plain digits would run past
// MostPlainDecimals places or MostPlainWholeFigures figures, where the figures end above the
// units of a whole number (28.29kV of 28288.4 is not 28290), or where the text is in exponent
// form or has no number (an infinity reads "undefined" in its unit text alone).
inline QString plainNumber(double value, const QString& resultText) {
    if (!std::isfinite(value) || resultText.contains(u'E'))
        return {};
    QString text = resultText.trimmed();
    bool negative = false;
    while (text.startsWith(u'(') || text.startsWith(u'-')) {
        negative = negative || text.startsWith(u'-');
        text.remove(0, 1);
    }
    qsizetype end = 0;
    while (end < text.size() && (text.at(end).isDigit() || text.at(end) == u'.'))
        ++end;
    const QString digits = text.left(end);
    if (digits.isEmpty() || !digits.at(0).isDigit())
        return {};
    const double number = ValueAsPrinted(digits);
    if (number == 0)
        return value == 0 ? QStringLiteral("0") : QString();
    const double ratio = std::fabs(value) / number;
    const int places = static_cast<int>(std::lround(std::log10(ratio)));
    if (!(std::fabs(ratio / std::pow(10.0, places) - 1) < 0.01))
        return {};
    QString moved = movedPoint(digits, places);
    const qsizetype point = moved.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : moved.size() - point - 1;
    const qsizetype whole = point < 0 ? moved.size() : point;
    const bool exact =
        std::fabs(ValueAsPrinted(moved) - std::fabs(value)) <= 1e-9 * std::fabs(value);
    if (decimals > MostPlainDecimals || whole > MostPlainWholeFigures ||
        (places > 0 && decimals == 0 && !exact))
        return {};
    // The carried form where it reads as this same number (533.80, 0.50, 62.80).
    const QString carried = FormatCarried(std::fabs(value), FiguresShown(resultText));
    if (!carried.contains(u'E') && ValueAsPrinted(carried) == ValueAsPrinted(moved))
        moved = carried;
    // A value exactly that short drops the zeros that would read as rounded figures.
    else if (exact && point >= 0) {
        while (moved.endsWith(u'0'))
            moved.chop(1);
        if (moved.endsWith(u'.'))
            moved.chop(1);
    }
    return negative ? QStringLiteral("(-") + moved + QLatin1Char(')') : moved;
}

// A result as a later step reads it: its base-unit number as printed, or, where that is left
// out, the value rounded to the figures its unit text shows.
struct Shown {
    QString number; // the operand text a later step prints for it
    double value = 0;
};
inline Shown shown(double value, const QString& resultText) {
    const QString number = plainNumber(value, resultText);
    if (!number.isEmpty())
        return {number, ValueAsPrinted(number)};
    if (!std::isfinite(value))
        return {FormatCarried(value), value};
    const int figures = std::max(1, FiguresShown(resultText));
    QString carried = FormatCarried(value, figures);
    // An exponent form with more figures than the result shows is cut to them (4.68E-09 for
    // 4.68nA, not 4.683402E-09).
    if (carried.contains(u'E') && FiguresShown(carried) > figures) {
        const QString digits = QString::number(std::fabs(value), 'E', figures - 1);
        carried = value < 0 ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
    }
    return {carried, ValueAsPrinted(carried)};
}

// "= 0.00016667 = 166.67µs": a line whose expression stands apart from it (below a fraction
// bar) ends with this. A calculator gives the base-unit number, so it stands before the unit
// text wherever the two read as different numbers; where plain digits leave it out, the number
// a later step reads ("= 56577.09 = 56.58kV", "= 1000 = 16.67mins", "= 1E-11 = 10ps"). A text
// that already reads as the number (25V, 1.2E-29A), or a step without a value, ends alone.
inline QString restatedEnding(double value, const QString& resultText) {
    QString number = plainNumber(value, resultText);
    if (number.isEmpty() && std::isfinite(value)) {
        number = shown(value, resultText).number;
        if (ValueAsPrinted(number) == ValueAsPrinted(resultText))
            number.clear();
    }
    if (number.isEmpty() || number == resultText)
        return QStringLiteral("= ") + resultText;
    return QStringLiteral("= ") + number + QStringLiteral(" = ") + resultText;
}

// " = 0.00016667 = 166.67µs", to follow an expression on the same line.
inline QString restated(double value, const QString& resultText) {
    return QLatin1Char(' ') + restatedEnding(value, resultText);
}

} // namespace one_text
