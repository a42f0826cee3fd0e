// The introductory algebra window, opened by its name as nothing in the contents leads to it:
// each sub-topic's defaults, values and worked lines, the balance and its cancelling, the
// rules' worked lines kept by redraws until "Next Example" or the set-up, the random exercises
// kept until "New Values", the answers that no number gives, the "Algebra Editor" button, the
// calculations flag counting on its own window only, extreme entries, and screenshots.
#include "common/framework/equation_editor.h"
#include "common/shared_state.h"
#include "contents/current_form.h"
#include "platform/forms/convert.h"
#include "platform/forms/message_box.h"
#include "platform/graphics/logical_scale.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/algebra/algebra_window_checks.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/algebra/Algebra0.h"
#include "topics/algebra/Laws.h"

#include <QImage>
#include <QTest>
#include <variant>

namespace {

constexpr int LawsPosition = 465; // sub-topic 0 of the laws topic
constexpr int NextExampleButton = 0;
constexpr int NewValuesButton = 0;

struct Fixture : korvane::test::TopicFixture<Algebra0> {
    // Opens the window as a way in would: the sub-topic in its SubTopic entry, then the
    // contents' set-up of the current window.
    Algebra0& open(int subTopic) {
        vb::Form* window = registry.form(Algebra0::formName());
        window->Show();
        vb::test::runPendingEvents();
        SubTopic[Algebra0::FormNumber] = subTopic;
        CurrentForm = window;
        contents::raiseAndSetUpCurrentForm();
        vb::test::runPendingEvents();
        return *registry.template form<Algebra0>(Algebra0::formName());
    }
};

// The generator's next numbers, so that an exercise draws these whole numbers from 1 to n.
void scriptDraws(const QList<QPair<int, int>>& draws) {
    QList<float> numbers;
    for (const auto& [value, range] : draws)
        numbers.append((static_cast<float>(value) - 0.5f) / static_cast<float>(range));
    vb::scriptRandomForTests(numbers);
}

void enter(Algebra0& window, int index, const QString& entry) {
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
}

} // namespace

class TestAlgebra0Window : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longValuesKeepTheEquationsOnThePicture_data();
    void longValuesKeepTheEquationsOnThePicture();
    void init() { vb::seedRandomForTests(5); }
    void stepNotesStayOnThePicture();
    void cleanup() { vb::resetRandomForTests(); }

    void subTopics_data();
    void subTopics();
    void rectangle();
    void balance();
    void aWeightIsOneSolidShape_data();
    void aWeightIsOneSolidShape();
    void noLineRunsThroughTheRectanglesTexts_data();
    void noLineRunsThroughTheRectanglesTexts();
    void rulesWorkedLines();
    void orderOfOperations();
    void likeTerms();
    void solvedEquations();
    void noNumberAnswers();
    void algebraEditorButton();
    void calculationsFlagCountsOnItsWindowOnly();
    void extremeEntries();
    void screenshots();
};

void TestAlgebra0Window::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("triggers");
    QTest::newRow("0") << 0 << "ALGEBRA 0: Simplest of Algebra" << QStringList{"1m", "75cm"} << 7
                       << QStringList{"Algebra Editor"};
    QTest::newRow("1") << 1 << "ALGEBRA 0: Balancing an Equation"
                       << QStringList{"5", "10", "4", "6", "5", "10", "4", "6"} << 7
                       << QStringList{"Algebra Editor"};
    QTest::newRow("2") << 2 << "ALGEBRA 0: Algebra Rules" << QStringList{"1.30", "2.80"} << 15
                       << QStringList{"Next Example", "Algebra Editor"};
    QTest::newRow("3") << 3 << "ALGEBRA 0: Order of Operations" << QStringList{} << 7
                       << QStringList{"New Values", "Algebra Editor"};
    QTest::newRow("4") << 4 << "ALGEBRA 0: Solving Addition and Subtraction Equations"
                       << QStringList{"5", "10"} << 7 << QStringList{"Algebra Editor"};
    QTest::newRow("5") << 5 << "ALGEBRA 0: Solving Multiplication and Division Equations"
                       << QStringList{"2", "30"} << 7 << QStringList{"Algebra Editor"};
    QTest::newRow("6") << 6 << "ALGEBRA 0: Simplify an Expression by Combining Like Terms"
                       << QStringList{} << 7 << QStringList{"New Values", "Algebra Editor"};
    QTest::newRow("7") << 7 << "ALGEBRA 0: Solving more Complex Equations"
                       << QStringList{"16", "4", "3", "3", "23", "3"} << 7
                       << QStringList{"Algebra Editor"};
}

