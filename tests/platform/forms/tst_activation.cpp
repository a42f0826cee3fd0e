// Form_Activate and Form_Deactivate: raised once, in order, only for the program's own
// forms, never for its message boxes; the same on the offscreen and the X11 platform.
#include "platform/forms/activation_tracker.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/message_box.h"
#include "tests/support/form_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/modal_dialog_closer.h"
#include "tests/support/pending_events.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using vb::Form;
using vb::test::runPendingEvents;

namespace {

// A modeless dialog like the value-entry dialog: it unloads itself when another window of
// the program becomes active, and it may show message boxes while it works.
class SelfClosingDialog : public vb::test::LoggingForm {
    Q_OBJECT
public:
    SelfClosingDialog(const QString& name, vb::test::EventLog& log)
        : LoggingForm(name, Kind::PopUp, log)
        , log_(log) {}

    // A commit that asks the user something before it writes its value.
    void commitWithMessage() {
        log_.add(QStringLiteral("box"));
        vb::MsgBox(QStringLiteral("Zero is not allowed and has been adjusted to 1."), vb::vbOKOnly,
                   QStringLiteral("Input changed."));
        log_.add(QStringLiteral("written"));
    }

protected:
    void Form_Deactivate() override {
        LoggingForm::Form_Deactivate();
        Unload();
    }

private:
    vb::test::EventLog& log_;
};

// A child whose activation shows a pop-up: the pop-up's transition comes after its own.
class OpensPopUpOnActivate : public vb::test::LoggingForm {
    Q_OBJECT
public:
    OpensPopUpOnActivate(const QString& name, vb::test::EventLog& log)
        : LoggingForm(name, Kind::Child, log) {}

protected:
    void Form_Activate() override {
        LoggingForm::Form_Activate();
        vb::forms().form(QStringLiteral("dlg"))->Show();
    }
};

// Holds back the platform's reports that one window became active, as a platform short of
// time delays them; release() has the platform report it at last, after everything since.
class LateActivationReports : public QObject {
public:
    explicit LateActivationReports(QWidget& window)
        : window_(window) {
        // Installed after the activation tracker's filter, this one sees the events first.
        qApp->installEventFilter(this);
    }
    ~LateActivationReports() override { qApp->removeEventFilter(this); }

    int held() const { return held_; }
    // Reports let through since release().
    int delivered() const { return delivered_; }
    void release() {
        holding_ = false;
        window_.activateWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::WindowActivate)
            return false;
        ++(holding_ ? held_ : delivered_);
        return holding_;
    }

private:
    QWidget& window_;
    bool holding_ = true;
    int held_ = 0;
    int delivered_ = 0;
};

} // namespace

class TestActivation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void activationComesAfterTheHandlerThatShows();
    void childToChild();
    void childToPopUpAndBack();
    void platformActivatingTheFrameActivatesItsChild();
    void childShownWhilePopUpIsCurrentIsRaisedWhenFrameActivates();
    void hidingTheCurrentChildActivatesTheNextWithoutDeactivate();
    void unloadingTheCurrentFormActivatesTheNext();
    void lastChildGoneLeavesTheFrameCurrent();
    void handlerThatActivatesIsHandledAfterTheTransition();
    void messageBoxDoesNotDeactivate();
    void inputBoxDoesNotDeactivate();
    void dialogSurvivesItsOwnMessageBox();
    void lateReportOfAnOvertakenRequestKeepsTheDialog();
    void boxesAreWideEnoughForTheirTitleAndCannotBeMaximised_data();
    void boxesAreWideEnoughForTheirTitleAndCannotBeMaximised();
    void childThatShowedABoxIsInFrontAfterIt_data();
    void childThatShowedABoxIsInFrontAfterIt();

private:
    Form* show(const QString& name);
    std::unique_ptr<vb::test::FormFixture> fixture_;
};

