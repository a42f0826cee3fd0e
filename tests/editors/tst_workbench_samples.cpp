// The workbench's sample programs, block templates and picker texts: each converts and runs
// through the engine as the workbench runs it, with the output the sample is there to show.
#include "editors/sample_programs.h"
#include "platform/script/program_conversion.h"
#include "tests/platform/script/script_test_support.h"

#include <QTest>

using testing::Workbench;

namespace {

// Carries out the result of one run after its bench is gone. The fields hold copies, so a test can
// compare them once runConverted has returned.
struct Run {
    // The number bench.run gives back. The tests take 0 as success and compare other values with
    // script error numbers such as 11.
    int error = 0;
    // Row from the engine's error object, counted from 1. The tests compare it only when they
    // expect an error.
    int line = 0;
    QStringList shown;
    // The output as written, line breaks included, for tests where splitting into lines would hide
    // a difference.
    QString text;
};

// RUN as the workbench does it: convert, add the code, run Main.
Run runConverted(const QString& source, const QStringList& inputs = {}) {
    // A new bench for each call keeps variables, procedures and output of one test out of the
    // next.
    Workbench bench;
    // The answers must be in place before the run, because the program asks for them while it is
    // executing.
    bench.host.inputs = inputs;
    Run result;
    result.error = bench.run(vb::ConvertProgram(source));
    // Read after the run and before the bench goes out of scope, since the engine that holds the
    // error belongs to it.
    result.line = bench.engine.Error().Line;
    result.shown = bench.output->lines();
    result.text = bench.output->text;
    return result;
}

} // namespace

// Qt Test calls the private slots as tests. A slot whose name ends in _data fills the table for
// the slot of the same name without the ending, which then runs once for each row, so the two
// names must change together.
class TestWorkbenchSamples : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arrays();
    void blankRunsAndShowsNothing();
    void calculations();
    void callingFunctions_data();
    void callingFunctions();
    void characterStrings();
    void counting();
    void doUntilLoops();
    void inequalities();
    void mathsFunctions_data();
    void mathsFunctions();
    void operators();
    void programmingAddsThreeTypedNumbers();
    void subroutines();
    void vbscriptSampleRunsUnconverted();
    void sameProgramTwiceGivesTheSameOutput();
    void rowOfAnErrorIsTheProgramsRow();
    void templatesAsInsertedReportTheirFirstBlank_data();
    void templatesAsInsertedReportTheirFirstBlank();
    void templatesFilledInRun_data();
    void templatesFilledInRun();
    void pickerTextsRun_data();
    void pickerTextsRun();
};

void TestWorkbenchSamples::arrays() {
    const Run run = runConverted(SampleProgram(1));
    QCOMPARE(run.error, 0);
    // The count and both ends are compared, not the rows between: 1 times 5 gives 5 and 25 times 5
    // gives 125.
    QCOMPARE(run.shown.size(), 25);
    QCOMPARE(run.shown.first(), QStringLiteral("Array Position  1  Times 5 =  5"));
    QCOMPARE(run.shown.last(), QStringLiteral("Array Position  25  Times 5 =  125"));
}

void TestWorkbenchSamples::blankRunsAndShowsNothing() {
    const Run run = runConverted(SampleProgram(2));
    QCOMPARE(run.error, 0);
    // Compares the raw text, so a program that wrote just an empty line would fail here too.
    QCOMPARE(run.text, QString());
}

void TestWorkbenchSamples::calculations() {
    // The answers are used in list order. 50 is 25% of 200, while the same two numbers the other
    // way round would give 400%.
    const Run run = runConverted(SampleProgram(3), {"200", "50"});
    QCOMPARE(run.error, 0);
    QCOMPARE(run.shown, QStringList{"Percentage saved =  25% "});
}

