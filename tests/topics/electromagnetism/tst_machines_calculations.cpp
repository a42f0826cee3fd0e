// The machines' sums: a single loop's EMF, the multi-turn generator over a quarter turn (with
// speeds beyond 16 bits when multiplied by four), the marker's walk along the DC output, the
// DC motor's speed rounded down, and the stepper's coil sequence both ways round.
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "topics/electromagnetism/machines_calculations.h"

#include <QTest>

// Checks the machine formulas and the exact text of their worked lines, from the simple generator
// to the stepper's coils. Most tests are a pair: a _data slot fills a table, and the slot of the
// same name fetches one row at a time and compares. Expected values are mostly the formatted
// strings, so a change in the number or unit formatting fails here as well as a change in the
// sums. The quarter-turn and motor tests pass a computed result on to the functions that print it,
// so those calls need the same inputs as the calculation.
class TestMachinesCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before each row as well as before each plain test, so no row inherits
    // shared state changed by the one before it.
    void init() { ResetSharedState(); }
    void simpleGenerator_data();
    void simpleGenerator();
    void linesOfRoundEntries_data();
    void linesOfRoundEntries();
    void quarterTurn_data();
    void quarterTurn();
    void theMarkerWalksAlongTheOutput();
    void motorSpeed_data();
    void motorSpeed();
    void stepperSequence_data();
    void stepperSequence();
};

// The length is entered in centimetres and printed in metres: 5 becomes 0.05, and 2 × 2000000 ×
// 0.05 × 20 = 4000000, which over 1000000 gives 4V.
void TestMachinesCalculations::simpleGenerator_data() {
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("velocity");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults") << 5.0f << 20.0f
                              << "E (EMF) = 2 × 2000000 × 0.05 × 20/1000000 = 4 = 4V";
    QTest::newRow("twice the velocity")
        << 5.0f << 40.0f << "E (EMF) = 2 × 2000000 × 0.05 × 40/1000000 = 8 = 8V";
    QTest::newRow("150 cm") << 150.0f << 20.0f
                            << "E (EMF) = 2 × 2000000 × 1.50 × 20/1000000 = 120 = 120V";
    // A zero EMF still gets a full worked line, and the voltage format writes it with the smallest
    // prefix, as 0µV.
    QTest::newRow("standing still")
        << 5.0f << 0.0f << "E (EMF) = 2 × 2000000 × 0.05 × 0/1000000 = 0 = 0µV";
}

void TestMachinesCalculations::simpleGenerator() {
    QFETCH(float, length);
    QFETCH(float, velocity);
    QFETCH(QString, line);
    QCOMPARE(machinesSimpleGeneratorLine(length, 2000000, velocity).flattened(), line);
}

// The entries are Singles (99999999999 is held as 99999997952, 0.3 as 0.300000012): the EMF
// lines are worked from the decimals the learner typed, so no binary residue reaches them.
void TestMachinesCalculations::linesOfRoundEntries_data() {
    // The lines are worked out while the table is filled, which QtTest does before init() runs for
    // these rows; the test slot then only compares two strings.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("generator, L 99999999999")
        << machinesSimpleGeneratorLine(99999999999.0f, 2000000, 20).flattened()
        << "E (EMF) = 2 × 2000000 × 1000000000 × 20/1000000 = 80000000000 = 80000000kV";
    QTest::newRow("generator, flux 99999999999, V 0.3")
        << machinesSimpleGeneratorLine(5, 99999999999.0f, 0.3f).flattened()
        << "E (EMF) = 2 × 100000000000 × 0.05 × 0.30/1000000 = 3000 = 3kV";
    // At 3000 rpm there are 3000 × 4/60 = 200 quarter turns a second, the figure the expected line
    // multiplies by. The result must come from the same turns and flux that are passed to the
    // line.
    const MachinesQuarterTurn q = machinesQuarterTurn(0.3f, 99999999999.0f, 3000);
    QTest::newRow("average EMF, turns 0.3, flux 99999999999")
        << machinesAverageEmfLine(0.3f, 99999999999.0f, q).flattened()
        << "Average EMF = 2 × 100000000000 × 0.30 × 200/100000000 = 120000 = 120kV";
    // The quarter turns a second carry a Single's seven figures: 0.47 gave 1.88V for 1.87V.
    const MachinesQuarterTurn slow = machinesQuarterTurn(100, 2000000, 7);
    QTest::newRow("average EMF, 7 rpm")
        << machinesAverageEmfLine(100, 2000000, slow).flattened()
        << "Average EMF = 2 × 2000000 × 100 × 0.4666667/100000000 = 1.87 = 1.87V";
    QTest::newRow("quarter turns a second, 7 rpm") << machinesPerSecondText(slow) << "0.4666667";
}

