// The op-amp, rectifier and heatsink formulas and result rows, as tables: the texts each
// calculation shows for its inputs, blanked while an input it needs is missing.
#include "common/shared_state.h"
#include "tests/support/calculation_rows.h"
#include "toolbox/unlisted/heatsink_calculations.h"
#include "toolbox/unlisted/opamp_calculations.h"
#include "toolbox/unlisted/rectifier_calculations.h"

#include <QTest>
#include <limits>
#include <vector>

namespace {

// Stands for a temperature that was not entered. Zero and negative temperatures are real entries
// in the heatsink tables, so zero cannot mark a gap there as it does for resistances and power.
constexpr float Missing = std::numeric_limits<float>::quiet_NaN();

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data, calls that first to fill a
// table, then runs the test once per row. Values streamed into a row must follow the order and the
// exact types of its addColumn calls, and QFETCH must repeat the column's name and type.
class TestOpampCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each data row, even when a comparison failed and left the test
    // function early. FullPrecision is shared state that integratorAndDifferentiator changes, so
    // without the reset its setting would leak into the texts of later tests.
    void cleanup() { FullPrecision = False; }
    void difference_data();
    void difference();
    void integratorAndDifferentiator_data();
    void integratorAndDifferentiator();
    void invertingAndNonInverting_data();
    void invertingAndNonInverting();
    void summing_data();
    void summing();
    void rectifier_data();
    void rectifier();
    void heatsink_data();
    void heatsink();
    void heatsinkLines_data();
    void heatsinkLines();
};

// The expected texts follow (Vb - Va) × Rf/Ra. In the example (0.2 - 0.6) × 10k/10k gives -0.4 V,
// shown as -400mV.
void TestOpampCalculations::difference_data() {
    QTest::addColumn<double>("Ra");
    QTest::addColumn<double>("Rf");
    QTest::addColumn<double>("Va");
    QTest::addColumn<double>("Vb");
    QTest::addColumn<QString>("value");
    QTest::newRow("the example") << 10e3 << 10e3 << 0.6 << 0.2 << "-400mV";
    // (0.5 - 0.2) × 10k/1k = 3 V. Unequal resistors make this the row that would catch a swapped
    // Ra and Rf.
    QTest::newRow("gain 10, Vb above Va: positive") << 1e3 << 10e3 << 0.2 << 0.5 << "3V";
    QTest::newRow("equal inputs: zero, still shown") << 10e3 << 10e3 << 0.5 << 0.5 << "0µV";
    // 0 V is an entry like any other: Vb at 0 V, as the note teaches.
    QTest::newRow("Vb at 0V") << 10e3 << 10e3 << 0.6 << 0.0 << "-600mV";
    QTest::newRow("Va at 0V, Vb negative") << 10e3 << 10e3 << 0.0 << -0.2 << "-200mV";
    // An absent voltage has its own marker, VoltageNotEntered, because 0 V is a valid input here.
    // Resistors use plain 0 for the same purpose, as in the next row.
    QTest::newRow("Vb not entered: empty") << 10e3 << 10e3 << 0.6 << VoltageNotEntered << "";
    QTest::newRow("Ra not entered: empty") << 0.0 << 10e3 << 0.6 << 0.2 << "";
}

void TestOpampCalculations::difference() {
    QFETCH(double, Ra);
    QFETCH(double, Rf);
    QFETCH(double, Va);
    QFETCH(double, Vb);
    QFETCH(QString, value);
    // The expected rows sit in an extra pair of parentheses because the preprocessor would
    // otherwise split the braced list into several macro arguments at its commas.
    COMPARE_ROWS(differenceResults(Ra, Rf, Va, Vb),
                 (CalculatorResults{{QStringLiteral("Voltage difference × Av"), value}}));
}

