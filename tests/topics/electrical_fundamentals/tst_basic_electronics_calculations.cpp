// The worked lines of the basic electronics window: the lamp circuits (the lamp's resistance
// printed from its constant), the variable resistor, and the signed sums and differences
// with their brackets and signs.
#include "common/shared_state.h"
#include "topics/electrical_fundamentals/basic_electronics_calculations.h"

#include <QTest>

namespace {

// The sub-topic whose worked lines a row checks, with up to three values.
enum class Sheet {
    // Takes a as the battery voltage and b as R1 in ohms; c is not used.
    CircuitVoltages,
    MeasuringCircuit,
    // Takes the battery voltage, the whole track in ohms and the ohms below the wiper, in that
    // order.
    WiperVoltage,
    AddingPositive,
    // The values are currents in amperes, entered with the sign they have before the sum negates
    // them.
    AddingNegative,
    // Takes two voltages as they stand in the first half cycle; the function itself works out the
    // second half.
    AddingSigned,
    AlgebraicCurrents,
    SubtractingVoltages,
    SubtractingCurrents,
};

// Gives the calculation functions one common shape so that a single table can drive them. Those
// that return one line are wrapped in a list, and values a sheet does not need are ignored.
QList<WorkedLine> linesOf(Sheet sheet, float a, float b, float c) {
    switch (sheet) {
    case Sheet::CircuitVoltages:
        return circuitVoltagesLines(a, b);
    case Sheet::MeasuringCircuit:
        return measuringCircuitLines(a, b);
    case Sheet::WiperVoltage:
        return {wiperVoltageLine(a, b, c)};
    case Sheet::AddingPositive:
        return addingPositiveLines(a, b, c);
    case Sheet::AddingNegative:
        return {addingNegativeLine(a, b, c)};
    case Sheet::AddingSigned:
        return addingSignedLines(a, b);
    case Sheet::AlgebraicCurrents:
        return {algebraicCurrentsLine(a, b)};
    case Sheet::SubtractingVoltages:
        return {subtractingVoltagesLine(a, b)};
    case Sheet::SubtractingCurrents:
        return {subtractingCurrentsLine(a, b)};
    }
    // Reached only for a value outside the enum. The empty list then fails the comparison with the
    // row's expected lines.
    return {};
}

} // namespace

class TestBasicElectronicsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test and before every row of a table, so shared state
    // changed by one row cannot reach the next.
    void init() { ResetSharedState(); }

    void workedLines_data();
    void workedLines();
    void lampCircuitsShareTheLampResistance();
};

