// The mathematical rules window opened through the contents: "?" and the values' letters in
// place of the results, the results and the number line only in the drawing "Show
// calculations." makes, the zero divisor of the sign rules, the reciprocal left out for a zero
// n, the truth table from the stored values, the inequalities' range limit, the shared values
// of the sign rules and the inequalities, the tool tip, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/algebra/algebra_window_checks.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/algebra/MathematicalRules.h"

#include <QTest>
#include <cmath>

namespace {

// The six sub-topics take the positions 484 to 489.
constexpr int FirstPosition = 484; // sub-topic 0 of the mathematical rules topic
// The same tip is expected before and after the results are shown, so it is kept in one place.
const QString ResultTip = QStringLiteral("Click Calculations tool bar button for result.");

struct Fixture : korvane::test::TopicFixture<MathematicalRules> {
    MathematicalRules& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// The x of the vertical marker lines of the number line that go down to y 175.
QList<double> markerLines(const vb::PictureBox& picture) {
    QList<double> xs;
    for (const vb::LineShape& line : picture.drawList().lines()) {
        if (line.from.x() == line.to.x() &&
            std::abs(line.to.y() - 175 * double{TopicWindow::DrawingYScale}) < 0.01)
            xs.append(line.from.x());
    }
    return xs;
}

} // namespace

// The tests follow one cycle: a page drawn without results, showCalculations() to draw it with
// them, and any later redraw, which drops them again. For that reason a result is checked straight
// after showCalculations(), with no entry or resize in between.
class TestMathematicalRulesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resultsOnlyWithCalculations_data();
    void resultsOnlyWithCalculations();
    void signRulesRefuseAZeroDivisor();
    void zeroHasNoReciprocal();
    void truthTableAndNumberLine();
    void inequalitiesAreLimited();
    void sharedValuesAndLaterRedraws();
    void screenshots();
    void identityTextsStateTheLaws();
    void fieldsShowTheFiguresEntered_data();
    void fieldsShowTheFiguresEntered();
    void closeValuesKeepTheirLabelsClear();
};

// Each row gives the fields and the texts on the page before the results, then the texts that may
// appear only once the results are asked for. The values are those the window starts with.
void TestMathematicalRulesWindow::resultsOnlyWithCalculations_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("placeholders");
    QTest::addColumn<QStringList>("results");

    // 25 × (-30) = -750 and 25 ÷ (-30) = -0.83. Before that a "?" stands in the place of each
    // result.
    QTest::newRow("sign rules") << 0 << "MATHEMATICAL RULES: Sign Rules"
                                << QStringList{"25", "(-30)"}
                                << QStringList{"25 × (-30) =", "25 ÷ (-30) =", "?"}
                                << QStringList{"(-750)", "(-0.83)"};
    QTest::newRow("identity addition")
        << 1 << "MATHEMATICAL RULES: Identity Law for Addition" << QStringList{"86.20"}
        << QStringList{"86.20 + 0", "0 + 86.20", "= x"} << QStringList{"= 86.20"};
    QTest::newRow("identity multiplication")
        << 2 << "MATHEMATICAL RULES: Identity Multiplication Law" << QStringList{"(-256.35)"}
        << QStringList{"(-256.35) × 1", "1 × (-256.35)", "= n"} << QStringList{"= (-256.35)"};
    QTest::newRow("inverse addition")
        << 3 << "MATHEMATICAL RULES: Inverse Addition" << QStringList{"86.20"}
        << QStringList{"86.20 + (-86.20)", "(-86.20) + 86.20", "= ?"} << QStringList{"= 0"};
    // 1 / (-256.35) is about -0.0039, so the reciprocal needs more than two decimals; with two it
    // would read as zero.
    QTest::newRow("inverse multiplication")
        << 4 << "MATHEMATICAL RULES: Inverse Multiplication" << QStringList{"(-256.35)"}
        << QStringList{"(-256.35) ×", "= ?"}
        << QStringList{"Reciprocal of n = (-0.00390)", "(-256.35) × (-0.00390) = 1"};
    // The inequalities are judged on the first page already. What waits for the calculations is
    // the number line with its scale and its two value labels.
    QTest::newRow("inequalities") << 5 << "MATHEMATICAL RULES: Inequalities"
                                  << QStringList{"25", "(-30)"}
                                  << QStringList{"25 > (-30) is TRUE", "25 <= (-30) is FALSE",
                                                 "Select calculations to show the 'number line'."}
                                  << QStringList{"Number Line.", "v1 = 25", "v2 = (-30)",
                                                 "(-100)",       "0",       "100"};
}

