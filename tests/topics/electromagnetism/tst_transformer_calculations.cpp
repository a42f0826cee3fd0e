// The transformer sums: the ideal transformer's voltages and currents, the input impedance,
// the matched load and the auto transformer's currents, with the divisions that cannot be
// formed and their worked lines.
#include "common/shared_state.h"
#include "topics/electromagnetism/transformer_calculations.h"

#include <QTest>
#include <cmath>

class TestTransformerCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetSharedState(); }
    void voltagesCurrents_data();
    void voltagesCurrents();
    void voltagesCurrentsLines();
    void primaryCurrentBeyondASingle();
    void roundEntries_data();
    void roundEntries();
    void stepsHoldAsPrinted_data();
    void stepsHoldAsPrinted();
    void inputImpedance_data();
    void inputImpedance();
    void powerTransfer_data();
    void powerTransfer();
    void autoTransformerTurns_data();
    void autoTransformerTurns();
    void autoTransformer_data();
    void autoTransformer();
};

void TestTransformerCalculations::voltagesCurrents_data() {
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("n1");
    QTest::addColumn<float>("n2");
    QTest::addColumn<float>("load");
    QTest::addColumn<double>("v2");
    QTest::addColumn<double>("i2");
    QTest::addColumn<double>("i1");
    QTest::addColumn<double>("pin");
    QTest::newRow("defaults, step up")
        << 250.0f << 100.0f << 200.0f << 500.0f << 500.0 << 1.0 << 2.0 << 500.0;
    QTest::newRow("step down") << 240.0f << 200.0f << 10.0f << 6.0f << 12.0 << 2.0 << 0.1 << 24.0;
    // With no primary turns nothing can be formed: every result stays zero.
    QTest::newRow("no primary turns")
        << 250.0f << 0.0f << 200.0f << 500.0f << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestTransformerCalculations::voltagesCurrents() {
    QFETCH(float, v1);
    QFETCH(float, n1);
    QFETCH(float, n2);
    QFETCH(float, load);
    QFETCH(double, v2);
    QFETCH(double, i2);
    QFETCH(double, i1);
    QFETCH(double, pin);
    const TransformerVoltagesCurrents r = transformerVoltagesCurrents(v1, n1, n2, load, 0);
    QCOMPARE(r.secondaryVoltage, v2);
    QCOMPARE(r.secondaryCurrent, i2);
    QCOMPARE(r.primaryCurrent, i1);
    QCOMPARE(r.primaryPower, pin);
    // An ideal transformer: the power out is the power in.
    QVERIFY(qAbs(r.loadPower - r.primaryPower) <= 1e-4 * qMax(1.0, pin));
}

void TestTransformerCalculations::voltagesCurrentsLines() {
    const TransformerVoltagesCurrents r = transformerVoltagesCurrents(250, 100, 200, 500, 0);
    const QList<WorkedLine> lines = transformerVoltagesCurrentsLines(250, 100, 200, 500, r);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0].flattened(), QStringLiteral("Transformation ratio = 200/100 = 2 = 2"));
    QCOMPARE(lines[1].flattened(), QStringLiteral("EMF per turn = 250/100 = 2.50 = 2.50V"));
    QCOMPARE(lines[2].text, QStringLiteral("V2 = 2.50 × 200 = 500V"));
    QCOMPARE(lines[4].text, QStringLiteral("I1 = 1 × 2 = 2A"));
    QCOMPARE(lines[5].flattened(), QStringLiteral("Rload Power = 500²/500 = 500 = 500W"));
    QCOMPARE(lines[6].text, QStringLiteral("Power into primary winding = 250 × 2 = 500 = 500W"));
}

// A turns ratio of 1E+20 carries a secondary current of 5E+30A to a primary current beyond a
// Single's range: still a number, not "undefined".
void TestTransformerCalculations::primaryCurrentBeyondASingle() {
    const TransformerVoltagesCurrents r = transformerVoltagesCurrents(5, 1, 1e20f, 1e-10f, 0);
    QVERIFY(std::isfinite(r.primaryCurrent));
    QVERIFY(r.primaryCurrent > 4.9e50 && r.primaryCurrent < 5.1e50);
    const QList<WorkedLine> lines = transformerVoltagesCurrentsLines(5, 1, 1e20f, 1e-10f, r);
    QCOMPARE(lines[4].text, QStringLiteral("I1 = 5E+30 × 1E+20 = 5E+50A"));
}

