// The AC calculators' formulas and result rows, as tables: the texts each calculation shows
// for its inputs, blanked while an input it needs is 0, with full precision off unless a row
// says otherwise.
#include "common/shared_state.h"
#include "tests/support/calculation_rows.h"
#include "toolbox/ac/decibel_ratio_calculations.h"
#include "toolbox/ac/inductor_calculations.h"
#include "toolbox/ac/power_factor_calculations.h"
#include "toolbox/ac/rc_charge_calculations.h"
#include "toolbox/ac/series_capacitor_calculations.h"
#include "toolbox/ac/series_impedance_calculations.h"
#include "toolbox/calculator_constants.h"
#include "toolbox/resistance_text.h"

#include <QTest>
#include <cmath>
#include <vector>

using korvane::test::Precision;

// Checks the AC calculators by comparing the name and value texts they return with expected ones.
// Slots ending in _data fill a table, and Qt Test runs the slot of the same name once for each of
// its rows; printedConstants() stands alone without a table. Where a table has a "full" column,
// the test sets the precision from it before calling the calculator. Tables that cover several
// calculators carry an option or a name, which the test turns into the call. The texts are
// compared exactly, down to a trailing blank in a name.
class TestAcCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rcGrowth_data();
    void rcGrowth();
    void rcTimeConstant_data();
    void rcTimeConstant();
    void printedConstants();
    void inductor_data();
    void inductor();
    void powerFactors_data();
    void powerFactors();
    void seriesCapacitors_data();
    void seriesCapacitors();
    void seriesImpedance_data();
    void seriesImpedance();
    void seriesImpedanceLines_data();
    void seriesImpedanceLines();
    void decibelRatios_data();
    void decibelRatios();
};

// Each row streams its values in the order of the columns added here, and with exactly their
// types: Qt Test rejects an int in a double column, hence 100.0 and not 100.
void TestAcCalculations::rcGrowth_data() {
    QTest::addColumn<double>("V");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("full");
    QTest::addColumn<CalculatorResults>("expected");
    // R × C is 1000 × 1e-6 = 1ms, so t is one time constant and the voltage is 100 × (1 - e^-1) =
    // 63.21.
    QTest::newRow("the example: one time constant")
        << 100.0 << 1e-6 << 1000.0 << 1e-3 << false
        << CalculatorResults{{"Voltage after 1ms", "63.21V"}};
    // The same inputs as the row above; full precision changes the figures and also writes the
    // time in plain seconds.
    QTest::newRow("full precision") << 100.0 << 1e-6 << 1000.0 << 1e-3 << true
                                    << CalculatorResults{{"Voltage after 0.001s", "63.21206V"}};
    // 10 × (1 - e^-5) = 9.93, still short of the supply.
    QTest::newRow("five time constants: nearly charged")
        << 10.0 << 1e-6 << 1000.0 << 5e-3 << false
        << CalculatorResults{{"Voltage after 5ms", "9.93V"}};
    // Only a zero counts as missing; a negative supply is worked and keeps its sign.
    QTest::newRow("a negative supply charges negatively")
        << -100.0 << 1e-6 << 1000.0 << 1e-3 << false
        << CalculatorResults{{"Voltage after 1ms", "-63.21V"}};
    // The caption names the time the voltage was worked for, with its entered figures.
    QTest::newRow("a time of 1.001ms reads as entered")
        << 100.0 << 1e-6 << 1000.0 << static_cast<double>(0.001001f) << false
        << CalculatorResults{{"Voltage after 1.001ms", "63.25V"}};
    // 1 - e^(-x) for a tiny x keeps its figures: 1MV × 1ns / 1000000s is 1nV, not 999.20pV.
    QTest::newRow("a 10^-15 part of a time constant")
        << 1e6 << 1e-2 << 1e8 << 1e-9 << false << CalculatorResults{{"Voltage after 1ns", "1nV"}};
    // Zero stands for an input not yet entered. The row is still returned, with its name cut off
    // before the time and an empty value.
    QTest::newRow("only V: the name without time, no value")
        << 100.0 << 0.0 << 0.0 << 0.0 << false << CalculatorResults{{"Voltage after ", ""}};
    // Zero time is treated as missing too, so no 0V is shown for it.
    QTest::newRow("time 0 blanks")
        << 100.0 << 1e-6 << 1000.0 << 0.0 << false << CalculatorResults{{"Voltage after ", ""}};
    QTest::newRow("V 0 blanks") << 0.0 << 1e-6 << 1000.0 << 1e-3 << false
                                << CalculatorResults{{"Voltage after ", ""}};
}

