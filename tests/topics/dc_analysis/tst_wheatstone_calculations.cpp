// The Wheatstone bridge calculations as tables: the divider voltages and the sense current for
// balanced, negative and positive imbalances, the balancing arm and the worked lines.
#include "topics/dc_analysis/wheatstone_calculations.h"

#include <QTest>
#include <cmath>

class TestWheatstoneCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bridge_data();
    void bridge();
    void theUpperJunctionIsAlwaysHalfTheSupply_data();
    void theUpperJunctionIsAlwaysHalfTheSupply();
    void theBalancingArmIsR4();
    void resultsBeyondASingle_data();
    void resultsBeyondASingle();
    void workedLines_data();
    void workedLines();
};

// The sense current is that of the loaded bridge: R5 sees each junction behind its two arms in
// parallel, so the current is (Va - Vb) / (R1//R2 + R3//R4 + R5), not (Va - Vb) / R5.
void TestWheatstoneCalculations::bridge_data() {
    QTest::addColumn<WheatstoneInputs>("inputs");
    QTest::addColumn<float>("va");
    QTest::addColumn<float>("vb");
    QTest::addColumn<double>("senseCurrent");
    QTest::newRow("defaults: -1.25/(500 + 937.5 + 5000) = -194.17µA, not -250µA")
        << WheatstoneInputs{} << 5.0f << 6.25f << -1.25 / 6437.5;
    QTest::newRow("balanced: R3 equal to R4")
        << WheatstoneInputs{.r3 = 2500} << 5.0f << 5.0f << 0.0;
    QTest::newRow("R3 above R4: Vb below Va, R3//R4 = 1363.64")
        << WheatstoneInputs{.r3 = 3000} << 5.0f << 2500.0f * (10.0f / 5500.0f)
        << (5.0 - 25000.0 / 5500.0) / (500.0 + 3000.0 * 2500.0 / 5500.0 + 5000.0);
    QTest::newRow("a smaller sense resistor carries more, the arms still in the loop")
        << WheatstoneInputs{.r5 = 500} << 5.0f << 6.25f << -1.25 / 1937.5;
    QTest::newRow("twice the supply doubles the current")
        << WheatstoneInputs{.vcc = 20} << 10.0f << 12.5f << -2.5 / 6437.5;
    QTest::newRow("12V, 2.2k arms, R3 4.7k, R4 3.3k, R5 10k: 80.53µA, not 105µA")
        << WheatstoneInputs{.vcc = 12, .r1r2 = 2200, .r3 = 4700, .r4 = 3300, .r5 = 10000} << 6.0f
        << 3300.0f * (12.0f / 8000.0f) << 1.05 / (1100.0 + 4700.0 * 3300.0 / 8000.0 + 10000.0);
}

void TestWheatstoneCalculations::bridge() {
    QFETCH(WheatstoneInputs, inputs);
    QFETCH(float, va);
    QFETCH(float, vb);
    QFETCH(double, senseCurrent);
    const WheatstoneBridge bridge = wheatstoneBridge(inputs);
    QCOMPARE(bridge.va, static_cast<double>(va));
    QCOMPARE(bridge.vb, static_cast<double>(vb));
    // Held as a Single: within its precision of the current worked by hand.
    QVERIFY2(std::fabs(bridge.senseCurrent - senseCurrent) <= 1e-6 * std::fabs(senseCurrent),
             qPrintable(QString::number(bridge.senseCurrent, 'g', 10)));
}

void TestWheatstoneCalculations::theUpperJunctionIsAlwaysHalfTheSupply_data() {
    QTest::addColumn<float>("r1r2");
    for (float r : {1.0f, 470.0f, 1000.0f, 33000.0f, 1.0e6f})
        QTest::addRow("R1 and R2 %g", double(r)) << r;
}

void TestWheatstoneCalculations::theUpperJunctionIsAlwaysHalfTheSupply() {
    QFETCH(float, r1r2);
    QCOMPARE(wheatstoneBridge(WheatstoneInputs{.r1r2 = r1r2}).va, 5.0);
}

