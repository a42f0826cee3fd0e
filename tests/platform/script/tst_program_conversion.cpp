// The workbench's conversion of teaching-language programs to script code: the keyword
// rules, their worked examples and their odd cases, line by line and for whole programs.
#include "platform/script/program_conversion.h"

#include <QTest>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The script line a program line becomes, taken from the middle of a three-line program so
// that the program's own trimming at both ends does not touch it.
QString convertLine(const QString& line) {
    // The tested line stands between two plain assignments, so it is at index 1 after the split.
    // FINISH, for example, comes back there as " End Sub", and dropping one character leaves "End
    // Sub".
    const QString script = vb::ConvertProgram(QStringLiteral("x = 1") + kCrLf + line + kCrLf +
                                              QStringLiteral("x = 2"));
    const QStringList lines = script.split(kCrLf);
    // Every line after the first carries the one joining space in front.
    return lines.value(1).mid(1);
}

} // namespace

// Qt Test calls each private slot as a test. A slot with the suffix _data runs first and fills a
// table, and its partner then runs once for each row, reading the columns by name with QFETCH. A
// renamed test must therefore keep both names in step.
class TestProgramConversion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lines_data();
    void lines();
    void lineConvertersLeaveWhatTheyCannotConvert_data();
    void lineConvertersLeaveWhatTheyCannotConvert();
    void blankSampleConvertsLineForLine();
    void programWithMainPassesUnchanged_data();
    void programWithMainPassesUnchanged();
    void emptyProgramGivesEmptyCode_data();
    void emptyProgramGivesEmptyCode();
    void eachProgramLineGivesOneScriptLine();
    void onlyCrLfSplitsLines();
    void unmatchedLinesKeepTheirSpacing();
};

