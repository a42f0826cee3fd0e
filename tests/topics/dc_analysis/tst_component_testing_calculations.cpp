// The component testing calculations as tables: the E24 resistor with its decade, bands and
// display, the random picks rounding halves to even, the measuring circuits, the capacitor and
// its worked line, the charge animation, the test-case counters and the diode probe's ramp.
#include "tools/probe/worked_line_check.h"
#include "topics/dc_analysis/component_testing_calculations.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// A line as the checker reads a drawn fraction: "R = {(24.33)/(0.00001622)} = 1500000 = 1.50M".
QString checkedForm(const WorkedLine& line) {
    // The text is joined without a separator because it brings its own equals sign, as in " =
    // 1500000 = 1.50M". The brackets keep a numerator such as "30 - 15" together, so the checker
    // divides the whole difference and not just its last number.
    return line.label + QStringLiteral(" = {(") + line.numerator + QStringLiteral(")/(") +
           line.denominator + QStringLiteral(")}") + line.text;
}

// Every step of the line worked again from its printed numbers gives the next; the result is
// restated in plain figures, and an operand is in exponent form only below a millionth.
void verifyHoldsInPlainNumbers(const WorkedLine& line) {
    const QString checked = checkedForm(line);
    // The checker recomputes from the printed figures alone, so a value rounded too far on the
    // page shows up as a problem even when the calculation behind it was exact.
    const linecheck::LineCheck check = linecheck::checkWorkedLine(checked);
    // Only the first problem goes into the failure message, and the list may be empty, so it is
    // tested before first() is called.
    const QString detail = check.problems.isEmpty() ? QString() : check.problems.first().detail;
    QVERIFY2(check.problems.isEmpty(), qPrintable(checked + QStringLiteral(": ") + detail));
    // No problems is also what a line without a single recognised step would give, so at least one
    // step must really have been worked.
    QVERIFY2(check.stepsChecked > 0, qPrintable(checked));
    // Stricter than the check on the operands below: the results after the fraction may not
    // contain an exponent at all, however small the value.
    QVERIFY2(!line.text.contains(QLatin1Char('E')), qPrintable(checked));
    // Matches numbers such as 3.4E-06, with or without decimals. It is static so that the pattern
    // is built once, as this helper runs for thousands of lines.
    static const QRegularExpression exponentForm(QStringLiteral("\\d+(\\.\\d+)?E[+-]\\d+"));
    for (const QRegularExpressionMatch& number : exponentForm.globalMatch(checked))
        QVERIFY2(number.captured().toDouble() < 1e-6, qPrintable(checked));
}

} // namespace

// Table tests of plain functions, with no window involved. Qt Test runs each slot once for every
// row that the slot of the same name ending in _data adds, so the column names and types there
// must match the QFETCH lines here.
class TestComponentTestingCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resistor_data();
    void resistor();
    void randomPicksRoundHalvesToEven_data();
    void randomPicksRoundHalvesToEven();
    void e24TextsIgnoreTheLocale();
    void segments_data();
    void segments();
    void comparisonCircuit();
    void resistorWorkedLines_data();
    void resistorWorkedLines();
    void everyResistorLineHoldsInPlainNumbers();
    void comparisonLinesCarryVr1_data();
    void comparisonLinesCarryVr1();
    void capacitanceIsNeverZero_data();
    void capacitanceIsNeverZero();
    void capacitanceLine_data();
    void capacitanceLine();
    void capacitanceLinesHold();
    void animationRunsElevenTicks_data();
    void animationRunsElevenTicks();
    void testCasesWrap_data();
    void testCasesWrap();
    void diodeProbeRamp_data();
    void diodeProbeRamp();
};

