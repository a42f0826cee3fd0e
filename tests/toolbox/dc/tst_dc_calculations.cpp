// The DC calculators' formulas, result rows and worked lines, as tables: the texts each
// calculation shows for its inputs, blanked while an input it needs is 0.
#include "common/shared_state.h"
#include "toolbox/dc/dc_law_calculations.h"
#include "toolbox/dc/divider_calculations.h"
#include "toolbox/dc/network_calculations.h"
#include "toolbox/dc/resistor_code_calculations.h"
#include "toolbox/dc/resistor_list_calculations.h"

#include <QTest>
#include <functional>
#include <vector>

namespace {

// Joins names and values into one text, so that a single QCOMPARE covers every row and its order,
// and a failure prints both sides in full. The two texts go to arg() in one call, which fills both
// places in one pass, so a "%" in a value such as "-6%" cannot be taken for a place marker.
QString describe(const CalculatorResults& rows) {
    QStringList parts;
    for (const CalculatorResult& row : rows)
        parts.append(QStringLiteral("\"%1\" / \"%2\"").arg(row.name, row.value));
    return parts.join(QStringLiteral(", "));
}

// The values of the result rows only, "|" between them.
QString rowValues(const CalculatorResults& rows) {
    QStringList parts;
    for (const CalculatorResult& row : rows)
        parts.append(row.value);
    // The bars count the rows even when values are blank: two blank rows give "|" and three give
    // "||". One blank row gives an empty text.
    return parts.join(QLatin1Char('|'));
}

using ThreeInputs = std::function<CalculatorResults(double, double, double)>;
using ThreeInputLine = std::function<QString(double, double, double)>;

// Pairs the two functions that take the same inputs. Default-built, both members are empty and
// test as false, which is how an unknown name is noticed.
struct ThreeInputCalculation {
    ThreeInputs results;
    ThreeInputLine line;
};

// The calculations of three inputs, by name.
ThreeInputCalculation calculation(const QString& name) {
    // Calculators of two inputs are wrapped in lambdas that drop the third argument, so one table
    // can serve them all; their rows put 0.0 in the last column. The lambdas' parameter order
    // fixes what the table's a and b mean: here voltage, then resistance.
    if (name == QLatin1String("ohm current"))
        return {[](double V, double R, double) { return ohmsLawCurrentResults(V, R); },
                [](double V, double R, double) { return ohmsLawCurrentLine(V, R); }};
    // Here a is the current, not the voltage as in the entry above.
    if (name == QLatin1String("ohm voltage"))
        return {[](double I, double R, double) { return ohmsLawVoltageResults(I, R); },
                [](double I, double R, double) { return ohmsLawVoltageLine(I, R); }};
    if (name == QLatin1String("ohm resistance"))
        return {[](double V, double I, double) { return ohmsLawResistanceResults(V, I); },
                [](double V, double I, double) { return ohmsLawResistanceLine(V, I); }};
    if (name == QLatin1String("power VI"))
        return {[](double V, double I, double) { return dcPowerFromVIResults(V, I); },
                [](double V, double I, double) { return dcPowerFromVILine(V, I); }};
    if (name == QLatin1String("power IR"))
        return {[](double I, double R, double) { return dcPowerFromIRResults(I, R); },
                [](double I, double R, double) { return dcPowerFromIRLine(I, R); }};
    if (name == QLatin1String("power VR"))
        return {[](double V, double R, double) { return dcPowerFromVRResults(V, R); },
                [](double V, double R, double) { return dcPowerFromVRLine(V, R); }};
    // The resistance comes first here and the power second.
    if (name == QLatin1String("working"))
        return {[](double R, double P, double) { return workingValueResults(R, P); },
                [](double R, double P, double) { return workingValueLine(R, P); }};
    // From here on the functions take three inputs themselves and are handed over as they are, so
    // a, b and c follow each function's own parameter order.
    if (name == QLatin1String("kirchhoff current"))
        return {kirchhoffCurrentResults, kirchhoffCurrentLine};
    if (name == QLatin1String("kirchhoff voltage"))
        return {kirchhoffVoltageResults, kirchhoffVoltageLine};
    if (name == QLatin1String("voltage divider"))
        return {voltageDividerResults, voltageDividerLine};
    if (name == QLatin1String("current divider"))
        return {currentDividerResults, currentDividerLine};
    if (name == QLatin1String("wheatstone"))
        return {wheatstoneResults, wheatstoneLine};
    if (name == QLatin1String("star to delta"))
        return {starToDeltaResults, starToDeltaLine};
    if (name == QLatin1String("delta to star"))
        return {deltaToStarResults, deltaToStarLine};
    if (name == QLatin1String("shunt"))
        return {shuntResults, shuntLine};
    if (name == QLatin1String("multiplier"))
        return {multiplierResults, multiplierLine};
    if (name == QLatin1String("internal"))
        return {internalResistanceResults, internalResistanceLine};
    // A name that matches nothing gives a pair of empty functions. Calling one would throw, so
    // threeInputs() checks the pair before using it.
    return {};
}

} // namespace

