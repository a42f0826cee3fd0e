// The vectors window's sums: distances between three points rounded to whole miles, the
// signed coordinate texts, and the resultant of two vectors with its phase and scale.
#include "topics/graphs/vectors_calculations.h"

#include <QTest>
#include <cmath>

class TestVectorsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bearings_data();
    void bearings();
    void texts_data();
    void texts();
    void resultant_data();
    void resultant();
    void scale();
};

void TestVectorsCalculations::bearings_data() {
    QTest::addColumn<QList<int>>("points");        // ax, ay, bx, by, cx, cy
    QTest::addColumn<QList<int>>("displacements"); // dx1, dy1, dx2, dy2, sum x, sum y
    QTest::addColumn<QList<int>>("distances");     // AB, BC, CA

    QTest::newRow("defaults") << QList<int>{-80, -70, 100, 55, -170, -20}
                              << QList<int>{180, 125, -270, -75, -90, 50}
                              << QList<int>{219, 280, 103};
    QTest::newRow("A on B") << QList<int>{10, 20, 10, 20, 40, 60}
                            << QList<int>{0, 0, 30, 40, 30, 40} << QList<int>{0, 50, 50};
    QTest::newRow("opposite corners")
        << QList<int>{240, 120, 0, 0, -240, -120} << QList<int>{-240, -120, -240, -120, -480, -240}
        << QList<int>{268, 268, 537};
}

void TestVectorsCalculations::bearings() {
    QFETCH(QList<int>, points);
    QFETCH(QList<int>, displacements);
    QFETCH(QList<int>, distances);
    const GraphsBearings sums =
        graphsBearings(points[0], points[1], points[2], points[3], points[4], points[5]);
    QCOMPARE((QList<int>{sums.dx1, sums.dy1, sums.dx2, sums.dy2, sums.sumX(), sums.sumY()}),
             displacements);
    QCOMPARE((QList<int>{sums.ab, sums.bc, sums.ca}), distances);
}

void TestVectorsCalculations::texts_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("signedText");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("squared");

    QTest::newRow("positive") << 100 << "+100"
                              << "100"
                              << "100²";
    // -90² reads as -(90²): a negative base is bracketed.
    QTest::newRow("negative") << -90 << "-90"
                              << "-90"
                              << "(-90)²";
    // Zero has no sign.
    QTest::newRow("zero") << 0 << "0"
                          << "0"
                          << "0²";
}

void TestVectorsCalculations::texts() {
    QFETCH(int, value);
    QFETCH(QString, signedText);
    QFETCH(QString, whole);
    QFETCH(QString, squared);
    QCOMPARE(graphsSignedText(value), signedText);
    QCOMPARE(graphsWholeNumber(value), whole);
    QCOMPARE(graphsSquaredTerm(value), squared);
}

void TestVectorsCalculations::resultant_data() {
    QTest::addColumn<float>("lengthOA");
    QTest::addColumn<float>("angleOA");
    QTest::addColumn<float>("lengthOB");
    QTest::addColumn<float>("angleOB");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("phase");

    QTest::newRow("defaults") << 100.0f << 56.0f << 75.0f << -85.0f << 62.99 << 7.47;
    QTest::newRow("example") << 25.0f << 45.0f << 25.0f << -45.0f << 35.36 << 0.0;
    QTest::newRow("x negative") << 100.0f << 120.0f << 100.0f << 150.0f << 193.19 << 135.0;
    // Straight up, straight down and nothing at all: X is exactly 0.
    QTest::newRow("straight up") << 100.0f << 90.0f << 0.0f << 0.0f << 100.0 << 90.0;
    QTest::newRow("straight down") << 0.0f << 0.0f << 40.0f << -90.0f << 40.0 << -90.0;
    QTest::newRow("nothing") << 0.0f << 30.0f << 0.0f << 60.0f << 0.0 << 0.0;
    QTest::newRow("cancelling") << 50.0f << 30.0f << 50.0f << 210.0f << 0.0
                                << 999.0; // no direction to speak of
}

void TestVectorsCalculations::resultant() {
    QFETCH(float, lengthOA);
    QFETCH(float, angleOA);
    QFETCH(float, lengthOB);
    QFETCH(float, angleOB);
    QFETCH(double, length);
    QFETCH(double, phase);
    const GraphsResultant r = graphsVectorResultant(lengthOA, angleOA, lengthOB, angleOB);
    QVERIFY2(std::abs(r.length - length) < 0.005, qPrintable(QString::number(r.length)));
    if (phase < 360)
        QVERIFY2(std::abs(r.phase - phase) < 0.005, qPrintable(QString::number(r.phase)));
}

void TestVectorsCalculations::scale() {
    // The three lengths together span 300 units; with all three 0 nothing can be drawn.
    QCOMPARE(graphsParallelogramScale(100, 75, 62.99f), 300.0f / 237.99f);
    QCOMPARE(graphsParallelogramScale(50, 50, 0), 3.0f);
    QCOMPARE(graphsParallelogramScale(0, 0, 0), 0.0f);
}

QTEST_APPLESS_MAIN(TestVectorsCalculations)
#include "tst_vectors_calculations.moc"