// Rows must give their values in the order of the columns. Sheets with fewer than three values
// fill the rest with 0.
void TestBasicElectronicsCalculations::workedLines_data() {
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<QStringList>("lines");

    // The fraction is written on one line without brackets: 6.30/47 + 45 means 6.30 / (47 + 45).
    // The voltages follow from the printed 0.0685, not from the unrounded current.
    QTest::newRow("circuit voltages at the defaults")
        << Sheet::CircuitVoltages << 6.3f << 47.0f << 0.0f
        << QStringList{"I = 6.30/47 + 45 = 0.06848 = 68.48mA", "VR1 = 0.0685 × 47 = 3.22 = 3.22V",
                       "V Lamp = 0.0685 × 45 = 3.08 = 3.08V"};
    // An entry keeps its figures (0.999, not 1) and the current carries the figures with which
    // each product of printed numbers gives its voltage.
    QTest::newRow("circuit voltages with R1 below an ohm")
        << Sheet::CircuitVoltages << 1.0f << 0.999f << 0.0f
        << QStringList{"I = 1/0.999 + 45 = 0.02174 = 21.74mA",
                       "VR1 = 0.02174 × 0.999 = 0.02172 = 21.72mV",
                       "V Lamp = 0.0217396 × 45 = 0.97828 = 978.28mV"};
    // The quotient holds as printed (6.30/92 is 68.48mA, not 68.50mA), then the reading.
    QTest::newRow("measuring: the meter's reading is rounded to four places")
        << Sheet::MeasuringCircuit << 6.3f << 47.0f << 0.0f
        << QStringList{"Current I = 6.30/47 + 45 = 0.06848, read to four places = 0.0685 = 68.50mA",
                       "Voltage across lamp = 0.0685 × 45 = 3.08 = 3.08V"};
    // Beside 1.234568E+29 the lamp's 45 ohms make no difference. Rounding 5.103E-29 to four places
    // would give 0, so the reading keeps its own figures and the voltage is 5.103E-29 × 45.
    QTest::newRow("measuring through a huge R1: a current below four places is no 0")
        << Sheet::MeasuringCircuit << 6.3f << 1.234568E+29f << 0.0f
        << QStringList{"Current I = 6.30/1.234568E+29 + 45 = 5.103E-29 = 5.103E-29A",
                       "Voltage across lamp = 5.103E-29 × 45 = 2.29635E-27 = 2.29635E-27V"};
    // 6.30 / 45 = 0.14 is exact at four places, so no separate reading is printed and 0.14 × 45
    // gives back the whole 6.30V.
    QTest::newRow("measuring with no R1: the lamp takes the whole battery voltage")
        << Sheet::MeasuringCircuit << 6.3f << 0.0f << 0.0f
        << QStringList{"Current I = 6.30/0 + 45 = 0.14 = 140mA",
                       "Voltage across lamp = 0.14 × 45 = 6.30 = 6.30V"};
    QTest::newRow("wiper half way along the track")
        << Sheet::WiperVoltage << 6.0f << 16000.0f << 8000.0f
        << QStringList{"Voltage Output = 6/16000 × 8000 = 3V"};
    QTest::newRow("wiper at the bottom of the track")
        << Sheet::WiperVoltage << 6.0f << 16000.0f << 0.0f
        << QStringList{"Voltage Output = 6/16000 × 0 = 0µV"};
    QTest::newRow("adding positive: a blank stands for the plus sign")
        << Sheet::AddingPositive << 25.0f << 1000.0f << 5000.0f
        << QStringList{" 25 +  1000 +  5000 =  6025 = 6.03k", "25R + 1k + 5k = 6.03k"};
    QTest::newRow("adding negative: each current flows out, the sum keeps its sign")
        << Sheet::AddingNegative << 0.02f << 0.03f << 0.04f
        << QStringList{"Itotal = (-0.02) + (-0.03) + (-0.04) = (-0.09) = -90mA"};
    // The entry of -0.02 is negated to 0.02 and so loses its brackets: 0.02 - 0.03 - 0.04 = -0.05.
    QTest::newRow("adding negative: a negative entry flows in")
        << Sheet::AddingNegative << -0.02f << 0.03f << 0.04f
        << QStringList{"Itotal = 0.02 + (-0.03) + (-0.04) = (-0.05) = -50mA"};
    // Negating a zero must not print as -0 or in brackets.
    QTest::newRow("adding negative: no current is no sign")
        << Sheet::AddingNegative << 0.0f << 0.0f << 0.0f
        << QStringList{"Itotal = 0 + 0 + 0 = 0 = 0µA"};
    QTest::newRow("adding signed: the second half cycle changes every sign")
        << Sheet::AddingSigned << 20.0f << -50.0f << 0.0f
        << QStringList{"1st half of waveform.", "vt = 20 + (-50) = (-30) = -30V",
                       "2nd half of waveform.", "vt = (-20) + 50 = 30 = 30V"};
    QTest::newRow("algebraic currents in the same direction")
        << Sheet::AlgebraicCurrents << 0.02f << 0.03f << 0.0f
        << QStringList{"Resultant Current = 0.02 + 0.03 = 0.05 = 50mA"};
    // The size of a negative sum is taken between bars: no sign vanishes between two steps.
    QTest::newRow("algebraic currents opposed: the result is the size of the sum")
        << Sheet::AlgebraicCurrents << 0.02f << -0.03f << 0.0f
        << QStringList{"Resultant Current = |0.02 + (-0.03)| = |-0.01| = 10mA"};
    QTest::newRow("subtracting a negative voltage") << Sheet::SubtractingVoltages << 20.0f << -50.0f
                                                    << 0.0f << QStringList{"20 - (-50) = 70 = 70V"};
    // (-50) - 20 = -70, and the bars show the step in which the sign is dropped.
    QTest::newRow("the potential difference has no sign")
        << Sheet::SubtractingVoltages << -50.0f << 20.0f << 0.0f
        << QStringList{"|(-50) - 20| = |-70| = 70V"};
    // 20 - 40000 = -39980; the size is then written in kilovolts.
    QTest::newRow("a huge negative difference")
        << Sheet::SubtractingVoltages << 20.0f << 40000.0f << 0.0f
        << QStringList{"|20 - 40000| = |-39980| = 39.98kV"};
    QTest::newRow("subtracting currents keeps the sign")
        << Sheet::SubtractingCurrents << 0.02f << 0.03f << 0.0f
        << QStringList{"0.02 - 0.03 = (-0.01) = -10mA"};
    // Entries with more figures than two decimals show are worked with them, and the
    // result restated with the figures its unit text shows.
    QTest::newRow("subtracting currents with their figures")
        << Sheet::SubtractingCurrents << 0.0236f << 0.0812f << 0.0f
        << QStringList{"0.0236 - 0.0812 = (-0.0576) = -57.60mA"};
    // 0.00575 + 0.03 + 0.04 = 0.07575. With two decimals the first current would print as 0.01 and
    // the sum would not add up.
    QTest::newRow("adding negative currents with their figures")
        << Sheet::AddingNegative << 0.00575f << 0.03f << 0.04f
        << QStringList{"Itotal = (-0.00575) + (-0.03) + (-0.04) = (-0.07575) = -75.75mA"};
}

void TestBasicElectronicsCalculations::workedLines() {
    QFETCH(Sheet, sheet);
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(QStringList, lines);

    // Whole lists are compared, so a missing, extra or reordered line fails too. Flattening puts a
    // fraction on one line as numerator/denominator.
    QStringList worked;
    for (const WorkedLine& line : linesOf(sheet, a, b, c))
        worked.append(line.flattened());
    QCOMPARE(worked, lines);
}

// The lamp's resistance in the worked lines is the one the currents are worked out with.
void TestBasicElectronicsCalculations::lampCircuitsShareTheLampResistance() {
    // 45 ohms in series with the lamp. The expected values are formed from LampResistance rather
    // than a written number, so they follow the constant if it changes.
    const LampCircuit circuit = lampCircuit(9, 45);
    QCOMPARE(circuit.current, 9.0 / (45 + LampResistance));
    QCOMPARE(circuit.lampVoltage, circuit.current * LampResistance);
    const QList<WorkedLine> lines = circuitVoltagesLines(9, 45);
    // The denominator is read before flattening, to check the printed resistance on its own.
    QCOMPARE(lines[0].denominator, QStringLiteral("45 + %1").arg(LampResistance));
}

// Runs without a GUI application, which is enough for the calculation functions; a test that
// creates a window could not run under this main.
QTEST_GUILESS_MAIN(TestBasicElectronicsCalculations)
#include "tst_basic_electronics_calculations.moc"
