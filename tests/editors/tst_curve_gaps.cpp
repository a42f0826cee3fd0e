// Breaking a sampled curve where it jumps across a pole, and nowhere else.
#include "editors/curve_gaps.h"

#include <QTest>
#include <cmath>
#include <functional>

using Samples = std::vector<std::optional<double>>;

class TestCurveGaps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptiedSamples_data();
    void emptiedSamples();
    void tangentInDegreesKeepsItsScale();
};

namespace {

// f at every whole x from `first` to `last`.
Samples sampled(int first, int last, const std::function<double(double)>& f) {
    Samples samples;
    for (int x = first; x <= last; ++x)
        samples.emplace_back(f(x));
    return samples;
}

// The x of each sample that was present and is now empty.
QList<int> emptiedAt(int first, const Samples& before, const Samples& after) {
    QList<int> xs;
    for (std::size_t k = 0; k < before.size(); ++k) {
        if (before[k] && !after[k])
            xs.append(first + static_cast<int>(k));
    }
    return xs;
}

constexpr double DegreesPerRadian = 57.3;

} // namespace

void TestCurveGaps::emptiedSamples_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<QList<int>>("emptied");

    const auto reciprocal = [](double x) { return 1 / (x - 0.5); };
    QTest::newRow("1/(x - 0.5): broken between 0 and 1, the larger side on a tie emptied")
        << -5 << sampled(-5, 5, reciprocal) << QList<int>{0};
    QTest::newRow("1/(x - 0.3): the sample nearer the pole emptied")
        << -5 << sampled(-5, 5, [](double x) { return 1 / (x - 0.3); }) << QList<int>{0};
    QTest::newRow("1/(x - 0.5) at the range's start: one neighbour is enough")
        << 0 << sampled(0, 5, reciprocal) << QList<int>{0};
    QTest::newRow("a sine through zero stays joined")
        << -20 << sampled(-20, 20, [](double x) { return std::sin(x / 3); }) << QList<int>{};
    QTest::newRow("a curve steepening through zero stays joined")
        << -3 << sampled(-3, 5, [](double x) { return std::exp(x) - 5; }) << QList<int>{};
    QTest::newRow("a step from -1 to 1 is a jump, not a pole")
        << -3 << sampled(-3, 3, [](double x) { return x < 0.5 ? -1.0 : 1.0; }) << QList<int>{};
    QTest::newRow("two lone samples of opposite sign stay joined")
        << 0 << Samples{-1.0, 1.0} << QList<int>{};
    QTest::newRow("a sample that failed leaves its neighbours alone")
        << 0 << Samples{-0.4, -0.67, std::nullopt, 0.67, 0.4} << QList<int>{};
    QTest::newRow("-1/x² never changes sign: no break")
        << -3 << Samples{-0.11, -0.25, -1.0, -100.0, -1.0, -0.25, -0.11} << QList<int>{};
}

void TestCurveGaps::emptiedSamples() {
    QFETCH(int, first);
    QFETCH(Samples, samples);
    QFETCH(QList<int>, emptied);
    QCOMPARE(emptiedAt(first, samples, CurveWithPoleGaps(samples)), emptied);
}

// Tan(x / 57.3) over -360..360: each pole's spike (about ±8643 beside 90°) is left out, so the
// chart's scale is that of the rest of the curve; every other sample is kept.
void TestCurveGaps::tangentInDegreesKeepsItsScale() {
    const Samples samples =
        sampled(-360, 360, [](double x) { return std::tan(x / DegreesPerRadian); });
    const Samples broken = CurveWithPoleGaps(samples);
    QCOMPARE(emptiedAt(-360, samples, broken), (QList<int>{-270, -90, 90, 270}));
    double largest = 0;
    for (const std::optional<double>& sample : broken) {
        if (sample)
            largest = std::max(largest, std::fabs(*sample));
    }
    QVERIFY2(largest < 60, qPrintable(QString::number(largest)));
}

QTEST_GUILESS_MAIN(TestCurveGaps)
#include "tst_curve_gaps.moc"