// Both circuits share one table, since they take the same four inputs and give the same two rows.
// The integrator's change is -Vin × t/(R × C), the differentiator's is -R × C × Vin/t, and the
// slope is that change divided by t in milliseconds.
void TestOpampCalculations::integratorAndDifferentiator_data() {
    QTest::addColumn<bool>("integrator");
    QTest::addColumn<double>("Vin");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("C");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("slope");
    // R × C = 200k × 1n = 0.2 ms, so the change is -0.5 × 5 ms/0.2 ms = -12.5 V, and over 5 ms
    // that is a slope of -2.5 V/ms.
    QTest::newRow("integrator") << true << 0.5 << 5e-3 << 200e3 << 1e-9 << false << "-12.50V"
                                << "-2.50V/ms";
    QTest::newRow("integrator of a negative input")
        << true << -0.5 << 5e-3 << 200e3 << 1e-9 << false << "12.50V"
        << "2.50V/ms";
    // Same inputs as the first row. Full precision drops the padding zero of -12.50V, while the
    // slope's unit must stay as it was.
    QTest::newRow("integrator in full precision: the unit still per ms")
        << true << 0.5 << 5e-3 << 200e3 << 1e-9 << true << "-12.5V"
        << "-2.5V/ms";
    // R × C = 10k × 10µ = 0.1 s, so the change is -0.1 × 5/200µs = -2500 V. Dividing by 0.2 ms
    // gives -12500 V/ms, and both texts move to the kilo prefix.
    QTest::newRow("differentiator") << false << 5.0 << 200e-6 << 10e3 << 10e-6 << false << "-2.50kV"
                                    << "-12.50kV/ms";
    // An entered 0 V gives a shown zero without a minus sign, although the formula negates its
    // result. The next row, with VoltageNotEntered, must stay blank instead.
    QTest::newRow("integrator at 0V: no change")
        << true << 0.0 << 5e-3 << 200e3 << 1e-9 << false << "0µV"
        << "0µV/ms";
    QTest::newRow("integrator without Vin: both empty")
        << true << VoltageNotEntered << 5e-3 << 200e3 << 1e-9 << false << ""
        << "";
    QTest::newRow("integrator without C: both empty")
        << true << 0.5 << 5e-3 << 200e3 << 0.0 << false << ""
        << "";
    QTest::newRow("differentiator without t: both empty")
        << false << 5.0 << 0.0 << 10e3 << 10e-6 << false << ""
        << "";
}

void TestOpampCalculations::integratorAndDifferentiator() {
    QFETCH(bool, integrator);
    QFETCH(double, Vin);
    QFETCH(double, t);
    QFETCH(double, R);
    QFETCH(double, C);
    QFETCH(bool, full);
    QFETCH(QString, change);
    QFETCH(QString, slope);
    // Must be set before the calculation is called, because the rows come back as finished text
    // and a later change would not reach them. The reset is left to cleanup().
    FullPrecision = full ? True : False;
    const CalculatorResults rows =
        integrator ? integratorResults(Vin, t, R, C) : differentiatorResults(Vin, t, R, C);
    COMPARE_ROWS(rows, (CalculatorResults{{QStringLiteral("dVout"), change},
                                          {QStringLiteral("Slope"), slope}}));
}

// The inverting gain is -Rf/Rin and the non-inverting gain is 1 + Rf/Rin, with the output being
// gain × Vin. For the examples that is -100k/10k = -10 and 1 + 2M/100k = 21, giving -2 V and 4.2 V
// from 0.2 V.
void TestOpampCalculations::invertingAndNonInverting_data() {
    QTest::addColumn<bool>("inverting");
    QTest::addColumn<double>("Rin");
    QTest::addColumn<double>("Rf");
    QTest::addColumn<double>("Vin");
    QTest::addColumn<QString>("gain");
    QTest::addColumn<QString>("output");
    // A negative gain is expected in parentheses, whereas a negative output voltage carries a bare
    // minus.
    QTest::newRow("inverting example") << true << 10e3 << 100e3 << 0.2 << "(-10)"
                                       << "-2V";
    QTest::newRow("non-inverting example") << false << 100e3 << 2e6 << 0.2 << "21"
                                           << "4.20V";
    // 1 + 1k/1k = 2. Leaving out the constant 1 of the non-inverting gain would show 1 here.
    QTest::newRow("non-inverting, Rf = Rin: gain 2") << false << 1e3 << 1e3 << 1.0 << "2"
                                                     << "2V";
    QTest::newRow("inverting a negative input: positive output")
        << true << 10e3 << 100e3 << -0.2 << "(-10)"
        << "2V";
    // Unlike the difference and integrator tables, a Vin of 0 counts as not entered here. The gain
    // is blanked with the output even though it does not depend on Vin.
    QTest::newRow("Vin not entered: both empty") << true << 10e3 << 100e3 << 0.0 << ""
                                                 << "";
    QTest::newRow("Rin not entered: both empty") << false << 0.0 << 2e6 << 0.2 << ""
                                                 << "";
}