void TestWheatstoneCalculations::theBalancingArmIsR4() {
    QCOMPARE(wheatstoneBalancingR3(WheatstoneInputs{}), 2500.0f);
    QCOMPARE(wheatstoneBalancingR3(WheatstoneInputs{.r1r2 = 47, .r4 = 1200}), 1200.0f);
}

// A supply of 1E+30 V over arms of 1E-30 ohms overflows a Single on its way (1E+30/2E-30), and
// a loop of 2.25E-30 ohms round R5 gives a current beyond a Single's range: both are worked in
// double, so that each is the number it is, not undefined.
void TestWheatstoneCalculations::resultsBeyondASingle_data() {
    QTest::addColumn<WheatstoneInputs>("inputs");
    QTest::addColumn<double>("va");
    QTest::addColumn<double>("senseCurrent");
    QTest::addColumn<QString>("senseLine"); // the third worked line's text
    QTest::newRow("1E+30 V over arms of 1E-30: -1.25E+29/(5E-31 + 937.5 + 5000)")
        << WheatstoneInputs{.vcc = 1E30f, .r1r2 = 1E-30f} << 5E29 << -1.25E29 / 5937.5
        << "= (-2.105263E+25) = -2.105263E+25A";
    QTest::newRow("1E+30 V round a loop of 2.25E-30 ohms")
        << WheatstoneInputs{.vcc = 1E30f, .r1r2 = 1E-30f, .r3 = 1E-30f, .r4 = 3E-30f, .r5 = 1E-30f}
        << 5E29 << -2.5E29 / 2.25E-30 << "= (-1.111111E+59) = -1.111111E+59A";
}

void TestWheatstoneCalculations::resultsBeyondASingle() {
    QFETCH(WheatstoneInputs, inputs);
    QFETCH(double, va);
    QFETCH(double, senseCurrent);
    QFETCH(QString, senseLine);
    const WheatstoneBridge bridge = wheatstoneBridge(inputs);
    QVERIFY(std::fabs(bridge.va - va) <= 1e-6 * va);
    QVERIFY(std::fabs(bridge.senseCurrent - senseCurrent) <= 1e-6 * std::fabs(senseCurrent));
    QCOMPARE(wheatstoneWorkedLines(inputs, bridge)[2].text.trimmed(), senseLine);
}

void TestWheatstoneCalculations::workedLines_data() {
    QTest::addColumn<WheatstoneInputs>("inputs");
    QTest::addColumn<QStringList>("flattened");
    QTest::newRow("defaults") << WheatstoneInputs{}
                              << QStringList{"Va = 10/1000 + 1000 × 1000 = 5 = 5V",
                                             "Vb = 10/1500 + 2500 × 2500 = 6.25 = 6.25V",
                                             "Sense Current = 5 - 6.25/500 + 937.50 + 5000 = "
                                             "(-0.000194175) = -194.17µA"};
    QTest::newRow("R3 3000") << WheatstoneInputs{.r3 = 3000}
                             << QStringList{"Va = 10/1000 + 1000 × 1000 = 5 = 5V",
                                            "Vb = 10/3000 + 2500 × 2500 = 4.55 = 4.55V",
                                            "Sense Current = 5 - 4.545455/500 + 1363.64 + 5000 = "
                                            "0.000066225 = 66.23µA"};
    QTest::newRow("balanced") << WheatstoneInputs{.r3 = 2500}
                              << QStringList{"Va = 10/1000 + 1000 × 1000 = 5 = 5V",
                                             "Vb = 10/2500 + 2500 × 2500 = 5 = 5V",
                                             "Sense Current = 5 - 5/500 + 1250 + 5000 = 0 = 0µA"};
}

void TestWheatstoneCalculations::workedLines() {
    QFETCH(WheatstoneInputs, inputs);
    QFETCH(QStringList, flattened);
    const auto lines = wheatstoneWorkedLines(inputs, wheatstoneBridge(inputs));
    for (std::size_t k = 0; k < lines.size(); ++k)
        QCOMPARE(lines[k].flattened(), flattened[static_cast<qsizetype>(k)]);
}

QTEST_GUILESS_MAIN(TestWheatstoneCalculations)
#include "tst_wheatstone_calculations.moc"
