// The number systems window opened through the contents and worked through the value-entry
// dialog: each sub-topic's values, buttons, picture and calculation line, the range checks of
// its entries, the long division's exact dividend and its divisor of 0, the counting stages,
// the directed numbers' and the temperature's switches, the matrices kept by a redraw and
// drawn anew by "Next Set?", the equation editor's button, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/numbers/NumberSystems.h"

#include <QTest>
#include <algorithm>

namespace {

// Sub-topics are numbered from 0 to 13 in these tests, and open() adds that number to this base.
// The last one, matrix multiplication, therefore stands at position 370 + 13 = 383.
constexpr int FirstPosition = 370; // sub-topic 0 of the number systems topic

// The random numbers are reset on both sides of a test. A script must be set after the fixture is
// built, because the constructor would drop it. The destructor also runs when a failed QVERIFY
// returns early, so scripted numbers left over do not reach the next test.
struct Fixture : korvane::test::TopicFixture<NumberSystems> {
    Fixture() { vb::resetRandomForTests(); }
    ~Fixture() { vb::resetRandomForTests(); }
    NumberSystems& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// Each expected string must equal one whole printed text, since contains() on a list does not look
// inside its strings: "9" is not found in ", 9". Further texts in the picture are allowed. A
// failure returns from this helper only, so the test is marked as failed but the calling function
// runs on.
void verifyShows(const vb::PictureBox& picture, const QStringList& expected) {
    const QStringList texts = printedTexts(picture);
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

// Types an entry into the value-entry dialog of button `index`, a minus sign by its key.
bool enter(NumberSystems& window, int index, const QString& entry) {
    // An entry without a minus sign goes to the dialog in one call. The pending events run before
    // returning, so that the caller reads captions and pictures after any work the entry has
    // queued.
    if (!entry.startsWith(QLatin1Char('-'))) {
        const bool entered = vb::test::enterValue(window, index, entry);
        vb::test::runPendingEvents();
        return entered;
    }
    // The digits are typed first and the sign is put on by the keypad's "-" afterwards: "-3"
    // becomes the key 3, then "-", then the confirmation. If the keypad key fails, nothing is
    // confirmed and the result is false. A true result says that the dialog was confirmed, not
    // that the window took the value; a refused divisor of 0 also returns true.
    if (vb::test::clickValueButton(window, index) == nullptr)
        return false;
    vb::test::typeKeys(entry.mid(1));
    const bool entered = vb::test::pressKeypad(QStringLiteral("-")) && vb::test::confirm();
    vb::test::runPendingEvents();
    return entered;
}

// Random numbers that floor to the given whole numbers 0 to 8 (Int(R × 9)).
QList<float> randomsGiving(const QList<int>& entries) {
    // The half puts each number in the middle of its ninth, away from the edges where float
    // rounding could floor to the neighbour. For 4 this gives 4.5 / 9 = 0.5, and 0.5 × 9 = 4.5
    // floors back to 4.
    QList<float> randoms;
    for (const int entry : entries)
        randoms.append((static_cast<float>(entry) + 0.5f) / 9.0f);
    return randoms;
}

const QString RangeTitle = QStringLiteral("Input range limited.");
// The start of the range messages, ending in a space because the rows of rangeChecks_data append
// the rest of the sentence to it.
const QString OutOfRange = QStringLiteral("Your input value is out of range and ");

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name with
// "_data" added, once per row. The names of such a pair must therefore change together. The tests
// build their own Fixture, so none relies on a window that another test has opened.
class TestNumberSystems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void enteredValues_data();
    void enteredValues();
    void rangeChecks_data();
    void rangeChecks();
    void longDivisionWorksTheExactDividend();
    void longDivisionByZeroIsRefused();
    void countingStages();
    void directedNumbersSwitch();
    void directedMarkersCrossNoLabel_data();
    void directedMarkersCrossNoLabel();
    void directedEquationEndsBeforeTheKey_data();
    void directedEquationEndsBeforeTheKey();
    void signsStandClearOfTheDigits_data();
    void signsStandClearOfTheDigits();
    void picturesStayWithinTheirEdges_data();
    void picturesStayWithinTheirEdges();
    void longTermsStandApart_data();
    void longTermsStandApart();
    void temperatureScaleSwitch();
    void divisionGuidesCrossNoExplanation_data();
    void divisionGuidesCrossNoExplanation();
    void aColdTemperatureHasItsColumnBelowFreezing();
    void aLongReadingFitsItsSymbol();
    void matricesKeptByARedrawAndDrawnByNextSet();
    void matrixMultiplicationNumbers();
    void equationEditorButton();
    void screenshots();
};

// The rows hold the state of a sub-topic straight after opening, with its default values. The
// lengths of "fields" and "triggers" matter as much as their texts, because the test expects
// exactly that many labels and buttons to be visible. An empty calculation line means that the
// calculation box must be empty.
void TestNumberSystems::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("triggers"); // the shown action buttons' captions
    QTest::addColumn<bool>("calculations");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("calculationLine");

