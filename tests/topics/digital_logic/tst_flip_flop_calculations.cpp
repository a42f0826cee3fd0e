// The flip-flops' level rules: the RS rows, the clocked latches, the T type's toggle and the
// JK's master bit.
#include "topics/digital_logic/flip_flop_calculations.h"

#include <QTest>

// Qt Test pairs a _data slot with the slot that shares its name: the first fills a table, and the
// second runs once per row and fetches its columns by name. The RS rows and the toggle have no
// table and run once with fixed arguments. The checks call free functions directly and need no
// window.
class TestFlipFlopCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rsRows();
    void clockedLatches_data();
    void clockedLatches();
    void toggle();
    void jkMaster_data();
    void jkMaster();
    void jkGateLevels_data();
    void jkGateLevels();
};

// The row number reads the two inputs as binary digits, the first worth 1 and the second worth 2,
// so (false, true) gives 2 and (true, true) gives 3.
void TestFlipFlopCalculations::rsRows() {
    QCOMPARE(logicRsRow(false, false), 0);
    QCOMPARE(logicRsRow(true, false), 1);
    QCOMPARE(logicRsRow(false, true), 2);
    QCOMPARE(logicRsRow(true, true), 3);
}

void TestFlipFlopCalculations::clockedLatches_data() {
    QTest::addColumn<bool>("clock");
    QTest::addColumn<bool>("set");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("q"); // -1 unknown
    QTest::addColumn<bool>("forced");
    // Set is high here, yet no Q is expected: while the clock is low the inputs decide nothing.
    QTest::newRow("clock low") << false << true << false << -1 << false;
    QTest::newRow("clock low, both") << false << true << true << -1 << false;
    QTest::newRow("hold") << true << false << false << -1 << false;
    QTest::newRow("set") << true << true << false << 1 << false;
    QTest::newRow("reset") << true << false << true << 0 << false;
    // Q has no value here, just as in the hold row; the forced flag is what tells the two apart.
    QTest::newRow("both") << true << true << true << -1 << true;
}

void TestFlipFlopCalculations::clockedLatches() {
    QFETCH(bool, clock);
    QFETCH(bool, set);
    QFETCH(bool, reset);
    QFETCH(int, q);
    QFETCH(bool, forced);
    // An empty optional becomes -1, so "no value" cannot be mistaken for a Q of 0.
    const std::optional<bool> shown = logicClockedRsQ(clock, set, reset);
    QCOMPARE(shown.has_value() ? int(*shown) : -1, q);
    QCOMPARE(logicClockedRsForced(clock, set, reset), forced);
    // The D type is the clocked latch with R the inverse of D.
    QCOMPARE(logicDTypeQ(clock, set).has_value(), clock);
    // The optional is empty while the clock is low, and dereferencing it then would be undefined.
    if (clock)
        QCOMPARE(*logicDTypeQ(clock, set), set);
}

// A true first argument returns the inverse of the second; a false one returns the second
// unchanged.
void TestFlipFlopCalculations::toggle() {
    QCOMPARE(logicToggleNextNotQ(true, false), true);
    QCOMPARE(logicToggleNextNotQ(true, true), false);
    QCOMPARE(logicToggleNextNotQ(false, false), false);
    QCOMPARE(logicToggleNextNotQ(false, true), true);
}

void TestFlipFlopCalculations::jkMaster_data() {
    QTest::addColumn<bool>("j");
    QTest::addColumn<bool>("k");
    QTest::addColumn<bool>("master");
    QTest::addColumn<bool>("slave");
    QTest::addColumn<bool>("next");
    // Master and slave start equal in each row, as in a settled flip-flop about to take its next
    // value.
    QTest::newRow("set over a 0") << true << false << false << false << true;
    QTest::newRow("reset over a 1") << false << true << true << true << false;
    QTest::newRow("hold 1") << false << false << true << true << true;
    QTest::newRow("hold 0") << false << false << false << false << false;
    QTest::newRow("toggle from 0") << true << true << false << false << true;
    QTest::newRow("toggle from 1") << true << true << true << true << false;
}

void TestFlipFlopCalculations::jkMaster() {
    QFETCH(bool, j);
    QFETCH(bool, k);
    QFETCH(bool, master);
    QFETCH(bool, slave);
    QFETCH(bool, next);
    QCOMPARE(logicJkMaster(j, k, master, slave), next);
}

void TestFlipFlopCalculations::jkGateLevels_data() {
    QTest::addColumn<bool>("j");
    QTest::addColumn<bool>("k");
    QTest::addColumn<bool>("slave");
    QTest::addColumn<bool>("set");
    QTest::addColumn<bool>("reset");
    // The rows follow set = J and not Q, reset = K and Q, with the slave column as Q. With J = K =
    // 1 and Q = 0 that gives set 1, reset 0, so the two are never high together.
    QTest::newRow("toggle from Q = 0: set") << true << true << false << true << false;
    QTest::newRow("toggle from Q = 1: reset") << true << true << true << false << true;
    QTest::newRow("J alone, Q = 0") << true << false << false << true << false;
    QTest::newRow("J alone, Q already 1") << true << false << true << false << false;
    QTest::newRow("K alone, Q = 1") << false << true << true << false << true;
    QTest::newRow("K alone, Q already 0") << false << true << false << false << false;
    QTest::newRow("both 0: both gates inhibited") << false << false << true << false << false;
}

void TestFlipFlopCalculations::jkGateLevels() {
    QFETCH(bool, j);
    QFETCH(bool, k);
    QFETCH(bool, slave);
    QFETCH(bool, set);
    QFETCH(bool, reset);
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
    // macro argument separator.
    QCOMPARE(logicJkGates(j, k, slave), (JkGateLevels{set, reset}));
}

QTEST_APPLESS_MAIN(TestFlipFlopCalculations)
#include "tst_flip_flop_calculations.moc"
