// The exponential curve plotter: 161 points from x = 0 to just below 1.6, where the caller
// puts them, in the standard colour at the picture's draw width; a colour beyond the sixteen
// standard ones draws nothing.
#include "common/drawing/exponential_curve.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "tests/common/drawing/drawing_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>

using namespace drawing_test;

class TestExponentialCurve : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pointsFollowTheCallersPosition();
    void drawWidthAndColour();
    void aColourBeyondTheStandardOnesDrawsNothing();
};

void TestExponentialCurve::pointsFollowTheCallersPosition() {
    DrawingFixture fixture;
    QList<float> xs;
    PlotExponentialCurve(
        [&xs](float x) {
            xs.append(x);
            return QPointF(400 + 50 * x, 100 * (1.5f + decayTerm(x)));
        },
        9);
    const std::vector<vb::PointShape> points = fixture.picture().drawList().points();
    QCOMPARE(static_cast<int>(points.size()), ExponentialCurvePoints);
    QCOMPARE(xs.first(), 0.0f);
    // The step summed in single precision ends just below 1.6.
    QVERIFY(xs.last() < 1.6f && xs.last() > 1.599f);
    QCOMPARE(points.front().at, QPointF(400, 250));
    QVERIFY(qAbs(points.back().at.y() - (150 + 100 * decayTerm(xs.last()))) < 1e-3);
    QCOMPARE(fixture.picture().CurrentX(), points.back().at.x());
    QCOMPARE(decayTerm(1), 0.1f);
}

void TestExponentialCurve::drawWidthAndColour() {
    DrawingFixture fixture;
    fixture.picture().SetDrawWidth(2);
    PlotExponentialCurve([](float x) { return QPointF(x * 100, 10); }, 12);
    const vb::PointShape first = fixture.picture().drawList().points().front();
    QCOMPARE(first.colour, vb::standardColour(12));
    QCOMPARE(first.sizePixels, 2);
}

void TestExponentialCurve::aColourBeyondTheStandardOnesDrawsNothing() {
    DrawingFixture fixture;
    QCOMPARE(vb::test::errorNumber(
                 [] { PlotExponentialCurve([](float x) { return QPointF(x, x); }, 16); }),
             5);
    QVERIFY(fixture.picture().drawList().isEmpty());
}

KORVANE_TEST_MAIN(TestExponentialCurve)
#include "tst_exponential_curve.moc"
