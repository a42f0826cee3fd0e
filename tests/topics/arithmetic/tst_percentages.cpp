// The percentages window opened through the contents and worked through the value-entry
// dialog: each sub-topic's values, picture and calculation lines, the range limits, entries
// that zero a divisor, the calculations picture cleared between sub-topics, and screenshots
// of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/arithmetic/picture_checks.h"
#include "topics/arithmetic/Percentages.h"

#include <QTest>

namespace {

// Drives the percentages window as a learner would: it opens a sub-topic by its contents position,
// types values through the entry dialog and reads back the field captions and the texts drawn in
// the two picture boxes. Each test builds its own Fixture, whose open returns the window the
// checks work on. After an entry the pending events are run before anything is read, so that the
// window has caught up. Picture1 holds the worked lines, and Calcbox the formulas, which
// sub-topics 0 to 4 leave empty.
constexpr int FirstPosition = 426; // sub-topic 0 of the percentages topic

struct Fixture : korvane::test::TopicFixture<Percentages> {
    // Sub-topics follow one another in the contents, so compound interest, sub-topic 5, is
    // position 431.
    Percentages& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

// Qt Test runs the private slots in the order they are declared here, and a slot with a _data
// partner once for each of its rows.
class TestPercentages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void enteredValues_data();
    void enteredValues();
    void workedLinesHoldAsPrinted_data();
    void workedLinesHoldAsPrinted();
    void aDivisorOfNothingIsRefused_data();
    void aDivisorOfNothingIsRefused();
    void rangeLimits_data();
    void rangeLimits();
    void calculationsAreClearedForAnotherSubTopic();
    void choosingASubTopicRestoresTheDefaults();
    void screenshots();
};

// Each row gives what a freshly opened sub-topic shows with its default values. The length of
// fields also says how many input labels are in use, and an empty calculations list means that
// Calcbox must hold no text. The picture and calculations lists name chosen lines, not the whole
// drawing.
void TestPercentages::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    QTest::newRow("decimal to percentage")
        << 0 << "PERCENTAGES: Decimal to Percentage" << QStringList{"14.0625"}
        << QStringList{"14.0625 × 100", "Made up from 1400% + 6.25%", "= 1406.25%",
                       "Whole number part. = 1400%", "To convert multiply decimal No. by 100."}
        << QStringList{};
    QTest::newRow("percentage to decimal")
        << 1 << "PERCENTAGES: Percentage To Decimal" << QStringList{"14.0625"}
        << QStringList{"Percentage = 14.0625%", "= 14.0625 ÷ 100", "= 0.140625"} << QStringList{};
    // The two percentages have different divisors. The first is 12.56 ÷ 13 = 96.62%; the
    // difference is set against the first measure, 0.44 ÷ 12.56 = 3.50%, where 13 would give
    // 3.38%.
    QTest::newRow("measure as a percentage")
        << 2 << "PERCENTAGES: Measurement 1 as a Percentage of Measurement 2"
        << QStringList{"12.56cm", "13cm"}
        << QStringList{"12.56cm",
                       "13cm",
                       "= (12.56cm ÷ 13cm) × 100",
                       "96.62%",
                       "Means measure 1. is 96.62% of measure 2.",
                       "Difference = 13cm - 12.56cm = 0.44cm",
                       "× 100 = 3.50%"}
        << QStringList{};
    // The field shows the rate with two decimals, 16.50%, while the worked lines drop the trailing
    // zero.
    QTest::newRow("change") << 3 << "PERCENTAGES: Percentage Change"
                            << QStringList{"24.69", "16.50%"}
                            << QStringList{"Amount. = 24.69", "Percentage Change. = 16.5%",
                                           "= (16.5 ÷ 100) × 24.69 = 4.07385",
                                           "= 24.69 + 4.07385 = 28.76385"}
                            << QStringList{};
    // The error is taken against the second value, the correct one: 0.09 ÷ 13.50 = 0.67%.
    QTest::newRow("error") << 4 << "PERCENTAGES: Percentage Error"
                           << QStringList{"13.59cm", "13.50cm"}
                           << QStringList{"13.59cm - 13.50cm", "Error. = 0.67%"} << QStringList{};
    // The picture follows the yearly table, where £1055 earns £58.025, rounded to £58.03. The
    // calculations follow the formula, which ends at £1306.96, so the note about whole pence has
    // to appear.
    QTest::newRow("compound interest")
        << 5 << "PERCENTAGES: Compound Interest" << QStringList{"1000", "5.50", "5"}
        << QStringList{"Principal. = £1000",
                       "Interest. = 5.50%",
                       "Period = 5 years",
                       "Principal year. 1.  £1000",
                       "interest year. 2.  =  £58.03",
                       "Principal year. 3.  £1113.03",
                       "Principal plus interest end year  5.     £1306.97"}
        << QStringList{"Principal after n years  =    1000 × [  1 +",
                       "5.50",
                       "100",
                       "5",
                       "= £1306.96",
                       "The table adds each year's interest in whole pence, so it ends at "
                       "£1306.97."};
    // The total is taken from the table's closing value, 1306.97 - 1000 = 306.97, and not from the
    // formula's 1306.96.
    QTest::newRow("appreciation")
        << 6 << "PERCENTAGES: Appreciation" << QStringList{"1000", "5.50", "5"}
        << QStringList{"Value year. 4.          £1174.25", "Appreciation year. 1.  =  £55",
                       "Total Appreciation = Value end of year  5.  £1306.97 - Initial cost of "
                       "£1000 = £306.97"}
        << QStringList{"Value after n years  =    1000 × (",
                       "100 + 5.50",
                       ")",
                       "5",
                       "= £1306.96",
                       "The table adds each year's appreciation in whole pence, so it ends at "
                       "£1306.97."};
    // Whole pounds are written without pence, £945, but pence keep both figures, £843.90. Table
    // and formula both end at £753.63 here, so no note is expected.
    QTest::newRow("depreciation")
        << 7 << "PERCENTAGES: Depreciation" << QStringList{"1000", "5.50", "5"}
        << QStringList{"Value year. 2.          £945", "Value year. 3.          £893.02",
                       "Value year. 4.          £843.90", "Value year. 5.          £797.49",
                       "Total Depreciation = Initial cost of £1000 - Value end of year  5.  "
                       "£753.63 = £246.37"}
        << QStringList{"100 - 5.50", "= £753.63"};
    // The factor prints as 0.51, but the percentage is worked from 0.5073; from the printed figure
    // it would be 51%.
    QTest::newRow("product")
        << 8 << "PERCENTAGES: Product of Percentages" << QStringList{"0.80", "0.95", "0.75", "0.89"}
        << QStringList{"Monitor = 0.80", "availability 80%", "availability 89%",
                       "Reliability factor f = Monitor × Base unit × Keyboard × Printer = 0.51",
                       "% of time operational = f × 100 = 50.73%"}
        << QStringList{"Reliability factor f = 0.80 × 0.95 × 0.75 × 0.89 = 0.51",
                       "% of time operational = 0.5073 × 100 = 50.73%"};
}

