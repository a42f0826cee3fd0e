// The number conversion window opened through the contents and worked through the value-entry
// dialog: each sub-topic's values and picture, the rounding and format messages shown once,
// the checks of the exponent entry, the range limits of standard form, a drawing that
// rewrites its own value field, the equation editor's button, and screenshots of every
// sub-topic.
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/numbers/NumberConversion.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// The sub-topics follow one another from here, so sub-topic 4, the last one used in these tests,
// is position 389.
constexpr int FirstPosition = 385; // sub-topic 0 of the number conversion topic

struct Fixture : korvane::test::TopicFixture<NumberConversion> {
    NumberConversion& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// Each expected text must equal a whole printed text; a part of a longer one does not count, while
// further texts on the picture are allowed. A failed QVERIFY2 returns from this helper only: the
// test is marked as failed, but the calling function runs on.
void verifyShows(const vb::PictureBox& picture, const QStringList& expected) {
    const QStringList texts = printedTexts(picture);
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

const QString RangeTitle = QStringLiteral("Input range limited.");
// The start of the message for a value above its limit. Each test appends the limit as the message
// writes it, such as 9.9 or 1.00E+11.
const QString Restricted = QStringLiteral("Your input value is out of range and has been "
                                          "restricted to ");

} // namespace

class TestNumberConversion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hugeNumbersKeepTheirRangeOnThePicture_data();
    void hugeNumbersKeepTheirRangeOnThePicture();
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void enteredValues_data();
    void enteredValues();
    void roundingMessagesShowOnce_data();
    void roundingMessagesShowOnce();
    void aZeroNumberIsRefused_data();
    void aZeroNumberIsRefused();
    void aNumberBelowOneKeepsItsField();
    void exponentEntryChecks();
    void standardFormRangeLimits();
    void ordinaryFormIsHeldToElevenTens_data();
    void ordinaryFormIsHeldToElevenTens();
    void aWholeBaseGivesTheFormatErrorOnce();
    void equationEditorButton();
    void screenshots();
};

void TestNumberConversion::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("editorButton");
    QTest::addColumn<QStringList>("picture");

    QTest::newRow("rounding") << 0 << "NUMBER CONVERSION: Rounding Numbers"
                              << QStringList{"1.2345", "3"} << false
                              << QStringList{
                                     "Number to be Rounded.... 1.2345",
                                     "No decimal places selected 3",
                                     "Rounded to 3 Decimal Places = 1.235",
                                     // A discarded 5 rounds up as well (1.2345 gives 1.235).
                                     "If discarded figure is 5 or more, previous figure "
                                     "increased by one."};
    QTest::newRow("figures") << 1 << "NUMBER CONVERSION: Significant Figures"
                             << QStringList{"1.2345", "3"} << false
                             << QStringList{"Decimal Number.... 1.2345",
                                            "Possible range of values 1.23445 to 1.23455",
                                            "Number corrected to 3 significant figures = 1.23"};
    QTest::newRow("exponent") << 2 << "NUMBER CONVERSION: Exponent To Ordinary Form"
                              << QStringList{"123E-2"} << true
                              << QStringList{"Number in Exponent Form. 123E-2", "Ordinary = 1.23"};
    // The index is printed as a text of its own, apart from the "× 10" before it, so the row lists
    // them separately. One "× 10" in the list is satisfied by any number of such steps; the test
    // of the eleven tens is the one that counts them.
    QTest::newRow("standard") << 3
                              << "NUMBER CONVERSION: Standard Form or Index (SI) To Ordinary Form"
                              << QStringList{"2.123456", "3"} << true
                              << QStringList{"Number in Standard Form = 2.123456 × 10",
                                             "3",
                                             "Index = 3",
                                             "= 2.123456",
                                             "× 10",
                                             "Ordinary form = 2123.456"};
    QTest::newRow("ordinary") << 4 << "NUMBER CONVERSION: Ordinary to Standard Form or Index (SI)"
                              << QStringList{"129.85"} << false
                              << QStringList{"Number in Ordinary Form. 129.85",
                                             "Standard Form. 1.2985 × 10", "2", "= 1.2985",
                                             "Note: 10"};
}

