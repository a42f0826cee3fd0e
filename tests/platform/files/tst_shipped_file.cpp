// Where the program finds its shipped files: beside it in a build tree, in share/ installed.
#include "platform/files/shipped_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks which of two places vb::shippedFilePath picks for a file, given the program's directory.
// Each row lists the files to create under a temporary prefix and the path expected, both relative
// to that prefix. Both directories are made for every row, so the choice depends on the file and
// not on its directory.
class TestShippedFile : public QObject {
    Q_OBJECT
private slots:
    void findsTheFileWhereItIs_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build tree: beside the program")
            << QStringList{QStringLiteral("bin/KorvaneIndex.txt")}
            << QStringLiteral("bin/KorvaneIndex.txt");
        QTest::newRow("installed: in share")
            << QStringList{QStringLiteral("share/korvane/KorvaneIndex.txt")}
            << QStringLiteral("share/korvane/KorvaneIndex.txt");
        QTest::newRow("both: beside the program wins")
            << QStringList{QStringLiteral("bin/KorvaneIndex.txt"),
                           QStringLiteral("share/korvane/KorvaneIndex.txt")}
            << QStringLiteral("bin/KorvaneIndex.txt");
        // Another file in share must not draw the answer there; the path returned names a file
        // that does not exist.
        QTest::newRow("neither: beside the program, missing")
            << QStringList{QStringLiteral("share/korvane/Sponsors.htm")}
            << QStringLiteral("bin/KorvaneIndex.txt");
    }
    void findsTheFileWhereItIs() {
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QDir root(prefix.path());
        QVERIFY(root.mkpath(QStringLiteral("bin")));
        QVERIFY(root.mkpath(QStringLiteral("share/korvane")));
        for (const QString& file : present) {
            QFile shipped(root.filePath(file));
            // Opening for writing creates an empty file, closed at the end of the loop body;
            // existence is what counts.
            QVERIFY(shipped.open(QIODevice::WriteOnly));
        }
        QCOMPARE(vb::shippedFilePath(root.filePath(QStringLiteral("bin")),
                                     QStringLiteral("KorvaneIndex.txt")),
                 root.filePath(expected));
    }
};

QTEST_GUILESS_MAIN(TestShippedFile)
#include "tst_shipped_file.moc"
