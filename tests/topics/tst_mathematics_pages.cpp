// The mathematics pages as a user drives them, one table per kind of fault they shared: shown
// numbers rounded to nearest from the digits computed, entries taken as typed or refused in
// words, and signs that stay with their values. Each row opens a contents position, takes the
// user's steps (values entered through the value-entry dialog, action and toolbar buttons) and
// reads what the window then shows: its pictures' texts and lines, its value fields, its
// chart's title and the message boxes the steps raised.
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/picture_layout.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QTest>
#include <algorithm>
#include <memory>

namespace {

// What a window shows after the steps, as one list of texts to search.
struct Shown {
    // Texts from value fields, charts and message boxes carry the prefix "field ", "chart: " or
    // "box ", so a row can say where it expects a text. Texts drawn on pictures carry none.
    QStringList texts;
    // Empty when every step was done. When it is set, texts is empty, so it has to be looked at
    // first.
    QString error;
};

// Takes the steps ("set 1=4.7", "trigger 0", "toolbar 4") on the window at the position: the
// window, or null with the reason in `error`.
vb::Form* windowAfterSteps(probe::WindowSession& session, int position, const QStringList& steps,
                           QString& error) {
    // A position that does not open ends the row here, with the reason openPosition left in
    // `error`.
    vb::Form* window = session.openPosition(position, error);
    if (window == nullptr)
        return nullptr;
    for (const QString& step : steps) {
        // The word before the first space is the action and all the rest is its argument. "set
        // 1=4.7" gives "set" and "1=4.7", which the branch below splits at the first "=" into
        // entry 1 and the text "4.7".
        const QString action = step.section(QLatin1Char(' '), 0, 0);
        const QString argument = step.section(QLatin1Char(' '), 1);
        // Stays false for a word none of the branches knows, so a mistyped step fails its row
        // instead of being passed over.
        bool done = false;
        if (action == QStringLiteral("set"))
            done = session.enterValue(*window, argument.section(QLatin1Char('='), 0, 0).toInt(),
                                      argument.section(QLatin1Char('='), 1), QString(), error);
        else if (action == QStringLiteral("trigger"))
            done = session.clickTrigger(*window, argument.toInt(), error);
        else if (action == QStringLiteral("toolbar"))
            done = session.clickToolbarButton(argument.toInt(), error);
        if (!done) {
            // The step is put in front of the reason, since a row may take several and the message
            // alone would not tell which one stopped it.
            error = step + QStringLiteral(": ") + error;
            return nullptr;
        }
    }
    return window;
}

// What the window at the position shows after the steps.
Shown takeSteps(probe::WindowSession& session, int position, const QStringList& steps) {
    Shown shown;
    // The session serves every row, so boxes still waiting from an earlier one are dropped first.
    // This comes before the window opens, so boxes raised by opening it count as this row's.
    session.takeShownBoxes();
    vb::Form* window = windowAfterSteps(session, position, steps, shown.error);
    if (window == nullptr)
        return shown;
    // Taken once, after the last step, so the rows judge the final state of the window and not the
    // states between steps. Only the message boxes further down reach back over all the steps.
    const probe::WindowSnapshot snapshot = probe::takeSnapshot(*window, position);
    for (const probe::DrawnText& text : snapshot.pictureTexts)
        shown.texts.append(text.text);
    shown.texts += snapshot.calculationLines;
    // Not every window needs a Picture1: without one these lines are left out and nothing fails. A
    // text gathered twice does no harm, because the rows only ask whether some text contains a
    // part.
    if (const auto* picture = window->findChild<vb::PictureBox*>(QStringLiteral("Picture1")))
        shown.texts += probe::textLines(*picture);
    // Gives texts such as "field Numerator: 32767", the button's caption followed by what its
    // field shows.
    for (const probe::ValueField& field : snapshot.values)
        shown.texts.append(QStringLiteral("field ") + field.button + QStringLiteral(": ") +
                           field.field);
    // The charts' titles that the rows speak of are read from the X axis title.
    for (const vb::Chart* chart : window->findChildren<vb::Chart*>())
        shown.texts.append(QStringLiteral("chart: ") + chart->AxisTitle(vb::ChartAxis::X));
    // Gives "box " + title + ": " + prompt. A title that ends in a full stop therefore shows as
    // "limited.: " in the expected texts.
    for (const probe::ShownBox& box : session.takeShownBoxes())
        shown.texts.append(QStringLiteral("box ") + box.title + QStringLiteral(": ") + box.prompt);
    return shown;
}

// Matches a part anywhere within one text, with case counted, and never across two texts. An empty
// list contains nothing, so an absent part would pass on a window that showed no text at all.
bool anyContains(const QStringList& texts, const QString& part) {
    return std::any_of(texts.cbegin(), texts.cend(),
                       [&](const QString& text) { return text.contains(part); });
}

// The rows stream their values in this order, and check() fetches them by these names, so both
// have to follow a change here.
void addColumns() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected"); // each a part of some shown text
    QTest::addColumn<QStringList>("absent");   // none a part of any shown text
}

} // namespace

