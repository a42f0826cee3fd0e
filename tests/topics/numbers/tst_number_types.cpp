// The number types window opened through the contents and worked through the value-entry
// dialog: each sub-topic's values and picture, the range limits, the lowest common multiple
// without an equal pair of multiples, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/graphics/picture_box.h"
#include "shell/input_form.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/numbers/NumberTypes.h"

#include <QTest>

namespace {

constexpr int FirstPosition = 391; // sub-topic 0 of the number types topic

// Turns a sub-topic index into a contents position, so sub-topic 4 opens 391 + 4 = 395. Tests keep
// the fixture in scope for as long as they use the window reference it returns.
struct Fixture : korvane::test::TopicFixture<NumberTypes> {
    NumberTypes& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// Each expected string must equal one whole printed text, not just part of one: "= 6" is not
// satisfied by "= 36". On the first missing text QVERIFY2 records the failure and returns from
// this helper only, so the calling test still runs its remaining steps. The failure message lists
// everything that was printed.
void verifyShows(const vb::PictureBox& picture, const QStringList& expected) {
    const QStringList texts = printedTexts(picture);
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

} // namespace

// Qt Test runs the private slots and feeds each slot from the slot of the same name ending in
// _data, once per row. Renaming one of a pair without the other breaks the link. Every test builds
// its own Fixture, so entered values are not meant to carry over from one test to the next.
class TestNumberTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void enteredValues_data();
    void enteredValues();
    void aZeroDenominatorIsRefused();
    void rangeLimits_data();
    void rangeLimits();
    void largeMultiplesAreFoundAndChecked();
    void zeroIsRaisedToOne_data();
    void zeroIsRaisedToOne();
    void everyButtonAsksForAPositiveInteger();
    void choosingTheSubTopicAgainRestoresTheDefaults();
    void screenshots();
};

// The rows describe each sub-topic as it opens, before anything is entered. The fields column
// holds the default values in button order, and the picture column holds texts that must be among
// those printed.
void TestNumberTypes::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");

    // 5 / 7 is expected with fifteen decimals and no zero before the point.
    QTest::newRow("rational") << 0 << "NUMBER TYPES: Rational and Irrational Numbers"
                              << QStringList{"5", "7"}
                              << QStringList{"= .714285714285714",
                                             "Look for recurring decimal places."};
    QTest::newRow("factors") << 1 << "NUMBER TYPES: Factors of N" << QStringList{"64"}
                             << QStringList{"N = 64", "32", "is a factor of", "12 = 2 × 2 × 3",
                                            "17 is a Prime Number"};
    // 64 is 2 to the power 6, so its factors are 1, 2, 4, 8, 16, 32 and 64, which makes seven.
    QTest::newRow("primes") << 2 << "NUMBER TYPES: Prime Numbers" << QStringList{"64"}
                            << QStringList{"Number 64 has 7 factors.", "64 Is not a Prime Number."};
    // The only prime in 64 is 2, and it is expected once rather than six times.
    QTest::newRow("prime factors") << 3 << "NUMBER TYPES: Prime Factors" << QStringList{"64"}
                                   << QStringList{"N = 64", "Prime Factors", "2"};
    // 30 = 5 × 3 × 2 and 36 = 3 × 3 × 2 × 2, so the multiple takes the higher power of each prime:
    // 5 × 9 × 4 = 180. The texts "= 6" and "= 5" match 180 / 30 and 180 / 36.
    QTest::newRow("lcm") << 4 << "NUMBER TYPES: Lowest Common Multiple" << QStringList{"30", "36"}
                         << QStringList{"N1 = 30",
                                        "Prime factors of 30",
                                        "5 × 3 × 2",
                                        "= 30",
                                        "3 × 3 × 2 × 2",
                                        "= 36",
                                        "= 6",
                                        "= 5",
                                        "5 × 3 × 3 × 2 × 2",
                                        "= 180",
                                        "Lowest Common Multiple = 180"};
    QTest::newRow("hcf") << 5 << "NUMBER TYPES: Highest Common Factor" << QStringList{"16", "24"}
                         << QStringList{"Factors of 16", "Common Factors of 16 and 24",
                                        "Highest Common Factor of 16 and 24 is 8"};
}

