// The number text of the area and surface calculations' worked lines: a Single's, or a result
// worked out in double with the double's own digits (4/3 π 37.5³ reads 220893.23).
#pragma once

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "platform/values/number_text.h"
#include "topics/mensuration/held_operand.h"

#include <QString>
#include <array>
#include <cmath>
#include <cstddef>

inline QString printedNumber(float value) {
    return FormatValue(value, 0);
}

inline QString printedNumber(double value) {
    return FormatValue(value, 0);
}

// π as the worked lines print it: the areas and volumes are worked with π in full, and a line
// that printed 3.142 would not give them (3.142 × 2.50² is 19.64, the area 19.63).
inline const QString PrintedPi = QStringLiteral("π");

// The example beside a page for the equation editor gives π the figures a page's results need
// (3.142 would not give them), so that the page writes π one way: the symbol, and one number
// where the editor needs a number.
inline const QString PiForTheEditor = PrintedPi + QStringLiteral(" (c) = 3.1415927");

// A length typed or halved from one typed, as a worked line prints it: its usual text (2.50,
// 15), or every figure it holds where that text rounds it (0.125, not 0.13).
inline QString printedEntry(float value) {
    const QString text = printedNumber(value);
    if (ValueAsPrinted(text) == vb::asShown(value))
        return text;
    const QString figures = FormatDecimalKeepingFigures(std::fabs(value), -1);
    return value < 0 ? QStringLiteral("(-") + figures + u')' : figures;
}

// The areas (in cm²) a line adds up to its true `total`, each as the lines above print it where
// so printed they give the total as printed, else with the figures the total needs
// (FormatHeldTerms). `sum` takes the areas' values as printed.
template <std::size_t N, typename Sum>
std::array<QString, N> heldTerms(const std::array<double, N>& areas, double total, Sum sum) {
    return FormatHeldTerms(
        areas, [](double area) { return printedNumber(area); }, printedNumber(total), sum);
}
