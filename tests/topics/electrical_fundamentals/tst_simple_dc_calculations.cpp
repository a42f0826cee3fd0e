// The worked lines of the simple DC circuits window: series and parallel resistors, and the
// potential divider unloaded and loaded, each line with the circuit's own results.
#include "common/shared_state.h"
#include "topics/electrical_fundamentals/simple_dc_calculations.h"

#include <QTest>

namespace {

// Names which worked-lines function a row exercises, so one table and one test body can cover all
// four circuits.
enum class Circuit { Series, Parallel, Divider, LoadedDivider };

// Resistors are read by position, so the row's list must be long enough for its circuit: three
// entries for Series and LoadedDivider, two for Parallel and Divider. The third entry is the load
// in the loaded divider.
QList<WorkedLine> linesOf(Circuit circuit, float battery, const QList<float>& resistors) {
    switch (circuit) {
    case Circuit::Series:
        return seriesWorkedLines(battery, resistors[0], resistors[1], resistors[2]);
    case Circuit::Parallel:
        return parallelWorkedLines(battery, resistors[0], resistors[1]);
    case Circuit::Divider:
        return potentialDividerWorkedLines(battery, resistors[0], resistors[1]);
    case Circuit::LoadedDivider:
        return loadedDividerWorkedLines(battery, resistors[0], resistors[1], resistors[2]);
    }
    // Reached only by a value outside the four enumerators. The empty list then fails against the
    // row's expected lines.
    return {};
}

} // namespace

class TestSimpleDCCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each data row, so no row depends on shared state left by an
    // earlier one.
    void init() { ResetSharedState(); }

    void workedLines_data();
    void workedLines();
};

// Values are streamed in column order, and each must have exactly its column's type, hence the f
// suffix on the battery voltages.
void TestSimpleDCCalculations::workedLines_data() {
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<float>("battery");
    QTest::addColumn<QList<float>>("resistors");
    QTest::addColumn<QStringList>("lines");

    // The current is 6.3/790 = 0.0079747 A. The first voltage line shows it with more figures than
    // the other two, where it reads 0.00797.
    QTest::newRow("series at the defaults")
        << Circuit::Series << 6.3f << QList<float>{100, 470, 220}
        << QStringList{"Total Resistance = 100 + 470 + 220 = 790 = 790R",
                       "I = 6.30/790 = 0.00797 = 7.97mA",
                       "VR1 = 0.0079747 × 100 = 0.79747 = 797.47mV",
                       "VR2 = 0.00797 × 470 = 3.75 = 3.75V", "VR3 = 0.00797 × 220 = 1.75 = 1.75V"};
    QTest::newRow("series of equal resistors share the voltage equally")
        << Circuit::Series << 9.0f << QList<float>{1000, 1000, 1000}
        << QStringList{"Total Resistance = 1000 + 1000 + 1000 = 3000 = 3k",
                       "I = 9/3000 = 0.003 = 3mA", "VR1 = 0.003 × 1000 = 3 = 3V",
                       "VR2 = 0.003 × 1000 = 3 = 3V", "VR3 = 0.003 × 1000 = 3 = 3V"};
    // Flattened fractions carry no brackets: 100 × 470/100 + 470 stands for 47000/570 = 82.46. The
    // branch currents add up to the total, 63 + 13.40 = 76.40mA.
    QTest::newRow("parallel at the defaults")
        << Circuit::Parallel << 6.3f << QList<float>{100, 470}
        << QStringList{"Equiv R = 100 × 470/100 + 470 = 82.46 = 82.46R",
                       "I = 6.30/82.46 = 0.07640 = 76.40mA", "I1 = 6.30/100 = 0.063 = 63mA",
                       "I2 = 6.30/470 = 0.01340 = 13.40mA"};
    QTest::newRow("two equal resistors in parallel halve")
        << Circuit::Parallel << 10.0f << QList<float>{200, 200}
        << QStringList{"Equiv R = 200 × 200/200 + 200 = 100 = 100R", "I = 10/100 = 0.10 = 100mA",
                       "I1 = 10/200 = 0.05 = 50mA", "I2 = 10/200 = 0.05 = 50mA"};
    // R1 × R2 is beyond a Single; the pair in parallel, half of either, is not.
    QTest::newRow("two huge equal resistors in parallel still halve")
        << Circuit::Parallel << 1e30f << QList<float>{1e30f, 1e30f}
        << QStringList{"Equiv R = 1E+30 × 1E+30/1E+30 + 1E+30 = 5E+29 = 5E+29R",
                       "I = 1E+30/5E+29 = 2 = 2A", "I1 = 1E+30/1E+30 = 1 = 1A",
                       "I2 = 1E+30/1E+30 = 1 = 1A"};
    // The product of the two lower resistances, 1E+60, is beyond a Single, yet each printed result
    // fits: Rx is 5E+29 and the current 1E+30/1.5E+30 = 0.66667.
    QTest::newRow("a huge load across a huge lower arm")
        << Circuit::LoadedDivider << 1e30f << QList<float>{1e30f, 1e30f, 1e30f}
        << QStringList{"Rx = 1E+30 × 1E+30/1E+30 + 1E+30 = 5E+29 = 5E+29R",
                       "I = 1E+30/1E+30 + 5E+29 = 0.66667 = 666.67mA",
                       "Vout = 0.6666667 × 5E+29 = 3.333333E+29 = 3.333333E+29V",
                       "Iout = 3.333333E+29/1E+30 = 0.33333 = 333.33mA"};
    // The current 0.0025 reads 0.002 in the lines: three places, halves to even.
    QTest::newRow("divider: a quarter of the input across the lower arm")
        << Circuit::Divider << 10.0f << QList<float>{3000, 1000}
        << QStringList{"I = 10/3000 + 1000 = 0.0025 = 2.50mA",
                       "Vout = 0.0025 × 1000 = 2.50 = 2.50V"};
    // Rx is 1000, so the output is 3V, where the unloaded divider would give 6 × 2000/3000 = 4V.
    // The load takes half of the 3mA.
    QTest::newRow("a load equal to Rb halves the lower arm")
        << Circuit::LoadedDivider << 6.0f << QList<float>{1000, 2000, 2000}
        << QStringList{"Rx = 2000 × 2000/2000 + 2000 = 1000 = 1k",
                       "I = 6/1000 + 1000 = 0.003 = 3mA", "Vout = 0.003 × 1000 = 3 = 3V",
                       "Iout = 3/2000 = 0.0015 = 1.50mA"};
}

void TestSimpleDCCalculations::workedLines() {
    QFETCH(Circuit, circuit);
    QFETCH(float, battery);
    QFETCH(QList<float>, resistors);
    QFETCH(QStringList, lines);

    QStringList worked;
    for (const WorkedLine& line : linesOf(circuit, battery, resistors))
        worked.append(line.flattened());
    // Comparing whole lists checks the number and order of the lines as well as their text.
    QCOMPARE(worked, lines);
}

// No window is opened, so a main without a GUI application is enough. The moc include below is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSimpleDCCalculations)
#include "tst_simple_dc_calculations.moc"
