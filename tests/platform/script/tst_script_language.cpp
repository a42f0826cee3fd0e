// The script language: expressions (precedence, types, conversions, comparisons, built-ins)
// and statements (blocks, loops, procedures, arguments, errors), each a table row.
#include "script_test_support.h"

#include <QTest>

using testing::Workbench;

namespace {

// "Type:text" of a value, or "Error n".
QString describe(const vb::ScriptValue& value) {
    static const char* const kTypes[] = {"Empty",  "Null",   "Boolean", "Integer",  "Long",
                                         "Single", "Double", "Date",    "Currency", "Byte",
                                         "String", "Object", "Array"};
    const QString type = QString::fromLatin1(kTypes[int(value.type())]);
    if (value.isArray() || value.isObject())
        return type;
    return type + QLatin1Char(':') + value.toText();
}

QString evaluate(const QString& setup, const QString& expression) {
    vb::ScriptEngine engine;
    try {
        if (!setup.isEmpty())
            engine.ExecuteStatement(setup);
        return describe(engine.Eval(expression));
    } catch (const vb::ScriptError& error) {
        return QStringLiteral("Error %1").arg(error.number());
    }
}

// A Function whose body only chooses its result, with an error possible in the condition
// (line 2) and in each branch (lines 3 and 5).
constexpr char InverseChoice[] = "Function Inv(n)\nIf 1 / n > 0 Then\nInv = 1 / (n - 1)\nElse\n"
                                 "Inv = CInt(\"x\")\nEnd If\nEnd Function\n";

// Runs global code that shows its results; the shown lines joined by "|", or the error
// with its line ("Error 13 at 3").
QString runProgram(const QString& code, const QStringList& inputs = {}) {
    Workbench bench;
    bench.host.inputs = inputs;
    try {
        bench.engine.AddCode(code);
    } catch (const vb::ScriptError& error) {
        const QString shown = bench.output->lines().join(QLatin1Char('|'));
        return (shown.isEmpty() ? QString() : shown + QLatin1Char('|')) +
               QStringLiteral("Error %1 at %2").arg(error.number()).arg(error.line());
    }
    return bench.output->lines().join(QLatin1Char('|'));
}

} // namespace

class TestScriptLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void expressions_data();
    void expressions();
    void builtins_data();
    void builtins();
    void statements_data();
    void statements();
    void procedures_data();
    void procedures();
    void errorHandling_data();
    void errorHandling();
    void followsTheLanguage_data();
    void followsTheLanguage();
    void standardFunctions_data();
    void standardFunctions();
    void decidedAndOr_data();
    void decidedAndOr();
};

void TestScriptLanguage::expressions_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    // Precedence
    QTest::newRow("^ above unary minus: -3 * a^2 with a = -4") << "a = -4"
                                                               << "-3 * a^2"
                                                               << "Double:-48";
    QTest::newRow("-2 ^ 2 is -(2^2)") << ""
                                      << "-2 ^ 2"
                                      << "Double:-4";
    QTest::newRow("^ is left to right") << ""
                                        << "2 ^ 3 ^ 2"
                                        << "Double:64";
    QTest::newRow("negative exponent") << ""
                                       << "2 ^ -1"
                                       << "Double:0.5";
    QTest::newRow("* above +") << ""
                               << "1 + 2 * 3"
                               << "Integer:7";
    QTest::newRow("brackets first") << ""
                                    << "(1 + 2) * 3"
                                    << "Integer:9";
    QTest::newRow("\\ below * /") << ""
                                  << "8 \\ 2 * 2"
                                  << "Integer:2";
    QTest::newRow("Mod below \\") << ""
                                  << "7 Mod 4 \\ 2"
                                  << "Integer:1";
    QTest::newRow("& below +") << ""
                               << "1 + 2 & 3"
                               << "String:33";
    QTest::newRow("Not below =") << ""
                                 << "Not 1 = 2"
                                 << "Boolean:True";
    QTest::newRow("And above Or") << ""
                                  << "True Or True And False"
                                  << "Boolean:True";
    QTest::newRow("comparison chain with And") << ""
                                               << "1 < 2 And 3 > 2"
                                               << "Boolean:True";

    // Numbers as written
    QTest::newRow("leading point") << ""
                                   << ".25 * 4"
                                   << "Double:1";
    QTest::newRow("exponent") << ""
                              << "1.5E3 + 2"
                              << "Double:1502";
    QTest::newRow("exponent with sign, no spaces") << ""
                                                   << "2E+5"
                                                   << "Double:200000";
    QTest::newRow("bracketed negative, as value fields write it") << ""
                                                                  << "(-2.5)"
                                                                  << "Double:-2.5";
    QTest::newRow("hexadecimal") << ""
                                 << "&HFF"
                                 << "Integer:255";
    QTest::newRow("four hex digits are 16 bits") << ""
                                                 << "&HFFFF"
                                                 << "Integer:-1";
    QTest::newRow("large whole literal is Double") << ""
                                                   << "123456789012345"
                                                   << "Double:123456789012345";

    // Types of results and overflow into wider types
    QTest::newRow("Integer overflows to Long") << ""
                                               << "32767 + 1"
                                               << "Long:32768";
    QTest::newRow("Long overflows to Double") << ""
                                              << "2147483647 + 1"
                                              << "Double:2147483648";
    QTest::newRow("/ is Double") << ""
                                 << "10 / 4"
                                 << "Double:2.5";
    QTest::newRow("\\ rounds halves to even first") << ""
                                                    << "7.5 \\ 2"
                                                    << "Long:4";
    QTest::newRow("Mod keeps the dividend's sign") << ""
                                                   << "-7 Mod 3"
                                                   << "Integer:-1";
    QTest::newRow("Double overflow is error 6") << ""
                                                << "1E308 * 10"
                                                << "Error 6";
    QTest::newRow("division by zero") << ""
                                      << "1 / 0"
                                      << "Error 11";
    QTest::newRow("zero by zero is overflow") << ""
                                              << "0 / 0"
                                              << "Error 6";
    QTest::newRow("integer division by zero") << ""
                                              << "1 \\ 0"
                                              << "Error 11";
    QTest::newRow("Mod by zero") << ""
                                 << "1 Mod 0"
                                 << "Error 11";
    QTest::newRow("fractional power of a negative") << ""
                                                    << "(-8) ^ 0.5"
                                                    << "Error 5";
    QTest::newRow("unset variable counts as 0") << ""
                                                << "a + 1"
                                                << "Integer:1";
    QTest::newRow("empty expression gives Empty") << ""
                                                  << ""
                                                  << "Empty:";
    QTest::newRow("blank expression gives Empty") << ""
                                                  << "   "
                                                  << "Empty:";

    // Texts and numbers
    QTest::newRow("text + number adds") << ""
                                        << "\"5\" + 3"
                                        << "Double:8";
    QTest::newRow("text + text joins") << ""
                                       << "\"a\" + \"b\""
                                       << "String:ab";
    QTest::newRow("text that is no number") << ""
                                            << "\"a\" + 1"
                                            << "Error 13";
    QTest::newRow("& joins numbers") << ""
                                     << "\"5\" & 3"
                                     << "String:53";
    QTest::newRow("input-box texts add as numbers after + 0 +") << "f = \"1\": s = \"2\""
                                                                << "f + 0 + s"
                                                                << "Double:3";
    QTest::newRow("Null & text") << ""
                                 << "\"abc\" & Null"
                                 << "String:abc";
    QTest::newRow("Null + 1") << ""
                              << "Null + 1"
                              << "Null:";
    QTest::newRow("text * number") << ""
                                   << "\"2.5\" * 2"
                                   << "Double:5";

    // Comparisons
    QTest::newRow("= compares in Eval") << ""
                                        << "1 + 2 = 2 + 1"
                                        << "Boolean:True";
    QTest::newRow("false comparison") << ""
                                      << "1 + 2 = 5"
                                      << "Boolean:False";
    QTest::newRow("comparison of expressions with variables") << "a = 2: b = 3: c = 6"
                                                              << "a / b = a * b / c"
                                                              << "Boolean:False";
    QTest::newRow("text with a number written in the code") << "s = \"3\""
                                                            << "s = 3"
                                                            << "Boolean:True";
    QTest::newRow("number with a text written in the code") << "n = 3"
                                                            << "n = \"3\""
                                                            << "Boolean:True";
    QTest::newRow("text variable with number variable: number is less") << "s = \"3\": n = 3"
                                                                        << "n < s"
                                                                        << "Boolean:True";
    QTest::newRow("texts compare by code, case matters") << ""
                                                         << "\"a\" < \"B\""
                                                         << "Boolean:False";
    QTest::newRow("Empty equals 0") << ""
                                    << "zz = 0"
                                    << "Boolean:True";
    QTest::newRow("Empty equals empty text") << ""
                                             << "zz = \"\""
                                             << "Boolean:True";
    QTest::newRow("Null comparison is Null") << ""
                                             << "Null = 1"
                                             << "Null:";
    QTest::newRow("<> and >=") << ""
                               << "(2 <> 3) = (4 >= 4)"
                               << "Boolean:True";

    // Logic
    QTest::newRow("Not 0") << ""
                           << "Not 0"
                           << "Integer:-1";
    QTest::newRow("Not True") << ""
                              << "Not True"
                              << "Boolean:False";
    QTest::newRow("bitwise And") << ""
                                 << "5 And 3"
                                 << "Integer:1";
    QTest::newRow("bitwise Or") << ""
                                << "5 Or 3"
                                << "Integer:7";
    QTest::newRow("Xor") << ""
                         << "5 Xor 3"
                         << "Integer:6";
    QTest::newRow("Eqv") << ""
                         << "True Eqv True"
                         << "Boolean:True";
    QTest::newRow("Imp") << ""
                         << "False Imp False"
                         << "Boolean:True";
    QTest::newRow("Null And False") << ""
                                    << "Null And False"
                                    << "Boolean:False";

    // Number text: up to 15 significant digits
    QTest::newRow("one third") << ""
                               << "CStr(1 / 3)"
                               << "String:0.333333333333333";
    QTest::newRow("small with many digits in exponent form") << ""
                                                             << "CStr(1 / 30)"
                                                             << "String:3.33333333333333E-02";
    QTest::newRow("0.1 + 0.2") << ""
                               << "0.1 + 0.2"
                               << "Double:0.3";
    QTest::newRow("1E15") << ""
                          << "1E15"
                          << "Double:1E+15";
    QTest::newRow("largest plain") << ""
                                   << "1E14 * 9"
                                   << "Double:900000000000000";
    QTest::newRow("ten thousandth") << ""
                                    << "0.0001"
                                    << "Double:0.0001";
    QTest::newRow("millionth") << ""
                               << "0.000001"
                               << "Double:1E-06";
    QTest::newRow("negative") << ""
                              << "-12.25"
                              << "Double:-12.25";
    QTest::newRow("Single shows 7 digits") << ""
                                           << "CSng(1 / 3)"
                                           << "Single:0.3333333";
    QTest::newRow("True as text") << ""
                                  << "CStr(1 = 1)"
                                  << "String:True";
}

void TestScriptLanguage::expressions() {
    QFETCH(QString, setup);
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    QCOMPARE(evaluate(setup, expression), expected);
}

void TestScriptLanguage::builtins_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Abs") << "Abs(-5.5)"
                         << "Double:5.5";
    QTest::newRow("Abs of Integer") << "Abs(-3)"
                                    << "Integer:3";
    QTest::newRow("Atn") << "Atn(1) * 4"
                         << "Double:3.14159265358979";
    QTest::newRow("Cos") << "Cos(0)"
                         << "Double:1";
    QTest::newRow("Sin") << "Sin(0)"
                         << "Double:0";
    QTest::newRow("Tan") << "Tan(0)"
                         << "Double:0";
    QTest::newRow("Exp") << "Exp(1)"
                         << "Double:2.71828182845905";
    QTest::newRow("Exp overflow") << "Exp(1000)"
                                  << "Error 6";
    QTest::newRow("Log") << "Log(32) / Log(10)"
                         << "Double:1.50514997831991";
    QTest::newRow("Log of 0") << "Log(0)"
                              << "Error 5";
    QTest::newRow("Sqr") << "Sqr(16)"
                         << "Double:4";
    QTest::newRow("Sqr of negative") << "Sqr(-1)"
                                     << "Error 5";
    QTest::newRow("Int rounds down") << "Int(-2.5)"
                                     << "Double:-3";
    QTest::newRow("Fix cuts towards zero") << "Fix(-2.5)"
                                           << "Double:-2";
    QTest::newRow("Int of Integer") << "Int(7)"
                                    << "Integer:7";
    QTest::newRow("Sgn") << "Sgn(-3)"
                         << "Integer:-1";
    QTest::newRow("Rnd is below 1") << "Rnd() < 1 And Rnd >= 0"
                                    << "Boolean:True";
    QTest::newRow("Rnd(0) repeats the last") << "Rnd(1) = Rnd(0)"
                                             << "Boolean:True";
    QTest::newRow("Rnd of a negative is fixed by it") << "Rnd(-3) = Rnd(-3)"
                                                      << "Boolean:True";
    QTest::newRow("CInt rounds halves to even: 2.5") << "CInt(2.5)"
                                                     << "Integer:2";
    QTest::newRow("CInt rounds halves to even: 3.5") << "CInt(3.5)"
                                                     << "Integer:4";
    QTest::newRow("CInt overflow") << "CInt(40000)"
                                   << "Error 6";
    QTest::newRow("CInt of a text") << "CInt(\" 12 \")"
                                    << "Integer:12";
    QTest::newRow("CInt of no number") << "CInt(\"abc\")"
                                       << "Error 13";
    QTest::newRow("CLng") << "CLng(40000.5)"
                          << "Long:40000";
    QTest::newRow("CLng overflow") << "CLng(3E9)"
                                   << "Error 6";
    QTest::newRow("CDbl reads with a point") << "CDbl(\"1.5\")"
                                             << "Double:1.5";
    QTest::newRow("CDbl refuses a comma") << "CDbl(\"1,5\")"
                                          << "Error 13";
    QTest::newRow("CSng") << "CSng(2.5)"
                          << "Single:2.5";
    QTest::newRow("CStr of a number") << "CStr(2.5)"
                                      << "String:2.5";
    QTest::newRow("CStr of Null") << "CStr(Null)"
                                  << "Error 94";
    QTest::newRow("CBool of a number") << "CBool(5)"
                                       << "Boolean:True";
    QTest::newRow("CBool of a text") << "CBool(\"False\")"
                                     << "Boolean:False";
    QTest::newRow("Round halves to even") << "Round(2.5)"
                                          << "Double:2";
    QTest::newRow("Round to decimals") << "Round(3.14159, 2)"
                                       << "Double:3.14";
    QTest::newRow("Round negative") << "Round(-2.5)"
                                    << "Double:-2";
    QTest::newRow("LCase") << "LCase(\"AbC\")"
                           << "String:abc";
    QTest::newRow("UCase") << "UCase(\"AbC\")"
                           << "String:ABC";
    QTest::newRow("Left") << "Left(\"abcdef\", 4)"
                          << "String:abcd";
    QTest::newRow("Left past the end") << "Left(\"abc\", 5)"
                                       << "String:abc";
    QTest::newRow("Left negative") << "Left(\"abc\", -1)"
                                   << "Error 5";
    QTest::newRow("Right") << "Right(\"abcdef\", 2)"
                           << "String:ef";
    QTest::newRow("Mid") << "Mid(\"abcdef\", 2, 3)"
                         << "String:bcd";
    QTest::newRow("Mid to the end") << "Mid(\"abcdef\", 5)"
                                    << "String:ef";
    QTest::newRow("Mid past the end") << "Mid(\"abc\", 9, 2)"
                                      << "String:";
    QTest::newRow("Mid from 0") << "Mid(\"abc\", 0, 1)"
                                << "Error 5";
    QTest::newRow("Mid of one character, the last") << "Mid(\"abc\", 3, 1)"
                                                    << "String:c";
    QTest::newRow("Mid of one character past Latin-1") << "AscW(Mid(ChrW(8364) & \"a\", 1, 1))"
                                                       << "Integer:8364";
    QTest::newRow("Mid of one character of a number") << "Mid(12345, 2, 1)"
                                                      << "String:2";
    QTest::newRow("Left and Right of one character") << "Left(\"abc\", 1) & Right(\"abc\", 1)"
                                                     << "String:ac";
    QTest::newRow("Chr(0) is a character") << "Len(Chr(0) & Chr(255))"
                                           << "Long:2";
    QTest::newRow("a one-character text grows when appended to")
        << "Chr(65) & Chr(66) & Mid(\"xyz\", 2, 1)"
        << "String:ABy";
    QTest::newRow("Trim of a text with nothing to trim") << "Trim(\"ab\") & Trim(\" a \")"
                                                         << "String:aba";
    QTest::newRow("UCase and LCase of a number") << "UCase(1E+20) & LCase(True)"
                                                 << "String:1E+20true";
    QTest::newRow("UCase and LCase change letters alone")
        << "UCase(\"az@[`{AZ 09\") & LCase(\"AZ@[`{az 09\")"
        << "String:AZ@[`{AZ 09az@[`{az 09";
    QTest::newRow("UCase and LCase of a text already so") << "UCase(\"OHM\") & LCase(\"ohm\")"
                                                          << "String:OHMohm";
    QTest::newRow("UCase and LCase of a one-character text")
        << "UCase(Chr(97)) & LCase(Mid(\"XY\", 2, 1)) & UCase(\"\")"
        << "String:Ay";
    QTest::newRow("UCase past ASCII after a letter that changes")
        << "UCase(\"a\" & ChrW(233) & ChrW(255)) = \"A\" & ChrW(201) & ChrW(376)"
        << "Boolean:True";
    QTest::newRow("LCase past ASCII before a letter that changes")
        << "LCase(ChrW(201) & \"B\") = ChrW(233) & \"b\""
        << "Boolean:True";
    QTest::newRow("UCase of a sharp s") << "UCase(\"stra\" & ChrW(223) & \"e\")"
                                        << "String:STRASSE";
    QTest::newRow("Len") << "Len(\"abc\")"
                         << "Long:3";
    QTest::newRow("Len of a number") << "Len(123)"
                                     << "Long:3";
    QTest::newRow("Trim") << "\"[\" & Trim(\"  a b  \") & \"]\""
                          << "String:[a b]";
    QTest::newRow("LTrim") << "\"[\" & LTrim(\"  a  \") & \"]\""
                           << "String:[a  ]";
    QTest::newRow("RTrim") << "\"[\" & RTrim(\"  a  \") & \"]\""
                           << "String:[  a]";
    QTest::newRow("InStr") << "InStr(\"hello\", \"l\")"
                           << "Long:3";
    QTest::newRow("InStr from a start") << "InStr(4, \"hello\", \"l\")"
                                        << "Long:4";
    QTest::newRow("InStr not found") << "InStr(\"hello\", \"z\")"
                                     << "Long:0";
    QTest::newRow("InStr ignoring case") << "InStr(1, \"HELLO\", \"l\", 1)"
                                         << "Long:3";
    QTest::newRow("InStrRev") << "InStrRev(\"hello\", \"l\")"
                              << "Long:4";
    QTest::newRow("Replace") << "Replace(\"a+b+c\", \"+\", \" + 0 +\")"
                             << "String:a + 0 +b + 0 +c";
    QTest::newRow("Replace with count") << "Replace(\"aaa\", \"a\", \"b\", 1, 2)"
                                        << "String:bba";
    QTest::newRow("Space") << "\"[\" & Space(3) & \"]\""
                           << "String:[   ]";
    QTest::newRow("Space negative") << "Space(-1)"
                                    << "Error 5";
    QTest::newRow("String of a character") << "String(3, \"xy\")"
                                           << "String:xxx";
    QTest::newRow("String of a code") << "String(2, 65)"
                                      << "String:AA";
    QTest::newRow("Chr") << "Chr(65)"
                         << "String:A";
    QTest::newRow("Chr out of range") << "Chr(300)"
                                      << "Error 5";
    QTest::newRow("Asc") << "Asc(\"A\")"
                         << "Integer:65";
    QTest::newRow("Asc of empty text") << "Asc(\"\")"
                                       << "Error 5";
    QTest::newRow("Hex") << "Hex(255)"
                         << "String:FF";
    QTest::newRow("Hex of -1 as Integer") << "Hex(-1)"
                                          << "String:FFFF";
    QTest::newRow("Hex of a Long") << "Hex(-40000)"
                                   << "String:FFFF63C0";
    QTest::newRow("Oct") << "Oct(8)"
                         << "String:10";
    QTest::newRow("IsNumeric of a number text") << "IsNumeric(\"12.5\")"
                                                << "Boolean:True";
    QTest::newRow("IsNumeric of a word") << "IsNumeric(\"abc\")"
                                         << "Boolean:False";
    QTest::newRow("IsEmpty of an unset name") << "IsEmpty(zz)"
                                              << "Boolean:True";
    QTest::newRow("IsArray") << "IsArray(Array(1))"
                             << "Boolean:True";
    QTest::newRow("UBound") << "UBound(Array(1, 2, 3))"
                            << "Long:2";
    QTest::newRow("LBound") << "LBound(Array(1, 2, 3))"
                            << "Long:0";
    QTest::newRow("UBound of an empty Array()") << "UBound(Array())"
                                                << "Long:-1";
    QTest::newRow("UBound of no array") << "UBound(5)"
                                        << "Error 13";
    QTest::newRow("Array element") << "Array(4, 5, 6)(1)"
                                   << "Integer:5";
    QTest::newRow("Split and Join") << "Join(Split(\"a,b,c\", \",\"), \"-\")"
                                    << "String:a-b-c";
    QTest::newRow("StrReverse") << "StrReverse(\"abc\")"
                                << "String:cba";
    QTest::newRow("StrComp") << "StrComp(\"a\", \"b\")"
                             << "Integer:-1";
    QTest::newRow("VarType") << "VarType(1.5)"
                             << "Integer:5";
    QTest::newRow("TypeName") << "TypeName(\"x\")"
                              << "String:String";
    QTest::newRow("Date from the host's clock")
        << "Year(Date) * 10000 + Month(Date) * 100 + Day(Date)"
        << "Long:20240305";
    QTest::newRow("Time") << "Hour(Time) & \":\" & Minute(Time) & \":\" & Second(Time)"
                          << "String:14:30:15";
    QTest::newRow("Now") << "Int(Now) = Date"
                         << "Boolean:True";
    QTest::newRow("Timer") << "Timer"
                           << "Single:52215";
    QTest::newRow("Weekday: Tuesday") << "Weekday(Date)"
                                      << "Integer:3";
    QTest::newRow("wrong number of arguments") << "Len(\"a\", \"b\")"
                                               << "Error 450";
    QTest::newRow("function needing arguments used without") << "Left"
                                                             << "Error 450";
    QTest::newRow("names ignore case") << "lEfT(\"ab\", 1) & UCASE(\"c\")"
                                       << "String:aC";
}

void TestScriptLanguage::builtins() {
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    testing::TestHost host;
    vb::ScriptEngine engine(&host);
    engine.setRandomSeed(7);
    QString actual;
    try {
        actual = describe(engine.Eval(expression));
    } catch (const vb::ScriptError& error) {
        actual = QStringLiteral("Error %1").arg(error.number());
    }
    QCOMPARE(actual, expected);
}

