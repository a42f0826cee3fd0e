// The data analysis window's statistics.
#include "topics/statistics_finance/data_analysis_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/random.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Works out the figures and some of the texts for data analysis: frequencies, averages,
// deviations, pie and box plots, dice, random rows, sampling, correlation and time series. The
// functions keep no state between calls; they take values and return a number, a text or a result
// struct, and apart from the digits drawn here, random fractions are passed in by the caller.
// Several round in the middle of a calculation on purpose, so that a reader who repeats the sum
// from the printed operands reaches the printed answer. Moving a rounding step therefore changes
// results, not just their appearance.
std::vector<int> dataAnalysisRandomDigits(int count) {
    std::vector<int> digits;
    for (int i = 0; i < count; ++i)
        digits.push_back(vb::CInt(static_cast<double>(vb::Rnd()) * 9));
    return digits;
}

// Values outside 0 to 9 are left out of the counts and so out of the mean and mode as well.
DataAnalysisFrequencyTable dataAnalysisFrequencyTable(const std::vector<int>& values) {
    DataAnalysisFrequencyTable table;
    for (const int value : values)
        if (value >= 0 && value <= 9)
            ++table.frequencies[static_cast<std::size_t>(value)];
    int highest = 0;
    for (int x = 0; x <= 9; ++x) {
        const int f = table.frequencies[static_cast<std::size_t>(x)];
        table.sumX += x;
        table.sumF += f;
        table.sumXF += x * f;
        // With >= a tie goes to the larger digit: if 3 and 7 both occur four times, the mode is 7.
        if (f >= highest) {
            highest = f;
            table.mode = x;
        }
    }
    // The divisor is at least 1, so a table without counted values gives a mean of 0 instead of
    // dividing by zero.
    table.mean = static_cast<float>(table.sumXF) / static_cast<float>(std::max(table.sumF, 1));
    // Uses the empirical relation between the averages, mode = 3 × median − 2 × mean. A mean of
    // 4.5 and a mode of 6 give (9 + 6) / 3 = 5.
    table.estimatedMedian = (2 * table.mean + static_cast<float>(table.mode)) / 3;
    return table;
}

// The list is taken by value, so sorting it leaves the caller's order alone.
float dataAnalysisMedian(std::vector<int> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n % 2 == 1)
        return static_cast<float>(values[n / 2]);
    // The sum becomes a float before it is halved, which keeps the half: 2 and 5 give 3.5.
    return static_cast<float>(values[n / 2 - 1] + values[n / 2]) / 2;
}

// Rounds at each stage and feeds the rounded figure to the next. For 1, 2 and 4 the total is 7,
// the mean 2.33, the deviations −1.33, −0.33 and 1.67, the sum of squares 4.6667 and the variance
// about 1.5556. The variance divides by n, not n − 1.
DataAnalysisDeviation dataAnalysisDeviation(const std::vector<float>& values) {
    DataAnalysisDeviation out;
    if (values.empty())
        return out;
    const auto twoDecimals = [](double v) { return static_cast<float>(vb::Round(v, 2)); };
    for (const float v : values)
        out.total += twoDecimals(v);
    const auto n = static_cast<float>(values.size());
    out.mean = twoDecimals(out.total / n);
    double sumOfSquares = 0;
    for (const float v : values) {
        const float d = twoDecimals(twoDecimals(v) - out.mean);
        out.deviations.push_back(d);
        out.squaredDeviations.push_back(d * d);
        // The square of a two-decimal number has at most four decimals, so this rounding removes
        // only binary noise before the squares are added.
        sumOfSquares += vb::Round(double(d) * double(d), 4);
    }
    out.sumOfSquares = static_cast<float>(sumOfSquares);
    out.variance = out.sumOfSquares / n;
    out.standardDeviation = std::sqrt(out.variance);
    return out;
}

// Negative numbers bring their own sign and zero gets none, so only a positive deviation needs the
// plus added.
QString dataAnalysisDeviationText(float deviation) {
    return (deviation > 0 ? QStringLiteral("+") : QString()) + vb::CStr(deviation);
}

// Shows at least two decimals and at most four, in step with the four-decimal squares summed in
// dataAnalysisDeviation.
QString dataAnalysisSquareText(float square) {
    return vb::Format(vb::Round(square, 4), QStringLiteral("0.00##"));
}

