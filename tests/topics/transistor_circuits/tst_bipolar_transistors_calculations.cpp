// The bipolar transistor window's models and worked lines, as tables.
#include "common/format/carried_operand.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "topics/transistor_circuits/bipolar_transistors_calculations.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

bool near(float actual, float expected, float tolerance) {
    return std::fabs(actual - expected) <= tolerance * std::max(1.0f, std::fabs(expected));
}

} // namespace

class TestBipolarTransistorsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clippingBias_data();
    void clippingBias();
    void clippingWarningsFromTrace_data();
    void clippingWarningsFromTrace();
    void clippedOutputStaysBetweenItsLimits();
    void loadLineDesign_data();
    void loadLineDesign();
    void voltageLabelSpacing_data();
    void voltageLabelSpacing();
    void currentGainLines();
    void pushPullPower_data();
    void pushPullPower();
    void powerStageAndCurve();
    void powerCurveUnits_data();
    void powerCurveUnits();
    void twoStageGainIsA32BitProduct();
    void outputsStayWithinTheSupply_data();
    void outputsStayWithinTheSupply();
    void theLoadVoltageClipsAtTheSupply();
    void cascadeAnalysisDefaults();
    void cascadeCarriesOnPastADivisionByZero();
    void cascadeOutputImpedance_data();
    void cascadeOutputImpedance();
    void cascadeSecondStageWithoutOutputAdmittance();
    void cascadeCalculationLines();
    void cascadeStepsWorkFromTheirPrintedOperands_data();
    void cascadeStepsWorkFromTheirPrintedOperands();
    void couplingCapacitors();
    void couplingLinesWorkFromTheirCarriedOperands_data();
    void couplingLinesWorkFromTheirCarriedOperands();
};

void TestBipolarTransistorsCalculations::clippingBias_data() {
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("base");
    QTest::addColumn<float>("emitter");
    QTest::newRow("defaults") << 180000.0f << 22000.0f << 1.30693f << 0.70693f;
    QTest::newRow("swapped") << 22000.0f << 180000.0f << 10.69307f << 10.09307f;
    QTest::newRow("equal") << 4700.0f << 4700.0f << 6.0f << 5.4f;
    QTest::newRow("no divider") << 0.0f << 0.0f << 0.0f << -0.6f;
}

void TestBipolarTransistorsCalculations::clippingBias() {
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(float, base);
    QFETCH(float, emitter);
    const BipolarClipping bias = bipolarClipping(r1, r2);
    QVERIFY(near(bias.baseVoltage, base, 1e-4f));
    QVERIFY(near(bias.emitterVoltage, emitter, 1e-4f));
}

// The warnings come from the drawn trace: 38k over 10k puts the base at 2.50V, and the trace's
// bottoms are cut at the axis, which the emitter's 1.90V gave no warning for.
void TestBipolarTransistorsCalculations::clippingWarningsFromTrace_data() {
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<bool>("positive");
    QTest::newRow("38k/10k: bottoms cut") << 38000.0f << 10000.0f << true << false;
    QTest::newRow("defaults: bottoms cut") << 180000.0f << 22000.0f << true << false;
    QTest::newRow("equal: nothing cut") << 4700.0f << 4700.0f << false << false;
    QTest::newRow("swapped: tops cut") << 22000.0f << 180000.0f << false << true;
}

void TestBipolarTransistorsCalculations::clippingWarningsFromTrace() {
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(bool, negative);
    QFETCH(bool, positive);
    const BipolarClipping bias = bipolarClipping(r1, r2);
    bool bottomsCut = false;
    bool topsCut = false;
    for (int degrees = 1; degrees <= BipolarClippingTraceDegrees; ++degrees) {
        const float signal = bipolarClippingSignal(degrees);
        const float drawn = bipolarClippedOffset(signal, bias.baseVoltage);
        bottomsCut = bottomsCut || drawn < signal - 4 * bias.baseVoltage;
        topsCut = topsCut || drawn > signal - 4 * bias.baseVoltage;
    }
    QCOMPARE(bottomsCut, negative);
    QCOMPARE(topsCut, positive);
    QCOMPARE(bias.negativePeaksClipped, negative);
    QCOMPARE(bias.positivePeaksClipped, positive);
}

