// The main window's steps through the contents, "Search   >" and "<", carried out on real
// windows: what each step opens, sets up and closes.
#include "common/shared_state.h"
#include "contents/contents_search.h"
#include "contents/front_topic_position.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/tree_node.h"
#include "platform/forms/tree_view.h"
#include "tests/contents/contents_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using contents::test::ContentsFixture;

namespace {

// Runs SearchForward_Click and SearchBack_Click against a fixture that reads the shipped index
// file. In the table-driven tests each row gives a start position and the windows already open;
// openWindows shows those, checkStep sets the position, runs one step and compares the log, the
// new position and the windows left loaded. The other tests chain steps with tree clicks, a
// maximised window or a change of the window in front. Position, current window and sub-topics are
// shared globals, so they are reset before each test and set up only after the windows are open.
const QString ShippedIndex = QStringLiteral(KORVANE_INDEX_FILE);

// Shows the windows in order; the last one is the window the user works in.
void openWindows(ContentsFixture& fixture, const QStringList& names) {
    for (const QString& name : names)
        fixture.window(name).Show();
    // Activation also writes CurrentForm, so pending events run first; otherwise a late activation
    // could replace the window chosen below.
    vb::test::runPendingEvents();
    if (!names.isEmpty())
        CurrentForm = &fixture.window(names.last());
    // Drops the load entries of the windows just opened, so that the log holds what the step does
    // and nothing else.
    fixture.log.clear();
}

} // namespace

class TestContentsSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void forward_data();
    void forward();
    void back_data();
    void back();
    void stepsGoOnFromAClickedTopicNode();
    void stepsWithoutAnyTopicWindowOpenNothing();
    void stepsBesideAMaximisedWindowEndWithTheTopicInFront();
    void stepsGoOnFromTheTopicWindowInFront();

private:
    void addStepColumns();
    void checkStep(void (*step)());
};

// Qt Test calls this before each data row as well as each test function. The shared state outlives
// a fixture, so without the reset a row would start from what the row before it left.
void TestContentsSearch::init() {
    ResetSharedState();
}

// The names and types here must match the QFETCH lines in checkStep, which serves both the forward
// and the back tables.
void TestContentsSearch::addStepColumns() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("open"); // shown before the step; the last one is current
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("loaded");
}

// The test windows are "Conductor" (positions 5 to 8, form number 2), "BasicElectronics" (10
// to 18, 3), "OhmsLaw" (39 to 42, 8), "DataAnalysis" (544 to 556, 78), "Oscillators" (558 to
// 564, 29), "FlipFlop" (571 to 577, 81), "Algebra0" (588 to 595, 137) and the calculator
// "TB_OhmsLaw"; the positions of the other topics open nothing.
void TestContentsSearch::forward_data() {
    addStepColumns();
    const QString conductor = QStringLiteral("Conductor");
    QTest::newRow("before any choice: the first sub-topic")
        << 0 << QStringList{} << "L:Conductor P:Conductor:0" << 5 << QStringList{conductor};
    QTest::newRow("within a topic")
        << 6 << QStringList{conductor} << "P:Conductor:2" << 7 << QStringList{conductor};
    // Position 9 is a topic node and opens nothing, so the step from 8 lands on 10, sub-topic 0 of
    // the next topic. Going forward logs no unload.
    QTest::newRow("past a topic node, the earlier window stays")
        << 8 << QStringList{conductor} << "L:BasicElectronics P:BasicElectronics:0" << 10
        << QStringList{conductor, QStringLiteral("BasicElectronics")};
    QTest::newRow("over the topics whose windows are not built")
        << 18 << QStringList{} << "L:OhmsLaw P:OhmsLaw:0" << 39
        << QStringList{QStringLiteral("OhmsLaw")};
    QTest::newRow("on to the last topic")
        << 42 << QStringList{} << "L:DataAnalysis P:DataAnalysis:0" << 544
        << QStringList{QStringLiteral("DataAnalysis")};
    // Position 557 lies between the two topics and opens nothing, so the step goes from 556 to
    // 558.
    QTest::newRow("on past the first 556 positions")
        << 556 << QStringList{QStringLiteral("DataAnalysis")} << "L:Oscillators P:Oscillators:0"
        << 558 << QStringList{QStringLiteral("DataAnalysis"), QStringLiteral("Oscillators")};
    // The loaded column follows registration order, not opening order, so Conductor comes before
    // Algebra0 although it was opened later.
    QTest::newRow("last sub-topic wraps to the first")
        << 595 << QStringList{QStringLiteral("Algebra0")} << "L:Conductor P:Conductor:0" << 5
        << QStringList{conductor, QStringLiteral("Algebra0")};
    QTest::newRow("from the end marker")
        << 596 << QStringList{} << "L:Conductor P:Conductor:0" << 5 << QStringList{conductor};
}