void TestAlgebra0Window::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(int, mask);
    QFETCH(QStringList, triggers);
    Fixture fixture;
    Algebra0& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(ToolbarMask[Algebra0::FormNumber], mask);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(window.Trigger[k].Visible(), k < triggers.size());
        if (k < triggers.size())
            QCOMPARE(window.Trigger[k].Caption(), triggers[k]);
    }
    // Sub-topic 2 alone draws nothing into the calculations picture, and touches it not.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes4.isEmpty());
}

void TestAlgebra0Window::rectangle() {
    Fixture fixture;
    Algebra0& window = fixture.open(0);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"a = 1m", "b = 75cm", "100 + 75 + 100 + 75",
                                                        "2 × 100 + 2 × 75", "2 × (100 + 75)",
                                                        "c = 3.50m", "100 × 75", "d = 7500cm²"}));
    enter(window, 0, QStringLiteral("300"));
    enter(window, 1, QStringLiteral("200"));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"a = 3m", "b = 2m", "c = 10m", "d = 6m²"}));
    // Set up again: the defaults are back.
    fixture.open(0);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("c = 3.50m")));
}

void TestAlgebra0Window::balance() {
    Fixture fixture;
    Algebra0& window = fixture.open(1);
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("Result = 11.66667")), 2);
    QCOMPARE(printedTexts(*window.Picture1).count(QStringLiteral("11.67")), 2);
    const QPointF levelLeft = algebra_test::placeOf(*window.Picture1, QStringLiteral("11.67"));

    enter(window, 3, QStringLiteral("5"));
    ALGEBRA_VERIFY_SHOWS(
        *window.Picture1,
        (QStringList{"10 + 4 = 14", "N1 and N4 cancel above and below the line.",
                     "Brackets no longer necessary.", "Result = 11.66667", "14", "11.67"}));
    QCOMPARE(algebra_test::placeOf(*window.Picture1, QStringLiteral("10 + 4 = 14")),
             QPointF(135, 250 * TopicWindow::DrawingYScale));
    // The larger side's weight hangs lower than the other and than a level beam's.
    const QPointF heavy = algebra_test::placeOf(*window.Picture1, QStringLiteral("14"));
    const QPointF light = algebra_test::placeOf(*window.Picture1, QStringLiteral("11.67"));
    QVERIFY(heavy.y() > light.y());
    QVERIFY(heavy.y() > levelLeft.y());
    QVERIFY(heavy.x() < light.x());
}

void TestAlgebra0Window::aWeightIsOneSolidShape_data() {
    QTest::addColumn<double>("widerBy");
    QTest::newRow("standard size") << 0.0;
    // A picture drawn larger than its units, as on a large screen or a maximised window.
    QTest::newRow("enlarged") << 15000.0;
}

// Each weight is one solid grey trapezium: no seam of the picture's white runs down inside it
// between a middle block and its sloping sides, nor across it between its rows.
void TestAlgebra0Window::aWeightIsOneSolidShape() {
    QFETCH(double, widerBy);
    Fixture fixture;
    Algebra0& window = fixture.open(1);
    if (widerBy > 0) {
        window.SetHeight(window.Height() + widerBy * 0.75);
        algebra_test::resizeBy(window, widerBy);
    }
    const vb::PictureBox& picture = *window.Picture1;
    const QRectF target(0, 0, picture.width(), picture.height());
    const vb::ColourValue grey = vb::standardColour(8);
    // The left weight's grey strokes, in pixels.
    QRectF weight;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const auto* line = std::get_if<vb::LineShape>(&entry.shape);
        if (line == nullptr || line->colour != grey)
            continue;
        const vb::ScaleMapping mapping(entry.scale, target);
        const QRectF stroke =
            QRectF(mapping.toTarget(line->from), mapping.toTarget(line->to)).normalized();
        if (stroke.left() > picture.width() / 2.0)
            continue;
        weight = weight.isNull() ? stroke : weight.united(stroke);
    }
    QVERIFY(!weight.isNull());
    const QImage image = picture.toImage();
    const QColor shade = vb::toQColor(grey);
    const auto greyAt = [&](int x, int y) {
        return image.pixelColor(x, y) == shade
                   ? QString()
                   : QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(image.pixelColor(x, y).name());
    };
    // A row near the foot, below the weight's label, across all but the sloping edges.
    const int row = static_cast<int>(weight.bottom()) - 3;
    for (int x = static_cast<int>(weight.left()) + 6; x <= static_cast<int>(weight.right()) - 6;
         ++x)
        QVERIFY2(greyAt(x, row).isEmpty(), qPrintable(greyAt(x, row)));
    // A column down the middle, from below the top edge to above the label.
    const int middle = static_cast<int>(weight.center().x());
    for (int y = static_cast<int>(weight.top()) + 2;
         y <= static_cast<int>(weight.top() + weight.height() * 0.35); ++y)
        QVERIFY2(greyAt(middle, y).isEmpty(), qPrintable(greyAt(middle, y)));
}

