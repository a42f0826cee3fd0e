// The data files window opened by its name (the contents has no entry for it): the set-up of
// each sub-topic, the index sequential file's entries, the bucket limits, the sequential
// search ticked by hand, the hash and overflow tables, the check digits, parity and the
// packet, that redraws repeat what the screen shows, and screenshots.
#include "common/format/number_conversion.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/forms/timer.h"
#include "platform/forms/up_down.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "topics/digital_logic/DataFiles.h"

#include <QTest>

namespace {

using Fixture = korvane::test::TopicFixture<DataFiles>;

// The order of the list matters to callers: the search tests take the last text as the key sought,
// and the strip is read from the last cells printed.
QStringList texts(const DataFiles& window) {
    return printedTexts(*window.Picture1);
}

QStringList calculations(const DataFiles& window) {
    return printedTexts(*window.Calcbox);
}

// What an index does depends on the sub-topic that is open: button 0 is "Start Search" in
// sub-topic 1, "Records" in 3 and "New customer" in 5. The set-up table below lists the captions.
void click(DataFiles& window, int index) {
    korvane::test::clickButton(window.Trigger[index]);
}

// Each call takes another 40 off the width, so the size really changes every time, and the redraw
// has run by the time it returns.
void resize(DataFiles& window) {
    window.SetWidth(window.Width() - 40);
    vb::test::runPendingEvents();
}

// An entry the window must take without any message box.
bool enter(DataFiles& window, int index, const QString& entry) {
    // The empty list of expected boxes is what separates this helper from the one below; use this
    // one for values inside the range.
    return korvane::test::enterLimitedValue(window, index, entry, {});
}

// An entry the window corrects with LimitInput's box.
bool enterCorrected(DataFiles& window, int index, const QString& entry, const QString& prompt) {
    // The responder has to stand ready before the entry, because the box opens while the value is
    // being entered. Its final check makes the helper fail when the expected box never came, so a
    // limit that is no longer enforced is noticed.
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, prompt);
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

// This text and the two after it are joined with the limit, as in "restricted to " and "1", to
// form the whole prompt; a missing trailing space would break every comparison.
const QString AtLeast =
    QStringLiteral("Your input value is out of range and has been restricted to ");
const QString RaisedTo =
    QStringLiteral("Your input value is out of range and has been restricted to ");
const QString RestrictedTo =
    QStringLiteral("Your input value is out of range and has been restricted to ");

// The lines of the strip's six cells, as the picture printed them last.
QStringList stripCells(const DataFiles& window) {
    QStringList cells;
    for (const QString& text : texts(window)) {
        if (text.startsWith(QStringLiteral("Record key.")) || text == QStringLiteral("Record BOF"))
            cells << text;
    }
    // The list can also hold cells from earlier draws of the strip, so only the last six describe
    // what is on the screen now.
    return cells.mid(cells.size() - 6);
}

} // namespace

// One window class serves eight sub-topics, and each test opens the one it needs by number, acts
// through buttons, fields or timer ticks, and reads back the printed texts together with the
// window's own variables. Many tests open a sub-topic a second time to separate the state that a
// set-up resets, such as the bucket values, from the state that outlives it, such as the stored
// customer number and the parity mode. Random draws are seeded before every test and timer ticks
// are triggered by hand, so no result depends on chance or on the clock.
class TestDataFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this before each test function and each data row, so the invoice keys, customer
    // numbers and packets drawn do not depend on which tests ran earlier.
    void init() { vb::seedRandomForTests(11); }
    // Runs after a failed test as well, so the reset does not rely on the test body reaching its
    // end.
    void cleanup() { vb::resetRandomForTests(); }
    void setUpOfEachSubTopic_data();
    void setUpOfEachSubTopic();
    void indexSequentialEntries_data();
    void indexSequentialEntries();
    void bucketLocation();
    void bucketEntriesAreHeldToTheirRanges();
    void sequentialSearchFindsTheFirstRecordAtOnce();
    void sequentialSearchForKey100();
    void searchStopsAndKeySteps();
    void hashTablesAndOverflow();
    void checkDigits();
    void parity_data();
    void parity();
    void parityStateOutlivesTheSubTopic();
    void entriesTooLargeForTheirVariableAreLimited_data();
    void entriesTooLargeForTheirVariableAreLimited();
    void packetChecksum();
    void screenshots();
};

