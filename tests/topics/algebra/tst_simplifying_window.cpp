// The simplifying window opened through the contents: each sub-topic's value fields, steps
// and result line, the worked lines only in the drawing "Show calculations." makes (also
// when the set-up resizes a window the user had resized), the values shared by all six
// sub-topics, negative, fractional and zero values, the rules panel, and screenshots of every
// sub-topic.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/algebra/algebra_window_checks.h"
#include "topics/algebra/Simplifying.h"

#include <QTest>

namespace {

// Drives the simplifying window as a user would and judges it by the texts its picture has
// printed. The tests go through the fixture: open a sub-topic, type values into the entry dialog,
// run the pending events so that the redraw takes place, then read Picture1. The worked lines need
// a further step, algebra_test::showCalculations(), and the next redraw drops them again. The
// expected numbers all follow from the starting values a = 5, b = 7 and c = 3 unless a test enters
// others.
constexpr int FirstPosition = 497; // sub-topic 0 of the simplifying topic
const QString RulesHeading = QStringLiteral("Rules for removing brackets.");

struct Fixture : korvane::test::TopicFixture<Simplifying> {
    // Sub-topics 0 to 5 stand one after another in the contents, so they open at positions 497 to
    // 502. A new entry ahead of them in the contents moves FirstPosition.
    Simplifying& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot named like a test with _data added fills that test's table, and the test then runs
// once per row.
class TestSimplifyingWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopics_data();
    void subTopics();
    void workedLinesOnlyWithCalculations();
    void valuesSharedBySubTopics();
    void negativeFractionalAndZeroValues();
    void longValuesKeepTheLegendApart_data();
    void longValuesKeepTheLegendApart();
    void longWorkedLinesStayOnThePicture_data();
    void longWorkedLinesStayOnThePicture();
    void screenshots();
};

// The column "always" holds lines that stand in both drawings, "worked" those that may appear only
// after the calculations are asked for. Neither list has to be complete: a line printed but not
// listed fails nothing.
void TestSimplifyingWindow::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("always");
    QTest::addColumn<QStringList>("worked");
    QTest::addColumn<bool>("rulesPanel");

    // With a = 5 and c = 3 the brackets give 8 × 5 × 8 + 15 × 2 = 320 + 30 = 350, and the
    // multiplied-out form agrees: 200 + 195 - 45 = 350.
    QTest::newRow("removing brackets 1")
        << 0 << "SIMPLIFYING: Removing Brackets 8a(a + c) + 5c(a - c)"
        << QStringList{"Variable a", "Variable c"}
        << QStringList{"a = 5", "c = 3", "8a(a + c) + 5c(a - c)", "= 8a² + 13ca - 5c²", "= 350"}
        << QStringList{"= 8 × 5 × (5 + 3) + 5 × 3 × (5 - 3)",
                       "= 8 × 5 × 5 + 8 × 5 × 3 + 5 × 3 × 5 - 5 × 3 × 3",
                       "= 8 × 5 × 5 + 13 × 3 × 5 - 5 × 3 × 3"}
        << true;
    // 49 × (-2) - 20 × 2 = -98 - 40 = -138. A negative result is printed in brackets, so the
    // expected text is "= (-138)".
    QTest::newRow("removing brackets 2")
        << 1 << "SIMPLIFYING: Removing Brackets 7b(a - b) - 4a(b - a)"
        << QStringList{"Variable a", "Variable b"}
        << QStringList{"a = 5", "b = 7", "= 3ab - 7b² + 4a²", "= (-138)"}
        << QStringList{"= 7 × 7 × (5 - 7) - 4 × 5 × (7 - 5)", "= 3 × 5 × 7 - 7 × 7 × 7 + 4 × 5 × 5"}
        << true;
    // (9 + 3) × (12 - 2) = 120. This sub-topic refers back to the previous one for the rules,
    // which is why its rulesPanel is false although it removes brackets too.
    QTest::newRow("removing brackets 3")
        << 2 << "SIMPLIFYING: Removing Brackets (3c + 3) × (4c - 2)" << QStringList{"Variable c"}
        << QStringList{"c = 3", "= 12c² + 6c - 6", "= 120",
                       "See previous topic 'rules for removing brackets'"}
        << QStringList{"= (3 × 3 + 3) × (4 × 3 - 2)", "= 12 × 3 × 3 + 6 × 3 - 6"} << false;
    QTest::newRow("factorising 1")
        << 3 << "SIMPLIFYING: Factorising 5a - 5b" << QStringList{"Variable a", "Variable b"}
        << QStringList{"5a - 5b", "= 5 × (a - b)", "= (-10)"}
        << QStringList{"= (5 × 5) - (5 × 7)", "= 5 × (5 - 7)"} << false;
    QTest::newRow("factorising 2")
        << 4 << "SIMPLIFYING: Factorising 3a + 9b" << QStringList{"Variable a", "Variable b"}
        << QStringList{"3a + 9b", "= 3(a + 3b)", "= 78"}
        << QStringList{"= 3 × 5 + 9 × 7", "= 3 × (5 + 3 × 7)", "3 is a factor of both 3 and 9."}
        << false;
    // The one row with three value buttons: 10 + 28 - 24 = 14, and from the factorised form 2 × (5
    // + 14 - 12) = 14.
    QTest::newRow("factorising 3")
        << 5 << "SIMPLIFYING: Factorising 2a + 4b - 8c"
        << QStringList{"Variable a", "Variable b", "Variable c"}
        << QStringList{"a = 5", "b = 7", "c = 3", "= 2(a + 2b - 4c)", "= 14"}
        << QStringList{"= 2 × 5 + 4 × 7 - 8 × 3", "= 2 × (5 + 2 × 7 - 4 × 3)",
                       "2 is a factor of 2, 4 and 8."}
        << false;
}