// Entries a Single holds only nearly (99999999999 is held as 99999997952, 0.001 as
// 0.00100000005) are worked as the decimals the learner typed, on turns of 100 and 200: each
// result is the one those decimals give, with no binary residue in its digits.
void TestTransformerCalculations::roundEntries_data() {
    QTest::addColumn<float>("volts");
    QTest::addColumn<float>("ohms");
    QTest::addColumn<float>("amps");
    QTest::addColumn<double>("secondaryCurrent"); // volts on the primary, ohms the load
    QTest::addColumn<double>("primaryCurrent");
    QTest::addColumn<double>("primaryVoltage"); // volts and amps on the secondary
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("matchedPrimaryCurrent"); // volts on the primary, ohms Rin
    QTest::addColumn<double>("matchedSecondaryCurrent");
    QTest::addColumn<double>("matchedLoad");
    QTest::newRow("0.001R") << 250.0f << 0.001f << 0.5f << 500000.0 << 1000000.0 << 125.0 << 500.0
                            << 125000.0 << 62500.0 << 0.004;
    QTest::newRow("99999999999V") << 99999999999.0f << 500.0f << 0.5f << 4e8 << 8e8 << 5e10 << 2e11
                                  << 1e8 << 5e7 << 2000.0;
    QTest::newRow("99999999999A") << 250.0f << 99999999999.0f << 99999999999.0f << 5e-9 << 1e-8
                                  << 125.0 << 2.5e-9 << 1.25e-9 << 6.25e-10 << 4e11;
    QTest::newRow("0.3V, 0.02R, 0.02A")
        << 0.3f << 0.02f << 0.02f << 30.0 << 60.0 << 0.15 << 15.0 << 7.5 << 3.75 << 0.08;
}

void TestTransformerCalculations::roundEntries() {
    QFETCH(float, volts);
    QFETCH(float, ohms);
    QFETCH(float, amps);
    QFETCH(double, secondaryCurrent);
    QFETCH(double, primaryCurrent);
    QFETCH(double, primaryVoltage);
    QFETCH(double, load);
    QFETCH(double, matchedPrimaryCurrent);
    QFETCH(double, matchedSecondaryCurrent);
    QFETCH(double, matchedLoad);
    const TransformerVoltagesCurrents step = transformerVoltagesCurrents(volts, 100, 200, ohms, 0);
    QCOMPARE(step.secondaryCurrent, secondaryCurrent);
    QCOMPARE(step.primaryCurrent, primaryCurrent);
    const TransformerInputImpedance input = transformerInputImpedance(volts, amps, 100, 200, 0);
    QCOMPARE(input.primaryVoltage, primaryVoltage);
    QCOMPARE(input.load, load);
    const TransformerPowerTransfer matched = transformerPowerTransfer(volts, ohms, 100, 200, 0);
    QCOMPARE(matched.primaryCurrent, matchedPrimaryCurrent);
    QCOMPARE(matched.secondaryCurrent, matchedSecondaryCurrent);
    QCOMPARE(matched.load, matchedLoad);
}

// The ratios' chain and the primary power work out from their numbers as printed: the chain
// with the entries as typed and V1, I1 carried (2.846/1.423, not 2.85V/1.42V = 2.007 beside
// 2), the power from I1 as its line prints it (250 × 1001, not 250 × 1001.001).
void TestTransformerCalculations::stepsHoldAsPrinted_data() {
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("i2");
    QTest::addColumn<float>("n1");
    QTest::addColumn<float>("n2");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("2.846V, 118.9A") << 2.846f << 118.9f << 100.0f << 200.0f
                                    << QStringList{"2.846", "1.423", "237.80", "118.90"};
    QTest::newRow("0.6233V, 192.1A, 293100:41420")
        << 0.6233f << 192.1f << 293100.0f << 41420.0f
        << QStringList{"0.6233", "4.410653", "27.147", "192.10"};
    QTest::newRow("defaults") << 100.0f << 0.5f << 100.0f << 200.0f
                              << QStringList{"100", "50", "1", "0.50"};
}