void TestWorkbenchSamples::callingFunctions_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1 gives its text") << "1"
                                      << "Function returned    Index called is 1.  ";
    QTest::newRow("2 gives its text") << "2"
                                      << "Function returned    Index called is 2.  ";
    QTest::newRow("3 gives a number") << "3"
                                      << "Function returned    73.3173076923077";
    // An index outside 1 to 3 is no error: the run still gives 0, and the line ends after its
    // fixed opening text.
    QTest::newRow("another index gives nothing") << "7"
                                                 << "Function returned    ";
}

void TestWorkbenchSamples::callingFunctions() {
    // QFETCH finds a column by the variable's name and type, so both must match the addColumn
    // calls of the _data slot.
    QFETCH(QString, index);
    QFETCH(QString, shown);
    const Run run = runConverted(SampleProgram(4), {index});
    QCOMPARE(run.error, 0);
    QCOMPARE(run.shown, QStringList{shown});
}

void TestWorkbenchSamples::characterStrings() {
    const Run run = runConverted(SampleProgram(5));
    QCOMPARE(run.error, 0);
    // Trailing spaces count in the comparison. The fifth row is the second, third and fourth
    // joined, which is where its three spaces in a row come from. The last row holds a fixed date,
    // so it can pass only while the bench supplies that date instead of today's.
    const QStringList expected{"This is a string of text.  ",
                               "This",
                               " of text.  ",
                               " is a string",
                               "This of text.   is a string",
                               "This is a string of text.  ",
                               "THIS IS A STRING OF TEXT.  ",
                               "this is a string of text.  Printed on  05/03/2024"};
    QCOMPARE(run.shown, expected);
}

void TestWorkbenchSamples::counting() {
    const Run run = runConverted(SampleProgram(6));
    QCOMPARE(run.error, 0);
    QCOMPARE(run.shown.size(), 12);
    QCOMPARE(run.shown.first(), QStringLiteral("J   =   1"));
    QCOMPARE(run.shown.last(), QStringLiteral("J   =   12"));
}

void TestWorkbenchSamples::doUntilLoops() {
    const Run run = runConverted(SampleProgram(7));
    QCOMPARE(run.error, 0);
    // Twelve rows from 0 to 22 fit a step of 2, and 22 squared is 484.
    QCOMPARE(run.shown.size(), 12);
    QCOMPARE(run.shown.first(), QStringLiteral("The value of  0 Squared = 0"));
    QCOMPARE(run.shown.last(), QStringLiteral("The value of  22 Squared = 484"));
}

void TestWorkbenchSamples::inequalities() {
    const Run run = runConverted(SampleProgram(8));
    QCOMPARE(run.error, 0);
    QCOMPARE(run.shown, QStringList{"B is Greater than A "});
}

// The angles are radians: Tan(32) is 0.661 that way, but about 0.625 in degrees. Log is the
// natural logarithm, so equation 6 divides by Log(10) to reach base 10. Results show at most 15
// significant digits, and small ones take an exponent, as in equation 2. Equation 1 gives 5 + 72 +
// 5.5 = 82.5, and equation 7 is negative because the power is taken before the product.
void TestWorkbenchSamples::mathsFunctions_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("result");
    QTest::newRow("1: 5 + 8 * 9 + Abs(a)") << "1"
                                           << "82.5";
    QTest::newRow("2: Cos(45) + Sin(b)") << "2"
                                         << "3.77098673081788E-03";
    QTest::newRow("3: (a + b + c) / n") << "3"
                                        << "8.61666666666667";
    QTest::newRow("4: Sin(x / r)") << "4"
                                   << "0.173635517563458";
    QTest::newRow("5: Int(25.63) / 5") << "5"
                                       << "5";
    QTest::newRow("6: Log(32)/Log(10)") << "6"
                                        << "1.50514997831991";
    QTest::newRow("7: a * x ^ 2") << "7"
                                  << "-550";
    QTest::newRow("8: Tan(32)") << "8"
                                << "0.661006041483763";
    QTest::newRow("9: Sqr(15)") << "9"
                                << "3.87298334620742";
}