// Checks each sub-topic twice, as first drawn and again after the calculations are shown, so that
// a worked line printed too early is caught as well as one that is missing.
void TestSimplifyingWindow::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, always);
    QFETCH(QStringList, worked);
    QFETCH(bool, rulesPanel);

    Fixture fixture;
    Simplifying& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    // Not a column of the table: the mask must be the same for all six sub-topics.
    QCOMPARE(ToolbarMask[Simplifying::FormNumber], 15);
    for (int i = 0; i < buttons.size(); ++i) {
        QVERIFY(window.SelectButton[i].Visible());
        QCOMPARE(window.SelectButton[i].Caption(), buttons[i]);
    }
    // The button after the last expected one must be hidden, which shows that the sub-topic offers
    // no more values than the row lists.
    QVERIFY(!window.SelectButton[static_cast<int>(buttons.size())].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Equation Editor"));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, always);
    // Each worked line is compared with whole printed texts, so a listed line must match to the
    // last character. The check has to come before showCalculations(), which prints these very
    // lines.
    for (const QString& line : worked)
        QVERIFY2(!printedTexts(*window.Picture1).contains(line), qPrintable(line));
    QCOMPARE(printedTexts(*window.Picture1).contains(RulesHeading), rulesPanel);

    algebra_test::showCalculations();
    // The calculations add to the drawing and replace nothing: the lines of "always" must still be
    // there beside the worked ones, and the rules panel must be as it was.
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, always + worked);
    QCOMPARE(printedTexts(*window.Picture1).contains(RulesHeading), rulesPanel);
    window.TheoryButton();
    QVERIFY(!TopicNotes2.isEmpty());
    // The fourth notes text is filled for the three bracket sub-topics, 0 to 2, and empty for the
    // factorising ones, 3 to 5.
    QCOMPARE(TopicNotes4.isEmpty(), subTopic >= 3);
}

void TestSimplifyingWindow::workedLinesOnlyWithCalculations() {
    Fixture fixture;
    Simplifying& window = fixture.open(0);
    const QString firstWorked = QStringLiteral("= 8 × 5 × (5 + 3) + 5 × 3 × (5 - 3)");
    algebra_test::showCalculations();
    QVERIFY(printedTexts(*window.Picture1).contains(firstWorked));
    // The request is used up by the drawing it causes. Were the flag still set here, the resize
    // below would print the worked lines again.
    QCOMPARE(AlgebraCalcs, std::int16_t{0});
    algebra_test::resizeBy(window, 800);
    QVERIFY(!printedTexts(*window.Picture1).contains(firstWorked));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 350")));

    // Pressed after the user's own resize: the set-up's resize redraws first.
    algebra_test::showCalculations();
    QVERIFY(printedTexts(*window.Picture1).contains(firstWorked));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2")));
    vb::test::runPendingEvents();
    // A new value redraws without calculations. With a = 2 the first worked line would begin "= 8
    // × 2 × (2 + 3)", so its opening is enough to show that none was printed.
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("= 8 × 2")));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("a = 2")));
}

// A value entered in one sub-topic must reach the others that use the same letter. The reference
// from the first open is read again after the later ones, so the test relies on the topic keeping
// one window.
void TestSimplifyingWindow::valuesSharedBySubTopics() {
    Fixture fixture;
    Simplifying& window = fixture.open(2);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("4")));
    vb::test::runPendingEvents();
    // c = 4 gives (12 + 3) × (16 - 2) = 15 × 14 = 210.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 210")));
    fixture.open(0);
    // a is still 5, so 8 × 5 × 9 + 20 × 1 = 380. The list stands in its own parentheses because
    // the preprocessor would otherwise split the macro's arguments at the comma between the
    // braces.
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"c = 4", "= 380"}));
    // c has field 0 in sub-topic 2 but field 1 here, after a: the value follows the letter and not
    // the field's index.
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("4"));
    fixture.open(5);
    // 2 × 5 + 4 × 7 - 8 × 4 = 10 + 28 - 32 = 6.
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"c = 4", "= 6"}));
}