void TestScriptLanguage::statements_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // An If comparing a variable with a whole-number constant decides Integers and Longs by the
    // span of numbers that meet it, and every other value (a Double, a text, Empty, Null, a
    // Boolean, a Byte, a Currency) by the comparison's general rules.
    QTest::newRow("If and ElseIf comparing a variable with whole-number constants")
        << "Function Kind(v)\n"
           "If v < 2 Then\n"
           "Kind = \"lt\"\n"
           "ElseIf v = 2 Then\n"
           "Kind = \"eq\"\n"
           "ElseIf v <> 7 Then\n"
           "Kind = \"ne7\"\n"
           "Else\n"
           "Kind = \"else\"\n"
           "End If\n"
           "End Function\n"
           "s = \"\"\n"
           "For Each v In Array(1, 2, CLng(2), 3, 7, CLng(-40000), CLng(70000), 1.5, 2.5, \"1\", "
           "\"2\", \"abc\", Empty, Null, True, False, CByte(2), CCur(2))\n"
           "s = s & Kind(v) & \",\"\n"
           "Next\n"
           "Show s\n"
        << "lt,eq,eq,ne7,else,lt,ne7,lt,ne7,lt,eq,ne7,lt,else,lt,lt,eq,eq,";

    // Ifs whose branches hold one statement each (the Else one or none) run the chosen one
    // without a block: Exit Function, Exit Sub, Exit For and Exit Do from such a branch, nested
    // Ifs of one statement, single-line forms, and an If whose first branch is empty.
    QTest::newRow("If branches of one statement: exits, nesting and single-line forms")
        << "Function FirstOver(limit)\n"
           "For Each v In Array(3, 8, 12, 20)\n"
           "If v > limit Then\n"
           "FirstOver = v\n"
           "End If\n"
           "If v > limit Then\n"
           "Exit Function\n"
           "End If\n"
           "Next\n"
           "FirstOver = -1\n"
           "End Function\n"
           "Sub Report(n)\n"
           "If n < 0 Then\n"
           "Exit Sub\n"
           "ElseIf n = 0 Then\n"
           "Show \"zero\"\n"
           "Else\n"
           "Show \"n\" & n\n"
           "End If\n"
           "Show \"after \" & n\n"
           "End Sub\n"
           "Function Steps(n)\n"
           "s = \"\"\n"
           "For i = 1 To n\n"
           "If i Mod 2 = 0 Then s = s & \"e\" Else s = s & \"o\"\n"
           "If i = 4 Then Exit For\n"
           "Next\n"
           "Do\n"
           "k = k + 1\n"
           "If k >= 3 Then\n"
           "Exit Do\n"
           "End If\n"
           "Loop\n"
           "Steps = s & k & i\n"
           "End Function\n"
           "Function Grade(x)\n"
           "If x >= 50 Then\n"
           "If x >= 80 Then\n"
           "Grade = \"A\"\n"
           "ElseIf x >= 65 Then\n"
           "Grade = \"B\"\n"
           "Else\n"
           "Grade = \"C\"\n"
           "End If\n"
           "Else\n"
           "If x < 0 Then Grade = \"?\" Else Grade = \"F\"\n"
           "End If\n"
           "End Function\n"
           "Show FirstOver(10) & \" \" & FirstOver(30)\n"
           "Report -1\n"
           "Report 0\n"
           "Report 5\n"
           "Show Steps(9) & \" \" & Steps(2)\n"
           "Show Grade(90) & Grade(70) & Grade(55) & Grade(10) & Grade(-1)\n"
           "If Grade(1) = \"F\" Then\n"
           "ElseIf True Then\n"
           "Show \"not here\"\n"
           "End If\n"
           "If 1 > 2 Then Show \"no\"\n"
           "n = 0\n"
           "Do While n < 5\n"
           "If n = 3 Then Exit Do Else n = n + 1\n"
           "Loop\n"
           "Show \"end \" & n\n"
        << "12 -1|zero|after 0|n5|after 5|oeoe34 oe33|ABCF?|end 3";
    QTest::newRow("For with Step") << "For i = 10 To 1 Step -3: Show i: Next"
                                   << "10|7|4|1";
    QTest::newRow("For that never starts") << "For i = 5 To 1: Show i: Next: Show \"end \" & i"
                                           << "end 5";
    QTest::newRow("For counter after the loop") << "For i = 1 To 3: Next i: Show i"
                                                << "4";
    // An Integer counter stays an Integer while it can, then a Long, whichever way it counts;
    // a counter the body changes is stepped by the operator's rules.
    QTest::newRow("For counters across the Integer range")
        << "For i = 32766 To 32768: Show TypeName(i) & i: Next\nShow TypeName(i) & i\n"
           "For i = -32767 To -32769 Step -1: Show TypeName(i): Next\nShow TypeName(i) & i\n"
           "For i = 1 To 3 Step CLng(1): Show TypeName(i): Next\n"
           "For i = 1 To 2: i = CLng(i): Show TypeName(i): Next\n"
           "For i = 1 To 4: If i = 2 Then i = 2.5\nShow TypeName(i) & i: Next"
        << "Integer32766|Integer32767|Long32768|Long32769|Integer|Integer|Long|Long-32770|Integer|"
           "Long|Long|Long|Long|Integer1|Double2.5|Double3.5";
    QTest::newRow("For with fractional step") << "For x = 0 To 1 Step 0.25: Show x: Next"
                                              << "0|0.25|0.5|0.75|1";
    // A whole-number counter stops at the whole part of a fractional bound, rounded in the
    // direction of counting.
    QTest::newRow("For counters and fractional or huge bounds")
        << "For i = 1 To 2.5: Show i: Next\nFor i = 3 To 1.5 Step -1: Show i: Next\n"
           "For i = -3 To -1.5: Show i: Next\nFor i = 1 To 1E20: If i = 3 Then Exit For\nNext\n"
           "Show i"
        << "1|2|3|2|-3|-2|3";
    QTest::newRow("For counter made fractional in the body")
        << "For i = 1 To 3: i = i + 0.5: Show i: Next: Show i"
        << "1.5|3|4";
    QTest::newRow("For counter widens from Integer to Long")
        << "For i = 32766 To 32768: Show TypeName(i): Next"
        << "Integer|Integer|Long";
    QTest::newRow("Long For counters stepped past the Long range and made Doubles in the body")
        << "For i = 2147483645 To 2147483647 Step 2: Show i & TypeName(i): Next: Show i & "
           "TypeName(i)\nFor i = -2147483647 To -2147483648 Step -1: Show TypeName(i): Next: Show "
           "i & TypeName(i)\nFor i = 40000 To 40002: If i = 40001 Then i = i + 0.5\nShow i: Next"
        << "2147483645Long|2147483647Long|2147483649Double|Long|Long|-2147483649Double|40000|"
           "40001.5";
    // A For counter stepped pass after pass as a Long or an Integer: the value after the loop,
    // counting down, an Integer becoming a Long, a body that moves the counter past the bound or
    // gives it an Integer, a Double or a text, Exit For and Exit Function inside the loop, and a
    // Long counter stepped past the Long range.
    QTest::newRow("For counters stepped as whole numbers pass after pass")
        << "Function Main()\n"
           "s = \"\"\n"
           "For i = 40000 To 40003: Next: s = s & TypeName(i) & i\n"
           "For i = 32765 To 32775 Step 4: s = s & \" \" & TypeName(i) & i: Next: s = s & \" \" & "
           "TypeName(i) & i\n"
           "For i = 40010 To 40000 Step -3: s = s & \" \" & i: Next: s = s & \" \" & TypeName(i) & "
           "i\n"
           "For i = 1 To 20: i = i + 4: s = s & \" \" & i: Next: s = s & \" \" & i\n"
           "For i = 40000 To 40020: If i = 40002 Then i = 7\n"
           "s = s & \" \" & TypeName(i) & i\n"
           "If i = 9 Then i = 40018.5\n"
           "If i > 40019 Then Exit For\n"
           "Next: s = s & \" \" & TypeName(i) & i\n"
           "For i = 50000 To 50009 Step 3: If i = 50003 Then i = \"50005\"\n"
           "s = s & \" \" & TypeName(i) & i: Next: s = s & \" \" & TypeName(i) & i\n"
           "For i = 100 To 110: If i = 102 Then i = CLng(32766)\n"
           "s = s & \" \" & TypeName(i) & i: Next: s = s & \" \" & TypeName(i) & i\n"
           "For i = 2147483640 To 2147483647 Step 5: s = s & \" \" & TypeName(i) & i: Next: s = s "
           "& \" \" & TypeName(i) & i\n"
           "For i = 1 To 9: If i = 4 Then Exit For\n"
           "Next: s = s & \" x\" & TypeName(i) & i\n"
           "Main = s\n"
           "End Function\n"
           "Function Find(limit)\n"
           "For k = 40000 To limit\n"
           "If k Mod 7 = 0 Then Find = k: Exit Function\n"
           "Next\n"
           "Find = -1\n"
           "End Function\n"
           "Show Main()\n"
           "Show Find(40100) & \" \" & Find(40004)\n"
        << "Long40004 Integer32765 Long32769 Long32773 Long32777 40010 40007 40004 40001 Long39998 "
           "5 10 15 20 21 Long40000 Long40001 Integer7 Integer8 Integer9 Double40019.5 "
           "Double40019.5 Long50000 String50005 Double50008 Double50011 Integer100 Integer101 "
           "Long32766 Long32767 Long2147483640 Long2147483645 Double2147483650 xInteger4|40005 -1";
    // Counters stepped in place up to the edge of their type or of the bound, counting either
    // way: an Integer or a Long reaching its last value, a Long going on as a Double within the
    // bound, a Long or a fractional step, a bound the body changes (not read again), a counter
    // the body makes a text or a Double, Exit For, an undeclared local and a global counter.
    QTest::newRow("For counters stepped in place to the edges of their types and bounds")
        << "Dim g\n"
           "Function Edges()\n"
           "Dim n, s\n"
           "s = \"\"\n"
           "For n = 32760 To 32767 Step 3: s = s & \" \" & TypeName(n) & n: Next: s = s & \" \" & "
           "TypeName(n) & n\n"
           "For n = -32762 To -32768 Step -3: s = s & \" \" & TypeName(n) & n: Next: s = s & \" \" "
           "& TypeName(n) & n\n"
           "For n = 32766 To 32767: Next: s = s & \" \" & TypeName(n) & n\n"
           "For n = 32766 To 32769: s = s & \" \" & TypeName(n) & n: Next: s = s & \" \" & "
           "TypeName(n) & n\n"
           "For n = -32767 To -32770 Step -2: s = s & \" \" & TypeName(n) & n: Next: s = s & \" \" "
           "& TypeName(n) & n\n"
           "For n = 2147483646 To 2147483647: Next: s = s & \" \" & TypeName(n) & n\n"
           "For n = -2147483647 To -2147483648 Step -1: Next: s = s & \" \" & TypeName(n) & n\n"
           "For n = 2147483646 To 2147483649: s = s & \" \" & TypeName(n) & n: Next: s = s & \" \" "
           "& TypeName(n) & n\n"
           "For n = 1 To 2 Step CLng(1): Next: s = s & \" \" & TypeName(n) & n\n"
           "For n = 40000 To 40001 Step 0.5: s = s & \" \" & n: Next: s = s & \" \" & TypeName(n) "
           "& n\n"
           "For n = 40000 To 39990 Step -4: s = s & \" \" & n: Next: s = s & \" \" & TypeName(n) & "
           "n\n"
           "lim = 40003\n"
           "For n = 40000 To lim: lim = 40001: s = s & \" \" & n: Next: s = s & \" \" & n & \" \" "
           "& lim\n"
           "For n = 40000 To 40005: If n = 40002 Then n = \"x\"\n"
           "s = s & \" \" & TypeName(n)\n"
           "If TypeName(n) = \"String\" Then n = 40004\n"
           "Next: s = s & \" \" & TypeName(n) & n\n"
           "For n = 40000 To 40010: If n = 40002 Then n = 40008.25\n"
           "s = s & \" \" & n: Next: s = s & \" \" & TypeName(n) & n\n"
           "For n = 40000 To 40010: If n = 40003 Then Exit For\n"
           "Next: s = s & \" \" & TypeName(n) & n\n"
           "Edges = s\n"
           "End Function\n"
           "Function Undeclared()\n"
           "s = \"\"\n"
           "For k = 40000 To 40003: s = s & \" \" & k: Next: s = s & \" \" & TypeName(k) & k\n"
           "For k = 5 To 1 Step -2: s = s & \" \" & k: Next: s = s & \" \" & TypeName(k) & k\n"
           "Undeclared = s\n"
           "End Function\n"
           "Sub CountGlobal()\n"
           "For g = 39999 To 40002: Next\n"
           "End Sub\n"
           "Sub Report()\n"
           "CountGlobal\n"
           "Show Edges() & \" |\" & Undeclared() & \" | \" & TypeName(g) & g\n"
           "End Sub\n"
           "Report\n"
        << " Integer32760 Integer32763 Integer32766 Long32769 Integer-32762 Integer-32765 "
           "Integer-32768 Long-32771 Long32768 Integer32766 Integer32767 Long32768 Long32769 "
           "Long32770 Integer-32767 Long-32769 Long-32771 Double2147483648 Double-2147483649 "
           "Long2147483646 Long2147483647 Double2147483648 Double2147483649 Double2147483650 Long3 "
           "40000 40000.5 40001 Double40001.5 40000 39996 39992 Long39988 40000 40001 40002 40003 "
           "40004 40001 Long Long String Long Long40006 40000 40001 40008.25 40009.25 "
           "Double40010.25 Long40003 | 40000 40001 40002 40003 Long40004 5 3 1 Integer-1 | "
           "Long40003";
    QTest::newRow("Exit For") << "For i = 1 To 10\nIf i = 3 Then Exit For\nShow i\nNext"
                              << "1|2";
    QTest::newRow("nested For") << "For i = 1 To 2\nFor j = 1 To 2\nShow i & j\nNext\nNext"
                                << "11|12|21|22";
    QTest::newRow("For Each") << "For Each v In Array(\"a\", 2, True): Show v: Next"
                              << "a|2|True";
    QTest::newRow("Do While") << "n = 0\nDo While n < 3\nn = n + 1\nLoop\nShow n"
                              << "3";
    QTest::newRow("Do Until") << "n = 0\nDo Until n = 24\nn = n + 2\nLoop\nShow n"
                              << "24";
    QTest::newRow("Do ... Loop While runs once") << "n = 5\nDo\nShow n\nLoop While n < 3"
                                                 << "5";
    QTest::newRow("Do ... Loop Until") << "n = 0\nDo\nn = n + 1\nLoop Until n >= 3\nShow n"
                                       << "3";
    QTest::newRow("Exit Do") << "Do\nn = n + 1\nIf n = 4 Then Exit Do\nLoop\nShow n"
                             << "4";
    QTest::newRow("While Wend") << "n = 1\nWhile n < 100\nn = n * 3\nWend\nShow n"
                                << "243";
    QTest::newRow("block If ElseIf Else") << "For n = 1 To 3\nIf n = 1 Then\nShow \"one\"\nElseIf "
                                             "n = 2 Then\nShow \"two\"\nElse\nShow "
                                             "\"many\"\nEnd If\nNext"
                                          << "one|two|many";
    QTest::newRow("single-line If with Else")
        << "a = 4: b = 5\nIf a >= b Then Show \"ge\" Else Show \"lt\""
        << "lt";
    QTest::newRow("single-line If with several statements")
        << "If 1 = 1 Then Show \"a\": Show \"b\""
        << "a|b";
    QTest::newRow("texts compared as conditions and as values, by code unit and length")
        << "Sub Main()\nc = \"e\": t = \"ab\"\n"
           "If c = \"e\" Then Show \"1\"\nIf c <> \"E\" Then Show \"2\"\n"
           "If t = \"abc\" Then Show \"3\"\nIf t < \"abc\" Then Show \"4\"\n"
           "If t > \"aB\" Then Show \"5\"\nIf t <= \"a\" Then Show \"6\"\n"
           "Show (c = \"e\") & (t = \"ab\") & (t <> \"ba\") & (c >= \"f\")\nEnd Sub\nMain"
        << "1|2|4|5|TrueTrueTrueFalse";
    QTest::newRow(
        "conditions of And and Or of comparisons: every operand worked out in order, Null as False")
        << "Function F(v)\nShow \"F\" & v\nF = v\nEnd Function\nSub Main()\nn = Null\n"
           "For Each p In Array(1, 2, 3)\nIf F(p) > 1 And F(p) < 3 Then Show \"in \" & p\n"
           "If F(p) < 2 Or F(p) > 2 Then Show \"out \" & p\nNext\n"
           "If n > 1 And 2 > 1 Then Show \"a\" Else Show \"b\"\n"
           "If n > 1 Or 2 > 1 Then Show \"c\"\n"
           "If n > 1 Or 1 > 2 Then Show \"d\" Else Show \"e\"\n"
           "If 1 < n And n < 2 Or 3 > 2 And (n = 1 Or 4 > 3) Then Show \"f\"\nx = 5\n"
           "Do While x > 0 And x <> 3\nx = x - 1\nLoop\n"
           "Show x & \" \" & TypeName(x > 1 And n > 1) & TypeName(x > 1 Or n > 1) & (x > 1 And x < "
           "9)\n"
           "If x > 9 And 1 / (x - 3) > 0 Then Show \"g\"\nEnd Sub\nMain"
        << "F1|F1|F1|F1|out 1|F2|F2|in 2|F2|F2|F3|F3|F3|F3|out 3|b|c|e|f|3 NullBooleanTrue|Error "
           "11 at 20";
    QTest::newRow("Select Case lists, ranges, Is, Else")
        << "For n = 1 To 5\nSelect Case n\nCase 1, 2\nShow \"low\"\nCase 3 To 4\nShow "
           "\"mid\"\nCase Is "
           "> 4\nShow \"high\"\nCase Else\nShow \"none\"\nEnd Select\nNext"
        << "low|low|mid|mid|high";
    // Whole-number cases against subjects of every kind, in a procedure: reversed ranges match
    // nothing, Doubles and texts are ordered by the general rules, Null matches no case.
    QTest::newRow("Select Case of whole numbers against subjects of every kind")
        << "Sub Main()\nFor Each n In Array(-1, 0, 1, 2, 3, 4, 5, 6, 7, 2.5, \"4\", Null, "
           "40000, CByte(3))\nSelect Case n\nCase 7 To 0\nShow \"x\"\nCase 0, 1\nShow \"a\"\n"
           "Case 2 To 3\nShow \"b\"\nCase Is < 0\nShow \"c\"\nCase Is <= 4\nShow \"d\"\n"
           "Case Is = 5\nShow \"e\"\nCase Is > 39999\nShow \"f\"\nCase Is <> 6\nShow \"g\"\n"
           "Case Else\nShow \"h\"\nEnd Select\nNext\nEnd Sub\nMain"
        << "c|a|a|b|b|d|e|h|g|b|d|h|f|b";
    QTest::newRow("Select Case of an input-box text against numbers")
        << "i = \"2\"\nSelect Case i\nCase 1\nShow \"one\"\nCase 2\nShow \"two\"\nEnd Select"
        << "two";
    // Whole numbers of either width ordered by value, at the ends of their ranges.
    QTest::newRow("Select Case of Integers and Longs at the ends of their ranges")
        << "For Each n In Array(-32768, 32767, CLng(-2147483647) - 1, 2147483647, 40000)\n"
           "Select Case n\nCase -2147483647 - 1\nShow \"min\"\nCase -32768 To 32767\n"
           "Show \"int\"\nCase Is >= 2147483647\nShow \"max\"\nCase Else\nShow \"long\"\n"
           "End Select\nNext"
        << "int|int|min|max|long";
    // A subject of whole-number arithmetic against whole-number cases: the first case that
    // holds wins, Is <> is every number but one, a subject past the Integer range is a Long,
    // the subject is worked out once, and an error in it ends the Select.
    QTest::newRow("Select Case of whole-number arithmetic")
        << "Dim calls\nFunction Counted(n)\ncalls = calls + 1\nCounted = n\nEnd Function\n"
           "Sub Main()\nFor i = 1 To 9\nSelect Case (i * 3) Mod 7\nCase 1 To 3, 0\n"
           "s = s & \"a\"\nCase 2\ns = s & \"x\"\nCase Is <> 5\ns = s & \"b\"\nCase Else\n"
           "s = s & \"c\"\nEnd Select\nNext\nSelect Case Counted(32767) + 1\nCase Is < 32768\n"
           "s = s & \" low\"\nCase 32768\ns = s & \" \" & calls\nEnd Select\nz = 0\n"
           "On Error Resume Next\nSelect Case i Mod z\nCase 0\ns = s & \" zero\"\nCase Else\n"
           "s = s & \" else\"\nEnd Select\nShow s & \" \" & Err.Number\nEnd Sub\nMain"
        << "abacabaab 1 11";
    QTest::newRow("Integer against Long") << "Show (32767 < 32768) & (-32768 > -32769) & "
                                             "(CInt(5) = CLng(5)) & (2147483647 > -1)"
                                          << "TrueTrueTrueTrue";
    QTest::newRow("Select Case Else")
        << "Select Case \"x\"\nCase \"y\"\nShow 1\nCase Else\nShow 2\nEnd Select"
        << "2";
    // Characters and parts of texts tested against text constants where they lie: lists,
    // ranges and Is in the order written, the empty part past the end, a part of a number
    // (made by the call), a Case of a variable, and Null, which no Case matches.
    QTest::newRow("Select Case of parts of texts")
        << "t = \"aZ b-9\"\nFor i = 1 To 7\nSelect Case Mid(t, i, 1)\nCase \"a\", \"e\"\n"
           "s = s & \"v\"\nCase \"\"\ns = s & \"end\"\nCase \"A\" To \"Z\"\ns = s & \"U\"\n"
           "Case Is < \"0\"\ns = s & \"_\"\nCase Else\ns = s & \"?\"\nEnd Select\nNext\nShow s\n"
           "n = 12345\nSelect Case Mid(n, 2, 2)\nCase \"23\"\nShow \"number\"\nEnd Select\n"
           "w = \"volt\"\nc = \"vo\"\nSelect Case Left(w, 2)\nCase c\nShow \"variable\"\n"
           "End Select\nSelect Case Right(w, 9)\nCase \"a\" To \"w\"\nShow \"range\"\nEnd Select\n"
           "Select Case Null\nCase \"\"\nShow \"null\"\nCase Else\nShow \"else\"\nEnd Select"
        << "vU_?_?end|number|variable|range|else";
    QTest::newRow("comparisons of parts of texts with text constants")
        << "t = \"abc\"\nu = \"  x \"\nShow (Mid(t, 2, 1) = \"b\") & (Left(t, 2) < \"ac\") & "
           "(Right(t, 0) = \"\") & (Mid(t, 9) = \"\") & (Trim(u) <> \"x\") & (Mid(t, 2) >= \"bc\") "
           "& (Left(t, 9) > \"abc\") & (LTrim(u) = \"x \") & (Len(RTrim(u)) = 3)\n"
           "If Mid(t, 0, 1) = \"a\" Then Show \"never\""
        << "TrueTrueTrueTrueFalseTrueFalseTrueTrue|Error 5 at 4";
    // Texts ordered code unit by code unit, read where they are stored: a difference past the
    // first eight characters, a text that begins another, capitals before small letters, equal
    // long texts, the empty text, and a unit past the surrogates above a surrogate pair.
    QTest::newRow("texts ordered by their code units")
        << "Sub Main()\nDim w(5)\nw(0) = \"abcdefghij\": w(1) = \"abcdefghik\": w(2) = \"ab\"\n"
           "w(3) = \"abc\": w(4) = \"B\": w(5) = \"a\"\na = \"abcdefghijklm\": b = a & \"\"\n"
           "For i = 0 To 4\nIf w(i) < w(i + 1) Then s = s & \"<\" Else s = s & \">=\"\nNext\n"
           "Show s & (a <= b) & (a < b) & (a >= b) & (w(0) > w(1)) & (w(3) > w(2))\n"
           "e = \"\": x = ChrW(65535): y = ChrW(55296) & ChrW(56320)\n"
           "Show (e < w(5)) & (w(5) > e) & (x > y) & (e <= e) & (e & \"a\" >= w(5))\nEnd Sub\nMain"
        << "<>=<>=<TrueFalseTrueFalseTrue|TrueTrueTrueTrueTrue";
    // Texts copied between elements and variables stay apart: changing the one copied from,
    // or the copy, leaves the other as it was, and a text copied over itself stays.
    QTest::newRow("copied texts stay apart")
        << "Sub Main()\nDim a(3)\na(0) = \"x\" & \"y\": a(1) = a(0): a(0) = a(0) & \"z\"\n"
           "w = a(1): a(1) = \"q\": a(2) = w: a(2) = a(2): a(3) = a(2): w = w & \"!\"\n"
           "v = w: w = v: v = v & \"?\"\n"
           "Show a(0) & \" \" & a(1) & \" \" & a(2) & \" \" & a(3) & \" \" & w & \" \" & v\n"
           "End Sub\nMain"
        << "xyz q xy xy xy! xy!?";
    // One character taken from a text into a variable that held a longer text, a copy of it,
    // a character past Latin-1, or a number: the variable holds the character alone and the
    // copies keep what they held.
    QTest::newRow("one character taken into a variable")
        << "Sub Main()\nt = \"ab\" & ChrW(8364)\nc = \"long\" & \" text\": d = c\n"
           "For i = 1 To 3\nc = Mid(t, i, 1): s = s & c & Len(c)\nNext\n"
           "e = c: c = Mid(t, 1, 1): f = c: c = Left(t, 2)\n"
           "Show s & \" \" & d & \" \" & e & \" \" & f & \" \" & c & \" \" & AscW(e)\n"
           "c = 5: c = Mid(t, 2, 1): Show c & TypeName(c)\nEnd Sub\nMain"
        << "a1b1\u20AC1 long text \u20AC a ab 8364|bString";
    // Mid, Left, Right and Trim of a text made for the call (a concatenation, UCase): the
    // part as the call gives it, Null passed through, a number made into its text, a single
    // letter's case changed, and a count the call refuses (error 5) raised after the text was
    // made.
    QTest::newRow("cuts of texts made for them")
        << "n = 7\na = \"ab\"\nShow Right(\"000\" & n, 3) & \" \" & Left(a & \"cd\", 3) & \" \" & "
           "Mid(a & \"yz\", 2, 2) & \" \" & Mid(a & \"yz\", 9) & \"|\" & Trim(\" \" & a & \"  \") "
           "& "
           "\"|\" & Left(UCase(a), 1) & Mid(12 & 34, 2) & IsNull(Left(Null & Null, 1)) & "
           "Right(a & \"\", 5) & UCase(Mid(a, 2, 1)) & LCase(UCase(Left(a, 1)))\n"
           "Show Left(\"x\" & a, -1)"
        << "007 abc by |ab|A234TrueabBa|Error 5 at 4";
    // The text functions given a part of a procedure's own text (Mid(u, 2), Left(u, 8),
    // Trim(t)) read it where it lies and answer as for the part made first: case changes in
    // and out of a concatenation, lengths, searches, codes, comparisons and reversals.
    QTest::newRow("text functions of parts of texts")
        << "Sub Main()\nt = \"  Hello World  \"\nu = Trim(t)\n"
           "Show UCase(Left(u, 1)) & LCase(Mid(u, 2)) & \"|\" & UCase(Trim(t)) & LCase(Right(u, "
           "5))\nShow Len(Mid(u, 3)) & \" \" & InStr(Mid(u, 2), \"o\") & \" \" & "
           "InStr(5, Mid(u, 2), \"o\") & \" \" & InStrRev(Left(u, 8), \"o\") & \" \" & "
           "Asc(Mid(u, 7, 1)) & \" \" & StrComp(Left(u, 5), Mid(u, 7, 5)) & \" \" & "
           "StrComp(LCase(Left(u, 1)), Mid(u, 9, 1), 1)\nShow StrReverse(Mid(u, 7)) & "
           "Replace(Mid(u, 2), \"l\", \"L\") & Left(Mid(u, 2), 3) & Mid(Trim(t), 2, 3)\n"
           "a = Array(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, "
           "21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, Mid(u, 7), Left(u, 5))\n"
           "Show a(33) & a(34) & UBound(a)\nShow Asc(Mid(u, 12))\nEnd Sub\nMain"
        << "Hello world|HELLO WORLDworld|9 4 7 8 87 -1 -1|"
           "dlroWeLLo WorLdellell|WorldHello34|Error 5 at 9";
    // A case change in a concatenation: letters past ASCII by the full mapping (a sharp s
    // becomes two letters), numbers by their text, and a part cut from a text that a later
    // argument changes taken before that change.
    QTest::newRow("case changes of parts of texts in concatenations")
        << "Function Changed(x)\nx = \"zzz\"\nChanged = \"b\"\nEnd Function\nSub Main()\n"
           "w = \"_stra\" & ChrW(223) & \"e\"\nn = 12.5\nShow \"<\" & UCase(Mid(w, 2)) & \">\" "
           "& LCase(Left(\"X\" & ChrW(201), 2)) = \"<STRASSE>x\" & ChrW(233)\n"
           "Show UCase(Left(n, 3)) & \"|\" & LCase(Mid(w, 9)) & \"|\"\nt = \"abcb\"\n"
           "Show InStr(Mid(t, 2), Changed(t)) & t\nEnd Sub\nMain"
        << "True|12.|||1zzz";
    // A part assigned to the variable it was cut from, or to one holding a text another
    // variable shares: the other keeps its text.
    QTest::newRow("assigning parts of texts")
        << "a = \"hello world\"\nb = a\na = Left(a, 5)\nShow a & \"/\" & b\na = Mid(a, 2)\n"
           "Show a\nc = Mid(b, 7, 1)\nd = c\nc = Mid(b, 8, 1)\nShow c & d\nu = \"xyz123\"\n"
           "a = Mid(u, 1, 5)\nShow a & Len(a)\na = Right(a, 0)\nShow \"[\" & a & \"]\"\n"
           "a = Left(b, -1)"
        << "hello/hello world|ello|ow|xyz125|[]|Error 5 at 16";
    // Replace and Split read their texts where they lie (a variable, a constant, a part cut
    // from a text, a number's text): a text with nothing replaced is the same text and stays
    // apart from the variable it came from; a start past the first character, a count, a
    // comparison ignoring case, empty and Null arguments, empty parts and a limit.
    QTest::newRow("Replace and Split of texts where they lie")
        << "t = \"one two two three\"\nu = Replace(t, \"zz\", \"y\")\nu = u & \"!\"\n"
           "Show t & \"/\" & u\nShow Replace(t, \"two\", \"2\", 6) & \"/\" & "
           "Replace(t, \"TWO\", \"2\", 1, 1, 1) & \"/\" & Replace(t, \"two\", \"2\", 1, 0)\n"
           "Show \"[\" & Replace(t, \"\", \"x\") & \"][\" & Replace(t, \"e\", \"E\", 30) & \"][\" "
           "& "
           "Replace(t, \"q\", \"E\", 9) & \"]\"\nShow Replace(12321, 2, \"x\") & \"/\" & "
           "Replace(Mid(t, 5, 7), \"w\", \"W\") & \"/\" & IsNull(Replace(t, Null, \"a\"))\n"
           "Show Replace(Mid(t, 5), Mid(t, 6, 1), Left(t, 1), 2)\np = Split(Mid(t, 5), \" \")\n"
           "Show UBound(p) & \":\" & Join(p, \"/\")\np = Split(\",a,,b\", \",\")\n"
           "Show UBound(p) & \":\" & Join(p, \"/\") & \":\" & Len(p(0))\n"
           "p = Split(\"aXbxc\", \"x\", -1, 1)\nShow UBound(p) & \":\" & Join(p, \"/\")\n"
           "p = Split(\"a--b--c--d\", \"--\", 3)\nShow UBound(p) & \":\" & Join(p, \"/\")\n"
           "Show UBound(Split(\"\")) & \":\" & UBound(Split(\"abc\", \"\")) & \":\" & "
           "UBound(Split(1.5, \".\")) & \":\" & IsNull(Split(Null))\n"
           "Show UBound(Split(Left(t, 3))) & Split(Left(t, 3))(0)\nShow Split(\"a\", Null)"
        << "one two two three/one two two three!|wo 2 three/one 2 two three/one two two three|"
           "[one two two three][][two three]|1x3x1/tWo tWo/True|oo too three|2:two/two/three|"
           "3:/a//b:0|2:a/b/c|2:a/b/c--d|-1:0:1:True|0one|Error 94 at 19";
    // Conditions comparing whole numbers worked without making values (the length of a text,
    // products, remainders) with the general rules wherever those decide: Null and Empty
    // operands, a product past the Long range, Integer products past the Integer range,
    // Doubles and texts beside whole numbers, and a division by zero.
    QTest::newRow("conditions comparing worked whole numbers")
        << "r = \"\"\nFor Each w In Array(\"ab\", \"\", Null, \"abcd\", 12, Empty)\n"
           "If Len(w) > 1 Then r = r & \"L\" Else r = r & \"s\"\n"
           "If Len(w) = Len(\"abcd\") Then r = r & \"=\"\nNext\nShow r\na = 50000\n"
           "If a * a > 2000000000 Then Show \"big\" Else Show \"small\"\nx = CInt(200)\n"
           "If x * x = 40000 Then Show \"Integer\" Else Show \"no\"\nr = \"\"\n"
           "For Each v In Array(2.5, 3, 1.5, 4, Null, Empty, \"3\", CLng(3))\n"
           "If v * 2 > 5 Then r = r & \"T\" Else r = r & \"F\"\n"
           "If v Mod 3 = 0 Then r = r & \"0\" Else r = r & \"-\"\nNext\nShow r\nn = 0\n"
           "For i = 1 To 30\nIf i * i Mod 7 = (2 * i + 1) Mod 7 Then n = n + i\nNext\nShow n\n"
           "If (a Mod 0) = 1 Then Show \"never\""
        << "LssL=Ls|big|Integer|F-T0F-T-F-F0T0T0|120|Error 11 at 22";
    // A concatenation of pieces read without evaluating, itself read where it was built (cut,
    // measured, compared, tested by Select Case, assigned), answers as the text made: Null
    // pieces, numbers, Booleans and Doubles, a variable assigned the joined text keeping it when
    // a piece's variable changes, texts longer than a short one, nested concatenations, texts
    // longer than the room kept, a piece that must be evaluated once (a call), and the errors
    // of an array piece, CStr of Null and Chr past its range.
    QTest::newRow("concatenations read where they are built")
        << "Dim calls\nFunction Counted()\ncalls = calls + 1\nCounted = calls\nEnd Function\n"
           "r = \"\"\nFor n = 1 To 12 Step 5\n"
           "r = r & Right(\"000\" & (n * 7), 3) & \",\" & Len(n & \"ab\") & \";\"\nNext\nShow r\n"
           "a = \"x\"\nb = \"y\"\nz = Null\nIf a & b = \"xy\" Then Show \"compared\"\n"
           "Show IsNull(Right(z & z, 1)) & IsNull(Len(z & z)) & Len(a & z) & "
           "Right(a & 2.5 & True, 5)\nSelect Case a & b\nCase \"yx\": Show \"no\"\n"
           "Case \"xy\": Show \"selected\"\nEnd Select\nx = a & b\na = \"changed\"\nShow x & a\n"
           "For i = 1 To 3\nx = String(i * 30, \"q\") & i\nShow Len(x) & Right(x, 2)\nNext\n"
           "calls = 0\nShow Right(\"0\" & Counted(), 1) & Right(\"0\" & Counted(), 1) & calls\n"
           "Show Len((\"a\" & b) & (\"c\" & (b & a))) & Mid((\"a\" & b) & (\"c\" & (b & a)), 2, "
           "3)\n"
           "big = String(3000, \"b\")\nFor i = 1 To 2\nShow Len(big & big & i) & Right(big & i, "
           "2)\n"
           "Next\nOn Error Resume Next\nw = Array(1)\nn = Len(\"a\" & w)\nShow Err.Number\n"
           "Err.Clear\nn = Right(\"0\" & CStr(Null), 1)\nShow Err.Number\nErr.Clear\nn = 300\n"
           "n = Len(\"a\" & Chr(n))\nShow Err.Number"
        << "007,3;042,3;077,4;|compared|TrueTrue15True|selected|xychanged|31q1|61q2|91q3|122|"
           "11ycy|6001b1|6001b2|13|94|5";
    // A text built afresh on each pass by appends, another variable keeping the text of the
    // pass before (or a part of it, which the new text starts from).
    QTest::newRow("texts built afresh on each pass")
        << "line = \"\"\nFor r = 1 To 4\nprev = line\nline = Left(prev, 1)\n"
           "For c = 1 To r * 2\nline = line & c & \",\"\nNext\nShow prev & \"/\" & line\nNext"
        << "/1,2,|1,2,/11,2,3,4,|11,2,3,4,/11,2,3,4,5,6,|11,2,3,4,5,6,/11,2,3,4,5,6,7,8,";
    QTest::newRow("Const") << "Const MAXCOUNT = 3\nFor j = 1 To MAXCOUNT: Show j: Next"
                           << "1|2|3";
    QTest::newRow("Const cannot be assigned") << "Const c = 1\nc = 2"
                                              << "Error 501 at 2";
    QTest::newRow("Dim of an array and its bounds")
        << "Dim a(25)\nShow UBound(a)\na(25) = 1\nShow a(25)"
        << "25|1";
    QTest::newRow("index past the end") << "Dim a(2)\na(3) = 1"
                                        << "Error 9 at 2";
    QTest::newRow("two dimensions") << "Dim m(2, 3)\nm(2, 3) = 7\nShow m(2, 3) & UBound(m, 2)"
                                    << "73";
    // A procedure's own table read and written at whole-number indexes, at indexes that are
    // texts or Doubles, through a by-reference parameter, after a copy, and past its ends.
    QTest::newRow("a procedure's table at its indexes")
        << "Sub Put(a)\na(1, 1) = \"r\"\nEnd Sub\nSub Main()\nDim t(2, 3)\n"
           "For i = 0 To 2\nFor j = 0 To 3\nt(i, j) = i * 10 + j\nNext\nNext\n"
           "Show t(2, 3) & \" \" & t(1, 2) & \" \" & t(0, 3)\nk = 1\nShow t(k + 1, k)\n"
           "t(k, k + 2) = \"x\"\ns = \"2\"\nShow t(1, 3) & t(s, 1) & t(1.6, 0)\n"
           "u = t\nu(0, 0) = 5\nShow t(0, 0) & u(0, 0)\nPut t\nShow t(1, 1)\n"
           "t(2, 4) = 1\nEnd Sub\nMain"
        << "23 12 3|21|x2120|05|r|Error 9 at 22";
    QTest::newRow("a procedure's array read with the wrong number of indexes")
        << "Sub Main()\nDim v(3)\ni = 1\nShow v(i, i)\nEnd Sub\nMain"
        << "Error 9 at 4";
    // A procedure's table read where it is stored, t(i, j) and t(i + 1, j - 1), gives what
    // the general indexing gives: the elements' own types, indexes of other types converted,
    // errors for indexes past the ends or the Long range and for a table that is no longer one.
    QTest::newRow("a procedure's table read in place: sums, offsets, indexes of other types")
        << "Sub Main()\nDim t(2, 3)\nFor i = 0 To 2\nFor j = 0 To 3\nt(i, j) = i * 10 + j\n"
           "Next\nNext\ntotal = 0\nFor i = 0 To 2\nFor j = 0 To 3\ntotal = total + t(i, j)\n"
           "Next\nNext\nShow TypeName(total) & total\ni = 1: j = 2\n"
           "Show t(i, j) * 2 & \" \" & (t(i + 1, j - 1) - t(i, j)) & \" \" & (t(i, j) > t(i - 1, j "
           "+ 1))\n"
           "x = 1.6: s = \"2\": e = Empty\n"
           "Show t(x, s) & \" \" & t(e, e) & \" \" & t(i, CByte(3)) & \" \" & t(s - 1, x)\n"
           "t(1, 1) = 2.5: t(1, 0) = \"ab\"\n"
           "Show TypeName(t(i, 1) + t(i, j - 1)) & \" \" & t(i, j - 2) & t(i, j - 1)\n"
           "total = 2147483647\ntotal = total + t(i, 0 + 0)\nEnd Sub\nMain"
        << "Integer138|24 9 True|22 0 13 12|Double ab2.5|Error 13 at 22";
    QTest::newRow("a procedure's table read in place past its ends")
        << "Sub Main()\nDim t(2, 3)\ni = 1: j = 3\nt(i, j) = 5\ntotal = 1\n"
           "total = total + t(i, j)\nShow total\ntotal = total + t(i + 2, j)\nEnd Sub\nMain"
        << "6|Error 9 at 8";
    QTest::newRow("a procedure's table read in place after it becomes a list")
        << "Sub Main()\nDim t\nReDim t(2, 3)\ni = 1: j = 1\nt(i, j) = 4\nShow t(i, j) + 1\n"
           "ReDim t(5)\nShow IsEmpty(t(i))\nShow t(i, j) + 1\nEnd Sub\nMain"
        << "5|True|Error 9 at 9";
    QTest::newRow("a procedure's table read in place after it becomes a number")
        << "Sub Main()\nDim t\nReDim t(2, 3)\ni = 1: j = 1\nt(i, j) = 4\nt = 7\n"
           "Show t(i, j) + 1\nEnd Sub\nMain"
        << "Error 13 at 7";
    QTest::newRow("a procedure's table read at a Null index")
        << "Sub Main()\nDim t(2, 3)\nn = Null\nShow t(n, 0) + 1\nEnd Sub\nMain"
        << "Error 94 at 4";
    QTest::newRow("a procedure's table read past the Long range, upwards")
        << "Sub Main()\nDim t(2, 3)\ni = 2147483647\nShow t(i + 1, 0) + 1\nEnd Sub\nMain"
        << "Error 6 at 4";
    QTest::newRow("a procedure's table read past the Long range, downwards")
        << "Sub Main()\nDim t(2, 3)\ni = -2147483647 - 1\nShow t(i - 1, 0) + 1\nEnd Sub\nMain"
        << "Error 6 at 4";
    QTest::newRow("a procedure's table read in place after Erase")
        << "Sub Main()\nDim t(2, 3)\nt(2, 3) = 9\ni = 2: j = 3\nShow t(i, j) + t(i, j)\n"
           "Erase t\nShow t(i, j) + 1\nEnd Sub\nMain"
        << "18|1";
    // Nested whole-number arithmetic in a procedure keeps the operators' types: Integer
    // to Long to Double past each range, errors for division by zero and overflow, and a
    // variable that holds a Double for a while and then a whole number again.
    QTest::newRow("nested whole-number arithmetic in a procedure")
        << "Function Main()\n"
           "a = 300: b = 200: c = CLng(5)\n"
           "s = TypeName((a * 2) Mod 7) & ((a * 2) Mod 7) & \" \" & TypeName((a * b) + 1) & ((a * "
           "b) + 1) & \" \" & TypeName((a + 1) * c) & \" \" & TypeName((c * 2) \\ 3) & ((c * 2) \\ "
           "3)\n"
           "s = s & \" \" & TypeName((b - a - 32668) * 1) & TypeName((b - a - 32669) * 1)\n"
           "x = 2147483647\n"
           "s = s & \" \" & TypeName((x + 1) * 2) & ((x + 1) * 2)\n"
           "m = CLng(-2147483647) - 1\n"
           "On Error Resume Next\n"
           "r = (m + 0) \\ -1\n"
           "s = s & \" \" & Err.Number & TypeName(r)\n"
           "Err.Clear\n"
           "z = 0\n"
           "r = (a + 1) \\ z\n"
           "s = s & \" \" & Err.Number\n"
           "Err.Clear\n"
           "r = (a * 2) Mod (z * 1)\n"
           "s = s & \" \" & Err.Number\n"
           "On Error GoTo 0\n"
           "t = 0\n"
           "For i = 1 To 4\n"
           "If i = 3 Then t = 0.5\n"
           "If i = 4 Then t = 1\n"
           "s = s & \" \" & TypeName((t + i) * 2) & ((t + i) * 2)\n"
           "Next\n"
           "s = s & \" \" & TypeName(-7 Mod (z + 10)) & (-7 Mod (z + 10)) & ((-7 - z) \\ 2)\n"
           "Main = s\n"
           "End Function\n"
           "Show Main()"
        << "Integer5 Long60001 Long Long3 IntegerLong Double4294967296 6Empty 11 11 Integer2 "
           "Integer4 Double7 Integer10 Integer-7-3";
    // Whole-number arithmetic assigned to a variable that is no plain local (a name left
    // undeclared, a global, an element of a global array, a by-reference parameter) is stored
    // with the type the operators give: Integer, Long, Double past the Long range; division
    // by zero leaves the variable as it was; a variable that turns Double for a while and then
    // whole again.
    QTest::newRow("whole-number arithmetic assigned to a variable that is no plain local")
        << "Dim g, arr(2)\n"
           "Sub Twice(ByRef r, n)\nr = (n * 2) Mod 70000 + 1\nEnd Sub\n"
           "Function Main()\n"
           "a = 300: b = 200: c = CLng(5): z = 0\n"
           "u = (a * 2) Mod 7 + 1: s = TypeName(u) & u\n"
           "u = (a * b) + 1: s = s & \" \" & TypeName(u) & u\n"
           "u = (a + 1) * c: s = s & \" \" & TypeName(u) & u\n"
           "x = 2147483647: u = (x + 1) * 2: s = s & \" \" & TypeName(u) & u\n"
           "g = (a - b) * 3 - 1: s = s & \" \" & TypeName(g) & g\n"
           "g = (a * b) * 2 - 1: s = s & \" \" & TypeName(g) & g\n"
           "arr(1) = (a \\ 7) * 2 + 1: s = s & \" \" & TypeName(arr(1)) & arr(1)\n"
           "Twice v, a: s = s & \" \" & TypeName(v) & v\n"
           "Twice v, 40000: s = s & \" \" & TypeName(v) & v\n"
           "On Error Resume Next\n"
           "u = 7: u = (a + 1) \\ z: s = s & \" \" & Err.Number & TypeName(u) & u\n"
           "On Error GoTo 0\n"
           "t = 0\n"
           "For i = 1 To 5\n"
           "If i = 3 Then t = 0.5\n"
           "If i = 5 Then t = 2\n"
           "w = (t + i) * 2 - 1: s = s & \" \" & TypeName(w) & w\n"
           "Next\n"
           "For i = 1 To 3\ny = (i * 16000) * 1 + i: s = s & \" \" & TypeName(y) & y\nNext\n"
           "Main = s\n"
           "End Function\n"
           "Show Main()"
        << "Integer6 Long60001 Long1505 Double4294967296 Integer299 Long119999 Integer85 Long601 "
           "Long10001 11Integer7 Integer1 Integer3 Double6 Double8 Integer13 Integer16001 "
           "Integer32002 Long48003";
    // A running total of whole-number arithmetic on undeclared names is a Long until it passes
    // the Long range, then a Double that the same arithmetic goes on adding to; a total that
    // starts as a Double stays one.
    QTest::newRow("whole-number arithmetic on a running total past the Long range and on a Double")
        << "Function Main()\n"
           "t = 2147483640: s = \"\"\n"
           "For i = 1 To 6\n"
           "t = t + (i * 2) Mod 7 - i \\ 3\n"
           "s = s & \" \" & TypeName(t) & t\n"
           "Next\n"
           "For i = 1 To 3\n"
           "t = t + (i * 2) Mod 7 - i \\ 3\n"
           "s = s & \" \" & TypeName(t) & t\n"
           "Next\n"
           "d = -1.5\n"
           "For i = 1 To 3\n"
           "d = d + (i * 3) Mod 5 - i \\ 2\n"
           "s = s & \" \" & TypeName(d) & d\n"
           "Next\n"
           "Main = s\n"
           "End Function\n"
           "Show Main()\n"
        << " Long2147483642 Long2147483646 Double2147483651 Double2147483651 Double2147483653 "
           "Double2147483656 Double2147483658 Double2147483662 Double2147483667 Double1.5 "
           "Double1.5 Double4.5";
    // Mod and \ of negative numbers truncate towards zero, Integer products past the Integer
    // range and Long constants make Longs, and Mod by -1 is 0.
    QTest::newRow("whole-number arithmetic of negative numbers and of either width")
        << "Function Main()\n"
           "s = \"\"\n"
           "For i = -4 To 4 Step 3\n"
           "n = (i * 5) Mod 3 + (i - 9) \\ 4 - (-7 - i) Mod (i + 10) + (i * 7) \\ -2\n"
           "s = s & \" \" & TypeName(n) & n\n"
           "Next\n"
           "a = 300: b = 120: c = CLng(4)\n"
           "n = (a * b) Mod 7 + a \\ b - 1: s = s & \" \" & TypeName(n) & n\n"
           "n = (a * 2) Mod 70000 + a \\ b - 1: s = s & \" \" & TypeName(n) & n\n"
           "n = (a + b) \\ c - (a - b) \\ 7: s = s & \" \" & TypeName(n) & n\n"
           "n = (a * 2) Mod -1 + a \\ 1 - b * 2: s = s & \" \" & TypeName(n) & n\n"
           "Main = s\n"
           "End Function\n"
           "Show Main()\n"
        << " Integer12 Integer5 Integer2 Long7 Long601 Long80 Integer60";
    // Arithmetic whose variables hold other values keeps the general rules: Mod and \ round
    // Doubles (halves to even), + - and * of Doubles make Doubles, Empty is 0, a numeric text
    // is a number, Null stays Null, a Single makes a Single; a variable that held a text takes
    // the number.
    QTest::newRow("whole-number arithmetic on Doubles, Empty, Null, texts and Singles")
        << "Function Main()\n"
           "s = \"\"\n"
           "d = 2.5\n"
           "n = (d * 2) Mod 7 + d \\ 1 - 1: s = s & \" \" & TypeName(n) & n\n"
           "n = (d + 1) Mod 3 + (d - 1) \\ 1 - 1: s = s & \" \" & TypeName(n) & n\n"
           "n = (1 - d) * 2 + (d + d) * 3 - 1: s = s & \" \" & TypeName(n) & n\n"
           "n = (2 * 3) - (d * 2) * (1 - d): s = s & \" \" & TypeName(n) & n\n"
           "n = (e * 2) Mod 7 + e \\ 3 - 1: s = s & \" \" & TypeName(n) & n\n"
           "k = \"12\"\n"
           "n = (k * 2) Mod 7 + k \\ 5 - 1: s = s & \" \" & TypeName(n) & n\n"
           "q = Null\n"
           "n = (q * 2) Mod 7 + q \\ 5 - 1: s = s & \" \" & TypeName(n) & n\n"
           "n = \"text\": n = (d * 2) + (c * 2) Mod 7 - c: s = s & \" \" & TypeName(n) & n\n"
           "f = CSng(1.5)\n"
           "n = (f * 2) + 1 - f * 2 + f: s = s & \" \" & TypeName(n) & n\n"
           "Main = s\n"
           "End Function\n"
           "Show Main()\n"
        << " Long6 Long2 Double11 Double13.5 Integer-1 Long4 Null Double5 Single2.5";
    // A Double past its range is Overflow (6), and Mod by a variable that is 0 is Division by
    // zero (11) on its own line, the variable keeping its value.
    QTest::newRow("whole-number arithmetic overflowing a Double or dividing by zero")
        << "Function Main()\n"
           "z = 0: d = 1E308\n"
           "On Error Resume Next\n"
           "n = 5: n = (d * 10) + (z * 2) Mod 7 - z\n"
           "s = Err.Number & TypeName(n) & n\n"
           "Err.Clear\n"
           "On Error GoTo 0\n"
           "Show s\n"
           "For i = 1 To 3\n"
           "r = (i * 2) Mod (z * 1) + i \\ 2\n"
           "Next\n"
           "Main = s\n"
           "End Function\n"
           "Show Main()\n"
        << "6Integer5|Error 11 at 10";
    // Whole-number arithmetic read from a procedure's own array, assigned to declared variables
    // (an Integer becoming a Long) and to a by-reference parameter holding a whole number or a
    // Double, and trees too deep or too long to be worked in one pass.
    QTest::newRow(
        "whole-number arithmetic on elements, declared variables, parameters and deep trees")
        << "Sub Twice(ByRef r, n)\n"
           "r = r + (n * 2) Mod 7 - n \\ 2\n"
           "End Sub\n"
           "Function Main()\n"
           "Dim a(3), t, u\n"
           "s = \"\"\n"
           "For i = 0 To 3: a(i) = i * 3: Next\n"
           "For i = 0 To 3\n"
           "u = a(i) * 2 + (i * 5) Mod 4 - a(i) \\ 2\n"
           "s = s & \" \" & TypeName(u) & u\n"
           "Next\n"
           "t = 32760\n"
           "For i = 1 To 3\n"
           "t = t + (i * 2) Mod 7 + i \\ 1\n"
           "s = s & \" \" & TypeName(t) & t\n"
           "Next\n"
           "v = 1\n"
           "Twice v, 5: s = s & \" \" & TypeName(v) & v\n"
           "v = 2.25\n"
           "Twice v, 5: s = s & \" \" & TypeName(v) & v\n"
           "x = 1: y = 2: w = 3\n"
           "m = x - (y - (w - (x - (y - (w - (x - (y - (w - (x - (y * 2) Mod 5)))))))))\n"
           "s = s & \" \" & TypeName(m) & m\n"
           "m = x * 2 + y * 2 + w * 2 + x * 3 + y * 3 + w * 3 + x * 4 + y * 4 + w * 4 + x * 5 + y "
           "* 5 + w * 5 + x * 6 + y * 6 + w * 6 + x * 7 + y * 7 + w * 7\n"
           "s = s & \" \" & TypeName(m) & m\n"
           "Main = s\n"
           "End Function\n"
           "Show Main()\n"
        << " Integer0 Integer6 Integer11 Integer17 Integer32763 Long32769 Long32778 Integer2 "
           "Double3.25 Integer5 Integer162";
    // Arithmetic with Double constants, / and the functions of a number, assigned to a name left
    // undeclared: Doubles as the operators and functions make them, variables of other types
    // (Empty, a numeric text, a Single, a Boolean, Null, a Double made by / under Mod), and the
    // errors on their lines: Sqr of a negative number (5), a Double past its range (6), division
    // by zero (11) and 0 / 0 (6), the variable keeping its value.
    QTest::newRow("arithmetic with Doubles, / and functions assigned to a variable")
        << "Function Main()\n"
           "s = \"\": x = 0\n"
           "For i = 1 To 4\n"
           "x = x + Sqr(i) * 0.5 - i / 3 + Sin(i / 57.3) * 2\n"
           "s = s & \" \" & TypeName(x) & Round(x, 6)\n"
           "Next\n"
           "a = 7: b = CLng(2): d = 1.5: e = Empty: t = \"4\": f = CSng(2.5): g = True\n"
           "y = a / b + a / 2 - b * 3 + 1: s = s & \" \" & TypeName(y) & y\n"
           "y = Cos(a) + Tan(b) * Atn(d) - Exp(b) / 4: s = s & \" \" & TypeName(y) & Round(y, 9)\n"
           "y = (a / b) Mod 3 + a \\ b - 1 + 0.5: s = s & \" \" & TypeName(y) & y\n"
           "y = Sqr(e) + e / 2 + Sin(e) - 1: s = s & \" \" & TypeName(y) & y\n"
           "y = Sqr(t) + t / 2 + Sin(t) * 0 - 1: s = s & \" \" & TypeName(y) & y\n"
           "y = f * 2 + f / 2 + Sqr(f) * 0 - 1: s = s & \" \" & TypeName(y) & y\n"
           "y = g * 2 + g / 2 + Sqr(a) * 0 - 1: s = s & \" \" & TypeName(y) & y\n"
           "q = Null\n"
           "y = Sqr(q) + q / 2 + a * 2 - 1: s = s & \" \" & TypeName(y)\n"
           "y = \"text\": y = d * 4 + d / 2 - Sqr(4) * 1.5: s = s & \" \" & TypeName(y) & y\n"
           "Main = s\n"
           "End Function\n"
           "Function Fails(n)\n"
           "z = 0: m = -4\n"
           "On Error Resume Next\n"
           "v = 9: v = Sqr(m) + m / 2 + 1 - z: Fails = Err.Number & \" \" & v: Err.Clear\n"
           "v = Exp(1000) * 2 + m / 2 - 1: Fails = Fails & \" \" & Err.Number & \" \" & v: "
           "Err.Clear\n"
           "v = 1E308 * 10 + m / 2 - z: Fails = Fails & \" \" & Err.Number & \" \" & v: Err.Clear\n"
           "v = m / z + m * 2 - 1 + 0.5: Fails = Fails & \" \" & Err.Number & \" \" & v: "
           "Err.Clear\n"
           "v = z / z + m * 2 - 1 + 0.5: Fails = Fails & \" \" & Err.Number & \" \" & v: "
           "Err.Clear\n"
           "On Error GoTo 0\n"
           "For i = 1 To 4\n"
           "v = Sqr(n - i) * 2 + i / 2 - 1\n"
           "Next\n"
           "Fails = Fails & \" \" & v\n"
           "End Function\n"
           "Show Main()\n"
           "Show Fails(5)\n"
           "Show Fails(3)\n"
        << " Double0.201569 Double0.311803 Double0.282492 Double0.088662 Double2 "
           "Double-3.240805233 Double3.5 Double-1 Double3 Double5.25 Double-3.5 Null Double3.75|5 "
           "9 6 9 6 9 11 9 6 9 3|Error 5 at 30";
    // Negation and running totals of Double arithmetic, on names left undeclared: a sign
    // flipped in a series, -x of the most negative Integer (a Long) and Long (a Double) alone,
    // in a formula and compared, of a Double, Empty, Null, a numeric text and True; a total
    // grown by a Double amount once it is made an array (13), by a division by zero (11) and 0 /
    // 0 (6) keeping its value, from Empty, a text (13), a numeric text, past the Double range
    // (6), and from Integer and Long totals, which become Doubles.
    QTest::newRow("negation and running totals of Double arithmetic")
        << "Function Series(terms)\n"
           "s = 0: sign = 1\n"
           "For k = 0 To terms - 1\n"
           "s = s + sign / (2 * k + 1)\n"
           "sign = -sign\n"
           "Next\n"
           "Series = TypeName(s) & Round(s, 9) & TypeName(sign) & sign\n"
           "End Function\n"
           "Function Negated()\n"
           "Dim w\n"
           "i = -32768: l = CLng(-2147483647) - 1: d = 2.5: e = Empty: q = Null: t = \"4\": "
           "g = True\n"
           "j = -i: s = TypeName(j) & j\n"
           "j = -l: s = s & \" \" & TypeName(j) & j\n"
           "w = -i: s = s & \" \" & TypeName(w) & w\n"
           "j = -i + 1 - 1: s = s & \" \" & TypeName(j) & j\n"
           "j = -l + 0 - 0: s = s & \" \" & TypeName(j) & j\n"
           "j = -d * 2 + 1: s = s & \" \" & TypeName(j) & j\n"
           "j = -e + 1 + 1: s = s & \" \" & TypeName(j) & j\n"
           "j = -q + 1 + 1: s = s & \" \" & TypeName(j)\n"
           "j = -t * 2 + 1: s = s & \" \" & TypeName(j) & j\n"
           "j = -g * 2 + 1: s = s & \" \" & TypeName(j) & j\n"
           "j = -g: s = s & \" \" & TypeName(j) & j\n"
           "j = -(i + 1) * 2 - 1: s = s & \" \" & TypeName(j) & j\n"
           "j = i * -1 + 0 - 0: s = s & \" \" & TypeName(j) & j\n"
           "c = 0: c = c + -i: s = s & \" \" & TypeName(c) & c\n"
           "If -l > 5 Then s = s & \" big\"\n"
           "If -d < 0 Then s = s & \" below\"\n"
           "If -i > 32767 Then s = s & \" past\"\n"
           "k = 3: x = -k: s = s & \" \" & TypeName(x) & x\n"
           "k = CLng(3): x = -k: s = s & \" \" & TypeName(x) & x\n"
           "Negated = s\n"
           "End Function\n"
           "Function Totals()\n"
           "On Error Resume Next\n"
           "r = 0: z = 0: v = 5: e = Empty: u = \"a\": n = \"2\"\n"
           "For k = 1 To 3\n"
           "If k = 2 Then r = Array(1, 2)\n"
           "r = r + 1 / k\n"
           "Totals = Totals & \" \" & Err.Number & TypeName(r)\n"
           "Err.Clear\n"
           "Next\n"
           "v = v + 1 / z: Totals = Totals & \" \" & Err.Number & v: Err.Clear\n"
           "v = v - 2 * z / z: Totals = Totals & \" \" & Err.Number & v: Err.Clear\n"
           "e = e + 1 / 4: Totals = Totals & \" \" & TypeName(e) & e\n"
           "u = u + 1 / 4: Totals = Totals & \" \" & Err.Number & u: Err.Clear\n"
           "n = n + 1 / 4: Totals = Totals & \" \" & TypeName(n) & n\n"
           "h = 1E308: h = h + 1E308 / 1: Totals = Totals & \" \" & Err.Number & h: Err.Clear\n"
           "m = 32767: m = m + 1 / 1: Totals = Totals & \" \" & TypeName(m) & m\n"
           "m = CLng(5): m = m * 2 / 4: Totals = Totals & \" \" & TypeName(m) & m\n"
           "End Function\n"
           "Show Series(4)\n"
           "Show Series(1)\n"
           "Show Negated()\n"
           "Show Totals()\n"
        << "Double0.723809524Integer1|Double1Integer-1|Long32768 Double2147483648 Long32768 "
           "Long32768 Double2147483648 Double-4 Integer2 Null Double-7 Integer3 Integer1 "
           "Long65533 Long32768 Long32768 big below past Integer-3 Long-3| 0Double 13Variant() "
           "13Variant() 115 65 Double0.25 13a Double2.25 61E+308 Double32768 Double2.5";
    // A variable given the negation of another, as that one changes type: the most negative
    // Integer (a Long) and Long (a Double), Empty, Null, numeric and other text (13), an array
    // (13), a Double, an Integer and True, into a variable that first holds an array; a
    // variable negating itself across the Integer range into a Long and back, the most
    // negative Long negating itself, and a text variable given a negated Long.
    QTest::newRow("negated values assigned to variables")
        << "Function Flip()\n"
           "On Error Resume Next\n"
           "Dim a(1)\n"
           "s = \"\"\n"
           "x = Array(1, 2)\n"
           "For i = 1 To 10\n"
           "Select Case i\n"
           "Case 1: v = -32768\n"
           "Case 2: v = CLng(-2147483647) - 1\n"
           "Case 3: v = Empty\n"
           "Case 4: v = Null\n"
           "Case 5: v = \"4\"\n"
           "Case 6: v = \"a\"\n"
           "Case 7: v = a\n"
           "Case 8: v = 2.5\n"
           "Case 9: v = CInt(7)\n"
           "Case 10: v = True\n"
           "End Select\n"
           "x = -v\n"
           "s = s & \" \" & Err.Number & TypeName(x) & x\n"
           "Err.Clear\n"
           "Next\n"
           "y = -32767\n"
           "For k = 1 To 4\n"
           "y = -y\n"
           "If k = 2 Then y = y - 1\n"
           "s = s & \" \" & TypeName(y) & y\n"
           "Next\n"
           "z = CLng(-2147483647) - 1: z = -z: s = s & \" \" & TypeName(z) & z\n"
           "z = 1.5: z = -z: z = -z: s = s & \" \" & TypeName(z) & z\n"
           "t = \"ab\": t = -y: s = s & \" \" & TypeName(t) & t\n"
           "Flip = s\n"
           "End Function\n"
           "Show Flip()\n"
        << " 0Long32768 0Double2147483648 0Integer0 0Null 0Double-4 13Double-4 13Double-4 "
           "0Double-2.5 0Integer-7 0Integer1 Integer32767 Integer-32768 Long32768 Long-32768 "
           "Double2147483648 Double1.5 Long32768";
    // An operator on Doubles whose left operand is a variable reads the variable itself, not
    // from the stack: on the left of a parenthesised value, of a variable and of a constant,
    // whole or Double, declared or undeclared, while the variables change type (a Long, a text,
    // Empty, Null, a Long past its range) and a divisor becomes 0.
    QTest::newRow("formulas whose operators read their left variable as the types change")
        << "Function Shapes()\n"
           "Dim a, b, c, s\n"
           "On Error Resume Next\n"
           "a = 3: b = 2: c = 0.5: s = \"\"\n"
           "For i = 1 To 12\n"
           "Select Case i\n"
           "Case 3: a = 1.5\n"
           "Case 4: b = CLng(70000)\n"
           "Case 5: c = 4\n"
           "Case 6: a = \"2\"\n"
           "Case 7: a = CLng(-5)\n"
           "Case 8: b = -8\n"
           "Case 9: c = Empty\n"
           "Case 10: c = 2.5: a = 2147483647\n"
           "Case 11: b = -1.25: a = 32767\n"
           "Case 12: a = Null\n"
           "End Select\n"
           "x = a / (b + i) + c\n"
           "y = a - (b * c) / 4 + (a + b) * c\n"
           "z = c * (a - i) - b / 2\n"
           "w = a * i + b * i - c / (i + 1)\n"
           "v = (a + b) / 2 + (c - a) * 3\n"
           "u = a * b + 1.5\n"
           "r = b - i * 2 + c / 4\n"
           "s = s & \" \" & Err.Number & \":\" & TypeName(x) & x & \",\" & TypeName(y) & y & \",\" "
           "& TypeName(z) & z & \",\" & TypeName(w) & w & \",\" & TypeName(v) & v & \",\" & "
           "TypeName(u) & u & \",\" & TypeName(r) & r\n"
           "Err.Clear\n"
           "Next\n"
           "Shapes = s\n"
           "End Function\n"
           "Function Undeclared(n)\n"
           "t = 0: q = 1\n"
           "For k = 1 To n\n"
           "t = t + q / (k * 3 - 1) - (k - q) * 0.25\n"
           "q = q + 1\n"
           "If k = 3 Then q = 2.5\n"
           "If k = 4 Then t = CLng(7)\n"
           "Next\n"
           "Undeclared = TypeName(t) & t & \" \" & TypeName(q) & q\n"
           "End Function\n"
           "Show Shapes()\n"
           "Show Undeclared(6)\n"
        << " 0:Double1.5,Double5.25,Double0,Double4.75,Double-5,Double7.5,Double0.125 "
           "0:Double1.25,Double5.25,Double-0.5,Double9.83333333333333,Double-5,Double7.5,Double-1."
           "875 0:Double0.8,Double3,Double-1.75,Double10.375,Double-1.25,Double4.5,Double-3.875 "
           "0:Double0.500021427347009,Double26252.25,Double-35001.25,Double280005.9,Double34997.75,"
           "Double105001.5,Double69992.125 "
           "0:Double4.00002142704093,Double210007.5,Double-35014,Double350006.833333333,"
           "Double35008.25,Double105001.5,Double69991 "
           "0:Double4.0000285689798,Double210010,Double-35016,Double420011.428571429,Double35007,"
           "Double140001.5,Double69989 "
           "0:Double3.99992857857071,Double209975,Double-35048,Double489964.5,Double35024.5,Double-"
           "349998.5,Double69987 "
           "11:Double3.99992857857071,Double-49,Double-48,Double-104.444444444444,Double20.5,"
           "Double41.5,Double-23 "
           "0:Double-5,Double-5,Double4,Double-117,Double8.5,Double41.5,Double-26 "
           "0:Double1073741826,Double7516192749.5,Double5368709096.5,Double21474836389.7727,Double-"
           "5368709114,Double-17179869174.5,Double-27.375 "
           "0:Double3363.21794871795,Double114682.15625,Double81890.625,Double360423.041666667,"
           "Double-81910.625,Double-40957.25,Double-22.625 "
           "0:Null,Null,Null,Null,Null,Null,Double-24.625|Double6.76470588235294 Double5.5";
    // Formulas worked many times while the types of their variables change under them: a
    // variable turned from an Integer to a Double, a numeric text, Empty, a Long, back to an
    // Integer, and a text (13); a total that starts a Double, becomes an Integer and grows to a
    // Long and past it to a Double; Integer, Long, Double and Null operands changing one at a
    // time in formulas with Mod, integer division, Sqr and Int; and an undeclared variable's
    // formula once a global of the same name is assigned, which then works on the global.
    QTest::newRow("formulas whose variables change type between passes")
        << "Function Kinds()\n"
           "On Error Resume Next\n"
           "x = 1: s = \"\"\n"
           "For i = 1 To 13\n"
           "Select Case i\n"
           "Case 4: x = 2.5\n"
           "Case 6: x = \"3\"\n"
           "Case 7: x = Empty\n"
           "Case 8: x = CLng(70000)\n"
           "Case 10: x = 7\n"
           "Case 11: x = \"a\"\n"
           "Case 12: x = 2\n"
           "End Select\n"
           "y = x * 3 + i / 2 - (x + 1) * 2\n"
           "s = s & \" \" & Err.Number & TypeName(y) & y\n"
           "Err.Clear\n"
           "Next\n"
           "Kinds = s\n"
           "End Function\n"
           "Function Doubling()\n"
           "t = 1.5: s = \"\"\n"
           "For k = 1 To 40\n"
           "t = t * 2 + k - 1 - k\n"
           "If k = 2 Then t = 3\n"
           "If k Mod 6 = 0 Or k > 14 And k < 19 Or k > 29 Then s = s & \" \" & TypeName(t) & t\n"
           "Next\n"
           "Doubling = s\n"
           "End Function\n"
           "Function Mixed()\n"
           "a = 1: b = CLng(2): d = 0.5: s = \"\"\n"
           "For k = 1 To 6\n"
           "v = a * k + b * 2 - d * k + k Mod 4 + (k \\ 2) * d\n"
           "w = -v * 2 + Sqr(k) * 0 + Int(d * k) - a\n"
           "s = s & \" \" & TypeName(v) & v & TypeName(w) & w\n"
           "If k = 2 Then a = 1.25\n"
           "If k = 3 Then b = 32767\n"
           "If k = 4 Then d = CInt(3)\n"
           "If k = 5 Then a = Null\n"
           "Next\n"
           "Mixed = s\n"
           "End Function\n"
           "Function UsesG()\n"
           "For i = 1 To 3\n"
           "g2 = g2 + i / 2 + i * 2 - 1\n"
           "Next\n"
           "UsesG = TypeName(g2) & g2\n"
           "End Function\n"
           "Show Kinds()\n"
           "Show Doubling()\n"
           "Show Mixed()\n"
           "Show UsesG()\n"
           "g2 = 100\n"
           "Show UsesG()\n"
           "Show g2\n"
        << " 0Double-0.5 0Double0 0Double0.5 0Double2.5 0Double3 0Double4 0Double1.5 "
           "0Double70002 0Double70002.5 0Double10 13Double10 0Double6 0Double6.5| Integer33 "
           "Integer2049 Integer16385 Long32769 Long65537 Long131073 Long8388609 "
           "Long536870913 Long1073741825 Double2147483649 Double4294967297 Double8589934593 "
           "Double17179869185 Double34359738369 Double68719476737 Double137438953473 "
           "Double274877906945 Double549755813889| Double5.5Double-12 Double7.5Double-15 "
           "Double9.75Double-19.75 Double65538Double-131075.25 "
           "Double65532.25Double-131050.75 NullNull|Double12|Double112|112";
    // Int and Fix in arithmetic assigned to declared and undeclared variables and to a
    // by-reference parameter: a whole number kept as it is, of its own type (an Integer
    // product past the Integer range a Long), a Double cut down or towards zero, the values
    // the formula does not take (a Single, a numeric text, Empty, Null, a Boolean) worked by
    // the functions themselves, and Sqr of a negative number inside Int (5) on its line.
    QTest::newRow("Int and Fix in arithmetic assigned to a variable")
        << "Sub Root(ByRef r, n)\n"
           "r = Int(Sqr(n)) + Fix(n / 4)\n"
           "End Sub\n"
           "Function Main()\n"
           "Dim c, k\n"
           "s = \"\"\n"
           "For i = 1 To 3\n"
           "c = Int(Sqr(i * 10)): k = Fix(i - 2.5) * 2 + Int(-i / 2)\n"
           "s = s & \" \" & TypeName(c) & c & TypeName(k) & k\n"
           "Next\n"
           "i = 7: l = CLng(5): n = 300\n"
           "c = Int(i) + Fix(i): s = s & \" \" & TypeName(c) & c\n"
           "c = Int(l) * Fix(l): s = s & \" \" & TypeName(c) & c\n"
           "c = Int(n) * Fix(n): s = s & \" \" & TypeName(c) & c\n"
           "f = CSng(2.5): c = Int(f) + Fix(f): s = s & \" \" & TypeName(c) & c\n"
           "t = \"4.5\": c = Int(t) + Fix(t): s = s & \" \" & TypeName(c) & c\n"
           "e = Empty: c = Int(e) + Fix(e): s = s & \" \" & TypeName(c) & c\n"
           "q = Null: c = Int(q) + Fix(q): s = s & \" \" & TypeName(c)\n"
           "g = True: c = Int(g) - Fix(g): s = s & \" \" & TypeName(c) & c\n"
           "d = -2.5: c = Int(d) + Fix(d) * 10: s = s & \" \" & TypeName(c) & c\n"
           "v = 1: Root v, 17: s = s & \" \" & TypeName(v) & v\n"
           "Main = s\n"
           "End Function\n"
           "Function Resumed(m)\n"
           "On Error Resume Next\n"
           "v = 9: v = Int(Sqr(m)) + Fix(m): Resumed = Err.Number & \" \" & v\n"
           "End Function\n"
           "Function Fails(m)\n"
           "Fails = Int(Sqr(m)) + 1\n"
           "End Function\n"
           "Show Main()\n"
           "Show Resumed(9) & \" \" & Resumed(-4) & \" \" & Fails(9)\n"
           "Show Fails(-4)\n"
        << " Double3Double-3 Double4Double-1 Double5Double-2 Integer14 Long25 Long90000 Single4 "
           "Double8 Integer0 Null Integer0 Double-23 Double8|0 12 5 9 4|Error 5 at 29";
    // Comparisons of numbers read in place, in a procedure: Doubles and whole numbers beside
    // each other and worked by +, - and * (a Long product past the Long range), a variable
    // that holds a Double, a whole number and a numeric text in turn, the values compared by
    // the general rules (a text, Empty, Null, a Boolean, a Single), and a product past the
    // Double range (6) under On Error Resume Next.
    QTest::newRow("comparisons of numbers read in place")
        << "Function Main()\n"
           "Dim k\n"
           "s = \"\"\n"
           "d = 2.5: w = 3: l = CLng(100000): k = 0.5\n"
           "If d < w Then s = s & \"a\"\n"
           "If d * 2 > w * 1.5 Then s = s & \"b\"\n"
           "If k + k = 1 Then s = s & \"c\"\n"
           "If d - k <= 2 Then s = s & \"d\"\n"
           "If w * w = 9 Then s = s & \"e\"\n"
           "If l * l > d Then s = s & \"f\"\n"
           "x1 = 0.1: x2 = 0.2: If x1 + x2 = 0.3 Then s = s & \"g\" Else s = s & \"G\"\n"
           "t = \"3\": If d < t Then s = s & \"h\"\n"
           "e = Empty: If e < d Then s = s & \"i\"\n"
           "q = Null: If q < d Then s = s & \"j\" Else s = s & \"J\"\n"
           "g = True: If g < d Then s = s & \"k\"\n"
           "f = CSng(2.5): If f = d Then s = s & \"l\"\n"
           "For i = 1 To 6\n"
           "If i Mod 3 = 0 Then v = \"7\" Else If i Mod 2 = 0 Then v = i Else v = i + 0.5\n"
           "If v * 2 >= 5 Then s = s & \" \" & i\n"
           "If v <> k Then s = s & \"<>\"\n"
           "Next\n"
           "big = 1E308\n"
           "On Error Resume Next\n"
           "If big * 10 > d Then s = s & \" m\"\n"
           "s = s & \" \" & Err.Number\n"
           "Main = s\n"
           "End Function\n"
           "Show Main()\n"
        << "abcdefGhiJkl<><> 3<> 4<> 5<> 6<> 6";
    // Arithmetic and comparisons with a whole-number constant on the right keep the general
    // rules: the constant's type widens the result, Mod and \ of the least Long by -1, other
    // types of the left operand, division by zero.
    QTest::newRow("operators with a whole-number constant on the right, in a procedure")
        << "Function Main()\nDim n\n"
           "n = 30000: s = TypeName(n - 40000) & (n - 40000)\n"
           "n = 5: s = s & \" \" & TypeName(n Mod 70000) & (n Mod 70000)\n"
           "n = 32767: s = s & \" \" & TypeName(n + 1) & (n + 1)\n"
           "n = -32768: s = s & \" \" & TypeName(n - 1) & TypeName(n * -1)\n"
           "n = 2147483647: s = s & \" \" & TypeName(n + 1) & TypeName(n * 2)\n"
           "n = -2147483647 - 1: s = s & \" \" & TypeName(n Mod -1) & (n Mod -1)\n"
           "m = -2147483647 - 1: s = s & \" \" & (m Mod -1) & (m \\ 7)\n"
           "n = 7: s = s & \" \" & TypeName(n / 2) & (n / 2) & \" \" & (n \\ 2) & (-n Mod 3)\n"
           "n = 2.5: s = s & \" \" & TypeName(n - 1) & (n - 1)\n"
           "n = \"5\": s = s & \" \" & TypeName(n - 1) & (n < 10)\n"
           "n = Empty: s = s & \" \" & TypeName(n - 1)\n"
           "n = Null: s = s & \" \" & IsNull(n - 1) & IsNull(n < 2)\n"
           "n = CByte(5): s = s & \" \" & TypeName(n - 1) & (n < 6)\n"
           "n = True: s = s & \" \" & (n + 1) & (n < 0)\n"
           "n = 2: If n < 2 Then s = s & \" lt\" Else s = s & \" ge\"\n"
           "On Error Resume Next\n"
           "n = -2147483647 - 1: r = n \\ -1: s = s & \" \" & Err.Number & TypeName(r)\n"
           "Err.Clear: n = 5: r = n \\ 0: s = s & \" \" & Err.Number\n"
           "Err.Clear: r = n Mod 0: s = s & \" \" & Err.Number\n"
           "Err.Clear: r = n / 0: s = s & \" \" & Err.Number\n"
           "Main = s\nEnd Function\nShow Main()"
        << "Long-10000 Long5 Long32768 LongLong DoubleDouble Long0 0-306783378 Double3.5 3-1 "
           "Double1.5 DoubleTrue Integer TrueTrue IntegerTrue 0True ge 6Empty 11 11 11";
    // A running total stepped by a whole-number constant keeps the operators' types: a Long
    // stays a Long, passing either end of the Long range gives a Double, and a total of
    // another type is added by the general rules.
    QTest::newRow("running totals stepped by whole-number constants, in a procedure")
        << "Sub Main()\nDim t\n"
           "t = CLng(1): t = t + 1: s = TypeName(t) & t\n"
           "t = 2147483646: t = t + 1: s = s & \" \" & TypeName(t) & t\n"
           "t = t + 1: s = s & \" \" & TypeName(t) & t\n"
           "u = -2147483647: u = u - 1: s = s & \" \" & TypeName(u) & u\n"
           "u = u - 1: s = s & \" \" & TypeName(u) & u\n"
           "c = 0: c = c + 1: c = c - 70000: s = s & \" \" & TypeName(c) & c\n"
           "c = 32767: c = c + 1: s = s & \" \" & TypeName(c) & c\n"
           "d = 2.5: d = d + 1: s = s & \" \" & TypeName(d) & d\n"
           "e = \"4\": e = e + 1: s = s & \" \" & TypeName(e) & e\n"
           "Show s\nEnd Sub\nMain"
        << "Long2 Long2147483647 Double2147483648 Long-2147483648 Double-2147483649 Long-69999 "
           "Long32768 Double3.5 Double5";
    QTest::newRow("ReDim Preserve keeps the elements")
        << "ReDim a(2)\na(2) = \"x\"\nReDim Preserve a(5)\nShow a(2) & UBound(a)"
        << "x5";
    QTest::newRow("ReDim without Preserve empties")
        << "ReDim a(2)\na(1) = 5\nReDim a(3)\nShow IsEmpty(a(1))"
        << "True";
    QTest::newRow("ReDim of a fixed array") << "Dim a(2)\nReDim a(5)"
                                            << "Error 10 at 2";
    QTest::newRow("arrays are copied on assignment")
        << "a = Array(1, 2)\nb = a\nb(0) = 9\nShow a(0) & b(0)"
        << "19";
    QTest::newRow("Erase") << "Dim a(2)\na(1) = 3\nErase a\nShow IsEmpty(a(1))"
                           << "True";
    QTest::newRow("string building") << "s = \"\"\nFor i = 1 To 5: s = s & i: Next\nShow s"
                                     << "12345";
    QTest::newRow("appending pieces that name the text itself")
        << "Sub Main()\ns = \"ab\"\ns = s & s & Len(s)\nShow s\nEnd Sub\nMain"
        << "abab2";
    QTest::newRow("appending a piece that changes the text joins the text as it was")
        << "Function F()\ns = \"zzz\"\nF = \"b\"\nEnd Function\ns = \"a\"\ns = s & F()\nShow s"
        << "ab";
    QTest::newRow("appending to a procedure's text while a piece changes a global")
        << "Dim g\nFunction F()\ng = \"changed\"\nF = \"b\"\nEnd Function\nSub Main()\nt = "
           "\"a\"\nt = t & F() & \"c\"\nShow t & g\nEnd Sub\nMain"
        << "abcchanged";
    QTest::newRow("an error in a piece leaves the text as it was")
        << "Sub Main()\nOn Error Resume Next\ns = \"x\"\ns = s & \"a\" & (1 / 0)\nShow s\nEnd "
           "Sub\nMain"
        << "x";
    QTest::newRow("appending Null and numbers") << "s = \"a\"\ns = s & Null & 1.5 & True\nShow s"
                                                << "a1.5True";
    QTest::newRow("string building from a number") << "s = 1\ns = s & 2\nShow s & TypeName(s)"
                                                   << "12String";
    QTest::newRow("whole numbers and CStr appended to a procedure's text")
        << "Sub Main()\ns = \"[\"\ni = CInt(-32768)\nl = CLng(-2147483647) - 1\nm = "
           "CLng(2147483647)\nb = CByte(255)\nz = 0\nd = 2.5\ne = Empty\nt = \"t\"\n"
           "s = s & CStr(i) & \" \" & CStr(l) & \" \" & CStr(m) & \" \" & b & CStr(b) & \" \" & "
           "CStr(z) & z & \" \" & CStr(-7 Mod (z + 10)) & CStr(d) & CStr(True) & CStr(e) & e & t & "
           "CStr(t) & \"]\"\nShow s\nEnd Sub\nMain"
        << "[-32768 -2147483648 2147483647 255255 00 -72.5Truett]";
    // Chr of a whole number is appended as its character; a code out of range, Null, or one
    // that overflows on the way raises the call's error and leaves the text as it was.
    QTest::newRow("Chr appended to a procedure's text")
        << "Sub Main()\nOn Error Resume Next\ns = \"[\"\nz = 0\ni = CInt(66)\nl = CLng(67)\n"
           "s = s & Chr(z) & Chr(65 + z) & Chr(i) & Chr(l) & Chr(255 + z) & Chr(65.5) & \"]\"\n"
           "Show Len(s) & \" \" & AscW(Mid(s, 2, 1)) & Mid(s, 3, 3) & AscW(Mid(s, 6, 1)) & "
           "Mid(s, 7)\ns = s & \"a\" & Chr(z + 256) & \"b\"\nShow Err.Number & \" \" & Len(s) & "
           "Mid(s, 3, 3)\n"
           "Err.Clear\ns = s & Chr(z - 1)\nShow Err.Number & \" \" & Len(s)\nErr.Clear\n"
           "n = Null\ns = s & Chr(n)\nShow Err.Number & \" \" & Len(s)\nErr.Clear\n"
           "i = CInt(300)\ns = s & Chr(i * 200)\nShow Err.Number & \" \" & Len(s)\nErr.Clear\n"
           "i = CInt(32767)\ns = s & Chr(i + 1 - 32700)\nShow Err.Number & \" \" & Mid(s, 9)\n"
           "End Sub\nMain"
        << "8 0ABC255B]|5 8ABC|5 8|94 8|5 8|0 D";
    // Mid(t, i, 1) at a place within a text gives its character; any other place or text is
    // the general call's: nothing past the end, errors for places below 1 and for Null.
    QTest::newRow("Mid of one character at each kind of place")
        << "Sub Main()\nOn Error Resume Next\nt = \"ab\" & ChrW(8364)\ns = \"\"\n"
           "For i = 0 To 4\nc = Mid(t, i, 1)\ns = s & \"[\" & Err.Number & c & \"]\"\n"
           "Err.Clear\nNext\nn = 12345\ni = CInt(2)\nd = 2.5\np = \"3\"\ne = Empty\nz = Null\n"
           "Show s & \" \" & AscW(Mid(t, i + 1, 1)) & Mid(n, i, 1) & Mid(t, d, 1) & "
           "Mid(n, p, 1) & \"|\" & Mid(e, 1, 1) & \"|\" & IsNull(Mid(z, 1, 1)) & Mid(t, CLng(1), "
           "1)\n"
           "c = Mid(t, z, 1)\nShow Err.Number\nEnd Sub\nMain"
        << "[5][0a][0b][0\u20AC][0] 83642b3||Truea|94";
    // c = "a" Or c = "e" Or ... is tested as one: a text is found among the choices; a number,
    // Empty or Null follows the comparisons as written, as a condition and as a value.
    QTest::newRow("a variable compared with a chain of texts")
        << "Function K(c)\nIf c = \"a\" Or c = \"e\" Or c = \"\" Then K = \"y\" Else K = "
           "\"n\"\nEnd Function\nSub Main()\ns = \"\"\nFor Each c In Array(\"a\", \"b\", "
           "\"e\", \"E\", \"ae\", \"\", 5, Empty, Null, True)\ns = s & K(c)\nNext\nc = \"e\"\n"
           "v = c = \"a\" Or c = \"e\"\nc = Null\nw = c = \"a\" Or c = \"e\"\n"
           "d = \"x\"\nc = \"q\"\nShow s & \" \" & v & \" \" & IsNull(w) & \" \" & "
           "(c = \"x\" Or d = \"x\")\nEnd Sub\nMain"
        << "ynynnynynn True True True";
    // UCase(t) or LCase(t) compared with a text: letter by letter for ASCII texts, by the
    // full case mapping past ASCII, and by the general rules for numbers, Empty and Null.
    QTest::newRow("a text changed in case compared with a text")
        << "Function Q(t)\nr = \"\"\nIf UCase(t) = \"OHM\" Then r = r & \"U\" Else r = r & "
           "\"u\"\nIf LCase(t) = \"farad\" Then r = r & \"L\" Else r = r & \"l\"\n"
           "If UCase(t) <> \"A1-B\" Then r = r & \"n\" Else r = r & \"N\"\n"
           "If UCase(t) = ChrW(201) & \"T\" & ChrW(201) Then r = r & \"E\"\n"
           "If UCase(t) = \"5\" Then r = r & \"5\"\nQ = r\nEnd Function\nSub Main()\n"
           "s = \"\"\nFor Each t In Array(\"ohm\", \"OhM\", \"ohms\", \"Farad\", \"FARAD\", "
           "\"a1-b\", \"A1-b\", ChrW(233) & \"t\" & ChrW(233), 5, \"\", Empty, Null)\n"
           "s = s & Q(t) & \" \"\nNext\nt = Null\nv = UCase(t) = \"OHM\"\nShow s & IsNull(v)\n"
           "End Sub\nMain"
        << "Uln Uln uln uLn uLn ulN ulN ulnE uln5 uln uln ulN True";
    // A text tidied into a variable that already holds a text: its own text is reused, never
    // one another variable or an element shares; texts shorter, longer and past 64
    // characters, the variable's own text, numbers, Empty and Null.
    QTest::newRow("a text tidied into a variable that holds a text")
        << "Sub Main()\na = \"  \" & \"Volt\" & \" \"\nt = Trim(a)\nu = t\n"
           "t = Trim(\"  ohm \")\nShow u & \"|\" & t\nt = Trim(\" abcdefghij \")\n"
           "Show t & Len(t)\nt = \"  \" & t & \"  \"\nt = Trim(t)\nShow \"[\" & t & \"]\"\n"
           "list = Array(\" x \", \"yy\")\nt = list(1)\nt = LTrim(\" zz \")\n"
           "Show list(1) & t\ns = \"\"\nFor Each w In Array(\" a\", \"bb \", \"  \", \"\", "
           "\" \" & String(70, \"x\") & \"  \", 5, Empty)\nt = Trim(w)\nv = LTrim(w)\n"
           "r = RTrim(w)\ns = s & \"[\" & Left(t, 3) & \"]\" & Len(t) & \"[\" & Left(v, 3) & "
           "\"]\" & Len(r) & \" \"\nNext\nShow s\nx = 5\nx = Trim(x)\nShow x & TypeName(x)\n"
           "t = Null\nt = Trim(t)\nShow IsNull(t)\nEnd Sub\nMain"
        << "Volt|ohm|abcdefghij10|[abcdefghij]|yyzz |[a]1[a]2 [bb]2[bb ]2 []0[]0 []0[]0 "
           "[xxx]70[xxx]71 [5]1[5]1 []0[]0 |5String|True";
    // Len in whole-number arithmetic: a Long for texts and for the text of any other value,
    // Null for Null, and a sum past the Long range a Double.
    QTest::newRow("lengths in whole-number arithmetic")
        << "Sub Main()\ns = \"\"\nFor Each v In Array(\"abc\", 12345, \"\", Empty, 2.5, True, "
           "CInt(7))\nn = 10 + Len(v) + Len(v)\ntotal = 0\ntotal = total + Len(v) * 2\n"
           "s = s & n & TypeName(n) & total & \" \"\nNext\nz = Null\nn = 1 + Len(z)\n"
           "big = 2147483646\nm = big + Len(\"ab\")\nk = CInt(32767)\nq = k + Len(\"ab\")\n"
           "Show s & IsNull(n) & \" \" & m & TypeName(m) & \" \" & q & TypeName(q)\nDim d(2)\n"
           "d(1) = \"xyz\"\nj = 1\nShow Len(d(j)) + Len(d(j + 1)) & Mid(\"abcdef\", Len(d(j)), 1)\n"
           "End Sub\nMain"
        << "16Long6 20Long10 10Long0 10Long0 16Long6 18Long8 12Long2 True 2147483648Double "
           "32769Long|3c";
    // UCase(t) and LCase(t) compared with a text of another length, or where a character past
    // ASCII changes case after letters that differ (dotless i becomes I).
    QTest::newRow("a text changed in case compared letter by letter to its end")
        << "Sub Main()\ns = \"\"\nFor Each t In Array(\"ohm\", \"ohmx\", \"oh\", \"xhm\", "
           "\"o\" & ChrW(305) & \"m\", ChrW(305), \"ohm\" & ChrW(233), \"ohm\" & ChrW(305))\n"
           "If UCase(t) = \"OHM\" Then s = s & \"U\" Else s = s & \"u\"\n"
           "If LCase(t) = \"ohm\" Then s = s & \"L\" Else s = s & \"l\"\n"
           "If UCase(t) = \"I\" Then s = s & \"I\"\n"
           "If UCase(t) <> \"OHMI\" Then s = s & \"n\" Else s = s & \"N\"\ns = s & \" \"\nNext\n"
           "Show s\nEnd Sub\nMain"
        << "ULn uln uln uln uln ulIn uln ulN ";
    // Two elements swapped through a variable, as a sort does: texts, numbers and arrays in
    // the elements, an element with itself, an array another variable shares, indexes that
    // are no whole numbers or out of range, and the variable used as the index.
    QTest::newRow("two elements swapped through a variable")
        << "Function Show3(a)\n"
           "Show3 = a(0) & \",\" & a(1) & \",\" & a(2)\n"
           "End Function\n"
           "Sub Main()\n"
           "On Error Resume Next\n"
           "Dim a(2)\n"
           "a(0) = 1: a(1) = \"two\": a(2) = 3.5\n"
           "j = 0\n"
           "t = a(j): a(j) = a(j + 1): a(j + 1) = t\n"
           "Show Show3(a) & \" \" & t\n"
           "t = a(j): a(j) = a(j): a(j) = t\n"
           "Show Show3(a)\n"
           "b = a\n"
           "i = 2\n"
           "t = a(i): a(i) = a(i - 2): a(i - 2) = t\n"
           "Show Show3(a) & \" \" & Show3(b)\n"
           "k = 1.6\n"
           "t = a(k): a(k) = a(k - 1): a(k - 1) = t\n"
           "Show Show3(a)\n"
           "j = 2\n"
           "t = a(j): a(j) = a(j + 1): a(j + 1) = t\n"
           "Show Err.Number & \" \" & Show3(a) & \" \" & t\n"
           "Err.Clear\n"
           "j = 0\n"
           "j = a(j): a(j) = a(j + 1): a(j + 1) = j\n"
           "Show Show3(a) & \" \" & j\n"
           "a(1) = Array(7, 8)\n"
           "i = 0\n"
           "t = a(i): a(i) = a(i + 1): a(i + 1) = t\n"
           "Show UBound(a(0)) & \" \" & a(1)\n"
           "Dim c(3)\n"
           "For i = 0 To 3: c(i) = 10 - i: Next\n"
           "For i = 0 To 2\n"
           "For m = 0 To 2 - i\n"
           "If c(m) > c(m + 1) Then\n"
           "x = c(m)\n"
           "c(m) = c(m + 1)\n"
           "c(m + 1) = x\n"
           "End If\n"
           "Next\n"
           "Next\n"
           "Show c(0) & c(1) & c(2) & c(3) & \" \" & x\n"
           "End Sub\n"
           "Main"
        << "two,1,3.5 1|two,1,3.5|3.5,1,two two,1,3.5|3.5,two,1|9 3.5,two,1 1|3.5,two,1 3.5|1 3.5|"
           "78910 8";
    QTest::newRow("a Function's result swapped with an element")
        << "Dim depth\n"
           "Function F()\n"
           "Dim a(1)\n"
           "a(0) = \"x\": a(1) = \"y\"\n"
           "depth = depth + 1\n"
           "If depth > 1 Then F = \"inner\": Exit Function\n"
           "F = a(0): a(0) = a(1): a(1) = F\n"
           "F = a(0) & a(1)\n"
           "End Function\n"
           "Sub Main()\n"
           "Show F()\n"
           "End Sub\n"
           "Main"
        << "yx";
    // An element of a list held in an undeclared variable, at a whole-number index or any
    // other: out of range is Subscript out of range (9).
    QTest::newRow("an element of a list in an undeclared variable")
        << "Sub Main()\nOn Error Resume Next\nanswers = Array(\"a\", \"b\", \"c\")\ns = \"\"\n"
           "For i = -1 To 3\nx = \"-\"\nx = answers(i)\ns = s & Err.Number & x & \" \"\n"
           "Err.Clear\nNext\nd = 1.5\nk = CInt(2)\nShow s & answers(d) & answers(k) & "
           "answers(k - 2) & answers(\"1\")\nEnd Sub\nMain"
        << "9- 0a 0b 0c 9- ccab";
    // InStr finds the first place at or after the start: at either end, overlapping, past a
    // partial match, in a long text, in text comparison, and nowhere.
    QTest::newRow("InStr at each kind of place")
        << "Sub Main()\nt = \"abcabcaab\"\nl = String(600, \"x\") & \"yz\"\n"
           "Show InStr(t, \"a\") & InStr(t, \"b\") & InStr(t, \"aab\") & InStr(t, \"ab\") & "
           "InStr(t, \"abd\") & InStr(\"ab\", \"abc\") & InStr(t, \"\")\n"
           "Show InStr(2, t, \"a\") & \" \" & InStr(8, t, \"ab\") & \" \" & InStr(9, t, \"b\") & "
           "\" \" & InStr(9, t, \"ab\") & \" \" & InStr(10, t, \"b\") & \" \" & InStr(4, t, \"\")\n"
           "Show InStr(\"aaa\", \"aa\") & InStr(2, \"aaa\", \"aa\") & InStr(3, \"aaa\", \"aa\") & "
           "\" \" & InStr(l, \"yz\") & \" \" & InStr(l, \"xy\") & \" \" & InStr(602, l, \"z\") & "
           "\" \" & InStr(l, \"zz\")\nShow InStr(1, \"ABC\", \"bc\", 1) & "
           "InStr(1, \"ABC\", \"bc\", 0) & InStr(\"x\" & ChrW(8364) & \"y\", ChrW(8364) & \"y\") & "
           "InStr(12345, 34) & IsNull(InStr(Null, \"a\"))\nEnd Sub\nMain"
        << "1271001|4 8 9 0 0 4|120 601 600 602 0|2023True";
    // Two elements or variables compared as a sort compares them: whole numbers of either
    // type by value, anything else (Doubles, texts, Empty, Null) by the general rules.
    QTest::newRow("elements and variables compared in place")
        << "Sub Main()\nDim a(7)\na(0) = CInt(5): a(1) = CLng(70000): a(2) = CLng(-3): "
           "a(3) = 2.5: a(4) = \"10\": a(5) = \"9\": a(6) = Empty: a(7) = Null\ns = \"\"\n"
           "For j = 0 To 6\nIf a(j) > a(j + 1) Then s = s & \"g\" Else s = s & \"-\"\n"
           "If a(j) <= a(j + 1) Then s = s & \"l\" Else s = s & \"-\"\n"
           "If a(j + 1) = a(j) Then s = s & \"e\"\ns = s & \" \"\nNext\n"
           "x = CInt(-32768): y = CLng(-32768)\nIf x = y Then s = s & \"same\"\n"
           "If x < y - 1 Then s = s & \"?\" Else s = s & \"!\"\nShow s\nEnd Sub\nMain"
        << "-l g- -l -l -l g- -- same!";
    // Two elements of one large array compared, as a sort compares them, where the elements
    // are held as raw Integers, Longs or Doubles, then with Empty elements among them and a Long
    // among Integers; an index past the bounds (9) and the array made a number mid-loop (13).
    QTest::newRow("elements of one large array compared in place")
        << "Function Counted(a, n)\nDim b()\nb = a\nc = 0: e = 0\nFor j = 0 To n - 2\n"
           "If b(j) > b(j + 1) Then c = c + 1\nIf b(j + 1) = b(j) Then e = e + 1\nNext\n"
           "Counted = c & \"/\" & e\nEnd Function\n"
           "Sub Main()\nDim a(4999), l(4999), d(4999)\nFor i = 0 To 4999\n"
           "a(i) = CInt((i * 37) Mod 101 - 50)\n"
           "l(i) = CLng((i * 37) Mod 101) * 40000 - 2000000\nd(i) = (i Mod 7) / 2\nNext\n"
           "s = Counted(a, 5000) & \" \" & Counted(l, 5000) & \" \" & Counted(d, 5000)\n"
           "a(10) = Empty: a(11) = Empty\ns = s & \" \" & Counted(a, 5000)\n"
           "a(10) = CLng(99999)\ns = s & \" \" & Counted(a, 5000)\nOn Error Resume Next\n"
           "k = 4998\nIf a(k) < a(k + 2) Then s = s & \" lt\" Else s = s & \" ge\"\n"
           "s = s & \" \" & Err.Number: Err.Clear\nFor k = 0 To 2\nIf k = 1 Then a = 5\n"
           "If a(k) < a(k + 1) Then s = s & \" <\" Else s = s & \" >\"\n"
           "s = s & Err.Number: Err.Clear\nNext\nShow s\nEnd Sub\nMain"
        << "1831/0 1831/0 714/0 1831/1 1832/0 9 <01313";
    QTest::newRow("variables compared in place as their types change")
        << "Sub Main()\nv = Array(1, 2.5, 3, CLng(4), \"x\", 6, 7, CInt(7))\ns = \"\"\n"
           "For k = 0 To 6\na = v(k): b = v(k + 1)\n"
           "If a < b Then s = s & \"<\" Else s = s & \"-\"\nNext\nShow s\nEnd Sub\nMain"
        << "<<<<-<-";
    QTest::newRow("CStr of Null appended to a procedure's text leaves the text as it was")
        << "Sub Main()\nOn Error Resume Next\ns = \"x\"\nn = Null\ns = s & \"a\" & CStr(n) & "
           "\"b\"\nShow s & \" \" & Err.Number & \" \" & Len(s)\ns = s & n & 1\nShow s\nEnd "
           "Sub\nMain"
        << "x 94 1|x1";
    const qsizetype most = vb::ScriptLimits().maxStringLength;
    QTest::newRow("a procedure's text grown past the bound keeps what it was, later pieces run")
        << "Dim g\nFunction F()\ng = g + 1\nF = \"f\"\nEnd Function\nSub Main()\nOn Error "
           "Resume Next\ns = Space(" +
               QString::number(most - 2) +
               ")\ns = s & \"ab\" & F() & 1\nShow Err.Number & \" \" & (Len(s) - " +
               QString::number(most) +
               ") & \" \" & g\nErr.Clear\ns = s & \"a\" & F() & \"\"\nShow Err.Number & \" \" "
               "& (Len(s) - " +
               QString::number(most) + ") & \" \" & g & Right(s, 2)\nEnd Sub\nMain"
        << "7 -2 1|0 0 2af";
    // Characters cut from a text and the digits of whole numbers appended up to the bound
    // exactly, and one past it (Out of memory, 7), which leaves the text as it was.
    const QString toBound = QString::number(most);
    QTest::newRow("cut characters and digits appended up to the bound on texts")
        << "Sub Main()\nOn Error Resume Next\nt = \"abc\": k = 12\ns = Space(" +
               QString::number(most - 2) +
               ")\ns = s & Mid(t, 2, 1) & Mid(t, 3, 1)\nShow Err.Number & \" \" & (Len(s) - " +
               toBound +
               ") & Right(s, 3)\ns = s & Mid(t, 1, 1)\nShow Err.Number & \" \" & (Len(s) - " +
               toBound + ") & Right(s, 3)\nErr.Clear\ns = Left(s, " + QString::number(most - 1) +
               ")\ns = s & CStr(k)\nShow Err.Number & \" \" & (Len(s) - " + toBound +
               ") & Right(s, 3)\nErr.Clear\ns = s & CStr(k - 11) & Mid(t, 3)\nShow Err.Number & "
               "\" \" & (Len(s) - " +
               toBound +
               ") & Right(s, 3)\nErr.Clear\ns = s & CStr(k - 12)\nShow Err.Number & \" \" "
               "& (Len(s) - " +
               toBound + ") & Right(s, 3)\nEnd Sub\nMain"
        << "0 0 bc|7 0 bc|7 -1  b|7 -1  b|0 0 b0";
    QTest::newRow("colons and continuation") << "a = 1: b = 2\nc = a + _\n  b\nShow c"
                                             << "3";
    QTest::newRow("comments") << "' a comment\nREM another\nRem..........dots\nShow 1 ' trailing"
                              << "1";
    QTest::newRow("keywords ignore case") << "FOR i = 1 TO 2: show i: NEXT"
                                          << "1|2";
    QTest::newRow("names ignore case") << "Abc = 5: Show aBC"
                                       << "5";
    QTest::newRow("Output object by name") << "Output.Show \"x\": OUTPUT.SHOW 2"
                                           << "x|2";
    QTest::newRow("Output.Clear") << "Show 1: Clear: Show 2"
                                  << "2";
    QTest::newRow("Option Explicit refuses undeclared names")
        << "Option Explicit\nDim a\na = 1\nb = 2"
        << "Error 500 at 4";
    QTest::newRow("Set and Nothing")
        << "Set o = Output\nShow o Is Output\nSet o = Nothing\nShow o Is Nothing"
        << "True|True";
    QTest::newRow("Set of a number") << "Set o = 5"
                                     << "Error 424 at 1";
    QTest::newRow("unknown member") << "Output.Print 1"
                                    << "Error 438 at 1";
    QTest::newRow("member of no object") << "x = 5\nx.Show 1"
                                         << "Error 424 at 2";
}

