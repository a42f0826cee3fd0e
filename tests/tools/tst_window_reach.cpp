// Every window the program registers can be reached by a user: a topic window from the
// contents, a calculator, editor or page from the menus (found by choosing every menu item),
// and the dialogs and panels from the window that opens them.
#include "contents/topic_ranges.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "shell/mdi_form1.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tools/probe/window_session.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <memory>

namespace {

// The windows that open only from another window, and how the user reaches them there.
const QMap<QString, QString> OpenedByAnotherWindow = {
    {QStringLiteral("InputForm"), QStringLiteral("a value button of a topic or calculator")},
    {QStringLiteral("Theory"), QStringLiteral("the toolbar's topic notes")},
    {QStringLiteral("CalcForm"), QStringLiteral("the toolbar's calculations")},
    {QStringLiteral("Plotform"), QStringLiteral("the toolbar's chart")},
    {QStringLiteral("InputTextForm"), QStringLiteral("the workbench's statement buttons")},
    {QStringLiteral("Printing"), QStringLiteral("never shown: the page printing draws on")},
    {QStringLiteral("SubText"), QStringLiteral("never shown")},
};

// Every item of a menu and of its submenus that acts, in order.
void collectItems(QMenu* menu, QList<QAction*>& items) {
    Q_EMIT menu->aboutToShow(); // the menus bring their items up to date as they open
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu() != nullptr)
            collectItems(action->menu(), items);
        else if (!action->isCheckable()) // the Window menu's list of the windows open now
            items.append(action);
    }
}

} // namespace

class TestWindowReach : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyRegisteredWindowIsReachable_data();
    void everyRegisteredWindowIsReachable();
    void cleanupTestCase() { session_.reset(); }

private:
    std::unique_ptr<probe::WindowSession> session_;
    QSet<QString> reachedByMenu_;
};

void TestWindowReach::initTestCase() {
    session_ = std::make_unique<probe::WindowSession>();
    MDIForm1& frame = session_->frame();
    QList<QAction*> items;
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->menu() != nullptr)
            collectItems(action->menu(), items);
        else if (action != frame.SearchBack && action != frame.SearchForward)
            items.append(action);
    }
    QVERIFY(items.size() > 40);
    const auto unloadEverything = [this] {
        for (const QString& name : session_->registry().names())
            session_->registry().unload(name);
        vb::test::runPendingEvents();
        session_->takeShownBoxes();
    };
    // Each item starts from a program with no window open: what is loaded after it, it opened.
    for (QAction* item : items) {
        unloadEverything();
        if (!item->isEnabled())
            continue;
        item->trigger();
        vb::test::runPendingEvents();
        session_->takeShownBoxes();
        for (const QString& name : session_->registry().names()) {
            if (session_->registry().isLoaded(name))
                reachedByMenu_.insert(name);
        }
    }
    unloadEverything();
}

void TestWindowReach::everyRegisteredWindowIsReachable_data() {
    QTest::addColumn<QString>("name");
    const QStringList names = session_->registry().names();
    QVERIFY(names.size() > 100);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestWindowReach::everyRegisteredWindowIsReachable() {
    QFETCH(QString, name);
    const bool fromContents = contents::topicRangeOfWindow(name) != nullptr;
    const bool fromMenu = reachedByMenu_.contains(name);
    const bool fromAnotherWindow = OpenedByAnotherWindow.contains(name);
    QVERIFY2(fromContents || fromMenu || fromAnotherWindow,
             "neither the contents, a menu nor another window opens it");
}

KORVANE_TEST_MAIN(TestWindowReach)
#include "tst_window_reach.moc"
