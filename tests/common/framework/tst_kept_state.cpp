// The state windows keep across closing and reopening: the same object for the same window
// and type, apart for another window or type, and gone after a reset.
#include "common/framework/kept_state.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>

namespace {

struct SwitchState {
    int position = 2;
};
struct ScoreState {
    int score = 0;
};

} // namespace

class TestKeptState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { ResetKeptState(); }
    void theSameStateIsKeptForTheWindow();
    void windowsAndTypesKeepTheirOwn();
    void aResetStartsFromTheDefaults();
};

void TestKeptState::theSameStateIsKeptForTheWindow() {
    SwitchState& first = keptState<SwitchState>(QStringLiteral("SwitchTypes"));
    QCOMPARE(first.position, 2);
    first.position = 3;
    QCOMPARE(keptState<SwitchState>(QStringLiteral("SwitchTypes")).position, 3);
    QCOMPARE(&keptState<SwitchState>(QStringLiteral("SwitchTypes")), &first);
}

void TestKeptState::windowsAndTypesKeepTheirOwn() {
    keptState<SwitchState>(QStringLiteral("A")).position = 7;
    QCOMPARE(keptState<SwitchState>(QStringLiteral("B")).position, 2);
    keptState<ScoreState>(QStringLiteral("A")).score = 5;
    QCOMPARE(keptState<SwitchState>(QStringLiteral("A")).position, 7);
    QCOMPARE(keptState<ScoreState>(QStringLiteral("A")).score, 5);
}

void TestKeptState::aResetStartsFromTheDefaults() {
    keptState<SwitchState>(QStringLiteral("A")).position = 9;
    ResetKeptState();
    QCOMPARE(keptState<SwitchState>(QStringLiteral("A")).position, 2);
}

KORVANE_TEST_MAIN(TestKeptState)
#include "tst_kept_state.moc"
