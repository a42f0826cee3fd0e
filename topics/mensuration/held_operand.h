// An operand carried into a worked step with the figures the step needs: a learner works the
// step from the operand as printed, and must reach the result as printed.
//
// The usual carried operand (FormatCarriedFor) shows as many figures as the result. Near a
// rounding edge that is not enough: 1250 / 4.706² is 56.44, where the page, working with d in
// full, prints 56.45. The operand then shows a figure more, and more again, until the step
// holds (1250 / 4.70588² = 56.45).
#pragma once

#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

// Half a unit of the last digit of the first number in a printed text, in that number's own
// terms: "56.45" 0.005, "200" 0.5, "6.06218E-30" 5E-36, "(-7.16)" 0.005. The unit after the
// number is not read: "48.50m²" is 0.005 (of square metres).
inline double HalfUnitOfLastDigit(const QString& printed) {
    qsizetype at = 0;
    while (at < printed.size() && !printed.at(at).isDigit() && printed.at(at) != u'.')
        ++at;
    int decimals = 0;
    bool afterPoint = false;
    for (; at < printed.size(); ++at) {
        const QChar c = printed.at(at);
        if (c == u'.' && !afterPoint)
            afterPoint = true;
        else if (c.isDigit())
            decimals += afterPoint ? 1 : 0;
        else
            break;
    }
    int exponent = 0;
    if (at + 1 < printed.size() && (printed.at(at) == u'E' || printed.at(at) == u'e')) {
        QString digits;
        for (qsizetype e = at + 1; e < printed.size(); ++e) {
            const QChar c = printed.at(e);
            if (c.isDigit() || (digits.isEmpty() && (c == u'+' || c == u'-')))
                digits += c;
            else
                break;
        }
        exponent = digits.toInt();
    }
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// Whether a value worked from printed numbers reads as `printed` (the result's number, as it
// stands on the line) once rounded to the figures it shows. A hair inside the half unit, so
// that a step that lands on the rounding edge is not taken for one that holds.
inline bool WorksOutAs(double worked, const QString& printed) {
    const double half = HalfUnitOfLastDigit(printed);
    return std::isfinite(worked) &&
           std::fabs(worked - ValueAsPrinted(printed)) <= half * (1 - 1e-9);
}

// The most figures a carried operand is given to hold its step.
inline constexpr int MostHeldFigures = 10;

// `value` rounded to `figures` significant figures in plain decimals, a negative one bracketed
// ("4188.7902", "(-0.0012346)"): for a value worked in double, where FormatCarried keeps to
// the seven figures a Single holds (4188.79 for 4188.7902047). Empty where plain decimals do
// not serve (no finite value, or figures that would fall left of the point).
inline QString PlainFigures(double value, int figures) {
    if (!std::isfinite(value) || value == 0)
        return {};
    const int decimals = figures - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (decimals < 0 || decimals > 15)
        return {};
    const QString text = QString::number(std::fabs(value), 'f', decimals);
    return value < 0 ? QStringLiteral("(-") + text + u')' : text;
}

// The operand text of `value`, with at least `leastFigures` figures (and never fewer than
// FormatCarried gives), and as many more as `step`, worked from the operand as printed, needs
// to reach `printedResult` (the result's number as the line prints it, in the terms `step`
// gives it). `step` takes the operand's value as printed and gives the result.
template <typename Step>
QString FormatHeldOperand(double value, int leastFigures, const QString& printedResult, Step step) {
    QString text = FormatCarried(value, leastFigures);
    // A Single's figures beyond its seventh are its binary error (9.8100004 for 9.81): only a
    // value worked in double is given them.
    const bool single = static_cast<double>(static_cast<float>(value)) == value;
    for (int figures = leastFigures;
         figures <= MostHeldFigures && !WorksOutAs(step(ValueAsPrinted(text)), printedResult);
         ++figures) {
        // FormatCarried keeps to a Single's seven figures; a value worked in double may need
        // more (25 × 4188.79 is 104719.75, where 2 × π × 1000/1.50 gives 104719.76).
        const QString carried = FormatCarried(value, figures);
        const QString plain = single ? QString() : PlainFigures(value, figures);
        const QString next = FiguresShown(carried) >= figures || plain.isEmpty() ? carried : plain;
        if (ValueAsPrinted(next) != ValueAsPrinted(text))
            text = next;
    }
    return text;
}

// The terms of a sum carried into its line, each as `printed` writes it (as the lines above
// show it) where the sum worked from them gives `printedResult` (the true result's number as
// the line prints it), else all with the fewest further figures that do: the result stays the
// true one, and the terms show what it is worked from ("3.1415927E+40 × 2 = 6.283185E+40",
// where 3.141593E+40 × 2 would give 6.283186E+40). `sum` takes the terms' values as printed.
template <std::size_t N, typename Printed, typename Sum>
std::array<QString, N> FormatHeldTerms(const std::array<double, N>& terms, Printed printed,
                                       const QString& printedResult, Sum sum) {
    std::array<QString, N> texts;
    int least = MostHeldFigures + 7;
    for (std::size_t k = 0; k < N; ++k) {
        texts[k] = printed(terms[k]);
        least = std::min(least, FiguresShown(texts[k]));
    }
    const auto holds = [&] {
        std::array<double, N> values{};
        for (std::size_t k = 0; k < N; ++k)
            values[k] = ValueAsPrinted(texts[k]);
        return WorksOutAs(sum(values), printedResult);
    };
    for (int figures = least + 1; figures <= 17 && !holds(); ++figures)
        for (std::size_t k = 0; k < N; ++k) {
            // A term printed exactly keeps its text (1E-06, not 0.00000100).
            if (terms[k] == 0 || FiguresShown(texts[k]) >= figures ||
                ValueAsPrinted(texts[k]) == terms[k])
                continue;
            const QString plain = PlainFigures(terms[k], figures);
            texts[k] = plain.isEmpty() ? ExponentWithFigures(terms[k], figures) : plain;
        }
    return texts;
}

// The size, in the page's base unit, of the unit a printed result ends in: the first of
// `units` (suffix and size, the longer suffixes first) that the text ends with, else 1.
// FormatLength's "8.73cm" is 1 and "1.50m" 100 of {{"km", 1e5}, {"cm", 1}, {"mm", 0.1},
// {"m", 100}}.
inline double SizeOfPrintedUnit(const QString& printed,
                                std::initializer_list<std::pair<const char*, double>> units) {
    for (const auto& [suffix, size] : units)
        if (printed.endsWith(QString::fromUtf8(suffix)))
            return size;
    return 1;
}