    const QString editor = QStringLiteral("Equation Editor");
    QTest::newRow("addition") << 0 << "NUMBER SYSTEMS: Addition"
                              << QStringList{"1234567", "654321", "100"} << QStringList{editor}
                              << true
                              << QStringList{"Value a = 1234567", "Place Value.", "Millions"}
                              << "1234567 + 654321 + 100 = 1888988";
    // Taking 132 from 2700 needs borrowing: the units become 10, the tens 9 and the hundreds fall
    // from 7 to 6. These are the figures looked for in the picture. The columns then give 10 - 2 =
    // 8, 9 - 3 = 6, 6 - 1 = 5 and 2, which is 2568.
    QTest::newRow("subtraction") << 1 << "NUMBER SYSTEMS: Subtraction" << QStringList{"2700", "132"}
                                 << QStringList{editor} << true << QStringList{"10", "9", "6", "-"}
                                 << "2700 - 132 = 2568";
    // The four rows of the working are 2527000, 505400, 75810 and 10108, one for each digit of
    // 1234, and add up to 3118318. The first row is 2527 × 1000, so three zeros stand on its
    // right.
    QTest::newRow("multiplication")
        << 2 << "NUMBER SYSTEMS: Multiplication" << QStringList{"2527", "1234"}
        << QStringList{editor} << true
        << QStringList{"[ 2527000 = 2527 × 1000 ] No. zeros r.h.s 3", "[Sum of 4 rows above.]"}
        << "2527 × 1234 = 3118318";
    // The stages are 45, 116, 145 and 96, each made of the last remainder and the next digit. They
    // give 2, 6, 8 and 5 with a last remainder of 11. The calculation line shows the same result
    // as a decimal: 11 / 17 = 0.647, hence 2685.65.
    QTest::newRow("division") << 3 << "NUMBER SYSTEMS: Division" << QStringList{"17", "45656"}
                              << QStringList{editor} << true
                              << QStringList{"45 ÷ 17 = 2 remainder 11", "96 ÷ 17 = 5 remainder 11",
                                             "2685", "remainder 11"}
                              << "45656 ÷ 17 = 2685.65";
    QTest::newRow("place value") << 4 << "NUMBER SYSTEMS: Units, Tens, Hundreds etc."
                                 << QStringList{} << QStringList{"Decimal Parts"} << false
                                 << QStringList{"Thousands.", "10000", "n × 1000"} << "";
    QTest::newRow("further addition")
        << 5 << "NUMBER SYSTEMS: Further Addition" << QStringList{"23.60", "13.50"}
        << QStringList{editor} << false << QStringList{"Sum = 23.60 + 13.50", "= 37.10"} << "";
    QTest::newRow("further subtraction")
        << 6 << "NUMBER SYSTEMS: Further Subtraction" << QStringList{"23.60", "13.50"}
        << QStringList{editor} << false << QStringList{"= 10.10", "Check   10.10 + 13.50 = 23.60"}
        << "";
    // The factors have one and three decimal places, so the whole-number product 32688936 gets its
    // point four places from the right: 3268.8936. The last text checks that the sign of a
    // negative factor carries over to the product.
    QTest::newRow("further multiplication")
        << 7 << "NUMBER SYSTEMS: Further Multiplication" << QStringList{"63.2", "51.723"}
        << QStringList{editor} << false
        << QStringList{"Multiply 632 × 51723 = 32688936", "a = 632    (1, decimal places)",
                       "Insert decimal point = 3268.8936", "63.2 × 51.723 = 3268.8936",
                       "(-63.2) × 51.723 = (-3268.8936)"}
        << "";
    // The remainder is 63.2 - 51.723 = 11.477, printed with two decimals as 11.48.
    QTest::newRow("further division")
        << 8 << "NUMBER SYSTEMS: Further Division" << QStringList{"63.2", "51.723"}
        << QStringList{editor} << false
        << QStringList{"Put another way, 51.723 can be divided into 63.2   ' 1'   times leaving a "
                       "remainder of   '11.48'.",
                       "by 10"}
        << "";
    QTest::newRow("directed numbers")
        << 9 << "NUMBER SYSTEMS: Directed Numbers" << QStringList{"63.2", "51.723"}
        << QStringList{editor, "Add"} << false
        << QStringList{"Subtraction", "Answer = +63.2 - (+51.723) = +11.477", "x = +63.2"} << "";
    // Here the three fields are the first term, the step and the number of terms. Five terms from
    // -7 in steps of 3 are -7, -4, -1, 2 and 5, and their sum is -5. Negative numbers are printed
    // in brackets.
    QTest::newRow("sequence")
        << 10 << "Finding Next Number in a Sequence" << QStringList{"(-7)", "3", "5"}
        << QStringList{} << false
        << QStringList{"(-7)", "(-4)", "(-1)", "2", "5", "2 + 3 = 5", "Sum of the terms = (-5)",
                       "..."}
        << "";
    // (53 - 32) × 5 / 9 = 11.67 to two decimals.
    QTest::newRow("temperature") << 11 << "NUMBER SYSTEMS: Temperature Conversion Application"
                                 << QStringList{"53°F"} << QStringList{editor, "Temp. °C"} << false
                                 << QStringList{"11.67°C", "°C = (°F - 32) ×", "= 11.67°C"} << "";
    QTest::newRow("matrix addition")
        << 12 << "NUMBER SYSTEMS: Matrices Addition" << QStringList{} << QStringList{"Next Set?"}
        << true << QStringList{"Shop 1.", "Matrix Total C"} << "For example, adding:";
    QTest::newRow("matrix multiplication")
        << 13 << "NUMBER SYSTEMS: Matrices Multiplication" << QStringList{}
        << QStringList{"Next Set?"} << true
        << QStringList{"a(2, 1) × b(1, 3) + a(2, 2) × b(2, 3)", "Resultant Matrix"}
        << "Showing how the resulting matrix figures are calculated.";
}

void TestNumberSystems::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, triggers);
    QFETCH(bool, calculations);
    QFETCH(QStringList, picture);
    QFETCH(QString, calculationLine);

    Fixture fixture;
    NumberSystems& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    // Sub-topics with a calculation line expect the bit of value 8 in the form's toolbar mask on
    // top of the 7 that the others have.
    QCOMPARE(ToolbarMask[NumberSystems::FormNumber], calculations ? 15 : 7);
    // The loops run over all four labels and three buttons checked here, past the end of the
    // expected lists, so that one left visible without being expected also fails. The caption is
    // compared only while the index is inside the list.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(window.Trigger[k].Visible(), k < triggers.size());
        if (k < triggers.size())
            QCOMPARE(window.Trigger[k].Caption(), triggers[k]);
    }
    verifyShows(*window.Picture1, picture);
    const QStringList lines = printedTexts(*window.Calcbox);
    if (calculationLine.isEmpty())
        QVERIFY(lines.isEmpty());
    else
        QVERIFY2(lines.contains(calculationLine), qPrintable(lines.join(" | ")));
    // The notes are shared strings outside the window, so the test calls the theory button's
    // handler first and then reads them.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

