// Window activation and the toolbar mask: the mask saved from the five flags, the buttons
// shown by a mask, the standard size, tool windows, the value-field pairs, the action buttons
// and the calculator set-up.
#include "common/framework/activation.h"
#include "common/framework/main_toolbar.h"
#include "common/framework/topic_window.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"
#include "platform/graphics/picture_box.h"
#include "shell/mdi_form1.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/test_topic_window.h"
#include "tests/support/topic_base_fixture.h"

#include <QTest>

using korvane::test::TestTopicWindow;
using korvane::test::TopicBaseFixture;

namespace {

// Spreads the low five bits over the flags, so 20 (4 + 16) turns on notes and graph and turns off
// the other three. All five are written on each call, so nothing is left over from an earlier one.
void setFlags(int bits) {
    PrintButtonOn = (bits & 1) != 0 ? True : False;
    CopyButtonOn = (bits & 2) != 0 ? True : False;
    NotesButtonOn = (bits & 4) != 0 ? True : False;
    CalcsButtonOn = (bits & 8) != 0 ? True : False;
    GraphButtonOn = (bits & 16) != 0 ? True : False;
}

// The inverse of setFlags: it adds up the weights of the flags that are set. Any non-zero flag
// counts, so the result does not depend on which non-zero value the code under test stored.
int flags() {
    return (PrintButtonOn != 0 ? 1 : 0) + (CopyButtonOn != 0 ? 2 : 0) +
           (NotesButtonOn != 0 ? 4 : 0) + (CalcsButtonOn != 0 ? 8 : 0) +
           (GraphButtonOn != 0 ? 16 : 0);
}

// The value-field pairs of the window that are shown, as "0 1" (each pair counts when both
// its button and its field are shown, "?" marks a pair shown by halves).
QString shownPairs(const TopicWindow& window) {
    // A pair hidden in both parts adds nothing, so a window with no pair shown gives an empty
    // string. A half-shown pair adds "?", which no expected string contains, so the comparison
    // fails instead of passing over the mismatch.
    QStringList shown;
    for (int i = 0; i < window.SelectButton.Count(); ++i) {
        const bool button = window.SelectButton[i].Visible();
        const bool field = window.InputLabel[i].Visible();
        if (button && field)
            shown.append(QString::number(i));
        else if (button != field)
            shown.append(QStringLiteral("?"));
    }
    return shown.join(QLatin1Char(' '));
}

// A calculator window with the controls its set-up uses.
class CalculatorStub : public vb::Form {
public:
    // The flag decides whether the window has a TestInputBox. Without it the set-up meets a
    // missing control part-way through, which is how the failure test forces an error.
    explicit CalculatorStub(bool withNotice)
        : Form(QStringLiteral("TB_Stub"), Kind::Child) {
        SetScaleMode(ScaleModes::Pixels);
        // Created ahead of TestInput on purpose: creation order sets the initial focus order, so
        // TestInput can only come first if the set-up moves it there.
        auto* other = new vb::TextBox(this);
        other->SetName(QStringLiteral("Other"));
        TestInput = new vb::TextBox(this);
        TestInput->SetName(QStringLiteral("TestInput"));
        Picture1 = new vb::PictureBox(this);
        Picture1->SetName(QStringLiteral("Picture1"));
        if (withNotice) {
            TestInputBox = new vb::Label(this);
            TestInputBox->SetName(QStringLiteral("TestInputBox"));
        }
    }
    vb::TextBox* TestInput;
    vb::PictureBox* Picture1;
    // Stays null when the window is built without the notice, so only tests that pass true may
    // dereference it.
    vb::Label* TestInputBox = nullptr;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it
// supplies the rows for the slot of the same name without the suffix, so the two must be renamed
// together.
class TestWindowActivation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test recognises this slot by its name and calls it before each test function and again
    // before each data row.
    void init();

