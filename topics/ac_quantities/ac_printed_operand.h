// The operands the AC pages' worked steps print, each with the value a learner types for it:
// a step's result is worked from these values, so that it holds for the numbers as printed.
#pragma once

#include "common/format/carried_operand.h"

#include <QString>
#include <cmath>
#include <concepts>

struct PrintedOperand {
    QString text;
    double value = 0; // what `text` reads as; a value without a finite value is kept as it is
};

// The operand `text` printed for `value`.
inline PrintedOperand printedOperand(const QString& text, double value) {
    return {text, std::isfinite(value) ? ValueAsPrinted(text) : value};
}

// The value rounded to `figures` significant figures, halves away from zero.
inline double roundedToFigures(double value, int figures) {
    if (value == 0 || !std::isfinite(value))
        return value;
    const int decade = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const double scale = std::pow(10.0, figures - 1 - decade);
    const double rounded = std::round(value * scale) / scale;
    return std::isfinite(rounded) ? rounded : value;
}

// A value with more figures than a Single holds, each written out (FormatCarried takes a text
// within a Single's reach of the value for the value itself: 1779.17 for 1779.1747301663).
inline QString longFigures(double value, int figures) {
    if (!std::isfinite(value))
        return FormatCarried(value, figures);
    const QString digits = QString::number(std::fabs(value), 'g', figures).toUpper();
    return value < 0 ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
}

// A value carried with `figures` significant figures (at least three). Where that shows eight
// or more figures of a value that seven round to a short number ("500000.01" for 500000.0082),
// it shows the seven: the eighth would read as a Single's binary error.
inline PrintedOperand carriedWithFigures(double value, int figures) {
    const QString text = figures <= 7 ? FormatCarried(value, figures) : longFigures(value, figures);
    const double seven = roundedToFigures(value, 7);
    if (figures >= 8 && seven == roundedToFigures(value, 4))
        return printedOperand(FormatCarried(seven, 7), value);
    return printedOperand(text, value);
}

// An earlier result carried into a step whose result prints as `resultText`: a figure more than
// that result shows, so that the result worked from it reads as the page shows it elsewhere.
inline PrintedOperand carriedOperand(double value, const QString& resultText) {
    return carriedWithFigures(value, FiguresShown(resultText) + 1);
}
// The same of a result stored as a Single: carried as the number it stands for, its seven
// figures (2000000000, not the 1999999872 the Single holds).
template <std::same_as<float> Single>
PrintedOperand carriedOperand(Single value, const QString& resultText) {
    return carriedWithFigures(roundedToFigures(value, 7), FiguresShown(resultText) + 1);
}

// An entry with every figure it was typed with (0.4567, not 0.46), in the page's own form where
// that shows them (2.50, 100).
inline PrintedOperand entryOperand(float entry) {
    return printedOperand(FormatCarried(entry, 7), entry);
}