void TestOpampCalculations::invertingAndNonInverting() {
    QFETCH(bool, inverting);
    QFETCH(double, Rin);
    QFETCH(double, Rf);
    QFETCH(double, Vin);
    QFETCH(QString, gain);
    QFETCH(QString, output);
    const CalculatorResults rows =
        inverting ? invertingResults(Rin, Rf, Vin) : nonInvertingResults(Rin, Rf, Vin);
    // The name of the gain row changes with the circuit, so the expected name has to be chosen
    // along with the calculation. The trailing space in the output row's name belongs to the
    // expected text.
    const QString gainName =
        inverting ? QStringLiteral("Voltage gain -Av") : QStringLiteral("Voltage gain Av");
    COMPARE_ROWS(
        rows, (CalculatorResults{{gainName, gain}, {QStringLiteral("Voltage output "), output}}));
}

// The output is -Rf × the sum of V/R over the inputs, with R and V matched by index. The example
// gives -(10k/2k × 1.1 + 10k/5k × 2.2) = -(5.5 + 4.4) = -9.9 V.
void TestOpampCalculations::summing_data() {
    QTest::addColumn<std::vector<double>>("R");
    QTest::addColumn<double>("Rf");
    QTest::addColumn<std::vector<double>>("V");
    QTest::addColumn<QString>("value");
    QTest::newRow("the example") << std::vector<double>{2e3, 5e3} << 10e3
                                 << std::vector<double>{1.1, 2.2} << "-9.90V";
    // With the second input at -2.2 V the terms are 5.5 - 4.4 = 1.1, so the output is -1.1 V.
    // Losing the sign would repeat the -9.90V of the first row.
    QTest::newRow("a negative input keeps its sign")
        << std::vector<double>{2e3, 5e3} << 10e3 << std::vector<double>{1.1, -2.2} << "-1.10V";
    QTest::newRow("negative sum: positive output")
        << std::vector<double>{1e3, 1e3} << 1e3 << std::vector<double>{-1.0, -2.0} << "3V";
    // The third input has 3 V but a resistor of 0. Its term is skipped rather than divided by
    // zero, so the result equals that of the two-input example.
    QTest::newRow("a resistor not entered leaves its term out")
        << std::vector<double>{2e3, 5e3, 0.0} << 10e3 << std::vector<double>{1.1, 2.2, 3.0}
        << "-9.90V";
    QTest::newRow("four inputs") << std::vector<double>{1e3, 1e3, 1e3, 1e3} << 1e3
                                 << std::vector<double>{1.0, 2.0, 3.0, 4.0} << "-10V";
    // A missing Rf gives a zero here, not a blank as in the other op-amp tables. Negating a
    // floating-point zero yields minus zero, so the text must be kept free of a stray minus.
    QTest::newRow("Rf not entered: zero, no minus")
        << std::vector<double>{2e3, 5e3} << 0.0 << std::vector<double>{1.1, 2.2} << "0µV";
    QTest::newRow("inputs cancelling: zero, no minus")
        << std::vector<double>{1e3, 1e3} << 1e3 << std::vector<double>{1.0, -1.0} << "0µV";
}

