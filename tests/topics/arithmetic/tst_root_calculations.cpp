// The roots window's results in single precision: square roots, the side of a cube of a
// given volume, and the texts of a root and a volume.
#include "common/shared_state.h"
#include "topics/arithmetic/root_calculations.h"

#include <QTest>

class TestRootCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetSharedState(); }

    void squareRoot_data();
    void squareRoot();
    void cubeSide_data();
    void cubeSide();
    void cubedText();
};

void TestRootCalculations::squareRoot_data() {
    QTest::addColumn<float>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << 2.54f << " 1.593738";
    QTest::newRow("27") << 27.0f << " 5.196152";
    QTest::newRow("whole") << 108.16f << " 10.4";
    QTest::newRow("zero") << 0.0f << " 0";
    // A negative number has no root: the root stays 0.
    QTest::newRow("negative") << -4.0f << " 0";
}

void TestRootCalculations::squareRoot() {
    QFETCH(float, number);
    QTEST(rootsValueText(rootsSquareRoot(number)), "text");
}

void TestRootCalculations::cubeSide_data() {
    QTest::addColumn<float>("volume");
    QTest::addColumn<float>("side");
    QTest::newRow("64") << 64.0f << 4.0f;
    QTest::newRow("729") << 729.0f << 9.0f;
    // The double-precision power falls just short of 100; the Single store makes it 100.
    QTest::newRow("a million") << 1000000.0f << 100.0f;
    QTest::newRow("zero") << 0.0f << 0.0f;
    QTest::newRow("negative") << -8.0f << 0.0f;
}

void TestRootCalculations::cubeSide() {
    QFETCH(float, volume);
    QTEST(rootsCubeSide(volume), "side");
}

void TestRootCalculations::cubedText() {
    QCOMPARE(rootsCubedText(2.54f), QStringLiteral("2.54cm³"));
    QCOMPARE(rootsCubedText(1000000), QStringLiteral("1000000cm³"));
    QCOMPARE(rootsCubedText(500), QStringLiteral("500cm³"));
    QVERIFY(std::abs(rootsCubeSide(2.54f) - 1.364409f) < 0.000001f);
}

QTEST_GUILESS_MAIN(TestRootCalculations)
#include "tst_root_calculations.moc"