void TestSimplifyingWindow::negativeFractionalAndZeroValues() {
    Fixture fixture;
    Simplifying& window = fixture.open(3);
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    // The digits come first and the keypad's minus then turns the entry negative, so 2 becomes -2.
    vb::test::typeKeys(QStringLiteral("2"));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    algebra_test::showCalculations();
    // 5 × (-2 - 7) = -45. The negative value is bracketed inside the worked line too, where a bare
    // minus would stand next to another sign.
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"a = (-2)", "= 5 × ((-2) - 7)", "= (-45)"}));

    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2.5")));
    vb::test::runPendingEvents();
    // 12.5 - 35 = -22.5. A value with a fraction is written to two decimals here, while whole
    // values such as 0 below have none.
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"a = 2.50", "= (-22.50)"}));

    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    // Zero is a value like any other and must not be taken for an empty entry: 0 - 35 = -35.
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"a = 0", "= (-35)"}));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("0"));
}

// Values printed with all their figures: each legend entry still stands clear of the next.
void TestSimplifyingWindow::longValuesKeepTheLegendApart_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("legend");
    // Thirty digits, printed in exponent form as 1.234568E+29. The small value has 28 zeros after
    // the point and so reads 1.234568E-29.
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("a huge before c")
        << 0 << QStringList{huge, QStringLiteral("3")} << QStringList{"a = 1.234568E+29", "c = 3"};
    QTest::newRow("a tiny before b")
        << 1 << QStringList{tiny, QStringLiteral("7")} << QStringList{"a = 1.234568E-29", "b = 7"};
    QTest::newRow("three long values")
        << 5 << QStringList{huge, tiny, huge}
        << QStringList{"a = 1.234568E+29", "b = 1.234568E-29", "c = 1.234568E+29"};
}

void TestSimplifyingWindow::longValuesKeepTheLegendApart() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, legend);
    Fixture fixture;
    Simplifying& window = fixture.open(subTopic);
    for (int k = 0; k < entries.size(); ++k)
        QVERIFY(vb::test::enterValue(window, k, entries[k]));
    vb::test::runPendingEvents();
    // Compares each entry with its right-hand neighbour, so three legend texts give two
    // comparisons. The bound k + 1 keeps the last index inside the list.
    for (int k = 0; k + 1 < legend.size(); ++k)
        QVERIFY2(korvane::test::textsApart(*window.Picture1, legend[k], legend[k + 1]),
                 qPrintable(legend[k] + QStringLiteral(" meets ") + legend[k + 1]));
}

// Values printed with many figures make the worked lines longer than the room right of their
// steps: each is set smaller or broken in two before a term, and every line stays on the
// picture, clear of the others, with all its terms.
void TestSimplifyingWindow::longWorkedLinesStayOnThePicture_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("term"); // a term of the longest line, the last or near it
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("-0.0000000000000000000000000000123456789");
    // Both values keep their three decimals in the worked line, so the term looked for is written
    // with 98.765 and not with a rounded value.
    QTest::newRow("decimals typed by the learner")
        << 0 << QStringList{QStringLiteral("-12.345"), QStringLiteral("98.765")}
        << "- 5 × 98.765 × 98.765";
    QTest::newRow("a huge, c tiny")
        << 0 << QStringList{huge, tiny} << "- 5 × (-1.234568E-29) × (-1.234568E-29)";
    QTest::newRow("c tiny, the most steps")
        << 2 << QStringList{tiny} << "+ (4 × (-1.234568E-29) × 3) - 6";
    // Both values are negative, so every factor taken from them carries brackets, which lengthens
    // the line further. The 4a² at its end is written out as 4 × a × a.
    QTest::newRow("a huge and negative, b tiny")
        << 1 << QStringList{u'-' + huge, tiny} << "+ 4 × (-1.234568E+29) × (-1.234568E+29)";
}

void TestSimplifyingWindow::longWorkedLinesStayOnThePicture() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QString, term);
    Fixture fixture;
    Simplifying& window = fixture.open(subTopic);
    for (int k = 0; k < entries.size(); ++k) {
        // enterValue() serves for the entries without a sign. A negative one goes through the
        // dialog by hand: open it, type the digits without the sign, press the keypad's minus,
        // confirm.
        if (!entries[k].startsWith(u'-')) {
            QVERIFY(vb::test::enterValue(window, k, entries[k]));
            continue;
        }
        QVERIFY(vb::test::clickValueButton(window, k) != nullptr);
        vb::test::typeKeys(entries[k].mid(1));
        QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
        QVERIFY(vb::test::confirm());
    }
    vb::test::runPendingEvents();
    algebra_test::showCalculations();
    // The term is only part of a printed line, so it is looked for in printedLine(). Finding it
    // shows that the end of the line was not cut off to make it fit.
    QVERIFY2(printedLine(*window.Picture1).contains(term),
             qPrintable(printedTexts(*window.Picture1).join(" | ")));
    // Both helpers return the offending texts or shapes, so an empty list passes and a failure
    // names what is wrong.
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(" | ")));
}

void TestSimplifyingWindow::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 6; ++k) {
        Simplifying& window = fixture.open(k);
        // The plain picture has to be taken before the calculations are shown. Two per sub-topic
        // make twelve in all.
        QVERIFY(saveScreenshot(window, QStringLiteral("simplifying_%1").arg(k)));
        algebra_test::showCalculations();
        QVERIFY(saveScreenshot(window, QStringLiteral("simplifying_%1_calculations").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestSimplifyingWindow)
#include "tst_simplifying_window.moc"
