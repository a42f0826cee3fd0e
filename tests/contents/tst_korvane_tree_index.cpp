// The contents window through its own controls: the tree, the search list, choosing a node or
// an entry, Contents, the fixed size and the activation.
#include "common/shared_state.h"
#include "contents/generated_index.h"
#include "contents/index_file.h"
#include "contents/korvane_tree_index.h"
#include "contents/topic_index.h"
#include "contents/topic_ranges.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/tree_node.h"
#include "platform/forms/tree_view.h"
#include "tests/contents/contents_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/test_output.h"

#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWindow>

using contents::test::ContentsFixture;

namespace {

const QString ShippedIndex = QStringLiteral(KORVANE_INDEX_FILE);

// Clicks through the tree control rather than with the mouse, so the node need not be in view. The
// pending events run before returning, and callers can check the result at once.
void clickNode(KorvaneTreeIndex& window, int position) {
    window.TreeView1().clickNode(window.TreeView1().Node(position));
    vb::test::runPendingEvents();
}

// Types into the search box as the user does, key by key, after emptying it.
void typeSearch(KorvaneTreeIndex& window, const QString& text) {
    // The inner line edit receives the keys. A failed QVERIFY here ends only this helper, not the
    // test that called it.
    auto* edit = window.Text1().findChild<QLineEdit*>();
    QVERIFY(edit != nullptr);
    // Emptied first because the keys are added to whatever the box holds; a second search in the
    // same test would otherwise extend the first.
    window.Text1().SetText(QString());
    QTest::keyClicks(edit, text);
}

// Entries are numbered from 0, in the order shown. listData walks the list in the same way, so
// index i in both results describes the same entry.
QStringList listTexts(const vb::ListBox& list) {
    QStringList texts;
    for (int i = 0; i < list.ListCount(); ++i)
        texts.append(list.List(i));
    return texts;
}

// The item data of an entry is its position in the contents. That link survives sorting, whereas
// the place in the list says nothing about the position.
QList<int> listData(const vb::ListBox& list) {
    QList<int> data;
    for (int i = 0; i < list.ListCount(); ++i)
        data.append(list.ItemData(i));
    return data;
}

// Gives -1 when the position is not listed. An entry's index depends on the sorting and the
// search, so tests look it up this way rather than assume it.
int listIndexOfPosition(const vb::ListBox& list, int position) {
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.ItemData(i) == position)
            return i;
    }
    return -1;
}

// Picks a search entry with the mouse, as the user does.
void clickListItem(KorvaneTreeIndex& window, int index) {
    auto* list = window.List1().findChild<QListWidget*>();
    QVERIFY(list != nullptr);
    // The rectangle is in viewport coordinates, which is why the click goes to the viewport and
    // not to the list itself.
    const QRect rect = list->visualItemRect(list->item(index));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    vb::test::runPendingEvents();
}

// Selects a search entry, then picks it with Enter, as a keyboard user does.
void enterListItem(KorvaneTreeIndex& window, int index) {
    auto* list = window.List1().findChild<QListWidget*>();
    QVERIFY(list != nullptr);
    // This only selects the entry; the Enter key below is what picks it.
    window.List1().SetListIndex(index);
    QTest::keyClick(list, Qt::Key_Return);
    vb::test::runPendingEvents();
}

// Left and Top are rounded so that positions in twips can be compared exactly as whole numbers.
QPoint positionOf(const vb::Form& form) {
    return {qRound(form.Left()), qRound(form.Top())};
}

} // namespace

// Most tests show the contents through a fixture of their own, act on the controls, and then read
// two things: the fixture's log and the shared state. In the log "L:name" marks a window's load
// and "P:name:n" its set-up for sub-topic n.
class TestKorvaneTreeIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void loadBuildsTheTreeAndTheControls();
    void captionNamesTheProgramEveryTimeItShows();
    void tabGoesFromTheSearchToTheResultsAndTheTree();
    void laterTopicsStandBesideTheirSubjects();
    void clickingASubTopicOpensItsWindow_data();
    void clickingASubTopicOpensItsWindow();
    void clickingAnOpenWindowsSubTopicOnlySetsItUp();
    void mouseClickOnANodeOpensIt();
    void arrowKeysInTheTreeSelectAndEnterOpens();
    void windowThatFailsToLoadStillBecomesCurrent();
    void blankPositionsOpenNothing_data();
    void blankPositionsOpenNothing();
    void blankPositionWithoutACurrentWindow();
    void blankFlagIsNeverCleared();
    void showValZeroChangesNothing();
    void searchIgnoresCaseAndSorts();
    void emptySearchListsNothing();
    void searchFindsEveryWordInAnyOrder();
    void cutEntriesShowWholeInATip();
    void missingIndexFileListsNothingAndSaysWhy();
    void shortIndexFileLimitsTheSearch();
    void indexIsReadOncePerRun();
    void pickingAnEntryOpensItsSubTopic();
    void arrowKeysInTheSearchListSelectWithoutOpening();
    void pickingATopicNodeEntryLeavesTheCurrentWindow();
    void pickedEntriesAreShownInTheTree();
    void sizeTheUserGivesIsKept();
    void sizeIsAtLeastTheStandardSize();
    void minimisedOrMaximisedWindowKeepsItsState();
    void activationHidesTheMainToolbar();
    void screenshot();
};

// Qt Test calls this before each test function and each data row. CurrentForm, ContentsPosition,
// SubTopic and FullPrecision outlive a fixture, so without the reset one test's choices would
// change the starting point of the next.
void TestKorvaneTreeIndex::init() {
    ResetSharedState();
}