// The entries of a row go to the value buttons 0, 1, 2 in that order, one dialog after the other.
// Values beyond the end of the list keep their defaults. Each step must be valid by itself,
// because the range checks compare a new entry with the values already in force.
void TestNumberSystems::enteredValues_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("calculationLine");

    QTest::newRow("one carry") << 0 << QStringList{"56", "125", "1000"} << QStringList{"1"}
                               << "56 + 125 + 1000 = 1181";
    // The addends have at most seven digits, but their sum can have eight: 9999999 + 263 + 1 =
    // 10000263. This row makes the working one column wider than its longest number.
    QTest::newRow("eight-digit sum") << 0 << QStringList{"1", "263", "9999999"} << QStringList{}
                                     << "1 + 263 + 9999999 = 10000263";
    // Value b may rise as far as value a.
    QTest::newRow("equal numbers")
        << 1 << QStringList{"2700", "2700"} << QStringList{"-"} << "2700 - 2700 = 0";
    QTest::newRow("two rows") << 2 << QStringList{"5160", "12"}
                              << QStringList{"[ 51600 = 5160 × 10 ] No. zeros r.h.s 1",
                                             "[Sum of 2 rows above.]"}
                              << "5160 × 12 = 61920";
    // The working begins with the three figures 173, which contain 17 ten times, so the first
    // partial quotient has two digits. The remainder 3 and the next figure 4 make 34, which gives
    // 2 with nothing left: 102.
    QTest::newRow("quotient 10 and 2")
        << 3 << QStringList{"17", "1734"}
        << QStringList{"173 ÷ 17 = 10 remainder 3", "34 ÷ 17 = 2 remainder 0"} << "1734 ÷ 17 = 102";
    QTest::newRow("whole numbers")
        << 5 << QStringList{"5", "-5"} << QStringList{"Sum = 5 + (-5)", "= 0"} << "";
    // Entries of more than two decimals: the sum is worked from them as printed, not from
    // (-0.10) + 0.03.
    QTest::newRow("sum of entries with many decimals")
        << 5 << QStringList{"-0.09925", "0.0314"}
        << QStringList{"Value x = (-0.09925)", "Sum = (-0.09925) + 0.0314", "= (-0.068)"} << "";
    QTest::newRow("negative difference")
        << 6 << QStringList{"-3", "7"} << QStringList{"= (-10)", "Check   (-10) + 7 = (-3)"} << "";
    // The difference keeps every decimal the entries give it, so that the check adds back to x.
    QTest::newRow("difference of entries with many decimals")
        << 6 << QStringList{"-0.09925", "0.0314"}
        << QStringList{"Sum = (-0.09925) - 0.0314", "= (-0.13065)",
                       "Check   (-0.13065) + 0.0314 = (-0.09925)"}
        << "";
    // 1E-30 - 13.50 cannot be printed with its thirty decimals: the check says it is near.
    QTest::newRow("difference of a tiny x and y")
        << 6 << QStringList{"0.000000000000000000000000000001", "13.5"}
        << QStringList{"= (-13.50)", "Check   (-13.50) + 13.50 ≈ 1E-30"} << "";
    // In single precision 0.0001 prints as 1E-04 in Visual Basic's manner. The row expects the
    // check to be written with the plain decimals: -13.4999 + 13.50 = 0.0001.
    QTest::newRow("difference of a small x in exponent form")
        << 6 << QStringList{"0.0001", "13.5"}
        << QStringList{"= (-13.4999)", "Check   (-13.4999) + 13.50 = 0.0001"} << "";
    QTest::newRow("whole numbers have no check")
        << 7 << QStringList{"5", "2"} << QStringList{"5 × 2 = 10", "(-5) × (-2) = 10"} << "";
    // The divisor has two decimals, so both numbers are multiplied by 100: 6.5 / 0.25 becomes 650
    // / 25 = 26.
    QTest::newRow("simplified by a hundred")
        << 8 << QStringList{"6.5", "0.25"} << QStringList{"Ans c =", "650", "25", "= 26"} << "";
    // This sub-topic takes a divisor of 0 and explains the error in the picture, without a message
    // box. The long division of sub-topic 3 refuses the same entry with a message instead.
    QTest::newRow("dividing by zero")
        << 8 << QStringList{"5", "0"}
        << QStringList{"Value b = 0", "Dividing by zero has resulted in an error."} << "";
    QTest::newRow("subtracting a negative")
        << 9 << QStringList{"5", "-3"} << QStringList{"Answer = +5 - (-3) = +8", "Answer = 8"}
        << "";
    // Terms with a fraction are printed with two decimals and whole ones with none, so 1, 1.50, 2
    // and 2.50 stand side by side. They add up to 7.
    QTest::newRow("halves") << 10 << QStringList{"1", "0.5", "4"}
                            << QStringList{"1", "1.50", "2", "2.50", "Sum of the terms = 7"} << "";
    QTest::newRow("freezing") << 11 << QStringList{"32"} << QStringList{"0°C", "= 0°C"} << "";
}

