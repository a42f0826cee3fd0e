// Forms: twips geometry, Form_Resize raised inside the size setters (with re-entry), the
// first display, load on first use and a fresh instance after Unload, the frame's handlers.
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/focus_chain.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/icon_keeping_style.h"
#include "platform/forms/label.h"
#include "platform/forms/mdi_arrangement.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/message_box.h"
#include "tests/support/error_number.h"
#include "tests/support/form_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

using vb::Form;
using vb::test::EventLog;
using vb::test::runPendingEvents;

namespace {

// Logs every resize with the outer size in twips; optionally keeps a fixed size by setting
// it inside its own resize handler, as a window of fixed size does.
class ResizeProbe : public Form {
    Q_OBJECT
public:
    ResizeProbe(Kind kind, EventLog& log)
        : Form(QStringLiteral("probe"), kind)
        , log_(log) {}
    bool keepFixedSize = false;

protected:
    void Form_Resize() override {
        log_.add(QStringLiteral("R:%1x%2").arg(Width()).arg(Height()));
        if (keepFixedSize) {
            SetWidth(9330);
            SetHeight(5355);
        }
    }

private:
    EventLog& log_;
};

// A window whose load shows itself, as a topic window's set-up does.
class ShowsItselfWhileLoading : public Form {
    Q_OBJECT
public:
    ShowsItselfWhileLoading(EventLog& log)
        : Form(QStringLiteral("topic"), Kind::Child)
        , log_(log) {
        ++instances;
        serial = instances;
    }
    static inline int instances = 0;
    int serial = 0;

protected:
    void Form_Load() override {
        log_.add(QStringLiteral("load"));
        Show();
        log_.add(QStringLiteral("load-end"));
    }
    void Form_Resize() override { log_.add(QStringLiteral("resize")); }
    void Form_Activate() override { log_.add(QStringLiteral("activate")); }

private:
    EventLog& log_;
};

class FrameProbe : public vb::MdiForm {
    Q_OBJECT
public:
    explicit FrameProbe(EventLog& log)
        : log_(log) {}

protected:
    void MDIForm_Load() override { log_.add(QStringLiteral("frame-load")); }
    void MDIForm_Click() override { log_.add(QStringLiteral("frame-click")); }
    void MDIForm_QueryUnload(bool&, Form::UnloadMode) override {
        log_.add(QStringLiteral("frame-query"));
    }
    void MDIForm_Unload(bool&) override { log_.add(QStringLiteral("frame-unload")); }

private:
    EventLog& log_;
};

} // namespace

class TestForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twipsAndPixels_data();
    void twipsAndPixels();
    void controlPositionsInTheFormsUnits_data();
    void controlPositionsInTheFormsUnits();
    void namedControlFollowsRenamesRemovalsAndMoves();
    void sizeInTwipsRoundTrips_data();
    void sizeInTwipsRoundTrips();
    void resizeIsRaisedInsideTheSetter_data();
    void resizeIsRaisedInsideTheSetter();
    void resizeHandlerThatResizesReentersBeforeTheSetterReturns();
    void negativeSizeAndMaximisedFormAreRefused();
    void childShownBesideAMaximisedOneKeepsItsSize();
    void restoredChildGetsItsSizeInsideTheClientArea();
    void childrenLeftOutsideAShrunkClientAreaComeBackIn();
    void showingDuringLoadResizesInsideLoadAndActivatesAfter();
    void loadOnFirstUseAndFreshInstanceAfterUnload();
    void cancelledUnloadKeepsTheForm();
    void unknownWindowNameIsError424();
    void popUpStaysInFrontOfTheFrame();
    void escapeClosesAPopUpAsItsCloseBoxDoes();
    void minimisedChildRestoresWithOneClickOnItsRestoreButton();
    void fileDialogsHaveTheDialogFrame_data();
    void fileDialogsHaveTheDialogFrame();
    void frameHandlersAndShutDown();
    void childCancellingKeepsTheFrameOpen();
    void windowListMenuListsOpenChildren();
    void titleBarIconsAreMadeOnce();
    void keptIconsDrawTheBaseStylesPictures_data();
    void keptIconsDrawTheBaseStylesPictures();
    void popUpsOfferNeitherMinimiseNorMaximise();
    void sizeGivenBeforeAdoptionIsTheRestoredSize();
    void cascadeArrangesEveryChildInItsNormalState();
    void cascadeFitsTallChildrenAndTheyKeepTheirArrangedSize();
    void minimisedPopUpClosesAndTheFrameStaysShown();
    void activatedChildTakesTheKeyboard();
    void focusChainOfAChildHoldsItsOwnWidgetsInTabOrder();
    void fixedSizeWindowOffersNoMinimiseMaximiseOrBorderSizing_data();
    void fixedSizeWindowOffersNoMinimiseMaximiseOrBorderSizing();
    void handlerErrorIsShownToTheUserOneBoxAtATime();
};

void TestForm::twipsAndPixels_data() {
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("15 twips is one pixel") << 15.0 << 1;
    QTest::newRow("standard topic width 10875") << 10875.0 << 725;
    QTest::newRow("7 twips rounds down") << 7.0 << 0;
    QTest::newRow("8 twips rounds up") << 8.0 << 1;
    QTest::newRow("a half pixel rounds away from zero") << 22.5 << 2;
    QTest::newRow("negative") << -120.0 << -8;
}

void TestForm::twipsAndPixels() {
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(vb::twipsToPixels(twips), pixels);
    QCOMPARE(vb::pixelsToTwips(pixels), pixels * 15.0);
}