// For 1, 1 and 5 the exact shares are 51.43, 51.43 and 257.14 degrees. Rounded down they make 359,
// so the first slice gets the missing degree: 52, 51 and 257. A total of zero or less returns no
// slices. The values are expected not to be negative.
DataAnalysisPie dataAnalysisPie(const std::vector<int>& values) {
    DataAnalysisPie pie;
    for (const int value : values)
        pie.total += value;
    if (pie.total <= 0)
        return pie;
    pie.sliceFactor = static_cast<float>(360.0 / pie.total);
    // Each share in whole degrees rounded down, then a degree more for the largest remainders
    // until the whole degrees make 360 (the first of equal remainders first).
    std::vector<int> degrees;
    std::vector<std::size_t> byRemainder;
    int given = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double exact = 360.0 * values[i] / pie.total;
        degrees.push_back(static_cast<int>(std::floor(exact)));
        given += degrees.back();
        byRemainder.push_back(i);
    }
    // The sort must be stable, as that is what keeps equal remainders in input order.
    std::stable_sort(byRemainder.begin(), byRemainder.end(), [&](std::size_t a, std::size_t b) {
        const double remainderA = 360.0 * values[a] / pie.total - degrees[a];
        const double remainderB = 360.0 * values[b] / pie.total - degrees[b];
        return remainderA > remainderB;
    });
    // Rounding down loses less than one degree per slice, so the shortage is smaller than the
    // number of slices and one pass is enough.
    for (std::size_t k = 0; given < 360 && k < byRemainder.size(); ++k, ++given)
        ++degrees[byRemainder[k]];
    int running = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        DataAnalysisPieSlice slice;
        slice.value = values[i];
        slice.angle = static_cast<float>(values[i]) * pie.sliceFactor;
        slice.labelDegrees = degrees[i];
        // Slices join on whole degrees: each later one starts where the one before ended, and the
        // last ends at 360. The angle field keeps the unrounded share and can differ slightly from
        // labelDegrees.
        slice.startDegrees = i == 0 ? 0.001f : static_cast<float>(running);
        running += degrees[i];
        slice.endDegrees = running;
        pie.slices.push_back(slice);
    }
    return pie;
}

// The divisor is 0 only when both numbers are 0, and that pair is returned unchanged. Otherwise
// 18/24 becomes 3/4 and 0/5 becomes 0/1.
DataAnalysisFraction dataAnalysisReduced(int numerator, int denominator) {
    const int divisor = std::gcd(numerator, denominator);
    if (divisor == 0)
        return {numerator, denominator};
    return {numerator / divisor, denominator / divisor};
}

// Six to the power of dice, and 1 for no dice. A long long holds the result up to 24 dice.
long long dataAnalysisDiceOutcomes(int dice) {
    long long outcomes = 1;
    for (int k = 0; k < dice; ++k)
        outcomes *= 6;
    return outcomes;
}

float dataAnalysisSuccessRatio(int successes, int throws, int dice) {
    if (throws == 0)
        return 0;
    const float ratio = static_cast<float>(successes) / static_cast<float>(throws);
    return dice >= 5 ? vb::Round(ratio, 4) : ratio;
}

// The fraction is scaled and cut before the minimum is added, so 10 to 20 with 0.99 gives 9 + 10 =
// 19. dataAnalysisRoundedDownValue widens the range by one and gives 20 for the same input.
int dataAnalysisRangeValue(float rangeMin, float rangeMax, float random) {
    return vb::CInt(static_cast<double>(vb::Int((rangeMax - rangeMin) * random) + rangeMin));
}

std::vector<int> dataAnalysisDescending(std::vector<int> values) {
    std::sort(values.begin(), values.end(), std::greater<>());
    return values;
}