// The index counts the E24 values from 1 (1.0) to 24 (9.1), and the power scales them by ten:
// index 17 with power 3 is 4.7 x 1000 = 4700. The first two bands give two digits, so the
// multiplier is one power below the decade: 4700 is 47 x 10^2, hence red for 2. In decade 0 it
// becomes x 0.1, which is gold.
void TestComponentTestingCalculations::resistor_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("power");
    QTest::addColumn<float>("resistance");
    QTest::addColumn<int>("decade");
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("display");
    // Index 0 has no E24 text, and the power of 5 is ignored: the result is 1 ohm in decade 0, not
    // 100000. Its bands read 10 x 0.1, and the display shows a bare "1" with no decimals.
    QTest::newRow("empty entry: 1 ohm whatever the power")
        << 0 << 5 << 1.0f << 0 << "BROWN BLACK GOLD"
        << "1";
    QTest::newRow("4.7k") << 17 << 3 << 4700.0f << 3 << "YELLOW VIOLET RED"
                          << "4700";
    QTest::newRow("1k: one digit") << 1 << 3 << 1000.0f << 3 << "BROWN BLACK RED"
                                   << "1000";
    // The largest pick, and the longest text the display has to hold.
    QTest::newRow("9.1M: seven digits") << 24 << 6 << 9100000.0f << 6 << "WHITE BROWN GREEN"
                                        << "9100000";
    QTest::newRow("4.7 ohms: gold multiplier, a point on the display")
        << 17 << 0 << 4.7f << 0 << "YELLOW VIOLET GOLD"
        << "4.70";
    QTest::newRow("1.1 ohms") << 2 << 0 << 1.1f << 0 << "BROWN BROWN GOLD"
                              << "1.10";
    // The boundary between the multipliers: from 10 ohms upwards the two digits need no gold band,
    // and black stands for x 1.
    QTest::newRow("10 ohms: black multiplier") << 1 << 1 << 10.0f << 1 << "BROWN BLACK BLACK"
                                               << "10";
    QTest::newRow("100 ohms") << 1 << 2 << 100.0f << 2 << "BROWN BLACK BROWN"
                              << "100";
    QTest::newRow("150k") << 5 << 5 << 150000.0f << 5 << "BROWN GREEN YELLOW"
                          << "150000";
    QTest::newRow("8.2M") << 23 << 6 << 8200000.0f << 6 << "GREY RED GREEN"
                          << "8200000";
}

void TestComponentTestingCalculations::resistor() {
    QFETCH(int, index);
    QFETCH(int, power);
    QFETCH(float, resistance);
    QFETCH(int, decade);
    QFETCH(QString, bands);
    QFETCH(QString, display);
    const ComponentTestResistor picked = componentTestResistor(index, power);
    QCOMPARE(picked.resistance, resistance);
    QCOMPARE(picked.decade, decade);
    // The bands are worked out from the picked resistor, its decade included, so a wrong decade
    // would also appear as a wrong multiplier colour.
    const ComponentTestBands colours = componentTestBands(picked);
    // The three colour names are joined into one string, so a failing row shows the whole band
    // sequence at once.
    QCOMPARE(QStringList({componentTestColourName(colours.first),
                          componentTestColourName(colours.second),
                          componentTestColourName(colours.multiplier)})
                 .join(QLatin1Char(' ')),
             bands);
    QCOMPARE(componentTestDisplayText(picked.resistance), display);
}

// The index is the first random number times 24 and the power the second times 6, both rounded.
// The exact halves tell the rounding rules apart: 0.25 x 6 = 1.5 gives 2 either way, but 0.75 x 6
// = 4.5 gives 4 and so 10000 ohms, where rounding halves up would give 5 and 100000.
void TestComponentTestingCalculations::randomPicksRoundHalvesToEven_data() {
    QTest::addColumn<float>("indexRandom");
    QTest::addColumn<float>("powerRandom");
    QTest::addColumn<float>("resistance");
    QTest::newRow("1.5 rounds to 2") << 1.0f / 24 << 0.25f << 100.0f;
    QTest::newRow("4.5 rounds to 4") << 1.0f / 24 << 0.75f << 10000.0f;
    // Here the half is in the index: 0.5 becomes 0, the empty entry, so the power of 3 has no
    // effect. Rounded up to 1 it would be 1000 ohms.
    QTest::newRow("0.5 rounds to 0") << 0.5f / 24 << 0.5f << 1.0f;
    // 23.9976 and 5.9994 round up to 24 and 6, so the last entry is reached although the random
    // numbers stay below 1.
    QTest::newRow("just below 1: the last entry") << 0.9999f << 0.9999f << 9100000.0f;
    QTest::newRow("0: the 1 ohm resistor") << 0.0f << 0.0f << 1.0f;
}

void TestComponentTestingCalculations::randomPicksRoundHalvesToEven() {
    QFETCH(float, indexRandom);
    QFETCH(float, powerRandom);
    QFETCH(float, resistance);
    QCOMPARE(componentTestPickResistor(indexRandom, powerRandom).resistance, resistance);
}