void TestAcCalculations::rcGrowth() {
    QFETCH(double, V);
    QFETCH(double, C);
    QFETCH(double, R);
    QFETCH(double, t);
    QFETCH(bool, full);
    QFETCH(CalculatorResults, expected);
    // A named object, so it lives until the rows have been worked and compared; an unnamed one
    // would be gone before the next line.
    const Precision precision(full);
    COMPARE_ROWS(rcGrowthResults(V, C, R, t), expected);
}

void TestAcCalculations::rcTimeConstant_data() {
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("C");
    QTest::addColumn<CalculatorResults>("expected");
    // 5000 × 1e-7 = 0.0005s.
    QTest::newRow("the example") << 5000.0 << 1e-7
                                 << CalculatorResults{{"RC time constant", "500µs"}};
    QTest::newRow("seconds") << 1e6 << 4.7e-6 << CalculatorResults{{"RC time constant", "4.70s"}};
    // Either factor at 0 empties the value, while the name stays.
    QTest::newRow("R 0 blanks") << 0.0 << 1e-7 << CalculatorResults{{"RC time constant", ""}};
    QTest::newRow("C 0 blanks") << 5000.0 << 0.0 << CalculatorResults{{"RC time constant", ""}};
}

void TestAcCalculations::rcTimeConstant() {
    QFETCH(double, R);
    QFETCH(double, C);
    QFETCH(CalculatorResults, expected);
    COMPARE_ROWS(rcTimeConstantResults(R, C), expected);
}

// The 2π a page prints is the true one: a reactance past the largest prefix shows the figures
// a learner's calculator gives (159154943091.90T, not the Single 2π's 159154938663.01T).
void TestAcCalculations::printedConstants() {
    // QCOMPARE allows doubles a relative difference of about 1e-12. A Single 2π is off by about
    // 3e-8, so it would still fail here.
    QCOMPARE(TwoPi, 6.283185307179586);
    // 1 / (2π × 1e-24) is about 1.59e23 ohms. Divided by the 1e12 of T, this leaves twelve digits
    // before the point, enough to show an error in the eighth figure of 2π.
    QCOMPARE(calculatorOhms(capacitiveReactance(1e-9, 1e-15)), QStringLiteral("159154943091.90T"));
}

