// The roots window's results in single precision: square roots, the side of a cube of a
// given volume, and the texts of a root and a volume.
#include "common/shared_state.h"
#include "topics/arithmetic/root_calculations.h"

#include <QTest>
#include <cmath>

class TestRootCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetSharedState(); }

    void squareRoot_data();
    void squareRoot();
    void cubeSide_data();
    void cubeSide();
    void cubeSideOfRoundDecimals_data();
    void cubeSideOfRoundDecimals();
    void cubedText();
    void checkOperand_data();
    void checkOperand();
};

void TestRootCalculations::squareRoot_data() {
    QTest::addColumn<float>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << 2.54f << "1.593738";
    QTest::newRow("27") << 27.0f << "5.196152";
    QTest::newRow("whole") << 108.16f << "10.4";
    QTest::newRow("zero") << 0.0f << "0";
    // A negative number has no root: the root stays 0.
    QTest::newRow("negative") << -4.0f << "0";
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

// The side is the Single nearest the cube root of the decimal entered, not of the Single that
// holds it: the two differ in the last bit for these volumes.
void TestRootCalculations::cubeSideOfRoundDecimals_data() {
    QTest::addColumn<QString>("entered");
    QTest::newRow("0.05") << "0.05";
    QTest::newRow("0.012") << "0.012";
    QTest::newRow("0.087") << "0.087";
}

void TestRootCalculations::cubeSideOfRoundDecimals() {
    QFETCH(QString, entered);
    const float side = rootsCubeSide(entered.toFloat());
    const auto expected = static_cast<float>(std::cbrt(entered.toDouble()));
    QVERIFY2(side == expected, qPrintable(QString::number(side, 'g', 9) + QStringLiteral(" for ") +
                                          QString::number(expected, 'g', 9)));
}

void TestRootCalculations::cubedText() {
    QCOMPARE(rootsCubedText(2.54f), QStringLiteral("2.54cm³"));
    QCOMPARE(rootsCubedText(1000000), QStringLiteral("1000000cm³"));
    QCOMPARE(rootsCubedText(500), QStringLiteral("500cm³"));
    // An entry is shown with every figure it was typed with, not rounded to 1cm³.
    QCOMPARE(rootsCubedText(0.999f), QStringLiteral("0.999cm³"));
    QCOMPARE(rootsCubedText(12.3456f), QStringLiteral("12.3456cm³"));
    QVERIFY(std::abs(rootsCubeSide(2.54f) - 1.364409f) < 0.000001f);
}

void TestRootCalculations::checkOperand_data() {
    QTest::addColumn<float>("number");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("operand");
    // 1.59 × 1.59 is 2.5281, no 2.54.
    QTest::newRow("2.54") << 2.54f << "2.54" << 2 << "1.594";
    QTest::newRow("27") << 27.0f << "27" << 2 << "5.20";
    QTest::newRow("27.5") << 27.5f << "27.5" << 2 << "5.24";
    QTest::newRow("a square") << 16.0f << "16" << 2 << "4";
    // The cube root's side: 1.36 × 1.36 × 1.36 is 2.515456, no 2.54.
    QTest::newRow("cube of 2.54") << 2.54f << "2.54" << 3 << "1.364";
    QTest::newRow("cube of 0.999") << 0.999f << "0.999" << 3 << "0.9997";
    QTest::newRow("a cube") << 64.0f << "64" << 3 << "4";
}

// The root, multiplied by itself as printed, gives the number as printed.
void TestRootCalculations::checkOperand() {
    QFETCH(float, number);
    QFETCH(QString, numberText);
    QFETCH(int, power);
    const float root = power == 3 ? rootsCubeSide(number) : rootsSquareRoot(number);
    const QString operand = rootsCheckOperand(root, numberText, power);
    QTEST(operand, "operand");
}

QTEST_GUILESS_MAIN(TestRootCalculations)
#include "tst_root_calculations.moc"