void TestKorvaneTreeIndex::loadBuildsTheTreeAndTheControls() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();

    QCOMPARE(window.Caption(), QStringLiteral("Contents"));
    // The indexed positions start after the three categories and the first topic node, and end one
    // past the last node, 595, at the end marker.
    QCOMPARE(FirstPosition, 5);
    QCOMPARE(LastPosition, 596);

    const vb::TreeView& tree = window.TreeView1();
    QCOMPARE(tree.NodeCount(), 595);
    QCOMPARE(tree.Node(4).Text(), QStringLiteral("DC Current Flow"));
    QCOMPARE(tree.Node(129).Text(), QStringLiteral("Thévenin's Theorem 1"));
    QCOMPARE(tree.Node(556).Text(), QStringLiteral("Seasonality"));
    QCOMPARE(tree.Node(595).Text(), QStringLiteral("Solving more Complex Equations"));
    QCOMPARE(tree.Node(4).Key(), QStringLiteral("Conductor"));
    QCOMPARE(tree.Node(4).Parent(), &tree.Node(1));
    QCOMPARE(tree.Node(3).Children(), 26);
    // Looking a node up by key and by position must lead to the same node; Mathematics is the
    // third category and stands at position 3.
    QCOMPARE(tree.Node(QStringLiteral("Mathematics")).Index(), 3);
    QStringList expanded;
    // Nodes are numbered from 1, so the last one is NodeCount() itself.
    for (int position = 1; position <= tree.NodeCount(); ++position) {
        if (tree.Node(position).Expanded())
            expanded.append(tree.Node(position).Text());
    }
    QCOMPARE(expanded, QStringList{QStringLiteral("Electrical")});

    // The controls where the window was designed to have them, in twips.
    struct Placed {
        const vb::Control& control;
        QRect twips;
    };
    const Placed placed[] = {
        {window.TreeView1(), QRect(120, 120, 4455, 4575)},
        {window.Label1(), QRect(4680, 120, 735, 375)},
        {window.Text1(), QRect(5520, 120, 3555, 375)},
        {window.List1(), QRect(4680, 600, 4455, 4050)},
    };
    for (const Placed& p : placed) {
        // The values are rounded before the comparison, so fractions of a twip do not count. The
        // four numbers are left, top, width and height, as in the table above.
        const QRect actual(qRound(p.control.Left()), qRound(p.control.Top()),
                           qRound(p.control.Width()), qRound(p.control.Height()));
        QCOMPARE(actual, p.twips);
    }
    QCOMPARE(window.Label1().Caption(), QStringLiteral("Search"));
    QCOMPARE(window.Text1().Text(), QString());
    QVERIFY(window.List1().Sorted());
    QCOMPARE(window.List1().ListCount(), 0);
}

// However the contents come to be shown (at start, again after their close box, from the
// menu bar), their caption names the program.
void TestKorvaneTreeIndex::captionNamesTheProgramEveryTimeItShows() {
    // Set before the window is shown, since the caption is made from it. Without a title set the
    // caption is plain "Contents", as loadBuildsTheTreeAndTheControls expects.
    ProgramTitle = QStringLiteral("Korvane V9.2");
    ContentsFixture fixture(ShippedIndex);
    const QString expected = QStringLiteral("Contents : Korvane V9.2");
    QCOMPARE(fixture.showContents().Caption(), expected);
    // Two rounds, so that a caption right only at the first reopening would be noticed.
    for (int reopening = 0; reopening < 2; ++reopening) {
        fixture.contentsWindow().Unload(vb::Form::UnloadMode::ControlMenu); // close box
        vb::test::runPendingEvents();
        // Makes sure the window is really gone; otherwise the next line could pass by showing the
        // old window with its old caption.
        QVERIFY(!fixture.isLoaded(QString::fromLatin1(KorvaneTreeIndex::FormName)));
        QCOMPARE(fixture.showContents().Caption(), expected);
    }
}

void TestKorvaneTreeIndex::tabGoesFromTheSearchToTheResultsAndTheTree() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    window.Text1().SetFocus();
    // Focus may arrive after the call returns, so this waits for it instead of checking once.
    QTRY_VERIFY(window.Text1().isAncestorOf(QApplication::focusWidget()));
    // The key goes to whichever widget has the focus at that moment, so a series of calls follows
    // the Tab order as it really runs.
    const auto tab = [](Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    };

    // An empty results list has nothing to choose: Tab passes it over.
    tab();
    // The control hands its focus to an inner widget, its focus proxy, so that widget is the one
    // to ask.
    QVERIFY(window.TreeView1().focusProxy()->hasFocus());
    tab();
    QVERIFY(window.Text1().isAncestorOf(QApplication::focusWidget()));

    // With entries in it the list becomes a stop, and the order is search, results, tree, then
    // back to the search.
    typeSearch(window, QStringLiteral("Ohm"));
    QVERIFY(window.List1().ListCount() > 0);
    tab();
    QVERIFY(window.List1().focusProxy()->hasFocus());
    tab();
    QVERIFY(window.TreeView1().focusProxy()->hasFocus());
    tab();
    QVERIFY(window.Text1().isAncestorOf(QApplication::focusWidget()));
    // Going backwards from the search box leads to the tree, its last stop, which shows that the
    // order is closed in both directions.
    tab(Qt::ShiftModifier);
    QVERIFY(window.TreeView1().focusProxy()->hasFocus());
}

// The topics added after the first 556 positions stand beside the topics they belong with,
// while their positions follow the rest.
void TestKorvaneTreeIndex::laterTopicsStandBesideTheirSubjects() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    const vb::TreeView& tree = window.TreeView1();
    // Gives the text of the sibling shown just above a node. The node must have a parent and must
    // not be its first child, because the item before it is read without a check.
    const auto shownAfter = [&](int position) {
        QTreeWidgetItem* item = tree.Node(position).item();
        const QTreeWidgetItem* parent = item->parent();
        return parent->child(parent->indexOfChild(item) - 1)->text(0);
    };
    // The place shown and the position are independent: 557 is numbered after all the earlier
    // nodes but stands in the middle of the Electrical branch.
    QCOMPARE(shownAfter(557), QStringLiteral("Active Transistor Circuits"));
    QCOMPARE(tree.Node(557).Parent()->Key(), QStringLiteral("Electrical"));
    QCOMPARE(shownAfter(565), QStringLiteral("Component Testing"));
    QCOMPARE(shownAfter(570), QStringLiteral("Logic Interfacing"));
    QCOMPARE(shownAfter(578), QStringLiteral("Flip-flops"));
    QCOMPARE(shownAfter(587), QStringLiteral("Algebra Rules"));
    QCOMPARE(tree.Node(587).Parent()->Key(), QStringLiteral("Mathematics"));
    // Their sub-topics are their own children, in order.
    QCOMPARE(tree.Node(558).Parent(), &tree.Node(557));
    QCOMPARE(tree.Node(557).Children(), 7);
    QCOMPARE(tree.Node(587).Children(), 8);
    // The search finds them under their topic's name.
    typeSearch(window, QStringLiteral("wien bridge"));
    QCOMPARE(listTexts(window.List1()),
             QStringList{QStringLiteral("Oscillators: Wien Bridge Oscillator")});
    // The entry keeps its late position whatever its place in the tree: the topic is at 557, so
    // its fourth sub-topic is at 561.
    QCOMPARE(listData(window.List1()), QList<int>{561});
}

