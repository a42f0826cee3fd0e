// What RUN says about a program, without the window: that there is nothing to run, and the row
// an error names, kept within the rows of the pane.
#include "editors/program_pane.h"
#include "editors/program_run.h"
#include "platform/script/program_conversion.h"

#include <QTest>

// Checks the functions that turn the pane's text into what RUN reports: whether there is anything
// to run, the wording and row of an error, where a row lies in the text, and whether the text is
// too long. They take strings and return values, so the tests need no window and share no state.
// Rows count from 1 and character offsets from 0, and a line break is CR LF, which takes two
// characters. A row number past the end of the pane is brought back to its last row.
class TestProgramRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingToRun_data();
    void nothingToRun();
    void errorReports_data();
    void errorReports();
    void rowsOfThePane_data();
    void rowsOfThePane();
    void programsHaveALengthLimit();
};

void TestProgramRun::nothingToRun_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("message"); // empty: there is a main program to run
    const QString noStart = QStringLiteral("The program has no START line, so there is nothing "
                                           "to run. The main program begins with START and ends "
                                           "with FINISH.");
    QTest::newRow("START and FINISH") << "START\r\nPRINT 1\r\nFINISH"
                                      << "";
    QTest::newRow("START without FINISH: the engine says what is missing") << "START\r\nPRINT 1"
                                                                           << "";
    QTest::newRow("no START") << "PRINT \"hello\"" << noStart;
    // The conversion finds its keywords anywhere, so START in a comment still opens Main.
    QTest::newRow("START inside a comment line") << "REM START here\r\nPRINT 1"
                                                 << "";
    // START must be in capitals, whereas "sub main()" further down is accepted in lower case.
    QTest::newRow("start in lower case is no keyword") << "start\r\nPRINT 1" << noStart;
    QTest::newRow("empty pane") << ""
                                << "There is no program to run: the programming pane is empty.";
    // Rows that hold nothing but blanks get the same message as a pane with no text at all.
    QTest::newRow("blank rows") << "  \r\n \r\n"
                                << "There is no program to run: the programming pane is empty.";
    QTest::newRow("the script language") << "Sub Main()\r\nShow 1\r\nEnd Sub"
                                         << "";
    QTest::newRow("the script language, lower case") << "private sub main()\r\nShow 1\r\nend sub"
                                                     << "";
    // A call does not define the procedure, so the name Main() alone is not enough.
    QTest::newRow("Main() only called")
        << "Call Main()"
        << "The program has no Sub Main(), so there is nothing to run. A program in VBScript "
           "begins with Sub Main() and ends with End Sub.";
    // "Sub Main" begins the first row and "Main()" stands in the last, but neither is a definition
    // of Main.
    QTest::newRow("a Sub named MainPart is not Main")
        << "Sub MainPart()\r\nEnd Sub\r\nREM Main()"
        << "The program has no Sub Main(), so there is nothing to run. A program in VBScript "
           "begins with Sub Main() and ends with End Sub.";
}

void TestProgramRun::nothingToRun() {
    QFETCH(QString, pane);
    QFETCH(QString, message);
    // The check gets both the pane's text and its converted form.
    const std::optional<QString> found = NothingToRunMessage(pane, vb::ConvertProgram(pane));
    // No message at all compares as the empty string, which is how the data rows write it.
    QCOMPARE(found.value_or(QString()), message);
}

void TestProgramRun::errorReports_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("number");
    // This is the row the engine gives, which may lie past the pane's end; the last column, "row",
    // is the one the report must name.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("row");
    QTest::newRow("a row of the pane")
        << "START\r\nX = 1/0\r\nFINISH" << 11 << 2 << 3 << "Division by zero\r\nIn Row 2" << 2;
    // The error has a column here as in the row above, but it is named just for this program,
    // which is written with brackets.
    QTest::newRow("with brackets, the column") << "Sub Main()\r\nX = 1/0\r\nEnd Sub" << 11 << 2 << 5
                                               << "Division by zero\r\nIn Row 2, column 5" << 2;
    // The pane has two rows and the engine names row 3, so the report goes back to row 2.
    QTest::newRow("missing FINISH, at the pane's last row")
        << "START\r\nPRINT 1" << 1014 << 3 << 1
        << "Expected FINISH at the end of the main program\r\nIn Row 2" << 2;
    QTest::newRow("a Sub without END SUB, past the end: the last row")
        << "START\r\nFINISH\r\nSUB A\r\nPRINT 1" << 1014 << 5 << 1 << "Expected 'End'\r\nIn Row 4"
        << 4;
    QTest::newRow("no row: the description alone")
        << "START\r\nFINISH" << 35 << 0 << 0 << "Sub or Function not defined" << 0;
}

void TestProgramRun::errorReports() {
    QFETCH(QString, pane);
    QFETCH(int, number);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, report);
    QFETCH(int, row);
    vb::ScriptErrorInfo error;
    error.Number = number;
    // Both rows with number 1014 start from the same description, so the wording about FINISH has
    // to come from ErrorReport, which also sees the pane.
    error.Description = vb::scriptErrorDescription(number);
    error.Line = line;
    error.Column = column;
    QCOMPARE(ErrorReport(pane, error), report);
    QCOMPARE(ErrorRow(pane, error), row);
}

void TestProgramRun::rowsOfThePane_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("the first row") << "START\r\nX = 1\r\nFINISH" << 1 << 0 << 5;
    // "START" takes 5 characters and its CR LF 2, so row 2 starts at 7; with "X = 1" and its
    // break, another 7, row 3 starts at 14.
    QTest::newRow("a middle row") << "START\r\nX = 1\r\nFINISH" << 2 << 7 << 5;
    QTest::newRow("the last row") << "START\r\nX = 1\r\nFINISH" << 3 << 14 << 6;
    QTest::newRow("past the end: the last row") << "START\r\nX = 1" << 9 << 7 << 5;
    // A text that ends in a line break has one more row, empty, starting right after the break.
    QTest::newRow("an empty last row") << "START\r\n" << 2 << 7 << 0;
}

void TestProgramRun::rowsOfThePane() {
    QFETCH(QString, pane);
    QFETCH(int, row);
    QFETCH(int, start);
    QFETCH(int, length);
    const PaneRow found = RowOfPane(pane, row);
    QCOMPARE(found.start, start);
    QCOMPARE(found.length, length);
}

void TestProgramRun::programsHaveALengthLimit() {
    QCOMPARE(ProgramTooLong(QString()), std::nullopt);
    // The limit itself is still allowed; one character more is the first length refused.
    QCOMPARE(ProgramTooLong(QString(LongestProgramText, QLatin1Char('x'))), std::nullopt);
    QCOMPARE(ProgramTooLong(QString(LongestProgramText + 1, QLatin1Char('x'))).value_or(QString()),
             QStringLiteral("The program is 262,145 characters long; the workbench holds "
                            "programs of up to 262,144 characters."));
}

QTEST_GUILESS_MAIN(TestProgramRun)
#include "tst_program_run.moc"