// Most of the work is in threeInputs(), where one table serves many calculators: a name column
// picks a pair of functions through calculation(), and both get the same a, b and c. The lists,
// preferred values and colour codes have tables of their own because their inputs differ in type.
// Values are compared through rowValues() where names don't matter and through describe() where
// they do.
class TestDcCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Called before each data row too, so the shared state is reset ahead of every case, not once
    // per table.
    void init() { ResetSharedState(); }

    void threeInputs_data();
    void threeInputs();
    void resultNames();
    void lists_data();
    void lists();
    void preferredValues_data();
    void preferredValues();
    void colourCode_data();
    void colourCode();
};

// What a, b and c stand for depends on the calculation named in the first column. The values
// column lists the results with "|" between them.
void TestDcCalculations::threeInputs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("line");

    QTest::newRow("I = V/R") << "ohm current" << 12.0 << 4700.0 << 0.0 << "2.55mA"
                             << "I = 12V / 4.70k = 2.55mA";
    // The operands show the entries' figures, so that the line holds as printed.
    QTest::newRow("I = V/R, R past a prefix") << "ohm current" << 1.0 << 1001.0 << 0.0 << "999µA"
                                              << "I = 1V / 1.001k = 999µA";
    // At two decimals the voltage would read 9.99V or 10V, and dividing either by 10k gives 999µA
    // or 1mA, not the 999.50µA shown.
    QTest::newRow("I = V/R, V of four figures")
        << "ohm current" << 9.995 << 10000.0 << 0.0 << "999.50µA"
        << "I = 9.995V / 10k = 999.50µA";
    // 10V / 2.0005mA = 4998.75R. The operand keeps all its figures while the result is rounded to
    // two decimals of a kilohm, giving 5k.
    QTest::newRow("R = V/I, I of five figures")
        << "ohm resistance" << 10.0 << 0.0020005 << 0.0 << "5k"
        << "R = 10V / 2.0005mA = 5k";
    QTest::newRow("I = V/R, R unset") << "ohm current" << 12.0 << 0.0 << 0.0 << ""
                                      << "";
    QTest::newRow("V = IR") << "ohm voltage" << 0.0025 << 3300.0 << 0.0 << "8.25V"
                            << "V = 2.50mA × 3.30k = 8.25V";
    QTest::newRow("R = V/I") << "ohm resistance" << 10.0 << 0.002 << 0.0 << "5k"
                             << "R = 10V / 2mA = 5k";
    QTest::newRow("R = V/I, V unset") << "ohm resistance" << 0.0 << 0.002 << 0.0 << ""
                                      << "";
    // The second value is the resistance that follows from the same inputs: 12V / 500mA = 24R. The
    // worked line covers the power alone.
    QTest::newRow("P = VI") << "power VI" << 12.0 << 0.5 << 0.0 << "6W|24R"
                            << "P = 12V × 500mA = 6W";
    // The second value is now the voltage, 50mA × 100R = 5V. The entry is bracketed before
    // squaring so that its unit is squared with it.
    QTest::newRow("P = I²R") << "power IR" << 0.05 << 100.0 << 0.0 << "250mW|5V"
                             << "P = (50mA)² × 100R = 250mW";
    QTest::newRow("P = V²/R") << "power VR" << 230.0 << 1000.0 << 0.0 << "52.90W|230mA"
                              << "P = (230V)² / 1k = 52.90W";
    // One missing input blanks both rows, which leaves just the "|" between them.
    QTest::newRow("power, one unset") << "power VR" << 230.0 << 0.0 << 0.0 << "|"
                                      << "";
    // Takes a resistance and its power rating and gives the highest voltage and current: √(0.25 ×
    // 100) = 5V, then 5V / 100R = 50mA.
    QTest::newRow("working 100R 0.25W") << "working" << 100.0 << 0.25 << 0.0 << "5V|50mA"
                                        << "V = √(250mW × 100R) = 5V,  I = V / R = 50mA";
    // A negative entry is added with its sign and shown in brackets: 2 - 0.5 + 1 = 2.5A.
    QTest::newRow("KCL with a current out") << "kirchhoff current" << 2.0 << -0.5 << 1.0 << "2.50A"
                                            << "I out = 2A + (-500mA) + 1A = 2.50A";
    // Zero is a real value for these currents: the third entry prints as 0µA and the sum is shown
    // as 0µA, not blanked.
    QTest::newRow("KCL balanced") << "kirchhoff current" << 1.0 << -1.0 << 0.0 << "0µA"
                                  << "I out = 1A + (-1A) + 0µA = 0µA";
    QTest::newRow("KVL") << "kirchhoff voltage" << 12.0 << 5.0 << 3.0 << "4V"
                         << "V3 = 12V - 5V - 3V = 4V";
    // 12 - 10 - 5 = -3. The negative result is shown as it is, not replaced by a message.
    QTest::newRow("KVL, drops beyond E") << "kirchhoff voltage" << 12.0 << 10.0 << 5.0 << "-3V"
                                         << "V3 = 12V - 10V - 5V = -3V";
    // The second value is the current through both resistors: 12V / 14.7k = 816.33µA.
    QTest::newRow("voltage divider")
        << "voltage divider" << 12.0 << 10000.0 << 4700.0 << "3.84V|816.33µA"
        << "Vout = 12V × 4.70k / (10k + 4.70k) = 3.84V";
    // With R1 at 0 the formula would still give 12V, but 0 means not entered here, so both values
    // are blanked.
    QTest::newRow("voltage divider, R1 unset") << "voltage divider" << 12.0 << 0.0 << 4700.0 << "|"
                                               << "";
    // Each branch takes its share from the other branch's resistance: I1 uses 400R and gets 80mA,
    // leaving 20mA for I2.
    QTest::newRow("current divider") << "current divider" << 0.1 << 100.0 << 400.0 << "80mA|20mA"
                                     << "I1 = 100mA × 400R / (100R + 400R) = 80mA";
    QTest::newRow("wheatstone") << "wheatstone" << 100.0 << 1000.0 << 470.0 << "4.70k"
                                << "Rx = 1k × 470R / 100R = 4.70k";
    QTest::newRow("wheatstone, R1 unset") << "wheatstone" << 0.0 << 1000.0 << 470.0 << ""
                                          << "";
    // The numerator is the sum of the products of the arms taken in pairs, 3 × 100 = 300, hence
    // its unit R².
    QTest::newRow("star to delta") << "star to delta" << 10.0 << 10.0 << 10.0 << "30R|30R|30R"
                                   << "Rab = 300R² / 10R = 30R\n"
                                      "Rbc = 300R² / 10R = 30R\n"
                                      "Rca = 300R² / 10R = 30R";
    // Unequal arms show up a swapped side, which the equal ones above cannot. The sum is 10×20 +
    // 20×40 + 40×10 = 1400, and each side divides it by the arm it does not touch: Rab by Rc =
    // 40R, Rbc by Ra = 10R, Rca by Rb = 20R.
    QTest::newRow("star to delta, unequal")
        << "star to delta" << 10.0 << 20.0 << 40.0 << "35R|140R|70R"
        << "Rab = 1400R² / 40R = 35R\nRbc = 1400R² / 10R = 140R\nRca = 1400R² / 20R = 70R";
    QTest::newRow("delta to star") << "delta to star" << 30.0 << 30.0 << 30.0 << "10R|10R|10R"
                                   << "Ra = 30R × 30R / 90R = 10R\n"
                                      "Rb = 30R × 30R / 90R = 10R\n"
                                      "Rc = 30R × 30R / 90R = 10R";
    QTest::newRow("delta to star, unset") << "delta to star" << 30.0 << 0.0 << 30.0 << "||"
                                          << "";
    // The inputs are the meter's current, its resistance and the wanted range. 0.1V / 0.999A =
    // 0.1001R, shown as 0.10R.
    QTest::newRow("shunt 1mA 100R to 1A") << "shunt" << 0.001 << 100.0 << 1.0 << "0.10R"
                                          << "Rs = 1mA × 100R / (1A - 1mA) = 0.10R";
    // Small resistances: a milliohm shunt shows three figures, not 0.001R for both 0.6 and
    // 0.5 milliohms, nor 0.0004000032R for 0.4.
    QTest::newRow("small resistances: shunt of 0.60 milliohm")
        << "shunt" << 0.001 << 50.0 << 83.33 << "0.000600R"
        << "Rs = 1mA × 50R / (83.33A - 1mA) = 0.000600R";
    QTest::newRow("small resistances: shunt of 0.50 milliohm")
        << "shunt" << 0.001 << 50.0 << 100.0 << "0.000500R"
        << "Rs = 1mA × 50R / (100A - 1mA) = 0.000500R";
    QTest::newRow("small resistances: shunt of 0.40 milliohm")
        << "shunt" << 0.001 << 50.0 << 125.0 << "0.000400R"
        << "Rs = 1mA × 50R / (125A - 1mA) = 0.000400R";
    // The operands are written to three significant figures as well, 0.0100R and 0.0300R, so the
    // line agrees with its 0.00333R result.
    QTest::newRow("small resistances: star arms of a third of 0.01R")
        << "delta to star" << 0.01 << 0.01 << 0.01 << "0.00333R|0.00333R|0.00333R"
        << "Ra = 0.0100R × 0.0100R / 0.0300R = 0.00333R\n"
           "Rb = 0.0100R × 0.0100R / 0.0300R = 0.00333R\n"
           "Rc = 0.0100R × 0.0100R / 0.0300R = 0.00333R";
    // The divisor is 0 here. The line still shows the division, ending in "undefined", and the row
    // gives the reason in place of a value.
    QTest::newRow("shunt, range = Im: no shunt, the division undefined")
        << "shunt" << 0.001 << 100.0 << 0.001 << "none: range equal to Im"
        << "Rs = 1mA × 100R / (1mA - 1mA) = undefined";
    // The formula would give 0.1V / -0.5mA = -200R, so the row gives a reason instead and the line
    // is left empty.
    QTest::newRow("shunt, range below Im")
        << "shunt" << 0.001 << 100.0 << 0.0005 << "none: range below Im"
        << "";
    QTest::newRow("multiplier 1mA 100R 10V") << "multiplier" << 0.001 << 100.0 << 10.0 << "9.90k"
                                             << "R = 10V / 1mA - 100R = 9.90k";
    // 50mV / 1mA = 50R is already less than the meter's own 100R, so the series resistance would
    // be -50R.
    QTest::newRow("multiplier, meter alone too much")
        << "multiplier" << 0.001 << 100.0 << 0.05 << "none: V / Im below Rm"
        << "";
    QTest::newRow("internal") << "internal" << 12.0 << 11.5 << 2.0 << "0.25R"
                              << "r = (12V - 11.50V) / 2A = 0.25R";
    // The difference 12V - 13V would make the resistance -0.5R, so a message takes its place.
    QTest::newRow("internal, V above E") << "internal" << 12.0 << 13.0 << 2.0 << "none: V above E"
                                         << "";
    QTest::newRow("internal, I unset") << "internal" << 12.0 << 11.5 << 0.0 << ""
                                       << "";
}