void TestPercentages::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    Fixture fixture;
    Percentages& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    // Print, copy and notes; calculations from sub-topic 5 on; never a chart.
    QCOMPARE(ToolbarMask[Percentages::FormNumber], subTopic >= 5 ? 15 : 7);
    for (int i = 0; i < fields.size(); ++i) {
        QVERIFY(window.InputLabel[i].Visible());
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    // The window has four input labels, and those the sub-topic does not use must be hidden. The
    // product uses all four, so for it this loop does nothing.
    for (int i = static_cast<int>(fields.size()); i < 4; ++i)
        QVERIFY(!window.InputLabel[i].Visible());
    verifyEditorButtons(window);
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calculations);
    // Comparing emptiness in both directions also catches formulas drawn for a sub-topic that
    // should have none, which a search for expected texts would miss.
    QCOMPARE(printedTexts(*window.Calcbox).isEmpty(), calculations.isEmpty());
    // The notes are read after the theory button has been pressed.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

// The entries go into the fields in order, from the first. Picture lists texts that must then be
// drawn in Picture1, and absent lists texts that must not be.
void TestPercentages::enteredValues_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("absent");

    // The fractional part of 14.36 is shown as the decimals the learner typed give it.
    QTest::newRow("14.36") << 0 << QStringList{"14.36"}
                           << QStringList{"= 1436%", "Made up from 1400% + 36%"} << QStringList{};
    // With a whole part of 0 there is nothing to split, so the whole number line and the
    // conversion hint that 14.0625 brings up are left out.
    QTest::newRow("below one") << 0 << QStringList{"0.36"}
                               << QStringList{"0.36 × 100", "= 36%", "36%"}
                               << QStringList{"Made up from  0% + 36%", "Whole number part. = 0%",
                                              "To convert multiply decimal No. by 100.",
                                              "Example."};
    QTest::newRow("whole 100%") << 1 << QStringList{"100"} << QStringList{"= 1"} << QStringList{};
    // The drop is measured against the first value: 100 ÷ 155 = 64.52%, while 155 ÷ 55 gives the
    // 281.82%.
    QTest::newRow("a decrease") << 2 << QStringList{"155", "55"}
                                << QStringList{"281.82%", "Difference = 155cm - 55cm = 100cm",
                                               "× 100 = 64.52%",
                                               "To find % decrease, subtract the second"}
                                << QStringList{};
    // No difference is still worked through to 0% and not passed over.
    QTest::newRow("equal measures")
        << 2 << QStringList{"13", "13"}
        << QStringList{"Difference = 13cm - 13cm = 0cm", "× 100 = 0%"} << QStringList{};
    // Measurements shown in metres: the sums name the centimetres they are worked in.
    QTest::newRow("metres") << 2 << QStringList{"250", "200"}
                            << QStringList{"Measurement 1. = 2.50m", "= (250cm ÷ 200cm) × 100"}
                            << QStringList{};
    // The rise is also taken against the first measure, 100 ÷ 200 = 50%. The absent line is the
    // same sum without its units.
    QTest::newRow("an increase in metres")
        << 2 << QStringList{"200", "300"}
        << QStringList{"Measurement 2. = 3m", "Difference = 300cm - 200cm = 100cm", "× 100 = 50%"}
        << QStringList{"Difference = 300 - 200 = 100"};
    // A first measure of 0 is accepted, as 0 ÷ 13 is 0%. The change line would divide by that 0,
    // so it must not be drawn, not even as 0%.
    QTest::newRow("first measure 0")
        << 2 << QStringList{"0", "13"} << QStringList{"0%", "Difference = 13cm - 0cm = 13cm"}
        << QStringList{"× 100 = 0%"};
    // (13.4 - 13.5) ÷ 13.5 is -0.74%. A negative value is put in brackets so that its sign is not
    // read as a subtraction.
    QTest::newRow("below the correct value")
        << 4 << QStringList{"13.4", "13.5"} << QStringList{"Error. = (-0.74)%"} << QStringList{};
    // An error beyond a Single's range has its value, in exponent form.
    QTest::newRow("1E30 against 1E-30")
        << 4
        << QStringList{QStringLiteral("1") + QString(30, u'0'),
                       QStringLiteral("0.") + QString(29, u'0') + QStringLiteral("1")}
        << QStringList{"Error. = 1E+62%"} << QStringList{"Error. = undefined%"};
    // With a period of 0 the closing value is the initial cost, and no year's line may be drawn.
    QTest::newRow("no years")
        << 6 << QStringList{"1000", "5.5", "0"}
        << QStringList{"Total Appreciation = Value end of year  0.  £1000 - Initial cost of "
                       "£1000 = £0"}
        << QStringList{"Value year. 1.          £1000"};
    // 4.56% of £1 is £0.0456, which rounds to a whole 5 pence.
    QTest::newRow("a small change") << 5 << QStringList{"1", "4.56", "1"}
                                    << QStringList{"interest year. 1.  =  £0.05"} << QStringList{};
    // A sum typed with pence keeps them, and each year adds up from the pennies of the year
    // before as printed (123456.78 + 6790.12 = 130246.90): a Single showed £123456.80.
    QTest::newRow("six figures with pence")
        << 5 << QStringList{"123456.78", "5.5", "2"}
        << QStringList{"Principal. = £123456.78", "interest year. 1.  =  £6790.12",
                       "Principal year. 2.  £130246.90",
                       "Principal plus interest end year  2.     £137410.48"}
        << QStringList{};
    // The first year takes the full £1000, so the later years start from £0 and lose £0; their
    // lines are still drawn.
    QTest::newRow("written off") << 7 << QStringList{"1000", "100", "3"}
                                 << QStringList{"Value year. 2.          £0",
                                                "Depreciation year. 3.  =  £0"}
                                 << QStringList{};
    // 52% of 230 is 119.6. The sign of the rate turns the sum into a subtraction, so the amount
    // itself is printed without one.
    QTest::newRow("a decrease is subtracted")
        << 3 << QStringList{"230", "-52"}
        << QStringList{"Percentage Change. = (-52)%", "= 230 - 119.6 = 110.4"} << QStringList{};
    QTest::newRow("example factors")
        << 8 << QStringList{"0.95", "0.97", "0.99", "0.93"}
        << QStringList{"% of time operational = f × 100 = 84.84%"} << QStringList{};
}

