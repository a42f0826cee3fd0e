// AC power formulas as tables: decibels rounded (and without a finite value for a power of 0),
// power levels, series RC and RL power, reactive power with its wave scale, and power factor
// correction on both sides of full correction.
#include "common/format/carried_operand.h"
#include "common/format/unit_format.h"
#include "topics/ac_quantities/ac_measurement_restated.h"
#include "topics/ac_quantities/ac_power_calculations.h"

#include <QTest>
#include <cmath>

class TestAcPowerCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void extremeEntriesGiveNumbers_data();
    void extremeEntriesGiveNumbers();
    void powerFactorCurrentsAreOneText_data();
    void powerFactorCurrentsAreOneText();
    void decibels_data();
    void decibels();
    void seriesPower_data();
    void seriesPower();
    void powersPastASingle();
    void seriesLines();
    void seriesQuantitiesAreOneText_data();
    void seriesQuantitiesAreOneText();
    void reactivePower_data();
    void reactivePower();
    void powersOfRoundEntries_data();
    void powersOfRoundEntries();
    void powerFactor_data();
    void powerFactor();
    void fullCorrectionCountsAsCapacitive();
    void powerFactorLines();
    void powerFactorIsTheCircuits_data();
    void powerFactorIsTheCircuits();
};

void TestAcPowerCalculations::decibels_data() {
    QTest::addColumn<float>("in");
    QTest::addColumn<float>("out");
    QTest::addColumn<QString>("gainLine");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("db");
    QTest::addColumn<bool>("gain");
    // The Single input lies just above 0.001: rounding, not truncating, gives 40.
    QTest::newRow("defaults") << 0.001f << 10.0f << " = 40dB"
                              << "10000"
                              << "4"
                              << "40" << true;
    QTest::newRow("0.1 mW") << 0.0001f << 10.0f << " = 50dB"
                            << "100000"
                            << "5"
                            << "50" << true;
    QTest::newRow("halving") << 10.0f << 5.0f << " = (-3.01)dB"
                             << "0.5"
                             << "-0.3"
                             << "-3.01" << false;
    QTest::newRow("doubling") << 0.5f << 1.0f << " = 3.01dB"
                              << "2"
                              << "0.3"
                              << "3.01" << true;
    // A large loss keeps the figures of its ratio: rounded to two decimals it would read 0,
    // whose logarithm has no value.
    QTest::newRow("large loss") << 1e30f << 10.0f << " = (-290)dB"
                                << "1E-29"
                                << "-29"
                                << "-290" << false;
    QTest::newRow("equal") << 2.0f << 2.0f << " = 0dB"
                           << "1"
                           << "0"
                           << "0" << false;
    // No power out, no power in (the window refuses both): no logarithm, no unit.
    QTest::newRow("nothing out") << 1.0f << 0.0f << " = undefined"
                                 << "0"
                                 << "undefined"
                                 << "undefined" << false;
    QTest::newRow("nothing in") << 0.0f << 1.0f << " = undefined"
                                << "undefined"
                                << "undefined"
                                << "undefined" << true;
    QTest::newRow("nothing at all") << 0.0f << 0.0f << " = undefined"
                                    << "undefined"
                                    << "undefined"
                                    << "undefined" << false;
}

void TestAcPowerCalculations::decibels() {
    QFETCH(float, in);
    QFETCH(float, out);
    QFETCH(QString, gainLine);
    QFETCH(QString, ratio);
    QFETCH(QString, log);
    QFETCH(QString, db);
    QFETCH(bool, gain);
    QCOMPARE(acPowerGainWorkedLine(in, out).text, gainLine);
    const AcPowerLevels levels = acPowerLevels(in, out);
    QCOMPARE(levels.ratioShown, ratio);
    QCOMPARE(levels.logShown, log);
    QCOMPARE(levels.decibelsShown, db);
    QCOMPARE(levels.gain, gain);
}

