// The motion topic's relations and worked lines: each sub-topic's defaults and other values,
// zero divisors shown as infinity, and the two graph charts.
#include "common/shared_state.h"
#include "topics/motion_machines_optics/motion_calculations.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

// Reduces each worked line to one string, in the order given, so a result of several lines
// compares with a QStringList in one step. A fraction comes out as top/bottom without brackets: "a
// = 25 - 5/10 = 2m/s²" stands for (25 - 5)/10, not for 25 - 0.5.
QStringList flattened(const QList<WorkedLine>& lines) {
    QStringList texts;
    for (const WorkedLine& line : lines)
        texts.append(line.flattened());
    return texts;
}

} // namespace

// Qt Test runs the private slots and pairs each test with the slot of the same name ending in
// _data, whose rows it fetches one at a time by column name. The expected texts show the units the
// functions take: 500 for a velocity is 5m/s, 12000 for a displacement is 120m and 2000 for a mass
// is 2kg.
class TestMotionCalculations : public QObject {
    Q_OBJECT
private:
    // Kept out of the slots, as Qt Test would otherwise run it as a test of its own. It only
    // registers columns, so it needs no object.
    static void workedLinesColumns();

private slots:
    // Qt Test calls this before each test function, and again for each data row, so shared state
    // left by one row does not reach the next.
    void init() { ResetSharedState(); }

    void zeroDivisorsGiveInfinity_data();
    void zeroDivisorsGiveInfinity();
    void workedLines_data();
    void workedLines();
    void workedLinesBeyondASingle_data();
    void workedLinesBeyondASingle();
    void chartsStepTheGraphInTwentieths();
    void aChartBeyondSinglePrecisionIsNone();
    void workAndPowerWithoutTimeOrInput();
    void displacementGraphGradientFollowsTheVelocity_data();
    void displacementGraphGradientFollowsTheVelocity();
};

void TestMotionCalculations::zeroDivisorsGiveInfinity_data() {
    QTest::addColumn<double>("numerator");
    QTest::addColumn<double>("denominator");
    QTest::addColumn<QString>("text");
    QTest::newRow("a plain quotient") << 5.0 << 2.0 << "2.50";
    // The window refuses a zero divisor; the sum itself has no value to show.
    QTest::newRow("a zero divisor") << 20.0 << 0.0 << "undefined";
    // In floating point 0/0 is NaN, not infinity, so a plain division followed by a check for
    // infinity alone would miss this row.
    QTest::newRow("nothing over nothing") << 0.0 << 0.0 << "undefined";
    // A plain division would give minus infinity here. The text is the same word with no sign in
    // front.
    QTest::newRow("a negative over nothing") << -20.0 << 0.0 << "undefined";
}

// Takes the quotient straight through the number formatter, so a row fixes what a reader sees and
// not which special value passes between the two calls.
void TestMotionCalculations::zeroDivisorsGiveInfinity() {
    QFETCH(double, numerator);
    QFETCH(double, denominator);
    QFETCH(QString, text);
    QCOMPARE(motionNumber(motionQuotient(numerator, denominator)), text);
}

// Every sub-topic's worked lines, one under another, for its defaults and one other case.
void TestMotionCalculations::workedLinesColumns() {
    // Names and types here must match the QFETCH lines in workedLines(). The values stand in the
    // argument order of the function that the sub-topic number selects.
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QStringList>("lines");
}