void TestNumberTypes::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);

    Fixture fixture;
    NumberTypes& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    // Print, copy and notes; no calculations or chart.
    QCOMPARE(ToolbarMask[NumberTypes::FormNumber], 7);
    // The number of fields in the row decides how many labels must be visible, and each must show
    // its default.
    for (int i = 0; i < fields.size(); ++i) {
        QVERIFY(window.InputLabel[i].Visible());
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    // The label just after the last field must be hidden. A row with two fields looks at
    // InputLabel[2], so the window needs at least one label more than the values in use.
    QVERIFY(!window.InputLabel[static_cast<int>(fields.size())].Visible());
    verifyShows(*window.Picture1, picture);
    // The notes are read from the shared strings after the button's handler has run. Only their
    // presence is tested, not their wording.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

// Entries go to the buttons in order, starting at button 0. The absent column names texts that
// must not be printed, for cases where a sentence has to be left out.
void TestNumberTypes::enteredValues_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("absent");

    // The highest common factor of 6 and 8 is 2, which leaves 3 / 4 = .75.
    QTest::newRow("simplified")
        << 0 << QStringList{"6", "8"}
        << QStringList{"To simplify fraction, Numerator and Denominator are divided by 2", "= .75"}
        << QStringList{};
    // Both values exceed 1000, the limit expected for factors, primes and the lowest common
    // multiple. Here they must be accepted unchanged, and the divisor 2000 leaves 1 / 2.
    QTest::newRow("simplified by 2000")
        << 0 << QStringList{"2000", "4000"}
        << QStringList{"To simplify fraction, Numerator and Denominator are divided by 2000",
                       "= .5"}
        << QStringList{};
    // 1 and 6 share no factor above 1, so the sentence about simplifying must not appear with a
    // divisor of 1. The last of the fifteen decimals is rounded up to 7.
    QTest::newRow("defaults do not simplify")
        << 0 << QStringList{"1", "6"} << QStringList{"= .166666666666667"}
        << QStringList{"To simplify fraction, Numerator and Denominator are divided by 1"};
    QTest::newRow("prime 97") << 2 << QStringList{"97"}
                              << QStringList{"Number 97 has 2 factors.", "97 Is a Prime Number."}
                              << QStringList{};
    // A prime has exactly two factors, so 1 with its single factor is not one. The wording also
    // changes to the singular "factor".
    QTest::newRow("1 is not prime")
        << 2 << QStringList{"1"}
        << QStringList{"Number 1 has 1 factor.", "1 Is not a Prime Number."} << QStringList{};
    QTest::newRow("prime factors of 30")
        << 3 << QStringList{"30"} << QStringList{"2, 3, 5"} << QStringList{};
    // 788 = 2 × 2 × 197, and the repeated 2 is listed once: the list holds distinct primes in
    // ascending order.
    QTest::newRow("prime factors of 788")
        << 3 << QStringList{"788"} << QStringList{"2, 197"} << QStringList{};
    QTest::newRow("lcm 34 and 45") << 4 << QStringList{"34", "45"}
                                   << QStringList{"Lowest Common Multiple = 1530"} << QStringList{};
    // Beyond 16 bits the multiple is still written as its prime factors.
    QTest::newRow("lcm 990 and 980") << 4 << QStringList{"990", "980"}
                                     << QStringList{"11 × 7 × 7 × 5 × 3 × 3 × 2 × 2", "= 97020",
                                                    "Lowest Common Multiple = 97020"}
                                     << QStringList{};
    // 720 has 30 divisors; its tree is drawn all the same.
    QTest::newRow("lcm 720 and 8")
        << 4 << QStringList{"720", "8"}
        << QStringList{"Prime factors of 720", "5 × 3 × 3 × 2 × 2 × 2 × 2",
                       "Lowest Common Multiple = 720"}
        << QStringList{};
    QTest::newRow("hcf example") << 5 << QStringList{"100", "56"}
                                 << QStringList{"Highest Common Factor of 100 and 56 is 4"}
                                 << QStringList{};
    // Without a shared factor above 1 the picture must still state a result, namely 1.
    QTest::newRow("hcf coprime") << 5 << QStringList{"7", "13"}
                                 << QStringList{"Highest Common Factor of 7 and 13 is 1"}
                                 << QStringList{};
}