std::vector<DataAnalysisClass> dataAnalysisClasses(float range, const std::vector<int>& values) {
    std::vector<DataAnalysisClass> classes(10);
    // Contiguous whole-number classes: the first starts at 0, each ends at k tenths of the
    // range (rounded) and the next starts one above it, so every value from 0 to the range
    // lies in exactly one class. Below a range of 10 some classes are left empty.
    const float width = range / 10;
    int lower = 0;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        DataAnalysisClass& c = classes[k];
        // The last class ends at the range itself, so rounding in the width cannot shut out the
        // highest value.
        const float bound = k + 1 == classes.size() ? range : width * static_cast<float>(k + 1);
        c.lower = lower;
        // An upper limit of lower − 1 marks an empty class, and the next class then starts at the
        // same lower. With a range of 5 the third class is 2 to 2 and the fourth, whose bound is
        // 2, becomes 3 to 2 and holds nothing.
        c.upper = std::max<int>(vb::CInt(static_cast<double>(bound)), lower - 1);
        lower = c.upper + 1;
    }
    for (const int value : values)
        for (DataAnalysisClass& c : classes)
            if (c.lower <= value && value <= c.upper)
                ++c.count;
    // Values below 0 or above the range fall in no class, so the last cumulative figure can be
    // less than the number of values.
    int running = 0;
    for (DataAnalysisClass& c : classes) {
        c.frequency = c.count;
        running += c.frequency;
        c.cumulative = running;
    }
    return classes;
}

// The list must already be sorted in ascending order, because the five figures are read by
// position.
DataAnalysisBoxPlot dataAnalysisBoxPlot(const std::vector<int>& ascending) {
    DataAnalysisBoxPlot plot;
    // All five positions start at 230, which is also what an empty list or a zero sum returns.
    plot.x.fill(230);
    if (ascending.empty())
        return plot;
    const std::size_t n = ascending.size();
    // The 1st, 250th, 500th, 750th and 1000th of 1000, in proportion for another count.
    const std::array<std::size_t, 5> places = {1, n / 4, n / 2, 3 * n / 4, n};
    int sum = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        // Places count from 1. With fewer than four values n / 4 is 0, and raising it to 1 keeps
        // the index from wrapping below zero.
        plot.values[k] = ascending[std::max<std::size_t>(places[k], 1) - 1];
        sum += plot.values[k];
    }
    if (sum == 0)
        return plot;
    const float scale = 1100.0f / static_cast<float>(sum);
    std::array<int, 5> scaled = {};
    for (std::size_t k = 0; k < 5; ++k)
        scaled[k] = vb::CInt(static_cast<double>(static_cast<float>(plot.values[k]) * scale));
    // Subtracting the scaled median pins it at 230 and places the others around it. Figures 2, 4,
    // 5, 6 and 8 sum to 25, the scale is 44, and the positions are 98, 186, 230, 274 and 362.
    for (std::size_t k = 0; k < 5; ++k)
        plot.x[k] = 230 + scaled[k] - scaled[2];
    return plot;
}

float dataAnalysisActualValue(float lower, float upper, float random) {
    return lower + (upper - lower) * random;
}

int dataAnalysisRoundedDownValue(float lower, float upper, float random) {
    // Adding 1 to the upper limit before rounding down lets the upper limit itself be drawn.
    return static_cast<int>(vb::Int(lower + (upper + 1 - lower) * random));
}

int dataAnalysisRowValue(float lower, float upper, float random, bool roundedDown) {
    if (roundedDown)
        return dataAnalysisRoundedDownValue(lower, upper, random);
    // Rounded once, to the nearest whole number: rounded to two decimals first, 47.498 would
    // read 47.50 and then 48, which is no rounding of the value the row works out to.
    const double actual =
        double(lower) + (double(upper) - double(lower)) * static_cast<double>(random);
    return static_cast<int>(std::lround(actual));
}

// Looks for the shortest fraction that gives the same row as the full one, both rounded and
// rounded down, so one printed text serves both kinds of row. If no length matches, the
// nine-figure text stands.
QString dataAnalysisFractionText(float lower, float upper, float random) {
    const auto sameRows = [&](float printed) {
        for (const bool roundedDown : {false, true})
            if (dataAnalysisRowValue(lower, upper, printed, roundedDown) !=
                dataAnalysisRowValue(lower, upper, random, roundedDown))
                return false;
        return true;
    };
    QString text;
    for (int figures = LeastCarriedFigures; figures <= 9; ++figures) {
        text = FormatCarried(random, figures);
        if (sameRows(text.toFloat()))
            break;
    }
    // Drops the leading zero, so 0.374 reads .374.
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    return text;
}

namespace {

// The worked value with two decimals, or more until the text reads as `whole` by `round`.
template <typename Round>
QString workedValueReading(double worked, int whole, Round round) {
    QString text;
    // Tests the text itself, not the number, since printing can cross a boundary: 46.998 with two
    // decimals reads 47.00, whose floor is 47 and not 46, so a third decimal is added.
    for (int decimals = 2; decimals <= 9; ++decimals) {
        text = QString::number(worked, 'f', decimals);
        if (round(text.toDouble()) == whole)
            break;
    }
    return text;
}

} // namespace