void TestNumberSystems::enteredValues() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);
    QFETCH(QString, calculationLine);

    Fixture fixture;
    NumberSystems& window = fixture.open(subTopic);
    // No message is expected here, since the rows hold values within their ranges. Rows for
    // entries that the window corrects belong in rangeChecks_data.
    vb::test::MessageBoxResponder noBoxes;
    for (int i = 0; i < entries.size(); ++i)
        QVERIFY(enter(window, i, entries[i]));
    verifyShows(*window.Picture1, picture);
    // The calculation box must hold this one line and nothing else, which is stricter than the
    // search made in subTopicsThroughTheContents. Rows without a line leave the box unchecked.
    if (!calculationLine.isEmpty())
        QCOMPARE(printedTexts(*window.Calcbox), QStringList{calculationLine});
}

// An entry outside its range is replaced by the nearest limit the window allows, and "field" is
// the caption after that. Limits printed as negative stand in brackets, as in the message.
void TestNumberSystems::rangeChecks_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message"); // empty: no message
    QTest::addColumn<QString>("field");

    // Both strings hold the same words, and two of the sequence rows below spell them out once
    // more. A new wording of the message has to be made in all of these places.
    const QString restricted = OutOfRange + QStringLiteral("has been restricted to ");
    const QString raised = OutOfRange + QStringLiteral("has been restricted to ");
    QTest::newRow("eight digits") << 0 << false << 0 << "10000000" << restricted + "9999999"
                                  << "9999999";
    // The limit is the other value in force, not a fixed number. Value b may rise only to the
    // default a of 2700, and in the next row a may fall only to the default b of 132. Changing
    // these defaults changes both rows.
    QTest::newRow("a above b") << 1 << false << 1 << "3000" << restricted + "2700"
                               << "2700";
    QTest::newRow("a below b") << 1 << false << 0 << "100" << raised + "132"
                               << "132";
    QTest::newRow("five-digit factor") << 2 << false << 0 << "12345" << restricted + "9999"
                                       << "9999";
    QTest::newRow("three-digit divisor") << 3 << false << 0 << "150" << restricted + "99"
                                         << "99";
    QTest::newRow("ten-digit dividend")
        << 3 << false << 1 << "9999999999" << restricted + "999999999"
        << "999999999";
    // Larger sums and differences would run their worked lines off the picture.
    QTest::newRow("sum of millions") << 5 << false << 0 << "-2500000" << restricted + "(-100000)"
                                     << "(-100000)";
    QTest::newRow("difference of millions")
        << 6 << false << 1 << "99999999" << restricted + "100000"
        << "100000";
    QTest::newRow("product above 100") << 7 << false << 0 << "150" << restricted + "100"
                                       << "100";
    QTest::newRow("directed below -100") << 9 << false << 1 << "-150" << restricted + "(-100)"
                                         << "(-100)";
    QTest::newRow("first term") << 10 << false << 0 << "-150" << restricted + "(-100)"
                                << "(-100)";
    QTest::newRow("difference") << 10 << false << 1 << "150" << restricted + "99"
                                << "99";
    // The number of terms is kept between 2 and 8: 9 comes down to 8, while 1 and 0 both go up to
    // 2.
    QTest::newRow("nine terms") << 10 << false << 2 << "9" << restricted + "8"
                                << "8";
    QTest::newRow("one term") << 10 << false << 2 << "1" << OutOfRange + "has been restricted to 2"
                              << "2";
    QTest::newRow("no terms") << 10 << false << 2 << "0" << OutOfRange + "has been restricted to 2"
                              << "2";
    QTest::newRow("below freezing in C") << 11 << true << 0 << "-5" << raised + "0°C"
                                         << "0°C";
    QTest::newRow("above boiling in C") << 11 << true << 0 << "150" << restricted + "100°C"
                                        << "100°C";
    // In Fahrenheit an entry between the two limits of 32 moves to the one with its own sign: 20
    // goes up to 32 and -20 goes down to -32. An entry of -40 lies beyond that and stands without
    // a message.
    QTest::newRow("below freezing in F") << 11 << false << 0 << "20" << raised + "32°F"
                                         << "32°F";
    QTest::newRow("negative below freezing in F") << 11 << false << 0 << "-20" << raised + "(-32)°F"
                                                  << "(-32)°F";
    QTest::newRow("-40 F") << 11 << false << 0 << "-40"
                           << ""
                           << "(-40)°F";
    QTest::newRow("above boiling in F") << 11 << false << 0 << "300" << restricted + "212°F"
                                        << "212°F";
}

void TestNumberSystems::rangeChecks() {
    QFETCH(int, subTopic);
    QFETCH(bool, celsius);
    QFETCH(int, button);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, field);

    Fixture fixture;
    NumberSystems& window = fixture.open(subTopic);
    // The window opens in Fahrenheit. The scale must be switched before the value is entered,
    // because it decides the limits: 0 to 100 in Celsius, while 212 is the upper one in
    // Fahrenheit. The next check makes sure that the switch took effect, or that none was made.
    if (celsius)
        korvane::test::clickButton(window.Trigger[1]);
    QCOMPARE(window.inputInCelsius, celsius);
    vb::test::MessageBoxResponder boxes;
    // The expected answer must be in place before the entry, because the message appears while the
    // dialog is being confirmed. A row without a message leaves the responder with nothing to
    // expect.
    if (!message.isEmpty())
        boxes.expectMessage(RangeTitle, vb::vbOK, message);
    QVERIFY(enter(window, button, entry));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[button].Caption(), field);
    // The flag is shared state and outlives the entry, so it is checked after corrected and
    // accepted entries alike: it has to read True when the dialog is done.
    QCOMPARE(IgnoreInputChange, True);
}

