// The contents tree table and the topic ranges: counts, captions, structure, agreement.
#include "contents/contents_tree.h"
#include "contents/topic_ranges.h"

#include <QHash>
#include <QSet>
#include <QTest>

using namespace contents;

namespace {

// The window a topic node's key names: keys are window names, with one old exception.
QString windowOfKey(QStringView key) {
    // The table spells one key with an extra n, while the range table names that window without
    // it. rangesAgreeWithTheTree compares the two, so without this translation it would fail at
    // that single topic.
    return key == u"ElectricalMachnines" ? QStringLiteral("ElectricalMachines") : key.toString();
}

// Scans the whole table, so the children come back in table order; rangesAgreeWithTheTree relies
// on that when it expects child n at position first + n. The pointers refer to the table's own
// nodes and own nothing. Only direct children count: asking for a category gives its topics, not
// their sub-topics, and an empty key gives the categories.
QList<const ContentsNode*> childrenOf(QStringView key) {
    QList<const ContentsNode*> children;
    for (const ContentsNode& node : contentsNodes()) {
        if (node.parentKey == key)
            children.append(&node);
    }
    return children;
}

// The place in this list gives a topic its number: topic k of the range table is entry k - 1 here,
// because the nodes are taken in table order.
QList<const ContentsNode*> topicNodes() {
    QList<const ContentsNode*> topics;
    for (const ContentsNode& node : contentsNodes()) {
        if (node.kind == NodeKind::Topic)
            topics.append(&node);
    }
    return topics;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills a table of
// rows, and the slot of the same name without the ending then runs once for each row.
class TestContentsTree : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nodeCountsAndPositions();
    void captionsAtPositions_data();
    void captionsAtPositions();
    void nodesBuildAsATree();
    void childCounts_data();
    void childCounts();
    void onlyElectricalStartsExpanded();
    void positionsOutsideTheTreeHaveNoNode_data();
    void positionsOutsideTheTreeHaveNoNode();
    void rangesAgreeWithTheTree();
    void formNumbersAreUnique();
    void captionsShareOneStyle();
};

// Positions start at 1 and have no gaps, so the node at index i has position i + 1: index 0 holds
// position 1 and index 594 holds 595.
void TestContentsTree::nodeCountsAndPositions() {
    const auto nodes = contentsNodes();
    QCOMPARE(nodes.size(), std::size_t(595));
    int categories = 0, topics = 0, subTopics = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        QCOMPARE(nodes[i].position, int(i) + 1);
        // Addresses are compared, not contents: the lookup must return the table's own node, since
        // other checks compare node pointers too.
        QCOMPARE(contentsNodeAt(nodes[i].position), &nodes[i]);
        // A comparison adds 1 when true and 0 when false, so one pass counts all three kinds.
        categories += nodes[i].kind == NodeKind::Category;
        topics += nodes[i].kind == NodeKind::Topic;
        subTopics += nodes[i].kind == NodeKind::SubTopic;
    }
    // The three counts add up to the table size, 3 + 81 + 511 = 595, which leaves no node with a
    // kind outside these three.
    QCOMPARE(categories, 3);
    QCOMPARE(topics, 81);
    QCOMPARE(subTopics, 511);
}