void TestAcPowerCalculations::seriesPower_data() {
    QTest::addColumn<bool>("inductive");
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("reactance");
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("apparent");
    QTest::addColumn<float>("reactive");
    QTest::newRow("RC") << false << 0.02f << 1779.17f << -60.66f << 40.82f << 0.8164f << 0.7117f;
    // The angle is not rounded: the reactive power follows 54.56 degrees.
    QTest::newRow("RL") << true << 0.02f << 1405.15f << 54.56f << 34.49f << 0.6899f << 0.5621f;
    // A negative current turns the apparent and reactive power negative; V stays positive.
    QTest::newRow("RC negative current")
        << false << -0.02f << 1779.17f << -60.66f << 40.82f << -0.8164f << -0.7117f;
}

void TestAcPowerCalculations::seriesPower() {
    QFETCH(bool, inductive);
    QFETCH(float, current);
    QFETCH(float, reactance);
    QFETCH(float, angle);
    QFETCH(float, voltage);
    QFETCH(float, apparent);
    QFETCH(float, reactive);
    const AcSeriesPower p = inductive ? acPowerRlSeries(current, 1000, 0.25f, 895)
                                      : acPowerRcSeries(current, 1000, 1e-7f, 895);
    QVERIFY2(std::abs(p.reactance - reactance) < 0.01f, qPrintable(QString::number(p.reactance)));
    QVERIFY2(std::abs(p.angle - angle) < 0.01f, qPrintable(QString::number(p.angle)));
    QVERIFY2(std::abs(p.supplyVoltage - voltage) < 0.01f,
             qPrintable(QString::number(p.supplyVoltage)));
    QVERIFY(std::abs(p.truePower - 0.4f) < 1e-5f);
    QVERIFY2(std::abs(p.apparentPower - apparent) < 1e-4f,
             qPrintable(QString::number(p.apparentPower)));
    QVERIFY2(std::abs(p.reactivePower - reactive) < 1e-4f,
             qPrintable(QString::number(p.reactivePower)));
}

// A current near the top of its range gives powers past a Single: they are worked in double
// and printed in exponent form, not "undefined".
void TestAcPowerCalculations::powersPastASingle() {
    const AcSeriesPower p = acPowerRcSeries(1e30f, 1000, 1e-7f, 895);
    QVERIFY2(std::isfinite(p.truePower) && std::abs(p.truePower / 1e63 - 1) < 1e-5,
             qPrintable(QString::number(p.truePower)));
    QVERIFY(std::isfinite(p.apparentPower) && p.apparentPower > p.truePower);
    const AcSeriesPowerWorkedLines lines = acPowerSeriesWorkedLines(1e30f, 1000, p);
    QVERIFY2(!lines.truePower.contains(QStringLiteral("undefined")), qPrintable(lines.truePower));
    QVERIFY2(!lines.apparentResult.contains(QStringLiteral("undefined")),
             qPrintable(lines.apparentResult));
    const AcReactivePower reactive = acPowerCapacitive(1e30f, 1e-6f, 50);
    QVERIFY2(std::isfinite(reactive.power), qPrintable(QString::number(reactive.power)));
}

void TestAcPowerCalculations::seriesLines() {
    const AcSeriesPower p = acPowerRcSeries(0.02f, 1000, 1e-7f, 895);
    const AcSeriesPowerWorkedLines lines = acPowerSeriesWorkedLines(0.02f, 1000, p);
    QCOMPARE(lines.truePower, QStringLiteral("True = 0.02² × 1000 = 0.40 = 400mW"));
    QCOMPARE(lines.apparentLabel, QStringLiteral("Apparent = 0.02 × "));
    QCOMPARE(lines.apparentTerm, QStringLiteral("35.5834² + 20²"));
    QCOMPARE(lines.apparentResult, QStringLiteral(" = 0.81638 = 816.38mVA"));
    QCOMPARE(lines.reactivePower,
             QStringLiteral("Reactive = Sin (60.661) × 40.819 × 0.02 = 0.71167 = 711.67mVA"));
    QCOMPARE(lines.reactiveVoltageText, QStringLiteral("35.5834V"));
    QCOMPARE(lines.angleText, QStringLiteral("-60.661°"));
    QCOMPARE(lines.supplyVoltageText, QStringLiteral("40.819V"));
    QCOMPARE(lines.resistiveVoltageText, QStringLiteral("20V"));
}

