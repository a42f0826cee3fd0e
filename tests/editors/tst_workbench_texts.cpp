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
#include <unistd.h>

// Checks the text side of the program editor by calling its free functions directly. Programs are
// written to disk and read back, compared byte for byte, or refused with a reason, while the rest
// feeds strings to the functions for the save question, the pickers' insertions and the breaking
// of comment lines, and compares the results. Qt Test runs the private slots as tests and takes
// the rows of a slot ending in _data for the test of the same name. The class holds no state, and
// the tests that touch files make their own temporary folder, so they can run in any order.
class TestWorkbenchTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedProgramReadsBackAsSaved_data();
    void savedProgramReadsBackAsSaved();
    void abcIsWrittenByteForByte();
    void filesNotWrittenHereStillRead_data();
    void filesNotWrittenHereStillRead();
    void textOutsideTheCodePageIsWrittenMarkedUtf8();
    void unwritableCharactersAreNamed_data();
    void unwritableCharactersAreNamed();
    void failedWriteKeepsTheOldFile();
    void filesThatAreNoProgramsAreRefused_data();
    void filesThatAreNoProgramsAreRefused();
    void savingOverANamedPipeIsRefused();
    void longNamesSayWhatFailed_data();
    void longNamesSayWhatFailed();
    void missingFileGivesAReason();
    void saveQuestionRule_data();
    void saveQuestionRule();
    void insertionAtTheCaret();
    void statementsGoOnARowOfTheirOwn_data();
    void statementsGoOnARowOfTheirOwn();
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
    // An empty program is a valid result: the reader has to return an empty string here, not the
    // nullopt that stands for a failure.
    QTest::newRow("empty") << "";
    // Windows-1252 bytes that are also valid UTF-8 (E9 80 9F is the UTF-8 of one character):
    // written as marked UTF-8, so that they read back as they were.
    QTest::newRow("code page bytes that read as UTF-8")
        << QStringLiteral("PRINT \"\u00e9\u20ac\u0178\"");
    // Bytes A0 to FF mean the same in Latin-1 and Windows-1252, so a selection of them can come
    // from fromLatin1. The 27 characters that Windows-1252 puts between 80 and 9F are control
    // codes in Latin-1 and have to be given by their Unicode numbers.
    QTest::newRow("every code page character")
        << QStringLiteral("REM ") + QString::fromLatin1("\xa0\xa1\xbf\xc0\xd7\xdf\xe9\xf7\xff") +
               QStringLiteral("\u20ac\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160"
                              "\u2039\u0152\u017d\u2018\u2019\u201c\u201d\u2022\u2013\u2014"
                              "\u02dc\u2122\u0161\u203a\u0153\u017e\u0178");
    // Texts the code page lacks go in UTF-8.
    QTest::newRow("a Chinese character") << QStringLiteral("PRINT \"\u4e2d\"");
    QTest::newRow("Greek beside the code page") << QStringLiteral("REM 10 \u03a9 \u00b0 \u20ac");
    // Beyond 16 bits a QString holds the character as two surrogates; a whole pair must pass,
    // unlike the lone half that unwritableCharactersAreNamed expects to be refused.
    QTest::newRow("a character beyond 16 bits") << QStringLiteral("REM \U0001F600 done");
    // U+FEFF is the character whose UTF-8 form serves as the file's mark. As the program's own
    // first character it must survive the reading, so no more than the one leading mark may be
    // dropped.
    QTest::newRow("the mark's character first") << QStringLiteral("\ufeffREM x");
    // In Windows-1252 these three letters would be the bytes EF BB BF, the same as the UTF-8 mark.
    // They must come back as three letters and not vanish as a mark.
    QTest::newRow("the mark's bytes as code page letters")
        << QStringLiteral("\u00ef\u00bb\u00bfREM");
    // The quotes and blanks that frame a file stay the program's where it holds them itself.
    QTest::newRow("quotes at both ends") << "\"A\"";
    QTest::newRow("blanks at both ends") << "  A = 1  ";
    // The program's own last CR LF stands inside the closing quote, the frame's CR LF after it;
    // dropping both would shorten the program by a line break.
    QTest::newRow("ends with a line break") << "START\r\nFINISH\r\n";
    QTest::newRow("a tab") << "\tPRINT 1";
}