// The inductor's four calculations, by name.
void TestAcCalculations::inductor_data() {
    // The meaning of a to d depends on the calculation: growth takes current, inductance,
    // resistance and time, and the others use a and b alone, with zeros filling the rest.
    QTest::addColumn<QString>("calculation");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");
    QTest::addColumn<CalculatorResults>("expected");
    // L / R is 0.25 / 100 = 2.5ms, one time constant, so the current is 0.1 × (1 - e^-1) =
    // 63.21mA.
    QTest::newRow("growth example: one time constant")
        << "growth" << 0.1 << 0.25 << 100.0 << 2.5e-3
        << CalculatorResults{{"Current after 2.50ms", "63.21mA"}};
    // The time constant is 1e6s, so t is 1e-15 of it and 1000 × 1e-15 = 1pA. Subtracting the
    // exponential from 1 in a double would leave about 9.992e-16 and spoil the figures.
    QTest::newRow("growth: a 10^-15 part of a time constant keeps its figures")
        << "growth" << 1000.0 << 1e6 << 1.0 << 1e-9
        << CalculatorResults{{"Current after 1ns", "1pA"}};
    QTest::newRow("growth: a negative current stays negative")
        << "growth" << -0.1 << 0.25 << 100.0 << 2.5e-3
        << CalculatorResults{{"Current after 2.50ms", "-63.21mA"}};
    // t is 0.4004 of the time constant, and 0.1 × (1 - e^-0.4004) = 32.99mA. The time starts as a
    // Single, whose rounding must not show in the caption.
    QTest::newRow("growth: a time of 1.001ms reads as entered")
        << "growth" << 0.1 << 0.25 << 100.0 << static_cast<double>(0.001001f)
        << CalculatorResults{{"Current after 1.001ms", "32.99mA"}};
    QTest::newRow("growth: time 0 blanks")
        << "growth" << 0.1 << 0.25 << 100.0 << 0.0 << CalculatorResults{{"Current after ", ""}};
    QTest::newRow("growth: current 0 blanks")
        << "growth" << 0.0 << 0.25 << 100.0 << 2.5e-3 << CalculatorResults{{"Current after ", ""}};
    // 0.5 / 1000 = 500µs. The name ends in a blank, which the comparison includes.
    QTest::newRow("time constant example") << "time constant" << 0.5 << 1000.0 << 0.0 << 0.0
                                           << CalculatorResults{{"RL time constant ", "500µs"}};
    // R is the divisor here, so at 0 there is no time constant to show.
    QTest::newRow("time constant: R 0 blanks") << "time constant" << 0.5 << 0.0 << 0.0 << 0.0
                                               << CalculatorResults{{"RL time constant ", ""}};
    // 1 / (2π × √(0.5 × 470e-9)) = 328.31.
    QTest::newRow("resonance example") << "resonance" << 0.5 << 470e-9 << 0.0 << 0.0
                                       << CalculatorResults{{"Resonant frequency L,C", "328.31Hz"}};
    QTest::newRow("resonance: C 0 blanks") << "resonance" << 0.5 << 0.0 << 0.0 << 0.0
                                           << CalculatorResults{{"Resonant frequency L,C", ""}};
    // Half of L × I²: 0.5 × 1 × 0.09 = 0.045J.
    QTest::newRow("energy example")
        << "energy" << 1.0 << 0.3 << 0.0 << 0.0 << CalculatorResults{{"Inductance energy", "45mJ"}};
    QTest::newRow("energy: a negative current stores the same")
        << "energy" << 1.0 << -0.3 << 0.0 << 0.0
        << CalculatorResults{{"Inductance energy", "45mJ"}};
    // Above a thousand joules the prefix a learner writes: 28.19kJ, not 28193.82J.
    QTest::newRow("energy in kilojoules") << "energy" << 0.00037 << 12345.0 << 0.0 << 0.0
                                          << CalculatorResults{{"Inductance energy", "28.19kJ"}};
    // 0.5 × 2 × 999.996 = 999.996J, which at two decimals becomes 1000.00. The prefix has to be
    // chosen with that rounding in mind, or the row would read 1000J.
    QTest::newRow("energy that rounds up to a kilojoule")
        << "energy" << 2.0 << std::sqrt(999.996) << 0.0 << 0.0
        << CalculatorResults{{"Inductance energy", "1kJ"}};
    // 0.5 × 20 × 1000² = 1e7J.
    QTest::newRow("energy in megajoules") << "energy" << 20.0 << 1000.0 << 0.0 << 0.0
                                          << CalculatorResults{{"Inductance energy", "10MJ"}};
    QTest::newRow("energy: I 0 blanks")
        << "energy" << 1.0 << 0.0 << 0.0 << 0.0 << CalculatorResults{{"Inductance energy", ""}};
}

// The last branch takes whatever name is left as "energy", so a new calculation needs a branch of
// its own above it, and a misspelt name in the table would be worked as stored energy.
void TestAcCalculations::inductor() {
    QFETCH(QString, calculation);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);
    QFETCH(CalculatorResults, expected);
    CalculatorResults rows;
    if (calculation == QLatin1String("growth"))
        rows = currentGrowthResults(a, b, c, d);
    else if (calculation == QLatin1String("time constant"))
        rows = rlTimeConstantResults(a, b);
    else if (calculation == QLatin1String("resonance"))
        rows = resonanceResults(a, b);
    else
        rows = storedEnergyResults(a, b);
    COMPARE_ROWS(rows, expected);
}