void TestMathematicalRulesWindow::resultsOnlyWithCalculations() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, placeholders);
    QFETCH(QStringList, results);

    Fixture fixture;
    MathematicalRules& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(ToolbarMask[MathematicalRules::FormNumber], 15);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    // The field after the last expected one must be hidden, so a sub-topic with one value does not
    // show a second field.
    QVERIFY(!window.InputLabel[static_cast<int>(fields.size())].Visible());
    QCOMPARE(window.Picture1->ToolTipText(), ResultTip);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, placeholders);
    // Without this check a page that gave the results away from the start would still pass the
    // comparison further down.
    for (const QString& result : results)
        QVERIFY2(!printedTexts(*window.Picture1).contains(result), qPrintable(result));
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty());

    algebra_test::showCalculations();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, results);
    // All four placeholder forms are tried on each sub-topic, so a row need not say which one it
    // uses. The match is with a whole text, so a "?" inside a longer sentence would not count.
    for (const char* placeholder : {"?", "= ?", "= x", "= n"})
        QVERIFY2(!printedTexts(*window.Picture1).contains(QLatin1String(placeholder)), placeholder);
    QCOMPARE(window.Picture1->ToolTipText(), ResultTip);
    // The request is used up by the drawing that shows the results, so the next redraw comes
    // without them. sharedValuesAndLaterRedraws() checks that effect on the page. The cast gives
    // both sides the same type, as QCOMPARE requires.
    QCOMPARE(AlgebraCalcs, std::int16_t{0});
}

// A zero divisor is refused: the quotient in force stays, never the product standing in.
void TestMathematicalRulesWindow::signRulesRefuseAZeroDivisor() {
    Fixture fixture;
    MathematicalRules& window = fixture.open(0);
    vb::test::MessageBoxResponder boxes;
    // Announced before the entry, because the message box comes up while the entry is being
    // confirmed.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must not be 0"));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The stored divisor is compared as well as the page, since a zero kept there would show up at
    // the next calculation.
    QCOMPARE(window.values.NumberB, -30.0f);
    algebra_test::showCalculations();
    const QStringList texts = printedTexts(*window.Picture1);
    // The result is drawn as the text right after its own line, so it is looked up by position.
    // Looking for "(-0.83)" anywhere on the page would not show that it stands beside the quotient
    // and not beside the product.
    const qsizetype quotientLine = texts.indexOf(QStringLiteral("25 ÷ (-30) ="));
    QVERIFY2(quotientLine >= 0, qPrintable(texts.join('|')));
    // value() returns an empty string when there is no following text, so the comparison fails in
    // the normal way where indexing would go out of bounds.
    QCOMPARE(texts.value(quotientLine + 1), QStringLiteral("(-0.83)"));
}

// 0 has no reciprocal, so 0 × 1/0 = 1 would be false: the entry is refused.
void TestMathematicalRulesWindow::zeroHasNoReciprocal() {
    Fixture fixture;
    MathematicalRules& window = fixture.open(4);
    // Remembered and not written out, so the test holds for whatever non-zero n the window starts
    // with.
    const float n = window.values.ValueN;
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must not be 0"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.values.ValueN, n);
    algebra_test::showCalculations();
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("0 ×")));
    // The text goes on with the number, as in "Reciprocal of n = (-0.00390)", so it is searched
    // for as part of the printed line and not as a whole entry of printedTexts().
    QVERIFY(printedLine(*window.Picture1).contains(QStringLiteral("Reciprocal of n")));
}