// Each expected line is compared whole, so a row fixes its spacing, units and rounding as well as
// its result. The number that opens a row's name is its sub-topic, the same one the switch in
// workedLines() reads.
void TestMotionCalculations::workedLines_data() {
    workedLinesColumns();

    // 500 and 2500 are 5m/s and 25m/s: the gain of 20 over 10s is 2m/s², and the mean velocity of
    // 15 for 10s is 150m.
    QTest::newRow("0 the defaults")
        << 0 << QList<float>{500, 2500, 10}
        << QStringList{"a = 25 - 5/10 = 2m/s²", "s = (5 + 25) × 10/2 = 150m"};
    QTest::newRow("0 slowing down")
        << 0 << QList<float>{2000, 1000, 4}
        << QStringList{"a = 10 - 20/4 = -2.50m/s²", "s = (20 + 10) × 4/2 = 60m"};
    // Only the acceleration divides by the time. The distance multiplies by it, so no time gives a
    // true 0m, while the unit still follows the word "undefined".
    QTest::newRow("0 no time") << 0 << QList<float>{500, 2500, 0}
                               << QStringList{"a = 25 - 5/0 = undefinedm/s²",
                                              "s = (5 + 25) × 0/2 = 0m"};
    // Entries print with the figures typed: (25 - 5)/1 is not 20.04, nor (1.03 + 25) × 10/2
    // 130.16.
    QTest::newRow("0 a time of 0.998s")
        << 0 << QList<float>{500, 2500, 0.998f}
        << QStringList{"a = 25 - 5/0.998 = 20.04m/s²", "s = (5 + 25) × 0.998/2 = 14.97m"};
    QTest::newRow("0 u of 1.0321m/s")
        << 0 << QList<float>{103.21f, 2500, 10}
        << QStringList{"a = 25 - 1.0321/10 = 2.40m/s²", "s = (1.0321 + 25) × 10/2 = 130.16m"};
    QTest::newRow("1 the defaults")
        << 1 << QList<float>{12000, 20} << QStringList{"v = 120/20 = 6m/s"};
    QTest::newRow("1 no time") << 1 << QList<float>{12000, 0}
                               << QStringList{"v = 120/0 = undefinedm/s"};
    QTest::newRow("2 the defaults")
        << 2 << QList<float>{0, 2000, 8}
        << QStringList{"Gradient a = 20 - 0/8 = 2.50m/s²", "Area s = (0 + 20) × 8/2 = 80m"};
    // The volume goes in first and the density second, but the line prints them the other way
    // round: 7.80 × 250 = 1950g, and 1950/1000 = 1.95kg.
    QTest::newRow("3 the defaults") << 3 << QList<float>{250, 7.8f}
                                    << QStringList{"m = ρ × V = 7.80 × 250 = 1950g = 1.95kg",
                                                   "Relative density = 7.80/1 = 7.80"};
    // Exactly 1000g is the boundary case: the kilogram text is already added here.
    QTest::newRow("3 water") << 3 << QList<float>{1000, 1}
                             << QStringList{"m = ρ × V = 1 × 1000 = 1000g = 1kg",
                                            "Relative density = 1/1 = 1"};
    // Below a kilogram the mass has one text, stated once.
    QTest::newRow("3 under a kilogram")
        << 3 << QList<float>{100, 0.5f}
        << QStringList{"m = ρ × V = 0.50 × 100 = 50g", "Relative density = 0.50/1 = 0.50"};
    // Round entries a Single holds only nearly are worked as typed: 99999999999 is the Single
    // 99999997952, which would read 99999997952 and 780000100kg.
    QTest::newRow("3 a round volume")
        << 3 << QList<float>{99999999999.0f, 7.8f}
        << QStringList{"m = ρ × V = 7.80 × 100000000000 = 780000000000g = 780000000kg",
                       "Relative density = 7.80/1 = 7.80"};
    // The same rounding for the other operand: 100000000000 × 250 is 25000000000000g, and a
    // thousandth of that is 25000000000kg. All of them stay in plain figures, not exponent form.
    QTest::newRow("3 a round density")
        << 3 << QList<float>{250, 99999999999.0f}
        << QStringList{"m = ρ × V = 100000000000 × 250 = 25000000000000g = 25000000000kg",
                       "Relative density = 100000000000/1 = 100000000000"};
    QTest::newRow("4 the defaults")
        << 4 << QList<float>{2000, 1000} << QStringList{"p = m × v = 2 × 10 = 20 kg m/s"};
    QTest::newRow("4 a round mass")
        << 4 << QList<float>{99999999999.0f, 1000}
        << QStringList{"p = m × v = 100000000 × 10 = 1000000000 kg m/s"};
    QTest::newRow("5 the defaults")
        << 5 << QList<float>{5000} << QStringList{"W = m × g = 5 × 9.81 = 49.05N"};
    // The weight is 0.001 × 9.81 = 0.00981, shown as 0.01. The mass has to keep its third decimal,
    // since at two it would read 0.00 and the line would not add up.
    QTest::newRow("5 a gram") << 5 << QList<float>{1}
                              << QStringList{"W = m × g = 0.001 × 9.81 = 0.01N"};
    // A mass converted to kilograms keeps the figures of its weight: 2.5g is 0.0025kg.
    QTest::newRow("5 two and a half grams")
        << 5 << QList<float>{2.5f} << QStringList{"W = m × g = 0.0025 × 9.81 = 0.025N"};
    QTest::newRow("5 a round mass") << 5 << QList<float>{99999999999.0f}
                                    << QStringList{"W = m × g = 100000000 × 9.81 = 981000000N"};
    QTest::newRow("6 the defaults")
        << 6 << QList<float>{200, 0.3f} << QStringList{"F = μ × R = 0.3 × 200 = 60N"};
    // A coefficient past the plain form's decimals keeps its figures: "0.0 × 200" is no force.
    QTest::newRow("6 a tiny coefficient")
        << 6 << QList<float>{200, 1e-30f} << QStringList{"F = μ × R = 1E-30 × 200 = 2E-28N"};
    // One cm² is 100mm², so 2cm² becomes 200mm² before the force is divided by it: 5000/200 = 25.
    QTest::newRow("7 the defaults")
        << 7 << QList<float>{5000, 2}
        << QStringList{"A = 2cm² = 200mm²", "Stress = 5000/200 = 25N/mm²"};
    // An area of hundredths of a cm² shows the figures of its mm²: 0.42cm² is not 41.81mm².
    QTest::newRow("7 an area of hundredths")
        << 7 << QList<float>{5000, 0.4181f}
        << QStringList{"A = 0.4181cm² = 41.81mm²", "Stress = 5000/41.81 = 119.59N/mm²"};
    QTest::newRow("7 no area") << 7 << QList<float>{5000, 0}
                               << QStringList{"A = 0cm² = 0mm²",
                                              "Stress = 5000/0 = undefinedN/mm²"};
    // The original length comes first and the extension second. Both are in cm, so the quotient
    // 0.50/250 = 0.002 carries no unit.
    QTest::newRow("8 the defaults")
        << 8 << QList<float>{250, 0.5f} << QStringList{"Strain = 0.50cm/250cm = 0.002"};
    // A strain too small for two decimals reads in plain figures, not 2.997165E-05.
    QTest::newRow("8 a long bar") << 8 << QList<float>{12345, 0.37f}
                                  << QStringList{"Strain = 0.37cm/12345cm = 0.00002997165"};
    QTest::newRow("8 no length") << 8 << QList<float>{0, 0.5f}
                                 << QStringList{"Strain = 0.50cm/0cm = undefined"};
    // Each line feeds the next: 500N over 10m is 5000J, in 20s that is 250W, and against 400W put
    // in it is 62.50%. The distance is given as 1000, in cm.
    QTest::newRow("9 the defaults")
        << 9 << QList<float>{500, 1000, 20, 400}
        << QStringList{"Work = F × d = 500 × 10 = 5000J", "Power = 5000/20 = 250W",
                       "Efficiency = 250/400 × 100 = 62.50%"};
    // A small power carries the figures its efficiency needs: 0.13/400 × 100 would be 0.0325.
    QTest::newRow("9 a small power")
        << 9 << QList<float>{5, 25, 10, 400}
        << QStringList{"Work = F × d = 5 × 0.25 = 1.25J", "Power = 1.25/10 = 0.13W",
                       "Efficiency = 0.125/400 × 100 = 0.031%"};
    // 120J in 0.001s is 120000W, not the 119999.99 of the Single 0.00100000005.
    QTest::newRow("9 a round time")
        << 9 << QList<float>{120, 100, 0.001f, 1000000}
        << QStringList{"Work = F × d = 120 × 1 = 120J", "Power = 120/0.001 = 120000W",
                       "Efficiency = 120000/1000000 × 100 = 12%"};
}