// Three of the four tests are tables run through check(), which leaves a new case to be a new row.
// The fourth looks at the layout of the picture instead of its words. All rows share one session,
// and each opens its position afresh.
class TestMathematicsPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { session_ = std::make_unique<probe::WindowSession>(); }
    void cleanupTestCase() { session_.reset(); }
    // Qt Test calls this before each row, so a row starts with FullPrecision off whatever the row
    // before it left there.
    void init() { FullPrecision = False; }

    // Qt Test pairs a test with its table by name: the table's function is the test's name with
    // "_data" added, so the two are renamed together.
    void shownNumbersRoundToNearestFromTheDigitsComputed_data();
    void shownNumbersRoundToNearestFromTheDigitsComputed() { check(); }
    void entriesAreTakenAsTypedOrRefusedInWords_data();
    void entriesAreTakenAsTypedOrRefusedInWords() { check(); }
    void signsStayWithTheirValues_data();
    void signsStayWithTheirValues() { check(); }
    void longValuesStayOnThePictureAndApart_data();
    void longValuesStayOnThePictureAndApart();

private:
    // Not a slot, so Qt Test does not run it as a test of its own. A failed QVERIFY2 returns from
    // check() alone, which is enough because the slots do nothing after calling it.
    void check();
    std::unique_ptr<probe::WindowSession> session_;
};

void TestMathematicsPages::check() {
    QFETCH(int, position);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    const Shown shown = takeSteps(*session_, position, steps);
    // Comes before the texts are searched: after a failed step there are none, and the absent
    // parts would then pass for the wrong reason.
    QVERIFY2(shown.error.isEmpty(), qPrintable(shown.error));
    for (const QString& part : expected)
        QVERIFY2(anyContains(shown.texts, part),
                 qPrintable(part + QStringLiteral(" not in: ") + shown.texts.join(" | ")));
    for (const QString& part : absent)
        QVERIFY2(!anyContains(shown.texts, part),
                 qPrintable(part + QStringLiteral(" in: ") + shown.texts.join(" | ")));
}