// The series pages' voltages and angle each read one way: the picture's text stands for the
// number the lines carry, and the powers read as the circuit gives them. Once the picture said
// "35.58V" and "Vrms = 40.82V" beside "35.5834²" and "× 40.8188".
void TestAcPowerCalculations::seriesQuantitiesAreOneText_data() {
    QTest::addColumn<bool>("inductive");
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("resistance");
    QTest::addColumn<float>("component");
    QTest::addColumn<float>("frequency");
    QTest::newRow("RC defaults") << false << 0.02f << 1000.0f << 1e-7f << 895.0f;
    QTest::newRow("RL defaults") << true << 0.02f << 1000.0f << 0.25f << 895.0f;
    QTest::newRow("RC 1234R") << false << 0.0123f << 1234.0f << 1e-7f << 895.0f;
    QTest::newRow("RL millivolts") << true << 0.0005f << 2.2f << 0.001f << 50.0f;
}

void TestAcPowerCalculations::seriesQuantitiesAreOneText() {
    QFETCH(bool, inductive);
    QFETCH(float, current);
    QFETCH(float, resistance);
    QFETCH(float, component);
    QFETCH(float, frequency);
    const AcSeriesPower power = inductive
                                    ? acPowerRlSeries(current, resistance, component, frequency)
                                    : acPowerRcSeries(current, resistance, component, frequency);
    const AcSeriesPowerWorkedLines lines = acPowerSeriesWorkedLines(current, resistance, power);
    const auto readsAs = [](const QString& unitText, const QString& operand) {
        const double value = ValueAsPrinted(operand);
        return ValueAsPrinted(one_text::plainNumber(value, unitText)) == value;
    };
    const QString reactiveVolts = lines.apparentTerm.section(u'²', 0, 0);
    const QString resistiveVolts = lines.apparentTerm.section(QStringLiteral(" + "), 1).chopped(1);
    const QString angle = lines.reactivePower.section(u'(', 1).section(u')', 0, 0);
    const QString supplyVolts = lines.reactivePower.section(QLatin1Char(' '), 5, 5);
    QVERIFY2(readsAs(lines.reactiveVoltageText, reactiveVolts),
             qPrintable(lines.reactiveVoltageText + " / " + reactiveVolts));
    QVERIFY2(readsAs(lines.resistiveVoltageText, resistiveVolts),
             qPrintable(lines.resistiveVoltageText + " / " + resistiveVolts));
    QVERIFY2(readsAs(lines.angleText.mid(lines.angleText.startsWith(u'-') ? 1 : 0), angle),
             qPrintable(lines.angleText + " / " + angle));
    QVERIFY2(readsAs(lines.supplyVoltageText, supplyVolts),
             qPrintable(lines.supplyVoltageText + " / " + supplyVolts));
    QVERIFY2(lines.apparentResult.endsWith(QStringLiteral(" = ") +
                                           FormatApparentPower(power.apparentPower)),
             qPrintable(lines.apparentResult));
    QVERIFY2(lines.reactivePower.endsWith(QStringLiteral(" = ") +
                                          FormatApparentPower(power.reactivePower)),
             qPrintable(lines.reactivePower));
}

void TestAcPowerCalculations::reactivePower_data() {
    QTest::addColumn<bool>("inductive");
    QTest::addColumn<float>("given"); // volts for C, amperes for L
    QTest::addColumn<float>("reactance");
    QTest::addColumn<float>("power");
    QTest::addColumn<float>("voltageWave");
    QTest::addColumn<float>("currentWave");
    QTest::addColumn<QString>("middleLine");
    QTest::newRow("capacitor") << false << 100.0f << 1779.17f << 5.62f << 44.81f << 25.19f
                               << "Rp = 100 × 0.05621 = 5.62 = 5.62VA";
    QTest::newRow("inductor") << true << 0.02f << 1405.15f << 0.562f << 24.98f << 17.78f
                              << "Rp = 28.103 × 0.02 = 0.56206 = 562.06mVA";
    // No current: no power, and no finite wave scale, so the waves are flat.
    QTest::newRow("inductor without current")
        << true << 0.0f << 1405.15f << 0.0f << 0.0f << 0.0f << "Rp = 0 × 0 = 0 = 0µVA";
}

