// The workbench's texts without its window: program files, the save question's rule, the
// pickers' insertions and the breaking of comment lines in a listing.
#include "editors/program_file.h"
#include "editors/program_listing.h"
#include "editors/program_pane.h"
#include "editors/program_pickers.h"
#include "editors/sample_programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TestWorkbenchTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedProgramReadsBackAsSaved_data();
    void savedProgramReadsBackAsSaved();
    void abcIsWrittenByteForByte();
    void filesNotWrittenHereStillRead_data();
    void filesNotWrittenHereStillRead();
    void characterOutsideTheCodePageIsNamed();
    void failedWriteKeepsTheOldFile();
    void filesThatAreNoProgramsAreRefused_data();
    void filesThatAreNoProgramsAreRefused();
    void savingOverANamedPipeIsRefused();
    void missingFileGivesAReason();
    void saveQuestionRule_data();
    void saveQuestionRule();
    void insertionAtTheCaret();
    void statementInsertions_data();
    void statementInsertions();
    void blocksGoToTheEnd();
    void pickerTables();
    void commentLineBreaks_data();
    void commentLineBreaks();
};

void TestWorkbenchTexts::savedProgramReadsBackAsSaved_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("letters") << "ABC";
    QTest::newRow("lines and a quoted string") << "START\r\nPRINT \"Hello\"\r\nFINISH";
    QTest::newRow("empty string literal") << "A = \"\"";
    QTest::newRow("every sample") << SampleProgram(9);
    QTest::newRow("code page characters")
        << QStringLiteral("REM 5 \u00d7 2 = 10 \u00b5s, 30\u00b0 \u20ac");
    QTest::newRow("empty") << "";
}

void TestWorkbenchTexts::savedProgramReadsBackAsSaved() {
    QFETCH(QString, program);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.QBK"));
    QCOMPARE(WriteProgramFile(path, program), std::nullopt);
    QString failure;
    QCOMPARE(ReadProgramFile(path, failure), std::optional<QString>(program));
    QCOMPARE(failure, QString());
}

void TestWorkbenchTexts::abcIsWrittenByteForByte() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("abc.QBK"));
    QCOMPARE(WriteProgramFile(path, QStringLiteral("ABC")), std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray::fromHex("22414243220D0A"));
    QTemporaryDir other;
    const QString degrees = other.filePath(QStringLiteral("d.QBK"));
    QCOMPARE(WriteProgramFile(degrees, QStringLiteral("\u00b0\u20ac")), std::nullopt);
    QFile encoded(degrees);
    QVERIFY(encoded.open(QIODevice::ReadOnly));
    QCOMPARE(encoded.readAll(), QByteArray::fromHex("22B080220D0A"));
}

void TestWorkbenchTexts::filesNotWrittenHereStillRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("program");
    QTest::newRow("no quotes") << QByteArray("PRINT 1\r\n") << "PRINT 1\r\n";
    QTest::newRow("no opening quote") << QByteArray("PRINT 1\"\r\n") << "PRINT 1";
    QTest::newRow("blanks around") << QByteArray("  \"A\"\r\n  ") << "A";
    QTest::newRow("no closing CR LF") << QByteArray("\"A = 2\"") << "A = 2";
    QTest::newRow("inner quotes stay") << QByteArray("\"PRINT \"x\"\"\r\n") << "PRINT \"x\"";
    QTest::newRow("empty file") << QByteArray() << "";
    // Line ends as other editors write them read as the workbench writes them.
    QTest::newRow("LF only") << QByteArray("\"PRINT 1\"\n") << "PRINT 1";
    QTest::newRow("lines with LF only")
        << QByteArray("\"START\nPRINT 1\nFINISH\"\n") << "START\r\nPRINT 1\r\nFINISH";
    QTest::newRow("CR only") << QByteArray("\"A\rB\"\r") << "A\r\nB";
    // A text saved as UTF-8 reads as it was written, with or without its mark.
    QTest::newRow("UTF-8") << QByteArray("\"REM 30\xc2\xb0 \xe2\x82\xac\"\n")
                           << QStringLiteral("REM 30\u00b0 \u20ac");
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf\"PRINT 1\"\n") << "PRINT 1";
    QTest::newRow("Windows-1252 stays")
        << QByteArray("\"REM \xb0\x80\"\r\n") << QStringLiteral("REM \u00b0\u20ac");
}