void TestScriptLanguage::statements() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(runProgram(code), expected);
}

void TestScriptLanguage::procedures_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // Two calls' values added or compared: the left call first, Integer, Long and Double results
    // at the range edges, texts, Null, Empty, a Boolean, Bytes, a function whose result is never
    // assigned; an error in either call under On Error Resume Next leaving the variable as it was
    // (a global and a procedure's own); a result assigned an array (nested by recursion) or an
    // object, and kept by Exit Function.
    QTest::newRow("the sum or comparison of two calls' values, and a function's result")
        << "Dim trail\n"
           "Function Item(v)\n"
           "trail = trail & \"[\" & TypeName(v) & \"]\"\n"
           "Item = v\n"
           "End Function\n"
           "Function Never(x)\n"
           "If x > 100 Then Never = 1\n"
           "End Function\n"
           "Function Bad(x)\n"
           "Bad = 1 / x\n"
           "End Function\n"
           "Function Listed(n)\n"
           "If n < 1 Then\n"
           "Listed = Array(n)\n"
           "Else\n"
           "Listed = Array(n, Listed(n - 1))\n"
           "End If\n"
           "End Function\n"
           "Function Shown(n)\n"
           "Set Shown = Output\n"
           "If n = 0 Then Exit Function\n"
           "Set Shown = Nothing\n"
           "End Function\n"
           "Function Kept()\n"
           "On Error Resume Next\n"
           "Dim t\n"
           "t = 9\n"
           "t = Item(1) + Bad(0)\n"
           "Kept = Err.Number & \"/\" & t\n"
           "t = Bad(0) + Item(2)\n"
           "Kept = Kept & \"/\" & t\n"
           "End Function\n"
           "s = \"\"\n"
           "s = s & (Item(2) + Item(3)) & TypeName(Item(2) + Item(3)) & \",\"\n"
           "s = s & (Item(32767) + Item(1)) & TypeName(Item(32767) + Item(1)) & \",\"\n"
           "s = s & (Item(CLng(2147483647)) + Item(1)) & TypeName(Item(CLng(2147483647)) + "
           "Item(1)) & \",\"\n"
           "s = s & (Item(1.5) + Item(2)) & \",\" & (Item(\"a\") + Item(\"b\")) & \",\" & "
           "(Item(\"4\") + Item(1)) & \",\"\n"
           "s = s & IsNull(Item(Null) + Item(1)) & \",\" & (Item(Empty) + Item(Empty)) & "
           "TypeName(Item(Empty) + Item(Empty)) & \",\"\n"
           "s = s & (Item(True) + Item(True)) & \",\" & (Item(CByte(200)) + Item(CByte(100))) & "
           "TypeName(Item(CByte(200)) + Item(CByte(100))) & \",\"\n"
           "s = s & (Never(1) + Never(2)) & TypeName(Never(1)) & \",\" & (Never(200) + Never(300)) "
           "& \",\"\n"
           "s = s & (Item(5) < Item(6)) & (Item(7) = Item(7)) & (Item(\"x\") > Item(1)) & \",\"\n"
           "If Item(3) > Item(2) Then s = s & \"gt,\"\n"
           "On Error Resume Next\n"
           "t = 9\n"
           "t = Item(1) + Bad(0)\n"
           "s = s & Err.Number & \"/\" & t & \",\"\n"
           "Err.Clear\n"
           "t = Bad(0) + Item(1)\n"
           "s = s & Err.Number & \"/\" & t & \",\"\n"
           "On Error Goto 0\n"
           "a = Listed(3)\n"
           "s = s & UBound(a) & a(1)(1)(1)(0) & \",\"\n"
           "s = s & TypeName(Shown(0)) & TypeName(Shown(1)) & \",\"\n"
           "s = s & Kept() & \",\"\n"
           "Show s & trail\n"
        << "5Integer,32768Long,2147483648Double,3.5,ab,5,True,0Integer,-2,300Integer,0Empty,2,"
           "TrueTrueTrue,gt,11/9,11/9,10,ObjectNothing,11/9/"
           "9,[Integer][Integer][Integer][Integer][Integer][Integer][Integer][Integer][Long]["
           "Integer][Long][Integer][Double][Integer][String][String][String][Integer][Null]["
           "Integer][Empty][Empty][Empty][Empty][Boolean][Boolean][Byte][Byte][Byte][Byte][Integer]"
           "[Integer][Integer][Integer][String][Integer][Integer][Integer][Integer][Integer]";

    // Whole-number arithmetic of a variable with a constant passed as an argument, worked
    // straight into the parameter: Integer, Long, the edges where an Integer result becomes a
    // Long and a Long one a Double, the values the operators work by their general rules (a
    // Double, a numeric text, Empty, Null, a Boolean, a Byte), a declared variable and a
    // parameter as the variable, a by-reference parameter given its own copy of arithmetic,
    // of a constant and of a call's result, a division by
    // zero under On Error Resume Next and a type mismatch on its line.
    QTest::newRow("whole-number arithmetic passed as an argument")
        << "Function Kind(v)\n"
           "Kind = TypeName(v) & v\n"
           "End Function\n"
           "Function Bump(n)\n"
           "n = n + 100: Bump = n\n"
           "End Function\n"
           "Function Worked(k)\n"
           "Dim j\n"
           "j = k\n"
           "Worked = Kind(k - 1) & \",\" & Kind(j * 3) & \",\" & Bump(k + 1) & \",\" & k\n"
           "End Function\n"
           "Function Main()\n"
           "s = \"\"\n"
           "For Each v In Array(7, CLng(7), 32767, -32768, CLng(2147483647), CLng(-2147483647), "
           "2.5, \"4\", Empty, Null, True, CByte(9))\n"
           "s = s & \" \" & Kind(v + 1) & \",\" & Kind(v - 1) & \",\" & Kind(v * 2) & \",\" & "
           "Kind(v \\ 2) & \",\" & Kind(v Mod 3)\n"
           "Next\n"
           "i = 5: w = Worked(i)\n"
           "Main = s & \" \" & w & \" \" & i & \" \" & Worked(CLng(40000)) & \" \" & Bump(5) & "
           "\" \" & Bump(Len(\"abc\")) & \" \" & Bump(2.5 * 2)\n"
           "End Function\n"
           "Function Fails(t)\n"
           "Fails = Kind(t - 1)\n"
           "End Function\n"
           "Function Resumed(t)\n"
           "On Error Resume Next\n"
           "r = Kind(t \\ 0): Resumed = Err.Number & \" \" & TypeName(r)\n"
           "End Function\n"
           "Show Main()\n"
           "Show Resumed(7) & \" \" & Fails(3)\n"
           "Show Fails(\"x\")\n"
        << " Integer8,Integer6,Integer14,Integer3,Integer1 Long8,Long6,Long14,Long3,Long1"
           " Long32768,Integer32766,Long65534,Integer16383,Integer1"
           " Long-32767,Long-32769,Long-65536,Long-16384,Long-2"
           " Double2147483648,Long2147483646,Double4294967294,Long1073741823,Long1"
           " Long-2147483646,Long-2147483648,Double-4294967294,Long-1073741823,Long-1"
           " Double3.5,Double1.5,Double5,Long1,Long2 Double5,Double3,Double8,Long2,Long1"
           " Integer1,Integer-1,Integer0,Integer0,Integer0 Null,Null,Null,Null,Null"
           " Integer0,Integer-2,Integer-2,Integer0,Integer-1"
           " Integer10,Integer8,Integer18,Integer4,Integer0 Integer4,Integer15,106,5 5"
           " Long39999,Long120000,40101,40000 105 103 105|11 Empty Integer2|Error 13 at 21";

    // Large arrays hold their numbers as raw numbers while they can: Empty beside numbers of
    // one type, a number of another type or a text turning every element into a value, ReDim
    // Preserve cutting off and giving back elements, copies kept apart, a swap of a number with
    // an Empty element, For Each, an element passed by reference, and Erase.
    // Elements passed to by-reference parameters are copied back when the call ends: two, three
    // (more than a call holds where it runs), of one and of two dimensions, in order.
    QTest::newRow("elements passed by reference")
        << "Sub Swap(a, b)\nt = a: a = b: b = t\nEnd Sub\n"
           "Sub Rotate(a, b, c)\nt = a: a = b: b = c: c = t\nEnd Sub\n"
           "Sub Main()\nDim x(3)\nx(0) = \"p\": x(1) = \"q\": x(2) = \"r\": x(3) = \"s\"\n"
           "Swap x(0), x(3)\nRotate x(0), x(1), x(2)\nShow x(0) & x(1) & x(2) & x(3)\n"
           "Dim m(1, 1)\nm(0, 1) = 5: m(1, 0) = 7\nRotate m(0, 1), m(1, 0), x(3)\n"
           "Show m(0, 1) & m(1, 0) & x(3)\nEnd Sub\nMain"
        << "qrsp|7p5";
    QTest::newRow("large arrays of numbers")
        << "Sub Bump(x)\nx = x + 1\nEnd Sub\n"
           "Sub Main()\nDim a(5000)\na(1) = True\na(2) = False\n"
           "s = TypeName(a(0)) & TypeName(a(1)) & a(1) & a(2)\na(3) = 7\n"
           "Show s & \" \" & TypeName(a(3)) & a(3) & a(1) & IsEmpty(a(4))\n"
           "Dim d(4999)\nFor i = 0 To 4999: d(i) = i * 0.5: Next\ne = d\nd(10) = -1\n"
           "Show d(10) & \" \" & e(10) & \" \" & TypeName(e(4999)) & e(4999)\n"
           "ReDim g(5000)\nFor i = 0 To 5000: g(i) = CLng(i): Next\nReDim Preserve g(10)\n"
           "ReDim Preserve g(6000)\nShow TypeName(g(10)) & g(10) & TypeName(g(11)) & "
           "TypeName(g(5999))\nt = g(1): g(1) = g(20): g(20) = t\n"
           "Show IsEmpty(g(1)) & g(20) & t\nn = 0\nFor Each x In g\n"
           "If Not IsEmpty(x) Then n = n + x\nNext\nBump g(5)\nShow n & \" \" & g(5)\n"
           "Dim h(9999)\nFor i = 0 To 9999: h(i) = CInt(i Mod 100): Next\nh(9999) = \"x\"\n"
           "Show TypeName(h(5)) & h(5) & h(9999)\nErase a\nShow TypeName(a(1))\nEnd Sub\nMain"
        << "EmptyBooleanTrueFalse Integer7TrueTrue|-1 5 Double2499.5|Long10EmptyEmpty|"
           "True11|55 6|Integer5x|Empty";
    // Element into element and element against element in large arrays of numbers, of one
    // dimension and of two: an Empty element copied over a number, a number of another type,
    // an array and a text stored among raw numbers, and stores after Erase.
    QTest::newRow("large arrays of numbers, element to element")
        << "Sub Main()\nDim a(5000)\nDim e\nFor i = 0 To 5000: a(i) = CLng(5000 - i): Next\n"
           "a(7) = e\nFor i = 0 To 9: a(i) = a(i + 1): Next\n"
           "Show TypeName(a(6)) & a(5) & a(7) & TypeName(a(0))\nShow (a(0) > a(1)) & (a(6) < "
           "a(5))\n"
           "a(2) = 2.5: a(4) = a(2)\nDim s(1)\na(9) = s\nk = 9: a(k - 1) = a(k)\n"
           "Show TypeName(a(2)) & TypeName(a(3)) & a(2) & \" \" & a(4) & \" \" & UBound(a(9)) & "
           "UBound(a(8))\n"
           "Dim g(70, 70)\nFor i = 0 To 70: For j = 0 To 70: g(i, j) = i * j: Next: Next\n"
           "g(1, 1) = g(70, 70): g(2, 2) = e: t = g(70, 69)\ng(3, 3) = \"t\"\n"
           "Show g(1, 1) & \" \" & TypeName(g(2, 2)) & \" \" & g(3, 3) & \" \" & t & \" \" & "
           "TypeName(g(4, 4))\nErase g\ng(0, 0) = g(1, 1): g(5, 5) = 3\n"
           "Show TypeName(g(0, 0)) & g(5, 5)\nDim b(3)\nb(0) = \"x\"\n"
           "For k = 1 To 2: b(k) = b(k - 1): Next\nk = 3: b(k) = b(k)\nShow b(2) & TypeName(b(3))\n"
           "End Sub\nMain"
        << "Empty49944992Long|TrueTrue|DoubleLong2.5 2.5 11|4900 Empty t 4830 Integer|Empty3|"
           "xEmpty";
    // A large array of raw numbers given a value of another type holds values from then on:
    // its numbers kept where they were, with their types (at the ends of 64-element words too),
    // every element never given one still Empty; then stores over those values of a text, a
    // copy of an array, a Double and Empty, and an Integer counter's numbers followed by its
    // Longs past 32767.
    QTest::newRow("large arrays of numbers given a value of another type")
        << "Sub Main()\n"
           "Dim a(9000)\n"
           "For i = 0 To 9000 Step 3: a(i) = CInt(i Mod 1000): Next\n"
           "a(63) = 5: a(64) = 6: a(127) = 7: a(128) = 8: a(9000) = 9\n"
           "a(200) = CLng(70000)\n"
           "s = TypeName(a(0)) & a(0) & \" \" & TypeName(a(3)) & a(3) & \" \" & TypeName(a(1)) & "
           "\" \"\n"
           "s = s & TypeName(a(63)) & a(63) & a(64) & a(127) & a(128) & \" \" & TypeName(a(200)) & "
           "a(200)\n"
           "s = s & \" \" & a(9000) & TypeName(a(8999)) & TypeName(a(8998)) & a(8997)\n"
           "n = 0\n"
           "For Each x In a\n"
           "If Not IsEmpty(x) Then n = n + 1\n"
           "Next\n"
           "Show s & \" \" & n\n"
           "Dim inner(2)\n"
           "inner(1) = \"in\"\n"
           "a(5) = \"t\": a(6) = inner: a(7) = 2.5: a(3) = Empty\n"
           "inner(1) = \"changed\"\n"
           "Show a(5) & \" \" & a(6)(1) & \" \" & a(7) & \" \" & IsEmpty(a(3)) & \" \" & "
           "UBound(a(6))\n"
           "Dim b(40000)\n"
           "For i = 0 To 40000: b(i) = i Mod 7: Next\n"
           "t = 0\n"
           "For i = 0 To 40000: t = t + b(i): Next\n"
           "Show TypeName(b(32767)) & b(32767) & \" \" & TypeName(b(32768)) & b(32768) & \" \" & "
           "t\n"
           "Dim c(4999)\n"
           "c(4999) = True: c(0) = False\n"
           "c(100) = 1\n"
           "Show TypeName(c(0)) & TypeName(c(4999)) & c(4999) & TypeName(c(100)) & TypeName(c(1))\n"
           "End Sub\n"
           "Main\n"
        << "Integer0 Integer3 Empty Integer5678 Long70000 9EmptyEmpty997 3005|t in 2.5 True 2|"
           "Integer0 Long1 119997|BooleanBooleanTrueIntegerEmpty";
    // A procedure's own variable given another variable (a = b), as values are handed round in a
    // loop: every type in turn (Empty, Null, a text, an array then changed in the copy alone,
    // Nothing, Integer, Long, Double, Currency, Byte, Boolean, Date, Single, the most negative
    // Long, itself), over a variable that holds a text, an array or an object, and into a fixed
    // array; Euclid's and a halving loop with parameters passed by value, of whole numbers,
    // Doubles and a text; from and into parameters passed by reference (a variable, an element,
    // a constant); and from an undeclared name before and after a global takes it.
    QTest::newRow("variables copied into a procedure's own variables")
        << "Function Shown(y)\n"
           "If VarType(y) = 7 Then\n"
           "Shown = \"Date\" & Year(y) & Month(y) & Day(y)\n"
           "ElseIf IsArray(y) Then\n"
           "Shown = TypeName(y) & y(1)\n"
           "ElseIf IsObject(y) Then\n"
           "Shown = TypeName(y)\n"
           "Else\n"
           "Shown = TypeName(y) & y\n"
           "End If\n"
           "End Function\n"
           "Function Copies()\n"
           "Dim x, v, a(1), f(1), s\n"
           "a(1) = 7\n"
           "On Error Resume Next\n"
           "For i = 1 To 16\n"
           "Select Case i\n"
           "Case 1: v = Empty\n"
           "Case 2: v = Null\n"
           "Case 3: v = \"text\"\n"
           "Case 4: v = a\n"
           "Case 5: Set v = Nothing\n"
           "Case 6: v = CInt(-5)\n"
           "Case 7: v = CLng(70000)\n"
           "Case 8: v = 2.5\n"
           "Case 9: v = CCur(1.2345)\n"
           "Case 10: v = CByte(200)\n"
           "Case 11: v = True\n"
           "Case 12: v = DateSerial(2020, 2, 29)\n"
           "Case 13: v = CSng(1.5)\n"
           "Case 14: v = CLng(-2147483647) - 1\n"
           "Case 15: x = x\n"
           "Case 16: v = \"end\"\n"
           "End Select\n"
           "x = v\n"
           "If i = 4 Then x(1) = 9: s = s & \" v\" & v(1) & \"a\" & a(1)\n"
           "f = v\n"
           "s = s & \" \" & Err.Number & Shown(x)\n"
           "Err.Clear\n"
           "Next\n"
           "Copies = s & \" \" & Shown(f)\n"
           "End Function\n"
           "Function Euclid(ByVal a, ByVal b)\n"
           "Do While b <> 0\n"
           "t = a Mod b\n"
           "a = b\n"
           "b = t\n"
           "Loop\n"
           "Euclid = TypeName(a) & a & TypeName(b) & TypeName(t)\n"
           "End Function\n"
           "Function Halves(ByVal a, ByVal b)\n"
           "Dim c\n"
           "Do Until b < 1\n"
           "c = a\n"
           "a = b\n"
           "b = c / 4\n"
           "Loop\n"
           "Halves = TypeName(a) & a & TypeName(c) & c\n"
           "End Function\n"
           "Sub Swap(p, q)\n"
           "Dim h\n"
           "h = p\n"
           "p = q\n"
           "q = h\n"
           "End Sub\n"
           "Function FromReference(r)\n"
           "Dim x\n"
           "x = r\n"
           "r = x & \"!\"\n"
           "FromReference = Shown(x)\n"
           "End Function\n"
           "Function Hand()\n"
           "Dim x\n"
           "x = u\n"
           "Hand = Shown(x)\n"
           "u = 3\n"
           "End Function\n"
           "Sub RunAll()\n"
           "Show Copies()\n"
           "Show Euclid(1071, 462) & \" \" & Euclid(CLng(70000), 1050) & \" \" & Euclid(12, 0) & "
           "\" \" & Euclid(\"12\", 8) & \" \" & Euclid(7.5, 2)\n"
           "Show Halves(100, 40) & \" \" & Halves(CInt(3), 2.5)\n"
           "m = 1: n = \"two\": Swap m, n: Show Shown(m) & Shown(n)\n"
           "Dim e(2): e(1) = 4.5: w = CCur(3)\n"
           "Show FromReference(w) & \" \" & Shown(w) & \" \" & FromReference(e(1)) & \" \" & "
           "Shown(e(1)) & \" \" & FromReference(5) & \" \" & FromReference(Null)\n"
           "Show Hand()\n"
           "End Sub\n"
           "RunAll\n"
           "u = \"glob\"\n"
           "RunAll\n"
        << " 0Empty 0Null 0Stringtext v7a7 0Variant()9 0Nothing 0Integer-5 0Long70000 "
           "0Double2.5 0Currency1.2345 0Byte200 0BooleanTrue 0Date2020229 0Single1.5 "
           "0Long-2147483648 0Long-2147483648 0Stringend "
           "Stringend|Integer21IntegerInteger Long350LongLong Integer12IntegerEmpty "
           "Long4LongLong Integer2LongLong|Double1.5625Double2.5 "
           "Double2.5Integer3|StringtwoInteger1|Currency3 String3! Double4.5 String4.5! "
           "Integer5 Null|Empty| 0Empty 0Null 0Stringtext v7a7 0Variant()9 0Nothing "
           "0Integer-5 0Long70000 0Double2.5 0Currency1.2345 0Byte200 0BooleanTrue "
           "0Date2020229 0Single1.5 0Long-2147483648 0Long-2147483648 0Stringend "
           "Stringend|Integer21IntegerInteger Long350LongLong Integer12IntegerEmpty "
           "Long4LongLong Integer2LongLong|Double1.5625Double2.5 "
           "Double2.5Integer3|StringtwoInteger1|Currency3 String3! Double4.5 String4.5! "
           "Integer5 Null|Stringglob";
    // Whole-number operators on a procedure's own variables assigned to a name left undeclared
    // (t = a Mod b), as the values change: Integers, Longs and Doubles, a divisor of 0 (11 under
    // On Error Resume Next), the most negative Long and Integer by -1 (\ past the Long range
    // is an Overflow), a text and Null; a procedure's own variable given arithmetic on an
    // undeclared name growing from an Integer to a Long; and an undeclared target before and
    // after a global takes its name.
    QTest::newRow("operators on a procedure's own variables assigned to other names")
        << "Function Shown(y)\n"
           "Shown = TypeName(y) & y\n"
           "End Function\n"
           "Function Worked(ByVal a, ByVal b)\n"
           "On Error Resume Next\n"
           "s = \"\"\n"
           "For k = 1 To 5\n"
           "t = a Mod b\n"
           "s = s & \" \" & Err.Number & Shown(t)\n"
           "Err.Clear\n"
           "t = a \\ b\n"
           "s = s & \" \" & Err.Number & Shown(t)\n"
           "Err.Clear\n"
           "t = a * b\n"
           "s = s & \" \" & Err.Number & Shown(t)\n"
           "Err.Clear\n"
           "t = a - b\n"
           "s = s & \" \" & Err.Number & Shown(t)\n"
           "Err.Clear\n"
           "t = a + b\n"
           "s = s & \" \" & Err.Number & Shown(t)\n"
           "Err.Clear\n"
           "Select Case k\n"
           "Case 1: b = 0\n"
           "Case 2: a = CLng(-2147483647) - 1: b = -1\n"
           "Case 3: a = CInt(-32768): b = CInt(-1)\n"
           "Case 4: a = \"7\": b = Null\n"
           "End Select\n"
           "Next\n"
           "Worked = s\n"
           "End Function\n"
           "Function FromUndeclared()\n"
           "Dim x, y\n"
           "u = 5\n"
           "For k = 1 To 3\n"
           "x = u + 1\n"
           "y = u Mod 3\n"
           "u = u * 300\n"
           "Next\n"
           "FromUndeclared = Shown(x) & Shown(y) & Shown(u)\n"
           "End Function\n"
           "Function IntoGlobal(ByVal a)\n"
           "g3 = a * 2\n"
           "IntoGlobal = Shown(g3)\n"
           "End Function\n"
           "Sub RunAll()\n"
           "Show Worked(17, 5)\n"
           "Show Worked(CLng(100000), 7)\n"
           "Show Worked(7.5, 2)\n"
           "Show FromUndeclared()\n"
           "Show IntoGlobal(21) & \" \" & Shown(g3)\n"
           "End Sub\n"
           "RunAll\n"
           "g3 = \"glob\"\n"
           "RunAll\n"
        << " 0Integer2 0Integer3 0Integer85 0Integer12 0Integer22 11Integer22 "
           "11Integer22 0Integer0 0Integer17 0Integer17 0Long0 6Long0 0Double2147483648 "
           "0Long-2147483647 0Double-2147483649 0Integer0 0Long32768 0Long32768 "
           "0Integer-32767 0Long-32769 0Null 0Null 0Null 0Null 0Null| 0Long5 0Long14285 "
           "0Long700000 0Long99993 0Long100007 11Long100007 11Long100007 0Long0 "
           "0Long100000 0Long100000 0Long0 6Long0 0Double2147483648 0Long-2147483647 "
           "0Double-2147483649 0Integer0 0Long32768 0Long32768 0Integer-32767 "
           "0Long-32769 0Null 0Null 0Null 0Null 0Null| 0Long0 0Long4 0Double15 "
           "0Double5.5 0Double9.5 11Double9.5 11Double9.5 0Double0 0Double7.5 "
           "0Double7.5 0Long0 6Long0 0Double2147483648 0Long-2147483647 "
           "0Double-2147483649 0Integer0 0Long32768 0Long32768 0Integer-32767 "
           "0Long-32769 0Null 0Null 0Null 0Null "
           "0Null|Long450001Long0Long135000000|Integer42 Empty| 0Integer2 0Integer3 "
           "0Integer85 0Integer12 0Integer22 11Integer22 11Integer22 0Integer0 "
           "0Integer17 0Integer17 0Long0 6Long0 0Double2147483648 0Long-2147483647 "
           "0Double-2147483649 0Integer0 0Long32768 0Long32768 0Integer-32767 "
           "0Long-32769 0Null 0Null 0Null 0Null 0Null| 0Long5 0Long14285 0Long700000 "
           "0Long99993 0Long100007 11Long100007 11Long100007 0Long0 0Long100000 "
           "0Long100000 0Long0 6Long0 0Double2147483648 0Long-2147483647 "
           "0Double-2147483649 0Integer0 0Long32768 0Long32768 0Integer-32767 "
           "0Long-32769 0Null 0Null 0Null 0Null 0Null| 0Long0 0Long4 0Double15 "
           "0Double5.5 0Double9.5 11Double9.5 11Double9.5 0Double0 0Double7.5 "
           "0Double7.5 0Long0 6Long0 0Double2147483648 0Long-2147483647 "
           "0Double-2147483649 0Integer0 0Long32768 0Long32768 0Integer-32767 "
           "0Long-32769 0Null 0Null 0Null 0Null "
           "0Null|Long450001Long0Long135000000|Integer42 Integer42";
    // Procedures whose body is one statement, which a call runs without a block: a Function
    // of one assignment, an empty one, Exit Function alone, a Sub, a single-line If, procedures
    // with an array of their own beside one or more statements, an error in the one statement
    // resumed by the caller's On Error Resume Next or stopping the program with its line, and
    // On Error Resume Next alone in a Sub leaving its caller as it was.
    QTest::newRow("procedures of one statement")
        << "Function Twice(x)\n"
           "Twice = x * 2\n"
           "End Function\n"
           "Function Empty0()\n"
           "End Function\n"
           "Sub Note(t)\n"
           "Show \"note \" & t\n"
           "End Sub\n"
           "Function Quit(x)\n"
           "Exit Function\n"
           "End Function\n"
           "Function Half(x)\n"
           "Half = 10 / x\n"
           "End Function\n"
           "Function Pick(n)\n"
           "If n > 0 Then Pick = \"pos\" Else Pick = \"other\"\n"
           "End Function\n"
           "Function WithArray(n)\n"
           "Dim a(2)\n"
           "a(1) = n\n"
           "WithArray = a(1) + 1\n"
           "End Function\n"
           "Function Lone(n)\n"
           "Dim b(1)\n"
           "Lone = UBound(b) + n\n"
           "End Function\n"
           "Sub Resumes()\n"
           "On Error Resume Next\n"
           "End Sub\n"
           "Show Twice(21) & \" \" & IsEmpty(Empty0()) & \" \" & IsEmpty(Quit(3)) & \" \" & "
           "Pick(1) & Pick(0)\n"
           "Note \"a\"\n"
           "Show WithArray(4) & \" \" & Lone(5) & \" \" & Lone(6)\n"
           "For i = 1 To 3: s = s & Twice(i) & Pick(i - 2): Next\n"
           "Show s\n"
           "On Error Resume Next\n"
           "Show Half(0)\n"
           "Show \"after \" & Err.Number\n"
           "Err.Clear\n"
           "On Error GoTo 0\n"
           "Resumes\n"
           "Show Half(5)\n"
           "x = Half(0)\n"
           "Show \"not here\"\n"
        << "42 True True posother|note a|5 6 7|2other4other6pos|after 11|2|Error 11 at 13";
    QTest::newRow("arguments by reference by default")
        << "Sub Inc(n)\nn = n + 1\nEnd Sub\nx = 1\nInc x\nShow x"
        << "2";
    QTest::newRow("appending to a text passed by reference")
        << "Sub A(t)\nt = t & CStr(5) & \"x\"\nEnd Sub\nSub Main()\ns = \"a\"\nA s\nA s\nShow "
           "s\nEnd Sub\nMain"
        << "a5x5x";
    QTest::newRow("more by-reference parameters than most procedures take")
        << "Sub Ten(a, b, c, d, e, f, g, h, i, j)\na = a + 1: b = b + 1: c = c + 1: d = d + 1: e = "
           "e + 1\nf = f + 1: g = g + 1: h = h + 1: i = i + 1: j = j + 1\nEnd Sub\nFunction "
           "Sum9(a, b, c, d, e, f, g, h, i)\nSum9 = a + b + c + d + e + f + g + h + i\ni = 0\n"
           "End Function\nSub Main()\nDim x(1)\nx(1) = 5\np = 1: q = 2\nTen p, q, 3, p, q, "
           "x(1), (p), p, q, x(1)\nShow p & \" \" & q & \" \" & x(1)\nShow Sum9(1, 2, 3, 4, 5, "
           "6, 7, 8, p) & \" \" & p\nEnd Sub\nMain"
        << "4 5 6|40 0";
    // A built-in reads its text argument where it is stored, unless a later argument can change
    // the variable: then it has the text as it was when the argument was reached.
    QTest::newRow("a later argument that changes an earlier one")
        << "Function Cut()\nt = \"zz\"\nCut = 1\nEnd Function\nt = \"abc\"\n"
           "Show Mid(t, Cut(), 2) & \" \" & InStr(t, \"c\") & \" \" & t"
        << "ab 0 zz";
    QTest::newRow("a text built with Mid and Chr keeps each character")
        << "Sub Main()\nt = \"hello\"\nr = \"\"\nFor i = Len(t) To 1 Step -1\n"
           "r = r & Mid(t, i, 1) & Chr(45)\nNext\nShow r\nEnd Sub\nMain"
        << "o-l-l-e-h-";
    QTest::newRow("operators on parameters by the general rules")
        << "Function F(a, b)\nF = a + b\nEnd Function\nFunction L(a, b)\nIf a < b Then L = "
           "\"lt\" Else L = \"ge\"\nEnd Function\nFunction D(ByVal a, b)\nDim c\nc = 0\nD = a "
           "/ (b - c)\nEnd Function\nSub Main()\nOn Error Resume Next\nShow F(\"ab\", \"cd\") & "
           "\" \" & F(1, \"2\") & \" \" & IsNull(F(Null, 1)) & \" \" & L(\"b\", \"a\") & \" \" & "
           "L(1, 2) & \" \" & L(Null, 1)\nx = F(1.7E308, 1.7E308)\nShow Err.Number\nErr.Clear\nx "
           "= D(1, 0)\nShow Err.Number\nEnd Sub\nMain"
        << "abcd 3 True ge lt ge|6|11";
    // An argument that adds a whole-number constant to a variable or a parameter (n - 1), as
    // a recursive function passes it on: the value's type follows the operator (Integer, Long
    // by the constant or past the Integer range, Double past the Long range, other types by
    // the general rules), and the by-reference parameter receives a copy.
    QTest::newRow("a variable plus or minus a whole-number constant as an argument")
        << "Function T(v)\nT = TypeName(v) & v\nv = 0\nEnd Function\nFunction Down(m)\nDown = "
           "T(m - 1) & \" \" & T(m + 70000) & \" \" & m\nEnd Function\nFunction Fib(n)\nIf n < 2 "
           "Then\nFib = n\nElse\nFib = Fib(n - 1) + Fib(n - 2)\nEnd If\nEnd Function\nSub "
           "Main()\nDim n, s\nn = 5: s = T(n - 1) & \" \" & T(n + 1) & \" \" & n\n"
           "n = 32767: s = s & \" \" & T(n + 1)\nn = -32768: s = s & \" \" & T(n - 1)\n"
           "n = CLng(7): s = s & \" \" & T(n - 1)\nn = 2147483647: s = s & \" \" & T(n + 1)\n"
           "n = CLng(-2147483647) - 1: s = s & \" \" & TypeName(n) & \" \" & T(n - 1)\n"
           "n = 30000: s = s & \" \" & T(n - 40000)\nn = -30000: s = s & \" \" & T(n + 40000)\n"
           "n = 1: s = s & \" \" & T(n - -32768)\n"
           "n = 2.5: s = s & \" \" & T(n - 1)\nn = \"7\": s = s & \" \" & T(n + 1)\n"
           "n = Empty: s = s & \" \" & T(n - 1)\nn = Null: s = s & \" \" & T(n + 1)\n"
           "n = True: s = s & \" \" & T(n + 1)\nn = CByte(200): s = s & \" \" & T(n + 100)\n"
           "Show s\nShow Down(3) & \" \" & Down(CLng(3)) & \" \" & Fib(20) & \" \" & "
           "Fib(2.5)\nEnd Sub\nMain"
        << "Integer4 Integer6 5 Long32768 Long-32769 Long6 Double2147483648 Long "
           "Double-2147483649 Long-10000 Long10000 Long32769 Double1.5 Double8 Integer-1 Null "
           "Integer0 Integer300|Integer2 Long70003 3 Long2 Long70003 3 6765 2";
    // An operator whose left operand is a call reads nothing in place: the left call is made
    // first, in a value as in a condition, and the sum of two calls follows the operator's
    // types.
    QTest::newRow("a sum of two calls works the left one first")
        << "Dim trail\nFunction F(x)\ntrail = trail & x\nF = x\nEnd Function\nSub Main()\n"
           "trail = \"\"\nShow F(1) + F(2) & \" \" & trail\ns = F(3) * F(4) - F(5)\nShow s & "
           "\" \" & trail & \" \" & (F(0.5) + F(0.25)) & \" \" & TypeName(F(32767) + F(1)) & "
           "\" \" & (F(\"a\") + F(\"b\"))\nIf F(7) < F(8) Then Show Right(trail, 2)\nEnd Sub\n"
           "Main"
        << "3 12|7 12345 0.75 Long ab|78";
    // A Function's result or a local variable worked from a by-reference parameter (Add = a +
    // b) is assigned plainly: the parameter can never be that variable. Two parameters may
    // name the same caller's variable (Twice y, y), so that sum still looks for it.
    QTest::newRow("results and locals worked from parameters, and parameters naming one variable")
        << "Function Add(a, b)\nAdd = a + b\na = 0\nEnd Function\nSub Twice(a, b)\na = b + "
           "b\nEnd Sub\nFunction Scaled(ByRef a)\nDim t\nt = a + 1\na = t * 2\nScaled = "
           "t\nEnd Function\nFunction Never(a)\na = a + 1\nEnd Function\nFunction Bad(a, "
           "b)\nBad = a + b\nEnd Function\nFunction Sum(n)\nIf n = 0 Then\nSum = n\nElse\n"
           "Sum = n + Sum(n - 1)\nEnd If\nEnd Function\nSub Main()\nx = 5\nr = Add(x, "
           "x)\nShow r & \" \" & x\ny = 3\nTwice y, y\nShow y\nz = 4\ns = Scaled(z)\n"
           "Show s & \" \" & z\nw = 1\nShow IsEmpty(Never(w)) & \" \" & w\nOn Error Resume "
           "Next\nq = Bad(\"a\", 1)\nShow Err.Number & \" \" & IsEmpty(q)\nErr.Clear\n"
           "Show Sum(10)\nEnd Sub\nMain"
        << "10 0|6|5 10|True 2|13 True|55";
    QTest::newRow("ByVal keeps the caller's variable")
        << "Sub Inc(ByVal n)\nn = n + 1\nEnd Sub\nx = 1\nInc x\nShow x"
        << "1";
    QTest::newRow("ByRef written out")
        << "Sub Inc(ByRef n)\nn = n + 1\nEnd Sub\nx = 1\nCall Inc(x)\nShow x"
        << "2";
    QTest::newRow("parentheses around an argument pass it by value")
        << "Sub Inc(n)\nn = n + 1\nEnd Sub\nx = 1\nInc (x)\nShow x"
        << "1";
    QTest::newRow("Call with parentheses passes by reference")
        << "Sub Inc(n)\nn = n + 1\nEnd Sub\nx = 1\nCall Inc(x)\nShow x"
        << "2";
    QTest::newRow("an array element by reference")
        << "Sub Inc(n)\nn = n + 1\nEnd Sub\nDim a(2)\na(1) = 5\nInc a(1)\nShow a(1)"
        << "6";
    QTest::newRow("an expression argument changes nothing")
        << "Sub Inc(n)\nn = n + 1\nEnd Sub\nx = 1\nInc x + 0\nShow x"
        << "1";
    QTest::newRow("a procedure's implicit variable by reference")
        << "Sub Main()\nCall Third(WhichDay)\nShow \"Day = \" & WhichDay\nEnd Sub\nSub Third(d)\nd "
           "= 3\nEnd Sub\nMain"
        << "Day = 3";
    QTest::newRow("Function result by its name")
        << "Function Sq(x)\nSq = x * x\nEnd Function\nShow Sq(7)"
        << "49";
    QTest::newRow("Function name read inside is its result")
        << "Function F()\nF = 1\nF = F + 1\nEnd Function\nShow F()"
        << "2";
    QTest::newRow("recursion") << "Function Fact(n)\nIf n <= 1 Then\nFact = 1\nElse\nFact = n * "
                                  "Fact(n - 1)\nEnd If\nEnd Function\nShow Fact(10)"
                               << "3628800";
    QTest::newRow("Exit Function") << "Function F(x)\nF = 1\nIf x Then Exit Function\nF = 2\nEnd "
                                      "Function\nShow F(True) & F(False)"
                                   << "12";
    QTest::newRow("Exit Sub") << "Sub S()\nShow 1\nExit Sub\nShow 2\nEnd Sub\nS"
                              << "1";
    QTest::newRow("procedure variables are local")
        << "x = \"global\"\nSub S()\nDim x\nx = \"local\"\nEnd Sub\nS\nShow x"
        << "global";
    QTest::newRow("procedures see globals") << "g = 5\nSub S()\nShow g\ng = 6\nEnd Sub\nS\nShow g"
                                            << "5|6";
    QTest::newRow("an undeclared name in a procedure is its own")
        << "Sub S()\nv = 1\nEnd Sub\nS\nShow IsEmpty(v)"
        << "True";
    QTest::newRow("procedures defined after their use")
        << "Later\nSub Later()\nShow \"ok\"\nEnd Sub"
        << "ok";
    QTest::newRow("local fixed array made at each call")
        << "Sub S()\nDim a(1)\nShow IsEmpty(a(0))\na(0) = 1\nEnd Sub\nS\nS"
        << "True|True";
    QTest::newRow("wrong number of arguments") << "Sub S(a)\nEnd Sub\nS 1, 2"
                                               << "Error 450 at 3";
    QTest::newRow("parentheses around two arguments of a Sub") << "Sub S(a, b)\nEnd Sub\nS(1, 2)"
                                                               << "Error 1044 at 3";
    QTest::newRow("undefined Sub") << "Nothere 1"
                                   << "Error 35 at 1";
    QTest::newRow("assigning to a Function from outside") << "Function F()\nEnd Function\nF = 2"
                                                          << "Error 501 at 3";
    QTest::newRow("assigning to a built-in") << "Len = 2"
                                             << "Error 501 at 1";
    QTest::newRow("a variable called as a Sub") << "x = 1\nx"
                                                << "Error 13 at 2";
    QTest::newRow("a Sub named like a built-in replaces it")
        << "Function Len(x)\nLen = 99\nEnd Function\nShow Len(\"a\")"
        << "99";
    // An operand is its value when it was evaluated, whatever evaluating the next one does.
    QTest::newRow("left operand held while a call assigns the global")
        << "Function F()\na = 10\nF = 1\nEnd Function\na = 1\nShow a + F() & \" \" & a"
        << "2 10";
    QTest::newRow("left operand held while a call assigns it by reference")
        << "Function G(x)\nx = 10\nG = 1\nEnd Function\n"
           "Sub T()\nb = 1\nDim c\nc = 1\nShow (b + G(b)) & \" \" & (c - G(c)) & \" \" & b & c\n"
           "End Sub\nT"
        << "2 0 1010";
    // Elements of a procedure's own arrays, read where they are stored when the index is a
    // variable or a variable plus or minus a constant: every other index takes the general
    // path, with the same rounding and the same errors.
    QTest::newRow("a local array read at i, i + 1, 1 + i and i - 1")
        << "Sub S()\nDim a(3)\nFor i = 0 To 3: a(i) = i * 10: Next\nj = 1\n"
           "Show a(j) & \" \" & a(j + 1) & \" \" & a(1 + j) & \" \" & a(j - 1)\nEnd Sub\nS"
        << "10 20 20 0";
    QTest::newRow("a local array read one past its end")
        << "Sub S()\nDim a(2)\ni = 2\nx = a(i + 1)\nEnd Sub\nS"
        << "Error 9 at 4";
    QTest::newRow("a local array index past the Long range")
        << "Sub S()\nDim a(2)\ni = 2147483647\nx = a(i + 1)\nEnd Sub\nS"
        << "Error 6 at 4";
    QTest::newRow("local array indexes that are no whole numbers")
        << "Sub S()\nDim a(3)\nFor k = 0 To 3: a(k) = k: Next\ni = 1.6\nr = a(i)\ni = 2.5\n"
           "r = r & a(i)\ni = \"1\"\nr = r & a(i)\ni = 0.5\nShow r & a(i + 1)\nEnd Sub\nS"
        << "2212";
    QTest::newRow("local array elements compared as conditions")
        << "Sub S()\nDim a(2)\na(0) = \"10\"\na(1) = \"9\"\nj = 0\n"
           "If a(j) > a(j + 1) Then r = \"gt\" Else r = \"le\"\n"
           "If a(j) > Null Then r = r & \"T\" Else r = r & \"F\"\n"
           "If a(2) = a(j + 2) Then r = r & \"E\"\nShow r\nEnd Sub\nS"
        << "leFE";
    QTest::newRow("a local array variable assigned its own element")
        << "Sub S()\nDim a()\nReDim a(1)\na(1) = 7\ni = 1\na = a(i)\nShow a\nEnd Sub\nS"
        << "7";
    QTest::newRow("a local array element held while a call changes the array")
        << "Function G(x)\nx(0) = 10\nG = 1\nEnd Function\nSub S()\nDim a(1)\ni = 0\n"
           "a(0) = 1\nShow a(i) + G(a) & \" \" & a(i) & \" \" & (G(a) + a(i))\nEnd Sub\nS"
        << "2 10 11";
    QTest::newRow("a local array element by reference, and in brackets by value")
        << "Sub Inc(n)\nn = n + 1\nEnd Sub\nSub S()\nDim a(1)\ni = 0\na(0) = 1\nInc a(i)\n"
           "Inc (a(i))\nInc a(i + 1)\nShow a(0) & a(1)\nEnd Sub\nS"
        << "21";
    QTest::newRow("a local array element past its bounds")
        << "Sub S()\nDim a(2)\na(3) = 1\nEnd Sub\nS"
        << "Error 9 at 3";
    QTest::newRow("a local that is no array given an element")
        << "Sub S()\nDim x\nx = 1\nx(0) = 2\nEnd Sub\nS"
        << "Error 13 at 4";
    QTest::newRow("a local array's copy keeps its elements")
        << "Sub S()\nDim a(1)\na(0) = 1\nb = a\na(0) = 2\nShow b(0) & a(0)\nEnd Sub\nS"
        << "12";
    // a(i) = x with both read in place is stored straight into the element.
    QTest::newRow("a local array element stored at a variable index past its bounds")
        << "Sub S()\nDim a(2)\ni = 3\na(i) = 1\nEnd Sub\nS"
        << "Error 9 at 4";
    QTest::newRow("a local that is no array given an element at a variable index")
        << "Sub S()\nDim x\nx = 1\ni = 0\nx(i) = 2\nEnd Sub\nS"
        << "Error 13 at 5";
    QTest::newRow("a local array's copy keeps its elements when stored at a variable index")
        << "Sub S()\nDim a(1)\ni = 0\na(i) = 1\nb = a\na(i) = 2\nb(i + 1) = a(i)\n"
           "Show b(0) & a(0) & b(1) & a(1)\nEnd Sub\nS"
        << "122";
    QTest::newRow("local array elements copied to each other, texts and numbers")
        << "Sub S()\nDim a(2)\na(0) = \"x\"\na(1) = 2.5\nj = 0\na(j + 2) = a(j)\na(j) = a(j + 1)\n"
           "a(j + 1) = a(j + 2)\na(j + 2) = a(j + 2)\nShow a(0) & a(1) & a(2) & TypeName(a(0))\n"
           "End Sub\nS"
        << "2.5xxDouble";
    QTest::newRow("a local array element given an array at a variable index")
        << "Sub S()\nDim a(1)\nDim b(2)\nb(2) = 7\ni = 1\na(i) = b\nb(2) = 8\n"
           "Show UBound(a(1)) & a(1)(2) & b(2)\nEnd Sub\nS"
        << "278";
    QTest::newRow("a store past the bounds under On Error Resume Next")
        << "Sub S()\nOn Error Resume Next\nDim a(1)\nFor i = 0 To 2\na(i) = i + 5\nNext\n"
           "Show Err.Number & \" \" & a(0) & a(1)\nEnd Sub\nS"
        << "9 56";
    // Calls: arguments that name no variable are bound as values, whatever the parameter.
    QTest::newRow("too few arguments") << "Function F(a, b)\nF = 1\nEnd Function\nx = F(1)"
                                       << "Error 450 at 4";
    QTest::newRow("expressions, constants and results passed to ByRef parameters")
        << "Const K = 5\nFunction One()\nOne = 1\nEnd Function\n"
           "Sub Change(a, b, c, d)\na = a + 10: b = b + 10: c = c + 10: d = d + 10\n"
           "Show a & \" \" & b & \" \" & c & \" \" & d\nEnd Sub\n"
           "x = 1\nChange x * 2, K, One(), \"7\"\nShow x & \" \" & K & \" \" & One()"
        << "12 15 11 17|1 5 1";
    QTest::newRow("an error inside a called procedure reports its own line")
        << "Function Half(n)\nDim a(1)\nHalf = a(n)\nEnd Function\nSub S()\nx = Half(0)\n"
           "x = Half(1 + 1)\nEnd Sub\nS"
        << "Error 9 at 3";
    QTest::newRow("an element by reference to a procedure that resizes its array")
        << "Dim a()\nReDim a(2)\na(1) = 5\nSub Grow(n)\nReDim a(0)\nn = n + 1\nEnd Sub\n"
           "Grow a(1)\nShow UBound(a) & \" \" & IsEmpty(a(0))"
        << "Error 9 at 8";
    QTest::newRow("an element by reference to a procedure that empties its array")
        << "Dim a()\nReDim a(2)\na(1) = 5\nSub Grow(n)\nReDim a(3)\nn = n + 1\nEnd Sub\n"
           "Grow a(1)\nShow UBound(a) & \" \" & a(1)"
        << "3 6";
    QTest::newRow("deep recursion passing an expression")
        << "Function Down(n)\nIf n = 0 Then Down = 0 Else Down = 1 + Down(n - 1)\nEnd Function\n"
           "Show Down(500)"
        << "500";
    QTest::newRow("endless recursion")
        << "Function Down(n)\nDown = Down(n + 1)\nEnd Function\nx = Down(0)"
        << "Error 28 at 2";
    // Error 28 leaves every frame it passed: the call depth is back to where it was, so that a
    // recursion hundreds deep runs after it.
    QTest::newRow("recursion past the bound, then hundreds deep again")
        << "Function Down(n)\nDown = Down(n + 1)\nEnd Function\nFunction Up(n)\n"
           "If n = 0 Then Up = 0 Else Up = 1 + Up(n - 1)\nEnd Function\nOn Error Resume Next\n"
           "x = Down(0)\nShow Err.Number & \" \" & Up(400)"
        << "28 400";
    // A variable passed by reference down through a recursion, as the caller's own variable and
    // then as a parameter passed on, is written by every level and holds the total after it.
    QTest::newRow("a ByRef argument written back after a deep recursion")
        << "Sub Deep(ByRef total, n)\nIf n > 0 Then Deep total, n - 1\ntotal = total + n\nEnd Sub\n"
           "Function Start(n)\nDim t\nt = 0\nDeep t, n\nStart = t\nEnd Function\n"
           "u = 1\nDeep u, 600\nShow Start(300) & \" \" & u"
        << "45150 180301";
    // An error raised deep in a recursion leaves every frame between it and the handler: the
    // variable the call's result was for keeps its value, texts held by the frames are let go,
    // and the same procedure runs again at once.
    QTest::newRow("an error raised inside nested calls unwinds their frames")
        << "Function Inner(n)\nDim s\ns = \"level\" & n\nIf n = 0 Then Err.Raise 5\n"
           "Inner = Inner(n - 1) & s\nEnd Function\nFunction Safe(n)\nIf n = 0 Then Safe = \"\" "
           "Else Safe = Safe(n - 1) & n\nEnd Function\nSub Main()\nOn Error Resume Next\n"
           "x = \"before\"\nx = Inner(40)\nShow Err.Number & \" \" & x\nErr.Clear\n"
           "Show Safe(3) & \" \" & Err.Number\nEnd Sub\nMain"
        << "5 before|123 0";
    // Exit Function leaves the result set before it, at every level of a recursion; ByVal
    // parameters are the callee's own copies, also when given arithmetic of the caller's.
    QTest::newRow("Exit Function keeps the result through a recursion")
        << "Function Find(ByVal n, ByVal limit)\nFind = n\nIf n >= limit Then Exit Function\n"
           "Find = Find(n * 2, limit)\nn = -1\nlimit = 0\nEnd Function\n"
           "x = 3\ny = 50\nShow Find(x, y) & \" \" & x & \" \" & y & \" \" & Find(1, 1)"
        << "96 3 50 1";
    // Arguments bound before one that raises an error, a variable by reference among them,
    // are let go with the frame, and the procedure runs again at once.
    QTest::newRow("an argument raising an error after others were bound")
        << "Function Three(a, ByVal b, c)\na = a + 1\nThree = a & b & c\nEnd Function\n"
           "Sub Main()\nDim v\nv = 1\nOn Error Resume Next\nw = \"kept\"\n"
           "w = Three(v, \"t\" & v, 1 / 0)\nShow w & \" \" & v & \" \" & Err.Number\n"
           "w = Three(v, \"t\" & v, v * 3)\nShow w & \" \" & v\nEnd Sub\nMain"
        << "kept 1 11|2t13 2";
    // Undeclared variables passed to ByVal parameters are copied, and whole-number arithmetic
    // with a Long constant, or past the Long range, is worked as the operators work it.
    QTest::newRow("undeclared variables by value and arithmetic with large constants")
        << "Function Gcd(ByVal a, ByVal b)\nDo While b <> 0\nt = a Mod b\na = b\nb = t\nLoop\n"
           "Gcd = a\nEnd Function\nFunction Kind(v)\nKind = TypeName(v) & v\nEnd Function\n"
           "Sub Main()\ni = 84\nj = 36\nk = 7\nm = CLng(2147483647)\n"
           "Show Gcd(i, j) & \" \" & i & \" \" & j & \" \" & Kind(k * 40000) & \" \" & "
           "Kind(k + 40000) & \" \" & Kind(m * 70000) & \" \" & Kind(m - -1) & \" \" & "
           "Kind(k * -3)\nEnd Sub\nMain"
        << "12 84 36 Long280000 Long40007 Double150323855290000 Double2147483648 Integer-21";
    QTest::newRow("an argument that raises an error, after a text argument, under Resume Next")
        << "Function Both(a, b)\nBoth = a & b\nEnd Function\nOn Error Resume Next\n"
           "x = Both(\"t\" & Len(\"ab\"), 1 / 0)\nShow Err.Number & \" \" & Both(\"t\" & 3, 4)"
        << "11 t34";
    // Frames of thousands of values fill the frame stack's blocks and pass from one to the
    // next: each call's variables start Empty, and calling again reuses the blocks.
    auto manyLocals = [](const QString& prefix, int count) {
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names.append(prefix + QString::number(i));
        return "Dim " + names.join(", ") + "\n";
    };
    QTest::newRow("procedures with thousands of variables, nested and called again")
        << "Function F(n)\n" + manyLocals("f", 3000) +
               "If Not IsEmpty(f1) Or Not IsEmpty(f3000) Then F = -1000: Exit Function\n"
               "f1 = n: f3000 = n\nIf n > 0 Then F = G(n) + f1 + f3000 Else F = 0\n"
               "End Function\nFunction G(n)\n" +
               manyLocals("g", 5000) +
               "If Not IsEmpty(g1) Or Not IsEmpty(g5000) Then G = -1000: Exit Function\n"
               "g5000 = n\nG = F(n - 1) + g5000\nEnd Function\n"
               "Show F(4) & \" \" & F(4) & \" \" & F(1)"
        << "30 30 3";
    // A few hundred small frames pass the first, small block of the frame stack; a variable
    // passed by reference down through them stays the caller's.
    QTest::newRow("a counter by reference through hundreds of small frames")
        << "Sub Count(n, total)\nDim here\nhere = n\ntotal = total + 1\n"
           "If n > 0 Then Count n - 1, total\nIf here <> n Then total = -1\nEnd Sub\n"
           "t = 0\nCount 400, t\nShow t\nCount 400, t\nShow t"
        << "401|802";
    // A call binds each argument by its kind, worked out once for the procedure it calls: the
    // caller's own variable, a parameter passed on, a global, an undeclared name, a copy in
    // parentheses, an expression, a constant, and a variable given to ByVal.
    QTest::newRow("arguments of every kind bound by the call's plan")
        << "Dim g\nFunction Bump(a, b, c, ByVal d)\na = a + 1: b = b + 1: c = c + 1: d = d + 1\n"
           "Bump = a & b & c & d\nEnd Function\nFunction Pass(p, q)\nPass = Bump(p, q, (p), q) "
           "& \" \" & Bump(g, h, 5, p)\nEnd Function\nSub Main()\nDim x, y\nx = 1: y = 10: z = "
           "100: g = 7\nr = Bump(x, y, z + 0, z) & \" \" & x & \" \" & y & \" \" & z\nr = r & "
           "\" \" & Bump(z, g, 1, 2) & \" \" & z & \" \" & g\nr = r & \"|\" & Pass(x, y) & \" "
           "\" & x & \" \" & y & \" \" & g & \" \" & h\nShow r\nEnd Sub\nMain"
        << "211101101 2 11 100 101823 101 8|312312 9164 3 12 9 ";
    // x = f(a), where x is a by-reference parameter or an undeclared name: the result reaches
    // the caller's variable or the element passed, wins over the call's own write to x, replaces
    // a text, and an error in the call leaves x as it was.
    QTest::newRow("a call's result assigned to a parameter or an undeclared name")
        << "Function Twice(v)\nTwice = v * 2\nEnd Function\nSub SetTo(x)\nx = Twice(21)\nEnd "
           "Sub\nFunction Bump(v)\nv = 7\nBump = v + 1\nEnd Function\nFunction Dots(n)\nDots = "
           "String(n, \".\")\nEnd Function\nSub Keep(t)\nt = Dots(3)\nt = Dots(2)\nEnd Sub\n"
           "Sub Main()\nDim a(2)\ny = 1\nSetTo y\nSetTo a(1)\nx = 1\nx = Bump(x)\ns = \"xyz\"\n"
           "Keep s\nu = s\nu = Dots(1)\nShow y & \" \" & a(1) & \" \" & TypeName(a(1)) & \" \" & "
           "x & \" \" & s & \" \" & u\nEnd Sub\nMain"
        << "42 42 Integer 8 .. .";
    QTest::newRow("an error in a call leaves the variable its result was for")
        << "Function Inverse(v)\nInverse = 1 / v\nEnd Function\nSub Empties(v)\nEnd Sub\nSub "
           "Main()\nOn Error Resume Next\nx = 4\nx = Inverse(0)\nShow x & \" \" & "
           "Err.Number\nErr.Clear\nx = Inverse(4)\nShow x & \" \" & Err.Number\nx = "
           "Empties(1)\nShow TypeName(x)\nEnd Sub\nMain"
        << "4 11|0.25 0|Empty";
    // A Function whose body is one If ... Else assigning its result in each branch: the
    // result of either branch, of any type, with the by-reference effects of the calls in it;
    // bodies of other shapes (a local assigned, an ElseIf, two statements, no Else) as written.
    QTest::newRow("a Function whose body chooses its result")
        << "Function Fib(n)\nIf n < 2 Then\nFib = n\nElse\nFib = Fib(n - 1) + Fib(n - 2)\nEnd "
           "If\nEnd Function\nFunction Pick(v)\nIf IsNumeric(v) Then\nPick = v * 2\nElse\nPick = "
           "v & \"!\"\nEnd If\nEnd Function\nFunction Take(v)\nIf v > 0 Then\nTake = "
           "Drop(v)\nElse\nTake = v\nEnd If\nEnd Function\nFunction Drop(v)\nv = v - 1\nDrop = "
           "v * 10\nEnd Function\nx = 3\ny = Take(x)\nShow Fib(15) & \" \" & TypeName(Fib(1)) & "
           "\" \" & Pick(3) & \" \" & Pick(\"a\") & \" \" & Pick(Null) & \" \" & x & \" \" & y & "
           "\" \" & Take(-2)"
        << "610 Integer 6 a! ! 2 20 -2";
    QTest::newRow("bodies that choose more than the result")
        << "Function Local1(n)\nDim t\nIf n < 2 Then\nt = 1\nElse\nt = 2\nEnd If\nEnd "
           "Function\nFunction Three(n)\nIf n < 2 Then\nThree = 1\nElseIf n < 5 Then\nThree = "
           "2\nElse\nThree = 3\nEnd If\nEnd Function\nFunction Twice(n)\nIf n < 2 Then\nTwice "
           "= 1\nTwice = Twice + 1\nElse\nTwice = 3\nEnd If\nEnd Function\nFunction "
           "NoElse(n)\nIf n < 2 Then\nNoElse = 1\nEnd If\nEnd Function\nShow TypeName(Local1(1)) "
           "& \" \" & Three(3) & \" \" & Twice(1) & \" \" & TypeName(NoElse(5))"
        << "Empty 2 2 Empty";
    // An error in the condition or in either branch is reported at its own line, and a caller's
    // On Error Resume Next notes it and leaves the caller's variable as it was.
    QTest::newRow("a chosen result's error in the condition")
        << QString(InverseChoice) + "Show Inv(0)"
        << "Error 11 at 2";
    QTest::newRow("a chosen result's error in the first branch")
        << QString(InverseChoice) + "Show Inv(1)"
        << "Error 11 at 3";
    QTest::newRow("a chosen result's error in the other branch")
        << QString(InverseChoice) + "Show Inv(-1)"
        << "Error 13 at 5";
    QTest::newRow("a chosen result's error noted by the caller")
        << QString(InverseChoice) + "On Error Resume Next\nx = 7\nx = Inv(0)\nShow x & "
                                    "\" \" & Err.Number\nx = Inv(3)\nShow x"
        << "7 11|0.5";
    QTest::newRow("a chosen result recursing past the depth limit")
        << "Function Down(n)\nIf n < 0 Then\nDown = 0\nElse\nDown = Down(n + 1)\nEnd If\nEnd "
           "Function\nShow Down(1)"
        << "Error 28 at 5";
    // An argument that is a variable \ a whole-number constant (Mix(i \ 3)): the quotient's type
    // as the operator gives it for Integers, Longs and a result past the Integer range, the
    // language's rules for a Double, Null, Empty and a text, an undeclared variable, no write
    // back to the variable, and a division by zero or an overflow reported by the call.
    QTest::newRow("an argument divided by a whole-number constant")
        << "Function Q(v)\nQ = TypeName(v) & v\nv = 0\nEnd Function\nSub Main()\nDim n\nn = 7: r "
           "= Q(n \\ 2)\nn = -7: r = r & \" \" & Q(n \\ 2)\nn = 100000: r = r & \" \" & Q(n \\ "
           "3)\nn = 7.5: r = r & \" \" & Q(n \\ 2)\nn = Null: r = r & \" \" & Q(n \\ 2)\nn = "
           "Empty: r = r & \" \" & Q(n \\ 2)\nn = \"9\": r = r & \" \" & Q(n \\ 2)\nn = 7: r = r "
           "& \" \" & Q(n \\ 70000)\nn = -32768: r = r & \" \" & Q(n \\ -1)\nu = 9: r = r & \" "
           "\" & Q(u \\ 4) & \" \" & n & \" \" & u\nShow r\nOn Error Resume Next\nr = \"\"\nr = "
           "Q(u \\ 0)\nShow Err.Number & r\nErr.Clear\nn = CLng(-2147483647) - 1\nr = Q(n \\ "
           "-1)\nShow Err.Number & r & \" \" & n\nEnd Sub\nMain"
        << "Integer3 Integer-3 Long33333 Long4 Null Integer0 Long4 Long0 Long32768 Integer2 -32768 "
           "9|11|6 -2147483648";
    // Texts in the variables of procedures with few and with many of them: each call's
    // variables start Empty and are released when it ends, and a text passed by reference is
    // written back while one passed as an expression is not.
    QTest::newRow("texts in the frames of small and larger procedures")
        << "Function Small(t)\nDim u\nu = t & \"!\"\nt = t & \"?\"\nSmall = u\nEnd "
           "Function\nFunction Large(t)\nDim a, b, c, d, e, f, g\nIf Not IsEmpty(g) Then "
           "Large = \"used\": Exit Function\na = t: b = a & \"1\": c = b & \"2\": d = c: e = "
           "d: f = e: g = f & \"3\"\nt = g\nLarge = a & b\nEnd Function\nSub Main()\nDim "
           "s\ns = \"x\"\nShow Small(s) & \" \" & s & \" \" & Large(s) & \" \" & s & \" "
           "\" & Small(s & \"y\") & \" \" & s & \" \" & Large(\"z\")\nEnd Sub\nMain"
        << "x! x? x?x?1 x?123 x?123y! x?123 zz1";
    // The sum's type as the operator makes it: a Long constant (CLng(1), a Const) makes a Long
    // of a small Integer, an Integer past its range becomes a Long, a Long past its range a
    // Double, and other types (Byte, Currency, a text) go by the general rules.
    QTest::newRow("a variable plus a constant of each type as an argument")
        << "Const big = 40000\nFunction T(v)\nT = TypeName(v) & v & \" \"\nv = 0\nEnd "
           "Function\nSub Main()\nDim n\nn = 5\nr = T(n + CLng(1)) & T(n - big) & T(n + 32762) "
           "& T(n + 32763)\nn = CByte(5): r = r & T(n + 1)\nn = CCur(5): r = r & T(n + 1)\nn = "
           "\"5\": r = r & T(n - 1)\nn = 2147483640: r = r & T(n + 10) & T(n - -7)\nShow r & "
           "n\nEnd Sub\nMain"
        << "Long6 Long-39995 Integer32767 Long32768 Integer6 Currency6 Double4 Double2147483650 "
           "Long2147483647 2147483640";
    // A parameter compared with a whole-number constant, as a recursion tests where to end:
    // a Long past the Integer range is compared whole, other types by the general rules, and
    // an If with ElseIf tries its conditions in order.
    QTest::newRow("a parameter compared with a whole-number constant in If and ElseIf")
        << "Function Down(n)\nIf n < 2 Then Down = \"small \" & n Else Down = \"large \" & "
           "n\nEnd Function\nFunction Sign(n)\nIf n < 0 Then\nSign = \"-\"\nElseIf n > "
           "65535 Then\nSign = \"big\"\nElse\nSign = \"+\"\nEnd If\nEnd Function\nShow "
           "Down(65536) & \" \" & Down(CLng(1)) & \" \" & Down(-65536) & \" \" & Down(2) & "
           "\" \" & Down(131073) & \" \" & Down(1.5) & \" \" & Down(\"10\") & \" \" & "
           "Sign(65536) & Sign(-1) & Sign(CLng(7))"
        << "large 65536 small 1 small -65536 large 2 large 131073 small 1.5 large 10 big-+";
    // Each call's variables and result start Empty, whether the frame is a new one or the
    // place an earlier call at the same depth left its texts.
    QTest::newRow("a small procedure's variables and result start Empty at every call")
        << "Function Keep(n)\nDim seen\nIf Not IsEmpty(seen) Then Keep = \"reused\": Exit "
           "Function\nseen = \"x\" & n\nIf n > 0 Then Keep = Keep(n - 1) & seen Else Keep = "
           "seen\nEnd Function\nFunction R()\nIf IsEmpty(R) Then R = \"empty\" Else R = "
           "\"kept\"\nEnd Function\nShow Keep(2) & \" \" & Keep(2) & \" \" & "
           "TypeName(Keep(0)) & \" \" & R() & R()"
        << "x0x1x2 x0x1x2 String emptyempty";
    QTest::newRow("a variable assigned to itself")
        << "s = \"x\" & 1\ns = s\nt = 2\nt = t\nShow s & t"
        << "x12";

    // x = x + e is worked on x in place; it must give what the operator gives anywhere else.
    const QString runningTotal =
        "Function Total(start, step)\nx = start\nx = x + step\ny = start + step\n"
        "If IsNull(x) Then Total = \"Null \" & IsNull(y): Exit Function\n"
        "Total = TypeName(x) & \" \" & x & \" \" & (TypeName(x) = TypeName(y) And x = y)\n"
        "End Function\n";
    QTest::newRow("running totals give the operator's types")
        << runningTotal + "Show Total(32766, 1)\nShow Total(32767, 1)\nShow Total(2147483647, 1)\n"
                          "Show Total(1.5, 2)\nShow Total(Empty, 1)\nShow Total(\"a\", \"b\")\n"
                          "Show Total(Null, 1)\nShow Total(CByte(200), CByte(100))"
        << "Integer 32767 True|Long 32768 True|Double 2147483648 True|Double 3.5 True|"
           "Integer 1 True|String ab True|Null True|Integer 300 True";
    // A Long total is changed in place while it stays a Long; past the Long range, or with
    // an operand of another type, it takes the operator's type.
    QTest::newRow("running totals of Longs at the ends of their range")
        << runningTotal +
               "Function Less(start, step)\nx = start\nx = x - step\ny = start - step\n"
               "Less = TypeName(x) & \" \" & x & \" \" & (TypeName(x) = TypeName(y) And x = y)\n"
               "End Function\n"
               "Show Total(CLng(5), CLng(7))\nShow Total(CLng(-2147483647) - 1, -1)\n"
               "Show Total(2147483646, CLng(1))\nShow Total(CLng(40000), CByte(3))\n"
               "Show Less(CLng(40000), 2)\nShow Less(CLng(-2147483647) - 1, 1)\n"
               "Show Less(CLng(2147483647), -1)\nShow Less(CLng(7), 1.5)"
        << "Long 12 True|Double -2147483649 True|Long 2147483647 True|Long 40003 True|"
           "Long 39998 True|Double -2147483649 True|Double 2147483648 True|Double 5.5 True";
    // x = x + a Mod b adds the amount as a whole number without making its value; the total
    // must still take the type the operators give.
    QTest::newRow("running totals of whole-number arithmetic")
        << "Function Sum(start, a, b)\nx = start\nx = x + a Mod b\ny = start + (a Mod b)\n"
           "Sum = TypeName(x) & \" \" & x & \" \" & (TypeName(x) = TypeName(y) And x = y)\n"
           "End Function\n"
           "Function Less(start, a, b)\nx = start\nx = x - a \\ b\ny = start - (a \\ b)\n"
           "Less = TypeName(x) & \" \" & x & \" \" & (TypeName(x) = TypeName(y) And x = y)\n"
           "End Function\n"
           "Show Sum(32760, 17, 10)\nShow Sum(32760, 18, 10)\nShow Sum(5, CLng(17), 10)\n"
           "Show Sum(CLng(5), 7, 10)\nShow Sum(2147483647, 1, 10)\nShow Sum(1.5, 7, 10)\n"
           "Show Less(-32768, 1, 1)\nShow Less(CLng(-2147483647) - 1, 10, 3)\n"
           "Show Less(7, 9, -1)\nShow Less(\"4\", 8, 2)"
        << "Integer 32767 True|Long 32768 True|Long 12 True|Long 12 True|"
           "Double 2147483648 True|Double 8.5 True|Long -32769 True|Double -2147483651 True|"
           "Integer 16 True|Double 0 True";
    QTest::newRow("a running total of a whole-number division by zero fails on its line")
        << "Sub Main()\nt = 1\nz = 0\nt = t + 5 Mod z\nEnd Sub\nMain"
        << "Error 11 at 4";
    // A variable compared with a text constant is compared directly while it holds a text,
    // by the general rules otherwise; texts assigned over texts keep their own values.
    QTest::newRow("a variable compared with a text constant")
        << "Sub Main()\nc = \"a\": s = \"\"\nIf c = \"a\" Then s = s & 1\n"
           "If c <> \"ab\" Then s = s & 2\nc = \"ab\"\nIf c = \"ab\" Then s = s & 3\n"
           "If c = \"aB\" Then s = s & 4\nIf c <> \"aB\" Then s = s & 5\n"
           "c = Empty\nIf c = \"\" Then s = s & 6\nc = Null\nIf c = \"a\" Then s = s & 7\n"
           "If c <> \"a\" Then s = s & 8\nc = 1\nIf c = \"1\" Then s = s & 9\n"
           "c = \"\"\nIf c <> \"\" Then s = s & 10\n"
           "t = \"b\": t = Mid(t, 1, 1): d = t: d = \"x\" & d: t = t\n"
           "Show s & t & d\nEnd Sub\nMain"
        << "123569bxb";
    // Every comparison with a text constant, the constant on either side, as a condition and
    // as a value: elements holding texts, the empty text and a number; Null and Empty; numbers
    // against numeric text constants (the constant is read as a number); a surrogate pair
    // against a constant of it and against its first unit; cuts and case changes of texts; and
    // an array, which has no text (Type mismatch).
    QTest::newRow("comparisons with text constants on either side")
        << "Sub Main()\nDim w(3)\nw(0) = \"ab\": w(1) = \"\": w(2) = \"m\": w(3) = 7\n"
           "For i = 0 To 3\nIf w(i) = \"ab\" Then s = s & \"=\" Else s = s & \"#\"\n"
           "If \"m\" <> w(i) Then s = s & \"!\" Else s = s & \"m\"\n"
           "If w(i) < \"b\" Then s = s & \"<\"\nIf \"b\" <= w(i) Then s = s & \">\"\nNext\n"
           "c = Null: v = (\"a\" = c): x = (c <> \"a\")\ne = Empty\nn = 10: k = 1.5\n"
           "Show s & \" \" & IsNull(v) & IsNull(x) & (\"\" = e) & (e < \"a\") & (\"a\" > e) & "
           "(n < \"9\") & (\"9\" > n) & (\"10\" = n) & (k = \"1.5\") & (\"1.5\" <> k)\n"
           "p = ChrW(55357) & ChrW(56832)\n"
           "Show (p = \"\U0001F600\") & (\"\U0001F600\" = p) & (Left(p, 1) = \"\U0001F600\") & "
           "(Left(p, 1) = ChrW(55357)) & (p > \"z\") & (\"\U0001F600\" <= p) & "
           "(Mid(p, 2) < \"\U0001F600\")\nt = \"ohm\"\n"
           "Show (\"OHM\" = UCase(t)) & (\"ohm\" <> LCase(t)) & (\"OHM\" = UCase(Null)) & "
           "(t = \"ohm\") & (\"\" = Mid(t, 9)) & (\"hm\" = Right(t, 2)) & (True = \"True\")\n"
           "Show (\"a\" = Array(1))\nEnd Sub\nMain"
        << "=!<#!<#m>#!< TrueTrueTrueTrueTrueTrueTrueTrueTrueFalse|"
           "TrueTrueFalseTrueTrueTrueFalse|TrueFalseTrueTrueTrueTrue|Error 13 at 18";
    // Searches and replacements scanned from either end: a find that begins a longer match
    // ("aab" in "aaab"), starts that cut the search short, a find at the first place, one
    // longer than the text, the empty find, half of a surrogate pair and the whole pair, the
    // text comparison, and texts long enough for the library's own search; Replace of
    // overlapping finds, with the empty text, from a start, and of half a pair. Appends of a
    // text to itself and of its own parts, and concatenations of a text's parts around it.
    QTest::newRow("searches, replacements and appends of texts")
        << "Sub Main()\np = ChrW(55357) & ChrW(56832)\nt = \"aab\" & p & \"aaab\"\n"
           "Show InStrRev(t, \"aab\") & \" \" & InStrRev(t, \"aab\", 6) & \" \" & "
           "InStrRev(t, \"aab\", 3) & \" \" & InStrRev(t, \"aab\", 2) & \" \" & "
           "InStrRev(t, \"a\", 1) & \" \" & InStrRev(t, \"b\", 1) & \" \" & "
           "InStrRev(t, ChrW(56832)) & \" \" & InStrRev(t, p) & \" \" & InStrRev(t, \"\") & "
           "\" \" & InStrRev(t, \"\", 4) & \" \" & InStrRev(\"ab\", \"abc\") & \" \" & "
           "InStrRev(t, \"AAB\", -1, 1) & \" \" & InStrRev(t, \"AAB\")\n"
           "l = String(600, \"x\") & \"ab\" & String(600, \"y\")\n"
           "Show InStrRev(l, \"ab\") & \" \" & InStrRev(l, \"xa\") & \" \" & "
           "InStrRev(l, \"yx\") & \" \" & InStr(l, \"by\") & \" \" & InStr(700, l, \"yy\")\n"
           "h = Replace(t, ChrW(55357), \"?\")\n"
           "Show Replace(\"aaa\", \"aa\", \"b\") & \"|\" & Replace(t, \"a\", \"\") & \"|\" & "
           "Replace(t, \"\", \"x\") & \"|\" & Replace(t, \"AA\", \"c\", 1, -1, 1) & \"|\" & "
           "Replace(t, p, \"[]\") & \"|\" & Left(h, 4) & AscW(Mid(h, 5, 1)) & \"|\" & "
           "Len(Replace(l, \"y\", \"zz\")) & \"|\" & Replace(\"abab\", \"b\", \"cc\", 2) & "
           "\"|\" & Replace(\"abcabc\", \"abc\", \"\")\n"
           "s = \"ab\"\ns = s & s & Mid(s, 2) & \"c\"\nu = \"xyz\"\nu = Mid(u, 2) & u & Left(u, "
           "1)\n"
           "w = \"q\"\nw = w & w & w & p & p\nShow s & \" \" & u & \" \" & w & \" \" & Len(w)\n"
           "End Sub\nMain"
        << "7 1 1 0 1 0 5 4 9 4 0 7 0|601 600 0 602 700|"
           "ba|b\U0001F600b|aab\U0001F600aaab|cb\U0001F600cab|aab[]aaab|aab?56832|1802|ccacc||"
           "ababbc yzxyzx qqq\U0001F600\U0001F600 7";
    // Cuts at a variable plus or minus a constant: Integer and Long variables, a Double and a
    // Byte (worked by the call), a sum past the Integer range, starts past the end, empty
    // counts, a start or a count below the least the call takes (5), and Null (94).
    QTest::newRow("cuts at a variable and a constant")
        << "Sub Main()\nt = \"abcdef\": i = 2: j = CLng(3): k = 2.5: b = CByte(2): m = 32767\n"
           "Show Mid(t, i + 1) & \"|\" & Mid(t, 1 + i, j - 1) & \"|\" & Left(t, j + 1) & \"|\" & "
           "Right(t, i - 1) & \"|\" & Mid(t, k) & \"|\" & Left(t, b + 1) & \"|\" & "
           "Mid(t, m + 1) & \"|\" & Len(Mid(t, i + 9)) & \"|\" & Mid(t, j, 0) & \"|\" & "
           "Left(t, i - 2) & \"|\" & Mid(t, i + j, i + 1)\nOn Error Resume Next\n"
           "x = Mid(t, i - 2)\nShow Err.Number\nErr.Clear\nx = Left(t, i - 3)\nShow Err.Number\n"
           "Err.Clear\nn = Null\nx = Mid(t, n + 1)\nShow Err.Number & IsNull(x)\nEnd Sub\nMain"
        << "cdef|cd|abcd|f|bcdef|abc||0|||ef|5|5|94False";
    // Built-in calls whose arguments are all variables, constants and elements, handed over
    // where they are stored: Null, Empty and numbers as texts, starts and comparisons from
    // variables, calls of four and five arguments, and an element out of its array's bounds,
    // which the call raises as Subscript out of range (9).
    QTest::newRow("built-in calls of stored arguments")
        << "Sub Main()\nDim a(2)\na(0) = \"banana\": a(1) = \"an\": a(2) = 3\n"
           "t = \"banana\": f = \"an\": n = Null: e = Empty: k = 12321: one = 1: st = 3: cnt = 1\n"
           "Show InStr(a(0), a(1)) & \" \" & InStr(a(2), a(0), a(1)) & \" \" & InStrRev(t, f) & "
           "\" \" & IsNull(InStr(t, n)) & \" \" & InStr(t, e) & \" \" & InStr(k, 2) & \" \" & "
           "InStr(st, t, \"AN\", one) & \" \" & Replace(t, f, a(2)) & \" \" & "
           "Replace(t, f, \"-\", st, cnt) & \" \" & Replace(t, f, \"-\", st, cnt, one) & \" \" & "
           "Left(t, st) & \" \" & Right(t, a(2)) & \" \" & Mid(t, st, cnt)\ni = 7\n"
           "On Error Resume Next\nx = InStr(a(i - 2), f)\nShow Err.Number & \" \" & IsEmpty(x)\n"
           "End Sub\nMain"
        << "2 4 4 True 1 2 4 b33a n-a n-a ban ana n|9 True";
    // CStr of a whole number read in place is its digits: Integers and Longs at their limits
    // and negative, sums past the Integer or the Long range, a Byte; CStr of a Double, a
    // Currency, a Boolean, a Date, Empty and a text as before; the digits put into a variable
    // whose text is shared with another, into an element and into a global; compared with text
    // constants on either side, as a Select subject, cut, measured and searched; Null (94), an
    // array (13) and an overflowing Long product (made a Double) under On Error Resume Next.
    QTest::newRow("texts of whole numbers")
        << "Dim g\nSub Main()\nDim a(2)\n"
           "i = 32767: j = -32768: l = CLng(2147483647): m = -l - 1: b = CByte(255)\n"
           "t = \"abcdefgh\": u = t\nt = CStr(i): s = t & \" \" & u & \" \" & TypeName(t)\n"
           "t = CStr(j): s = s & \" \" & t\nt = CStr(i + 1): s = s & \" \" & t\n"
           "t = CStr(-j): s = s & \" \" & t\nt = CStr(l): s = s & \" \" & t\n"
           "t = CStr(m): s = s & \" \" & t\nt = CStr(l + 1): s = s & \" \" & t\n"
           "t = CStr(b): s = s & \" \" & t\nt = CStr(i * 7): s = s & \" \" & t\n"
           "t = CStr(7): s = s & \" \" & t\nt = CStr(-7): s = s & \" \" & t\nShow s\n"
           "d = 2.5: c = CCur(1.25): f = True: e = Empty: w = \"seven\"\n"
           "dt = DateSerial(2026, 12, 18)\nt = CStr(d): s = t\nt = CStr(c): s = s & \" \" & t\n"
           "t = CStr(f): s = s & \" \" & t\nt = CStr(e): s = s & \"[\" & t & \"]\" & TypeName(t)\n"
           "t = CStr(w): s = s & \" \" & t\nt = CStr(dt): s = s & \" \" & t\n"
           "t = CStr(1E+20): s = s & \" \" & t\nShow s\n"
           "a(1) = CStr(j): g = CStr(l * 1): x = CStr(g)\n"
           "Show a(1) & \" \" & TypeName(a(1)) & \" \" & g & \" \" & TypeName(g) & \" \" & x\n"
           "v = \"long text kept\": k = 12: v = CStr(k): Show v & \" \" & Len(v)\ns = \"\"\n"
           "For k = -3 To 3\nt = CStr(k * k - 2)\ns = s & t & \",\"\nSelect Case CStr(k)\n"
           "Case \"-3\": s = s & \"A\"\nCase \"0\": s = s & \"B\"\nEnd Select\n"
           "If CStr(k) = \"2\" Then s = s & \"C\"\nIf \"-1\" = CStr(k) Then s = s & \"D\"\n"
           "Next\nShow s\n"
           "Show Len(CStr(j)) & \" \" & Mid(CStr(l), 2, 3) & \" \" & InStr(CStr(l), \"47\") & "
           "\" \" & Left(CStr(m), 3) & \" \" & UCase(CStr(i))\n"
           "On Error Resume Next\nn = Null: t = \"was\"\nt = CStr(n): Show Err.Number & \" \" & t\n"
           "Err.Clear\nr = Array(1): t = CStr(r): Show Err.Number & \" \" & t\nErr.Clear\n"
           "t = CStr(l * 2): Show Err.Number & \" \" & t\nEnd Sub\nMain"
        << "32767 abcdefgh String -32768 32768 32768 2147483647 -2147483648 2147483648 255 "
           "229369 7 -7|2.5 1.25 True[]String seven 18/12/2026 1E+20|"
           "-32768 String 2147483647 String 2147483647|12 2|7,A2,-1,D-2,B-1,2,C7,|"
           "6 147 3 -21 32767|94 was|13 was|0 4294967294";
    // x = x * e, x = x Mod e and x = x \\ e are worked on x in place too; each must give what
    // the operator gives anywhere else.
    QTest::newRow("a variable multiplied or divided in place")
        << QString("Function Check(x, y)\n"
                   "Check = TypeName(x) & \" \" & x & \" \" & (TypeName(x) = TypeName(y) And x = "
                   "y) & \", \"\n"
                   "End Function\n"
                   "Function T(start, s)\n"
                   "x = start: x = x * s: r = Check(x, start * s)\n"
                   "x = start: x = x \\ s: r = r & Check(x, start \\ s)\n"
                   "x = start: x = x Mod s: r = r & Check(x, start Mod s)\n"
                   "x = start: x = x \\ (s + 0): r = r & Check(x, start \\ (s + 0))\n"
                   "T = r\n"
                   "End Function\n"
                   "Function C(start)\n"
                   "x = start: x = x * 3: r = Check(x, start * 3)\n"
                   "x = start: x = x \\ -1: r = r & Check(x, start \\ -1)\n"
                   "x = start: x = x Mod 7: r = r & Check(x, start Mod 7)\n"
                   "x = start: x = x \\ 10: r = r & Check(x, start \\ 10)\n"
                   "C = r\n"
                   "End Function\n"
                   "Show T(20000, 2)\n"
                   "Show T(-32768, -1)\n"
                   "Show T(CLng(1073741824), 4)\n"
                   "Show T(7.5, 2)\n"
                   "Show C(11000)\n"
                   "Show C(-32768)\n"
                   "Show C(1234.5)\n"
                   "Show C(\"47\")\n")
        << "Long 40000 True, Integer 10000 True, Integer 0 True, Integer 10000 True, |Long 32768 "
           "True, Long 32768 True, Long 0 True, Long 32768 True, |Double 4294967296 True, Long "
           "268435456 True, Long 0 True, Long 268435456 True, |Double 15 True, Long 4 True, Long 0 "
           "True, Long 4 True, |Long 33000 True, Integer -11000 True, Integer 3 True, Integer 1100 "
           "True, |Long -98304 True, Long 32768 True, Long -1 True, Long -3276 True, |Double "
           "3703.5 True, Long -1234 True, Long 2 True, Long 123 True, |Double 141 True, Long -47 "
           "True, Long 5 True, Long 4 True, ";
    QTest::newRow("a variable divided in place by zero fails on its line")
        << "Sub Main()\nn = 7\nn = n \\ 2\nn = n Mod 0\nEnd Sub\nMain"
        << "Error 11 at 4";
    QTest::newRow("running totals of parameters, elements and calls")
        << "Sub AddTo(total, n)\ntotal = total + n\nEnd Sub\n"
           "Function Twice(n)\nTwice = 2 * n\nEnd Function\n"
           "Sub Main()\nDim a(3)\nFor i = 0 To 3\na(i) = i\nNext\nt = 0\n"
           "For i = 0 To 3\nt = t + a(i)\nNext\nAddTo t, 10\nt = t - Twice(t)\n"
           "d = 10\nd = d - a(3) - 1\nShow t & \" \" & d\nEnd Sub\nMain"
        << "-16 6";
    QTest::newRow("a running total past an array's bounds fails on its line")
        << "Sub Main()\nDim a(2)\nt = 0\nt = t + a(3)\nEnd Sub\nMain"
        << "Error 9 at 4";
    // t = t + n Mod 10 and the like work the amount from n's slot while n holds a whole
    // number; every result must be what the operators give anywhere else, and n of another
    // type, or a divisor of 0 (n \ 3 of True), is left to the general rules.
    QTest::newRow("a running total of a variable worked with a whole-number constant")
        << "Function Check(x, y)\n"
           "c = TypeName(x) & \" \" & x & \" \"\n"
           "Check = c & (TypeName(x) = TypeName(y) And x = y) & \", \"\n"
           "End Function\n"
           "Function Parts(start, n)\n"
           "t = start: t = t + n Mod 10: r = Check(t, start + (n Mod 10))\n"
           "t = start: t = t - n \\ 10: r = r & Check(t, start - (n \\ 10))\n"
           "t = start: t = t + n Mod 70000: r = r & Check(t, start + (n Mod 70000))\n"
           "t = start: t = t - n \\ -1: r = r & Check(t, start - (n \\ -1))\n"
           "t = start: t = t + n Mod -1: r = r & Check(t, start + (n Mod -1))\n"
           "t = start: t = t + n * 2: r = r & Check(t, start + (n * 2))\n"
           "t = start: t = t Mod n \\ 3: r = r & Check(t, start Mod (n \\ 3))\n"
           "t = start: t = t \\ n * 2: r = r & Check(t, start \\ (n * 2))\n"
           "t = start: t = t * (n Mod 3): r = r & Check(t, start * (n Mod 3))\n"
           "Parts = r\n"
           "End Function\n"
           "Show Parts(0, 1234)\n"
           "Show Parts(32760, 19)\n"
           "Show Parts(CLng(5), -17)\n"
           "Show Parts(3, CLng(-1234))\n"
           "Show Parts(2147483640, 10)\n"
           "Show Parts(-2147483647, 17)\n"
           "Show Parts(1.5, 27.5)\n"
           "Show Parts(7, \"38\")\n"
           "Show Parts(7, CByte(200))\n"
           "Show Parts(7, True)"
        << "Integer 4 True, Integer -123 True, Long 1234 True, Integer 1234 True, Integer 0 True, "
           "Integer 2468 True, Integer 0 True, Integer 0 True, Integer 0 True, |Long 32769 True, "
           "Integer 32759 True, Long 32779 True, Long 32779 True, Integer 32760 True, Long 32798 "
           "True, Integer 0 True, Integer 862 True, Integer 32760 True, |Long -2 True, Long 6 "
           "True, Long -12 True, Long -12 True, Long 5 True, Long -29 True, Long 0 True, Long 0 "
           "True, Long -10 True, |Long -1 True, Long 126 True, Long -1231 True, Long -1231 True, "
           "Long 3 True, Long -2465 True, Long 3 True, Long 0 True, Long -3 True, |Long 2147483640 "
           "True, Long 2147483639 True, Double 2147483650 True, Double 2147483650 True, Long "
           "2147483640 True, Double 2147483660 True, Long 0 True, Long 107374182 True, Long "
           "2147483640 True, |Long -2147483640 True, Long -2147483648 True, Long -2147483630 True, "
           "Long -2147483630 True, Long -2147483647 True, Long -2147483613 True, Long -2 True, "
           "Long -63161283 True, Double -4294967294 True, |Double 9.5 True, Double -0.5 True, "
           "Double 29.5 True, Double 29.5 True, Double 1.5 True, Double 56.5 True, Long 2 True, "
           "Long 0 True, Double 1.5 True, |Long 15 True, Long 4 True, Long 45 True, Long 45 True, "
           "Long 7 True, Double 83 True, Long 7 True, Long 0 True, Long 14 True, |Integer 7 True, "
           "Integer -13 True, Long 207 True, Integer 207 True, Integer 7 True, Integer 407 True, "
           "Integer 7 True, Integer 0 True, Integer 14 True, |Error 11 at 12";
    // A Do loop whose condition compares a variable with a whole-number constant tests a whole
    // number in it directly, at either end, While or Until; any other value (a Double, a
    // text, Empty, Null, a Byte) is tested by the comparison's own rules.
    QTest::newRow("Do loops testing a variable against a whole-number constant")
        << "Function Steps(n, test)\n"
           "s = \"\"\n"
           "Select Case test\n"
           "Case 1: Do While n > 0: s = s & n: n = n \\ 10: Loop\n"
           "Case 2: Do Until n <= 0: s = s & n: n = n - 40000: Loop\n"
           "Case 3: Do: s = s & n: n = n + 1: Loop While n < 3\n"
           "Case 4: Do: s = s & n: n = n * 2: Loop Until n >= 70000\n"
           "Case 5: Do While n <> 0: s = s & n: n = n + 1: Loop\n"
           "Case 6: Do While n = 5: s = s & n: n = n + 1: Loop\n"
           "Case 7: Do Until n = -2147483647: s = s & n: n = n - 1: Loop\n"
           "Case 8: Do While n >= -32768: s = s & TypeName(n): n = n - 1: Loop\n"
           "End Select\n"
           "Steps = s & \"|\" & TypeName(n) & \" \" & n\n"
           "End Function\n"
           "Show Steps(1203, 1)\n"
           "Show Steps(CLng(100000), 2)\n"
           "Show Steps(-1, 3)\n"
           "Show Steps(20000, 4)\n"
           "Show Steps(-3, 5)\n"
           "Show Steps(5, 6)\n"
           "Show Steps(CLng(-2147483645), 7)\n"
           "Show Steps(-32767, 8)\n"
           "Show Steps(0.5, 1)\n"
           "Show Steps(2.5, 3)\n"
           "Show Steps(\"12\", 1)\n"
           "Show Steps(Empty, 5)\n"
           "Show Steps(Null, 1)\n"
           "Show Steps(True, 5)\n"
           "Show Steps(CByte(4), 6)"
        << "1203120121|Integer 0|1000006000020000|Long -20000|-1012|Integer 3|2000040000|Long "
           "80000|-3-2-1|Integer 0|5|Integer 6|-2147483645-2147483646|Long "
           "-2147483647|IntegerInteger|Long -32769|0.5|Long 0|2.5|Double 3.5|121|Long 0||Empty "
           "||Null |True|Integer 0||Byte 4";
    // x = y into a name left undeclared or a by-reference parameter copies y where it is
    // stored: an array is copied, not shared; an element past the bounds fails on its line.
    QTest::newRow("a value read in place copied into a variable")
        << "Sub Give(r, v)\n"
           "r = v\n"
           "End Sub\n"
           "Function Copies()\n"
           "Dim a(2), b()\n"
           "a(0) = 1: a(1) = \"two\": a(2) = 3.5\n"
           "x = a: x(0) = 9\n"
           "y = a(1): z = 7: z = z: w = \"text\": v = Empty\n"
           "Give q, a(2)\n"
           "n = Null\n"
           "c = b\n"
           "Copies = a(0) & x(0) & UBound(x) & \" \" & TypeName(y) & y & \" \" & z & w & "
           "TypeName(v) & \" \" & q & \" \" & IsNull(n) & UBound(a) & IsArray(c)\n"
           "End Function\n"
           "Show Copies()\n"
           "Sub Over()\n"
           "Dim a(2)\n"
           "x = a(3)\n"
           "End Sub\n"
           "Over"
        << "192 Stringtwo 7textEmpty 3.5 True2True|Error 9 at 17";
    // The digit loop over a by-reference parameter (the caller's variable changes), declared
    // variables, a Function's own result, and a name that has become a global's (then the
    // global is changed); Mod and \ of the least Long by -1 and by 0 keep their errors.
    QTest::newRow("a number taken apart digit by digit, in every kind of variable")
        << "Function Digits(n)\n"
           "Do While n > 0\n"
           "total = total + n Mod 10\n"
           "n = n \\ 10\n"
           "Loop\n"
           "Digits = TypeName(n) & n\n"
           "End Function\n"
           "Function Own(start)\n"
           "Dim n, sum\n"
           "n = start: sum = 0\n"
           "Do Until n = 0\n"
           "sum = sum + n Mod 10\n"
           "n = n \\ 10\n"
           "Loop\n"
           "Own = TypeName(sum) & sum\n"
           "End Function\n"
           "Function Kept(start)\n"
           "n = start: kept = 0\n"
           "Do While n > 0\n"
           "kept = kept + n Mod 10: n = n \\ 10\n"
           "Loop\n"
           "Kept = TypeName(kept) & kept\n"
           "End Function\n"
           "m = 98765\n"
           "Show Digits(m) & \" \" & m & \" \" & Own(-4321) & \" \" & Own(CLng(2147483647)) & \" "
           "\" & Kept(199999)\n"
           "total = 100\n"
           "Show Digits(1234) & \" \" & TypeName(total) & total\n"
           "Sub Breaks()\n"
           "t = 0: n = -2147483647 - 1\n"
           "t = t + n Mod -1\n"
           "Show t\n"
           "On Error Resume Next\n"
           "t = t + n \\ -1\n"
           "Show Err.Number & \" \" & t\n"
           "Err.Clear\n"
           "t = t + n \\ 0\n"
           "Show Err.Number & \" \" & t\n"
           "End Sub\n"
           "Breaks"
        << "Long0 0 Integer-10 Long46 Long46|Integer0 Integer110|0|6 0|11 0";
}

