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
// The same for values that need not be whole: the top is the next multiple of 10 at or above
// the largest.
RoundedScale roundedScale(const QList<double>& values);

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

// A class from x1 to x2 holds the whole numbers x1 to x2, so it is x2 - x1 + 1 units wide;
// every chart counts a class's width this way. One whose x2 is below its x1 counts one unit
// wide.
double classWidth(double x1, double x2);
// Each class's frequency divided by its width, unrounded, so that a bar's area is its class's
// frequency.
QList<double> frequencyDensities(const QList<double>& x1, const QList<double>& x2,
                                 const QList<int>& frequencies);
// The widths of the unequal histogram's bars: each class's share of `axisLength` by its width,
// the widths summed as whole numbers.
QList<double> unequalBarWidths(const QList<double>& x1, const QList<double>& x2, double axisLength);

// The running totals of the frequencies, and their sum, without overflow.
QList<std::int64_t> cumulativeFrequencies(const QList<int>& frequencies);

// The five statistics of grouped data: the lowest and highest are the first class's x1 and
// the last class's x2; the quartiles and the median are read off the cumulative frequency
// polygon by linear interpolation, where it reaches a quarter, a half and three quarters of
// the total. The polygon joins the points (x2, cumulative frequency up to x2) of the classes,
// starting from 0 one below the first class's x1. None when there are no observations.
struct FiveStatistics {
    double lowest = 0;
    double lowerQuartile = 0;
    double median = 0;
    double upperQuartile = 0;
    double highest = 0;
};
std::optional<FiveStatistics> fiveStatistics(const QList<double>& x1, const QList<double>& x2,
                                             const QList<int>& frequencies);

// The class axis of the cumulative frequency polygon: `firstValue` (one below the first class's
// x1) at `left`, each class's x2 `step` further on, the class ends `valueStep` apart. A value
// between the class ends lies at its proportional place, so that the box plot stands on the
// same scale as the polygon.
struct ClassAxis {
    double firstValue = 0;
    double valueStep = 1;
    double left = 0;
    double step = 0;
    double x(double value) const;
};

// Where the box plot draws the five statistics: each at its value's place on the class axis.
struct BoxPlotMarks {
    double low = 0;
    double lowerQuartile = 0;
    double median = 0;
    double upperQuartile = 0;
    double high = 0;
};
BoxPlotMarks boxPlotMarks(const FiveStatistics& statistics, const ClassAxis& axis);

// A sector of the pie, in degrees anticlockwise from the direction of increasing x: from
// `from` to `end` (a whole number, at most 360), its label in the direction `labelAngle`.
// The first row with a frequency above 0 starts at 0.001 degrees, each other row where the one
// before it ended; each sweeps its share of 360, counted from a start of 1 degree, so a row
// of frequency 0 (or a share under half a degree) ends where it starts and has no width.
// A total of 0 counts as 1.
struct PieSector {
    double from = 0;
    int end = 0;
    double labelAngle = 0;
};
QList<PieSector> pieSectors(const QList<int>& frequencies);
// Where each sector ends, in whole degrees.
QList<int> pieSectorEnds(const QList<int>& frequencies);
