// The switching circuits' worked lines: the push switch's bulb current, the change-over
// circuit's current, EMF and terminal voltage with the battery's internal resistance, and the
// heater's three settings with their equivalent resistances and powers.
#include "common/shared_state.h"
#include "topics/electrical_fundamentals/switch_calculations.h"

#include <QTest>

// Each test calls the calculation functions directly, without opening a window, and compares their
// text, or for the heater power also the number, with hand-worked values.
class TestSwitchCalculations : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row, so every row starts from freshly reset shared state.
    void init() { ResetSharedState(); }

    void pushSwitchLine_data();
    void pushSwitchLine();
    void changeOverLines_data();
    void changeOverLines();
    void heaterLines_data();
    void heaterLines();
    void heaterPowerOfRoundDecimals_data();
    void heaterPowerOfRoundDecimals();
};

// The bulb's 42 ohms is not a column because the function takes only the voltage. Plain string
// literals are stored as QString, which matches the line column, and they carry the µ as UTF-8.
void TestSwitchCalculations::pushSwitchLine_data() {
    QTest::addColumn<float>("bulbVoltage");
    QTest::addColumn<QString>("line");

    // Zero is a case of its own for the unit prefix: it is written in µA.
    QTest::newRow("open: no voltage across the bulb") << 0.0f << "Circuit Current = 0/42 = 0 = 0µA";
    // 9/42 = 0.2142857 is shown to five places in amps, then to two places in milliamps.
    QTest::newRow("pressed: the battery across the 42 ohm bulb")
        << 9.0f << "Circuit Current = 9/42 = 0.21429 = 214.29mA";
    // A whole result keeps no decimals and no prefix, so the value simply repeats with its unit.
    QTest::newRow("a larger battery") << 84.0f << "Circuit Current = 84/42 = 2 = 2A";
    QTest::newRow("a fractional voltage")
        << 1.5f << "Circuit Current = 1.50/42 = 0.03571 = 35.71mA";
}

void TestSwitchCalculations::pushSwitchLine() {
    QFETCH(float, bulbVoltage);
    QFETCH(QString, line);

    QCOMPARE(pushSwitchWorkedLine(bulbVoltage).flattened(), line);
}

// The load column is the resistance outside the battery. The 2 in each expected line is the
// battery's internal resistance, added by the function rather than passed in.
void TestSwitchCalculations::changeOverLines_data() {
    QTest::addColumn<float>("emf");
    QTest::addColumn<float>("load");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("emfLine");
    QTest::addColumn<QString>("terminal");

    // One current, 9/27, appears with three precisions: 0.33333 in its own line, 0.333 in the EMF
    // line and 0.3333 in the terminal line. The load voltage is 9 - 0.6667 = 8.33V.
    QTest::newRow("the lamp's 25 ohms")
        << 9.0f << 25.0f << "Current I = 9/25 + 2 = 0.33333 = 333.33mA"
        << "E = 0.333 × (25 + 2) = 9 = 9V"
        << "PD across the load = 9 - (0.3333 × 2) = 8.33V";
    // 9/5.25 = 1.7143A, so the internal resistance drops 3.43V and leaves 5.57V.
    QTest::newRow("the buzzer's heavier load pulls the battery down")
        << 9.0f << 3.25f << "Current I = 9/3.25 + 2 = 1.71 = 1.71A"
        << "E = 1.71 × (3.25 + 2) = 9 = 9V"
        << "PD across the load = 9 - (1.714 × 2) = 5.57V";
    // A zero load does not divide by zero, because the internal 2 ohms stays in the denominator:
    // 9/2 = 4.5A. The whole 9V is dropped inside the battery.
    QTest::newRow("a short circuit leaves only the internal resistance")
        << 9.0f << 0.0f << "Current I = 9/0 + 2 = 4.50 = 4.50A"
        << "E = 4.50 × (0 + 2) = 9 = 9V"
        << "PD across the load = 9 - (4.50 × 2) = 0µV";
    QTest::newRow("a flat battery drives no current")
        << 0.0f << 25.0f << "Current I = 0/25 + 2 = 0 = 0µA"
        << "E = 0 × (25 + 2) = 0 = 0µV"
        << "PD across the load = 0 - (0 × 2) = 0µV";
}

void TestSwitchCalculations::changeOverLines() {
    QFETCH(float, emf);
    QFETCH(float, load);
    QFETCH(QString, current);
    QFETCH(QString, emfLine);
    QFETCH(QString, terminal);

    const ChangeOverWorkedLines lines = changeOverWorkedLines(emf, load);
    // A failed QCOMPARE leaves the function, so the later lines of that row go unchecked until the
    // earlier ones match.
    QCOMPARE(lines.current.flattened(), current);
    QCOMPARE(lines.emf.flattened(), emfLine);
    QCOMPARE(lines.terminalVoltage.flattened(), terminal);
}