void TestWorkbenchTexts::filesNotWrittenHereStillRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, program);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("f.qbk"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QString failure;
    QCOMPARE(ReadProgramFile(path, failure), std::optional<QString>(program));
}

void TestWorkbenchTexts::characterOutsideTheCodePageIsNamed() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("omega.QBK"));
    const std::optional<QString> failure =
        WriteProgramFile(path, QStringLiteral("REM 10 \u03a9\r\nREM \u2192"));
    QVERIFY(failure.has_value());
    QVERIFY2(failure->contains(QStringLiteral("\u03a9 (U+03A9)")), qPrintable(*failure));
    QVERIFY(!QFile::exists(path));
}

void TestWorkbenchTexts::failedWriteKeepsTheOldFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.QBK"));
    QCOMPARE(WriteProgramFile(path, QStringLiteral("OLD")), std::nullopt);
    // A name whose folder does not exist cannot be written; nor can a text the code page
    // lacks: in both cases the file there stays whole.
    QVERIFY(WriteProgramFile(folder.filePath(QStringLiteral("none/x.QBK")), QStringLiteral("A"))
                .has_value());
    QVERIFY(WriteProgramFile(path, QStringLiteral("NEW \u03a9")).has_value());
    QString failure;
    QCOMPARE(ReadProgramFile(path, failure), std::optional<QString>(QStringLiteral("OLD")));
}

void TestWorkbenchTexts::filesThatAreNoProgramsAreRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("binary") << "binary"
                            << "is not a program text";
    QTest::newRow("a named pipe") << "fifo"
                                  << "is a named pipe";
    QTest::newRow("a folder") << "folder"
                              << "is a folder";
}

void TestWorkbenchTexts::filesThatAreNoProgramsAreRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("p.QBK"));
    if (kind == QLatin1String("binary")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        path = folder.path();
    }
    QString failure;
    QCOMPARE(ReadProgramFile(path, failure), std::nullopt);
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
}

void TestWorkbenchTexts::savingOverANamedPipeIsRefused() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pipe.QBK"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const std::optional<QString> failure = WriteProgramFile(path, QStringLiteral("PRINT 1"));
    QVERIFY(failure.has_value());
    QVERIFY2(failure->contains(QStringLiteral("is a named pipe")), qPrintable(*failure));
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
}

void TestWorkbenchTexts::missingFileGivesAReason() {
    QTemporaryDir folder;
    QString failure;
    QCOMPARE(ReadProgramFile(folder.filePath(QStringLiteral("absent.QBK")), failure), std::nullopt);
    QVERIFY(!failure.isEmpty());
}

void TestWorkbenchTexts::saveQuestionRule_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<bool>("asks");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("untouched pane") << "Programming Pane.\r\n" << false;
    QTest::newRow("a sample") << SampleProgram(10) << false;
    QTest::newRow("a sample in other letter case") << SampleProgram(3).toLower() << false;
    QTest::newRow("a changed sample") << SampleProgram(3) + " " << true;
    QTest::newRow("Pane in a comment") << "REM Pane\r\nSTART\r\nFINISH" << true;
    QTest::newRow("the pane's text typed on") << "Programming Pane.\r\nSTART" << true;
}

void TestWorkbenchTexts::saveQuestionRule() {
    QFETCH(QString, pane);
    QFETCH(bool, asks);
    QCOMPARE(SaveQuestionNeeded(pane), asks);
}

void TestWorkbenchTexts::insertionAtTheCaret() {
    QCOMPARE(InsertedAtCaret(QStringLiteral("AB\r\nCD"), 4, QStringLiteral("x")),
             QStringLiteral("AB\r\nxCD"));
    QCOMPARE(InsertedAtCaret(QStringLiteral("AB"), 99, QStringLiteral("x")), QStringLiteral("ABx"));
    QCOMPARE(InsertedAtCaret(QStringLiteral("AB"), 0, QString()), QStringLiteral("AB"));
}

