// The statistics editor's arithmetic.
#include "editors/stats_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves to the even neighbour, as every whole number the editor makes.
double roundEven(double value) {
    return std::nearbyint(value);
}

constexpr double BoxPlotSpan = 1100;
constexpr double BoxPlotMedianX = 300;

} // namespace

RoundedScale roundedScale(const QList<int>& values) {
    std::int64_t top = 0;
    for (const int value : values)
        top = std::max<std::int64_t>(top, value);
    top = (top + 9) / 10 * 10;
    RoundedScale scale;
    scale.step = top / 10;
    scale.top = top == 0 ? 1 : top;
    return scale;
}

QList<StatsClass> equalClasses(double x1, double x2, int lastRow) {
    const double width = roundEven(x2 - x1);
    QList<StatsClass> classes{{x1, x2}};
    for (int i = 1; i <= lastRow; ++i) {
        const double start = classes.last().x2 + 1;
        classes.append({start, start + width});
    }
    return classes;
}

double classWidth(double x1, double x2) {
    return x2 < x1 ? 1.0 : x2 - x1 + 1.0;
}

QList<int> frequencyDensities(const QList<double>& x1, const QList<double>& x2,
                              const QList<int>& frequencies) {
    QList<int> densities;
    for (qsizetype i = 0; i < frequencies.size(); ++i) {
        const double width = classWidth(x1.value(i), x2.value(i));
        densities.append(static_cast<int>(roundEven(frequencies[i] / width)));
    }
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

std::optional<FiveStatistics> fiveStatistics(const QList<double>& x1, double firstClassX2,
                                             const QList<int>& frequencies) {
    if (x1.isEmpty())
        return std::nullopt;
    const double half = (firstClassX2 - x1.first() + 1) / 2;
    // The observations in table order, each class's as many as its frequency; the one at a
    // position (from 1) is found from the running totals rather than from a list, so that
    // large frequencies cost nothing.
    QList<int> counts;
    for (const int frequency : frequencies)
        counts.append(std::max(frequency, 0));
    const QList<std::int64_t> totals = cumulativeFrequencies(counts);
    const std::int64_t k = totals.isEmpty() ? 0 : totals.last();
    if (k == 0)
        return std::nullopt;
    const auto at = [&](double position) {
        const auto rounded = static_cast<std::int64_t>(roundEven(position));
        const std::int64_t kept = std::clamp<std::int64_t>(rounded, 1, k);
        const auto row = std::lower_bound(totals.begin(), totals.end(), kept) - totals.begin();
        return x1.value(row) + half;
    };
    const auto kd = static_cast<double>(k);
    return FiveStatistics{at(1), at(kd * 0.25), at(kd * 0.5), at(kd * 0.75), at(kd)};
}

BoxPlotMarks boxPlotMarks(const FiveStatistics& s) {
    const double sum = s.highest + s.upperQuartile + s.median + s.lowerQuartile + s.lowest;
    const double scale = BoxPlotSpan / sum;
    if (!std::isfinite(scale))
        return {};
    const double lowest = scale * s.lowest;
    const double lowerQuartile = scale * s.lowerQuartile;
    const double median = scale * s.median;
    const double upperQuartile = scale * s.upperQuartile;
    const double highest = scale * s.highest;
    BoxPlotMarks marks;
    marks.lowerQuartile = BoxPlotMedianX - (median - lowerQuartile);
    marks.low = marks.lowerQuartile - (lowerQuartile - lowest);
    marks.upperQuartile = marks.lowerQuartile + (upperQuartile - lowerQuartile);
    marks.high = marks.upperQuartile + (highest - upperQuartile);
    return marks;
}

QList<PieSector> pieSectors(const QList<int>& frequencies) {
    std::int64_t total = 0;
    for (const int frequency : frequencies)
        total += frequency;
    if (total == 0)
        total = 1;
    const double degreesPerUnit = 360.0 / double(total);
    QList<PieSector> sectors;
    double start = 1;
    for (const int frequency : frequencies) {
        const double sweep = frequency * degreesPerUnit;
        PieSector sector;
        sector.from = sectors.isEmpty() ? 0.001 : start;
        sector.labelAngle = start + sweep / 2;
        sector.end = static_cast<int>(std::min(roundEven(start + sweep), 360.0));
        sectors.append(sector);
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