// 123456789 has more figures than single precision can hold; the nearest such number is 123456792,
// which leaves a remainder of 4. The expected remainder of 1 (17 × 7262164 = 123456788) therefore
// shows that the exact entry reached the working. The last stage joins the remainder 6 and the
// figure 9 to 69.
void TestNumberSystems::longDivisionWorksTheExactDividend() {
    Fixture fixture;
    NumberSystems& window = fixture.open(3);
    QVERIFY(enter(window, 1, QStringLiteral("123456789")));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("123456789"));
    verifyShows(*window.Picture1,
                {QStringLiteral("123456789"), QStringLiteral("7262164"),
                 QStringLiteral("remainder 1"), QStringLiteral("69 ÷ 17 = 4 remainder 1")});
    QCOMPARE(printedTexts(*window.Calcbox),
             QStringList{QStringLiteral("123456789 ÷ 17 = 7262164.06")});
}

// Nothing divides by 0: the entry is refused, and the long division in force stays.
void TestNumberSystems::longDivisionByZeroIsRefused() {
    Fixture fixture;
    NumberSystems& window = fixture.open(3);
    // Taken before the entry, so that the whole printed working can be compared afterwards. A
    // redraw with the same numbers passes, but any changed text or order fails.
    const QStringList before = printedTexts(*window.Picture1);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    QVERIFY(enter(window, 0, QStringLiteral("0")));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(printedTexts(*window.Picture1), before);
}

// One button leads round the four stages: place value, decimal parts, positive integers, negative
// integers and back to place value. Its caption names the stage that the next click brings, not
// the one on show, so each click is followed by a check of the new caption.
void TestNumberSystems::countingStages() {
    Fixture fixture;
    NumberSystems& window = fixture.open(4);
    QVERIFY(!window.SelectButton[0].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Decimal Parts"));

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Caption(), QStringLiteral("NUMBER SYSTEMS: Decimal Parts"));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Positive Integer"));
    // The tenths end with 1, the hundredths with .1, without a zero before the point.
    verifyShows(*window.Picture1, {QStringLiteral(".9"), QStringLiteral("1"), QStringLiteral(".09"),
                                   QStringLiteral(".1")});

    // The step is drawn during the click, so the script has to come first. Both scripts here agree
    // with Int(R × 9) + 1: 8.5 / 9 gives 8 + 1 = 9, and 0.05 gives 0 + 1 = 1.
    vb::scriptRandomForTests({8.5f / 9.0f}); // a step of 9
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Caption(), QStringLiteral("NUMBER SYSTEMS: Counting in Positive Integers"));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Neg. Integer"));
    const QStringList upwards = {QStringLiteral("Integer count value =  9"), QStringLiteral("0"),
                                 QStringLiteral(", 9"), QStringLiteral(", 18"),
                                 QStringLiteral(", 72")};
    verifyShows(*window.Picture1, upwards);
    // A redraw of its own (a resize) counts in the same steps from 0 again.
    window.results();
    verifyShows(*window.Picture1, upwards);

    vb::scriptRandomForTests({0.05f}); // a step of 1
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Units, Tens etc"));
    verifyShows(*window.Picture1, {QStringLiteral("Integer Count value = (-1)"),
                                   QStringLiteral(", (-1)"), QStringLiteral(", (-8)")});
    // With a step of 1 the first count would read ", 1" if the sign were lost, so this text must
    // not appear anywhere in the negative stage.
    for (const QString& text : printedTexts(*window.Picture1))
        QVERIFY(text != QStringLiteral(", 1"));

    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Caption(), QStringLiteral("NUMBER SYSTEMS: Units, Tens, Hundreds etc."));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Decimal Parts"));
    QCOMPARE(window.countStage, std::int16_t{0});
}

// The second button names the operation it switches to. The window starts with subtraction and
// therefore offers "Add"; after the click it works an addition and offers "Subtract".
void TestNumberSystems::directedNumbersSwitch() {
    Fixture fixture;
    NumberSystems& window = fixture.open(9);
    QVERIFY(enter(window, 0, QStringLiteral("5")));
    QVERIFY(enter(window, 1, QStringLiteral("-3")));
    korvane::test::clickButton(window.Trigger[1]);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Subtract"));
    verifyShows(*window.Picture1,
                {QStringLiteral("Addition"), QStringLiteral("Answer = +5 + (-3) = +2")});
    // The operation stays when the sub-topic is chosen again; the values do not.
    NumberSystems& again = fixture.open(9);
    // Opening the sub-topic again gives the same window object, so references taken earlier stay
    // usable. The operation outlasts the reopening, while 5 and -3 give way to the defaults: 63.2
    // + 51.723 = 114.923.
    QCOMPARE(&again, &window);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Subtract"));
    verifyShows(*window.Picture1, {QStringLiteral("Answer = +63.2 + (+51.723) = +114.923")});
    korvane::test::clickButton(window.Trigger[1]);
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Add"));
    verifyShows(*window.Picture1, {QStringLiteral("Subtraction")});
}

// The pairs put x close to the right of y, close to its left, and far away on the other side of
// zero. Close values are the hard case, since the marker of one then runs down near the label of
// the other.
void TestNumberSystems::directedMarkersCrossNoLabel_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("defaults: x just right of y") << "63.2"
                                                 << "51.72";
    QTest::newRow("x left of y") << "-20"
                                 << "-15";
    QTest::newRow("far apart") << "-80"
                               << "60";
}