void TestContentsSearch::forward() {
    checkStep(&SearchForward_Click);
}

void TestContentsSearch::back_data() {
    addStepColumns();
    const QString conductor = QStringLiteral("Conductor");
    const QString basic = QStringLiteral("BasicElectronics");
    const QString ohmsLaw = QStringLiteral("OhmsLaw");
    QTest::newRow("before any choice: the first sub-topic, set up twice")
        << 0 << QStringList{} << "L:Conductor P:Conductor:0 P:Conductor:0" << 5
        << QStringList{conductor};
    QTest::newRow("from the first sub-topic: stays there")
        << 5 << QStringList{conductor} << "P:Conductor:0 P:Conductor:0" << 5
        << QStringList{conductor};
    QTest::newRow("within a topic")
        << 7 << QStringList{conductor} << "P:Conductor:1" << 6 << QStringList{conductor};
    QTest::newRow("over a topic node: the topic left closes")
        << 10 << QStringList{conductor, basic} << "U:BasicElectronics P:Conductor:3" << 8
        << QStringList{conductor};
    // Same step as the row above with the windows opened the other way round. The window that
    // closes belongs to the topic of the start position, 10, and not to CurrentForm.
    QTest::newRow("over a topic node while Conductor is current")
        << 10 << QStringList{basic, conductor} << "U:BasicElectronics P:Conductor:3" << 8
        << QStringList{conductor};
    // Going back enters a topic at its last sub-topic: BasicElectronics covers 10 to 18, so 18 is
    // sub-topic 18 - 10 = 8.
    QTest::newRow("over the topics whose windows are not built")
        << 39 << QStringList{ohmsLaw} << "U:OhmsLaw L:BasicElectronics P:BasicElectronics:8" << 18
        << QStringList{basic};
    // The calculator is CurrentForm here, yet OhmsLaw is the window unloaded, because position 39
    // is one of its sub-topics.
    QTest::newRow("a calculator the user works in stays open")
        << 39 << QStringList{ohmsLaw, QStringLiteral("TB_OhmsLaw")}
        << "U:OhmsLaw L:BasicElectronics P:BasicElectronics:8" << 18
        << QStringList{basic, QStringLiteral("TB_OhmsLaw")};
    QTest::newRow("from the end marker: the last sub-topic")
        << 596 << QStringList{} << "L:Algebra0 P:Algebra0:7" << 595
        << QStringList{QStringLiteral("Algebra0")};
    // The step passes 557 and enters DataAnalysis at its end: 556 - 544 = sub-topic 12.
    QTest::newRow("from a later topic back to the first 556 positions")
        << 558 << QStringList{QStringLiteral("Oscillators")}
        << "U:Oscillators L:DataAnalysis P:DataAnalysis:12" << 556
        << QStringList{QStringLiteral("DataAnalysis")};
    QTest::newRow("from the last topic back over every topic not built")
        << 544 << QStringList{QStringLiteral("DataAnalysis")}
        << "U:DataAnalysis L:OhmsLaw P:OhmsLaw:3" << 42 << QStringList{ohmsLaw};
}

void TestContentsSearch::back() {
    checkStep(&SearchBack_Click);
}

