// AC theory formulas as tables: Ohm's law lines, two currents combined, the instantaneous
// values of R, C and L with their wave scale, current phasors added by components, and the
// oscilloscope exercise from its random numbers.
#include "common/format/unit_format.h"
#include "topics/ac_quantities/ac_theory_calculations.h"

#include <QTest>
#include <limits>

// Qt Test runs each private slot as a test; where a slot of the same name plus _data exists, it is
// called first and the test repeats for each row it added. The tests call plain calculation
// functions and compare the returned numbers or text, so no window and no shared state take part.
// The oscilloscope tests chain three functions: settings are made from four numbers, and both the
// reading and the worked lines are derived from the same settings, which lets one be checked
// against the other.
class TestAcTheoryCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ohmsLawLines();
    void combiningCurrents_data();
    void combiningCurrents();
    void instantaneous_data();
    void instantaneous();
    void waveAmplitudes_data();
    void waveAmplitudes();
    void phasors_data();
    void phasors();
    void phasorLines();
    void phasorLinesAtRightAngles();
    void oscilloscopeSettings_data();
    void oscilloscopeSettings();
    void oscilloscopeAnswer();
    void oscilloscopeAnswerIsThePictures();
};

void TestAcTheoryCalculations::ohmsLawLines() {
    const std::vector<WorkedLine> lines = acOhmsLawWorkedLines(50, 1500);
    // The size comes first because operator[] on a vector does no range check, and a failing
    // QCOMPARE returns from the test before the indexing below is reached.
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0].flattened(), QStringLiteral("Current = 50/1500 = 0.03333 = 33.33mA"));
    QCOMPARE(lines[1].flattened(), QStringLiteral("Voltage = 0.03333 × 1500 = 50.0 = 50V"));
    // The divisor carries more digits than the current shown in the first line: 50/0.0333333 comes
    // back to 1500, while 50/0.03333 would give 1500.15.
    QCOMPARE(lines[2].flattened(), QStringLiteral("Resistance = 50/0.0333333 = 1500 = 1.50k"));
}

void TestAcTheoryCalculations::combiningCurrents_data() {
    QTest::addColumn<float>("phase");
    QTest::addColumn<QString>("ia");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("angle");
    // Current 2 splits into 0.0125 × sin 60 = 0.010825 upright and 0.0125 × cos 60 = 0.00625 along
    // current 1. The root of (0.0082 + 0.00625)² + 0.010825² is 0.01806, and the arctangent of
    // 0.010825/0.01445 is 36.84°.
    QTest::newRow("defaults") << 60.0f << "Ia = 0.0125 × Sin 60 = 0.010825"
                              << " = 0.01806 = 18.06mA"
                              << " = 36.84°";
    // In phase: the currents simply add.
    QTest::newRow("in phase") << 0.0f << "Ia = 0.0125 × Sin 0 = 0"
                              << " = 0.0207 = 20.70mA"
                              << " = 0°";
    // Current 2 lagging by 90 degrees: Ia is minus current 2, the resultant phase negative.
    QTest::newRow("lagging 90") << -90.0f << "Ia = 0.0125 × Sin (-90) = (-0.0125)"
                                << " = 0.01495 = 14.95mA"
                                << " = -56.74°";
}

// Only the phase varies; the currents stay at 8.2mA and 12.5mA. The root and angle expectations
// begin with " = " because those fields hold just the tail of their expression.
void TestAcTheoryCalculations::combiningCurrents() {
    QFETCH(float, phase);
    QFETCH(QString, ia);
    QFETCH(QString, root);
    QFETCH(QString, angle);
    const CombiningCurrentsWorkedLines lines =
        combiningCurrentsWorkedLines(0.0082f, 0.0125f, phase);
    QCOMPARE(lines.ia.text, ia);
    QCOMPARE(lines.rootResult, root);
    QCOMPARE(lines.phase.label, QStringLiteral("Resultant Phase = tansup(-1)"));
    QCOMPARE(lines.phase.text, angle);
}