void TestForm::controlPositionsInTheFormsUnits_data() {
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<double>("left");
    QTest::addColumn<int>("pixelX");
    QTest::newRow("twips form: 1440 twips") << int(Form::ScaleModes::Twips) << 1440.0 << 96;
    QTest::newRow("pixel form: 96 pixels") << int(Form::ScaleModes::Pixels) << 96.0 << 96;
}

void TestForm::controlPositionsInTheFormsUnits() {
    QFETCH(int, scaleMode);
    QFETCH(double, left);
    QFETCH(int, pixelX);
    Form form(QStringLiteral("f"), Form::Kind::PopUp);
    form.SetScaleMode(static_cast<Form::ScaleModes>(scaleMode));
    auto* label = new vb::Label(&form);
    label->SetLeft(left);
    QCOMPARE(label->x(), pixelX);
    QCOMPARE(label->Left(), left);
    form.resize(200, 100);
    QCOMPARE(form.ScaleWidth(), scaleMode == int(Form::ScaleModes::Pixels) ? 200.0 : 3000.0);
}

// The control a name reaches is held after the first search: it must still be the control
// a fresh search would find once controls are renamed, deleted, made array elements or moved
// to another form.
void TestForm::namedControlFollowsRenamesRemovalsAndMoves() {
    Form form(QStringLiteral("f"), Form::Kind::PopUp);
    Form other(QStringLiteral("g"), Form::Kind::PopUp);
    auto* panel = new QWidget(&form);
    auto* element = new vb::Label(panel);
    element->setObjectName(QStringLiteral("Label1"));
    element->SetIndex(0);
    auto* first = new vb::Label(panel);
    first->setObjectName(QStringLiteral("Label1"));
    QCOMPARE(form.namedControl(QStringLiteral("Label1")), first);
    QCOMPARE(form.namedControl(QStringLiteral("Label1")), first);
    QCOMPARE(form.namedControl(QStringLiteral("Nothing")), nullptr);

    auto* second = new vb::Label(&form);
    second->setObjectName(QStringLiteral("Label2"));
    QCOMPARE(form.namedControl(QStringLiteral("Label2")), second);
    second->setObjectName(QStringLiteral("Label3"));
    QCOMPARE(form.namedControl(QStringLiteral("Label2")), nullptr);
    QCOMPARE(form.namedControl(QStringLiteral("Label3")), second);
    first->setObjectName(QStringLiteral("Label3"));
    second->setObjectName(QStringLiteral("Label2"));
    QCOMPARE(form.namedControl(QStringLiteral("Label3")), first);

    first->SetIndex(1);
    QCOMPARE(form.namedControl(QStringLiteral("Label3")), nullptr);
    first->SetIndex(-1);
    QCOMPARE(form.namedControl(QStringLiteral("Label3")), first);
    first->setParent(&other);
    QCOMPARE(form.namedControl(QStringLiteral("Label3")), nullptr);
    QCOMPARE(other.namedControl(QStringLiteral("Label3")), first);
    delete second;
    QCOMPARE(form.namedControl(QStringLiteral("Label2")), nullptr);
}

void TestForm::sizeInTwipsRoundTrips_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("child") << int(Form::Kind::Child);
    QTest::newRow("pop-up") << int(Form::Kind::PopUp);
}

void TestForm::sizeInTwipsRoundTrips() {
    QFETCH(int, kind);
    vb::test::FormFixture fixture;
    Form* form = fixture.frame.adopt(
        std::make_unique<Form>(QStringLiteral("f"), static_cast<Form::Kind>(kind)));
    form->Load();
    form->Move(300, 450, 10875, 8055);
    QCOMPARE(form->Width(), 10875.0);
    QCOMPARE(form->Height(), 8055.0);
    form->Show();
    runPendingEvents();
    QCOMPARE(form->Width(), 10875.0);
    QCOMPARE(form->Height(), 8055.0);
    // The inner size is the outer size less the window's frame.
    QVERIFY(form->ScaleWidth() <= form->Width());
    QCOMPARE(form->ScaleWidth(), vb::pixelsToTwips(form->width()));
    if (form->kind() == Form::Kind::Child) {
        QCOMPARE(form->Left(), 300.0);
        QCOMPARE(form->Top(), 450.0);
        QVERIFY(form->ScaleHeight() < form->Height()); // the title bar
    }
}

void TestForm::resizeIsRaisedInsideTheSetter_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("visible");
    QTest::newRow("hidden child") << int(Form::Kind::Child) << false;
    QTest::newRow("shown child") << int(Form::Kind::Child) << true;
    QTest::newRow("hidden pop-up") << int(Form::Kind::PopUp) << false;
    QTest::newRow("shown pop-up") << int(Form::Kind::PopUp) << true;
}

void TestForm::resizeIsRaisedInsideTheSetter() {
    QFETCH(int, kind);
    QFETCH(bool, visible);
    vb::test::FormFixture fixture;
    EventLog& log = fixture.log;
    Form* form =
        fixture.frame.adopt(std::make_unique<ResizeProbe>(static_cast<Form::Kind>(kind), log));
    form->Load();
    form->Move(0, 0, 6000, 4500);
    if (visible)
        form->Show();
    runPendingEvents();
    log.clear();

    log.add(QStringLiteral("width"));
    form->SetWidth(10875);
    log.add(QStringLiteral("height"));
    form->SetHeight(8055);
    log.add(QStringLiteral("same"));
    form->SetHeight(8055);
    log.add(QStringLiteral("end"));
    QCOMPARE(log.take(), QStringLiteral("width R:10875x4500 height R:10875x8055 same end"));
    runPendingEvents();
    if (visible)
        QCOMPARE(log.take(), QString()); // the platform's own report of the size adds nothing
    else {
        form->Show(); // first display: one resize
        QCOMPARE(log.take(), QStringLiteral("R:10875x8055"));
    }
}