void TestScriptLanguage::procedures() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(runProgram(code), expected);
}

void TestScriptLanguage::followsTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // Numbers below 1E-04 are written in exponent form, wherever a number becomes text.
    QTest::newRow("Show 0.00001") << "Show 0.00001"
                                  << "1E-05";
    QTest::newRow("Show 0.000012345") << "Show 0.000012345"
                                      << "1.2345E-05";
    QTest::newRow("0.0001 stays plain") << "Show 0.0001"
                                        << "0.0001";
    QTest::newRow("1E15") << "Show 1E15"
                          << "1E+15";
    QTest::newRow("& and CStr agree") << "Show \"x\" & 0.00001 & \" \" & CStr(-0.00002)"
                                      << "x1E-05 -2E-05";
    // A wrong number of arguments to a built-in is error 450 when the call runs.
    QTest::newRow("Len with two arguments is error 450")
        << "On Error Resume Next : x = Len(\"a\", \"b\") : Show Err.Number"
        << "450";
    QTest::newRow("a call that never runs is no error")
        << "If False Then x = UBound()\nShow \"ran\""
        << "ran";
    QTest::newRow("uncaught, it stops at its line") << "Show 1\nx = Sqr()\nShow 2"
                                                    << "1|Error 450 at 2";
    // "&" before a name beginning with h or o joins texts; &H and &O literals stay.
    QTest::newRow("\"x\" &h") << "h = \"y\" : Show \"x\" &h"
                              << "xy";
    QTest::newRow("\"x\" &o") << "o = \"z\" : Show \"x\" &o"
                              << "xz";
    QTest::newRow("&H1F and &O17 stay literals") << "Show &H1F & \" \" & &O17"
                                                 << "31 15";
    // A literal too small for a Double reads as 0.
    QTest::newRow("1e-400") << "Show 1e-400"
                            << "0";
    // ReDim of a fixed array is error 10 whatever the new bounds.
    QTest::newRow("ReDim of a fixed array")
        << "Dim a(4) : On Error Resume Next : ReDim a(\"abc\") : Show Err.Number"
        << "10";
    QTest::newRow("ReDim of a fixed array, numeric bounds")
        << "Dim a(4) : On Error Resume Next : ReDim a(8) : Show Err.Number"
        << "10";
    // Rnd(0) before any other Rnd gives the value of the current seed, not 0.
    QTest::newRow("Rnd(0) first is not 0") << "x = Rnd(0) : Show x > 0 And x < 1"
                                           << "True";
    QTest::newRow("Rnd(0) repeats the last value") << "x = Rnd(0) : Show x = Rnd(0)"
                                                   << "True";
    // Round keeps a Boolean's subtype.
    QTest::newRow("Round(True)") << "Show Round(True) & \" \" & TypeName(Round(True))"
                                 << "True Boolean";

    // A "&" after a hexadecimal or octal literal reads its digits as 32 bits; the value is an
    // Integer when it fits 16 bits, a Long when it does not.
    const struct {
        const char* literal;
        const char* shown;
    } suffixed[] = {
        {"&h10&", "16 Integer"},       {"&hffFFffFF&", "-1 Integer"},
        {"&hffFFffFE&", "-2 Integer"}, {"&hffF&", "4095 Integer"},
        {"&h7FFF&", "32767 Integer"},  {"&hFFFF8000&", "-32768 Integer"},
        {"&hffFF&", "65535 Long"},     {"&h10000&", "65536 Long"},
        {"&h8000&", "32768 Long"},     {"&hFFFF7FFF&", "-32769 Long"},
        {"&o177777&", "65535 Long"},   {"&o37777777777&", "-1 Integer"},
    };
    for (const auto& [literal, shown] : suffixed) {
        const QString code = QString::fromLatin1(literal);
        QTest::newRow(qPrintable(QStringLiteral("TypeName(%1)").arg(code)))
            << QStringLiteral("Show %1 & \" \" & TypeName(%1)").arg(code)
            << QString::fromLatin1(shown);
    }
    QTest::newRow("&o177777& is a Long") << "Show &o177777&"
                                         << "65535";
    QTest::newRow("&hffff without & stays an Integer") << "Show &hffff & \" \" & TypeName(&hffff)"
                                                       << "-1 Integer";
    // The operators written the other way round.
    QTest::newRow("=> is >=") << "Show (2 => 1) & \" \" & (1 => 2)"
                              << "True False";
    QTest::newRow("=< is <=") << "Show (2 =< 1) & \" \" & (1 =< 1)"
                              << "False True";
    QTest::newRow(">< is <>") << "Show (2 >< 1) & \" \" & (1 >< 1)"
                              << "True False";
    // A literal's digits end where its base's digits do.
    QTest::newRow("&h01or&h02") << "Show (&h01or&h02)"
                                << "3";
    QTest::newRow("&o7and&o3") << "Show &o7and&o3"
                               << "3";
    // A one-line If may end with End If.
    QTest::newRow("one-line If ... Else ... End If")
        << "If True Then Show \"a\" Else Show \"b\" End If\nShow \"c\""
        << "a|c";
    QTest::newRow("one-line If ... End If") << "If False Then Show \"a\" End If\nShow \"c\""
                                            << "c";
    // Procedures written inside a block of the global code, or on one line.
    QTest::newRow("Sub inside an If") << "If True Then\nSub Hello()\nShow \"hi\"\nEnd Sub\n"
                                         "End If\nHello"
                                      << "hi";
    QTest::newRow("Sub on one line") << "Sub Hello() Show \"hi\" End Sub\nHello"
                                     << "hi";
    QTest::newRow("End Sub after a statement") << "Sub S()\nx = 1 End Sub\nS\nShow \"done\""
                                               << "done";
    QTest::newRow("End Function after a statement") << "Function F()\nF = 7 End Function\nShow F()"
                                                    << "7";
    // Step, Error and Explicit are names outside their statements.
    QTest::newRow("Dim step") << "Dim step\nstep = 2\nFor i = 1 To 5 Step step\nShow i\nNext"
                              << "1|3|5";
    QTest::newRow("error and explicit as names") << "Dim error, explicit\nerror = 1\nexplicit = 2\n"
                                                    "Show error + explicit"
                                                 << "3";
    QTest::newRow("On Error still works") << "On Error Resume Next\nx = 1 / 0\nShow Err.Number"
                                          << "11";
    // The language's own writing of truth values.
    QTest::newRow("CBool(\"#TRUE#\")") << "Show CBool(\"#TRUE#\") & \" \" & CBool(\"#FALSE#\")"
                                       << "True False";
    QTest::newRow("If \"#TRUE#\"") << "If \"#TRUE#\" Then Show \"yes\""
                                   << "yes";
    // A conversion whose value is thrown away is error 458; Randomize has no value.
    QTest::newRow("Call CInt(1) is 458") << "On Error Resume Next : Call CInt(1) : Show Err.Number"
                                         << "458";
    QTest::newRow("CStr as a statement is 458") << "On Error Resume Next : CStr 1 : Show Err.Number"
                                                << "458";
    QTest::newRow("x = Randomize(0) is 13")
        << "On Error Resume Next : x = Randomize(0) : Show Err.Number"
        << "13";
    QTest::newRow("Randomize as a statement") << "Randomize 1 : Show \"ok\""
                                              << "ok";
    // A Single compared with a Double at the Single's precision.
    QTest::newRow("CSng(0.1) = 0.1") << "Show CSng(0.1) = 0.1"
                                     << "True";
    QTest::newRow("CSng(0.001 * 0.001) = 0.000001") << "Show CSng(0.001 * 0.001) = 0.000001"
                                                    << "True";
    QTest::newRow("CSng(0.1) < 0.2") << "Show CSng(0.1) < 0.2"
                                     << "True";
    // A function named in brackets is still called.
    QTest::newRow("(f)(x)") << "Function SetA0(v)\nSetA0 = v * 2\nEnd Function\n"
                               "x = 4\ny = (SetA0)(x)\nShow y"
                            << "8";
    QTest::newRow("call (((f))) ((x))") << "Sub Twice(v)\nShow v * 2\nEnd Sub\n"
                                           "x = 5\ncall (((Twice))) ((x))"
                                        << "10";
    // ReDim Preserve reads its bounds before it looks at the array.
    QTest::newRow("ReDim Preserve with a bound that is no number")
        << "Dim a(4) : On Error Resume Next : ReDim Preserve a(\"abc\") : Show Err.Number"
        << "13";
    QTest::newRow("ReDim Preserve of a fixed array")
        << "Dim a(4) : On Error Resume Next : ReDim Preserve a(8) : Show Err.Number"
        << "10";
    // Err.Raise keeps the number it is given.
    QTest::newRow("Err.Raise -1") << "On Error Resume Next : Err.Raise -1 : Show Err.Number"
                                  << "-1";
    QTest::newRow("Err.Raise -20") << "On Error Resume Next : Err.Raise -20 : Show Err.Number"
                                   << "-20";
    QTest::newRow("Err.Raise &h8000") << "On Error Resume Next : Err.Raise &h8000 : Show Err.Number"
                                      << "-32768";
    QTest::newRow("Err.Raise 0 is 5") << "On Error Resume Next : Err.Raise 0 : Show Err.Number"
                                      << "5";
    // A built-in's wrong argument count is described without its name.
    QTest::newRow("LBound() description")
        << "On Error Resume Next : x = LBound() : Show Err.Description"
        << "Wrong number of arguments or invalid property assignment";
    QTest::newRow("a Sub's wrong argument count names it")
        << "Sub S(a)\nEnd Sub\nOn Error Resume Next : S 1, 2 : Show Err.Description"
        << "Wrong number of arguments or invalid property assignment: 'S'";
    // A long run of operators: folded where it is constant, applied left to right.
    QTest::newRow("129 ones added") << "Show 1" + QString(" + 1").repeated(128) << "129";
    QTest::newRow("a long run after a variable")
        << "y = 10 : Show y" + QString(" - 1 + 2").repeated(100) << "110";
    QTest::newRow("a long run of & after a text")
        << "s = \"a\" : s = s" + QString(" & \"b\"").repeated(40) + " : Show Len(s)"
        << "41";
    // Array indexes worked out as whole numbers, and by the general rules where they are not.
    QTest::newRow("a(i + 1) and a(i - 1) in a procedure")
        << "Sub S()\nDim a(3)\nFor i = 0 To 3\na(i) = i * 10\nNext\ni = 2\n"
           "Show a(i + 1) & \" \" & a(i - 1) & \" \" & a(i * 1)\nEnd Sub\nS"
        << "30 10 20";
    QTest::newRow("an index too large for a Long is overflow")
        << "Sub S()\nDim a(2)\ni = 65536\nOn Error Resume Next\nx = a(i * i)\n"
           "Show Err.Number\nEnd Sub\nS"
        << "6";
    QTest::newRow("an index written as text") << "Sub S()\nDim a(5)\na(4) = \"x\"\ni = \"3\"\n"
                                                 "Show a(i + 1)\nEnd Sub\nS"
                                              << "x";
    QTest::newRow("an element passed by reference comes back")
        << "Sub Twice(v)\nv = v * 2\nEnd Sub\nSub S()\nDim a(2)\na(1) = 4\nTwice a(1)\n"
           "Show a(1)\nEnd Sub\nS"
        << "8";
    // Unary minus binds below ^, as in mathematics (the editors' help promises it).
    QTest::newRow("-3^2") << "Show -3^2"
                          << "-9";
    // An empty text is no number: converting it is a type mismatch, as with any other text
    // that is not one.
    QTest::newRow("CInt(\"\") is 13") << "On Error Resume Next : x = CInt(\"\") : Show Err.Number"
                                      << "13";
    QTest::newRow("CLng(\"\") is 13") << "On Error Resume Next : x = CLng(\"\") : Show Err.Number"
                                      << "13";
    QTest::newRow("CDbl(\"\") is 13") << "On Error Resume Next : x = CDbl(\"\") : Show Err.Number"
                                      << "13";
    QTest::newRow("CInt(\"  \") is 13")
        << "On Error Resume Next : x = CInt(\"  \") : Show Err.Number"
        << "13";
    QTest::newRow("\"\" + 1 is 13") << "On Error Resume Next : x = \"\" + 1 : Show Err.Number"
                                    << "13";
    // A conversion whose value is thrown away still converts first: a value it cannot convert
    // is reported as such rather than as 458.
    QTest::newRow("Call CInt(\"\") is 13")
        << "On Error Resume Next : Call CInt(\"\") : Show Err.Number"
        << "13";
    QTest::newRow("CInt \"\" as a statement is 13")
        << "On Error Resume Next : CInt \"\" : Show Err.Number"
        << "13";
    QTest::newRow("Call CLng(1E10) is 6")
        << "On Error Resume Next : Call CLng(1E10) : Show Err.Number"
        << "6";
    QTest::newRow("Call CInt(\"7\") is 458")
        << "On Error Resume Next : Call CInt(\"7\") : Show Err.Number"
        << "458";
    // A small literal with the "&" is an Integer, as it fits 16 bits.
    QTest::newRow("&o7& fits 16 bits: an Integer") << "Show &o7& & \" \" & TypeName(&o7&)"
                                                   << "7 Integer";
    QTest::newRow("&h10& * &h1000& does not overflow") << "Show &h10& * &h1000&"
                                                       << "65536";
    // Not of a text that reads as a truth value is the opposite truth value; of a numeric
    // text, the bits inverted.
    QTest::newRow("Not \"#FALSE#\"") << "x = Not \"#FALSE#\" : Show x & \" \" & TypeName(x)"
                                     << "True Boolean";
    QTest::newRow("Not \"#TRUE#\"") << "x = Not \"#TRUE#\" : Show x & \" \" & TypeName(x)"
                                    << "False Boolean";
    QTest::newRow("Not \"true\"") << "x = Not \"true\" : Show x & \" \" & TypeName(x)"
                                  << "False Boolean";
    QTest::newRow("Not \"0\"") << "x = Not \"0\" : Show x & \" \" & TypeName(x)"
                               << "-1 Long";
    QTest::newRow("Not \"abc\" is 13") << "On Error Resume Next : x = Not \"abc\" : Show Err.Number"
                                       << "13";
    // Err.Raise takes numbers up to 65535; beyond that the call itself is invalid.
    QTest::newRow("Err.Raise &hFFFF&")
        << "On Error Resume Next : Err.Raise &hFFFF& : Show Err.Number"
        << "65535";
    QTest::newRow("Err.Raise &h10000& is 5")
        << "On Error Resume Next : Err.Raise &h10000& : Show Err.Number"
        << "5";
    QTest::newRow("Err.Raise 100000 is 5")
        << "On Error Resume Next : Err.Raise 100000 : Show Err.Number"
        << "5";
}