void TestNumberConversion::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(bool, editorButton);
    QFETCH(QStringList, picture);

    Fixture fixture;
    NumberConversion& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(ToolbarMask[NumberConversion::FormNumber], 7);
    // The labels are used from index 0 without gaps: those with a value are visible and the next
    // one is hidden. A sub-topic given another value needs another entry in its fields, or the
    // check after this loop fails.
    for (int i = 0; i < fields.size(); ++i) {
        QVERIFY(window.InputLabel[i].Visible());
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    QVERIFY(!window.InputLabel[static_cast<int>(fields.size())].Visible());
    // The first button belongs to the exponent and standard form sub-topics alone; the other two
    // buttons stay hidden in all five.
    QCOMPARE(window.Trigger[0].Visible(), editorButton);
    if (editorButton)
        QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Equation Editor"));
    QVERIFY(!window.Trigger[1].Visible() && !window.Trigger[2].Visible());
    verifyShows(*window.Picture1, picture);
    // The notes land in shared strings rather than in the window, so they are read from there
    // after the call.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

void TestNumberConversion::enteredValues_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("picture");

    // Entries are made one at a time, and the window answers the first before the second is typed.
    // 1.996 has three decimals, so the 3 places still in force fit it; a number with fewer
    // decimals would bring up the message about too many places in between.
    QTest::newRow("a carry keeps the places asked for")
        << 0 << QStringList{"1.996", "2"} << QStringList{"Rounded to 2 Decimal Places = 2.00"};
    QTest::newRow("figures of a whole number")
        << 1 << QStringList{"6842", "2"}
        << QStringList{"Possible range of values 6841.5 to 6842.5",
                       "Number corrected to 2 significant "
                       "figures = 6800"};
    QTest::newRow("carry past the first figure")
        << 1 << QStringList{"9.9996", "3"}
        << QStringList{"Number corrected to 3 significant figures = 10.0"};
    QTest::newRow("large exponent")
        << 2 << QStringList{"12.3E+6"} << QStringList{"Ordinary = 12300000"};
    QTest::newRow("small exponent in ordinary form")
        << 2 << QStringList{"5E-6"} << QStringList{"Ordinary = .000005"};
    // A negative index divides: 4.3 ÷ 10 ÷ 10 = .043. The steps read "÷ 10" instead of "× 10", and
    // the index is bracketed where it is named.
    QTest::newRow("negative index")
        << 3 << QStringList{"4.3", "-2"}
        << QStringList{"= 4.3", "÷ 10", "Ordinary form = .043", "Index = (-2)"};
    QTest::newRow("example") << 4 << QStringList{"46256.25"}
                             << QStringList{"Standard Form. 4.625625 × 10", "4", "= 4.625625"};
    // The point moves one place right to give 2.356, so the index is -1 and the way back to 0.2356
    // is a division by 10.
    QTest::newRow("below 1") << 4 << QStringList{"0.2356"}
                             << QStringList{"Standard Form. 2.356 × 10", "-1", "= 2.356", "÷ 10"};
}

void TestNumberConversion::enteredValues() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);

    Fixture fixture;
    NumberConversion& window = fixture.open(subTopic);
    for (int i = 0; i < entries.size(); ++i) {
        QString entry = entries[i];
        // A minus sign is not typed with the digits. For "-2" the dialog is opened, 2 is typed,
        // the keypad's minus button is pressed, and then the entry is confirmed.
        const bool negative = entry.startsWith(QLatin1Char('-'));
        if (negative) {
            QVERIFY(vb::test::clickValueButton(window, i) != nullptr);
            vb::test::typeKeys(entry.mid(1));
            QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
            QVERIFY(vb::test::confirm());
        } else {
            QVERIFY(vb::test::enterValue(window, i, entry));
        }
        // Whatever the entry left waiting in the event queue is run before the next field is
        // opened, so that each entry is made on a settled window.
        vb::test::runPendingEvents();
    }
    verifyShows(*window.Picture1, picture);
}