// The upright marker of each value runs down to the number line; neither passes through the
// label of the other value.
void TestNumberSystems::directedMarkersCrossNoLabel() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    Fixture fixture;
    NumberSystems& window = fixture.open(9);
    QVERIFY(enter(window, 0, x));
    QVERIFY(enter(window, 1, y));
    const vb::DrawList& drawn = window.Picture1->drawList();
    for (const vb::TextShape& label : drawn.texts()) {
        if (!label.text.startsWith(QStringLiteral("x = ")) &&
            !label.text.startsWith(QStringLiteral("y = ")))
            continue;
        const QRectF box(label.topLeft, QSizeF(label.width, label.height));
        for (const vb::LineShape& line : drawn.lines()) {
            // Only upright lines can be markers. The number line itself and slanting strokes are
            // passed over.
            if (line.from.x() != line.to.x())
                continue;
            const double top = std::min(line.from.y(), line.to.y());
            const double bottom = std::max(line.from.y(), line.to.y());
            // The comparisons are strict, so a marker that just touches the edge of a label's box
            // does not count as crossing it. Lines and labels are compared directly in the
            // picture's own units, with y growing downwards.
            const bool crosses = line.from.x() > box.left() && line.from.x() < box.right() &&
                                 top < box.bottom() && bottom > box.top();
            QVERIFY2(!crosses, qPrintable(label.text));
        }
    }
}

// An empty x or y keeps the default of that value. The tiny number has to be typed with its zeros,
// yet the equation shows it as 1.234568E-29. Subtracted from it, 51.723 leaves (-51.723) at the
// figures printed, while two tiny numbers give -2.469136E-29.
void TestNumberSystems::directedEquationEndsBeforeTheKey_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("equation");
    const QString tiny = QStringLiteral("0.00000000000000000000000000001234568");
    QTest::newRow("defaults") << ""
                              << ""
                              << "Answer = +63.2 - (+51.723) = +11.477";
    QTest::newRow("x in exponent form") << tiny << ""
                                        << "Answer = +1.234568E-29 - (+51.723) = (-51.723)";
    QTest::newRow("both in exponent form, the widest")
        << u'-' + tiny << tiny << "Answer = (-1.234568E-29) - (+1.234568E-29) = (-2.469136E-29)";
}

// The equation and the key's squares share a row: a long equation once ran under the last
// square. No square is drawn over it, and it, the key and its labels stay clear of each other
// and on the picture.
void TestNumberSystems::directedEquationEndsBeforeTheKey() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, equation);
    Fixture fixture;
    NumberSystems& window = fixture.open(9);
    if (!x.isEmpty())
        QVERIFY(enter(window, 0, x));
    if (!y.isEmpty())
        QVERIFY(enter(window, 1, y));
    // The exact text of the equation has to be found before anything is measured. If it is
    // missing, the message lists what was printed instead.
    const std::optional<QRectF> ink = korvane::test::textInk(*window.Picture1, equation);
    QVERIFY2(ink.has_value(), qPrintable(printedTexts(*window.Picture1).join(" | ")));
    const QSizeF pixels = korvane::test::picturePixels(*window.Picture1);
    for (const vb::DrawEntry& entry : window.Picture1->drawList().entries()) {
        const auto* box = std::get_if<vb::BoxShape>(&entry.shape);
        if (box == nullptr)
            continue;
        // Each drawn entry carries the scale in force when it was drawn. The corners are therefore
        // converted to pixels before they are compared with the ink of the text, and normalized
        // because they may be given in either order.
        const vb::ScaleMapping mapping(entry.scale, QRectF(QPointF(0, 0), pixels));
        const QRectF square =
            QRectF(mapping.toTarget(box->corner1), mapping.toTarget(box->corner2)).normalized();
        const QRectF common = ink->intersected(square);
        // An overlap of up to one pixel in width or in height is allowed, so squares that merely
        // touch the text pass. Both sides must exceed a pixel for a square to count as drawn over
        // the equation.
        QVERIFY2(common.width() <= 1.0 || common.height() <= 1.0,
                 qPrintable(QStringLiteral("a box at %1,%2").arg(square.x()).arg(square.y())));
    }
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(" | ")));
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

// Each row enters one value that leaves little room for the sign. In the addition, 9999999 is as
// long as the first number. In the multiplications the products 0 and 1234 are no longer than the
// factor 1234. "digits" lists the figures that the sign must not touch.
void TestNumberSystems::signsStandClearOfTheDigits_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QStringList>("digits");

    QTest::newRow("addition: c as long as a") << 0 << 2 << "9999999"
                                              << "+" << QStringList{"9"};
    QTest::newRow("subtraction: b as long as a") << 1 << 1 << "2700"
                                                 << "-" << QStringList{"2", "7"};
    QTest::newRow("multiplication by 0") << 2 << 0 << "0"
                                         << "×" << QStringList{"1", "2", "3", "4"};
    QTest::newRow("multiplication by 1") << 2 << 0 << "1"
                                         << "×" << QStringList{"1", "2", "3", "4"};
}

// The sign of a column sum stands left of the numbers it joins, also where the number on its
// row is the longest or the product is shorter than a factor.
void TestNumberSystems::signsStandClearOfTheDigits() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, sign);
    QFETCH(QStringList, digits);
    Fixture fixture;
    NumberSystems& window = fixture.open(subTopic);
    QVERIFY(enter(window, field, entry));
    // The sign must first be found in the picture, as a missing one could not overlap anything.
    verifyShows(*window.Picture1, {sign});
    for (const QString& digit : digits)
        QVERIFY2(!korvane::test::textsOverlap(*window.Picture1, sign, digit), qPrintable(digit));
}

// The first term is a tiny number with many zeros, which takes far more room than an ordinary
// term. Eight is the largest count the window accepts, so that row leaves the least room for each
// term.
void TestNumberSystems::longTermsStandApart_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("firstTerm");
    const QString tinyAllFigures = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("five terms, a tiny first") << "5" << tinyAllFigures;
    QTest::newRow("eight terms, a tiny first") << "8" << tinyAllFigures;
}