void TestMachinesCalculations::linesOfRoundEntries() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

// The quarter turn's time is used as it is: rounded to four places first, 7000 rpm would
// give 1/476.19 and 2.10ms for 1/466.67 and 2.14ms.
void TestMachinesCalculations::quarterTurn_data() {
    QTest::addColumn<int>("rpm");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("perSecond");
    QTest::addColumn<QString>("emf");
    // With the test's 100 turns and flux of 2000000 the EMF is four times the quarter turns a
    // second: 3000 rpm gives 200 a second, 1/200 s = 5ms and 800V.
    QTest::newRow("defaults") << 3000 << "5ms"
                              << "200"
                              << "800V";
    QTest::newRow("1500 rpm") << 1500 << "10ms"
                              << "100"
                              << "400V";
    QTest::newRow("7 rpm") << 7 << "2.14s"
                           << "0.47"
                           << "1.87V";
    QTest::newRow("7000 rpm") << 7000 << "2.14ms"
                              << "466.67"
                              << "1.87kV";
    // 4 × 10000 = 40000 does not fit a signed 16-bit integer, whose largest value is 32767, so the
    // product has to be formed in a wider type. 40000/60 then gives 666.67.
    QTest::newRow("10000 rpm, four times beyond 16 bits") << 10000 << "1.50ms"
                                                          << "666.67"
                                                          << "2.67kV";
    QTest::newRow("32767 rpm") << 32767 << "457.78µs"
                               << "2184.47"
                               << "8.74kV";
    // At 0 rpm the time of a quarter turn would be a division by 0; the result has to be 0 for the
    // time, the rate and the EMF alike.
    QTest::newRow("standing still") << 0 << FormatTime(0.0f) << "0" << FormatVoltage(0.0f);
}

void TestMachinesCalculations::quarterTurn() {
    QFETCH(int, rpm);
    QFETCH(QString, time);
    QFETCH(QString, perSecond);
    QFETCH(QString, emf);
    // The speed is narrowed to 16 bits here, so a row's rpm must not exceed 32767, the highest one
    // in the table.
    const MachinesQuarterTurn q = machinesQuarterTurn(100, 2000000, static_cast<std::int16_t>(rpm));
    QCOMPARE(FormatTime(q.time), time);
    QCOMPARE(FormatValue(q.perSecond, 0), perSecond);
    QCOMPARE(FormatVoltage(q.averageEmf), emf);
}

void TestMachinesCalculations::theMarkerWalksAlongTheOutput() {
    QList<int> drawn;
    std::int16_t x = 0;
    // Each result is fed back in, since the position is kept by the caller. Starting from 0 gives
    // 320, ten steps of 23 reach 550, and the twelfth call is needed to see the wrap.
    for (int k = 0; k < 12; ++k) {
        x = machinesNextDcMarker(x);
        drawn.append(x);
    }
    // From 320 to 550 once, then round again from 343: 320 is not drawn a second time.
    QCOMPARE(drawn, (QList<int>{320, 343, 366, 389, 412, 435, 458, 481, 504, 527, 550, 343}));
}