void TestBipolarTransistorsCalculations::clippedOutputStaysBetweenItsLimits() {
    // Low bias: the negative half is cut at the axis.
    QCOMPARE(bipolarClippedOffset(12, 1.30693f), 0.0f);
    QVERIFY(near(bipolarClippedOffset(-12, 1.30693f), -17.22772f, 1e-5f));
    // High bias: the positive half is cut 45 units above the axis.
    QCOMPARE(bipolarClippedOffset(-12, 10.69f), -45.0f);
    // Centred bias: nothing is cut.
    QCOMPARE(bipolarClippedOffset(12, 6), -12.0f);
    QCOMPARE(bipolarClippedOffset(-12, 6), -36.0f);
}

void TestBipolarTransistorsCalculations::loadLineDesign_data() {
    QTest::addColumn<float>("vcc");
    QTest::addColumn<float>("ie");
    QTest::addColumn<bool>("ac");
    QTest::addColumn<QString>("vceLine");
    QTest::addColumn<QString>("slopeLine");
    QTest::addColumn<float>("rc");
    QTest::addColumn<float>("ieUsed");
    QTest::newRow("dc defaults") << 12.0f << 0.05f << false << "VCE = 8.396 - 1.802 = 6.59 = 6.59V"
                                 << "DC Slope = 1/73.543 + 36.036 = 0.00913A/V = 9.13 mA/V"
                                 << 73.54f << 0.05f;
    QTest::newRow("ac defaults") << 12.0f << 0.05f << true << "VCE = 8.396 - 1.802 = 6.59 = 6.59V"
                                 << "AC Slope = 1/73.5429 = 0.0136A/V = 13.60 mA/V" << 73.54f
                                 << 0.05f;
    QTest::newRow("no current raised to 1 mA")
        << 12.0f << 0.0f << false << "VCE = 8.396 - 1.802 = 6.59 = 6.59V"
        << "DC Slope = 1/3677.15 + 1801.80 = 0.000183A/V = 0.18 mA/V" << 3677.15f << 0.001f;
    // VC is larger than VCE by a place: it carries a figure more to keep VCE's last decimal.
    QTest::newRow("15 V") << 15.0f << 0.05f << false << "VCE = 10.495 - 2.252 = 8.24 = 8.24V"
                          << "DC Slope = 1/91.929 + 45.045 = 0.0073A/V = 7.30 mA/V" << 91.93f
                          << 0.05f;
    // RC and RE carry two figures more than the slope shows, and the slope is worked from them:
    // 1/85.80 is 11.655 mA/V, where the RC of 85.8001 gives 11.65.
    QTest::newRow("14 V, ac") << 14.0f << 0.05f << true << "VCE = 9.796 - 2.102 = 7.69 = 7.69V"
                              << "AC Slope = 1/85.8001 = 0.01165A/V = 11.65 mA/V" << 85.80f
                              << 0.05f;
}

void TestBipolarTransistorsCalculations::loadLineDesign() {
    QFETCH(float, vcc);
    QFETCH(float, ie);
    QFETCH(bool, ac);
    QFETCH(QString, vceLine);
    QFETCH(QString, slopeLine);
    QFETCH(float, rc);
    QFETCH(float, ieUsed);
    const BipolarLoadLine design = bipolarLoadLine(vcc, ie, ac, 0);
    QCOMPARE(bipolarVceLine(design).flattened(), vceLine);
    QCOMPARE(bipolarSlopeLine(design, ac).flattened(), slopeLine);
    QVERIFY(near(design.rc, rc, 1e-4f));
    QCOMPARE(design.emitterCurrent, ieUsed);
}

void TestBipolarTransistorsCalculations::voltageLabelSpacing_data() {
    QTest::addColumn<float>("vcc");
    QTest::addColumn<int>("spacing");
    QTest::newRow("12 V") << 12.0f << 20;
    QTest::newRow("15 V") << 15.0f << 15;
    QTest::newRow("7 V") << 7.0f << 40;
    QTest::newRow("6 V") << 6.0f << 40;
}

void TestBipolarTransistorsCalculations::voltageLabelSpacing() {
    QFETCH(float, vcc);
    QFETCH(int, spacing);
    const BipolarLoadLine design = bipolarLoadLine(vcc, 0.05f, false, 0);
    QCOMPARE(int(bipolarVoltageLabelSpacing(design.vce)), spacing);
    QCOMPARE(int(bipolarVoltageLabelSpacing(0.5f)), 0);
}