void TestDcCalculations::threeInputs() {
    QFETCH(QString, name);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(QString, values);
    QFETCH(QString, line);
    const ThreeInputCalculation calculated = calculation(name);
    // Stops the case when the name was not found, before an empty function is called.
    QVERIFY(calculated.results);
    QCOMPARE(rowValues(calculated.results(a, b, c)), values);
    QCOMPARE(calculated.line(a, b, c), line);
}

// A blanked row keeps its name, so the result panel says what is still to come.
void TestDcCalculations::resultNames() {
    // Uses describe() because rowValues() would give "|" for any two blank rows, whatever their
    // names.
    QCOMPARE(describe(voltageDividerResults(0, 0, 0)),
             QStringLiteral("\"Output voltage Vout\" / \"\", \"Divider current I\" / \"\""));
    QCOMPARE(describe(dcPowerFromIRResults(1, 0)),
             QStringLiteral("\"Power P\" / \"\", \"Voltage V\" / \"\""));
    QCOMPARE(describe(starToDeltaResults(10, 10, 10)),
             QStringLiteral("\"Delta side Rab\" / \"30R\", \"Delta side Rbc\" / \"30R\", "
                            "\"Delta side Rca\" / \"30R\""));
}

// The lists may be of any length, and an entry of 0 is a field left empty, not a resistance of 0.
void TestDcCalculations::lists_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<std::vector<double>>("list");
    QTest::addColumn<QString>("value"); // "none": the row named "Result" with no value
    QTest::addColumn<QString>("line");
    using List = std::vector<double>;
    QTest::newRow("series R") << "series R" << List{100, 470, 220} << "790R"
                              << "R = 100R + 470R + 220R = 790R";
    // The empty field is left out of the worked line as well as the sum, so no "0R" term appears.
    QTest::newRow("series R, a hole") << "series R" << List{100, 0, 220} << "320R"
                                      << "R = 100R + 220R = 320R";
    QTest::newRow("series R, none") << "series R" << List{0, 0} << "none"
                                    << "";
    // 0.001 + 0.0005 + 0.0005 = 0.002, and 1 / 0.002 = 500R.
    QTest::newRow("parallel R") << "parallel R" << List{1000, 2000, 2000} << "500R"
                                << "1/R = 1/1k + 1/2k + 1/2k,  R = 500R";
    // The 0 has to be skipped before the reciprocal is taken, since 1/0 would swamp the sum. The
    // one resistor left comes back unchanged.
    QTest::newRow("parallel R, one") << "parallel R" << List{0, 330} << "330R"
                                     << "1/R = 1/330R,  R = 330R";
    QTest::newRow("small resistances: parallel R of milliohms")
        << "parallel R" << List{0.001, 0.002} << "0.000667R"
        << "1/R = 1/0.00100R + 1/0.00200R,  R = 0.000667R";
    QTest::newRow("parallel R, none") << "parallel R" << List{0, 0, 0} << "none"
                                      << "";
    QTest::newRow("parallel C") << "parallel C" << List{47e-9, 100e-9} << "147nF"
                                << "C = 47nF + 100nF = 147nF";
    QTest::newRow("parallel C, six")
        << "parallel C" << List{1e-6, 1e-6, 1e-6, 1e-6, 1e-6, 1e-6} << "6µF"
        << "C = 1µF + 1µF + 1µF + 1µF + 1µF + 1µF = 6µF";
}