void TestActivation::init() {
    fixture_ = std::make_unique<vb::test::FormFixture>();
    fixture_->addLoggingForm(QStringLiteral("c1"), Form::Kind::Child);
    fixture_->addLoggingForm(QStringLiteral("c2"), Form::Kind::Child);
    fixture_->addLoggingForm(QStringLiteral("pop"), Form::Kind::PopUp);
    vb::test::EventLog& log = fixture_->log;
    fixture_->registry.add(QStringLiteral("dlg"), [&log] {
        return std::make_unique<SelfClosingDialog>(QStringLiteral("dlg"), log);
    });
    fixture_->registry.add(QStringLiteral("opener"), [&log] {
        return std::make_unique<OpensPopUpOnActivate>(QStringLiteral("opener"), log);
    });
}

void TestActivation::cleanup() {
    fixture_.reset();
    runPendingEvents();
}

Form* TestActivation::show(const QString& name) {
    Form* form = fixture_->registry.form(name);
    form->Show();
    runPendingEvents();
    return form;
}

void TestActivation::activationComesAfterTheHandlerThatShows() {
    Form* c1 = fixture_->registry.form(QStringLiteral("c1"));
    c1->Show();
    fixture_->log.add(QStringLiteral("handler-end"));
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("L:c1 handler-end A:c1"));
    // The platform's own report of the activation, arriving later, changes nothing.
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QString());
}

void TestActivation::childToChild() {
    Form* c1 = show(QStringLiteral("c1"));
    show(QStringLiteral("c2"));
    QCOMPARE(fixture_->log.take(), QStringLiteral("L:c1 A:c1 L:c2 D:c1 A:c2"));
    c1->SetFocus();
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("D:c2 A:c1"));
    c1->ZOrder();
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QString());
    QCOMPARE(fixture_->frame.ActiveForm(), c1);
}

void TestActivation::childToPopUpAndBack() {
    Form* c1 = show(QStringLiteral("c1"));
    Form* pop = show(QStringLiteral("pop"));
    QCOMPARE(fixture_->log.take(), QStringLiteral("L:c1 A:c1 L:pop D:c1 A:pop"));
    QTRY_COMPARE(QApplication::activeWindow(), pop);
    c1->SetFocus();
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("D:pop A:c1"));
    QTRY_COMPARE(QApplication::activeWindow(), &fixture_->frame);
    pop->Show();
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("D:c1 A:pop"));
}

void TestActivation::platformActivatingTheFrameActivatesItsChild() {
    show(QStringLiteral("c1"));
    Form* pop = show(QStringLiteral("pop"));
    QTRY_COMPARE(QApplication::activeWindow(), pop);
    fixture_->log.clear();
    // The user clicks the frame: only the platform reports it.
    fixture_->frame.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &fixture_->frame);
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("D:pop A:c1"));
}

void TestActivation::childShownWhilePopUpIsCurrentIsRaisedWhenFrameActivates() {
    show(QStringLiteral("c1"));
    Form* pop = show(QStringLiteral("pop"));
    QTRY_COMPARE(QApplication::activeWindow(), pop);
    fixture_->log.clear();
    show(QStringLiteral("c2"));
    QCOMPARE(fixture_->log.take(), QStringLiteral("L:c2"));
    fixture_->frame.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &fixture_->frame);
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("D:pop A:c2"));
}

void TestActivation::hidingTheCurrentChildActivatesTheNextWithoutDeactivate() {
    show(QStringLiteral("c1"));
    Form* c2 = show(QStringLiteral("c2"));
    fixture_->log.clear();
    c2->Hide();
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("A:c1"));
    QVERIFY(!c2->Visible());
    QVERIFY(c2->isLoaded());
    c2->Show();
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("D:c1 A:c2"));
}

void TestActivation::unloadingTheCurrentFormActivatesTheNext() {
    show(QStringLiteral("c1"));
    show(QStringLiteral("c2"));
    show(QStringLiteral("pop"));
    fixture_->log.clear();
    fixture_->registry.unload(QStringLiteral("pop"));
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("Q:pop U:pop A:c2"));
    fixture_->registry.unload(QStringLiteral("c2"));
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("Q:c2 U:c2 A:c1"));
    // Closing with the window's own close box is the same unload.
    fixture_->registry.loaded(QStringLiteral("c1"))->subWindow()->close();
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("Q:c1 U:c1"));
    QVERIFY(!fixture_->registry.isLoaded(QStringLiteral("c1")));
}