// -Cos(x) equals Sin(x - 90), so the voltage of C and the current of L run a quarter cycle behind
// the sine. A negative result is bracketed inside the line but not in the closing value with its
// unit.
void TestAcTheoryCalculations::instantaneous_data() {
    // The component travels as an int, which Qt's test data can hold without the enum being
    // registered as a meta-type; the test casts it back.
    QTest::addColumn<int>("component");
    QTest::addColumn<float>("phase");
    QTest::addColumn<QString>("voltageLine");
    QTest::addColumn<QString>("currentLine");
    QTest::newRow("R") << int(ReactiveComponent::Resistor) << 60.0f
                       << "V @ 60° = 50 × Sin(60) = 43.30 = 43.30V"
                       << "I @ 60° = 0.02 × Sin(60) = 0.01732 = 17.32mA";
    QTest::newRow("C") << int(ReactiveComponent::Capacitor) << 60.0f
                       << "V @ 60° = 50 × -Cos(60) = (-25) = -25V"
                       << "I @ 60° = 0.02 × Sin(60) = 0.01732 = 17.32mA";
    QTest::newRow("L") << int(ReactiveComponent::Inductor) << 60.0f
                       << "V @ 60° = 50 × Sin(60) = 43.30 = 43.30V"
                       << "I @ 60° = 0.02 × -Cos(60) = (-0.01) = -10mA";
    // At 270° the sine is -1, so voltage and current of a resistor reach their negative peaks
    // together.
    QTest::newRow("R at 270") << int(ReactiveComponent::Resistor) << 270.0f
                              << "V @ 270° = 50 × Sin(270) = (-50) = -50V"
                              << "I @ 270° = 0.02 × Sin(270) = (-0.02) = -20mA";
}

void TestAcTheoryCalculations::instantaneous() {
    QFETCH(int, component);
    QFETCH(float, phase);
    QFETCH(QString, voltageLine);
    QFETCH(QString, currentLine);
    const std::vector<WorkedLine> lines =
        instantaneousWorkedLines(static_cast<ReactiveComponent>(component), 50, 0.02f, phase);
    // at() throws if the vector is shorter than expected, where operator[] would read past its
    // end.
    QCOMPARE(lines.at(0).flattened(), voltageLine);
    QCOMPARE(lines.at(1).flattened(), currentLine);
}

void TestAcTheoryCalculations::waveAmplitudes_data() {
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("voltageAmplitude");
    QTest::addColumn<float>("currentAmplitude");
    // The two heights share 75 units in the ratio of volts to milliamps: 50 and 20 make 70, so 75
    // × 50/70 = 53.5714 and 75 × 20/70 = 21.4286. Without a current the voltage takes all 75.
    QTest::newRow("defaults") << 50.0f << 0.02f << 53.5714f << 21.4286f;
    QTest::newRow("no current") << 50.0f << 0.0f << 75.0f << 0.0f;
    // The shares are worked from magnitudes and the sign is kept: dividing by 50 - 20 instead of
    // 50 + 20 would give a voltage height of 125.
    QTest::newRow("negative current") << 50.0f << -0.02f << 53.5714f << -21.4286f;
    // Nothing to scale: flat waves rather than undefined ones.
    QTest::newRow("nothing") << 0.0f << 0.0f << 0.0f << 0.0f;
}

void TestAcTheoryCalculations::waveAmplitudes() {
    QFETCH(float, voltage);
    QFETCH(float, current);
    QFETCH(float, voltageAmplitude);
    QFETCH(float, currentAmplitude);
    const ComponentWaveAmplitudes amplitudes = componentWaveAmplitudes(voltage, current);
    // A comparison with NaN is false, so a 0/0 in the row of zero inputs would fail here too.
    QVERIFY(qAbs(amplitudes.voltage - voltageAmplitude) < 1e-3);
    QVERIFY(qAbs(amplitudes.current - currentAmplitude) < 1e-3);
}

void TestAcTheoryCalculations::phasors_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("phaseA");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("phaseB");
    QTest::addColumn<float>("resultant");
    QTest::addColumn<float>("phase");
    QTest::newRow("defaults") << 0.0082f << 45.0f << 0.0125f << -72.0f << 0.011419f << -32.23f;
    // Two that cancel leave nothing, which points nowhere: the angle has no value.
    QTest::newRow("cancelling") << 0.01f << 90.0f << 0.01f << -90.0f << 0.0f
                                << std::numeric_limits<float>::quiet_NaN();
    // No part along the 0-degree line: the angle still follows the sum, +90.
    QTest::newRow("both capacitive") << 0.01f << 90.0f << 0.005f << 90.0f << 0.015f << 90.0f;
    QTest::newRow("equal at 0 and 90") << 0.01f << 0.0f << 0.01f << 90.0f << 0.014142f << 45.0f;
    // A negative current turns its phasor round: the resultant points left.
    QTest::newRow("negative current") << -0.01f << 0.0f << 0.0f << 0.0f << 0.01f << 180.0f;
}