// The sub-topic number counts from 0 at the first position of the topic's range. Position 577
// belongs to FlipFlop, whose node is at 570 and whose range starts at 571, so its number is 577 -
// 571 = 6.
void TestKorvaneTreeIndex::clickingASubTopicOpensItsWindow_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("formNumber");
    QTest::addColumn<int>("subTopic");
    QTest::newRow("5, first sub-topic of Conductor") << 5 << "Conductor" << 2 << 0;
    QTest::newRow("8, last sub-topic of Conductor") << 8 << "Conductor" << 2 << 3;
    QTest::newRow("39, first sub-topic of OhmsLaw") << 39 << "OhmsLaw" << 8 << 0;
    QTest::newRow("42, last sub-topic of OhmsLaw") << 42 << "OhmsLaw" << 8 << 3;
    QTest::newRow("556, the last of the first positions") << 556 << "DataAnalysis" << 78 << 12;
    QTest::newRow("558, first sub-topic of Oscillators") << 558 << "Oscillators" << 29 << 0;
    QTest::newRow("577, JK flip-flop") << 577 << "FlipFlop" << 81 << 6;
    QTest::newRow("595, the last node") << 595 << "Algebra0" << 137 << 7;
}

void TestKorvaneTreeIndex::clickingASubTopicOpensItsWindow() {
    QFETCH(int, position);
    QFETCH(QString, window);
    QFETCH(int, formNumber);
    QFETCH(int, subTopic);
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& contents = fixture.showContents();
    // Set to the opposite of what choosing a node should leave, so the check at the end proves
    // that the click changed it.
    FullPrecision = True;

    clickNode(contents, position);

    // Loaded by Contents before the sub-topic is recorded; Proc_1 runs once, after it.
    QCOMPARE(fixture.log.take(), QStringLiteral("L:%1 P:%1:%2").arg(window).arg(subTopic));
    // The array is indexed by the window's form number, not by its topic number: Conductor is
    // topic 1 but form 2.
    QCOMPARE(SubTopic[formNumber], subTopic);
    QVERIFY(CurrentForm == fixture.registry.loaded(window));
    QVERIFY(CurrentForm->Visible());
    QCOMPARE(positionOf(*CurrentForm), QPoint(0, 0));
    QCOMPARE(fixture.frame.ActiveForm(), CurrentForm.data());
    QCOMPARE(ContentsPosition, position);
    QCOMPARE(FullPrecision, False);
}

// The window is already loaded, so the log must hold only the set-up entry, with no second "L:".
void TestKorvaneTreeIndex::clickingAnOpenWindowsSubTopicOnlySetsItUp() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& contents = fixture.showContents();
    clickNode(contents, 8);
    // Moved away on purpose: only then does the check for (0, 0) show that the second choice puts
    // the window back.
    CurrentForm->Move(1500, 900);
    // Drops the entries of the first click, so the log checked below belongs to the second one
    // alone.
    fixture.log.clear();

    clickNode(contents, 6);

    QCOMPARE(fixture.log.take(), QStringLiteral("P:Conductor:1"));
    QCOMPARE(positionOf(*CurrentForm), QPoint(0, 0));
}

void TestKorvaneTreeIndex::mouseClickOnANodeOpensIt() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& contents = fixture.showContents();
    vb::TreeNode& node = contents.TreeView1().Node(7);
    // Its topic starts collapsed, so the node has no place on screen until this opens the branch
    // and scrolls to it. The rectangle taken below would not be valid without it.
    node.EnsureVisible();
    auto* tree = contents.TreeView1().findChild<QTreeWidget*>();
    QVERIFY(tree != nullptr);
    const QRect rect = tree->visualItemRect(node.item());
    QVERIFY(rect.isValid());

    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    vb::test::runPendingEvents();

    QCOMPARE(fixture.log.take(), QStringLiteral("L:Conductor P:Conductor:2"));
    QCOMPARE(ContentsPosition, 7);
}

void TestKorvaneTreeIndex::arrowKeysInTheTreeSelectAndEnterOpens() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& contents = fixture.showContents();
    // The branch must be open, because the Down key moves between nodes that are shown; from 6 it
    // then leads to 7.
    contents.TreeView1().Node(6).EnsureVisible();
    clickNode(contents, 6);
    fixture.log.clear();
    auto* tree = contents.TreeView1().findChild<QTreeWidget*>();
    QVERIFY(tree != nullptr);

    QTest::keyClick(tree, Qt::Key_Down);
    vb::test::runPendingEvents();
    QCOMPARE(contents.TreeView1().SelectedItem(), &contents.TreeView1().Node(7));
    // Moving the selection opens nothing, so the log is empty and the recorded position is still
    // that of the last node chosen.
    QCOMPARE(fixture.log.take(), QString());
    QCOMPARE(ContentsPosition, 6);

    QTest::keyClick(tree, Qt::Key_Return);
    vb::test::runPendingEvents();
    QCOMPARE(fixture.log.take(), QStringLiteral("P:Conductor:2"));
    QCOMPARE(ContentsPosition, 7);
    // Position 7 is the third of Conductor's sub-topics, 5 to 8, which gives number 2 under form
    // number 2.
    QCOMPARE(SubTopic[2], 2);

    // The keypad's Enter does the same.
    QTest::keyClick(tree, Qt::Key_Down);
    // Sent directly after the Down key, so it must act on the node just selected, 8.
    QTest::keyClick(tree, Qt::Key_Enter);
    vb::test::runPendingEvents();
    QCOMPARE(ContentsPosition, 8);
    QCOMPARE(fixture.log.take(), QStringLiteral("P:Conductor:3"));
}