void TestScriptLanguage::followsTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(runProgram(code), expected);
}

// The language's standard functions. The test host's clock stands at 5 March 2024, 14:30:15
// (a Tuesday). Dates are written dd/mm/yyyy hh:mm:ss whatever the machine's language.
void TestScriptLanguage::standardFunctions_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* name, const char* code, const char* expected) {
        QTest::newRow(name) << QString::fromUtf8(code) << QString::fromUtf8(expected);
    };

    // FormatNumber, FormatPercent, FormatCurrency
    row("FormatNumber default", "Show FormatNumber(1234.5678)", "1,234.57");
    row("FormatNumber 0 decimals", "Show FormatNumber(1234.5678, 0)", "1,235");
    row("FormatNumber halves away from zero, as written", "Show FormatNumber(2.675, 2)", "2.68");
    row("FormatNumber brackets", "Show FormatNumber(-1234.5, 1, , -1)", "(1,234.5)");
    row("FormatNumber without leading digit", "Show FormatNumber(0.5, 2, 0)", ".50");
    row("FormatNumber without groups", "Show FormatNumber(1234567, 2, , , 0)", "1234567.00");
    row("FormatNumber of a tiny negative has no sign", "Show FormatNumber(-0.001)", "0.00");
    row("FormatNumber of a text number", "Show FormatNumber(\"12.345\", 1)", "12.3");
    row("FormatNumber of a word is 13", "Show FormatNumber(\"abc\")", "Error 13 at 1");
    row("FormatNumber with -3 decimals is 5", "Show FormatNumber(1, -3)", "Error 5 at 1");
    row("FormatNumber with a setting of 5 is 5", "Show FormatNumber(1, 2, 5)", "Error 5 at 1");
    row("FormatNumber of Null", "Show IsNull(FormatNumber(Null))", "True");
    row("FormatPercent", "Show FormatPercent(0.1234)", "12.34%");
    row("FormatPercent 0 decimals", "Show FormatPercent(0.5, 0)", "50%");
    row("FormatPercent in brackets", "Show FormatPercent(-0.25, 1, , -1)", "(25.0%)");
    row("FormatCurrency", "Show FormatCurrency(1234.5)", "£1,234.50");
    row("FormatCurrency negative", "Show FormatCurrency(-3)", "-£3.00");
    row("FormatCurrency in brackets", "Show FormatCurrency(-3, 0, , -1)", "(£3)");

    // FormatDateTime and the date's text
    row("FormatDateTime general",
        "Show FormatDateTime(DateSerial(2026, 12, 13) + TimeSerial(15, 4, 5))",
        "13/12/2026 15:04:05");
    row("FormatDateTime long date", "Show FormatDateTime(\"13/12/2026\", vbLongDate)",
        "13 December 2026");
    row("FormatDateTime short date", "Show FormatDateTime(\"13/12/2026 15:04\", 2)", "13/12/2026");
    row("FormatDateTime long time", "Show FormatDateTime(\"13/12/2026 15:04:05\", 3)", "15:04:05");
    row("FormatDateTime short time", "Show FormatDateTime(\"13/12/2026 15:04:05\", 4)", "15:04");
    row("FormatDateTime 5 is 5", "Show FormatDateTime(Now, 5)", "Error 5 at 1");

    // Now, Date, Time, Timer
    row("Date", "Show Date", "05/03/2024");
    row("Time", "Show Time", "14:30:15");
    row("Now", "Show Now & \" \" & TypeName(Now)", "05/03/2024 14:30:15 Date");
    row("Timer", "Show Timer", "52215");

    // DateAdd
    row("DateAdd a month to 31 January", "Show DateAdd(\"m\", 1, \"31/01/2024\")", "29/02/2024");
    row("DateAdd a year back from 29 February", "Show DateAdd(\"yyyy\", -1, \"29/02/2024\")",
        "28/02/2023");
    row("DateAdd a quarter", "Show DateAdd(\"q\", 1, \"31-Jan-10\")", "30/04/2010");
    row("DateAdd a day over the year", "Show DateAdd(\"d\", 1, \"31/12/2025\")", "01/01/2026");
    row("DateAdd a week", "Show DateAdd(\"ww\", 1, \"31-Jan-10\")", "07/02/2010");
    row("DateAdd an hour", "Show DateAdd(\"h\", 1, \"31-Jan-10 08:50:00\")", "31/01/2010 09:50:00");
    row("DateAdd a minute back over midnight", "Show DateAdd(\"n\", -1, \"01/01/2000\")",
        "31/12/1999 23:59:00");
    row("DateAdd rounds the count", "Show DateAdd(\"s\", 1.6, \"01/01/2000 10:00:00\")",
        "01/01/2000 10:00:02");
    row("DateAdd with an unknown interval is 5", "Show DateAdd(\"x\", 1, Now)", "Error 5 at 1");
    row("DateAdd past 9999 is 5", "Show DateAdd(\"yyyy\", 9000, Now)", "Error 5 at 1");

    // DateDiff counts boundaries
    row("DateDiff years over New Year", "Show DateDiff(\"yyyy\", \"31/12/2023\", \"01/01/2024\")",
        "1");
    row("DateDiff days over February", "Show DateDiff(\"d\", \"01/01/2024\", \"01/03/2024\")",
        "60");
    row("DateDiff months", "Show DateDiff(\"m\", \"31/01/2024\", \"01/02/2024\")", "1");
    row("DateDiff quarters", "Show DateDiff(\"q\", \"31/03/2024\", \"01/04/2024\")", "1");
    row("DateDiff hours", "Show DateDiff(\"h\", \"01/01/2024 10:59\", \"01/01/2024 11:00\")", "1");
    row("DateDiff minutes backwards",
        "Show DateDiff(\"n\", \"01/01/2024 11:00\", \"01/01/2024 10:00\")", "-60");
    row("DateDiff whole weeks", "Show DateDiff(\"w\", \"01/01/2024\", \"15/01/2024\")", "2");
    row("DateDiff calendar weeks from Saturday to Sunday",
        "Show DateDiff(\"ww\", \"06/01/2024\", \"07/01/2024\")", "1");
    row("DateDiff calendar weeks starting Monday",
        "Show DateDiff(\"ww\", \"06/01/2024\", \"07/01/2024\", vbMonday)", "0");
    row("DateDiff is a Long", "Show TypeName(DateDiff(\"d\", Now, Now))", "Long");

    // DatePart
    row("DatePart quarter", "Show DatePart(\"q\", \"15/08/2024\")", "3");
    row("DatePart day of year", "Show DatePart(\"y\", \"01/03/2024\")", "61");
    row("DatePart weekday", "Show DatePart(\"w\", \"05/03/2024\")", "3");
    row("DatePart weekday from Monday", "Show DatePart(\"w\", \"05/03/2024\", vbMonday)", "2");
    row("DatePart first week", "Show DatePart(\"ww\", \"01/01/2024\")", "1");
    row("DatePart week with four days belongs to the year before",
        "Show DatePart(\"ww\", \"01/01/2021\", vbMonday, vbFirstFourDays)", "53");
    row("DatePart hour", "Show DatePart(\"h\", Now)", "14");
    row("DatePart with a setting of 9 is 5", "Show DatePart(\"w\", Now, 9)", "Error 5 at 1");

    // DateSerial, TimeSerial, DateValue, TimeValue, CDate
    row("DateSerial carries days", "Show DateSerial(2024, 2, 30)", "01/03/2024");
    row("DateSerial carries months", "Show DateSerial(2024, 13, 1)", "01/01/2025");
    row("DateSerial day 0", "Show DateSerial(2024, 1, 0)", "31/12/2023");
    row("DateSerial month -1", "Show DateSerial(2024, -1, 1)", "01/11/2023");
    row("DateSerial two-digit year", "Show DateSerial(99, 1, 1)", "01/01/1999");
    row("DateSerial past 9999 is 5", "Show DateSerial(10000, 1, 1)", "Error 5 at 1");
    row("TimeSerial carries minutes", "Show TimeSerial(14, 90, 0)", "15:30:00");
    row("TimeSerial past a day", "Show TimeSerial(25, 0, 0)", "31/12/1899 01:00:00");
    row("TimeSerial before midnight", "Show TimeSerial(0, 0, -1)", "29/12/1899 23:59:59");
    row("DateValue", "Show DateValue(\"13 December 2026 15:04\")", "13/12/2026");
    row("TimeValue with AM/PM", "Show TimeValue(\"13/12/2026 3:04:05 PM\")", "15:04:05");
    row("DateValue of a word is 13", "Show DateValue(\"abc\")", "Error 13 at 1");
    row("CDate of a text", "Show CDate(\"2026-12-13\") & \" \" & TypeName(CDate(\"2026-12-13\"))",
        "13/12/2026 Date");
    row("CDate of a number", "Show CDate(45000)", "15/03/2023");
    row("CDate of a word is 13", "Show CDate(\"x\")", "Error 13 at 1");
    row("CDate past 9999 is 6", "Show CDate(1E10)", "Error 6 at 1");

    // IsDate and the parts of a date
    row("IsDate",
        "Show IsDate(\"13/12/2026\") & IsDate(\"2026-12-13\") & IsDate(\"Dec 13, 2026\") "
        "& IsDate(\"15:04\") & IsDate(Now)",
        "TrueTrueTrueTrueTrue");
    row("IsDate of what is no date",
        "Show IsDate(\"31/02/2026\") & IsDate(12) & IsDate(\"hello\") & IsDate(\"25:00\")",
        "FalseFalseFalseFalse");
    row("Year Month Day of a text",
        "Show Year(\"13/12/2026\") & Month(\"13/12/2026\") & "
        "Day(\"13/12/2026\")",
        "20261213");
    row("Weekday of a Sunday", "Show Weekday(\"13/12/2026\")", "1");
    row("Weekday from Monday", "Show Weekday(\"13/12/2026\", vbMonday)", "7");
    row("Hour Minute Second", "Show Hour(Now) & \":\" & Minute(Now) & \":\" & Second(Now)",
        "14:30:15");
    row("Year of Null", "Show IsNull(Year(Null))", "True");
    row("MonthName", "Show MonthName(2) & \" \" & MonthName(12, True)", "February Dec");
    row("MonthName 13 is 5", "Show MonthName(13)", "Error 5 at 1");
    row("WeekdayName", "Show WeekdayName(1) & \" \" & WeekdayName(1, True, vbMonday)",
        "Sunday Mon");
    row("WeekdayName 8 is 5", "Show WeekdayName(8)", "Error 5 at 1");

    // Filter
    row("Filter keeps matches",
        "Show Join(Filter(Array(\"apple\", \"banana\", \"cherry\"), \"an\"), \"|\")", "banana");
    row("Filter drops matches",
        "Show Join(Filter(Array(\"apple\", \"banana\", \"cherry\"), \"an\", False), \"|\")",
        "apple|cherry");
    row("Filter ignoring case",
        "Show Join(Filter(Array(\"A\", \"a\", \"b\"), \"a\", True, vbTextCompare), \"|\")", "A|a");
    row("Filter with no match", "Show UBound(Filter(Array(\"x\"), \"y\"))", "-1");
    row("Filter of no array is 13", "Show Filter(5, \"a\")", "Error 13 at 1");

    // CByte, CCur
    row("CByte", "Show CByte(255) & \" \" & TypeName(CByte(255)) & \" \" & VarType(CByte(1))",
        "255 Byte 17");
    row("CByte rounds halves to even", "Show CByte(2.5)", "2");
    row("CByte 256 is 6", "Show CByte(256)", "Error 6 at 1");
    row("CByte -1 is 6", "Show CByte(-1)", "Error 6 at 1");
    row("Bytes added past 255 widen", "x = CByte(200) + CByte(100) : Show x & \" \" & TypeName(x)",
        "300 Integer");
    row("CCur keeps four decimals",
        "Show CCur(1.23456) & \" \" & TypeName(CCur(1)) & \" \" & VarType(CCur(1))",
        "1.2346 Currency 6");
    row("CCur adds exactly", "Show CCur(0.1) + CCur(0.2) = CCur(0.3)", "True");
    row("Currency times Double stays Currency", "x = CCur(1) * 2.5 : Show x & \" \" & TypeName(x)",
        "2.5 Currency");
    row("CCur of a text", "Show CCur(\"12.5\")", "12.5");
    row("CCur 1E20 is 6", "Show CCur(1E20)", "Error 6 at 1");

    // RGB, Escape, Unescape
    row("RGB red", "Show RGB(255, 0, 0)", "255");
    row("RGB blue", "Show RGB(0, 0, 255)", "16711680");
    row("RGB takes 255 for more", "Show RGB(300, 0, 0)", "255");
    row("RGB -1 is 5", "Show RGB(-1, 0, 0)", "Error 5 at 1");
    row("Escape", "Show Escape(\"a b&c/é\") & \" \" & Escape(ChrW(8364))", "a%20b%26c/%E9 %u20AC");
    row("Unescape", "Show Unescape(\"a%20b%u20AC%41\")", "a b€A");
    row("Unescape leaves a lone %", "Show Unescape(\"100% of %zz\")", "100% of %zz");
}

