// Power supply formulas as tables: both rectifiers with their ripple and its warning, the end
// of the capacitor's discharge, the Zener regulator's currents, resistor and rating, and the
// transformer's turns reduced to a ratio.
#include "common/format/unit_format.h"
#include "topics/power_supplies/power_supply_calculations.h"

#include <QTest>
#include <cmath>

namespace {

bool near(float actual, float expected, float tolerance) {
    return std::fabs(actual - expected) <= tolerance;
}

} // namespace

class TestPowerSupplyCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void halfWave_data();
    void halfWave();
    void halfWaveBelowTheDiodeDrop();
    void bridge_data();
    void bridge();
    void rippleEnd();
    void zenerRegulators();
    void roundEntries_data();
    void roundEntries();
    void zenerRating_data();
    void zenerRating();
    void zenerBounds_data();
    void zenerBounds();
    void turns_data();
    void turns();
};

// The diode's 0.6 V comes off the source before Rs and the load share the rest, so the load
// never sees a negative peak and the drops add up to the source.
void TestPowerSupplyCalculations::halfWave_data() {
    QTest::addColumn<float>("seriesOhms");
    QTest::addColumn<float>("farads");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("seriesDrop");
    QTest::addColumn<QString>("loadVoltage");
    QTest::addColumn<QString>("ripple");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("defaults") << 5.0f << 1e-4f << "66.05mA"
                              << "330.23mV"
                              << "99.07V"
                              << "13.21V" << false;
    QTest::newRow("Rs 1M: a small positive load voltage, no warning") << 1e6f << 1e-4f << "99.25µA"
                                                                      << "99.25V"
                                                                      << "148.88mV"
                                                                      << "19.85mV" << false;
    QTest::newRow("1µF: the ripple passes the load's voltage") << 5.0f << 1e-6f << "66.05mA"
                                                               << "330.23mV"
                                                               << "99.07V"
                                                               << "1.32kV" << true;
}

void TestPowerSupplyCalculations::halfWave() {
    QFETCH(float, seriesOhms);
    QFETCH(float, farads);
    QFETCH(QString, current);
    QFETCH(QString, seriesDrop);
    QFETCH(QString, loadVoltage);
    QFETCH(QString, ripple);
    QFETCH(bool, tooLarge);
    const PowerSupplyRectifier r = powerSupplyHalfWave(100, seriesOhms, 1500, farads);
    QCOMPARE(FormatCurrent(r.peakCurrent), current);
    QCOMPARE(FormatVoltage(r.seriesDrop), seriesDrop);
    QCOMPARE(FormatVoltage(r.peakLoadVoltage), loadVoltage);
    QCOMPARE(FormatVoltage(r.ripple), ripple);
    QCOMPARE(r.rippleTooLarge(), tooLarge);
    // The current through the load gives its voltage, and the drops add up to the source.
    QVERIFY(near(r.peakCurrent * 1500, r.peakLoadVoltage, 1e-4f));
    QVERIFY(near(r.seriesDrop + r.peakLoadVoltage + PowerSupplyDiodeDrop, 100, 1e-3f));
}

void TestPowerSupplyCalculations::halfWaveBelowTheDiodeDrop() {
    const PowerSupplyRectifier r = powerSupplyHalfWave(0.5f, 5, 1500, 1e-4f);
    QCOMPARE(r.peakCurrent, 0.0f);
    QCOMPARE(r.peakLoadVoltage, 0.0f);
    QCOMPARE(r.rippleTooLarge(), false);
}

void TestPowerSupplyCalculations::bridge_data() {
    QTest::addColumn<float>("source");
    QTest::addColumn<float>("farads");
    QTest::addColumn<float>("loadVoltage");
    QTest::addColumn<float>("ripple");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("100µF") << 100.0f << 1e-4f << 98.8f << 6.5867f << false;
    QTest::newRow("7.3µF") << 100.0f << 7.3e-6f << 98.8f << 90.228f << false;
    QTest::newRow("1µF") << 100.0f << 1e-6f << 98.8f << 658.67f << true;
    QTest::newRow("2V: 0.8V past the two drops") << 2.0f << 1e-4f << 0.8f << 0.053333f << false;
    // Below the two diodes' drops nothing conducts: no load voltage, no ripple, no warning.
    QTest::newRow("1V: below the drops") << 1.0f << 1e-4f << 0.0f << 0.0f << false;
    QTest::newRow("1.2V: at the drops") << 1.2f << 1e-6f << 0.0f << 0.0f << false;
}