void TestDcCalculations::lists() {
    QFETCH(QString, kind);
    QFETCH(std::vector<double>, list);
    QFETCH(QString, value);
    QFETCH(QString, line);
    // Starts empty, and whichever branch runs fills it together with the worked line.
    std::optional<CalculatorResults> rows;
    QString worked;
    if (kind == QLatin1String("series R")) {
        rows = seriesResistorResults(list);
        worked = seriesResistorLine(list);
    } else if (kind == QLatin1String("parallel R")) {
        rows = parallelResistorResults(list);
        worked = parallelResistorLine(list);
    } else {
        // Any kind other than the two resistor names ends up here, so a new kind needs its own
        // branch above.
        rows = parallelCapacitorResults(list);
        worked = parallelCapacitorLine(list);
    }
    QVERIFY(rows.has_value());
    // The empty case is compared as whole rows, because rowValues() would reduce it to an empty
    // text and lose the name "Result".
    if (value == QLatin1String("none"))
        QCOMPARE(*rows, noResultRows());
    else
        QCOMPARE(rowValues(*rows), value);
    QCOMPARE(worked, line);
}

void TestDcCalculations::preferredValues_data() {
    QTest::addColumn<double>("resistance");
    QTest::addColumn<bool>("e24");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("line");
    // 4.7k is 300R away and the next E12 value, 5.6k, is 600R away. The difference is measured
    // from the entry, (4700 - 5000) / 5000 = -6%, so a value below the entry is negative.
    QTest::newRow("5k, E12") << 5000.0 << false
                             << "\"Nearest E12 value\" / \"4.70k\", \"Difference\" / \"-6%\""
                             << "5k: nearest E12 value 4.70k, difference -6%";
    // E24 adds 5.1k between those two, just 100R away, so the same entry now rounds upwards: +2%,
    // shown without a plus sign.
    QTest::newRow("5k, E24") << 5000.0 << true
                             << "\"Nearest E24 value\" / \"5.10k\", \"Difference\" / \"2%\""
                             << "5k: nearest E24 value 5.10k, difference 2%";
    QTest::newRow("exact") << 220.0 << false
                           << "\"Nearest E12 value\" / \"220R\", \"Difference\" / \"0%\""
                           << "220R: nearest E12 value 220R, difference 0%";
    // The entry is printed as typed: from a rounded 12.35k the difference would be -2.83%.
    QTest::newRow("12345 ohms, E12")
        << 12345.0 << false << "\"Nearest E12 value\" / \"12k\", \"Difference\" / \"-2.79%\""
        << "12.345k: nearest E12 value 12k, difference -2.79%";
    // The same figures a decade lower must give the same percentage: -34.5 / 1234.5 = -2.79%.
    QTest::newRow("1234.5 ohms, E12")
        << 1234.5 << false << "\"Nearest E12 value\" / \"1.20k\", \"Difference\" / \"-2.79%\""
        << "1.2345k: nearest E12 value 1.20k, difference -2.79%";
    // The series stays in the row name when there is no resistance to look up.
    QTest::newRow("unset") << 0.0 << true << "\"Nearest E24 value\" / \"\", \"Difference\" / \"\""
                           << "";
}