// Option 0 true, 1 apparent, 2 reactive; inputs f, C or L, R, I.
void TestAcCalculations::powerFactors_data() {
    QTest::addColumn<ReactivePart>("part");
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("CorL");
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("I");
    QTest::addColumn<bool>("full");
    QTest::addColumn<CalculatorResults>("expected");
    const auto C = ReactivePart::Capacitor;
    const auto L = ReactivePart::Inductor;
    // I² × R = 0.0004 × 1000 = 0.4W. Frequency and reactive part stay 0 because true power does
    // not depend on them.
    QTest::newRow("RC true example") << C << 0 << 0.0 << 0.0 << 1000.0 << 0.02 << false
                                     << CalculatorResults{{"True Power ", "400mW"}};
    QTest::newRow("RL true example") << L << 0 << 0.0 << 0.0 << 1000.0 << 0.02 << false
                                     << CalculatorResults{{"True Power ", "400mW"}};
    // The two parts differ on purpose in this table: with nothing entered the capacitor's true
    // power reads 0W, while the inductor's next row is blank. Code shared between them has to keep
    // that difference.
    QTest::newRow("RC true never blanks: nothing entered, full precision")
        << C << 0 << 0.0 << 0.0 << 0.0 << 0.0 << true << CalculatorResults{{"True Power ", "0W"}};
    QTest::newRow("RL true blanks while I or R is 0")
        << L << 0 << 0.0 << 0.0 << 0.0 << 0.0 << true << CalculatorResults{{"True Power ", ""}};
    // Xc is 1 / (2π × 5000 × 1e-7) = 318.31, Z is √(1000² + 318.31²) = 1049.44, and Z × I² =
    // 1049.44 × 0.0004 = 419.78mVA.
    QTest::newRow("RC apparent example") << C << 1 << 5000.0 << 100e-9 << 1000.0 << 0.02 << false
                                         << CalculatorResults{{"Apparent power ", "419.78mVA"}};
    // XL is 2π × 5000 × 0.25 = 7853.98, which makes Z 7917.39 and the power 3.17VA.
    QTest::newRow("RL apparent example") << L << 1 << 5000.0 << 0.25 << 1000.0 << 0.02 << false
                                         << CalculatorResults{{"Apparent power ", "3.17VA"}};
    // With R at 0 the capacitor is worked on its reactance alone: 318.31 × 0.0004 = 127.32mVA. The
    // inductor's row below blanks instead.
    QTest::newRow("RC apparent without R: Xc × I²")
        << C << 1 << 5000.0 << 100e-9 << 0.0 << 0.02 << false
        << CalculatorResults{{"Apparent power ", "127.32mVA"}};
    QTest::newRow("RL apparent waits for R") << L << 1 << 5000.0 << 0.25 << 0.0 << 0.02 << false
                                             << CalculatorResults{{"Apparent power ", ""}};
    QTest::newRow("RC apparent: f 0 blanks") << C << 1 << 0.0 << 100e-9 << 1000.0 << 0.02 << false
                                             << CalculatorResults{{"Apparent power ", ""}};
    // Xc is 225.75 and Z 1025.17, so the voltage is 1025.17 × 0.02 = 20.50, the angle atan(225.75
    // / 1000) = 12.72° and the reactive power 225.75 × 0.0004 = 90.30mvar. The angle is given by
    // its size, without a sign for the capacitor.
    QTest::newRow("RC reactive example") << C << 2 << 1500.0 << 470e-9 << 1000.0 << 0.02 << false
                                         << CalculatorResults{{"Applied voltage", "20.50V"},
                                                              {"Phase angle", "12.72°"},
                                                              {"Reactive Power ", "90.30mvar"}};
    // XL is 942.48 and Z 1374.14: 27.48V, atan(0.94248) = 43.30° and 376.99mvar, the angle
    // positive as for the capacitor.
    QTest::newRow("RL reactive example") << L << 2 << 1500.0 << 0.1 << 1000.0 << 0.02 << false
                                         << CalculatorResults{{"Applied voltage", "27.48V"},
                                                              {"Phase angle", "43.30°"},
                                                              {"Reactive Power ", "376.99mvar"}};
    // The number and names of the rows stay the same when blank; just the values empty.
    QTest::newRow("reactive: R 0 blanks all three")
        << C << 2 << 1500.0 << 470e-9 << 0.0 << 0.02 << false
        << CalculatorResults{{"Applied voltage", ""}, {"Phase angle", ""}, {"Reactive Power ", ""}};
}

void TestAcCalculations::powerFactors() {
    QFETCH(ReactivePart, part);
    QFETCH(int, option);
    QFETCH(double, f);
    QFETCH(double, CorL);
    QFETCH(double, R);
    QFETCH(double, I);
    QFETCH(bool, full);
    QFETCH(CalculatorResults, expected);
    const Precision precision(full);
    const CalculatorResults rows = option == 0   ? truePowerResults(part, I, R)
                                   : option == 1 ? apparentPowerResults(part, f, CorL, R, I)
                                                 : reactivePowerResults(part, f, CorL, R, I);
    COMPARE_ROWS(rows, expected);
}