// The pairs column counts the value buttons in use, filled from index 0 upwards; the captions
// listed for the triggers also give the number of trigger buttons that must show.
void TestDataFiles::setUpOfEachSubTopic_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QStringList>("triggers");
    QTest::newRow("0") << 0 << "Fixed Length Record" << 15 << 0 << QStringList{};
    QTest::newRow("1") << 1 << "Sequential Files" << 7 << 0
                       << QStringList{"Start Search", "Stop Search"};
    QTest::newRow("2") << 2 << "Index Sequential Files" << 7 << 1 << QStringList{};
    QTest::newRow("3") << 3 << "Random Access Hash Tables" << 15 << 0
                       << QStringList{"Records", "Duplicate"};
    QTest::newRow("4") << 4 << "Locating Individual Records" << 15 << 4 << QStringList{};
    QTest::newRow("5") << 5 << "Check Digits" << 7 << 1 << QStringList{"New customer"};
    QTest::newRow("6") << 6 << "Parity Error Checking" << 7 << 2
                       << QStringList{"Odd Parity", "Clear Error"};
    QTest::newRow("7") << 7 << "Cyclic Redundancy Check" << 7 << 2 << QStringList{"New Packet"};
}

void TestDataFiles::setUpOfEachSubTopic() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(int, mask);
    QFETCH(int, pairs);
    QFETCH(QStringList, triggers);
    Fixture fixture;
    DataFiles& window = fixture.openByName(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("DATA FILES: ") + caption);
    // The cast gives both sides the type int, as QCOMPARE requires the same type on both.
    QCOMPARE(int(ToolbarMask[DataFiles::FormNumber]), mask);
    QCOMPARE(window.Panel3D1->Visible(), subTopic != 0);
    QCOMPARE(window.SSPanel1->Visible(), subTopic != 0);
    // isVisibleTo asks whether the control would show if the window did, so the answer does not
    // depend on the window being on the screen. Buttons beyond the count must be hidden, or one
    // would be left over from another sub-topic.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(window.SelectButton[i].isVisibleTo(&window), subTopic != 0 && i < pairs);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(window.Trigger[k].isVisibleTo(&window), subTopic != 0 && k < triggers.size());
        if (k < triggers.size())
            QCOMPARE(window.Trigger[k].Caption(), triggers[k]);
    }
    QCOMPARE(window.UpDown1->isVisibleTo(&window), subTopic == 1);
    QCOMPARE(window.Label1->isVisibleTo(&window), subTopic == 1);
    // A set-up must not start the search by itself: the timer runs only after "Start Search".
    QVERIFY(!window.Timer2->Enabled());
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes4.isEmpty());
}

// The expected places count from record 1 with 200 records a cylinder and 20 a surface. For 452
// the offset is 451: two cylinders leave 51, two surfaces leave 11, and that lies in sector 4. The
// rows on either side of an edge guard against counting from 0 instead.
void TestDataFiles::indexSequentialEntries_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("prompt"); // empty: no box may show
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("found"); // empty: no found line
    QTest::newRow("default") << ""
                             << ""
                             << "452"
                             << "Record ' 452 ' found in cylinder  2, surface  2, sector  4.";
    QTest::newRow("451 first of sector 4")
        << "451"
        << ""
        << "451"
        << "Record ' 451 ' found in cylinder  2, surface  2, sector  4.";
    QTest::newRow("446 last of sector 2")
        << "446"
        << ""
        << "446"
        << "Record ' 446 ' found in cylinder  2, surface  2, sector  2.";
    QTest::newRow("13 in sector 4") << "13"
                                    << ""
                                    << "13"
                                    << "Record ' 13 ' found in cylinder  0, surface  0, sector  4.";
    QTest::newRow("0 limited to 1 with the message")
        << "0" << AtLeast + "1"
        << "1"
        << "Record ' 1 ' found in cylinder  0, surface  0, sector  0.";
    // The last record of a cylinder has the highest surface and sector, 9 and 7; the next row, one
    // record on, must carry into the cylinder and return both to 0.
    QTest::newRow("200 last of cylinder 0")
        << "200"
        << ""
        << "200"
        << "Record ' 200 ' found in cylinder  0, surface  9, sector  7.";
    QTest::newRow("201") << "201"
                         << ""
                         << "201"
                         << "Record ' 201 ' found in cylinder  1, surface  0, sector  0.";
    QTest::newRow("2500 limited to 2000")
        << "2500" << RestrictedTo + "2000"
        << "2000"
        << "Record ' 2000 ' found in cylinder  9, surface  9, sector  7.";
}