// Entries of 1E30 against 1E-30 or 1E30 give results beyond a Single's range: each is a number
// in exponent form, worked in double, and an operand too large for its plain text is written
// from the double (1E+28, not a Single's 9.999999E+27).
void TestMotionCalculations::workedLinesBeyondASingle_data() {
    // The same columns as workedLines_data(), which is what lets workedLinesBeyondASingle() reuse
    // the other test's body.
    workedLinesColumns();
    QTest::newRow("0 u of 1E30m/s in 1E-30s")
        << 0 << QList<float>{1e32f, 2500, 1e-30f}
        << QStringList{"a = 25 - 1E+30/1E-30 = -1E+60m/s²", "s = (1E+30 + 25) × 1E-30/2 = 0.50m"};
    // Beside 1E30 the 25 is lost even in double, which holds about 16 figures, so the top is -1E30
    // and the quotient comes to -1.
    QTest::newRow("0 u of 1E30m/s for 1E30s")
        << 0 << QList<float>{1e32f, 2500, 1e30f}
        << QStringList{"a = 25 - 1E+30/1E+30 = -1m/s²", "s = (1E+30 + 25) × 1E+30/2 = 5E+59m"};
    // The displacement is converted first, 1E30cm to 1E28m, and 1E28/1E-30 = 1E58. A Single ends
    // near 3.4E38, so this could not be held in one.
    QTest::newRow("1 1E30cm in 1E-30s")
        << 1 << QList<float>{1e30f, 1e-30f} << QStringList{"v = 1E+28/1E-30 = 1E+58m/s"};
    QTest::newRow("2 v of 1E30m/s in 1E-30s")
        << 2 << QList<float>{0, 1e32f, 1e-30f}
        << QStringList{"Gradient a = 1E+30 - 0/1E-30 = 1E+60m/s²",
                       "Area s = (0 + 1E+30) × 1E-30/2 = 0.50m"};
    // The mass is given in grams alone here, without the kilogram text that follows 1950g in the
    // defaults.
    QTest::newRow("3 1E30cm³ of 1E30g/cm³")
        << 3 << QList<float>{1e30f, 1e30f}
        << QStringList{"m = ρ × V = 1E+30 × 1E+30 = 1E+60g", "Relative density = 1E+30/1 = 1E+30"};
    QTest::newRow("4 1E30g at 1E30m/s") << 4 << QList<float>{1e30f, 1e32f}
                                        << QStringList{"p = m × v = 1E+27 × 1E+30 = 1E+57 kg m/s"};
    QTest::newRow("6 1E30N at a coefficient of 1E30")
        << 6 << QList<float>{1e30f, 1e30f} << QStringList{"F = μ × R = 1E+30 × 1E+30 = 1E+60N"};
    // The area is multiplied by 100 before the division, 1E-30cm² to 1E-28mm², so the stress is
    // 1E58 and not 1E60.
    QTest::newRow("7 1E30N on 1E-30cm²")
        << 7 << QList<float>{1e30f, 1e-30f}
        << QStringList{"A = 1E-30cm² = 1E-28mm²", "Stress = 1E+30/1E-28 = 1E+58N/mm²"};
    QTest::newRow("8 1E30cm on 1E-30cm")
        << 8 << QList<float>{1e-30f, 1e30f} << QStringList{"Strain = 1E+30cm/1E-30cm = 1E+60"};
    // Below a Single's smallest value the result is still a number, not 0.
    QTest::newRow("8 1E-30cm on 1E30cm")
        << 8 << QList<float>{1e30f, 1e-30f} << QStringList{"Strain = 1E-30cm/1E+30cm = 1E-60"};
}

