// The Ohm's law formulas in single precision, their worked lines, and the chart table with its
// plotted units.
#include "common/shared_state.h"
#include "topics/electrical_fundamentals/ohms_law_calculations.h"

#include <QTest>
#include <limits>

// Feeds Ohm's law circuits to the solver, the worked-line text, the transposition terms and the
// chart builder, and compares what comes back with literal expectations. Most checks are table
// driven: a slot ending in _data fills named columns, and Qt Test runs the slot of the same name
// once per row, which fetches those columns back by name and type. Numbers and finished text are
// compared side by side, so a change of rounding, unit choice or bracketing shows up here as well
// as a change of formula. Shared state is reset before each run, so rows do not depend on their
// order.
class TestOhmsLawCalculations : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and again before every data row, so no row
    // sees state left by the one before.
    void init() { ResetSharedState(); }

    void workedLine_data();
    void workedLine();
    void resultsOfRoundDecimals_data();
    void resultsOfRoundDecimals();
    void transpositionTerms_data();
    void transpositionTerms();
    void chartTable_data();
    void chartTable();
    void chartOfDefaultsRowByRow();
    void noChartForInfiniteResistance();
    void aChartForAResistanceBeyondASingle();
};

void TestOhmsLawCalculations::workedLine_data() {
    QTest::addColumn<OhmsLawUnknown>("unknown");
    QTest::addColumn<float>("R");
    QTest::addColumn<float>("V");
    QTest::addColumn<float>("I");
    QTest::addColumn<float>("result");
    QTest::addColumn<QString>("line");

    using U = OhmsLawUnknown;
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("current from the defaults")
        << U::Current << 100.0f << 125.0f << 0.02f << 1.25f << "I = 125/100 = 1.25 = 1.25A";
    // 0.02 × 100 = 2, so the 125 passed as V is overwritten and plays no part.
    QTest::newRow("voltage from the defaults")
        << U::Voltage << 100.0f << 125.0f << 0.02f << 2.0f << "V = 0.02 × 100 = 2 = 2V";
    QTest::newRow("resistance from the defaults")
        << U::Resistance << 100.0f << 125.0f << 0.02f << 6250.0f << "R = 125/0.02 = 6250 = 6.25k";
    // The stored value and the text differ on purpose here: division by a zero current leaves
    // infinity in the circuit, while the line has to say "undefined".
    QTest::newRow("a current of 0 leaves the resistance undefined")
        << U::Resistance << 100.0f << 125.0f << 0.0f << inf << "R = 125/0 = undefined";
    // 5/4700 is 0.0010638..., which has no short literal, so the expected value repeats the
    // division in single precision. The text keeps three significant figures, 0.00106, where two
    // decimals would show nothing but zeros.
    QTest::newRow("a small current carries three figures in the line")
        << U::Current << 4700.0f << 5.0f << 0.0f << 5.0f / 4700.0f
        << "I = 5/4700 = 0.00106 = 1.06mA";
    // Beyond single precision the stored current is infinite; the line shows the number.
    QTest::newRow("a current beyond single precision is worked in double")
        << U::Current << 1e-30f << 1e30f << 0.0f << inf << "I = 1E+30/1E-30 = 1E+60 = 1E+60A";
    // -0.5 × 10 = -5. Brackets go round negative numbers inside the working, but not round the
    // closing value with its unit.
    QTest::newRow("a negative current brackets its numbers, the unit text keeps a minus")
        << U::Voltage << 10.0f << 0.0f << -0.5f << -5.0f << "V = (-0.50) × 10 = (-5) = -5V";
}

void TestOhmsLawCalculations::workedLine() {
    QFETCH(OhmsLawUnknown, unknown);
    QFETCH(float, R);
    QFETCH(float, V);
    QFETCH(float, I);
    QFETCH(float, result);
    QFETCH(QString, line);

    // The aggregate is filled in the order R, V, I. Swapping two of them would still compile, as
    // the columns are all floats.
    OhmsLawCircuit circuit{R, V, I};
    // Solving writes the result into the circuit itself, so the member named by the unknown has to
    // be read after this call.
    solveOhmsLaw(circuit, unknown);
    // Picks out the one member that was solved for; the other two are still the inputs from the
    // row.
    const float worked = unknown == OhmsLawUnknown::Current   ? circuit.I
                         : unknown == OhmsLawUnknown::Voltage ? circuit.V
                                                              : circuit.R;
    // For floats QCOMPARE is a fuzzy comparison, and it accepts two infinities of the same sign as
    // equal, which the rows expecting inf rely on.
    QCOMPARE(worked, result);
    // The line is built from the circuit after solving, when the unknown's slot may already hold
    // infinity. The 1E+60 row therefore passes only if the text is worked again from the other two
    // values.
    QCOMPARE(ohmsLawWorkedLine(circuit, unknown).flattened(), line);
}