void TestWorkbenchTexts::savedProgramReadsBackAsSaved() {
    QFETCH(QString, program);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.QBK"));
    // The writer returns the reason for a failure, so nullopt means that the file was saved. The
    // reader works the other way round: nullopt is the failure, and the reason comes through the
    // second argument.
    QCOMPARE(WriteProgramFile(path, program), std::nullopt);
    QString failure;
    QCOMPARE(ReadProgramFile(path, failure), std::optional<QString>(program));
    // A successful read leaves the reason empty.
    QCOMPARE(failure, QString());
}

void TestWorkbenchTexts::abcIsWrittenByteForByte() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("abc.QBK"));
    QCOMPARE(WriteProgramFile(path, QStringLiteral("ABC")), std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Quote, A, B, C, quote, CR, LF: the program framed by a pair of quotes and one line break,
    // with no mark in front. A round trip alone would not notice a change of this format, as
    // writer and reader could change together.
    QCOMPARE(file.readAll(), QByteArray::fromHex("22414243220D0A"));
    QTemporaryDir other;
    const QString degrees = other.filePath(QStringLiteral("d.QBK"));
    QCOMPARE(WriteProgramFile(degrees, QStringLiteral("\u00b0\u20ac")), std::nullopt);
    QFile encoded(degrees);
    QVERIFY(encoded.open(QIODevice::ReadOnly));
    // The degree sign is B0 and the euro sign 80, one byte each in Windows-1252. In UTF-8 they
    // would take C2 B0 and E2 82 AC.
    QCOMPARE(encoded.readAll(), QByteArray::fromHex("22B080220D0A"));
}

