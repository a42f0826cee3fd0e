// The graph and curve pages' worked lines as a learner checks them on a calculator: each step,
// worked from its printed operands exactly as printed, gives the next printed value. Entries
// print as typed, an earlier result carried into a step shows the figures that make it hold,
// a value shows in one form on its page, and a chord's gradient keeps its sign.
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tools/probe/window_session.h"
#include "tools/probe/worked_line_check.h"

#include <QTest>

class TestGraphLinesAsPrinted : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyStepHolds_data();
    void everyStepHolds();
};

void TestGraphLinesAsPrinted::everyStepHolds_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("seed");
    QTest::addColumn<QString>("line");

    // The intersection is worked from m and c as typed: -(-1.764)/(0.45 + 1) = 1.22, where
    // (-1.76) printed gave 1.21.
    QTest::newRow("518 c as typed") << 518 << QStringList{"1=-1.764"} << 1
                                    << "x = - {(c)/(m + 1)} = - {((-1.764))/(0.45 + 1)} = 1.22";
    // A falling chord has a negative gradient, whichever point comes first.
    QTest::newRow("520 falling chord") << 520 << QStringList{"0=-2", "1=3", "2=4", "3=-6"} << 1
                                       << "= tan^{-1} {((-9))/(6)} = -56.31°";
    QTest::newRow("520 falling chord swapped") << 520 << QStringList{"0=4", "1=-6", "2=-2", "3=3"}
                                               << 1 << "= tan^{-1} {(9)/((-6))} = -56.31°";
    // The gradient's sides print as typed and its angle takes the figures it needs.
    QTest::newRow("523 distance below one")
        << 523 << QStringList{"0=0.999"} << 1 << "Gradient = {(15)/(0.999)} = 15.02";
    QTest::newRow("523 carried gradient")
        << 523 << QStringList{"1=7.8849"} << 1
        << "Angle of slope (elevation) = tan^{-1}(0.39425) = 21.52°";
    // Worked in double: sides far apart give a gradient, not "undefined".
    QTest::newRow("523 steep beyond a Single")
        << 523
        << QStringList{"0=0.000000000000000000000000000001", "1=1000000000000000000000000000000"}
        << 1 << "Gradient = {(1E+30)/(1E-30)} = 1E+60";
    QTest::newRow("524 steep beyond a Single")
        << 524
        << QStringList{"0=0.000000000000000000000000000001", "1=1000000000000000000000000000000"}
        << 1 << "Angle of slope (depression) = tan^{-1}(-1E+60) = -90°";
    QTest::newRow("524 flat beyond a Single")
        << 524
        << QStringList{"0=1000000000000000000000000000000", "1=0.000000000000000000000000000001"}
        << 1 << "Gradient = -( {(1E-30)/(1E+30)} ) = (-1E-60)";
    // The distances between the points carry every figure they have.
    QTest::newRow("526 three decimals")
        << 526 << QStringList{"0=0.024"} << 1 << "Slope = - {(12)/(3.024)} = -3.97";
    // Both x entries far past the grid are held to its edge, 12: the line through the points is
    // upright, its rise over no run has no value, and the step stops there.
    QTest::newRow("520 both x beyond the grid")
        << 520
        << QStringList{"0=1000000000000000000000000000000", "2=1000000000000000000000000000000"}
        << 1 << "Gradient of the line = tan^{-1} {((-1) - (-5))/(12 - 12)} = undefined";
    QTest::newRow("526 both x beyond the grid")
        << 526
        << QStringList{"0=1000000000000000000000000000000", "2=1000000000000000000000000000000"}
        << 1 << "Slope = {(12)/(0)} = undefined";
    // The amplitude in one form on the sine and cosine pages.
    QTest::newRow("530 amplitude") << 530 << QStringList{} << 1 << "= 0.7071 × 75";
    QTest::newRow("532 amplitude") << 532 << QStringList{} << 1 << "= 0.7071 × 75";
}

void TestGraphLinesAsPrinted::everyStepHolds() {
    QFETCH(int, position);
    QFETCH(QStringList, entries);
    QFETCH(int, seed);
    QFETCH(QString, line);
    vb::seedRandomForTests(static_cast<std::uint64_t>(seed));
    QString error;
    const QStringList lines = probe::workedLinesAfterEntries(
        position, entries, {QStringLiteral("Calcbox"), QStringLiteral("Picture1")}, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QStringLiteral(" | "))));
    for (const QString& printed : lines) {
        const linecheck::LineCheck check = linecheck::checkWorkedLine(printed);
        if (!check.problems.isEmpty())
            QFAIL(qPrintable(printed + QStringLiteral(": ") + check.problems.first().detail));
    }
}

KORVANE_TEST_MAIN(TestGraphLinesAsPrinted)
#include "tst_graph_lines_as_printed.moc"