void TestAcPowerCalculations::reactivePower() {
    QFETCH(bool, inductive);
    QFETCH(float, given);
    QFETCH(float, reactance);
    QFETCH(float, power);
    QFETCH(float, voltageWave);
    QFETCH(float, currentWave);
    QFETCH(QString, middleLine);
    const AcReactivePower p =
        inductive ? acPowerInductive(given, 0.25f, 895) : acPowerCapacitive(given, 1e-7f, 895);
    QVERIFY2(std::abs(p.reactance - reactance) < 0.01f, qPrintable(QString::number(p.reactance)));
    QVERIFY2(std::abs(p.power - power) < 0.001f, qPrintable(QString::number(p.power)));
    QVERIFY2(std::abs(p.voltageWave - voltageWave) < 0.01f,
             qPrintable(QString::number(p.voltageWave)));
    QVERIFY2(std::abs(p.currentWave - currentWave) < 0.01f,
             qPrintable(QString::number(p.currentWave)));
    QCOMPARE(acPowerReactiveWorkedLines(p, inductive)[1].text, middleLine);
}

// The entries are Singles (99999999999 is held as 99999997952, 0.3 as 0.300000012): the powers
// are worked from the decimals the learner typed, so no binary residue reaches the lines
// (Rp = 100 × 6280000 = 628000000, not 628000033.68).
void TestAcPowerCalculations::powersOfRoundEntries_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("capacitor, C 0.01, f 1000000")
        << acPowerReactiveWorkedLines(acPowerCapacitive(100, 0.01f, 1000000), false)[1].text
        << "Rp = 100 × 6280000 = 628000000 = 628MVA";
    QTest::newRow("capacitor, V 99999999999")
        << acPowerReactiveWorkedLines(acPowerCapacitive(99999999999.0f, 1e-7f, 895), false)[0].text
        << " = 5.6206E+18 = 5620600000000.05MVA";
    QTest::newRow("inductor, I 0.3, L 0.02, f 1000000")
        << acPowerReactiveWorkedLines(acPowerInductive(0.3f, 0.02f, 1000000), true)[2].text
        << "Rp = 0.30² × 125600 = 11304 = 11.30kVA";
    const AcSeriesPower rl = acPowerRlSeries(0.3f, 0.02f, 0.02f, 1000000);
    QTest::newRow("RL series, I 0.3, R 0.02: true power")
        << acPowerSeriesWorkedLines(0.3f, 0.02f, rl).truePower
        << "True = 0.30² × 0.02 = 0.0018 = 1.80mW";
    const AcSeriesPower rc = acPowerRcSeries(99999999999.0f, 1000, 1e-7f, 895);
    QTest::newRow("RC series, I 99999999999: true power")
        << acPowerSeriesWorkedLines(99999999999.0f, 1000, rc).truePower
        << "True = 100000000000² × 1000 = 1E+25W";
}

void TestAcPowerCalculations::powersOfRoundEntries() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

void TestAcPowerCalculations::powerFactor_data() {
    QTest::addColumn<float>("capacitance");
    QTest::addColumn<float>("it");
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("factor");
    QTest::addColumn<bool>("capacitive");
    QTest::newRow("defaults") << 1e-6f << 0.5545f << -25.62f << 0.90f << false;
    QTest::newRow("over-corrected") << 1e-5f << 0.6842f << 43.05f << 0.73f << true;
}

void TestAcPowerCalculations::powerFactor() {
    QFETCH(float, capacitance);
    QFETCH(float, it);
    QFETCH(float, angle);
    QFETCH(float, factor);
    QFETCH(bool, capacitive);
    const AcPowerFactor pf = acPowerFactorCorrection(250, 50, 500, 2.5f, capacitance);
    QVERIFY2(std::abs(pf.it - it) < 1e-3f, qPrintable(QString::number(pf.it)));
    QVERIFY2(std::abs(pf.angle - angle) < 0.01f, qPrintable(QString::number(pf.angle)));
    QVERIFY2(std::abs(pf.powerFactor - factor) < 0.005f,
             qPrintable(QString::number(pf.powerFactor)));
    QCOMPARE(pf.truePower, 125.0f);
    QCOMPARE(pf.capacitive, capacitive);
}