void TestWorkbenchTexts::filesNotWrittenHereStillRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("program");
    // Without quotes nothing counts as a frame, so the closing CR LF belongs to the program and
    // stays.
    QTest::newRow("no quotes") << QByteArray("PRINT 1\r\n") << "PRINT 1\r\n";
    // Only a file that both starts and ends with a quote is unquoted.
    QTest::newRow("no opening quote")
        << QByteArray("START\r\nPRINT \"hi\"\r\n") << "START\r\nPRINT \"hi\"\r\n";
    QTest::newRow("no closing quote") << QByteArray("\"PRINT 1\r\n") << "\"PRINT 1\r\n";
    // Blanks and line breaks outside the quotes are dropped before the quotes are looked for;
    // otherwise the file would seem to start with a blank and stay quoted.
    QTest::newRow("blanks around") << QByteArray("  \"A\"\r\n  ") << "A";
    QTest::newRow("no closing CR LF") << QByteArray("\"A = 2\"") << "A = 2";
    // One quote is taken off each end and the inner ones are left alone: of the three quotes
    // around and after x, two remain.
    QTest::newRow("inner quotes stay") << QByteArray("\"PRINT \"x\"\"\r\n") << "PRINT \"x\"";
    QTest::newRow("empty file") << QByteArray() << "";
    // Line ends as other editors write them read as the workbench writes them.
    QTest::newRow("LF only") << QByteArray("\"PRINT 1\"\n") << "PRINT 1";
    // Breaks inside the quotes become CR LF, while the one after the closing quote goes with the
    // frame.
    QTest::newRow("lines with LF only")
        << QByteArray("\"START\nPRINT 1\nFINISH\"\n") << "START\r\nPRINT 1\r\nFINISH";
    QTest::newRow("CR only") << QByteArray("\"A\rB\"\r") << "A\r\nB";
    // Valid UTF-8 with letters beyond ASCII reads as UTF-8, quoted or not; other bytes are the
    // workbench's Windows-1252.
    QTest::newRow("UTF-8 of another editor")
        << QByteArray("REM 30\xc2\xb0 \xe2\x82\xac\n") << QStringLiteral("REM 30\u00b0 \u20ac\r\n");
    QTest::newRow("quoted UTF-8, no mark")
        << QByteArray("\"START\r\nPRINT \"\"\xe4\xb8\xad\"\" \r\nFINISH\"\r\n")
        << QStringLiteral("START\r\nPRINT \"\"\u4e2d\"\" \r\nFINISH");
    // E9 would begin a three-byte UTF-8 sequence, but a quote follows it. The bytes are therefore
    // not valid UTF-8 and are read as Windows-1252. The doubled quotes inside stay doubled.
    QTest::newRow("quoted Windows-1252 \u00e9")
        << QByteArray("\"PRINT \"\"caf\xe9\"\"\"\r\n") << QStringLiteral("PRINT \"\"caf\u00e9\"\"");
    QTest::newRow("unquoted ASCII") << QByteArray("PRINT \"x\"\r\n") << "PRINT \"x\"\r\n";
    // A harder case than the one above: B0 is a fitting second byte after E9, and only the CR in
    // place of a third byte shows that this is not UTF-8.
    QTest::newRow("unquoted Windows-1252")
        << QByteArray("REM \xe9\xb0\r\n") << QStringLiteral("REM \u00e9\u00b0\r\n");
    // The mark stands before the opening quote, so it has to be gone before the quotes are looked
    // for.
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf\"PRINT 1\"\n") << "PRINT 1";
    QTest::newRow("the mark and a Chinese character")
        << QByteArray("\xef\xbb\xbf\"PRINT \xe4\xb8\xad\"\r\n") << QStringLiteral("PRINT \u4e2d");
    // B0 cannot begin a UTF-8 character, so the bytes are read as Windows-1252, where 80 is the
    // euro sign.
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
    // QFile buffers what is written. Without the close the reader could find the file still empty,
    // since this object lives until the end of the test.
    file.close();
    QString failure;
    QCOMPARE(ReadProgramFile(path, failure), std::optional<QString>(program));
}

void TestWorkbenchTexts::textOutsideTheCodePageIsWrittenMarkedUtf8() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("omega.QBK"));
    QCOMPARE(WriteProgramFile(path, QStringLiteral("REM \u03a9\u00b0")), std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The mark EF BB BF comes first, before the opening quote. One letter outside the code page
    // changes the encoding of the whole file: the degree sign, which Windows-1252 has as B0, is
    // written here as C2 B0 beside the omega's CE A9.
    QCOMPARE(file.readAll(), QByteArray::fromHex("EFBBBF"
                                                 "2252454D20"
                                                 "CEA9"
                                                 "C2B0"
                                                 "220D0A"));
}

void TestWorkbenchTexts::unwritableCharactersAreNamed_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("named");
    // Not every code below U+0020 is refused: the tab and the CR LF breaks in
    // savedProgramReadsBackAsSaved_data are written.
    QTest::newRow("a control character") << QStringLiteral("PRINT 1\u0001") << "U+0001";
    QTest::newRow("delete") << QStringLiteral("A\u007f") << "U+007F";
    // D83D is the first half of a surrogate pair and A is no second half. A lone half has no valid
    // UTF-8 form, so the change to UTF-8 cannot help here.
    QTest::newRow("half of a pair") << QString(QChar(0xD83D)) + QStringLiteral("A") << "U+D83D";
}