void TestTransformerCalculations::stepsHoldAsPrinted() {
    QFETCH(float, v2);
    QFETCH(float, i2);
    QFETCH(float, n1);
    QFETCH(float, n2);
    QFETCH(QStringList, chain);
    const TransformerInputImpedance r = transformerInputImpedance(v2, i2, n1, n2, 0);
    const TransformerRatioOperands ratios = transformerRatioOperands(v2, i2, r);
    QCOMPARE((QStringList{ratios.secondaryVoltage, ratios.primaryVoltage, ratios.primaryCurrent,
                          ratios.secondaryCurrent}),
             chain);
    // The load of 0.999R: I1 = 500.50 × 2 = 1001A, and the power in from that 1001.
    const TransformerVoltagesCurrents forward =
        transformerVoltagesCurrents(250, 100, 200, 0.999f, 0);
    QCOMPARE(transformerVoltagesCurrentsLines(250, 100, 200, 0.999f, forward).last().text,
             QStringLiteral("Power into primary winding = 250 × 1001 = 250250 = 250.25kW"));
}

void TestTransformerCalculations::inputImpedance_data() {
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("i2");
    QTest::addColumn<float>("n1");
    QTest::addColumn<float>("n2");
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("i1");
    QTest::addColumn<float>("rload");
    QTest::addColumn<double>("zin");
    QTest::addColumn<QString>("zinLine");
    QTest::newRow("defaults") << 100.0f << 0.5f << 100.0f << 200.0f << 50.0f << 1.0f << 200.0f
                              << 50.0 << "Zin = 200 × 100²/200² = 50 = 50R";
    QTest::newRow("equal turns: Zin is the load")
        << 100.0f << 0.5f << 150.0f << 150.0f << 100.0f << 0.5f << 200.0f << 200.0
        << "Zin = 200 × 150²/150² = 200 = 200R";
    // No secondary current: an open circuit, never the last drawing's load.
    QTest::newRow("no secondary current")
        << 100.0f << 0.0f << 100.0f << 200.0f << 50.0f << 0.0f << INFINITY
        << static_cast<double>(INFINITY) << "Zin = undefined × 100²/200² = undefined";
    // No secondary turns: V1 keeps its last value (here 7); the impedance over 0² has none.
    QTest::newRow("no secondary turns")
        << 100.0f << 0.5f << 100.0f << 0.0f << 7.0f << 0.0f << 200.0f
        << static_cast<double>(INFINITY) << "Zin = 200 × 100²/0² = undefined";
    // Turns beyond a Single's square root: the impedance is worked in double, from the 1E+30
    // turns typed.
    QTest::newRow("1E+30 primary turns")
        << 100.0f << 0.5f << 1e30f << 200.0f << 5e29f << 1e-28f << 200.0f << 5e57
        << "Zin = 200 × 1E+30²/200² = 5E+57 = 5E+57R";
}

void TestTransformerCalculations::inputImpedance() {
    QFETCH(float, v2);
    QFETCH(float, i2);
    QFETCH(float, n1);
    QFETCH(float, n2);
    QFETCH(float, v1);
    QFETCH(float, i1);
    QFETCH(float, rload);
    QFETCH(double, zin);
    QFETCH(QString, zinLine);
    const TransformerInputImpedance r = transformerInputImpedance(v2, i2, n1, n2, 7);
    // Within a Single's range the results are Singles, as the window shows them.
    QCOMPARE(static_cast<float>(r.primaryVoltage), v1);
    QCOMPARE(static_cast<float>(r.primaryCurrent), i1);
    QCOMPARE(static_cast<float>(r.load), rload);
    QCOMPARE(r.inputImpedance, zin);
    const QList<WorkedLine> lines = transformerInputImpedanceLines(v2, i2, n1, n2, r);
    QCOMPARE(lines[3].flattened(), zinLine);
}

