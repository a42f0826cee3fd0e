// The transistor configurations window's models and worked lines, as tables.
#include "common/format/unit_format.h"
#include "topics/transistor_circuits/transistor_configurations_calculations.h"

#include <QTest>
#include <cmath>

namespace {

// The tolerance is relative above 1 and absolute below it. With 1e-5, an expected 12 may be off by
// 0.00012, while an expected 0.5 may be off by 0.00001. A NaN result compares false and so fails
// the check.
bool near(float actual, float expected, float tolerance) {
    return std::fabs(actual - expected) <= tolerance * std::max(1.0f, std::fabs(expected));
}

} // namespace

// Works on the calculation functions directly, without opening a window. The rows come from the
// _data slots, which Qt Test pairs with their tests by name, so both halves have to be renamed
// together.
class TestTransistorConfigurationsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followerAndImpedanceLines_data();
    void followerAndImpedanceLines();
    void biasedOutputIsCutAtTheRails_data();
    void biasedOutputIsCutAtTheRails();
    void statusFromTrace_data();
    void statusFromTrace();
    void commonEmitterDesign();
    void commonEmitterClamps_data();
    void commonEmitterClamps();
    void biasCircuitCurrents_data();
    void biasCircuitCurrents();
    void biasChartSweeps_data();
    void biasChartSweeps();
    void biasChartUnitFollowsTheVoltageBiasCurrent();
};

// The worked lines are built while the table is being filled, so the test slot only compares two
// strings. Debug a wrong line from here, not from the slot that reports it.
void TestTransistorConfigurationsCalculations::followerAndImpedanceLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("follower defaults")
        << configurationsFollowerLine(3.2f).text << "Vout = 3.20 - 0.6 = 2.60V";
    QTest::newRow("follower at 12 V")
        << configurationsFollowerLine(12).text << "Vout = 12 - 0.6 = 11.40V";
    QTest::newRow("follower below the drop: cut off")
        << configurationsFollowerLine(0.5f).text
        << "Vout = " + FormatVoltage(0) + " (below 0.6V: transistor cut off)";
    // The limit itself counts as cut off: an input of exactly 0.6 leaves nothing for the emitter,
    // and the line says so instead of printing a sum that ends in zero.
    QTest::newRow("follower at the drop: cut off")
        << configurationsFollowerLine(0.6f).text
        << "Vout = " + FormatVoltage(0) + " (below 0.6V: transistor cut off)";
    // The result is given in volts and then again in the smaller unit, 0.1V = 100mV. At 2.60V both
    // forms would be the same, so it stands once.
    QTest::newRow("follower just above the drop")
        << configurationsFollowerLine(0.7f).text << "Vout = 0.70 - 0.6 = 0.1V = 100mV";
    QTest::newRow("impedance defaults")
        << configurationsImpedanceLine(100, 1000).text << "Zin = (100 + 1) × 1000 = 101000 = 101k";
    QTest::newRow("no gain") << configurationsImpedanceLine(0, 1000).text
                             << "Zin = (0 + 1) × 1000 = 1000 = 1k";
    // A gain with a fraction is printed to two places, 49.50, and (49.50 + 1) × 1000 = 50500 is
    // restated as 50.50k.
    QTest::newRow("decimal gain") << configurationsImpedanceLine(49.5f, 1000).text
                                  << "Zin = (49.50 + 1) × 1000 = 50500 = 50.50k";
    // The gain as typed: 1.001 read 1.00 beside 2001.
    QTest::newRow("gain of 1.001")
        << configurationsImpedanceLine(1.001f, 1000).text << "Zin = (1.001 + 1) × 1000 = 2001 = 2k";
    // Beyond a Single's range the impedance is still a number, not "undefined".
    QTest::newRow("gain and Re of 1E+30") << configurationsImpedanceLine(1E30f, 1E30f).text
                                          << "Zin = (1E+30 + 1) × 1E+30 = 1E+60 = 1E+60R";
}

void TestTransistorConfigurationsCalculations::followerAndImpedanceLines() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

