// The search steps back and forward: the positions they pass and the windows they close.
#include "contents/search_steps.h"
#include "contents/topic_index.h"
#include "contents/topic_ranges.h"

#include <QTest>

using namespace contents;

namespace {

// A step as a log: "O9" opens position 9, "U9:Name" unloads a window on crossing node 9,
// "S10" sets up the window of position 10.
QString logOf(const QList<SearchAction>& actions) {
    QStringList log;
    for (const SearchAction& action : actions) {
        switch (action.kind) {
        case SearchActionKind::Open:
            log.append(QStringLiteral("O%1").arg(action.position));
            break;
        case SearchActionKind::Unload:
            log.append(QStringLiteral("U%1:%2").arg(action.position).arg(action.window));
            break;
        case SearchActionKind::SetUp:
            log.append(QStringLiteral("S%1").arg(action.position));
            break;
        }
    }
    return log.join(u' ');
}

QStringList unloadedWindows(const QList<SearchAction>& actions) {
    QStringList windows;
    for (const SearchAction& action : actions) {
        if (action.kind == SearchActionKind::Unload)
            windows.append(action.window.toString());
    }
    return windows;
}

// Only the windows of these topics are built: the others' positions count as blank.
OpensWindow onlyTopics(QList<int> topics) {
    return [topics](int position) {
        for (const int k : topics) {
            if (SubTopicFirst[k] <= position && position <= SubTopicLast[k])
                return true;
        }
        return false;
    };
}

} // namespace

class TestSearchSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void forward_data();
    void forward();
    void back_data();
    void back();
    void backUnloadsOnlyTheTopicsLeft();
    void everySubTopicIsReachedBothWays();
    void noWindowToOpenEndsTheStep();
};

void TestSearchSteps::forward_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("log");
    QTest::newRow("before any choice") << 0 << "O5 S5";
    QTest::newRow("from a category node") << 2 << "O5 S5";
    QTest::newRow("within a topic") << 5 << "O6 S6";
    QTest::newRow("into the next topic over its node") << 8 << "O9 O10 S10";
    QTest::newRow("from a clicked topic node") << 9 << "O10 S10";
    QTest::newRow("Electrical to Mechanics") << 290 << "O291 O292 S292";
    QTest::newRow("on past the first 556 positions") << 556 << "O557 O558 S558";
    QTest::newRow("last sub-topic wraps to the first") << 595 << "O596 O5 S5";
    QTest::newRow("from the end marker") << 596 << "O5 S5";
}

void TestSearchSteps::forward() {
    QFETCH(int, start);
    QFETCH(QString, log);
    QCOMPARE(logOf(planSearchForward(start)), log);
}

void TestSearchSteps::back_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("log");
    QTest::newRow("before any choice") << 0 << "O5 S5 O5 S5";
    QTest::newRow("first sub-topic stays chosen") << 5 << "O5 S5 O5 S5";
    QTest::newRow("from the first topic node") << 4 << "O5 S5 O5 S5";
    QTest::newRow("within a topic") << 6 << "O5 S5";
    QTest::newRow("from a clicked topic node") << 9 << "O8 S8";
    QTest::newRow("over a topic node closes the topic left")
        << 10 << "O9 U9:BasicElectronics O8 S8";
    QTest::newRow("Mechanics back to Electrical") << 292 << "O291 U291:AreaOccupied O290 S290";
    QTest::newRow("Mathematics back to Mechanics") << 370 << "O369 U369:NumberSystems O368 S368";
    QTest::newRow("back over a later topic") << 558 << "O557 U557:Oscillators O556 S556";
    QTest::newRow("from the end marker") << 596 << "O595 S595";
}

void TestSearchSteps::back() {
    QFETCH(int, start);
    QFETCH(QString, log);
    QCOMPARE(logOf(planSearchBack(start)), log);
}

// With topic windows missing, a back step walks over their positions and closes the window
// of each topic whose node it crosses, never any other window, never "Conductor".
void TestSearchSteps::backUnloadsOnlyTheTopicsLeft() {
    const OpensWindow opens = onlyTopics({1, 7}); // Conductor 5..8, OhmsLaw 39..42
    const QList<SearchAction> back = planSearchBack(39, opens);
    QCOMPARE(back.back(), (SearchAction{SearchActionKind::SetUp, 8, {}}));
    QCOMPARE(unloadedWindows(back),
             (QStringList{"OhmsLaw", "VariableVoltages", "SwitchTypes", "SimpleDC",
                          "ResistorValueTest", "BasicElectronics"}));
    const QList<SearchAction> forward = planSearchForward(8, opens);
    QCOMPARE(forward.size(), 39 - 8 + 1);
    QCOMPARE(forward.back(), (SearchAction{SearchActionKind::SetUp, 39, {}}));
    QVERIFY(unloadedWindows(forward).isEmpty());
}

// Walking forward from the start visits every sub-topic once in order and comes back round;
// walking back from the end visits them all in reverse.
void TestSearchSteps::everySubTopicIsReachedBothWays() {
    QList<int> forwardVisits;
    int position = 0;
    for (int step = 0; step < 512; ++step) {
        position = planSearchForward(position).back().position;
        forwardVisits.append(position);
    }
    QCOMPARE(forwardVisits.size(), 512);
    QCOMPARE(forwardVisits.back(), 5); // 511 sub-topics, then round to the first again
    QList<int> backVisits;
    position = 596;
    for (int step = 0; step < 511; ++step) {
        position = planSearchBack(position).back().position;
        backVisits.append(position);
    }
    std::reverse(backVisits.begin(), backVisits.end());
    QCOMPARE(backVisits, forwardVisits.mid(0, 511));
    for (qsizetype i = 1; i < backVisits.size(); ++i)
        QVERIFY(backVisits[i - 1] < backVisits[i]);
}

// With no window to open, a walk over blank positions would never end: it stops after a round.
void TestSearchSteps::noWindowToOpenEndsTheStep() {
    const OpensWindow none = [](int) { return false; };
    const QList<SearchAction> forward = planSearchForward(100, none);
    QCOMPARE(forward.size(), IndexFieldCount + 1);
    QVERIFY(std::none_of(forward.begin(), forward.end(), [](const SearchAction& action) {
        return action.kind == SearchActionKind::SetUp;
    }));
    const QList<SearchAction> back = planSearchBack(10, none);
    QVERIFY(back.back().kind != SearchActionKind::SetUp);
}

QTEST_GUILESS_MAIN(TestSearchSteps)
#include "tst_search_steps.moc"
