// The fractions window opened through the contents and worked through the value-entry
// dialog: each sub-topic's values and picture, the subtraction's input error shown once per
// entry, entries that do not fit, the equation editor's button, and screenshots of every
// sub-topic.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/arithmetic/picture_checks.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/arithmetic/Fractions.h"

#include <QTest>

namespace {

// Works the fractions window from the outside: a sub-topic is opened by its place in the contents,
// values go in through the entry dialog, and the results are read back from the field labels, the
// values and the shapes in the picture's draw list. Each entry must be followed by
// runPendingEvents() before anything is read, since the redraw and its messages come with the
// pending events. Where a message is due, a MessageBoxResponder has to be told of it before the
// entry is made. The value fields are numbered 0 to 3 for n1, d1, n2 and d2, and sub-topics 0 and
// 1 have the decimal number in field 0.
constexpr int FirstPosition = 439; // sub-topic 0 of the fractions topic

struct Fixture : korvane::test::TopicFixture<Fractions> {
    // Sub-topics 0 to 7 follow one another in the contents, at positions 439 to 446.
    Fractions& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

// The slots run in the order declared, each with a fixture of its own, so entries made in one test
// are not carried into the next by the window.
class TestFractions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void enteredValues_data();
    void enteredValues();
    void zeroDenominatorsAreRefused_data();
    void zeroDenominatorsAreRefused();
    void subtractionRefusesALargerSecondFractionOncePerEntry();
    void choosingASubTopicRestoresTheDefaults();
    void aWholeNumberBeyondSixteenBitsIsHeldToItsRangeInWords();
    void theProductDrawingKeepsToThePicture_data();
    void theProductDrawingKeepsToThePicture();
    void theProductStripIsTheProduct_data();
    void theProductStripIsTheProduct();
    void screenshots();
};

// The rows expect the starting values, 1.25 for the decimal and 2/5 and 1/8 for the fractions.
// "fields" lists the value labels from index 0 on, and "picture" names some of the printed texts,
// not necessarily all of them.
void TestFractions::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");

    // The texts must match whole and to the letter. An improper fraction reads "Denominator
    // divided by 25", while the mixed number below and the proper fractions in
    // enteredValues_data() read "are divided by".
    QTest::newRow("proper and improper")
        << 0 << "FRACTIONS: Proper and Improper Fractions" << QStringList{"1.25"}
        << QStringList{"Decimal Number = 1.25",
                       "125",
                       "100",
                       "To simplify fraction Numerator and Denominator divided by 25",
                       "5",
                       "4",
                       "Check. 5 ÷ 4 = 1.25"};
    QTest::newRow("mixed numbers")
        << 1 << "FRACTIONS: Mixed Numbers" << QStringList{"1.25"}
        << QStringList{"Expressed as a Mixed Number 1",
                       "25",
                       "100",
                       "To simplify fraction Numerator and Denominator are divided by 25",
                       "As a simplified Mixed Number 1",
                       "1",
                       "4"};
    // 2/5 + 1/8 over 40 is 16/40 + 5/40 = 21/40.
    QTest::newRow("addition") << 2 << "FRACTIONS: Addition of Fractions"
                              << QStringList{"2", "5", "1", "8"}
                              << QStringList{"Find LCM of 5 and 8.",      "16", "40",     "5",
                                             "n1 = n1 × 8 : n2 = n2 × 5", "21", "n1 = 2", "d2 = 8"};
    // 16/40 - 5/40 = 11/40. "find LCM" starts with a small letter in this sub-topic and with a
    // capital in the addition, and the comparison is sensitive to that.
    QTest::newRow("subtraction") << 3 << "FRACTIONS: Subtraction of Fractions"
                                 << QStringList{"2", "5", "1", "8"}
                                 << QStringList{"find LCM of 5 and 8.", "n1 = n1 × 8 : n2 = n2 × 5",
                                                "11", "40"};
    // 2/40 divided by 2 gives 1/20.
    QTest::newRow("multiplication")
        << 4 << "FRACTIONS: Multiplication of Fractions" << QStringList{"2", "5", "1", "8"}
        << QStringList{
               "2 × 1",        "5 × 8", "2",  "40",
               "divided by 2", "1",     "20", "Graphical representation of multiplying fractions."};
    // Dividing by 1/8 multiplies by 8/1: 16/5 = 3 and 1/5, or 3.20 as a decimal.
    QTest::newRow("division") << 5 << "FRACTIONS: Division of Fractions"
                              << QStringList{"2", "5", "1", "8"}
                              << QStringList{
                                     "2 × 8",       "5 × 1",    "16",       "5",
                                     "= 3",         "1",        "How many", "parts are there in",
                                     "of a whole?", "Ans. 3.20"};
    QTest::newRow("to decimals") << 6 << "FRACTIONS: Fractions to Decimals" << QStringList{"2", "5"}
                                 << QStringList{"= 2 ÷ 5", "= .4"};
    QTest::newRow("to percentages")
        << 7 << "FRACTIONS: Fractions to Percentages" << QStringList{"2", "5"}
        << QStringList{"× 100", "= (2 ÷ 5) × 100", "= 40%"};
}