void TestComponentTestingCalculations::e24TextsIgnoreTheLocale() {
    // The default locale is shared by the whole process, so the current one is kept here to be put
    // back after the German checks.
    const QLocale previous;
    // German writes a decimal comma, so a text or a conversion that followed the default locale
    // would show "4,7" or misread "4.7".
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(componentTestE24Text(17), QStringLiteral("4.7"));
    QCOMPARE(componentTestResistor(17, 2).resistance, 470.0f);
    QLocale::setDefault(previous);
    // Indexes just outside 1 to 24 give an empty text instead of reading past the table.
    QVERIFY(componentTestE24Text(0).isEmpty());
    QVERIFY(componentTestE24Text(25).isEmpty());
}

void TestComponentTestingCalculations::segments_data() {
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("lit");
    // The segments are single-bit flags, so a digit is the sum of its lit ones, and a nearly full
    // digit is written as all seven with one masked out.
    constexpr int All = UpperLeft | LowerLeft | UpperRight | LowerRight | Top | Middle | Bottom;
    QTest::newRow("0") << QChar('0') << (All & ~Middle);
    QTest::newRow("1") << QChar('1') << (UpperRight | LowerRight);
    QTest::newRow("2") << QChar('2') << (Top | UpperRight | Middle | LowerLeft | Bottom);
    QTest::newRow("4") << QChar('4') << (UpperLeft | UpperRight | Middle | LowerRight);
    QTest::newRow("6") << QChar('6') << (All & ~UpperRight);
    QTest::newRow("7") << QChar('7') << (Top | UpperRight | LowerRight);
    QTest::newRow("8") << QChar('8') << All;
    QTest::newRow("9 has no bottom")
        << QChar('9') << (Top | UpperLeft | UpperRight | Middle | LowerRight);
    // The window draws the point as a small box of its own, so it must add nothing to the
    // segments.
    QTest::newRow("a point lights no segment") << QChar('.') << 0;
}

void TestComponentTestingCalculations::segments() {
    QFETCH(QChar, character);
    QFETCH(int, lit);
    QCOMPARE(componentTestLitSegments(character), lit);
}

void TestComponentTestingCalculations::comparisonCircuit() {
    // The unknown resistor is in series with 10000 ohms across 30 V, and VR1 is the voltage over
    // the known one: 30 x 10000 / 20000 = 15 V, so I2 = 15 / 10000 = 1.5 mA. I1 belongs to the
    // direct measurement: 12 V / 10000 ohms = 1.2 mA.
    const ComponentTestCircuits tenK = componentTestCircuits(12, 10000);
    QCOMPARE(tenK.vr1, 15.0f);
    QCOMPARE(tenK.i2, 0.0015f);
    QCOMPARE(tenK.i1, 0.0012f);
    // With 1 ohm VR1 is 30 x 10000 / 10001, about 29.997 V. It has to stay below 30, since the
    // resistance is later recovered from the difference.
    const ComponentTestCircuits oneOhm = componentTestCircuits(7, 1);
    QCOMPARE(oneOhm.i1, 7.0f);
    QVERIFY(oneOhm.vr1 < 30 && oneOhm.vr1 > 29.99f);
    // The supply is 30 times the random number plus 1, so it starts at 1 V and stays under 31 V.
    QCOMPARE(componentTestSupply(0), 1.0f);
    QVERIFY(componentTestSupply(0.99999f) < 31);
}

