// The list of topic windows against the contents: every listed window is registered under its
// own name, has a contents range and numbers itself as its range says; every contents
// position of a listed window opens it.
#include "common/framework/topic_window.h"
#include "common/shared_state.h"
#include "contents/contents_dispatch.h"
#include "contents/topic_ranges.h"
#include "tests/support/form_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "topics/topic_windows.h"

#include <QSet>
#include <QTest>

// Checks three tables against each other: the names of the topic windows, the contents ranges and
// the windows registered by addTopicWindows. One test looks for repeated names, one builds each
// window by name and compares its number with its range, and one sends every position of the
// listed windows' ranges through the dispatcher. Shared state is reset before and after each test
// and row, so a window built in one leaves nothing there for the next.
class TestTopicWindowList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetSharedState(); }
    void cleanup() { ResetSharedState(); }
    void everyWindowIsListedOnce();
    void everyWindowNumbersItselfAsItsRangeSays_data();
    void everyWindowNumbersItselfAsItsRangeSays();
    void everyPositionOfAListedWindowOpensIt();
};

void TestTopicWindowList::everyWindowIsListedOnce() {
    const QStringList names = topicWindowNames();
    QVERIFY(!names.isEmpty());
    // A set drops repeats, so the sizes differ as soon as one name is listed twice.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
}

void TestTopicWindowList::everyWindowNumbersItselfAsItsRangeSays_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : topicWindowNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestTopicWindowList::everyWindowNumbersItselfAsItsRangeSays() {
    QFETCH(QString, name);
    const contents::TopicRange* range = contents::topicRangeOfWindow(name);
    QVERIFY2(range != nullptr, "the window has no contents range");
    const int formNumber = range->formNumber;

    vb::test::FormFixture fixture;
    addTopicWindows(fixture.registry);
    auto* window = fixture.registry.form<TopicWindow>(name);
    QVERIFY2(window != nullptr, "the window is not registered under its own name");
    QCOMPARE(window->Name(), name);
    QCOMPARE(int{window->TopicNumber}, formNumber);
    // Unloads the window while the fixture still lives, then runs the events still pending, so
    // that they are not left for the next row.
    fixture.registry.unload(name);
    vb::test::runPendingEvents();
}

void TestTopicWindowList::everyPositionOfAListedWindowOpensIt() {
    vb::test::FormFixture fixture;
    addTopicWindows(fixture.registry);
    const QStringList names = topicWindowNames();
    int listedPositions = 0;
    for (const contents::TopicRange& range : contents::topicRanges()) {
        // A range whose window is not in the list is passed over, not failed.
        if (!names.contains(range.window.toString()))
            continue;
        // Both ends belong to the range, so first = 10 and last = 12 would try three positions.
        for (int position = range.first; position <= range.last; ++position) {
            const auto target = contents::dispatchPosition(position);
            QVERIFY(target.has_value());
            QCOMPARE(target->window.toString(), range.window.toString());
            QVERIFY(fixture.registry.isRegistered(target->window.toString()));
            ++listedPositions;
        }
    }
    // Guards against loops that matched nothing, which would otherwise pass without a single
    // check.
    QVERIFY(listedPositions >= names.size());
}

KORVANE_TEST_MAIN(TestTopicWindowList)
#include "tst_topic_window_list.moc"