// The one path for all rows of both tables; step is the click handler under test. The fixture is
// built anew for each row, so no window carries over.
void TestContentsSearch::checkStep(void (*step)()) {
    QFETCH(int, start);
    QFETCH(QStringList, open);
    QFETCH(QString, log);
    QFETCH(int, position);
    QFETCH(QStringList, loaded);
    ContentsFixture fixture(ShippedIndex);
    openWindows(fixture, open);
    ContentsPosition = static_cast<std::int16_t>(start);
    // Set to the opposite of the value expected below, so that the check proves the step itself
    // resets it.
    FullPrecision = True;

    step();
    vb::test::runPendingEvents();

    // Entries come back joined by spaces in the order logged, so this one comparison covers which
    // calls were made, how often and in what order. Taking them also empties the log.
    QCOMPARE(fixture.log.take(), log);
    QCOMPARE(ContentsPosition, position);
    QCOMPARE(fixture.loadedTopicWindows(), loaded);
    QCOMPARE(FullPrecision, False);
    // Must come before the lines that read through CurrentForm.
    QVERIFY(!CurrentForm.isNull());
    QCOMPARE(CurrentForm->Left(), 0.0);
    QCOMPARE(CurrentForm->Top(), 0.0);
    QCOMPARE(fixture.frame.ActiveForm(), CurrentForm.data());
    // The steps reach the contents window without showing it.
    const vb::Form* contents =
        fixture.registry.loaded(QString::fromLatin1(KorvaneTreeIndex::FormName));
    QVERIFY(contents != nullptr);
    QVERIFY(!contents->Visible());
}

void TestContentsSearch::stepsGoOnFromAClickedTopicNode() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& contents = fixture.showContents();
    contents.TreeView1().clickNode(contents.TreeView1().Node(38));
    vb::test::runPendingEvents();
    QCOMPARE(ContentsPosition, 38);

    SearchForward_Click();
    // The log has not been cleared since the fixture was built, so this also shows that clicking
    // topic node 38 opened no topic window.
    QCOMPARE(fixture.log.take(), QStringLiteral("L:OhmsLaw P:OhmsLaw:0"));
    QCOMPARE(ContentsPosition, 39);

    // The click moves the position away from OhmsLaw, so the step back from 9 leaves that window
    // loaded and opens Conductor at 8, its last sub-topic.
    contents.TreeView1().clickNode(contents.TreeView1().Node(9));
    SearchBack_Click();
    QCOMPARE(fixture.log.take(), QStringLiteral("L:Conductor P:Conductor:3"));
    QCOMPARE(ContentsPosition, 8);
    QCOMPARE(fixture.loadedTopicWindows(),
             (QStringList{QStringLiteral("Conductor"), QStringLiteral("OhmsLaw")}));
}

void TestContentsSearch::stepsWithoutAnyTopicWindowOpenNothing() {
    // The plain fixture registers the contents window alone, so no position has a window to open
    // and a step must end by itself after a full round.
    vb::test::FormFixture fixture;
    fixture.registry.add(QString::fromLatin1(KorvaneTreeIndex::FormName),
                         KorvaneTreeIndex::factory(ShippedIndex));

    SearchForward_Click();
    SearchBack_Click();

    // Each step walks one round and stops; the position stays within the walk.
    QVERIFY(CurrentForm.isNull());
    QVERIFY(ContentsPosition >= 5 && ContentsPosition <= 596);
}