// Levels here are drawing units that grow more negative as the voltage rises: 0 is the 0V rail and
// -70 the supply. The inputs at 1.3V, 13.1 and -46.9, lie 30 either side of -16.9, which is 13 ×
// 1.3 above the axis. Those at 5V, -95 and -35, lie 30 either side of -65.
void TestTransistorConfigurationsCalculations::biasedOutputIsCutAtTheRails_data() {
    QTest::addColumn<float>("bias");
    QTest::addColumn<float>("input");
    QTest::addColumn<float>("output");
    QTest::addColumn<QString>("status");
    QTest::newRow("low bias cut at 0 V") << 1.3f << 13.1f << 0.0f << "Clipped";
    QTest::newRow("low bias passes the top") << 1.3f << -46.9f << -46.9f << "Clipped";
    QTest::newRow("high bias cut at the supply") << 5.0f << -95.0f << -70.0f << "Saturated";
    QTest::newRow("high bias passes the bottom") << 5.0f << -35.0f << -35.0f << "Saturated";
    // An input above the axis is cut, but the drawn trace at 2.5 V never reaches it.
    QTest::newRow("2.5 V: the rule cuts, the trace stays whole")
        << 2.5f << 1.0f << 0.0f << "Undistorted";
}

void TestTransistorConfigurationsCalculations::biasedOutputIsCutAtTheRails() {
    QFETCH(float, bias);
    QFETCH(float, input);
    QFETCH(float, output);
    QFETCH(QString, status);
    // QCOMPARE allows floats a small relative difference, which shrinks to nothing against zero.
    // An input cut at the 0V rail must therefore come back as exactly 0.
    QCOMPARE(configurationsBiasedOutput(input, bias), output);
    QCOMPARE(configurationsBiasStatus(bias), status);
}

// The status comes from the drawn trace: the band that cuts it, or none while nothing is cut
// (2.4 V read "Clipped" and 2.8 V "Saturated" with a whole trace).
void TestTransistorConfigurationsCalculations::statusFromTrace_data() {
    QTest::addColumn<float>("bias");
    QTest::addColumn<QString>("status");
    QTest::newRow("1.3V: bottoms cut at 0V") << 1.3f << "Clipped";
    QTest::newRow("2.4V: nothing cut") << 2.4f << "Undistorted";
    QTest::newRow("2.8V: nothing cut") << 2.8f << "Undistorted";
    QTest::newRow("5V: tops cut at the supply") << 5.0f << "Saturated";
}

// Walks the whole drawn trace and notes whether any point was cut, then requires the status to
// agree. This ties the status function to the trace functions: changing a rail or the swing in one
// without the other fails here.
void TestTransistorConfigurationsCalculations::statusFromTrace() {
    QFETCH(float, bias);
    QFETCH(QString, status);
    bool cut = false;
    for (int degrees = 1; degrees <= ConfigurationsBiasTraceDegrees; ++degrees) {
        const float in = configurationsBiasInput(degrees, bias);
        // An exact comparison is right here only because an uncut input is handed back unchanged.
        // If the function came to scale or round its input, every point would count as cut.
        cut = cut || configurationsBiasedOutput(in, bias) != in;
    }
    QCOMPARE(cut, status != QStringLiteral("Undistorted"));
    QCOMPARE(configurationsBiasStatus(bias), status);
}

// The amplifier with its usual resistors, checked first as numbers and then as worked lines. The
// base stands at 12 × 15000 / 115000 = 1.5652V, the emitter current is 0.9652V over 1000 ohms, and
// the collector is 12 - 0.00096522 × 5600 = 6.5948V.
void TestTransistorConfigurationsCalculations::commonEmitterDesign() {
    const ConfigurationsCommonEmitter amp = configurationsCommonEmitter(100000, 15000, 5600, 1000);
    QVERIFY(near(amp.baseV, 1.5652f, 1e-4f));
    QVERIFY(near(amp.emitterI, 0.00096522f, 1e-4f));
    QVERIFY(near(amp.collectorV, 6.5948f, 1e-4f));
    const QList<WorkedLine> lines =
        configurationsCommonEmitterLines(100000, 15000, 5600, 1000, amp);
    QCOMPARE(lines.size(), 4);
    // Flattening writes the fraction on one line without brackets, so this reads as 12 / (100000 +
    // 15000) × 15000. Taken by the usual order of operations, the printed text would give another
    // result.
    QCOMPARE(lines[0].flattened(),
             QStringLiteral("Base V = 12/100000 + 15000 × 15000 = 1.57 = 1.57V"));
    // The base voltage is carried in as 1.565217, although the line before shows it rounded to
    // 1.57. With the rounded figure the subtraction would give 0.97, not 0.96522.
    QCOMPARE(lines[1].text, QStringLiteral("Emitter V = 1.565217 - 0.6 = 0.96522 = 965.22mV"));
    QCOMPARE(lines[2].flattened(),
             QStringLiteral("Emitter I = 0.9652174/1000 = 0.00096522 = 965.22µA"));
    QCOMPARE(lines[3].text,
             QStringLiteral("Collector V = 12 - (0.0009652174 × 5600) = 6.59 = 6.59V"));
}