void TestDataFiles::indexSequentialEntries() {
    QFETCH(QString, entry);
    QFETCH(QString, prompt);
    QFETCH(QString, field);
    QFETCH(QString, found);
    Fixture fixture;
    DataFiles& window = fixture.openByName(2);
    // With no entry the row checks the value the set-up itself gives, 452.
    if (!entry.isEmpty()) {
        if (prompt.isEmpty())
            QVERIFY(enter(window, 0, entry));
        else
            QVERIFY(enterCorrected(window, 0, entry, prompt));
    }
    QCOMPARE(window.InputLabel[0].Caption(), field);
    // The whole filtered list is compared, so a found line left over from the key before the entry
    // would fail the test just as a missing one would.
    const QStringList shown = texts(window).filter(QStringLiteral("found in"));
    QCOMPARE(shown, found.isEmpty() ? QStringList{} : QStringList{found});
    // The three indexes are drawn whatever the key.
    QVERIFY(texts(window).contains(QStringLiteral("Sector Index.")));
}

// The fields are 0 for the key sought, 1 for the first bucket's number, 2 for the records a bucket
// and 3 for the first bucket's key. With the defaults, (1234 - 100)/12 + 125 = 219.5: bucket 219,
// and .5 × 12 + 1 gives place 7.
void TestDataFiles::bucketLocation() {
    Fixture fixture;
    DataFiles& window = fixture.openByName(4);
    QVERIFY(texts(window).contains(QStringLiteral("Record is No. 7 in Bucket  219")));
    QVERIFY(texts(window).contains(QStringLiteral("+ Bucket number = 219.5")));
    QVERIFY(calculations(window).contains(
        QStringLiteral("Record position in Bucket = ( .5 × 12) + 1 =  7")));
    // The arrow's step from the location's fraction names its operand, in the picture and in
    // the calculations: ".5 × 12", not "× 12" under the location 219.5.
    QVERIFY(texts(window).contains(QStringLiteral(".5 × 12 =  6")));
    QVERIFY(calculations(window).contains(QStringLiteral(".5 × 12 =  6")));
    // 7/12 of a bucket: the fraction with its five decimals gives the position digit 7.
    QVERIFY(enter(window, 0, QStringLiteral("1211")));
    // (1211 - 100)/12 is 92.58333, and .58333 × 12 is 6.99996, which must print as 7. Cutting off
    // the decimals instead of rounding would give 6 and put the record one place too low.
    QVERIFY(texts(window).contains(QStringLiteral(".58333 × 12 =  7")));
    QVERIFY(calculations(window).contains(QStringLiteral(".58333 × 12 =  7")));
    QVERIFY(texts(window).contains(QStringLiteral("Record is No. 8 in Bucket  217")));

    // The worked example's values: ten records a bucket.
    QVERIFY(enter(window, 0, QStringLiteral("12764")));
    // (12764 - 1425)/10 + 1200 = 2333.9, so the fraction .9 leads to place 10, the last in a
    // bucket of ten; the place never passes the size of the bucket.
    QVERIFY(enter(window, 1, QStringLiteral("1200")));
    QVERIFY(enter(window, 2, QStringLiteral("10")));
    QVERIFY(enter(window, 3, QStringLiteral("1425")));
    QVERIFY(texts(window).contains(QStringLiteral("Record is No. 10 in Bucket  2333")));
    QVERIFY(calculations(window).contains(QStringLiteral("+  1200 = 2333.9")));
    QVERIFY(calculations(window).contains(
        QStringLiteral("Record position in Bucket = ( .9 × 10) + 1 =  10")));
    QVERIFY(calculations(window).contains(QStringLiteral(".9 × 10 =  9")));

    // The key of the bucket's first record is the bucket's first place.
    QVERIFY(enter(window, 3, QStringLiteral("12764")));
    QVERIFY(texts(window).contains(QStringLiteral("Record is No. 1 in Bucket  1200")));

    // The location is rounded once to its one decimal: 1125.249, not 1125.25 rounded again.
    QVERIFY(enter(window, 3, QStringLiteral("1000")));
    // (1249 - 1000)/1000 + 1125 = 1125.249. Rounded to 1125.25 on the way, it could print as
    // 1125.3. The place still uses the full fraction: .249 × 1000 + 1 = 250.
    QVERIFY(enter(window, 0, QStringLiteral("1249")));
    QVERIFY(enter(window, 1, QStringLiteral("1125")));
    QVERIFY(enter(window, 2, QStringLiteral("1000")));
    QVERIFY(calculations(window).contains(QStringLiteral("+  1125 = 1125.2")));
    QVERIFY(calculations(window).contains(
        QStringLiteral("Record position in Bucket = ( .249 × 1000) + 1 =  250")));
}

