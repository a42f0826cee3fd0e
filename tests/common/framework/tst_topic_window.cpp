// The topic-window steps through the test topic window: load and set-up in order, the resize
// re-entry of activation, the redraw's frame, value entry with its ignored, limited and
// refused values, action buttons, notes, the picture click, closing, a sub-topic the window
// does not have, and a screenshot at the standard size.
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/main_toolbar.h"
#include "common/framework/topic_window.h"
#include "common/shared_state.h"
#include "platform/forms/form_registry.h"
#include "platform/graphics/picture_box.h"
#include "shell/input_form.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/test_output.h"
#include "tests/support/test_topic_window.h"
#include "tests/support/topic_base_fixture.h"
#include "tests/support/value_entry_fixture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMdiSubWindow>
#include <QTest>

using korvane::test::TestTopicWindow;
using korvane::test::TopicBaseFixture;

namespace {

// Packs the five toolbar flags into one number with the same weights as ToolbarMask: print 1, copy
// 2, notes 4, calculations 8, chart 16. Comparing with 0 matters because a flag that is on holds
// -1, not 1. All five on give 31, and print with copy gives 3.
int flags() {
    return (PrintButtonOn != 0 ? 1 : 0) + (CopyButtonOn != 0 ? 2 : 0) +
           (NotesButtonOn != 0 ? 4 : 0) + (CalcsButtonOn != 0 ? 8 : 0) +
           (GraphButtonOn != 0 ? 16 : 0);
}

// Lists the indexes of the value pairs on show, such as "0 1". A pair counts when its button and
// its label are both visible, so a half-shown pair drops out of the text and the comparison with
// the expected list fails.
QString shownPairs(const TopicWindow& window) {
    QStringList shown;
    for (int i = 0; i < window.SelectButton.Count(); ++i) {
        if (window.SelectButton[i].Visible() && window.InputLabel[i].Visible())
            shown.append(QString::number(i));
    }
    return shown.join(QLatin1Char(' '));
}

// Lists the action buttons that can be pressed as index and caption, such as "0:Up 2:Reset". A
// button that is visible but disabled is left out as well, so an empty result does not prove that
// the buttons are hidden; tests that need this ask Visible() too.
QString shownTriggers(const TopicWindow& window) {
    QStringList shown;
    for (int k = 0; k < window.Trigger.Count(); ++k) {
        if (window.Trigger[k].Visible() && window.Trigger[k].Enabled())
            shown.append(QString::number(k) + QLatin1Char(':') + window.Trigger[k].Caption());
    }
    return shown.join(QLatin1Char(' '));
}

// Looks the window up with loaded(), whereas the tests call form() when they want a shared window
// brought in. A caller that cannot be sure the window is loaded has to check the pointer first, as
// theoryButtonFillsTheNotes does.
vb::Form* sharedWindow(TopicBaseFixture& fixture, const char* name) {
    return fixture.registry.loaded(QString::fromLatin1(name));
}

// Logs each event of the window into the fixture's log, beside the shared windows' loads and
// unloads.
void logEvents(TopicBaseFixture& fixture, TestTopicWindow& window) {
    // Replaces the window's observer, so a test that needs its own snapshot as well must set one
    // that does both. It is attached after openTestWindow, so the events of opening are not
    // logged. The lambda keeps a reference to the fixture, which therefore has to outlive the
    // window's last event.
    window.observer = [&fixture](const QString& event) { fixture.log.add(event); };
}

// Records the hiding and showing of the controls it watches, by name and index.
class VisibilityChanges : public QObject {
public:
    // One entry for each event in the order received, made of "hide" or "show", the object name
    // and the index in brackets. The index is -1 for a watched object that is not a vb::Control.
    QStringList seen;

protected:
    // Returns false for every event, so the watched control still handles it and the filter
    // changes nothing. Qt also sends hide and show events to the visible children of a widget that
    // is hidden or shown, so hiding a whole panel and showing it again would be recorded too.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Show) {
            const auto* control = dynamic_cast<vb::Control*>(watched);
            seen.append(QStringLiteral("%1 %2(%3)")
                            .arg(event->type() == QEvent::Hide ? QStringLiteral("hide")
                                                               : QStringLiteral("show"),
                                 watched->objectName())
                            .arg(control != nullptr ? control->Index() : -1));
        }
        return false;
    }
};

} // namespace

// Each test builds its own TopicBaseFixture and opens the test window on the sub-topic that has
// what it needs: 0 has resistance and voltage, 1 a limited count with action buttons, 2 a switch
// that its set-up flips, 3 a size with a warning and a lamp, 4 divisors, a range and a whole
// number. Number 5 stands for a sub-topic the window lacks.
class TestTopicWindowSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void aWarningIsShownOnceAfterTheUsersRedraw();
    void aFourthActionButtonAndACaptionThatFollowsTheState();
    void actionButtonCaptionsAreShownWhole_data();
    void actionButtonCaptionsAreShownWhole();
    void extraControlsShowOnlyForTheRowsThatNameThem();
    void aMagnitudeFieldRefusesANegativeValueInWords();

    void loadSetsUpAndDrawsTheCurrentSubTopic();
    void proc1RunsItsStepsInOrder();
    void activationResizesAndRedrawsBeforeDecodingTheMask();
    void resultsLeavesItsFrameBehind();
    void resultsHidesTheCaptionPanelWithTheValuePanel();
    void redrawsDoNotAdvanceTheSetUpState();
    void choosingTheSameSubTopicAgainRestoresTheDefaults();
    void aPairShownBeforeAndAfterASetUpIsNeverHidden();

    void aValueButtonOpensTheValueEntryDialog();
    void aConfirmedValueIsStoredAndRedrawn();
    void aCaptionChangeWhileIgnoringStoresNothing();
    void anEnteredValueIsLimited();
    void anEntryThatLeavesNoResultIsRefused_data();
    void anEntryThatLeavesNoResultIsRefused();
    void aValueTheWindowCannotStoreIsNotShown_data();
    void aValueTheWindowCannotStoreIsNotShown();
    void aWholeNumberBeyondItsTypeIsLimitedInWords_data();
    void aWholeNumberBeyondItsTypeIsLimitedInWords();

    void actionButtonsOfASubTopic();
    void theoryButtonFillsTheNotes_data();
    void theoryButtonFillsTheNotes();
    void pictureClickHidesThePanels();
    void closingTheWindowHidesTheToolbar();
    void aSubTopicTheWindowDoesNotHave();
    void drawingContextIsSetAndRestored();

    void screenshotAtTheStandardSize();
};