void TestPowerSupplyCalculations::bridge() {
    QFETCH(float, source);
    QFETCH(float, farads);
    QFETCH(float, loadVoltage);
    QFETCH(float, ripple);
    QFETCH(bool, tooLarge);
    const PowerSupplyRectifier r = powerSupplyBridge(source, 1500, farads);
    QVERIFY(near(r.peakLoadVoltage, loadVoltage, 1e-4f));
    QVERIFY(near(r.peakCurrent, loadVoltage / 1500, 1e-6f));
    QVERIFY2(near(r.ripple, ripple, ripple * 1e-3f), qPrintable(QString::number(r.ripple)));
    QCOMPARE(r.rippleTooLarge(), tooLarge);
}

void TestPowerSupplyCalculations::rippleEnd() {
    // The half-wave defaults: the discharge ends at step 6.
    const PowerSupplyRectifier r = powerSupplyHalfWave(100, 5, 1500, 1e-4f);
    const float k = 50.0f / 100;
    const float a = r.peakLoadVoltage * k;
    QCOMPARE(powerSupplyRippleEnd(a / 1.2f, r.ripple * k, a), 6);
    // A ripple wider than the wave ends at the first step.
    QCOMPARE(powerSupplyRippleEnd(40, 100, 48), 1);
}

void TestPowerSupplyCalculations::zenerRegulators() {
    const PowerSupplyZenerRegulation regulation = powerSupplyZenerRegulation(100, 5.1f, 500);
    QVERIFY(near(regulation.drop, 94.9f, 1e-4f));
    QVERIFY(near(regulation.current, 0.1898f, 1e-6f));
    const PowerSupplyZenerSeries series = powerSupplyZenerSeries(100, 5.1f, 0.072f, 0.047f);
    QVERIFY(near(series.inputCurrent, 0.119f, 1e-6f));
    QVERIFY(near(series.resistor, 797.48f, 0.01f));
    // No current at all: an open circuit's resistor.
    QVERIFY(std::isinf(powerSupplyZenerSeries(100, 5.1f, 0, 0).resistor));
    const PowerSupplyZenerCurrent current = powerSupplyZenerCurrent(100, 5.1f, 0.072f, 0.025f);
    QVERIFY(near(current.zenerCurrent, 0.047f, 1e-6f));
    QVERIFY(near(current.r1, 1318.06f, 0.01f));
    QVERIFY(near(current.zenerPower, 0.2397f, 1e-4f));
}

// Entries a Single holds only nearly (99999999999 is held as 99999997952, 0.3 as 0.300000012)
// are worked as the decimals the learner typed: each result is the one those decimals give, to
// the seven figures the page shows, with no binary residue in its digits.
void TestPowerSupplyCalculations::roundEntries_data() {
    QTest::addColumn<float>("vin");
    QTest::addColumn<float>("zener");
    QTest::addColumn<float>("total");
    QTest::addColumn<float>("load");
    QTest::addColumn<double>("drop");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("zenerCurrent");
    QTest::addColumn<double>("zenerPower");
    QTest::addColumn<double>("inputCurrent"); // the total and the load currents added
    QTest::addColumn<double>("bridgeLoadVoltage");
    QTest::newRow("99999999999V in") << 99999999999.0f << 5.1f << 0.072f << 0.025f << 1e11
                                     << 1.388889e12 << 0.047 << 0.2397 << 0.097 << 99999999998.8;
    QTest::newRow("99999999999A in") << 100.0f << 5.1f << 99999999999.0f << 0.025f << 94.9
                                     << 9.49e-10 << 1e11 << 5.1e11 << 1e11 << 98.8;
    QTest::newRow("0.3V over 0.02V")
        << 0.3f << 0.02f << 0.001f << 0.0001f << 0.28 << 280.0 << 0.0009 << 1.8e-5 << 0.0011 << 0.0;
    QTest::newRow("1000000V, 0.3V Zener") << 1000000.0f << 0.3f << 0.02f << 0.001f << 999999.7
                                          << 49999980.0 << 0.019 << 0.0057 << 0.021 << 999998.8;
    QTest::newRow("120V") << 120.0f << 0.3f << 0.02f << 0.001f << 119.7 << 5985.0 << 0.019 << 0.0057
                          << 0.021 << 118.8;
}

