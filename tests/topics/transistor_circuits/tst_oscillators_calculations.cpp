// The oscillators window's models and worked lines, as tables.
#include "topics/transistor_circuits/oscillators_calculations.h"

#include <QTest>
#include <cmath>

namespace {

bool near(float actual, float expected, float tolerance) {
    return std::fabs(actual - expected) <= tolerance * std::max(1.0f, std::fabs(expected));
}

} // namespace

class TestOscillatorsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void positiveFeedbackDefaults();
    void positiveFeedbackAtALoopGainOfOne();
    void aLoopGainOfOneOrMoreOscillates_data();
    void aLoopGainOfOneOrMoreOscillates();
    void feedbackStepsHoldAsPrinted_data();
    void feedbackStepsHoldAsPrinted();
    void tunedAndPhaseShiftFrequencies();
    void wienBridge();
    void astablePeriods();
    void unijunctionValues();
    void ujtTiming_data();
    void ujtTiming();
    void relaxationTimesBeyondASingle();
};

void TestOscillatorsCalculations::positiveFeedbackDefaults() {
    const OscillatorFeedback f = oscillatorFeedback(0.2f, 5, 2.5f);
    QVERIFY(near(f.originalOutput, 1, 1e-6f));
    QCOMPARE(f.feedbackText, QStringLiteral("0.025"));
    QVERIFY(near(f.effectiveInput, 0.225f, 1e-6f));
    QVERIFY(near(f.newGain, 5.714286f, 1e-5f));
    QVERIFY(near(f.newOutput, 1.142857f, 1e-5f));
    QVERIFY(near(f.waveScale, 40, 1e-6f));
    const QList<WorkedLine> lines = oscillatorFeedbackLines(0.2f, 5, 2.5f, f);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0].text, QStringLiteral("Original Output = 0.20 × 5 = 1 = 1V"));
    QCOMPARE(lines[2].text, QStringLiteral("Feedback = 0.20 × 5 × 0.025 = 0.025 = 25mV"));
    QCOMPARE(lines[3].text, QStringLiteral("= 5.71"));
    QCOMPARE(lines[4].text, QStringLiteral("Effective Input = 0.20 + 0.025 = 0.225 = 225mV"));
    QCOMPARE(lines[5].text, QStringLiteral("New Output = 0.20 × 5.714286 = 1.142857 = 1.14V"));
}

void TestOscillatorsCalculations::positiveFeedbackAtALoopGainOfOne() {
    const OscillatorFeedback f = oscillatorFeedback(0.2f, 40, 2.5f);
    QCOMPARE(f.newGain, 0.0f);
    QCOMPARE(f.newOutput, 0.0);
    // 40/(1 - (40 × 0.025)) divides by 0: the gain and the output have no value, and no number
    // stands for them.
    QVERIFY(!f.gainFormed);
    // No output at all is taken as 1 V for the wave scale, but the worked line still shows
    // the output it works out, not the scale's 1.
    const OscillatorFeedback none = oscillatorFeedback(0.2f, 0, 2.5f);
    QCOMPARE(none.scaleOutput, 1.0);
    const QString original = oscillatorFeedbackLines(0.2f, 0, 2.5f, none)[0].text;
    QVERIFY2(original.startsWith(QStringLiteral("Original Output = 0.20 × 0 = 0 = ")),
             qPrintable(original));
}

// With the loop gain Av × ß at 1 or more the amplifier oscillates: the closed-loop formula has
// no meaning (beyond 1 it would give a negative gain, -40 for a gain of 1E+30 at 2.5%), so the
// page works the loop gain and says so, and gives no new gain or output.
void TestOscillatorsCalculations::aLoopGainOfOneOrMoreOscillates_data() {
    QTest::addColumn<float>("gain");
    QTest::addColumn<bool>("oscillates");
    QTest::addColumn<QString>("gainLine"); // the fourth line's text
    QTest::newRow("gain 5: a new gain of 5.71") << 5.0f << false << "= 5.71";
    QTest::newRow("gain 40: a loop gain of 1")
        << 40.0f << true << "Av × ß = 40 × 0.025 = 1, 1 or more: the amplifier oscillates.";
    QTest::newRow("gain 1E+30: a loop gain far above 1")
        << 1E30f << true
        << "Av × ß = 1E+30 × 0.025 = 2.5E+28, 1 or more: the amplifier oscillates.";
}