void TestAcCalculations::seriesCapacitors_data() {
    QTest::addColumn<std::vector<double>>("counted");
    QTest::addColumn<QString>("expected"); // "" when no value counts: no result shown
    // 47 × 5600 / 5647 = 46.61nF, just under the smaller of the two.
    QTest::newRow("the example, two") << std::vector<double>{47e-9, 5.6e-6} << "46.61nF";
    // Adding 1nF in series to the 46.61nF above gives 46.61 / 47.61 = 0.979nF, shown with the next
    // smaller prefix.
    QTest::newRow("the example, three") << std::vector<double>{47e-9, 5.6e-6, 1e-9} << "979pF";
    // Zeros are left out of the sum of reciprocals; taken as real capacitances they would mean
    // dividing by 0.
    QTest::newRow("one value counts alone") << std::vector<double>{0, 0, 1e-9} << "1nF";
    // The round brackets make six copies of 6e-6. Braces would make a list of the two values 6 and
    // 6e-6.
    QTest::newRow("six equal: a sixth") << std::vector<double>(6, 6e-6) << "1µF";
    QTest::newRow("none counts") << std::vector<double>{0, 0} << "";
}

void TestAcCalculations::seriesCapacitors() {
    QFETCH(std::vector<double>, counted);
    QFETCH(QString, expected);
    const std::optional<CalculatorResults> rows = seriesCapacitorResults(counted);
    // Checked before the result is dereferenced. It applies to the empty case as well: with no
    // value counted, the function still has to return rows, the ones noResultRows() gives.
    QVERIFY(rows.has_value());
    if (expected.isEmpty()) {
        COMPARE_ROWS(*rows, noResultRows());
        return;
    }
    // The extra round brackets keep the macro from splitting its argument at the comma inside the
    // braces.
    COMPARE_ROWS(*rows, (CalculatorResults{{"Equivalent Capacitance", expected}}));
}

// Option 0 R and C, 1 R and L, 2 R, C and L.
void TestAcCalculations::seriesImpedance_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("F");
    QTest::addColumn<bool>("full");
    QTest::addColumn<CalculatorResults>("expected");
    // Xc is 1 / (2π × 20000 × 1e-7) = 79.58 and Z is √(50² + 79.58²) = 93.98.
    QTest::newRow("R and C example")
        << 0 << 50.0 << 0.1e-6 << 0.0 << 20e3 << false
        << CalculatorResults{{"Reactance of 100nF at 20kHz", "79.58R"}, {"Impedance Z", "93.98R"}};
    // Full precision reaches the caption too: 0.1µF and 20000Hz replace 100nF and 20kHz, and the
    // unit is spelled out as ohms.
    QTest::newRow("R and C example, full precision")
        << 0 << 50.0 << 0.1e-6 << 0.0 << 20e3 << true
        << CalculatorResults{{"Reactance of 0.1µF at 20000Hz", "79.57747ohms"},
                             {"Impedance Z", "93.98177ohms"}};
    // XL is 2π × 50 × 0.25 = 78.54 and Z is √(33² + 78.54²) = 85.19.
    QTest::newRow("R and L example")
        << 1 << 33.0 << 0.0 << 0.25 << 50.0 << false
        << CalculatorResults{{"Reactance of 250mH at 50Hz", "78.54R"}, {"Impedance Z", "85.19R"}};
    // The reactances oppose each other: 160.76 - 51.84 leaves 108.92, and √(25² + 108.92²) =
    // 111.76.
    QTest::newRow("R, C and L example")
        << 2 << 25.0 << 30e-6 << 0.25 << 33.0 << false
        << CalculatorResults{{"Reactance of 30µF at 33Hz", "160.76R"},
                             {"Reactance of 250mH at 33Hz", "51.84R"},
                             {"Impedance Z", "111.76R"}};
    // The caption names the entries with their figures, as the reactance was worked from them.
    QTest::newRow("R and C at odd entries: the caption as entered")
        << 0 << static_cast<double>(1234.5f) << static_cast<double>(3.333e-9f) << 0.0
        << static_cast<double>(12345.0f) << false
        << CalculatorResults{{"Reactance of 3.333nF at 12.345kHz", "3.87k"},
                             {"Impedance Z", "4.06k"}};
    // Without the values it would name, the caption falls back to "Reactance Xc".
    QTest::newRow("only R: the short names, no values")
        << 0 << 50.0 << 0.0 << 0.0 << 0.0 << false
        << CalculatorResults{{"Reactance Xc", ""}, {"Impedance Z", ""}};
    QTest::newRow("R and L without F")
        << 1 << 50.0 << 0.0 << 0.25 << 0.0 << false
        << CalculatorResults{{"Reactance XL", ""}, {"Impedance Z", ""}};
    // One missing input blanks all three rows, including Xc, although C and F are there to work it
    // from.
    QTest::newRow("R, C and L without L")
        << 2 << 25.0 << 30e-6 << 0.0 << 33.0 << false
        << CalculatorResults{{"Reactance Xc", ""}, {"Reactance XL", ""}, {"Impedance Z", ""}};
    // R at 0 is a valid input here and blanks nothing, unlike in the reactive power rows.
    QTest::newRow("R 0: Z is the reactance")
        << 1 << 0.0 << 0.0 << 0.25 << 50.0 << false
        << CalculatorResults{{"Reactance of 250mH at 50Hz", "78.54R"}, {"Impedance Z", "78.54R"}};
    // Small ohms in three figures, as the resistance field shows the 0.002 entered (0.00200R),
    // and a reactance below a micro-ohm in exponent form.
    QTest::newRow("a few milliohms and a tiny reactance")
        << 1 << 0.002 << 0.0 << 1e-9 << 1.0 << false
        << CalculatorResults{{"Reactance of 1nH at 1Hz", "6.283185E-09R"},
                             {"Impedance Z", "0.00200R"}};
}