namespace {

// A topic window whose load fails part-way.
class FailingLoadWindow : public contents::test::LoggingTopicWindow {
public:
    using LoggingTopicWindow::LoggingTopicWindow;

protected:
    // The base class logs the load before the error is thrown, so the log shows that the load
    // began.
    void Form_Load() override {
        LoggingTopicWindow::Form_Load();
        throw vb::Error(vb::ErrorNumber::InvalidPropertyValue);
    }
};

} // namespace

// An error during load must not stop the choice: the window still becomes current, is moved to the
// corner and is set up for its sub-topic.
void TestKorvaneTreeIndex::windowThatFailsToLoadStillBecomesCurrent() {
    ContentsFixture fixture(ShippedIndex);
    // Registered before any click, under the window name that position 24 leads to. The lambda
    // holds a reference to the fixture, which is safe to use here as the registry belongs to that
    // fixture.
    fixture.registry.add(QStringLiteral("SimpleDC"), [&fixture] {
        return std::make_unique<FailingLoadWindow>(QStringLiteral("SimpleDC"), 5, fixture.log);
    });
    KorvaneTreeIndex& contents = fixture.showContents();

    clickNode(contents, 24);

    // The range of this window starts at 22, so position 24 is sub-topic 24 - 22 = 2, and the
    // set-up entry follows the load entry in spite of the error.
    QCOMPARE(fixture.log.take(), QStringLiteral("L:SimpleDC P:SimpleDC:2"));
    QCOMPARE(SubTopic[5], 2);
    QVERIFY(CurrentForm == fixture.registry.loaded(QStringLiteral("SimpleDC")));
    QCOMPARE(positionOf(*CurrentForm), QPoint(0, 0));
}

// Covers the ways a position can lead to no window: a category, a topic node, the end marker,
// numbers outside the tree, and a sub-topic whose window the fixture cannot build.
void TestKorvaneTreeIndex::blankPositionsOpenNothing_data() {
    QTest::addColumn<int>("position");
    QTest::newRow("1, category Electrical") << 1;
    QTest::newRow("9, topic node Basic Electronics") << 9;
    QTest::newRow("543, last topic node") << 543;
    QTest::newRow("557, topic node Oscillators") << 557;
    QTest::newRow("596, the end marker") << 596;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("600, past the end") << 600;
    QTest::newRow("22, sub-topic of a window not built") << 22;
}

void TestKorvaneTreeIndex::blankPositionsOpenNothing() {
    QFETCH(int, position);
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& contents = fixture.showContents();
    // Opens OhmsLaw at sub-topic 42 - 39 = 3, so there is a current window whose state the blank
    // position could disturb.
    clickNode(contents, 42);
    vb::Form* ohmsLaw = CurrentForm.data();
    ohmsLaw->Move(1500, 900);
    FullPrecision = True;
    fixture.log.clear();

    // Contents takes these as variables and not as plain numbers: the blank flag is written by the
    // call and read afterwards.
    std::int16_t listPosition = static_cast<std::int16_t>(position);
    std::int16_t blank = False;
    contents.Contents(listPosition, blank, True);

    QCOMPARE(blank, True);
    // The position is recorded even though it opens nothing, and even when it lies outside the
    // tree, as -1 and 600 do.
    QCOMPARE(ContentsPosition, position);
    QCOMPARE(FullPrecision, False);
    QVERIFY(CurrentForm == ohmsLaw);
    // A blank position still moves the current window back to the corner. What stays untouched is
    // its sub-topic and the set-up the user is working with.
    QCOMPARE(positionOf(*ohmsLaw), QPoint(0, 0));
    QCOMPARE(SubTopic[8], 3);
    QCOMPARE(fixture.loadedTopicWindows(), QStringList{QStringLiteral("OhmsLaw")});
    QCOMPARE(fixture.log.take(), QString());

    // Clicking such a node sets nothing up either.
    if (position >= 1 && position <= 595) {
        // Only 1 to 595 have a node to click, so 0, -1, 596 and 600 are tried through the direct
        // call alone. The window is moved away again to show that the click moves it back as well.
        ohmsLaw->Move(1500, 900);
        clickNode(contents, position);
        QCOMPARE(fixture.log.take(), QString());
        QCOMPARE(positionOf(*ohmsLaw), QPoint(0, 0));
        QCOMPARE(ContentsPosition, position);
    }
}

// Here no window has been opened yet, so there is nothing to move to the corner; the click must
// cope with a null CurrentForm and still record the position.
void TestKorvaneTreeIndex::blankPositionWithoutACurrentWindow() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& contents = fixture.showContents();

    clickNode(contents, 2);

    QVERIFY(CurrentForm.isNull());
    QCOMPARE(ContentsPosition, 2);
    QCOMPARE(fixture.log.take(), QString());
}

void TestKorvaneTreeIndex::blankFlagIsNeverCleared() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& contents = fixture.contentsWindow();
    std::int16_t position = 6;
    // Starts as True although position 6 opens a window. Contents only ever sets the flag, so a
    // caller that wants an answer for a new position must clear it first.
    std::int16_t blank = True;

    contents.Contents(position, blank, True);

    QCOMPARE(blank, True);
    QCOMPARE(SubTopic[2], 1);
    QVERIFY(CurrentForm == fixture.registry.loaded(QStringLiteral("Conductor")));
}