void TestDataFiles::bucketEntriesAreHeldToTheirRanges() {
    Fixture fixture;
    DataFiles& window = fixture.openByName(4);
    // The key is raised to 100, which is also the first bucket's key, so the offset is zero and
    // the record is the first one in bucket 125.
    QVERIFY(enterCorrected(window, 0, QStringLiteral("50"), RaisedTo + QStringLiteral("100")));
    QCOMPARE(window.values.BucketSearchKey, 100.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100"));
    QVERIFY(texts(window).contains(QStringLiteral("Record is No. 1 in Bucket  125")));
    // Both the variable and the field have to take the limit, since the picture is worked from the
    // variable while the user sees the field.
    QVERIFY(enterCorrected(window, 0, QStringLiteral("30000"), RestrictedTo + "20000"));
    QCOMPARE(window.values.BucketSearchKey, 20000.0f);
    QVERIFY(enterCorrected(window, 3, QStringLiteral("25000"), RestrictedTo + "20000"));
    QCOMPARE(window.values.FirstBucketKey, 20000.0f);
    QVERIFY(enterCorrected(window, 1, QStringLiteral("20001"), RestrictedTo + "20000"));
    // No records a bucket is refused with the range message: the field shows the 1 in use.
    QVERIFY(enterCorrected(
        window, 2, QStringLiteral("0"),
        QStringLiteral("Your input value is out of range and has been restricted to 1")));
    QCOMPARE(window.values.RecordsPerBucket, 1.0f);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("1"));
    // Key and first key are both 20000 by now, so the offset is 0/1 and the bucket is the first
    // bucket's own number, 20000. The entries above must be made in this order for that result.
    QVERIFY(texts(window).contains(QStringLiteral("Record is No. 1 in Bucket  20000")));
    // Every set-up gives the defaults back.
    fixture.openByName(4);
    // The reference is still the one from the first opening: the set-up restores the values inside
    // the same window.
    QCOMPARE(window.values.BucketSearchKey, 1234.0f);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("12"));
}

void TestDataFiles::sequentialSearchFindsTheFirstRecordAtOnce() {
    Fixture fixture;
    DataFiles& window = fixture.openByName(1);
    // Before the first tick the strip starts with the marker for the beginning of the file, not
    // with a record.
    QCOMPARE(stripCells(window).first(), QStringLiteral("Record BOF"));
    QVERIFY(texts(window).contains(QStringLiteral("1"))); // the key sought
    click(window, 0);
    QVERIFY(window.Timer2->Enabled());
    QCOMPARE(window.Timer2->Interval(), 200);
    // TriggerTick runs one tick at once and tells whether the timer was enabled, so the test does
    // not wait for the 200 ms interval.
    QVERIFY(window.Timer2->TriggerTick());
    QVERIFY(!window.Timer2->Enabled());
    QCOMPARE(stripCells(window).first(), QStringLiteral("Record key. 1"));
    // The count must be exactly one: the message is neither missing nor printed twice.
    QCOMPARE(texts(window).count(QStringLiteral("Record  1 found.")), 1);

    // A resize draws the same strip and message; it neither restarts nor stops anything.
    const QStringList before = stripCells(window);
    resize(window);
    QCOMPARE(stripCells(window), before);
    QCOMPARE(texts(window).count(QStringLiteral("Record  1 found.")), 1);

    // Starting again begins at record 1 and wipes the message.
    click(window, 0);
    QVERIFY(window.Timer2->Enabled());
    // Position 0 is the state before any record has been read; the found flag has to fall with it,
    // or the next redraw would show the old message.
    QCOMPARE(window.SearchPosition, std::int16_t(0));
    QVERIFY(!window.SearchFound);
}

void TestDataFiles::sequentialSearchForKey100() {
    Fixture fixture;
    DataFiles& window = fixture.openByName(1);
    // The 120 clicks go past the top of the range on purpose: the key must stop at 100.
    for (int k = 0; k < 120; ++k)
        window.UpDown1->clickUp();
    QCOMPARE(window.values.SearchKey, std::int16_t(100));
    QCOMPARE(window.Label1->Caption(), QStringLiteral("Search key  100"));
    click(window, 0);
    int ticks = 0;
    // The bound of 2000 only keeps the test from hanging if the search fails to stop by itself.
    // The tick that finds the record still returns true, so key 100 takes 100 counted ticks.
    while (window.Timer2->TriggerTick() && ticks < 2000)
        ++ticks;
    QCOMPARE(ticks, 100);
    QCOMPARE(stripCells(window).first(), QStringLiteral("Record key. 100"));
    // The strip shows the record found and the five after it, so its six cells run from 100 to
    // 105.
    QCOMPARE(stripCells(window).last(), QStringLiteral("Record key. 105"));
    QVERIFY(texts(window).contains(QStringLiteral("Record  100 found.")));
}

