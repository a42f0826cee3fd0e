// The cone's and the sphere's surfaces and their worked lines.
#include "topics/mensuration/surface_area_calculations.h"

#include <QTest>
#include <cmath>

class TestSurfaceAreaCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void coneWorking_data();
    void coneWorking();
    void sphereWorking_data();
    void sphereWorking();
    void coneParts();
};

void TestSurfaceAreaCalculations::coneWorking_data() {
    QTest::addColumn<float>("diameter");
    QTest::addColumn<float>("slantHeight");
    QTest::addColumn<QStringList>("fraction"); // numerator, denominator, text after it
    QTest::addColumn<QStringList>("lines");    // the three lines after the fraction

    // The Single 4417.8647 is rounded once to two decimals, not first to 7 digits (4417.865).
    // The total is the true one, worked in cm² and then shown in m²; its parts carry the
    // figures that give it (as their lines print them they add to 16198.83).
    QTest::newRow("defaults")
        << 75.0f << 100.0f << QStringList{"37.50", "100", "× 360 = 135°"}
        << QStringList{"Surface Area of Cone = π × 37.50 × 100 = "
                       "11780.97cm² = 1.18m²",
                       "Area of Base = π × 37.50² = 4417.86cm²",
                       "Total Surface Area = 4417.8647 + 11780.972 = 16198.84cm² = 1.62m²"};
    // The radius as long as the slant height: the net is the whole circle. An area the total
    // adds up is shown in cm² too, the unit the sum is worked in.
    QTest::newRow("whole circle") << 200.0f << 100.0f << QStringList{"100", "100", "× 360 = 360°"}
                                  << QStringList{"Surface Area of Cone = π × 100 × 100 = "
                                                 "31415.93cm² = 3.14m²",
                                                 "Area of Base = π × 100² = 31415.93cm² = "
                                                 "3.14m²",
                                                 "Total Surface Area = 31415.927 + 31415.927 = "
                                                 "62831.85cm² = 6.28m²"};
    // A sector angle that is not whole keeps two decimals.
    QTest::newRow("part degree") << 7.0f << 13.0f << QStringList{"3.50", "13", "× 360 = 96.92°"}
                                 << QStringList{
                                        "Surface Area of Cone = π × 3.50 × 13 = "
                                        "142.94cm²",
                                        "Area of Base = π × 3.50² = 38.48cm²",
                                        "Total Surface Area = 38.4845 + 142.942 = 181.43cm²"};
    // 5/37.50 × 360 is exactly 48: the Single quotient's 48.000004 does not make it 48.00°.
    QTest::newRow("whole angle") << 10.0f << 37.5f << QStringList{"5", "37.50", "× 360 = 48°"}
                                 << QStringList{"Surface Area of Cone = π × 5 × 37.50 = "
                                                "589.05cm²",
                                                "Area of Base = π × 5² = 78.54cm²",
                                                "Total Surface Area = 78.54 + 589.05 = 667.59cm²"};
    // A diameter beyond 10^19 cm squares past single precision: the areas are still numbers.
    QTest::newRow("huge diameter")
        << 2e20f << 2e20f << QStringList{"1E+20", "2E+20", "× 360 = 180°"}
        << QStringList{"Surface Area of Cone = π × 1E+20 × 2E+20 = 6.283185E+40cm²",
                       "Area of Base = π × 1E+20² = 3.141593E+40cm²",
                       "Total Surface Area = 3.141593E+40 + 6.283185E+40 = 9.424778E+40cm²"};
    // A slant height typed as 99999999999 (the Single 99999997952) reads as typed, and the
    // curved area shown to its fifteen figures carries π's own fifteen, not a Single's. The
    // sector's angle, 37.5/10^11 of a turn, is no angle of 0: below a millionth of a degree it
    // reads in exponent form.
    QTest::newRow("round entry") << 75.0f << 99999999999.0f
                                 << QStringList{"37.50", "100000000000", "× 360 = 1.35E-07°"}
                                 << QStringList{"Surface Area of Cone = π × 37.50 × 100000000000 = "
                                                "11780972450961.7cm² = 1178097245.10m²",
                                                "Area of Base = π × 37.50² = 4417.86cm²",
                                                "Total Surface Area = 4417.86 + 11780972450961.7 = "
                                                "11780972455379.6cm² = 1178097245.54m²"};
    // A flat disc of no width: no sector at all.
    QTest::newRow("no base") << 0.0f << 100.0f << QStringList{"0", "100", "× 360 = 0°"}
                             << QStringList{"Surface Area of Cone = π × 0 × 100 = 0cm²",
                                            "Area of Base = π × 0² = 0cm²",
                                            "Total Surface Area = 0 + 0 = 0cm²"};
    // No cone at all: the angle of nothing over nothing is undefined, the areas are 0.
    QTest::newRow("no cone") << 0.0f << 0.0f << QStringList{"0", "0", "× 360 = undefined"}
                             << QStringList{"Surface Area of Cone = π × 0 × 0 = 0cm²",
                                            "Area of Base = π × 0² = 0cm²",
                                            "Total Surface Area = 0 + 0 = 0cm²"};
}

void TestSurfaceAreaCalculations::coneWorking() {
    QFETCH(float, diameter);
    QFETCH(float, slantHeight);
    QFETCH(QStringList, fraction);
    QFETCH(QStringList, lines);

    const QList<WorkedLine> working = mensurationConeSurfaceWorking(diameter, slantHeight);
    QCOMPARE(working.size(), 4);
    QCOMPARE(working[0].label, QStringLiteral("Sector angle ø"));
    QVERIFY(working[0].labelEquals);
    QCOMPARE((QStringList{working[0].numerator, working[0].denominator, working[0].text}),
             fraction);
    for (int i = 1; i < 4; ++i) {
        QVERIFY(!working[i].hasFraction());
        QCOMPARE(working[i].text, lines[i - 1]);
    }
}

void TestSurfaceAreaCalculations::sphereWorking_data() {
    QTest::addColumn<float>("diameter");
    QTest::addColumn<QString>("line");

    QTest::newRow("default") << 75.0f << "Surface Area = 4 × π × 37.50² = 17671.46cm² = 1.77m²";
    QTest::newRow("example") << 12.5f << "Surface Area = 4 × π × 6.25² = 490.87cm²";
    QTest::newRow("none") << 0.0f << "Surface Area = 4 × π × 0² = 0cm²";
    QTest::newRow("huge: a number, not undefined")
        << 1e20f << "Surface Area = 4 × π × 5E+19² = 3.141593E+40cm²";
}

void TestSurfaceAreaCalculations::sphereWorking() {
    QFETCH(float, diameter);
    QFETCH(QString, line);
    const WorkedLine working = mensurationSphereSurfaceWorking(diameter);
    QVERIFY(!working.hasFraction());
    QCOMPARE(working.text, line);
}

// The parts add up and the sector follows the radius over the slant height.
void TestSurfaceAreaCalculations::coneParts() {
    const MensurationConeSurface cone = mensurationConeSurface(75, 100);
    QCOMPARE(cone.radius, 37.5f);
    QCOMPARE(cone.sectorAngle, 135.0);
    QCOMPARE(cone.totalArea, cone.baseArea + cone.curvedArea);
    QVERIFY(std::fabs(cone.curvedArea - 11780.972) < 0.01);
    QVERIFY(std::isnan(mensurationConeSurface(0, 0).sectorAngle));
    QVERIFY(std::fabs(mensurationSphereSurface(75) - 17671.46) < 0.01);
}

QTEST_GUILESS_MAIN(TestSurfaceAreaCalculations)
#include "tst_surface_area_calculations.moc"