void TestOscillatorsCalculations::aLoopGainOfOneOrMoreOscillates() {
    QFETCH(float, gain);
    QFETCH(bool, oscillates);
    QFETCH(QString, gainLine);
    const OscillatorFeedback f = oscillatorFeedback(0.2f, gain, 2.5f);
    QCOMPARE(!f.gainFormed, oscillates);
    const QList<WorkedLine> lines = oscillatorFeedbackLines(0.2f, gain, 2.5f, f);
    QCOMPARE(lines[3].text, gainLine);
    QCOMPARE(lines[3].hasFraction(), !oscillates);
    if (oscillates) {
        QCOMPARE(lines[5].text,
                 QStringLiteral("New Av and New Output: none, as the amplifier oscillates."));
        QCOMPARE(f.newOutput, 0.0);
    } else {
        QVERIFY(lines[5].text.startsWith(QStringLiteral("New Output = 0.20 × 5.714286 = ")));
    }
}

// Each entry prints as typed and each result with a Single's figures, so that every step works
// out from its numbers as printed (1.001 × 5 = 5.005, not 1.00 × 5 = 5.01).
void TestOscillatorsCalculations::feedbackStepsHoldAsPrinted_data() {
    QTest::addColumn<float>("input");
    QTest::addColumn<float>("gain");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.001V: original")
        << 1.001f << 5.0f << 0 << "Original Output = 1.001 × 5 = 5.005 = 5.01V";
    QTest::newRow("69.47mV: feedback")
        << 0.06947f << 5.0f << 2 << "Feedback = 0.06947 × 5 × 0.025 = 0.00868375 = 8.68mV";
    QTest::newRow("0.999V: effective input")
        << 0.999f << 5.0f << 4 << "Effective Input = 0.999 + 0.124875 = 1.123875 = 1.12V";
    QTest::newRow("40kV: new output")
        << 40000.0f << 5.0f << 5 << "New Output = 40000 × 5.714286 = 228571.44 = 228.57kV";
    // Beyond a Single's range the output is still a number, not "undefined".
    QTest::newRow("1E+30V through a gain of 1E+30: original")
        << 1E30f << 1E30f << 0 << "Original Output = 1E+30 × 1E+30 = 1E+60 = 1E+60V";
}

void TestOscillatorsCalculations::feedbackStepsHoldAsPrinted() {
    QFETCH(float, input);
    QFETCH(float, gain);
    QFETCH(int, line);
    QFETCH(QString, text);
    const OscillatorFeedback f = oscillatorFeedback(input, gain, 2.5f);
    QCOMPARE(oscillatorFeedbackLines(input, gain, 2.5f, f)[line].text, text);
}

void TestOscillatorsCalculations::tunedAndPhaseShiftFrequencies() {
    QVERIFY(near(*oscillatorRfFrequency(0.25f, 1E-7f), 1006.58f, 1e-4f));
    QVERIFY(near(*oscillatorRfFrequency(0.25f, 2E-7f), 1006.58f / std::sqrt(2.0f), 1e-4f));
    QVERIFY(!oscillatorRfFrequency(-0.25f, 1E-7f).has_value());
    const float f = *oscillatorPhaseShiftFrequency(2500, 1E-7f);
    QVERIFY(near(f, 259.9f, 1e-3f));
    QVERIFY(near(oscillatorSectionPhase(f, 2500, 1E-7f), 67.79f, 1e-3f));
    // The phase is the same for any R and C.
    const float other = *oscillatorPhaseShiftFrequency(100, 4.7E-6f);
    QVERIFY(near(oscillatorSectionPhase(other, 100, 4.7E-6f), 67.79f, 1e-3f));
    QVERIFY(!oscillatorPhaseShiftFrequency(0, 1E-7f).has_value());
}

void TestOscillatorsCalculations::wienBridge() {
    const float natural = oscillatorWienNaturalFrequency(2500, 1E-7f);
    QVERIFY(near(natural, 636.62f, 1e-4f));
    const OscillatorWienForced w = oscillatorWienForced(2500, 1E-7f, 1000, 5);
    QVERIFY(near(w.reactance, 1591.5f, 1e-4f));
    QVERIFY(near(w.seriesArm, 2963.6f, 1e-4f));
    QVERIFY(near(w.parallelArm, 1342.6f, 1e-4f));
    QVERIFY(near(w.current, 0.001161f, 1e-3f));
    QVERIFY(near(w.output, 1.559f, 1e-3f));
    // A reactance whose square a Single cannot hold (6.26G²): the arms and the current are still
    // numbers, the parallel arm nearly R itself; and a tiny R C has a frequency, not infinity.
    const OscillatorWienForced tiny = oscillatorWienForced(57530, 2.541E-14f, 1000, 5);
    QVERIFY(std::isfinite(tiny.seriesArm) && std::isfinite(tiny.current));
    QVERIFY(std::fabs(tiny.parallelArm - 57530) < 1);
    QVERIFY(std::fabs(tiny.output / 4.592e-5 - 1) < 1e-3);
    QVERIFY(std::isfinite(oscillatorWienNaturalFrequency(1E-30f, 4.966E-11f)));
    // At the natural frequency a third of the input comes back.
    const OscillatorWienForced resonant = oscillatorWienForced(2500, 1E-7f, natural, 6);
    QVERIFY(near(resonant.reactance, 2500, 1e-4f));
    QVERIFY(near(resonant.output, 2, 1e-4f));
}

