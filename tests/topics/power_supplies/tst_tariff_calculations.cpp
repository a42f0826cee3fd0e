// Energy and cost formulas as tables: charge and its period, an element's energy and cost, a
// metered load, water heating with its efficiency, the tank's level, and zero divisors.
#include "common/format/double_result.h"
#include "common/format/unit_format.h"
#include "topics/power_supplies/tariff_calculations.h"

#include <QTest>
#include <cmath>

class TestTariffCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void charge_data();
    void charge();
    void energy_data();
    void energy();
    void energyBeyondASingle_data();
    void energyBeyondASingle();
    void energyOfRoundDecimals_data();
    void energyOfRoundDecimals();
    void meter();
    void powerLine_data();
    void powerLine();
    void waterHeating_data();
    void waterHeating();
    void waterLevel_data();
    void waterLevel();
};

void TestTariffCalculations::charge_data() {
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<float>("ampHours");
    QTest::addColumn<float>("charge");
    QTest::addColumn<float>("hours");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults") << 3.75f << 25.0f << 140.0f << 93.75f << 37.3333f
                              << "Charge Q = 3.75 × 25 = 93.75 = 93.75C";
    QTest::newRow("milliamps") << 0.002f << 60.0f << 1.0f << 0.12f << 500.0f
                               << "Charge Q = 0.002 × 60 = 0.12 = 120mC";
    QTest::newRow("no current") << 0.0f << 25.0f << 140.0f << 0.0f << INFINITY
                                << "Charge Q = 0 × 25 = 0 = 0µC";
    // The current shows every figure it was typed with: "5.21 × 25" gave 130.25, not 130.18.
    QTest::newRow("a current of 5.207A") << 5.207f << 25.0f << 140.0f << 130.175f << 26.8869f
                                         << "Charge Q = 5.207 × 25 = 130.175 = 130.18C";
    // Thousands of coulombs read with a prefix, restated in coulombs first.
    QTest::newRow("kilocoulombs") << 12.5f << 1000.0f << 140.0f << 12500.0f << 11.2f
                                  << "Charge Q = 12.50 × 1000 = 12500 = 12.50kC";
}

void TestTariffCalculations::charge() {
    QFETCH(float, current);
    QFETCH(float, seconds);
    QFETCH(float, ampHours);
    QFETCH(float, charge);
    QFETCH(float, hours);
    QFETCH(QString, line);
    const TariffCharge result = tariffCharge(current, seconds, ampHours);
    // The results are Singles, as the window shows them.
    QCOMPARE(static_cast<float>(result.charge), charge);
    if (std::isinf(hours))
        QVERIFY(std::isinf(result.hours));
    else
        QVERIFY(std::fabs(result.hours - hours) < 1e-3f);
    QCOMPARE(tariffChargeLine(current, seconds), line);
}

void TestTariffCalculations::energy_data() {
    QTest::addColumn<float>("volts");
    QTest::addColumn<float>("ohms");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<float>("pence");
    QTest::addColumn<float>("power");
    QTest::addColumn<float>("units");
    QTest::addColumn<float>("cost");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("costText");
    QTest::newRow("defaults") << 120.0f << 5.0f << 18000.0f << 7.4f << 2880.0f << 14.4f << 106.56f
                              << "Work = 2880 × 18000 = 51840000 = 51840000J"
                              << "Energy used = 2880 × 5 = 14400Wh = 14.40kWh"
                              << "£1.07";
    QTest::newRow("kettle") << 240.0f << 24.0f << 3600.0f << 20.0f << 2400.0f << 2.4f << 48.0f
                            << "Work = 2400 × 3600 = 8640000 = 8640000J"
                            << "Energy used = 2400 × 1 = 2400Wh = 2.40kWh"
                            << "£0.48";
    // A few seconds are a small fraction of an hour: the hours keep the figures of the energy.
    QTest::newRow("seconds") << 120.0f << 5.0f << 2.5f << 7.4f << 2880.0f << 0.002f << 0.0148f
                             << "Work = 2880 × 2.50 = 7200 = 7200J"
                             << "Energy used = 2880 × 0.000694 = 2Wh = 0.002kWh"
                             << "£0";
    // Under a tenth of a unit the energy keeps three figures (0.00147kWh, not 0.001kWh).
    QTest::newRow("two seconds of a heater")
        << 230.0f << 20.0f << 2.0f << 15.0f << 2645.0f << 0.00146944f << 0.0220417f
        << "Work = 2645 × 2 = 5290 = 5290J"
        << "Energy used = 2645 × 0.000556 = 1.47Wh = 0.00147kWh"
        << "£0";
    // Money is paid to the penny: half a penny rounds up.
    QTest::newRow("half a penny") << 100.0f << 10.0f << 3600.0f << 0.5f << 1000.0f << 1.0f << 0.5f
                                  << "Work = 1000 × 3600 = 3600000 = 3600000J"
                                  << "Energy used = 1000 × 1 = 1000Wh = 1kWh"
                                  << "£0.01";
}

