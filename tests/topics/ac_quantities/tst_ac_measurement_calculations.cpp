// The AC measurement formulas and worked lines as tables: the three level conversions, two
// voltages combined in every quadrant the entries allow, the angular value, and frequency and
// period including a zero period.
#include "topics/ac_quantities/ac_measurement_calculations.h"

#include <QTest>
#include <cmath>

namespace {

// Turns each line into its flattened() text, keeping the order, so that one QCOMPARE against a
// QStringList checks the number, the order and the wording of the lines together.
QStringList flattened(const std::vector<WorkedLine>& lines) {
    QStringList texts;
    for (const WorkedLine& line : lines)
        texts << line.flattened();
    return texts;
}

} // namespace

// Qt Test runs the slots in the order they are declared. A slot with a _data partner runs once for
// each row of that table, and combiningLines has no table and runs once. The slots share no
// members, so a row can be added or removed without affecting another test.
class TestAcMeasurementCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void periodIsOneText_data();
    void periodIsOneText();
    void angleOnOneCycle_data();
    void angleOnOneCycle();
    void levelLines_data();
    void levelLines();
    void combinedVoltages_data();
    void combinedVoltages();
    void combinedWavesSpanEightyUnits_data();
    void combinedWavesSpanEightyUnits();
    void combiningLines();
    void angularValues_data();
    void angularValues();
    void frequencyAndPeriod_data();
    void frequencyAndPeriod();
};

// Both ends of the cycle count as valid angles: 0 and 360 each stay as they are. A plain remainder
// by 360 would turn 360 into 0 and fail the third row.
void TestAcMeasurementCalculations::angleOnOneCycle_data() {
    // QFETCH finds a column by this name and checks its type at run time, so a rename or a change
    // of type here has to be repeated in the test function.
    QTest::addColumn<float>("degrees");
    QTest::addColumn<float>("onCycle");
    QTest::newRow("60° stays") << 60.0f << 60.0f;
    QTest::newRow("0° stays at the start") << 0.0f << 0.0f;
    QTest::newRow("360° stays at the end") << 360.0f << 360.0f;
    QTest::newRow("-90° is the 270° point") << -90.0f << 270.0f;
    // A whole negative turn lands on 0 although 360 itself stays 360, so the two ends are not
    // interchangeable.
    QTest::newRow("-360° is the start") << -360.0f << 0.0f;
    QTest::newRow("450° is the 90° point") << 450.0f << 90.0f;
    // More than one turn is folded: -450 + 720 = 270.
    QTest::newRow("-450° is the 270° point") << -450.0f << 270.0f;
}

void TestAcMeasurementCalculations::angleOnOneCycle() {
    QFETCH(float, degrees);
    QFETCH(float, onCycle);
    // The leading :: is required. Inside this member the bare name finds the test slot, which
    // takes no arguments and hides the free function under test.
    QCOMPARE(::angleOnOneCycle(degrees), onCycle);
}

// Each conversion starts from one level and works out the other two, so every row expects two
// lines. The kind column selects the function that levelLines calls.
void TestAcMeasurementCalculations::levelLines_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<float>("value");
    QTest::addColumn<QStringList>("expected");
    // The second line works on with the printed peak: 141.44 × 2 = 282.88. The unrounded 141.4427
    // would double to 282.89, so this row fails if the full value is carried instead.
    QTest::newRow("rms 100") << "rms" << 100.0f
                             << QStringList{"Peak = 100/0.707 = 141.44 = 141.44V",
                                            "Peak-to-Peak = 141.44 × 2 = 282.88 = 282.88V"};
    // The peak is multiplied by 1/1.414 with the figures the result shows.
    QTest::newRow("peak 100") << "peak" << 100.0f
                              << QStringList{"Peak-to-Peak = 100 × 2 = 200 = 200V",
                                             "RMS = 100 × 0.70721 = 70.72 = 70.72V"};
    QTest::newRow("peak-to-peak 100")
        << "pp" << 100.0f
        << QStringList{"Peak = 100/2 = 50 = 50V", "RMS = 100 × 0.5/1.414 = 35.36 = 35.36V"};
    // Below a volt only the final text changes to mV. The middle figure stays in volts and keeps
    // more decimals, so 0.07072 still leads to 0.07072 × 2 = 0.14144.
    QTest::newRow("rms below a volt")
        << "rms" << 0.05f
        << QStringList{"Peak = 0.05/0.707 = 0.07072 = 70.72mV",
                       "Peak-to-Peak = 0.07072 × 2 = 0.14144 = 141.44mV"};
}

