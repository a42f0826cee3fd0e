// The statistics editor's arithmetic.
#include "editors/stats_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves to the even neighbour, as every whole number the editor makes.
double roundEven(double value) {
    // Relies on the default floating-point rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
    return std::nearbyint(value);
}

} // namespace

// The top is the largest value raised to a multiple of ten, and the step a tenth of it. Starting
// from 0 makes a list that is empty or all negative end there; 64 bits leave room for adding 9 to
// the largest int.
RoundedScale roundedScale(const QList<int>& values) {
    std::int64_t top = 0;
    for (const int value : values)
        top = std::max<std::int64_t>(top, value);
    // 43 becomes 52 / 10 * 10 = 50 in whole-number division, while 50 stays 50.
    top = (top + 9) / 10 * 10;
    RoundedScale scale;
    scale.step = top / 10;
    // The top is kept at 1 when there is nothing to show, so it is not zero; the step remains 0.
    scale.top = top == 0 ? 1 : top;
    return scale;
}

RoundedScale roundedScale(const QList<double>& values) {
    double largest = 0;
    for (const double value : values)
        largest = std::max(largest, value);
    // Rounding up happens before the conversion to a whole number, so 40.5 gives 50 but 40 stays
    // 40.
    const auto top = static_cast<std::int64_t>(std::ceil(largest / 10)) * 10;
    RoundedScale scale;
    scale.step = top / 10;
    scale.top = top == 0 ? 1 : top;
    return scale;
}

// Row 0 keeps the limits given, and lastRow more classes follow. Limits 1 and 10 give a width of
// 9, then 11 to 20 and 21 to 30: each class starts one above the previous end.
QList<StatsClass> equalClasses(double x1, double x2, int lastRow) {
    const double width = roundEven(x2 - x1);
    QList<StatsClass> classes{{x1, x2}};
    for (int i = 1; i <= lastRow; ++i) {
        const double start = classes.last().x2 + 1;
        classes.append({start, start + width});
    }
    return classes;
}

// Both limits belong to the class, so 10 to 19 is 10 wide. Reversed limits count as 1, which keeps
// the result from falling below 1 and lets callers divide by it.
double classWidth(double x1, double x2) {
    return x2 < x1 ? 1.0 : x2 - x1 + 1.0;
}

QList<double> frequencyDensities(const QList<double>& x1, const QList<double>& x2,
                                 const QList<int>& frequencies) {
    QList<double> densities;
    // The frequencies set the number of results; a limit missing from a shorter list reads as 0. A
    // frequency of 15 in the class 10 to 19 gives 1.5.
    for (qsizetype i = 0; i < frequencies.size(); ++i)
        densities.append(frequencies[i] / classWidth(x1.value(i), x2.value(i)));
    return densities;
}

QList<double> unequalBarWidths(const QList<double>& x1, const QList<double>& x2,
                               double axisLength) {
    QList<double> widths;
    double total = 0;
    for (qsizetype i = 0; i < x1.size(); ++i) {
        widths.append(classWidth(x1[i], x2.value(i)));
        total = roundEven(total + widths.last());
    }
    // A second pass, because shares need the full total: widths 10, 20 and 10 on an axis of 200
    // become 50, 100 and 50.
    for (double& width : widths)
        width = total > 0 ? axisLength * width / total : 0;
    return widths;
}

QList<std::int64_t> cumulativeFrequencies(const QList<int>& frequencies) {
    QList<std::int64_t> sums;
    std::int64_t sum = 0;
    for (const int frequency : frequencies) {
        sum += frequency;
        sums.append(sum);
    }
    return sums;
}

// Reads the quartiles off the cumulative frequency polygon by straight-line interpolation.
// Negative frequencies count as 0, so the totals cannot fall. Without limits or without a positive
// total there is no result.
std::optional<FiveStatistics> fiveStatistics(const QList<double>& x1, const QList<double>& x2,
                                             const QList<int>& frequencies) {
    if (x1.isEmpty() || x2.isEmpty())
        return std::nullopt;
    QList<int> counts;
    for (const int frequency : frequencies)
        counts.append(std::max(frequency, 0));
    const QList<std::int64_t> totals = cumulativeFrequencies(counts);
    const std::int64_t k = totals.isEmpty() ? 0 : totals.last();
    if (k == 0)
        return std::nullopt;
    // The x at which the polygon reaches `target` (above 0 and at most the total).
    const auto reaching = [&](double target) {
        // The polygon starts at 0 one below the first class. For classes 1 to 10 and 11 to 20 with
        // frequency 4 each, the quarter target 2 gives 0 + 2 / 4 * 10 = 5, the median 10 and the
        // upper quartile 15.
        double previousX = x1.first() - 1;
        double previousTotal = 0;
        for (qsizetype i = 0; i < totals.size(); ++i) {
            const double x = x2.value(i, previousX);
            const auto total = static_cast<double>(totals[i]);
            if (total >= target && total > previousTotal)
                return previousX +
                       (target - previousTotal) / (total - previousTotal) * (x - previousX);
            previousX = x;
            previousTotal = total;
        }
        return previousX;
    };
    const auto kd = static_cast<double>(k);
    return FiveStatistics{x1.first(), reaching(kd * 0.25), reaching(kd * 0.5), reaching(kd * 0.75),
                          x2.value(counts.size() - 1, x2.last())};
}

// With left 100, firstValue 10, valueStep 10 and step 40, the value 25 lies at 160. A zero
// valueStep puts each value at left instead of dividing by zero.
double ClassAxis::x(double value) const {
    if (valueStep == 0)
        return left;
    return left + (value - firstValue) / valueStep * step;
}

BoxPlotMarks boxPlotMarks(const FiveStatistics& s, const ClassAxis& axis) {
    return {axis.x(s.lowest), axis.x(s.lowerQuartile), axis.x(s.median), axis.x(s.upperQuartile),
            axis.x(s.highest)};
}

QList<PieSector> pieSectors(const QList<int>& frequencies) {
    std::int64_t total = 0;
    for (const int frequency : frequencies)
        total += frequency;
    // With a total of 0 this only avoids the division: each sweep is then 0 and each end stays at
    // 1.
    if (total == 0)
        total = 1;
    const double degreesPerUnit = 360.0 / double(total);
    QList<PieSector> sectors;
    double start = 1;
    bool firstShare = true;
    for (const int frequency : frequencies) {
        const double sweep = frequency * degreesPerUnit;
        PieSector sector;
        // The pie begins at the first row that has a share: a row of frequency 0 before it
        // would otherwise take the first degree.
        const bool opens = firstShare && frequency > 0;
        sector.from = opens ? 0.001 : start;
        firstShare = firstShare && !opens;
        sector.labelAngle = start + sweep / 2;
        // Angles count from 1, so a full round would reach 361 and is held at 360. Frequencies 1,
        // 1 and 2 end at 91, 181 and 360.
        sector.end = static_cast<int>(std::min(roundEven(start + sweep), 360.0));
        sectors.append(sector);
        // Continuing from the rounded end, not the exact one, makes neighbouring sectors meet
        // without a gap.
        start = sector.end;
    }
    return sectors;
}

QList<int> pieSectorEnds(const QList<int>& frequencies) {
    QList<int> ends;
    for (const PieSector& sector : pieSectors(frequencies))
        ends.append(sector.end);
    return ends;
}