void TestWorkbenchSamples::mathsFunctions() {
    QFETCH(QString, equation);
    QFETCH(QString, result);
    const Run run = runConverted(SampleProgram(9), {equation});
    QCOMPARE(run.error, 0);
    // The typed number comes back inside the line, so the expected text is built from the same
    // column that supplies the answer.
    QCOMPARE(run.shown, QStringList{"Result of  Equation  " + equation + " =  " + result});
}

void TestWorkbenchSamples::operators() {
    const Run run = runConverted(SampleProgram(10));
    QCOMPARE(run.error, 0);
    // All the values stand on one output row. The first four are the sum, product, quotient and
    // difference of 72 and 6.
    QCOMPARE(run.shown, QStringList{"78    432    12    66  72"});
}

void TestWorkbenchSamples::programmingAddsThreeTypedNumbers() {
    // The answers arrive as strings, so the result also shows that they are added as numbers: 1 +
    // 2 + 3.5 is 6.5, where joining them as text would give 123.5.
    const Run run = runConverted(SampleProgram(11), {"1", "2", "3.5"});
    QCOMPARE(run.error, 0);
    // The run pane begins with the empty line of the first Show.
    QCOMPARE(run.text, QStringLiteral("\r\n6.5"));
}

void TestWorkbenchSamples::subroutines() {
    const Run run = runConverted(SampleProgram(12));
    QCOMPARE(run.error, 0);
    // The extra parentheses keep the commas of the list from being read as separators between the
    // arguments of the QCOMPARE macro.
    QCOMPARE(run.shown,
             (QStringList{"The Day is Monday. ", "The Month is September. ", "Day =  3"}));
}

void TestWorkbenchSamples::vbscriptSampleRunsUnconverted() {
    const QString source = SampleProgram(13);
    // This sample must come through the converter unchanged, character for character.
    QCOMPARE(vb::ConvertProgram(source), source);
    // Uses a bench directly instead of runConverted, because Run does not carry the prompts that
    // are compared below.
    Workbench bench;
    bench.host.inputs = QStringList{"Ann"};
    QCOMPARE(bench.run(vb::ConvertProgram(source)), 0);
    QCOMPARE(bench.host.prompts, QStringList{"My Name is!"});
    QCOMPARE(bench.output->lines(), (QStringList{"Ann", "66.5"}));
}

void TestWorkbenchSamples::sameProgramTwiceGivesTheSameOutput() {
    // The engine is never reset: the second RUN adds its code to the first one's.
    Workbench bench;
    const QString code = vb::ConvertProgram(SampleProgram(6));
    QCOMPARE(bench.run(code), 0);
    const QString first = bench.output->text;
    // Emptied so that the last comparison sees the output of the second run alone. The first text
    // was copied beforehand.
    bench.output->text.clear();
    QCOMPARE(bench.run(code), 0);
    QCOMPARE(bench.output->text, first);
}

void TestWorkbenchSamples::rowOfAnErrorIsTheProgramsRow() {
    // LET B is the fifth row, counting the empty ones, so the conversion has to keep every row in
    // its place for the reported line to be 5. Error 11 is division by zero.
    const QString source =
        QStringLiteral("START\r\n\r\nLET A = 1\r\n\r\nLET B = A / 0\r\n\r\nFINISH");
    const Run run = runConverted(source);
    QCOMPARE(run.error, 11);
    QCOMPARE(run.line, 5);
}