void TestForm::resizeHandlerThatResizesReentersBeforeTheSetterReturns() {
    vb::test::FormFixture fixture;
    EventLog& log = fixture.log;
    auto* form = static_cast<ResizeProbe*>(
        fixture.frame.adopt(std::make_unique<ResizeProbe>(Form::Kind::Child, log)));
    form->Load();
    form->Move(0, 0, 9330, 5355);
    form->Show();
    runPendingEvents();
    form->keepFixedSize = true;
    log.clear();
    form->SetWidth(6000);
    log.add(QStringLiteral("returned"));
    QCOMPARE(log.take(), QStringLiteral("R:6000x5355 R:9330x5355 returned"));
    QCOMPARE(form->Width(), 9330.0);
}

void TestForm::negativeSizeAndMaximisedFormAreRefused() {
    vb::test::FormFixture fixture;
    Form* form =
        fixture.frame.adopt(std::make_unique<Form>(QStringLiteral("f"), Form::Kind::Child));
    form->Show();
    const double width = form->Width();
    QCOMPARE(vb::test::errorNumber([&] { form->SetWidth(-1); }), 380);
    QCOMPARE(form->Width(), width);
    form->SetWindowState(Form::WindowStates::Maximized);
    QCOMPARE(form->WindowState(), Form::WindowStates::Maximized);
    QCOMPARE(vb::test::errorNumber([&] { form->SetHeight(3000); }), 384);
    form->SetWindowState(Form::WindowStates::Normal);
    form->SetHeight(3000);
    QCOMPARE(form->Height(), 3000.0);
}

void TestForm::childShownBesideAMaximisedOneKeepsItsSize() {
    vb::test::FormFixture fixture;
    fixture.addLoggingForm(QStringLiteral("big"), Form::Kind::Child);
    fixture.addLoggingForm(QStringLiteral("c1"), Form::Kind::Child);
    Form* big = fixture.registry.form(QStringLiteral("big"));
    big->Show();
    big->SetWindowState(Form::WindowStates::Maximized);
    Form* child = fixture.registry.form(QStringLiteral("c1"));
    child->Move(300, 300, 6000, 4500);
    child->Show();
    runPendingEvents();
    QCOMPARE(child->WindowState(), Form::WindowStates::Normal);
    QCOMPARE(child->Width(), 6000.0);
    QCOMPARE(child->Height(), 4500.0);
    QCOMPARE(big->WindowState(), Form::WindowStates::Maximized);
    // Switching back and forth changes neither window's state.
    big->SetFocus();
    child->SetFocus();
    runPendingEvents();
    QCOMPARE(child->WindowState(), Form::WindowStates::Normal);
    QCOMPARE(child->Height(), 4500.0);
    QCOMPARE(big->WindowState(), Form::WindowStates::Maximized);
    const auto stacking = fixture.frame.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stacking.last(), child->subWindow());
}

void TestForm::restoredChildGetsItsSizeInsideTheClientArea() {
    vb::test::FormFixture fixture;
    fixture.addLoggingForm(QStringLiteral("c1"), Form::Kind::Child);
    Form* child = fixture.registry.form(QStringLiteral("c1"));
    // Maximised before it was ever shown at its size, then sized while shown normal: the
    // restore must give the size set, not what the client area remembered from before.
    child->SetWindowState(Form::WindowStates::Maximized);
    child->Show();
    child->SetWindowState(Form::WindowStates::Normal);
    child->Move(0, 0, 6000, 4500);
    child->SetWindowState(Form::WindowStates::Maximized);
    child->subWindow()->showNormal(); // as the client area restores a child itself
    runPendingEvents();
    QCOMPARE(child->WindowState(), Form::WindowStates::Normal);
    QCOMPARE(child->Width(), 6000.0);
    QCOMPARE(child->Height(), 4500.0);
    const QRect room = fixture.frame.mdiArea()->viewport()->rect();
    QVERIFY(room.contains(child->subWindow()->geometry()));
}

void TestForm::childrenLeftOutsideAShrunkClientAreaComeBackIn() {
    vb::test::FormFixture fixture;
    fixture.addLoggingForm(QStringLiteral("c1"), Form::Kind::Child);
    Form* child = fixture.registry.form(QStringLiteral("c1"));
    child->Show();
    const QSize room = fixture.frame.mdiArea()->viewport()->size();
    child->Move(vb::pixelsToTwips(room.width() - 100), vb::pixelsToTwips(room.height() - 50), 4500,
                3000);
    fixture.frame.setWindowState(Qt::WindowNoState);
    fixture.frame.resize(fixture.frame.size() - QSize(200, 150));
    runPendingEvents();
    const QRect shrunk = fixture.frame.mdiArea()->viewport()->rect();
    QVERIFY(shrunk.width() < room.width());
    QVERIFY2(shrunk.contains(child->subWindow()->geometry()),
             qPrintable(QStringLiteral("%1,%2 in %3x%4")
                            .arg(child->subWindow()->x())
                            .arg(child->subWindow()->y())
                            .arg(shrunk.width())
                            .arg(shrunk.height())));
    QCOMPARE(child->Width(), 4500.0);
}

void TestForm::showingDuringLoadResizesInsideLoadAndActivatesAfter() {
    vb::test::FormFixture fixture;
    EventLog& log = fixture.log;
    fixture.registry.add(QStringLiteral("topic"),
                         [&log] { return std::make_unique<ShowsItselfWhileLoading>(log); });
    fixture.registry.form(QStringLiteral("topic"));
    log.add(QStringLiteral("caller"));
    runPendingEvents();
    QCOMPARE(log.take(), QStringLiteral("load resize load-end caller activate"));
}