// Qt Test calls this before each test function and before each data row. The topic state is
// global, so without the reset a sub-topic, mask or flag left by one test would reach the next.
void TestTopicWindowSteps::init() {
    ResetSharedState();
    // The tests expect 1.28 while the window draws. Starting from 1 means that a reading of 1.28
    // was set afterwards and is not a leftover.
    YScale = 1.0f;
}

// Opening alone has to bring the window to its finished state: after openTestWindow the test calls
// no step itself and just reads the globals, the captions, the toolbar and both drawings.
void TestTopicWindowSteps::loadSetsUpAndDrawsTheCurrentSubTopic() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    QVERIFY(window.Visible());
    QCOMPARE(CurrentForm.data(), &window);
    QCOMPARE(window.TopicTitle, QStringLiteral("TEST TOPIC"));
    QCOMPARE(window.TopicNumber, TestTopicWindow::FormNumber);
    QCOMPARE(window.TopicLoaded, -1);
    QCOMPARE(window.Caption(), QStringLiteral("TEST TOPIC: Resistance"));
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("R"));
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("V"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100R"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("12V"));
    QCOMPARE(shownPairs(window), QStringLiteral("0 1"));
    QCOMPARE(shownTriggers(window), QString());
    // 31 is 1 + 2 + 4 + 8 + 16, so the five toolbar buttons that depend on the mask show, beside
    // buttons 6 and 7, which also show for smaller masks in the other tests.
    QCOMPARE(ToolbarMask[TestTopicWindow::FormNumber], 31);
    QCOMPARE(fixture.shownButtons(), QStringLiteral("1 2 3 4 5 6 7"));
    QCOMPARE(TopicWidth, 10875);
    QCOMPARE(window.Width(), 10875.0);
    QCOMPARE(window.Height(), 8055.0);
    QCOMPARE(window.Picture1->drawList().printedTexts(),
             QStringList({QStringLiteral("R = 100R"), QStringLiteral("V = 12V")}));
    // The current is 12 / 100 = 0.12. The expected text runs it through FormatCurrent, so this
    // check is about the value and the wording and does not fix the number format a second time.
    QCOMPARE(window.Calcbox->drawList().printedTexts(),
             QStringList(QStringLiteral("I = V / R = ") + FormatCurrent(12.0f / 100.0f)));
    // Loading ends with input changes ignored, so captions the window writes itself are not taken
    // for entries. Pressing a value button sets the flag to 0 again.
    QCOMPARE(IgnoreInputChange, -1);
}

// Checks the steps in two ways: the log gives their order, and a snapshot taken inside the drawing
// gives the state they had reached by then. The snapshot is needed because some of that state,
// such as IgnoreInputChange, is different again once the redraw has finished.
void TestTopicWindowSteps::proc1RunsItsStepsInOrder() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    // The chart window is loaded, as an earlier chart left it.
    QVERIFY(fixture.registry.form(QStringLiteral("Plotform")) != nullptr);
    QString atDrawing;
    // Logs like logEvents but also fills atDrawing at "draw 2". Other events return early, so if
    // that drawing never came, atDrawing would stay empty and the comparison would fail.
    window.observer = [&](const QString& event) {
        fixture.log.add(event);
        if (event != QLatin1String("draw 2"))
            return;
        atDrawing =
            QStringLiteral("mask %1, buttons %2, pairs [%3], LastInput %4, triggers [%5], "
                           "ignore %6, x %7, y %8, picture %9, caption %10")
                .arg(ToolbarMask[TestTopicWindow::FormNumber])
                .arg(fixture.shownButtons(), shownPairs(window))
                .arg(LastInput)
                .arg(shownTriggers(window))
                .arg(IgnoreInputChange)
                .arg(XOffset)
                .arg(YScale)
                .arg(CurrentPicture == window.Picture1 ? "Picture1" : "other", window.Caption());
    };
    // Drops the events of loading the chart window and of opening on sub-topic 0, so the log holds
    // just what Proc_1 causes.
    fixture.log.clear();
    // The sub-topic is passed through the global array: it must be written before the call,
    // because Proc_1 takes no argument.
    SubTopic[TestTopicWindow::FormNumber] = 2;
    window.Proc_1();
    // Defaults, the chart window unloaded, the sub-topic's own set-up; then the redraw, which
    // clears the chart window's picture only while it is loaded, so it stays unloaded.
    QCOMPARE(fixture.log.take(), QStringLiteral("defaults U:Plotform set-up draw 2"));
    QVERIFY(!fixture.registry.isLoaded(QStringLiteral("Plotform")));
    // By the time it draws, the mask is saved and shown, the pairs are set and the frame is
    // the drawing's.
    QCOMPARE(atDrawing, QStringLiteral("mask 3, buttons 1 2 6 7, pairs [], LastInput 0, "
                                       "triggers [], ignore 0, x 60, y 1.28, picture Picture1, "
                                       "caption TEST TOPIC: Switch"));
    // The mask has also been decoded into the separate flags: 3 is print 1 plus copy 2, which
    // matches buttons 1 and 2 in the snapshot.
    QCOMPARE(flags(), 3);
}

