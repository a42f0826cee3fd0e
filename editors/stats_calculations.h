// The statistics editor's arithmetic, apart from its drawing: the rounded vertical scale, the
// frequency densities of unequal classes, the five box-plot statistics and the pie's sector
// ends.
#pragma once

#include <QList>
#include <optional>

// The vertical scale of a frequency chart: the top, the next multiple of 10 at or above the
// largest value (1 when every value is 0 or less), and the step between the eleven labels.
struct RoundedScale {
    int top = 1;
    int step = 0;
};
RoundedScale roundedScale(const QList<int>& values);

// A class from x1 to x2 is x2 - x1 + 1 units wide; one whose x2 is below its x1 counts one
// unit wide.
double classWidth(double x1, double x2);
// Each class's frequency divided by its width, rounded to a whole number, halves to even.
QList<int> frequencyDensities(const QList<double>& x1, const QList<double>& x2,
                              const QList<int>& frequencies);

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

// Where each sector of the pie ends, in whole degrees: the first starts at 1 degree, each
// sweeps its share of 360 and ends at the whole number nearest (halves to even), at most 360.
// A total of 0 counts as 1.
QList<int> pieSectorEnds(const QList<int>& frequencies);