void TestContentsSearch::stepsBesideAMaximisedWindowEndWithTheTopicInFront() {
    ContentsFixture fixture(ShippedIndex);
    vb::test::EventLog pageLog;
    fixture.registry.add(QStringLiteral("Page"), [&pageLog] {
        return std::make_unique<vb::test::LoggingForm>(QStringLiteral("Page"),
                                                       vb::Form::Kind::Child, pageLog);
    });
    vb::Form* page = fixture.registry.form(QStringLiteral("Page"));
    page->Show();
    // By default QMdiArea maximises the next sub-window activated while the active one is
    // maximised. The checks below therefore look at both states: the topic window must be Normal
    // and the page must still be Maximized.
    page->SetWindowState(vb::Form::WindowStates::Maximized);
    vb::test::runPendingEvents();
    QMdiArea* area = fixture.frame.mdiArea();
    const auto checkInFront = [&](const QString& name) {
        vb::Form& topic = fixture.window(name);
        QCOMPARE(fixture.frame.ActiveForm(), &topic);
        // Stacking order runs from the bottom to the top, so the last entry is the window in
        // front.
        QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).last(), topic.subWindow());
        QCOMPARE(topic.WindowState(), vb::Form::WindowStates::Normal);
        QCOMPARE(page->WindowState(), vb::Form::WindowStates::Maximized);
    };

    ContentsPosition = 38;
    SearchForward_Click();
    vb::test::runPendingEvents();
    QCOMPARE(fixture.log.take(), QStringLiteral("L:OhmsLaw P:OhmsLaw:0"));
    checkInFront(QStringLiteral("OhmsLaw"));

    ContentsPosition = 9;
    SearchBack_Click();
    vb::test::runPendingEvents();
    QCOMPARE(fixture.log.take(), QStringLiteral("L:Conductor P:Conductor:3"));
    checkInFront(QStringLiteral("Conductor"));
    // SubTopic is indexed by form number: 2 is Conductor, and position 8 is its sub-topic 3.
    QCOMPARE(SubTopic[2], 3);
}

// Bringing a topic window forward (its title bar, the Window list) makes its sub-topic the
// contents position: the steps go on from the window the user is looking at, and the open
// contents tree follows both the window and the steps.
void TestContentsSearch::stepsGoOnFromTheTopicWindowInFront() {
    ContentsFixture fixture(ShippedIndex);
    // No other test in this class makes this call. It is what lets the activation below move the
    // position without a click in the tree or a step.
    FollowTopicWindowInFront(fixture.frame);
    KorvaneTreeIndex& contents = fixture.showContents();
    vb::TreeView& tree = contents.TreeView1();
    tree.clickNode(tree.Node(40)); // OHM'S LAW at its second sub-topic
    tree.clickNode(tree.Node(7));  // then Conductor at its third
    vb::test::runPendingEvents();
    QCOMPARE(ContentsPosition, 7);
    // Removes the entries from the two clicks, so the next take shows that activating OhmsLaw did
    // not set it up again.
    fixture.log.clear();

    vb::Form& ohmsLaw = fixture.window(QStringLiteral("OhmsLaw"));
    // OhmsLaw was last set up at sub-topic 1, so bringing it forward must give position 39 + 1 =
    // 40, in the shared position and in the tree's selection alike.
    fixture.frame.mdiArea()->setActiveSubWindow(ohmsLaw.subWindow());
    vb::test::runPendingEvents();
    QCOMPARE(ContentsPosition, 40);
    QCOMPARE(tree.SelectedItem()->Index(), 40);

    SearchForward_Click();
    vb::test::runPendingEvents();
    QCOMPARE(fixture.log.take(), QStringLiteral("P:OhmsLaw:2"));
    QCOMPARE(ContentsPosition, 41);
    QCOMPARE(tree.SelectedItem()->Index(), 41);
    // Two steps run with no events handled between them; the second must go on from 40, where the
    // first ended, and reach 39.
    SearchBack_Click();
    SearchBack_Click();
    vb::test::runPendingEvents();
    QCOMPARE(fixture.log.take(), QStringLiteral("P:OhmsLaw:1 P:OhmsLaw:0"));
    QCOMPARE(tree.SelectedItem()->Index(), 39);

    // A calculator in front is no sub-topic: the position stays.
    fixture.window(QStringLiteral("TB_OhmsLaw")).Show();
    vb::test::runPendingEvents();
    QCOMPARE(ContentsPosition, 39);
}

KORVANE_TEST_MAIN(TestContentsSearch)
#include "tst_contents_search.moc"
