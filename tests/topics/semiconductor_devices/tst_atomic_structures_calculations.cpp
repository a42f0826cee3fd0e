// The atomic structures data: the particle text and the table read from it, the electrons'
// places on a shell and the tilted shell's points.
#include "topics/semiconductor_devices/atomic_structures_calculations.h"

#include <QTest>

class TestAtomicStructuresCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void particleTextHoldsTheFortyTwoParticles();
    void aTextIsReadTokenByToken();
    void electronAngles_data();
    void electronAngles();
    void orbitPointsAreShearedByTheTilt();
};

void TestAtomicStructuresCalculations::particleTextHoldsTheFortyTwoParticles() {
    const QString text = atomicParticleText();
    QCOMPARE(text.size(), 444);
    QVERIFY(text.startsWith(QStringLiteral(" R-5 R0 R1 R5 R0 R4")));
    QVERIFY(text.endsWith(QLatin1Char(' ')));
    QCOMPARE(text.count(QLatin1Char('R')), 126);
    const AtomicParticleTable table = atomicParticlesFromText(text);
    QCOMPARE(table[0], std::int16_t(0));
    QCOMPARE(table[127], std::int16_t(0));
    // Particle 14 is (-20, 0) in colour 4; particle 42, the last, (10, 10) in colour 4.
    QCOMPARE(table[40], std::int16_t(-20));
    QCOMPARE(table[41], std::int16_t(0));
    QCOMPARE(table[42], std::int16_t(4));
    QCOMPARE(table[124], std::int16_t(10));
    QCOMPARE(table[125], std::int16_t(10));
    QCOMPARE(table[126], std::int16_t(4));
    for (int p = 1; p <= 42; ++p) {
        const std::int16_t colour = table[static_cast<std::size_t>(3 * p)];
        QVERIFY2(colour == 1 || colour == 4, qPrintable(QString::number(p)));
    }
}

void TestAtomicStructuresCalculations::aTextIsReadTokenByToken() {
    const AtomicParticleTable table = atomicParticlesFromText(QStringLiteral(" R2.6 R-3 Rx R7"));
    QCOMPARE(table[1], std::int16_t(3)); // rounded to the nearest
    QCOMPARE(table[2], std::int16_t(-3));
    QCOMPARE(table[3], std::int16_t(0)); // no number
    QCOMPARE(table[4], std::int16_t(7)); // the last token runs to the end
    // A text with more tokens than the table holds is read up to the table's end.
    QString longText;
    for (int i = 0; i < 200; ++i)
        longText += QStringLiteral(" R1");
    QCOMPARE(atomicParticlesFromText(longText)[130], std::int16_t(1));
}

void TestAtomicStructuresCalculations::electronAngles_data() {
    QTest::addColumn<int>("electrons");
    QTest::addColumn<QList<int>>("angles");
    QTest::newRow("one") << 1 << QList<int>{1};
    QTest::newRow("two, opposite") << 2 << QList<int>{1, 181};
    QTest::newRow("four, 100 degrees apart") << 4 << QList<int>{1, 101, 201, 301};
    QTest::newRow("eight, every 45") << 8 << QList<int>{1, 46, 91, 136, 181, 226, 271, 316};
    QTest::newRow("none") << 0 << QList<int>{};
}

void TestAtomicStructuresCalculations::electronAngles() {
    QFETCH(int, electrons);
    QFETCH(QList<int>, angles);
    QCOMPARE(atomicElectronAngles(electrons), angles);
    QCOMPARE(atomicElectronAngles(18).size(), 18);
    QCOMPARE(atomicElectronAngles(18).last(), 341);
}

void TestAtomicStructuresCalculations::orbitPointsAreShearedByTheTilt() {
    // At 90 degrees the point lies straight below the centre, untouched by the tilt.
    const AtomicOrbitPoint top = atomicOrbitPoint(90, 75, 30, 75);
    QCOMPARE(top.x, 220.0);
    QCOMPARE(top.y, 165.0);
    // At 0 degrees the point lies RadiusX out, lifted by RadiusX tan(tilt) / 5.
    const AtomicOrbitPoint right = atomicOrbitPoint(0, 75, 30, 45);
    QVERIFY(qAbs(right.x - 295) < 1e-4);
    QVERIFY(qAbs(right.y - (135 - 15)) < 1e-4);
}

QTEST_APPLESS_MAIN(TestAtomicStructuresCalculations)
#include "tst_atomic_structures_calculations.moc"
