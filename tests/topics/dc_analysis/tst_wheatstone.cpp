// The Wheatstone bridge window opened through the contents and worked through the value-entry
// dialog: the defaults, the sense current's direction and note, entered values, the defaults
// restored by the next set-up, and resizing.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/full_figure_layout.h"
#include "topics/dc_analysis/Wheatstone.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

// The place in the contents from which the fixture opens the bridge window; the caption check in
// the first test shows whether it still leads there.
constexpr int BridgePosition = 281;
// Compared as a whole printed text, so a change of a single character in the window's wording
// makes the positive checks fail and lets the negative ones pass unnoticed.
const QString NegativeNote = QStringLiteral("Negative sense current indicates opposite imbalance.");

using WheatstoneFixture = korvane::test::TopicFixture<Wheatstone>;

// Each text must equal one whole printed piece, not a part of one. A failed QVERIFY2 returns from
// this helper only: the test is marked as failed, but its caller goes on to the next check.
void verifyShows(const vb::PictureBox& picture, const QStringList& texts) {
    const QStringList printed = printedTexts(picture);
    for (const QString& text : texts)
        QVERIFY2(printed.contains(text),
                 qPrintable(text + QStringLiteral(" in: ") + printed.join(' ')));
}

// The direction of the size-7 arrowhead on R5's lead: an arrowhead is a pie whose body spreads
// around 270 degrees when it points up and around 90 degrees when it points down.
enum class Arrow { Up, Down, None };
// Reads the arrow from the recorded draw list and not from pixels. If several arrowheads match,
// the last one drawn decides; None means that no pie of that size and angle was found.
Arrow senseArrow(const vb::PictureBox& picture) {
    Arrow found = Arrow::None;
    for (const vb::CircleShape& circle : picture.drawList().circles()) {
        // The missing arc is tested here because the next line dereferences it; a full circle has
        // none.
        if (circle.radius != 7 || !circle.arc)
            continue;
        // The sign is dropped before the angle is compared, so a pie recorded with a negative
        // start is recognised as well. The one-degree margin below absorbs the conversion from
        // radians.
        const double startDegrees = std::abs(circle.arc->start) * 180 / std::numbers::pi;
        if (std::abs(startDegrees - 250) < 1)
            found = Arrow::Up;
        else if (std::abs(startDegrees - 70) < 1)
            found = Arrow::Down;
    }
    return found;
}

} // namespace

// Drives the real window: open it through the fixture, type values through the dialog, let the
// pending events run, then read the field captions, the printed texts and the arrowhead. Every
// test makes its own fixture, so entries do not pass from one test to the next.
class TestWheatstone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theDefaultsThroughTheContents();
    void enteredValues_data();
    void enteredValues();
    void anEnteredValueIsNotKeptByTheNextSetUp();
    void resizingKeepsTheEnteredValues();
    void longValuesSpreadTheBridge_data();
    void longValuesSpreadTheBridge();
    void screenshots();
};

// The default figures follow from the fields: Vb is 10 × 2500/(1500 + 2500) = 6.25 V against Va at
// 5 V, so -1.25 V drives the sense current through 500 + 937.5 + 5000 ohms, which is -194.17µA.
void TestWheatstone::theDefaultsThroughTheContents() {
    WheatstoneFixture fixture;
    Wheatstone& window = fixture.openPosition(BridgePosition);
    QCOMPARE(window.Caption(), QStringLiteral("MEASUREMENT: Wheatstone Bridge"));
    QCOMPARE(ToolbarMask[Wheatstone::FormNumber], 15);
    const QStringList buttons{"Vcc", "R1 and R2", "R3", "Variable R4", "R5"};
    const QStringList fields{"10V", "1k", "1.50k", "2.50k", "5k"};
    // Button and field share one index, and the entry tests use the same one: 0 is the supply, 1
    // the pair R1 and R2, 2 is R3, 3 is R4 and 4 is R5.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(window.SelectButton[i].Visible());
        QCOMPARE(window.SelectButton[i].Caption(), buttons[i]);
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyShows(*window.Picture1,
                {"Vcc = 10V", "Va = 5V", "Vb = 6.25V", "Sense Current = -194.17µA", "R3 = 2500 ×",
                 "Check. When bridge balanced.", "R5 current balance sensor.", "(variable).", "(-)",
                 "(+)", "Va. =", "Vb. =", "Sense Current. =", "R3 = R4 ×"});
    verifyShows(*window.Calcbox, {"= (-0.000194175) = -194.17µA", NegativeNote});
    QVERIFY(printedLine(*window.Calcbox).contains(QStringLiteral(" × 2500 = 6.25 = 6.25V")));
}

