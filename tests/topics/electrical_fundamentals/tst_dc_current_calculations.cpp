// The current dividers' and current-law worked lines: branch currents across a battery and
// from a known total, the sections of the network adding up to the total, and the node fed by
// two sources, with zero and negative source currents.
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "topics/electrical_fundamentals/dc_current_calculations.h"

#include <QTest>

namespace {

QStringList flattened(const std::array<WorkedLine, 3>& lines) {
    QStringList texts;
    for (const WorkedLine& line : lines)
        texts.append(line.flattened());
    return texts;
}

} // namespace

class TestDcCurrentCalculations : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetSharedState(); }

    void voltageDivider_data();
    void voltageDivider();
    void currentDivider_data();
    void currentDivider();
    void networkVoltage_data();
    void networkVoltage();
    void resultsOfRoundDecimals_data();
    void resultsOfRoundDecimals();
    void kirchhoffSections();
    void node_data();
    void node();
};

void TestDcCurrentCalculations::voltageDivider_data() {
    QTest::addColumn<float>("V");
    QTest::addColumn<float>("R1");
    QTest::addColumn<float>("R2");
    QTest::addColumn<float>("R3");
    QTest::addColumn<QStringList>("branches");
    QTest::addColumn<QString>("total");

    QTest::newRow("the defaults") << 12.0f << 1000.0f << 4700.0f << 5600.0f
                                  << QStringList{"I1 = 12/1000 = 0.012 = 12mA",
                                                 "I2 = 12/4700 = 0.00255 = 2.55mA",
                                                 "I3 = 12/5600 = 0.00214 = 2.14mA"}
                                  << "Total I = 12mA + 2.553mA + 2.143mA = 16.70mA";
    // Each term carries the figures with which the printed terms add up to the printed total.
    QTest::newRow("terms that add to the total as printed")
        << 0.4f << 1000.0f << 4700.0f << 5600.0f
        << QStringList{"I1 = 0.40/1000 = 0.0004 = 400µA", "I2 = 0.40/4700 = 0.00008511 = 85.11µA",
                       "I3 = 0.40/5600 = 0.00007143 = 71.43µA"}
        << "Total I = 400µA + 85.10638µA + 71.42857µA = 556.53µA";
    QTest::newRow("equal branches share the current equally")
        << 10.0f << 10.0f << 10.0f << 10.0f
        << QStringList{"I1 = 10/10 = 1 = 1A", "I2 = 10/10 = 1 = 1A", "I3 = 10/10 = 1 = 1A"}
        << "Total I = 1A + 1A + 1A = 3A";
}

void TestDcCurrentCalculations::voltageDivider() {
    QFETCH(float, V);
    QFETCH(float, R1);
    QFETCH(float, R2);
    QFETCH(float, R3);
    QFETCH(QStringList, branches);
    QFETCH(QString, total);

    const DividerBranchWorkedLines lines = voltageDividerWorkedLines(V, R1, R2, R3);
    QCOMPARE(flattened(lines.branches), branches);
    QCOMPARE(lines.total.flattened(), total);
}

// A branch's label ends with the total current and a times sign and is printed without " = ",
// so its parts are compared joined with " | ".
void TestDcCurrentCalculations::currentDivider_data() {
    QTest::addColumn<float>("I");
    QTest::addColumn<float>("R1");
    QTest::addColumn<float>("R2");
    QTest::addColumn<float>("R3");
    QTest::addColumn<QStringList>("branches");
    QTest::addColumn<QString>("total");

    QTest::newRow("the defaults")
        << 0.1f << 1000.0f << 4700.0f << 5600.0f
        << QStringList{"I1 = 0.10 × | 718.73 | 1000 | = 0.07187 = 71.87mA",
                       "I2 = 0.10 × | 718.73 | 4700 | = 0.01529 = 15.29mA",
                       "I3 = 0.10 × | 718.73 | 5600 | = 0.01283 = 12.83mA"}
        << "I total = 71.873mA + 15.292mA + 12.835mA = 100mA";
    // In single precision a third of the equivalent resistance times three falls a little
    // short of 1A; rounded to its two decimals it reads 1, so the unit text reads it in amperes.
    QTest::newRow("equal branches take a third each, just short of 1A")
        << 3.0f << 30.0f << 30.0f << 30.0f
        << QStringList{"I1 = 3 × | 10 | 30 | = 1 = 1A", "I2 = 3 × | 10 | 30 | = 1 = 1A",
                       "I3 = 3 × | 10 | 30 | = 1 = 1A"}
        << "I total = 1A + 1A + 1A = 3A";
    // The branches beside a tiny R1 take currents far below a Single's range, not 0, worked
    // from the numbers shown: 1.234568E-29 × 1.234568E-29/4700 is 3.2428897E-62.
    QTest::newRow("a tiny current through a tiny R1")
        << 1.234568E-29f << 1.234568E-29f << 4700.0f << 5600.0f
        << QStringList{"I1 = 1.234568E-29 × | 1.234568E-29 | 1.234568E-29 | = 1.234568E-29 = "
                       "1.234568E-29A",
                       "I2 = 1.234568E-29 × | 1.234568E-29 | 4700 | = 3.24289E-62 = "
                       "3.24289E-62A",
                       "I3 = 1.234568E-29 × | 1.234568E-29 | 5600 | = 2.721711E-62 = 2.721711E-62A"}
        << "I total = 1.234568E-29A + 3.24289E-62A + 2.721711E-62A = 1.234568E-29A";
}