// Nothing conducts below the junction's drop, and no collector leaves the 0 to 12 V supply.
// Saturated, the transistor is a closed switch: one current, 12 / (R3 + R4), flows through
// both resistors, and their drops add up to the supply.
void TestTransistorConfigurationsCalculations::commonEmitterClamps_data() {
    // R1 is not a column, as the test fixes it at 100000. The expected lines leave out the base
    // line, which the clamps do not alter and the design test covers.
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("r3");
    QTest::addColumn<float>("r4");
    QTest::addColumn<bool>("cutOff");
    QTest::addColumn<bool>("saturated");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("emitter");
    QTest::addColumn<QString>("collector");
    QTest::addColumn<QString>("acrossR3");
    QTest::addColumn<QStringList>("lines");

    // The base sits at 1.565V and the collector at 6.59V, above the emitter's 0.965V, so neither
    // clamp applies.
    QTest::newRow("defaults: in the active region")
        << 15000.0f << 5600.0f << 1000.0f << false << false << "965.22µA"
        << "965.22mV"
        << "6.59V"
        << "5.41V"
        << QStringList{"Emitter V = 1.565217 - 0.6 = 0.96522 = 965.22mV",
                       "Emitter I = 0.9652174/1000 = 0.00096522 = 965.22µA",
                       "Collector V = 12 - (0.0009652174 × 5600) = 6.59 = 6.59V"};
    QTest::newRow("R2 of 1k: base 118.81mV, cut off")
        << 1000.0f << 5600.0f << 1000.0f << true << false << FormatCurrent(0) << FormatVoltage(0)
        << "12V" << FormatVoltage(0)
        << QStringList{"Emitter V = " + FormatVoltage(0) + " (below 0.6V: transistor cut off)",
                       "Emitter I = 0/1000 = 0 = " + FormatCurrent(0),
                       "Collector V = 12 - (0 × 5600) = 12 = 12V"};
    // Once saturated, the lines change order: the current comes first, 12 / 21000 = 571.43µA,
    // because the emitter voltage is now worked from it and no longer from the base. The flattened
    // "12/20000 + 1000" again stands for a division by the whole sum.
    QTest::newRow("R3 of 20k: saturated")
        << 15000.0f << 20000.0f << 1000.0f << false << true << "571.43µA"
        << "571.43mV"
        << "571.43mV"
        << "11.43V"
        << QStringList{"Emitter I = 12/20000 + 1000 = 0.00057143 = 571.43µA (transistor saturated)",
                       "Emitter V = 0.0005714286 × 1000 = 0.57143 = 571.43mV",
                       "Collector V = Emitter V = 571.43mV (transistor saturated)"};
    // The same rule with almost nothing below the transistor: 12 / 5601 = 2.142475mA, so emitter
    // and collector both sit at 2.14mV and R3 takes practically the whole supply.
    QTest::newRow("R4 of 1R: saturated")
        << 15000.0f << 5600.0f << 1.0f << false << true << "2.14mA"
        << "2.14mV"
        << "2.14mV"
        << "12V"
        << QStringList{"Emitter I = 12/5600 + 1 = 0.00214 = 2.14mA (transistor saturated)",
                       "Emitter V = 0.002142475 × 1 = 0.00214 = 2.14mV",
                       "Collector V = Emitter V = 2.14mV (transistor saturated)"};
    // Each carried result with every figure its Single holds, as its step's result is restated
    // (0.002143 × 0.001 gave 0.000002143 beside 0.000002142857).
    QTest::newRow("R4 of 0.001R: saturated")
        << 15000.0f << 5600.0f << 0.001f << false << true << "2.14mA"
        << "2.14µV"
        << "2.14µV"
        << "12V"
        << QStringList{"Emitter I = 12/5600 + 0.001 = 0.00214 = 2.14mA (transistor saturated)",
                       "Emitter V = 0.002142857 × 0.001 = 0.000002142857 = 2.14µV",
                       "Collector V = Emitter V = 2.14µV (transistor saturated)"};
    // Only just conducting: 12 × 5805 / 105805 = 0.658381V at the base leaves 58.38mV for the
    // emitter. The small difference keeps its figures, since 0.05838096 is carried into the next
    // line.
    QTest::newRow("R2 of 5805R: 58.38µA")
        << 5805.0f << 5600.0f << 1000.0f << false << false << "58.38µA"
        << "58.38mV"
        << "11.67V"
        << "326.93mV"
        << QStringList{"Emitter V = 0.658381 - 0.6 = 0.05838 = 58.38mV",
                       "Emitter I = 0.05838096/1000 = 0.00005838096 = 58.38µA",
                       "Collector V = 12 - (0.00005838096 × 5600) = 11.67 = 11.67V"};
}

