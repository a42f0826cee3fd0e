// The workbench's sample programs, as the picker puts them into the programming pane.
#include "editors/sample_programs.h"

#include <array>

namespace {

// A program written as the samples are laid out: lines joined by CR LF, with an empty line
// after each.
QString spaced(const QStringList& lines) {
    // Each line is followed by an empty entry, so two breaks part neighbouring lines and the last
    // line ends with one. Lists passed here hold bare lines without breaks of their own.
    QStringList withGaps;
    for (const QString& line : lines) {
        withGaps.append(line);
        withGaps.append(QString());
    }
    return withGaps.join(QStringLiteral("\r\n"));
}

// In VBScript the number in DIM is the highest position, so 25 is the last one the loop may fill.
// Raising the loop's end means raising the DIM as well. Position 25 receives 125.
const QStringList kArrays = {
    "START",
    "REM Title Array.",
    "DIM MyArray (25)",
    "For j = 1 to 25",
    "MyArray(j) = 5 * j",
    "PRINT  \"Array Position  \" & CSTR(j) &  \"  Times 5 =  \" & MyArray(j)",
    "Next ",
    "FINISH",
    "REM An array keeps many values under one name, each at its own position.",
    "REM The loop counts j from 1 to 25 and keeps five times j at position j.",
    "REM The list shows each position and the value kept there.",
    "REM CSTR turns a number into a string of characters."};

// An amount of 80 with a discount of 20 gives 20 / 80 * 100, so the program prints 25.
const QStringList kCalculations = {
    "REM Calculations.",
    "START",
    "INPUT Amount, AMOUNT ",
    "INPUT Discount, DISCOUNT ",
    "LET PERCENTAGE = (DISCOUNT/AMOUNT) * 100",
    "PRINT  \"Percentage saved =  \" & PERCENTAGE &  \"% \"",
    "FINISH",
    "REM Type an amount and the discount on it to see the percentage saved.",
    "REM The prompt of an INPUT line is written without quotation marks."};

// Result hands its value back by assigning to its own name. Index 3 gives 15.25 / 2.6 * 12.5,
// about 73.3; an index without a CASE assigns nothing, so nothing follows "Function returned".
const QStringList kCallingFunctions = {
    "REM Calling Functions.",
    "START",
    "INPUT An index value, I",
    "PRINT   \"Function returned    \" & Result(I)",
    "FINISH",
    "REM ------------------------------------------------",
    "FUNCTION Result(INDEX)",
    "SELECT CASE INDEX",
    "CASE 1",
    "Result =    \"Index called is 1.  \"",
    "CASE 2",
    "Result =    \"Index called is 2.  \"",
    "CASE 3",
    "Result = (15.25 / 2.6) * 12.5",
    "END SELECT",
    "END FUNCTION ",
    "REM ------------------------------------------------",
    "REM A function hands a value back to the line that called it.",
    "REM The value depends on the index typed in: text for 1 and 2, a number for 3."};

// The spaces and lengths matter here. A has 27 characters: B takes the first 4, D the next 12, and
// C the remaining 27 - (4 + 12) = 11. B & D & C therefore rebuilds A exactly, while B & C & D
// shows the pieces out of order. Changing the text of A moves the cuts.
const QStringList kCharacterStrings = {
    "REM Strings of Characters.",
    "START",
    "A =   \"This is a string of text.  \"",
    "B =LEFT(A,4)",
    "D =MID (A,5,12)",
    "C =Right(A,LEN(A)-(LEN(B)+LEN(D)))",
    "PRINT A",
    "PRINT B",
    "PRINT C",
    "PRINT D",
    "MixedMessage = B & C & D",
    "CorrectMessage = B & D & C",
    "PRINT MixedMessage",
    "PRINT CorrectMessage",
    "PRINT UCASE(CorrectMessage)",
    "PRINT LCASE(CorrectMessage) &  \"Printed on  \" & DATE",
    "FINISH",
    "REM Left, Mid and Right take characters from a string and Len counts them.",
    "REM Strings are joined with the & sign; UCASE and LCASE change their case."};

// Prints twelve lines, J from 1 to 12, because a FOR loop includes its end value.
const QStringList kCounting = {
    "REM Counting.",
    "START",
    "CONST MAXCOUNT  = 12",
    "FOR  J = 1 TO MAXCOUNT",
    "PRINT  \"J   =   \" & J",
    "NEXT",
    "FINISH",
    "REM CONST names a value that never changes; the loop counts up to it."};

// The condition is tested before each round, so 24 itself is not printed: the values run 0, 2, up
// to 22, whose square is 484. The test is for equality, so the start and the step must land on 24
// exactly.
const QStringList kDoUntil = {
    "START",
    "J = 0",
    "DO  UNTIL  J = 24",
    "PRINT \"The value of  \" & CSTR(J) & \" Squared = \" & CSTR(J  ^ 2) ",
    "J = J + 2",
    "LOOP",
    "FINISH",
    "REM The loop runs until its condition holds; J goes up by 2 each time round.",
    "REM A loop needs a valid exit: testing J for 25 would never end, as J is always even."};

// One finished text with its own breaks, which SampleProgram returns without calling spaced: it
// has an extra empty line before FINISH and no break after it. With A = 4 and B = 5 the condition
// is false, so the ELSE line is printed.
const QString kInequalities = QStringLiteral(
    "REM Inequalities.\r\n\r\nSTART\r\n\r\nLET A = 4\r\n\r\nLET B = 5\r\n\r\nIF A >=B   "
    "THEN\r\n\r\n"
    "PRINT   \"A is Greater than or equal to B \"\r\n\r\nELSE \r\n\r\nPRINT  \"B is Greater than A "
    "\"\r\n\r\nEND IF\r\n\r\n\r\nFINISH");

// Also kept outside spaced, for its wider gaps around the REM line and its ending, a line holding
// one space.
const QString kBlank = QStringLiteral(
    "START\r\n\r\n\r\nREM..........Your Program Code goes here\r\n\r\n\r\nFINISH\r\n \r\n");

const QStringList kMathsFunctions = {
    "REM Mathematical Functions.",
    "START",
    "a = -5.5",
    "n = 6",
    "b = 56",
    "c = 1.2",
    "x = 10",
    "r = 57.3",
    "INPUT  Choose Equation  , EQUATION",
    "SELECT CASE (EQUATION)",
    "CASE 1",
    "EQUAT =  5 + 8 * 9 + Abs(a)",
    "CASE 2",
    "EQUAT =  Cos(45) + Sin(b)",
    "CASE 3",
    "EQUAT =  (a + b + c) / n",
    "CASE 4",
    "EQUAT =  Sin(x / r)",
    "CASE 5",
    "EQUAT =  Int(25.63) / 5",
    "CASE 6",
    "EQUAT =  Log(32)/Log(10)",
    "CASE 7",
    "EQUAT =   a * x ^ 2",
    "CASE 8",
    "EQUAT = Tan(32) ",
    "CASE 9",
    "EQUAT =  Sqr(15)",
    "END SELECT",
    "PRINT  \"Result of  Equation  \" & CSTR(EQUATION) &  \" =  \" & CSTR(EQUAT)",
    "FINISH",
    "REM Angles are in radians: dividing degrees by 57.3 turns them into radians.",
    "REM Names may be written in lower case."};

// A is changed to 72 before the four results are taken, so they use 72 and 6: the line prints 78,
// 432, 12 and 66, then A itself. Moving that assignment would change them all.
const QStringList kOperators = {
    "REM Mathematical Operators.",
    "START",
    "LET A = 12",
    "LET B = 6",
    "A = A * B ",
    "LET SUM = A + B",
    "LET MULT = A * B",
    "LET DIV = A / B",
    "LET SUBT = A-B",
    "PRINT SUM &    \"    \" & MULT &    \"    \" & DIV &    \"    \" & SUBT &  \"  \" & A",
    "FINISH",
    "REM Note the LET Statement is optional, but can make the program easier to read. ",
    "REM The four operators add, multiply, divide and subtract."};

// In VBScript + joins two strings, so 2, 3 and 4 left as text would give 234 instead of 9. The
// sample relies on the numeric addition its last line describes.
const QStringList kProgramming = {
    "REM A really simple start.",
    "START",
    "REM - inputs followed by dashes",
    "INPUT First Number, FIRSTNO",
    "INPUT Second Number, SECONDNO",
    "INPUT Third Number, THIRDNO",
    "REM - Calculates followed by dashes",
    "LET SUM = FIRSTNO + SECONDNO+ THIRDNO",
    "REM - Prints result followed by dashes",
    "PRINT SUM",
    "FINISH",
    "REM Three numbers are typed in and their sum is shown in the run pane.",
    "REM LET adds them as numbers although input boxes give text."};

// The order of the calls decides the output, not the order of the procedures: the day is printed
// before the month. VBScript passes arguments by reference unless told otherwise, so ThirdSub's
// assignment to DayOfWeek reaches WhichDay and the last line shows 3.
const QStringList kSubroutines = {"REM Calling Subroutines.",
                                  "START",
                                  "CALL SecondSub",
                                  "CALL FirstSub",
                                  "CALL ThirdSub(WhichDay)",
                                  "PRINT  \"Day =  \" & WhichDay",
                                  "FINISH",
                                  "REM First subprogram.",
                                  "SUB FirstSub",
                                  "PRINT  \"The Month is September. \"",
                                  "END SUB",
                                  "REM Second subprogram.",
                                  "SUB SecondSub",
                                  "PRINT  \"The Day is Monday. \"",
                                  "END SUB",
                                  "REM Third Subprogram.",
                                  "SUB ThirdSub (DayOfWeek)",
                                  "LET DayOfWeek = 3 ",
                                  "END SUB "};

// "Main()" in this text is what the run messages go by to tell script language from teaching
// language. VBScript ignores case in names, so RATE_OF_TAX and Rate_Of_Tax are one name. The tax
// shown is 266 * .25 = 66.5.
const QStringList kVBScript = {
    "REM Example of VBScript programming.",
    "Sub Main()",
    "Dim RATE_OF_TAX",
    "RATE_OF_TAX = .25",
    "Sales = 266",
    "MyName = InputBox(\"My Name is!\")",
    "Tax = Taxes(Sales, Rate_Of_Tax)",
    "SHOW MyName",
    "SHOW Tax",
    "End Sub",
    "REM -----------------------------------------",
    "Function Taxes(Sales,Rate_Of_Tax)",
    "    Taxes = Sales * RATE_OF_TAX",
    "End Function",
    "REM -----------------------------------------",
    "REM Sub Main() comes first and stands for START and FINISH; procedures follow it.",
    "REM SHOW prints to the lower pane and InputBox asks for a value."};

} // namespace

