// The curves and angle conversion sums: readings of the sine, cosine and tangent with the
// lessons' single-precision factor, the curve scale, two sine curves combined, and the
// conversion by 57.3 both ways.
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/graphs/curves_calculations.h"

#include <QTest>
#include <cmath>

// Checks the curve sums as plain function calls, with no window opened. Readings go through the
// format functions and are compared as the text a page prints, while the combined curves and
// conversions are also compared as numbers within a tolerance. The tests with a _data partner run
// once per table row. The last pair drops the tolerance and asks for equality to the bit.
// FullPrecision is the one piece of shared state set here, and it is reset before every run.
class TestCurvesCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so all of them
    // start from the same value of the shared global.
    void init() { FullPrecision = 0; }
    void readings();
    void curveScale();
    void tangentPoles_data();
    void tangentPoles();
    void combined_data();
    void combined();
    void conversion_data();
    void conversion();
    void roundDecimalsAsEntered_data();
    void roundDecimalsAsEntered();
};

void TestCurvesCalculations::readings() {
    QCOMPARE(FormatLength(static_cast<float>(graphsSineOf(45) * 75)), QStringLiteral("53.03cm"));
    // Sin 180° is exactly 0: no residue of a rounded degree factor.
    QCOMPARE(FormatLength(static_cast<float>(graphsSineOf(180) * 75)), QStringLiteral("0cm"));
    QCOMPARE(FormatLength(static_cast<float>(graphsSineOf(270) * 75)), QStringLiteral("(-75)cm"));
    QCOMPARE(FormatLength(static_cast<float>(graphsCosineOf(180) * 75)), QStringLiteral("(-75)cm"));
    // The product with 0.01 is narrowed to a float before the factor of 1000: tan 80° = 5.6713
    // gives 0.056713, then 56.71. Together the factors make the 10 of the tangent page's "Tan(45)
    // × 10".
    QCOMPARE(FormatLength(static_cast<float>(graphsTangentOf(80) * 0.01) * 1000),
             QStringLiteral("56.71cm"));
    QCOMPARE(FormatLength(static_cast<float>(graphsTangentOf(45) * 0.01) * 1000),
             QStringLiteral("10cm"));
}

void TestCurvesCalculations::tangentPoles_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("pole");
    QTest::newRow("88 to 92 crosses 90") << 88.0 << 92.0 << true;
    QTest::newRow("either way round") << 92.0 << 88.0 << true;
    QTest::newRow("268 to 272 crosses 270") << 268.0 << 272.0 << true;
    QTest::newRow("-92 to -88 crosses -90") << -92.0 << -88.0 << true;
    QTest::newRow("84 to 88 does not") << 84.0 << 88.0 << false;
    // The tangent passes through 0 at 180°, so its curve runs on unbroken there; poles lie only at
    // 90° plus whole multiples of 180°.
    QTest::newRow("176 to 184 (180 is no pole)") << 176.0 << 184.0 << false;
    // The range is open at its ends: a pole exactly on an end does not count.
    QTest::newRow("ending on 90 is not across it") << 86.0 << 90.0 << false;
    QTest::newRow("0 to 360 crosses two") << 0.0 << 360.0 << true;
}

void TestCurvesCalculations::tangentPoles() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, pole);
    QCOMPARE(graphsTangentPoleBetween(from, to), pole);
}

void TestCurvesCalculations::curveScale() {
    // Whatever the peak amplitude (and the angle read), the peak is drawn 75 units high.
    QCOMPARE(graphsCurveScale(75, 150) * 150, 75.0f);
    // The scale takes the size of the peak and stays positive: 75 / 30 = 2.5, and 2.5 × 30 = 75. A
    // peak of 0 gives a scale of 0 instead of a division by zero.
    QCOMPARE(graphsCurveScale(75, -30) * 30, 75.0f);
    QCOMPARE(graphsCurveScale(75, 0), 0.0f);
}

void TestCurvesCalculations::combined_data() {
    QTest::addColumn<float>("amplitudeA");
    QTest::addColumn<float>("amplitudeB");
    QTest::addColumn<float>("angle");
    QTest::addColumn<QString>("resultant");
    QTest::addColumn<double>("resultantAngle");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");

    // a = sin 45° × 5 = 3.54 and b = cos 45° × 5 + 10 = 13.54; the resultant is √(a² + b²) = 13.99
    // and its angle tan⁻¹(a / b) = 14.64°.
    QTest::newRow("defaults") << 5.0f << 10.0f << 45.0f << "13.99cm" << 14.64 << 3.54 << 13.54;
    QTest::newRow("in step") << 5.0f << 10.0f << 0.0f << "15cm" << 0.0 << 0.0 << 15.0;
    QTest::newRow("right angle") << 3.0f << 4.0f << 90.0f << "5cm" << 36.87 << 3.0 << 4.0;
    QTest::newRow("no curve A") << 0.0f << 10.0f << 45.0f << "10cm" << 0.0 << 0.0 << 10.0;
    // With a and b both 0 the angle has no value; the sum holds 0 for it, though the window prints
    // "undefined".
    QTest::newRow("no curves") << 0.0f << 0.0f << 45.0f << "0cm" << 0.0 << 0.0 << 0.0;
}