// In the flattened form the fraction bar is a slash without brackets: "30 - 15/0.0015" means (30 -
// 15) / 0.0015 = 10000.
void TestComponentTestingCalculations::resistorWorkedLines_data() {
    QTest::addColumn<float>("supply");
    QTest::addColumn<float>("resistance");
    QTest::addColumn<QString>("direct");
    QTest::addColumn<QString>("comparison");
    // The ohms before their prefix are a plain number, as a calculator shows them.
    QTest::newRow("10k") << 12.0f << 10000.0f << QStringLiteral("R = 12/0.0012 = 10000 = 10k")
                         << QStringLiteral("R2 = 30 - 15/0.0015 = 10000 = 10k");
    // A current carried with the figures of the resistance it gives: 14.74/0.00819 is 1800,
    // where 14.74/0.008 was 1842.
    QTest::newRow("1.8k") << 14.74f << 1800.0f << QStringLiteral("R = 14.74/0.00819 = 1800 = 1.80k")
                          << QStringLiteral("R2 = 30 - 25.424/0.0025424 = 1800 = 1.80k");
    QTest::newRow("tens of ohms") << 4.68f << 47.0f << QStringLiteral("R = 4.68/0.0996 = 47R")
                                  << QStringLiteral("R2 = 30 - 29.86/0.00299 = 47R");
    // The high resistances need more figures in the current, because a small rounding there is
    // multiplied into many ohms in the result.
    QTest::newRow("1.5M") << 24.33f << 1500000.0f
                          << QStringLiteral("R = 24.33/0.00001622 = 1500000 = 1.50M")
                          << QStringLiteral("R2 = 30 - 0.19868/0.00001986755 = 1500000 = 1.50M");
    QTest::newRow("9.1M at the highest supply")
        << 30.99f << 9100000.0f << QStringLiteral("R = 30.99/0.0000034054945 = 9100000 = 9.10M")
        << QStringLiteral("R2 = 30 - 0.032930845/0.0000032930845 = 9100000 = 9.10M");
}

void TestComponentTestingCalculations::resistorWorkedLines() {
    QFETCH(float, supply);
    QFETCH(float, resistance);
    QFETCH(QString, direct);
    QFETCH(QString, comparison);
    // The three lines come in a fixed order: the direct measurement, the current I2, then the
    // comparison's R2. The middle one is compared in comparisonLinesCarryVr1.
    const std::array<WorkedLine, 3> lines =
        componentTestResistorLines(componentTestCircuits(supply, resistance));
    QCOMPARE(lines[0].flattened(), direct);
    QCOMPARE(lines[2].flattened(), comparison);
}

void TestComponentTestingCalculations::everyResistorLineHoldsInPlainNumbers() {
    // Every resistor the page picks, from 1 ohm to 9.1M, at the lowest, a middling and the
    // highest supply.
    for (int power = 0; power <= 6; ++power)
        for (int index = 1; index <= 24; ++index)
            for (const float supply : {1.0f, 24.33f, 30.99f}) {
                // The index starts at 1 because 0 would give the same 1 ohm at every power. Seven
                // powers, 24 values and three supplies make 504 circuits of three lines each.
                const float resistance = componentTestResistor(index, power).resistance;
                for (const WorkedLine& line :
                     componentTestResistorLines(componentTestCircuits(supply, resistance))) {
                    verifyHoldsInPlainNumbers(line);
                    // A failing QVERIFY2 in the helper returns only from the helper, so the loops
                    // must stop themselves or they would go on after the first failure.
                    if (QTest::currentTestFailed())
                        return;
                }
            }
}

// The same current is printed to different lengths: 0.00296 is enough for the I2 line, while the
// R2 line carries 0.0029615 so that (30 - 29.615) / 0.0029615 comes back to 130.
void TestComponentTestingCalculations::comparisonLinesCarryVr1_data() {
    QTest::addColumn<float>("resistance");
    QTest::addColumn<QString>("currentLine");
    QTest::addColumn<QString>("resistanceLine");
    // VR1 is nearly all of the 30 V: rounded to 30 it would leave (30 - 30)/0.00300 = 0.
    QTest::newRow("1 ohm") << 1.0f << QStringLiteral("I2 = 29.997/10000 = 0.00300 = 3mA")
                           << QStringLiteral("R2 = 30 - 29.997/0.0029997 = 1R");
    // (30 - 29.62)/0.00296 is 128.4, not 130.
    QTest::newRow("130 ohms") << 130.0f << QStringLiteral("I2 = 29.615/10000 = 0.00296 = 2.96mA")
                              << QStringLiteral("R2 = 30 - 29.615/0.0029615 = 130R");
    // 0.20/10000 is 20µA, not 19.87µA; the megohm is given to the ohm.
    QTest::newRow("1.5 megohms") << 1.5e6f
                                 << QStringLiteral("I2 = 0.19868/10000 = 0.00001987 = 19.87µA")
                                 << QStringLiteral(
                                        "R2 = 30 - 0.19868/0.00001986755 = 1500000 = 1.50M");
}