void TestNumberConversion::roundingMessagesShowOnce_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("lastLine");
    // The drawing stops at the line that caused the refusal. A whole number ends it after the
    // number itself; too many places ends it one line later, after the places.
    QTest::newRow("whole number") << 0 << "7"
                                  << "Error. You have either input an integer or whole number,\n"
                                     "or your number is too large."
                                  << "Number to be Rounded.... 7";
    QTest::newRow("too many places") << 1 << "5"
                                     << "Error. You have selected too many decimal places."
                                     << "No decimal places selected 5";
}

void TestNumberConversion::roundingMessagesShowOnce() {
    QFETCH(int, button);
    QFETCH(QString, entry);
    QFETCH(QString, prompt);
    QFETCH(QString, lastLine);

    Fixture fixture;
    NumberConversion& window = fixture.open(0);
    {
        // The message is registered before the entry, because the box comes up while the entry is
        // being handled. The block ends this responder before the one named none is made, so the
        // two never overlap.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Rounding error."), vb::vbOK, prompt);
        QVERIFY(vb::test::enterValue(window, button, entry));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    const QStringList texts = printedTexts(*window.Picture1);
    QCOMPARE(texts.last(), lastLine);
    // The lines are searched as one joined text here, so a result line is found wherever it was
    // printed.
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("Rounded to ")));
    // A redraw of its own (a resize) shows no message.
    vb::test::MessageBoxResponder none;
    // Calling results() directly draws again without a new entry. The responder above expects
    // nothing, and the picture must end at the same line as before.
    window.results();
    QCOMPARE(printedTexts(*window.Picture1).last(), lastLine);
}

// Significant figures are not in this table, since correctToFigures has an answer for 0. The
// exponent sub-topic has entry checks of its own.
void TestNumberConversion::aZeroNumberIsRefused_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("field"); // the number in force, kept
    QTest::newRow("rounding") << 0 << "1.2345";
    QTest::newRow("standard form base") << 3 << "2.123456";
    QTest::newRow("ordinary to standard form") << 4 << "129.85";
}

// 0 has no decimal places to round and no standard form: it is refused with the range
// message, the field and the drawing keeping the number in force (not replaced by another).
void TestNumberConversion::aZeroNumberIsRefused() {
    QFETCH(int, subTopic);
    QFETCH(QString, field);
    Fixture fixture;
    NumberConversion& window = fixture.open(subTopic);
    // The whole list of texts is kept, so the comparison at the end covers their order and number
    // as well as the line that shows the value.
    const QStringList before = printedTexts(*window.Picture1);
    // The starting value is checked first; otherwise the same check after the refusal could not
    // tell a kept value from a replaced one.
    QCOMPARE(window.InputLabel[0].Caption(), field);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(RangeTitle, vb::vbOK,
                            QStringLiteral("Your input value is out of range and must be greater "
                                           "than 0"));
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.InputLabel[0].Caption(), field);
    QCOMPARE(printedTexts(*window.Picture1), before);
}

void TestNumberConversion::aNumberBelowOneKeepsItsField() {
    Fixture fixture;
    NumberConversion& window = fixture.open(0);
    // A number below 1 is written in its field as the drawing writes it, so a redraw leaves
    // the field alone.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0.1234")));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("0.1234"));
    window.results();
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("0.1234"));
    // The stored number is checked besides the caption, since a redraw that writes to the field
    // could alter either one.
    QCOMPARE(window.values.ConversionNumber, 0.1234);
}