void TestAlgebra0Window::rulesWorkedLines() {
    Fixture fixture;
    Algebra0& window = fixture.open(2);
    const QStringList worked = {"= 1 × 1.30", "= 1.30"};
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("= 1.30")));
    algebra_test::showCalculations();
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, worked);
    algebra_test::resizeBy(window, 700);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, worked);
    enter(window, 0, QStringLiteral("2"));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"= 1 × 2", "= 2"}));

    korvane::test::clickButton(window.Trigger[NextExampleButton]);
    QCOMPARE(window.RuleStep, std::int16_t{1});
    QCOMPARE(AlgebraCalcs, std::int16_t{0});
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("2.)")));
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("= 1 × 2")));

    // The set-up puts a and b back and keeps the step; its own drawing still shows the
    // values, and it clears the flag once it is over, so the next redraw shows none.
    algebra_test::showCalculations();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 1 × 2")));
    fixture.open(2);
    QCOMPARE(window.RuleStep, std::int16_t{1});
    QCOMPARE(AlgebraCalcs, std::int16_t{0});
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("2.)")));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 1 × 1.30")));
    algebra_test::resizeBy(window, -700);
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("= 1 × 1.30")));
    for (int press = 1; press <= Algebra0::LastRule; ++press)
        korvane::test::clickButton(window.Trigger[NextExampleButton]);
    QCOMPARE(window.RuleStep, std::int16_t{0});
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("2.)")));
}

void TestAlgebra0Window::orderOfOperations() {
    Fixture fixture;
    scriptDraws({{3, 8}, {2, 8}, {4, 8}, {2, 8}, {5, 8}, {3, 4}});
    Algebra0& window = fixture.open(3);
    const QStringList lines = {"5",
                               "(3 + 2)",
                               "/ 4 × 3 + (2^3 + 6) - 7",
                               "2^3",
                               "(8 + 6)",
                               "5 × 5",
                               "/ 4 × 3 + 14 - 7",
                               "25 / 4",
                               "× 3 + 14 - 7",
                               "6.25 × 3",
                               "18.75 + 14",
                               "32.75 - 7",
                               "25.75",
                               "Answer."};
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, lines);
    algebra_test::resizeBy(window, 700);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, lines);
    scriptDraws({{1, 8}, {1, 8}, {8, 8}, {1, 8}, {1, 8}, {1, 4}});
    korvane::test::clickButton(window.Trigger[NewValuesButton]);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("0.25")));
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("25.75")));
}

void TestAlgebra0Window::likeTerms() {
    Fixture fixture;
    scriptDraws({{4, 8}, {6, 8}, {3, 8}, {7, 8}, {3, 8}, {5, 8}, {5, 8}});
    Algebra0& window = fixture.open(6);
    ALGEBRA_VERIFY_SHOWS(
        *window.Picture1,
        (QStringList{"4a + 6a - a", "(4 + 6 - 1)a", "9a", "3a + 7b + 3 - 5a + b - 5",
                     "(3a  - 5a) + (7b + 1b) + (3 - 5)", "(-2)a + 8b + (-2)"}));
    scriptDraws({{4, 8}, {6, 8}, {5, 8}, {7, 8}, {5, 8}, {5, 8}, {3, 8}});
    korvane::test::clickButton(window.Trigger[NewValuesButton]);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("0a + 8b + 2")));
}