// QFETCH reads the row of the test now running, so the shared body picks up this test's rows
// without being passed them.
void TestMotionCalculations::workedLinesBeyondASingle() {
    workedLines();
}

// Sends the row's values to the function for its sub-topic and compares all its lines at once.
// Functions that return a single line are wrapped in a list of one, so both kinds end in the same
// comparison.
void TestMotionCalculations::workedLines() {
    QFETCH(int, subTopic);
    QFETCH(QList<float>, values);
    QFETCH(QStringList, lines);
    // value() gives 0 for an index past the end, so a row with too few values is worked with zeros
    // instead of stopping the test.
    const auto at = [&values](int k) { return values.value(k); };
    QStringList actual;
    switch (subTopic) {
    case 0:
        actual = flattened(motionAccelerationLines(at(0), at(1), at(2)));
        break;
    case 1:
        actual = {motionVelocityLine(at(0), at(1)).flattened()};
        break;
    case 2:
        actual = flattened(motionVelocityGraphLines(at(0), at(1), at(2)));
        break;
    case 3:
        actual = flattened(motionDensityLines(at(0), at(1)));
        break;
    case 4:
        actual = {motionMomentumLine(at(0), at(1)).flattened()};
        break;
    case 5:
        actual = {motionWeightLine(at(0)).flattened()};
        break;
    case 6:
        actual = {motionFrictionLine(at(0), at(1)).flattened()};
        break;
    case 7:
        actual = flattened(motionStressLines(at(0), at(1)));
        break;
    case 8:
        actual = {motionStrainLine(at(0), at(1)).flattened()};
        break;
    case 9:
        actual = flattened(motionWorkAndPowerLines(at(0), at(1), at(2), at(3)));
        break;
    default:
        // QFAIL also returns from this function, so an unknown sub-topic is reported as such and
        // not as an empty list that differs from the expected lines.
        QFAIL("no such sub-topic");
    }
    QCOMPARE(actual, lines);
}