void TestDataFiles::searchStopsAndKeySteps() {
    Fixture fixture;
    DataFiles& window = fixture.openByName(1);
    // A down click at key 1 leaves it at 1; the label follows the down click too.
    window.UpDown1->clickDown();
    QCOMPARE(window.values.SearchKey, std::int16_t(1));
    window.UpDown1->clickUp();
    window.UpDown1->clickUp();
    window.UpDown1->clickUp();
    window.UpDown1->clickDown();
    // From 1, three steps up and one down end at 3; had the first down click gone below 1, the
    // label would read 2.
    QCOMPARE(window.Label1->Caption(), QStringLiteral("Search key  3"));
    QCOMPARE(texts(window).last(), QStringLiteral("3"));

    // "Stop Search" freezes the strip where it is.
    click(window, 0);
    QVERIFY(window.Timer2->TriggerTick());
    QVERIFY(window.Timer2->TriggerTick());
    // Two ticks have brought record 2 to the head of the strip. Once stopped, a further tick must
    // be refused and the strip must stay as it was.
    click(window, 1);
    QVERIFY(!window.Timer2->TriggerTick());
    QCOMPARE(stripCells(window).first(), QStringLiteral("Record key. 2"));
    QVERIFY(texts(window).filter(QStringLiteral("found.")).isEmpty());

    // A step of the key during a search stops it at once.
    click(window, 0);
    QVERIFY(window.Timer2->TriggerTick());
    // A new key would make the running search look for something other than what it was started
    // with, so the step ends the search and does not go on with it.
    window.UpDown1->clickUp();
    QVERIFY(!window.Timer2->Enabled());

    // Another sub-topic's set-up stops the search; its picture takes no tick.
    click(window, 0);
    fixture.openByName(2);
    QVERIFY(!window.Timer2->Enabled());
    const QStringList indexPicture = texts(window);
    // The timer is switched on by hand to imitate a tick that arrives after the sub-topic has
    // changed. The handler must leave the index picture as it is and switch the timer off again.
    window.Timer2->SetEnabled(true);
    QVERIFY(window.Timer2->TriggerTick());
    QCOMPARE(texts(window), indexPicture);
    QVERIFY(!window.Timer2->Enabled());
    // Returning sets the search up afresh, with its label.
    fixture.openByName(1);
    QCOMPARE(stripCells(window).first(), QStringLiteral("Record BOF"));
    // The label names a key only after the first step of the arrows; a fresh set-up goes back to
    // the general wording even though the key in use is 1.
    QCOMPARE(window.Label1->Caption(), QStringLiteral("Search for key."));
    QCOMPARE(window.values.SearchKey, std::int16_t(1));
}

void TestDataFiles::hashTablesAndOverflow() {
    Fixture fixture;
    DataFiles& window = fixture.openByName(3);
    const QString firstKey = window.InvoiceKeys[0].text();
    // The expected address comes from the window's first key and the same hash function that the
    // calculations use, so this test checks where the address is shown, not the hashing itself.
    const QString address = dataFilesHashAddress(firstKey);
    QVERIFY(texts(window).contains(QStringLiteral("Record address ") + address));
    // The first three of the address's six digits name the cylinder or track.
    QVERIFY(texts(window).contains(QStringLiteral("Cylinder or track.  ") + address.left(3)));
    QVERIFY(calculations(window).first().startsWith(QStringLiteral("Hash address = ") + firstKey +
                                                    QStringLiteral(" × ") + firstKey));
    // The address is the square's last six digits, said in words: "= (419025)" set the part
    // equal to the whole square.
    const QString hashLine = calculations(window).first();
    QVERIFY2(hashLine.endsWith(QStringLiteral(", last six digits: ") + address),
             qPrintable(hashLine));
    QVERIFY2(!hashLine.contains(QStringLiteral("= (")), qPrintable(hashLine));
    QCOMPARE(texts(window).count(address), 1); // the disk address column only

    // A resize shows the same records.
    const QStringList before = texts(window);
    // The records are drawn at random, so a redraw that drew them again would change the texts.
    resize(window);
    QCOMPARE(texts(window), before);

    // "Duplicate" three times: the same address three times in the overflow table.
    for (int k = 0; k < 3; ++k)
        click(window, 1);
    QCOMPARE(window.InvoiceKeys[0].text(), firstKey);
    // One address in the disk address column and three in the overflow table; a duplicate keeps
    // the key, so all four are equal.
    QCOMPARE(texts(window).count(address), 4);
    // "Records" draws new ones; the overflow table keeps its entries.
    click(window, 0);
    QVERIFY(window.InvoiceKeys[0].text() != firstKey);
    // The new record has taken the old address out of the disk address column, which leaves the
    // three overflow entries.
    QCOMPARE(texts(window).count(address), 3);
    // Nine pushes in all: the oldest is dropped, only four are shown.
    for (int k = 0; k < 6; ++k)
        click(window, 1);
    const QString newest = dataFilesHashAddress(window.InvoiceKeys[0].text());
    // The newest entry stands at index 1 and pushes the others down, with index 8 as the last.
    // After three old and six new pushes, 1 to 6 hold the new address, 7 and 8 the old one, and
    // the third old entry is gone. Index 0 stays empty.
    QCOMPARE(window.OverflowTable[1], newest);
    QCOMPARE(window.OverflowTable[6], newest);
    QCOMPARE(window.OverflowTable[7], address);
    QCOMPARE(window.OverflowTable[8], address);
    QVERIFY(window.OverflowTable[0].isEmpty());
    QCOMPARE(texts(window).count(newest), 5); // four overflow entries and its disk address
}