void TestOpampCalculations::summing() {
    QFETCH(std::vector<double>, R);
    QFETCH(double, Rf);
    QFETCH(std::vector<double>, V);
    QFETCH(QString, value);
    COMPARE_ROWS(summingResults(R, Rf, V),
                 (CalculatorResults{{QStringLiteral("Voltage Output "), value}}));
}

// The expected peaks take 0.6 V off Vin per diode, then divide the rest between the series
// resistance and Rload. The ripple is peak/(f × Rload × C), with the figures fitting f = 50 for
// half wave and 100 for full wave.
void TestOpampCalculations::rectifier_data() {
    QTest::addColumn<bool>("full");
    QTest::addColumn<double>("Vin");
    QTest::addColumn<double>("Rs");
    QTest::addColumn<double>("Rload");
    QTest::addColumn<double>("C");
    QTest::addColumn<QString>("peak");
    QTest::addColumn<QString>("ripple");
    // (100 - 0.6) × 100/105 = 94.67 V. Rload × C is 0.1 s, so the ripple is 94.67/(50 × 0.1) =
    // 18.93 V.
    QTest::newRow("half-wave example") << false << 100.0 << 5.0 << 100.0 << 1000e-6 << "94.67V"
                                       << "18.93V";
    // Two drops leave 25 - 1.2 = 23.8 V, and the expected peak fits Rs counted twice: 23.8 ×
    // 1000/1010 = 23.56 V. The ripple is 23.56/(100 × 0.05) = 4.71 V.
    QTest::newRow("full-wave example") << true << 25.0 << 5.0 << 1e3 << 50e-6 << "23.56V"
                                       << "4.71V";
    // The peak is 9.4 × 10/11 = 8.55 V. With Rload × C only 0.1 ms the ripple formula would give
    // about 1709 V, so the result is capped at the peak.
    QTest::newRow("ripple above the peak is held to it")
        << false << 10.0 << 1.0 << 10.0 << 10e-6 << "8.55V"
        << "8.55V";
    QTest::newRow("below the diode drop: nothing flows")
        << false << 0.5 << 5.0 << 100.0 << 1000e-6 << "0µV"
        << "0µV";
    // 1 V is above one diode drop but below the 1.2 V of two, so this row fails if full wave
    // subtracts a single drop.
    QTest::newRow("full wave below its two drops")
        << true << 1.0 << 5.0 << 100.0 << 1000e-6 << "0µV"
        << "0µV";
    QTest::newRow("exactly the drop") << false << 0.6 << 5.0 << 100.0 << 1000e-6 << "0µV"
                                      << "0µV";
    // The peak does not depend on C, yet it is blanked together with the ripple: one missing input
    // empties both rows.
    QTest::newRow("capacitor not entered: both empty")
        << false << 100.0 << 5.0 << 100.0 << 0.0 << ""
        << "";
    QTest::newRow("Rs not entered: both empty") << true << 25.0 << 0.0 << 1e3 << 50e-6 << ""
                                                << "";
}

void TestOpampCalculations::rectifier() {
    QFETCH(bool, full);
    QFETCH(double, Vin);
    QFETCH(double, Rs);
    QFETCH(double, Rload);
    QFETCH(double, C);
    QFETCH(QString, peak);
    QFETCH(QString, ripple);
    COMPARE_ROWS(
        rectifierResults(full ? RectifierWave::Full : RectifierWave::Half, Vin, Rs, Rload, C),
        (CalculatorResults{{QStringLiteral("Peak load voltage "), peak},
                           {QStringLiteral("Voltage ripple p-p"), ripple}}));
}