void TestForm::loadOnFirstUseAndFreshInstanceAfterUnload() {
    vb::test::FormFixture fixture;
    EventLog& log = fixture.log;
    fixture.registry.add(QStringLiteral("topic"),
                         [&log] { return std::make_unique<ShowsItselfWhileLoading>(log); });
    fixture.addLoggingForm(QStringLiteral("panel"), Form::Kind::PopUp);
    vb::FormRegistry& registry = fixture.registry;
    QVERIFY(registry.isRegistered(QStringLiteral("panel")));
    QVERIFY(!registry.isRegistered(QStringLiteral("Panel"))); // names are exact
    QVERIFY(!registry.isLoaded(QStringLiteral("panel")));
    QCOMPARE(registry.loaded(QStringLiteral("panel")), nullptr);

    Form* panel = registry.form(QStringLiteral("panel"));
    QCOMPARE(log.take(), QStringLiteral("L:panel"));
    QVERIFY(!panel->Visible()); // referring to a form loads it without showing it
    QCOMPARE(registry.form(QStringLiteral("panel")), panel);
    QCOMPARE(&vb::forms(), &registry);
    QCOMPARE(vb::forms().form(QStringLiteral("panel")), panel);
    QCOMPARE(log.take(), QString()); // loaded once

    registry.unload(QStringLiteral("panel"));
    QCOMPARE(log.take(), QStringLiteral("Q:panel U:panel"));
    QVERIFY(!registry.isLoaded(QStringLiteral("panel")));
    registry.unload(QStringLiteral("panel")); // not loaded: nothing
    QCOMPARE(log.take(), QString());

    auto* first = registry.form<ShowsItselfWhileLoading>(QStringLiteral("topic"));
    QVERIFY(first != nullptr);
    const int firstSerial = first->serial;
    runPendingEvents();
    first->Unload();
    runPendingEvents();
    log.clear();
    auto* second = registry.form<ShowsItselfWhileLoading>(QStringLiteral("topic"));
    QVERIFY(second->serial > firstSerial);
    QVERIFY(second->isLoaded());
    QCOMPARE(log.take(), QStringLiteral("load resize load-end"));
}

void TestForm::cancelledUnloadKeepsTheForm() {
    vb::test::FormFixture fixture;
    fixture.addLoggingForm(QStringLiteral("c1"), Form::Kind::Child);
    auto* form = static_cast<vb::test::LoggingForm*>(fixture.registry.form(QStringLiteral("c1")));
    form->Show();
    runPendingEvents();
    fixture.log.clear();
    form->cancelUnload = true;
    QVERIFY(!form->Unload());
    form->subWindow()->close();
    runPendingEvents();
    QCOMPARE(fixture.log.take(), QStringLiteral("Q:c1 Q:c1"));
    QVERIFY(fixture.registry.isLoaded(QStringLiteral("c1")));
    QVERIFY(form->Visible());
}

void TestForm::unknownWindowNameIsError424() {
    vb::test::FormFixture fixture;
    QCOMPARE(vb::test::errorNumber([&] { fixture.registry.form(QStringLiteral("NotBuiltYet")); }),
             424);
}

void TestForm::popUpStaysInFrontOfTheFrame() {
    vb::test::FormFixture fixture;
    fixture.addLoggingForm(QStringLiteral("pop"), Form::Kind::PopUp);
    fixture.addLoggingForm(QStringLiteral("c1"), Form::Kind::Child);
    Form* pop = fixture.registry.form(QStringLiteral("pop"));
    Form* child = fixture.registry.form(QStringLiteral("c1"));
    QVERIFY(pop->isWindow());
    QCOMPARE(pop->parentWidget(), &fixture.frame);
    QVERIFY(pop->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(child->subWindow()->mdiArea(), fixture.frame.mdiArea());
    // Loaded children stay hidden when the frame is shown again.
    fixture.frame.hide();
    fixture.frame.show();
    QVERIFY(!child->Visible());
}

void TestForm::escapeClosesAPopUpAsItsCloseBoxDoes() {
    vb::test::FormFixture fixture;
    fixture.addLoggingForm(QStringLiteral("pop"), Form::Kind::PopUp);
    Form* pop = fixture.registry.form(QStringLiteral("pop"));
    pop->Show();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(pop));
    fixture.log.clear();
    QTest::keyClick(pop, Qt::Key_Escape);
    runPendingEvents();
    QCOMPARE(fixture.log.take(), QStringLiteral("Q:pop U:pop"));
    QVERIFY(!fixture.registry.isLoaded(QStringLiteral("pop")));
}

// A minimised child comes back with one click on its restore button, while another child is
// active, as it does with a double click on its bar.
void TestForm::minimisedChildRestoresWithOneClickOnItsRestoreButton() {
    vb::test::FormFixture fixture;
    fixture.addLoggingForm(QStringLiteral("contents"), Form::Kind::Child);
    fixture.addLoggingForm(QStringLiteral("topic"), Form::Kind::Child);
    Form* contents = fixture.registry.form(QStringLiteral("contents"));
    Form* topic = fixture.registry.form(QStringLiteral("topic"));
    contents->Show();
    topic->Show();
    runPendingEvents();
    fixture.frame.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&fixture.frame));
    QMdiSubWindow* sub = topic->subWindow();
    sub->showMinimized();
    runPendingEvents();
    contents->SetFocus(); // the program puts another window in front
    runPendingEvents();
    QTRY_COMPARE(fixture.frame.mdiArea()->activeSubWindow(), contents->subWindow());

    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.rect = QRect(0, 0, sub->width(), sub->height());
    bar.titleBarFlags = sub->windowFlags();
    bar.titleBarState = Qt::WindowMinimized;
    bar.subControls = QStyle::SC_All;
    const QRect restore = sub->style()->subControlRect(QStyle::CC_TitleBar, &bar,
                                                       QStyle::SC_TitleBarNormalButton, sub);
    QVERIFY(!restore.isEmpty());
    QTest::mouseMove(sub, restore.center());
    QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, restore.center());
    runPendingEvents();
    QTRY_VERIFY(!sub->isMinimized());
}