void TestComponentTestingCalculations::comparisonLinesCarryVr1() {
    QFETCH(float, resistance);
    QFETCH(QString, currentLine);
    QFETCH(QString, resistanceLine);
    // The supply of 12 V has no part in the two lines compared: the 1.5 megohm R2 line reads the
    // same here as at 24.33 V in resistorWorkedLines.
    const std::array<WorkedLine, 3> lines =
        componentTestResistorLines(componentTestCircuits(12, resistance));
    QCOMPARE(lines[1].flattened(), currentLine);
    QCOMPARE(lines[2].flattened(), resistanceLine);
}

// The capacitance is (1 - random) x 1 mF. Since the random number stays below 1, the difference
// cannot reach zero; taking the random number itself would give zero farads for 0.
void TestComponentTestingCalculations::capacitanceIsNeverZero_data() {
    QTest::addColumn<float>("random");
    QTest::addColumn<float>("capacitance");
    QTest::newRow("0 gives the largest") << 0.0f << 0.001f;
    QTest::newRow("a half") << 0.5f << 0.0005f;
    // The largest float below 1 leaves about 6E-08 of the millifarad. The expected value is
    // computed because it is too small to write out clearly.
    QTest::newRow("just below 1") << 0.99999994f << (1 - 0.99999994f) * 0.001f;
}

void TestComponentTestingCalculations::capacitanceIsNeverZero() {
    QFETCH(float, random);
    QFETCH(float, capacitance);
    const float picked = componentTestCapacitance(random);
    QCOMPARE(picked, capacitance);
    QVERIFY(picked > 0);
    // The reactance divides by the capacitance, so a zero pick would make it infinite.
    QVERIFY(std::isfinite(componentTestReactance(picked)));
}

void TestComponentTestingCalculations::capacitanceLine_data() {
    QTest::addColumn<float>("capacitance");
    QTest::addColumn<QString>("line");
    // 1/(2 × 3.14 × 1000 × 0.318) is 500.7µF: π and the reactance carry a figure more.
    QTest::newRow("500µF") << 0.0005f
                           << QStringLiteral("C = 1/2 × 3.142 × 1000 × 0.3183 = 0.0005 = 500µF");
    // The value keeps its microfarads at the top of the range: 1000µF, not 1mF.
    QTest::newRow("the largest, 1mF")
        << 0.001f << QStringLiteral("C = 1/2 × 3.142 × 1000 × 0.1592 = 0.001 = 1000µF");
    // The pick is (1 - 0.99531) x 0.001 = 4.69µF. The shorter π is enough here, as 1 / (2 × 3.14 ×
    // 1000 × 33.94) still rounds to 0.00000469.
    QTest::newRow("microfarads") << componentTestCapacitance(0.99531f)
                                 << QStringLiteral("C = 1/2 × 3.14 × 1000 × 33.94 = "
                                                   "0.00000469 = 4.69µF");
    // Below a millionth the farads stay in exponent form, as everywhere on the pages.
    QTest::newRow("nanofarads") << 0.0000005f
                                << QStringLiteral("C = 1/2 × 3.14 × 1000 × 318.31 = 5E-07 = 500nF");
}

void TestComponentTestingCalculations::capacitanceLine() {
    QFETCH(float, capacitance);
    QFETCH(QString, line);
    QCOMPARE(componentTestCapacitanceLine(capacitance).flattened(), line);
}

void TestComponentTestingCalculations::capacitanceLinesHold() {
    // Capacitors the page picks from 1mF down to 2µF: each line holds as printed, in plain
    // numbers.
    for (int k = 0; k < 999; ++k) {
        // Stopping at 0.998 keeps the smallest capacitor at 2µF. One step more would reach 1µF,
        // the edge of the exponent form that the helper refuses in the results.
        const float random = float(k) / 1000.0f;
        verifyHoldsInPlainNumbers(componentTestCapacitanceLine(componentTestCapacitance(random)));
        if (QTest::currentTestFailed())
            return;
    }
}