    void saveToolbarMaskAddsTheFlagBits_data();
    void saveToolbarMaskAddsTheFlagBits();
    void saveToolbarMaskOutsideTheWindowNumbers_data();
    void saveToolbarMaskOutsideTheWindowNumbers();
    void saveToolbarMaskClearsThePictureToolTip();

    void activateTopicFormShowsButtonsByMask_data();
    void activateTopicFormShowsButtonsByMask();
    void activateTopicFormGivesTheStandardSize();
    void activateTopicFormKeepsAnEnlargedSize();
    void activateTopicFormClosesTheCalculationsAndNotesPanels();
    void activateTopicFormOnAToolWindowOnlyHidesTheButtons_data();
    void activateTopicFormOnAToolWindowOnlyHidesTheButtons();
    void activateTopicFormWithoutAWindowChangesNothing();

    void isToolFormByName_data();
    void isToolFormByName();
    void toolbarButtonsOffAndActivateToolForm();
    void proceduresWithoutTheMainToolbar();
    void theMainWindowsToolbarIsTheOneReached();

    void showInputButtons_data();
    void showInputButtons();
    void setTriggerButtons_data();
    void setTriggerButtons();

    void setupToolboxFormPreparesTheCalculator();
    void setupToolboxFormRestoresTheFontStepWhenAStepFails();
};

void TestWindowActivation::init() {
    // The procedures under test work on globals, so without this reset a flag, mask or current
    // window from one row would carry over into the next.
    ResetSharedState();
    YScale = 1.0f;
}

void TestWindowActivation::saveToolbarMaskAddsTheFlagBits_data() {
    QTest::addColumn<int>("flags");
    QTest::newRow("none") << 0;
    QTest::newRow("print") << 1;
    QTest::newRow("copy") << 2;
    QTest::newRow("notes") << 4;
    QTest::newRow("calculations") << 8;
    QTest::newRow("chart") << 16;
    QTest::newRow("notes and chart") << 20;
    QTest::newRow("all five") << 31;
}

// The fetched variable has the same name as the helper flags() and hides it inside this body, so
// the helper cannot be called here.
void TestWindowActivation::saveToolbarMaskAddsTheFlagBits() {
    QFETCH(int, flags);
    vb::PictureBox picture;
    CurrentPicture = &picture;
    setFlags(flags);
    // 137 is the highest valid index, and 99 is a value no row expects, so a call that stored
    // nothing would be noticed even in the row that expects 0.
    ToolbarMask[137] = 99;
    SaveToolbarMask(137);
    QCOMPARE(ToolbarMask[137], flags);
}

void TestWindowActivation::saveToolbarMaskOutsideTheWindowNumbers_data() {
    QTest::addColumn<int>("number");
    // The two rows sit just outside either end of the valid range 0 to 137.
    QTest::newRow("138, one past the last") << 138;
    QTest::newRow("-1") << -1;
}

void TestWindowActivation::saveToolbarMaskOutsideTheWindowNumbers() {
    QFETCH(int, number);
    vb::PictureBox picture;
    CurrentPicture = &picture;
    // With all five flags on, a stray store would leave 31 in the array, which the loop below
    // tells apart from the 0 of a fresh state.
    setFlags(31);
    const int error =
        vb::test::errorNumber([number] { SaveToolbarMask(static_cast<std::int16_t>(number)); });
    // Error 9 is "Subscript out of range". The loop after it shows that the bad number was not
    // redirected to some valid element, such as the first or the last.
    QCOMPARE(error, 9);
    for (int i = 0; i < TopicCount; ++i)
        QCOMPARE(ToolbarMask[i], 0);
}

// Uses one window number twice: first with a picture, to see the tool tip emptied, then without
// one, to see the call fail before the mask is touched.
void TestWindowActivation::saveToolbarMaskClearsThePictureToolTip() {
    vb::PictureBox picture;
    picture.SetToolTipText(QStringLiteral("Click to step."));
    CurrentPicture = &picture;
    SaveToolbarMask(5);
    QCOMPARE(picture.ToolTipText(), QString());
    // Without a current picture the procedure ends before it stores anything.
    CurrentPicture.clear();
    setFlags(31);
    // Error 91 is "Object variable not set". The flags were raised to 31 just before, so a store
    // made ahead of the failure would show up as 31 in element 5.
    QCOMPARE(vb::test::errorNumber([] { SaveToolbarMask(5); }), 91);
    QCOMPARE(ToolbarMask[5], 0);
}

void TestWindowActivation::activateTopicFormShowsButtonsByMask_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("shown");
    // Bits 1, 2, 4, 8 and 16 control buttons 1 to 5 in that order, so mask 10 (2 + 8) shows
    // buttons 2 and 4. Buttons 6 and 7 are expected in every row, because the mask has no bit for
    // them.
    QTest::newRow("0 hides 1 to 5") << 0 << "6 7";
    QTest::newRow("31 shows all five") << 31 << "1 2 3 4 5 6 7";
    QTest::newRow("20 shows notes and chart") << 20 << "3 5 6 7";
    QTest::newRow("1 shows print") << 1 << "1 6 7";
    QTest::newRow("10 shows copy and calculations") << 10 << "2 4 6 7";
}