void TestPowerSupplyCalculations::roundEntries() {
    QFETCH(float, vin);
    QFETCH(float, zener);
    QFETCH(float, total);
    QFETCH(float, load);
    QFETCH(double, drop);
    QFETCH(double, r1);
    QFETCH(double, zenerCurrent);
    QFETCH(double, zenerPower);
    QFETCH(double, inputCurrent);
    QFETCH(double, bridgeLoadVoltage);
    const PowerSupplyZenerCurrent c = powerSupplyZenerCurrent(vin, zener, total, load);
    QCOMPARE(c.drop, drop);
    QCOMPARE(c.r1, r1);
    QCOMPARE(c.zenerCurrent, zenerCurrent);
    QCOMPARE(c.zenerPower, zenerPower);
    const PowerSupplyZenerSeries series = powerSupplyZenerSeries(vin, zener, total, load);
    QCOMPARE(series.drop, drop);
    QCOMPARE(series.inputCurrent, inputCurrent);
    const PowerSupplyRectifier bridge = powerSupplyBridge(vin, 1500, 1e-4f);
    QCOMPARE(bridge.peakLoadVoltage, bridgeLoadVoltage);
}

void TestPowerSupplyCalculations::zenerRating_data() {
    QTest::addColumn<float>("vin");
    QTest::addColumn<float>("minimumLoad");
    QTest::addColumn<float>("zenerMinimum");
    QTest::addColumn<float>("zenerMaximum");
    QTest::addColumn<float>("rating");
    QTest::newRow("defaults") << 100.0f << 1000.0f << 0.076f << 0.0856f << 1.0272f;
    // A small load takes more than R1 supplies: the Zener current goes negative.
    QTest::newRow("small load") << 100.0f << 100.0f << -0.032f << 0.0856f << 1.0272f;
}

void TestPowerSupplyCalculations::zenerRating() {
    QFETCH(float, vin);
    QFETCH(float, minimumLoad);
    QFETCH(float, zenerMinimum);
    QFETCH(float, zenerMaximum);
    QFETCH(float, rating);
    const PowerSupplyZenerRating z = powerSupplyZenerRating(vin, 12, minimumLoad, 5000);
    QVERIFY(near(z.zenerMinimum, zenerMinimum, 1e-6f));
    QVERIFY(near(z.zenerMaximum, zenerMaximum, 1e-6f));
    QVERIFY(near(z.rating, rating, 1e-5f));
    QVERIFY(near(z.loadMinimum, 0.0024f, 1e-7f));
}

// Each bound is where the Zener's current at the smallest load falls to 0: at it the regulator
// just holds, past it the page would show a negative Zener current.
void TestPowerSupplyCalculations::zenerBounds_data() {
    QTest::addColumn<float>("vin");
    QTest::addColumn<float>("vout");
    QTest::addColumn<float>("minimumLoad");
    QTest::addColumn<QString>("lowestLoad");
    QTest::addColumn<QString>("highestOutput");
    QTest::addColumn<QString>("lowestInput");
    QTest::newRow("defaults") << 100.0f << 12.0f << 1000.0f << "136.36R"
                              << "50V"
                              << "24V";
    QTest::newRow("small headroom") << 15.0f << 12.0f << 5000.0f << "4k"
                                    << "12.50V"
                                    << "14.40V";
}

