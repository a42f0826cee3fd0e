// The capacitor, inductor and parallel impedance calculators' formulas, result rows and
// worked lines, as tables: each blanked while an input it needs is 0, a value beyond the Single
// range the row is written in shown as "undefined".
#include "common/shared_state.h"
#include "tests/support/calculation_rows.h"
#include "toolbox/ac/capacitor_inductor_calculations.h"
#include "toolbox/ac/parallel_impedance_calculations.h"

#include <QTest>

namespace {

// One calculation of two, three or four inputs: its rows and its worked line.
struct Calculation {
    // The tables fill this by position, the rows first and then the line. An entry that checks
    // only the rows passes {} for the line, which leaves it an empty string.
    CalculatorResults rows;
    QString line;
};

// An entry as the calculator holds it: a Single.
double f(double entered) {
    // The round trip through float drops the digits a Single can't hold, so f(12.345) is the
    // nearest float widened again and not the double 12.345. The tables use it to show that this
    // residue doesn't reach the worked line, which must still read "12.345cm²".
    return static_cast<double>(static_cast<float>(entered));
}

} // namespace

// Qt Test runs each private slot as a test and takes a slot with the same name plus "_data" as its
// table, so the two must be renamed together. The calculators are called while a table is being
// built; the test slots only compare the stored results with the expected text.
class TestComponentCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { FullPrecision = False; }
    void constants();
    void capacitorAndInductor_data();
    void capacitorAndInductor();
    void parallelImpedance_data();
    void parallelImpedance();
};

void TestComponentCalculations::constants() {
    QCOMPARE(PermittivityOfFreeSpace, 8.854e-12);
    // The tolerance is absolute. 4π × 10⁻⁷ is 1.25663706…e-6, about 4e-14 away from the rounded
    // figure here and so well within 1e-12.
    QVERIFY(qAbs(permeabilityOfFreeSpace() - 1.2566371e-6) < 1e-12);
}

