// The engine's bounds, each a named error where the input enters it, and malformed texts
// that must end in an error (never a crash or a hang), including the fuzzer's findings.
#include "platform/script/program_conversion.h"
#include "script_test_support.h"

#include <QTest>

namespace {

QString repeated(const QString& text, int count) {
    return text.repeated(count);
}

// The bounds one row wants to change. Zero in a field means that the engine's own setting stays,
// so a row cannot ask for a bound of zero itself.
struct Limits {
    int sourceLength = 0;
    int nesting = 0;
    int callDepth = 0;
    qint64 budget = 0;
    qint64 arrayElements = 0;
    int stringLength = 0;
    int stackBytes = 0;
};

} // namespace

class TestScriptBounds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bounds_data();
    void bounds();
    void malformedTextEndsInAnError_data();
    void malformedTextEndsInAnError();
    void aStoppedRunKeepsItsOutputAndTheEngineGoesOn();
};

// Most bounds are tried from both sides, with a small limit that keeps the code short. The last
// column is the expected error number, 0 for a run without an error.
void TestScriptBounds::bounds_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<Limits>("limits");
    QTest::addColumn<int>("error");

    Limits defaults;
    Limits shortSource;
    shortSource.sourceLength = 100;
    // "x = 1" and its line feed are 6 characters: 16 lines make 96, within the 100 allowed, and 17
    // make 102.
    QTest::newRow("source length: within") << repeated("x = 1\n", 16) << shortSource << 0;
    QTest::newRow("source length: past it, 1101") << repeated("x = 1\n", 17) << shortSource << 1101;

    // With a depth of 40 allowed, the rows use 30 levels to stay within it and 60 to go past it,
    // so they don't depend on how many levels one bracket costs exactly.
    Limits shallow;
    shallow.nesting = 40;
    QTest::newRow("brackets: within")
        << "x = " + repeated("(", 30) + "1" + repeated(")", 30) << shallow << 0;
    QTest::newRow("brackets: too deep, 16")
        << "x = " + repeated("(", 60) + "1" + repeated(")", 60) << shallow << 16;
    QTest::newRow("blocks: too deep, 16")
        << repeated("If 1 Then\n", 60) + repeated("End If\n", 60) << shallow << 16;
    // A flat run of operators nests no deeper however long it is; only what is inside it does.
    QTest::newRow("long sum: flat, within") << "x = 1" + repeated(" + 1", 60) << shallow << 0;
    QTest::newRow("long sum of brackets: within")
        << "x = (1)" + repeated(" + (1)", 60) << shallow << 0;
    // The 20 flat terms in front add no depth. The 60 brackets of the last term alone go past the
    // limit.
    QTest::newRow("long sum with too deep a term, 16")
        << "x = 1" + repeated(" + 1", 20) + " + " + repeated("(", 60) + "1" + repeated(")", 60)
        << shallow << 16;
    // At the default limits this text of about 160000 characters must be read and run without one
    // level of recursion for each term.
    QTest::newRow("sum of 40000 terms: within")
        << "x = y" + repeated(" + 1", 40000) << defaults << 0;
    QTest::newRow("minus signs: too deep, 16") << "x = " + repeated("-", 60) + "1" << shallow << 16;
    QTest::newRow("Not chain: too deep, 16")
        << "x = " + repeated("Not ", 60) + "1" << shallow << 16;
    QTest::newRow("arguments: too deep, 16")
        << "x = " + repeated("Abs(", 60) + "1" + repeated(")", 60) << shallow << 16;
    // The default depth must stop 5000 brackets with an error before they can exhaust the native
    // stack.
    QTest::newRow("default nesting holds deep brackets")
        << "x = " + repeated("(", 5000) + "1" + repeated(")", 5000) << defaults << 16;

    // No limit is lowered here, so the defaults alone must end the recursion before the process
    // runs out of stack.
    QTest::newRow("endless recursion, 28")
        << "Function F(n)\nF = F(n + 1)\nEnd Function\nx = F(1)" << defaults << 28;
    Limits fewCalls;
    fewCalls.callDepth = 10;
    // F(10) calls itself down to F(1), which makes 10 calls open at once, exactly the limit. F(11)
    // needs one more.
    QTest::newRow("call depth: within")
        << "Function F(n)\nIf n > 1 Then F = F(n - 1)\nEnd Function\nx = F(10)" << fewCalls << 0;
    QTest::newRow("call depth: past it, 28")
        << "Function F(n)\nIf n > 1 Then F = F(n - 1)\nEnd Function\nx = F(11)" << fewCalls << 28;
    // 32 KB of stack, with the call depth left at its default. Both bounds report 28, so a script
    // sees the same error for either.
    Limits littleStack;
    littleStack.stackBytes = 32 * 1024;
    QTest::newRow("stack: past it, 28")
        << "Function F(n)\nF = F(n + 1)\nEnd Function\nx = F(1)" << littleStack << 28;

    Limits budget;
    budget.budget = 1000;
    QTest::newRow("statement budget: within") << "For i = 1 To 100: Next" << budget << 0;
    QTest::newRow("statement budget: endless loop, 1102") << "Do\nLoop" << budget << 1102;
    // A recursive Function whose body only chooses its result counts its If and its
    // assignment at each call: Fib(12) makes 465 calls, Fib(13) 753.
    const QString fib = QStringLiteral("Function Fib(n)\nIf n < 2 Then\nFib = n\nElse\nFib = "
                                       "Fib(n - 1) + Fib(n - 2)\nEnd If\nEnd Function\n");
    // Two statements a call give 2 x 465 = 930 for Fib(12), under the budget of 1000, and 2 x 753
    // = 1506 for Fib(13), over it.
    QTest::newRow("statement budget: recursion within") << fib + "x = Fib(12)" << budget << 0;
    QTest::newRow("statement budget: recursion past it, 1102")
        << fib + "x = Fib(13)" << budget << 1102;
    // The division error is passed over in each round, but the budget's own error must not be, or
    // the loop would never end.
    QTest::newRow("statement budget is not passed over by On Error")
        << "On Error Resume Next\nDo\nx = 1 / 0\nLoop" << budget << 1102;

    Limits fewElements;
    fewElements.arrayElements = 1000;
    // Bounds count from 0, so a(999) holds 1000 elements, just within the limit, and a(1000) holds
    // 1001.
    QTest::newRow("array elements: within") << "ReDim a(999)" << fewElements << 0;
    QTest::newRow("array elements: past them, 7") << "ReDim a(1000)" << fewElements << 7;
    // Each array has 601 elements and fits alone. The limit covers their sum, 1202.
    QTest::newRow("array elements of all arrays, 7")
        << "ReDim a(600)\nReDim b(600)" << fewElements << 7;
    // The old array's 601 elements must be given back by the time the new ones are counted.
    // Otherwise the second round would already stand at 1202.
    QTest::newRow("released arrays free their elements")
        << "For i = 1 To 5\nReDim a(600)\nNext" << fewElements << 0;
    // Split cuts at single spaces by default, so 1500 spaces give 1501 empty parts.
    QTest::newRow("Array() past the elements, 7") << "a = Split(Space(1500))" << fewElements << 7;
    QTest::newRow("huge ReDim, 7") << "ReDim a(100000000)" << defaults << 7;
    // The product of the two sizes is about 4E18, far beyond 32 bits, so the count must be made in
    // a wider type or checked before multiplying.
    QTest::newRow("huge two-dimensional ReDim, 7")
        << "ReDim a(2000000000, 2000000000)" << defaults << 7;
    QTest::newRow("huge Dim, 7") << "Dim a(2000000000)" << defaults << 7;

    Limits shortTexts;
    shortTexts.stringLength = 1000;
    QTest::newRow("text length: within") << "s = Space(1000)" << shortTexts << 0;
    QTest::newRow("Space past it, 7") << "s = Space(1001)" << shortTexts << 7;
    QTest::newRow("String past it, 7") << "s = String(2000, \"x\")" << shortTexts << 7;
    // The length goes 1, 2, 4 and so on up to 512. The next doubling would give 1024 and is
    // refused.
    QTest::newRow("doubling a text, 7") << "s = \"x\"\nDo\ns = s & s\nLoop" << shortTexts << 7;
    QTest::newRow("joining with +, 7") << "s = \"x\"\nDo\ns = s + s\nLoop" << shortTexts << 7;
    // The name s starts out empty and grows by 3 a round: 999 characters after 333 rounds, and the
    // next would make 1002.
    QTest::newRow("appending, 7") << "Do\ns = s & \"abc\"\nLoop" << shortTexts << 7;
    // Each of the 100 spaces is replaced by 20, so the result would have 2000 characters although
    // both inputs are short.
    QTest::newRow("Replace growing a text, 7")
        << "s = Replace(Space(100), \" \", Space(20))" << shortTexts << 7;
    // The joined text of 1200 characters is only measured, never stored. The limit holds all the
    // same, also in the comparison of the next row.
    QTest::newRow("measuring a joined text past it, 7")
        << "s = Space(600)\nn = Len(s & s)" << shortTexts << 7;
    QTest::newRow("comparing a joined text past it, 7")
        << "s = Space(600)\nIf s & s = \"x\" Then n = 1" << shortTexts << 7;
    QTest::newRow("huge Space, 7") << "s = Space(2000000000)" << defaults << 7;

    // Each round wraps the array in another one. The nesting must be bounded, because work that
    // follows it level by level, such as releasing it, can use stack for each level.
    QTest::newRow("arrays nested in arrays, 28")
        << "a = Array(1)\nDo\na = Array(a)\nLoop" << defaults << 28;
}

