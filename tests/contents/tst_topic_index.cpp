// The topic index: texts by position from the file, and the search over them.
#include "contents/topic_index.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace contents;

namespace {

QList<int> positionsOf(const QList<SearchHit>& hits) {
    QList<int> positions;
    for (const SearchHit& hit : hits)
        positions.append(hit.position);
    return positions;
}

QStringList numberedFields(int count) {
    QStringList fields;
    for (int n = 0; n < count; ++n)
        fields.append(QStringLiteral("Field %1").arg(n));
    return fields;
}

} // namespace

class TestTopicIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingFileFindsNothing();
    void shortFileLeavesLaterPositionsUnfindable();
    void longFileIgnoresFieldsPastTheEndMarker();
    void textOutsideTheIndexIsEmpty_data();
    void textOutsideTheIndexIsEmpty();
    void searchIgnoresCase();
    void listIsSortedWithoutRegardToCase();
    void emptyEntriesNeverMatch();
    void shippedFileIsSearchable();

private:
    QString writeFile(const QByteArray& contents);
    QTemporaryDir dir_;
};

QString TestTopicIndex::writeFile(const QByteArray& contents) {
    const QString path = dir_.filePath(QStringLiteral("KorvaneIndex.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestTopicIndex::missingFileFindsNothing() {
    const TopicIndex index = TopicIndex::load(dir_.filePath(QStringLiteral("missing.txt")));
    QVERIFY(index.search(u"").isEmpty());
    QVERIFY(index.search(u"a").isEmpty());
    QCOMPARE(index.text(5), QString());
}

void TestTopicIndex::shortFileLeavesLaterPositionsUnfindable() {
    const TopicIndex index =
        TopicIndex::load(writeFile(numberedFields(10).join("\r\n").toLatin1()));
    QCOMPARE(positionsOf(index.search(u"field")), (QList<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    QCOMPARE(index.text(14), QStringLiteral("Field 9"));
    QCOMPARE(index.text(15), QString());
}

void TestTopicIndex::longFileIgnoresFieldsPastTheEndMarker() {
    const TopicIndex index = TopicIndex::load(writeFile(numberedFields(650).join(",").toLatin1()));
    QCOMPARE(index.text(596), QStringLiteral("Field 591"));
    QCOMPARE(index.text(597), QString());
    QCOMPARE(index.search(u"field").size(), IndexFieldCount);
    QVERIFY(index.search(u"Field 592").isEmpty());
}

void TestTopicIndex::textOutsideTheIndexIsEmpty_data() {
    QTest::addColumn<int>("position");
    QTest::newRow("4 topic node before the index") << 4;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("597, past the end marker") << 597;
}

void TestTopicIndex::textOutsideTheIndexIsEmpty() {
    QFETCH(int, position);
    QCOMPARE(TopicIndex(numberedFields(650)).text(position), QString());
}

void TestTopicIndex::searchIgnoresCase() {
    const TopicIndex index({"Ohm's Law", "AC Theory: AC Ohm's Law", "Ohmmeter", "Power"});
    const QList<SearchHit> upper = index.search(u"OHM");
    QCOMPARE(upper, index.search(u"ohm"));
    QCOMPARE(positionsOf(upper), (QList<int>{6, 5, 7}));
}

// Texts in alphabetical order without regard to case; the same text at several positions is
// listed once for each, in position order.
void TestTopicIndex::listIsSortedWithoutRegardToCase() {
    const TopicIndex index({"beta", "Alpha", "gamma", "alpha", "Beta two", "Alpha"});
    const QList<SearchHit> hits = index.search(u"");
    const QList<SearchHit> expected = {{6, "Alpha"}, {8, "alpha"},    {10, "Alpha"},
                                       {5, "beta"},  {9, "Beta two"}, {7, "gamma"}};
    QCOMPARE(hits, expected);
}

void TestTopicIndex::emptyEntriesNeverMatch() {
    const TopicIndex index({"", "a", "", "b"});
    QCOMPARE(positionsOf(index.search(u"")), (QList<int>{6, 8}));
    QVERIFY(index.search(u" ").isEmpty());
}

// The shipped file, read through the file rules and Windows-1252, lists what the tree holds.
void TestTopicIndex::shippedFileIsSearchable() {
    const TopicIndex index = TopicIndex::load(QStringLiteral(KORVANE_INDEX_FILE));
    QCOMPARE(positionsOf(index.search(u"TH\u00c9V")), (QList<int>{129, 130}));
    QCOMPARE(positionsOf(index.search(u"30\u00b0")), (QList<int>{326}));
    const QList<SearchHit> ohm = index.search(u"OHM");
    QCOMPARE(ohm, index.search(u"ohm"));
    QVERIFY(positionsOf(ohm).contains(38));
    for (qsizetype i = 1; i < ohm.size(); ++i)
        QVERIFY(QString::compare(ohm[i - 1].text, ohm[i].text, Qt::CaseInsensitive) <= 0);
    QCOMPARE(index.text(596), QString());
    QCOMPARE(index.search(u"").size(), IndexFieldCount - 1); // every text but the end marker's
    // The topics added after the first 556 positions are found under their topic's name.
    QCOMPARE(positionsOf(index.search(u"JK Flip")), (QList<int>{577}));
}

QTEST_GUILESS_MAIN(TestTopicIndex)
#include "tst_topic_index.moc"
