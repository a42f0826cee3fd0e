// The statistics editor's arithmetic.
#include "editors/stats_calculations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Halves to the even neighbour, as every whole number the editor makes.
double roundEven(double value) {
    return std::nearbyint(value);
}

} // namespace

RoundedScale roundedScale(const QList<int>& values) {
    std::int64_t top = 0;
    for (const int value : values)
        top = std::max<std::int64_t>(top, value);
    top = (top + 9) / 10 * 10;
    RoundedScale scale;
    scale.step = static_cast<int>(top / 10);
    scale.top = top == 0 ? 1 : static_cast<int>(top);
    return scale;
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

std::optional<FiveStatistics> fiveStatistics(const QList<double>& x1, double firstClassX2,
                                             const QList<int>& frequencies) {
    if (x1.isEmpty())
        return std::nullopt;
    const double half = (firstClassX2 - x1.first() + 1) / 2;
    QList<double> list;
    for (qsizetype i = 0; i < frequencies.size(); ++i) {
        for (int n = 0; n < frequencies[i]; ++n)
            list.append(x1.value(i) + half);
    }
    const qsizetype k = list.size();
    if (k == 0)
        return std::nullopt;
    const auto at = [&](double position) {
        const auto rounded = static_cast<qsizetype>(roundEven(position));
        return list[std::clamp<qsizetype>(rounded, 1, k) - 1];
    };
    return FiveStatistics{list.first(), at(double(k) * 0.25), at(double(k) * 0.5),
                          at(double(k) * 0.75), list.last()};
}

QList<int> pieSectorEnds(const QList<int>& frequencies) {
    std::int64_t total = 0;
    for (const int frequency : frequencies)
        total += frequency;
    if (total == 0)
        total = 1;
    const double degreesPerUnit = 360.0 / double(total);
    QList<int> ends;
    double start = 1;
    for (const int frequency : frequencies) {
        const double end = roundEven(start + frequency * degreesPerUnit);
        ends.append(static_cast<int>(std::min(end, 360.0)));
        start = end;
    }
    return ends;
}