// Samples the places where a slip in the table would show: the first and last node of a branch,
// captions with characters outside ASCII, and keys that differ from their captions. An empty key
// column marks a sub-topic, which has no key of its own.
void TestContentsTree::captionsAtPositions_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::newRow("1 category") << 1 << "Electrical"
                                << "Electrical";
    QTest::newRow("3 category") << 3 << "Mathematics"
                                << "Mathematics";
    QTest::newRow("4 first topic") << 4 << "Conductor"
                                   << "DC Current Flow";
    QTest::newRow("5 first sub-topic") << 5 << ""
                                       << "Conductor";
    QTest::newRow("42 Ohm's law") << 42 << ""
                                  << "Ohm's Law: Formula Transformation";
    QTest::newRow("129 e acute") << 129 << ""
                                 << "Th\u00e9venin's Theorem 1";
    QTest::newRow("130 e acute") << 130 << ""
                                 << "Th\u00e9venin's Theorem 2";
    QTest::newRow("186 misspelt key") << 186 << "ElectricalMachnines"
                                      << "Electric Machines";
    QTest::newRow("275 brackets") << 275 << ""
                                  << "Measuring Voltage (Voltmeter)";
    QTest::newRow("290 last Electrical") << 290 << ""
                                         << "Logic Probe";
    QTest::newRow("291 first Mechanics") << 291 << "AreaOccupied"
                                         << "Area";
    QTest::newRow("326 degree signs") << 326 << ""
                                      << "Draw Fixed Angles of 30\u00b0 and 60\u00b0";
    QTest::newRow("327 degree signs") << 327 << ""
                                      << "Draw Fixed Angles of 90\u00b0 and 45\u00b0";
    QTest::newRow("368 last Mechanics") << 368 << ""
                                        << "Lenses and Focal Length";
    QTest::newRow("369 first Mathematics") << 369 << "NumberSystems"
                                           << "Number Systems";
    QTest::newRow("435 key differs") << 435 << "Ratio"
                                     << "Ratios";
    QTest::newRow("471 single sub-topic") << 471 << ""
                                          << "Rules";
    QTest::newRow("516 squared sign") << 516 << ""
                                      << "Quadratic Graph: y = ax\u00b2";
    QTest::newRow("517 squared sign") << 517 << ""
                                      << "Quadratic Graph: y = ax\u00b2 + bx + c";
    QTest::newRow("518 comma") << 518 << ""
                               << "Simultaneous Equations: y = -x, y = mx + c";
    QTest::newRow("556 last of the first positions") << 556 << ""
                                                     << "Seasonality";
    // From here on the topics follow one another without gaps: Oscillators at 557 has 7
    // sub-topics, 558 to 564, so Logic Interfacing comes at 565; its 4 end at 569 and Flip-flops
    // comes at 570.
    QTest::newRow("557 Oscillators") << 557 << "Oscillators"
                                     << "Oscillators";
    QTest::newRow("565 Logic Interfacing") << 565 << "LogicInterfacing"
                                           << "Logic Interfacing";
    QTest::newRow("570 Flip-flops") << 570 << "FlipFlop"
                                    << "Flip-flops";
    QTest::newRow("578 Data Files") << 578 << "DataFiles"
                                    << "Data Files";
    QTest::newRow("587 Algebra 0") << 587 << "Algebra0"
                                   << "Algebra 0";
    QTest::newRow("595 last node") << 595 << ""
                                   << "Solving more Complex Equations";
}

void TestContentsTree::captionsAtPositions() {
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(QString, caption);
    const ContentsNode* node = contentsNodeAt(position);
    // A failed QVERIFY returns from the test function, so the two lines below are reached only
    // with a node to read.
    QVERIFY(node);
    QCOMPARE(node->key.toString(), key);
    QCOMPARE(node->caption.toString(), caption);
}

// Adding the rows in order as children of their parent keys must succeed: every parent is
// already in the tree, keys are unique, and a node's kind matches its place.
void TestContentsTree::nodesBuildAsATree() {
    // Holds the categories and topics met so far. Sub-topics have no key and are not entered, so
    // nothing can name one as its parent.
    QHash<QString, NodeKind> added;
    // The topic met last. Requiring each sub-topic to name it keeps a topic's sub-topics in one
    // unbroken run, which lets a range be stored as just a first and a last position.
    QString currentTopic;
    for (const ContentsNode& node : contentsNodes()) {
        // Looked up before this node's own key is added below, so a node that names itself or a
        // later node as its parent fails here.
        QVERIFY2(node.parentKey.isEmpty() || added.contains(node.parentKey.toString()),
                 qPrintable(QString::number(node.position)));
        switch (node.kind) {
        case NodeKind::Category:
            QVERIFY2(node.parentKey.isEmpty(), qPrintable(node.caption.toString()));
            QCOMPARE(node.key, node.caption);
            break;
        case NodeKind::Topic:
            QCOMPARE(added.value(node.parentKey.toString()), NodeKind::Category);
            QVERIFY(!node.key.isEmpty());
            currentTopic = node.key.toString();
            break;
        case NodeKind::SubTopic:
            // A sub-topic follows its topic node directly.
            QCOMPARE(node.parentKey.toString(), currentTopic);
            QVERIFY(node.key.isEmpty());
            break;
        }
        // Skipping empty keys matters: all sub-topics share the empty key, so the second one would
        // otherwise count as a duplicate.
        if (!node.key.isEmpty()) {
            QVERIFY2(!added.contains(node.key.toString()), qPrintable(node.key.toString()));
            added.insert(node.key.toString(), node.kind);
        }
        QVERIFY(!node.caption.isEmpty());
        // Trimming must change nothing, which rules out white space at either end of a caption.
        QCOMPARE(node.caption.trimmed(), node.caption);
    }
}