void TestDataFiles::checkDigits() {
    Fixture fixture;
    // The first draw leaves a remainder of 10 (18: 2 x 1 + 8) and is drawn again: 50000000,
    // whose sum 40 leaves 7.
    vb::scriptRandomForTests({1.7e-7f, 0.5f});
    // The script has to be set before the window opens, because the set-up draws the customer
    // number. Two values are needed, since the first draw is rejected.
    DataFiles& window = fixture.openByName(5);
    QCOMPARE(window.StoredCustomerNumber, 50000000);
    QVERIFY(texts(window).contains(
        QStringLiteral("Stored Data Value (i.e. customer number) = 50000000")));
    QVERIFY(texts(window).contains(QStringLiteral("=  40")));
    // The default entry 55443320 sums to 144, remainder 1.
    QVERIFY(texts(window).contains(QStringLiteral("Operator key entry = 55443320")));
    // The digits are weighted from 8 at the left down to 1: 40 + 35 + 24 + 20 + 12 + 9 + 4 + 0 =
    // 144, and 144 less 13 × 11 leaves 1. The stored number leaves 7, so the entry is invalid.
    QVERIFY(texts(window).contains(QStringLiteral("=  144")));
    QVERIFY(texts(window).contains(QStringLiteral("Data entry invalid (re-key).")));

    QVERIFY(enter(window, 0, QStringLiteral("50000000")));
    QVERIFY(texts(window).contains(QStringLiteral("Same check digit. Valid data.")));
    // A shorter entry is padded with zeros at the left.
    QVERIFY(enter(window, 0, QStringLiteral("5")));
    QVERIFY(texts(window).contains(QStringLiteral("Operator key entry = 00000005")));

    // The stored number stays through resizes and set-ups until "New customer".
    resize(window);
    // A set-up would draw a new number if it treated the stored one like the other values; only
    // the button may replace it.
    fixture.openByName(5);
    QCOMPARE(window.StoredCustomerNumber, 50000000);
    vb::scriptRandomForTests({0.25f});
    click(window, 0);
    QCOMPARE(window.StoredCustomerNumber, 25000000);
    // The entry keeps all eight digits, up to the limit itself.
    QVERIFY(enterCorrected(window, 0, QStringLiteral("123456789"), RestrictedTo + "99999999"));
    QVERIFY(texts(window).contains(QStringLiteral("Operator key entry = 99999999")));
    QVERIFY(enter(window, 0, QStringLiteral("55443321")));
    QVERIFY(texts(window).contains(QStringLiteral("Operator key entry = 55443321")));
    // An entry longer than the stored number is refused whole, never read by its last digits
    // (15238504 ends in the stored 5238504).
    window.StoredCustomerNumber = 5238504;
    QVERIFY(enter(window, 0, QStringLiteral("5238504")));
    QVERIFY(texts(window).contains(QStringLiteral("Same check digit. Valid data.")));
    QVERIFY(enter(window, 0, QStringLiteral("15238504")));
    QVERIFY(texts(window).contains(QStringLiteral("Operator key entry = 15238504")));
    QVERIFY(texts(window).contains(QStringLiteral("Data entry invalid (re-key).")));
    QVERIFY(!texts(window).contains(QStringLiteral("Same check digit. Valid data.")));
}