// The four entries share one window and their order matters. The two refused texts come first,
// because they must leave 123E-2 and its drawing in force; the two beyond the limits come after,
// because they replace the value.
void TestNumberConversion::exponentEntryChecks() {
    Fixture fixture;
    NumberConversion& window = fixture.open(2);
    const QStringList before = printedTexts(*window.Picture1);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Incorrect input"), vb::vbOK,
                            QStringLiteral("Number input in Ordinary Form."));
        // 250 is a valid number, so the value dialog lets it through; the window turns it down
        // because it has no exponent.
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("250")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    // The refused text is not kept: the field and the drawing show the number in force.
    QCOMPARE(printedTexts(*window.Picture1), before);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("123E-2"));
    QCOMPARE(window.values.ExponentText, QStringLiteral("123E-2"));
    // This flag is not a member of the window, so a refused entry that left it changed would
    // affect code outside this window too.
    QCOMPARE(IgnoreInputChange, True);
    {
        vb::test::MessageBoxResponder boxes;
        // The value dialog refuses a text that is no number before the window reads it.
        boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                            QStringLiteral("1E2E3 is not a number."));
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1E2E3")));
        // The value dialog stays open after refusing a text, so it has to be cancelled before the
        // test can go on.
        QVERIFY(vb::test::cancel());
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(printedTexts(*window.Picture1), before);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("123E-2"));
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(RangeTitle, vb::vbOK,
                            QStringLiteral("Your input value is out of range and must be greater "
                                           "than 1.00E-11"));
        // 2E-12 is under the lower limit, and the value is moved up to the limit itself, 1E-11,
        // although the message says "greater than". In ordinary form that is ten zeros and a 1
        // after the point.
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2E-12")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1E-11"));
    verifyShows(*window.Picture1, {QStringLiteral("Number in Exponent Form. 1E-11"),
                                   QStringLiteral("Ordinary = .00000000001")});
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(RangeTitle, vb::vbOK, Restricted + QStringLiteral("1.00E+11"));
        // 5E12 is fifty times the upper limit and is brought down to it. The message writes the
        // limit with two decimals, 1.00E+11, while the field shows 1E+11.
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("5E12")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1E+11"));
    verifyShows(*window.Picture1, {QStringLiteral("Ordinary = 100000000000")});
}

void TestNumberConversion::standardFormRangeLimits() {
    Fixture fixture;
    NumberConversion& window = fixture.open(3);
    vb::test::MessageBoxResponder boxes;
    // The two messages are expected in the order of the entries: the base first, then the index.
    // The base is held at 9.9, which has a decimal point, so no format error comes between them.
    boxes.expectMessage(RangeTitle, vb::vbOK, Restricted + QStringLiteral("9.9"));
    boxes.expectMessage(RangeTitle, vb::vbOK, Restricted + QStringLiteral("9"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("12.5")));
    vb::test::runPendingEvents();
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("15")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.values.StandardFormBase, 9.9);
    // In this sub-topic the index is kept in PlaceCount. The expected 9 is written as a 16-bit
    // value because QCOMPARE wants the same type on both sides.
    QCOMPARE(window.values.PlaceCount, std::int16_t{9});
    verifyShows(*window.Picture1, {QStringLiteral("Index = 9")});
}

void TestNumberConversion::ordinaryFormIsHeldToElevenTens_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("ten"); // the step of the chain

    // The ordinary number's field shows it in ordinary form, every digit.
    QTest::newRow("above 1E+11") << "99999999999999999999999"
                                 << Restricted + QStringLiteral("1.00E+11") << "100000000000"
                                 << "× 10";
    // The lower limit stays in exponent form in the field, unlike the upper one, which is written
    // out in digits.
    QTest::newRow("below 1E-11")
        << "0.0000000000000000000001"
        << QStringLiteral("Your input value is out of range and must be greater than 1.00E-11")
        << "1E-11"
        << "÷ 10";
}

// Beyond ten to the power 11 the chain of tens would run off the picture: the number is held
// there with one message, and the chain has eleven steps.
void TestNumberConversion::ordinaryFormIsHeldToElevenTens() {
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QString, ten);
    Fixture fixture;
    NumberConversion& window = fixture.open(4);
    vb::test::MessageBoxResponder boxes;
    // The range message has the title every range message has.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    QVERIFY(vb::test::enterValue(window, 0, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[0].Caption(), field);
    // The limits are 1 multiplied or divided by ten eleven times. count() matches whole texts, so
    // the longer heading that also ends in "× 10" is not taken for a step.
    QCOMPARE(printedTexts(*window.Picture1).count(ten), 11);
}