void TestScriptLanguage::standardFunctions() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(runProgram(code), expected);
}

void TestScriptLanguage::errorHandling_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    QTest::newRow("runtime error reports its line") << "a = 1\nb = 2\nc = a / 0\nShow 1"
                                                    << "Error 11 at 3";
    QTest::newRow("error inside a procedure reports the procedure's line")
        << "Sub S()\nShow 1\nx = CInt(\"z\")\nEnd Sub\nS"
        << "1|Error 13 at 3";
    QTest::newRow("On Error Resume Next goes on")
        << "On Error Resume Next\nx = 1 / 0\nShow Err.Number\nShow \"on\""
        << "11|on";
    QTest::newRow("Err.Description") << "On Error Resume Next\nx = Sqr(-1)\nShow Err.Description"
                                     << "Invalid procedure call or argument";
    QTest::newRow("Err.Clear") << "On Error Resume Next\nx = 1 / 0\nErr.Clear\nShow Err.Number"
                               << "0";
    QTest::newRow("Err alone is its number") << "On Error Resume Next\nx = 1 / 0\nShow Err"
                                             << "11";
    QTest::newRow("On Error GoTo 0 ends the resuming")
        << "On Error Resume Next\nx = 1 / 0\nOn Error GoTo 0\nShow 1\ny = 1 / 0\nShow 2"
        << "1|Error 11 at 5";
    // An error in an If branch of one statement: under On Error Resume Next the program goes on
    // after the If (block and single-line forms, Err.Raise, an error inside a called
    // Function's branch), after On Error GoTo 0 it stops with that statement's line, and an
    // error two Ifs deep reports the innermost statement's line.
    QTest::newRow("errors in If branches of one statement")
        << "Function Ratio(a, b)\n"
           "If b <> 0 Then\n"
           "Ratio = a / b\n"
           "Else\n"
           "Ratio = a / b\n"
           "End If\n"
           "End Function\n"
           "Sub Tolerant()\n"
           "On Error Resume Next\n"
           "If True Then\n"
           "x = 1 / 0\n"
           "End If\n"
           "Show \"resumed \" & Err.Number\n"
           "Err.Clear\n"
           "If False Then Show \"no\" Else y = CInt(\"z\")\n"
           "Show \"resumed \" & Err.Number\n"
           "Err.Clear\n"
           "For i = 1 To 3\n"
           "If i = 2 Then Err.Raise 1000 + i\n"
           "Show i & \":\" & Err.Number\n"
           "Next\n"
           "Show Ratio(1, 0)\n"
           "Show \"after ratio \" & Err.Number\n"
           "On Error GoTo 0\n"
           "Show Ratio(6, 3)\n"
           "End Sub\n"
           "Tolerant\n"
           "Show Ratio(1, 0)\n"
        << "resumed 11|resumed 13|1:0|2:1002|3:1002|after ratio 11|2|Error 11 at 5";
    QTest::newRow("an error two one-statement Ifs deep reports its own line") << "x = 0\n"
                                                                                 "If x = 0 Then\n"
                                                                                 "If x < 1 Then\n"
                                                                                 "y = 1 / x\n"
                                                                                 "End If\n"
                                                                                 "End If\n"
                                                                              << "Error 11 at 4";
    QTest::newRow("Err.Raise") << "Err.Raise 6"
                               << "Error 6 at 1";
    QTest::newRow("Err.Raise caught") << "On Error Resume Next\nErr.Raise 1000, \"me\", "
                                         "\"custom\"\nShow Err.Number & \" \" & Err.Description"
                                      << "1000 custom";
    QTest::newRow("an error in a procedure resumes after the call")
        << "Sub S()\nShow 1\nx = 1 / 0\nShow 2\nEnd Sub\nOn Error Resume Next\nS\nShow 3"
        << "1|3";
    QTest::newRow("expression expected, with its line") << "Show 1\nx = = 1"
                                                        << "Error 1023 at 2";
    QTest::newRow("syntax error") << "On Error GoTo 5"
                                  << "Error 1002 at 1";
    QTest::newRow("syntax error runs nothing") << "Show 1\nIf x Then"
                                               << "Error 1014 at 2";
    QTest::newRow("missing Next") << "For i = 1 To 2\nShow i"
                                  << "Error 1020 at 2";
    QTest::newRow("missing Loop") << "Do\nShow 1"
                                  << "Error 1019 at 2";
    QTest::newRow("missing Wend") << "While x\n"
                                  << "Error 1018 at 2";
    QTest::newRow("missing End Sub") << "Sub S()\nShow 1"
                                     << "Error 1014 at 2";
    QTest::newRow("End Function for a Sub") << "Sub S()\nEnd Function"
                                            << "Error 1016 at 2";
    QTest::newRow("missing Then") << "If 1 Show 1"
                                  << "Error 1017 at 1";
    QTest::newRow("missing To") << "For i = 1 5\nNext"
                                << "Error 1013 at 1";
    QTest::newRow("missing close bracket") << "x = (1 + 2"
                                           << "Error 1006 at 1";
    QTest::newRow("missing expression") << "x ="
                                        << "Error 1023 at 1";
    QTest::newRow("end of statement expected") << "x = 1 2"
                                               << "Error 1025 at 1";
    QTest::newRow("unterminated string") << "x = \"abc"
                                         << "Error 1033 at 1";
    QTest::newRow("invalid character") << "x = 1 $ 2"
                                       << "Error 1032 at 1";
    QTest::newRow("invalid number") << "x = 1E999"
                                    << "Error 1031 at 1";
    QTest::newRow("Exit For outside a loop") << "Exit For"
                                             << "Error 1039 at 1";
    QTest::newRow("Dim twice") << "Dim a\nDim a"
                               << "Error 1041 at 2";
    QTest::newRow("Dim with a variable bound") << "n = 3\nDim a(n)"
                                               << "Error 1026 at 2";
    QTest::newRow("Const of a variable") << "Const c = x"
                                         << "Error 1045 at 1";
    QTest::newRow("Select without Case") << "Select x\nEnd Select"
                                         << "Error 1021 at 1";
    QTest::newRow("For Each over a number") << "For Each v In 5\nNext"
                                            << "Error 451 at 1";
    QTest::newRow("stray Next") << "Next"
                                << "Error 1024 at 1";
    // Classes are not in the language: said so at the block's first line, wherever it stands.
    QTest::newRow("Class block") << "x = 1\nClass Point\n  Public X\nEnd Class"
                                 << "Error 1104 at 2";
    QTest::newRow("Private Class block") << "Private Class Point\nEnd Class"
                                         << "Error 1104 at 1";
    QTest::newRow("Class block inside a Sub") << "Sub Main()\n  Class Point\n  End Class\nEnd Sub"
                                              << "Error 1104 at 2";
    QTest::newRow("Class as a variable's name") << "Class = 5 : Show Class"
                                                << "5";
}