// A fraction over 0 has no decimal: the entry is refused, and the fraction in force stays.
void TestNumberTypes::aZeroDenominatorIsRefused() {
    Fixture fixture;
    NumberTypes& window = fixture.open(0);
    // Entering 5 repeats the default numerator, so the fraction in force before the refusal is
    // still 5 / 7.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("5")));
    vb::test::runPendingEvents();
    vb::test::MessageBoxResponder boxes;
    // The expected answer is registered before the entry that raises the message, so that it is
    // ready when the box opens.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The old denominator returns here, whereas the other sub-topics tested with 0 replace it with
    // 1.
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("7"));
    verifyShows(*window.Picture1, {"= .714285714285714"});
}

void TestNumberTypes::enteredValues() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, absent);

    Fixture fixture;
    NumberTypes& window = fixture.open(subTopic);
    // A marker value that the entry dialog must leave alone; it is compared again after all
    // entries.
    InputType = QStringLiteral("Length.");
    for (int i = 0; i < entries.size(); ++i) {
        QVERIFY(vb::test::enterValue(window, i, entries[i]));
        vb::test::runPendingEvents();
        // The caption must equal the entry exactly, so a value that was limited or refused fails
        // here, before the next one is entered.
        QCOMPARE(window.InputLabel[i].Caption(), entries[i]);
    }
    // The dialog was opened with the window's keyword; InputType is the one set before.
    QCOMPARE(InputType, QStringLiteral("Length."));
    verifyShows(*window.Picture1, picture);
    const QStringList texts = printedTexts(*window.Picture1);
    for (const QString& text : absent)
        QVERIFY2(!texts.contains(text), qPrintable(text));
}

// The limited column is the value that must be in force after the message, both in the label and
// in the picture.
void TestNumberTypes::rangeLimits_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("limited");
    QTest::addColumn<QString>("message"); // after "Your input value is out of range and "
    const QString restricted = QStringLiteral("has been restricted to ");
    QTest::newRow("factors") << 1 << 0 << "1500"
                             << "1000" << restricted + "1000";
    QTest::newRow("primes") << 2 << 0 << "1500"
                            << "1000" << restricted + "1000";
    // Button 1 tests the limit on the second number, while the first keeps its default of 30.
    QTest::newRow("lcm") << 4 << 1 << "2000"
                         << "1000" << restricted + "1000";
    // The highest common factor has a lower limit than the other rows: 150 becomes 100, not 1000.
    QTest::newRow("hcf") << 5 << 0 << "150"
                         << "100" << restricted + "100";
    // Every whole number divides 0: it has no list of factors and is refused, as 0 is for the
    // lowest common multiple and the highest common factor.
    QTest::newRow("no factors of 0") << 1 << 0 << "0"
                                     << "1"
                                     << "has been restricted to 1";
    QTest::newRow("no prime 0") << 2 << 0 << "0"
                                << "1"
                                << "has been restricted to 1";
}

void TestNumberTypes::rangeLimits() {
    QFETCH(int, subTopic);
    QFETCH(int, button);
    QFETCH(QString, entry);
    QFETCH(QString, limited);
    QFETCH(QString, message);

    Fixture fixture;
    NumberTypes& window = fixture.open(subTopic);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and ") + message);
    QVERIFY(vb::test::enterValue(window, button, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[button].Caption(), limited);
    // This searches for a substring in one string, unlike verifyShows, which compares whole texts.
    const QString picture = printedLine(*window.Picture1);
    QVERIFY2(picture.contains(limited), qPrintable(picture));
}

void TestNumberTypes::largeMultiplesAreFoundAndChecked() {
    Fixture fixture;
    NumberTypes& window = fixture.open(4);
    // 1000 with 36 and 1000 with 999 need more than a hundred multipliers of one number.
    vb::test::MessageBoxResponder boxes;
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1000")));
    vb::test::runPendingEvents();
    // The second number is still its default 36. 1000 = 2³ × 5³ and 36 = 2² × 3², so the multiple
    // is 8 × 9 × 125 = 9000, with multipliers 9000 / 1000 = 9 and 9000 / 36 = 250.
    verifyShows(*window.Picture1, {QStringLiteral("Lowest Common Multiple = 9000"),
                                   QStringLiteral("= 9"), QStringLiteral("= 250")});
    // The first number stays 1000. 999 = 37 × 3³ shares no factor with it, so the multiple is the
    // full product, 999000, and each number is the other's multiplier.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("999")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    verifyShows(*window.Picture1,
                {QStringLiteral("Prime factors of 999"),
                 QStringLiteral("37 × 5 × 5 × 5 × 3 × 3 × 3 × 2 × 2 × 2"),
                 QStringLiteral("= 999000"), QStringLiteral("= 999"), QStringLiteral("= 1000"),
                 QStringLiteral("Lowest Common Multiple = 999000")});
}

