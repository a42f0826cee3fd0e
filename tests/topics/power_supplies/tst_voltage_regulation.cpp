// The voltage regulation window opened through the contents and worked through the
// value-entry dialog and its slider: each sub-topic's results, the design error shown once for
// the entry that causes it and never for a redraw, the input limits, the slider that shows
// only in the series regulator, and the current limit that leaves the slider's voltage alone.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/forms/slider.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "tests/topics/long_value_clearance.h"
#include "topics/power_supplies/VoltageRegulation.h"

#include <QTest>

namespace {

// Opens the voltage regulation sub-topics one at a time, types values into numbered fields and
// reads back the texts printed on the picture and in the calculation box. Expected message boxes
// are queued on a responder before the entry that raises them; pending events are run next, and
// only then are the boxes, stored values and texts checked. The test functions each build their
// own fixture, so none relies on an entry made by another. A field number has meaning only within
// its sub-topic: field 0 is the input voltage in one and the load in another.
constexpr int FixedPosition = 172; // sub-topic 0
constexpr int AdjustablePosition = 173;
// The positions run on without a gap, which the screenshot loop needs: it reaches 173 and 174 by
// adding 1 and 2 to FixedPosition.
constexpr int SeriesPosition = 174;

using Fixture = korvane::test::TopicFixture<VoltageRegulation>;

const QString DesignError = QStringLiteral("You need to increase your unregulated DC voltage.");

// An expected text must equal one whole printed text, since QStringList::contains does not search
// inside the strings: ") = 14.27V" is found only if the page prints that piece as a text of its
// own. A failed QVERIFY2 returns from this helper alone, so the test is marked failed but its
// caller carries on with the next line.
void verifyShows(vb::PictureBox& picture, const QStringList& expected) {
    const QStringList drawn = printedTexts(picture);
    for (const QString& text : expected)
        QVERIFY2(drawn.contains(text), qPrintable(text + " in " + drawn.join('|')));
}

} // namespace

class TestVoltageRegulation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longValuesStandClearOfTheirNeighbours_data();
    void longValuesStandClearOfTheirNeighbours();
    void subTopicResults_data();
    void subTopicResults();
    void theDesignErrorComesOncePerEntry();
    void anOutputAboveTheInputIsHeldToIt();
    void inputLimits_data();
    void inputLimits();
    void theLevelsStandClearOfTheAxes_data();
    void theLevelsStandClearOfTheAxes();
    void theSliderSetsTheSeriesRegulator();
    void theCurrentLimitLeavesTheSliderVoltage();
    void screenshots();
};

void TestVoltageRegulation::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("slider");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    QTest::newRow("fixed") << FixedPosition << false
                           << QStringList{"Stabilised 'Smooth' DC Output.", "+5V", "8V"}
                           << QStringList{"Voltage across regulator (overhead) = 8 - 5 = 3V"};
    QTest::newRow("adjustable") << AdjustablePosition << false
                                << QStringList{"14.27V", "LM317", "2.50k"}
                                << QStringList{") = 14.27V"};
    // The slider starts at its zero end, so both terms of the R4 sum are 0. A zero voltage is
    // printed as 0µV, not as 0V.
    QTest::newRow("series") << SeriesPosition << true
                            << QStringList{"Voltage across R4 = 0µV", "1k"}
                            << QStringList{"R4 volts = (0 + 0) × 0.50 = 0 = 0µV"};
}

void TestVoltageRegulation::subTopicResults() {
    QFETCH(int, position);
    QFETCH(bool, slider);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    VoltageRegulation& window = fixture.openPosition(position);
    QCOMPARE(ToolbarMask[VoltageRegulation::FormNumber], 15);
    // The slider, its reading and its name must appear and disappear together; a label left
    // visible would stand alone on the two sub-topics that have no slider.
    QCOMPARE(window.wiper.slider().Visible(), slider);
    QCOMPARE(window.wiper.reading().Visible(), slider);
    QCOMPARE(window.wiper.name().Visible(), slider);
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calcs);
}

// The default 8V in and 5V out leave 3V of overhead, which raises no box, while the 2V left by a
// 6V output does. The blocks share one window, so each starts from the values the last one left.
void TestVoltageRegulation::theDesignErrorComesOncePerEntry() {
    Fixture fixture;
    VoltageRegulation& window = fixture.openPosition(FixedPosition);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Design error."), vb::vbOK, DesignError);
        QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("6")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
        verifyShows(*window.Picture1, {"Poorly Stabilised DC Output."});
        verifyShows(*window.Calcbox, {"Voltage across regulator (overhead) = 8 - 6 = 2V"});
    }
    {
        // A resize or a redraw for printing shows no box again.
        vb::test::MessageBoxResponder noBoxes;
        // The narrower window forces a redraw through the resize path, and the direct results()
        // call below covers the other path. Both run while the overhead is still 2V, so a box
        // raised by drawing rather than by the entry would come up here.
        window.SetWidth(window.Width() - 200);
        vb::test::runPendingEvents();
        window.results();
        vb::test::runPendingEvents();
        verifyShows(*window.Picture1, {"Poorly Stabilised DC Output."});
    }
    {
        // Each entry that leaves the overhead short raises it again.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Design error."), vb::vbOK, DesignError);
        // The output is still 6V from the first block, so an input of 7V leaves 1V of overhead.
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("7")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
}