// Compares the formatted values and lines with the row, and also checks rules that hold for every
// row whatever its expected texts say. A new row therefore gets the supply and current checks
// without extra columns.
void TestTransistorConfigurationsCalculations::commonEmitterClamps() {
    QFETCH(float, r2);
    QFETCH(float, r3);
    QFETCH(float, r4);
    QFETCH(bool, cutOff);
    QFETCH(bool, saturated);
    QFETCH(QString, current);
    QFETCH(QString, emitter);
    QFETCH(QString, collector);
    QFETCH(QString, acrossR3);
    QFETCH(QStringList, lines);
    const ConfigurationsCommonEmitter amp = configurationsCommonEmitter(100000, r2, r3, r4);
    QCOMPARE(amp.cutOff, cutOff);
    QCOMPARE(amp.saturated, saturated);
    QCOMPARE(FormatCurrent(amp.emitterI), current);
    QCOMPARE(FormatVoltage(amp.emitterV), emitter);
    QCOMPARE(FormatVoltage(amp.collectorV), collector);
    QCOMPARE(FormatVoltage(amp.vr3), acrossR3);
    // The drops across R3, the transistor and R4 share the supply, none of them negative, and
    // one current makes both resistors' drops.
    QVERIFY(amp.emitterV >= 0 && amp.vce >= 0 && amp.vr3 >= 0);
    // For the opening values this adds 5.405 across R3, 5.630 across the transistor and 0.965
    // across R4, making 12. Cut off, the transistor takes all 12V; saturated, it takes none.
    QVERIFY(near(amp.vr3 + amp.vce + amp.emitterV, 12, 1e-5f));
    QVERIFY(near(amp.vr3, amp.emitterI * r3, 1e-5f));
    QVERIFY(near(amp.emitterV, amp.emitterI * r4, 1e-5f));
    const QList<WorkedLine> worked = configurationsCommonEmitterLines(100000, r2, r3, r4, amp);
    // Must pass before the lines are indexed up to 3 below.
    QCOMPARE(worked.size(), 4);
    // The outer parentheses keep the macro from splitting the list at its commas; braces alone do
    // not protect them from the preprocessor.
    QCOMPARE((QStringList{worked[1].flattened(), worked[2].flattened(), worked[3].flattened()}),
             lines);
}

// The first row holds the values the stabilisation sub-topic opens with, and its currents are the
// 1.93mA, 1.90mA and 1.69mA that the window shows. The second goes to the 3V limit, where ie1
// falls from the largest of the three to the smallest.
void TestTransistorConfigurationsCalculations::biasCircuitCurrents_data() {
    QTest::addColumn<float>("vs");
    QTest::addColumn<float>("vbe");
    QTest::addColumn<float>("hfe");
    QTest::addColumn<float>("ie1");
    QTest::addColumn<float>("ie2");
    QTest::addColumn<float>("ie3");
    QTest::newRow("defaults") << 12.0f << 0.65f << 100.0f << 0.0019304f << 0.0019000f << 0.0016862f;
    QTest::newRow("lowest supply")
        << 3.0f << 0.75f << 100.0f << 0.00027064f << 0.00037665f << 0.00033419f;
}