void TestWorkbenchTexts::statementInsertions_data() {
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("IF THEN") << 14 << "IF  THEN "
                             << "IF     THEN\r\n\r\nAdd your code here ...\r\n\r\nELSE \r\n\r\n"
                                "Add your code here ...\r\n\r\nEND IF\r\n";
    QTest::newRow("DO UNTIL LOOP") << 3 << "DO UNTIL LOOP"
                                   << "DO  UNTIL \r\n\r\nAdd your code here ...\r\n\r\nLOOP";
    QTest::newRow("FOR/NEXT") << 9 << "FOR/NEXT"
                              << "FOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n";
    QTest::newRow("SELECT CASE") << 11 << "SELECT CASE"
                                 << "SELECT CASE\r\nCASE\r\nAdd your code here ...\r\nCASE\r\n"
                                    "Add your code here ...\r\nEND SELECT\r\n";
    QTest::newRow("INPUT as committed, trimmed") << 0 << " INPUT Age, A "
                                                 << "INPUT Age, A";
    QTest::newRow("REM") << 20 << "REM note"
                         << "REM note";
}

void TestWorkbenchTexts::statementInsertions() {
    QFETCH(int, picked);
    QFETCH(QString, line);
    QFETCH(QString, inserted);
    QCOMPARE(StatementInsertion(picked, line), inserted);
}

void TestWorkbenchTexts::blocksGoToTheEnd() {
    QCOMPARE(BlockAppended(QStringLiteral("START\r\nFINISH"), 5, QStringLiteral("SUB Foo ")),
             QStringLiteral("START\r\nFINISH\r\n\r\nSUB Foo\r\n\r\n     Add your code here...."
                            "\r\n\r\nEND SUB"));
    QCOMPARE(BlockAppended(QString(), 7, QStringLiteral("FUNCTION F(N)")),
             QStringLiteral("\r\n\r\nFUNCTION F(N)\r\n\r\n     Add your code here....\r\n\r\n"
                            "END FUNCTION"));
}

void TestWorkbenchTexts::pickerTables() {
    QCOMPARE(StatementButtons().size(), std::size_t(17));
    QCOMPARE(FunctionButtons().size(), std::size_t(36));
    QList<int> indexes;
    for (const FunctionButton& button : FunctionButtons())
        indexes.append(button.index);
    std::sort(indexes.begin(), indexes.end());
    for (int i = 0; i < 36; ++i)
        QCOMPARE(indexes.at(i), i);
    const StatementButton* print = FindStatementButton(1);
    QVERIFY(print != nullptr);
    QVERIFY(print->example.endsWith(QStringLiteral("\" Amount = \"&&123")));
    QCOMPARE(FindStatementButton(8), nullptr);
    for (const FunctionButton& button : FunctionButtons()) {
        if (button.index == 18)
            QCOMPARE(button.inserted, QStringLiteral(" &"));
        if (button.index == 23)
            QCOMPARE(button.inserted, QStringLiteral("CINT(  )"));
        if (button.index == 25)
            QCOMPARE(button.toolTip, QStringLiteral("Number 3."));
    }
}

void TestWorkbenchTexts::commentLineBreaks_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("pieces");
    const QString words = QStringLiteral("REM ") + QStringLiteral("abcd ").repeated(29) +
                          QStringLiteral("xy"); // 151 characters
    QStringList expected;
    expected << (QStringLiteral("REM ") + QStringLiteral("abcd ").repeated(19)).trimmed()
             << (QStringLiteral("abcd ").repeated(10) + QStringLiteral("xy"));
    QTest::newRow("150 characters with spaces") << words << expected;
    QTest::newRow("short") << "REM short " << QStringList{"REM short"};
    const QString rule = QStringLiteral("REM") + QString(120, QLatin1Char('-'));
    QTest::newRow("a rule without spaces") << rule << QStringList{rule.left(99), rule.mid(99)};
}

void TestWorkbenchTexts::commentLineBreaks() {
    QFETCH(QString, line);
    QFETCH(QStringList, pieces);
    const QStringList broken = BreakCommentLine(line, 100);
    QCOMPARE(broken, pieces);
    for (const QString& piece : broken)
        QVERIFY(piece.size() <= 99);
}

QTEST_GUILESS_MAIN(TestWorkbenchTexts)
#include "tst_workbench_texts.moc"