// The entries are Singles (0.001 is held as 0.00100000005, 99999999999 as 99999997952): the
// unknown is worked from the decimals the learner typed, so no binary digits reach the line
// (125/0.001 is 125000, not 124999.99).
void TestOhmsLawCalculations::resultsOfRoundDecimals_data() {
    // The expected column is a double, unlike in workedLine_data, because the check is far tighter
    // than a float could express.
    QTest::addColumn<OhmsLawUnknown>("unknown");
    QTest::addColumn<float>("R");
    QTest::addColumn<float>("V");
    QTest::addColumn<float>("I");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("line");

    using U = OhmsLawUnknown;
    QTest::newRow("current, R 0.001") << U::Current << 0.001f << 125.0f << 0.02f << 125000.0
                                      << "I = 125/0.001 = 125000 = 125000A";
    // The line shows that the entry is taken as 1E+11, and 1E+11/100 = 1E+9. Working from the
    // eleven nines would give 999999999.99, which misses by 0.01 where the tolerance at this size
    // is only 0.001.
    QTest::newRow("current, V 99999999999")
        << U::Current << 100.0f << 99999999999.0f << 0.02f << 1e9
        << "I = 100000000000/100 = 1000000000 = 1000000000A";
    // 1E+11 × 100 = 1E+13 V, which is written as 1E+10 kV with all its digits: kV is the largest
    // voltage unit these rows expect, however long the number gets.
    QTest::newRow("voltage, I 99999999999")
        << U::Voltage << 100.0f << 125.0f << 99999999999.0f << 1e13
        << "V = 100000000000 × 100 = 10000000000000 = 10000000000kV";
    QTest::newRow("voltage, R 99999999999")
        << U::Voltage << 99999999999.0f << 125.0f << 0.02f << 2e9
        << "V = 0.02 × 100000000000 = 2000000000 = 2000000kV";
    QTest::newRow("resistance, I 0.001") << U::Resistance << 100.0f << 125.0f << 0.001f << 125000.0
                                         << "R = 125/0.001 = 125000 = 125k";
    // As a float 0.02 is slightly low, so dividing by it directly would give about 2000000.04
    // instead of 2000000.
    QTest::newRow("resistance, V 40000")
        << U::Resistance << 100.0f << 40000.0f << 0.02f << 2e6 << "R = 40000/0.02 = 2000000 = 2M";
    // Neither 0.3 nor 0.001 is exact in binary, so this row needs both operands brought back to
    // their decimals before the division.
    QTest::newRow("resistance, V 0.3 over I 0.001")
        << U::Resistance << 100.0f << 0.3f << 0.001f << 300.0 << "R = 0.30/0.001 = 300 = 300R";
}

void TestOhmsLawCalculations::resultsOfRoundDecimals() {
    QFETCH(OhmsLawUnknown, unknown);
    QFETCH(float, R);
    QFETCH(float, V);
    QFETCH(float, I);
    QFETCH(double, expected);
    QFETCH(QString, line);

    // The circuit is const and is never solved here: ohmsLawResult hands back the double itself,
    // so the result is checked before any narrowing to a float.
    const OhmsLawCircuit circuit{R, V, I};
    const double result = ohmsLawResult(circuit, unknown);
    // A Single's residue is a few parts in 10^8; double rounding is far below 10^-12.
    QVERIFY2(qAbs(result - expected) <= expected * 1e-12,
             qPrintable(QString::number(result, 'g', 17)));
    QCOMPARE(ohmsLawWorkedLine(circuit, unknown).flattened(), line);
}