// With the last argument False the call must leave no trace, whatever the position.
void TestKorvaneTreeIndex::showValZeroChangesNothing() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& contents = fixture.showContents();
    clickNode(contents, 41);
    CurrentForm->Move(1500, 900);
    FullPrecision = True;
    fixture.log.clear();

    // Mixes sub-topics of other windows, one of the window already open, a topic node and the end
    // marker. Even for 9 and 596, which are blank positions, the flag stays False.
    for (const int position : {5, 8, 9, 40, 558, 596}) {
        std::int16_t listPosition = static_cast<std::int16_t>(position);
        std::int16_t blank = False;
        contents.Contents(listPosition, blank, False);
        QCOMPARE(blank, False);
    }

    QCOMPARE(ContentsPosition, 41);
    QCOMPARE(FullPrecision, True);
    QCOMPARE(SubTopic[8], 2);
    // Positions 5 and 8 belong to form number 2. Had 8 been carried out, this would now be 3.
    QCOMPARE(SubTopic[2], 0);
    QCOMPARE(positionOf(*CurrentForm), QPoint(1500, 900));
    QCOMPARE(fixture.loadedTopicWindows(), QStringList{QStringLiteral("OhmsLaw")});
    QCOMPARE(fixture.log.take(), QString());
}

// Resting the pointer on a search result too long for the list shows the whole of it in a tool
// tip; a result that shows whole gets none.
void TestKorvaneTreeIndex::cutEntriesShowWholeInATip() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    typeSearch(window, QStringLiteral("energy"));
    vb::test::runPendingEvents();
    auto* list = window.List1().findChild<QListWidget*>();
    QVERIFY(list != nullptr);
    const QString longEntry =
        QStringLiteral("Energy Transfer and Cost: Electrical Energy for Heating Water");
    const QString shortEntry = QStringLiteral("Energy Transfer and Cost");
    // Sends the tool tip event itself, which avoids waiting for the pointer to rest. It returns
    // the text of the tip, or an empty string when none is shown.
    const auto tipOver = [&](const QString& entry) {
        const QList<QListWidgetItem*> items = list->findItems(entry, Qt::MatchExactly);
        // A missing or repeated entry comes back as a message, so the comparison below fails with
        // a readable reason instead of reading from an empty list.
        if (items.size() != 1)
            return QStringLiteral("no entry \"%1\"").arg(entry);
        const QPoint at = list->visualItemRect(items.first()).center();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A precondition of the test: if fonts or sizes made the long entry fit, no tip would be due
    // and the last check would mean nothing.
    QVERIFY(QFontMetrics(list->font()).horizontalAdvance(longEntry) > list->viewport()->width());
    // The entry that shows whole first: a tip, once shown, fades out on a timer.
    QCOMPARE(tipOver(shortEntry), QString());
    QCOMPARE(tipOver(longEntry), longEntry);
}

void TestKorvaneTreeIndex::searchIgnoresCaseAndSorts() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    // A separate copy of the index, used to work out the expected result without going through the
    // window.
    const contents::TopicIndex index = contents::TopicIndex::load(ShippedIndex);

    typeSearch(window, QStringLiteral("ohm"));
    const QStringList lower = listTexts(window.List1());
    const QList<int> lowerData = listData(window.List1());
    typeSearch(window, QStringLiteral("OHM"));

    // Keeps the checks below from passing on a list that is empty or too short to show any order.
    QVERIFY(lower.size() >= 5);
    QCOMPARE(listTexts(window.List1()), lower);
    QCOMPARE(listData(window.List1()), lowerData);
    QList<int> expectedPositions;
    // Runs through every indexed position, the end marker included, so both surplus and lacking
    // entries would be noticed.
    for (int position = 5; position <= 596; ++position) {
        if (index.text(position).contains(QStringLiteral("ohm"), Qt::CaseInsensitive))
            expectedPositions.append(position);
    }
    // The list is ordered by text, so its positions come in mixed order and are sorted here for
    // the comparison. A copy is sorted because the loop below still needs the original pairing of
    // texts and positions.
    QList<int> sortedData = lowerData;
    std::sort(sortedData.begin(), sortedData.end());
    QCOMPARE(sortedData, expectedPositions);
    for (int i = 0; i < lower.size(); ++i) {
        QCOMPARE(lower[i], index.text(lowerData[i])); // each entry keeps its own position
        if (i > 0)
            QVERIFY2(QString::compare(lower[i - 1], lower[i], Qt::CaseInsensitive) <= 0,
                     qPrintable(lower[i - 1] + " before " + lower[i]));
    }
}

// "voltage ohm" finds "Ohm's Law: Voltage"; a search that finds nothing says so in the list,
// and that line opens nothing and takes no Tab stop.
void TestKorvaneTreeIndex::searchFindsEveryWordInAnyOrder() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    // The two blanks between the words are deliberate: the gap must not count as an empty word or
    // as text to be found.
    typeSearch(window, QStringLiteral("voltage  ohm"));
    QVERIFY2(listTexts(window.List1()).contains(QStringLiteral("Ohm's Law: Voltage")),
             qPrintable(listTexts(window.List1()).join(u'|')));
    // Contains "ohm" but not "voltage": an entry must hold all the words, not just one of them.
    QVERIFY(!listTexts(window.List1()).contains(QStringLiteral("Ohm's Law: Current")));
    typeSearch(window, QStringLiteral("ohm lwa"));
    QCOMPARE(listTexts(window.List1()),
             QStringList{QStringLiteral("Nothing matches \"ohm lwa\".")});
    // With only the message in it the list has nothing to choose, so Tab passes over it as it does
    // over an empty one.
    QCOMPARE(window.List1().focusProxy()->focusPolicy(), Qt::NoFocus);
    // Remembers the selected node, with -1 for no selection, to show afterwards that picking the
    // message line left the tree as it was.
    const int before = window.TreeView1().SelectedItem() != nullptr
                           ? window.TreeView1().SelectedItem()->Index()
                           : -1;
    window.List1().SetListIndex(0);
    Q_EMIT window.List1().Chosen(); // as a click or Enter on it
    vb::test::runPendingEvents();
    QCOMPARE(window.TreeView1().SelectedItem() != nullptr
                 ? window.TreeView1().SelectedItem()->Index()
                 : -1,
             before);
}

