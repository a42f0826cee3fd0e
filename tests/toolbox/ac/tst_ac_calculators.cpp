// The AC calculators opened as their menu items open them and worked through the real
// value-entry dialog: each calculation's example and its blanking, and screenshots of every
// calculation.
#include "common/shared_state.h"
#include "tests/support/calculator_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "toolbox/ac/TB_RCcalc.h"

#include <QTest>

using korvane::test::chooseOption;
using korvane::test::clickFormatting;
using korvane::test::fieldText;
using korvane::test::resultName;
using korvane::test::resultValue;

namespace {

// One entry: value field, keys, unit button (none for the dialog's first unit).
struct Entry {
    int index;
    QString keys;
    QString unit = {};
};

bool enterAll(CalculatorWindow& window, const QList<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!vb::test::enterValue(window, entry.index, entry.keys, entry.unit))
            return false;
    }
    return true;
}

// Every calculation of the window, each with its note, saved as <name>-<option>.png.
template <typename Window>
void saveEveryOption(korvane::test::CalculatorFixture<Window>& fixture, const QString& name) {
    Window& window = fixture.open();
    for (int k = 0; k < window.SelectOption.Count(); ++k) {
        chooseOption(window, k);
        QVERIFY(saveScreenshot(window, QStringLiteral("%1-%2").arg(name).arg(k)));
    }
}

} // namespace

class TestAcCalculators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rcCharge();
    void screenshots();
};

void TestAcCalculators::rcCharge() {
    korvane::test::CalculatorFixture<TB_RCcalc> fixture;
    TB_RCcalc& window = fixture.open();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100")));
    QCOMPARE(resultName(window), QStringLiteral("Voltage after "));
    QCOMPARE(resultValue(window), QString());
    QVERIFY(enterAll(window, {{1, "1"}, {2, "1", "kOhms"}, {3, "1", "msec"}}));
    QCOMPARE(fieldText(window, 1), QStringLiteral("1µF"));
    QCOMPARE(resultName(window), QStringLiteral("Voltage after 1ms"));
    QCOMPARE(resultValue(window), QStringLiteral("63.21V"));
    chooseOption(window, 1);
    QVERIFY(enterAll(window, {{0, "5", "kOhms"}, {1, "0.1"}}));
    QCOMPARE(resultName(window), QStringLiteral("RC time constant"));
    QCOMPARE(resultValue(window), QStringLiteral("500µs"));
}

void TestAcCalculators::screenshots() {
    korvane::test::CalculatorFixture<TB_RCcalc> rc;
    saveEveryOption(rc, QStringLiteral("TB_RCcalc"));
}

KORVANE_TEST_MAIN(TestAcCalculators)
#include "tst_ac_calculators.moc"
