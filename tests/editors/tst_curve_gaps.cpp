// Breaking a sampled curve's line where it jumps, and nowhere else; every sample stays plotted.
#include "editors/curve_gaps.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>

using Samples = std::vector<std::optional<double>>;

class TestCurveGaps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void brokenAfter_data();
    void brokenAfter();
    void tangentBreaksAtEveryPoleOnly();
};

namespace {

// f at every whole x from `first` to `last`.
Samples sampled(int first, int last, const std::function<double(double)>& f) {
    Samples samples;
    for (int x = first; x <= last; ++x)
        samples.emplace_back(f(x));
    return samples;
}

// The x of each sample after which the line breaks.
QList<int> brokenAfterX(int first, const Samples& samples) {
    QList<int> xs;
    for (const std::size_t k : CurveBreaks(samples))
        xs.append(first + static_cast<int>(k));
    return xs;
}

// x Mod n as the script engine works it: the remainder takes the sign of x.
double scriptMod(double x, int n) {
    return std::fmod(x, n);
}

constexpr double DegreesPerRadian = 57.3;

} // namespace

void TestCurveGaps::brokenAfter_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<QList<int>>("brokenAfter");

    const auto reciprocal = [](double x) { return 1 / (x - 0.5); };
    QTest::newRow("1/(x - 0.5): broken between 0 and 1")
        << -5 << sampled(-5, 5, reciprocal) << QList<int>{0};
    QTest::newRow("1/(x - 0.3): broken between 0 and 1")
        << -5 << sampled(-5, 5, [](double x) { return 1 / (x - 0.3); }) << QList<int>{0};
    QTest::newRow("1/(x - 0.5) at the range's start: one neighbour is enough")
        << 0 << sampled(0, 5, reciprocal) << QList<int>{0};
    // The sawtooth drops by 19 once in every 20 steps of 1, below zero as above it.
    QTest::newRow("x Mod 20 - 10 breaks at every drop, on both sides of zero")
        << -100 << sampled(-100, 99, [](double x) { return scriptMod(x, 20) - 10; })
        << QList<int>{-100, -80, -60, -40, -20, 19, 39, 59, 79};
    QTest::newRow("a sawtooth wholly above zero breaks the same")
        << 0 << sampled(0, 49, [](double x) { return scriptMod(x, 10) + 100; })
        << QList<int>{9, 19, 29, 39};
    QTest::newRow("tan in degrees: the four poles of two turns")
        << -360 << sampled(-360, 360, [](double x) { return std::tan(x / DegreesPerRadian); })
        << QList<int>{-271, -91, 90, 270};
    QTest::newRow("a sine through zero stays joined")
        << -20 << sampled(-20, 20, [](double x) { return std::sin(x / 3); }) << QList<int>{};
    QTest::newRow("a sine at one radian a step stays joined, to the range's ends")
        << -100 << sampled(-100, 99, [](double x) { return std::sin(x); }) << QList<int>{};
    QTest::newRow("a curve steepening through zero stays joined")
        << -3 << sampled(-3, 5, [](double x) { return std::exp(x) - 5; }) << QList<int>{};
    QTest::newRow("a step from -1 to 1 is a jump with the curve, not against it")
        << -3 << sampled(-3, 3, [](double x) { return x < 0.5 ? -1.0 : 1.0; }) << QList<int>{};
    QTest::newRow("two lone samples of opposite sign stay joined")
        << 0 << Samples{-1.0, 1.0} << QList<int>{};
    QTest::newRow("a sample that failed leaves its neighbours alone")
        << 0 << Samples{-0.4, -0.67, std::nullopt, 0.67, 0.4} << QList<int>{};
    QTest::newRow("-1/x² never jumps back: no break")
        << -3 << Samples{-0.11, -0.25, -1.0, -100.0, -1.0, -0.25, -0.11} << QList<int>{};
}

void TestCurveGaps::brokenAfter() {
    QFETCH(int, first);
    QFETCH(Samples, samples);
    QFETCH(QList<int>, brokenAfter);
    QCOMPARE(brokenAfterX(first, samples), brokenAfter);
}

// Tan(x) in radians at every whole x: the line breaks between two samples exactly where a pole
// (π/2 + kπ) lies between them, at all 64 poles of the range, and joins every other pair.
void TestCurveGaps::tangentBreaksAtEveryPoleOnly() {
    const int first = -100;
    const Samples samples = sampled(first, 99, [](double x) { return std::tan(x); });
    QList<int> poles;
    for (int x = first; x < 99; ++x) {
        const auto poleIndex = [](double at) {
            return std::floor((at - std::numbers::pi / 2) / std::numbers::pi);
        };
        if (poleIndex(x) != poleIndex(x + 1))
            poles.append(x);
    }
    QCOMPARE(poles.size(), 64);
    QCOMPARE(brokenAfterX(first, samples), poles);
}

QTEST_GUILESS_MAIN(TestCurveGaps)
#include "tst_curve_gaps.moc"