// The exponent grows by 0.14 a tick, so the eleventh point has 11 x 0.14 = 1.54. Charging goes
// from y 102.44 to 32.88 and discharging from 37.56 to 107.12; y counts downwards on the picture.
void TestComponentTestingCalculations::animationRunsElevenTicks_data() {
    QTest::addColumn<bool>("discharging");
    QTest::addColumn<int>("lastAngle");
    QTest::addColumn<double>("firstY");
    QTest::addColumn<double>("lastY");
    // Charging rises from the time axis (y 109) towards y 30; discharging falls back.
    QTest::newRow("charging") << false << 30 << 30 + 100 * std::pow(10.0, -0.14)
                              << 30 + 100 * std::pow(10.0, -1.54);
    QTest::newRow("discharging") << true << 150 << 110 - 100 * std::pow(10.0, -0.14)
                                 << 110 - 100 * std::pow(10.0, -1.54);
}

void TestComponentTestingCalculations::animationRunsElevenTicks() {
    QFETCH(bool, discharging);
    QFETCH(int, lastAngle);
    QFETCH(double, firstY);
    QFETCH(double, lastY);
    // The needle starts at 140 when charging and moves by -10 a tick to 30; when discharging it
    // starts at 40 and moves by +10 to 150.
    std::int16_t angle = componentTestStartAngle(discharging);
    float curveX = 0;
    QList<QPointF> points;
    // Plays the timer's ticks without a timer. The angle is tested before it moves, so the tick
    // that reaches the end position still adds its point.
    while (componentTestAnimationRuns(angle)) {
        angle = componentTestNextAngle(angle, discharging);
        // The step comes before the point is taken, so the first point lies one step into the
        // curve and not at its origin.
        curveX += ComponentTestCurveStep;
        points.append(
            componentTestTracePoint(curveX, componentTestCurveY(curveX, discharging), discharging));
    }
    QCOMPARE(points.size(), 11);
    QCOMPARE(angle, lastAngle);
    // Eleven points have ten gaps between them: (649 - 509) / 10 = 14 units each.
    QVERIFY(qAbs(points.first().x() - 509) < 0.01);
    QVERIFY(qAbs(points.last().x() - 649) < 0.01);
    QVERIFY(qAbs(points.first().y() - firstY) < 0.01);
    QVERIFY(qAbs(points.last().y() - lastY) < 0.01);
}

// The column holds the number of cases, counted from case 0, so the last case is one less.
// Sub-topics 0 and 1 have no row, as their button picks new values or switches between charge and
// discharge.
void TestComponentTestingCalculations::testCasesWrap_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("cases");
    QTest::newRow("diodes") << 2 << 6;
    QTest::newRow("thyristor") << 3 << 4;
    QTest::newRow("NPN junctions") << 4 << 9;
    QTest::newRow("transistor types") << 5 << 4;
    QTest::newRow("diode probe") << 6 << 11;
    QTest::newRow("logic probe") << 7 << 4;
}

void TestComponentTestingCalculations::testCasesWrap() {
    QFETCH(int, subTopic);
    QFETCH(int, cases);
    int testCase = 0;
    // One click fewer than there are cases walks through all of them in order; the next call must
    // then return to 0.
    for (int click = 1; click < cases; ++click) {
        testCase = componentTestNextCase(subTopic, testCase);
        QCOMPARE(testCase, click);
    }
    QCOMPARE(componentTestNextCase(subTopic, testCase), 0);
    QCOMPARE(componentTestLastCase(subTopic), cases - 1);
}

// The charge is half the rise in each row. Case 5 is the middle of the eleven cases, 0 to 10,
// which is why rise and fall are equal there.
void TestComponentTestingCalculations::diodeProbeRamp_data() {
    QTest::addColumn<int>("testCase");
    QTest::addColumn<int>("rise");
    QTest::addColumn<float>("charge");
    QTest::newRow("vertical rises, no charge") << 0 << 0 << 0.0f;
    QTest::newRow("rise and fall equal") << 5 << 50 << 25.0f;
    QTest::newRow("vertical falls") << 10 << 100 << 50.0f;
}

void TestComponentTestingCalculations::diodeProbeRamp() {
    QFETCH(int, testCase);
    QFETCH(int, rise);
    QFETCH(float, charge);
    QCOMPARE(componentTestRampRise(testCase), rise);
    QCOMPARE(componentTestProbeCharge(testCase), charge);
}

// No widgets are created, so a main without a GUI application is enough and the test runs without
// a display.
QTEST_GUILESS_MAIN(TestComponentTestingCalculations)
#include "tst_component_testing_calculations.moc"