void TestBipolarTransistorsCalculations::currentGainLines() {
    const float ic = 0.0002f * BipolarCurrentGain;
    QCOMPARE(bipolarStageGainLine(ic, 0.0002f).flattened(),
             QStringLiteral("Stage Gain = 0.034/0.0002 = 170"));
    QCOMPARE(bipolarVoltageOutputLine(ic, 1500).flattened(),
             QStringLiteral("Voltage Output = 0.034 × 1500 = 51 = 51V"));
    // The product is restated with the figures of the millivolts it gives.
    QCOMPARE(bipolarVoltageOutputLine(ic, 0.4f).flattened(),
             QStringLiteral("Voltage Output = 0.034 × 0.40 = 0.0136 = 13.60mV"));
    // Ic is carried with every figure it has, and the product and its restatement are one
    // rounding of the product of the numbers printed: 63.50 = 63.50V, not 63.50 = 63.49V.
    const float ic249 = 0.000249f * BipolarCurrentGain;
    QCOMPARE(bipolarStageGainLine(ic249, 0.000249f).flattened(),
             QStringLiteral("Stage Gain = 0.04233/0.000249 = 170"));
    QCOMPARE(bipolarVoltageOutputLine(ic249, 1500).flattened(),
             QStringLiteral("Voltage Output = 0.04233 × 1500 = 63.50 = 63.50V"));
    // No base current: the gain is undefined, and the line stops there.
    QCOMPARE(bipolarStageGainLine(0, 0).text, QStringLiteral(" = undefined"));
    QVERIFY(bipolarStageGainLine(0, 0).hasFraction());
}

void TestBipolarTransistorsCalculations::pushPullPower_data() {
    QTest::addColumn<float>("vcc");
    QTest::addColumn<float>("zload");
    QTest::addColumn<float>("power");
    QTest::addColumn<QString>("supply");
    QTest::newRow("defaults") << 12.0f << 4.0f << 18.0f << "24";
    QTest::newRow("10 V into 8 ohms") << 10.0f << 8.0f << 6.25f << "20";
    // Both rails are printed with every figure the power is worked from: 0.00561, not 0.006.
    QTest::newRow("2.805 mV into 0.6354 ohms")
        << 0.002805f << 0.6354f << 6.191395e-06f << "0.00561";
    QTest::newRow("0.999 V") << 0.999f << 4.0f << 0.1247501f << "1.998";
}

void TestBipolarTransistorsCalculations::pushPullPower() {
    QFETCH(float, vcc);
    QFETCH(float, zload);
    QFETCH(float, power);
    QFETCH(QString, supply);
    QVERIFY(std::fabs(bipolarPushPullPower(vcc, zload) - power) <= 1e-6f * power);
    QCOMPARE(bipolarPushPullSupplyText(vcc), supply);
}

void TestBipolarTransistorsCalculations::powerStageAndCurve() {
    const BipolarPowerStage stage = bipolarPowerStage(12, 5, 6, 3.85f);
    QCOMPARE(stage.dcPower, 60.0f);
    QVERIFY(near(stage.acPower, 11.5485f, 1e-3f));
    QVERIFY(stage.efficiency.has_value());
    QCOMPARE(bipolarEfficiencyText(*stage.efficiency), QStringLiteral("19.24%"));
    QVERIFY(near(stage.dissipation, 23.1f, 1e-5f));
    QVERIFY(!bipolarPowerStage(0, 5, 6, 3.85f).efficiency.has_value());
    // The rms values and powers are carried with two figures more than their results show,
    // and each result is worked from them: 11.5465/12.50 × 100 is 92.37% (11.547 gave 92.376).
    const BipolarPowerStage small = bipolarPowerStage(2.5f, 5, 6, 3.85f);
    QCOMPARE(small.vceRmsCarried, QStringLiteral("4.242"));
    QCOMPARE(small.icRmsCarried, QStringLiteral("2.72195"));
    QCOMPARE(small.acPowerCarried, QStringLiteral("11.5465"));
    QCOMPARE(small.dcPowerCarried, QStringLiteral("12.50"));
    QCOMPARE(bipolarEfficiencyText(*small.efficiency), QStringLiteral("92.37%"));
    // The dissipation is the product of the entries as typed.
    QVERIFY(near(bipolarPowerStage(12, 5, 1.46f, 3.85f).dissipation, 5.621f, 1e-6f));

    const BipolarPowerCurve curve = bipolarPowerCurve(12, 60);
    QCOMPARE(curve.rowLabels.size(), 13);
    QCOMPARE(curve.rowLabels.first(), QStringLiteral("0V"));
    QCOMPARE(curve.rowLabels.last(), QStringLiteral("12V"));
    QVERIFY(!curve.values[0].has_value());
    QCOMPARE(*curve.values[1], 60.0f);
    QCOMPARE(*curve.values[2], 30.0f);
    QCOMPARE(*curve.values[12], 5.0f);
    QCOMPARE(curve.unit, QStringLiteral("A (IC)"));
    // Below half a volt the chart has one row and no value.
    const BipolarPowerCurve flat = bipolarPowerCurve(0.4f, 60);
    QCOMPARE(flat.rowLabels, QStringList{QStringLiteral("0V")});
}