void TestTariffCalculations::energy() {
    QFETCH(float, volts);
    QFETCH(float, ohms);
    QFETCH(float, seconds);
    QFETCH(float, pence);
    QFETCH(float, power);
    QFETCH(float, units);
    QFETCH(float, cost);
    QFETCH(QString, work);
    QFETCH(QString, used);
    QFETCH(QString, costText);
    const TariffEnergy e = tariffEnergy(volts, ohms, seconds, pence);
    QCOMPARE(e.current, volts / ohms);
    QVERIFY(std::fabs(e.power - power) < 1e-2f);
    QVERIFY(std::fabs(e.units - units) < 1e-4f);
    QVERIFY(std::fabs(e.costPence - cost) < 1e-3f);
    QCOMPARE(tariffWorkLine(seconds, e), work);
    QCOMPARE(tariffEnergyUsedLine(seconds, e), used);
    QCOMPARE(tariffCostText(e), costText);
    // A cost that rounds to nothing though energy was used says so in words.
    QCOMPARE(tariffCostRemark(e).isEmpty(), costText != QStringLiteral("£0"));
}

// A supply whose power, work or units lie beyond a Single still gives numbers, worked in double.
void TestTariffCalculations::energyBeyondASingle_data() {
    QTest::addColumn<float>("volts");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("pounds");
    QTest::newRow("huge supply")
        << 1.2345679E+29f << "Work = 3.048316E+57 × 18000 = 5.486969E+61 = 5.486969E+61J"
        << "Energy used = 3.048316E+57 × 5 = 1.524158E+58Wh = 1.524158E+55kWh"
        << "1.524158E+55"
        << "1.127877E+54";
    QTest::newRow("tiny supply")
        << 1.234568E-29f << "Work = 3.048316E-59 × 18000 = 5.486969E-55 = 5.486969E-55J"
        << "Energy used = 3.048316E-59 × 5 = 1.524158E-58Wh = 1.524158E-61kWh"
        << "1.524158E-61"
        << "1.127877E-62";
}

void TestTariffCalculations::energyBeyondASingle() {
    QFETCH(float, volts);
    QFETCH(QString, work);
    QFETCH(QString, used);
    QFETCH(QString, units);
    QFETCH(QString, pounds);
    const TariffEnergy e = tariffEnergy(volts, 5.0f, 18000.0f, 7.4f);
    QCOMPARE(tariffWorkLine(18000.0f, e), work);
    QCOMPARE(tariffEnergyUsedLine(18000.0f, e), used);
    QCOMPARE(FormatValueOfResult(e.units, 0), units);
    QCOMPARE(FormatValueOfResult(e.costPence / 100, 0), pounds);
}

// The entries are Singles (0.001 is held as 0.00100000005): the results are worked from the
// decimals the learner typed, so neither binary digits ("119999.99A", "259199975424") nor a
// Single's residue in the last figure ("7.200001E-29kWh") appear.
void TestTariffCalculations::energyOfRoundDecimals_data() {
    QTest::addColumn<float>("ohms");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("pounds");
    QTest::newRow("0.001 ohms") << 0.001f << "120000A"
                                << "Power = 120000² × 0.001 = 14400000 = 14400kW"
                                << "Work = 14400000 × 18000 = 259200000000 = 259200000000J"
                                << "Energy used = 14400000 × 5 = 72000000Wh = 72000kWh"
                                << "5328";
    QTest::newRow("1E+30 ohms") << 1e30f << "1.2E-28A"
                                << "Power = 1.2E-28² × 1E+30 = 1.44E-26 = 1.44E-26W"
                                << "Work = 1.44E-26 × 18000 = 2.592E-22 = 2.592E-22J"
                                << "Energy used = 1.44E-26 × 5 = 7.2E-26Wh = 7.2E-29kWh"
                                << "5.328E-30";
}