void TestPowerSupplyCalculations::zenerBounds() {
    QFETCH(float, vin);
    QFETCH(float, vout);
    QFETCH(float, minimumLoad);
    QFETCH(QString, lowestLoad);
    QFETCH(QString, highestOutput);
    QFETCH(QString, lowestInput);
    const float load = powerSupplyZenerLowestLoad(vin, vout);
    const float output = powerSupplyZenerHighestOutput(vin, minimumLoad);
    const float input = powerSupplyZenerLowestInput(vout, minimumLoad);
    QCOMPARE(FormatResistance(load), lowestLoad);
    QCOMPARE(FormatVoltage(output), highestOutput);
    QCOMPARE(FormatVoltage(input), lowestInput);
    QVERIFY(near(powerSupplyZenerRating(vin, vout, load, 10000).zenerMinimum, 0, 1e-6f));
    QVERIFY(near(powerSupplyZenerRating(vin, output, minimumLoad, 10000).zenerMinimum, 0, 1e-6f));
    QVERIFY(near(powerSupplyZenerRating(input, vout, minimumLoad, 10000).zenerMinimum, 0, 1e-6f));
}

void TestPowerSupplyCalculations::turns_data() {
    QTest::addColumn<float>("primaryVolts");
    QTest::addColumn<float>("secondaryVolts");
    QTest::addColumn<float>("turnsPerVolt");
    QTest::addColumn<QString>("ratio");
    QTest::newRow("defaults") << 250.0f << 38.0f << 5.0f
                              << "Primary-to-Secondary Turns Ratio = 125 : 19";
    QTest::newRow("step-up") << 250.0f << 300.0f << 5.0f
                             << "Primary-to-Secondary Turns Ratio = 5 : 6";
    QTest::newRow("equal") << 240.0f << 240.0f << 2.0f
                           << "Primary-to-Secondary Turns Ratio = 1 : 1";
    // The ratio is that of the turns the page shows, reduced in whole numbers: 375 : 18.75 is
    // 20 : 1, where turns cut to 375 and 18 gave 125 : 6.
    QTest::newRow("fractional") << 250.0f << 12.5f << 1.5f
                                << "Primary-to-Secondary Turns Ratio = 20 : 1";
    QTest::newRow("1.85 primary turns beside 190: 37 : 3800, not 1 : 190")
        << 0.37f << 38.0f << 5.0f << "Primary-to-Secondary Turns Ratio = 37 : 3800";
    QTest::newRow("0.025 secondary turns shown beside 1250: 50000 : 1")
        << 250.0f << 0.00499f << 5.0f << "Primary-to-Secondary Turns Ratio = 50000 : 1";
    // Past the whole numbers a Single holds, the shown digits are reduced.
    QTest::newRow("1E+30 turns a volt")
        << 250.0f << 38.0f << 1e30f << "Primary-to-Secondary Turns Ratio = 125 : 19";
    QTest::newRow("1E+20 turns a volt, step-up")
        << 250.0f << 300.0f << 1e20f << "Primary-to-Secondary Turns Ratio = 5 : 6";
    // No secondary turns: the ratio N : 0 has no value, whatever the primary has.
    QTest::newRow("no turns") << 250.0f << 38.0f << 0.0f
                              << "Primary-to-Secondary Turns Ratio = undefined";
    QTest::newRow("no secondary volts")
        << 250.0f << 0.0f << 5.0f << "Primary-to-Secondary Turns Ratio = undefined";
    QTest::newRow("half a secondary turn: 1250 : 0.5")
        << 250.0f << 0.1f << 5.0f << "Primary-to-Secondary Turns Ratio = 2500 : 1";
}

void TestPowerSupplyCalculations::turns() {
    QFETCH(float, primaryVolts);
    QFETCH(float, secondaryVolts);
    QFETCH(float, turnsPerVolt);
    QFETCH(QString, ratio);
    QCOMPARE(powerSupplyRatioLine(powerSupplyTurns(primaryVolts, secondaryVolts, turnsPerVolt)),
             ratio);
}

QTEST_APPLESS_MAIN(TestPowerSupplyCalculations)
#include "tst_power_supply_calculations.moc"
