// How many figures an earlier result needs where a worked line carries it into a step.
//
// A learner checks a step by typing its printed operands into a calculator: "V2 = 0.04683 × 314
// = 14.71V" does not hold (0.04683 × 314 is 14.70), though 0.04683 is the current to four
// figures and 14.71 the true voltage. These pages keep their true results and carry each
// operand with the fewest figures, from the result's own up, that make the step hold as printed
// ("0.046834 × 314 = 14.71V"). An operand that is exact with fewer figures reads as itself.
#pragma once

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "platform/values/number_text.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

// In a namespace of their own: other areas name helpers of their own alike.
namespace reactive_steps {

// Beyond these a double's own figures would be printed: a step that still does not hold is
// worked from a result on the edge of a rounding, and its operands stop here.
inline constexpr int MostCarriedFigures = 15;

// The fewest figures, from `least` up (and never fewer than a carried operand's three), with
// which `holds(figures)` is true: the caller builds each carried operand of its steps with that
// many figures and says whether every step then gives its printed result.
template <typename Holds>
int figuresThatHold(int least, Holds holds) {
    for (int figures = std::max(least, LeastCarriedFigures); figures < MostCarriedFigures;
         ++figures) {
        if (holds(figures))
            return figures;
    }
    return MostCarriedFigures;
}

// An earlier result carried with `figures` significant figures: FormatCarried's text, and
// beyond the figures that reads within a millionth of the value (where FormatCarried stops),
// the value rounded to them, trailing zeros dropped ("3291.13245", "1.5923571E-31").
inline QString withFigures(double value, int figures) {
    const QString text = FormatCarried(value, figures);
    if (!std::isfinite(value) || value == 0 || FiguresShown(text) >= figures ||
        ValueAsPrinted(text) == value)
        return text;
    const double magnitude = std::fabs(value);
    QString digits;
    if (text.contains(QLatin1Char('E'))) {
        digits = QString::number(magnitude, 'E', figures - 1);
        const qsizetype e = digits.indexOf(QLatin1Char('E'));
        QString mantissa = digits.left(e);
        while (mantissa.contains(QLatin1Char('.')) && mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(QLatin1Char('.')))
            mantissa.chop(1);
        const int exponent = digits.mid(e + 1).toInt();
        digits = mantissa + QLatin1Char('E') +
                 (exponent < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
                 QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    } else {
        const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        digits = QString::number(magnitude, 'f', std::max(0, figures - 1 - exponent));
        while (digits.contains(QLatin1Char('.')) && digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(QLatin1Char('.')))
            digits.chop(1);
    }
    return value < 0 ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
}

// The value an operand carried with `figures` significant figures reads as.
inline double carriedValue(double value, int figures) {
    if (!std::isfinite(value))
        return value;
    return ValueAsPrinted(withFigures(value, figures));
}

// An entry as the learner typed it, as a double: 0.3, not the 0.300000012 its Single holds.
inline double entered(float value) {
    return vb::asShown(value);
}

// The figures of the operands of one step, worked by `work` from the values they read as, with
// which `gives(worked)` is true: at least `least`. A step with an operand that has no value, or
// whose printed result is not `work` of its operands' own values (a result worked otherwise),
// keeps that least number: no figures would make it hold.
template <std::size_t N, typename Work, typename Gives>
int figuresFor(const std::array<double, N>& operands, int least, Work work, Gives gives) {
    least = std::max(least, LeastCarriedFigures);
    if (std::any_of(operands.begin(), operands.end(),
                    [](double value) { return !std::isfinite(value); }) ||
        !gives(work(operands)))
        return least;
    return figuresThatHold(least, [&](int figures) {
        std::array<double, N> printed{};
        for (std::size_t k = 0; k < N; ++k)
            printed[k] = carriedValue(operands[k], figures);
        return gives(work(printed));
    });
}

// The same for a step whose result prints as `resultText` in `format`, with at least the
// figures that text shows.
template <std::size_t N, typename Work, typename Format>
int figuresForStep(const std::array<double, N>& operands, const QString& resultText, Work work,
                   Format format) {
    return figuresFor(operands, FiguresShown(resultText), work,
                      [&](double worked) { return format(worked) == resultText; });
}

// Half a unit of the last digit of a number as a worked line prints it: "3183.10" 0.005,
// "0.0314" 0.00005, "(-4.70)" 0.005, "1.5924E-31" 5E-36, "7300" 0.5.
inline double halfUnitOfLastDigit(const QString& number) {
    QString digits = number;
    digits.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    int exponent = 0;
    const qsizetype e = digits.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        exponent = digits.mid(e + 1).toInt();
        digits.truncate(e);
    }
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const qsizetype decimals = point < 0 ? 0 : digits.size() - point - 1;
    return 0.5 * std::pow(10.0, exponent - static_cast<int>(decimals));
}

// The number that restates a result in its base unit before its text ("= 3183.10 = 3.18k", as
// FormatRestated writes it), and whether a step worked to `worked` prints that number.
struct RestatedNumber {
    QString text;
    int figures = LeastCarriedFigures;
    // Within half a unit of the number's last digit, as a learner reads it: an exact short
    // number ("0.0314") stands for its own last digit, not for the figures it might have shown.
    bool gives(double worked) const {
        return std::fabs(worked - ValueAsPrinted(text)) <= halfUnitOfLastDigit(text) * (1 + 1e-9);
    }
};
inline RestatedNumber restatedNumber(double value, const QString& resultText) {
    const int figures = FiguresShown(resultText);
    return {FormatCarried(value, figures), figures};
}

// The figures of a step's operands that make it print `restated`'s number.
template <std::size_t N, typename Work>
int figuresForRestated(const std::array<double, N>& operands, const RestatedNumber& restated,
                       Work work) {
    return figuresFor(operands, restated.figures, work,
                      [&](double worked) { return restated.gives(worked); });
}

// An entry as a worked line prints it: all the figures the learner typed (FormatValue's text
// where that reads as the entry itself).
inline QString enteredText(float value) {
    const double typed = entered(value);
    const QString text = FormatValue(typed, 0);
    return !std::isfinite(typed) || ValueAsPrinted(text) == typed
               ? text
               : withFigures(typed, MostCarriedFigures);
}

} // namespace reactive_steps