void TestTariffCalculations::energyOfRoundDecimals() {
    QFETCH(float, ohms);
    QFETCH(QString, current);
    QFETCH(QString, power);
    QFETCH(QString, work);
    QFETCH(QString, used);
    QFETCH(QString, pounds);
    const TariffEnergy e = tariffEnergy(120.0f, ohms, 18000.0f, 7.4f);
    QCOMPARE(FormatCurrent(e.current), current);
    QCOMPARE(tariffPowerLine(e.current, ohms), power);
    QCOMPARE(tariffWorkLine(18000.0f, e), work);
    QCOMPARE(tariffEnergyUsedLine(18000.0f, e), used);
    QCOMPARE(FormatValueOfResult(e.costPence / 100, 0), pounds);
}

// The square of a current beyond 1.8E+19A is beyond a Single; the power of so small an
// element is still a number, worked in double.
void TestTariffCalculations::powerLine_data() {
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("ohms");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults") << 24.0f << 5.0f << "Power = 24² × 5 = 2880 = 2.88kW";
    QTest::newRow("a huge current in a tiny element")
        << 1.2e32f << 1e-30f << "Power = 1.2E+32² × 1E-30 = 1.44E+34 = 1.44E+34W";
    QTest::newRow("a power beyond a Single")
        << 1.2e32f << 1.0f << "Power = 1.2E+32² × 1 = 1.44E+64 = 1.44E+64W";
}

void TestTariffCalculations::powerLine() {
    QFETCH(float, current);
    QFETCH(float, ohms);
    QFETCH(QString, line);
    QCOMPARE(tariffPowerLine(current, ohms), line);
}

void TestTariffCalculations::meter() {
    const TariffMeter m = tariffMeter(5, 250, 7200);
    QCOMPARE(m.power, 1250.0f);
    QCOMPARE(m.loadOhms, 50.0f);
    QCOMPARE(m.wattHours, 2500.0f);
    QCOMPARE(m.reading, 2.5f);
    // No current: an open circuit, an infinite load.
    QVERIFY(std::isinf(tariffMeter(0, 250, 7200).loadOhms));
}

void TestTariffCalculations::waterHeating_data() {
    QTest::addColumn<float>("litres");
    QTest::addColumn<float>("rise");
    QTest::addColumn<float>("efficiency");
    QTest::addColumn<float>("kwh");
    QTest::newRow("defaults") << 150.0f << 100.0f << 85.0f << 20.588f;
    QTest::newRow("ideal") << 150.0f << 100.0f << 100.0f << 17.5f;
    QTest::newRow("full tank") << 200.0f << 50.0f << 50.0f << 23.333f;
    QTest::newRow("no efficiency") << 150.0f << 100.0f << 0.0f << INFINITY;
}

void TestTariffCalculations::waterHeating() {
    QFETCH(float, litres);
    QFETCH(float, rise);
    QFETCH(float, efficiency);
    QFETCH(float, kwh);
    const float result = tariffWaterHeatingKwh(litres, rise, efficiency);
    if (std::isinf(kwh))
        QVERIFY(std::isinf(result));
    else
        QVERIFY2(std::fabs(result - kwh) < 1e-3f, qPrintable(QString::number(result)));
}

void TestTariffCalculations::waterLevel_data() {
    QTest::addColumn<float>("litres");
    QTest::addColumn<int>("level");
    QTest::newRow("defaults") << 150.0f << 131;
    QTest::newRow("full") << 200.0f << 108;
    QTest::newRow("empty") << 0.0f << 200;
    // A negative entry (the field keeps its sign) lies below the tank's bottom.
    QTest::newRow("negative") << -10.0f << 205;
}

void TestTariffCalculations::waterLevel() {
    QFETCH(float, litres);
    QFETCH(int, level);
    QCOMPARE(tariffWaterLevel(litres), level);
}

QTEST_APPLESS_MAIN(TestTariffCalculations)
#include "tst_tariff_calculations.moc"