void TestOscillatorsCalculations::astablePeriods() {
    const OscillatorAstable a = oscillatorAstable(10000, 1E-6f, 25000, 1E-5f);
    QVERIFY(near(a.t1, 0.007f, 1e-5f));
    QVERIFY(near(a.t2, 0.175f, 1e-5f));
    QVERIFY(near(a.frequency, 5.494505f, 1e-5f));
    QVERIFY(near(a.width1, 3.846f, 1e-3f));
    QVERIFY(near(a.width1 + a.width2, 100, 1e-5f));
    const QList<WorkedLine> lines = oscillatorAstableLines(10000, 1E-6f, 25000, 1E-5f, a);
    QCOMPARE(lines[0].text, QStringLiteral("Period t1 = 0.7 × 0.000001 × 10000 = 0.007s = 7ms"));
    QCOMPARE(lines[2].text, QStringLiteral(" = 5.49Hz"));
    // The periods carry the figures the frequency needs: 1/(0.007 + 0.17) would be 5.65.
    QCOMPARE(lines[2].denominator, QStringLiteral("0.007 + 0.175"));
}

void TestOscillatorsCalculations::unijunctionValues() {
    QVERIFY(near(oscillatorUjtPeakVoltage(5), 4.1f, 1e-6f));
    QVERIFY(near(oscillatorUjtBase2Current(5), 0.0005f, 1e-6f));
    QVERIFY(near(oscillatorUjtPeakVoltage(50), 35.6f, 1e-6f));
    QVERIFY(near(oscillatorUjtBase2Current(50), 0.005f, 1e-6f));
}

void TestOscillatorsCalculations::ujtTiming_data() {
    QTest::addColumn<float>("vbb");
    QTest::addColumn<float>("period");
    QTest::newRow("defaults") << 5.0f << 0.000255413f;
    QTest::newRow("10 V") << 10.0f << 0.00028486f;
    QTest::newRow("50 V") << 50.0f << 0.00029838f;
    QTest::newRow("1 V, below 2 V") << 1.0f << 0.00040236f;
    QTest::newRow("2 V") << 2.0f << 0.0f;
    QTest::newRow("2.5 V") << 2.5f << 0.0f;
    QTest::newRow("2.6 V, peak below the valley") << 2.6f << 0.0f;
    QTest::newRow("2.7 V") << 2.7f << 0.0f;
}

void TestOscillatorsCalculations::ujtTiming() {
    QFETCH(float, vbb);
    QFETCH(float, period);
    const OscillatorUjtTiming timing = oscillatorUjtTiming(vbb, 2500, 1E-7f);
    QVERIFY2(near(timing.period, period, 1e-3f), qPrintable(QString::number(timing.period)));
    if (period == 0)
        QCOMPARE(timing.frequency, 0.0);
    else
        QVERIFY(near(timing.frequency, 1 / period, 1e-3f));
}

// Periods beyond a Single's range are still numbers, and so are the frequencies they give:
// 0.7 × 1E+30F × 1E+30R is 7E+59s, not "undefined" followed by a frequency of 0Hz.
void TestOscillatorsCalculations::relaxationTimesBeyondASingle() {
    const OscillatorAstable a = oscillatorAstable(1E30f, 1E30f, 25000, 1E-5f);
    const QList<WorkedLine> lines = oscillatorAstableLines(1E30f, 1E30f, 25000, 1E-5f, a);
    QCOMPARE(lines[0].flattened(), QStringLiteral("Period t1 = 0.7 × 1E+30 × 1E+30 = 7E+59s"));
    QCOMPARE(lines[2].denominator, QStringLiteral("7E+59 + 0.175"));
    QCOMPARE(lines[2].text, QStringLiteral(" = 1.428571E-60Hz"));
    const OscillatorUjtTiming timing = oscillatorUjtTiming(5, 1E30f, 1E30f);
    QVERIFY2(std::isfinite(timing.period) && timing.period > 1E59,
             qPrintable(QString::number(timing.period)));
    QVERIFY(std::isfinite(timing.frequency) && timing.frequency > 0 && timing.frequency < 1E-59);
}

QTEST_APPLESS_MAIN(TestOscillatorsCalculations)
#include "tst_oscillators_calculations.moc"