// A regulator gives out no more than it is fed: an output entered above the input is limited
// to it, and an input lowered below the output takes the output down, each with a message, the
// field and the block showing the value the page works with.
void TestVoltageRegulation::anOutputAboveTheInputIsHeldToIt() {
    Fixture fixture;
    VoltageRegulation& window = fixture.openPosition(FixedPosition);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("has been restricted to 8V"));
        boxes.expectMessage(QStringLiteral("Design error."), vb::vbOK, DesignError);
        // The 12V typed is cut to the 8V input, which leaves 8 - 8 = 0 of overhead, so this one
        // entry raises the range message and the design error too.
        QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("12")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    // The limited value has to reach the stored value, the field, the picture and the worked line
    // alike; any of these could otherwise go on holding the 12V that was typed.
    QCOMPARE(window.values.RegulatedVoltage, 8.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("8V"));
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("12V")));
    verifyShows(*window.Picture1, {"+8V"});
    verifyShows(*window.Calcbox, {"Voltage across regulator (overhead) = 8 - 8 = 0µV"});
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Regulated V has been restricted to 6V"));
        boxes.expectMessage(QStringLiteral("Design error."), vb::vbOK, DesignError);
        // The output stands at 8V from the block above, so a 6V input is below it and takes it
        // down to 6V. The message names Regulated V because the value cut is not the one that was
        // typed.
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("6")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.values.RegulatedVoltage, 6.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("6V"));
    verifyShows(*window.Calcbox, {"Voltage across regulator (overhead) = 6 - 6 = 0µV"});
}

void TestVoltageRegulation::inputLimits_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("shown");
    // The 60V typed is cut to 50V and the output stays at its default 5V, so the worked line must
    // read 50 - 5 = 45V. A line worked from the typed value would read 55V.
    QTest::newRow("unregulated") << FixedPosition << "60"
                                 << "50V"
                                 << "Voltage across regulator (overhead) = 50 - 5 = 45V";
    // Field 0 is VR1 in this sub-topic, so 10000 is a resistance and is cut to 6.50k. The 35.10V
    // output is the one that belongs to the limit.
    QTest::newRow("VR1") << AdjustablePosition << "10000"
                         << "6.50k"
                         << ") = 35.10V";
}

void TestVoltageRegulation::inputLimits() {
    QFETCH(int, position);
    QFETCH(QString, entry);
    QFETCH(QString, limit);
    QFETCH(QString, shown);
    Fixture fixture;
    VoltageRegulation& window = fixture.openPosition(position);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and has been "
                                       "restricted to ") +
                            limit);
    QVERIFY(vb::test::enterValue(window, 0, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[0].Caption(), limit);
    verifyShows(*window.Calcbox, {shown});
}

// Each trace's level is written left of its graph's upright axis: a long value ends short of
// the axis instead of running through it.
void TestVoltageRegulation::theLevelsStandClearOfTheAxes_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("boxes"); // the titles of the boxes the entry raises
    // Twenty-nine zeros after the point and then a 1 make 1E-30, which is printed in exponent form
    // and so gives a level much longer than "8V".
    const QString tiny = QStringLiteral("0.") + QString(29, u'0') + u'1';
    const QString designError = QStringLiteral("Design error.");
    QTest::newRow("the default input") << 0 << "8"
                                       << "8V" << QStringList{};
    // The regulated voltage follows the input down, with its range message.
    QTest::newRow("a tiny input and the output held to it")
        << 0 << tiny << "1E-30V"
        << QStringList{QStringLiteral("Input range limited."), designError};
    // Only the output is tiny here, so the overhead stays at about 8V and no box is due. In the
    // row above, the output falls with the input, the overhead is 0 and both boxes come.
    QTest::newRow("a tiny regulated output") << 1 << tiny << "1E-30V" << QStringList{};
    QTest::newRow("an input of 12.35V") << 0 << "12.345"
                                        << "12.35V" << QStringList{};
}