// Moves the focus to another child window, changes the shared size and flags behind the topic
// window's back, then focuses it again. The log shows the flags at each event, which is how the
// test proves that the mask is decoded after the redraws and not before.
void TestTopicWindowSteps::activationResizesAndRedrawsBeforeDecodingTheMask() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    fixture.base.addLoggingForm(QStringLiteral("Other"), vb::Form::Kind::Child);
    fixture.registry.form(QStringLiteral("Other"))->Show();
    vb::test::runPendingEvents();
    QCOMPARE(fixture.shownButtons(), QStringLiteral("1 2 3 4 5 6 7")); // a plain window

    // The toolbar has been scaled up meanwhile; the window takes the new size when activated.
    TopicWidth = 13050;
    // The size is changed in the globals alone and the window is not told, so the width and height
    // checked at the end can come just from its activation.
    TopicHeight = 9495;
    // Set so that the later check for 0 means something: activation has to switch full precision
    // off.
    FullPrecision = True;
    // With the five flags cleared, flags() gives 0 until the window decodes its mask. An event
    // logged with "flags=31" would mean the decoding came too early.
    PrintButtonOn = CopyButtonOn = NotesButtonOn = CalcsButtonOn = GraphButtonOn = False;
    ToolbarButtonsOff();
    double pictureWidthAtDrawing = 0;
    // The width is overwritten at each event, so the value left for the final check is the one
    // from the last event, the second "draw 0".
    window.observer = [&](const QString& event) {
        fixture.log.add(event + QStringLiteral(" flags=") + QString::number(flags()));
        pictureWidthAtDrawing = window.Picture1->Width();
    };
    fixture.log.clear();
    // Activation may depend on queued events, so the log is read after they have run. It then
    // holds the other window's deactivation, this window's activation and two rounds of resize and
    // draw.
    window.SetFocus();
    vb::test::runPendingEvents();
    QCOMPARE(fixture.log.take(),
             QStringLiteral("D:Other activate flags=0 resize flags=0 draw 0 flags=0 "
                            "resize flags=0 draw 0 flags=0"));
    QCOMPARE(flags(), 31);
    QCOMPARE(FullPrecision, 0);
    QCOMPARE(fixture.shownButtons(), QStringLiteral("1 2 3 4 5 6 7"));
    QCOMPARE(window.Width(), 13050.0);
    QCOMPARE(window.Height(), 9495.0);
    // Each redraw ran after the layout of its own size.
    QCOMPARE(pictureWidthAtDrawing, window.ScaleWidth() - 15);
}

// Sets the shared drawing variables to wrong values first, then checks that results puts them
// right for the drawing and leaves them so. This differs from drawingContext, which puts the
// earlier values back.
void TestTopicWindowSteps::resultsLeavesItsFrameBehind() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(1);
    vb::PictureBox* plot = fixture.registry.form(QStringLiteral("Plotform"))
                               ->findChild<vb::PictureBox*>(QStringLiteral("Picture1"));
    // Gives the chart window's picture something to lose; its empty draw list at the end then
    // shows that the redraw cleared it.
    plot->Line({0, 0}, {10, 10});
    QString atDrawing;
    // Takes the state from inside the drawing. IgnoreInputChange is 0 and the wait cursor is up at
    // that moment, while after results the flag is -1 and the cursor is gone, so neither could be
    // checked from outside.
    window.observer = [&](const QString&) {
        const QCursor* cursor = QApplication::overrideCursor();
        atDrawing = QStringLiteral("ignore %1, x %2, y %3, hourglass %4")
                        .arg(IgnoreInputChange)
                        .arg(XOffset)
                        .arg(YScale)
                        .arg(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    };
    // Each value from here to the call differs from what results should leave: offset 5 against 0,
    // scale 3 against 1.28, no current form, the wrong picture, and input changes not ignored. A
    // step that results skipped would show up as one of these.
    XOffset = 5;
    YScale = 3;
    CurrentForm.clear();
    CurrentPicture = window.Calcbox;
    IgnoreInputChange = False;
    window.results();
    // Sub-topic 1 draws without a shift.
    QCOMPARE(atDrawing, QStringLiteral("ignore 0, x 0, y 1.28, hourglass 1"));
    QCOMPARE(XOffset, 0);
    QCOMPARE(YScale, 1.28f);
    QCOMPARE(CurrentForm.data(), &window);
    QCOMPARE(CurrentPicture.data(), window.Picture1);
    QCOMPARE(IgnoreInputChange, -1);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(window.SSPanel1->Caption(), window.Caption());
    QVERIFY(window.SSPanel1->Visible());
    QVERIFY(plot->drawList().isEmpty());
    // 3 is the count sub-topic 1 starts with. It appears in Calcbox although CurrentPicture ends
    // as Picture1, so the calculations are drawn to their own box.
    QCOMPARE(window.Calcbox->drawList().printedTexts(), QStringList(QStringLiteral("N = 3")));
}

// The caption panel follows the value panel at each redraw: hiding Panel3D1 has no checked effect
// until results runs, and showing it again brings SSPanel1 back in the same way.
void TestTopicWindowSteps::resultsHidesTheCaptionPanelWithTheValuePanel() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    window.Panel3D1->SetVisible(false);
    window.results();
    QVERIFY(!window.SSPanel1->Visible());
    window.Panel3D1->SetVisible(true);
    window.results();
    QVERIFY(window.SSPanel1->Visible());
}

// Sub-topic 2 flips SwitchClosed each time it is set up. Redraws reach the drawing without the
// set-up, so the switch must keep its state through two results calls, a resize and the theory
// button, and change just once, at the final Proc_1.
void TestTopicWindowSteps::redrawsDoNotAdvanceTheSetUpState() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(2);
    const bool afterSetUp = window.SwitchClosed;
    const QStringList drawn = window.Picture1->drawList().printedTexts();
    window.results();
    window.Move(0, 0, 12000, 9000); // a resize redraws too
    CurrentForm = &window;
    window.TheoryButton();
    window.results();
    QCOMPARE(window.SwitchClosed, afterSetUp);
    QCOMPARE(window.Picture1->drawList().printedTexts(), drawn);
    window.Proc_1();
    QCOMPARE(window.SwitchClosed, !afterSetUp);
}