void TestAcPowerCalculations::fullCorrectionCountsAsCapacitive() {
    // L and C of one reactance at 1 Hz: the same product of 2 pi f and the component.
    const float component = 1 / (2 * 3.1415927f);
    const AcPowerFactor pf = acPowerFactorCorrection(10, 1, 5, component, component);
    QCOMPARE(pf.ic, pf.il);
    QVERIFY(pf.capacitive);
    QCOMPARE(pf.angle, 0.0f);
    QCOMPARE(pf.it, pf.ir);
    QCOMPARE(pf.powerFactor, 1.0f);
}

void TestAcPowerCalculations::powerFactorLines() {
    const AcPowerFactorWorkedLines lines = acPowerFactorWorkedLines(250, 50, 500, 2.5f, 1e-6f);
    QCOMPARE(lines.xl, QStringLiteral("XL = 2 × pi × 50 × 2.50 = 785.40 = 785.40R"));
    QCOMPARE(lines.fractions.size(), std::size_t(4));
    QCOMPARE(lines.fractions[1].flattened(), QStringLiteral("IR = 250/500 = 0.50 = 500mA"));
    QCOMPARE(lines.itResult, QStringLiteral(" = 0.55452 = 554.52mA"));
    // IC - IL over IR: the difference carries the angle's sign.
    QCOMPARE(lines.angle.flattened(),
             QStringLiteral("Phase Angle ø = tansup(-1) 0.0785398 - 0.31831/0.50 = -25.62°"));
    QCOMPARE(lines.currentRatio.text, QStringLiteral(" = 0.902"));
}

// The angle and power factor are the circuit's own, whatever figures the currents print with:
// the currents are carried with the figures those answers need. Worked from currents printed to
// two decimals (1.36 - 3.18 over 3), the page once gave -31.24° and 0.855 for a circuit of
// -31.33° and 0.854. Each row's answers are worked by hand from the circuit:
// XL = 2π × 60 × 0.1 = 37.699, Xc = 1/(2π × 60 × 30µ) = 88.419, IR = 3, IL = 3.18310,
// IC = 1.35717, IT = √(1.82593² + 3²) = 3.51198, ø = -tan⁻¹(1.82593/3) = -31.33°,
// power factor 3/3.51198 = 0.854.
void TestAcPowerCalculations::powerFactorIsTheCircuits_data() {
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("frequency");
    QTest::addColumn<float>("resistance");
    QTest::addColumn<float>("inductance");
    QTest::addColumn<float>("capacitance");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("powerFactor");
    QTest::addColumn<QString>("current");
    QTest::newRow("120V 60Hz 40R 100mH 30µF")
        << 120.0f << 60.0f << 40.0f << 0.1f << 30e-6f << "-31.33°"
        << "0.854"
        << "3.18A";
    // 250/785.398 = 0.318310, 250/3183.099 = 0.0785398: IT = √(0.23977² + 0.5²) = 0.554522,
    // ø = -tan⁻¹(0.23977/0.5) = -25.62°, 0.5/0.554522 = 0.902.
    QTest::newRow("the defaults") << 250.0f << 50.0f << 500.0f << 2.5f << 1e-6f << "-25.62°"
                                  << "0.902"
                                  << "318.31mA";
}

void TestAcPowerCalculations::powerFactorIsTheCircuits() {
    QFETCH(float, voltage);
    QFETCH(float, frequency);
    QFETCH(float, resistance);
    QFETCH(float, inductance);
    QFETCH(float, capacitance);
    QFETCH(QString, angle);
    QFETCH(QString, powerFactor);
    QFETCH(QString, current);
    const AcPowerFactorWorkedLines l =
        acPowerFactorWorkedLines(voltage, frequency, resistance, inductance, capacitance);
    QCOMPARE(l.angleText, angle);
    QCOMPARE(l.powerFactorText, powerFactor);
    QCOMPARE(l.ilText, current);
    QVERIFY(l.angle.text.endsWith(angle));
    QVERIFY(l.currentRatio.text.endsWith(powerFactor));
}