void TestMotionCalculations::chartsStepTheGraphInTwentieths() {
    const std::optional<MotionChart> displacement = motionDisplacementChart(12000, 20);
    QVERIFY(displacement.has_value());
    QCOMPARE(displacement->rowLabels.size(), MotionChartRows);
    QCOMPARE(displacement->values.size(), MotionChartRows);
    // Labels run from 0 to the full time in steps of a twentieth, so 20s gives steps of 1s. Row 10
    // is halfway: 10/20 of 120m is 60m.
    QCOMPARE(displacement->rowLabels.first(), QStringLiteral("0s"));
    QCOMPARE(displacement->rowLabels.at(1), QStringLiteral("1s"));
    QCOMPARE(displacement->rowLabels.last(), QStringLiteral("20s"));
    QCOMPARE(displacement->values.first(), 0.0f);
    QCOMPARE(displacement->values.at(10), 60.0f);
    QCOMPARE(displacement->values.last(), 120.0f);
    QCOMPARE(displacement->valueTitle, QStringLiteral("Displacement (m)"));

    const std::optional<MotionChart> velocity = motionVelocityChart(500, 2500, 10);
    QVERIFY(velocity.has_value());
    // A twentieth of 10s is 0.50s. The values start from u, not from 0, so halfway is 5 + (25 -
    // 5)/2 = 15.
    QCOMPARE(velocity->rowLabels.at(1), QStringLiteral("0.50s"));
    QCOMPARE(velocity->values.first(), 5.0f);
    QCOMPARE(velocity->values.at(10), 15.0f);
    QCOMPARE(velocity->values.last(), 25.0f);
    QCOMPARE(velocity->valueTitle, QStringLiteral("Velocity (m/s)"));
}

void TestMotionCalculations::aChartBeyondSinglePrecisionIsNone() {
    // An infinite time has no steps to plot, so the result is an empty optional. Zero values are
    // no reason to refuse: 0 over 0s still gives a chart.
    QVERIFY(!motionDisplacementChart(1, std::numeric_limits<float>::infinity()).has_value());
    QVERIFY(motionDisplacementChart(0, 0).has_value());
}

void TestMotionCalculations::workAndPowerWithoutTimeOrInput() {
    const MotionWorkAndPower noTime = motionWorkAndPower(500, 1000, 0, 400);
    QCOMPARE(noTime.work, 5000.0);
    // The infinity carries on from the power into the efficiency, though the input of 400W is
    // itself a proper divisor. The work does not depend on the time and stays 5000J.
    QVERIFY(std::isinf(noTime.power) && std::isinf(noTime.efficiency));
    const MotionWorkAndPower noInput = motionWorkAndPower(500, 1000, 20, 0);
    QCOMPARE(noInput.power, 250.0);
    // With no input only the last step divides by 0, so the power before it keeps its value of
    // 250W.
    QVERIFY(std::isinf(noInput.efficiency));
    QCOMPARE(motionNumber(noInput.efficiency), QStringLiteral("undefined"));
}

void TestMotionCalculations::displacementGraphGradientFollowsTheVelocity_data() {
    QTest::addColumn<double>("velocity"); // m/s
    QTest::addColumn<QPointF>("end");     // across and up from the origin
    // 6m/s is the reference slope, 160 up over the full 260 across. Other velocities scale it:
    // 3m/s rises only 80 over the same width.
    QTest::newRow("6m/s: 160 up over 260") << 6.0 << QPointF(260, 160);
    QTest::newRow("3m/s: half as steep") << 3.0 << QPointF(260, 80);
    // At 12m/s the line would rise 320 over 260. It is cut at 160, and its width halves to 130 to
    // keep the gradient.
    QTest::newRow("12m/s: twice as steep, held at the top") << 12.0 << QPointF(130, 160);
    // The width at the top is 260 × 6/250 = 6.24.
    QTest::newRow("250m/s: nearly upright") << 250.0 << QPointF(6.24, 160);
    QTest::newRow("standing still: level") << 0.0 << QPointF(260, 0);
    QTest::newRow("no time: upright") << std::numeric_limits<double>::infinity() << QPointF(0, 160);
}

void TestMotionCalculations::displacementGraphGradientFollowsTheVelocity() {
    QFETCH(double, velocity);
    QFETCH(QPointF, end);
    const QPointF drawn = motionDisplacementGraphEnd(velocity);
    // The tolerance is a fixed distance, since some expected coordinates are 0, where a relative
    // comparison would allow no difference at all.
    QVERIFY2(std::abs(drawn.x() - end.x()) < 0.01 && std::abs(drawn.y() - end.y()) < 0.01,
             qPrintable(QStringLiteral("%1, %2").arg(drawn.x()).arg(drawn.y())));
}

// Nothing tested here opens a window, so an application object without a GUI is enough. The moc
// file below has to be included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestMotionCalculations)
#include "tst_motion_calculations.moc"