// The columns are the texts for the three quantities, plus the product that reads current ×
// resistance. Each number is expected in the same form alone and inside the product.
void TestOhmsLawCalculations::transpositionTerms_data() {
    QTest::addColumn<float>("R");
    QTest::addColumn<float>("V");
    QTest::addColumn<float>("I");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("product");

    QTest::newRow("defaults with the current worked out") << 100.0f << 125.0f << 1.25f << "1.25"
                                                          << "125"
                                                          << "100"
                                                          << "1.25 × 100";
    // These terms round to three decimals, so 0.0010638 becomes 0.001, whereas the worked line for
    // the same circuit gives 0.00106. The two formats are separate and should not be merged.
    QTest::newRow("a small current rounds to three decimals")
        << 4700.0f << 5.0f << 5.0f / 4700.0f << "0.001"
        << "5"
        << "4700"
        << "0.001 × 4700";
    // -5/10 = -0.5. The brackets follow the sign of each number, so the positive resistance stays
    // bare even inside the product.
    QTest::newRow("a negative voltage brackets its numbers") << 10.0f << -5.0f << -0.5f << "(-0.50)"
                                                             << "(-5)"
                                                             << "10"
                                                             << "(-0.50) × 10";
    // The current is worked in double from V and R, beyond a Single's range either way.
    QTest::newRow("1E+30 V over 1E-30 R is 1E+60 A")
        << 1E-30f << 1E30f << std::numeric_limits<float>::infinity() << "1E+60"
        << "1E+30"
        << "1E-30"
        << "1E+60 × 1E-30";
    QTest::newRow("1E-30 V over 1E+30 R is 1E-60 A, not 0") << 1E30f << 1E-30f << 0.0f << "1E-60"
                                                            << "1E-30"
                                                            << "1E+30"
                                                            << "1E-60 × 1E+30";
    // With R = 0 the word "undefined" takes the place of the number in the product too, rather
    // than an infinity.
    QTest::newRow("no resistance leaves the current undefined")
        << 0.0f << 125.0f << std::numeric_limits<float>::infinity() << "undefined"
        << "125"
        << "0"
        << "undefined × 0";
}

void TestOhmsLawCalculations::transpositionTerms() {
    QFETCH(float, R);
    QFETCH(float, V);
    QFETCH(float, I);
    QFETCH(QString, current);
    QFETCH(QString, voltage);
    QFETCH(QString, resistance);
    QFETCH(QString, product);

    const OhmsLawTerms terms = ohmsLawTerms({R, V, I});
    QCOMPARE(terms.current, current);
    QCOMPARE(terms.voltage, voltage);
    QCOMPARE(terms.resistance, resistance);
    QCOMPARE(terms.product, product);
}

// The chart steps one quantity in tenths up to its full value and plots the voltage for each step.
// The rows give the first and last step, with the values already scaled to the plotted unit; the
// title and colour columns depend on the unknown.
void TestOhmsLawCalculations::chartTable_data() {
    QTest::addColumn<OhmsLawUnknown>("unknown");
    QTest::addColumn<float>("R");
    QTest::addColumn<float>("V");
    QTest::addColumn<float>("I");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QString>("lastLabel");
    QTest::addColumn<float>("firstValue");
    QTest::addColumn<float>("lastValue");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("rowTitle");
    QTest::addColumn<QString>("valueTitle");
    QTest::addColumn<int>("colour");

    using U = OhmsLawUnknown;
    // The current stays at 1.25 A while R goes from 10 to 100: 1.25 × 10 = 12.5 V and 1.25 × 100 =
    // 125 V.
    QTest::newRow("current: volts against tenths of R")
        << U::Current << 100.0f << 125.0f << 1.25f << "10R"
        << "100R" << 12.5f << 125.0f << "V"
        << "Resistance"
        << "V" << 1;
    // Here the current is stepped: 2 mA × 100 = 0.2 V up to 20 mA × 100 = 2 V. The first value is
    // under 1 V and still in V, so the unit follows the full voltage and is shared by the whole
    // column.
    QTest::newRow("voltage: volts against tenths of I, as its graph")
        << U::Voltage << 100.0f << 2.0f << 0.02f << "2mA"
        << "20mA" << 0.2f << 2.0f << "V"
        << "Current"
        << "Voltage V" << 4;
    // The full voltage is 0.5 V, so the column is in mV: 0.5 mA × 100 = 50 mV up to 500 mV.
    QTest::newRow("voltage: half a volt is plotted in mV")
        << U::Voltage << 100.0f << 0.5f << 0.005f << "500µA"
        << "5mA" << 50.0f << 500.0f << "mV"
        << "Current"
        << "Voltage mV" << 4;
    // R stays at the solved 6250 while the current is stepped: 6250 × 0.002 = 12.5 V. The value
    // title is the bare unit here, without the word "Voltage" that the voltage chart puts before
    // it.
    QTest::newRow("resistance: volts against tenths of I")
        << U::Resistance << 6250.0f << 125.0f << 0.02f << "2mA"
        << "20mA" << 12.5f << 125.0f << "V"
        << "Current"
        << "V" << 2;
    // The boundary belongs to the larger unit: a full voltage of exactly 1 V gives 0.1 to 1 in V,
    // not 100 to 1000 in mV.
    QTest::newRow("exactly 1V is plotted in V") << U::Current << 100.0f << 1.0f << 0.01f << "10R"
                                                << "100R" << 0.1f << 1.0f << "V"
                                                << "Resistance"
                                                << "V" << 1;
    QTest::newRow("half a volt is plotted in mV") << U::Current << 100.0f << 0.5f << 0.005f << "10R"
                                                  << "100R" << 50.0f << 500.0f << "mV"
                                                  << "Resistance"
                                                  << "mV" << 1;
    QTest::newRow("half a millivolt is plotted in µV")
        << U::Resistance << 1.0f << 0.0005f << 0.0005f << "50µA"
        << "500µA" << 50.0f << 500.0f << "µV"
        << "Current"
        << "µV" << 2;
}