void TestFractions::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);

    Fixture fixture;
    Fractions& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    // Print, copy and notes; no calculations or chart.
    QCOMPARE(ToolbarMask[Fractions::FormNumber], 7);
    for (int i = 0; i < fields.size(); ++i) {
        QVERIFY(window.InputLabel[i].Visible());
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    // The labels beyond the listed ones must be hidden, up to the fourth. A label left over from a
    // sub-topic with four values would be found here.
    for (int i = static_cast<int>(fields.size()); i < 4; ++i)
        QVERIFY(!window.InputLabel[i].Visible());
    verifyEditorButtons(window);
    // A text listed twice must be printed twice. A failed check inside verifyShows() records the
    // failure and leaves only that function, so the lines after this one still run.
    verifyShows(*window.Picture1, picture);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

// "absent" holds texts that must not be printed at all, chosen to be what a wrong branch would
// have drawn, such as a check line for a whole number.
void TestFractions::enteredValues_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("proper 0.25") << 0 << QStringList{"0.25"}
                                 << QStringList{"Expressed as a Proper Fraction =", "25", "100",
                                                "As a simplified Proper Fraction =",
                                                "Check. 1 ÷ 4 = 0.25"}
                                 << QStringList{};
    // Euclid's divisor, so the fraction is in lowest terms.
    QTest::newRow("0.03125")
        << 0 << QStringList{"0.03125"}
        << QStringList{"To simplify fraction Numerator and Denominator are divided by 3125", "32",
                       "Check. 1 ÷ 32 = 0.03125"}
        << QStringList{};
    // 2 has no part after the point, so the sentence takes the place of the fraction and its check
    // line.
    QTest::newRow("whole number") << 0 << QStringList{"2"} << QStringList{"2 is a Whole Number"}
                                  << QStringList{"Check. 2 ÷ 1 = 2"};
    // The mixed number needs a whole part of at least 1. For 0.5 it would read "0", which the last
    // column rules out.
    QTest::newRow("below one, no mixed number")
        << 1 << QStringList{"0.5"} << QStringList{"0.5 will not produce a Mixed Number."}
        << QStringList{"Expressed as a Mixed Number 0"};
    // 4.625 is 4 and 625/1000, and dividing by 125 gives 5/8.
    QTest::newRow("4.625 mixed")
        << 1 << QStringList{"4.625"}
        << QStringList{"Expressed as a Mixed Number 4",
                       "625",
                       "1000",
                       "To simplify fraction Numerator and Denominator are divided by 125",
                       "5",
                       "8"}
        << QStringList{};
    // The least common multiple is beyond 720, so the result pie has no radii but ends.
    QTest::newRow("30 and 29") << 2 << QStringList{"1", "30", "1", "29"}
                               << QStringList{"Find LCM of 30 and 29.", "870", "59",
                                              "n1 = n1 × 29 : n2 = n2 × 30"}
                               << QStringList{};
    // No common multiple within a hundred of either: the true one, whole numerators.
    QTest::newRow("101 and 103") << 2 << QStringList{"1", "101", "1", "103"}
                                 << QStringList{"10403", "103", "101", "204",
                                                "n1 = n1 × 103 : n2 = n2 × 101"}
                                 << QStringList{};
    // Equal denominators need no common multiple, so the line about it must be missing. 6/4 is 1
    // and 2/4, which reduces by 2 to 1 and 1/2.
    QTest::newRow("3/4 + 3/4") << 2 << QStringList{"3", "4", "3", "4"}
                               << QStringList{"6", "= 1", "2", "divided by 2", "1"}
                               << QStringList{"Find LCM of 4 and 4."};
    // 2/2 is whole, so no fraction is left to simplify and no divisor is named.
    QTest::newRow("1/2 + 1/2 is whole") << 2 << QStringList{"1", "2", "1", "2"}
                                        << QStringList{"= 1"} << QStringList{"divided by 1"};
    // The limit of the subtraction's rule: equal fractions are allowed and give 0. The steps on
    // the way, 2/5 - 1/8 and 2/5 - 2/8, keep the first fraction larger as well, so no message
    // comes up during the entries.
    QTest::newRow("equal fractions subtract to 0")
        << 3 << QStringList{"2", "5", "2", "5"} << QStringList{"= 0"}
        << QStringList{"The first fraction must be the larger."};
    // The quotient reads 2 at two decimals, but the fraction is 1 and 999/1000.
    QTest::newRow("1999/1000") << 4 << QStringList{"1999", "1000", "1", "1"}
                               << QStringList{"= 1", "999", "1000"} << QStringList{"= 2"};
    // 12/12 = 1.
    QTest::newRow("3/4 × 4/3") << 4 << QStringList{"3", "4", "4", "3"} << QStringList{"12", "= 1"}
                               << QStringList{};
    QTest::newRow("1/3 as a decimal")
        << 6 << QStringList{"1", "3"} << QStringList{"= .333333333333333"} << QStringList{};
    // An improper fraction is also shown as a mixed number, here 1 and 3/4.
    QTest::newRow("7/4 as a decimal")
        << 6 << QStringList{"7", "4"} << QStringList{"= 1.75", "1", "3", "4"} << QStringList{};
    QTest::newRow("2/3 as a percentage")
        << 7 << QStringList{"2", "3"} << QStringList{"= 66.67%"} << QStringList{};
}