void TestScriptBounds::bounds() {
    QFETCH(QString, code);
    QFETCH(Limits, limits);
    QFETCH(int, error);
    testing::TestHost host;
    vb::ScriptEngine engine(&host);
    // Starting from the engine's own limits keeps the bounds a row doesn't name at their defaults.
    vb::ScriptLimits settings = engine.limits();
    if (limits.sourceLength)
        settings.maxSourceLength = limits.sourceLength;
    if (limits.nesting)
        settings.maxNestingDepth = limits.nesting;
    if (limits.callDepth)
        settings.maxCallDepth = limits.callDepth;
    if (limits.budget)
        settings.statementBudget = limits.budget;
    if (limits.arrayElements)
        settings.maxArrayElements = limits.arrayElements;
    if (limits.stringLength)
        settings.maxStringLength = limits.stringLength;
    if (limits.stackBytes)
        settings.maxStackBytes = std::size_t(limits.stackBytes);
    engine.setLimits(settings);
    try {
        engine.AddCode(code);
    } catch (const vb::ScriptError&) {
    }
    // The error object is read before the Eval at the end, since a successful call clears it.
    QCOMPARE(engine.Error().Number, error);
    if (error != 0)
        QVERIFY(!engine.Error().Description.isEmpty());
    // Whatever happened, the engine goes on working.
    QCOMPARE(engine.Eval(QStringLiteral("1 + 1")).toText(), QStringLiteral("2"));
}