// Each row pairs a program line with the exact script line expected, spaces included. Doubled and
// leading spaces in the second column are part of the result, so tidying them would break the
// comparison.
void TestProgramConversion::lines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("script");

    // Worked examples.
    QTest::newRow("START") << "START"
                           << "Sub Main()";
    QTest::newRow("FINISH") << "FINISH"
                            << "End Sub";
    // The text between the first space and the comma becomes the prompt. What follows the comma
    // goes in front of " = InputBox(" with its own leading space, which is why the result starts
    // with one.
    QTest::newRow("INPUT") << "INPUT First Number, FIRSTNO"
                           << " FIRSTNO = InputBox(\"First Number\")";
    QTest::newRow("INPUT with a trailing space") << "INPUT Amount, AMOUNT "
                                                 << " AMOUNT = InputBox(\"Amount\")";
    // Input boxes give text, and + between two texts joins them: "2" + "3" is "23", while "2" + 0
    // + "3" is 5. Each + is replaced by " + 0 +" and the spaces around it stay, hence two spaces
    // after FIRSTNO, which had one already, and one after SECONDNO, which had none.
    QTest::newRow("LET with + becoming + 0 +") << "LET SUM = FIRSTNO + SECONDNO+ THIRDNO"
                                               << "SUM =  FIRSTNO  + 0 + SECONDNO + 0 + THIRDNO";
    // A minus sign needs no such help, because subtraction turns texts into numbers by itself. The
    // two spaces after = are the one the rule writes and the one already in the line.
    QTest::newRow("LET with -") << "LET SUBT = A-B"
                                << "SUBT =  A-B";
    QTest::newRow("LET with a trailing space") << "LET DayOfWeek = 3 "
                                               << "DayOfWeek =  3";
    QTest::newRow("PRINT") << "PRINT SUM"
                           << "SHOW SUM";
    QTest::newRow("plain assignment unchanged") << "A = A * B"
                                                << "A = A * B";
    // A line in which a keyword is found becomes its trimmed working copy, even when the
    // keyword's rule leaves it otherwise unchanged.
    QTest::newRow("comment with LET but no operator: trimmed, else unchanged")
        << "REM Note the LET Statement is optional, but can make the program easier to read. "
        << "REM Note the LET Statement is optional, but can make the program easier to read.";
    QTest::newRow("PRINT with = only inside its text")
        << "PRINT  \"Percentage saved =  \" & PERCENTAGE &  \"% \""
        << "SHOW  \"Percentage saved =  \" & PERCENTAGE &  \"% \"";
    // Only the single space after the keyword is taken away. The second space and the two before
    // the comma belong to the prompt.
    QTest::newRow("INPUT keeps the prompt's spaces")
        << "INPUT  Choose Equation  , EQUATION"
        << " EQUATION = InputBox(\" Choose Equation  \")";

    // Keywords are found inside words and comments.
    QTest::newRow("PRINT in a comment") << "REM PRINT this"
                                        << "SHOW PRINT this";
    // The first word is dropped whatever it is, here REM, so a comment turns into a live
    // assignment to "then go".
    QTest::newRow("INPUT in a comment with a comma") << "REM Enter the INPUT, then go"
                                                     << " then go = InputBox(\"Enter the INPUT\")";
    // LET is matched inside DELETE, and only what follows the = survives, so the assignment is
    // lost.
    QTest::newRow("LET inside DELETE") << "DELETE = 1"
                                       << " 1";
    // The INPUT rule first makes " L = InputBox(\"Enter LETTER\")". The LET rule then finds LET
    // inside the prompt's LETTER and keeps only the part after the =.
    QTest::newRow("INPUT then LET found in LETTER") << "INPUT Enter LETTER, L"
                                                    << " InputBox(\"Enter LETTER\")";
    // The name is expected to end at a space. In A=5 there is none before the =, so the name comes
    // out empty and " = 5" remains.
    QTest::newRow("LET without a space before =") << "LET A=5"
                                                  << " = 5";
    QTest::newRow("LET as written") << "LET A = 5"
                                    << "A =  5";
    QTest::newRow("LET without =") << "LET X"
                                   << "LET X";
    // The + is rewritten even though the line has no = and therefore keeps its LET.
    QTest::newRow("LET with + but no =") << "LET A + B"
                                         << "LET A  + 0 + B";
    // With nothing after the keyword there is nothing to cut, so the whole line becomes the
    // argument of SHOW.
    QTest::newRow("PRINT alone") << "PRINT"
                                 << "SHOW PRINT";
    QTest::newRow("PRINT with no space") << "PRINT(A+B)"
                                         << "SHOW (A + 0 +B)";
    QTest::newRow("+ inside a text is left as written") << "PRINT \"a+b\" & X"
                                                        << "SHOW \"a+b\" & X";
    QTest::newRow("+ inside a text and outside it") << "PRINT \"2+3=\" & (2+3)"
                                                    << "SHOW \"2+3=\" & (2 + 0 +3)";
    // A doubled quote closes the text and opens it again at once, so the first + still counts as
    // inside. The text ends at the last of the three quotes, and the + in X+1 is rewritten.
    QTest::newRow("+ after a text with a doubled quote") << "PRINT \"say \"\"+\"\"\" & X+1"
                                                         << "SHOW \"say \"\"+\"\"\" & X + 0 +1";
    QTest::newRow("LET: + inside a text is left as written") << "LET T = \"X+1 is \" & X+1"
                                                             << "T =  \"X+1 is \" & X + 0 +1";
    // PRINT works on the original line, not on the "Sub Main()" that START would give, so only the
    // first word, START, is replaced by SHOW.
    QTest::newRow("START and PRINT: the later conversion wins") << "START PRINT X"
                                                                << "SHOW PRINT X";

    // Keywords are case-sensitive.
    QTest::newRow("start") << "start"
                           << "start";
    QTest::newRow("finish") << "finish"
                            << "finish";
    QTest::newRow("print") << "print x"
                           << "print x";
    QTest::newRow("input") << "input a, b"
                           << "input a, b";
    QTest::newRow("comment with INPUT but no comma") << "REM Type your INPUT here"
                                                     << "REM Type your INPUT here";
}

void TestProgramConversion::lines() {
    QFETCH(QString, line);
    QFETCH(QString, script);
    QCOMPARE(convertLine(line), script);
}

// These rows call the line converters directly. Lines such as "*" and "=" hold no keyword, so a
// whole program would not bring them to these rules.
void TestProgramConversion::lineConvertersLeaveWhatTheyCannotConvert_data() {
    // 0 selects the INPUT converter, 1 the PRINT converter and any other number the LET converter.
    QTest::addColumn<int>("converter");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("INPUT without a space") << 0 << "INPUT"
                                           << "INPUT";
    QTest::newRow("INPUT without a comma") << 0 << "INPUT Age"
                                           << "INPUT Age";
    // The comma stands at index 5 and the first space at 7, so no prompt lies between them and the
    // line stays as it is.
    QTest::newRow("INPUT with the comma before the space") << 0 << "INPUT,x y"
                                                           << "INPUT,x y";
    QTest::newRow("PRINT shorter than its keyword") << 1 << "*"
                                                    << "SHOW *";
    // Nothing follows the =, and no name comes before it, so the result is an empty line.
    QTest::newRow("LET shorter than its keyword") << 2 << "="
                                                  << "";
}