// Proc_1 does not compare the sub-topic with the one already shown: it restores the defaults even
// when the number is unchanged, so the entered 470 goes back to 100 in the variable and in its
// label.
void TestTopicWindowSteps::choosingTheSameSubTopicAgainRestoresTheDefaults() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("470")));
    QCOMPARE(window.Resistance, 470.0f);
    window.Proc_1();
    QCOMPARE(window.Resistance, 100.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100R"));
}

void TestTopicWindowSteps::aPairShownBeforeAndAfterASetUpIsNeverHidden() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    QCOMPARE(shownPairs(window), QStringLiteral("0 1"));
    // Every hide and show of a control makes the window system look up the pointer, a round
    // trip to an X display: a pair that stays shown must not be hidden and shown again.
    VisibilityChanges changes;
    for (int i = 0; i < window.SelectButton.Count(); ++i) {
        // The watcher is declared after the fixture and so is destroyed first. Qt drops an event
        // filter whose object has gone, so the filters need no removal at the end.
        window.SelectButton[i].installEventFilter(&changes);
        window.InputLabel[i].installEventFilter(&changes);
    }
    window.Proc_1();
    QCOMPARE(shownPairs(window), QStringLiteral("0 1"));
    // Compared with an empty list and not by size, so a failure names the first control that was
    // hidden or shown.
    QCOMPARE(changes.seen, QStringList());
}

// Pressing a value button has to prepare what the later commit relies on: the label to write to,
// the current form and picture, the heading, and input changes no longer ignored. The panel is
// shown and the globals are cleared first, so that each of these is seen to be set.
void TestTopicWindowSteps::aValueButtonOpensTheValueEntryDialog() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    fixture.registry.form(QStringLiteral("CalcForm"))->Show();
    vb::test::runPendingEvents();
    CurrentForm.clear();
    CurrentPicture.clear();
    // Setting the value to true presses the button as a click would. The call returns while the
    // dialog is still open, which lets the test look at it.
    window.SelectButton[1].SetValue(true);
    InputForm* dialog = InputForm::loadedInstance();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->Visible());
    QCOMPARE(dialog->Heading->Caption(), QStringLiteral("Positive Voltage."));
    QCOMPARE(dialog->Input_Value_Box->Caption(), QStringLiteral("V"));
    QCOMPARE(InputType, QStringLiteral("Positive Voltage."));
    QCOMPARE(CurrentInputLabel.data(), &window.InputLabel[1]);
    QCOMPARE(CurrentForm.data(), &window);
    QCOMPARE(CurrentPicture.data(), window.Picture1);
    QCOMPARE(IgnoreInputChange, 0);
    QVERIFY(!sharedWindow(fixture, "CalcForm")->Visible());
}

void TestTopicWindowSteps::aConfirmedValueIsStoredAndRedrawn() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    logEvents(fixture, window);
    fixture.log.clear();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("4700")));
    QCOMPARE(window.Resistance, 4700.0f);
    // The click hides (so loads) the calculations panel; the commit redraws; the window is
    // active again once the dialog has gone, which closes the panel.
    QCOMPARE(fixture.log.take(), QStringLiteral("L:CalcForm draw 0 activate U:CalcForm"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("4.70k"));
    // The calculation follows the new value: 12 / 4700 is about 0.00255, where the default 100
    // gave 0.12.
    QCOMPARE(window.Calcbox->drawList().printedTexts(),
             QStringList(QStringLiteral("I = V / R = ") + FormatCurrent(12.0f / 4700.0f)));
    QCOMPARE(IgnoreInputChange, -1);
    // The dialog is unloaded by queued events, so it is looked for after they have run.
    vb::test::runPendingEvents();
    QVERIFY(!fixture.registry.isLoaded(InputForm::formName())); // the dialog closed
}

// The same caption change counts as an entry or not depending on IgnoreInputChange. Pressing the
// button sets it to 0, the redraw sets it back to -1, and the commit that follows then stores
// nothing and draws nothing: the resistance stays 100.
void TestTopicWindowSteps::aCaptionChangeWhileIgnoringStoresNothing() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    logEvents(fixture, window);
    window.SelectButton[0].SetValue(true);
    fixture.log.clear();
    window.results(); // leaves IgnoreInputChange set, as the set-up does
    QCOMPARE(fixture.log.take(), QStringLiteral("draw 0"));
    QCOMPARE(IgnoreInputChange, -1);
    fixture.commitEntry(window.InputLabel[0], QStringLiteral("470"), QStringLiteral("470R"));
    QCOMPARE(window.Resistance, 100.0f);
    QCOMPARE(fixture.log.take(), QString());
}

// A value over the limit is not refused but brought down to it: 150 is stored as 100 after the
// message, and label and calculation show 100. The contrast is anEntryThatLeavesNoResultIsRefused,
// where the old value stays.
void TestTopicWindowSteps::anEnteredValueIsLimited() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(1);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("restricted to 100"));
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("150")));
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.Count, 100);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100"));
    QCOMPARE(window.Calcbox->drawList().printedTexts(), QStringList(QStringLiteral("N = 100")));

    // No message is announced to this responder, so a box shown for 42, which is within the range,
    // would fail the test.
    vb::test::MessageBoxResponder noBoxes;
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("42")));
    QCOMPARE(window.Count, 42);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("42"));
}