// 5 is within the range for a base but has no decimal point, so it gets the format message instead
// of the range message. Unlike a refused exponent text, it does not leave the old number in force:
// base, field and drawing all go to 0.
void TestNumberConversion::aWholeBaseGivesTheFormatErrorOnce() {
    Fixture fixture;
    NumberConversion& window = fixture.open(3);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Format error."), vb::vbOK,
                            QStringLiteral("Error. Number you have input is. 5  which is not in "
                                           "standard form.\nThere should one digit before a "
                                           "decimal point, i.e. 6.4 or 1.234\nSee topic Notes."));
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("5")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    // QCOMPARE's tolerance is relative, so against 0.0 nothing but an exact zero passes.
    QCOMPARE(window.values.StandardFormBase, 0.0);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("0"));
    verifyShows(*window.Picture1, {QStringLiteral("Number in Standard Form = 0 × 10"),
                                   QStringLiteral("Ordinary form = 0")});
}

void TestNumberConversion::equationEditorButton() {
    {
        Fixture fixture;
        NumberConversion& window = fixture.open(2);
        // No editor is registered: the button is there but cannot be used.
        QVERIFY(window.Trigger[0].Visible());
        QVERIFY(!window.Trigger[0].Enabled());
    }
    Fixture fixture;
    // The editor is registered before the window is opened, and the button is expected to be
    // usable as soon as it is. A bare form is enough, as the test looks only at whether it is
    // shown. The factory hands ownership over in a unique_ptr.
    fixture.registry.add(QStringLiteral("EquationEditor"), [] {
        return std::make_unique<vb::Form>(QStringLiteral("EquationEditor"), vb::Form::Kind::Child);
    });
    NumberConversion& window = fixture.open(3);
    QVERIFY(window.Trigger[0].Enabled());
    // Opening the editor must leave the drawing as it was.
    const QStringList before = printedTexts(*window.Picture1);
    window.Trigger[0].Click();
    vb::test::runPendingEvents();
    vb::Form* editor = fixture.registry.form(QStringLiteral("EquationEditor"));
    // The null test comes first, so that a form that was never created fails the check instead of
    // being dereferenced.
    QVERIFY(editor != nullptr && editor->Visible());
    QCOMPARE(printedTexts(*window.Picture1), before);
    fixture.registry.unload(QStringLiteral("EquationEditor"));
}

void TestNumberConversion::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        NumberConversion& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("number_conversion_%1").arg(k)));
    }
}

void TestNumberConversion::hugeNumbersKeepTheirRangeOnThePicture_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("upperEnd");
    // The upper end shows no half added: near 1E30 neighbouring doubles are about 1.4E14 apart, so
    // 1E30 + 0.5 is 1E30 again.
    QTest::newRow("1E30") << QStringLiteral("1") + QString(30, QLatin1Char('0'))
                          << QStringLiteral("to 1") + QString(30, QLatin1Char('0'));
    // The last place of 1E-30 is its thirtieth decimal. Half of that unit is 5E-31, so the upper
    // end is 1.5E-30: the point, 29 zeros, then 15.
    QTest::newRow("1E-30") << QStringLiteral("0.") + QString(29, QLatin1Char('0')) + "1"
                           << QStringLiteral("to .") + QString(29, QLatin1Char('0')) + "15";
}

// Two numbers of thirty digits do not fit on one line: the range's upper end goes on a line of
// its own, and both stay on the picture.
void TestNumberConversion::hugeNumbersKeepTheirRangeOnThePicture() {
    QFETCH(QString, entry);
    QFETCH(QString, upperEnd);
    Fixture fixture;
    NumberConversion& window = fixture.open(1);
    QVERIFY(vb::test::enterValue(window, 0, entry));
    vb::test::runPendingEvents();
    QVERIFY2(printedTexts(*window.Picture1).contains(upperEnd),
             qPrintable(printedTexts(*window.Picture1).join(" | ")));
    // Of the texts that run off the picture, only the two of the range fail the test; others are
    // passed over.
    for (const QString& text : korvane::test::shapesOffThePicture(*window.Picture1))
        QVERIFY2(!text.startsWith(QStringLiteral("Possible range")) && text != upperEnd,
                 qPrintable(text));
}

// The calculation tests do without an application object. Windows and their events need one, hence
// a different main.
KORVANE_TEST_MAIN(TestNumberConversion)
#include "tst_number_conversion_window.moc"