// The three calculations take different arguments, so the table holds their finished rows instead
// of inputs. They are therefore computed while the table is filled, before heatsink() runs, and
// under the precision setting in force at that moment.
void TestOpampCalculations::heatsink_data() {
    QTest::addColumn<CalculatorResults>("rows");
    QTest::addColumn<CalculatorResults>("expected");
    const QString resistance = QStringLiteral("Heatsink to ambient thermal resistance");
    const QString junction = QStringLiteral("Junction temperature Tj  °C");
    const QString heatsink = QStringLiteral("Heatsink temperature Tha °C");
    const QString power = QStringLiteral("Maximum Power dissipation P");
    // (150 - 40)/15 - (2 + 0.5 + 1) = 7.33 - 3.5 = 3.83.
    QTest::newRow("resistance: example") << heatsinkResistanceResults(150, 40, 15, 2, 0.5, 1)
                                         << CalculatorResults{{resistance, "3.83°C/W"}};
    // A washer resistance of 0 means no washer and not a missing entry, so the result is still
    // shown: 7.33 - 2.5 = 4.83.
    QTest::newRow("resistance: no mica washer") << heatsinkResistanceResults(150, 40, 15, 2, 0.5, 0)
                                                << CalculatorResults{{resistance, "4.83°C/W"}};
    // No heat sink has a negative thermal resistance, and none serves with Tj not above Ta.
    QTest::newRow("resistance: too much power for any heat sink")
        << heatsinkResistanceResults(150, 40, 100, 2, 0.5, 1)
        << CalculatorResults{{resistance, "none: no heat sink keeps Tj at this power"}};
    // 110/20 = 5.5 = 2 + 0.5 + 3: the entries as typed leave nothing for a heat sink.
    QTest::newRow("resistance: exactly the device's own resistance")
        << heatsinkResistanceResults(150, 40, 20, 2, 0.5, 3)
        << CalculatorResults{{resistance, "none: no heat sink keeps Tj at this power"}};
    // The result would be negative here too, but the temperature message must win over the one
    // about power, since lowering the power could not help.
    QTest::newRow("resistance: ambient hotter than the junction")
        << heatsinkResistanceResults(40, 150, 15, 2, 0.5, 1)
        << CalculatorResults{{resistance, "none: Ta is not below Tj"}};
    QTest::newRow("resistance: ambient equal to the junction")
        << heatsinkResistanceResults(40, 40, 15, 2, 0.5, 1)
        << CalculatorResults{{resistance, "none: Ta is not below Tj"}};
    QTest::newRow("resistance: ambient below zero keeps its sign")
        << heatsinkResistanceResults(150, -30, 15, 2, 0.5, 1)
        << CalculatorResults{{resistance, "8.50°C/W"}};
    QTest::newRow("resistance: 0 °C ambient counts")
        << heatsinkResistanceResults(150, 0, 15, 2, 0.5, 1)
        << CalculatorResults{{resistance, "6.50°C/W"}};
    // NaN blanks the row, while the 0 °C of the row above is calculated as (150 - 0)/15 - 3.5 =
    // 6.5.
    QTest::newRow("resistance: ambient not entered")
        << heatsinkResistanceResults(150, Missing, 15, 2, 0.5, 1)
        << CalculatorResults{{resistance, ""}};
    QTest::newRow("resistance: no power")
        << heatsinkResistanceResults(150, 40, 0, 2, 0.5, 1) << CalculatorResults{{resistance, ""}};
    // The first two arguments are thermal resistances, then power and ambient. Tha = 30 + 5 × 25 =
    // 155, and Tj adds 5 × 2 for the step from heatsink to junction, giving 165.
    QTest::newRow("temperatures: example")
        << heatsinkTemperatureResults(2, 25, 5, 30)
        << CalculatorResults{{junction, "165°C"}, {heatsink, "155°C"}};
    QTest::newRow("temperatures: ambient -10")
        << heatsinkTemperatureResults(2, 25, 5, -10)
        << CalculatorResults{{junction, "125°C"}, {heatsink, "115°C"}};
    QTest::newRow("temperatures: ambient 0")
        << heatsinkTemperatureResults(2, 25, 5, 0)
        << CalculatorResults{{junction, "135°C"}, {heatsink, "125°C"}};
    // Zero power counts as not entered, so both rows are blank rather than repeating the ambient
    // temperature.
    QTest::newRow("temperatures: power 0 empties both")
        << heatsinkTemperatureResults(2, 25, 0, 30)
        << CalculatorResults{{junction, ""}, {heatsink, ""}};
    QTest::newRow("temperatures: ambient not entered")
        << heatsinkTemperatureResults(2, 25, 5, Missing)
        << CalculatorResults{{junction, ""}, {heatsink, ""}};
    // (145 - 25)/(3 + 2 + 1 + 14.2) = 120/20.2 = 5.94 W.
    QTest::newRow("power: example")
        << maximumPowerResults(145, 25, 3, 2, 1, 14.2) << CalculatorResults{{power, "5.94W"}};
    QTest::newRow("power: no washer")
        << maximumPowerResults(145, 25, 3, 2, 0, 15) << CalculatorResults{{power, "6W"}};
    QTest::newRow("power: ambient hotter than the junction")
        << maximumPowerResults(25, 145, 3, 2, 1, 14.2f)
        << CalculatorResults{{power, "none: Ta is not below Tj"}};
    QTest::newRow("power: junction at -5 °C, ambient 25 °C")
        << maximumPowerResults(-5, 25, 3, 2, 1, 14.2f)
        << CalculatorResults{{power, "none: Ta is not below Tj"}};
    QTest::newRow("power: ambient equal to the junction")
        << maximumPowerResults(25, 25, 3, 2, 1, 14.2f)
        << CalculatorResults{{power, "none: Ta is not below Tj"}};
    // (-5 + 25)/(3 + 2 + 0 + 15) = 20/20 = 1 W. A junction below zero is acceptable as long as the
    // ambient is colder still.
    QTest::newRow("power: junction below 0 °C, ambient colder")
        << maximumPowerResults(-5, -25, 3, 2, 0, 15) << CalculatorResults{{power, "1W"}};
    QTest::newRow("power: junction not entered")
        << maximumPowerResults(Missing, 25, 3, 2, 1, 14.2) << CalculatorResults{{power, ""}};
    // A heatsink resistance of 0 is treated as missing, in contrast to the washer's 0 two
    // arguments' meaning earlier in the table.
    QTest::newRow("power: heatsink resistance not entered")
        << maximumPowerResults(145, 25, 3, 2, 1, 0) << CalculatorResults{{power, ""}};
}