// With R3 at 3000, Vb is 10 × 2500/5500 = 4.55 V, below Va, so the current turns positive and the
// note must go. At balance the current is zero, which counts as not negative.
void TestWheatstone::enteredValues_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<bool>("negative");
    QTest::newRow("R3 above R4") << 2 << "3000"
                                 << "3k" << QStringList{"Vb = 4.55V", "Sense Current = 66.23µA"}
                                 << false;
    QTest::newRow("R3 equal to R4: balanced")
        << 2 << "2500"
        << "2.50k" << QStringList{"Vb = 5V", "Sense Current = 0µA"} << false;
    // Only the two voltages are listed, since the current does change here: R1 and R2 in parallel
    // are part of the loop that limits it.
    QTest::newRow("R1 and R2 never move Va")
        << 1 << "47000"
        << "47k" << QStringList{"Va = 5V", "Vb = 6.25V"} << true;
    QTest::newRow("a larger supply")
        << 0 << "20"
        << "20V" << QStringList{"Vcc = 20V", "Va = 10V", "Vb = 12.50V", "Sense Current = -388.35µA"}
        << true;
    // R4 is brought down to R3's default of 1500, so the bridge balances from the other arm and
    // the balancing value for R3 follows R4.
    QTest::newRow("the variable arm") << 3 << "1500"
                                      << "1.50k" << QStringList{"Vb = 5V", "R3 = 1500 ×"} << false;
}

void TestWheatstone::enteredValues() {
    QFETCH(int, input);
    QFETCH(QString, entry);
    QFETCH(QString, field);
    QFETCH(QStringList, picture);
    QFETCH(bool, negative);
    WheatstoneFixture fixture;
    Wheatstone& window = fixture.openPosition(BridgePosition);
    QVERIFY(vb::test::enterValue(window, input, entry));
    // The picture is read only after the queued events have run, so that the texts come from the
    // redraw that follows the entry.
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[input].Caption(), field);
    verifyShows(*window.Picture1, picture);
    QCOMPARE(printedTexts(*window.Calcbox).contains(NegativeNote), negative);
    // A difference of zero takes the second branch: the balanced rows expect the arrow to point
    // down, not to be missing.
    QCOMPARE(senseArrow(*window.Picture1),
             window.bridge.va - window.bridge.vb > 0 ? Arrow::Up : Arrow::Down);
}

void TestWheatstone::anEnteredValueIsNotKeptByTheNextSetUp() {
    WheatstoneFixture fixture;
    Wheatstone& window = fixture.openPosition(BridgePosition);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("3000")));
    vb::test::runPendingEvents();
    // Shows that the entry took effect; without this step the defaults found after the next set-up
    // would prove nothing.
    QCOMPARE(senseArrow(*window.Picture1), Arrow::Up);
    // The reference to the window is used again after this call, so the test relies on the second
    // opening setting up the same window object.
    fixture.openPosition(BridgePosition);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("1.50k"));
    verifyShows(*window.Picture1, {"Vb = 6.25V", "Sense Current = -194.17µA"});
    QCOMPARE(senseArrow(*window.Picture1), Arrow::Down);
}

void TestWheatstone::resizingKeepsTheEnteredValues() {
    WheatstoneFixture fixture;
    Wheatstone& window = fixture.openPosition(BridgePosition);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("3000")));
    vb::test::runPendingEvents();
    // A new size forces a redraw without a set-up, so the values must come from the window's own
    // state: R3 stays at 3k here, where opening the position again would give 1.50k.
    window.resize(window.width() + 120, window.height() + 60);
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("3k"));
    verifyShows(*window.Picture1, {"Vb = 4.55V", "Sense Current = 66.23µA"});
    QVERIFY(!printedTexts(*window.Calcbox).contains(NegativeNote));
}

// Values typed with all their figures print as wide as a field's text gets: R5's branch stands
// right of long R1 and R4 values, the R2-R3 arm right of a long R5 value and the supply's wire
// right of a long R3 value, so no wire runs through a value.
void TestWheatstone::longValuesSpreadTheBridge_data() {
    const QString huge = korvane::test::fullFigureHuge();
    const QString tiny = korvane::test::fullFigureTiny();
    QTest::addColumn<QStringList>("entries"); // "index=text"
    QTest::newRow("long R1 and R2") << QStringList{"1=" + huge};
    QTest::newRow("tiny R1 and R2") << QStringList{"1=" + tiny};
    QTest::newRow("long R3") << QStringList{"2=" + huge};
    QTest::newRow("long R4") << QStringList{"3=" + huge};
    QTest::newRow("long R5") << QStringList{"4=" + huge};
}

// Only the layout of the picture is judged, not its numbers; the list of faults is joined into the
// failure message so that all of them show at once.
void TestWheatstone::longValuesSpreadTheBridge() {
    QFETCH(QStringList, entries);
    WheatstoneFixture fixture;
    Wheatstone& window = fixture.openPosition(BridgePosition);
    QVERIFY(korvane::test::enterEntries(window, entries));
    const QStringList faults = korvane::test::fullFigureLayoutFaults(*window.Picture1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
}

// Nothing is compared with a stored picture: the test fails only if an image cannot be saved.
void TestWheatstone::screenshots() {
    WheatstoneFixture fixture;
    Wheatstone& window = fixture.openPosition(BridgePosition);
    QVERIFY(saveScreenshot(window, QStringLiteral("wheatstone")));
    QVERIFY(saveScreenshot(*window.Calcbox, QStringLiteral("wheatstone_calcs")));
}

KORVANE_TEST_MAIN(TestWheatstone)
#include "tst_wheatstone.moc"