void TestWindowActivation::activateTopicFormShowsButtonsByMask() {
    QFETCH(int, mask);
    QFETCH(QString, shown);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    // Each mask is applied from both starting states. Starting hidden proves that the wanted
    // buttons are shown, and starting shown proves that the unwanted ones are hidden; one pass
    // alone would miss half of this.
    for (const bool startShown : {false, true}) {
        if (startShown)
            fixture.showAllButtons();
        else
            ToolbarButtonsOff();
        // The flags start opposite to the buttons: 31 when they are hidden, 0 when they are shown.
        // The flags read back afterwards must therefore come from the mask and not from the old
        // flags or from the buttons' state.
        setFlags(startShown ? 0 : 31);
        CurrentForm = &window;
        ActivateTopicForm(static_cast<std::int16_t>(mask));
        QCOMPARE(fixture.shownButtons(), shown);
        QCOMPARE(flags(), mask);
    }
}

void TestWindowActivation::activateTopicFormGivesTheStandardSize() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    // Zero stands for a size not yet chosen; the call must fill in 10875 by 8055 twips and also
    // resize the window, which is moved to a smaller size first.
    TopicWidth = 0;
    TopicHeight = 0;
    window.Move(0, 0, 6000, 4500);
    CurrentForm = &window;
    ActivateTopicForm(31);
    QCOMPARE(TopicWidth, 10875);
    QCOMPARE(TopicHeight, 8055);
    QCOMPARE(window.Width(), 10875.0);
    QCOMPARE(window.Height(), 8055.0);
}

void TestWindowActivation::activateTopicFormKeepsAnEnlargedSize() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    // Both values are larger than the standard 10875 by 8055, so falling back to the standard size
    // would be noticed.
    TopicWidth = 13050;
    TopicHeight = 9505;
    CurrentForm = &window;
    ActivateTopicForm(31);
    // On screen in whole pixels: 9505 twips are 633.7 pixels.
    QCOMPARE(window.Width(), 13050.0);
    // The height goes through the same conversion to pixels and back, because 9505 is not a whole
    // number of pixels at 15 twips each. The width needs no such step: 13050 / 15 is exactly 870.
    QCOMPARE(window.Height(), vb::pixelsToTwips(vb::twipsToPixels(9505)));
}