void TestAcMeasurementCalculations::levelLines() {
    QFETCH(QString, kind);
    QFETCH(float, value);
    QFETCH(QStringList, expected);
    // Any kind other than "rms" and "peak" falls through to the peak-to-peak function, so a new
    // row must spell its kind exactly as tested here.
    const std::vector<WorkedLine> lines = kind == "rms"    ? rmsWorkedLines(value)
                                          : kind == "peak" ? peakWorkedLines(value)
                                                           : peakToPeakWorkedLines(value);
    QCOMPARE(flattened(lines), expected);
}

void TestAcMeasurementCalculations::combinedVoltages_data() {
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("phase");
    QTest::addColumn<double>("combined");
    QTest::addColumn<double>("resultantPhase");
    // v2 is split along and across v1: 100 + 200 × cos 60 = 200 and 200 × sin 60 = 173.205. The
    // root of 200² + 173.205² is 264.575, and the angle whose tangent is 173.205/200 is 40.8934°.
    QTest::newRow("defaults") << 100.0f << 200.0f << 60.0f << 264.575 << 40.8934;
    QTest::newRow("in phase") << 100.0f << 200.0f << 0.0f << 300.0 << 0.0;
    // The angle is measured from v1: tan⁻¹(40/30) = 53.13°. Swapping the two voltages would give
    // 36.87° with the same 50 as the sum.
    QTest::newRow("quadrature") << 30.0f << 40.0f << 90.0f << 50.0 << 53.1301;
    QTest::newRow("equal") << 10.0f << 10.0f << 90.0f << 14.1421 << 45.0;
}

void TestAcMeasurementCalculations::combinedVoltages() {
    QFETCH(float, v1);
    QFETCH(float, v2);
    QFETCH(float, phase);
    QFETCH(double, combined);
    QFETCH(double, resultantPhase);
    const CombinedVoltages sum = combineVoltages(v1, v2, phase);
    // The table holds rounded decimals, so the results are compared within 0.001 rather than with
    // QCOMPARE. The second argument puts the actual value in the failure message.
    QVERIFY2(std::abs(sum.combined - combined) < 1e-3, qPrintable(QString::number(sum.combined)));
    QVERIFY2(std::abs(sum.resultantPhase - resultantPhase) < 1e-3,
             qPrintable(QString::number(sum.resultantPhase)));
}

// The two amplitudes share 80 units in proportion to their voltages. With 100 and 200 the scale is
// 80/300, giving 26.6667 and 53.3333, and the resultant 264.575 becomes 70.5534. The shifts are
// half the angles: 40.8934/2 = 20.4467.
void TestAcMeasurementCalculations::combinedWavesSpanEightyUnits_data() {
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("phase");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("resultant");
    QTest::addColumn<double>("resultantShift");
    QTest::newRow("defaults") << 100.0f << 200.0f << 60.0f << 26.6667 << 53.3333 << 70.5534
                              << 20.4467;
    // With no phase between them the amplitudes simply add, so the resultant reaches the full 80
    // units.
    QTest::newRow("in phase") << 100.0f << 200.0f << 0.0f << 26.6667 << 53.3333 << 80.0 << 0.0;
    // Large entries shrink to the same 80 units: the scale is 80/10000, so each wave is 40 high.
    // Equal voltages 30° apart have their sum at 15°, hence a shift of 7.5.
    QTest::newRow("equal values") << 5000.0f << 5000.0f << 30.0f << 40.0 << 40.0 << 77.2741 << 7.5;
}