// With the first number raised to 1 and the second at its default, the multiple of 1 and 36 is 36
// and the common factor of 1 and 24 is 1.
void TestNumberTypes::zeroIsRaisedToOne_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lcm") << 4 << 0 << "Lowest Common Multiple = 36";
    QTest::newRow("hcf") << 5 << 0 << "Highest Common Factor of 1 and 24 is 1";
}

void TestNumberTypes::zeroIsRaisedToOne() {
    QFETCH(int, subTopic);
    QFETCH(int, button);
    QFETCH(QString, shown);
    Fixture fixture;
    NumberTypes& window = fixture.open(subTopic);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(
        QStringLiteral("Input range limited."), vb::vbOK,
        QStringLiteral("Your input value is out of range and has been restricted to 1"));
    QVERIFY(vb::test::enterValue(window, button, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[button].Caption(), QStringLiteral("1"));
    verifyShows(*window.Picture1, {shown});
}

void TestNumberTypes::everyButtonAsksForAPositiveInteger() {
    Fixture fixture;
    // Each pair is a sub-topic and a button: the denominator, the single value of the prime
    // numbers, and the second number of the highest common factor.
    for (const auto& [subTopic, button] : {std::pair{0, 1}, std::pair{2, 0}, std::pair{5, 1}}) {
        NumberTypes& window = fixture.open(subTopic);
        InputType = QStringLiteral("Length.");
        InputForm* dialog = vb::test::clickValueButton(window, button);
        // A null dialog ends the test here, before the next line reads its heading.
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->Heading->Caption(), QStringLiteral("Positive Integer No."));
        // The dialog is cancelled before the next pass opens another sub-topic, and InputType must
        // keep its marker on this path too.
        QVERIFY(vb::test::cancel());
        vb::test::runPendingEvents();
        QCOMPARE(InputType, QStringLiteral("Length."));
    }
}

void TestNumberTypes::choosingTheSubTopicAgainRestoresTheDefaults() {
    Fixture fixture;
    // The reference is taken once and used after later calls to open, so the test relies on the
    // same window serving all sub-topics.
    NumberTypes& window = fixture.open(4);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("21")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.ValueN1, 21.0f);
    // ValueN1 and ValueN2 are shared by the sub-topics, so opening another one must overwrite the
    // entered 21 with its own defaults.
    fixture.open(5);
    QCOMPARE(window.values.ValueN1, 16.0f);
    QCOMPARE(window.values.ValueN2, 24.0f);
    // Returning to the first sub-topic must give 30 again, in the stored value and in the label,
    // and not the 21 entered earlier.
    fixture.open(4);
    QCOMPARE(window.values.ValueN1, 30.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("30"));
}

void TestNumberTypes::screenshots() {
    Fixture fixture;
    // The six sub-topics, 0 to 5, are saved as number_types_0 to number_types_5.
    for (int k = 0; k < 6; ++k) {
        NumberTypes& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("number_types_%1").arg(k)));
    }
}

// The class with Q_OBJECT is defined in a source file, so the moc output included below has to
// follow it and carry this source file's base name.
KORVANE_TEST_MAIN(TestNumberTypes)
#include "tst_number_types.moc"