void TestBipolarTransistorsCalculations::powerCurveUnits_data() {
    QTest::addColumn<float>("maxPtot");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("atOneVolt");
    QTest::newRow("watts") << 60.0f << "A (IC)" << 60.0f;
    QTest::newRow("half a watt") << 0.5f << "mA (IC)" << 500.0f;
    QTest::newRow("half a milliwatt") << 0.0005f << "µA (IC)" << 500.0f;
}

void TestBipolarTransistorsCalculations::powerCurveUnits() {
    QFETCH(float, maxPtot);
    QFETCH(QString, unit);
    QFETCH(float, atOneVolt);
    const BipolarPowerCurve curve = bipolarPowerCurve(12, maxPtot);
    QCOMPARE(curve.unit, unit);
    QVERIFY(near(*curve.values[1], atOneVolt, 1e-5f));
}

void TestBipolarTransistorsCalculations::twoStageGainIsA32BitProduct() {
    const BipolarTwoStage defaults = bipolarTwoStage(0.002f, 2, 5);
    QVERIFY(near(defaults.stage1Output, 0.004f, 1e-6f));
    QVERIFY(near(defaults.stage2Output, 0.02f, 1e-6f));
    QCOMPARE(defaults.overallGain, 10);
    // The three sine heights share 120 units, but the tallest stays 64 units high, inside
    // the picture above the line they stand on.
    QVERIFY(near(defaults.stage2Output * defaults.waveScale, 64, 1e-4f));
    QVERIFY((0.002f + defaults.stage1Output + defaults.stage2Output) * defaults.waveScale < 120);
    const BipolarTwoStage even = bipolarTwoStage(0.002f, 1, 1);
    QVERIFY(near(3 * 0.002f * even.waveScale, 120, 1e-4f));
    QCOMPARE(bipolarOverallGainLine(2, 5).flattened(),
             QStringLiteral("Overall amplifier gain = 2 × 5 = 10"));
    QCOMPARE(bipolarOverallGainLine(200, 200).flattened(),
             QStringLiteral("Overall amplifier gain = 200 × 200 = 40000"));
    QCOMPARE(bipolarTwoStage(0.002f, 32767, 32767).overallGain, 1073676289);
    QCOMPARE(bipolarTwoStage(0, 2, 5).waveScale, 0.0f);
    QVERIFY(bipolarTwoStageClippingLine(0.002f, defaults).isEmpty());
}

// No stage gives out more than the 12V supply: the first stage clips its own output, and the
// second amplifies what the first gives out, then clips too.
void TestBipolarTransistorsCalculations::outputsStayWithinTheSupply_data() {
    QTest::addColumn<float>("vin");
    QTest::addColumn<int>("gain1");
    QTest::addColumn<int>("gain2");
    QTest::addColumn<float>("stage1");
    QTest::addColumn<float>("stage2");
    QTest::addColumn<bool>("stage1Clips");
    QTest::addColumn<bool>("stage2Clips");
    QTest::newRow("defaults: 4mV, 20mV") << 0.002f << 2 << 5 << 0.004f << 0.02f << false << false;
    QTest::newRow("exactly the supply does not clip")
        << 1.2f << 2 << 5 << 2.4f << 12.0f << false << false;
    QTest::newRow("the second stage clips: 4V × 5")
        << 2.0f << 2 << 5 << 4.0f << 12.0f << false << true;
    QTest::newRow("2mV × 200 × 200: 0.4V, then 80V held to 12V")
        << 0.002f << 200 << 200 << 0.4f << 12.0f << false << true;
    QTest::newRow("the first stage clips and the second passes it on")
        << 10.0f << 2 << 1 << 12.0f << 12.0f << true << false;
}