void TestOhmsLawCalculations::chartTable() {
    QFETCH(OhmsLawUnknown, unknown);
    QFETCH(float, R);
    QFETCH(float, V);
    QFETCH(float, I);
    QFETCH(QString, firstLabel);
    QFETCH(QString, lastLabel);
    QFETCH(float, firstValue);
    QFETCH(float, lastValue);
    QFETCH(QString, unit);
    QFETCH(QString, rowTitle);
    QFETCH(QString, valueTitle);
    QFETCH(int, colour);

    const std::optional<OhmsLawChart> chart = ohmsLawChart({R, V, I}, unknown);
    // QVERIFY returns from the function when it fails, so the lines below never dereference an
    // empty optional.
    QVERIFY(chart.has_value());
    QCOMPARE(chart->rowLabels.size(), OhmsLawChartRows);
    QCOMPARE(chart->values.size(), OhmsLawChartRows);
    QCOMPARE(chart->rowLabels.first(), firstLabel);
    QCOMPARE(chart->rowLabels.last(), lastLabel);
    QCOMPARE(chart->values.first(), firstValue);
    QCOMPARE(chart->values.last(), lastValue);
    QCOMPARE(chart->unit, unit);
    QCOMPARE(chart->rowTitle, rowTitle);
    QCOMPARE(chart->valueTitle, valueTitle);
    QCOMPARE(chart->colour, colour);
}

// Checks the steps between the ends, which chartTable leaves open: it compares only the first and
// last row.
void TestOhmsLawCalculations::chartOfDefaultsRowByRow() {
    const std::optional<OhmsLawChart> chart =
        ohmsLawChart({100, 125, 1.25f}, OhmsLawUnknown::Current);
    QVERIFY(chart.has_value());
    const QStringList labels{"10R", "20R", "30R", "40R", "50R", "60R", "70R", "80R", "90R", "100R"};
    QCOMPARE(chart->rowLabels, labels);
    // Row k stands for k + 1 tenths, so k = 0 expects 12.5, k = 3 expects 50 and k = 9 expects
    // 125.
    for (int k = 0; k < OhmsLawChartRows; ++k)
        QCOMPARE(chart->values[k], 12.5f * static_cast<float>(k + 1));
}

// 125 V over 0 A has no finite resistance, so there is nothing to plot, and the chart has to come
// back as an empty optional rather than a table of infinities.
void TestOhmsLawCalculations::noChartForInfiniteResistance() {
    OhmsLawCircuit circuit{100, 125, 0};
    solveOhmsLaw(circuit, OhmsLawUnknown::Resistance);
    QVERIFY(!ohmsLawChart(circuit, OhmsLawUnknown::Resistance).has_value());
}

// 1E+30 V over 1E-30 A is 1E+60 ohms, beyond a Single but a value: the chart of the voltage
// against the current it plots is drawn.
void TestOhmsLawCalculations::aChartForAResistanceBeyondASingle() {
    OhmsLawCircuit circuit{100, 1E30f, 1E-30f};
    solveOhmsLaw(circuit, OhmsLawUnknown::Resistance);
    const std::optional<OhmsLawChart> chart = ohmsLawChart(circuit, OhmsLawUnknown::Resistance);
    QVERIFY(chart.has_value());
    QCOMPARE(chart->values.size(), OhmsLawChartRows);
    QVERIFY(std::isfinite(chart->values.last()));
}

// The guiless main creates only a core application, which is enough as no window is opened. The
// moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestOhmsLawCalculations)
#include "tst_ohms_law_calculations.moc"