// The default byte 10011011 has five ones. Even parity adds a 1 and sends six; the error turns bit
// 4, a 1, into 0, so five arrive and the check fails. Odd parity adds a 0, sends five and receives
// four.
void TestDataFiles::parity_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("entry"); // the data byte; empty: the default 10011011
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("even, bit 4 inverted")
        << QList<int>{} << ""
        << QStringList{"For Even Parity, Parity Bit set to 1", "[ 1 ]",
                       "Total number of binary 1s sent =  6, is Even",
                       "Total number of received binary 1s =  5, is Odd", "Data Error."};
    QTest::newRow("even, clean link")
        << QList<int>{1} << ""
        << QStringList{"Total number of received binary 1s =  6, is Even", "Data Correct."};
    QTest::newRow("odd") << QList<int>{0} << ""
                         << QStringList{"For Odd Parity, Parity Bit set to 0",
                                        "Total number of binary 1s sent =  5, is Odd",
                                        "Total number of received binary 1s =  4, is Even",
                                        "Data Error."};
    // Without parity the five ones go out alone and the parity bit's brackets stay empty.
    QTest::newRow("no parity") << QList<int>{0, 0} << ""
                               << QStringList{"No Parity Selected.", "[  ]",
                                              "Total number of binary 1s sent =  5, is Odd",
                                              "Total number of received binary 1s =  4, is Even",
                                              "Data Error."};
    QTest::newRow("three clicks back to even")
        << QList<int>{0, 0, 0} << "" << QStringList{"Even Parity Selected."};
    // A byte without ones is the case where odd parity must supply the only 1 itself.
    QTest::newRow("zero byte, odd parity")
        << QList<int>{0} << "0"
        << QStringList{"For Odd Parity, Parity Bit set to 1",
                       "Total number of binary 1s sent =  1, is Odd"};
}

void TestDataFiles::parity() {
    QFETCH(QList<int>, clicks);
    QFETCH(QString, entry);
    QFETCH(QStringList, lines);
    Fixture fixture;
    DataFiles& window = fixture.openByName(6);
    if (!entry.isEmpty())
        QVERIFY(enter(window, 0, entry));
    // The clicks are made in order, because button 0 steps through even, odd and none and back to
    // even, so its effect depends on the clicks before it.
    for (const int index : clicks)
        click(window, index);
    const QStringList shown = texts(window);
    for (const QString& line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line));
    // The flag holds -1 when set, not 1, so it is tested against zero.
    const bool clean = window.ErrorCleared != 0;
    // With no error to place, the field for the error bit has no use, so its button and label are
    // switched off; the caption of the trigger names the opposite action.
    QCOMPARE(window.SelectButton[1].Enabled(), !clean);
    QCOMPARE(window.InputLabel[1].Enabled(), !clean);
    QCOMPARE(window.Trigger[1].Caption(),
             clean ? QStringLiteral("Make Error") : QStringLiteral("Clear Error"));
}

void TestDataFiles::parityStateOutlivesTheSubTopic() {
    Fixture fixture;
    DataFiles& window = fixture.openByName(6);
    // Error bit 0 inverts b0, the rightmost bit; 7 the leftmost.
    QVERIFY(enter(window, 1, QStringLiteral("0")));
    QCOMPARE(texts(window).filter(QStringLiteral("received")).first(),
             QStringLiteral("Total number of received binary 1s =  5, is Odd"));
    // Bits run from 0 to 7, so 9 is brought back to 7, the leftmost bit of the byte.
    QVERIFY(enterCorrected(window, 1, QStringLiteral("9"), RestrictedTo + "7"));
    QCOMPARE(window.values.ErrorBit, std::int16_t(7));
    click(window, 0);
    click(window, 1);
    QVERIFY(!window.SelectButton[1].Enabled());
    fixture.openByName(2);
    // The same button object serves the other sub-topics, so a set-up there must enable it again
    // after the clean link has switched it off.
    QVERIFY(window.SelectButton[1].Enabled());
    fixture.openByName(6);
    // Parity mode 1 is odd, reached by one click from even. Both settings survive the visit to
    // another sub-topic and still rule the picture: five ones are sent and five received, so the
    // data is correct.
    QCOMPARE(window.ParityMode, std::int16_t(1));
    QCOMPARE(window.ErrorCleared, std::int16_t(-1));
    QVERIFY(texts(window).contains(QStringLiteral("Data Correct.")));
    // The caption names the mode the next click selects, not the one in force.
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("No Parity"));
}

// 32767 is the largest value of a 16-bit integer, so 32768 is the first entry that cannot be
// stored and must be limited before it is converted. The row with 2000 would fit the variable and
// is limited by the range alone.
void TestDataFiles::entriesTooLargeForTheirVariableAreLimited_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("error bit 32768") << 6 << 1 << "32768"
                                     << "7";
    QTest::newRow("error bit 40000") << 6 << 1 << "40000"
                                     << "7";
    QTest::newRow("coefficient 32768") << 7 << 1 << "32768"
                                       << "9";
    QTest::newRow("coefficient 99999") << 7 << 1 << "99999"
                                       << "9";
    QTest::newRow("data address 40000") << 7 << 0 << "40000"
                                        << "1023";
    QTest::newRow("data address 2000, within 16 bits") << 7 << 0 << "2000"
                                                       << "1023";
}