// The index picks the field: 0 the divisor, which starts at 4, 1 the signed divisor, which starts
// at -2, and 2 the range, which starts at 10. A refused row expects the starting value in both the
// field and the variable, a taken row the typed one. Negative values are shown in brackets.
void TestTopicWindowSteps::anEntryThatLeavesNoResultIsRefused_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: the entry is taken
    QTest::addColumn<QString>("field");
    QTest::addColumn<float>("stored");
    QTest::newRow("a zero divisor") << 0 << "0"
                                    << "Your input value is out of range and must be greater than 0"
                                    << "4" << 4.0f;
    QTest::newRow("a negative divisor") << 0 << "-3"
                                        << "Your input value is out of range and must be greater "
                                           "than 0"
                                        << "4" << 4.0f;
    QTest::newRow("a divisor above 0 is taken") << 0 << "8"
                                                << ""
                                                << "8" << 8.0f;
    QTest::newRow("a signed divisor of 0") << 1 << "0"
                                           << "Your input value is out of range and must not be 0"
                                           << "(-2)" << -2.0f;
    QTest::newRow("a negative signed divisor is taken") << 1 << "-5"
                                                        << ""
                                                        << "(-5)" << -5.0f;
    // The bound is the divisor in force and not a fixed number. With the divisor at 4, a range of
    // 4 is refused because it is not greater, and 5 is the first whole number that passes.
    QTest::newRow("a range equal to the divisor")
        << 2 << "4"
        << "Your input value is out of range and must be greater than 4"
        << "10" << 10.0f;
    QTest::newRow("a range above the divisor is taken") << 2 << "5"
                                                        << ""
                                                        << "5" << 5.0f;
}

void TestTopicWindowSteps::anEntryThatLeavesNoResultIsRefused() {
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(float, stored);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(4);
    logEvents(fixture, window);
    {
        vb::test::MessageBoxResponder boxes;
        if (!message.isEmpty())
            boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
        QVERIFY(vb::test::enterValue(window, index, typed));
        QVERIFY(boxes.allAnswered());
    }
    // The order must match the index column of the data rows, since the row's index selects both
    // the label and the variable to compare.
    const float* const variables[] = {&window.Divisor, &window.SignedDivisor, &window.Range};
    QCOMPARE(*variables[index], stored);
    // The field shows the value in force, and the drawing is of that value: no "undefined".
    QCOMPARE(window.InputLabel[index].Caption(), field);
    QVERIFY(fixture.log.text().contains(QLatin1String("draw 4")));
    const QString drawn = window.Picture1->drawList().printedTexts().join(u' ');
    QVERIFY2(!drawn.contains(QStringLiteral("undefined")), qPrintable(drawn));
}

// The count is a 16-bit Integer, from -32768 to 32767, with a range of its own from -100 to 100.
// 40000 and -32769 fit neither, so they must end at 100 and -100 and not wrap round. In the last
// row the dialog has gone before the commit, so 7 is not taken and the count keeps its 3.
void TestTopicWindowSteps::aValueTheWindowCannotStoreIsNotShown_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("dialogLoaded");
    QTest::addColumn<QString>("message"); // the range message's end, or empty for none
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    // Too large for the Integer, and so beyond the field's range too: limited to the range
    // with the message, as any value beyond the range is.
    QTest::newRow("40000 overflows an Integer")
        << "40000" << true << "restricted to 100" << 100 << "100";
    QTest::newRow("-32769 overflows an Integer")
        << "-32769" << true << "restricted to (-100)" << -100 << "(-100)";
    QTest::newRow("no dialog to read from") << "7" << false << "" << 3 << "3";
}

// An Integer with no range of its own takes what it can hold; beyond that the entry is held
// to the Integer's range with the message, never dropped without a word.
void TestTopicWindowSteps::aWholeNumberBeyondItsTypeIsLimitedInWords_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // the range message's end, or empty for none
    QTest::addColumn<int>("turns");
    QTest::newRow("32767 is taken") << "32767"
                                    << "" << 32767;
    QTest::newRow("32768 is restricted to 32767") << "32768"
                                                  << "restricted to 32767" << 32767;
    QTest::newRow("40000 is restricted to 32767") << "40000"
                                                  << "restricted to 32767" << 32767;
    QTest::newRow("-40000 is restricted to -32768") << "-40000"
                                                    << "restricted to (-32768)" << -32768;
}

// Uses field 3 of sub-topic 4, the whole number Turns. The expected label goes through float,
// which holds whole numbers of this size exactly, so the text is that of the limited number.
void TestTopicWindowSteps::aWholeNumberBeyondItsTypeIsLimitedInWords() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, turns);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(4);
    {
        vb::test::MessageBoxResponder boxes;
        if (!message.isEmpty())
            boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                                QStringLiteral("Your input value is out of range and has been ") +
                                    message);
        QVERIFY(vb::test::enterValue(window, 3, typed));
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(int(window.Turns), turns);
    QCOMPARE(window.InputLabel[3].Caption(), FormatDecimal(static_cast<float>(turns), -1));
}

// Commits the entry directly on the label instead of through enterValue, so that the dialog can be
// taken away between the button press and the commit.
void TestTopicWindowSteps::aValueTheWindowCannotStoreIsNotShown() {
    QFETCH(QString, typed);
    QFETCH(bool, dialogLoaded);
    QFETCH(QString, message);
    QFETCH(int, count);
    QFETCH(QString, shown);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(1);
    logEvents(fixture, window);
    // Needed even for the row without a dialog: the press is what stops input changes being
    // ignored, and without it the commit would have no effect at all.
    window.SelectButton[0].SetValue(true);
    if (!dialogLoaded)
        fixture.registry.unload(InputForm::formName());
    vb::test::MessageBoxResponder boxes;
    if (!message.isEmpty())
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    // Puts the typed text into the label as the dialog would. The label therefore reads "40000"
    // for a moment, and the check below proves that the window wrote the accepted value over it.
    fixture.commitEntry(window.InputLabel[0], typed, typed);
    QVERIFY(boxes.allAnswered());
    QCOMPARE(int(window.Count), count);
    // The field shows the value the window goes on computing with, and the window redraws.
    QCOMPARE(window.InputLabel[0].Caption(), shown);
    // The log was not cleared after the button press, so just its end is compared: the redraw must
    // be the last thing logged, also when the entry was not taken.
    QVERIFY(fixture.log.text().endsWith(QLatin1String("draw 1")));
    QCOMPARE(IgnoreInputChange, -1);
    QCOMPARE(fixture.registry.isLoaded(InputForm::formName()), dialogLoaded);
}