void TestAcCalculations::seriesImpedance() {
    QFETCH(int, option);
    QFETCH(double, R);
    QFETCH(double, C);
    QFETCH(double, L);
    QFETCH(double, F);
    QFETCH(bool, full);
    QFETCH(CalculatorResults, expected);
    const Precision precision(full);
    // Each calculator gets just the inputs of its circuit, with F last, so the column a row does
    // not use may hold 0.
    const CalculatorResults rows = option == 0   ? rcImpedanceResults(R, C, F)
                                   : option == 1 ? rlImpedanceResults(R, L, F)
                                                 : rclImpedanceResults(R, C, L, F);
    COMPARE_ROWS(rows, expected);
}

// The worked line puts R and the reactance into the formula; a carried reactance keeps as
// many figures as the impedance shows, however small it is.
void TestAcCalculations::seriesImpedanceLines_data() {
    // The rows call the line functions themselves, so each text is worked while the table is built
    // and the test below merely compares strings. No precision is set for them here.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // Xc is 1 / (2π × 50 × 10e-6) = 318.31, and √(10000 + 101321) = 333.65.
    QTest::newRow("RC: 100R, 10µF, 50Hz")
        << rcImpedanceLine(100, 10e-6, 50) << "Z = √(100² + 318.31²) = 333.65R";
    QTest::newRow("RL: 50R, 250mH, 50Hz")
        << rlImpedanceLine(50, 0.25, 50) << "Z = √(50² + 78.54²) = 93.10R";
    // Both reactances carry five figures, like the 111.76 they lead to, so the smaller one reads
    // 51.836 here where its result row shows 51.84R.
    QTest::newRow("RCL: the difference of the reactances")
        << rclImpedanceLine(25, 30e-6, 0.25, 33) << "Z = √(25² + (160.76 - 51.836)²) = 111.76R";
    // The reactance squared is about 2.5e-8, which does not show in Z, yet the line must not print
    // it as 0.
    QTest::newRow("a tiny reactance keeps its figures")
        << rcImpedanceLine(1, 1, 1000) << "Z = √(1² + 0.0001591549²) = 1R";
    // Worked in ohms, an impedance of kilohms ends in ohms before the prefix: the reactance
    // carries the figures those ohms need.
    QTest::newRow("RL of kilohms")
        << rlImpedanceLine(50, 1, 1000) << "Z = √(50² + 6283.185²) = 6283.38R = 6.28k";
    QTest::newRow("a few milliohms: the impedance as its row shows it")
        << rlImpedanceLine(0.002, 1e-9, 1) << "Z = √(0.002² + 6.283185E-09²) = 0.00200R";
    // A missing input gives an empty string instead of a formula with a gap in it.
    QTest::newRow("no capacitance: no line") << rcImpedanceLine(100, 0, 50) << "";
    QTest::newRow("no frequency: no line") << rclImpedanceLine(25, 30e-6, 0.25, 0) << "";
}