void TestTransformerCalculations::powerTransfer_data() {
    QTest::addColumn<float>("n1");
    QTest::addColumn<float>("n2");
    QTest::addColumn<double>("i2");
    QTest::addColumn<float>("rload");
    QTest::addColumn<QString>("i2Line");
    // The currents go inversely as the turns, so the power out is the power in.
    QTest::newRow("defaults") << 100.0f << 200.0f << 0.125 << 2000.0f
                              << "Secondary current I2 = 0.25 × 100/200 = 0.125 = 125mA";
    QTest::newRow("equal turns: the load is Rin")
        << 100.0f << 100.0f << 0.25 << 500.0f
        << "Secondary current I2 = 0.25 × 100/100 = 0.25 = 250mA";
    // I2 is 0.25 × 100/150 to the seven figures a Single shows.
    QTest::newRow("N2 = 1.5 N1: 2.25 Rin") << 100.0f << 150.0f << 0.1666667 << 1125.0f
                                           << "Secondary current I2 = 0.25 × 100/150 = 0.16667 = "
                                              "166.67mA";
    // No secondary turns: I2 keeps its last value (here 3), the load is 0, and the line stops
    // at the division by 0.
    QTest::newRow("no secondary turns")
        << 100.0f << 0.0f << 3.0 << 0.0f << "Secondary current I2 = 0.25 × 100/0 = undefined";
}

void TestTransformerCalculations::powerTransfer() {
    QFETCH(float, n1);
    QFETCH(float, n2);
    QFETCH(double, i2);
    QFETCH(float, rload);
    QFETCH(QString, i2Line);
    const TransformerPowerTransfer r = transformerPowerTransfer(250, 500, n1, n2, 3);
    QCOMPARE(r.primaryCurrent, 0.25f);
    QCOMPARE(r.inputPower, 31.25f);
    QCOMPARE(r.secondaryCurrent, i2);
    QCOMPARE(r.load, rload);
    if (n2 != 0)
        QVERIFY(qAbs(r.outputPower - r.inputPower) < 1e-3f);
    const QList<WorkedLine> lines = transformerPowerTransferLines(250, 500, n1, n2, r);
    QCOMPARE(lines[1].flattened(), i2Line);
    if (n2 == 200)
        QCOMPARE(lines[4].text, QStringLiteral("Output power = 0.125² × 2000 = 31.25 = 31.25W"));
}

void TestTransformerCalculations::autoTransformerTurns_data() {
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("turns");
    QTest::newRow("250V down to 100V: 40 of 100 turns") << 250.0f << 100.0f << 40.0f;
    QTest::newRow("230V down to 115V: half the winding") << 230.0f << 115.0f << 50.0f;
    QTest::newRow("V2 equal to V1: the whole winding") << 250.0f << 250.0f << 100.0f;
    QTest::newRow("99V of 250V: the nearest whole turn") << 250.0f << 99.0f << 40.0f;
}

void TestTransformerCalculations::autoTransformerTurns() {
    QFETCH(float, v1);
    QFETCH(float, v2);
    QFETCH(float, turns);
    QCOMPARE(autoTransformerTappedTurns(100, v1, v2), turns);
}

void TestTransformerCalculations::autoTransformer_data() {
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("rating");
    QTest::addColumn<QString>("lowerLine");
    QTest::newRow("defaults") << 250.0f << 100.0f << 20000.0f
                              << "Current in lower winding = 200 - 80 = 120 = 120A";
    QTest::newRow("V2 equal to V1")
        << 250.0f << 250.0f << 20000.0f << "Current in lower winding = 80 - 80 = 0 = 0µA";
    QTest::newRow("V1 lowered below V2")
        << 100.0f << 250.0f << 20000.0f << "Current in lower winding = 80 - 200 = (-120) = -120A";
    // Milliamperes: the currents carry the figures of their difference.
    QTest::newRow("a small rating") << 250.0f << 100.0f << 0.4f
                                    << "Current in lower winding = 0.004 - 0.0016 = 0.0024 = "
                                       "2.40mA";
    QTest::newRow("no rating") << 250.0f << 100.0f << 0.0f
                               << "Current in lower winding = 0 - 0 = 0 = 0µA";
}

void TestTransformerCalculations::autoTransformer() {
    QFETCH(float, v1);
    QFETCH(float, v2);
    QFETCH(float, rating);
    QFETCH(QString, lowerLine);
    const AutoTransformerCurrents r = autoTransformerCurrents(rating, v1, v2, 0);
    QCOMPARE(autoTransformerLines(rating, v1, v2, r)[2].text, lowerLine);
}

QTEST_APPLESS_MAIN(TestTransformerCalculations)
#include "tst_transformer_calculations.moc"