// The errors are syntax errors: 1023 is a missing expression, 1010 a missing identifier and 1025 a
// missing end of statement. START is row 1, so a block whose own heading has a gap fails on row 2.
void TestWorkbenchSamples::templatesAsInsertedReportTheirFirstBlank_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("line");
    const QString start = QStringLiteral("START\r\n");
    const QString finish = QStringLiteral("\r\nFINISH");
    QTest::newRow("DO UNTIL") << start + "DO  UNTIL \r\n\r\nAdd your code here ...\r\n\r\nLOOP" +
                                     finish
                              << 1023 << 2;
    QTest::newRow("FOR/NEXT") << start +
                                     "FOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n" +
                                     finish
                              << 1010 << 2;
    QTest::newRow("SELECT CASE") << start +
                                        "SELECT CASE\r\nCASE\r\nAdd your code here "
                                        "...\r\nCASE\r\nAdd your code here ...\r\nEND "
                                        "SELECT\r\n" +
                                        finish
                                 << 1023 << 2;
    QTest::newRow("IF THEN")
        << start +
               "IF     THEN\r\n\r\nAdd your code here ...\r\n\r\nELSE \r\n\r\nAdd your code here "
               "...\r\n\r\nEND IF\r\n" +
               finish
        << 1023 << 2;
    // The heading on row 4 is complete, so the first thing that fails is the placeholder sentence
    // on row 6. The FUNCTION block below has the same layout.
    QTest::newRow("SUB block")
        << "START\r\nFINISH\r\n\r\nSUB Greet\r\n\r\n     Add your code here....\r\n\r\nEND SUB"
        << 1025 << 6;
    QTest::newRow("FUNCTION block")
        << "START\r\nFINISH\r\n\r\nFUNCTION Twice(N)\r\n\r\n     Add your code here....\r\n\r\nEND "
           "FUNCTION"
        << 1025 << 6;
}

void TestWorkbenchSamples::templatesAsInsertedReportTheirFirstBlank() {
    QFETCH(QString, source);
    QFETCH(int, error);
    QFETCH(int, line);
    const Run run = runConverted(source);
    QCOMPARE(run.error, error);
    QCOMPARE(run.line, line);
}

void TestWorkbenchSamples::templatesFilledInRun_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::newRow("DO UNTIL")
        << "START\r\nJ = 0\r\nDO  UNTIL J = 3\r\n\r\nJ = J + 1\r\n\r\nLOOP\r\nPRINT "
           "J\r\nFINISH"
        << "3";
    // Output of several rows is written in one column with a bar between the rows, matching the
    // join in the test slot.
    QTest::newRow("FOR/NEXT") << "START\r\nFOR  K  =  1 TO 3\r\n\r\nPRINT K\r\n\r\nNEXT\r\nFINISH"
                              << "1|2|3";
    QTest::newRow("SELECT CASE")
        << "START\r\nSELECT CASE 2\r\nCASE 1\r\nPRINT \"one\"\r\nCASE 2\r\nPRINT "
           "\"two\"\r\nEND SELECT\r\nFINISH"
        << "two";
    QTest::newRow("IF THEN")
        << "START\r\nIF  1 < 2  THEN\r\n\r\nPRINT \"yes\"\r\n\r\nELSE \r\n\r\nPRINT "
           "\"no\"\r\n\r\nEND IF\r\nFINISH"
        << "yes";
    QTest::newRow("SUB block")
        << "START\r\nCALL Greet\r\nFINISH\r\n\r\nSUB Greet\r\n\r\n     PRINT "
           "\"Hello\"\r\n\r\nEND SUB"
        << "Hello";
    QTest::newRow("FUNCTION block") << "START\r\nPRINT Twice(4)\r\nFINISH\r\n\r\nFUNCTION "
                                       "Twice(N)\r\n\r\n     Twice = N * 2\r\n\r\nEND FUNCTION"
                                    << "8";
    // The test slot supplies 12 as the answer, so B becomes 12 + 1 = 13.
    QTest::newRow("line entry: INPUT, LET, PRINT")
        << "START\r\nINPUT Age, A\r\nLET B = A + 1\r\nPRINT "
           "\"Next year \" & B\r\nFINISH"
        << "Next year 13";
    // Index 3 is valid in MyArray(3), as the number in DIM is the highest index and not the size.
    // The SUB stands after FINISH and can still be called from the main part.
    QTest::newRow("line entry: DIM, CONST, CALL")
        << "START\r\nDIM MyArray(3)\r\nCONST Rate = 5\r\nMyArray(3) = Rate\r\nCALL "
           "Tell(MyArray(3))\r\nFINISH\r\n"
           "SUB Tell(V)\r\nPRINT V\r\nEND SUB"
        << "5";
}