// The open and save dialogs have the frame the value dialog has: kept in front of the main
// window (transient for it), a title and a close button, neither minimise nor maximise.
void TestForm::fileDialogsHaveTheDialogFrame_data() {
    QTest::addColumn<bool>("saving");
    QTest::newRow("Open Program") << false;
    QTest::newRow("Save Program As") << true;
}

void TestForm::fileDialogsHaveTheDialogFrame() {
    QFETCH(bool, saving);
    vb::test::FormFixture fixture;
    fixture.frame.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&fixture.frame));
    const vb::FileDialogResponder kept = vb::setFileDialogResponder({});
    Qt::WindowFlags flags;
    QWindow* transientFor = nullptr;
    QVariant windowType;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        seen = true;
        flags = dialog->windowFlags();
        transientFor = dialog->windowHandle()->transientParent();
        windowType = dialog->windowHandle()->property("_q_xcb_wm_window_type");
        dialog->reject();
    });
    vb::FileDialogRequest request;
    request.kind = saving ? vb::FileDialogRequest::Kind::Save : vb::FileDialogRequest::Kind::Open;
    request.title = saving ? QStringLiteral("Save Program As") : QStringLiteral("Open Program");
    QCOMPARE(vb::ChooseFile(request), QString());
    vb::setFileDialogResponder(kept);

    QVERIFY(seen);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(transientFor, fixture.frame.windowHandle());
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCOMPARE(windowType.toInt(), 0x8); // the type openbox draws without those buttons
}

void TestForm::frameHandlersAndShutDown() {
    EventLog log;
    FrameProbe frame(log);
    vb::FormRegistry registry(frame);
    registry.add(QStringLiteral("c1"), [&log] {
        return std::make_unique<vb::test::LoggingForm>(QStringLiteral("c1"), Form::Kind::Child,
                                                       log);
    });
    registry.add(QStringLiteral("pop"), [&log] {
        return std::make_unique<vb::test::LoggingForm>(QStringLiteral("pop"), Form::Kind::PopUp,
                                                       log);
    });
    frame.Show();
    QCOMPARE(frame.WindowState(), Form::WindowStates::Maximized);
    registry.form(QStringLiteral("c1"))->Show();
    registry.form(QStringLiteral("pop"));
    runPendingEvents();
    log.clear();

    // A click on the empty client area, and one on a child.
    QWidget* viewport = frame.mdiArea()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      QPoint(viewport->width() - 5, viewport->height() - 5));
    QWidget* child = registry.loaded(QStringLiteral("c1"));
    QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(log.take(), QStringLiteral("frame-click"));

    bool ended = false;
    QObject::connect(&frame, &vb::MdiForm::Unloaded, [&ended] { ended = true; });
    QVERIFY(frame.close());
    QCOMPARE(log.take(), QStringLiteral("frame-query Q:c1 U:c1 frame-unload"));
    QVERIFY(ended);
    QVERIFY(!registry.isLoaded(QStringLiteral("c1")));
}

void TestForm::childCancellingKeepsTheFrameOpen() {
    // Every child is asked before any closes: the second refusing leaves the first and the
    // third open too, and no child's unload runs.
    vb::test::FormFixture fixture;
    const QStringList names = {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")};
    for (const QString& name : names) {
        fixture.addLoggingForm(name, Form::Kind::Child);
        fixture.registry.form(name)->Show();
    }
    auto* refusing = static_cast<vb::test::LoggingForm*>(fixture.registry.form(names[1]));
    refusing->cancelUnload = true;
    vb::test::runPendingEvents();
    fixture.log.clear();

    QVERIFY(!fixture.frame.close());
    QCOMPARE(fixture.log.take(), QStringLiteral("Q:c1 Q:c2"));
    QVERIFY(fixture.frame.isVisible());
    for (const QString& name : names) {
        QVERIFY2(fixture.registry.isLoaded(name), qPrintable(name));
        QVERIFY2(fixture.registry.loaded(name)->Visible(), qPrintable(name));
    }

    // Once it agrees, every child is asked and then every child unloaded.
    refusing->cancelUnload = false;
    QVERIFY(fixture.frame.close());
    QCOMPARE(fixture.log.take(), QStringLiteral("Q:c1 Q:c2 Q:c3 U:c1 U:c2 U:c3"));
}

void TestForm::windowListMenuListsOpenChildren() {
    vb::test::FormFixture fixture;
    fixture.addLoggingForm(QStringLiteral("c1"), Form::Kind::Child);
    fixture.addLoggingForm(QStringLiteral("c2"), Form::Kind::Child);
    fixture.addLoggingForm(QStringLiteral("hidden"), Form::Kind::Child);
    QMenu menu;
    menu.addAction(QStringLiteral("Cascade Windows"));
    fixture.frame.setWindowListMenu(&menu);
    Form* c1 = fixture.registry.form(QStringLiteral("c1"));
    c1->SetCaption(QStringLiteral("Contents : Korvane"));
    c1->Show();
    Form* c2 = fixture.registry.form(QStringLiteral("c2"));
    c2->SetCaption(QStringLiteral("OHM'S LAW: Current"));
    c2->Show();
    fixture.registry.form(QStringLiteral("hidden"));
    Q_EMIT menu.aboutToShow();
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + (action->isChecked() ? "*" : ""));
    QCOMPARE(texts, QStringList({"Cascade Windows", "-", "&1 Contents : Korvane",
                                 "&2 OHM'S LAW: Current*"}));
    menu.actions().at(2)->trigger();
    QCOMPARE(fixture.frame.ActiveForm(), c1);
    Q_EMIT menu.aboutToShow(); // rebuilt, not appended
    QCOMPARE(menu.actions().size(), 4);

    // A caption's own "&" shows as it is; an entry whose window has gone since the menu was
    // filled does nothing.
    c2->SetCaption(QStringLiteral("R & C"));
    Q_EMIT menu.aboutToShow();
    QCOMPARE(menu.actions().at(3)->text(), QStringLiteral("&2 R && C"));
    QAction* stale = menu.actions().at(3);
    fixture.registry.unload(QStringLiteral("c2"));
    vb::test::runPendingEvents();
    stale->trigger();
    QCOMPARE(fixture.frame.ActiveForm(), c1);
}

