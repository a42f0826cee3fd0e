// The compound measures window opened through the contents and worked through the
// value-entry dialog: each sub-topic's buttons, fields, picture and worked line, entries taken
// as they are or refused (a zero divisor, a density of 0 or less), the defaults a set-up restores,
// its own contents entries beside the Ohm's law window's, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/arithmetic/picture_checks.h"
#include "topics/mensuration/CompoundMeasures.h"

#include <QTest>

namespace {

// The six sub-topics take consecutive positions from here, so 312 to 317 open density, mass,
// volume, speed, distance and time in that order.
constexpr int FirstPosition = 312; // density, sub-topic 0 of the compound measures topic
// Index of the Ohm's law window's entries in the shared SubTopic and ToolbarMask arrays, which are
// indexed by form number.
constexpr int OhmsLawFormNumber = 8;

struct Fixture : korvane::test::TopicFixture<CompoundMeasures> {
    // Opens by position in the contents, so a sub-topic of 5 asks for position 317. The range is
    // not checked here: callers pass 0 to 5.
    CompoundMeasures& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot named with _data
// first to build the rows for its namesake, which then runs once per row. Each test body builds
// its own Fixture, so a value entered for one row is not carried by the fixture into the next.
class TestCompoundMeasures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void enteredValuesAreTakenAsTheyAre_data();
    void enteredValuesAreTakenAsTheyAre();
    void smallAndExtremeValuesShowAsNumbers_data();
    void smallAndExtremeValuesShowAsNumbers();
    void choosingASubTopicRestoresTheDefaults();
    void screenshots();
};

// The column names and types must match the QFETCH lines of the test below, since Qt Test looks
// them up by name when the test runs. The expected results follow from the default values of each
// sub-topic.
void TestCompoundMeasures::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("calculation");

    // 70 ÷ 35 = 2. The expected worked line holds the two operands of a division side by side with
    // no sign between them, as the volume and time rows do too.
    QTest::newRow("density") << 0 << "COMPOUND MEASURES: Density" << QStringList{"Mass", "Volume"}
                             << QStringList{"70g", "35cm³"}
                             << QStringList{"Density = Mass ÷ Volume", "Mass = 70g",
                                            "Volume = 35cm³", "= 2g/cm³", "a / b"}
                             << "D = 70 35 = 2 = 2g/cm³";
    QTest::newRow("mass") << 1 << "COMPOUND MEASURES: Mass" << QStringList{"Density", "Volume"}
                          << QStringList{"15.36g/cm³", "12.50cm³"}
                          << QStringList{"Density = 15.36g/cm³", "M = D × V = 192g", "a × b"}
                          << "M = 15.36 × 12.50 = 192 = 192g";
    // 19.55 ÷ 23.36 = 0.8369, shown to two decimals as 0.84.
    QTest::newRow("volume") << 2 << "COMPOUND MEASURES: Volume" << QStringList{"Mass", "Density"}
                            << QStringList{"19.55g", "23.36g/cm³"}
                            << QStringList{"Mass = 19.55g", "Density = 23.36g/cm³", "= 0.84cm³"}
                            << "V = 19.55 23.36 = 0.84 = 0.84cm³";
    // The time is worked in seconds: 12560 / 3600 = 3.4889 hours, which the field rounds to 3.49.
    // The speed comes from the unrounded time, 125 ÷ 3.4889 = 35.83; dividing by the rounded 3.49
    // would give 35.82.
    QTest::newRow("speed") << 3 << "COMPOUND MEASURES: Speed" << QStringList{"Distance", "Time"}
                           << QStringList{"125miles", "3.49hours"}
                           << QStringList{"Distance = 125miles", "= 35.83mph",
                                          "1 hour = 3600 seconds.", "a / (b / 3600)"}
                           << "S = 125 (12560 / 3600) = 35.83 = 35.83mph";
    // 2500 seconds reads as 41.67 minutes in the field, while the worked line divides by 3600 to
    // get hours to match mph: 65 × 0.69444 = 45.14.
    QTest::newRow("distance") << 4 << "COMPOUND MEASURES: Distance" << QStringList{"Speed", "Time"}
                              << QStringList{"65mph", "41.67mins"}
                              << QStringList{"S = 65mph", "T = 41.67mins", "D = S × T = 45.14miles",
                                             "1 minute = 60 seconds"}
                              << "D = 65 × (2500 / 3600) = 45.14 = 45.14miles";
    QTest::newRow("time") << 5 << "COMPOUND MEASURES: Time" << QStringList{"Distance", "Speed"}
                          << QStringList{"560miles", "55mph"}
                          << QStringList{"Distance = 560miles", "Speed = 55mph", "= 10.18hours",
                                         "Total distance travelled = average speed × time taken"}
                          << "T = 560 55 = 10.18 = 10.18hours";
}