void TestMathematicsPages::shownNumbersRoundToNearestFromTheDigitsComputed_data() {
    addColumns();
    // Thirty digits, far more than the pages take as they stand. The interest and depreciation
    // rows below show results worked from 1000000000 after this is entered.
    const QString huge = QStringLiteral("123456789012345678901234567890");
    // 5.6 × 10² held in single precision lies just below 560: it rounds to it, as the note says.
    QTest::newRow("quadratic terms") << 516 << QStringList{} << QStringList{"560", "2240", "5040"}
                                     << QStringList{"559", "2239", "5039"};
    // -(2.1²) is -4.41, whose nearest whole number is -4, while rounding down would give -5. For
    // 21 the square is 441, and a value held a hair below -441 would likewise be rounded down to
    // -442.
    QTest::newRow("quadratic of a = -1, steps of 2.1")
        << 516 << QStringList{"set 0=-1", "set 1=21"} << QStringList{"(-4)", "(-441)"}
        << QStringList{"(-5)", "(-442)"};
    // The absent lengths are one hundredth below the sides A to B and D to A, as cutting the
    // digits off would show them.
    QTest::newRow("cyclic quadrilateral sides")
        << 463 << QStringList{}
        << QStringList{"Distance A to B 1.15m", "Distance B to C 1.12m", "Distance C to D 1.43m",
                       "Distance D to A 1.82m"}
        << QStringList{"1.14m", "1.81m"};
    // The figures fit a billion at 5.5%: 1000000000 × 1.055² × 0.055 = 61216375 is the third
    // year's interest, × 1.055³ = 1174241375 the sum after it, and × 1.055⁵ = 1306960006.41 the
    // sum after five years. The absent ones are what seven figures would leave.
    QTest::newRow("compound interest on a billion")
        << 431 << QStringList{"set 0=" + huge}
        << QStringList{"£61216375", "£1174241375", "£1306960006.41"}
        << QStringList{"£61216380", "£1306960000"};
    // The same rate taken off: 1000000000 × 0.945² × 0.055 = 49116375, × 0.945³ = 843908625 and ×
    // 0.945⁵ = 753631499.84. That last value and the loss of 246368500.16 add up to the billion
    // again.
    QTest::newRow("depreciation of a billion")
        << 433 << QStringList{"set 0=" + huge}
        << QStringList{"£49116375", "£843908625", "£753631499.84 = £246368500.16"}
        << QStringList{"£49116380", "£843908700"};
    // 3⁹ × 5⁹ = 19683 × 1953125 = 38443359375, which needs eleven figures. The absent number is
    // the same product cut to seven.
    QTest::newRow("standard form of 15 to the 9th")
        << 495 << QStringList{"set 0=9", "set 1=9", "set 2=-9", "set 3=-9"}
        << QStringList{"19683 × 1953125", "38443359375"} << QStringList{"38443360000"};
    // The space at the end of the absent part matters: "83.8102" without it is the beginning of
    // the right answer 83.810205 and would fail the row.
    QTest::newRow("decimal product")
        << 377 << QStringList{"set 0=12.345", "set 1=6.789"}
        << QStringList{"Insert decimal point = 83.810205"} << QStringList{"83.8102 "};
    QTest::newRow("decimal product at the defaults")
        << 377 << QStringList{} << QStringList{"63.2 × 51.723 = 3268.8936"}
        << QStringList{"3268.894"};
    // Here too the absent part ends in a space, since "0.002" alone is found inside 0.0025.
    QTest::newRow("an entry keeps its figures")
        << 488 << QStringList{"set 0=0.0025", "toolbar 4"}
        << QStringList{"field Value n: 0.0025", "Value n = 0.0025", "0.0025 × 400 = 1"}
        << QStringList{"0.002 "};
    // 1.2045 to three figures is 1.20: the last zero is one of the three and has to be printed.
    QTest::newRow("a significant zero")
        << 386 << QStringList{"set 0=1.2045", "set 1=3"}
        << QStringList{"significant figures = 1.20"} << QStringList{};
    // 9.9996 rounds up to 10, which has one more figure before the point, so three figures leave
    // one decimal: 10.0 and not 10.00.
    QTest::newRow("a carry past the first figure")
        << 386 << QStringList{"set 0=9.9996", "set 1=3"}
        << QStringList{"significant figures = 10.0"} << QStringList{};
    // 0.000999 to two figures carries to 0.0010, where the closing zero is the second figure. The
    // page prints it without a zero before the point.
    QTest::newRow("a carry below 1") << 386 << QStringList{"set 0=0.000999", "set 1=2"}
                                     << QStringList{"significant figures = .0010"} << QStringList{};
    QTest::newRow("a small number to round, in ordinary form")
        << 385 << QStringList{"set 0=0.00004567", "set 1=2"}
        << QStringList{"Number to be Rounded.... .00004567"}
        << QStringList{"Rounded.... 4.567E-05"};
    QTest::newRow("a small number to correct, in ordinary form")
        << 386 << QStringList{"set 0=0.00001234", "set 1=2"}
        << QStringList{"Decimal Number.... .00001234"} << QStringList{"Number.... 1.234E-05"};
    // 10²⁰ × 10²⁰ is 10⁴⁰, past the largest Single of about 3.4 × 10³⁸, so the product has to be
    // worked in a wider type to be shown at all.
    QTest::newRow("a product beyond a Single")
        << 465
        << QStringList{"set 0=100000000000000000000", "set 1=100000000000000000000", "toolbar 4"}
        << QStringList{"4E+40"} << QStringList{"undefined"};
    QTest::newRow("removing brackets, a of 1E25")
        << 497 << QStringList{"set 0=10000000000000000000000000"}
        << QStringList{"a = 1E+25", "= 8E+50"} << QStringList{};
    QTest::newRow("removing brackets, b of 1.2E29")
        << 498 << QStringList{"set 1=" + huge} << QStringList{"E+59)"} << QStringList{};
}