void TestFractions::enteredValues() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, absent);

    Fixture fixture;
    Fractions& window = fixture.open(subTopic);
    // The values go in one at a time and each causes its own redraw. The window therefore passes
    // through mixtures of new and starting values, and a row must be chosen so that none of them
    // raises a message.
    for (int i = 0; i < entries.size(); ++i) {
        QVERIFY(vb::test::enterValue(window, i, entries[i]));
        vb::test::runPendingEvents();
        // The label must show the entry exactly as typed, so the rows use texts the window writes
        // the same way, "0.25" and not ".25".
        QCOMPARE(window.InputLabel[i].Caption(), entries[i]);
    }
    verifyShows(*window.Picture1, picture);
    // The third argument is left out, so verifyAbsent() allows none of these texts even once.
    verifyAbsent(*window.Picture1, absent);
}

// A denominator of 0 leaves no fraction: the entry is refused and the field keeps its value.
void TestFractions::zeroDenominatorsAreRefused_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    // In the division the field to refuse is n2 and not a denominator: the second fraction is
    // turned over, which puts n2 under the line. In the two rows below it is d1.
    QTest::newRow("division") << 5 << 2;
    QTest::newRow("as a decimal") << 6 << 1;
    QTest::newRow("as a percentage") << 7 << 1;
}