void TestActivation::lastChildGoneLeavesTheFrameCurrent() {
    Form* c1 = show(QStringLiteral("c1"));
    c1->Hide();
    runPendingEvents();
    QCOMPARE(fixture_->frame.activation().current(), &fixture_->frame);
    fixture_->log.clear();
    show(QStringLiteral("c2"));
    QCOMPARE(fixture_->log.take(), QStringLiteral("L:c2 A:c2"));
}

void TestActivation::handlerThatActivatesIsHandledAfterTheTransition() {
    show(QStringLiteral("c1"));
    fixture_->log.clear();
    show(QStringLiteral("opener"));
    QCOMPARE(fixture_->log.take(), QStringLiteral("L:opener D:c1 A:opener L:dlg D:opener A:dlg"));
}

void TestActivation::messageBoxDoesNotDeactivate() {
    show(QStringLiteral("c1"));
    Form* pop = show(QStringLiteral("pop"));
    QTRY_COMPARE(QApplication::activeWindow(), pop);
    fixture_->log.clear();
    vb::test::ModalDialogCloser closer;
    QCOMPARE(vb::MsgBox(QStringLiteral("Really?"), vb::vbOKCancel, QStringLiteral("Question")),
             int(vb::vbCancel));
    QVERIFY(closer.closedActiveDialog());
    QCOMPARE(closer.closedTitle(), QStringLiteral("Question"));
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QString());
    // Activation goes back to the window that showed the box.
    QTRY_COMPARE(QApplication::activeWindow(), pop);
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QString());
    QCOMPARE(fixture_->frame.activation().current(), pop);
}

void TestActivation::inputBoxDoesNotDeactivate() {
    show(QStringLiteral("c1"));
    // The box gives activation back to the window active when it opened: on a busy X server
    // the frame's own activation can still be on its way.
    QTRY_COMPARE(QApplication::activeWindow(), &fixture_->frame);
    fixture_->log.clear();
    vb::test::ModalDialogCloser closer;
    QCOMPARE(vb::InputBox(QStringLiteral("Name?"), QStringLiteral("Ask"), QStringLiteral("x")),
             QString());
    QVERIFY(closer.closedActiveDialog());
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QString());
    QTRY_COMPARE(QApplication::activeWindow(), &fixture_->frame);
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QString());
}

void TestActivation::dialogSurvivesItsOwnMessageBox() {
    Form* c1 = show(QStringLiteral("c1"));
    auto* dialog = qobject_cast<SelfClosingDialog*>(show(QStringLiteral("dlg")));
    QVERIFY(dialog != nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    fixture_->log.clear();
    {
        vb::test::ModalDialogCloser closer;
        dialog->commitWithMessage();
        QVERIFY(closer.closedActiveDialog());
    }
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("box written"));
    QVERIFY(fixture_->registry.isLoaded(QStringLiteral("dlg")));
    // Another window of the program becoming active closes it.
    c1->SetFocus();
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("D:dlg Q:dlg U:dlg A:c1"));
    QVERIFY(!fixture_->registry.isLoaded(QStringLiteral("dlg")));
}

// The program asks for the frame (a child given the focus) and then for the value-entry
// dialog; the platform reports the frame only after the dialog. That report is the answer to
// the older request and must not close the dialog; a later activation of the frame, the
// user's, still does.
void TestActivation::lateReportOfAnOvertakenRequestKeepsTheDialog() {
    Form* c1 = show(QStringLiteral("c1"));
    Form* pop = show(QStringLiteral("pop"));
    QTRY_COMPARE(QApplication::activeWindow(), pop);
    fixture_->log.clear();
    LateActivationReports late(fixture_->frame);
    c1->SetFocus();
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("D:pop A:c1"));
    QTRY_COMPARE(late.held(), 1);
    Form* dialog = show(QStringLiteral("dlg"));
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("L:dlg D:c1 A:dlg"));
    late.release();
    QTRY_COMPARE(late.delivered(), 1);
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QString());
    QVERIFY(fixture_->registry.isLoaded(QStringLiteral("dlg")));
    QCOMPARE(fixture_->frame.activation().current(), dialog);
    // The platform is asked for the dialog again.
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QString());

    fixture_->frame.activateWindow();
    QTRY_COMPARE(late.delivered(), 2);
    runPendingEvents();
    QCOMPARE(fixture_->log.take(), QStringLiteral("D:dlg Q:dlg U:dlg A:c1"));
}