// Each row names the calculation and gives what it returned.
void TestComponentCalculations::capacitorAndInductor_data() {
    // The column names must match the QFETCH names in the test slot, and each row must stream its
    // values in this order and with these types.
    QTest::addColumn<Calculation>("actual");
    QTest::addColumn<CalculatorResults>("expected");
    QTest::addColumn<QString>("line");
    QTest::newRow("charge of 10µF at 12V")
        << Calculation{capacitorChargeResults(10e-6, 12), capacitorChargeWorkedLine(10e-6, 12)}
        << CalculatorResults{{"Charge Q", "120µC"}} << "Q = 10µF × 12V = 120µC";
    // A zero input counts as not entered. 10µF × 0V would be a valid charge of 0, yet the row
    // keeps its label with an empty value, and the worked line is empty too.
    QTest::newRow("charge without a voltage")
        << Calculation{capacitorChargeResults(10e-6, 0), capacitorChargeWorkedLine(10e-6, 0)}
        << CalculatorResults{{"Charge Q", ""}} << "";
    // 1 / (2π × 1000 × 100e-9) is 1591.55 ohms. From a thousand up the k takes the place of the R,
    // so the row reads "1.59k" and not "1.59kR".
    QTest::newRow("reactance of 100nF at 1kHz")
        << Calculation{capacitorReactanceResults(100e-9, 1e3),
                       capacitorReactanceWorkedLine(100e-9, 1e3)}
        << CalculatorResults{{"Reactance Xc", "1.59k"}} << "Xc = 1 / (2π × 1kHz × 100nF) = 1.59k";
    QTest::newRow("reactance without a frequency")
        << Calculation{capacitorReactanceResults(100e-9, 0),
                       capacitorReactanceWorkedLine(100e-9, 0)}
        << CalculatorResults{{"Reactance Xc", ""}} << "";
    // Beyond a Single, the reactance is worked out in double and shown, not lost.
    QTest::newRow("reactance beyond a Single")
        << Calculation{capacitorReactanceResults(1e-30, 1e-12), {}}
        << CalculatorResults{{"Reactance Xc", "1.591549E+41R"}} << "";
    // The arguments are the dielectric constant, the area in cm² and the spacing in cm, so 1mm
    // goes in as 0.1. In metres that is 8.854e-12 × 0.01 / 0.001 = 88.54pF.
    QTest::newRow("plates of 100cm², 1mm apart, in air")
        << Calculation{capacitorValueResults(1, 100, 0.1), capacitorValueWorkedLine(1, 100, 0.1)}
        << CalculatorResults{{"Capacitance C", "88.54pF"}}
        << "C = ε0 × 1 × 100cm² / 0.1cm = 88.54pF";
    QTest::newRow("the same with a dielectric of 5")
        << Calculation{capacitorValueResults(5, 100, 0.1), capacitorValueWorkedLine(5, 100, 0.1)}
        << CalculatorResults{{"Capacitance C", "442.70pF"}}
        << "C = ε0 × 5 × 100cm² / 0.1cm = 442.70pF";
    // Operands with the figures they were entered with: 12.35cm² and 0.012cm would give
    // 410.05pF.
    QTest::newRow("plates at odd entries")
        << Calculation{capacitorValueResults(4.5, f(12.345), f(0.0123)),
                       capacitorValueWorkedLine(4.5, f(12.345), f(0.0123))}
        << CalculatorResults{{"Capacitance C", "399.89pF"}}
        << "C = ε0 × 4.5 × 12.345cm² / 0.0123cm = 399.89pF";
    // The spacing is the divisor, so a blank result here also stands for a division that can't be
    // done.
    QTest::newRow("plates without a spacing")
        << Calculation{capacitorValueResults(5, 100, 0), capacitorValueWorkedLine(5, 100, 0)}
        << CalculatorResults{{"Capacitance C", ""}} << "";
    QTest::newRow("EMF of 0.5H, 2A in 10ms")
        << Calculation{inducedEmfResults(0.5, 2, 10e-3), inducedEmfWorkedLine(0.5, 2, 10e-3)}
        << CalculatorResults{{"Induced EMF e", "100V"}} << "e = 500mH × 2A / 10ms = 100V";
    // The operands keep all their entered figures while the result is shortened. Cut to two
    // decimals, 1.23 × 3.33 / 1.00 would give 4.10kV and the line would no longer agree with its
    // own result.
    QTest::newRow("EMF at odd entries")
        << Calculation{inducedEmfResults(f(1.234), f(3.333), f(1.001e-3)),
                       inducedEmfWorkedLine(f(1.234), f(3.333), f(1.001e-3))}
        << CalculatorResults{{"Induced EMF e", "4.11kV"}}
        << "e = 1.234H × 3.333A / 1.001ms = 4.11kV";
    QTest::newRow("EMF without a time")
        << Calculation{inducedEmfResults(0.5, 2, 0), inducedEmfWorkedLine(0.5, 2, 0)}
        << CalculatorResults{{"Induced EMF e", ""}} << "";
    // The arguments are the relative permeability, the turns, the area in cm² and the length in
    // cm. 4π × 10⁻⁷ × 1000 × 100² × 1e-4 / 0.1 is 0.012566H, shown as 12.57mH.
    QTest::newRow("coil of 100 turns on a ferrite core")
        << Calculation{coilInductanceResults(1000, 100, 1, 10),
                       coilInductanceWorkedLine(1000, 100, 1, 10)}
        << CalculatorResults{{"Inductance L", "12.57mH"}}
        << "L = µ0 × 1000 × 100² × 1cm² / 10cm = 12.57mH";
    QTest::newRow("an air-cored coil")
        << Calculation{coilInductanceResults(1, 500, 2, 5), coilInductanceWorkedLine(1, 500, 2, 5)}
        << CalculatorResults{{"Inductance L", "1.26mH"}}
        << "L = µ0 × 1 × 500² × 2cm² / 5cm = 1.26mH";
    QTest::newRow("coil at odd entries")
        << Calculation{coilInductanceResults(1.5, 250, f(0.785), f(3.333)),
                       coilInductanceWorkedLine(1.5, 250, f(0.785), f(3.333))}
        << CalculatorResults{{"Inductance L", "277.47µH"}}
        << "L = µ0 × 1.5 × 250² × 0.785cm² / 3.333cm = 277.47µH";
    // The turns are a factor and not a divisor, so the formula would give 0H. The row is blanked
    // all the same.
    QTest::newRow("coil without turns") << Calculation{coilInductanceResults(1000, 0, 1, 10),
                                                       coilInductanceWorkedLine(1000, 0, 1, 10)}
                                        << CalculatorResults{{"Inductance L", ""}} << "";
    // The inductance is passed before the frequency, although the worked line prints the frequency
    // first.
    QTest::newRow("reactance of 250mH at 50Hz")
        << Calculation{inductorReactanceResults(0.25, 50), inductorReactanceWorkedLine(0.25, 50)}
        << CalculatorResults{{"Reactance XL", "78.54R"}} << "XL = 2π × 50Hz × 250mH = 78.54R";
    QTest::newRow("reactance at odd entries")
        << Calculation{inductorReactanceResults(f(12.345e-3), f(1001)),
                       inductorReactanceWorkedLine(f(12.345e-3), f(1001))}
        << CalculatorResults{{"Reactance XL", "77.64R"}}
        << "XL = 2π × 1.001kHz × 12.345mH = 77.64R";
    QTest::newRow("reactance without an inductance")
        << Calculation{inductorReactanceResults(0, 50), inductorReactanceWorkedLine(0, 50)}
        << CalculatorResults{{"Reactance XL", ""}} << "";
}