// What the reader would refuse or change is not written: the old file stays.
void TestWorkbenchTexts::unwritableCharactersAreNamed() {
    QFETCH(QString, program);
    QFETCH(QString, named);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("c.QBK"));
    const std::optional<QString> failure = WriteProgramFile(path, program);
    QVERIFY(failure.has_value());
    QVERIFY2(failure->contains(named), qPrintable(*failure));
    // The refusal must not leave even an empty file behind.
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
    // U+0002 is a control character, so this text is refused although the path itself can be
    // written. The target is the file that holds OLD, which the read below must still find.
    QVERIFY(WriteProgramFile(path, QStringLiteral("NEW \u0002")).has_value());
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
        // The length is given because the literal holds zero bytes: built from the pointer alone,
        // the array would end after the first 8 bytes. The file closes at the end of this branch,
        // before it is read.
        file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    } else if (kind == QLatin1String("fifo")) {
        // Nobody opens the pipe for writing. An ordinary blocking open for reading would wait for
        // a writer, so a reader that did not refuse the pipe could hang the test instead of
        // failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        // The path is replaced, not just the kind of file, because the reason is checked below for
        // the very path that was given.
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
    // Saving must neither remove the pipe nor put a regular file in its place.
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
}

void TestWorkbenchTexts::longNamesSayWhatFailed_data() {
    QTest::addColumn<int>("nameBytes");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("reason"); // empty: saved
    // Saving over a file writes a temporary file named after it with 7 bytes more.
    QTest::newRow("room for the temporary name") << 248 << true << "";
    QTest::newRow("a byte too long for it")
        << 249 << true
        << "whose name takes 256 bytes, and a name in this folder may take at most 255";
    QTest::newRow("over a 255-byte name")
        << 255 << true
        << "whose name takes 262 bytes, and a name in this folder may take at most 255";
    // A new file needs no temporary name where the system names the written file at the end.
    QTest::newRow("a new 255-byte name") << 255 << false << "";
}

// A name the folder holds but its temporary companion does not: the reason says so, and an old
// file stays as it was.
void TestWorkbenchTexts::longNamesSayWhatFailed() {
    QFETCH(int, nameBytes);
    QFETCH(bool, existing);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // The rows count on a limit of exactly 255 bytes, which depends on the file system that holds
    // the temporary folder. Elsewhere their numbers would not hold, so the test is skipped.
    if (::pathconf(QFile::encodeName(folder.path()).constData(), _PC_NAME_MAX) != 255)
        QSKIP("The folder's names do not hold 255 bytes.");
    // The extension takes 4 of the bytes, and the letter a takes one byte on disk, so characters
    // and bytes agree: for 248 the name is 244 letters and the extension.
    const QString path =
        folder.filePath(QString(nameBytes - 4, QLatin1Char('a')) + QStringLiteral(".QBK"));
    const QByteArray old = QByteArrayLiteral("\"OLD\"\r\n");
    if (existing) {
        // The old file is made with QFile directly, so that the test does not need the writer
        // under test to set itself up. It is closed at the end of the block, before the save.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const std::optional<QString> failure = WriteProgramFile(path, QStringLiteral("NEW"));
    QFile file(path);
    // Where the system cannot write a nameless file, a new file takes a temporary name too.
    if (!existing && failure && failure->contains(QStringLiteral("temporary file beside it")))
        return;
    if (reason.isEmpty()) {
        QCOMPARE(failure, std::nullopt);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArrayLiteral("\"NEW\"\r\n"));
        return;
    }
    QVERIFY(failure.has_value());
    QVERIFY2(failure->contains(reason), qPrintable(*failure));
    // Qt gives this text when no error has been recorded, which would tell the user nothing about
    // the name's length.
    QVERIFY2(!failure->contains(QStringLiteral("Unknown error")), qPrintable(*failure));
    QCOMPARE(file.exists(), existing);
    if (existing) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
    // Nothing is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), existing ? 1 : 0);
}

void TestWorkbenchTexts::missingFileGivesAReason() {
    QTemporaryDir folder;
    QString failure;
    QCOMPARE(ReadProgramFile(folder.filePath(QStringLiteral("absent.QBK")), failure), std::nullopt);
    // Just the presence of a reason is checked, not its wording.
    QVERIFY(!failure.isEmpty());
}

