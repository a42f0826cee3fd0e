// The slope and translation sums: the gradient and angle texts of a rising or falling
// triangle with its upright and empty cases, the slope of a line through two points with its
// sign, and the distance and point texts.
#include "common/shared_state.h"
#include "topics/graphs/slope_translation_calculations.h"

#include <QTest>

class TestSlopeTranslationCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { FullPrecision = 0; }
    void gradient_data();
    void gradient();
    void carriedGradient();
    void triangleScale();
    void slope_data();
    void slope();
    void texts();
};

void TestSlopeTranslationCalculations::gradient_data() {
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("height");
    QTest::addColumn<bool>("falling");
    QTest::addColumn<QString>("gradientText");
    QTest::addColumn<QString>("angleText");

    QTest::newRow("rising") << 20.0f << 15.0f << false << "0.75"
                            << "36.87°";
    // A distance below one prints as typed: 15 over 0.999 is 15.02, not 15 over 1.
    QTest::newRow("distance below one") << 0.999f << 15.0f << false << "15.02"
                                        << "86.19°";
    // Worked in double: 1E+30 over 1E-30 is a gradient, not "undefined".
    QTest::newRow("steep beyond a Single") << 1E-30f << 1E+30f << false << "1E+60"
                                           << "90°";
    QTest::newRow("flat beyond a Single") << 1E+30f << 1E-30f << true << "(-1E-60)"
                                          << "0°";
    QTest::newRow("falling") << 20.0f << 15.0f << true << "(-0.75)"
                             << "-36.87°";
    // Held as a Single, the angle of equal sides is exactly 45.
    QTest::newRow("equal sides") << 15.0f << 15.0f << false << "1"
                                 << "45°";
    QTest::newRow("equal sides falling") << 7.0f << 7.0f << true << "(-1)"
                                         << "-45°";
    QTest::newRow("level") << 20.0f << 0.0f << false << "0"
                           << "0°";
    QTest::newRow("upright") << 0.0f << 15.0f << false << "undefined"
                             << "90°";
    QTest::newRow("upright falling") << 0.0f << 15.0f << true << "undefined"
                                     << "-90°";
    QTest::newRow("nothing") << 0.0f << 0.0f << false << "undefined"
                             << "undefined";
}

void TestSlopeTranslationCalculations::gradient() {
    QFETCH(float, distance);
    QFETCH(float, height);
    QFETCH(bool, falling);
    QFETCH(QString, gradientText);
    QFETCH(QString, angleText);
    const GraphsGradient result = graphsGradient(distance, height, falling);
    QCOMPARE(result.gradientText, gradientText);
    QCOMPARE(result.angleText, angleText);
}

// The gradient carried into the angle's line gives the angle back from its figures: 0.3942
// would give 21.51°.
void TestSlopeTranslationCalculations::carriedGradient() {
    const GraphsGradient rising = graphsGradient(20, 7.8849f, false);
    QCOMPARE(rising.heightText, QStringLiteral("7.8849"));
    QCOMPARE(rising.gradientText, QStringLiteral("0.39"));
    QCOMPARE(rising.carriedGradientText, QStringLiteral("0.39425"));
    QCOMPARE(rising.angleText, QStringLiteral("21.52°"));
    const GraphsGradient falling = graphsGradient(0.999f, 15, true);
    QCOMPARE(falling.distanceText, QStringLiteral("0.999"));
    QCOMPARE(falling.carriedGradientText, QStringLiteral("(-15.02)"));
}

void TestSlopeTranslationCalculations::triangleScale() {
    QCOMPARE(graphsTriangleScale(20, 15), 400.0f / 35.0f);
    // A side that would run off the picture is drawn at its longest.
    QCOMPARE(graphsTriangleScale(0, 15), GraphsLongestHeight / 15.0f);
    QCOMPARE(graphsTriangleScale(5, 30), GraphsLongestHeight / 30.0f);
    QCOMPARE(graphsTriangleScale(30, 1), GraphsLongestDistance / 30.0f);
    QCOMPARE(graphsTriangleScale(0, 0), 0.0f);
}

void TestSlopeTranslationCalculations::slope_data() {
    QTest::addColumn<QList<float>>("points"); // x1, y1, x2, y2
    QTest::addColumn<QString>("sign");
    QTest::addColumn<float>("dy");
    QTest::addColumn<float>("dx");
    QTest::addColumn<QString>("slopeText");

    QTest::newRow("defaults") << QList<float>{5, -6, -3, 6} << "-" << 12.0f << 8.0f << "-1.50";
    QTest::newRow("rising right") << QList<float>{1, 1, 3, 5} << "+" << 4.0f << 2.0f << "+2";
    QTest::newRow("falling left") << QList<float>{3, 5, 1, 1} << "+" << 4.0f << 2.0f << "+2";
    QTest::newRow("upright") << QList<float>{2, 1, 2, 5} << "" << 4.0f << 0.0f << "undefined";
    QTest::newRow("upright down") << QList<float>{2, 5, 2, 1} << "" << 4.0f << 0.0f << "undefined";
    QTest::newRow("equal points") << QList<float>{3, 3, 3, 3} << "" << 0.0f << 0.0f << "undefined";
    // A level line has no direction up or down: zero has no sign.
    QTest::newRow("level right") << QList<float>{1, 2, 4, 2} << "" << 0.0f << 3.0f << "0";
    QTest::newRow("level left") << QList<float>{4, 2, 1, 2} << "" << 0.0f << 3.0f << "0";
    // The distances are worked from the points as typed: 12 over 3.024, not over 3.02.
    QTest::newRow("three decimals")
        << QList<float>{0.024f, -6, -3, 6} << "-" << 12.0f << 3.024f << "-3.97";
    QTest::newRow("two decimals") << QList<float>{1.3f, 0.5f, 0.4f, -0.54f} << "+" << 1.04f << 0.9f
                                  << "+1.16";
}

void TestSlopeTranslationCalculations::slope() {
    QFETCH(QList<float>, points);
    QFETCH(QString, sign);
    QFETCH(float, dy);
    QFETCH(float, dx);
    QFETCH(QString, slopeText);
    const GraphsSlope result = graphsSlope(points[0], points[1], points[2], points[3]);
    QCOMPARE(result.sign, sign);
    QCOMPARE(result.dy, dy);
    QCOMPARE(result.dx, dx);
    QCOMPARE(result.slopeText, slopeText);
}

void TestSlopeTranslationCalculations::texts() {
    QCOMPARE(graphsDistanceLine(QStringLiteral("Vertical"), -6, 6),
             QStringLiteral("Vertical distance = 6 to (-6) = 12"));
    QCOMPARE(graphsDistanceLine(QStringLiteral("Horizontal"), 5, -3),
             QStringLiteral("Horizontal distance = (-3) to 5 = 8"));
    QCOMPARE(graphsPointLabel(5, -6), QStringLiteral("5,(-6)"));
    QCOMPARE(graphsPointLabel(2.5f, 0), QStringLiteral("2.5,0"));
    QCOMPARE(graphsPointLabel(0.024f, -1.764f), QStringLiteral("0.024,(-1.764)"));
    QCOMPARE(graphsDistanceLine(QStringLiteral("Horizontal"), 0.024f, -3),
             QStringLiteral("Horizontal distance = (-3) to 0.024 = 3.024"));
}

QTEST_APPLESS_MAIN(TestSlopeTranslationCalculations)
#include "tst_slope_translation_calculations.moc"