// The three category rows together account for every topic: 47 + 8 + 26 = 81. The row names are
// captions, the first column holds the keys, and the two can differ.
void TestContentsTree::childCounts_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("children");
    QTest::newRow("Electrical") << "Electrical" << 47;
    QTest::newRow("Mechanics") << "Mechanics" << 8;
    QTest::newRow("Mathematics") << "Mathematics" << 26;
    QTest::newRow("DC Current Flow") << "Conductor" << 4;
    QTest::newRow("Electric Machines") << "ElectricalMachnines" << 5;
    QTest::newRow("Machines") << "Machines" << 18;
    QTest::newRow("Algebra Rules") << "AlgebraRules" << 1;
    QTest::newRow("Data Analysis") << "DataAnalysis" << 13;
    QTest::newRow("Oscillators") << "Oscillators" << 7;
    QTest::newRow("Logic Interfacing") << "LogicInterfacing" << 4;
    QTest::newRow("Flip-flops") << "FlipFlop" << 7;
    QTest::newRow("Data Files") << "DataFiles" << 8;
    QTest::newRow("Algebra 0") << "Algebra0" << 8;
}

void TestContentsTree::childCounts() {
    QFETCH(QString, key);
    QFETCH(int, children);
    QCOMPARE(childrenOf(key).size(), children);
}

// Collects the captions and compares the whole list, so a failure shows which other node starts
// expanded, and also catches the case where none does.
void TestContentsTree::onlyElectricalStartsExpanded() {
    QStringList expanded;
    for (const ContentsNode& node : contentsNodes()) {
        if (node.expanded)
            expanded.append(node.caption.toString());
    }
    QCOMPARE(expanded, QStringList{"Electrical"});
}

// 596 is the position just after the last node. The position tables use it as an end marker, but
// the tree has no node there, so the lookup must give null as it does for 0 and negative
// positions.
void TestContentsTree::positionsOutsideTheTreeHaveNoNode_data() {
    QTest::addColumn<int>("position");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("596 end marker") << 596;
    QTest::newRow("600") << 600;
}

void TestContentsTree::positionsOutsideTheTreeHaveNoNode() {
    QFETCH(int, position);
    QCOMPARE(contentsNodeAt(position), nullptr);
}