void TestWorkbenchTexts::saveQuestionRule_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<bool>("asks");
    QTest::newRow("empty") << "" << false;
    // A sample left as it was can be had again, so leaving it asks nothing; the row below it shows
    // that the comparison is exact.
    QTest::newRow("a sample") << SampleProgram(10) << false;
    // Letter case matters to the language: a sample in other case is the user's work.
    QTest::newRow("a sample in other letter case") << SampleProgram(3).toLower() << true;
    // A single added blank is enough to make the sample the user's own text.
    QTest::newRow("a changed sample") << SampleProgram(3) + " " << true;
    // Neither the word Pane in a program nor a pane that begins with these words may keep the
    // question from being asked.
    QTest::newRow("Pane in a comment") << "REM Pane\r\nSTART\r\nFINISH" << true;
    QTest::newRow("the pane's text typed on") << "Programming Pane.\r\nSTART" << true;
}

void TestWorkbenchTexts::saveQuestionRule() {
    QFETCH(QString, pane);
    QFETCH(bool, asks);
    QCOMPARE(SaveQuestionNeeded(pane), asks);
}

void TestWorkbenchTexts::insertionAtTheCaret() {
    // The caret counts characters, with CR and LF as one each: position 4 is just after the break,
    // before the C.
    QCOMPARE(InsertedAtCaret(QStringLiteral("AB\r\nCD"), 4, QStringLiteral("x")),
             QStringLiteral("AB\r\nxCD"));
    // A caret past the end is taken as the end, not as an error.
    QCOMPARE(InsertedAtCaret(QStringLiteral("AB"), 99, QStringLiteral("x")), QStringLiteral("ABx"));
    QCOMPARE(InsertedAtCaret(QStringLiteral("AB"), 0, QString()), QStringLiteral("AB"));
}

void TestWorkbenchTexts::statementsGoOnARowOfTheirOwn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caretAfter");
    // The rows start at 0, 7, 22 and 24: START and its break take 7 characters, the comment's 13
    // and its break 15 more, and the empty row is just its break. The carets below are measured
    // against these.
    const QString rows = QStringLiteral("START\r\nREM Counting.\r\n\r\nFINISH");
    // The caret ends behind the inserted statement and before its break: 7 + 12 characters = 19.
    QTest::newRow("at the start of a row: above it")
        << rows << 7 << "INPUT Age, A"
        << "START\r\nINPUT Age, A\r\nREM Counting.\r\n\r\nFINISH" << 19;
    // The row is not split at the caret. The statement goes to the start of the next row, at 22,
    // and the caret ends at 22 + 12 = 34.
    QTest::newRow("inside a row: below it")
        << rows << 10 << "INPUT Age, A"
        << "START\r\nREM Counting.\r\nINPUT Age, A\r\n\r\nFINISH" << 34;
    QTest::newRow("at the end of a row: below it")
        << rows << 5 << "LET X = 1"
        << "START\r\nLET X = 1\r\nREM Counting.\r\n\r\nFINISH" << 16;
    // The empty row takes the statement itself and keeps its break, so no row is added: 22 + 7 =
    // 29.
    QTest::newRow("in an empty row: at the caret")
        << rows << 22 << "PRINT X"
        << "START\r\nREM Counting.\r\nPRINT X\r\nFINISH" << 29;
    // The template is 23 characters long with its closing break. That break serves as the row's
    // end, and the caret stops before it, at 7 + 21 = 28.
    QTest::newRow("a template's closing break is not doubled")
        << rows << 7 << "FOR    =   TO\r\n\r\nNEXT\r\n"
        << "START\r\nFOR    =   TO\r\n\r\nNEXT\r\nREM Counting.\r\n\r\nFINISH" << 28;
    QTest::newRow("an empty pane") << "" << 0 << "REM x"
                                   << "REM x" << 5;
    // The last row has no break to go behind, so one is put in first: 5 + 2 + 6 = 13.
    QTest::newRow("at the very end, after text") << "START" << 5 << "FINISH"
                                                 << "START\r\nFINISH" << 13;
}