void TestAcMeasurementCalculations::combinedWavesSpanEightyUnits() {
    QFETCH(float, v1);
    QFETCH(float, v2);
    QFETCH(float, phase);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, resultant);
    QFETCH(double, resultantShift);
    const CombinedWaves waves = combinedWaves(v1, v2, phase);
    QVERIFY(std::abs(waves.v1Amplitude - a) < 1e-3);
    QVERIFY(std::abs(waves.v2Amplitude - b) < 1e-3);
    QVERIFY2(std::abs(waves.resultantAmplitude - resultant) < 1e-3,
             qPrintable(QString::number(waves.resultantAmplitude)));
    QVERIFY2(std::abs(waves.resultantShift - resultantShift) < 1e-3,
             qPrintable(QString::number(waves.resultantShift)));
    QCOMPARE(waves.v2Shift, phase / 2);
}

void TestAcMeasurementCalculations::combiningLines() {
    const CombiningWorkedLines lines = combiningWorkedLines(100, 200, 60);
    QCOMPARE(lines.va.text, QStringLiteral("Va = 200 × Sin 60 = 173.205"));
    QCOMPARE(lines.vb.text, QStringLiteral("Vb = 100 + 200 × Cos 60 = 200"));
    // The sum under the root and the result after it are separate strings. Both reuse the figures
    // of the Va and Vb lines, and so do the numerator and denominator of the phase fraction below.
    QCOMPARE(lines.rootTerm, QStringLiteral("173.205² + 200²"));
    QCOMPARE(lines.rootResult, QStringLiteral(" = 264.58"));
    QCOMPARE(lines.phase.numerator, QStringLiteral("173.205"));
    QCOMPARE(lines.phase.denominator, QStringLiteral("200"));
    QCOMPARE(lines.phase.text, QStringLiteral(" = 40.89°"));
}

// Only the phase varies; angularValues fixes 100 V and 50 Hz, which is why the first line is the
// same in every row.
void TestAcMeasurementCalculations::angularValues_data() {
    QTest::addColumn<float>("phase");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("defaults") << 60.0f
                              << QStringList{"t = 1/50 = 0.02 = 20ms",
                                             "t1 = 0.02 × 60/360 = 0.00333 = 3.33ms",
                                             "V(ø) = 100 × Sin(60) = 86.60 = 86.60V"};
    // A zero result is printed with the µ unit, as 0µs and 0µV, and without decimals.
    QTest::newRow("zero phase") << 0.0f
                                << QStringList{"t = 1/50 = 0.02 = 20ms",
                                               "t1 = 0.02 × 0/360 = 0 = 0µs",
                                               "V(ø) = 100 × Sin(0) = 0 = 0µV"};
    // Sin of 180 degrees is exactly 0.
    QTest::newRow("half cycle") << 180.0f
                                << QStringList{"t = 1/50 = 0.02 = 20ms",
                                               "t1 = 0.02 × 180/360 = 0.01 = 10ms",
                                               "V(ø) = 100 × Sin(180) = 0 = 0µV"};
}

void TestAcMeasurementCalculations::angularValues() {
    QFETCH(float, phase);
    QFETCH(QStringList, expected);
    // The second line's label carries its own wording and is printed without " = ".
    const std::vector<WorkedLine> lines = angularWorkedLines(100, 50, phase);
    // QCOMPARE leaves the function when it fails, so the indexing below is reached only with three
    // lines present.
    QCOMPARE(lines.size(), std::size_t{3});
    const QString second = lines[1].label + lines[1].numerator + QLatin1Char('/') +
                           lines[1].denominator + lines[1].text;
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE((QStringList{lines[0].flattened(), second, lines[2].flattened()}), expected);
}

void TestAcMeasurementCalculations::frequencyAndPeriod_data() {
    QTest::addColumn<float>("period");
    QTest::addColumn<QString>("frequencyLine");
    QTest::newRow("default 2ms") << 0.002f << "f = 1/0.002 = 500 = 500Hz";
    QTest::newRow("half a second") << 0.5f << "f = 1/0.50 = 2 = 2Hz";
    // The period keeps its third decimal: cut to 0.03 it would give 33.33Hz instead of 40Hz.
    QTest::newRow("25ms") << 0.025f << "f = 1/0.025 = 40 = 40Hz";
    // A period entered to more figures than two decimals show is worked with all of them.
    QTest::newRow("4.754ms") << 0.004754f << "f = 1/0.004754 = 210.35 = 210.35Hz";
    // A zero period has no frequency: the line shows the infinite result, not a kept one.
    QTest::newRow("zero period") << 0.0f << "f = 1/0 = undefined";
}