// Each range is a topic node's window and exactly the sub-topic nodes below it; the position
// tables and the range table say the same.
void TestContentsTree::rangesAgreeWithTheTree() {
    const QList<const ContentsNode*> topics = topicNodes();
    QCOMPARE(topicRanges().size(), std::size_t(TopicRangeCount));
    // Must hold before the loop, which reads topics[k - 1] for k up to TopicRangeCount without a
    // check of its own.
    QCOMPARE(topics.size(), TopicRangeCount);
    for (int k = 1; k <= TopicRangeCount; ++k) {
        const TopicRange& range = *topicRange(k);
        const ContentsNode& topic = *topics[k - 1];
        // The topic number serves as the failure message, since the loop would otherwise not tell
        // which of the 81 topics disagreed.
        const QByteArray where = QByteArray::number(k);
        QCOMPARE(range.topic, k);
        QCOMPARE(range.topicNode, topic.position);
        // The position tables are indexed by the topic number itself, from 1, while the topics
        // list starts at 0; hence k here and k - 1 above.
        QCOMPARE(TopicNodePosition[k], topic.position);
        QCOMPARE(range.window.toString(), windowOfKey(topic.key));
        QCOMPARE(range.first, SubTopicFirst[k]);
        QCOMPARE(range.last, SubTopicLast[k]);
        // The sub-topics start directly after their topic node: topic 77 stands at 557 and its
        // range starts at 558.
        QCOMPARE(range.first, topic.position + 1);
        const QList<const ContentsNode*> subTopics = childrenOf(topic.key);
        // Comparing the counts first makes the loop below complete: with equal counts and matching
        // positions, the range holds exactly the topic's children.
        QVERIFY2(range.subTopicCount() == subTopics.size(), where);
        for (int n = 0; n < subTopics.size(); ++n)
            QVERIFY2(subTopics[n]->position == range.first + n, where);
        // Looking a window up by name must lead back to this same entry. Two ranges naming one
        // window would fail here, as a single name can lead to only one of them.
        QCOMPARE(topicRangeOfWindow(range.window), &range);
    }
    // The first 76 topics keep their positions; the later ones follow them.
    QCOMPARE(TopicNodePosition[76], 543);
    QCOMPARE(SubTopicLast[76], 556);
    QCOMPARE(TopicNodePosition[77], 557);
    // The position tables have an entry past the last topic, 82, holding 595 + 1. The range table
    // has none, so topicRange(82) below is null.
    QCOMPARE(TopicNodePosition[82], 596);
    QCOMPARE(SubTopicLast[81], 595);
    QVERIFY(SubTopicFirst[82] > SubTopicLast[82]); // the end marker opens nothing
    QCOMPARE(topicRange(0), nullptr);
    QCOMPARE(topicRange(82), nullptr);
    QCOMPARE(topicRangeOfWindow(u"Oscillators")->topic, 77);
    QCOMPARE(topicRangeOfWindow(u"Algebra0")->formNumber, 137);
}

// A window's form number indexes SubTopic and ToolbarMask, so no two windows may share one:
// neither two topics nor a topic and a window the tree does not open.
void TestContentsTree::formNumbersAreUnique() {
    // Calculators (0) and StatsEditor.
    const QSet<int> outsideTheTree = {0, 126};
    QSet<int> seen;
    for (const TopicRange& range : topicRanges()) {
        const QByteArray window = range.window.toString().toUtf8();
        // Both ends are allowed; the highest number, 137, belongs to Algebra0.
        QVERIFY2(range.formNumber >= 0 && range.formNumber <= 137, window);
        QVERIFY2(!outsideTheTree.contains(range.formNumber), window);
        QVERIFY2(!seen.contains(range.formNumber), window);
        // Added after the checks above, since a number entered earlier would collide with itself.
        seen.insert(range.formNumber);
    }
    QCOMPARE(topicRangeOfWindow(u"OhmsLaw")->formNumber, 8);
    QCOMPARE(topicRangeOfWindow(u"CompoundMeasures")->formNumber, 127);
}

// Every branch writes its captions alike: a name with no stop after it or inside it
// ("Machines: The Inclined Plane", not "The Inclined Plane.").
void TestContentsTree::captionsShareOneStyle() {
    // A stop counts inside a caption only when a blank follows it, so a decimal such as "2.5"
    // would pass, while a stop at the very end fails in any case.
    for (const ContentsNode& node : contentsNodes()) {
        const QString caption = node.caption.toString();
        QVERIFY2(!caption.endsWith(QLatin1Char('.')) && !caption.contains(QLatin1String(". ")),
                 qPrintable(QStringLiteral("%1: %2").arg(node.position).arg(caption)));
    }
}

// Starts the tests with a core application and no GUI, so they need no display. The moc include
// below is required because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestContentsTree)
#include "tst_contents_tree.moc"