void TestMathematicalRulesWindow::truthTableAndNumberLine() {
    Fixture fixture;
    MathematicalRules& window = fixture.open(5);
    // The judgements alone draw no markers; they come with the number line.
    QVERIFY(markerLines(*window.Picture1).isEmpty());
    algebra_test::showCalculations();
    // On this scale 0 is at 328 and one unit is 3 wide, so 25 lies at 328 + 75 = 403 and -30 at
    // 328 - 90 = 238.
    QCOMPARE(markerLines(*window.Picture1), (QList<double>{403, 238}));
    // The labels start left of the points they name: 380 for the marker at 403, and 325 for the
    // zero at 328.
    QCOMPARE(algebra_test::placeOf(*window.Picture1, QStringLiteral("v1 = 25")).x(), 380.0);
    QCOMPARE(algebra_test::placeOf(*window.Picture1, QStringLiteral("0")).x(), 325.0);

    // Values that two decimals would show alike are shown with the decimals that tell them
    // apart.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1.001")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1.004")));
    vb::test::runPendingEvents();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"Value v1 = 1.001", "Value v2 = 1.004",
                                      "1.001 < 1.004 is TRUE", "1.001 > 1.004 is FALSE",
                                      "1.001 <= 1.004 is TRUE", "1.001 >= 1.004 is FALSE"}));
    // Entering the values has redrawn the page, and that redraw leaves the number line out until
    // it is asked for again.
    QVERIFY(markerLines(*window.Picture1).isEmpty());
}

void TestMathematicalRulesWindow::inequalitiesAreLimited() {
    Fixture fixture;
    MathematicalRules& window = fixture.open(5);
    // 150 lies beyond the end of the scale, so it is brought back to 100. The field, the stored
    // value and the marker are each checked, as they could disagree.
    QVERIFY(
        korvane::test::enterLimitedValue(window, 0, QStringLiteral("150"), QStringLiteral("100")));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100"));
    QCOMPARE(window.values.NumberA, 100.0f);
    algebra_test::showCalculations();
    // 328 + 3 × 100 = 628, the right end of the scale. value(0) gives 0 for an empty list, so a
    // missing marker fails the comparison and does not crash the test.
    QCOMPARE(markerLines(*window.Picture1).value(0), 628.0);
    // The sign rules take any value.
    fixture.open(0);
    // The entry goes into the same NumberA that was limited a moment ago, so the limit has to
    // depend on the sub-topic and not on the value.
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("500"), QString()));
    QCOMPARE(window.values.NumberA, 500.0f);
}

// a and b of the sign rules are v1 and v2 of the inequalities; the worked results go with
// the next redraw of any kind.
void TestMathematicalRulesWindow::sharedValuesAndLaterRedraws() {
    Fixture fixture;
    MathematicalRules& window = fixture.open(0);
    // The value has to be entered in the sign rules, because the inequalities would limit 500 to
    // 100.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("500")));
    vb::test::runPendingEvents();
    fixture.open(5);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("500"));
    algebra_test::showCalculations();
    // Beyond the number line, not limited: its marker stands outside the scale.
    QCOMPARE(markerLines(*window.Picture1).value(0), 1828.0);
    // The resize stands for any redraw that was not asked to calculate: the markers drawn a moment
    // ago must be gone.
    algebra_test::resizeBy(window, 700);
    QVERIFY(markerLines(*window.Picture1).isEmpty());

    fixture.open(3);
    // The negative number is entered step by step: open the entry, type 5, turn the sign with the
    // keypad's "-", then confirm. The page must show -5 in brackets and its inverse as a plain 5.
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    vb::test::typeKeys(QStringLiteral("5"));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"(-5) + 5", "5 + (-5)", "= ?"}));
    // Takes back the earlier widening by 700. It comes before the calculations, because a resize
    // after them would remove the results that are counted next.
    algebra_test::resizeBy(window, -700);
    algebra_test::showCalculations();
    // Both orders of the sum, x + (-x) and (-x) + x, have their own "= 0", so a single one would
    // mean that a line lost its result.
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("= 0")), 2);
}

