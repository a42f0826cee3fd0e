// The active transistor circuits window's models and worked lines, as tables.
#include "topics/transistor_circuits/active_circuits_calculations.h"

#include <QTest>
#include <cmath>

// Checks the numbers and the printed working of the sensor dividers and of the switch and relay
// junctions against fixed texts, without opening a window. Qt Test runs each data function first
// to fill a table, then runs the matching test once per row, so column names and types must agree
// between the two. Each test hands the model's result to the function that writes the line, so an
// error in the model can show in the text too.
class TestActiveCircuitsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sensorDividers_data();
    void sensorDividers();
    void switchJunction_data();
    void switchJunction();
    void relayJunctions_data();
    void relayJunctions();
};

// The current is carried into each output with a figure more than that output shows.
void TestActiveCircuitsCalculations::sensorDividers_data() {
    QTest::addColumn<float>("sensor");
    QTest::addColumn<QString>("currentLine");
    QTest::addColumn<QString>("outputA");
    QTest::addColumn<QString>("outputB");
    // The texts carry no brackets: 12/10000 + 10000000 stands for 12 / (10000 + 10000000), about
    // 1.1988µA. Output A multiplies that current by the sensor's resistance and output B by the
    // fixed 10000, so the dark row gives 11.99V and 11.99mV.
    QTest::newRow("dark LDR") << activeLdrResistance(false)
                              << "I = 12/10000 + 10000000 = 0.000001198801 = 1.20µA"
                              << "A. Voltage Out = 0.000001198801 × 10000000 = 11.99V"
                              << "B. Voltage Out = 0.000001198801 × 10000 = 0.01199V = 11.99mV";
    QTest::newRow("bright LDR") << activeLdrResistance(true)
                                << "I = 12/10000 + 1000 = 0.00109 = 1.09mA"
                                << "A. Voltage Out = 0.001091 × 1000 = 1.09V"
                                << "B. Voltage Out = 0.0010909 × 10000 = 10.91V";
    QTest::newRow("hot thermistor")
        << activeThermistorResistance(true) << "I = 12/10000 + 150 = 0.00118 = 1.18mA"
        << "A. Voltage Out = 0.00118227 × 150 = 0.17734V = 177.34mV"
        << "B. Voltage Out = 0.0011823 × 10000 = 11.82V";
    QTest::newRow("cold thermistor")
        << activeThermistorResistance(false) << "I = 12/10000 + 4700 = 0.00081633 = 816.33µA"
        << "A. Voltage Out = 0.0008163 × 4700 = 3.84V"
        << "B. Voltage Out = 0.0008163 × 10000 = 8.16V";
}

void TestActiveCircuitsCalculations::sensorDividers() {
    QFETCH(float, sensor);
    QFETCH(QString, currentLine);
    QFETCH(QString, outputA);
    QFETCH(QString, outputB);
    const ActiveDivider divider = activeDivider(sensor);
    const QList<WorkedLine> lines = activeDividerLines(sensor, divider);
    // The list order is part of the check: current first, then output A, then output B.
    QCOMPARE(lines[0].flattened(), currentLine);
    QCOMPARE(lines[1].text, outputA);
    QCOMPARE(lines[2].text, outputB);
    // The two outputs share the supply.
    QVERIFY(std::fabs(divider.outputA + divider.outputB - 12) < 1e-4f);
}

// The junction is what its printed expression gives: 5 / (10000 + 10^7) × 10^7 is 4.995 V,
// "5V" to two decimals, not a fixed 4.985 V shown as 4.99V.
void TestActiveCircuitsCalculations::switchJunction_data() {
    QTest::addColumn<float>("sensor");
    QTest::addColumn<float>("junction");
    QTest::addColumn<QString>("line");
    // The f suffixes matter, because Qt Test asserts when a value's type differs from its column's
    // and a plain 1E7 is a double.
    QTest::newRow("dark: LDR 10M")
        << 1E7f << 4.995005f << "Junction Voltage = 5V/10000 + 10000000 × 10000000 = 5V";
    QTest::newRow("light: LDR 1k")
        << 1000.0f << 0.4545455f << "Junction Voltage = 5V/10000 + 1000 × 1000 = 454.55mV";
}

void TestActiveCircuitsCalculations::switchJunction() {
    QFETCH(float, sensor);
    QFETCH(float, junction);
    QFETCH(QString, line);
    const float worked = activeSwitchJunction(sensor);
    // Near 5 V neighbouring floats lie about 4.8e-7 apart, so this tolerance leaves room for about
    // two rounding steps. A failure prints nine significant digits, enough to tell any two floats
    // apart.
    QVERIFY2(std::fabs(worked - junction) < 1e-6f, qPrintable(QString::number(worked, 'g', 9)));
    QCOMPARE(activeSwitchLine(sensor, worked).flattened(), line);
}

void TestActiveCircuitsCalculations::relayJunctions_data() {
    QTest::addColumn<bool>("thermistor");
    QTest::addColumn<float>("sensor");
    QTest::addColumn<QString>("line");
    // The LDR rows multiply by the fixed 1000, so the junction rises with light: 5 / 2000 × 1000 =
    // 2.50V.
    QTest::newRow("bright") << false << activeLdrResistance(true)
                            << "Junction Voltage = 5V/1000 + 1000 × 1000 = 2.50 = 2.50V";
    // Below 0.0001 the number is the library's general text.
    QTest::newRow("dark") << false << activeLdrResistance(false)
                          << "Junction Voltage = 5V/1000 + 10000000 × 1000 = 0.00049995 = 499.95µV";
    // The thermistor rows multiply by the sensor instead, so the junction falls with heat: 5 /
    // 1150 × 150 = 0.65217V hot, against 4.12V cold.
    QTest::newRow("hot") << true << activeThermistorResistance(true)
                         << "Junction Voltage = 5V/1000 + 150 × 150 = 0.65217 = 652.17mV";
    QTest::newRow("cold") << true << activeThermistorResistance(false)
                          << "Junction Voltage = 5V/1000 + 4700 × 4700 = 4.12 = 4.12V";
}

void TestActiveCircuitsCalculations::relayJunctions() {
    QFETCH(bool, thermistor);
    QFETCH(float, sensor);
    QFETCH(QString, line);
    const float junction =
        thermistor ? activeThermistorRelayJunction(sensor) : activeLdrRelayJunction(sensor);
    QCOMPARE(activeRelayLine(thermistor, sensor, junction).flattened(), line);
}

QTEST_APPLESS_MAIN(TestActiveCircuitsCalculations)
#include "tst_active_circuits_calculations.moc"