void TestKorvaneTreeIndex::emptySearchListsNothing() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    auto* edit = window.Text1().findChild<QLineEdit*>();
    // An empty box lists nothing, at start-up and once it is emptied again, spaces or not.
    QCOMPARE(window.List1().ListCount(), 0);
    // One typed character must fill the list, so that the Backspace below really has something to
    // clear.
    QTest::keyClicks(edit, QStringLiteral("q"));
    QVERIFY(window.List1().ListCount() > 0);

    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(window.List1().ListCount(), 0);
    // Blanks alone hold no word to search for, so they count as an empty box and do not bring up
    // the "Nothing matches" line.
    QTest::keyClicks(edit, QStringLiteral("  "));
    QCOMPARE(window.List1().ListCount(), 0);
}

// A missing index leaves the search empty, and the user is told why and where the program
// looked for it; the tree still opens its topics.
void TestKorvaneTreeIndex::missingIndexFileListsNothingAndSaysWhy() {
    // The folder is new and empty, so the path below names a file that does not exist.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KorvaneIndex.txt"));
    ContentsFixture fixture(path);
    vb::test::MessageBoxResponder boxes;
    // The answer has to be arranged before the window is shown, because the box appears while it
    // is being shown and waits for a reply.
    boxes.expectMessage(QStringLiteral("Contents index"), vb::vbOK,
                        QStringLiteral("The program looked for it here:\r\n") + path);
    KorvaneTreeIndex& window = fixture.showContents();
    QVERIFY(boxes.allAnswered());

    typeSearch(window, QStringLiteral("o"));
    QCOMPARE(listTexts(window.List1()), QStringList{QStringLiteral("Nothing matches \"o\".")});
    typeSearch(window, QString());
    QCOMPARE(window.List1().ListCount(), 0);

    clickNode(window, 7);
    QCOMPARE(fixture.log.take(), QStringLiteral("L:Conductor P:Conductor:2"));
    // One box for the whole test: neither the searches nor opening a sub-topic reports the problem
    // again.
    QCOMPARE(boxes.shown().size(), 1);
}

void TestKorvaneTreeIndex::shortIndexFileLimitsTheSearch() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KorvaneIndex.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Writes the lines "Entry 5" to "Entry 14". The first line of the file belongs to position 5,
    // so the number in each text is the position it should be listed under.
    for (int n = 0; n < 10; ++n)
        file.write(QStringLiteral("Entry %1\r\n").arg(n + 5).toLatin1());
    file.close();
    ContentsFixture fixture(path);
    vb::test::MessageBoxResponder boxes;
    // The total is one text for each position from 5 to 596: 596 - 5 + 1 = 592.
    boxes.expectMessage(QStringLiteral("Contents index"), vb::vbOK,
                        QStringLiteral("holds 10 of the 592 search texts"));
    KorvaneTreeIndex& window = fixture.showContents();
    QVERIFY(boxes.allAnswered());

    typeSearch(window, QStringLiteral("entry"));

    // Sorted again by number, as the list orders by text, in which "Entry 10" comes before "Entry
    // 5".
    QList<int> data = listData(window.List1());
    std::sort(data.begin(), data.end());
    QCOMPARE(data, (QList<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

// The texts are kept when the contents window is unloaded, and a new window uses them without
// going back to the file.
void TestKorvaneTreeIndex::indexIsReadOncePerRun() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KorvaneIndex.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Conductor\r\n");
    file.close();
    ContentsFixture fixture(path);
    vb::test::MessageBoxResponder boxes; // the short index is reported once, at the first read
    boxes.expectMessage(QStringLiteral("Contents index"), vb::vbOK,
                        QStringLiteral("holds 1 of the 592 search texts"));
    KorvaneTreeIndex& first = fixture.showContents();
    typeSearch(first, QStringLiteral("cond"));
    QCOMPARE(first.List1().ListCount(), 1);

    QVERIFY(first.Unload());
    vb::test::runPendingEvents();
    // With the file gone a second read would find nothing, so the hit at the end can come only
    // from the texts kept in memory.
    QVERIFY(QFile::remove(path));
    KorvaneTreeIndex& reopened = fixture.showContents();

    // A fresh window: the tree rebuilt, the search empty, the texts still there.
    QCOMPARE(reopened.TreeView1().NodeCount(), 595);
    QCOMPARE(reopened.Text1().Text(), QString());
    QCOMPARE(reopened.List1().ListCount(), 0);
    typeSearch(reopened, QStringLiteral("COND"));
    QCOMPARE(listData(reopened.List1()), QList<int>{5});
}

void TestKorvaneTreeIndex::pickingAnEntryOpensItsSubTopic() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    typeSearch(window, QStringLiteral("resistance"));
    // The sub-topic is looked up by its position; its place among the hits for "resistance"
    // depends on the sorting.
    const int index = listIndexOfPosition(window.List1(), 8);
    QVERIFY(index >= 0);
    FullPrecision = True;

    clickListItem(window, index);

    QCOMPARE(fixture.log.take(), QStringLiteral("L:Conductor P:Conductor:3"));
    QCOMPARE(ContentsPosition, 8);
    QCOMPARE(FullPrecision, False);
    QVERIFY(CurrentForm == fixture.registry.loaded(QStringLiteral("Conductor")));
    QCOMPARE(fixture.frame.ActiveForm(), CurrentForm.data());
    // Picking an entry leaves the contents window at its standard size, given in twips.
    QCOMPARE(QSize(qRound(window.Width()), qRound(window.Height())), QSize(9330, 5355));

    // Enter picks the selected entry as a click does.
    const int other = listIndexOfPosition(window.List1(), 12); // "Variable Resistance"
    QVERIFY(other >= 0);
    enterListItem(window, other);
    // BasicElectronics has its topic node at 9 and its sub-topics from 10, so position 12 is
    // number 2. It was not loaded before, which is why the log shows a load first.
    QCOMPARE(fixture.log.take(), QStringLiteral("L:BasicElectronics P:BasicElectronics:2"));
    QCOMPARE(ContentsPosition, 12);
}

