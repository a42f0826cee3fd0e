// The statistics editor's arithmetic, apart from its drawing: the rounded vertical scale, the
// classes of equal width, the frequency densities of unequal classes, the five box-plot
// statistics and where the box plot puts them, and the pie's sectors.
#pragma once

#include <QList>
#include <cstdint>
#include <optional>

// The vertical scale of a frequency chart: the top, the next multiple of 10 at or above the
// largest value (1 when every value is 0 or less), and the step between the eleven labels.
struct RoundedScale {
    std::int64_t top = 1;
    std::int64_t step = 0;
};
RoundedScale roundedScale(const QList<int>& values);

// One class of the table, from x1 to x2.
struct StatsClass {
    double x1 = 0;
    double x2 = 0;
    bool operator==(const StatsClass&) const = default;
};
// Classes 0 to lastRow of equal width, the first from x1 to x2: each starts one above the end
// of the class before it and spans as many units as the first (x2 - x1, rounded to a whole
// number, halves to even).
QList<StatsClass> equalClasses(double x1, double x2, int lastRow);

// A class from x1 to x2 is x2 - x1 + 1 units wide; one whose x2 is below its x1 counts one
// unit wide.
double classWidth(double x1, double x2);
// Each class's frequency divided by its width, rounded to a whole number, halves to even.
QList<int> frequencyDensities(const QList<double>& x1, const QList<double>& x2,
                              const QList<int>& frequencies);
// The widths of the unequal histogram's bars: each class's share of `axisLength` by its width,
// the widths summed as whole numbers.
QList<double> unequalBarWidths(const QList<double>& x1, const QList<double>& x2, double axisLength);

// The running totals of the frequencies, and their sum, without overflow.
QList<std::int64_t> cumulativeFrequencies(const QList<int>& frequencies);

// The five statistics of grouped data: each observation stands at its class's x1 plus half
// the first class's width, and the quartiles and median are read at positions k/4, k/2 and
// 3k/4 of the k observations, rounded half to even and kept within 1 to k. None when there are
// no observations.
struct FiveStatistics {
    double lowest = 0;
    double lowerQuartile = 0;
    double median = 0;
    double upperQuartile = 0;
    double highest = 0;
};
std::optional<FiveStatistics> fiveStatistics(const QList<double>& x1, double firstClassX2,
                                             const QList<int>& frequencies);

// Where the box plot draws the five statistics: each scaled by 1100 over their sum, the median
// at x 300 and the others at their scaled distances from it. When the statistics sum to
// nothing that can scale them, every mark stands at 300.
struct BoxPlotMarks {
    double low = 300;
    double lowerQuartile = 300;
    double upperQuartile = 300;
    double high = 300;
};
BoxPlotMarks boxPlotMarks(const FiveStatistics& statistics);

// A sector of the pie, in degrees anticlockwise from the direction of increasing x: from
// `from` to `end` (a whole number, at most 360), its label in the direction `labelAngle`.
// The first sector starts at 0.001 degrees, each later one where the one before it ended; each
// sweeps its share of 360, counted from a start of 1 degree. A total of 0 counts as 1.
struct PieSector {
    double from = 0;
    int end = 0;
    double labelAngle = 0;
};
QList<PieSector> pieSectors(const QList<int>& frequencies);
// Where each sector ends, in whole degrees.
QList<int> pieSectorEnds(const QList<int>& frequencies);
