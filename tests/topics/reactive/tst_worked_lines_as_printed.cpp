// The reactive pages' worked lines as a learner checks them on a calculator: each step, worked
// from its printed operands exactly as printed, gives the next printed value. An earlier result
// carried into a step shows the figures that make it hold ("0.046834 × 314 = 14.71V", not
// "0.04683 × 314 = 14.71V", which works out to 14.70).
#include "tests/support/korvane_test_main.h"
#include "tools/probe/window_session.h"
#include "tools/probe/worked_line_check.h"

#include <QTest>

class TestWorkedLinesAsPrinted : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyStepHolds_data();
    void everyStepHolds();
};

void TestWorkedLinesAsPrinted::everyStepHolds_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("line");

    // Inductors in series: the current is one text in the three part voltages, carried with the
    // figures that give the circuit's own voltages.
    QTest::newRow("114 defaults") << 114 << QStringList{} << "V2 = 0.046834 × 314 = 14.71 = 14.71V";
    QTest::newRow("114 mains") << 114 << QStringList{"0=230", "1=50", "2=1", "3=2", "4=0.5"}
                               << "V1 = 0.20928 × 314 = 65.71 = 65.71V";
    QTest::newRow("114 small current") << 114 << QStringList{"2=2.5", "3=5", "4=1"}
                                       << "V2 = 0.00004683402 × 314000 = 14.71 = 14.71V";
    QTest::newRow("115 total current") << 115 << QStringList{"2=3@mH", "3=7@mH", "4=1.1@mH"}
                                       << "I = {(25)/(45.33375)} = 0.55147 = 551.47mA";
    // Impedance: parallel currents, their root sum of squares and the reactances behind them.
    QTest::newRow("120 total current") << 120 << QStringList{"0=230", "1=220", "2=4.7@µF", "3=400"}
                                       << "I = √{2.715² + 1.045²} = 2.91 = 2.91A";
    QTest::newRow("121 total current") << 121 << QStringList{"0=230", "1=22", "2=10@mH", "3=400"}
                                       << "I = √{9.1561² + 10.455²} = 13.90 = 13.90A";
    QTest::newRow("117 angular frequency")
        << 117 << QStringList{"2=0.3"} << "w = 2 × 3.1415927 × 0.30 = 1.884956";
    QTest::newRow("118 reactance of a large inductor")
        << 118 << QStringList{"1=40000"} << "XL = 314.15927 × 40000 = 12566370.80 = 12.57M";
    QTest::newRow("123 impedance from the admittance")
        << 123 << QStringList{"0=99.95", "1=1@nF"}
        << "Impedance (Z) = {(1)/(0.010005)} = 99.95 = 99.95R";
}

void TestWorkedLinesAsPrinted::everyStepHolds() {
    QFETCH(int, position);
    QFETCH(QStringList, entries);
    QFETCH(QString, line);
    QString error;
    const QStringList lines =
        probe::workedLinesAfterEntries(position, entries, {QStringLiteral("Calcbox")}, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QStringLiteral(" | "))));
    for (const QString& printed : lines) {
        const linecheck::LineCheck check = linecheck::checkWorkedLine(printed);
        if (!check.problems.isEmpty())
            QFAIL(qPrintable(printed + QStringLiteral(": ") + check.problems.first().detail));
    }
}

KORVANE_TEST_MAIN(TestWorkedLinesAsPrinted)
#include "tst_worked_lines_as_printed.moc"