void TestCurvesCalculations::combined() {
    QFETCH(float, amplitudeA);
    QFETCH(float, amplitudeB);
    QFETCH(float, angle);
    QFETCH(QString, resultant);
    QFETCH(double, resultantAngle);
    QFETCH(double, a);
    QFETCH(double, b);
    const GraphsCombinedCurves sum = graphsCombinedCurves(amplitudeA, amplitudeB, angle);
    QCOMPARE(FormatLength(sum.resultant), resultant);
    // The struct carries half the resultant angle, hence the doubling. Expected values are given
    // to two decimals, so 0.005 is the most that rounding can put between them and the sum.
    QVERIFY2(std::abs(2 * sum.halfAngle - resultantAngle) < 0.005,
             qPrintable(QString::number(2 * sum.halfAngle)));
    QVERIFY(std::abs(sum.a - a) < 0.005);
    QVERIFY(std::abs(sum.b - b) < 0.005);
}

void TestCurvesCalculations::conversion_data() {
    QTest::addColumn<float>("degrees");
    QTest::addColumn<float>("radians");

    QTest::newRow("45°") << 45.0f << 45.0f / 57.3f;
    QTest::newRow("360°") << 360.0f << 360.0f / 57.3f;
    QTest::newRow("0") << 0.0f << 0.0f;
}

void TestCurvesCalculations::conversion() {
    QFETCH(float, degrees);
    QFETCH(float, radians);
    QVERIFY(std::abs(graphsDegreesToRadians(degrees) - radians) < 1e-6f);
    QCOMPARE(FormatDecimal(graphsDegreesToRadians(360), -1), QStringLiteral("6.28"));
    QCOMPARE(FormatAngle(graphsRadiansToDegrees(2.3f)), QStringLiteral("131.79°"));
    // The trip there and back is not exact: 360° prints as 6.28 radians, and 6.28 × 57.3 = 359.84.
    QCOMPARE(FormatAngle(graphsRadiansToDegrees(6.28f)), QStringLiteral("359.84°"));
    QCOMPARE(FormatAngle(graphsRadiansToDegrees(1)), QStringLiteral("57.30°"));
}

// The readings and conversions of round decimals a Single holds only nearly (0.3 is held as
// 0.300000012) are those of the decimals as entered, to the last bit.
void TestCurvesCalculations::roundDecimalsAsEntered_data() {
    QTest::addColumn<double>("worked");
    QTest::addColumn<double>("expected");
    QTest::newRow("sine of 0.3°") << graphsSineOf(0.3f) << vb::sinDegrees(0.3);
    QTest::newRow("cosine of 0.02°") << graphsCosineOf(0.02f) << vb::cosDegrees(0.02);
    QTest::newRow("tangent of 0.001°") << graphsTangentOf(0.001f) << vb::tanDegrees(0.001);
    // The expected value is divided in double and rounded to a float once, then widened, because
    // the column holds doubles and Qt Test needs the streamed type to match.
    QTest::newRow("0.001° in radians")
        << double{graphsDegreesToRadians(0.001f)} << double{static_cast<float>(0.001 / 57.3)};
    QTest::newRow("1.1 radians in degrees")
        << double{graphsRadiansToDegrees(1.1f)} << double{static_cast<float>(1.1 * 57.3)};
}

void TestCurvesCalculations::roundDecimalsAsEntered() {
    QFETCH(double, worked);
    QFETCH(double, expected);
    // QCOMPARE on doubles allows a small relative difference and would pass a wrong last bit, so
    // == is used; 17 figures are enough to tell any two doubles apart in the message.
    QVERIFY2(worked == expected,
             qPrintable(QString::number(worked, 'g', 17) + QStringLiteral(" for ") +
                        QString::number(expected, 'g', 17)));
}

// No application object is created, as nothing here needs a window or an event loop.
QTEST_APPLESS_MAIN(TestCurvesCalculations)
#include "tst_curves_calculations.moc"