// The position in this list is the index SampleProgram takes, so both lists must keep the same
// order. A new sample needs an entry in each and a higher SampleCount.
const QStringList& SampleNames() {
    static const QStringList names = {
        QStringLiteral("Sample Code."),
        QStringLiteral("Arrays."),
        QStringLiteral("Blank."),
        QStringLiteral("Calculations."),
        QStringLiteral("Calling Functions."),
        QStringLiteral("Character Strings."),
        QStringLiteral("Counting."),
        QStringLiteral("Do Until Loops."),
        QStringLiteral("Inequalities."),
        QStringLiteral("Maths Functions."),
        QStringLiteral("Operators."),
        QStringLiteral("Programming."),
        QStringLiteral("Subroutines."),
        QStringLiteral("VBScript."),
    };
    return names;
}

// The texts are put together once, on the first call, which must come after the constants above
// have been initialised at program start. The array has a place for index 0 too; one program too
// many does not compile, but one too few leaves an empty text at the end without a warning.
QString SampleProgram(int index) {
    static const std::array<QString, SampleCount + 1> programs = {
        QString(),
        spaced(kArrays),
        kBlank,
        spaced(kCalculations),
        spaced(kCallingFunctions),
        spaced(kCharacterStrings),
        spaced(kCounting),
        spaced(kDoUntil),
        kInequalities,
        spaced(kMathsFunctions),
        spaced(kOperators),
        spaced(kProgramming),
        spaced(kSubroutines),
        spaced(kVBScript),
    };
    // Checked before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index > SampleCount)
        return QString();
    return programs[static_cast<std::size_t>(index)];
}
