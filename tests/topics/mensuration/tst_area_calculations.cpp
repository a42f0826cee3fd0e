// The area formulas and their worked lines, figure by figure.
#include "topics/mensuration/area_calculations.h"

#include <QTest>

class TestAreaCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedLines_data();
    void workedLines();
    void triangleArea();
    void pyramidSurfaceIsTheSumItPrints();
};

void TestAreaCalculations::workedLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("parallelogram defaults")
        << mensurationParallelogramWorking(28, 14, 60)
        << QStringList{"height = Sin(60) × 14 = 12.12cm", "Area = 28 × 12.1244 = 339.48cm²"};
    // A right angle: the slant side is the height.
    QTest::newRow("rectangle") << mensurationParallelogramWorking(10, 5, 90)
                               << QStringList{"height = Sin(90) × 5 = 5cm",
                                              "Area = 10 × 5 = 50cm²"};
    QTest::newRow("trapezium defaults") << QStringList{mensurationTrapeziumWorking(28, 13, 19)}
                                        << QStringList{"Area = (28 + 13) × 0.5 × 19 = 389.50cm²"};
    QTest::newRow("triangle height") << QStringList{mensurationTriangleHeightWorking(14, 60)}
                                     << QStringList{"height = Sin(60) × 14 = 12.12cm"};
    // The Single 3421.1945 is rounded once to two decimals, not first to 7 digits (3421.195).
    QTest::newRow("annulus defaults")
        << mensurationAnnulusWorking(33, 22)
        << QStringList{"Area within A = π × 33² = 3421.19cm²",
                       "Area within B = π × 22² = 1520.53cm²",
                       "Annulus area = 3421.19 - 1520.53 = 1900.66cm²"};
    // An area the next line works from is shown in cm², the unit that line uses, before m².
    QTest::newRow("annulus in square metres")
        << mensurationAnnulusWorking(99, 0)
        << QStringList{"Area within A = π × 99² = 30790.75cm² = 3.08m²",
                       "Area within B = π × 0² = 0cm²",
                       "Annulus area = 30790.75 - 0 = 30790.75cm² = 3.08m²"};
    // A radius beyond 10^19 cm squares past single precision: the areas are still numbers.
    QTest::newRow("annulus huge radius")
        << mensurationAnnulusWorking(1e20f, 22)
        << QStringList{"Area within A = π × 1E+20² = 3.141593E+40cm²",
                       "Area within B = π × 22² = 1520.53cm²",
                       "Annulus area = 3.141593E+40 - 1520.53 = 3.141593E+40cm²"};
    // An entry of 99999999999 is held as the Single 99999997952: the line carries the number
    // it stands for, as the field shows it.
    QTest::newRow("annulus round entry")
        << mensurationAnnulusWorking(99999999999.0f, 22)
        << QStringList{"Area within A = π × 100000000000² = 3.141593E+22cm²",
                       "Area within B = π × 22² = 1520.53cm²",
                       "Annulus area = 3.141593E+22 - 1520.53 = 3.141593E+22cm²"};
    QTest::newRow("cylinder defaults")
        << mensurationCylinderSurfaceWorking(10, 15)
        << QStringList{"End Area = π × 10² = 314.16cm²",
                       "Curved area = 2 × π × 10 × 15 = 942.48cm²",
                       "Total surface area = 942.48 + (314.16 × 2) = 1570.80cm²"};
    QTest::newRow("cylinder in square metres")
        << mensurationCylinderSurfaceWorking(99, 20)
        << QStringList{"End Area = π × 99² = 30790.75cm² = 3.08m²",
                       "Curved area = 2 × π × 99 × 20 = 12440.71cm² = 1.24m²",
                       "Total surface area = 12440.71 + (30790.75 × 2) = 74022.21cm² = 7.40m²"};
    QTest::newRow("cylinder huge radius")
        << mensurationCylinderSurfaceWorking(1e20f, 15)
        << QStringList{"End Area = π × 1E+20² = 3.141593E+40cm²",
                       "Curved area = 2 × π × 1E+20 × 15 = 9.424778E+21cm²",
                       "Total surface area = 9.424778E+21 + (3.1415927E+40 × 2) = "
                       "6.283185E+40cm²"};
    // The total is the true one, as the picture shows it: the areas in full give 6.283185E+22,
    // and the end area is carried with the figures that give it (3.141593E+22 × 2 would be
    // 6.283186E+22).
    QTest::newRow("cylinder round entry")
        << mensurationCylinderSurfaceWorking(99999999999.0f, 15)
        << QStringList{"End Area = π × 100000000000² = 3.141593E+22cm²",
                       "Curved area = 2 × π × 100000000000 × 15 = "
                       "9424777960769.38cm² = 942477796.08m²",
                       "Total surface area = 9424777960769.38 + (3.1415927E+22 × 2) = "
                       "6.283185E+22cm²"};
    QTest::newRow("pyramid net defaults")
        << mensurationPyramidNetWorking(28, 43)
        << QStringList{"Area base = 28 × 28 = 784cm²",
                       "Area triangle a, b, c or d = (28 ÷ 2) × 43 = 602cm²",
                       "Surface area = 784 + (602 × 4) = 3192cm²"};
    QTest::newRow("pyramid net in square metres")
        << mensurationPyramidNetWorking(100, 60)
        << QStringList{"Area base = 100 × 100 = 10000cm² = 1m²",
                       "Area triangle a, b, c or d = (100 ÷ 2) × 60 = 3000cm²",
                       "Surface area = 10000 + (3000 × 4) = 22000cm² = 2.20m²"};
    // A tiny base beside the triangles: the triangle's area is carried with the figures the
    // sum shows (0.0215 × 4), not as its own line rounds it (0.022 × 4 is 0.088).
    QTest::newRow("pyramid net tiny base")
        << mensurationPyramidNetWorking(0.001f, 43)
        << QStringList{"Area base = 0.001 × 0.001 = 0.000001cm²",
                       "Area triangle a, b, c or d = (0.001 ÷ 2) × 43 = 0.022cm²",
                       "Surface area = 0.000001 + (0.0215 × 4) = 0.086cm²"};
    QTest::newRow("parallelogram huge")
        << mensurationParallelogramWorking(1e20f, 1e20f, 90)
        << QStringList{"height = Sin(90) × 1E+20 = 1E+20cm", "Area = 1E+20 × 1E+20 = 1E+40cm²"};
}

void TestAreaCalculations::workedLines() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QCOMPARE(lines, expected);
}

void TestAreaCalculations::triangleArea() {
    const MensurationTriangleArea triangle = mensurationTriangleArea(28, 14, 60);
    QCOMPARE(triangle.numerator, QStringLiteral("28 × 12.124"));
    QCOMPARE(triangle.result, QStringLiteral(" = 169.74cm²"));
    // Side 1 along the base: no height, no area.
    QCOMPARE(mensurationTriangleArea(28, 14, 0).area, 0.0);
    QCOMPARE(mensurationTriangleArea(1e20f, 1e20f, 90).result, QStringLiteral(" = 5E+39cm²"));
}

// The surface is held at the figure printed for it, so base plus four triangles adds up.
void TestAreaCalculations::pyramidSurfaceIsTheSumItPrints() {
    const MensurationPyramidNet net = mensurationPyramidNet(2.5f, 3.3f);
    QCOMPARE(net.baseArea, 6.25);
    QCOMPARE(net.triangleArea, 4.125);
    QCOMPARE(net.surfaceArea, 22.75);
}

QTEST_GUILESS_MAIN(TestAreaCalculations)
#include "tst_area_calculations.moc"