// Sub-topic 1 uses buttons 0 and 2 and leaves 1 out, so the indexes on show need not be
// consecutive. Up takes the count from 3 to 4 with a single redraw, and Reset sets it to 0.
void TestTopicWindowSteps::actionButtonsOfASubTopic() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(1);
    QCOMPARE(shownTriggers(window), QStringLiteral("0:Up 2:Reset"));
    QCOMPARE(fixture.shownButtons(), QStringLiteral("3 5 6 7"));
    logEvents(fixture, window);
    fixture.log.clear();
    window.Trigger[0].SetValue(true);
    QCOMPARE(window.Count, 4);
    QCOMPARE(fixture.log.take(), QStringLiteral("draw 1"));
    window.Trigger[2].SetValue(true);
    QCOMPARE(window.Count, 0);
    QCOMPARE(window.Calcbox->drawList().printedTexts(), QStringList(QStringLiteral("N = 0")));

    // A sub-topic without action buttons hides them all.
    SubTopic[TestTopicWindow::FormNumber] = 0;
    window.Proc_1();
    QCOMPARE(shownTriggers(window), QString());
    // shownTriggers also skips buttons that are merely disabled, so visibility is checked directly
    // here. The fourth button has its own check in
    // aFourthActionButtonAndACaptionThatFollowsTheState.
    for (int k = 0; k < 3; ++k)
        QVERIFY(!window.Trigger[k].Visible());
}

// Each row lists the four note variables in order. A sub-topic with fewer paragraphs expects empty
// strings for the rest, and one without notes expects four of them.
void TestTopicWindowSteps::theoryButtonFillsTheNotes_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("two paragraphs")
        << 0
        << QStringList{"A resistor opposes the current.", "Its value is given in ohms.", "", ""};
    QTest::newRow("four paragraphs") << 1 << QStringList{"One.", "Two.", "Three.", "Four."};
    QTest::newRow("one paragraph")
        << 2 << QStringList{"A switch opens and closes a circuit.", "", "", ""};
    QTest::newRow("a sub-topic without notes") << 7 << QStringList{"", "", "", ""};
}

void TestTopicWindowSteps::theoryButtonFillsTheNotes() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, notes);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(subTopic);
    // Leaves text in the four variables as an earlier topic would. A paragraph that this sub-topic
    // lacks has to come out empty, so an "old" that survives fails the comparison.
    TopicNotes1 = TopicNotes2 = TopicNotes3 = TopicNotes4 = QStringLiteral("old");
    window.Proc_1();
    CurrentForm.clear();
    window.TheoryButton();
    // The extra brackets are needed: the preprocessor does not treat braces as grouping, so
    // without them the commas in the list would split it into several macro arguments.
    QCOMPARE((QStringList{TopicNotes1, TopicNotes2, TopicNotes3, TopicNotes4}), notes);
    QCOMPARE(CurrentForm.data(), &window);
    vb::Form* theory = sharedWindow(fixture, "Theory");
    QVERIFY(theory != nullptr);
    QCOMPARE(theory->Caption(), window.Caption());
    // TheoryButton loads the window and gives it the topic's caption but does not show it.
    QVERIFY(!theory->Visible());
}

void TestTopicWindowSteps::pictureClickHidesThePanels() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    // Shown panels are hidden.
    for (const char* name : {"Theory", "CalcForm", "Plotform"})
        fixture.registry.form(QString::fromLatin1(name))->Show();
    vb::test::runPendingEvents();
    // Emits the signal itself, so the handler runs at once, without a mouse event or a pointer
    // position.
    Q_EMIT window.Picture1->Click();
    for (const char* name : {"Theory", "CalcForm", "Plotform"})
        QVERIFY2(!sharedWindow(fixture, name)->Visible(), name);
    // Panels that are not loaded are loaded without being shown.
    for (const char* name : {"Theory", "CalcForm", "Plotform"})
        fixture.registry.unload(QString::fromLatin1(name));
    // Lets what the unloading queued finish before the log is cleared, so the next entries come
    // from the click alone.
    vb::test::runPendingEvents();
    fixture.log.clear();
    Q_EMIT window.Picture1->Click();
    QCOMPARE(fixture.log.take(), QStringLiteral("L:Theory L:CalcForm L:Plotform"));
    for (const char* name : {"Theory", "CalcForm", "Plotform"})
        QVERIFY2(!sharedWindow(fixture, name)->Visible(), name);
}

void TestTopicWindowSteps::closingTheWindowHidesTheToolbar() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    QCOMPARE(fixture.shownButtons(), QStringLiteral("1 2 3 4 5 6 7"));
    // Unload answers true when the window agrees to close. The object lives on until the queued
    // events run, so the reference may be read before runPendingEvents below and must not be used
    // after it.
    QVERIFY(window.Unload(vb::Form::UnloadMode::ControlMenu)); // never cancelled
    QCOMPARE(window.TopicLoaded, 0); // read before the window is destroyed
    QCOMPARE(fixture.shownButtons(), QString());
    vb::test::runPendingEvents();
    QVERIFY(!fixture.registry.isLoaded(TestTopicWindow::windowName()));
    // Its sub-topic and mask stay.
    QCOMPARE(ToolbarMask[TestTopicWindow::FormNumber], 31);
}