void TestMathematicsPages::entriesAreTakenAsTypedOrRefusedInWords_data() {
    addColumns();
    // The part all range messages share, in the form takeSteps gives a box. Each row adds the
    // ending that names its own limit.
    const QString limited = QStringLiteral("box Input range limited.: Your input value is out of "
                                           "range and ");
    // A refused entry leaves the old value, 100, in the field. "x range: 100" does not contain "x
    // range: 0", so the absent part catches only a 0 that was taken.
    QTest::newRow("a range of 0 is refused")
        << 514 << QStringList{"set 1=0"}
        << QStringList{limited + "must be greater than 0", "field ±   x range: 100"}
        << QStringList{"x range: 0"};
    QTest::newRow("a journey ending before it starts")
        << 521 << QStringList{"set 1=1100"}
        << QStringList{"The journey cannot end before it starts", "field End time: 1400"}
        << QStringList{"End time: 1100"};
    // The field keeps 1.30. "Variable a = 6" is what the page would show if it had dropped the
    // sign and gone on.
    QTest::newRow("a negative variable is refused, not made positive")
        << 471 << QStringList{"set 0=-6"}
        << QStringList{limited + "must be greater than or equal to 0", "field Variable a: 1.30"}
        << QStringList{"Variable a = 6"};
    // Unlike the refusals above, an entry held to a limit changes the field: 0 becomes 1.
    QTest::newRow("no factors of 0")
        << 392 << QStringList{"set 0=0"}
        << QStringList{limited + "has been restricted to 1", "field Value N: 1"} << QStringList{};
    QTest::newRow("no prime 0") << 393 << QStringList{"set 0=0"}
                                << QStringList{limited + "has been restricted to 1"}
                                << QStringList{"Number 0 has 0 factors."};
    QTest::newRow("fields show the figures entered")
        << 489 << QStringList{"set 0=1.001", "set 1=1.004", "toolbar 4"}
        << QStringList{"field Number v1: 1.001", "field Number v2: 1.004", "v1 = 1.001",
                       "v2 = 1.004"}
        << QStringList{};
    QTest::newRow("the tangent's entries are said to run to 80°")
        << 533 << QStringList{"set 0=135"}
        << QStringList{limited + "has been restricted to 80°", "Angles from 0° to 80° are read"}
        << QStringList{};
    // An angle beyond a whole turn is held once, to the nearest limit in force, with one message.
    const QString heldToTurn = limited + QStringLiteral("has been restricted to 360°");
    // 400 is over both 360 and 89. The row asks for the message about 89° and for no message about
    // 360°, which shows that the entry was not limited twice.
    QTest::newRow("an angle past a turn, held to the page's own 89°")
        << 414 << QStringList{"set 1=400"}
        << QStringList{limited + "has been restricted to 89°", "field angle ø: 89°"}
        << QStringList{heldToTurn};
    QTest::newRow("an angle past a turn, held to the page's own 90°")
        << 531 << QStringList{"set 2=400"} << QStringList{limited + "has been restricted to 90°"}
        << QStringList{heldToTurn};
    QTest::newRow("an angle past a turn where the page has no nearer limit")
        << 530 << QStringList{"set 1=400"} << QStringList{heldToTurn, "field Phase angle: 360°"}
        << QStringList{};
    // This row and the next belong together: one wants the remark for the point 12, 12 and the
    // other wants it gone at the defaults, so a remark shown always or never fails one of them.
    QTest::newRow("a point off the curve is said to be")
        << 519 << QStringList{"set 0=12", "set 1=12"}
        << QStringList{"The point is not on the curve:"} << QStringList{};
    QTest::newRow("the point of the lesson is on the curve")
        << 519 << QStringList{} << QStringList{} << QStringList{"not on the curve"};
    // A whole-number field holds at most 32767: a larger entry is held there in words, never
    // dropped for the old value.
    const QString heldToWhole = limited + QStringLiteral("has been restricted to 32767");
    // The absent part in these rows is the field's value before the entry, so a row fails if the
    // large number was simply ignored.
    QTest::newRow("a numerator beyond a whole-number field")
        << 391 << QStringList{"set 0=40000"} << QStringList{heldToWhole, "field Numerator: 32767"}
        << QStringList{"field Numerator: 5"};
    QTest::newRow("a denominator beyond a whole-number field")
        << 441 << QStringList{"set 3=40000"} << QStringList{heldToWhole, "field d2: 32767"}
        << QStringList{"field d2: 8"};
    QTest::newRow("n1 × x beyond a whole-number field")
        << 504 << QStringList{"set 0=40000"} << QStringList{heldToWhole, "field Number n1: 32767"}
        << QStringList{"field Number n1: 5"};
    QTest::newRow("x + n1 beyond a whole-number field")
        << 505 << QStringList{"set 0=99999"} << QStringList{heldToWhole, "field Number n1: 32767"}
        << QStringList{"field Number n1: 5"};
    QTest::newRow("x - n1 beyond a whole-number field")
        << 506 << QStringList{"set 0=40000"} << QStringList{heldToWhole, "field Number n1: 32767"}
        << QStringList{"field Number n1: 5"};
    QTest::newRow("an ordinary number held to 1E+11, with the range message's title")
        << 389 << QStringList{"set 0=99999999999999999999999"}
        << QStringList{limited + "has been restricted to 1.00E+11"}
        << QStringList{"Input changed."};
}