void TestVoltageRegulation::theLevelsStandClearOfTheAxes() {
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, level);
    QFETCH(QStringList, boxes);
    Fixture fixture;
    VoltageRegulation& window = fixture.openPosition(FixedPosition);
    vb::test::MessageBoxResponder responder;
    // Only the titles are queued, since the message texts are checked by other tests. This has to
    // come before the entry, because the boxes come up while it is being handled.
    for (const QString& title : boxes)
        responder.expectMessage(title, vb::vbOK);
    QVERIFY(vb::test::enterValue(window, field, entry));
    vb::test::runPendingEvents();
    QVERIFY(responder.allAnswered());
    // The level must be known to be on the picture first: a text that was never printed has no
    // line through it, and the check below would then prove nothing.
    verifyShows(*window.Picture1, {level});
    const QStringList crossed = korvane::test::linesThroughTexts(*window.Picture1, {level});
    QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(" | ")));
}

void TestVoltageRegulation::theSliderSetsTheSeriesRegulator() {
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    VoltageRegulation& window = fixture.openPosition(SeriesPosition);
    QCOMPARE(window.wiper.slider().Max(), 25);
    window.wiper.slider().SetValue(12);
    vb::test::runPendingEvents();
    // The default load is 1k, so the 12V set on the slider drives 12V / 1k = 12mA, the current
    // looked for on the picture.
    QCOMPARE(window.values.SliderVoltage, 12.0f);
    QCOMPARE(window.wiper.reading().Caption(), QStringLiteral("12V"));
    verifyShows(*window.Picture1, {"12mA", "12V"});
    // The slider keeps its place when the sub-topic is chosen again.
    fixture.openPosition(FixedPosition);
    // The fixed sub-topic works with a slider voltage of 0 although the slider itself stays at 12.
    // Coming back must take the voltage from the slider again. The reference from the first
    // opening is still used here, so the fixture has to keep the same window.
    QCOMPARE(window.values.SliderVoltage, 0.0f);
    fixture.openPosition(SeriesPosition);
    QCOMPARE(window.values.SliderVoltage, 12.0f);
    verifyShows(*window.Picture1, {"12mA"});
}

void TestVoltageRegulation::theCurrentLimitLeavesTheSliderVoltage() {
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    VoltageRegulation& window = fixture.openPosition(SeriesPosition);
    window.wiper.slider().SetValue(25);
    vb::test::runPendingEvents();
    // A 10 ohm load at 25V would draw 2.5A. The current is held at 1.20A, so the load gets 1.20 ×
    // 10 = 12V, while the stored slider voltage has to stay at 25.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("10")));
    vb::test::runPendingEvents();
    verifyShows(*window.Picture1, {"1.20A", "Current overload T3 conducts", "12V"});
    verifyShows(*window.Calcbox, {"= 12V"});
    QCOMPARE(window.values.SliderVoltage, 25.0f);
    // A later load is worked from the slider's 25V, not from the limit's 12V.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1000")));
    vb::test::runPendingEvents();
    // 25V / 1000 ohms is 25mA. Had the limit overwritten the slider voltage with 12V, this would
    // read 12mA.
    verifyShows(*window.Picture1, {"25mA"});
    QVERIFY(
        !printedTexts(*window.Picture1).contains(QStringLiteral("Current overload T3 conducts")));
}

void TestVoltageRegulation::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 3; ++k) {
        VoltageRegulation& window = fixture.openPosition(FixedPosition + k);
        QVERIFY(saveScreenshot(window, QStringLiteral("voltage_regulation_%1").arg(k)));
    }
}

void TestVoltageRegulation::longValuesStandClearOfTheirNeighbours_data() {
    korvane::test::addLongValueColumns();
    const QString huge = korvane::test::HugeEntry;
    const QString tiny = korvane::test::TinyEntry;
    // The typed digits are rounded to seven figures in the printed value, so these rows give the
    // longest texts: mantissa, exponent and unit.
    QTest::newRow("variable regulator, tiny RV1")
        << 173 << 0 << tiny << QString() << QStringLiteral("1.234568E-29R") << QStringList{}
        << true;
    QTest::newRow("series regulator, huge load")
        << 174 << 0 << huge << QString() << QStringLiteral("1.234568E+29R")
        << QStringList{QStringLiteral("Rload")} << true;
}

// A long RV1 value keeps clear of the output terminals and their arrow, and a long load value
// of the load's lead.
void TestVoltageRegulation::longValuesStandClearOfTheirNeighbours() {
    QFETCH(int, position);
    Fixture fixture;
    VoltageRegulation& window = fixture.openPosition(position);
    // The comparison is with an empty list rather than a flag, so a failure reports what the
    // helper returned.
    QCOMPARE(korvane::test::crowdingAfterEntry(window, *window.Picture1), QStringList());
}

// The class carries Q_OBJECT and is defined in this source file, so its generated moc code has to
// be included at the end, after the class is complete.
KORVANE_TEST_MAIN(TestVoltageRegulation)
#include "tst_voltage_regulation.moc"