void TestActivation::boxesAreWideEnoughForTheirTitleAndCannotBeMaximised_data() {
    QTest::addColumn<bool>("inputBox");
    QTest::addColumn<QString>("title");
    QTest::newRow("message box") << false << QStringLiteral("Equation evaluation error.");
    QTest::newRow("input box") << true << QStringLiteral("Error in program: enter a number");
}

// A short text in a box with a long title: the title is not cut short by the window
// manager's title bar, and the box offers neither minimise nor maximise.
void TestActivation::boxesAreWideEnoughForTheirTitleAndCannotBeMaximised() {
    QFETCH(bool, inputBox);
    QFETCH(QString, title);
    show(QStringLiteral("c1"));
    vb::test::ModalDialogCloser closer;
    if (inputBox)
        vb::InputBox(QStringLiteral("x?"), title);
    else
        vb::MsgBox(QStringLiteral("x"), vb::vbOKOnly, title);
    QCOMPARE(closer.closedTitle(), title);
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    QVERIFY2(closer.closedWidth() > QFontMetrics(titleFont).horizontalAdvance(title) + 100,
             qPrintable(QString::number(closer.closedWidth())));
    QVERIFY(!(closer.closedFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(closer.closedFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(closer.closedFlags() & Qt::WindowCloseButtonHint);
}

void TestActivation::childThatShowedABoxIsInFrontAfterIt_data() {
    QTest::addColumn<bool>("inputBox");
    QTest::addColumn<bool>("focusLost");
    QTest::newRow("message box") << false << false;
    QTest::newRow("input box") << true << false;
    // The window's focused control gives the focus up while the window works (the workbench
    // disables its controls during a run): when the platform activates the frame again, Qt
    // hands the focus to the frame's first control, in another child, which comes forward.
    QTest::newRow("message box, focus given up") << false << true;
    QTest::newRow("input box, focus given up") << true << true;
}

// The window that showed a message or input box is the active window, in front, once the
// box has closed, whatever other child last had a control with the focus.
void TestActivation::childThatShowedABoxIsInFrontAfterIt() {
    QFETCH(bool, inputBox);
    QFETCH(bool, focusLost);
    Form* c2 = show(QStringLiteral("c2"));
    auto* field = new QLineEdit(c2);
    field->show();
    field->setFocus();
    Form* c1 = show(QStringLiteral("c1"));
    c1->subWindow()->move(40, 40);
    auto* button = new QPushButton(QStringLiteral("Run"), c1);
    button->show();
    button->setFocus();
    QTRY_COMPARE(QApplication::activeWindow(), &fixture_->frame);
    runPendingEvents();
    QCOMPARE(fixture_->frame.ActiveForm(), c1);
    fixture_->log.clear();

    if (focusLost)
        button->clearFocus();
    {
        vb::test::ModalDialogCloser closer;
        if (inputBox)
            vb::InputBox(QStringLiteral("A number?"), QStringLiteral("Input"));
        else
            vb::MsgBox(QStringLiteral("Done."), vb::vbOKOnly, QStringLiteral("Note"));
        QVERIFY(closer.closedActiveDialog());
    }

    QTRY_COMPARE(QApplication::activeWindow(), &fixture_->frame);
    runPendingEvents();
    QCOMPARE(fixture_->frame.ActiveForm(), c1);
    const QList<QMdiSubWindow*> stack =
        fixture_->frame.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stack.last(), c1->subWindow());
    QVERIFY(!field->hasFocus());
    QCOMPARE(fixture_->frame.activation().current(), c1);
    QCOMPARE(fixture_->log.take(), QString());
}

KORVANE_TEST_MAIN(TestActivation)
#include "tst_activation.moc"