void TestAlgebra0Window::solvedEquations() {
    Fixture fixture;
    Algebra0& window = fixture.open(4);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"5 =", "10 + a", "5 - 10 =", "10 + a - 10",
                                      "(-5) =", "a =", "(-5)", "a - 5 + 5 =", "10 + 5", "15"}));
    // Left-hand sides end at 195, right-hand sides start at 200.
    QCOMPARE(algebra_test::placeOf(*window.Picture1, QStringLiteral("10 + a")).x(), 200.0);

    fixture.open(5);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"2a", "= 30", "= 15", "× 2", "= 30 × 2", "= 60"}));
    enter(window, 0, QStringLiteral("4"));
    enter(window, 1, QStringLiteral("10"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 2.50")));
    // A zero N1 answers neither panel; both "Answer." notes stand 20 after the "a".
    enter(window, 0, QStringLiteral("0"));
    const QStringList zero = printedTexts(*window.Picture1);
    QVERIFY(!zero.contains(QStringLiteral("= 0")));
    QCOMPARE(zero.count(QStringLiteral("Answer.")), 2);
    QCOMPARE(algebra_test::placeOf(*window.Picture1, QStringLiteral("Answer.")).x(), 220.0);

    fixture.open(7);
    ALGEBRA_VERIFY_SHOWS(*window.Picture1,
                         (QStringList{"16 × a + 4 × (3 × a + 3) =", "16 × a + 12 × a + 12 =",
                                      "28 × a + 12 =", "28 × a + 12 - 12 =", "23 + 3 × a - 12",
                                      "11 + 3 × a", "25 × a =", "11", "25", ".44"}));
    enter(window, 4, QStringLiteral("1"));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"(-11)", "-.44"}));
    enter(window, 4, QStringLiteral("23"));
    enter(window, 3, QStringLiteral("1"));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"19", ".76"}));
}

// Zero sizes and a zero divisor draw everything else, and name what has no number.
void TestAlgebra0Window::noNumberAnswers() {
    Fixture fixture;
    Algebra0& window = fixture.open(0);
    enter(window, 0, QStringLiteral("0"));
    enter(window, 1, QStringLiteral("0"));
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"c = a + b + a + b", "0 + 0 + 0 + 0",
                                                        "c = 0cm", "d = 0cm²"}));

    // A divisor of 0 is refused: the balance keeps the divisor in force.
    fixture.open(1);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must not be 0"));
        enter(window, 3, QStringLiteral("0"));
        QVERIFY(boxes.allAnswered());
    }
    ALGEBRA_VERIFY_SHOWS(*window.Picture1, (QStringList{"Result = 11.66667"}));
    QVERIFY(!printedTexts(*window.Picture1).contains(QStringLiteral("Result = undefined")));

    // A zero coefficient K leaves out the answer; its note stands 20 after " a =".
    fixture.open(7);
    enter(window, 5, QStringLiteral("28"));
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY(texts.contains(QStringLiteral("0 × a =")));
    QVERIFY(!texts.contains(QStringLiteral(".44")));
    QCOMPARE(algebra_test::placeOf(*window.Picture1,
                                   QStringLiteral("Best answer that will satisfy [a]."))
                 .x(),
             320.0);
}

void TestAlgebra0Window::algebraEditorButton() {
    Fixture fixture;
    Algebra0& window = fixture.open(0);
    QVERIFY(!AlgebraEditorAvailable());
    QVERIFY(!window.Trigger[0].Enabled());
    fixture.registry.add(QStringLiteral("AlgebraEditor"), [] {
        return std::make_unique<vb::Form>(QStringLiteral("AlgebraEditor"), vb::Form::Kind::Child);
    });
    fixture.open(0);
    QVERIFY(window.Trigger[0].Enabled());
    const QStringList before = printedTexts(*window.Picture1);
    korvane::test::clickButton(window.Trigger[0]);
    vb::Form* editor = fixture.registry.form(QStringLiteral("AlgebraEditor"));
    QVERIFY(editor != nullptr && editor->Visible());
    QCOMPARE(printedTexts(*window.Picture1), before);
    editor->Hide();

    // On the rules, the editor is the second button; the first steps the rules.
    fixture.open(2);
    QVERIFY(window.Trigger[0].Enabled());
    QVERIFY(window.Trigger[1].Enabled());
    korvane::test::clickButton(window.Trigger[1]);
    QVERIFY(editor->Visible());
    QCOMPARE(window.RuleStep, std::int16_t{0});
    fixture.registry.unload(QStringLiteral("AlgebraEditor"));
}

// The flag "Show calculations." leaves set on this window does not show another window's
// answers.
void TestAlgebra0Window::calculationsFlagCountsOnItsWindowOnly() {
    Fixture fixture;
    fixture.registry.add(Laws::formName(), [] { return std::make_unique<Laws>(); });
    Algebra0& window = fixture.open(2);
    algebra_test::showCalculations();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("= 1.30")));
    QCOMPARE(AlgebraCalcs, std::int16_t{-1});
    fixture.openPosition(LawsPosition);
    Laws& laws = *fixture.registry.template form<Laws>(Laws::formName());
    QVERIFY(printedTexts(*laws.Picture1).contains(QStringLiteral("?")));
    QVERIFY(!printedTexts(*laws.Picture1).contains(QStringLiteral("19")));
    fixture.registry.unload(Laws::formName());
}

