// Messages of the script language's errors.
#include "script_error.h"

namespace vb {

namespace {

// The first of two tables tried by scriptErrorDescription(). A number it does not know gives an
// empty string, which is the signal to look further, so no known number may have an empty text.
QString runtimeDescription(int number) {
    switch (number) {
    case 5:
        return QStringLiteral("Invalid procedure call or argument");
    case 6:
        return QStringLiteral("Overflow");
    case 7:
        return QStringLiteral("Out of memory");
    case 9:
        return QStringLiteral("Subscript out of range");
    case 10:
        return QStringLiteral("This array is fixed or temporarily locked");
    case 11:
        return QStringLiteral("Division by zero");
    case 13:
        return QStringLiteral("Type mismatch");
    case 16:
        return QStringLiteral("Expression too complex");
    case 18:
        return QStringLiteral("User interrupt occurred");
    case 28:
        return QStringLiteral("Out of stack space");
    case 35:
        return QStringLiteral("Sub or Function not defined");
    case 94:
        return QStringLiteral("Invalid use of Null");
    case 424:
        return QStringLiteral("Object required");
    case 438:
        return QStringLiteral("Object doesn't support this property or method");
    case 450:
        return QStringLiteral("Wrong number of arguments or invalid property assignment");
    case 451:
        return QStringLiteral("Object not a collection");
    case 458:
        return QStringLiteral("Variable uses an Automation type not supported in VBScript");
    case 500:
        return QStringLiteral("Variable is undefined");
    case 501:
        return QStringLiteral("Illegal assignment");
    default:
        return {};
    }
}

// The second table, for numbers the runtime table leaves empty. 1101 and 1104 lie outside the
// range 1000 to 1099, so isScriptSyntaxError() names them one by one; another number above that
// range would have to be added there as well.
QString syntaxDescription(int number) {
    switch (number) {
    case 1002:
        return QStringLiteral("Syntax error");
    case 1005:
        return QStringLiteral("Expected '('");
    case 1006:
        return QStringLiteral("Expected ')'");
    case 1010:
        return QStringLiteral("Expected identifier");
    case 1011:
        return QStringLiteral("Expected '='");
    case 1012:
        return QStringLiteral("Expected 'If'");
    case 1013:
        return QStringLiteral("Expected 'To'");
    case 1014:
        return QStringLiteral("Expected 'End'");
    case 1015:
        return QStringLiteral("Expected 'Function'");
    case 1016:
        return QStringLiteral("Expected 'Sub'");
    case 1017:
        return QStringLiteral("Expected 'Then'");
    case 1018:
        return QStringLiteral("Expected 'Wend'");
    case 1019:
        return QStringLiteral("Expected 'Loop'");
    case 1020:
        return QStringLiteral("Expected 'Next'");
    case 1021:
        return QStringLiteral("Expected 'Case'");
    case 1022:
        return QStringLiteral("Expected 'Select'");
    case 1023:
        return QStringLiteral("Expected expression");
    case 1024:
        return QStringLiteral("Expected statement");
    case 1025:
        return QStringLiteral("Expected end of statement");
    case 1026:
        return QStringLiteral("Expected integer constant");
    case 1027:
        return QStringLiteral("Expected 'While', 'Until' or end of statement");
    case 1030:
        return QStringLiteral("Identifier too long");
    case 1031:
        return QStringLiteral("Invalid number");
    case 1032:
        return QStringLiteral("Invalid character");
    case 1033:
        return QStringLiteral("Unterminated string constant");
    case 1039:
        return QStringLiteral("Invalid 'exit' statement");
    case 1040:
        return QStringLiteral("Invalid 'for' loop control variable");
    case 1041:
        return QStringLiteral("Name redefined");
    case 1044:
        return QStringLiteral("Cannot use parentheses when calling a Sub");
    case 1045:
        return QStringLiteral("Expected literal constant");
    case 1046:
        return QStringLiteral("Expected 'In'");
    case 1101:
        return QStringLiteral("Program text too long");
    case 1104:
        return QStringLiteral("Classes are not part of the workbench's language");
    // Empty again means not found, and the lookup goes on to the general descriptions.
    default:
        return {};
    }
}

} // namespace

// Looks in the script's own texts before the general ones, so the script's wording wins where both
// know a number. For example, 11 is found in the runtime table, 1023 only in the syntax table, and
// a number in neither is left to Error::standardDescription().
QString scriptErrorDescription(int number) {
    // 1102 and 1103 are answered here and kept out of the syntax table, as they concern running a
    // program and not its text. isScriptSyntaxError() is false for both, so perform() records 1102
    // as a runtime error.
    if (number == 1102)
        return QStringLiteral("The program ran past its statement budget and was stopped");
    if (number == 1103)
        return QStringLiteral("The script engine is busy running a program");
    QString text = runtimeDescription(number);
    if (text.isEmpty())
        text = syntaxDescription(number);
    if (text.isEmpty())
        text = Error::standardDescription(number);
    return text;
}

// Decides which source perform() records, compilation or runtime. 1000 and 1099 count as syntax
// errors and 1100 does not; above that only 1101 and 1104 do, while 1102 and 1103 between them do
// not.
bool isScriptSyntaxError(int number) {
    return (number >= 1000 && number < 1100) || number == 1101 || number == 1104;
}

// The description is looked up once, here, and stored in the base class. The place in the text is
// not known yet; it follows through setLocation().
ScriptError::ScriptError(ScriptErrorNumber number)
    : Error(static_cast<int>(number), scriptErrorDescription(static_cast<int>(number))) {}

// Appends the name in quotes to the standard text: number 35 with the name Main reads "Sub or
// Function not defined: 'Main'".
ScriptError::ScriptError(ScriptErrorNumber number, const QString& name)
    : Error(static_cast<int>(number), scriptErrorDescription(static_cast<int>(number)) +
                                          QStringLiteral(": '") + name + QLatin1Char('\'')) {}

// Takes number and text as given, without consulting the tables. perform() uses it to carry over
// an error that was not a ScriptError with its own wording.
ScriptError::ScriptError(int number, const QString& description)
    : Error(number, description) {}

// Overwrites any place set before, so a caller that must keep a more exact one checks
// hasLocation() first, as Engine::eval() does.
void ScriptError::setLocation(int line, int column) {
    line_ = line;
    column_ = column;
}

// Returns the error itself, so that it can be marked within a throw expression; the throw then
// copies it, mark included.
ScriptError& ScriptError::markFatal() {
    fatal_ = true;
    return *this;
}

} // namespace vb