void TestKorvaneTreeIndex::arrowKeysInTheSearchListSelectWithoutOpening() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    fixture.log.clear();
    typeSearch(window, QStringLiteral("resistance"));
    // The test goes down to index 2, so at least three entries are needed.
    QVERIFY(window.List1().ListCount() > 2);
    auto* list = window.List1().findChild<QListWidget*>();
    QVERIFY(list != nullptr);
    const std::int16_t before = ContentsPosition;

    // Selecting an entry by the code or walking the list with the arrow keys opens nothing
    // and leaves the recorded position alone.
    window.List1().SetListIndex(0);
    // Two steps down from index 0 lead to index 2.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    vb::test::runPendingEvents();
    QCOMPARE(window.List1().ListIndex(), 2);
    QCOMPARE(fixture.log.take(), QString());
    QCOMPARE(ContentsPosition, before);

    // Enter opens the selected entry.
    const int position = window.List1().ItemData(2);
    // If the entry led to the position already recorded, the check after Enter could not tell
    // whether anything had happened.
    QVERIFY(position != before);
    QTest::keyClick(list, Qt::Key_Return);
    vb::test::runPendingEvents();
    QCOMPARE(ContentsPosition, position);
    QVERIFY(fixture.log.take().contains(QStringLiteral("P:")));
    // Put back by hand so that the click below has to record the position anew; otherwise the
    // value left by Enter would satisfy the check.
    ContentsPosition = before;

    // A click on the entry already selected opens it again.
    clickListItem(window, 2);
    QCOMPARE(ContentsPosition, position);
    QVERIFY(fixture.log.take().contains(QStringLiteral("P:")));
}

void TestKorvaneTreeIndex::pickingATopicNodeEntryLeavesTheCurrentWindow() {
    // The shipped file leaves the end marker without a text: give it one to pick.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KorvaneIndex.txt"));
    QStringList fields = contents::generatedIndexFields();
    // The last field belongs to position 596. Replacing it, rather than adding one, keeps the
    // number of fields the reader expects.
    fields.last() = QStringLiteral("End of the contents");
    const std::optional<QByteArray> bytes = contents::writeIndexFields(fields);
    QVERIFY(bytes.has_value());
    QFile file(path);
    // The file is opened before the write is tried, and the byte count confirms that all of it was
    // accepted.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size());
    file.close();
    ContentsFixture fixture(path);
    KorvaneTreeIndex& window = fixture.showContents();
    clickNode(window, 40);
    vb::Form* ohmsLaw = CurrentForm.data();
    fixture.log.clear();

    // 38 is the topic node of the window already open and 596 is the end marker. Neither opens a
    // window, yet both can be found and picked in the search.
    for (const int position : {38, 596}) {
        ohmsLaw->Move(1500, 900);
        // The fields start at position 5, so the index is the position less 5: 38 gives 33, and
        // 596 gives 591, the last field.
        typeSearch(window, fields[position - 5]);
        const int index = listIndexOfPosition(window.List1(), position);
        QVERIFY(index >= 0);

        enterListItem(window, index);

        // Nothing set up again: the values the user has entered stay.
        QCOMPARE(fixture.log.take(), QString());
        QCOMPARE(ContentsPosition, position);
        QVERIFY(CurrentForm == ohmsLaw);
        QCOMPARE(positionOf(*ohmsLaw), QPoint(0, 0));
        // Still the sub-topic chosen at the start, 40 - 39 = 1; picking the two blank positions
        // did not touch it.
        QCOMPARE(SubTopic[8], 1);
    }
}

// The tree shows where a search entry led: a sub-topic's node selected, a topic's node
// selected and opened (no window opens for a topic).
void TestKorvaneTreeIndex::pickedEntriesAreShownInTheTree() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    vb::TreeView& tree = window.TreeView1();
    // The branch must start closed, or the later check that it has opened would prove nothing.
    QVERIFY(!tree.Node(38).Expanded());

    typeSearch(window, QStringLiteral("Ohm"));
    clickListItem(window, listIndexOfPosition(window.List1(), 40));
    QCOMPARE(fixture.log.take(), QStringLiteral("L:OhmsLaw P:OhmsLaw:1"));
    QVERIFY(tree.SelectedItem() != nullptr);
    QCOMPARE(tree.SelectedItem()->Index(), 40);
    // Opened because one of its sub-topics was selected, and a node inside a closed branch could
    // not be seen.
    QVERIFY(tree.Node(38).Expanded());

    const int oscillators = contents::TopicNodePosition[77];
    QVERIFY(!tree.Node(oscillators).Expanded());
    typeSearch(window, QStringLiteral("Oscillators"));
    const int index = listIndexOfPosition(window.List1(), oscillators);
    QVERIFY(index >= 0);
    clickListItem(window, index);
    // A topic entry changes the tree alone: no window is loaded or set up.
    QCOMPARE(fixture.log.take(), QString());
    QCOMPARE(tree.SelectedItem()->Index(), oscillators);
    QVERIFY(tree.Node(oscillators).Expanded());
}

// The size (and place) the user drags the window to lasts the run: choosing a sub-topic and
// bringing the contents forward again (Alt+C) keeps it.
void TestKorvaneTreeIndex::sizeTheUserGivesIsKept() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    // The subwindow that carries the border, so the drag and the size checks work on it rather
    // than on the form inside.
    QMdiSubWindow* frame = window.subWindow();
    frame->move(30, 20);
    QWindow* screenWindow = fixture.frame.windowHandle();
    // The mouse events go to the program's top-level window, so points on the frame must be
    // converted to its coordinates first.
    const auto inScreenWindow = [&](const QPoint& point) {
        return frame->mapTo(&fixture.frame, point);
    };
    // Two pixels inside the bottom right corner, where the border takes hold of both width and
    // height.
    const QPoint corner(frame->width() - 2, frame->height() - 2);
    const QSize before = frame->size();
    QTest::mousePress(screenWindow, Qt::LeftButton, {}, inScreenWindow(corner));
    // Larger, and still inside the client area, where the frame leaves it in place.
    QTest::mouseMove(screenWindow, inScreenWindow(corner + QPoint(50, 40)));
    QTest::mouseMove(screenWindow, inScreenWindow(corner + QPoint(100, 80)));
    QTest::mouseRelease(screenWindow, Qt::LeftButton, {}, inScreenWindow(corner + QPoint(100, 80)));
    const QSize dragged = frame->size();
    // The drag covers 100 by 80 pixels. Asking for more than 50 each way proves that the frame
    // grew without depending on the exact pixel.
    QVERIFY2(dragged.width() > before.width() + 50, qPrintable(QString::number(dragged.width())));
    QVERIFY(dragged.height() > before.height() + 50);

    clickNode(window, 40);
    // Another window must be in front, or the Show and ZOrder calls below would have nothing to
    // bring forward.
    QVERIFY(fixture.frame.ActiveForm() != &window);
    window.Show(); // as the Contents menu shows it
    window.ZOrder(0);
    vb::test::runPendingEvents();
    QCOMPARE(fixture.frame.ActiveForm(), &window);
    QCOMPARE(frame->size(), dragged);
    QCOMPARE(frame->pos(), QPoint(30, 20));
}

