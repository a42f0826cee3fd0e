// Runs every input of the fuzz target's corpus (the seeds and the inputs that once crashed
// it) through the same steps as the fuzz target, in every test build.
#include "fuzz_script.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestFuzzCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void corpusRunsToAnEnd_data();
    void corpusRunsToAnEnd();
};

void TestFuzzCorpus::corpusRunsToAnEnd_data() {
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(KORVANE_FUZZ_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << corpus.filePath(file);
}

void TestFuzzCorpus::corpusRunsToAnEnd() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    QCOMPARE(runScriptFuzzInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                                std::size_t(input.size())),
             0);
}

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "tst_fuzz_corpus.moc"