// Number 5 has no entry in the window. Each step must then cope without one: captions keep those
// of sub-topic 0, the set-up and the drawing are skipped, and an entry is stored nowhere, yet the
// pictures are still cleared and the redraw still ends with input changes ignored.
void TestTopicWindowSteps::aSubTopicTheWindowDoesNotHave() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    logEvents(fixture, window);
    fixture.log.clear();
    SubTopic[TestTopicWindow::FormNumber] = 5;
    // LastInput is the index of the last pair to show, so 2 makes pairs 0, 1 and 2 appear. The
    // sub-topics the window knows set it themselves; here the value written must survive.
    LastInput = 2;
    window.Proc_1();
    // No captions change, LastInput is left for ShowInputButtons, the mask is the window's
    // own, and the redraw clears the picture and draws nothing (no chart window is loaded to
    // unload or clear).
    QCOMPARE(fixture.log.take(), QStringLiteral("defaults"));
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("R"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100R"));
    QCOMPARE(shownPairs(window), QStringLiteral("0 1 2"));
    QCOMPARE(ToolbarMask[TestTopicWindow::FormNumber], 31);
    QCOMPARE(window.Caption(), QStringLiteral("TEST TOPIC: Resistance"));
    QVERIFY(window.Picture1->drawList().isEmpty());
    QVERIFY(window.Calcbox->drawList().isEmpty());

    // A value button leaves InputType as it was.
    InputType = QStringLiteral("Current.");
    window.SelectButton[0].SetValue(true);
    QCOMPARE(InputType, QStringLiteral("Current."));
    QCOMPARE(InputForm::loadedInstance()->Heading->Caption(), QStringLiteral("Current."));
    // A confirmed value is stored nowhere, and the window still redraws.
    window.Picture1->Line({0, 0}, {5, 5});
    // The line drawn just before is a mark: an empty picture afterwards proves that the redraw
    // ran, since there is no drawing event to log.
    fixture.commitEntry(window.InputLabel[0], QStringLiteral("470"), QStringLiteral("470mA"));
    QCOMPARE(window.Resistance, 100.0f);
    QVERIFY(window.Picture1->drawList().isEmpty());
    QCOMPARE(IgnoreInputChange, -1);
}

// Contrasts with results: the context object sets the form, picture, offset and scale while it
// lives and puts the earlier values back when it is destroyed, including a current form that was
// null.
void TestTopicWindowSteps::drawingContextIsSetAndRestored() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(0);
    vb::PictureBox elsewhere;
    CurrentForm.clear();
    CurrentPicture = &elsewhere;
    XOffset = 7;
    YScale = 2.0f;
    {
        // The object needs a name. An unnamed temporary would be destroyed at the end of the
        // statement and the values would be back before the checks below.
        const DrawingContext context = window.drawingContext();
        QCOMPARE(CurrentForm.data(), &window);
        QCOMPARE(CurrentPicture.data(), window.Picture1);
        QCOMPARE(XOffset, 60);
        QCOMPARE(YScale, 1.28f);
    }
    QVERIFY(CurrentForm.isNull());
    QCOMPARE(CurrentPicture.data(), &elsewhere);
    QCOMPARE(XOffset, 7);
    QCOMPARE(YScale, 2.0f);
}

void TestTopicWindowSteps::screenshotAtTheStandardSize() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(1);
    QCOMPARE(window.Width(), 10875.0);
    QCOMPARE(window.Height(), 8055.0);
    // The picture fills the window above the value panel; the panel's pairs and action
    // buttons lie within it, and the panel within the window.
    const QRect inner = window.rect();
    QVERIFY(inner.contains(window.Picture1->geometry()));
    QVERIFY(inner.contains(window.Panel3D1->geometry()));
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the strict
    // comparison lets the two touch but not overlap.
    QVERIFY(window.Picture1->geometry().bottom() < window.Panel3D1->geometry().top());
    const QRect panel = window.Panel3D1->rect();
    for (int i = 0; i < window.SelectButton.Count(); ++i) {
        // A child's geometry is given in its parent's coordinates, so it is compared with the
        // panel's rect(), which starts at 0, 0, and not with the panel's own geometry().
        QVERIFY(panel.contains(window.SelectButton[i].geometry()));
        QVERIFY(panel.contains(window.InputLabel[i].geometry()));
    }
    for (int k = 0; k < window.Trigger.Count(); ++k)
        QVERIFY(panel.contains(window.Trigger[k].geometry()));
    // Numbered from the right.
    QVERIFY(window.Trigger[2].x() < window.Trigger[1].x());
    QVERIFY(window.Trigger[1].x() < window.Trigger[0].x());

    QVERIFY(korvane::test::saveTestImage(window.subWindow()->grab().toImage(),
                                         QStringLiteral("framework/topic_window_standard_size")));
    SubTopic[TestTopicWindow::FormNumber] = 0;
    window.Proc_1();
    QVERIFY(korvane::test::saveTestImage(window.subWindow()->grab().toImage(),
                                         QStringLiteral("framework/topic_window_resistance")));

    // Scaled up one step, the caption panel has room beside the value panel.
    TopicWidth = 13050;
    TopicHeight = 9495;
    FontStep = 2;
    // The globals alone do not resize the window; this set-up applies the new width, height and
    // type step.
    window.Proc_1();
    QVERIFY(window.SSPanel1->Visible());
    QVERIFY(window.rect().contains(window.SSPanel1->geometry()));
    QCOMPARE(window.SSPanel1->geometry().top(), window.Panel3D1->geometry().top());
    QVERIFY(window.SSPanel1->geometry().left() > window.Panel3D1->geometry().right());
    QCOMPARE(window.SSPanel1->Caption(), QStringLiteral("TEST TOPIC: Resistance"));
    QVERIFY(korvane::test::saveTestImage(window.subWindow()->grab().toImage(),
                                         QStringLiteral("framework/topic_window_scaled_up")));
}

// A warning raised by the drawing shows once after the entry, click or set-up that caused it;
// a redraw for a resize or a toolbar action (results called again) shows nothing.
void TestTopicWindowSteps::aWarningIsShownOnceAfterTheUsersRedraw() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(3);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Size."), vb::vbOK, QStringLiteral("too large"));
    // The size of 80 is stored although the message appears: this is a warning about the drawing,
    // not a limit on the entry.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("80")));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.Size, 80.0f);

    window.results();
    // Forces a redraw by resizing. No message is announced for it or for the results call before,
    // so a repeated warning would be an unexpected box.
    window.SetWidth(window.Width() + 300);
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered()); // an unexpected box would have failed the test

    // Announced again because pressing an action button is a new act of the user, and the size,
    // still 80, gives the same warning.
    boxes.expectMessage(QStringLiteral("Size."), vb::vbOK, QStringLiteral("too large"));
    window.Trigger[3].SetValue(true);
    QVERIFY(boxes.allAnswered());
}