// A first term printed with all its figures once ran into the second: each term, and the dots
// after them, stand clear of the one before and on the picture.
void TestNumberSystems::longTermsStandApart() {
    QFETCH(QString, count);
    QFETCH(QString, firstTerm);
    Fixture fixture;
    NumberSystems& window = fixture.open(10);
    QVERIFY(enter(window, 2, count));
    QVERIFY(enter(window, 0, firstTerm));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(" | ")));
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

// A field of -1 stands for a picture left at its defaults. In the row with falling terms the
// numbers grow long: eight terms from -7 in steps of -99 end at -7 - 7 × 99 = -700.
void TestNumberSystems::picturesStayWithinTheirEdges_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");

    QTest::newRow("addition at its defaults") << 0 << -1 << "";
    QTest::newRow("a sequence of eight terms") << 10 << 2 << "8";
    QTest::newRow("eight falling terms") << 10 << 1 << "-99";
    QTest::newRow("the coldest temperature") << 11 << 0 << "-212";
}

// Every line and text of the picture lies on it: the place-value table's last rule, the dots
// after the last term, the thermometer's column below freezing.
void TestNumberSystems::picturesStayWithinTheirEdges() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, entry);
    Fixture fixture;
    NumberSystems& window = fixture.open(subTopic);
    if (subTopic == 10) // the sequences are drawn with the most terms
        QVERIFY(enter(window, 2, QStringLiteral("8")));
    if (field >= 0)
        QVERIFY(enter(window, field, entry));
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

// The value button names the scale of the entry and the second trigger names the other scale, so a
// click swaps the two captions. The 100 typed before the click must be gone afterwards: 53 °C
// gives 53 × 9 / 5 + 32 = 127.40 °F.
void TestNumberSystems::temperatureScaleSwitch() {
    Fixture fixture;
    NumberSystems& window = fixture.open(11);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Temp. °F"));
    QVERIFY(enter(window, 0, QStringLiteral("100")));
    korvane::test::clickButton(window.Trigger[1]);
    // The value button and field change scale, and the temperature starts again from 53.
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Temp. °C"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("53°C"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Temp. °F"));
    verifyShows(*window.Picture1, {QStringLiteral("127.40°F"), QStringLiteral("°F = °C ×"),
                                   QStringLiteral("+ 32 = 127.40°F")});
    // The dialog is opened with the Celsius keyword.
    QVERIFY(enter(window, 0, QStringLiteral("100")));
    // InputType is shared state that tells the dialog's kind. It is read after an entry, since
    // opening the dialog in the new scale is what sets it.
    QCOMPARE(InputType, QStringLiteral("Temperature C."));
    verifyShows(*window.Picture1, {QStringLiteral("212°F")});
    korvane::test::clickButton(window.Trigger[1]);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Temp. °F"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("53°F"));
}

void TestNumberSystems::divisionGuidesCrossNoExplanation_data() {
    QTest::addColumn<QString>("dividend");
    QTest::newRow("defaults") << QString();
    // 999999999 is the largest dividend the window accepts. It has the most figures to bring down
    // and so the most stages, guides and explanations.
    QTest::newRow("nine figures") << "999999999";
}