void TestDcCurrentCalculations::networkVoltage_data() {
    QTest::addColumn<float>("I");
    QTest::addColumn<float>("R1");
    QTest::addColumn<QString>("voltage");
    QTest::newRow("the defaults") << 0.1f << 1000.0f << "71.87V";
    QTest::newRow("tiny current, tiny R1") << 1.234568E-29f << 1.234568E-29f << "1.524158E-58V";
}

// The voltage across the network, I × Equiv R, keeps its value beyond a Single's range.
void TestDcCurrentCalculations::networkVoltage() {
    QFETCH(float, I);
    QFETCH(float, R1);
    QFETCH(QString, voltage);
    QCOMPARE(FormatVoltage(divideByCurrent(I, R1, 4700, 5600).voltage), voltage);
}

// The entries are Singles (99999999999 is held as 99999997952, 0.001 as 0.00100000005): the
// branch currents are worked from the decimals the learner typed and the equivalent resistance
// as it is shown (718.7329), so no binary digits reach a worked line (100000000000/1000 is
// 100000000A, not 99999997.95A).
void TestDcCurrentCalculations::resultsOfRoundDecimals_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("battery, V 99999999999: I1")
        << divideByVoltage(99999999999.0f, 1000, 4700, 5600).i1 << 1e8;
    QTest::newRow("battery, R1 0.001: I1") << divideByVoltage(12, 0.001f, 4700, 5600).i1 << 12000.0;
    QTest::newRow("battery, V 0.3: I2") << divideByVoltage(0.3f, 1000, 4700, 5600).i2 << 0.3 / 4700;
    QTest::newRow("known current, I 99999999999: I1")
        << divideByCurrent(99999999999.0f, 1000, 4700, 5600).i1 << 718.7329 * 1e11 / 1000;
    QTest::newRow("known current, I 0.3: the network's voltage")
        << divideByCurrent(0.3f, 1000, 4700, 5600).voltage << 718.7329 * 0.3;
    QTest::newRow("known current, R3 1000000: I3")
        << divideByCurrent(0.1f, 1000, 4700, 1000000).i3 << 823.882 / 1000000 * 0.1;
}

void TestDcCurrentCalculations::resultsOfRoundDecimals() {
    QFETCH(double, value);
    QFETCH(double, expected);
    // A Single's residue is a few parts in 10^8; double rounding is far below 10^-12.
    QVERIFY2(qAbs(value - expected) <= qAbs(expected) * 1e-12,
             qPrintable(QString::number(value, 'g', 17)));
}

void TestDcCurrentCalculations::currentDivider() {
    QFETCH(float, I);
    QFETCH(float, R1);
    QFETCH(float, R2);
    QFETCH(float, R3);
    QFETCH(QStringList, branches);
    QFETCH(QString, total);

    const DividerBranchWorkedLines lines = currentDividerWorkedLines(I, R1, R2, R3);
    QStringList parts;
    for (const WorkedLine& line : lines.branches) {
        parts.append(
            QStringList{line.label.trimmed(), line.numerator, line.denominator, line.text.trimmed()}
                .join(QStringLiteral(" | ")));
    }
    QCOMPARE(parts, branches);
    QCOMPARE(lines.total.flattened(), total);
}