// The texts range from broken syntax to calls with extreme values and arrays changed while in use.
// Some are valid code, such as the one with only comments; for those, ending without an error is
// fine.
void TestScriptBounds::malformedTextEndsInAnError_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("open brackets") << "((((((";
    QTest::newRow("If alone") << "If";
    QTest::newRow("Sub alone") << "Sub";
    QTest::newRow("Sub without name or end") << "Sub (";
    QTest::newRow("unterminated string") << "\"";
    QTest::newRow("hex prefix alone") << "x = &H";
    // Ten hex digits are 40 bits, more than the 32 of a Long.
    QTest::newRow("hex too long") << "x = &HFFFFFFFFFF";
    QTest::newRow("continuation at the end") << "x = 1 _";
    QTest::newRow("continuation alone") << "_";
    QTest::newRow("underscore in the middle") << "x = _ 1";
    QTest::newRow("dots") << "....";
    QTest::newRow("member of nothing") << ".Show";
    QTest::newRow("End alone") << "End";
    QTest::newRow("Case outside Select") << "Case 1";
    QTest::newRow("Else outside If") << "Else";
    QTest::newRow("Loop Until without Do") << "Loop Until 1";
    QTest::newRow("Do While and Loop Until") << "Do While 1\nLoop Until 1";
    QTest::newRow("single-line If with a block") << "If 1 Then For i = 1 To 2";
    QTest::newRow("nested Sub") << "Sub A()\nSub B()\nEnd Sub\nEnd Sub";
    QTest::newRow("parameters without close") << "Sub A(b, c\nEnd Sub";
    QTest::newRow("ByVal alone") << "Sub A(ByVal)\nEnd Sub";
    QTest::newRow("Dim of a keyword") << "Dim If";
    QTest::newRow("ReDim without bounds") << "ReDim a";
    QTest::newRow("Set without =") << "Set a";
    QTest::newRow("Call of a number") << "Call 5";
    QTest::newRow("On Error alone") << "On Error";
    QTest::newRow("Option alone") << "Option";
    QTest::newRow("Exit alone") << "Exit";
    QTest::newRow("For Each without In") << "For Each x\nNext";
    QTest::newRow("Select Case Is alone") << "Select Case 1\nCase Is\nEnd Select";
    QTest::newRow("control characters") << QString::fromUtf16(u"x = \u0001\u0002\u0000");
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + QStringLiteral(" = 1");
    QTest::newRow("letters of other scripts are names") << QStringLiteral("Ÿ = 1: Show Ÿ");
    QTest::newRow("name too long") << repeated("a", 300) + " = 1";
    // 400 digits are beyond the largest Double, about 1.8E308.
    QTest::newRow("number too long") << "x = " + repeated("9", 400);
    QTest::newRow("date literal") << "x = #1/2/2020#";
    QTest::newRow("only comments") << "' nothing\nREM nothing";
    QTest::newRow("Err with arguments") << "Err.Raise";
    QTest::newRow("Err.Raise out of range") << "Err.Raise 0";
    QTest::newRow("Err member unknown") << "x = Err.Foo";
    QTest::newRow("Nothing's member") << "Set o = Nothing\no.Show 1";
    QTest::newRow("call of a result") << "x = Array(1)(0)(0)";
    // The step at Next has to add 1 to "a", which is no number.
    QTest::newRow("For over a text counter") << "For i = 1 To 3\ni = \"a\"\nNext";
    QTest::newRow("For with Null") << "For i = Null To 3\nNext";
    // Converting a Double this far out of range to a C++ integer is undefined behaviour, so the
    // range has to be checked first.
    QTest::newRow("CLng of the largest Double") << "x = CLng(1.7E308)";
    // Start plus count goes past the largest 32-bit integer, so an end position worked out by
    // plain addition would overflow.
    QTest::newRow("Mid with a huge count") << "x = Mid(\"abc\", 2, 2147483647)";
    QTest::newRow("InStrRev past the end") << "x = InStrRev(\"abc\", \"b\", 99)";
    QTest::newRow("dates far out") << "x = Year(1E300)";
    QTest::newRow("Hex of a huge number") << "x = Hex(1E300)";
    // Scaling by 10 to the power 400 would give infinity in a Double.
    QTest::newRow("Round to many decimals") << "x = Round(1.5, 400)";
    QTest::newRow("UBound of an unsized array") << "Dim a()\nx = UBound(a)";
    QTest::newRow("ReDim Preserve of another dimension") << "ReDim a(2, 2)\nReDim Preserve a(3, 2)";
    // The loop walks over an array that its first round replaces with a number.
    QTest::newRow("For Each changing its array")
        << "a = Array(1, 2, 3)\nFor Each v In a\na = 0\nNext";
    // While v refers to a(0), the procedure replaces the whole array. The write to v must not
    // reach elements that are gone. In the next row the array remains, but index 5 no longer
    // exists.
    QTest::newRow("ByRef element whose array goes")
        << "Sub S(v)\na = 0\nv = 1\nEnd Sub\na = Array(1)\nS a(0)";
    QTest::newRow("ByRef element whose array shrinks")
        << "Sub S(v)\nReDim a(0)\nv = 1\nEnd Sub\nReDim a(5)\nS a(5)";
    QTest::newRow("converted nonsense")
        << vb::ConvertProgram(QStringLiteral("START\r\nINPUT ,\r\nLET = =\r\nPRINT +\r\nFINISH"));
}