void TestMathematicsPages::signsStayWithTheirValues_data() {
    addColumns();
    // The sign belongs to the value: a negative m does not make the title "y = -mx + c".
    QTest::newRow("straight line title")
        << 515 << QStringList{"set 0=-2", "set 1=3"} << QStringList{"chart: Equation 4: y = mx + c"}
        << QStringList{"-mx"};
    QTest::newRow("quadratic title")
        << 516 << QStringList{"set 0=-1"} << QStringList{"chart: Equation 5: y = ax²"}
        << QStringList{"-ax"};
    // The "-x" of the first line is expected here, so the absent part names only the second line's
    // "-mx".
    QTest::newRow("crossing lines title")
        << 518 << QStringList{"set 0=-1"} << QStringList{"chart: Equation 7: y = -x and y = mx + c"}
        << QStringList{"-mx"};
    // -90² reads as -(90²) = -8100, while (-90)² is 8100, so the brackets decide the value.
    QTest::newRow("a negative base squared is bracketed")
        << 448 << QStringList{"toolbar 4"} << QStringList{"(-90)²"} << QStringList{"-90²"};
    // Entries 1 and 3 are both 3, so the rise is 3 - 3 = 0 over a run of 5 - 1 = 4, and 0 takes no
    // plus sign.
    QTest::newRow("a level slope is 0, unsigned")
        << 526 << QStringList{"set 0=1", "set 1=3", "set 2=5", "set 3=3"}
        << QStringList{"Slope of line = 0"} << QStringList{"+0"};
    // The same step eleven times over: the row clicks trigger 0 eleven times before it enters the
    // 0 and presses the toolbar button.
    QStringList everyRule(11, QStringLiteral("trigger 0"));
    QTest::newRow("minus a of 0 is 0") << 471 << everyRule + QStringList{"set 0=0", "toolbar 4"}
                                       << QStringList{"= -1 × 0"} << QStringList{"= -0"};
    // 63.2 - 51.723 = 11.477. The second number keeps its own plus, and brackets part it from the
    // minus in front.
    QTest::newRow("two signs never stand together")
        << 379 << QStringList{} << QStringList{"Answer = +63.2 - (+51.723) = +11.477"}
        << QStringList{"- +"};
}

void TestMathematicsPages::longValuesStayOnThePictureAndApart_data() {
    // Two columns only, without addColumns(), because this test compares no texts and its rows
    // name nothing expected or absent.
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("steps");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    // The complex equation's steps move right of the entered values beside them, and a note
    // too long for the room behind its step at the smallest size breaks into two lines.
    QTest::newRow("complex equation, N2 huge") << 595 << QStringList{"set 1=" + huge};
    QTest::newRow("complex equation, N4 huge") << 595 << QStringList{"set 3=" + huge};
    QTest::newRow("complex equation, N6 huge") << 595 << QStringList{"set 5=" + huge};
    QTest::newRow("complex equation, N1 huge") << 595 << QStringList{"set 0=" + huge};
    // With nothing entered the page has to pass as well, which tells a fault of the page itself
    // from one the long values bring.
    QTest::newRow("complex equation, defaults") << 595 << QStringList{};
}

// Values printed with all their figures keep every text of the page on its picture and apart
// from the others.
void TestMathematicsPages::longValuesStayOnThePictureAndApart() {
    QFETCH(int, position);
    QFETCH(QStringList, steps);
    QString error;
    vb::Form* window = windowAfterSteps(*session_, position, steps, error);
    QVERIFY2(window != nullptr, qPrintable(error));
    // The steps may have raised range messages. They are not judged here, only taken off the
    // session that the following rows use.
    session_->takeShownBoxes();
    const auto* picture = window->findChild<vb::PictureBox*>(QStringLiteral("Picture1"));
    // The helpers below take the picture by reference, so a window without a Picture1 has to stop
    // here.
    QVERIFY(picture != nullptr);
    // Both helpers return the offenders themselves, so an empty list is a pass and a full one
    // becomes the failure message.
    const QStringList off = korvane::test::shapesOffThePicture(*picture);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral(" | "))));
    const QStringList over = korvane::test::textsOverEachOther(*picture);
    QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral(" | "))));
}

KORVANE_TEST_MAIN(TestMathematicsPages)
#include "tst_mathematics_pages.moc"