void TestBipolarTransistorsCalculations::outputsStayWithinTheSupply() {
    QFETCH(float, vin);
    QFETCH(int, gain1);
    QFETCH(int, gain2);
    QFETCH(float, stage1);
    QFETCH(float, stage2);
    QFETCH(bool, stage1Clips);
    QFETCH(bool, stage2Clips);
    const BipolarTwoStage t =
        bipolarTwoStage(vin, static_cast<std::int16_t>(gain1), static_cast<std::int16_t>(gain2));
    QVERIFY(near(t.stage1Output, stage1, 1e-6f));
    QVERIFY(near(t.stage2Output, stage2, 1e-6f));
    QCOMPARE(t.stage1Clips, stage1Clips);
    QCOMPARE(t.stage2Clips, stage2Clips);
    QCOMPARE(bipolarTwoStageClippingLine(vin, t).isEmpty(), !stage1Clips && !stage2Clips);
}

// A stage's output across its load is held within the supply, with its sign.
void TestBipolarTransistorsCalculations::theLoadVoltageClipsAtTheSupply() {
    QCOMPARE(bipolarOutputWithinSupply(5.1), 5.1);
    QCOMPARE(bipolarOutputWithinSupply(12.0), 12.0);
    QCOMPARE(bipolarOutputWithinSupply(51.0), 12.0);
    QCOMPARE(bipolarOutputWithinSupply(3.4e28), 12.0);
    QCOMPARE(bipolarOutputWithinSupply(-51.0), -12.0);
    QVERIFY(!bipolarOutputClips(12.0));
    QVERIFY(bipolarOutputClips(12.001));
    QCOMPARE(bipolarClippingText(51.0),
             QStringLiteral("51V is more than the 12V supply: the output clips at 12V."));
}

void TestBipolarTransistorsCalculations::cascadeAnalysisDefaults() {
    const BipolarCascade c = bipolarCascade({});
    QVERIFY(near(c.Ai2, 45.333f, 1e-4f));
    QVERIFY(near(c.Ri2, 2.2867E+05f, 1e-4f));
    QVERIFY(near(c.Av2, 0.99125f, 1e-4f));
    QVERIFY(near(c.RL1, 995.65f, 1e-4f));
    QVERIFY(near(c.Ai1, -48.786f, 1e-4f));
    QVERIFY(near(c.Ri1, 1951.43f, 1e-4f));
    QVERIFY(near(c.Av1, -24.891f, 1e-4f));
    QVERIFY(near(c.Yo1, 0.0000083333f, 1e-4f));
    QVERIFY(near(c.Ro1, 120000, 1e-4f));
    QVERIFY(near(c.Zo1, 991.74f, 1e-4f));
    QVERIFY(near(c.V2, -0.049782f, 1e-4f));
    QVERIFY(near(c.Yo2, 0.017072f, 1e-3f));
    QVERIFY(near(c.Ro2, 58.576f, 1e-3f));
    QVERIFY(near(c.Zo2, 57.897f, 1e-3f));
    QVERIFY(near(c.Ai, -9.6297f, 1e-4f));
    QVERIFY(near(c.Av, -24.673f, 1e-4f));
    QVERIFY(near(c.V3, -0.049347f, 1e-4f));
    // Changing TR1's gain leaves TR2's quantities as they were.
    BipolarCascadeInputs in;
    in.T1Hfe = 100;
    const BipolarCascade changed = bipolarCascade(in);
    QCOMPARE(changed.Ai2, c.Ai2);
    QCOMPARE(changed.RL1, c.RL1);
    QVERIFY(changed.Ai1 != c.Ai1 && changed.V3 != c.V3);
}

