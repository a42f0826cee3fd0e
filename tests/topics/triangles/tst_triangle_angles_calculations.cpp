// The random triangle's arithmetic: the sides and angles of a triangle from two sides and the
// angle between them, the overhanging apex that the lesson rejects, and the angle drawn from
// a random number.
#include "topics/triangles/triangle_angles_calculations.h"

#include <QTest>

class TestTriangleAnglesCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void triangle_data();
    void triangle();
    void randomAngle();
};

void TestTriangleAnglesCalculations::triangle_data() {
    QTest::addColumn<float>("side1");
    QTest::addColumn<float>("side2");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("printedSide3");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("acute") << 200.5f << 150.5f << 60 << 180 << 74 << 46 << true;
    QTest::newRow("apex behind the start") << 120.25f << 280.75f << 140 << 380 << 12 << 28 << true;
    QTest::newRow("apex past the far end") << 100.0f << 290.0f << 30 << 209 << 194 << -44 << false;
}

void TestTriangleAnglesCalculations::triangle() {
    QFETCH(float, side1);
    QFETCH(float, side2);
    QFETCH(int, a);
    QFETCH(int, printedSide3);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(bool, accepted);
    const ScaledTriangle t =
        triangleFromTwoSides(side1, side2, static_cast<std::int16_t>(a), 300, false);
    QCOMPARE(t.centimetres(t.side1), static_cast<int>(side1));
    QCOMPARE(t.centimetres(t.side2), static_cast<int>(side2));
    QCOMPARE(t.centimetres(t.side3), printedSide3);
    QCOMPARE(int{t.b}, b);
    QCOMPARE(int{t.c}, c);
    QCOMPARE(t.a + t.b + t.c, 180);
    QCOMPARE(t.hasNoNegativeAngle(), accepted);
    QVERIFY(qAbs(t.side1 + t.side2 - 300) < 0.01f);
}

void TestTriangleAnglesCalculations::randomAngle() {
    QCOMPARE(triangleRandomAngle(0.0f), std::int16_t{25});
    QCOMPARE(triangleRandomAngle(0.28f), std::int16_t{60});
    QCOMPARE(triangleRandomAngle(0.99999f), std::int16_t{150});
    // The angle in the scale makes the drawn sides shorter.
    const ScaledTriangle withAngle = triangleFromTwoSides(200, 100, 60, 320, true);
    QVERIFY(qAbs(withAngle.side1 + withAngle.side2 - 320.0f * 300 / 360) < 0.01f);
}

QTEST_GUILESS_MAIN(TestTriangleAnglesCalculations)
#include "tst_triangle_angles_calculations.moc"
