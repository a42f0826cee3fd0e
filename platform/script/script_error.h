// The script language's error numbers and messages, the error the engine throws, and the
// engine's error object that hosts read after a failed operation.
#pragma once

#include "platform/values/vb_error.h"

#include <QString>

namespace vb {

// Every error the script engine raises. Each entry shows one line of input that raises it.
enum class ScriptErrorNumber : int {
    // Runtime errors of the language.
    InvalidProcedureCall = 5,     // x = Sqr(-1)
    Overflow = 6,                 // x = CInt(40000)
    OutOfMemory = 7,              // ReDim a(100000000)
    SubscriptOutOfRange = 9,      // Dim a(2): a(3) = 1
    ArrayFixed = 10,              // Dim a(2): ReDim a(5)
    DivisionByZero = 11,          // x = 1 / 0
    TypeMismatch = 13,            // x = "abc" * 2
    ExpressionTooComplex = 16,    // x = ((((((1)))))) nested past the nesting bound
    UserInterrupt = 18,           // Do : Loop, stopped by the user after a few seconds
    OutOfStackSpace = 28,         // Function f(n): f = f(n + 1): End Function
    SubOrFunctionNotDefined = 35, // Foo 1, with no Sub Foo anywhere
    InvalidUseOfNull = 94,        // x = CStr(Null)
    ObjectRequired = 424,         // x = 5: x.Show 1
    ObjectDoesNotSupport = 438,   // Output.Print 1
    WrongNumberOfArguments = 450, // x = Len("a", "b")
    ObjectNotACollection = 451,   // For Each v In 5
    UnsupportedType = 458,        // Call CInt(1): a conversion's result thrown away
    VariableUndefined = 500,      // Option Explicit: y = z
    IllegalAssignment = 501,      // Const c = 1: c = 2

    // Syntax errors, found when code is added and before any of it runs.
    SyntaxError = 1002,             // x = = 1
    ExpectedOpenParen = 1005,       // ReDim a
    ExpectedCloseParen = 1006,      // x = (1 + 2
    ExpectedIdentifier = 1010,      // Dim 5
    ExpectedEqual = 1011,           // Const c 5
    ExpectedIf = 1012,              // If x Then <newline> End Sub
    ExpectedTo = 1013,              // For i = 1 5
    ExpectedEnd = 1014,             // Sub s() with no End Sub
    ExpectedFunction = 1015,        // Function f() ... End Sub
    ExpectedSub = 1016,             // Sub s() ... End Function
    ExpectedThen = 1017,            // If x y
    ExpectedWend = 1018,            // While x, with no Wend
    ExpectedLoop = 1019,            // Do, with no Loop
    ExpectedNext = 1020,            // For i = 1 To 2, with no Next
    ExpectedCase = 1021,            // Select x
    ExpectedSelect = 1022,          // Select Case x ... End If
    ExpectedExpression = 1023,      // x =
    ExpectedStatement = 1024,       // Next, with no For
    ExpectedEndOfStatement = 1025,  // x = 1 2
    ExpectedIntegerConstant = 1026, // Dim a(n)
    ExpectedWhileOrUntil = 1027,    // Do x
    IdentifierTooLong = 1030,       // a name of 300 letters
    InvalidNumber = 1031,           // x = 1E999
    InvalidCharacter = 1032,        // x = 1 $ 2
    UnterminatedString = 1033,      // x = "abc
    InvalidExit = 1039,             // Exit For, outside a For
    InvalidForControl = 1040,       // For a(1) = 1 To 2
    NameRedefined = 1041,           // Dim a: Dim a
    CannotUseParentheses = 1044,    // Foo(1, 2) as a statement
    ExpectedLiteralConstant = 1045, // Const c = x
    ExpectedIn = 1046,              // For Each v a

    // Bounds of this engine, checked where input enters.
    ProgramTooLong = 1101,          // a text longer than the source-length bound
    StatementBudgetExceeded = 1102, // a loop that runs past the statement budget
    EngineBusy = 1103,              // AddCode called from inside a running script's callback
    ClassNotInLanguage = 1104,      // Class Point ... End Class
};

// The message of a script error number ("Type mismatch", "Expected 'Next'").
QString scriptErrorDescription(int number);

// True for the errors found while reading code, before it runs.
bool isScriptSyntaxError(int number);

// The error every engine operation throws. It carries the language's number and message and,
// once known, the line and column (both from 1) of the code that raised it.
class ScriptError : public Error {
public:
    explicit ScriptError(ScriptErrorNumber number);
    // The standard message followed by ": 'name'", as the language names the culprit.
    ScriptError(ScriptErrorNumber number, const QString& name);
    ScriptError(int number, const QString& description);

    int line() const { return line_; }
    int column() const { return column_; }
    bool hasLocation() const { return line_ > 0; }
    void setLocation(int line, int column);

    // A fatal error ends the run even under On Error Resume Next (a stop or an exhausted budget).
    bool isFatal() const { return fatal_; }
    ScriptError& markFatal();

private:
    int line_ = 0;
    int column_ = 0;
    bool fatal_ = false;
};

// The engine's error object: what the last failed operation raised.
struct ScriptErrorInfo {
    int Number = 0;
    QString Description;
    int Line = 0;   // row of the added code, from 1; 0 when no code was involved
    int Column = 0; // character of that row, from 1
    QString Source; // "Syntax error" source or "Runtime error" source

    void Clear() { *this = ScriptErrorInfo(); }
};

} // namespace vb
