// The calculations of the series and parallel resistors topic.
#include "topics/dc_analysis/series_parallel_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/dc_analysis/step_figures_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

// A Single where one holds the value, else the double itself.
double singleWhereItHolds(double value) {
    // The cast to float and back drops the digits a Single cannot keep, so later steps start from
    // the rounded number although the type stays double.
    return fitsSingle(value) ? static_cast<double>(static_cast<float>(value)) : value;
}

// The drop across r: the Single product the page has always shown, or the double one where a
// Single cannot hold it.
double dropAcross(float r, double current) {
    const double drop = current * r;
    // Both are tested because a current too small for a Single can still give a drop that fits,
    // and the cast below would lose that current.
    if (!fitsSingle(current) || !fitsSingle(drop))
        return drop;
    return static_cast<float>(current) * r;
}

} // namespace

SeriesResistorsCircuit seriesResistorsCircuit(float v, float r1, float r2, float r3) {
    SeriesResistorsCircuit circuit;
    // Added in Single, while the current below divides by a sum taken in double, so the two sums
    // can differ in their last digits.
    circuit.total = r1 + r2 + r3;
    circuit.current = singleWhereItHolds(static_cast<double>(v) /
                                         (static_cast<double>(r1) + r2 + static_cast<double>(r3)));
    circuit.v1 = dropAcross(r1, circuit.current);
    circuit.v2 = dropAcross(r2, circuit.current);
    circuit.v3 = dropAcross(r3, circuit.current);
    return circuit;
}

QString seriesCarriedToGive(double value, const QString& printedResult,
                            const std::function<double(double operandAsPrinted)>& step) {
    return fitsSingle(value) ? carriedSingleToGive(static_cast<float>(value), printedResult, step)
                             : carriedToGive(value, printedResult, step);
}

QString seriesTotalLine(float r1, float r2, float r3, float total) {
    return QStringLiteral("Total R = ") + entryText(r1) + QStringLiteral(" + ") + entryText(r2) +
           QStringLiteral(" + ") + entryText(r3) + QStringLiteral(" = ") +
           FormatValue(r1 + r2 + r3, 0) + QStringLiteral(" = ") + FormatResistance(total);
}

QString seriesDropLine(int index, float r, double current, double drop) {
    // The drop's text is settled before the current's, because it is the target the current's
    // figures are chosen to meet.
    const bool single = fitsSingle(drop);
    const QString dropResult =
        single ? FormatVoltage(static_cast<float>(drop)) : FormatVoltage(drop);
    const QString dropText = single
                                 ? FormatCarried(static_cast<float>(drop), FiguresShown(dropResult))
                                 : FormatCarried(drop, FiguresShown(dropResult));
    const QString rText = entryText(r);
    // The step reads the resistance back from its printed text, so the check uses the numbers the
    // learner sees. With 4700 and a drop of 16.10, a current of 0.003425 passes (16.0975, within
    // 0.005) and 0.00342 does not (16.074).
    const QString currentText =
        seriesCarriedToGive(current, dropText, [&](double i) { return ValueAsPrinted(rText) * i; });
    return QStringLiteral("V%1 = ").arg(index) + rText + QLatin1Char(' ') + Times +
           QLatin1Char(' ') + currentText + QStringLiteral(" = ") + dropText +
           QStringLiteral(" = ") + dropResult;
}

float pairInParallel(float a, float b) {
    // In double the product of two large Singles cannot overflow: 1E+30 by 1E+30 is 1E+60, beyond
    // a Single's range.
    return static_cast<float>(static_cast<double>(a) * b / (static_cast<double>(a) + b));
}

float parallelThree(float a, float b, float c) {
    // A zero resistance makes its term infinite, so the result comes out as 0, as for a short
    // circuit.
    return static_cast<float>(1.0 / (1.0 / a + 1.0 / b + 1.0 / c));
}

SeriesParallelCircuit seriesParallelCircuit(float v, float r1, float r2, float r3) {
    SeriesParallelCircuit circuit;
    circuit.total =
        static_cast<float>(static_cast<double>(r2) * r3 / (static_cast<double>(r2) + r3) + r1);
    circuit.current = static_cast<double>(v) / circuit.total;
    // The pair's voltage is what R1 leaves of V. For 12 V with 10 ohms and a pair of 20s, the
    // total is 20, the current 0.6, the pair gets 6 V and each branch 0.3 A.
    const double acrossPair = static_cast<double>(v) - static_cast<double>(r1) * circuit.current;
    circuit.i1 = static_cast<float>(acrossPair / r2);
    circuit.i2 = static_cast<float>(acrossPair / r3);
    return circuit;
}

float furtherSeriesParallel(float r1, float r2, float r3, float r4, float r5) {
    const double first = static_cast<double>(r1) * r2 / (static_cast<double>(r1) + r2);
    const double second = static_cast<double>(r4) * r5 / (static_cast<double>(r4) + r5);
    // Both pairs stay in double until here, so the sum is rounded to a Single once.
    return static_cast<float>(first + r3 + second);
}

QString resistanceEnding(float r) {
    // Restated from the Single's own value, as FormatResistance rounds it: rounding 164.604965
    // to the seven figures a Single shows first would make it 164.61.
    // Beyond a Single's seven figures the number the Single stands for (100000000000, not
    // its binary 99999997952).
    const QString resistance = FormatResistance(r);
    const QString restated = restatedNumber(static_cast<double>(r), resistance);
    return FiguresShown(restated) > 7
               ? restatedEnding(vb::asShown(r), resistance)
               : QStringLiteral(" = ") + restated + QStringLiteral(" = ") + resistance;
}

TriangleReading triangleReading(QPointF r1Pointer, QPointF r2Pointer) {
    // The sine of 60°, by which a height above the origin is a distance along the R2 scale.
    constexpr double Sin60 = 0.8660254037844386;
    TriangleReading reading;
    reading.r1Pointer = QPointF(std::max(r1Pointer.x(), NomogramOriginX), NomogramOriginY + 1);
    // Screen y grows downwards, so height is the origin's y less the pointer's; a pointer below
    // the origin counts as 0.
    const double height = std::max(0.0, NomogramOriginY - r2Pointer.y());
    const double along = height / Sin60;
    // The R2 pointer's own x is ignored: the scale leans left at 60° to the horizontal, so x moves
    // back by half the length (cos 60°). A height of 86.6 reads 100 and puts x at 210.
    reading.r2Pointer = QPointF(NomogramOriginX - along / 2, NomogramOriginY - height);
    reading.r1 = static_cast<int>(std::nearbyint(reading.r1Pointer.x() - NomogramOriginX));
    reading.r2 = static_cast<int>(std::nearbyint(along));
    const long long sum = static_cast<long long>(reading.r1) + reading.r2;
    // Worked from the whole-ohm readings, not the raw positions: 100 and 50 give 33.33, so requ is
    // 33 and mark 16.67. The zero test avoids 0 / 0 with both pointers at the origin.
    const double q = sum == 0 ? 0.0 : static_cast<double>(reading.r1) * reading.r2 / sum;
    reading.requWorked = q;
    reading.mark = static_cast<float>(q * 0.5);
    reading.requ = static_cast<float>(std::nearbyint(q));
    return reading;
}