void TestWindowActivation::activateTopicFormClosesTheCalculationsAndNotesPanels() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    fixture.registry.form(QStringLiteral("Theory"))->Show();
    fixture.registry.form(QStringLiteral("CalcForm"))->Show();
    // Drops the entries made while the two panels were opened, so that the log holds only what the
    // activation causes.
    fixture.log.clear();
    CurrentForm = &window;
    ActivateTopicForm(31);
    // The order is part of the check: CalcForm is unloaded first although Theory was opened first.
    QCOMPARE(fixture.log.take(), QStringLiteral("U:CalcForm U:Theory"));
    // Asks isLoaded instead of form(), since form() would load the panel again and hide the
    // result.
    QVERIFY(!fixture.registry.isLoaded(QStringLiteral("CalcForm")));
    QVERIFY(!fixture.registry.isLoaded(QStringLiteral("Theory")));
}

void TestWindowActivation::activateTopicFormOnAToolWindowOnlyHidesTheButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a calculator") << "TB_OhmsLaw";
    QTest::newRow("the chart window") << "Plotform";
    QTest::newRow("the workbench") << "Programming";
    QTest::newRow("the graph editor") << "GraphEditor";
    QTest::newRow("the statistics editor") << "StatsEditor";
    QTest::newRow("the equation editor") << "EquationEditor";
    QTest::newRow("the algebra editor") << "AlgebraEditor";
}

void TestWindowActivation::activateTopicFormOnAToolWindowOnlyHidesTheButtons() {
    QFETCH(QString, name);
    TopicBaseFixture fixture;
    // Some of these names may already be registered by the fixture; a logging form is added only
    // for those that are not.
    if (!fixture.registry.isRegistered(name))
        fixture.base.addLoggingForm(name, vb::Form::Kind::Child);
    vb::Form* tool = fixture.registry.form(name);
    tool->Show();
    tool->Move(0, 0, 6000, 4500);
    // Asking the registry for a form loads it, even without Show. Both panels have to be loaded
    // here, or the checks at the end that they stay loaded would prove nothing.
    fixture.registry.form(QStringLiteral("CalcForm"));
    fixture.registry.form(QStringLiteral("Theory"));
    // Lets events queued by loading and showing the windows run now, before the buttons and flags
    // are prepared, so that they cannot disturb that state later.
    vb::test::runPendingEvents();
    fixture.showAllButtons();
    // Flags 5, mask 31 and a 6000 by 4500 window beside a topic size of 10875 by 8055 all differ,
    // so applying the mask or the topic size to a tool window would change a value checked below.
    setFlags(5);
    TopicWidth = 10875;
    TopicHeight = 8055;
    CurrentForm = tool;
    ActivateTopicForm(31);
    QCOMPARE(fixture.shownButtons(), QString());
    QCOMPARE(flags(), 5);
    QCOMPARE(tool->Width(), 6000.0);
    QCOMPARE(tool->Height(), 4500.0);
    QVERIFY(fixture.registry.isLoaded(QStringLiteral("CalcForm")));
    QVERIFY(fixture.registry.isLoaded(QStringLiteral("Theory")));
}

void TestWindowActivation::activateTopicFormWithoutAWindowChangesNothing() {
    TopicBaseFixture fixture;
    fixture.registry.form(QStringLiteral("Theory"));
    setFlags(5);
    // No current window is set. The call is made directly and not through errorNumber, because it
    // is expected to return without raising an error.
    ActivateTopicForm(31);
    QCOMPARE(fixture.shownButtons(), QStringLiteral("1 2 3 4 5 6 7"));
    QCOMPARE(flags(), 5);
    QVERIFY(fixture.registry.isLoaded(QStringLiteral("Theory")));
    QCOMPARE(TopicWidth, 10875); // the first step does not depend on the window
}