void TestBipolarTransistorsCalculations::cascadeCarriesOnPastADivisionByZero() {
    BipolarCascadeInputs in;
    in.T1Hoe = 0;
    in.T1Hre = 0;
    const BipolarCascade c = bipolarCascade(in);
    QCOMPARE(c.Yo1, 0.0f);
    QVERIFY(std::isinf(c.Ro1));
    const QList<BipolarPrintedLine> lines = bipolarCascadeLines(in, c, 1);
    const QString page = lines[5].flattened() + QLatin1Char(' ') + lines[6].flattened();
    QVERIFY2(page.contains(QStringLiteral("undefined")), qPrintable(page));
    for (int p = 0; p < 4; ++p) {
        for (const BipolarPrintedLine& line : bipolarCascadeLines(in, c, p)) {
            const QString text = line.flattened();
            QVERIFY2(!text.contains(QStringLiteral("inf")) && !text.contains(QStringLiteral("nan")),
                     qPrintable(text));
        }
    }
}

// TR1's output resistance keeps its sign; with no output admittance Rc alone is the output
// impedance; and a page says in words what an admittance of 0 or below does.
// (A fraction's line reads "numerator/denominator" then its result after two blanks.)
void TestBipolarTransistorsCalculations::cascadeOutputImpedance_data() {
    QTest::addColumn<float>("hfe");
    QTest::addColumn<float>("hre");
    QTest::addColumn<float>("hoe");
    QTest::addColumn<QString>("outputResistance");
    QTest::addColumn<QString>("outputImpedance");
    QTest::addColumn<QString>("note");
    QTest::newRow("defaults") << 50.0f << 0.001f << 2.5e-5f << "= 120000 = 120k"
                              << "Output Impedance Zo = 1000 × 120000/1000 + 120000  = 991.74 = "
                                 "991.74R"
                              << QString();
    QTest::newRow("hfe 100: negative, Zo above Rc")
        << 100.0f << 0.001f << 2.5e-5f << "= (-120000) = -120k"
        << "Output Impedance Zo = 1000 × (-120000)/1000 + (-120000)  = 1008.40 = 1.01k"
        << "These h-parameters give a negative output resistance, so Zo exceeds Rc.";
    QTest::newRow("hre 0, hoe 0: no output admittance")
        << 50.0f << 0.0f << 0.0f << "= undefined"
        << "Output Impedance Zo = Rc = 1000 = 1k"
        << "With Yo = 0 the output resistance has no finite value, so Zo = Rc.";
    QTest::newRow("hfe 200, hre 0.1: negative and below Rc")
        << 200.0f << 0.1f << 2.5e-5f << "= (-150.56) = -150.56R"
        << "Output Impedance Zo = 1000 × (-150.565)/1000 + (-150.565)  = (-177.25) = -177.25R"
        << "These h-parameters give a negative output resistance no larger than Rc: the stage "
           "has no stable output impedance.";
}

void TestBipolarTransistorsCalculations::cascadeOutputImpedance() {
    QFETCH(float, hfe);
    QFETCH(float, hre);
    QFETCH(float, hoe);
    QFETCH(QString, outputResistance);
    QFETCH(QString, outputImpedance);
    QFETCH(QString, note);
    BipolarCascadeInputs in;
    in.T1Hfe = hfe;
    in.T1Hre = hre;
    in.T1Hoe = hoe;
    const BipolarCascade c = bipolarCascade(in);
    const QList<BipolarPrintedLine> lines = bipolarCascadeLines(in, c, 1);
    QCOMPARE(lines[5].result.trimmed(), outputResistance);
    QCOMPARE(lines[6].flattened(), outputImpedance);
    QCOMPARE(lines.size(), note.isEmpty() ? 7 : 8);
    if (!note.isEmpty())
        QCOMPARE(lines[7].flattened(), note);
    // TR2 works from TR1's output impedance: it stays defined.
    QVERIFY(std::isfinite(c.V3));
}

void TestBipolarTransistorsCalculations::cascadeSecondStageWithoutOutputAdmittance() {
    BipolarCascadeInputs in;
    in.T2Hoc = 0;
    in.T2Hrc = 0;
    const BipolarCascade c = bipolarCascade(in);
    const QList<BipolarPrintedLine> lines = bipolarCascadeLines(in, c, 3);
    QCOMPARE(lines[1].result.trimmed(), QStringLiteral("= undefined"));
    QCOMPARE(lines[2].flattened(), QStringLiteral("Output impedance Z = Re = 5000 = 5k"));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[5].flattened(),
             QStringLiteral("With Yo = 0 the output resistance has no finite value, so Z = Re."));
}

