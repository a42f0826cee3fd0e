// The figures of a worked result's text, given to the numbers that lead to it: the
// " = 0.31847 = 318.47mA" that restates it in its base unit, and an operand carried into it.
#pragma once

#include "common/format/carried_operand.h"

#include <QString>
#include <algorithm>
#include <cmath>

// "= number = text": the number is the result in its base unit with as many significant
// figures as `resultText` shows, so that the two read as the same value ("0.32 = 318.47mA"
// does not: 0.32 is 320mA). This form ends a line whose expression stands apart from it
// (below a fraction bar, or in a separate text).
inline QString FormatRestatedEnding(double value, const QString& resultText) {
    return QStringLiteral("= ") + FormatCarried(value, FiguresShown(resultText)) +
           QStringLiteral(" = ") + resultText;
}

// " = number = text", to follow an expression on the same line.
inline QString FormatRestated(double value, const QString& resultText) {
    return QLatin1Char(' ') + FormatRestatedEnding(value, resultText);
}

// An earlier result carried into a step whose result prints as `resultText`, with as many
// significant figures as that text shows (at least three).
inline QString FormatCarriedFor(double value, const QString& resultText) {
    return FormatCarried(value, FiguresShown(resultText));
}

// The same of a Single: its number is the one the Single stands for (FormatCarried of a Single).
template <std::same_as<float> Single>
QString FormatRestatedEnding(Single value, const QString& resultText) {
    return QStringLiteral("= ") + FormatCarried(value, FiguresShown(resultText)) +
           QStringLiteral(" = ") + resultText;
}
template <std::same_as<float> Single>
QString FormatRestated(Single value, const QString& resultText) {
    return QLatin1Char(' ') + FormatRestatedEnding(value, resultText);
}
template <std::same_as<float> Single>
QString FormatCarriedFor(Single value, const QString& resultText) {
    return FormatCarried(value, FiguresShown(resultText));
}

// An earlier result, stored as a Single, carried into a step with a figure more than the step's
// result shows, so that working the step from the printed numbers gives that result.
inline QString FormatCarriedSingle(float value, const QString& resultText) {
    return FormatCarried(value, FiguresShown(resultText) + 1);
}

// A term carried into a sum or difference whose result prints as `resultText`: a figure more
// than the result shows, and as many more as the term is decades larger than the result, so
// that the difference of two close terms still holds ("0.000890 - 0.000880 = 1E-05").
inline int FiguresOfCarriedTerm(double term, double result, const QString& resultText) {
    const auto decade = [](double value) {
        return value == 0 || !std::isfinite(value)
                   ? 0
                   : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    };
    const int larger = std::max(0, decade(term) - decade(result));
    return FiguresShown(resultText) + 1 + larger;
}
inline QString FormatCarriedTerm(double term, double result, const QString& resultText) {
    return FormatCarried(term, FiguresOfCarriedTerm(term, result, resultText));
}
// The same of a Single term: its number is the one the Single stands for.
template <std::same_as<float> Single>
QString FormatCarriedTerm(Single term, double result, const QString& resultText) {
    return FormatCarried(term, FiguresOfCarriedTerm(term, result, resultText));
}