QString dataAnalysisWorkedValueText(double worked, int wholePart) {
    return workedValueReading(worked, wholePart, [](double v) { return std::floor(v); });
}

// For 47.498 and a nearest value of 47, two decimals read 47.50 and would round to 48, so the text
// becomes 47.498. Halves round away from zero, as in dataAnalysisRowValue.
QString dataAnalysisNearestValueText(double worked, int nearest) {
    return workedValueReading(worked, nearest,
                              [](double v) { return static_cast<double>(std::lround(v)); });
}

// The index is P in tenths, so the 31 entries cover 0.0 to 3.0, each the area in one tail beyond
// that P.
const std::array<float, 31>& dataAnalysisTailAreas() {
    static const std::array<float, 31> areas = {
        0.5f,    0.4602f, 0.4207f, 0.3821f, 0.3446f, 0.3085f, 0.2743f, 0.242f,
        0.2119f, 0.1841f, 0.1587f, 0.1357f, 0.1151f, 0.0968f, 0.0808f, 0.0668f,
        0.0548f, 0.0446f, 0.0359f, 0.0287f, 0.0228f, 0.0179f, 0.0139f, 0.0107f,
        0.0082f, 0.0062f, 0.0047f, 0.0035f, 0.0026f, 0.0019f, 0.00135f};
    return areas;
}

// P is the tolerance times the root of the count, divided by the standard deviation. A tolerance
// of 5, 25 values and a deviation of 20 give 1.25, table row 12, a tail of 0.1151 and a
// probability of 76.98%. The probability stays at 100 for an empty list, for equal values and for
// a P past the table.
DataAnalysisSample dataAnalysisSample(const std::vector<int>& sales, float tolerance) {
    DataAnalysisSample sample;
    sample.probability = 100;
    if (sales.empty())
        return sample;
    const auto n = static_cast<float>(sales.size());
    float total = 0;
    for (const int s : sales)
        total += static_cast<float>(s);
    sample.mean = total / n;
    for (const int s : sales) {
        const float d = static_cast<float>(s) - sample.mean;
        sample.sumOfSquares += d * d;
    }
    sample.standardDeviation = std::sqrt(sample.sumOfSquares / n);
    sample.spread = sample.standardDeviation > 0;
    if (!sample.spread)
        return sample;
    // P is worked from its operands as printed and taken as two decimals show it (three
    // below 0.1), then cut to one for the table.
    const double root = std::sqrt(static_cast<double>(sales.size()));
    const double exactP = vb::asShown(tolerance) * root / sample.standardDeviation;
    // A first, exact P only settles how many figures the operands need: two more than P itself
    // shows.
    const int figures = FiguresShown(FormatValue(exactP, 0)) + 2;
    sample.rootText = FormatCarried(root, figures);
    sample.deviationText = FormatCarried(static_cast<double>(sample.standardDeviation), figures);
    const double workedP = vb::asShown(tolerance) * ValueAsPrinted(sample.rootText) /
                           ValueAsPrinted(sample.deviationText);
    sample.p = static_cast<float>(vb::Val(FormatValue(workedP, 0)));
    const float tenths = 10 * sample.p;
    // The limit of 31 keeps the row inside the table, and the cast cuts the second decimal of P
    // instead of rounding it.
    if (tenths < 31) {
        sample.tableRow = static_cast<int>(std::max(0.0f, tenths));
        sample.tailArea = dataAnalysisTailAreas()[static_cast<std::size_t>(sample.tableRow)];
        sample.probability = (1 - 2 * sample.tailArea) * 100;
    }
    return sample;
}