void TestMathematicalRulesWindow::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 6; ++k) {
        MathematicalRules& window = fixture.open(k);
        // The plain page has to be saved first, since the picture below is taken with the results
        // drawn. The six sub-topics give two pictures each.
        QVERIFY(saveScreenshot(window, QStringLiteral("mathematical_rules_%1").arg(k)));
        algebra_test::showCalculations();
        QVERIFY(
            saveScreenshot(window, QStringLiteral("mathematical_rules_%1_calculations").arg(k)));
    }
}

// The identity is 0, which leaves the other value unchanged; x is a value and -x its inverse.
void TestMathematicalRulesWindow::identityTextsStateTheLaws() {
    Fixture fixture;
    MathematicalRules& window = fixture.open(1);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"An identity leaves other elements unchanged",
                                      "when combined with them.", "Identity = 0"}));
    fixture.open(3);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"Value x = 86.20", "The value x will be cancelled when",
                                      "added to its inverse (-x)."}));
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Value x"));
    // Searches the joined text, so the wrong term is found even in the middle of a longer
    // sentence.
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("identity x")));
}

void TestMathematicalRulesWindow::fieldsShowTheFiguresEntered_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("shown");
    // 1 / 0.0025 = 400, so the product is exactly 1. If the value were rounded to 0.002 or 0.003
    // first, the reciprocal would not be 400.
    QTest::newRow("a reciprocal of 0.0025")
        << 4 << 0 << "0.0025" << QStringList{"Value n = 0.0025", "0.0025 × 400 = 1"};
    QTest::newRow("v1 of 1.001") << 5 << 0 << "1.001" << QStringList{"Value v1 = 1.001"};
    // The opposite case: a value with fewer than two decimals is filled up, so 4.5 reads 4.50.
    QTest::newRow("a value of two decimals keeps them")
        << 1 << 0 << "4.5" << QStringList{"Real number x = 4.50"};
}

// A field and the page show a value with the figures it was entered with, not rounded to two
// decimals (0.0025 read 0.002, while the page worked 0.0025).
void TestMathematicalRulesWindow::fieldsShowTheFiguresEntered() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QStringList, shown);
    Fixture fixture;
    MathematicalRules& window = fixture.open(subTopic);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    // The row with the reciprocal expects a worked result, so the calculations are drawn for each
    // row; the value lines of the other rows are on that page as well.
    algebra_test::showCalculations();
    const QString field = window.InputLabel[index].Caption();
    // The field may add one closing zero, as in 4.50 for 4.5, but it may not drop or round a digit
    // that was entered.
    QVERIFY2(field == entry || field == entry + QStringLiteral("0"), qPrintable(field));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, shown);
}

// Two close values on the number line: v1's marker does not strike through v2's label.
void TestMathematicalRulesWindow::closeValuesKeepTheirLabelsClear() {
    Fixture fixture;
    MathematicalRules& window = fixture.open(5);
    // At 3 units for each 1, these values lie 0.003 × 3 = 0.009 apart, so the two markers
    // practically coincide and labels placed by value alone would collide.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1.001")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1.004")));
    vb::test::runPendingEvents();
    algebra_test::showCalculations();
    // Gives the lines that run through a text starting with "v1 = " or "v2 = ". The list must be
    // empty, and a failure names the crossings it found.
    const QStringList crossings = korvane::test::linesThroughTexts(
        *window.Picture1, {QStringLiteral("v1 = "), QStringLiteral("v2 = ")});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
    // Clear of the lines is not enough: the two labels must also not cover each other.
    QVERIFY(korvane::test::textsApart(*window.Picture1, QStringLiteral("v1 = 1.001"),
                                      QStringLiteral("v2 = 1.004")));
}

KORVANE_TEST_MAIN(TestMathematicalRulesWindow)
#include "tst_mathematical_rules_window.moc"