void TestWindowActivation::isToolFormByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // The expected value is -1, the numeric form of True, not 1. The prefix "TB_" is enough by
    // itself, while the other tool names must match in full and in case, so "GraphEditor2" and
    // "plotform" give 0.
    QTest::newRow("a calculator") << "TB_Shunts" << -1;
    QTest::newRow("the prefix alone") << "TB_" << -1;
    QTest::newRow("a lower-case prefix") << "tb_Shunts" << 0;
    QTest::newRow("no underscore") << "TBShunts" << 0;
    QTest::newRow("GraphEditor") << "GraphEditor" << -1;
    QTest::newRow("Grapheditor differs in case") << "Grapheditor" << 0;
    QTest::newRow("GRAPHEDITOR differs in case") << "GRAPHEDITOR" << 0;
    QTest::newRow("plotform differs in case") << "plotform" << 0;
    QTest::newRow("a longer name") << "GraphEditor2" << 0;
    QTest::newRow("a topic window") << "OhmsLaw" << 0;
    QTest::newRow("the contents window") << "KorvaneTreeIndex" << 0;
}

void TestWindowActivation::isToolFormByName() {
    QFETCH(QString, name);
    QFETCH(int, expected);
    TopicBaseFixture fixture;
    fixture.base.addLoggingForm(name, vb::Form::Kind::Child);
    CurrentForm = fixture.registry.form(name);
    fixture.showAllButtons();
    QCOMPARE(IsToolForm(), expected);
    // The query has a side effect: a tool window also gets its toolbar buttons hidden, while for
    // other windows all seven stay as they were.
    QCOMPARE(fixture.shownButtons(), expected != 0 ? QString() : QStringLiteral("1 2 3 4 5 6 7"));
}

void TestWindowActivation::toolbarButtonsOffAndActivateToolForm() {
    TopicBaseFixture fixture;
    fixture.showAllButtons();
    ToolbarButtonsOff();
    QCOMPARE(fixture.shownButtons(), QString());

    fixture.showAllButtons();
    // Any scale other than 1 will do; it makes the reset by ActivateToolForm visible.
    YScale = 1.28f;
    ActivateToolForm();
    QCOMPARE(YScale, 1.0f);
    QCOMPARE(fixture.shownButtons(), QString());
}

void TestWindowActivation::proceduresWithoutTheMainToolbar() {
    // No frame at all: the procedures that reach the toolbar fail with error 91 and leave the
    // rest to their callers; those that skip failing steps go on.
    QCOMPARE(vb::test::errorNumber([] { ToolbarButtonsOff(); }), 91);
    YScale = 1.28f;
    QCOMPARE(vb::test::errorNumber([] { ActivateToolForm(); }), 91);
    // The scale is back to 1 although the call failed, so the reset has to come before the step
    // that reaches the toolbar. Swapping the two would break this check.
    QCOMPARE(YScale, 1.0f);
    QCOMPARE(vb::test::errorNumber([] { ShowInputButtons(4); }), 0);
    QCOMPARE(vb::test::errorNumber([] { SetTriggerButtons(True, True, True); }), 0);
}

namespace {

// A window of its own with a toolbar of the same name as the main window's.
std::unique_ptr<vb::Form> windowWithItsOwnToolbar() {
    // The toolbar carries the name Toolbar1 on purpose, so a search by name alone across the open
    // windows would find it and take it for the main one.
    auto window = std::make_unique<vb::Form>(QStringLiteral("Browser"), vb::Form::Kind::Child);
    auto* own = new vb::Toolbar(window.get());
    own->SetName(QStringLiteral("Toolbar1"));
    own->AddButton();
    return window;
}

} // namespace