// The row name includes the series, so names are compared along with the values.
void TestDcCalculations::preferredValues() {
    QFETCH(double, resistance);
    QFETCH(bool, e24);
    QFETCH(QString, rows);
    QFETCH(QString, line);
    const PreferredSeries series = e24 ? PreferredSeries::E24 : PreferredSeries::E12;
    QCOMPARE(describe(preferredValueResults(resistance, series)), rows);
    QCOMPARE(preferredValueLine(resistance, series), line);
}

// The four numbers are positions in the lists of band choices, with -1 for nothing chosen. Unlike
// elsewhere in these tables, 0 is a valid choice here.
void TestDcCalculations::colourCode_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("line");
    // Tolerance items: 0 brown 1%, 1 red 2%, 2 gold 5%, 3 silver 10%, 4 none 20%. The limits
    // are written to two decimals from the double, rounded to nearest: 4.935k is 4.94k, 1.515
    // is 1.52 (a Single's 4.9349999 and 1.5149999 would round them down).
    QTest::newRow("yellow violet red gold") << 4 << 7 << 2 << 2 << "4.70k|4.47k to 4.94k"
                                            << "47 × 100 = 4.70k ±5%";
    // Without a tolerance the value is still given; the limits are blanked and the line ends
    // without its "±" part.
    QTest::newRow("no tolerance chosen") << 4 << 7 << 2 << -1 << "4.70k|"
                                         << "47 × 100 = 4.70k";
    // Positions 0 to 9 multiply by powers of ten; 10 is gold, × 0.1. The limits 1.485R and 1.515R
    // both round up at two decimals.
    QTest::newRow("gold multiplier") << 1 << 5 << 10 << 0 << "1.50R|1.49R to 1.52R"
                                     << "15 × 0.1 = 1.50R ±1%";
    // Position 11 is silver, × 0.01. The limits are 0.47 × 0.8 = 0.376 and 0.47 × 1.2 = 0.564.
    QTest::newRow("silver multiplier") << 4 << 7 << 11 << 4 << "0.47R|0.38R to 0.56R"
                                       << "47 × 0.01 = 0.47R ±20%";
    QTest::newRow("white multiplier") << 1 << 0 << 9 << 3 << "10G|9G to 11G"
                                      << "10 × 1G = 10G ±10%";
    // A missing digit leaves no value to work from, so the limits are blanked too, although
    // multiplier and tolerance are chosen.
    QTest::newRow("a digit not chosen") << 4 << -1 << 2 << 2 << "|"
                                        << "";
}

void TestDcCalculations::colourCode() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, multiplier);
    QFETCH(int, tolerance);
    QFETCH(QString, values);
    QFETCH(QString, line);
    QCOMPARE(rowValues(colourCodeResults(first, second, multiplier, tolerance)), values);
    QCOMPARE(colourCodeLine(first, second, multiplier, tolerance), line);
    // Ties the numbers used in the table to the choice lists: position 4 must be yellow and
    // position 10 gold. Reordering either list would change what a stored position means.
    QCOMPARE(digitBandItems().at(4), QStringLiteral("4 Yellow"));
    QCOMPARE(multiplierBandItems().at(10), QStringLiteral("Gold ×0.1"));
}

QTEST_GUILESS_MAIN(TestDcCalculations)
#include "tst_dc_calculations.moc"