void TestFractions::zeroDenominatorsAreRefused() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    Fixture fixture;
    Fractions& window = fixture.open(subTopic);
    // The old text is read before the entry, so the final comparison holds whatever value the
    // sub-topic starts with.
    const QString field = window.InputLabel[index].Caption();
    vb::test::MessageBoxResponder boxes;
    // The expected message must be in place before the 0 is entered, because the box appears while
    // the entry is being handled.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    QVERIFY(vb::test::enterValue(window, index, QStringLiteral("0")));
    vb::test::runPendingEvents();
    // Without this check the test would also pass if the 0 were dropped with no message.
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[index].Caption(), field);
}

// The window starts with 2/5 - 1/8. Changing one field at a time moves it first to equal
// fractions, then to a second one that is larger, and each step is checked before the next.
void TestFractions::subtractionRefusesALargerSecondFractionOncePerEntry() {
    Fixture fixture;
    Fractions& window = fixture.open(3);
    const QString title = QStringLiteral("Input error.");
    const QString prompt =
        QStringLiteral("This page subtracts the smaller fraction from the larger: enter the "
                       "larger fraction first.");
    // 1/5 - 1/8 and 1/8 - 1/8 pass.
    for (const auto& [index, entry] :
         {std::pair{0, QStringLiteral("1")}, {1, QStringLiteral("8")}}) {
        // Nothing is expected of this responder: with the first fraction larger or equal, no
        // message is due.
        vb::test::MessageBoxResponder none;
        QVERIFY(vb::test::enterValue(window, index, entry));
        vb::test::runPendingEvents();
    }
    verifyShows(*window.Picture1, {QStringLiteral("= 0")});
    // 1/8 - 2/8, then 1/8 - 2/5: one message for each entry, after the drawing.
    for (const auto& [index, entry] :
         {std::pair{2, QStringLiteral("2")}, {3, QStringLiteral("5")}}) {
        // A new responder for each entry makes the count exact: the second entry needs a message
        // of its own and cannot pass on the first one's.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(title, vb::vbOK, prompt);
        QVERIFY(vb::test::enterValue(window, index, entry));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
        verifyShows(*window.Picture1, {QStringLiteral("The first fraction must be the larger.")});
        // The sentence replaces the result. "= 0" from the earlier drawing must be gone, and no
        // simplified fraction may stand beside the sentence.
        verifyAbsent(*window.Picture1, {QStringLiteral("= 0"), QStringLiteral("divided by 1")});
    }
    // A redraw of its own (a resize) shows no message.
    vb::test::MessageBoxResponder none;
    // results() is called directly, with no entry before it. The fractions still break the rule,
    // so the sentence stays on the picture, but the message belongs to the entry and must not come
    // back.
    window.results();
    verifyShows(*window.Picture1, {QStringLiteral("The first fraction must be the larger.")});
}

// Unlike the simplifying window, which carries its values from one sub-topic to the next, this one
// starts each sub-topic from its defaults. The number behind the field and the text on it are both
// checked, as one could be reset without the other.
void TestFractions::choosingASubTopicRestoresTheDefaults() {
    Fixture fixture;
    Fractions& window = fixture.open(2);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("7")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.Denominator1, std::int16_t{7});
    fixture.open(3);
    QCOMPARE(window.values.Denominator1, std::int16_t{5});
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("5"));
    // The decimal of sub-topic 0 is back to 1.25 although the drawings above overwrote it.
    fixture.open(0);
    // 1.25 has an exact binary form, so it compares without rounding.
    QCOMPARE(window.values.DecimalNumber, 1.25f);
}

