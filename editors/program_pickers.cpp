// The statement and function pickers' buttons and what they insert.
#include "editors/program_pickers.h"

#include "editors/program_line_break.h"

namespace {

// Holds the two button tables of the program editor and builds the text that a picked statement
// puts into a program. StatementButtons and FunctionButtons describe the buttons as data: caption,
// tool tip, text and place. A statement's index is the link to the rest: FindStatementButton looks
// it up, and StatementInsertion and BlockAppended choose their text by it. Templates are written
// out whole, while other statements use the line the user committed, trimmed.
const QString QuoteMark = QStringLiteral("\"");

// These five must equal the indices in the StatementButtons table. If one is changed there alone,
// the switch in StatementInsertion falls to its default and returns the committed line instead of
// the template, or a FUNCTION block is closed with END SUB.
constexpr int DoUntilLoop = 3;
constexpr int FunctionStatement = 7;
constexpr int ForNext = 9;
constexpr int SelectCase = 11;
constexpr int IfThen = 14;

// Makes a button of the left-hand column, where only the row sets the height: row 0 stands at 480
// and row 11 at 480 + 480 * 11 = 5760. The row is independent of the index, so a button can be
// moved without touching the code that looks it up.
StatementButton column(int index, const char* caption, const char* toolTip,
                       StatementButton::Action action, const char* start, QString example,
                       int row) {
    return {index,  QString::fromLatin1(caption), QString::fromLatin1(toolTip),
            action, QString::fromLatin1(start),   std::move(example),
            120,    480.0 + 480.0 * row,          index == 20 ? 1305.0 : 1335.0};
}

// The ampersands are doubled here as in the caption of the concatenation key in FunctionButtons;
// the text which that key inserts has a single one.
QString printExample() {
    return QStringLiteral("PRINT variable name or ") + QuoteMark + QStringLiteral("Message") +
           QuoteMark + QStringLiteral(" or function.") +
           QStringLiteral(" Use join '&&' operator and spaces to format line. eg. PRINT ") +
           QuoteMark + QStringLiteral("Message") + QuoteMark + QStringLiteral("&&ABC&&") +
           QuoteMark + QStringLiteral(" Amount = ") + QuoteMark + QStringLiteral("&&123");
}

} // namespace

const std::vector<StatementButton>& StatementButtons() {
    using Action = StatementButton::Action;
    // Built once, on the first call, and constant afterwards, so references and pointers to its
    // entries stay valid. The four Template entries (14, 9, 11, 3) are exactly the cases of
    // StatementInsertion and carry no example; a new template needs a case there too. The two
    // Block entries (7 and 5) pair with the endings in BlockAppended.
    static const std::vector<StatementButton> buttons = {
        column(0, "INPUT", "Displays a dialog box for user to enter text. ", Action::Dialog,
               "INPUT",
               QStringLiteral("INPUT user message, variable name or value. There are no quotation "
                              "marks around the 'user message'."),
               0),
        column(1, "PRINT",
               "Displays dialog box to print result of calculation or message to screen.",
               Action::Dialog, "PRINT", printExample(), 1),
        column(2, "LET", "Assigns value of an expression to a variable.", Action::Dialog, "LET",
               QStringLiteral("LET variable name or message = variable name or value or function"),
               2),
        column(4, "ARRAY", "Allocates a number of consecutive memory locations.", Action::Dialog,
               "DIM arrayname (   )",
               QStringLiteral(
                   "DIM MyArray(n)  where n is the number of consecutive memory locations."),
               3),
        column(7, "FUNCTION", "Declares a block of program that will return a value.",
               Action::Block, "FUNCTION", QStringLiteral("FUNCTION function name."), 4),
        column(5, "SUB", "Declares a block of program as a sub procedure.", Action::Block, "SUB",
               QStringLiteral("SUB procedure name."), 5),
        column(6, "CALL", "Executes a sub procedure.", Action::Dialog, "CALL",
               QStringLiteral("CALL procedure name."), 6),
        column(20, "REM", "Program comment Line.", Action::Dialog, "REM",
               QStringLiteral("REM Add program notes."), 7),
        column(14, "IF THEN", "Conditional statement block.", Action::Template, "IF  THEN ", {}, 8),
        column(9, "FOR/NEXT", "Programmed loop with variable count. ", Action::Template, "FOR/NEXT",
               {}, 9),
        column(11, "SELECT CASE", "Statement block with conditional exits.", Action::Template,
               "SELECT CASE", {}, 10),
        column(3, "DO UNTIL LOOP", "Executes program loop until condition met.", Action::Template,
               "DO UNTIL LOOP", {}, 11),
        {19, QStringLiteral("MID"), QStringLiteral("Returns a string from middle of n characters."),
         Action::Dialog, QStringLiteral("MID"),
         QStringLiteral("MID(variable name, start ,no characters)"), 12960, 5280, 495},
        {18, QStringLiteral("LEN"), QStringLiteral("Returns the length of a character string."),
         Action::Dialog, QStringLiteral("LEN"), QStringLiteral("LEN(variable name)"), 13560, 5280,
         495},
        {12, QStringLiteral("CONST"), QStringLiteral("Declares a constant value or string."),
         Action::Dialog, QStringLiteral("CONST"),
         QStringLiteral("CONST name = number or character string"), 12360, 6240, 855},
        {16, QStringLiteral("LEFT"), QStringLiteral("Returns a string from left of n characters."),
         Action::Dialog, QStringLiteral("LEFT"),
         QStringLiteral("LEFT(variable name , no characters)"), 12360, 7200, 855},
        {17, QStringLiteral("RIGHT"),
         QStringLiteral("Returns a string from right of n characters."), Action::Dialog,
         QStringLiteral("RIGHT"), QStringLiteral("RIGHT(variable name, no characters)"), 13320,
         7200, 735},
    };
    return buttons;
}