// One engine takes each text as added code, then as an expression, and then runs Main, so each
// step also meets whatever the failure before it left behind.
void TestScriptBounds::malformedTextEndsInAnError() {
    QFETCH(QString, text);
    testing::Workbench bench;
    vb::ScriptLimits limits = bench.engine.limits();
    // The budget turns a text that would loop for ever into an error.
    limits.statementBudget = 100000;
    bench.engine.setLimits(limits);
    for (int mode = 0; mode < 3; ++mode) {
        try {
            if (mode == 0)
                bench.engine.AddCode(text);
            else if (mode == 1)
                bench.engine.Eval(text);
            else
                bench.engine.Run(QStringLiteral("Main"));
        } catch (const vb::ScriptError& error) {
            // The thrown error and the error object must agree.
            QCOMPARE(bench.engine.Error().Number, error.number());
            QVERIFY(error.number() != 0);
        }
    }
    QVERIFY(!bench.engine.isRunning());
}

// A learner's endless loop: J goes 22, 24, 26 and never equals 25. The user's stop must end it
// with error 18, keep what was shown and leave the engine ready for the next program.
void TestScriptBounds::aStoppedRunKeepsItsOutputAndTheEngineGoesOn() {
    testing::Workbench bench;
    // The clock advances 5 ms at each reading, so the time limit is reached without real waiting.
    // The host's default answer is to stop.
    bench.host.clockStepMs = 5;
    const QString code = vb::ConvertProgram(QStringLiteral(
        "START\r\nJ = 0\r\nPRINT \"start\"\r\nDO  UNTIL  J = 25\r\nJ = J + 2\r\nLOOP\r\nFINISH"));
    QCOMPARE(bench.run(code), 18);
    // Stopped inside the loop: at the Do line or at the line in its body.
    QVERIFY(bench.engine.Error().Line == 4 || bench.engine.Error().Line == 5);
    QCOMPARE(bench.output->lines(), QStringList{"start"});
    // Clearing the text directly keeps "start" out of the second run's lines.
    bench.output->text.clear();
    // The same engine runs the corrected program.
    QCOMPARE(bench.run(vb::ConvertProgram(QStringLiteral(
                 "START\r\nJ = 0\r\nDO  UNTIL  J = 24\r\nJ = J + 2\r\nLOOP\r\nPRINT J\r\nFINISH"))),
             0);
    // With 24 as the end value the loop stops after 12 rounds, and J is shown once.
    QCOMPARE(bench.output->lines(), QStringList{"24"});
}

QTEST_GUILESS_MAIN(TestScriptBounds)
#include "tst_script_bounds.moc"