void TestTransistorConfigurationsCalculations::biasCircuitCurrents() {
    QFETCH(float, vs);
    QFETCH(float, vbe);
    QFETCH(float, hfe);
    QFETCH(float, ie1);
    QFETCH(float, ie2);
    QFETCH(float, ie3);
    const ConfigurationsBias bias = configurationsBias(vs, vbe, hfe);
    // The message prints the computed current to eight figures, since a failed check would
    // otherwise report only that near() was false.
    QVERIFY2(near(bias.ie1, ie1, 1e-3f), qPrintable(QString::number(bias.ie1, 'g', 8)));
    QVERIFY2(near(bias.ie2, ie2, 1e-3f), qPrintable(QString::number(bias.ie2, 'g', 8)));
    QVERIFY2(near(bias.ie3, ie3, 1e-3f), qPrintable(QString::number(bias.ie3, 'g', 8)));
}

// Both ends of a sweep are charted, so gains of 50 to 150 make 101 rows and supplies of 3V to 16V
// make 14. The gain labels begin with a space. Each caption names the sweep that follows, with the
// last one leading back to the first.
void TestTransistorConfigurationsCalculations::biasChartSweeps_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("caption");
    QTest::newRow("hFE spread") << 0 << 101 << " 50"
                                << " 150"
                                << "Graph Vs Change";
    QTest::newRow("Vs change") << 1 << 14 << "3V"
                               << "16V"
                               << "Graph VBE Spread";
    QTest::newRow("VBE spread") << 2 << 11 << "650mV"
                                << "850mV"
                                << "Graph hFE Spread";
}

void TestTransistorConfigurationsCalculations::biasChartSweeps() {
    QFETCH(int, step);
    QFETCH(int, rows);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, caption);
    // All three sweeps start from the same supply, base-emitter voltage and gain.
    const ConfigurationsBiasChart chart = configurationsBiasChart(step, 12, 0.65f, 100);
    QCOMPARE(chart.rowLabels.size(), rows);
    QCOMPARE(int(chart.rows.size()), rows);
    QCOMPARE(chart.rowLabels.first(), first);
    QCOMPARE(chart.rowLabels.last(), last);
    QCOMPARE(chart.buttonCaption, caption);
    QCOMPARE(chart.unit, QStringLiteral("mA"));
    // The simple bias, column 2, is proportional to hFE + 1, so from a gain of 50 to one of 150 it
    // grows by 151 / 51, about 2.96 times. The voltage bias in column 0 must stay within a tenth
    // over the same range.
    if (step == 0) {
        // The simple bias grows with hFE + 1; the voltage bias hardly moves.
        QVERIFY(near(chart.rows.back()[2] / chart.rows.front()[2], 151.0f / 51.0f, 1e-4f));
        QVERIFY(chart.rows.back()[0] / chart.rows.front()[0] < 1.1f);
    }
    // A larger base-emitter voltage leaves less across the resistors, so each of the three
    // currents has to end lower than it began.
    if (step == 2) {
        for (int k = 0; k < 3; ++k)
            QVERIFY(chart.rows.back()[k] < chart.rows.front()[k]);
    }
    // Steps run from 0 to 2; the next number gives a chart without rows.
    QVERIFY(configurationsBiasChart(3, 12, 0.65f, 100).rows.empty());
}

// One unit serves the whole chart. At a 3V supply the voltage bias current is about 0.3mA, so the
// unit drops to µA, and the rows are already scaled to it: the first reads near 300, not 0.0003.
void TestTransistorConfigurationsCalculations::biasChartUnitFollowsTheVoltageBiasCurrent() {
    const ConfigurationsBiasChart low = configurationsBiasChart(0, 3, 0.65f, 100);
    QCOMPARE(low.unit, QStringLiteral("µA"));
    QVERIFY(low.rows.front()[0] > 290 && low.rows.front()[0] < 310);
}

// This main creates no application object, so the functions tested here must stay free of anything
// that needs one. The .moc include after it is required because the test class is declared in this
// .cpp file.
QTEST_APPLESS_MAIN(TestTransistorConfigurationsCalculations)
#include "tst_transistor_configurations_calculations.moc"