void TestWorkbenchTexts::statementsGoOnARowOfTheirOwn() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, statement);
    QFETCH(QString, result);
    QFETCH(int, caretAfter);
    const PaneInsertion inserted = StatementInserted(text, caret, statement);
    QCOMPARE(inserted.text, result);
    QCOMPARE(inserted.caret, caretAfter);
}

void TestWorkbenchTexts::statementInsertions_data() {
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("inserted");
    // The templates are compared whole, so the number of blanks and breaks counts. This one ends
    // with a break, while the DO template below ends at LOOP.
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
    // Here the line itself is what goes in, without the blanks at its ends, where the rows above
    // give a template in its place.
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
    // The block comes after the last row, separated by an empty row. The blank after Foo is
    // dropped, and the closing line follows the kind of block: END SUB here, END FUNCTION below.
    QCOMPARE(BlockAppended(QStringLiteral("START\r\nFINISH"), 5, QStringLiteral("SUB Foo ")),
             QStringLiteral("START\r\nFINISH\r\n\r\nSUB Foo\r\n\r\n     Add your code here...."
                            "\r\n\r\nEND SUB"));
    // An empty pane gets the two leading breaks as well; they do not depend on there being text
    // before them.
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
    // Sorting leaves the order of the table free. With 36 entries, finding i at place i for 0 to
    // 35 means that no index is missing or used twice.
    std::sort(indexes.begin(), indexes.end());
    for (int i = 0; i < 36; ++i)
        QCOMPARE(indexes.at(i), i);
    const StatementButton* print = FindStatementButton(1);
    QVERIFY(print != nullptr);
    QVERIFY(print->example.endsWith(QStringLiteral("\" Amount = \"&&123")));
    // Not every number has a button, so a caller has to expect a null pointer.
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
    // The first piece is REM and a blank with 19 words of 5 characters, 4 + 95 = 99, and 98 once
    // the blank at the break is dropped. The other 10 words and xy make the second piece, which
    // gets no REM of its own.
    expected << (QStringLiteral("REM ") + QStringLiteral("abcd ").repeated(19)).trimmed()
             << (QStringLiteral("abcd ").repeated(10) + QStringLiteral("xy"));
    QTest::newRow("150 characters with spaces") << words << expected;
    // A blank at the end is dropped even when nothing is broken.
    QTest::newRow("short") << "REM short " << QStringList{"REM short"};
    const QString rule = QStringLiteral("REM") + QString(120, QLatin1Char('-'));
    // With no blank to break at, the line is cut at the limit: 123 characters give 99 and 24.
    QTest::newRow("a rule without spaces") << rule << QStringList{rule.left(99), rule.mid(99)};
    // 99 UTF-16 units would end inside an emoji: the piece stops before it instead.
    const QString emoji = QStringLiteral("\U0001F600");
    // An emoji takes two units. After the 4 units of REM: there is room for 47, since 4 + 94 = 98
    // and one more would reach 100. The next piece holds 49 in 98 units, and 100 - 47 - 49 = 4 are
    // left.
    QTest::newRow("a run of emoji broken between two of them")
        << QStringLiteral("REM:") + emoji.repeated(100)
        << QStringList{QStringLiteral("REM:") + emoji.repeated(47), emoji.repeated(49),
                       emoji.repeated(4)};
}

void TestWorkbenchTexts::commentLineBreaks() {
    QFETCH(QString, line);
    QFETCH(QStringList, pieces);
    const QStringList broken = BreakCommentLine(line, 100);
    QCOMPARE(broken, pieces);
    // The width of 100 passed above is not itself allowed: a piece may have 99 UTF-16 units at
    // most.
    for (const QString& piece : broken)
        QVERIFY(piece.size() <= 99);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestWorkbenchTexts)
#include "tst_workbench_texts.moc"