// A measure that the worked lines divide by cannot be 0: refused, the field keeps its value.
void TestPercentages::aDivisorOfNothingIsRefused_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    // The first measure is divided by this one, so 0 is refused here although the first measure
    // may be 0.
    QTest::newRow("second measure") << 2 << 1;
    QTest::newRow("correct value") << 4 << 1;
}

void TestPercentages::aDivisorOfNothingIsRefused() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    Fixture fixture;
    Percentages& window = fixture.open(subTopic);
    // The caption is read before the entry, because the refusal must leave exactly this text and
    // not a limit put in its place.
    const QString field = window.InputLabel[index].Caption();
    vb::test::MessageBoxResponder boxes;
    // The box is expected before the value is entered, so that an answer is ready when the entry
    // brings it up.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    QVERIFY(vb::test::enterValue(window, index, QStringLiteral("0")));
    vb::test::runPendingEvents();
    // Without this check an entry that was quietly ignored would pass too, since the field would
    // also be unchanged.
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[index].Caption(), field);
}

void TestPercentages::enteredValues() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, absent);

    Fixture fixture;
    Percentages& window = fixture.open(subTopic);
    // The values go in one at a time, and the events are run after each. Until its turn comes a
    // field keeps its default, so the drawing is checked after the last entry.
    for (int i = 0; i < entries.size(); ++i) {
        QVERIFY(vb::test::enterValue(window, i, entries[i]));
        vb::test::runPendingEvents();
    }
    verifyShows(*window.Picture1, picture);
    verifyAbsent(*window.Picture1, absent);
}

