// The second algebra window opened through the contents: each example's result on the
// picture and in the calculations picture, negative and fractional values, the calculations'
// division worked from the values as shown, a zero divisor leaving the result out, the
// defaults back at every set-up, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/algebra/algebra_window_checks.h"
#include "topics/algebra/Algebra2.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>

namespace {

constexpr int FirstPosition = 479; // sub-topic 0 of the second algebra topic

struct Fixture : korvane::test::TopicFixture<Algebra2> {
    Algebra2& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

void enter(Algebra2& window, int index, const QString& entry) {
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
}

} // namespace

class TestAlgebra2Window : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopics_data();
    void subTopics();
    void negativeValue();
    void divisionFromShownValues();
    void aZeroFactorLeavesTheDivisionUndefined_data();
    void aZeroFactorLeavesTheDivisionUndefined();
    void furtherDivisionRowsAreEven();
    void defaultsBackAtEverySetUp();
    void screenshots();
};

void TestAlgebra2Window::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    QTest::newRow("multiplication")
        << 0 << "ALGEBRA 2: Algebra Multiplication" << QStringList{"2", "4", "6"}
        << QStringList{"Variable a = 2", "Variable c = 6", "8a × 4b × (-2c)", "= (-3072)"}
        << QStringList{"= (8 × 2) × (4 × 4) × (-2 × 6)", "= -64 × 2 × 4 × 6", "= (-3072)"};
    QTest::newRow("division") << 1 << "ALGEBRA 2: Algebra Division" << QStringList{"2", "4", "6"}
                              << QStringList{"2a²b²c", "abc", "= 2ab", "= 16"}
                              << QStringList{"2 × (2 × 2) × (4 × 4) × 6", "2 × 4 × 6",
                                             "= 2 × 2 × 4", "= 16"};
    QTest::newRow("multiplication and division")
        << 2 << "ALGEBRA 2: Algebra Multiplication and Division" << QStringList{"2", "4", "6"}
        << QStringList{"18 × a × a", "9 × a²", "= 3.60"}
        << QStringList{"3 × 2 × 4", "18 × 2 × 2", "9 × 2²", "= 3.60"};
    QTest::newRow("further division")
        << 3 << "ALGEBRA 2: Further Algebra Division" << QStringList{"2", "4"}
        << QStringList{"4a²b", "9(ab)²", "÷", "= 0.11"}
        << QStringList{"4 × (2 × 2) × 4", "9 × ((2 × 4) × (2 × 4))", "9 × 2 × 4", "= 0.11"};
}

void TestAlgebra2Window::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    Fixture fixture;
    Algebra2& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(ToolbarMask[Algebra2::FormNumber], 15);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    QVERIFY(!window.SelectButton[static_cast<int>(fields.size())].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Equation Editor"));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, picture);
    ALGEBRA_VERIFY_SHOWS(*window.Calcbox, calculations);
    window.TheoryButton();
    QVERIFY(!TopicNotes3.isEmpty());
}

void TestAlgebra2Window::negativeValue() {
    Fixture fixture;
    Algebra2& window = fixture.open(0);
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    vb::test::typeKeys(QStringLiteral("3"));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    ALGEBRA_VERIFY_SHOWS(*window.Calcbox,
                         (QStringList{"= (8 × (-3)) × (4 × 4) × (-2 × 6)", "= 4608"}));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"Variable a = (-3)", "= 4608"}));

    // The bracketed text reads back as the negative number it stands for.
    fixture.open(1);
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    vb::test::typeKeys(QStringLiteral("3"));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    ALGEBRA_VERIFY_SHOWS(*window.Calcbox, (QStringList{"= 2 × (-3) × 4", "= (-24)"}));
}