void TestWindowActivation::theMainWindowsToolbarIsTheOneReached() {
    {
        // A frame without a toolbar: a window's own toolbar is never taken for it.
        vb::MdiForm frame;
        // Declared after the frame it refers to, so it is destroyed before it. The enclosing block
        // ends both before the second frame is created.
        vb::FormRegistry registry{frame};
        registry.add(QStringLiteral("Browser"), windowWithItsOwnToolbar);
        registry.form(QStringLiteral("Browser"));
        QVERIFY(MainToolbar() == nullptr);
        QCOMPARE(vb::test::errorNumber([] { ToolbarButtonsOff(); }), 91);
    }
    MDIForm1 frame;
    vb::FormRegistry registry{frame};
    registry.add(QStringLiteral("Browser"), windowWithItsOwnToolbar);
    registry.form(QStringLiteral("Browser"));
    QCOMPARE(MainToolbar(), frame.Toolbar1);
    // Toolbar buttons are numbered from 1, so the seven are 1 to 7. They are shown first so that
    // hiding them can be observed.
    for (int i = 1; i <= 7; ++i)
        frame.Toolbar1->Buttons(i).SetVisible(true);
    ToolbarButtonsOff();
    for (int i = 1; i <= 7; ++i)
        QVERIFY(!frame.Toolbar1->Buttons(i).Visible());
}

void TestWindowActivation::showInputButtons_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lastInput");
    QTest::addColumn<QString>("shown");
    // Count 4 hides pairs 0 to 3, then LastInput 1 shows pairs 0 and 1 again. With count 2 and
    // LastInput -1 only pairs 0 and 1 are hidden, so 2 and 3 remain. Count 9 with LastInput 6 goes
    // past the last pair and must still end normally.
    QTest::newRow("hide four, show two") << 4 << 1 << "0 1";
    QTest::newRow("LastInput -1 shows none") << 4 << -1 << "";
    QTest::newRow("pairs above both keep their state") << 2 << -1 << "2 3";
    QTest::newRow("hide none, show all") << 0 << 3 << "0 1 2 3";
    QTest::newRow("more than the window has") << 9 << 6 << "0 1 2 3";
}

void TestWindowActivation::showInputButtons() {
    QFETCH(int, count);
    QFETCH(int, lastInput);
    QFETCH(QString, shown);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    // All pairs start shown, so a pair missing from the result was hidden by the call, and one
    // beyond the count can be seen to keep its state.
    for (int i = 0; i < 4; ++i) {
        window.SelectButton[i].SetVisible(true);
        window.InputLabel[i].SetVisible(true);
    }
    CurrentForm = &window;
    LastInput = static_cast<std::int16_t>(lastInput);
    ShowInputButtons(static_cast<std::int16_t>(count));
    QCOMPARE(shownPairs(window), shown);
    // LastInput is used up by the call and returns to 0 whatever it held, including -1, so a
    // caller has to set it again before the next call.
    QCOMPARE(LastInput, 0);
}

void TestWindowActivation::setTriggerButtons_data() {
    QTest::addColumn<int>("show0");
    QTest::addColumn<int>("show1");
    QTest::addColumn<int>("show2");
    QTest::addColumn<QString>("shown");
    QTest::newRow("True, False, True") << -1 << 0 << -1 << "0 2";
    QTest::newRow("none") << 0 << 0 << 0 << "";
    QTest::newRow("all") << -1 << -1 << -1 << "0 1 2";
    // The flags are tested against zero, not compared with True, so 1 works as well as -1.
    QTest::newRow("any non-zero counts as set") << 1 << 0 << 0 << "0";
}

void TestWindowActivation::setTriggerButtons() {
    QFETCH(int, show0);
    QFETCH(int, show1);
    QFETCH(int, show2);
    QFETCH(QString, shown);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow();
    CurrentForm = &window;
    SetTriggerButtons(static_cast<std::int16_t>(show0), static_cast<std::int16_t>(show1),
                      static_cast<std::int16_t>(show2));
    QStringList visible;
    for (int k = 0; k < 3; ++k) {
        // Enabled and visible must agree for each trigger: a hidden one is disabled too, and a
        // shown one can be used.
        QCOMPARE(window.Trigger[k].Enabled(), window.Trigger[k].Visible());
        if (window.Trigger[k].Visible())
            visible.append(QString::number(k));
    }
    QCOMPARE(visible.join(QLatin1Char(' ')), shown);
}