// Pairs are taken up to the shorter list. For x = 1, 2, 3 and y = 2, 4, 7 the spreads are 6 and 38
// and the top line is 3 × 31 − 6 × 13 = 15, so r is 15 / √228, about 0.993.
DataAnalysisCorrelation dataAnalysisCorrelation(const std::vector<float>& x,
                                                const std::vector<float>& y) {
    DataAnalysisCorrelation c;
    const std::size_t n = std::min(x.size(), y.size());
    const auto toPlaces = [](double value, double scale) {
        return std::round(value * scale) / scale;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const double xi = vb::asShown(x[i]);
        const double yi = vb::asShown(y[i]);
        c.sumX += xi;
        c.sumY += yi;
        c.sumX2 += xi * xi;
        c.sumY2 += yi * yi;
        c.sumXY += xi * yi;
        c.sumXPlusY += xi + yi;
        c.sumXPlusY2 += (xi + yi) * (xi + yi);
    }
    // The values have two decimals: the sums hold no more, their squares and products four.
    for (double* sum : {&c.sumX, &c.sumY, &c.sumXPlusY})
        *sum = toPlaces(*sum, 100);
    for (double* sum : {&c.sumX2, &c.sumY2, &c.sumXY, &c.sumXPlusY2})
        *sum = toPlaces(*sum, 10000);
    // r is worked from the sums as its line prints them.
    const auto printed = [](double value) { return ValueAsPrinted(FormatValue(value, 0)); };
    const double count = static_cast<double>(n);
    const double sx = printed(c.sumX);
    const double sy = printed(c.sumY);
    const double spreadX = count * printed(c.sumX2) - sx * sx;
    const double spreadY = count * printed(c.sumY2) - sy * sy;
    const double product = spreadX * spreadY;
    // A list of equal values has no spread, and r would divide by zero; r is then not worked out
    // and defined is false.
    c.defined = n > 1 && spreadX > 0 && spreadY > 0;
    if (c.defined) {
        const double r = (count * printed(c.sumXY) - sx * sy) / std::sqrt(product);
        // Working from rounded sums can push r slightly past 1 or −1, so it is held to that range.
        c.r = static_cast<float>(std::clamp(r, -1.0, 1.0));
    }
    return c;
}

// Weeks count from 1, and data[0] is never read. Entries without a full window stay 0.
DataAnalysisMovingAverage dataAnalysisMovingAverage(const std::vector<float>& data, int points) {
    DataAnalysisMovingAverage out;
    out.windowSums.assign(data.size(), 0);
    out.averages.assign(data.size(), 0);
    const int weeks = static_cast<int>(data.size()) - 1;
    if (points < 1)
        return out;
    for (int i = points; i <= weeks; ++i) {
        // Summed in double from the values as entered, without a Single's rounding.
        double sum = 0;
        for (int k = i - points + 1; k <= i; ++k)
            sum += vb::asShown(data[static_cast<std::size_t>(k)]);
        out.windowSums[static_cast<std::size_t>(i)] = static_cast<float>(sum);
        // The sum is stored at the window's last week but the average at its middle. With 3
        // points, weeks 1 to 3 put the sum at 3 and the average at 2; with 4 points, weeks 1 to 4
        // put it at 2.
        out.averages[static_cast<std::size_t>(i - points / 2)] = static_cast<float>(sum / points);
    }
    return out;
}

DataAnalysisTrend dataAnalysisTrend(const std::vector<float>& data) {
    DataAnalysisTrend t;
    const std::size_t q = data.size();
    if (q == 0)
        return t;
    for (std::size_t i = 0; i < q; ++i) {
        const auto x = static_cast<float>(i);
        t.sumY += data[i];
        t.sumX += x;
        t.sumXY += x * data[i];
        t.sumX2 += x * x;
    }
    const auto n = static_cast<float>(q);
    const float spread = n * t.sumX2 - t.sumX * t.sumX;
    // A single value has no spread in x, so the slope is not calculated.
    if (spread != 0)
        t.slope = vb::Round((n * t.sumXY - t.sumX * t.sumY) / spread, 2);
    // Uses the slope already rounded, and the trend below uses both rounded figures, so the line
    // agrees with its two-decimal equation.
    t.intercept = vb::Round((t.sumY - t.slope * t.sumX) / n, 2);
    std::array<float, 4> totals = {};
    std::array<int, 4> counts = {};
    for (std::size_t i = 0; i < q; ++i) {
        const float trend = t.slope * static_cast<float>(i) + t.intercept;
        t.trend.push_back(trend);
        t.deviations.push_back(data[i] - trend);
        totals[i % 4] += data[i] - trend;
        ++counts[i % 4];
    }
    // Averages the deviations that share a place in a cycle of four: with eight values, correction
    // 1 is the mean of deviations 1 and 5. A place without values gets 0.
    for (std::size_t k = 0; k < 4; ++k)
        t.correction[k] = counts[k] == 0 ? 0 : totals[k] / static_cast<float>(counts[k]);
    return t;
}