const StatementButton* FindStatementButton(int index) {
    // The table is in display order, not index order (index 3 comes twelfth), so the index cannot
    // be used as a position. Indices have gaps: 8, for instance, has no button and gives null.
    for (const StatementButton& button : StatementButtons()) {
        if (button.index == index)
            return &button;
    }
    return nullptr;
}

// Narrow keys stand 600 apart (12360, 12960, 13560), which leaves a gap of 105 between them. The
// wider pairs keep the same gap and right edge: 12360 + 855 + 105 = 13320, and 13320 + 735 = 13560
// + 495.
constexpr double Narrow = 495;

// These indices are a separate numbering from the statements': 14 is "*" here and IF THEN there,
// so they must not be passed to FindStatementButton. The places, however, share one grid with the
// last five statement buttons: MID and LEN stand beside the digit 0 at 5280, and CONST beside DATE
// at 6240. Check both tables before moving a key.
const std::vector<FunctionButton>& FunctionButtons() {
    // The inserted text is the name with an empty pair of brackets, "ABS(  )"; DATE takes no
    // argument and is therefore written out in the table instead.
    const auto function = [](int index, const char* name, const char* toolTip, double left,
                             double top, double width = Narrow) {
        return FunctionButton{index,
                              QString::fromLatin1(name),
                              QString::fromLatin1(name) + QStringLiteral("(  )"),
                              QString::fromLatin1(toolTip),
                              left,
                              top,
                              width};
    };
    // Puts a blank before the operator and none after it, so "+" inserts " +".
    const auto sign = [](int index, const char* caption, const char* toolTip, double left,
                         double top) {
        return FunctionButton{index,
                              QString::fromLatin1(caption),
                              QStringLiteral(" ") + QString::fromLatin1(caption),
                              QString::fromLatin1(toolTip),
                              left,
                              top,
                              Narrow};
    };
    // Index and value differ: index 4 is the digit 1, and index 28 the digit 4. The text has no
    // blanks, so that 1 and then 2 give "12".
    const auto digit = [](int index, int value, double left, double top) {
        const QString text = QString::number(value);
        return FunctionButton{index, text, text,  QStringLiteral("Number %1.").arg(value),
                              left,  top,  Narrow};
    };
    static const std::vector<FunctionButton> buttons = {
        function(0, "ABS", "Returns the absolute value of number.", 12360, 480),
        function(1, "ATN", "Returns the arctangent of value.", 12960, 480),
        function(2, "COS", "Returns the cosine of the angle.", 13560, 480),
        function(3, "EXP", "Returns the exponential of the argument.", 12360, 960),
        function(8, "SIN", "Returns the sine of the argument.", 12960, 960),
        function(5, "INT", "Returns the integer portion of the argument.", 13560, 960),
        function(6, "LOG", "Returns the log of the argument.", 12360, 1440),
        function(10, "TAN", "Returns the tangent of the argument.", 12960, 1440),
        function(7, "RND", "Returns the next random number in a sequence. ", 13560, 1440),
        function(9, "SQR", "Returns the square root of a given number.", 12360, 1920),
        sign(11, ".", "Decimal point.", 12960, 1920),
        sign(16, "=", "Equals operator.", 13560, 1920),
        sign(17, "^", "Used to raise a number to the power of an exponent", 12360, 2400),
        sign(14, "*", "Multiplication operator.", 12960, 2400),
        sign(15, "/", "Division operator.", 13560, 2400),
        sign(12, "+", "Addition operator.", 12360, 2880),
        {21, QuoteMark, QuoteMark, QStringLiteral("Quotation mark."), 12960, 2880, Narrow},
        sign(13, "-", "Subtraction operator.", 13560, 2880),
        {18, QStringLiteral("&&"), QStringLiteral(" &"),
         QStringLiteral("Concatenation. Joins together two string variables."), 12360, 3360,
         Narrow},
        sign(19, "<", "Less than operator", 12960, 3360),
        sign(20, ">", "Greater than operator.", 13560, 3360),
        digit(4, 1, 12360, 3840),
        digit(22, 2, 12960, 3840),
        digit(25, 3, 13560, 3840),
        digit(28, 4, 12360, 4320),
        digit(30, 5, 12960, 4320),
        digit(31, 6, 13560, 4320),
        digit(32, 7, 12360, 4800),
        digit(33, 8, 12960, 4800),
        digit(34, 9, 13560, 4800),
        digit(35, 0, 12360, 5280),
        function(23, "CINT", "Converts expression or value to integer data type.", 12360, 5760,
                 855),
        function(29, "CSTR", "Converts value or expression to string data type.", 13320, 5760, 735),
        {24, QStringLiteral("DATE"), QStringLiteral("DATE"),
         QStringLiteral("Returns the current system date."), 13320, 6240, 735},
        function(26, "LCASE", "Converts string to all lower case characters.", 12360, 6720, 855),
        function(27, "UCASE", "Converts string to all upper case characters.", 13320, 6720, 735),
    };
    return buttons;
}