void TestForm::popUpsOfferNeitherMinimiseNorMaximise() {
    vb::test::FormFixture fixture;
    fixture.addLoggingForm(QStringLiteral("dialog"), Form::Kind::PopUp);
    Form* dialog = fixture.registry.form(QStringLiteral("dialog"));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    // On X11 the window is typed a toolbar, on which no window manager draws minimise or
    // maximise, whatever hints it ignores.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QVERIFY(dialog->windowHandle() != nullptr);
        QCOMPARE(dialog->windowHandle()->property("_q_xcb_wm_window_type").toInt(), 0x8);
        // The type is set before the native window is made, so it is made once, when shown,
        // and no other window is made native with it.
        QVERIFY(!dialog->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!dialog->testAttribute(Qt::WA_NativeWindow));
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings));
        for (const QWidget* other : fixture.frame.findChildren<QWidget*>()) {
            if (!other->isWindow())
                QVERIFY2(!other->testAttribute(Qt::WA_NativeWindow),
                         qPrintable(other->metaObject()->className()));
        }
        QWindow* window = dialog->windowHandle();
        dialog->show();
        QCOMPARE(dialog->windowHandle(), window);
        QVERIFY(dialog->testAttribute(Qt::WA_WState_Created));
        QCOMPARE(window->property("_q_xcb_wm_window_type").toInt(), 0x8);
    }
}

// A page that sizes itself in its constructor and maximises itself when first shown (the
// sponsor page) comes back at that size when restored, not as a bare title bar.
void TestForm::sizeGivenBeforeAdoptionIsTheRestoredSize() {
    vb::test::FormFixture fixture;
    vb::test::EventLog& log = fixture.log;
    fixture.registry.add(QStringLiteral("page"), [&log] {
        auto page =
            std::make_unique<vb::test::LoggingForm>(QStringLiteral("page"), Form::Kind::Child, log);
        page->SetWidth(9000);
        page->SetHeight(6000);
        return page;
    });
    Form* page = fixture.registry.form(QStringLiteral("page"));
    page->SetWindowState(Form::WindowStates::Maximized);
    page->Show();
    runPendingEvents();
    page->subWindow()->showNormal(); // the restore button
    runPendingEvents();
    QCOMPARE(page->WindowState(), Form::WindowStates::Normal);
    QCOMPARE(page->Width(), 9000.0);
    QCOMPARE(page->Height(), 6000.0);
}

// Cascade takes in every shown child, a maximised one first restored, each keeping its size,
// a title bar apart; the child in front stays in front.
void TestForm::cascadeArrangesEveryChildInItsNormalState() {
    vb::test::FormFixture fixture;
    QList<Form*> children;
    for (const QString& name : {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")}) {
        fixture.addLoggingForm(name, Form::Kind::Child);
        Form* child = fixture.registry.form(name);
        child->Move(1500, 1500, 4500, 3000);
        child->Show();
        children.append(child);
    }
    children[0]->SetWindowState(Form::WindowStates::Maximized);
    children[2]->SetFocus();
    runPendingEvents();

    fixture.frame.Cascade();
    runPendingEvents();
    QList<int> lefts;
    for (Form* child : children) {
        QCOMPARE(child->WindowState(), Form::WindowStates::Normal);
        QCOMPARE(child->Width(), 4500.0);
        QCOMPARE(child->Height(), 3000.0);
        QCOMPARE(child->subWindow()->x(), child->subWindow()->y());
        lefts.append(child->subWindow()->x());
    }
    std::sort(lefts.begin(), lefts.end());
    QCOMPARE(lefts.first(), 0);
    QVERIFY(lefts[1] > lefts[0]);
    QCOMPARE(lefts[2] - lefts[1], lefts[1] - lefts[0]);
    // The child in front stays in front, last in the cascade.
    QCOMPARE(fixture.frame.ActiveForm(), children[2]);
    const QList<QMdiSubWindow*> stack =
        fixture.frame.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stack.last(), children[2]->subWindow());
    QCOMPARE(children[2]->subWindow()->x(), lefts[2]);
}