void TestAcTheoryCalculations::phasors() {
    QFETCH(float, a);
    QFETCH(float, phaseA);
    QFETCH(float, b);
    QFETCH(float, phaseB);
    QFETCH(float, resultant);
    QFETCH(float, phase);
    const PhasorSum sum = addCurrentPhasors(a, phaseA, b, phaseB);
    // The tolerance of 1e-5 A is about a thousandth of the 10mA to 15mA resultants in the table.
    QVERIFY2(qAbs(sum.resultant - resultant) < 1e-5, qPrintable(QString::number(sum.resultant)));
    // An expected NaN needs its own branch: the tolerance check below would fail even when the
    // function rightly returns NaN.
    if (qIsNaN(phase))
        QVERIFY2(qIsNaN(sum.phase), qPrintable(QString::number(sum.phase)));
    else
        QVERIFY2(qAbs(sum.phase - phase) < 0.01, qPrintable(QString::number(sum.phase)));
}

void TestAcTheoryCalculations::phasorLines() {
    const CurrentPhasorWorkedLines lines = currentPhasorWorkedLines(0.0082f, 45, 0.0125f, -72);
    QCOMPARE(lines.components.size(), std::size_t(4));
    // The components come in the order ra, ia, rb, ib. Only the start of the text is compared,
    // which leaves the digits after the fourth decimal open.
    QVERIFY(lines.components[0].text.startsWith(QStringLiteral("ra = 0.0082 × Cos 45 = 0.0057")));
    QVERIFY(
        lines.components[3].text.startsWith(QStringLiteral("ib = 0.0125 × Sin (-72) = -0.0118")));
    // The first bracket is ra + rb and the second ia + ib. Sine and cosine of 45° are equal, so
    // 0.0057983 stands in both.
    QCOMPARE(lines.rootTerm,
             QStringLiteral("(0.0057983 + 0.0038627)² + (0.0057983 + (-0.0118882))²"));
    QCOMPARE(lines.rootResult, QStringLiteral(" = 0.01142 = 11.42mA"));
    QCOMPARE(lines.phase.text, QStringLiteral(" = -32.23°"));
    // The tangent's numerator is the upright sum, with the same digits as the second bracket of
    // the root.
    QCOMPARE(lines.phase.numerator, QStringLiteral("0.0057983 + (-0.0118882)"));
}

void TestAcTheoryCalculations::phasorLinesAtRightAngles() {
    // Each factor is shown with the digits its product is worked from, and the sines and
    // cosines of right angles are exact.
    const CurrentPhasorWorkedLines lines = currentPhasorWorkedLines(0.0082f, 90, 0.0125f, -90);
    QCOMPARE(lines.components.size(), std::size_t(4));
    // Worked through radians in floating point, cos 90° comes out near 6E-17 instead of 0, and
    // such a remainder must not reach the text.
    QCOMPARE(lines.components[0].text, QStringLiteral("ra = 0.0082 × Cos 90 = 0"));
    QCOMPARE(lines.components[1].text, QStringLiteral("ia = 0.0082 × Sin 90 = 0.0082"));
    QCOMPARE(lines.components[2].text, QStringLiteral("rb = 0.0125 × Cos (-90) = 0"));
    QCOMPARE(lines.components[3].text, QStringLiteral("ib = 0.0125 × Sin (-90) = -0.0125"));
    // Nothing is left along the 0-degree line and 0.0082 - 0.0125 = -0.0043 is left upright, so
    // the resultant points straight down.
    QCOMPARE(lines.phase.text, QStringLiteral(" = -90°"));
    // A lagging current entered as a negative value keeps its brackets.
    const CurrentPhasorWorkedLines negative = currentPhasorWorkedLines(-0.005f, 180, 0, 0);
    QCOMPARE(negative.components[0].text, QStringLiteral("ra = (-0.005) × Cos 180 = 0.005"));
    QCOMPARE(negative.components[1].text, QStringLiteral("ia = (-0.005) × Sin 180 = 0"));
}

void TestAcTheoryCalculations::oscilloscopeSettings_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<float>("cycles");
    QTest::addColumn<float>("timePerDivision");
    QTest::addColumn<float>("voltsPerDivision");
    // One number feeds all four settings. The rows fit an amplitude of 10 + 80r and a cycle count
    // of 2 + 10r. The time per division falls from 1000 to 1e-6 as r rises, while the volts per
    // division climb from 0.001 to 10.
    QTest::newRow("lowest") << 0.0f << 10.0f << 2.0f << 1000.0f << 0.001f;
    QTest::newRow("middle") << 0.5f << 50.0f << 7.0f << 0.01f << 0.1f;
    // Just under 1, the number must still land on the last step of both scales and not run past
    // it.
    QTest::newRow("highest") << 0.99999f << 89.9992f << 11.9999f << 1e-6f << 10.0f;
}