// For the four templates the committed line is ignored; for another index, even one without a
// button, the result is that line without its surrounding blanks.
QString StatementInsertion(int picked, const QString& committedLine) {
    const QString placeholder = QStringLiteral("Add your code here ...");
    switch (picked) {
    case DoUntilLoop:
        // Unlike the other three templates this one ends without a line break, so text inserted
        // right after it would continue the LOOP line.
        return QStringLiteral("DO  UNTIL ") + CrLf + CrLf + placeholder + CrLf + CrLf +
               QStringLiteral("LOOP");
    case ForNext:
        return QStringLiteral("FOR    =   TO") + CrLf + CrLf + placeholder + CrLf + CrLf +
               QStringLiteral("NEXT") + CrLf;
    case SelectCase:
        return QStringLiteral("SELECT CASE") + CrLf + QStringLiteral("CASE") + CrLf + placeholder +
               CrLf + QStringLiteral("CASE") + CrLf + placeholder + CrLf +
               QStringLiteral("END SELECT") + CrLf;
    case IfThen:
        return QStringLiteral("IF     THEN") + CrLf + CrLf + placeholder + CrLf + CrLf +
               QStringLiteral("ELSE ") + CrLf + CrLf + placeholder + CrLf + CrLf +
               QStringLiteral("END IF") + CrLf;
    default:
        return committedLine.trimmed();
    }
}

// Adds the block after the whole program, wherever the caret is, which keeps a procedure out of
// the middle of other statements. The two breaks in front end the program's last line and leave a
// blank one; an empty program gets them too.
QString BlockAppended(const QString& program, int picked, const QString& committedLine) {
    const QString end =
        picked == FunctionStatement ? QStringLiteral("END FUNCTION") : QStringLiteral("END SUB");
    return program + CrLf + CrLf + committedLine.trimmed() + CrLf + CrLf +
           QStringLiteral("     Add your code here....") + CrLf + CrLf + end;
}

QString LineEntryNote() {
    return QStringLiteral("Note: Line formatting and Syntax of Statements.  Upper and Lower Case, "
                          "spaces, brackets and comma separations and ") +
           QuoteMark + QuoteMark +
           QStringLiteral(" around strings where shown. You can use both Keyboard or Button "
                          "Click for entry.");
}