void TestKorvaneTreeIndex::sizeIsAtLeastTheStandardSize() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    const QSize standard(9330, 5355);
    // Reads the window afresh at each call, so the same helper serves before and after every
    // change. The sizes are in twips, while the subwindow's resize below takes pixels.
    auto size = [&] { return QSize(qRound(window.Width()), qRound(window.Height())); };
    auto twips = [](const vb::Control& control) {
        return QRect(qRound(control.Left()), qRound(control.Top()), qRound(control.Width()),
                     qRound(control.Height()));
    };
    QCOMPARE(size(), standard);

    window.subWindow()->resize(300, 200); // dragging the border smaller
    QCOMPARE(size(), standard);
    // The lower limit holds for a size set by code as well as for one given with the border.
    window.SetWidth(4000);
    QCOMPARE(size(), standard);

    // Larger, the tree and the search list share the room, so long entries can be read.
    window.Move(300, 300, 12330, 8355);
    // The window is 3000 twips wider and higher than standard. Tree and list each gain half the
    // width, 4455 + 1500 = 5955, and all of the height, 4575 + 3000 = 7575 for the tree. The list
    // and the search box therefore start 1500 further right.
    QCOMPARE(size(), QSize(12330, 8355));
    QCOMPARE(positionOf(window), QPoint(300, 300));
    QCOMPARE(twips(window.TreeView1()), QRect(120, 120, 5955, 7575));
    QCOMPARE(twips(window.List1()), QRect(6180, 600, 5955, 7050));
    QCOMPARE(twips(window.Text1()), QRect(7020, 120, 5055, 375));
    // The cascade makes it smaller only to fit the client area, never below the standard size.
    fixture.frame.Cascade();
    vb::test::runPendingEvents();
    const QSize room = fixture.frame.mdiArea()->viewport()->size();
    // right() is the last pixel column inside the rectangle, so being less than the width means
    // that the window fits completely; the same goes for bottom() and the height.
    QVERIFY(window.subWindow()->geometry().right() < room.width());
    QVERIFY(window.subWindow()->geometry().bottom() < room.height());
    QVERIFY(size().width() >= standard.width() && size().height() >= standard.height());
}

void TestKorvaneTreeIndex::minimisedOrMaximisedWindowKeepsItsState() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    // The frame offers no button for minimising or maximising, so the states tried below are set
    // by code.
    const Qt::WindowFlags flags = window.subWindow()->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // A maximised window (the client area maximises whatever it activates while its active
    // child is maximised) stays so: the size is fixed only in the normal state.
    window.SetWindowState(vb::Form::WindowStates::Maximized);
    vb::test::runPendingEvents();
    QCOMPARE(window.WindowState(), vb::Form::WindowStates::Maximized);
    // Back in the normal state the window must return to its standard size and not keep the one it
    // had while maximised.
    window.SetWindowState(vb::Form::WindowStates::Normal);
    vb::test::runPendingEvents();
    QCOMPARE(QSize(qRound(window.Width()), qRound(window.Height())), QSize(9330, 5355));
}

void TestKorvaneTreeIndex::activationHidesTheMainToolbar() {
    ContentsFixture fixture(ShippedIndex);
    // Stands in for the main window's toolbar, with seven buttons that are all visible until the
    // contents window is activated. The buttons are numbered from 1.
    auto* toolbar = new vb::Toolbar;
    toolbar->SetName(QStringLiteral("Toolbar1"));
    for (int i = 0; i < 7; ++i)
        toolbar->AddButton();
    fixture.frame.setToolbar(toolbar);
    // A window's own toolbar of the same name is not the main window's.
    vb::Form& conductor = fixture.window(QStringLiteral("Conductor"));
    auto* ownToolbar = new vb::Toolbar(&conductor);
    ownToolbar->SetName(QStringLiteral("Toolbar1"));
    // One button is enough to show that hiding by name does not reach into another window.
    ownToolbar->AddButton();
    conductor.Show();
    vb::test::runPendingEvents();
    // Any value other than 1 would do; it shows that activating the contents resets the scale.
    YScale = 1.28f;

    fixture.showContents();

    QCOMPARE(YScale, 1.0f);
    for (int i = 1; i <= 7; ++i)
        QVERIFY2(!toolbar->Buttons(i).Visible(), qPrintable(QString::number(i)));
    QVERIFY(ownToolbar->Buttons(1).Visible());
    QVERIFY(CurrentForm == &conductor); // the contents window never becomes current
}

void TestKorvaneTreeIndex::screenshot() {
    ContentsFixture fixture(ShippedIndex);
    KorvaneTreeIndex& window = fixture.showContents();
    // The caption is set by hand because init leaves the program without a title here, and the
    // picture should show the full wording.
    window.SetCaption(QStringLiteral("Contents : Korvane V9.2"));
    typeSearch(window, QStringLiteral("ohm"));
    vb::test::runPendingEvents();

    // Grabs the subwindow and not just the form, so the picture includes the frame and the title
    // bar with the caption.
    QVERIFY(korvane::test::saveTestImage(window.subWindow()->grab().toImage(),
                                         QStringLiteral("contents_window")));
}

KORVANE_TEST_MAIN(TestKorvaneTreeIndex)
#include "tst_korvane_tree_index.moc"