void TestAcTheoryCalculations::oscilloscopeSettings() {
    QFETCH(float, r);
    QFETCH(float, amplitude);
    QFETCH(float, cycles);
    QFETCH(float, timePerDivision);
    QFETCH(float, voltsPerDivision);
    // The leading :: is needed: inside the class the plain name finds the test slot, which takes
    // no arguments, and hides the free function.
    const OscilloscopeSettings s = ::oscilloscopeSettings(r, r, r, r);
    QVERIFY2(qAbs(s.traceAmplitude - amplitude) < 1e-3,
             qPrintable(QString::number(s.traceAmplitude)));
    QVERIFY2(qAbs(s.cycleCount - cycles) < 1e-3, qPrintable(QString::number(s.cycleCount)));
    // These scales span many powers of ten, so the error is taken as a ratio. An absolute 1e-3
    // would accept nearly anything for a value of 1e-6.
    QVERIFY(qAbs(s.timePerDivision / timePerDivision - 1) < 1e-5);
    QVERIFY(qAbs(s.voltsPerDivision / voltsPerDivision - 1) < 1e-5);
}

void TestAcTheoryCalculations::oscilloscopeAnswer() {
    // One cycle over the 180 units, 2 divisions high, 1s and 0.1V a division.
    const OscilloscopeSettings s = ::oscilloscopeSettings(0.375f, 0, 0.35f, 0.45f);
    const OscilloscopeReading reading = oscilloscopeReading(s);
    QCOMPARE(reading.cycleWidth, 180.0f);
    // A division is 27 units wide, so a cycle of 180 units covers 6.6667 divisions, which at 1s
    // each is a period of 6.6667s.
    QVERIFY(qAbs(reading.period - 180.0f / 27) < 1e-4);
    // The first number gives an amplitude of 10 + 80 × 0.375 = 40 units, read as 2 divisions of
    // 20.
    QVERIFY(qAbs(reading.verticalDivisions - 2) < 1e-4);
    const std::vector<WorkedLine> lines = oscilloscopeWorkedLines(s);
    QCOMPARE(lines.size(), std::size_t(6));
    QCOMPARE(lines[0].flattened(), QStringLiteral("TIME/DIV = 1"));
    // 150mHz shows five figures of the frequency: the divisions carry those it is worked from.
    QCOMPARE(lines[1].flattened(), QStringLiteral("No div's complete cycle = 6.6667"));
    QCOMPARE(lines[2].flattened(), QStringLiteral("Frequency = 1/1 × 6.6667 = 0.15 = 150mHz"));
    // The worked line counts from peak to peak, twice the 2 divisions of the reading: 4 × 0.1V =
    // 400mV.
    QCOMPARE(lines[4].flattened(), QStringLiteral("No Vertical Divisions = 4"));
    QCOMPARE(lines[5].flattened(),
             QStringLiteral("Peak-to-Peak Amplitude = 0.10 × 4 = 0.40 = 400mV"));
}

// The frequency and amplitude worked in the panel are the picture's: one over the period it
// shows, and the divisions' height in volts, with the readings carried to the figures that give
// them (1/(0.01 × 1.57) = 63.69Hz stood beside a period of 15.69ms, which is 63.73Hz).
void TestAcTheoryCalculations::oscilloscopeAnswerIsThePictures() {
    // The cycle count goes from 2 to 11.9 in steps of 0.1, each with four time bases, which makes
    // 400 pictures. Amplitude and volts per division stay fixed.
    for (int k = 0; k < 100; ++k) {
        const float cycles = static_cast<float>(k) / 100;
        for (const float timeBase : {0.1f, 0.45f, 0.65f, 0.9f}) {
            const OscilloscopeSettings s = ::oscilloscopeSettings(0.6f, cycles, timeBase, 0.65f);
            const OscilloscopeReading reading = oscilloscopeReading(s);
            const std::vector<WorkedLine> lines = oscilloscopeWorkedLines(s);
            const QString frequency = lines[2].flattened();
            // The " = " in front makes the whole closing figure match; without it an expected 50Hz
            // would also fit the end of 150Hz.
            QVERIFY2(
                frequency.endsWith(QStringLiteral(" = ") +
                                   FormatFrequency(1 / static_cast<double>(reading.period), 0)),
                qPrintable(frequency));
            const QString amplitude = lines[5].flattened();
            // The reading holds the height of one peak, hence the doubling. The product is taken
            // in double so that no further rounding to float comes before the formatting.
            const double peakToPeak = static_cast<double>(s.voltsPerDivision) *
                                      static_cast<double>(reading.verticalDivisions * 2);
            QVERIFY2(amplitude.endsWith(QStringLiteral(" = ") + FormatVoltage(peakToPeak)),
                     qPrintable(amplitude));
        }
    }
}

// No application object is created, so a test added here must not need an event loop or a widget.
QTEST_APPLESS_MAIN(TestAcTheoryCalculations)
#include "tst_ac_theory_calculations.moc"