void TestCompoundMeasures::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QString, calculation);

    Fixture fixture;
    // Set before the window opens, so that opening it has a chance to disturb them; 31 also
    // differs from the 15 expected in the window's own toolbar entry.
    SubTopic[OhmsLawFormNumber] = 2;
    ToolbarMask[OhmsLawFormNumber] = 31;
    CompoundMeasures& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(SubTopic[CompoundMeasures::FormNumber], subTopic);
    QCOMPARE(ToolbarMask[CompoundMeasures::FormNumber], 15);
    // The Ohm's law window's entries are its own.
    QCOMPARE(SubTopic[OhmsLawFormNumber], 2);
    QCOMPARE(ToolbarMask[OhmsLawFormNumber], 31);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(window.InputLabel[i].Visible());
        QCOMPARE(window.SelectButton[i].Caption(), buttons[i]);
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    // These sub-topics take two values each, so the third field must stay hidden.
    QVERIFY(!window.InputLabel[2].Visible());
    verifyEditorButtons(window);
    verifyShows(*window.Picture1, picture);
    QCOMPARE(printedLine(*window.Calcbox), calculation);
    // Only the presence of some theory text is checked, not its wording.
    window.TheoryButton();
    QVERIFY(!TopicNotes4.isEmpty());
}

// The index is the field that receives the entry, 0 or 1. Density is the first field when finding
// a mass but the second when finding a volume, hence the different indexes in the negative density
// rows.
void TestCompoundMeasures::enteredValuesAreTakenAsTheyAre_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("refused");

    // A divisor of 0 is refused, and the result of the value in force stays.
    QTest::newRow("no volume") << 0 << 1 << "0"
                               << "= 2g/cm³" << true;
    // The volume keeps its default, so 140 ÷ 35 = 4.
    QTest::newRow("new mass") << 0 << 0 << "140"
                              << "= 4g/cm³" << false;
    // An empty result skips the final picture check; the row still relies on the before and after
    // comparisons made for a refusal.
    QTest::newRow("no speed") << 5 << 1 << "0"
                              << "" << true;
    // No matter has a negative density: the mass it would give is refused with it.
    QTest::newRow("negative density of a mass") << 1 << 0 << "-3"
                                                << "M = D × V = 192g" << true;
    // Nothing is divided here, as a mass is density × volume, yet a density of 0 is refused all
    // the same.
    QTest::newRow("no density of a mass") << 1 << 0 << "0"
                                          << "M = D × V = 192g" << true;
    QTest::newRow("negative density of a volume") << 2 << 1 << "-2.5"
                                                  << "= 0.84cm³" << true;
}

void TestCompoundMeasures::enteredValuesAreTakenAsTheyAre() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, result);
    QFETCH(bool, refused);

    Fixture fixture;
    CompoundMeasures& window = fixture.open(subTopic);
    // Taken before the entry, so that a refusal can be checked against exactly what was on show.
    const QString before = printedLine(*window.Picture1);
    const QString fieldBefore = window.InputLabel[index].Caption();
    const QString workingBefore = printedLine(*window.Calcbox);
    vb::test::MessageBoxResponder boxes;
    // The expected message has to be registered before the entry is made, because the entry is
    // what brings it up.
    if (refused)
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must be "
                                           "greater than 0"));
    QVERIFY(vb::test::enterValue(window, index, entry));
    // Lets any work queued by the entry finish before the window is read.
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // A refusal must leave the picture, the field and the worked line alike untouched; checking
    // one alone would miss a value half taken.
    if (refused) {
        QCOMPARE(printedLine(*window.Picture1), before);
        QCOMPARE(window.InputLabel[index].Caption(), fieldBefore);
        QCOMPARE(printedLine(*window.Calcbox), workingBefore);
    }
    if (!result.isEmpty())
        verifyShows(*window.Picture1, {result});
}