// The element column is the resistance of one element, and the setting scales it by 2, 1 or 0.5.
// The beside column is the short form written with Re1, which is produced by a separate function.
void TestSwitchCalculations::heaterLines_data() {
    QTest::addColumn<HeatSetting>("setting");
    QTest::addColumn<float>("supply");
    QTest::addColumn<float>("element");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("beside");

    using S = HeatSetting;
    // 250 × 250/125 = 500 needs no prefix, so the power line gives the value once; at 1000 and
    // above the plain number comes first and then the kW form. The two spaces after the factor are
    // part of the expected text.
    QTest::newRow("low: both elements in series")
        << S::Low << 250.0f << 62.5f << "Requiv = 62.50 × 2  = 125 = 125R"
        << "Ptotal = 250 × 250/125 = 500W"
        << "Requiv = Re1 × 2 = 125R";
    QTest::newRow("med: one element") << S::Med << 250.0f << 62.5f << "Requiv = 62.50 = 62.50R"
                                      << "Ptotal = 250 × 250/62.50 = 1000 = 1kW"
                                      << "Requiv = Re1 = 62.50R";
    QTest::newRow("high: both elements in parallel")
        << S::High << 250.0f << 62.5f << "Requiv = 62.50 × 0.5  = 31.25 = 31.25R"
        << "Ptotal = 250 × 250/31.25 = 2000 = 2kW"
        << "Requiv = Re1 × 0.5 = 31.25R";
    QTest::newRow("a lower supply, low setting")
        << S::Low << 100.0f << 62.5f << "Requiv = 62.50 × 2  = 125 = 125R"
        << "Ptotal = 100 × 100/125 = 80W"
        << "Requiv = Re1 × 2 = 125R";
    // 45 × 0.5 = 22.5 and 52900/22.5 = 2351.11, so both the resistance and the power keep
    // decimals.
    QTest::newRow("a whole-ohm element in parallel halves to a fraction")
        << S::High << 230.0f << 45.0f << "Requiv = 45 × 0.5  = 22.50 = 22.50R"
        << "Ptotal = 230 × 230/22.50 = 2351.11 = 2.35kW"
        << "Requiv = Re1 × 0.5 = 22.50R";
}

void TestSwitchCalculations::heaterLines() {
    QFETCH(HeatSetting, setting);
    QFETCH(float, supply);
    QFETCH(float, element);
    QFETCH(QString, resistance);
    QFETCH(QString, power);
    QFETCH(QString, beside);

    const HeaterWorkedLines lines = heaterWorkedLines(setting, supply, element);
    QCOMPARE(lines.equivalentResistance.flattened(), resistance);
    QCOMPARE(lines.power.flattened(), power);
    QCOMPARE(heaterEquivalentText(setting, element), beside);
}

// The entries are Singles (0.001 is held as 0.00100000005, 99999999999 as 99999997952): the
// power is worked from the supply and the equivalent resistance as they are shown, so no binary
// digits reach the line (250 × 250/0.0005 is 125000kW, not 124999.99kW).
void TestSwitchCalculations::heaterPowerOfRoundDecimals_data() {
    QTest::addColumn<HeatSetting>("setting");
    QTest::addColumn<float>("supply");
    QTest::addColumn<float>("element");
    // The expected power is a double, because a Single could not hold the reference closely enough
    // for the tolerance used below.
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("power");

    using S = HeatSetting;
    // The equivalent resistance is 0.001 × 0.5 = 0.0005, giving 62500/0.0005 = 125000000.
    QTest::newRow("high, element 0.001") << S::High << 250.0f << 0.001f << 125000000.0
                                         << "Ptotal = 250 × 250/0.0005 = 125000000 = 125000kW";
    QTest::newRow("med, element 0.02")
        << S::Med << 250.0f << 0.02f << 3125000.0 << "Ptotal = 250 × 250/0.02 = 3125000 = 3125kW";
    // The supply counts as 100000000000, the value shown, so the power is 1E+22/125 = 8E+19. A
    // value this large is written in watts with an exponent, not in kW.
    QTest::newRow("low, supply 99999999999") << S::Low << 99999999999.0f << 62.5f << 8e19
                                             << "Ptotal = 100000000000 × 100000000000/125 = 8E+19W";
    QTest::newRow("med, supply 0.3") << S::Med << 0.3f << 62.5f << 0.09 / 62.5
                                     << "Ptotal = 0.30 × 0.30/62.50 = 0.00144 = 1.44mW";
}

void TestSwitchCalculations::heaterPowerOfRoundDecimals() {
    QFETCH(HeatSetting, setting);
    QFETCH(float, supply);
    QFETCH(float, element);
    QFETCH(double, expected);
    QFETCH(QString, power);

    // The number is checked before its text because rounding to two places could hide a small
    // error. For the 0.001 element the Single's residue would shift the power by about 6W, while
    // the tolerance allows 0.000125W. The failure message prints 17 significant digits, enough to
    // tell any two doubles apart.
    const double worked = heaterPower(setting, supply, element).power;
    // A Single's residue is a few parts in 10^8; double rounding is far below 10^-12.
    QVERIFY2(qAbs(worked - expected) <= expected * 1e-12,
             qPrintable(QString::number(worked, 'g', 17)));
    QCOMPARE(heaterWorkedLines(setting, supply, element).power.flattened(), power);
}

QTEST_GUILESS_MAIN(TestSwitchCalculations)
#include "tst_switch_calculations.moc"
