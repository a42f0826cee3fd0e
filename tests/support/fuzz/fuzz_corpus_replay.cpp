// Runs every input of a fuzz target's corpus (its seeds and the inputs that once found a
// fault) through the same steps as the fuzz target, in every ordinary test build.
#include "tests/support/fuzz/fuzz_entry.h"

#include <QDir>
#include <QFile>
#include <QTest>

void fuzzCheck(bool holds, const char* promise) {
    if (!holds)
        QFAIL(promise);
}

class TestFuzzCorpusReplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void corpusRunsClean_data();
    void corpusRunsClean();
};

void TestFuzzCorpusReplay::corpusRunsClean_data() {
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(KORVANE_FUZZ_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << corpus.filePath(file);
}

void TestFuzzCorpusReplay::corpusRunsClean() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    runFuzzInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                 std::size_t(input.size()));
}

int main(int argc, char* argv[]) {
    prepareFuzzTarget();
    TestFuzzCorpusReplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "fuzz_corpus_replay.moc"