// A child too tall to stand at its place in the cascade is made smaller to fit, one of fixed
// size keeps its size; activating a child keeps the size the cascade gave it until it changes.
void TestForm::cascadeFitsTallChildrenAndTheyKeepTheirArrangedSize() {
    vb::test::FormFixture fixture;
    fixture.frame.setWindowState(Qt::WindowNoState);
    fixture.frame.resize(800, 600);
    runPendingEvents();
    const QSize room = fixture.frame.mdiArea()->viewport()->size();
    QList<Form*> children;
    for (const QString& name : {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")}) {
        fixture.addLoggingForm(name, Form::Kind::Child);
        Form* child = fixture.registry.form(name);
        child->Show();
        child->subWindow()->resize(room.width() - 10, room.height() - 10);
        children.append(child);
    }
    children[1]->SetSizable(false);
    const QSize fixedSize = children[1]->subWindow()->size();
    children[2]->SetFocus();
    runPendingEvents();

    fixture.frame.Cascade();
    runPendingEvents();
    for (Form* child : children) {
        const QRect placed = child->subWindow()->geometry();
        QVERIFY2(placed.right() < room.width() && placed.bottom() < room.height(),
                 qPrintable(child->Name()));
    }
    // The fixed one did not fit one title bar down: it starts the cascade again.
    QCOMPARE(children[1]->subWindow()->size(), fixedSize);
    QCOMPARE(children[1]->subWindow()->pos(), QPoint(0, 0));
    QVERIFY(children[2]->subWindow()->y() > 0);
    QVERIFY(children[2]->subWindow()->height() < room.height() - 10);
    QVERIFY(vb::KeepsArrangedSize(*children[2]));
    children[2]->SetWidth(children[2]->Width() - 300);
    QVERIFY(!vb::KeepsArrangedSize(*children[2]));
}

// A minimise that reaches a pop-up (it offers no button for it) closes it as its close box
// does, and leaves the frame shown; the frame minimised while a pop-up was in use comes back.
// Minimised by the user from the frame itself, the frame stays minimised.
void TestForm::minimisedPopUpClosesAndTheFrameStaysShown() {
    vb::test::FormFixture fixture;
    fixture.addLoggingForm(QStringLiteral("panel"), Form::Kind::PopUp);
    Form* panel = fixture.registry.form(QStringLiteral("panel"));
    panel->Show();
    runPendingEvents();
    fixture.log.clear();
    panel->setWindowState(Qt::WindowMinimized);
    runPendingEvents();
    QCOMPARE(fixture.log.take(), QStringLiteral("Q:panel U:panel"));
    QVERIFY(!fixture.frame.isMinimized());

    panel = fixture.registry.form(QStringLiteral("panel"));
    panel->Show();
    panel->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), panel);
    fixture.frame.setWindowState(fixture.frame.windowState() | Qt::WindowMinimized);
    runPendingEvents();
    QVERIFY(!fixture.frame.isMinimized());
    QVERIFY(fixture.frame.isVisible());

    fixture.registry.unload(QStringLiteral("panel"));
    fixture.frame.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &fixture.frame);
    fixture.frame.setWindowState(fixture.frame.windowState() | Qt::WindowMinimized);
    runPendingEvents();
    QVERIFY(fixture.frame.isMinimized());
}

// A child brought to the front (its title bar, the Window list, Ctrl+Tab) takes the keyboard:
// the control that had the focus in it last, else its first.
void TestForm::activatedChildTakesTheKeyboard() {
    vb::test::FormFixture fixture;
    QList<QLineEdit*> fields;
    QList<Form*> children;
    for (const QString& name : {QStringLiteral("c1"), QStringLiteral("c2")}) {
        fixture.addLoggingForm(name, Form::Kind::Child);
        Form* child = fixture.registry.form(name);
        for (int i = 0; i < 2; ++i) {
            auto* field = new QLineEdit(child);
            field->move(10, 10 + 30 * i);
            fields.append(field);
        }
        child->Show();
        children.append(child);
    }
    fixture.frame.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &fixture.frame);
    QMdiArea& area = *fixture.frame.mdiArea();

    area.setActiveSubWindow(children[0]->subWindow());
    QVERIFY(children[0]->isAncestorOf(QApplication::focusWidget()));
    fields[1]->setFocus();
    area.setActiveSubWindow(children[1]->subWindow());
    QCOMPARE(QApplication::focusWidget(), fields[2]);
    area.setActiveSubWindow(children[0]->subWindow());
    QCOMPARE(QApplication::focusWidget(), fields[1]);
}

// The main window's focus chain runs through every child's widgets; one child's part of it is
// its own widgets in Tab order, also when a widget made later joins it at the chain's end, and
// without a pop-up of its own, which is a window with a chain of its own.
void TestForm::focusChainOfAChildHoldsItsOwnWidgetsInTabOrder() {
    vb::test::FormFixture fixture;
    QList<QList<QWidget*>> fieldsOf;
    QList<Form*> children;
    for (const QString& name : {QStringLiteral("c1"), QStringLiteral("c2")}) {
        fixture.addLoggingForm(name, Form::Kind::Child);
        Form* child = fixture.registry.form(name);
        QList<QWidget*> fields;
        for (int i = 0; i < 3; ++i)
            fields.append(new QLineEdit(child));
        fieldsOf.append(fields);
        children.append(child);
    }
    Form& first = *children[0];
    QWidget::setTabOrder(fieldsOf[0][2], fieldsOf[0][0]); // 1, 2, 0
    auto* madeLater = new QLineEdit(&first);              // after the second child's widgets
    auto* popUp = new QWidget(&first, Qt::Tool);
    new QLineEdit(popUp);

    const QList<QWidget*> expected{fieldsOf[0][1], fieldsOf[0][2], fieldsOf[0][0], madeLater};
    QCOMPARE(vb::focusChainOf(first), expected);
    QCOMPARE(vb::focusChainOf(*children[1]), fieldsOf[1]);
}

// A new icon for every title bar paint would put new pixmaps in Qt's cache each time a window
// opens: the style hands out one icon for each title bar button.
void TestForm::titleBarIconsAreMadeOnce() {
    const QStyle* style = QApplication::style();
    const QIcon close = style->standardIcon(QStyle::SP_TitleBarCloseButton);
    QVERIFY(!close.isNull());
    QCOMPARE(style->standardIcon(QStyle::SP_TitleBarCloseButton).cacheKey(), close.cacheKey());
    QVERIFY(style->standardIcon(QStyle::SP_TitleBarMinButton).cacheKey() != close.cacheKey());
}