// The button caption is worked out from the state at each redraw: pressing the button switches
// LampOn and turns "Fixed" into "Lamp off". Changing to sub-topic 0, which has no action buttons,
// must hide this fourth one as well.
void TestTopicWindowSteps::aFourthActionButtonAndACaptionThatFollowsTheState() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(3);
    QCOMPARE(window.Trigger.Count(), 4);
    QCOMPARE(shownTriggers(window), QStringLiteral("3:Fixed"));
    window.Trigger[3].SetValue(true);
    QVERIFY(window.LampOn);
    QCOMPARE(shownTriggers(window), QStringLiteral("3:Lamp off"));
    window.results(); // a redraw keeps the caption the state gives
    QCOMPARE(shownTriggers(window), QStringLiteral("3:Lamp off"));

    SubTopic[TestTopicWindow::FormNumber] = 0;
    window.Proc_1();
    QVERIFY(!window.Trigger[3].Visible());
}

// The rows follow the two steps in which a button makes room: first it grows, and when the free
// room is used up its type is made smaller too. The last row therefore expects both.
void TestTopicWindowSteps::actionButtonCaptionsAreShownWhole_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("widens");
    QTest::addColumn<bool>("smallerType");
    QTest::newRow("a short caption keeps the standard button")
        << QStringLiteral("Up") << false << false;
    QTest::newRow("a longer caption widens the button")
        << QStringLiteral("Graph VBE Spread") << true << false;
    QTest::newRow("a caption wider than the free room is set smaller")
        << QStringLiteral("Graph the emitter current over every permitted VBE") << true << true;
}

// Sub-topic 1 shows Trigger(0) at the right of the panel and Trigger(2) two places to its left.
void TestTopicWindowSteps::actionButtonCaptionsAreShownWhole() {
    QFETCH(QString, caption);
    QFETCH(bool, widens);
    QFETCH(bool, smallerType);
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(1);
    vb::CommandButton& button = window.Trigger[0];
    // Place and type size are noted before the caption changes, as the later checks are relative
    // to them and the end of the test expects exactly these back.
    const QRect standard = button.geometry();
    const double standardPoints = button.FontSize();
    const QRect neighbour = window.Trigger[2].geometry();
    QVERIFY(window.Trigger[2].Visible());

    button.SetCaption(caption);
    // Setting the caption does not lay the button out again; the redraw does.
    window.results();
    const QRect place = button.geometry();
    // The right edge stays put and the button grows to the left, towards Trigger(2), which sets
    // the limit to the room it can take.
    QCOMPARE(place.right(), standard.right());
    QCOMPARE(place.top(), standard.top());
    QCOMPARE(place.height(), standard.height());
    QCOMPARE(place.width() > standard.width(), widens);
    QVERIFY(place.left() > neighbour.right()); // never over the button beside it
    QCOMPARE(button.FontSize() < standardPoints, smallerType);
    // 6 points is the smallest type used. At that size the caption may still be too wide, which is
    // why the check for a whole caption below is left out there.
    QVERIFY(button.FontSize() >= 6);
    if (button.FontSize() > 6) // whole, with a little space either side
        QVERIFY(QFontMetricsF(button.font()).horizontalAdvance(caption) + 4 <= place.width());

    // A caption that fits again gives the button back its standard place and type.
    button.SetCaption(QStringLiteral("Up"));
    window.results();
    QCOMPARE(button.geometry(), standard);
    QCOMPARE(button.FontSize(), standardPoints);
}

// Opens on sub-topic 3, where the label shows, and then goes through three sub-topics that do not
// name it. The label has to be hidden by the first change and stay hidden through the others.
void TestTopicWindowSteps::extraControlsShowOnlyForTheRowsThatNameThem() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(3);
    QVERIFY(window.LampLabel->Visible());
    for (const int subTopic : {0, 1, 2}) {
        SubTopic[TestTopicWindow::FormNumber] = subTopic;
        window.Proc_1();
        QVERIFY2(!window.LampLabel->Visible(), qPrintable(QString::number(subTopic)));
    }
}

void TestTopicWindowSteps::aMagnitudeFieldRefusesANegativeValueInWords() {
    TopicBaseFixture fixture;
    TestTopicWindow& window = fixture.openTestWindow(3);
    const float inForce = window.Size;
    const QString field = window.InputLabel[0].Caption();
    // Lives to the end of the test with a single message announced, so the two later entries, 7
    // and 1.001, must go through without a box.
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater than "
                                       "or equal to 0"));
    // The press is repeated before each commit in this test. A finished entry leaves input changes
    // ignored, and without a new press the next commit would store nothing.
    window.SelectButton[0].SetValue(true);
    fixture.commitEntry(window.InputLabel[0], QStringLiteral("-7"), QStringLiteral("-7V"));
    QVERIFY(boxes.allAnswered());
    // Refused, not limited: -7 leaves the size and the field as they were and does not turn into
    // 0.
    QCOMPARE(window.Size, inForce);
    QCOMPARE(window.InputLabel[0].Caption(), field);
    // A positive entry is taken as it stands.
    window.SelectButton[0].SetValue(true);
    fixture.commitEntry(window.InputLabel[0], QStringLiteral("7"), QStringLiteral("7V"));
    QCOMPARE(window.Size, 7.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("7V"));
    // The field the window writes again keeps the figures the entry was typed with, where the
    // field's format would round it to another value.
    window.SelectButton[0].SetValue(true);
    fixture.commitEntry(window.InputLabel[0], QStringLiteral("1.001"), QStringLiteral("1.001V"));
    // Variable and field are both checked, because a field rounded by its format would show a
    // value other than the one the window computes with.
    QCOMPARE(window.Size, 1.001f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1.001V"));
}

// The test class is declared in this source file and not in a header, so moc's output for it has
// to be included after it; without that the class would have no meta-object and the program would
// not link.
KORVANE_TEST_MAIN(TestTopicWindowSteps)
#include "tst_topic_window.moc"