// Each worked line works out as printed: a formula filled in ends at the sum the formula gives
// (for a sum of pennies not the table's, which rounds each year's change to four decimals:
// £0.001 at 5.5% for five years is £0.0013 by the formula, £0.0015 by the table), and an entry
// is printed with the figures it was typed with (0.103, not 0.10).
void TestPercentages::workedLinesHoldAsPrinted_data() {
    // Each row changes the one field given by index and leaves the others at their defaults. The
    // flag inCalculations says whether the line is looked for in Calcbox or in Picture1.
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("inCalculations");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("absent");
    // 0.001 × 1.30696 is about 0.0013, printed as £0.001. The table adds 0.0001 in each of the
    // five years and reaches 0.0015, which would print as £0.002.
    QTest::newRow("interest on 0.001") << 5 << 0 << "0.001" << true << "= £0.001"
                                       << "= £0.002";
    QTest::newRow("appreciation of 0.001") << 6 << 0 << "0.001" << true << "= £0.001"
                                           << "= £0.002";
    QTest::newRow("depreciation of 0.103")
        << 7 << 0 << "0.103" << true << "Value after n years  =    0.103 × ("
        << "Value after n years  = 0.10 × (";
    // "0.12" is the beginning of "0.123", so this row can pass only if a text is matched as a
    // whole and not as part of a longer one.
    QTest::newRow("interest at 0.123%") << 5 << 1 << "0.123" << true << "0.123"
                                        << "0.12";
    // The product 0.07799 is shown to three decimals, 0.078, while the entered factor keeps the
    // figures it was typed with.
    QTest::newRow("a monitor of 0.123")
        << 8 << 0 << "0.123" << true << "Reliability factor f = 0.123 × 0.95 × 0.75 × 0.89 = 0.078"
        << "Reliability factor f = 0.12 × 0.95 × 0.75 × 0.89 = 0.078";
    // The difference carries a figure more than the percentage worked from it.
    QTest::newRow("a first measure of 1.005")
        << 2 << 0 << "1.005" << false << "Difference = 13cm - 1.005cm = 11.995cm"
        << "Difference = 13cm - 1cm = 11.99cm";
    // Rounded to two decimals, 12.559 would read 12.56, as if nothing had been taken away.
    QTest::newRow("a second measure of 0.001")
        << 2 << 1 << "0.001" << false << "Difference = 12.56cm - 0.001cm = 12.559cm"
        << "Difference = 12.56cm - 0.001cm = 12.56cm";
    // 99% of 24.69 is 24.4431, which leaves 0.2469. Singles near 24 lie about 0.000002 apart, so a
    // subtraction done in them would leave stray figures such as 0.2469006.
    QTest::newRow("a change of -99%") << 3 << 1 << "-99" << false << "= 24.69 - 24.4431 = 0.2469"
                                      << "= 24.69 - 24.4431 = 0.2469006";
}

void TestPercentages::workedLinesHoldAsPrinted() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(bool, inCalculations);
    QFETCH(QString, shown);
    QFETCH(QString, absent);
    Fixture fixture;
    Percentages& window = fixture.open(subTopic);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    // Both boxes belong to the window, so a reference is enough to choose between them.
    const vb::PictureBox& picture = inCalculations ? *window.Calcbox : *window.Picture1;
    verifyShows(picture, {shown});
    verifyAbsent(picture, {absent});
}