void TestBipolarTransistorsCalculations::cascadeCalculationLines() {
    const BipolarCascadeInputs in;
    const BipolarCascade c = bipolarCascade(in);
    const QList<BipolarPrintedLine> page0 = bipolarCascadeLines(in, c, 0);
    QCOMPARE(page0.size(), 3);
    // The gains and V2, carried from earlier steps, hold each product to its printed result.
    QCOMPARE(page0[0].flattened(),
             QStringLiteral("V2 = 0.002 × (-24.8911) = (-0.04978) = -49.78mV"));
    QCOMPARE(page0[1].flattened(),
             QStringLiteral("V3 = (-0.0497822) × 0.991254 = (-0.04935) = -49.35mV"));
    QCOMPARE(page0[2].flattened(),
             QStringLiteral("or V3 = 0.002 × (-24.8911) × 0.991254 = (-0.04935) = -49.35mV"));
    const QList<BipolarPrintedLine> page1 = bipolarCascadeLines(in, c, 1);
    QCOMPARE(page1.size(), 7);
    QCOMPARE(page1[1].formula.numerator, QStringLiteral("(-50)"));
    QVERIFY2(page1[4].flattened().contains(QStringLiteral("= 0.000008333333 = 8.33µA/V")),
             qPrintable(page1[4].flattened()));
    QCOMPARE(bipolarCascadeLines(in, c, 2).size(), 3);
    const QList<BipolarPrintedLine> page3 = bipolarCascadeLines(in, c, 3);
    QCOMPARE(page3.size(), 5);
    // TR2's output admittance restated, then carried into 1/Yo, with the figures Ro needs.
    QVERIFY2(page3[0].flattened().endsWith(QStringLiteral("= 0.01707 = 17.07mA/V")),
             qPrintable(page3[0].flattened()));
    QCOMPARE(page3[1].flattened(),
             QStringLiteral("Output Resistance Ro = 1/0.0170720  = 58.58 = 58.58R"));
    QVERIFY(bipolarCascadeLines(in, c, 4).isEmpty());
}

// Each quantity is carried into the later steps with six figures and each step is worked from
// the quantities as printed there: Ri2 is 2000 + 1 × 45.3333 × 5000 (it read 228.67k beside
// 45.33, which gives 228650), and TR1's output admittance with a tiny Rs is worked in double,
// not left with a Single's cancellation error (1.091394E-11 for 1.25E-11).
void TestBipolarTransistorsCalculations::cascadeStepsWorkFromTheirPrintedOperands_data() {
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("rs");
    QTest::addColumn<float>("rc1");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("defaults: TR2's input impedance")
        << 0.002f << 1000.0f << 1000.0f << 2 << 1
        << "Input impedance Ri = 2000 + 1 × 45.3333 × 5000 = 228667R = 228.67k";
    QTest::newRow("Rc1 1: V2") << 0.002f << 1000.0f << 1.0f << 0 << 0
                               << "V2 = 0.002 × (-0.0249999) = (-0.0000499998) = -50µV";
    QTest::newRow("Rc1 1: V3 in one line")
        << 0.002f << 1000.0f << 1.0f << 0 << 2
        << "or V3 = 0.002 × (-0.0249999) × 0.991254 = (-0.0000495625) = -49.56µV";
    QTest::newRow("V1 40000: V3") << 40000.0f << 1000.0f << 1000.0f << 0 << 1
                                  << "V3 = (-995644) × 0.991254 = (-986936.10) = -986.94kV";
    QTest::newRow("Rs 0.001: TR1's output admittance")
        << 0.002f << 0.001f << 1000.0f << 1 << 4
        << "Output admittance Yo = 0.000025 -  50 × 0.001/2000 + 0.001  = 1.249999E-11 = "
           "12.50pA/V";
    QTest::newRow("Rc1 1M: TR1's input impedance")
        << 0.002f << 1000.0f << 1000000.0f << 1 << 2
        << "TR1 input impedance Ri = 2000 + 0.001 × (-8.84527) × 186109.50 = 353.81R";
}