void TestMachinesCalculations::motorSpeed_data() {
    QTest::addColumn<float>("supply");
    QTest::addColumn<float>("series");
    QTest::addColumn<float>("backEmf");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("speedLines");
    // The drop is 0.50 × (22 + 0.25) = 11.125, leaving 188.875. The speed line divides that
    // unrounded value, not the 188.88 shown above it, and the rpm comes from the whole 47: 60 × 47
    // = 2820, not 60 × 47.70.
    QTest::newRow("defaults")
        << 200.0f << 22.0f << 188.875f
        << "New Back-EMF = 200 - (0.50 × ( 22 + 0.25)) = 188.88 = 188.88V"
        << "New speed = 25 × 188.875/99 = 47.70, rounded down: 47 revs/sec rpm = 60 × 47 = 2820rpm";
    QTest::newRow("series at its limit")
        << 200.0f << 200.0f << 99.875f
        << "New Back-EMF = 200 - (0.50 × ( 200 + 0.25)) = 99.88 = 99.88V"
        << "New speed = 25 × 99.875/99 = 25.22, rounded down: 25 revs/sec rpm = 60 × 25 = 1500rpm";
    // The IR drop (11.125V) exceeds the 10V supply: the motor stalls, at no speed, not at a
    // negative one.
    QTest::newRow("IR drop above the supply: stalled")
        << 10.0f << 22.0f << -1.125f
        << "New Back-EMF = 10 - (0.50 × ( 22 + 0.25)) = (-1.13): below 0, the IR drop exceeds "
           "the supply"
        << "New speed = 0 revs/sec: the motor stalls rpm = 60 × 0 = 0rpm";
    // The supply equals the drop of 11.125V, which marks the boundary: only a back-EMF below 0 is
    // worded as a stall, while exactly 0 still goes through the division.
    QTest::newRow("back-EMF exactly 0")
        << 11.125f << 22.0f << 0.0f << "New Back-EMF = 11.125 - (0.50 × ( 22 + 0.25)) = 0 = 0µV"
        << "New speed = 25 × 0/99 = 0 revs/sec rpm = 60 × 0 = 0rpm";
    // No whole-number cap: the speed of a huge supply is worked in double.
    QTest::newRow("1E+30V") << 1e30f << 22.0f << 1e30f
                            << "New Back-EMF = 1E+30 - (0.50 × ( 22 + 0.25)) = 1E+30 = 1E+30V"
                            << "New speed = 25 × 1E+30/99 = 2.525253E+29 revs/sec rpm = 60 × "
                               "2.525253E+29 = 1.515152E+31rpm";
}

void TestMachinesCalculations::motorSpeed() {
    QFETCH(float, supply);
    QFETCH(float, series);
    QFETCH(float, backEmf);
    QFETCH(QString, firstLine);
    QFETCH(QString, speedLines);
    // The 0.5 and 0.25 are fixed for all rows and appear in the expected text, so they must match
    // there and in the call that builds the lines.
    const MachinesMotorSpeed m = machinesMotorSpeed(supply, 0.5f, 0.25f, series);
    QCOMPARE(m.backEmf, backEmf);
    const QList<WorkedLine> lines = machinesMotorSpeedLines(supply, 0.5f, 0.25f, series, m);
    QCOMPARE(lines[0].text, firstLine);
    // The speed and rpm lines are joined with one space to share a column, which is why the
    // expected text runs "revs/sec rpm" together.
    QCOMPARE(lines[1].flattened() + u' ' + lines[2].flattened(), speedLines);
}

void TestMachinesCalculations::stepperSequence_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("levels");
    // Two of the four levels are 1 in each row. The same step number means different levels in
    // each direction: step 1 is 1-1-0-0 clockwise but 0-0-1-1 anticlockwise.
    QTest::newRow("225 clockwise") << 225 << true << 2 << "0-1-1-0";
    QTest::newRow("180 clockwise") << 180 << true << 1 << "1-1-0-0";
    QTest::newRow("225 anticlockwise") << 225 << false << 1 << "0-0-1-1";
    QTest::newRow("270 anticlockwise") << 270 << false << 2 << "1-0-0-1";
    QTest::newRow("315 clockwise") << 315 << true << 0 << "1-0-0-1";
    QTest::newRow("0 anticlockwise") << 0 << false << 0 << "0-1-1-0";
    // Off the stepping positions the step stays (here 3).
    QTest::newRow("off position") << 100 << true << 3 << "0-0-1-1";
}

void TestMachinesCalculations::stepperSequence() {
    QFETCH(int, angle);
    QFETCH(bool, clockwise);
    QFETCH(int, step);
    QFETCH(QString, levels);
    // The current step is passed as 3, which no row on a stepping position expects, so those rows
    // pass only if the angle and direction really choose the step.
    const int next = machinesStepperNextStep(angle, clockwise, 3);
    QCOMPARE(next, step);
    QCOMPARE(machinesStepperLevels(next, clockwise), levels);
}

// This main creates no application object, so the tests must not come to need one or an event
// loop.
QTEST_APPLESS_MAIN(TestMachinesCalculations)
#include "tst_machines_calculations.moc"