void TestDcCurrentCalculations::kirchhoffSections() {
    const float r[6] = {1000, 4700, 5600, 5000, 6800, 100};
    QCOMPARE(flattened(kirchhoffWorkedLines(100, r)),
             (QStringList{"I (IR1 + IR2 + IR3) = 19.425mA + 4.1329mA + 3.4687mA = 27.03mA",
                          "I (IR4 + IR5) = 15.575mA + 11.452mA = 27.03mA", "I (IR6) = 27.03mA"}));
    // Every entry huge: R4 × R5 is beyond a Single, the currents are not.
    const float huge[6] = {1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 1e30f};
    QCOMPARE(
        flattened(kirchhoffWorkedLines(1e30f, huge)),
        (QStringList{"I (IR1 + IR2 + IR3) = 181.818mA + 181.818mA + 181.818mA = 545.45mA",
                     "I (IR4 + IR5) = 272.727mA + 272.727mA = 545.45mA", "I (IR6) = 545.45mA"}));
}

void TestDcCurrentCalculations::node_data() {
    QTest::addColumn<float>("Ia");
    QTest::addColumn<float>("Ib");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("the defaults") << 0.2f << 0.3f
                                  << QStringList{"IR1 = 0.50 - 0.30 = 0.20 = 200mA",
                                                 "IR2 = 0.50 - 0.20 = 0.30 = 300mA",
                                                 "IR3 = 0.20 + 0.30 = 0.50 = 500mA"};
    QTest::newRow("a source of no current")
        << 0.0f << 0.3f
        << QStringList{"IR1 = 0.30 - 0.30 = 0 = 0µA", "IR2 = 0.30 - 0 = 0.30 = 300mA",
                       "IR3 = 0 + 0.30 = 0.30 = 300mA"};
    // Worked in double from the entries as shown: a Single's sum would print 999.99µA.
    QTest::newRow("a small current beside a large one")
        << 0.001f << 0.3f
        << QStringList{"IR1 = 0.301 - 0.30 = 0.001 = 1mA", "IR2 = 0.301 - 0.001 = 0.30 = 300mA",
                       "IR3 = 0.001 + 0.30 = 0.301 = 301mA"};
    // Six decades apart, IR3 is written as its sum where it is taken from: printed, it would
    // need more figures than a Single's.
    QTest::newRow("a huge current keeps the small one's figures")
        << 1000000.0f << 0.3f
        << QStringList{"IR1 = (1000000 + 0.30) - 0.30 = 1000000 = 1000000A",
                       "IR2 = (1000000 + 0.30) - 1000000 = 0.30 = 300mA",
                       "IR3 = 1000000 + 0.30 = 1000000.30 = 1000000.30A"};
    QTest::newRow("a current too small to hold beside the other")
        << 0.3f << 1e-30f
        << QStringList{"IR1 = (0.30 + 1E-30) - 1E-30 = 0.30 = 300mA",
                       "IR2 = 1E-30 + (0.30 - 0.30) = 1E-30 = 1E-30A",
                       "IR3 = 0.30 + 1E-30 = 0.30 = 300mA"};
    QTest::newRow("IR3 carries the figures the smaller difference needs")
        << 40000.0f << 0.30078f
        << QStringList{"IR1 = 40000.30078 - 0.30078 = 40000 = 40000A",
                       "IR2 = 40000.30078 - 40000 = 0.30078 = 300.78mA",
                       "IR3 = 40000 + 0.30078 = 40000.30 = 40000.30A"};
    QTest::newRow("a negative current is bracketed, its unit text keeps the minus")
        << 0.2f << -0.5f
        << QStringList{"IR1 = (-0.30) - (-0.50) = 0.20 = 200mA",
                       "IR2 = (-0.30) - 0.20 = (-0.50) = -500mA",
                       "IR3 = 0.20 + (-0.50) = (-0.30) = -300mA"};
}

void TestDcCurrentCalculations::node() {
    QFETCH(float, Ia);
    QFETCH(float, Ib);
    QFETCH(QStringList, lines);

    QCOMPARE(flattened(nodeWorkedLines(Ia, Ib)), lines);
}

QTEST_GUILESS_MAIN(TestDcCurrentCalculations)
#include "tst_dc_current_calculations.moc"