void TestBipolarTransistorsCalculations::cascadeStepsWorkFromTheirPrintedOperands() {
    QFETCH(float, v1);
    QFETCH(float, rs);
    QFETCH(float, rc1);
    QFETCH(int, page);
    QFETCH(int, line);
    BipolarCascadeInputs in;
    in.V1 = v1;
    in.Rs = rs;
    in.Rc1 = rc1;
    QTEST(bipolarCascadeLines(in, bipolarCascade(in), page)[line].flattened(), "text");
}

void TestBipolarTransistorsCalculations::couplingCapacitors() {
    const BipolarCoupling k = bipolarCoupling(50, 100000, 15000, 5600, 1000);
    QVERIFY(near(k.inputResistance, 928.79f, 1e-4f));
    QVERIFY(near(k.inputCapacitor, 0.000003427f, 1e-3f));
    QVERIFY(near(k.outputCapacitor, 5.6841E-07f, 1e-4f));
    QVERIFY(near(k.inputCheck, k.inputResistance, 1e-4f));
    QVERIFY(near(k.outputCheck, 5600, 1e-4f));
    // Twice the frequency halves both capacitors.
    const BipolarCoupling doubled = bipolarCoupling(100, 100000, 15000, 5600, 1000);
    QVERIFY(near(doubled.inputCapacitor, k.inputCapacitor / 2, 1e-5f));
    QVERIFY(near(doubled.outputCapacitor, k.outputCapacitor / 2, 1e-5f));
    // 1E+30 Hz into 1E+30 ohms asks for a capacitor below a Single's range: it is still a
    // number, and its check gives Rc back rather than "undefined".
    const BipolarCoupling tiny = bipolarCoupling(1E30f, 100000, 15000, 1E30f, 1000);
    QCOMPARE(FormatCapacitance(tiny.outputCapacitor), QStringLiteral("1.591549E-61F"));
    QCOMPARE(bipolarCouplingDenominator(1E30f, tiny.outputCapacitorCarried),
             QStringLiteral("2 × π × 1E+30 × 1.591549E-61"));
    QCOMPARE(FormatResistance(tiny.outputCheck), QStringLiteral("1E+30R"));
}

// Each capacitor and check is worked, with π in full, from the operand its line carries: with
// 3.14 printed, or Cin carried as 0.000003427137, the check of Cin came to 928.67, not 928.79.
void TestBipolarTransistorsCalculations::couplingLinesWorkFromTheirCarriedOperands_data() {
    QTest::addColumn<float>("fc");
    QTest::addColumn<float>("re");
    QTest::addColumn<QString>("inputDenominator");
    QTest::addColumn<QString>("inputCapacitor");
    QTest::addColumn<QString>("inputCheckDenominator");
    QTest::addColumn<QString>("inputCheck");
    QTest::newRow("defaults") << 50.0f << 1000.0f << "2 × π × 50 × 928.79"
                              << "3.43µF"
                              << "2 × π × 50 × 0.000003427146"
                              << "928.79R";
    QTest::newRow("1 Hz") << 1.0f << 1000.0f << "2 × π × 1 × 928.793"
                          << "171.36µF"
                          << "2 × π × 1 × 0.0001713567"
                          << "928.79R";
    QTest::newRow("Re 40k") << 50.0f << 40000.0f << "2 × π × 50 × 9836.07"
                            << "323.61nF"
                            << "2 × π × 50 × 3.236149E-07"
                            << "9.84k";
}

void TestBipolarTransistorsCalculations::couplingLinesWorkFromTheirCarriedOperands() {
    QFETCH(float, fc);
    QFETCH(float, re);
    const BipolarCoupling k = bipolarCoupling(fc, 100000, 15000, 5600, re);
    QTEST(bipolarCouplingDenominator(fc, k.inputResistanceCarried), "inputDenominator");
    QTEST(FormatCapacitance(k.inputCapacitor), "inputCapacitor");
    QTEST(bipolarCouplingDenominator(fc, k.inputCapacitorCarried), "inputCheckDenominator");
    QTEST(FormatResistance(k.inputCheck), "inputCheck");
    // The check is the quotient of the printed numbers.
    const double worked = 1 / (2 * std::numbers::pi * fc * ValueAsPrinted(k.inputCapacitorCarried));
    QVERIFY(std::fabs(worked - k.inputCheck) <= 1e-6 * worked);
}

QTEST_APPLESS_MAIN(TestBipolarTransistorsCalculations)
#include "tst_bipolar_transistors_calculations.moc"
