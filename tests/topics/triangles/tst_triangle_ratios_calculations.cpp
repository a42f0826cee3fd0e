// The right-angled triangle arithmetic: the angle from two sides (with no adjacent side),
// the third side, the tangents' distance and the Pythagoras lesson's worked lines.
#include "topics/triangles/triangle_ratios_calculations.h"

#include <QTest>
#include <optional>

class TestTriangleRatiosCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ratioAngle_data();
    void ratioAngle();
    void thirdSide();
    void tangentDistance_data();
    void tangentDistance();
    void pythagorasSquares_data();
    void pythagorasSquares();
    void thirdAngleLine();
};

void TestTriangleRatiosCalculations::ratioAngle_data() {
    QTest::addColumn<float>("opposite");
    QTest::addColumn<float>("adjacent");
    QTest::addColumn<bool>("hasAngle");
    QTest::addColumn<float>("degrees");
    QTest::newRow("3-4-5") << 3.0f << 4.0f << true << 36.8699f;
    QTest::newRow("isosceles") << 2.0f << 2.0f << true << 45.0f;
    QTest::newRow("flat") << 0.0f << 4.0f << true << 0.0f;
    QTest::newRow("upright") << 3.0f << 0.0f << true << 90.0f;
    QTest::newRow("no sides") << 0.0f << 0.0f << false << 0.0f;
}

void TestTriangleRatiosCalculations::ratioAngle() {
    QFETCH(float, opposite);
    QFETCH(float, adjacent);
    QFETCH(bool, hasAngle);
    QFETCH(float, degrees);
    const std::optional<float> angle = triangleRatioAngle(opposite, adjacent);
    QCOMPARE(angle.has_value(), hasAngle);
    if (hasAngle)
        QVERIFY2(qAbs(*angle - degrees) < 1e-3f, qPrintable(QString::number(*angle)));
}

void TestTriangleRatiosCalculations::thirdSide() {
    QCOMPARE(triangleHypotenuse(3, 4), 5.0f);
    QCOMPARE(triangleShortSide(5, 3), 4.0f);
    QCOMPARE(triangleShortSide(5, 5), 0.0f);
    // A short side longer than the hypotenuse has no triangle rather than a root of a
    // negative number.
    QCOMPARE(triangleShortSide(2, 3), 0.0f);
    // Sides whose squares lie beyond a Single.
    QCOMPARE(triangleHypotenuse(3E+20f, 4E+20f), 5E+20f);
    QCOMPARE(triangleShortSide(5E+20f, 3E+20f), 4E+20f);
    QCOMPARE(triangleHypotenuse(3E-25f, 4E-25f), 5E-25f);
    QVERIFY(qAbs(triangleSine(90) - 1.0) < 1e-7);
    QVERIFY(qAbs(triangleCosine(60) - 0.5) < 1e-7);
    QVERIFY(qAbs(triangleTangent(60) - 1.7320508) < 1e-6);
}

void TestTriangleRatiosCalculations::tangentDistance_data() {
    QTest::addColumn<float>("radius");
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("distance");
    QTest::newRow("defaults") << 80.0f << 60.0f << 160.0f;
    QTest::newRow("on the circle") << 80.0f << 0.0f << 80.0f;
    QTest::newRow("widest") << 100.0f << 75.0f << 386.37f;
    QTest::newRow("example") << 100.0f << 45.0f << 141.42f;
}

void TestTriangleRatiosCalculations::tangentDistance() {
    QFETCH(float, radius);
    QFETCH(float, angle);
    QFETCH(float, distance);
    QVERIFY(qAbs(triangleTangentDistance(radius, angle) - distance) < 0.01f);
}

void TestTriangleRatiosCalculations::pythagorasSquares_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("defaults") << 3.0f << 4.0f
                              << QStringList{QStringLiteral("a² = 5² - 4² = 9"),
                                             QStringLiteral("b² = 5² - 3² = 16"),
                                             QStringLiteral("c² = 3² + 4² = 25")};
    QTest::newRow("example") << 1.25f << 2.6f
                             << QStringList{QStringLiteral("a² = 2.88² - 2.60² = 1.56"),
                                            QStringLiteral("b² = 2.88² - 1.25² = 6.76"),
                                            QStringLiteral("c² = 1.25² + 2.60² = 8.32")};
    // Squares beyond a Single are worked in double; the sides are Singles again.
    QTest::newRow("huge sides") << 3E+20f << 4E+20f
                                << QStringList{QStringLiteral("a² = 5E+20² - 4E+20² = 9E+40"),
                                               QStringLiteral("b² = 5E+20² - 3E+20² = 1.6E+41"),
                                               QStringLiteral("c² = 3E+20² + 4E+20² = 2.5E+41")};
    QTest::newRow("tiny sides") << 3E-25f << 4E-25f
                                << QStringList{QStringLiteral("a² = 5E-25² - 4E-25² = 9E-50"),
                                               QStringLiteral("b² = 5E-25² - 3E-25² = 1.6E-49"),
                                               QStringLiteral("c² = 3E-25² + 4E-25² = 2.5E-49")};
    // A side so much longer than the other that the hypotenuse is that side in single
    // precision: c carries the figures of a rounded value, so that c² - b² may be the small
    // square and is not read as exactly 0.
    QTest::newRow("a huge adjacent") << 3.0f << 1E+30f
                                     << QStringList{QStringLiteral("a² = 1.00E+30² - 1E+30² = 9"),
                                                    QStringLiteral("b² = 1.00E+30² - 3² = 1E+60"),
                                                    QStringLiteral("c² = 3² + 1E+30² = 1E+60")};
    QTest::newRow("a tiny opposite") << 1E-30f << 4.0f
                                     << QStringList{QStringLiteral("a² = 4.00² - 4² = 1E-60"),
                                                    QStringLiteral("b² = 4.00² - 1E-30² = 16"),
                                                    QStringLiteral("c² = 1E-30² + 4² = 16")};
}

void TestTriangleRatiosCalculations::pythagorasSquares() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(QStringList, lines);
    QCOMPARE(trianglePythagorasSquares(a, b, triangleHypotenuse(a, b)), lines);
}

void TestTriangleRatiosCalculations::thirdAngleLine() {
    QCOMPARE(triangleThirdAngleLine(36.869896f),
             QStringLiteral("Third angle = 180 - (36.87 + 90) = 53.13"));
    QCOMPARE(triangleThirdAngleLine(90), QStringLiteral("Third angle = 180 - (90 + 90) = 0"));
}

QTEST_GUILESS_MAIN(TestTriangleRatiosCalculations)
#include "tst_triangle_ratios_calculations.moc"