void TestWorkbenchSamples::templatesFilledInRun() {
    QFETCH(QString, source);
    QFETCH(QString, shown);
    // Every row is given the same single answer, though just the row with INPUT asks for it.
    const Run run = runConverted(source, {"12"});
    QCOMPARE(run.error, 0);
    QCOMPARE(run.shown.join(QLatin1Char('|')), shown);
}

void TestWorkbenchSamples::pickerTextsRun_data() {
    // The text each function and operator button inserts, with a value typed between its
    // brackets where it leaves room for one.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ABS(  )") << "ABS( -2 )"
                             << "2";
    QTest::newRow("ATN(  )") << "ATN( 0 )"
                             << "0";
    QTest::newRow("COS(  )") << "COS( 0 )"
                             << "1";
    QTest::newRow("EXP(  )") << "EXP( 0 )"
                             << "1";
    QTest::newRow("SIN(  )") << "SIN( 0 )"
                             << "0";
    QTest::newRow("INT(  )") << "INT( 2.7 )"
                             << "2";
    QTest::newRow("LOG(  )") << "LOG( 1 )"
                             << "0";
    QTest::newRow("TAN(  )") << "TAN( 0 )"
                             << "0";
    // The value is random, so the row tests its upper limit and not the number itself.
    QTest::newRow("RND(  )") << "RND(  ) < 1"
                             << "True";
    QTest::newRow("SQR(  )") << "SQR( 9 )"
                             << "3";
    // Halves round to the even neighbour, so 2.5 becomes 2 and not 3.
    QTest::newRow("CINT(  )") << "CINT( 2.5 )"
                              << "2";
    QTest::newRow("CSTR(  )") << "CSTR( 5 ) & \"x\""
                              << "5x";
    // Depends on the bench's fixed date, as the date in the character strings sample does.
    QTest::newRow("DATE") << "YEAR(DATE)"
                          << "2024";
    QTest::newRow("LCASE(  )") << "LCASE( \"AB\" )"
                               << "ab";
    QTest::newRow("UCASE(  )") << "UCASE( \"ab\" )"
                               << "AB";
    QTest::newRow("LEFT, RIGHT, LEN, MID")
        << "LEFT(\"abc\", 1) & RIGHT(\"abc\", 1) & LEN(\"abc\") & MID(\"abc\", 2, 1)"
        << "ac3b";
    // Worked out as 2 ^ 3 = 8, then 16, 4, 5 and 4. The & comes after the arithmetic, so the text
    // is joined to the finished number.
    QTest::newRow("operator buttons") << "2 ^ 3 * 2 / 4 + 1 - 1 & \"!\""
                                      << "4!";
    // The brackets are needed because & binds more tightly than the comparisons.
    QTest::newRow("comparison buttons") << "(1 < 2) & (1 > 2) & (1 = 1)"
                                        << "TrueFalseTrue";
    // The four parts are -2, -1, 1 and 3, joined without spaces. Fix cuts towards zero, where Int
    // would give -3 for the same number.
    QTest::newRow("keypad: Fix, Sgn, Mod, \\") << "Fix(-2.5) & Sgn(-4) & (7 Mod 3) & (7 \\ 2)"
                                               << "-2-113";
}

void TestWorkbenchSamples::pickerTextsRun() {
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    // The expression becomes the argument of a PRINT on row 2, so each row of the table must be
    // one complete expression.
    const Run run =
        runConverted(QStringLiteral("START\r\nPRINT ") + expression + QStringLiteral("\r\nFINISH"));
    QCOMPARE(run.error, 0);
    QCOMPARE(run.shown.join(QLatin1Char('|')), shown);
}

// Starts a core application without a GUI, so the tests need no display. The moc file has to be
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestWorkbenchSamples)
#include "tst_workbench_samples.moc"