// One rule for every entry beyond a field's range, whether or not its 16-bit variable could
// hold it: limited to the range with the message, the field showing the value in use.
void TestDataFiles::entriesTooLargeForTheirVariableAreLimited() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    Fixture fixture;
    DataFiles& window = fixture.openByName(subTopic);
    QVERIFY(enterCorrected(window, field, entry, RestrictedTo + shown));
    QCOMPARE(window.InputLabel[field].Caption(), shown);
    // Picks the variable behind the field, so that the value in use is checked as well as the text
    // on the label.
    const std::int16_t inUse = subTopic == 6 ? window.values.ErrorBit
                               : field == 1  ? window.PacketCoefficient
                                             : window.PacketAddress;
    QCOMPARE(QString::number(inUse), shown);
}

void TestDataFiles::packetChecksum() {
    Fixture fixture;
    DataFiles& window = fixture.openByName(7);
    QVERIFY(texts(window).contains(QStringLiteral("Coefficient = 0100")));
    QVERIFY(texts(window).contains(QStringLiteral("11010010"))); // 1234's lowest eight bits
    QVERIFY(texts(window).contains(QStringLiteral("2. Read Coefficient = (4) 0100")));
    // A copy is taken, so that later comparisons are made with the bytes first drawn and not with
    // whatever the window holds by then.
    const std::array<int, 8> bytes = window.PacketBytes;
    const float polynomial = dataFilesPolynomial(bytes, 4);
    // The polynomial is a float, so it is written without decimals or exponent before it becomes
    // 16 binary digits.
    QVERIFY(texts(window).contains(QStringLiteral("Polynomial = ") +
                                   DecimalToBinary(QString::number(polynomial, 'f', 0), 16)));

    // Resizing and entries draw the same packet; "New Packet" draws another.
    const QStringList before = texts(window);
    resize(window);
    QCOMPARE(texts(window), before);
    QVERIFY(enterCorrected(window, 0, QStringLiteral("1500"), RestrictedTo + "1023"));
    // An entry changes the address but must not draw new data; only the button does that. The
    // lowest eight bits of 1023 are all ones, which is the text looked for below.
    QCOMPARE(window.PacketBytes, bytes);
    QVERIFY(texts(window).contains(QStringLiteral("Address =  1023")));
    QVERIFY(texts(window).contains(QStringLiteral("11111111")));
    QVERIFY(enterCorrected(
        window, 1, QStringLiteral("0"),
        QStringLiteral("Your input value is out of range and has been restricted to 1")));
    // The coefficient is held to 1 to 9: 0 is raised to 1, and 12 comes down to 9, which the
    // picture shows as 1001.
    QCOMPARE(window.PacketCoefficient, std::int16_t(1));
    QVERIFY(enterCorrected(window, 1, QStringLiteral("12"), RestrictedTo + "9"));
    QCOMPARE(window.PacketCoefficient, std::int16_t(9));
    QVERIFY(texts(window).contains(QStringLiteral("Coefficient = 1001")));
    click(window, 0);
    QVERIFY(window.PacketBytes != bytes);
    // Its set-up gives back the address and coefficient.
    fixture.openByName(7);
    QCOMPARE(window.PacketAddress, std::int16_t(1234));
    QCOMPARE(window.PacketCoefficient, std::int16_t(4));
}

void TestDataFiles::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 8; ++k) {
        DataFiles& window = fixture.openByName(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("data_files_%1").arg(k)));
    }
    DataFiles& window = fixture.openByName(1);
    window.UpDown1->clickUp();
    window.UpDown1->clickUp();
    click(window, 0);
    // The loop has no body because the tick does the work; it ends once key 3, set by the two up
    // clicks, has been found and the timer is off.
    while (window.Timer2->TriggerTick()) {
    }
    QVERIFY(saveScreenshot(window, QStringLiteral("data_files_1_found")));
    fixture.openByName(3);
    // Two duplicates put entries in the overflow table, which the first picture of this sub-topic
    // shows empty.
    click(window, 1);
    click(window, 1);
    QVERIFY(saveScreenshot(window, QStringLiteral("data_files_3_duplicates")));
    fixture.openByName(6);
    // Two clicks lead from even through odd to no parity.
    click(window, 0);
    click(window, 0);
    QVERIFY(saveScreenshot(window, QStringLiteral("data_files_6_no_parity")));
}

KORVANE_TEST_MAIN(TestDataFiles)
#include "tst_data_files.moc"