void TestAlgebra2Window::divisionFromShownValues() {
    Fixture fixture;
    Algebra2& window = fixture.open(1);
    // The value shows with the figures it was entered with, and the last line works from it.
    enter(window, 0, QStringLiteral("2.345"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("2.345"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 18.76")));
    QVERIFY(printedTexts(*window.Calcbox).contains(QStringLiteral("= 2 × 2.345 × 4")));
    QVERIFY(printedTexts(*window.Calcbox).contains(QStringLiteral("= 18.76")));

    fixture.open(3);
    enter(window, 0, QStringLiteral("8"));
    enter(window, 1, QStringLiteral("2"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 0.056")));
    QVERIFY(printedTexts(*window.Calcbox).contains(QStringLiteral("= 0.056")));
}

// A zero factor divides by 0 in the first worked line: the line says "undefined" and stops,
// and the picture's result is "undefined" too, never a number.
void TestAlgebra2Window::aZeroFactorLeavesTheDivisionUndefined_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("laterLine"); // a calculation line after the first
    QTest::newRow("division, c of 0") << 1 << 2 << "= 2 × 2 × 4";
    QTest::newRow("both, a of 0") << 2 << 0 << "9 × 0²";
    QTest::newRow("further division, a of 0") << 3 << 0 << "9 × 0 × 4";
    QTest::newRow("further division, b of 0") << 3 << 1 << "9 × 2 × 0";
}

void TestAlgebra2Window::aZeroFactorLeavesTheDivisionUndefined() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, laterLine);
    Fixture fixture;
    Algebra2& window = fixture.open(subTopic);
    enter(window, index, QStringLiteral("0"));
    QVERIFY2(printedLine(*window.Calcbox).contains(QStringLiteral("undefined")),
             qPrintable(printedLine(*window.Calcbox)));
    QVERIFY2(!printedLine(*window.Calcbox).contains(laterLine),
             qPrintable(printedLine(*window.Calcbox)));
    QVERIFY2(printedLine(*window.Picture1).contains(QStringLiteral("= undefined")),
             qPrintable(printedLine(*window.Picture1)));
    // No worked value follows: the only "=" steps of the calculations are the first line's.
    for (const QString& text : printedTexts(*window.Calcbox))
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("^= ?-?[0-9(]"))),
                 qPrintable(text));
}

// The rows of the further division stand evenly apart, each note level with its row.
void TestAlgebra2Window::furtherDivisionRowsAreEven() {
    Fixture fixture;
    Algebra2& window = fixture.open(3);
    const vb::PictureBox& picture = *window.Picture1;
    // Each row's division sign stands on its middle line, whatever the heights of its terms.
    QList<double> rows;
    for (const vb::TextShape& shape : picture.drawList().texts())
        if (shape.text == QStringLiteral("÷"))
            rows.append(shape.topLeft.y());
    QCOMPARE(rows.size(), 5);
    // Two gaps may differ by the rounding of each to whole pixels; rows pushed apart one by one
    // stood 47 and 52 apart.
    for (int k = 2; k < rows.size(); ++k)
        QVERIFY2(
            std::abs((rows[k] - rows[k - 1]) - (rows[k - 1] - rows[k - 2])) < 2,
            qPrintable(QStringLiteral("%1 %2 %3").arg(rows[k - 2]).arg(rows[k - 1]).arg(rows[k])));
    // A note stands level with its row's fractions, not with the gap between two rows.
    const double note = algebra_test::placeOf(picture, QStringLiteral("Expand equation.")).y();
    const double label =
        algebra_test::placeOf(picture, QStringLiteral("Simplify by cancelling.")).y();
    QVERIFY2(std::abs((label - note) - (rows[2] - rows[1])) < 2,
             qPrintable(QStringLiteral("%1 %2").arg(note).arg(label)));
}

void TestAlgebra2Window::defaultsBackAtEverySetUp() {
    Fixture fixture;
    Algebra2& window = fixture.open(2);
    enter(window, 0, QStringLiteral("3"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 8.10")));
    algebra_test::resizeBy(window, 600);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 8.10")));
    fixture.open(2);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 3.60")));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("2"));
}

void TestAlgebra2Window::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 4; ++k) {
        Algebra2& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("algebra2_%1").arg(k)));
        QVERIFY(saveScreenshot(*window.Calcbox, QStringLiteral("algebra2_%1_calcbox").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestAlgebra2Window)
#include "tst_algebra2_window.moc"