void TestComponentCalculations::capacitorAndInductor() {
    QFETCH(Calculation, actual);
    QFETCH(CalculatorResults, expected);
    QFETCH(QString, line);
    COMPARE_ROWS(actual.rows, expected);
    // An expected "" also matches a line left at {}, because QString compares a null string and an
    // empty one as equal.
    QCOMPARE(actual.line, line);
}

void TestComponentCalculations::parallelImpedance_data() {
    QTest::addColumn<Calculation>("actual");
    QTest::addColumn<CalculatorResults>("expected");
    QTest::addColumn<QString>("line");
    // The reactance is worked out first, 2π × 50 × 0.25 = 78.54, and then combined with R as the
    // root of the summed squares of 1/R and 1/X. Z comes out below both branches.
    QTest::newRow("R and L: 100R, 250mH at 50Hz")
        << Calculation{parallelRlResults(100, 0.25, 50), parallelRlWorkedLine(100, 0.25, 50)}
        << CalculatorResults{{"Reactance XL", "78.54R"}, {"Impedance Z", "61.77R"}}
        << "Z = 1/√(1/100² + 1/78.54²) = 61.77R";
    QTest::newRow("R and C: 100R, 2.2µF at 1kHz")
        << Calculation{parallelRcResults(100, 2.2e-6, 1e3), parallelRcWorkedLine(100, 2.2e-6, 1e3)}
        << CalculatorResults{{"Reactance Xc", "72.34R"}, {"Impedance Z", "58.61R"}}
        << "Z = 1/√(1/100² + 1/72.34²) = 58.61R";
    // A small impedance keeps three figures, as a small resistance entered beside it shows.
    QTest::newRow("R and C: 0.05R in parallel with 159.15R")
        << Calculation{parallelRcResults(0.05, 1e-6, 1e3), parallelRcWorkedLine(0.05, 1e-6, 1e3)}
        << CalculatorResults{{"Reactance Xc", "159.15R"}, {"Impedance Z", "0.0500R"}}
        << "Z = 1/√(1/0.05² + 1/159.15²) = 0.0500R";
    // The two reactive branches oppose each other, so their reciprocals are subtracted before
    // squaring: 1/51.84 - 1/160.76 is about 0.01307. Adding the squares separately would give a
    // lower impedance.
    QTest::newRow("R, C and L: the net susceptance")
        << Calculation{parallelRclResults(25, 30e-6, 0.25, 33),
                       parallelRclWorkedLine(25, 30e-6, 0.25, 33)}
        << CalculatorResults{{"Reactance Xc", "160.76R"},
                             {"Reactance XL", "51.84R"},
                             {"Impedance Z", "23.76R"}}
        << "Z = 1/√(1/25² + (1/51.84 - 1/160.76)²) = 23.76R";
    // 1/(2π√(LC)) for 1H and 1µF is 159.15Hz; there the branches cancel and only R is left.
    QTest::newRow("R, C and L at resonance: Z is R")
        << Calculation{parallelRclResults(470, 1e-6, 1, 159.154943), {}}
        << CalculatorResults{{"Reactance Xc", "1k"},
                             {"Reactance XL", "1k"},
                             {"Impedance Z", "470R"}}
        << "";
    // Plain ohms with the figures the impedance needs: "1/1.59k²" would work out to 783.52R.
    QTest::newRow("R and C: 1k, 100nF at 1kHz")
        << Calculation{parallelRcResults(1000, 100e-9, 1000),
                       parallelRcWorkedLine(1000, 100e-9, 1000)}
        << CalculatorResults{{"Reactance Xc", "1.59k"}, {"Impedance Z", "846.73R"}}
        << "Z = 1/√(1/1000² + 1/1591.55²) = 846.73R";
    // An impedance of a thousand ohms or more is given twice in the line, first in the plain ohms
    // of its operands and then as the row shows it. Below that, as in the rows above, one figure
    // serves for both.
    QTest::newRow("R, C and L in kilohms: the line in plain ohms")
        << Calculation{parallelRclResults(4700, 2.2e-9, 2.2, 1e3),
                       parallelRclWorkedLine(4700, 2.2e-9, 2.2, 1e3)}
        << CalculatorResults{{"Reactance Xc", "72.34k"},
                             {"Reactance XL", "13.82k"},
                             {"Impedance Z", "4.53k"}}
        << "Z = 1/√(1/4700² + (1/13823.01 - 1/72343.16)²) = 4531.71R = 4.53k";
    // Each row is blanked by its own inputs. XL needs only the inductance and the frequency, so it
    // stays when R is 0, while Z and the worked line need all three.
    QTest::newRow("no R: the reactance, no impedance")
        << Calculation{parallelRlResults(0, 0.25, 50), parallelRlWorkedLine(0, 0.25, 50)}
        << CalculatorResults{{"Reactance XL", "78.54R"}, {"Impedance Z", ""}} << "";
    // Both rows depend on the frequency, so without it the entered R and C give nothing.
    QTest::newRow("no frequency: nothing")
        << Calculation{parallelRcResults(100, 2.2e-6, 0), parallelRcWorkedLine(100, 2.2e-6, 0)}
        << CalculatorResults{{"Reactance Xc", ""}, {"Impedance Z", ""}} << "";
    // A missing inductance doesn't turn this into the R and C calculation: Z stays blank although
    // R and Xc are both known.
    QTest::newRow("R, C and L without L: Xc only")
        << Calculation{parallelRclResults(25, 30e-6, 0, 33),
                       parallelRclWorkedLine(25, 30e-6, 0, 33)}
        << CalculatorResults{{"Reactance Xc", "160.76R"}, {"Reactance XL", ""}, {"Impedance Z", ""}}
        << "";
}

void TestComponentCalculations::parallelImpedance() {
    QFETCH(Calculation, actual);
    QFETCH(CalculatorResults, expected);
    QFETCH(QString, line);
    COMPARE_ROWS(actual.rows, expected);
    QCOMPARE(actual.line, line);
}

// This main creates a QCoreApplication, so the test runs without a display. The .moc include below
// is needed because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestComponentCalculations)
#include "tst_component_calculations.moc"