void TestForm::keptIconsDrawTheBaseStylesPictures_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("close") << int(QStyle::SP_TitleBarCloseButton) << Qt::LeftToRight;
    QTest::newRow("restore") << int(QStyle::SP_TitleBarNormalButton) << Qt::LeftToRight;
    QTest::newRow("toolbar extension")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight;
    QTest::newRow("toolbar extension, right to left")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
}

// The kept icons read their pictures only when drawn: what they draw, and the sizes they
// offer, are the base style's, for the direction they were asked for in.
void TestForm::keptIconsDrawTheBaseStylesPictures() {
    QFETCH(int, picture);
    QFETCH(Qt::LayoutDirection, direction);
    const auto standard = static_cast<QStyle::StandardPixmap>(picture);
    vb::IconKeepingStyle style;
    QStyleOption option;
    option.direction = direction;
    const QIcon kept = style.standardIcon(standard, &option);
    const QIcon base = style.baseStyle()->standardIcon(standard, &option);
    QVERIFY(!kept.isNull());
    QCOMPARE(kept.availableSizes(), base.availableSizes());
    for (const int size : {16, 32}) {
        QCOMPARE(kept.actualSize(QSize(size, size)), base.actualSize(QSize(size, size)));
        QCOMPARE(kept.pixmap(size).toImage(), base.pixmap(size).toImage());
    }
    QCOMPARE(style.standardIcon(standard, &option).cacheKey(), kept.cacheKey());
    option.direction = direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight;
    const QIcon otherWay = style.standardIcon(standard, &option);
    QCOMPARE(otherWay.pixmap(16).toImage(),
             style.baseStyle()->standardIcon(standard, &option).pixmap(16).toImage());
}

void TestForm::fixedSizeWindowOffersNoMinimiseMaximiseOrBorderSizing_data() {
    QTest::addColumn<bool>("sizableFirst"); // made fixed after the frame adopted it
    QTest::newRow("fixed before it is adopted") << false;
    QTest::newRow("fixed once shown") << true;
}

void TestForm::fixedSizeWindowOffersNoMinimiseMaximiseOrBorderSizing() {
    QFETCH(bool, sizableFirst);
    vb::test::FormFixture fixture;
    auto owned = std::make_unique<Form>(QStringLiteral("fixed"), Form::Kind::Child);
    if (!sizableFirst)
        owned->SetSizable(false);
    Form* form = fixture.frame.adopt(std::move(owned));
    form->Move(0, 0, 6000, 4500);
    form->Show();
    if (sizableFirst)
        form->SetSizable(false);
    runPendingEvents();
    QMdiSubWindow* sub = form->subWindow();
    QVERIFY(sub->isVisible());
    QVERIFY(!sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(sub->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
    QCOMPARE(form->Width(), 6000.0);
    // The system menu offers no way to maximise, minimise or size it either.
    for (const QAction* action : sub->systemMenu()->actions()) {
        const QString text = action->text().remove(u'&');
        if (text.startsWith(QStringLiteral("Maxim")) || text.startsWith(QStringLiteral("Minim")) ||
            text == QStringLiteral("Size"))
            QVERIFY2(!action->isVisible() || !action->isEnabled(), qPrintable(text));
    }
    // The program still sizes it; a drag of its border cannot.
    form->SetWidth(7500);
    QCOMPARE(form->Width(), 7500.0);
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
    sub->resize(sub->width() + 60, sub->height() + 60);
    QCOMPARE(form->Width(), 7500.0);
    // Sizable again: the buttons and the border come back.
    form->SetSizable(true);
    QVERIFY(sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint) ||
            sub->windowFlags() == Qt::SubWindow);
    QVERIFY(sub->minimumSize() != sub->maximumSize());
    // A sizable window's own limits stay its own: adopting it changes none of them.
    auto ownLimits = std::make_unique<Form>(QStringLiteral("dialog"), Form::Kind::PopUp);
    ownLimits->setFixedSize(300, 200);
    const Form* dialog = fixture.frame.adopt(std::move(ownLimits));
    QCOMPARE(dialog->minimumSize(), QSize(300, 200));
    QCOMPARE(dialog->maximumSize(), QSize(300, 200));
}

void TestForm::handlerErrorIsShownToTheUserOneBoxAtATime() {
    const vb::Error error(384, QStringLiteral("A form can't be moved or sized while minimized or "
                                              "maximized"));
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QCoreApplication::applicationName(), vb::vbOK,
                            QStringLiteral("Run-time error '384':\n\nA form can't be moved or "
                                           "sized while minimized or maximized"));
        vb::runEventHandler([&] { throw error; });
        QVERIFY(boxes.allAnswered());
    }
    // A handler that fails again while the box is open (a timer under the modal box) adds no
    // second box over it; the next failure afterwards is shown again.
    int boxes = 0;
    const vb::MessageBoxResponder previous =
        vb::setMessageBoxResponder([&](const vb::MessageBoxRequest& request) {
            ++boxes;
            if (request.prompt.contains(QStringLiteral("384")))
                vb::runEventHandler([] { throw vb::Error(vb::ErrorNumber::Overflow); });
            return vb::MessageBoxAnswer{};
        });
    vb::runEventHandler([&] { throw error; });
    QCOMPARE(boxes, 1);
    vb::runEventHandler([] { throw vb::Error(vb::ErrorNumber::Overflow); });
    QCOMPARE(boxes, 2);
    vb::setMessageBoxResponder(previous);
}

KORVANE_TEST_MAIN(TestForm)
#include "tst_form.moc"
