// The transistor theory models: the bias steps, the configuration gains with a zero current,
// the operating point and its saturation, the switch, the amplifier stages and the h-parameter
// models.
#include "common/format/unit_format.h"
#include "topics/semiconductor_devices/transistor_theory_calculations.h"

#include <QTest>
#include <cmath>

namespace {

// The margin scales with the expected value: 750 at 1e-3 allows 0.75 either side. An expected 0
// leaves no margin, so the operating point test uses an absolute one, and an infinite or NaN
// result needs std::isinf or std::isnan instead.
bool near(double actual, double expected, double relative = 1e-3) {
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot named with _data fills the table for
// the test of the same name, which then runs once per row. The class holds no fields, so nothing
// passes from one test to the next.
class TestTransistorTheoryCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void principleCurrents_data();
    void principleCurrents();
    void configurationGains();
    void operatingPoint_data();
    void operatingPoint();
    void switchStates();
    void signalOutput_data();
    void signalOutput();
    void amplifierDesign();
    void reactances();
    void reactanceLinesCarryTheAngularFrequency_data();
    void reactanceLinesCarryTheAngularFrequency();
    void hybridLinesTakeEntriesAsTyped();
    void hParametersAndModels();
    void extremeEntriesGiveNumbers_data();
    void extremeEntriesGiveNumbers();
    void operatingLinesCarryEntriesAndCurrentsInFull_data();
    void operatingLinesCarryEntriesAndCurrentsInFull();
    void workedLines();
    void amplifierLinesHoldFromTheirPrintedNumbers_data();
    void amplifierLinesHoldFromTheirPrintedNumbers();
};

// The base current is 2% of the collector's as written: the lines show a single residue
// (0.00008), not Single arithmetic's 0.00008000001.
void TestTransistorTheoryCalculations::principleCurrents_data() {
    // QFETCH looks a column up by name and type, and the values streamed into a row must match the
    // column types in order. Hence the f on the currents: a plain 0.002 is a double and would not
    // fit a float column.
    QTest::addColumn<int>("level");
    QTest::addColumn<float>("collector");
    QTest::addColumn<QString>("emitterLine");
    // The collector current is 0.002 A times the level, but level 0 gives the current of level 1
    // and not zero.
    QTest::newRow("level 0 as level 1") << 0 << 0.002f << "IE = 0.002 + 0.00004 = 0.00204A = 2.04mA";
    QTest::newRow("level 1") << 1 << 0.002f << "IE = 0.002 + 0.00004 = 0.00204A = 2.04mA";
    QTest::newRow("level 2") << 2 << 0.004f << "IE = 0.004 + 0.00008 = 0.00408A = 4.08mA";
    QTest::newRow("level 5") << 5 << 0.01f << "IE = 0.01 + 0.0002 = 0.0102A = 10.20mA";
    QTest::newRow("level 11, the top")
        << 11 << 0.022f << "IE = 0.022 + 0.00044 = 0.02244A = 22.44mA";
}

void TestTransistorTheoryCalculations::principleCurrents() {
    QFETCH(int, level);
    QFETCH(float, collector);
    QFETCH(QString, emitterLine);
    // The table holds int because a bare literal is one; the calculation takes 16 bits, so the
    // cast narrows it here.
    const TransistorCurrents c = transistorPrincipleCurrents(static_cast<std::int16_t>(level));
    QVERIFY(near(c.collector, collector));
    QVERIFY(near(c.base, collector * 0.02));
    QVERIFY(near(c.emitter, collector * 1.02));
    QCOMPARE(transistorPrincipleLines(c).first().text, emitterLine);
    // The clamp keeps 0 as a level of its own, although its currents equal those of level 1. These
    // two checks do not depend on the row and are simply repeated with it.
    QCOMPARE(transistorClampedBiasLevel(12), std::int16_t(11));
    QCOMPARE(transistorClampedBiasLevel(-1), std::int16_t(0));
}

void TestTransistorTheoryCalculations::configurationGains() {
    // With IB = 10µA and IC = 1mA, IE is their sum, 1.01mA. The gains follow as IC/IB = 100, IC/IE
    // = 0.990099 and IE/IB = 101.
    const TransistorConfigurationGains g = transistorConfigurationGains(1e-5f, 0.001f);
    QVERIFY(near(g.emitterCurrent, 0.00101));
    QVERIFY(near(g.commonEmitter, 100));
    QVERIFY(near(g.commonBase, 0.990099));
    QVERIFY(near(g.commonCollector, 101));
    // A zero base current makes the two gains that divide by it infinite, not stale.
    const TransistorConfigurationGains zero = transistorConfigurationGains(0, 0.001f);
    QVERIFY(std::isinf(zero.commonEmitter) && std::isinf(zero.commonCollector));
    // Without base current the emitter carries just the collector current, so IC/IE is 1.
    QCOMPARE(zero.commonBase, 1.0f);
    // 0/0 is NaN, which compares unequal even to itself, so it has to be tested with std::isnan.
    QVERIFY(std::isnan(transistorConfigurationGains(0, 0).commonEmitter));
}

void TestTransistorTheoryCalculations::operatingPoint_data() {
    QTest::addColumn<float>("baseResistor");
    QTest::addColumn<float>("collectorResistor");
    QTest::addColumn<double>("collectorVoltage");
    QTest::addColumn<bool>("saturated");
    // IB = (1.5 - 0.6)/100000 = 9µA and IC = 100 × IB = 900µA, which drops 2.97 V across 3300
    // ohms: 10.5 - 2.97 = 7.53 V.
    QTest::newRow("defaults") << 100000.0f << 3300.0f << 7.53 << false;
    QTest::newRow("Rc 20k saturates: 525µA") << 100000.0f << 20000.0f << 0.0 << true;
    // IB × 100 would be 90 A here, far above the 10.5/3300 = 3.18mA that Rc lets through.
    QTest::newRow("Rb 1R saturates: 3.18mA") << 1.0f << 3300.0f << 0.0 << true;
    // IB = 0.9/90000 = 10µA asks for 1mA, and 10.5/10500 allows that same 1mA. Saturation
    // therefore needs a demand above the limit, not one equal to it, although the collector
    // voltage is 0 either way.
    QTest::newRow("exactly 0 V is not saturated") << 90000.0f << 10500.0f << 0.0 << false;
}

void TestTransistorTheoryCalculations::operatingPoint() {
    QFETCH(float, baseResistor);
    QFETCH(float, collectorResistor);
    QFETCH(double, collectorVoltage);
    QFETCH(bool, saturated);
    const TransistorOperatingPoint p = transistorOperatingPoint(baseResistor, collectorResistor);
    QCOMPARE(p.saturated, saturated);
    // An absolute margin of 1mV, because three rows expect 0 V, where a relative margin would
    // shrink to nothing. The message shows the voltage found.
    QVERIFY2(std::fabs(p.collectorVoltage - collectorVoltage) < 1e-3,
             qPrintable(QString::number(p.collectorVoltage)));
    // Saturated, Rc alone sets the current: 10.5V over it, not IB × 100.
    QVERIFY(near(p.collectorCurrent, saturated ? 10.5f / collectorResistor : p.baseCurrent * 100));
}

void TestTransistorTheoryCalculations::switchStates() {
    const TransistorSwitchState on = transistorSwitchState(true);
    QVERIFY(near(on.baseCurrent, 0.0019));
    // The 260 ohms are the 250 and 10 of the worked line in series; the collector voltage is what
    // the 10 ohms drop, 0.04615 × 10 = 0.4615 V.
    QVERIFY(near(on.collectorCurrent, 12.0 / 260));
    QVERIFY(near(on.collectorVoltage, 0.4615));
    const TransistorSwitchState off = transistorSwitchState(false);
    QCOMPARE(off.baseCurrent, 0.0f);
    QVERIFY(near(off.collectorCurrent, 1.2e-6));
    // The leakage of 1.2µA drops 0.0003 V over 250 ohms. The usual 1e-3 would allow 0.012 V and
    // accept a plain 12 V, so the margin is tightened to 1e-6, about 0.000012 V.
    QVERIFY(near(off.collectorVoltage, 11.9997, 1e-6));
}

void TestTransistorTheoryCalculations::signalOutput_data() {
    QTest::addColumn<float>("input");
    QTest::addColumn<int>("gain");
    QTest::addColumn<float>("output");
    QTest::addColumn<bool>("distorted");
    // 0.15 × 100 = 15 V exceeds the 12 V supply, so the output stops at 12 and is marked
    // distorted.
    QTest::newRow("defaults are held at 12 V") << 0.15f << 100 << 12.0f << true;
    // Reaching the supply is not enough to count as distorted; the product has to exceed it.
    QTest::newRow("exactly 12 V is not distorted") << 0.12f << 100 << 12.0f << false;
    QTest::newRow("gain 0") << 0.15f << 0 << 0.0f << false;
    QTest::newRow("small signal") << 0.05f << 100 << 5.0f << false;
}

void TestTransistorTheoryCalculations::signalOutput() {
    QFETCH(float, input);
    QFETCH(int, gain);
    QFETCH(float, output);
    QFETCH(bool, distorted);
    const TransistorSignalOutput s = transistorSignalOutput(input, static_cast<std::int16_t>(gain));
    QCOMPARE(s.output, output);
    QCOMPARE(s.distorted, distorted);
}

void TestTransistorTheoryCalculations::amplifierDesign() {
    // The design is a chain: VE = 12/6.66 = 1.8018, RE = VE/0.005 = 360.4, VB = VE + 0.6 = 2.4018
    // and IB = 2% of 5mA = 0.1mA. An error in VE shows up in the base voltage and both bias
    // resistors as well.
    const TransistorAmplifierDesign d = transistorAmplifierDesign(12, 0.005f);
    QVERIFY(near(d.collectorVoltage, 8.396));
    QVERIFY(near(d.emitterVoltage, 1.8018));
    QVERIFY(near(d.collectorEmitterVoltage, 6.595));
    QVERIFY(near(d.collectorResistor, 735.4));
    QVERIFY(near(d.emitterResistor, 360.4));
    QVERIFY(near(d.baseVoltage, 2.4018));
    QVERIFY(near(d.baseCurrent, 1e-4));
    // R1 carries 11 times the base current and R2 10 times: (12 - 2.4018)/0.0011 = 8725.6 and
    // 2.4018/0.001 = 2401.8.
    QVERIFY(near(d.biasResistor1, 8725.6));
    QVERIFY(near(d.biasResistor2, 2401.8));
    // Below the least supply and current the stage is designed at 6 V and 1 mA.
    const TransistorAmplifierDesign low = transistorAmplifierDesign(3, 0.0005f);
    // The design returns the supply and current it was worked with, not those entered, so lines
    // built from it quote the raised values.
    QCOMPARE(low.supply, 6.0f);
    QCOMPARE(low.emitterCurrent, 0.001f);
}

void TestTransistorTheoryCalculations::reactances() {
    const TransistorReactances r = transistorReactances(3000, 1e-6f, 1e-5f, 1e-4f);
    // w is 2 × 3.14 × 3000 = 18840. With the full π it would be 18849.6, which this margin would
    // also accept; it is the printed lines tested below that pin the 3.14.
    QVERIFY(near(r.angularFrequency, 18840));
    QVERIFY(near(r.input, 53.08));
    QVERIFY(near(r.output, 5.308));
    QVERIFY(near(r.emitter, 0.5308));
}

// w is carried with every figure it is worked with, so that each quotient works out as
// printed: at 0.001 Hz 1/(0.00628 × 0.000001), not 1/(0.006 × 0.000001), which is 166.67M. Each
// capacitance is carried as typed: 2200µF is 0.0022 F, where three decimals (0.002) give
// 1/(18840 × 0.002) = 0.0265, not the 0.024 printed.
void TestTransistorTheoryCalculations::reactanceLinesCarryTheAngularFrequency_data() {
    QTest::addColumn<float>("frequency");
    QTest::addColumn<float>("emitter");
    // An index into the list of worked lines: 0 is w, 1 the input capacitor, 2 the output
    // capacitor and 3 the emitter capacitor.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // The flattened text writes a fraction without brackets, so read this as 1/(18840 × 0.000001).
    // The same holds for the other quotients expected in these tests.
    QTest::newRow("defaults: Xc in")
        << 3000.0f << 1e-4f << 1 << "Xc in = 1/18840 × 0.000001 = 53.08 = 53.08R";
    QTest::newRow("0.001 Hz: Xc in")
        << 0.001f << 1e-4f << 1 << "Xc in = 1/0.00628 × 0.000001 = 159235700 = 159.24M";
    QTest::newRow("0.001 Hz: Xce")
        << 0.001f << 1e-4f << 3 << "Xce = 1/0.00628 × 0.0001 = 1592357 = 1.59M";
    QTest::newRow("0.02 Hz: Xc out")
        << 0.02f << 1e-4f << 2 << "Xc out = 1/0.1256 × 0.00001 = 796178.40 = 796.18k";
    QTest::newRow("2200µF: Xce") << 3000.0f << 0.0022f << 3
                                 << "Xce = 1/18840 × 0.0022 = 0.0241 = 0.0241R";
    // Below 0.1R the resistance shows three figures, and so does the quotient before it.
    QTest::newRow("40 kHz: Xce below 0.1R")
        << 40000.0f << 1e-4f << 3 << "Xce = 1/251200 × 0.0001 = 0.0398 = 0.0398R";
    // Cutting w to 62.77 would make the quotient 159.31, not the 159.32 printed, so the row fails
    // if w loses its last figures.
    QTest::newRow("9.995 Hz: w with its figures")
        << 9.995f << 1e-4f << 3 << "Xce = 1/62.7686 × 0.0001 = 159.32 = 159.32R";
    // A frequency rounded to 1.00 would make the product 6.28; 0.999 gives 6.27.
    QTest::newRow("0.999 Hz: the frequency as typed")
        << 0.999f << 1e-4f << 0 << "w = 2 × 3.14 × 0.999 = 6.27";
}

// The hybrid model's quotients take their entries as typed: 0.0494/1.01 worked out to 0.0489
// beside an Rout of 0.0492R.
void TestTransistorTheoryCalculations::hybridLinesTakeEntriesAsTyped() {
    const TransistorHParameters h = transistorHParameters(0.002464f, 0.04944f, 0.0007423f, 1.005f);
    const TransistorHybridCircuit c =
        transistorHybridCircuit(0.002464f, 0.04944f, 0.0007423f, 1.005f);
    // The entries are passed along with the results worked from them, since a line prints both.
    // All three calls must get the same four numbers, or a line would show a quotient that its own
    // figures do not give.
    const QList<WorkedLine> lines =
        transistorHybridLines(0.002464f, 0.04944f, 0.0007423f, 1.005f, h, c);
    QCOMPARE(lines[2].flattened(), QStringLiteral("Rsub(out) = 0.04944/1.005 = 0.0492R"));
    QCOMPARE(lines[4].flattened(), QStringLiteral("Voltage Gain = 0.04944/0.002464 = 20.06"));
}

void TestTransistorTheoryCalculations::reactanceLinesCarryTheAngularFrequency() {
    QFETCH(float, frequency);
    QFETCH(float, emitter);
    QFETCH(int, line);
    QFETCH(QString, text);
    const TransistorReactances r = transistorReactances(frequency, 1e-6f, 1e-5f, emitter);
    QCOMPARE(transistorReactanceLines(frequency, 1e-6f, 1e-5f, emitter, r)[line].flattened(), text);
}

// The base resistor and input are printed as typed and each current is carried with every
// figure a Single shows: 0.999 ohms read 1 beside 900.90mA, and 0.0589 V read 0.059.
void TestTransistorTheoryCalculations::operatingLinesCarryEntriesAndCurrentsInFull_data() {
    QTest::addColumn<float>("baseResistor");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // Read as (1.50 - 0.6)/0.999 = 0.9009.
    QTest::newRow("0.999 ohms: IB")
        << 0.999f << 0 << "Base current IB = 1.50 - 0.6/0.999 = 0.9009A = 900.90mA";
    // Saturated: Rc sets IC, and VC is 0.
    QTest::newRow("0.999 ohms: IC")
        << 0.999f << 1
        << "Collector current IC = 10.5/3300 = 0.00318A = 3.18mA (transistor saturated)";
    // IB × 100 is about 90mA against the 3.18mA allowed, so the line states the zero voltage
    // without a subtraction.
    QTest::newRow("999 ohms: VC") << 999.0f << 2
                                  << "Collector voltage = 0µV (transistor saturated)";
    // 900µA is below the 3.18mA limit, so the line shows the product IB × 100 rather than the
    // quotient over Rc.
    QTest::newRow("100k: IC in the active region")
        << 100000.0f << 1 << "Collector current IC = 0.000009 × 100 = 0.0009A = 900µA";
}

void TestTransistorTheoryCalculations::operatingLinesCarryEntriesAndCurrentsInFull() {
    QFETCH(float, baseResistor);
    QFETCH(int, line);
    const TransistorOperatingPoint p = transistorOperatingPoint(baseResistor, 3300);
    // QTEST compares with the current row's "text" column directly, which is why that column is
    // not fetched above.
    QTEST(transistorOperatingPointLines(baseResistor, 3300, p)[line].flattened(), "text");
    QCOMPARE(
        transistorSignalLine(0.0589f, 100, transistorSignalOutput(0.0589f, 100).output).flattened(),
        QStringLiteral("Output amplitude = 0.0589 × 100 = 5.89 = 5.89V"));
    // The product with the figures of the voltage it restates: "= 0.50 = 499mV" was no step.
    QCOMPARE(transistorSignalLine(0.00499f, 100, transistorSignalOutput(0.00499f, 100).output).text,
             QStringLiteral("Output amplitude = 0.00499 × 100 = 0.499 = 499mV"));
}

void TestTransistorTheoryCalculations::hParametersAndModels() {
    // The four parameters are plain quotients of the entries: 1.5/0.002 = 750, 0.005/0.002 = 2.5,
    // 0.005/12 = 0.00041667 and 1.5/12 = 0.125.
    const TransistorHParameters h = transistorHParameters(1.5f, 12, 0.002f, 0.005f);
    QVERIFY(near(h.input, 750));
    QVERIFY(near(h.forward, 2.5));
    QVERIFY(near(h.output, 0.00041667));
    QVERIFY(near(h.reverse, 0.125));
    // The hybrid circuit multiplies the parameters back by the entries, so it returns the input
    // voltage, 0.125 × 12 = 1.5, and the output current, 2.5 × 0.002 = 0.005.
    const TransistorHybridCircuit c = transistorHybridCircuit(1.5f, 12, 0.002f, 0.005f);
    QVERIFY(near(c.feedbackVoltage, 1.5));
    QVERIFY(near(c.controlledCurrent, 0.005));
    QVERIFY(near(c.outputResistance, 2400));
    QVERIFY(near(c.voltageGain, 8));
    // 56000, 12000 and the input's 750 ohms in parallel make 697.1, and 2400 beside the 2200 load
    // makes 1147.8. The current gain is the load's share of the forward gain: 2.5 × 2400/4600 =
    // 1.304.
    const TransistorEquivalentCircuit e = transistorEquivalentCircuit(h, 56000, 12000, 2200);
    QVERIFY(near(e.outputResistance, 2400));
    QVERIFY(near(e.inputResistance, 697.1));
    QVERIFY(near(e.effectiveLoad, 1147.8));
    QVERIFY(near(e.currentGain, 1.304));
    // A load equal to the output resistance takes half the current, so the gain is half of 2.5.
    QVERIFY(near(transistorEquivalentCircuit(h, 56000, 12000, 2400).currentGain, 1.25));
    // A zero input current leaves the quotients infinite.
    QVERIFY(std::isinf(transistorHParameters(1.5f, 12, 0, 0.005f).input));
}

// A quotient or product beyond a Single's range is still a number: 1E+30 V over 1E-30 A is
// 1E+60 ohms, written in exponent form rather than "undefined".
void TestTransistorTheoryCalculations::extremeEntriesGiveNumbers_data() {
    QTest::addColumn<float>("vin");
    QTest::addColumn<float>("vout");
    QTest::addColumn<float>("iin");
    QTest::addColumn<float>("iout");
    QTest::addColumn<bool>("hybrid");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("two port: Vin 1E+30 over Iin 1E-30")
        << 1E30f << 12.0f << 1E-30f << 0.005f << false << 0
        << "Input resistance hsub(i) = 1E+30/1E-30 = 1E+60R";
    QTest::newRow("two port: Iout 1E+30 over Vout 1E-30")
        << 1.5f << 1E-30f << 0.002f << 1E30f << false << 2
        << "Output Conductance G hsub(o) = 1E+30/1E-30 = 1E+60S";
    // The intermediate hre, 1E+30/1E-30, lies beyond a Single's range of about 3.4E+38 while the
    // product falls back inside it. An hre held as infinity would spoil the result.
    QTest::newRow("hybrid: hre 1E+60 times Vce 1E-30")
        << 1E30f << 1E-30f << 0.002f << 0.005f << true << 0 << "Vsub(ce) = 1E+60 × 1E-30 = 1E+30V";
    QTest::newRow("hybrid: Vce 1E+30 over Ic 1E-30")
        << 1.5f << 1E30f << 0.002f << 1E-30f << true << 2 << "Rsub(out) = 1E+30/1E-30 = 1E+60R";
}

void TestTransistorTheoryCalculations::extremeEntriesGiveNumbers() {
    QFETCH(float, vin);
    QFETCH(float, vout);
    QFETCH(float, iin);
    QFETCH(float, iout);
    QFETCH(bool, hybrid);
    QFETCH(int, line);
    const TransistorHParameters h = transistorHParameters(vin, vout, iin, iout);
    const QList<WorkedLine> lines =
        hybrid ? transistorHybridLines(vin, vout, iin, iout, h,
                                       transistorHybridCircuit(vin, vout, iin, iout))
               : transistorTwoPortLines(vin, vout, iin, iout, h);
    QTEST(lines[line].flattened(), "text");
}

void TestTransistorTheoryCalculations::workedLines() {
    const TransistorOperatingPoint p = transistorOperatingPoint(100000, 20000);
    const QList<WorkedLine> lines = transistorOperatingPointLines(100000, 20000, p);
    // Rc of 20k passes at most 10.5V/20k = 525µA: saturated, not the 900µA IB × 100 asks for.
    QCOMPARE(lines[1].flattened(),
             QStringLiteral(
                 "Collector current IC = 10.5/20000 = 0.000525A = 525µA (transistor saturated)"));
    // The zero goes through FormatVoltage, so this check follows the formatter's way of writing
    // it; the literal 0µV is pinned in the operating line rows above.
    QCOMPARE(lines[2].flattened(), QStringLiteral("Collector voltage = ") + FormatVoltage(0.0f) +
                                       QStringLiteral(" (transistor saturated)"));
    QCOMPARE(transistorOperatingPointLines(100000, 3300, transistorOperatingPoint(100000, 3300))[2]
                 .flattened(),
             QStringLiteral("Collector voltage = 10.5 - (3300 × 0.0009) = 7.53V"));
    const QList<WorkedLine> switchLines = transistorSwitchLines(transistorSwitchState(true));
    // Read as 12/(250 + 10).
    QCOMPARE(switchLines[0].flattened(),
             QStringLiteral("Collector current IC = 12/250 + 10 = 0.04615A = 46.15mA"));
    // The current is carried with the figures the collector voltage needs.
    QCOMPARE(switchLines[1].flattened(),
             QStringLiteral("Collector voltage = 0.0461538 × 10 = 0.46154V = 461.54mV"));
    const TransistorHParameters h = transistorHParameters(1.5f, 12, 0.002f, 0.005f);
    const QList<WorkedLine> twoPort = transistorTwoPortLines(1.5f, 12, 0.002f, 0.005f, h);
    // For these lines text holds the part after the fraction; flattened() gives the whole line,
    // name and fraction included.
    QCOMPARE(twoPort[0].text, QStringLiteral("= 750R"));
    QCOMPARE(twoPort[2].text, QStringLiteral("= 0.00041667S = 416.67µS"));
    // 1.5/12 is exactly 0.125, so the expected 0.13 also fixes that a half is rounded up, not to
    // the even 0.12.
    QCOMPARE(twoPort[3].text, QStringLiteral("= 0.13"));
    // The held output is passed in as 12. The product of 15 is above it, and that is what brings
    // in the closing words.
    QCOMPARE(transistorSignalLine(0.15f, 100, 12).text,
             QStringLiteral("Output amplitude = 0.15 × 100 = 15V, held at the supply: 12V"));
    // A product of kilovolts is worked in volts before its prefix: 0.15 × 32767 is 4915.05.
    QCOMPARE(transistorSignalLine(0.15f, 32767, 12).text,
             QStringLiteral("Output amplitude = 0.15 × 32767 = 4915.05V = 4.92kV, held at the "
                            "supply: 12V"));
}

// The design's voltages are worked out one from another: each carried into a later step shows
// enough figures that the step gives the result printed after it.
void TestTransistorTheoryCalculations::amplifierLinesHoldFromTheirPrintedNumbers_data() {
    QTest::addColumn<float>("supply");
    QTest::addColumn<float>("emitterCurrent");
    QTest::addColumn<QStringList>("lines");
    // R1 needs VB to six decimals: (12 - 2.401802)/0.0011 is 8725.63, while 2.4018 would give
    // 8725.64. VCE is shown to two decimals, so three are enough for the voltages it is worked
    // from.
    QTest::newRow("12V, 5mA") << 12.0f << 0.005f
                              << QStringList{"VE = 12/6.66 = 1.80 = 1.80V",
                                             "VCE = 8.396 - 1.802 = 6.59 = 6.59V",
                                             "RE = 1.8018/0.005 = 360.36 = 360.36R",
                                             "RC = 12 - 8.3964/0.005 × .98 = 735.43 = 735.43R",
                                             "VB = 1.802 + .6 = 2.40 = 2.40V",
                                             "IB = 0.005 × .02 = 0.0001 = 100µA",
                                             "R1 = 12 - 2.401802/0.0001 × 11 = 8725.63 = 8.73k",
                                             "R2 = 2.401802/0.0001 × 10 = 2401.80 = 2.40k"};
    // VC has two digits before the point and VCE one, so VC needs more figures for the same
    // decimals. A VC of 12.6 would make the difference 9.897, printed as 9.90 and not 9.89.
    QTest::newRow("18V, VC a place above VCE")
        << 18.0f << 0.005f
        << QStringList{"VE = 18/6.66 = 2.70 = 2.70V",
                       "VCE = 12.595 - 2.703 = 9.89 = 9.89V",
                       "RE = 2.70270/0.005 = 540.54 = 540.54R",
                       "RC = 18 - 12.59459/0.005 × .98 = 1103.14 = 1.10k",
                       "VB = 2.703 + .6 = 3.30 = 3.30V",
                       "IB = 0.005 × .02 = 0.0001 = 100µA",
                       "R1 = 18 - 3.302703/0.0001 × 11 = 13361.18 = 13.36k",
                       "R2 = 3.302703/0.0001 × 10 = 3302.70 = 3.30k"};
    // The least supply and current the design accepts. VE falls below 1 V, so it is carried as
    // 0.9009 and its result is given in millivolts.
    QTest::newRow("6V, 1mA") << 6.0f << 0.001f
                             << QStringList{"VE = 6/6.66 = 0.9009 = 900.90mV",
                                            "VCE = 4.198 - 0.9009 = 3.30 = 3.30V",
                                            "RE = 0.900901/0.001 = 900.90 = 900.90R",
                                            "RC = 6 - 4.198198/0.001 × .98 = 1838.57 = 1.84k",
                                            "VB = 0.9009 + .6 = 1.50 = 1.50V",
                                            "IB = 0.001 × .02 = 0.00002 = 20µA",
                                            "R1 = 6 - 1.500901/0.00002 × 11 = 20450.45 = 20.45k",
                                            "R2 = 1.500901/0.00002 × 10 = 7504.50 = 7.50k"};
}

void TestTransistorTheoryCalculations::amplifierLinesHoldFromTheirPrintedNumbers() {
    QFETCH(float, supply);
    QFETCH(float, emitterCurrent);
    QFETCH(QStringList, lines);
    const QList<WorkedLine> worked =
        transistorAmplifierLines(transistorAmplifierDesign(supply, emitterCurrent));
    // A failed QCOMPARE leaves the test at once, so the loop below cannot index past the end of a
    // shorter list.
    QCOMPARE(worked.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(worked[i].flattened(), lines[i]);
}

// This main creates no application object, which is enough for pure calculations and text; a test
// that opens windows or needs an event loop cannot run under it. The moc include after it is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestTransistorTheoryCalculations)
#include "tst_transistor_theory_calculations.moc"
