// The contents dispatch: which window and sub-topic a position opens, and which are blank.
#include "contents/contents_dispatch.h"
#include "contents/contents_tree.h"
#include "contents/topic_ranges.h"

#include <QTest>

using namespace contents;

// Looks positions up with dispatchPosition and compares the answers with fixed rows and with the
// contents tree itself. The rows pin known windows, form numbers and sub-topics, and the positions
// that must give no target. The last test walks the nodes in order and works out the expected
// topic and sub-topic from each node's place, so the dispatch and the tree cannot drift apart
// unnoticed.
class TestContentsDispatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicPositions_data();
    void subTopicPositions();
    void blankPositions_data();
    void blankPositions();
    void everyNodeDispatchesByItsPlaceInTheTree();
};

void TestContentsDispatch::subTopicPositions_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("formNumber");
    QTest::addColumn<int>("subTopic");
    // Sub-topics count from 0 at the first position of their topic: Conductor starts at 5, so
    // position 8 is sub-topic 8 - 5 = 3.
    QTest::newRow("5 first sub-topic") << 5 << "Conductor" << 2 << 0;
    QTest::newRow("8 last of its topic") << 8 << "Conductor" << 2 << 3;
    QTest::newRow("39 Ohm's law") << 39 << "OhmsLaw" << 8 << 0;
    QTest::newRow("42 Ohm's law") << 42 << "OhmsLaw" << 8 << 3;
    QTest::newRow("20 one sub-topic") << 20 << "ResistorValueTest" << 4 << 0;
    QTest::newRow("187 window, not key") << 187 << "ElectricalMachines" << 37 << 0;
    QTest::newRow("281 one sub-topic") << 281 << "Wheatstone" << 92 << 0;
    QTest::newRow("290 last Electrical") << 290 << "ComponentTesting" << 124 << 7;
    QTest::newRow("312 own form number") << 312 << "CompoundMeasures" << 127 << 0;
    QTest::newRow("317 own form number") << 317 << "CompoundMeasures" << 127 << 5;
    QTest::newRow("327 Geometry") << 327 << "Geometry" << 128 << 8;
    QTest::newRow("471 one sub-topic") << 471 << "AlgebraRules" << 66 << 0;
    QTest::newRow("556 last of the first positions") << 556 << "DataAnalysis" << 78 << 12;
    QTest::newRow("558 Oscillators") << 558 << "Oscillators" << 29 << 0;
    QTest::newRow("569 Logic Interfacing") << 569 << "LogicInterfacing" << 86 << 3;
    QTest::newRow("571 Flip-flops") << 571 << "FlipFlop" << 81 << 0;
    QTest::newRow("586 Data Files") << 586 << "DataFiles" << 123 << 7;
    QTest::newRow("595 last node") << 595 << "Algebra0" << 137 << 7;
}

void TestContentsDispatch::subTopicPositions() {
    QFETCH(int, position);
    QFETCH(QString, window);
    QFETCH(int, formNumber);
    QFETCH(int, subTopic);
    const std::optional<ContentsTarget> target = dispatchPosition(position);
    // An empty target ends the row here, before the lines below read through it.
    QVERIFY(target);
    QCOMPARE(target->window.toString(), window);
    QCOMPARE(target->formNumber, formNumber);
    QCOMPARE(target->subTopic, subTopic);
    // The topic in the target must lead back to the same window, which ties the dispatch to the
    // range table.
    QCOMPARE(topicRange(target->topic)->window, target->window);
}

void TestContentsDispatch::blankPositions_data() {
    QTest::addColumn<int>("position");
    for (int category = 1; category <= 3; ++category)
        QTest::addRow("%d category", category) << category;
    // TopicNodePosition is read from element 1, so the loop has to include TopicRangeCount itself.
    for (int k = 1; k <= TopicRangeCount; ++k)
        QTest::addRow("%d topic node", TopicNodePosition[k]) << TopicNodePosition[k];
    QTest::newRow("596 end marker") << 596;
    QTest::newRow("597 past the end marker") << 597;
    QTest::newRow("600") << 600;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("16-bit maximum") << 32767;
    QTest::newRow("16-bit minimum") << -32768;
}

void TestContentsDispatch::blankPositions() {
    QFETCH(int, position);
    QVERIFY(!dispatchPosition(position));
}

// Each sub-topic node opens the window of the topic above it at its place among its
// siblings; no other node opens anything.
void TestContentsDispatch::everyNodeDispatchesByItsPlaceInTheTree() {
    const ContentsNode* topic = nullptr;
    int subTopic = 0;
    for (const ContentsNode& node : contentsNodes()) {
        const std::optional<ContentsTarget> target = dispatchPosition(node.position);
        const QByteArray where = QByteArray::number(node.position);
        if (node.kind != NodeKind::SubTopic) {
            QVERIFY2(!target, where);
            // A node that is no sub-topic ends the run before it. A topic restarts the count, so
            // after topic node 9 position 10 is sub-topic 0 and position 18 is sub-topic 8. A
            // category leaves topic null, so a sub-topic straight under it fails the check below.
            topic = node.kind == NodeKind::Topic ? &node : nullptr;
            subTopic = 0;
            continue;
        }
        // Both pointers are checked first, as a failed QVERIFY2 returns from the test before the
        // next lines read through them.
        QVERIFY2(target && topic, where);
        QVERIFY2(TopicNodePosition[target->topic] == topic->position, where);
        QVERIFY2(target->subTopic == subTopic, where);
        ++subTopic;
    }
}

QTEST_GUILESS_MAIN(TestContentsDispatch)
#include "tst_contents_dispatch.moc"