// Each current of the power factor page is one text: the root of IT, the angle and the ratio
// carry the numbers the currents' own lines restate them with, and the ratio is the text the
// picture prints. Once "0.07854" beside "0.0785398" and "0.078540", "0.55452" beside "0.5545",
// and "= 0.90" in the picture beside "= 0.902".
void TestAcPowerCalculations::powerFactorCurrentsAreOneText_data() {
    QTest::addColumn<float>("inductance");
    QTest::addColumn<float>("capacitance");
    QTest::newRow("defaults") << 2.5f << 1e-6f;
    QTest::newRow("capacitive") << 2.5f << 5e-6f;
    QTest::newRow("L 7.269") << 7.269f << 1e-6f;
}

void TestAcPowerCalculations::powerFactorCurrentsAreOneText() {
    QFETCH(float, inductance);
    QFETCH(float, capacitance);
    const AcPowerFactorWorkedLines l =
        acPowerFactorWorkedLines(250, 50, 500, inductance, capacitance);
    // "IL = 250/785.40 = 0.31831 = 318.31mA": the number before the unit text.
    const auto restatedNumber = [](const WorkedLine& line) {
        return line.text.section(QStringLiteral(" = "), -2, -2).trimmed();
    };
    const QString ir = restatedNumber(l.fractions[1]);
    const QString il = restatedNumber(l.fractions[2]);
    const QString ic = restatedNumber(l.fractions[3]);
    QCOMPARE(l.itTerm, QStringLiteral("(") + il + QStringLiteral(" - ") + ic +
                           QStringLiteral(")²") + QStringLiteral(" + ") + ir + QStringLiteral("²"));
    QVERIFY(l.angle.numerator.contains(ic + QStringLiteral(" - ") + il));
    QCOMPARE(l.currentRatio.numerator, ir);
    QCOMPARE(l.currentRatio.denominator, l.itResult.section(QStringLiteral(" = "), 1, 1));
    QVERIFY(l.currentRatio.text.endsWith(l.powerFactorText));
    QVERIFY(l.fractions[3].text.endsWith(l.icText));
    QVERIFY(l.itResult.endsWith(l.itText));
}

// Entries of 1E+30 and 1E-30 give finite results beyond a Single's range: each reads as a
// number in exponent form, never "undefined" (once "= undefined" for a gain of 1E+60, and
// "Vrms = undefined", "Irms = undefined" for voltages and currents past a Single).
void TestAcPowerCalculations::extremeEntriesGiveNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("150 gain of 1E+30 over 1E-30")
        << acPowerLevels(1e-30f, 1e30f).ratioShown << "1E+60";
    QTest::newRow("151 RC, I and R 1E+30")
        << FormatVoltage(acPowerRcSeries(1e30f, 1e30f, 1e-7f, 895).supplyVoltage) << "1E+60V";
    QTest::newRow("152 RL, I and L 1E+30")
        << FormatApparentPower(acPowerRlSeries(1e30f, 1000, 1e30f, 895).apparentPower)
        << "5.6206E+93VA";
    QTest::newRow("153 capacitive, V 1E+30 and C 1E+24")
        << FormatCurrent(acPowerCapacitive(1e30f, 1e24f, 895).workedCurrent) << "5.6206E+57A";
    QTest::newRow("154 inductive, I and L 1E+30")
        << FormatVoltage(acPowerInductive(1e30f, 1e30f, 895).workedVoltage) << "5.6206E+63V";
    // The picture prints the currents the lines work out.
    QTest::newRow("155 correction, V 1E+30 and R 1E-30")
        << acPowerFactorWorkedLines(1e30f, 50, 1e-30f, 2.5f, 1e-6f).irText << "1E+60A";
}

void TestAcPowerCalculations::extremeEntriesGiveNumbers() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

QTEST_APPLESS_MAIN(TestAcPowerCalculations)
#include "tst_ac_power_calculations.moc"