void TestAcCalculations::seriesImpedanceLines() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

// Option 0 voltage (in, Rin, out, Rout), 1 current, 2 power (in, out).
void TestAcCalculations::decibelRatios_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("Rin");
    QTest::addColumn<double>("out");
    QTest::addColumn<double>("Rout");
    QTest::addColumn<bool>("full");
    QTest::addColumn<CalculatorResults>("expected");
    // The voltages give 20 × log(5 / 0.2) = 27.96 and the impedances 10 × log(10000 / 5) = 33.01,
    // together 60.97dB.
    QTest::newRow("voltage example") << 0 << 0.2 << 10e3 << 5.0 << 5.0 << false
                                     << CalculatorResults{{"Voltage Gain", "60.97dB"}};
    QTest::newRow("voltage example, full precision")
        << 0 << 0.2 << 10e3 << 5.0 << 5.0 << true
        << CalculatorResults{{"Voltage Gain", "60.9691dB"}};
    // For currents the impedance ratio is the other way up: 20 × log(10 / 0.2) = 33.98 plus 10 ×
    // log(75 / 10000) = -21.25 makes 12.73dB.
    QTest::newRow("current example") << 1 << 0.2e-3 << 10e3 << 10e-3 << 75.0 << false
                                     << CalculatorResults{{"Current Gain", "12.73dB"}};
    // Equal impedances add 10 × log(1) = 0, leaving 20 × log(10) = 20.
    QTest::newRow("equal impedances: 20 log of the ratio")
        << 0 << 1.0 << 600.0 << 10.0 << 600.0 << false
        << CalculatorResults{{"Voltage Gain", "20dB"}};
    // Power uses a factor of 10, not 20: 10 × log(5 / 0.2) = 13.98. The impedance columns are 0
    // because power takes none.
    QTest::newRow("power gain") << 2 << 0.2 << 0.0 << 5.0 << 0.0 << false
                                << CalculatorResults{{"Power Gain", "13.98dB"}};
    // The ratio gives -13.98; the sign moves into the word "Loss" and the number is shown
    // positive.
    QTest::newRow("power loss by its size")
        << 2 << 5.0 << 0.0 << 0.2 << 0.0 << false << CalculatorResults{{"Power Loss", "13.98dB"}};
    QTest::newRow("power loss, full precision")
        << 2 << 5.0 << 0.0 << 0.2 << 0.0 << true << CalculatorResults{{"Power Loss", "13.9794dB"}};
    // log(1) is exactly 0, so the name needs a third form beside gain and loss.
    QTest::newRow("0 dB is neither a gain nor a loss")
        << 2 << 1.0 << 0.0 << 1.0 << 0.0 << false
        << CalculatorResults{{"No Power Gain or Loss", "0dB"}};
    // Without a ratio there is neither gain nor loss to name, so the name stops after the quantity
    // and its blank.
    QTest::newRow("a zero input: the prefix alone")
        << 0 << 0.2 << 10e3 << 0.0 << 5.0 << false << CalculatorResults{{"Voltage ", ""}};
    QTest::newRow("current: Iin 0")
        << 1 << 0.0 << 10e3 << 10e-3 << 75.0 << false << CalculatorResults{{"Current ", ""}};
    QTest::newRow("power: Pin 0") << 2 << 0.0 << 0.0 << 5.0 << 0.0 << false
                                  << CalculatorResults{{"Power ", ""}};
}

void TestAcCalculations::decibelRatios() {
    QFETCH(int, option);
    QFETCH(double, in);
    QFETCH(double, Rin);
    QFETCH(double, out);
    QFETCH(double, Rout);
    QFETCH(bool, full);
    QFETCH(CalculatorResults, expected);
    const Precision precision(full);
    // Power is called with in and out alone; the voltage and current calculators take the four
    // values in the same order.
    const CalculatorResults rows = option == 0   ? voltageRatioResults(in, Rin, out, Rout)
                                   : option == 1 ? currentRatioResults(in, Rin, out, Rout)
                                                 : powerRatioResults(in, out);
    COMPARE_ROWS(rows, expected);
}

// The guiless main starts no GUI application, so the calculations tested here must not need a
// window. The moc file is included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestAcCalculations)
#include "tst_ac_calculations.moc"
