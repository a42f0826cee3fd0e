// The topic index: texts by position from the file, and the search over them.
#include "contents/index_file.h"
#include "contents/topic_index.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace contents;

namespace {

// Keeps the order of the hits, so comparing the result with a list checks the sorting of the
// search as well as which entries matched.
QList<int> positionsOf(const QList<SearchHit>& hits) {
    QList<int> positions;
    for (const SearchHit& hit : hits)
        positions.append(hit.position);
    return positions;
}

// Counts from 0 while the index counts from 5, so "Field n" belongs at position n + 5: "Field 0"
// at 5, "Field 591" at 596.
QStringList numberedFields(int count) {
    QStringList fields;
    for (int n = 0; n < count; ++n)
        fields.append(QStringLiteral("Field %1").arg(n));
    return fields;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first, to supply the rows
// its namesake is run with. Helpers therefore stay out of the slots section. The tests build an
// index either from a list of texts or through load, then check it by position and by search.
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
    void shippedFileIsWhole();
    void unreadableFilesSayWhy_data();
    void unreadableFilesSayWhy();

private:
    QString writeFile(const QByteArray& contents);
    // Shared by the tests of this object and deleted with it.
    QTemporaryDir dir_;
};

// Each call replaces the file of the call before, so load a path before asking for the next. The
// file is closed on return, which puts its bytes on disk for the reader. A failure ends the
// program through qFatal, because QVERIFY returns no value and cannot be used in a function that
// returns a string.
QString TestTopicIndex::writeFile(const QByteArray& contents) {
    const QString path = dir_.filePath(QStringLiteral("KorvaneIndex.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestTopicIndex::missingFileFindsNothing() {
    // The failure argument is left out here: a missing file still gives a usable index with no
    // texts.
    const TopicIndex index = TopicIndex::load(dir_.filePath(QStringLiteral("missing.txt")));
    QVERIFY(index.search(u"").isEmpty());
    QVERIFY(index.search(u"a").isEmpty());
    QCOMPARE(index.text(5), QString());
}

void TestTopicIndex::shortFileLeavesLaterPositionsUnfindable() {
    // A carriage return and line feed together must end one field. Counted as two ends, they would
    // put an empty field between texts and move "Field 1" from position 6 to 7.
    const TopicIndex index =
        TopicIndex::load(writeFile(numberedFields(10).join("\r\n").toLatin1()));
    // Hits come in text order, which equals position order here because the numbers have one
    // digit; "Field 10" would sort before "Field 2".
    QCOMPARE(positionsOf(index.search(u"field")), (QList<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    QCOMPARE(index.text(14), QStringLiteral("Field 9"));
    QCOMPARE(index.text(15), QString());
}

void TestTopicIndex::longFileIgnoresFieldsPastTheEndMarker() {
    // Commas separate fields just as line ends do. Of the 650 fields the first 592 are kept, at
    // positions 5 to 596.
    const TopicIndex index = TopicIndex::load(writeFile(numberedFields(650).join(",").toLatin1()));
    QCOMPARE(index.text(596), QStringLiteral("Field 591"));
    QCOMPARE(index.text(597), QString());
    QCOMPARE(index.search(u"field").size(), IndexFieldCount);
    // "Field 592" is the 593rd field, the first one dropped.
    QVERIFY(index.search(u"Field 592").isEmpty());
}

void TestTopicIndex::textOutsideTheIndexIsEmpty_data() {
    QTest::addColumn<int>("position");
    QTest::newRow("4 topic node before the index") << 4;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("597, past the end marker") << 597;
}

// Builds the index without load, so the constructor itself has to drop the surplus: the list does
// hold a 593rd text that position 597 would otherwise show. Positions 4, 0 and -1 would become
// list indexes -1, -5 and -6.
void TestTopicIndex::textOutsideTheIndexIsEmpty() {
    QFETCH(int, position);
    QCOMPARE(TopicIndex(numberedFields(650)).text(position), QString());
}

void TestTopicIndex::searchIgnoresCase() {
    const TopicIndex index({"Ohm's Law", "AC Theory: AC Ohm's Law", "Ohmmeter", "Power"});
    const QList<SearchHit> upper = index.search(u"OHM");
    QCOMPARE(upper, index.search(u"ohm"));
    // The match may stand anywhere in a text, and the order is that of the whole text: "AC Theory"
    // at 6 comes before "Ohm's Law" at 5.
    QCOMPARE(positionsOf(upper), (QList<int>{6, 5, 7}));
}

// Texts in alphabetical order without regard to case; the same text at several positions is
// listed once for each, in position order.
void TestTopicIndex::listIsSortedWithoutRegardToCase() {
    const TopicIndex index({"beta", "Alpha", "gamma", "alpha", "Beta two", "Alpha"});
    const QList<SearchHit> hits = index.search(u"");
    // "Alpha", "alpha" and "Alpha" count as equal, so position alone orders them 6, 8, 10; a tie
    // broken by case would bring 6 and 10 together.
    const QList<SearchHit> expected = {{6, "Alpha"}, {8, "alpha"},    {10, "Alpha"},
                                       {5, "beta"},  {9, "Beta two"}, {7, "gamma"}};
    QCOMPARE(hits, expected);
}

void TestTopicIndex::emptyEntriesNeverMatch() {
    const TopicIndex index({"", "a", "", "b"});
    // Empty entries are not listed but still take up a position, so "a" is at 6 and "b" at 8.
    QCOMPARE(positionsOf(index.search(u"")), (QList<int>{6, 8}));
    // A blank is searched for as it is; trimmed to nothing, it would list both texts.
    QVERIFY(index.search(u" ").isEmpty());
}

// The shipped file, read through the file rules and Windows-1252, lists what the tree holds.
void TestTopicIndex::shippedFileIsSearchable() {
    const TopicIndex index = TopicIndex::load(QStringLiteral(KORVANE_INDEX_FILE));
    // Needs the accented letter decoded correctly and matched without regard to case, beyond plain
    // ASCII.
    QCOMPARE(positionsOf(index.search(u"TH\u00c9V")), (QList<int>{129, 130}));
    QCOMPARE(positionsOf(index.search(u"30\u00b0")), (QList<int>{326}));
    const QList<SearchHit> ohm = index.search(u"OHM");
    QCOMPARE(ohm, index.search(u"ohm"));
    // Also makes sure the list is not empty, as the loop below would then check nothing.
    QVERIFY(positionsOf(ohm).contains(38));
    for (qsizetype i = 1; i < ohm.size(); ++i)
        QVERIFY(QString::compare(ohm[i - 1].text, ohm[i].text, Qt::CaseInsensitive) <= 0);
    QCOMPARE(index.text(596), QString());
    QCOMPARE(index.search(u"").size(), IndexFieldCount - 1); // every text but the end marker's
    // The topics added after the first 556 positions are found under their topic's name.
    QCOMPARE(positionsOf(index.search(u"JK Flip")), (QList<int>{577}));
}

void TestTopicIndex::shippedFileIsWhole() {
    // Starts with a text so that the test passes only if load itself empties the string on
    // success.
    QString failure = QStringLiteral("not read");
    TopicIndex::load(QStringLiteral(KORVANE_INDEX_FILE), &failure);
    QCOMPARE(failure, QString());
}

// Files the index cannot be: each gives a reason that names the file, and no search text
// longer than a field may hold.
void TestTopicIndex::unreadableFilesSayWhy_data() {
    // The kind selects the file the test builds; the reason is a part of the message expected for
    // it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "could not be opened";
    QTest::newRow("empty") << "empty"
                           << "holds 0 of the 592 search texts";
    QTest::newRow("short") << "short"
                           << "holds 10 of the 592 search texts";
    // Unlike the empty file, this one has the full number of fields, but none holds a text.
    QTest::newRow("every text empty") << "blank"
                                      << "holds no search texts: all 592 of its fields are empty";
    QTest::newRow("UTF-8 with accented letters") << "utf8"
                                                 << "is saved as UTF-8";
    QTest::newRow("UTF-8 with its byte-order mark") << "utf8bom"
                                                    << "is saved as UTF-8";
    QTest::newRow("binary") << "binary"
                            << "is not a text file";
    QTest::newRow("UTF-16") << "utf16"
                            << "is not a text file";
    QTest::newRow("no field ends") << "endless"
                                   << "is damaged: a search text is longer than";
    QTest::newRow("more lines than the index has texts") << "overlong"
                                                         << "is damaged: it holds more than the "
                                                            "592 search texts";
    QTest::newRow("larger than an index can be") << "huge"
                                                 << "is larger than the 1048576 bytes";
    QTest::newRow("a named pipe") << "fifo"
                                  << "is a named pipe";
    QTest::newRow("a folder") << "folder"
                              << "is a folder";
}

void TestTopicIndex::unreadableFilesSayWhy() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // A new folder for each row, so that no file or pipe from an earlier row is in the way.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("KorvaneIndex.txt"));
    auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    // "missing" has no branch, so nothing is created at the path. "binary" and "utf16" give their
    // lengths because their bytes include zeros, where a plain literal would end. "huge" is one
    // byte over the limit. Nothing opens the pipe for writing, so an ordinary open for reading
    // would wait on it. "folder" changes the path itself, which the check of the name below then
    // uses.
    if (kind == QLatin1String("empty"))
        write({});
    else if (kind == QLatin1String("short"))
        write(numberedFields(10).join("\r\n").toLatin1());
    else if (kind == QLatin1String("blank"))
        write(QByteArray(",").repeated(IndexFieldCount));
    else if (kind == QLatin1String("utf8"))
        write((QStringList{QStringLiteral("Théorie")} + numberedFields(IndexFieldCount - 1))
                  .join("\r\n")
                  .toUtf8());
    else if (kind == QLatin1String("utf8bom"))
        write("\xEF\xBB\xBF" + numberedFields(IndexFieldCount).join("\r\n").toLatin1());
    else if (kind == QLatin1String("binary"))
        write(QByteArray("\x7f"
                         "ELF\x02\x01\x01\0\0\0",
                         10));
    else if (kind == QLatin1String("utf16"))
        write(QByteArray("\xff\xfeO\0h\0m\0", 8));
    else if (kind == QLatin1String("endless"))
        write(QByteArray(200000, 'x'));
    else if (kind == QLatin1String("overlong"))
        write(QByteArray("x\r\n").repeated(100000)); // 300 KB, within the size bound
    else if (kind == QLatin1String("huge"))
        write(QByteArray(MaxIndexFileBytes + 1, 'x'));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        path = folder.path();
    QString failure;
    const TopicIndex index = TopicIndex::load(path, &failure);
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
    // A reported failure does not mean an empty index: the ten texts of the short file can still
    // be found.
    for (const SearchHit& hit : index.search(u""))
        QVERIFY(hit.text.size() <= MaxIndexFieldLength);
}

// Runs without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TestTopicIndex)
#include "tst_topic_index.moc"