// Entries are listed by field, and an empty one leaves that field at its default. In the first row
// 125 miles therefore stays, and 0.03 is a time in seconds: the field shows 30ms, while the worked
// line gives 125 ÷ (0.03 / 3600) = 15000000.
void TestCompoundMeasures::smallAndExtremeValuesShowAsNumbers_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // by field
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("calculation");

    // A small value reads in decimals, in its field, on the picture and in the worked line.
    QTest::newRow("speed over 30 milliseconds")
        << 3 << QStringList{"", "0.03"} << QStringList{"125miles", "30ms"} << "= 15000000mph"
        << "S = 125 (0.03 / 3600) = 15000000 = 15000000mph";
    QTest::newRow("time at a ten-thousandth of a mph")
        << 5 << QStringList{"", "0.0001"} << QStringList{"560miles", "0.0001mph"}
        << "Speed = 0.0001mph"
        << "T = 560 0.0001 = 5600000 = 5600000hours";
    // Entries at the ends of what the dialog takes (typed in full): a result beyond a
    // Single's range is a number, not "undefined".
    const QString huge = QStringLiteral("1") + QString(30, u'0');
    // The 1 falls in the thirtieth decimal place, making 1E-30, while the other string is 1
    // followed by 30 zeros, or 1E+30.
    const QString tiny = QStringLiteral("0.") + QString(29, u'0') + u'1';
    // Both entries fit in a Single, whose limit is about 3.4E+38, but their quotient of 1E+60 does
    // not.
    QTest::newRow("density, a huge mass in a tiny volume")
        << 0 << QStringList{huge, tiny} << QStringList{"1E+30g", "1E-30cm³"} << "= 1E+60g/cm³"
        << "D = 1E+30 1E-30 = 1E+60 = 1E+60g/cm³";
    QTest::newRow("mass, a huge density and volume")
        << 1 << QStringList{huge, huge} << QStringList{"1E+30g/cm³", "1E+30cm³"}
        << "M = D × V = 1E+60g"
        << "M = 1E+30 × 1E+30 = 1E+60 = 1E+60g";
    QTest::newRow("volume, a huge mass at a tiny density")
        << 2 << QStringList{huge, tiny} << QStringList{"1E+30g", "1E-30g/cm³"} << "= 1E+60cm³"
        << "V = 1E+30 1E-30 = 1E+60 = 1E+60cm³";
    // Dividing by 1E-30 / 3600 multiplies by 3600, hence 3.6E+63 rather than 1E+60.
    QTest::newRow("speed, a huge distance in a tiny time")
        << 3 << QStringList{huge, tiny} << QStringList{"1E+30miles", "1E-30s"} << "= 3.6E+63mph"
        << "S = 1E+30 (1E-30 / 3600) = 3.6E+63 = 3.6E+63mph";
    // 1E+60 / 3600 = 2.7777...E+56, shown to seven significant digits.
    QTest::newRow("distance, a huge speed and time")
        << 4 << QStringList{huge, huge} << QStringList{"1E+30mph", "1E+30s"}
        << "D = S × T = 2.777778E+56miles"
        << "D = 1E+30 × (1E+30 / 3600) = 2.777778E+56 = 2.777778E+56miles";
    // The worked line gives the quotient in hours and then in seconds, × 3600, while the picture
    // shows the seconds. The ten-thousandth of a mph row above stays in hours throughout.
    QTest::newRow("time, a huge distance at a tiny speed")
        << 5 << QStringList{huge, tiny} << QStringList{"1E+30miles", "1E-30mph"} << "= 3.6E+63s"
        << "T = 1E+30 1E-30 = 1E+60hours = 3.6E+63s";
}

void TestCompoundMeasures::smallAndExtremeValuesShowAsNumbers() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, fields);
    QFETCH(QString, picture);
    QFETCH(QString, calculation);

    Fixture fixture;
    CompoundMeasures& window = fixture.open(subTopic);
    // Fields are filled in order, with pending events run after each, so the second entry is made
    // on a window that has already dealt with the first.
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries[i].isEmpty()) {
            QVERIFY(vb::test::enterValue(window, i, entries[i]));
            vb::test::runPendingEvents();
        }
    }
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    verifyShows(*window.Picture1, {picture});
    QCOMPARE(printedLine(*window.Calcbox), calculation);
    // Picture and worked line are searched together, and the joined text is printed if the check
    // fails.
    const QString all = printedLine(*window.Picture1) + printedLine(*window.Calcbox);
    QVERIFY2(!all.contains(QStringLiteral("undefined")), qPrintable(all));
}

// Opening the same sub-topic again must discard the 140 and bring back 70 ÷ 35 = 2. The reference
// from the first opening is read after the second, so the test relies on the window object
// surviving it.
void TestCompoundMeasures::choosingASubTopicRestoresTheDefaults() {
    Fixture fixture;
    CompoundMeasures& window = fixture.open(0);
    QVERIFY(korvane::test::enterLimitedValue(window, 0, "140", QString()));
    verifyShows(*window.Picture1, {"Mass = 140g"});
    fixture.open(0);
    verifyShows(*window.Picture1, {"Mass = 70g", "= 2g/cm³"});
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("70g"));
}

void TestCompoundMeasures::screenshots() {
    Fixture fixture;
    // Covers sub-topics 0 to 5, one picture each, named by number; a further sub-topic would need
    // this bound raised.
    for (int k = 0; k < 6; ++k) {
        CompoundMeasures& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("compound_measures_%1").arg(k)));
    }
}

// The test class is defined in this source file, so the moc output for its Q_OBJECT has to be
// included below, after the class; without it the meta-object code would be missing at link time.
KORVANE_TEST_MAIN(TestCompoundMeasures)
#include "tst_compound_measures.moc"