// An empty restrictedTo marks a value that is accepted as typed; otherwise it is the limit the
// entry is cut back to. Button is the index of the field, and field is the text its caption must
// then begin with.
void TestPercentages::rangeLimits_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo");
    QTest::addColumn<QString>("field");
    QTest::newRow("decimal above 250") << 0 << 0 << "300"
                                       << "250"
                                       << "250";
    // The limit itself is accepted, so the range includes its end.
    QTest::newRow("decimal of 250") << 0 << 0 << "250"
                                    << ""
                                    << "250";
    QTest::newRow("percentage above 100") << 1 << 0 << "120"
                                          << "100"
                                          << "100";
    QTest::newRow("percentage of 100") << 1 << 0 << "100"
                                       << ""
                                       << "100";
    // The correction is written as the dialog's keyword writes it, without the sign.
    QTest::newRow("change above 100") << 3 << 1 << "150"
                                      << "100"
                                      << "100";
    // The lower limit applies in the same way, and a negative limit is written in brackets both in
    // the message and in the field.
    QTest::newRow("change below -100") << 3 << 1 << "-150"
                                       << "(-100)"
                                       << "(-100)";
    // A value cannot lose more than all of itself; a gain above 100% a year runs the sums off
    // the picture.
    QTest::newRow("depreciation above 100") << 7 << 1 << "150"
                                            << "100"
                                            << "100";
    QTest::newRow("appreciation above 100") << 6 << 1 << "150"
                                            << "100"
                                            << "100";
    // The rate limit of 100 includes 100, so this entry brings no correction.
    QTest::newRow("interest of 100") << 5 << 1 << "100"
                                     << ""
                                     << "100";
    // Larger sums run the total line off the picture.
    QTest::newRow("principal above a thousand million") << 5 << 0 << "99999999999"
                                                        << "1000000000"
                                                        << "1000000000";
    // The same limit of a thousand million holds for the cost in sub-topic 7 as for the principal
    // in sub-topic 5.
    QTest::newRow("initial cost above a thousand million") << 7 << 0 << "5000000000"
                                                           << "1000000000"
                                                           << "1000000000";
    // The period stops at 8 years, and 12 is replaced by 8 and not refused.
    QTest::newRow("period above 8") << 5 << 2 << "12"
                                    << "8"
                                    << "8";
    // A reliability factor is a share of 1, so 1.5 is cut back to 1; index 2 is the keyboard.
    QTest::newRow("factor above 1") << 8 << 2 << "1.5"
                                    << "1"
                                    << "1";
}

void TestPercentages::rangeLimits() {
    QFETCH(int, subTopic);
    QFETCH(int, button);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, field);

    Fixture fixture;
    Percentages& window = fixture.open(subTopic);
    QVERIFY(korvane::test::enterLimitedValue(window, button, entry, restrictedTo));
    // The caption is compared by its beginning, because a field may add decimals or a sign such as
    // % after the number.
    QVERIFY2(window.InputLabel[button].Caption().startsWith(field),
             qPrintable(window.InputLabel[button].Caption()));
}

void TestPercentages::calculationsAreClearedForAnotherSubTopic() {
    Fixture fixture;
    Percentages& window = fixture.open(6);
    // The formulas must be there to begin with; otherwise the check after the change of sub-topic
    // would prove nothing.
    QVERIFY(!printedTexts(*window.Calcbox).isEmpty());
    // Both sub-topics are opened through one fixture, and window is still used after the second
    // open, so the check is on the same Calcbox.
    fixture.open(2);
    QVERIFY(printedTexts(*window.Calcbox).isEmpty());
    // The toolbar has to follow as well: 15 is 7 + 8, and the 8 for the calculations goes when the
    // sub-topic has none.
    QCOMPARE(ToolbarMask[Percentages::FormNumber], 7);
}

void TestPercentages::choosingASubTopicRestoresTheDefaults() {
    Fixture fixture;
    Percentages& window = fixture.open(0);
    // 3 differs from the default, so a value carried over to the next sub-topic would show.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("3")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.ConversionValue, 3.0f);
    // The same variable serves sub-topic 1, which starts from the default again.
    fixture.open(1);
    QCOMPARE(window.values.ConversionValue, 14.0625f);
    // The caption is checked as well as the variable, since a restored value does not prove that
    // the field was redrawn.
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("14.0625"));
}

void TestPercentages::screenshots() {
    Fixture fixture;
    // One fixture steps through sub-topics 0 to 8, and the number in each picture's name is that
    // of its sub-topic, percentages_0 to percentages_8.
    for (int k = 0; k < 9; ++k) {
        Percentages& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("percentages_%1").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestPercentages)
#include "tst_percentages.moc"