// Only the first comparison uses the row. The checks on 50 Hz and 10 kHz use fixed values and
// repeat with each row.
void TestAcMeasurementCalculations::frequencyAndPeriod() {
    QFETCH(float, period);
    QFETCH(QString, frequencyLine);
    QCOMPARE(frequencyWorkedLine(period).flattened(), frequencyLine);
    // In the half cycle line the 2 belongs to the denominator: 1/(50 × 2) = 0.01, half of the 0.02
    // on the next line.
    QCOMPARE(flattened(periodWorkedLines(50)),
             (QStringList{"Period of Half Cycle = 1/50 × 2 = 0.01 = 10ms",
                          "Period of Sine Wave = 1/50 = 0.02 = 20ms"}));
    const SinePeriods limit = periodsOfFrequency(10000);
    QVERIFY(std::abs(limit.period - 1e-4f) < 1e-9f);
    QVERIFY(std::abs(limit.halfPeriod - 5e-5f) < 1e-9f);
}

// The angular page's period is one text: t1 carries the number the period's line restates it
// with, and each restatement shows its result's figures in plain digits. Once "0.33333" beside
// "0.333333", "0.0001666667 = 166.67µs" and "2.777778E-06 = 2.78µs".
void TestAcMeasurementCalculations::periodIsOneText_data() {
    QTest::addColumn<float>("frequency");
    QTest::addColumn<float>("phase");
    QTest::addColumn<QString>("periodLine");
    QTest::addColumn<QString>("t1Line");
    // 1/60 is restated as 0.01667, and t1 carries that figure: 0.01667 × 30/360 = 0.00139. The two
    // spaces after × are part of the flattened() text; angularValues joins the same parts by hand
    // and gets one.
    QTest::newRow("60Hz, 30°") << 60.0f << 30.0f << "t = 1/60 = 0.01667 = 16.67ms"
                               << "t1 = 0.01667 ×  30/360 = 0.00139 = 1.39ms";
    QTest::newRow("3Hz, 180°") << 3.0f << 180.0f << "t = 1/3 = 0.33333 = 333.33ms"
                               << "t1 = 0.33333 ×  180/360 = 0.16667 = 166.67ms";
    QTest::newRow("50Hz, 3°") << 50.0f << 3.0f << "t = 1/50 = 0.02 = 20ms"
                              << "t1 = 0.02 ×  3/360 = 0.00016667 = 166.67µs";
    // 0.001/360 is about 2.78 millionths, so the plain digits run to eight decimals to keep three
    // figures.
    QTest::newRow("1kHz, 1°") << 1000.0f << 1.0f << "t = 1/1000 = 0.001 = 1ms"
                              << "t1 = 0.001 ×  1/360 = 0.00000278 = 2.78µs";
}

void TestAcMeasurementCalculations::periodIsOneText() {
    QFETCH(float, frequency);
    QFETCH(float, phase);
    QFETCH(QString, periodLine);
    QFETCH(QString, t1Line);
    const AngularWork work = angularWork(100, frequency, phase);
    QCOMPARE(work.lines[0].flattened(), periodLine);
    QCOMPARE(work.lines[1].flattened(), t1Line);
    // The separate period and angle texts must be the same strings that end their worked lines, so
    // the two cannot round differently.
    QVERIFY(periodLine.endsWith(work.period));
    QVERIFY(t1Line.endsWith(work.timeToAngle));
    // Half a period in plain digits, not 5E-05.
    QCOMPARE(periodWorkedLines(10000)[0].flattened(),
             QStringLiteral("Period of Half Cycle = 1/10000 × 2 = 0.00005 = 50µs"));
}

QTEST_GUILESS_MAIN(TestAcMeasurementCalculations)
#include "tst_ac_measurement_calculations.moc"