void TestOpampCalculations::heatsink() {
    QFETCH(CalculatorResults, rows);
    QFETCH(CalculatorResults, expected);
    COMPARE_ROWS(rows, expected);
}

// The values put into each formula, and the result with its sign.
void TestOpampCalculations::heatsinkLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // Entries with a fraction are padded to two decimals, so 0.5 reads 0.50, while whole numbers
    // stay bare.
    QTest::newRow("resistance: example") << heatsinkResistanceLine(150, 40, 15, 2, 0.5, 1)
                                         << "Øha = (150 - 40)/15 - (2 + 0.50 + 1) = 3.83°C/W";
    // A negative result stays in the line, which ends on the "none" of the result row.
    QTest::newRow("resistance: ambient hotter ends on none")
        << heatsinkResistanceLine(40, 150, 15, 2, 0.5, 1)
        << "Øha = (40 - 150)/15 - (2 + 0.50 + 1) = (-10.83)°C/W, so none: Ta is not below Tj";
    QTest::newRow("resistance: ambient equal ends on none")
        << heatsinkResistanceLine(40, 40, 15, 2, 0.5, 1)
        << "Øha = (40 - 40)/15 - (2 + 0.50 + 1) = (-3.50)°C/W, so none: Ta is not below Tj";
    // 110/100 - 3.5 = -2.4. Tj is above Ta here, so the line ends on the power reason and not on
    // the temperature one.
    QTest::newRow("resistance: the device alone too hot ends on none")
        << heatsinkResistanceLine(150, 40, 100, 2, 0.5, 1)
        << "Øha = (150 - 40)/100 - (2 + 0.50 + 1) = (-2.40)°C/W, so none: no heat sink keeps "
           "Tj at this power";
    QTest::newRow("resistance: an ambient below zero")
        << heatsinkResistanceLine(150, -30, 15, 2, 0.5, 1)
        << "Øha = (150 - (-30))/15 - (2 + 0.50 + 1) = 8.50°C/W";
    // A power of 0 is a missing entry, and the whole line is empty rather than a formula with a
    // gap in it.
    QTest::newRow("resistance: not complete")
        << heatsinkResistanceLine(150, 40, 0, 2, 0.5, 1) << "";
    // Each entry shows every figure it was typed with, and the result is worked from them:
    // 110/15.333 - 3.5 = 3.674, where "15.33" would give 3.676.
    QTest::newRow("resistance: a power typed with three decimals")
        << heatsinkResistanceLine(150, 40, 15.333f, 2, 0.5, 1)
        << "Øha = (150 - 40)/15.333 - (2 + 0.50 + 1) = 3.67°C/W";
    // A large result holds to its second decimal: Single arithmetic is off by some hundredths.
    QTest::newRow("resistance: a large result worked from the entries")
        << heatsinkResistanceLine(3507, 24.86f, 0.00696f, 46.69f, 319.6f, 0.002f)
        << "Øha = (3507 - 24.86)/0.00696 - (46.69 + 319.60 + 0.002) = 499941.18°C/W";
    // 0.003 + 0.573 × 366.402 = 209.951. The entries keep their third decimal in the line, while
    // the result is rounded to two.
    QTest::newRow("temperatures: a power typed with three decimals")
        << heatsinkTemperatureLine(0.002f, 366.4f, 0.573f, 0.003f)
        << "Tj = 0.003 + 0.573 × (0.002 + 366.40) = 209.95°C";
    QTest::newRow("temperatures: example")
        << heatsinkTemperatureLine(2, 25, 5, 30) << "Tj = 30 + 5 × (2 + 25) = 165°C";
    QTest::newRow("temperatures: an ambient below zero")
        << heatsinkTemperatureLine(2, 25, 5, -10) << "Tj = (-10) + 5 × (2 + 25) = 125°C";
    // An entry reads in the line as in its field ("(-12.30)°C").
    QTest::newRow("temperatures: an ambient of -12.3 as its field shows it")
        << heatsinkTemperatureLine(2, 25, 5, -12.3f) << "Tj = (-12.30) + 5 × (2 + 25) = 122.70°C";
    QTest::newRow("power: example") << maximumPowerLine(145, 25, 3, 2, 1, 14.2f)
                                    << "P = (145 - 25)/(3 + 2 + 1 + 14.20) = 5.94W";
    // -120/20.2 = -5.94. The negative power is written without the parentheses that a negative
    // °C/W result gets.
    QTest::newRow("power: ambient hotter keeps its minus and ends on none")
        << maximumPowerLine(25, 145, 3, 2, 1, 14.2f)
        << "P = (25 - 145)/(3 + 2 + 1 + 14.20) = -5.94W, so none: Ta is not below Tj";
    QTest::newRow("power: ambient equal ends on none")
        << maximumPowerLine(25, 25, 3, 2, 1, 14.2f)
        << "P = (25 - 25)/(3 + 2 + 1 + 14.20) = 0µW, so none: Ta is not below Tj";
    // Negative entries are bracketed so that the subtraction of a negative ambient stays readable:
    // -5 - (-25) = 20, over 20.
    QTest::newRow("power: both below zero, junction the warmer")
        << maximumPowerLine(-5, -25, 3, 2, 0, 15) << "P = ((-5) - (-25))/(3 + 2 + 0 + 15) = 1W";
    QTest::newRow("power: not complete") << maximumPowerLine(145, 25, 3, 2, 1, 0) << "";
}

void TestOpampCalculations::heatsinkLines() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    // The lines are plain strings built while the table was filled, so an ordinary comparison does
    // instead of COMPARE_ROWS.
    QCOMPARE(line, expected);
}

// Runs the tests under a QCoreApplication, with no GUI needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestOpampCalculations)
#include "tst_opamp_calculations.moc"