void TestWindowActivation::setupToolboxFormPreparesTheCalculator() {
    TopicBaseFixture fixture;
    fixture.registry.add(QStringLiteral("TB_Stub"),
                         [] { return std::make_unique<CalculatorStub>(true); });
    // The cast is valid only because the name was registered just above with a factory that builds
    // a CalculatorStub.
    auto* calculator =
        static_cast<CalculatorStub*>(fixture.registry.form(QStringLiteral("TB_Stub")));
    calculator->Show();
    calculator->Move(0, 0, 6000, 4500);
    vb::test::runPendingEvents();
    fixture.showAllButtons();
    CurrentForm = calculator;
    CurrentPicture = calculator->Picture1;
    // From here each global gets a value the set-up must change, so that every later check can
    // tell a reset from a value that was already right.
    FontStep = 3.4f;
    FullPrecision = True;
    XOffset = 60;
    YScale = 1.28f;
    setFlags(31);
    TopicWidth = 10875;

    SetupToolboxForm();

    QCOMPARE(FontStep, 3.0f); // kept as a whole number
    QCOMPARE(FullPrecision, 0);
    QCOMPARE(XOffset, 0);
    QCOMPARE(YScale, 1.0f);
    QCOMPARE(flags(), 0);
    QCOMPARE(fixture.shownButtons(), QString());
    // The width becomes 8070, not the 10875 held in TopicWidth, while the height keeps the 4500
    // given by Move.
    QCOMPARE(calculator->Width(), 8070.0);
    QCOMPARE(calculator->Height(), 4500.0);
    QVERIFY(calculator->TestInputBox->Caption().startsWith(QChar(169)));
    QVERIFY(calculator->TestInputBox->Caption().contains(QStringLiteral("Quillbrook")));
    // TestInput comes first in the tab order, before the box made before it.
    QWidget* first = calculator->nextInFocusChain();
    // The focus chain is a ring that also holds widgets the Tab key skips. The loop passes over
    // those and stops at the form itself if no widget accepts Tab, so it cannot run for ever.
    while (first != calculator && (first->focusPolicy() & Qt::TabFocus) == 0)
        first = first->nextInFocusChain();
    // A text box may hand the focus to a widget inside it, so a descendant of TestInput is
    // accepted as well as TestInput itself.
    QVERIFY(calculator->TestInput->isAncestorOf(first) || first == calculator->TestInput);
    // The previous calculation's drawing is covered by a box in the button face.
    const auto boxes = calculator->Picture1->drawList().boxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].corner1, QPointF(0, 0));
    QCOMPARE(boxes[0].corner2, QPointF(337, 113));
    QVERIFY(boxes[0].filledWithLineColour);
    QCOMPARE(boxes[0].colour, vb::SystemButtonFace);
}

void TestWindowActivation::setupToolboxFormRestoresTheFontStepWhenAStepFails() {
    TopicBaseFixture fixture;
    fixture.registry.add(QStringLiteral("TB_Stub"),
                         [] { return std::make_unique<CalculatorStub>(false); });
    auto* calculator =
        static_cast<CalculatorStub*>(fixture.registry.form(QStringLiteral("TB_Stub")));
    CurrentForm = calculator;
    CurrentPicture = calculator->Picture1;
    // A whole number, so the set-up's rounding, which turns 3.4 into 3, cannot alter it and the
    // check compares the restored value alone.
    FontStep = 4.0f;
    // Error 438 is "Object doesn't support this property or method", raised here because the
    // window has no TestInputBox. The error must still reach the caller after the font step has
    // been put back.
    QCOMPARE(vb::test::errorNumber([] { SetupToolboxForm(); }), 438);
    QCOMPARE(FontStep, 4.0f);
}

// Supplies the program's entry point for this test class. The include after it brings in the
// meta-object code that Q_OBJECT needs for a class declared in a .cpp, and its name must follow
// the name of the source.
KORVANE_TEST_MAIN(TestWindowActivation)
#include "tst_window_activation.moc"