// Each stage's guide runs down from its digit to its explanation; the later guides, running
// further down, pass no earlier explanation.
void TestNumberSystems::divisionGuidesCrossNoExplanation() {
    QFETCH(QString, dividend);
    Fixture fixture;
    NumberSystems& window = fixture.open(3);
    if (!dividend.isEmpty())
        QVERIFY(enter(window, 1, dividend));
    // Makes sure that explanations were printed, since a picture without any would have nothing to
    // cross.
    QVERIFY(printedLine(*window.Picture1).contains(QStringLiteral("remainder")));
    // The spaces on both sides fit an explanation such as "45 ÷ 17 = 2 remainder 11" but not the
    // result's own "remainder 11", which begins with the word.
    const QStringList crossings =
        korvane::test::linesThroughTexts(*window.Picture1, {QStringLiteral(" remainder ")});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

// -40 °F is -40 °C: the mercury runs down past the 0 °C mark (at 275, before the picture's
// vertical scale), to the scale's foot, where an arrowhead says it goes on.
void TestNumberSystems::aColdTemperatureHasItsColumnBelowFreezing() {
    Fixture fixture;
    NumberSystems& window = fixture.open(11);
    QVERIFY(enter(window, 0, QStringLiteral("-40")));
    // 275 × 1.28 = 352 is the height of the 0 °C mark in the picture. As y grows downwards,
    // "lower" means a larger number, and the column has to reach past 362 to count as running
    // below the mark.
    const double freezing = 275 * 1.28;
    double lowest = 0;
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        if (line.widthPixels >= 5)
            lowest = std::max({lowest, line.from.y(), line.to.y()});
    QVERIFY2(lowest > freezing + 10, qPrintable(QString::number(lowest)));
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

// A reading too wide for the display symbol is set smaller than its other text.
void TestNumberSystems::aLongReadingFitsItsSymbol() {
    Fixture fixture;
    NumberSystems& window = fixture.open(11);
    QVERIFY(enter(window, 0, QStringLiteral("-212")));
    double readingSize = 0;
    double labelSize = 0;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        if (text.text == QStringLiteral("(-135.56)°C"))
            readingSize = text.font.size;
        if (text.text == QStringLiteral("Temp."))
            labelSize = text.font.size;
    }
    QVERIFY(readingSize > 0 && labelSize > 0);
    QVERIFY2(readingSize < labelSize, qPrintable(QString::number(readingSize)));
}

void TestNumberSystems::matricesKeptByARedrawAndDrawnByNextSet() {
    Fixture fixture;
    // Eighteen numbers are needed, nine for matrix A and then nine for B, each filled row by row.
    // The script comes before the opening because the window draws its first set there. The fifth
    // number of each nine is the middle entry, hence 4 + 4.
    vb::scriptRandomForTests(randomsGiving({0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    NumberSystems& window = fixture.open(12);
    const QStringList first = {QStringLiteral("For example, adding:"),
                               QStringLiteral("Top left matrix positions.  0 + 8 = 8"),
                               QStringLiteral("Middle matrix positions.    4 + 4 = 8"),
                               QStringLiteral("Lower right matrix positions.    8 + 0 = 8")};
    QCOMPARE(printedTexts(*window.Calcbox), first);
    // A counts 0 to 8 and B back from 8, so every total is 8. Each entry stands in its
    // matrix and in its table: 8 once in A and in B and nine times in C, 0 once in A and B.
    const QStringList picture = printedTexts(*window.Picture1);
    QCOMPARE(picture.count(QStringLiteral("8")), 22);
    QCOMPARE(picture.count(QStringLiteral("0")), 4);

    // A resize or the toolbar's redraws keep the numbers.
    window.results();
    QCOMPARE(printedTexts(*window.Calcbox), first);
    QCOMPARE(printedTexts(*window.Picture1), picture);

    // Both matrices get 8 on the diagonal and 0 elsewhere. The three positions in the calculation
    // box lie on that diagonal, so each sum becomes 16 and none can be mistaken for a total of the
    // first set, which was 8.
    vb::scriptRandomForTests(randomsGiving({8, 0, 0, 0, 8, 0, 0, 0, 8, 8, 0, 0, 0, 8, 0, 0, 0, 8}));
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(printedTexts(*window.Calcbox),
             (QStringList{QStringLiteral("For example, adding:"),
                          QStringLiteral("Top left matrix positions.  8 + 8 = 16"),
                          QStringLiteral("Middle matrix positions.    8 + 8 = 16"),
                          QStringLiteral("Lower right matrix positions.    8 + 8 = 16")}));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Next Set?"));

    // Drawn from the program's generator, every entry lies in 0 to 8 and each occurs.
    QList<int> seen(9, 0);
    for (int set = 0; set < 60; ++set) {
        korvane::test::clickButton(window.Trigger[0]);
        for (const auto* matrix : {&window.additionA, &window.additionB})
            for (const auto& row : *matrix)
                for (const std::int16_t entry : row) {
                    QVERIFY(entry >= 0 && entry <= 8);
                    ++seen[entry];
                }
    }
    for (const int count : seen)
        QVERIFY(count > 0);
}

void TestNumberSystems::matrixMultiplicationNumbers() {
    Fixture fixture;
    // A: 1 2 / 3 4 / 5 6; B: 7 8 0 / 1 2 3.
    vb::scriptRandomForTests(randomsGiving({1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3}));
    NumberSystems& window = fixture.open(13);
    verifyShows(*window.Picture1,
                {QStringLiteral("1 2"), QStringLiteral("5 6"), QStringLiteral("7 8 0"),
                 QStringLiteral("1 2 3"), QStringLiteral("9"), QStringLiteral("12"),
                 QStringLiteral("25"), QStringLiteral("41"), QStringLiteral("52"),
                 QStringLiteral("18")});
    verifyShows(*window.Calcbox, {QStringLiteral("1 × 7 + 2 × 1"), QStringLiteral("5 × 0 + 6 × 3"),
                                  QStringLiteral("3 × 8 + 4 × 2")});
    const QStringList picture = printedTexts(*window.Picture1);
    // The redraw has to reuse the twelve numbers kept in the window; new ones would change the
    // printed texts.
    window.results();
    QCOMPARE(printedTexts(*window.Picture1), picture);
}

void TestNumberSystems::equationEditorButton() {
    {
        // The inner block ends this fixture before the next one is built, so the case without an
        // editor and the case with one each have their own registry and window.
        Fixture fixture;
        NumberSystems& window = fixture.open(0);
        // No editor is registered: the button is there but cannot be used.
        QVERIFY(window.Trigger[0].Visible());
        QVERIFY(!window.Trigger[0].Enabled());
        // The switches beside it work all the same.
        fixture.open(9);
        QVERIFY(window.Trigger[1].Enabled());
    }
    Fixture fixture;
    // A plain form under the name the button looks for is enough here. It is registered before the
    // sub-topic is opened, and the button is then expected to be enabled.
    fixture.registry.add(QStringLiteral("EquationEditor"), [] {
        return std::make_unique<vb::Form>(QStringLiteral("EquationEditor"), vb::Form::Kind::Child);
    });
    NumberSystems& window = fixture.open(2);
    QVERIFY(window.Trigger[0].Enabled());
    const QStringList before = printedTexts(*window.Picture1);
    korvane::test::clickButton(window.Trigger[0]);
    vb::Form* editor = fixture.registry.form(QStringLiteral("EquationEditor"));
    QVERIFY(editor != nullptr && editor->Visible());
    // Opening the editor must leave the worked multiplication as it was. The editor is unloaded at
    // the end, while the fixture that owns the registry still exists.
    QCOMPARE(printedTexts(*window.Picture1), before);
    fixture.registry.unload(QStringLiteral("EquationEditor"));
}

// One fixture opens the fourteen sub-topics in turn, so each picture is taken after a switch from
// the one before it. The files are numbered by sub-topic, from number_systems_0 to
// number_systems_13.
void TestNumberSystems::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 14; ++k) {
        NumberSystems& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("number_systems_%1").arg(k)));
    }
}

// The moc output is included after this line because the class with Q_OBJECT is defined in a
// source file and not in a header; without it the test's meta-object code would be missing when
// linking.
KORVANE_TEST_MAIN(TestNumberSystems)
#include "tst_number_systems_window.moc"