// Every value field of every sub-topic takes extreme values and redraws without a broken
// number.
void TestAlgebra0Window::extremeEntries() {
    Fixture fixture;
    // The value-entry dialog refuses a number it cannot hold with a message: answered OK.
    const vb::MessageBoxResponder previous = vb::setMessageBoxResponder(
        [](const vb::MessageBoxRequest&) { return vb::MessageBoxAnswer{}; });
    const QStringList entries = {QStringLiteral("0"), QStringLiteral("-1"),
                                 QStringLiteral("0.") + QString(29, QLatin1Char('0')) +
                                     QStringLiteral("1"),
                                 QStringLiteral("1") + QString(30, QLatin1Char('0')),
                                 QStringLiteral("1") + QString(300, QLatin1Char('0'))};
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
        Algebra0& window = fixture.open(subTopic);
        for (int field = 0; field < 8 && window.InputLabel[field].Visible(); ++field) {
            for (const QString& entry : entries) {
                fixture.open(subTopic);
                vb::test::enterValue(window, field, entry);
                vb::test::runPendingEvents();
                for (const QString& text : printedTexts(*window.Picture1)) {
                    const QString lower = text.toLower();
                    QVERIFY2(!lower.contains(QStringLiteral("inf")) &&
                                 !lower.contains(QStringLiteral("nan")) &&
                                 !text.contains(QLatin1Char('#')),
                             qPrintable(QStringLiteral("sub-topic %1 field %2 entry %3: %4")
                                            .arg(subTopic)
                                            .arg(field)
                                            .arg(entry.left(8), text)));
                }
            }
        }
    }
    vb::setMessageBoxResponder(previous);
}

void TestAlgebra0Window::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 8; ++k) {
        Algebra0& window = fixture.open(k);
        if (k == 2) {
            for (int step = 0; step < Algebra0::LastRule; ++step)
                korvane::test::clickButton(window.Trigger[NextExampleButton]);
            algebra_test::showCalculations();
        }
        QVERIFY(saveScreenshot(window, QStringLiteral("algebra0_%1").arg(k)));
    }
}

// Huge values lengthen the steps of the complex equation: the notes after them are set
// smaller and stay on the picture.
void TestAlgebra0Window::stepNotesStayOnThePicture() {
    Fixture fixture;
    Algebra0& window = fixture.open(7);
    QVERIFY(vb::test::clickValueButton(window, 5) != nullptr);
    vb::test::typeKeys(QStringLiteral("1") + QString(30, QLatin1Char('0')));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")) && vb::test::confirm());
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("N6 = (-1E+30)")));
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

void TestAlgebra0Window::noLineRunsThroughTheRectanglesTexts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    const QString huge = QStringLiteral("1") + QString(30, u'0');
    QTest::newRow("a very tall rectangle") << 1 << huge;
    QTest::newRow("a very wide rectangle") << 0 << huge;
}

// The rectangle stays above the perimeter's and area's lines, its width's value clear of its
// arrow.
void TestAlgebra0Window::noLineRunsThroughTheRectanglesTexts() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    Fixture fixture;
    Algebra0& window = fixture.open(0);
    enter(window, index, entry);
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

// Values printed with all their figures make the left sides of the addition and subtraction
// equations long: the "=" column moves right so that each still starts on the picture.
void TestAlgebra0Window::longValuesKeepTheEquationsOnThePicture_data() {
    QTest::addColumn<QString>("n1");
    QTest::addColumn<QString>("n2");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    QTest::newRow("N1 huge") << huge << QStringLiteral("5");
    QTest::newRow("N1 tiny") << QStringLiteral("0.0000000000000000000000000000123456789")
                             << QStringLiteral("5");
    QTest::newRow("both huge") << huge << huge;
}

void TestAlgebra0Window::longValuesKeepTheEquationsOnThePicture() {
    QFETCH(QString, n1);
    QFETCH(QString, n2);
    Fixture fixture;
    Algebra0& window = fixture.open(4);
    QVERIFY(vb::test::enterValue(window, 0, n1));
    QVERIFY(vb::test::enterValue(window, 1, n2));
    vb::test::runPendingEvents();
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral(" | "))));
}

KORVANE_TEST_MAIN(TestAlgebra0Window)
#include "tst_algebra0_window.moc"