void TestScriptLanguage::errorHandling() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(runProgram(code), expected);
}

// And and Or once an operand has decided them (True for Or, False for And): the operands
// after it still raise their errors and make their calls, whether the run is a condition or a
// value, and Null gives the language's results. The variables are a procedure's own, read in
// place: an array, Nothing, a text, a whole number, Null and an array of three elements.
void TestScriptLanguage::decidedAndOr_data() {
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("expected");

    // Each line: the condition's truth or nothing, then the error number; the value's type
    // and text, then the error number; the calls made by Bump.
    QTest::newRow("an array compared after the deciding operand") << "c = \"e\" Or a = 1"
                                                                  << " 13| 13|0";
    QTest::newRow("an object compared after the deciding operand") << "k = 2 And o = 1"
                                                                   << " 13| 13|0";
    QTest::newRow("an element out of bounds after the deciding operand") << "c = \"e\" Or b(k) = 1"
                                                                         << " 9| 9|0";
    QTest::newRow("an array after a harmless operand") << "k = 3 Or c = \"x\" Or a = 1"
                                                       << " 13| 13|0";
    QTest::newRow("an array read by every operand after the deciding one")
        << "k = 3 Or a = 1 Or a = 2"
        << " 13| 13|0";
    QTest::newRow("an element out of bounds read twice") << "c = \"e\" Or b(k) = 1 Or b(k) = 2"
                                                         << " 9| 9|0";
    QTest::newRow("an array in a run within the run") << "c = \"e\" Or (k = 3 And a = 1)"
                                                      << " 13| 13|0";
    QTest::newRow("a call after the deciding operand") << "c = \"e\" Or Bump() = 1"
                                                       << "True 0|Boolean True 0|2";
    QTest::newRow("a call between harmless operands") << "k = 2 And Bump() = 1 And c = \"x\""
                                                      << "False 0|Boolean False 0|2";
    QTest::newRow("a text against a number, which compares") << "c = \"e\" Or t > k"
                                                             << "True 0|Boolean True 0|0";
    QTest::newRow("harmless runs within the run") << "c = \"e\" Or (k = 3 And t = \"7\")"
                                                  << "True 0|Boolean True 0|0";
    QTest::newRow("Null Or True") << "n = 1 Or c = \"e\""
                                  << "True 0|Boolean True 0|0";
    QTest::newRow("True Or Null") << "c = \"e\" Or n = 1"
                                  << "True 0|Boolean True 0|0";
    QTest::newRow("Null Or False") << "n = 1 Or k = 2"
                                   << "False 0|Null  0|0";
    QTest::newRow("False And Null") << "k = 2 And n = 1"
                                    << "False 0|Boolean False 0|0";
    QTest::newRow("Null And False") << "n = 1 And k = 2"
                                    << "False 0|Boolean False 0|0";
    QTest::newRow("Null And True") << "n = 1 And k = 3"
                                   << "False 0|Null  0|0";
    QTest::newRow("True And Null") << "k = 3 And n = 1"
                                   << "False 0|Null  0|0";
    QTest::newRow("Null And False And an array") << "n = 1 And k = 2 And a = 1"
                                                 << " 13| 13|0";
}

void TestScriptLanguage::decidedAndOr() {
    QFETCH(QString, condition);
    QFETCH(QString, expected);
    const QString setup = QStringLiteral("Dim b(2)\na = Array(1, 2): Set o = Nothing: c = \"e\": "
                                         "t = \"7\": k = 3: n = Null\n");
    const QString code =
        QStringLiteral("Dim calls\nFunction Bump()\ncalls = calls + 1\nBump = 1\nEnd Function\n"
                       "Function AsCondition()\n%1If %2 Then AsCondition = \"True\" Else "
                       "AsCondition = \"False\"\nEnd Function\n"
                       "Function AsValue()\n%1v = %2\nAsValue = TypeName(v) & \" \" & v\n"
                       "End Function\n"
                       "Sub Main()\nOn Error Resume Next\nr = AsCondition()\n"
                       "Show r & \" \" & Err.Number\nErr.Clear\nr = Empty\nr = AsValue()\n"
                       "Show r & \" \" & Err.Number\nShow calls + 0\nEnd Sub\nMain")
            .arg(setup, condition);
    QCOMPARE(runProgram(code), expected);
}

QTEST_GUILESS_MAIN(TestScriptLanguage)
#include "tst_script_language.moc"
