// The triangle and circle pages' worked lines as a learner checks them on a calculator: each
// step, worked from its printed operands exactly as printed, gives the next printed value.
// Entries print as typed, and an earlier result carried into a step shows the figures that
// make it hold ("4.6834² - 4² = 5.93", not "4.68² - 4² = 5.93", which works out to 5.90).
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tools/probe/window_session.h"
#include "tools/probe/worked_line_check.h"

#include <QTest>

class TestTriangleLinesAsPrinted : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyStepHolds_data();
    void everyStepHolds();
};

void TestTriangleLinesAsPrinted::everyStepHolds_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("seed");
    QTest::addColumn<QString>("line");

    // Pythagoras: the sides print as typed, c carries the figures that give them back.
    QTest::newRow("408 three decimals")
        << 408 << QStringList{"0=2.436"} << 1 << "a = √{4.6834² - 4²} = 2.436";
    QTest::newRow("408 sum of squares")
        << 408 << QStringList{"0=2.813"} << 1 << "c² = 2.813² + 4² = 23.91";
    QTest::newRow("408 tiny opposite")
        << 408 << QStringList{"0=0.000000000000000000000000000001"} << 1
        << "a² = c² - b² = 1E-60 (c to seven figures cannot show it)";
    // The ratio carries the figures that give its angle back, the sides as typed.
    QTest::newRow("409 steep sine")
        << 409 << QStringList{"1=7.001", "0=6.997"} << 1 << "angle ø = Sin^{-1}(0.999429) = 88.06°";
    // The angle it gives reads 0.00004644174°, not 0.00°: the ratio carries the seven figures
    // that give it back, below a millionth in exponent form as every small number.
    QTest::newRow("409 small ratio") << 409 << QStringList{"1=42230", "0=0.03423"} << 1
                                     << "Sin ø = {(0.03423)/(42230)} = 8.105612E-07";
    // The third angle is worked from the angle as printed.
    QTest::newRow("411 third angle")
        << 411 << QStringList{"0=8999", "1=1"} << 1 << "Third angle = 180 - (89.99 + 90) = 0.01";
    // The given side prints as typed.
    QTest::newRow("412 side as typed")
        << 412 << QStringList{"0=8.712"} << 1 << "Sin (60) × 8.712cm = 7.54cm";
    QTest::newRow("413 small side")
        << 413 << QStringList{"0=0.00567", "1=9.434"} << 1 << "Cos (9.434) × 0.00567cm = 0.006cm";
}

void TestTriangleLinesAsPrinted::everyStepHolds() {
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

KORVANE_TEST_MAIN(TestTriangleLinesAsPrinted)
#include "tst_triangle_lines_as_printed.moc"