void TestFractions::aWholeNumberBeyondSixteenBitsIsHeldToItsRangeInWords() {
    Fixture fixture;
    Fractions& window = fixture.open(4);
    {
        // Never dropped without a word: held to the largest whole number the field takes.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(
            QStringLiteral("Input range limited."), vb::vbOK,
            QStringLiteral("Your input value is out of range and has been restricted to 32767"));
        // 40000 is above 32767, the largest value of a 16-bit signed integer. Stored without the
        // limit it could wrap round to a negative denominator.
        QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("40000")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.values.Denominator2, std::int16_t{32767});
    // The label must show the limited value and not the 40000 that was typed, or picture and field
    // would disagree.
    QCOMPARE(window.InputLabel[3].Caption(), QStringLiteral("32767"));
}

// The multiplication's bars and strip stay on the picture, and no stroke of the key crosses
// the values beside it, at the ends of the whole-number fields too.
void TestFractions::theProductDrawingKeepsToThePicture_data() {
    // The list is empty for the starting values. Otherwise it holds all four fields in order,
    // since the entry loop takes the position in the list as the field's index.
    QTest::addColumn<QStringList>("entries"); // n1, d1, n2, d2
    QTest::newRow("defaults") << QStringList{};
    // 9/1 of each of two shaded cells makes 18 cells, while the bar of fifths has 5: the strip
    // needs more than three times the bar's length and must be fitted in.
    QTest::newRow("a strip longer than the bars") << QStringList{"2", "5", "9", "1"};
    QTest::newRow("n2 at its limit") << QStringList{"2", "5", "32767", "8"};
    // The numerators multiply to 1073676289, far beyond sixteen bits, although the second fraction
    // is exactly 1.
    QTest::newRow("every field at its limit") << QStringList{"32767", "1", "32767", "32767"};
    // 32767 whole bars, so the first fraction alone would run far past the right edge if it were
    // drawn to the usual scale.
    QTest::newRow("n1 at its limit") << QStringList{"32767", "1", "1", "8"};
}

void TestFractions::theProductDrawingKeepsToThePicture() {
    QFETCH(QStringList, entries);
    Fixture fixture;
    Fractions& window = fixture.open(4);
    for (int i = 0; i < entries.size(); ++i) {
        QVERIFY(vb::test::enterValue(window, i, entries[i]));
        vb::test::runPendingEvents();
    }
    const vb::PictureBox& picture = *window.Picture1;
    const QSizeF pixels(picture.width(), picture.height());
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        // Only the boxes are measured here. Strokes and texts are looked at together below.
        if (!std::holds_alternative<vb::BoxShape>(entry.shape))
            continue;
        const QRectF box = vb::pixelBounds(entry, pixels);
        // One pixel over the edge is allowed for rounding. The message gives the position reached
        // and the picture's width.
        QVERIFY2(
            box.right() <= pixels.width() + 1,
            qPrintable(
                QStringLiteral("a box reaches x %1 of %2").arg(box.right()).arg(pixels.width())));
    }
    // The labels are given without their values, because the values change from row to row.
    const QStringList crossings = korvane::test::linesThroughTexts(
        picture, {QStringLiteral("n1 = "), QStringLiteral("d1 = "), QStringLiteral("n2 = "),
                  QStringLiteral("d2 = ")});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(" | "))));
}

// The green of the product drawing is n2/d2 of every shaded cell, so that it stands for the
// product: 2/5 × 1/8 is an eighth of each of two cells (2/40 of the bar), not an eighth of one.
void TestFractions::theProductStripIsTheProduct_data() {
    // The expected figure counts cells, not parts of a bar. Since d1 cells make a bar, dividing it
    // by d1 gives the product: 0.25 / 5 = 0.05 = 2/40.
    QTest::addColumn<QStringList>("entries"); // n1, d1, n2, d2
    QTest::addColumn<double>("greenCells");   // n1 × n2/d2
    QTest::newRow("defaults") << QStringList{} << 2 * 1.0 / 8;
    // 3.75 cells of a bar of 6 are 0.625, which is 15/24.
    QTest::newRow("5/6 × 3/4") << QStringList{"5", "6", "3", "4"} << 5 * 3.0 / 4;
    QTest::newRow("a whole second fraction") << QStringList{"3", "7", "4", "4"} << 3.0;
    // 17.5 cells of a bar of 3 come to 5.83 bars, or 35/6, so the strips run on past the first
    // bar.
    QTest::newRow("more than a whole") << QStringList{"7", "3", "5", "2"} << 7 * 5.0 / 2;
}