void TestProgramConversion::lineConvertersLeaveWhatTheyCannotConvert() {
    QFETCH(int, converter);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    const QString result = converter == 0   ? vb::ConvertInputLine(line)
                           : converter == 1 ? vb::ConvertPrintLine(line)
                                            : vb::ConvertLetLine(line);
    QCOMPARE(result, expected);
}

// A program made mostly of blank lines shows that no line is dropped or merged: nine lines go in
// and nine come out, each ended by CR LF.
void TestProgramConversion::blankSampleConvertsLineForLine() {
    const QString blank = QStringList{QStringLiteral("START"),
                                      QString(),
                                      QString(),
                                      QStringLiteral("REM..........Your Program Code goes here"),
                                      QString(),
                                      QString(),
                                      QStringLiteral("FINISH"),
                                      QStringLiteral(" "),
                                      QString()}
                              .join(kCrLf);
    // The first line has no joining space. After it an empty line becomes one space and the line
    // holding one space becomes two. The program ends in CR LF, so trimming spaces at its end
    // leaves that line alone.
    const QString expected =
        QStringList{QStringLiteral("Sub Main()"),
                    QStringLiteral(" "),
                    QStringLiteral(" "),
                    QStringLiteral(" REM..........Your Program Code goes here"),
                    QStringLiteral(" "),
                    QStringLiteral(" "),
                    QStringLiteral(" End Sub"),
                    QStringLiteral("  "),
                    QStringLiteral(" ")}
            .join(kCrLf) +
        kCrLf;
    QCOMPARE(vb::ConvertProgram(blank), expected);
}

// "Main()" anywhere in the program marks it as script code already. The search takes no account of
// comments or quoted texts, as the last two rows pin down.
void TestProgramConversion::programWithMainPassesUnchanged_data() {
    QTest::addColumn<QString>("program");
    // PRINT and INPUT stay unconverted here, and the outer spaces stay too, so the check for
    // "Main()" must win over both the trimming and the keyword rules.
    QTest::newRow("a VBScript program, spaces at both ends kept")
        << "  Sub Main()\r\n PRINT x\r\nINPUT a, b\r\nEnd Sub  ";
    QTest::newRow("Main() only in a comment")
        << "START\r\nREM no Main() here\r\nLET A = 1\r\nFINISH";
    QTest::newRow("Main() only in a text") << "START\r\nPRINT \"Main()\"\r\nFINISH";
}

void TestProgramConversion::programWithMainPassesUnchanged() {
    QFETCH(QString, program);
    QCOMPARE(vb::ConvertProgram(program), program);
}

void TestProgramConversion::emptyProgramGivesEmptyCode_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("empty") << "";
    QTest::newRow("only spaces") << "    ";
}

// Spaces alone are trimmed away before the program is split, so the result has no CR LF, unlike
// that of a program with at least one line.
void TestProgramConversion::emptyProgramGivesEmptyCode() {
    QFETCH(QString, program);
    QCOMPARE(vb::ConvertProgram(program), QString());
}

void TestProgramConversion::eachProgramLineGivesOneScriptLine() {
    const QString program = QStringLiteral("REM Calculations.\r\nSTART\r\nINPUT Amount, AMOUNT "
                                           "\r\nLET X = 1 + 2\r\nPRINT X\r\nFINISH");
    const QString script = vb::ConvertProgram(program);
    // The script ends in CR LF, so splitting it yields one extra empty piece, which the - 1 takes
    // off: seven pieces for six program lines. Error line numbers in the script thus match the
    // program's lines.
    QCOMPARE(script.split(kCrLf).size() - 1, program.split(kCrLf).size());
    QVERIFY(script.endsWith(kCrLf));
    QCOMPARE(script.split(kCrLf).at(4), QStringLiteral(" SHOW X"));
}

void TestProgramConversion::onlyCrLfSplitsLines() {
    // "START\nFINISH" is one line holding both keywords: FINISH, tested later, wins.
    QCOMPARE(vb::ConvertProgram(QStringLiteral("START\nFINISH")), QStringLiteral("End Sub\r\n"));
}

// Lines without a keyword are not trimmed. The three spaces in front of x become four with the
// joining space, and the three behind it stay.
void TestProgramConversion::unmatchedLinesKeepTheirSpacing() {
    QCOMPARE(vb::ConvertProgram(QStringLiteral("START\r\n   x = 1   \r\nFINISH")),
             QStringLiteral("Sub Main()\r\n    x = 1   \r\n End Sub\r\n"));
}

QTEST_GUILESS_MAIN(TestProgramConversion)
#include "tst_program_conversion.moc"