// Measures the drawing instead of its texts. The widths of the green boxes are added up and
// divided by the width of one cell, which removes the scale: the result is the same however far
// the drawing was shrunk to fit.
void TestFractions::theProductStripIsTheProduct() {
    QFETCH(QStringList, entries);
    QFETCH(double, greenCells);
    Fixture fixture;
    Fractions& window = fixture.open(4);
    for (int i = 0; i < entries.size(); ++i) {
        QVERIFY(vb::test::enterValue(window, i, entries[i]));
        vb::test::runPendingEvents();
    }
    // The bars' cells are shaded magenta and yellow, the strips inside them green.
    constexpr vb::ColourValue GreenRgb = 0x008000;
    // Sum of the green widths, in the picture's own units. The strips may be drawn as one box or
    // as many, and the sum is the same.
    double green = 0;
    double greenTop = -1;
    // These point into the picture's draw list, so nothing may redraw the picture between this
    // loop and the next.
    std::vector<const vb::BoxShape*> others;
    for (const vb::DrawEntry& entry : window.Picture1->drawList().entries()) {
        const auto* box = std::get_if<vb::BoxShape>(&entry.shape);
        // Three conditions drop an entry: it is no box, it is only an outline, or it starts at x
        // 400 or beyond, where the key is.
        if (box == nullptr || !box->filledWithLineColour || box->corner1.x() >= 400)
            continue; // not a filled box of the bars (the key stands beside the values)
        if (box->colour == GreenRgb) {
            // The absolute value is taken because a box may be given with its corners in either
            // order.
            green += std::abs(box->corner2.x() - box->corner1.x());
            // Each green box overwrites the last one's top, so the strips are taken to lie at one
            // height.
            greenTop = box->corner1.y();
        } else {
            others.push_back(box);
        }
    }
    // A cell: the narrowest shaded box of the bars, a unit above the strips.
    double cell = 0;
    // The cell is measured in a second pass because the height of the strips is known only once
    // all the boxes have been read.
    for (const vb::BoxShape* box : others) {
        const double width = std::abs(box->corner2.x() - box->corner1.x());
        // A cell's top lies 1.28 above the top of the green, give or take 0.1 for rounding. Boxes
        // at other heights do not count, and cell == 0 stands for none found yet, so the first
        // match is taken whatever its width.
        if (std::abs(box->corner1.y() - (greenTop - 1.28)) < 0.1 && (cell == 0 || width < cell))
            cell = width;
    }
    // Guards the division below, and fails the test when no shaded box stands at the height of the
    // strips.
    QVERIFY(cell > 0);
    // A hundredth of a cell is close enough to tell a wrong strip from a right one: for the
    // starting values, green in one cell instead of two would give 0.125 and not 0.25.
    QVERIFY2(std::abs(green / cell - greenCells) < 0.01,
             qPrintable(QStringLiteral("%1 cells of green").arg(green / cell)));
}

void TestFractions::screenshots() {
    Fixture fixture;
    // Each open() restores the defaults, so the eight pictures show the starting values and do not
    // depend on the order they are taken in.
    for (int k = 0; k < 8; ++k) {
        Fractions& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("fractions_%1").arg(k)));
    }
}

// This test opens real windows and saves pictures of them, so it uses the project's own main and
// not the guiless one of the calculations test.
KORVANE_TEST_MAIN(TestFractions)
#include "tst_fractions.moc"
