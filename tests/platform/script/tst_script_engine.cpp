// The engine's host interface as the editors and the workbench use it: statements and
// evaluations in the global scope, added objects, added code and Run, the error object,
// input and message boxes through the host, and the host's say over long runs.
#include "script_test_support.h"

#include <QTest>

using testing::OutputObject;
using testing::TestHost;
using testing::Workbench;

namespace {

// Evaluates an expression and gives its value as script text, so that tests compare what a user
// would read. A script error passes through to the caller.
QString textOf(vb::ScriptEngine& engine, const QString& expression) {
    return engine.Eval(expression).toText();
}

// An object whose method calls back into the engine that runs it.
class ReentrantObject : public vb::ScriptObject {
public:
    // A plain pointer that the test must set before the script calls Again. It owns nothing: the
    // engine keeps the object alive, not the other way round.
    vb::ScriptEngine* engine = nullptr;
    // Stays 0 if the inner call is accepted, so the test can tell a refusal from a success.
    int caught = 0;
    QStringList memberNames() const override { return {QStringLiteral("Again")}; }
    vb::ScriptValue invoke(int, std::span<const vb::ScriptValue>) override {
        try {
            // The inner error is caught here and not passed on, so the outer script can go on to
            // its next statement.
            engine->AddCode(QStringLiteral("x = 1"));
        } catch (const vb::ScriptError& error) {
            caught = error.number();
        }
        return {};
    }
};

// An object whose Make method hands out new objects that nothing else holds.
class FactoryObject : public vb::ScriptObject {
public:
    // The generation tells how many Make calls led to this object: 0 for the one the test adds, 1
    // for what it makes, and so on.
    explicit FactoryObject(int generation = 0)
        : generation_(generation) {}
    QStringList memberNames() const override {
        return {QStringLiteral("Make"), QStringLiteral("Name")};
    }
    vb::ScriptValue invoke(int member, std::span<const vb::ScriptValue>) override {
        // Member numbers are positions in memberNames, so 0 is Make and 1 is Name. The order of
        // that list and this test must change together.
        if (member == 0)
            return vb::ScriptValue::object(std::make_shared<FactoryObject>(generation_ + 1));
        // Gives "g" and the generation, such as "g2", which shows from the script which object
        // answered.
        return vb::ScriptValue::text(QStringLiteral("g%1").arg(generation_));
    }

private:
    int generation_;
};

} // namespace

// Each test builds its own engine, so none depends on what another defined or on the order they
// run in. Checks use either the text of an evaluated expression or the lines collected by the
// output object.
class TestScriptEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enginesShareNothing();
    void statementsHoldForLaterCalls();
    void namesIgnoreCaseAndAssignmentCreates();
    void evalComparesWithEquals();
    void objectMembersAreGlobalOnlyWhenAsked();
    void addCodeRunsGlobalStatementsAndDefinesProcedures();
    void laterDefinitionReplacesEarlier();
    void undeclaredNamesFollowALaterGlobal();
    void callResultFollowsALaterGlobal();
    void laterDefinitionBindsItsOwnParameters();
    void addCodeWithASyntaxErrorDefinesNothing();
    void runPassesArgumentsAndReturnsTheResult();
    void runOfAnUnknownProcedure();
    void errorObjectHoldsTheFailure_data();
    void errorObjectHoldsTheFailure();
    void errorObjectIsClearedBySuccess();
    void hostErrorsBecomeScriptErrors();
    void inputAndMessageBoxesGoThroughTheHost();
    void cancelledInputBoxGivesEmptyText();
    void seededRandomNumbersRepeat();
    void longRunAsksTheHostAndStops();
    void longRunGoesOnWhileTheUserSaysSo();
    void timeInInputBoxesDoesNotCount();
    void progressLetsTheHostStopTheRun();
    void callingBackIntoARunningEngineIsRefused();
    void objectsMadeByTheHostLiveThroughTheirCalls();
    void evalSeesProceduresAddedLater();
    void equationEditor();
    void graphEditor();
    void algebraEditorPasses();
};

// Variables and procedures belong to one engine. In the second, the unknown name a reads as empty,
// while the call F() of an unknown procedure fails with 35.
void TestScriptEngine::enginesShareNothing() {
    vb::ScriptEngine first;
    vb::ScriptEngine second;
    first.ExecuteStatement(QStringLiteral("a = 5"));
    first.AddCode(QStringLiteral("Function F()\nF = 1\nEnd Function"));
    QCOMPARE(textOf(first, QStringLiteral("a + F()")), QStringLiteral("6"));
    QVERIFY(second.Eval(QStringLiteral("a")).isEmpty());
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, second.Eval(QStringLiteral("F()")));
    QCOMPARE(second.Error().Number, 35);
}

// Each call to ExecuteStatement works in the same global scope, so names declared in one are there
// for the next, as for an editor that sends its statements one at a time.
void TestScriptEngine::statementsHoldForLaterCalls() {
    vb::ScriptEngine engine;
    engine.ExecuteStatement(QStringLiteral("Public a, b, c, d, m, n, x1, x2, k(6), q(2)"));
    engine.ExecuteStatement(QStringLiteral("k(6) = 18"));
    engine.ExecuteStatement(QStringLiteral("q(0) = -5.3"));
    QCOMPARE(textOf(engine, QStringLiteral("k(6) + q(0)")), QStringLiteral("12.7"));
    // The number in a declaration is the highest index, so k(6) has the indices 0 to 6.
    QCOMPARE(textOf(engine, QStringLiteral("UBound(k)")), QStringLiteral("6"));
    QVERIFY(engine.Eval(QStringLiteral("x1")).isEmpty());
    // k is a fixed array: its bounds hold.
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, engine.ExecuteStatement(QStringLiteral("k(7) = 1")));
    QCOMPARE(engine.Error().Number, 9);
}

// Names match whatever their case, and a name such as pi needs no declaration: its first
// assignment creates it.
void TestScriptEngine::namesIgnoreCaseAndAssignmentCreates() {
    vb::ScriptEngine engine;
    engine.ExecuteStatement(QStringLiteral("Public a, b, c, d, y, x"));
    engine.ExecuteStatement(QStringLiteral("A = 5"));
    QCOMPARE(textOf(engine, QStringLiteral("a")), QStringLiteral("5"));
    engine.ExecuteStatement(QStringLiteral("pi = 3.142"));
    QCOMPARE(textOf(engine, QStringLiteral("PI * 2")), QStringLiteral("6.284"));
}

// The same text "a = 2" is a comparison in Eval but an assignment in ExecuteStatement, so callers
// must pick the right one. The = binds more loosely than +, so both sums are worked out before
// they are compared.
void TestScriptEngine::evalComparesWithEquals() {
    vb::ScriptEngine engine;
    QCOMPARE(textOf(engine, QStringLiteral("1 + 2 = 2 + 1")), QStringLiteral("True"));
    QCOMPARE(textOf(engine, QStringLiteral("1 + 2 = 5")), QStringLiteral("False"));
    // Eval does not assign: the variable stays as it was.
    engine.ExecuteStatement(QStringLiteral("a = 1"));
    QCOMPARE(textOf(engine, QStringLiteral("a = 2")), QStringLiteral("False"));
    QCOMPARE(textOf(engine, QStringLiteral("a")), QStringLiteral("1"));
}

void TestScriptEngine::objectMembersAreGlobalOnlyWhenAsked() {
    auto output = std::make_shared<OutputObject>();
    vb::ScriptEngine withMembers;
    // The last argument makes Show and Clear callable without the object's name. The three calls
    // below try the bare name, the full name and the name in other letter case with brackets.
    withMembers.AddObject(QStringLiteral("Output"), output, true);
    withMembers.AddCode(QStringLiteral("Show 1\nOutput.Show 2\nSHOW(3)"));
    QCOMPARE(output->lines(), (QStringList{"1", "2", "3"}));

    auto other = std::make_shared<OutputObject>();
    vb::ScriptEngine byNameOnly;
    // Left out, the last argument defaults to the object's name only. Show on its own is then an
    // unknown procedure, error 35, and adds nothing to the output.
    byNameOnly.AddObject(QStringLiteral("Output"), other);
    byNameOnly.AddCode(QStringLiteral("Output.Show 1"));
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, byNameOnly.AddCode(QStringLiteral("Show 2")));
    QCOMPARE(byNameOnly.Error().Number, 35);
    QCOMPARE(other->lines(), QStringList{"1"});
}

// AddCode runs statements outside procedures at once and only stores the procedures. "main"
// therefore appears only after Run.
void TestScriptEngine::addCodeRunsGlobalStatementsAndDefinesProcedures() {
    Workbench bench;
    bench.engine.AddCode(QStringLiteral("Show \"now\"\nSub Main()\nShow \"main\"\nEnd Sub"));
    QCOMPARE(bench.output->lines(), QStringList{"now"});
    bench.engine.Run(QStringLiteral("Main"));
    QCOMPARE(bench.output->lines(), (QStringList{"now", "main"}));
}

// Procedures are looked up by name as they stand at the call. The first Main is replaced before it
// ever runs. The second gives 1 + 10 = 11 and then, with only Helper replaced, 2 + 10 = 12.
void TestScriptEngine::laterDefinitionReplacesEarlier() {
    Workbench bench;
    bench.engine.AddCode(QStringLiteral(
        "Sub Main()\nShow Helper()\nEnd Sub\nFunction Helper()\nHelper = 1\nEnd Function"));
    bench.engine.AddCode(QStringLiteral("Sub Main()\nShow Helper() + 10\nEnd Sub"));
    bench.engine.Run(QStringLiteral("Main"));
    bench.engine.AddCode(QStringLiteral("Function Helper()\nHelper = 2\nEnd Function"));
    bench.engine.Run(QStringLiteral("Main"));
    QCOMPARE(bench.output->lines(), (QStringList{"11", "12"}));
}

// A name a procedure leaves undeclared is its own variable until later code makes it a
// global's; from then on the loop that tests it, the totals that change it and the values
// copied into it are the global's.
void TestScriptEngine::undeclaredNamesFollowALaterGlobal() {
    Workbench bench;
    // In the first run start is empty, so the loop is skipped and total is still empty: its type
    // name is followed by no text.
    bench.engine.AddCode(QStringLiteral("Sub Main()\nn = start\nDo While n > 0\n"
                                        "total = total + n Mod 10\nn = n \\ 10\nLoop\n"
                                        "Show TypeName(total) & total & \" \" & n\nEnd Sub"));
    bench.engine.Run(QStringLiteral("Main"));
    // This makes the three names global. The second run copies 4321 into n, over the -1, and adds
    // the digits 1 + 2 + 3 + 4 to the 100, which gives 110 and leaves n at 0.
    bench.engine.ExecuteStatement(QStringLiteral("start = 4321: total = 100: n = -1"));
    bench.engine.Run(QStringLiteral("Main"));
    QCOMPARE(bench.output->lines(), (QStringList{"Empty ", "Integer110 0"}));
    // Read from outside the procedure, the values show that total and n were changed as globals,
    // and that start was only read.
    QCOMPARE(textOf(bench.engine, QStringLiteral("total & \" \" & n & \" \" & start")),
             QStringLiteral("110 0 4321"));
}

// A call's result assigned to a name a procedure leaves undeclared is the procedure's own
// until later code makes the name a global's; then the global receives it.
void TestScriptEngine::callResultFollowsALaterGlobal() {
    Workbench bench;
    bench.engine.AddCode(QStringLiteral("Sub Main()\ngot = Twice(got + 4)\nShow got\nEnd Sub\n"
                                        "Function Twice(v)\nTwice = v * 2\nEnd Function"));
    bench.engine.Run(QStringLiteral("Main"));
    bench.engine.ExecuteStatement(QStringLiteral("got = 1"));
    bench.engine.Run(QStringLiteral("Main"));
    bench.engine.Run(QStringLiteral("Main"));
    // The first run has its own empty got: (0 + 4) * 2 = 8. With the global at 1 the second gives
    // (1 + 4) * 2 = 10, and the third starts from that 10 and gives 28.
    QCOMPARE(bench.output->lines(), (QStringList{"8", "10", "28"}));
    QCOMPARE(textOf(bench.engine, QStringLiteral("got")), QStringLiteral("28"));
}

// A call prepares its arguments' binding for the procedure it meets; a later definition
// with other parameters (ByVal where there was ByRef, another count) is bound afresh.
void TestScriptEngine::laterDefinitionBindsItsOwnParameters() {
    Workbench bench;
    // Parameters are ByRef unless marked otherwise, so the first Helper changes Main's x too. The
    // call stands before x in the joined text and is evaluated first, hence "2 2".
    bench.engine.AddCode(QStringLiteral("Sub Main()\nDim x\nx = 1\nShow Helper(x) & \" \" & "
                                        "x\nEnd Sub\nFunction Helper(n)\nn = n + 1\nHelper = "
                                        "n\nEnd Function"));
    bench.engine.Run(QStringLiteral("Main"));
    // With ByVal only the copy grows to 11 and x stays 1. Main is not added again, so its existing
    // call has to notice the new parameter kind.
    bench.engine.AddCode(
        QStringLiteral("Function Helper(ByVal n)\nn = n + 10\nHelper = n\nEnd Function"));
    bench.engine.Run(QStringLiteral("Main"));
    bench.engine.AddCode(QStringLiteral("Function Helper(a, b)\nHelper = a + b\nEnd Function"));
    try {
        bench.engine.Run(QStringLiteral("Main"));
        // Reached only if the call with one argument for two parameters is accepted, and then ends
        // the test as failed.
        QFAIL("a call with too few arguments ran");
    } catch (const vb::ScriptError& error) {
        QCOMPARE(error.number(), 450);
    }
    QCOMPARE(bench.output->lines(), (QStringList{"2 2", "11 1"}));
}

// The error stands after a complete new Main. The old one must stay in force all the same, so the
// whole text has to be read without error before any of it is defined.
void TestScriptEngine::addCodeWithASyntaxErrorDefinesNothing() {
    Workbench bench;
    bench.engine.AddCode(QStringLiteral("Sub Main()\nShow \"old\"\nEnd Sub"));
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, bench.engine.AddCode(QStringLiteral(
                                                  "Sub Main()\nShow \"new\"\nEnd Sub\nx = (")));
    bench.engine.Run(QStringLiteral("Main"));
    QCOMPARE(bench.output->lines(), QStringList{"old"});
}

void TestScriptEngine::runPassesArgumentsAndReturnsTheResult() {
    vb::ScriptEngine engine;
    engine.AddCode(
        QStringLiteral("Function Taxes(Sales, Rate)\nTaxes = Sales * Rate\nEnd Function"));
    // Arguments match the parameters by position: Sales is 266 and Rate 0.25, which gives 66.5.
    // The procedure is found although its name is written in lower case.
    const vb::ScriptValue arguments[] = {vb::ScriptValue::integer(266),
                                         vb::ScriptValue::real(0.25)};
    QCOMPARE(engine.Run(QStringLiteral("taxes"), arguments).toText(), QStringLiteral("66.5"));
}

void TestScriptEngine::runOfAnUnknownProcedure() {
    vb::ScriptEngine engine;
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, engine.Run(QStringLiteral("Main")));
    QCOMPARE(engine.Error().Number, 35);
    // The name came from the host and not from a line of script, so the error has no position and
    // the line is 0.
    QCOMPARE(engine.Error().Line, 0);
}

// Lines and columns count from 1, and leading spaces count too. In "  x = 1 $ 2" the $ is the
// ninth character. A syntax error points at the token, a runtime error at the start of its
// statement.
void TestScriptEngine::errorObjectHoldsTheFailure_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::newRow("syntax error: line and column of the token")
        << "Sub Main()\n  x = 1 $ 2\nEnd Sub" << 1032 << "Invalid character" << 2 << 9;
    QTest::newRow("runtime error: line and column of the statement")
        << "Sub Main()\nx = 1\n   y = x / 0\nEnd Sub" << 11 << "Division by zero" << 3 << 4;
    QTest::newRow("undefined procedure names it")
        << "Sub Main()\nFoo 1\nEnd Sub" << 35 << "Sub or Function not defined: 'Foo'" << 2 << 1;
    QTest::newRow("converted program: each line after the first begins with a space")
        << "Sub Main()\r\n x = 1\r\n x = Sqr(-1)\r\n End Sub\r\n"
        << 5 << "Invalid procedure call or argument" << 3 << 2;
    QTest::newRow("a Class block is said to be outside the language")
        << "' shapes\nClass Point\n  Public X\nEnd Class" << 1104
        << "Classes are not part of the workbench's language" << 2 << 1;
}

void TestScriptEngine::errorObjectHoldsTheFailure() {
    QFETCH(QString, code);
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(int, line);
    QFETCH(int, column);
    Workbench bench;
    QCOMPARE(bench.run(code), number);
    // This refers to the engine's own error object, so the checks below come before any further
    // call on the engine.
    const vb::ScriptErrorInfo& error = bench.engine.Error();
    QCOMPARE(error.Description, description);
    QCOMPARE(error.Line, line);
    QCOMPARE(error.Column, column);
    QVERIFY(!error.Source.isEmpty());
}

void TestScriptEngine::errorObjectIsClearedBySuccess() {
    vb::ScriptEngine engine;
    // The error stays readable after the exception has been caught. The next successful call then
    // resets the number and the description.
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, engine.Eval(QStringLiteral("1 / 0")));
    QCOMPARE(engine.Error().Number, 11);
    QCOMPARE(textOf(engine, QStringLiteral("1 / 1")), QStringLiteral("1"));
    QCOMPARE(engine.Error().Number, 0);
    QCOMPARE(engine.Error().Description, QString());
}

void TestScriptEngine::hostErrorsBecomeScriptErrors() {
    Workbench bench;
    // Show with two arguments: the object refuses with its own error, which the script sees
    // and can pass over.
    bench.engine.AddCode(QStringLiteral("On Error Resume Next\nOutput.Show 1, 2\nShow Err.Number"));
    // The error thrown by the object in C++ arrives in Err.Number with its number unchanged, and
    // the third statement still runs.
    QCOMPARE(bench.output->lines(), QStringList{"450"});
}

void TestScriptEngine::inputAndMessageBoxesGoThroughTheHost() {
    Workbench bench;
    bench.host.inputs = QStringList{"41"};
    // 6 is the value of vbYes, so the comparison in the script is True.
    bench.host.messageAnswer = 6;
    // The answer "41" is text. Adding the number 1 makes it a number, so 42 is shown and not
    // "411".
    bench.engine.AddCode(QStringLiteral("n = InputBox(\"Number?\", \"Title\")\nShow n + 1\nShow "
                                        "MsgBox(\"Go on?\", vbYesNo) = vbYes"));
    QCOMPARE(bench.host.prompts, QStringList{"Number?"});
    QCOMPARE(bench.host.messages, QStringList{"Go on?"});
    QCOMPARE(bench.output->lines(), (QStringList{"42", "True"}));
    QVERIFY(!bench.host.inputMissing);
}

// The result is a text of length 0 and not an empty value, so scripts can go on using text
// functions on it.
void TestScriptEngine::cancelledInputBoxGivesEmptyText() {
    vb::ScriptEngine engine; // no host: every input box is cancelled
    QCOMPARE(
        engine.Eval(QStringLiteral("TypeName(InputBox(\"x\")) & Len(InputBox(\"x\"))")).toText(),
        QStringLiteral("String0"));
}

void TestScriptEngine::seededRandomNumbersRepeat() {
    vb::ScriptEngine first;
    vb::ScriptEngine second;
    first.setRandomSeed(99);
    second.setRandomSeed(99);
    const QString sequence = QStringLiteral("Rnd & \" \" & Rnd & \" \" & Rnd");
    const QString a = textOf(first, sequence);
    QCOMPARE(textOf(second, sequence), a);
    // The first engine has gone on three numbers, so the same expression now gives other values.
    QVERIFY(textOf(first, sequence) != a);
    // Randomize mixes its number into the generator; Rnd of a negative number first resets
    // it, so the two then repeat each other whatever came before.
    first.ExecuteStatement(QStringLiteral("x = Rnd(-1): Randomize 5"));
    // The engines have drawn six and three numbers by now and stand at different places. Only the
    // reset through Rnd(-1) makes them agree again.
    second.ExecuteStatement(QStringLiteral("x = Rnd(-1): Randomize 5"));
    QCOMPARE(textOf(first, sequence), textOf(second, sequence));
}

// An endless loop must lead to one question to the host and, on the answer to stop, end with error
// 18. Output from before the loop stays.
void TestScriptEngine::longRunAsksTheHostAndStops() {
    Workbench bench;
    // Each reading of the clock counts as 10 ms, so the limit of 3000 ms is passed after about 300
    // readings, whatever the machine's speed.
    bench.host.clockStepMs = 10;
    vb::ScriptLimits limits;
    limits.askToStopAfterMs = 3000;
    bench.engine.setLimits(limits);
    const QString code =
        QStringLiteral("Sub Main()\nShow \"before\"\nDo\nx = x + 1\nLoop\nEnd Sub");
    QCOMPARE(bench.run(code), 18);
    QCOMPARE(bench.host.askedToStop, 1);
    QCOMPARE(bench.engine.Error().Line, 4);
    QCOMPARE(bench.output->lines(), QStringList{"before"});
    QVERIFY(bench.host.progressCalls > 0);
    // The engine is usable again, with the program it was given.
    QCOMPARE(textOf(bench.engine, QStringLiteral("1 + 1")), QStringLiteral("2"));
}

// Answering "go on" must not silence the question for the rest of the run: with 10 ms a reading
// and a limit of 1000 ms it comes back about every 100 readings.
void TestScriptEngine::longRunGoesOnWhileTheUserSaysSo() {
    Workbench bench;
    bench.host.clockStepMs = 10;
    bench.host.stopWhenAsked = false;
    vb::ScriptLimits limits;
    limits.askToStopAfterMs = 1000;
    bench.engine.setLimits(limits);
    // A long but finite loop: asked several times, answered "go on", and it finishes.
    QCOMPARE(bench.run(QStringLiteral("Sub Main()\nFor i = 1 To 200000\nNext\nShow i\nEnd Sub")),
             0);
    QVERIFY(bench.host.askedToStop >= 2);
    // A For counter ends one step past its last value, so 200001 proves that the loop ran to its
    // end.
    QCOMPARE(bench.output->lines(), QStringList{"200001"});
}

void TestScriptEngine::timeInInputBoxesDoesNotCount() {
    // The user takes a minute over each input box; the program itself is quick.
    Workbench bench;
    // The clock step stays 0, so only the input boxes move the clock: 3 x 60000 ms against a limit
    // of 5000. If waiting counted, the host would be asked.
    bench.host.inputDelayMs = 60000;
    bench.host.inputs = QStringList{"1", "2", "3"};
    vb::ScriptLimits limits;
    limits.askToStopAfterMs = 5000;
    bench.engine.setLimits(limits);
    // The second loop gives the engine time to check the clock after the last box. Without it the
    // run could end before a wrong count showed.
    const QString code =
        QStringLiteral("Sub Main()\nFor i = 1 To 3\nt = t + CDbl(InputBox(\"n\"))\nNext\nFor i = 1 "
                       "To 10000\nNext\nShow t\nEnd Sub");
    QCOMPARE(bench.run(code), 0);
    QCOMPARE(bench.host.askedToStop, 0);
    // CDbl turns each answer into a number, so the total is 1 + 2 + 3 = 6. Without it the later
    // answers could be joined as texts.
    QCOMPARE(bench.output->lines(), QStringList{"6"});
}

// The host may ask for a stop from inside its progress call, while the engine is in the middle of
// a run. The run then ends with the same error, 18, as one the user stops.
void TestScriptEngine::progressLetsTheHostStopTheRun() {
    class StoppingHost : public TestHost {
    public:
        vb::ScriptEngine* engine = nullptr;
        void scriptProgress() override { engine->requestStop(); }
    } host;
    // A step of 100 ms at each reading makes a progress call fall due soon.
    host.clockStepMs = 100;
    vb::ScriptEngine engine(&host);
    // The engine needs the host when it is built, so the pointer back can only be set afterwards.
    // It has to be there before any code runs.
    host.engine = &engine;
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, engine.AddCode(QStringLiteral("Do\nLoop")));
    QCOMPARE(engine.Error().Number, 18);
    QVERIFY(!engine.isRunning());
}

void TestScriptEngine::callingBackIntoARunningEngineIsRefused() {
    vb::ScriptEngine engine;
    auto object = std::make_shared<ReentrantObject>();
    object->engine = &engine;
    engine.AddObject(QStringLiteral("Host"), object, true);
    engine.AddCode(QStringLiteral("Again\ny = 2"));
    // 1103 is the refusal the object caught. The y below shows that the outer code went on after
    // it, and the empty x that the inner code never ran.
    QCOMPARE(object->caught, 1103);
    QCOMPARE(textOf(engine, QStringLiteral("y")), QStringLiteral("2"));
    QVERIFY(engine.Eval(QStringLiteral("x")).isEmpty());
}

// The engine must keep a new object alive for as long as a call on it lasts, even when only the
// expression holds it.
void TestScriptEngine::objectsMadeByTheHostLiveThroughTheirCalls() {
    vb::ScriptEngine engine;
    engine.AddObject(QStringLiteral("Factory"), std::make_shared<FactoryObject>());
    // The added object is generation 0, the first Make gives 1 and the second 2. Generation 1
    // exists only between the dots, yet its own Make must be able to finish.
    QCOMPARE(textOf(engine, QStringLiteral("Factory.Make.Make.Name")), QStringLiteral("g2"));
    // The second statement replaces o by what o itself makes, so the old object may go only after
    // its call has returned.
    engine.ExecuteStatement(QStringLiteral("Set o = Factory.Make\nSet o = o.Make"));
    QCOMPARE(textOf(engine, QStringLiteral("o.Name & TypeName(o)")), QStringLiteral("g2Object"));
}

// At first f is an unknown name and reads as empty. That reading must not be kept: the same
// expression calls the function once it is defined, and the new one once it is replaced.
void TestScriptEngine::evalSeesProceduresAddedLater() {
    vb::ScriptEngine engine;
    QVERIFY(engine.Eval(QStringLiteral("f")).isEmpty());
    engine.AddCode(QStringLiteral("Function F()\nF = 7\nEnd Function"));
    QCOMPARE(textOf(engine, QStringLiteral("f")), QStringLiteral("7"));
    engine.AddCode(QStringLiteral("Function F()\nF = 8\nEnd Function"));
    QCOMPARE(textOf(engine, QStringLiteral("f")), QStringLiteral("8"));
}

// The calls the equation editor makes, in its order: declare the letters, set them one by one,
// then evaluate what was typed.
void TestScriptEngine::equationEditor() {
    vb::ScriptEngine engine;
    engine.ExecuteStatement(QStringLiteral("Public a, b, c, d, y, x"));
    // A variable never given a value counts as 0.
    QCOMPARE(textOf(engine, QStringLiteral("a + 1")), QStringLiteral("1"));
    // The value dialog writes a negative number in brackets after a minus sign.
    engine.ExecuteStatement(QStringLiteral("A = (-2.5)"));
    QCOMPARE(textOf(engine, QStringLiteral("a * 2")), QStringLiteral("-5"));
    engine.ExecuteStatement(QStringLiteral("B = 4"));
    // The product comes before the sums and Abs drops the sign: 5 + 72 + 2.5 = 79.5.
    QCOMPARE(textOf(engine, QStringLiteral("5 + 8 * 9 + Abs(a)")), QStringLiteral("79.5"));
    // The + after E3 is an operator and not part of the exponent, so this is 1500 + 2.
    QCOMPARE(textOf(engine, QStringLiteral("1.5E3+2")), QStringLiteral("1502"));
    QVERIFY(engine.Eval(QString()).isEmpty());
    // An expression the keypad left unfinished fails; the caller shows its message.
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, engine.Eval(QStringLiteral("1.5E3+")));
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, engine.Eval(QStringLiteral("Sqr(")));
}

// The graph editor declares its constants and arrays, fills them through single statements and
// evaluates formulas over them for changing x.
void TestScriptEngine::graphEditor() {
    vb::ScriptEngine engine;
    engine.ExecuteStatement(QStringLiteral("Public a, b, c, d, m, n, x1, x2, k(6), q(2)"));
    for (const char* statement :
         {"a = -4",    "b = 6",      "c = -4",    "d = 25",    "m = 2",       "n = 5",
          "x = 10",    "pi = 3.142", "r = 57.3",  "k(0) = 5",  "k(1) = 7",    "k(2) = 23",
          "k(3) = 14", "k(4) = 9",   "k(5) = 32", "k(6) = 18", "q(0) = -5.3", "q(1) = 2",
          "q(2) = 8",  "g =  108",   "h = 4.7"})
        engine.ExecuteStatement(QString::fromLatin1(statement));
    engine.ExecuteStatement(QStringLiteral("x = (10)"));
    // 32 * (10 * 8) = 2560, with one index in the middle of each array or at its end.
    QCOMPARE(textOf(engine, QStringLiteral("k(5) * (x * q(2))")), QStringLiteral("2560"));
    // The power is worked out first, then the minus sign and the products: 4 * 100 + 6 * 10 - 4 =
    // 456.
    QCOMPARE(textOf(engine, QStringLiteral("-a * x^2 + b * x + c")), QStringLiteral("456"));
    // The text of a Double carries at most 15 significant digits, here 5 before the point and 10
    // after it.
    QCOMPARE(textOf(engine, QStringLiteral(
                                "(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6")),
             QStringLiteral("36824.6267231697"));
    // An exponent may have its own minus sign without brackets. (-4)^-5 is -1/1024, and 10 times
    // that is the value shown.
    QCOMPARE(textOf(engine, QStringLiteral("x * a^-5")), QStringLiteral("-0.009765625"));
    QCOMPARE(textOf(engine, QStringLiteral("g + h")), QStringLiteral("112.7"));
    // The plotted x values arrive as " .01" and "-.5" style texts.
    engine.ExecuteStatement(QStringLiteral("x =  .01"));
    QCOMPARE(textOf(engine, QStringLiteral("x")), QStringLiteral("0.01"));
    engine.ExecuteStatement(QStringLiteral("x = -.5"));
    QCOMPARE(textOf(engine, QStringLiteral("Sin(x / r + 45) < 1")), QStringLiteral("True"));
    // x1 and x2 are declared and never assigned: they read as empty.
    QVERIFY(engine.Eval(QStringLiteral("x1")).isEmpty());
    engine.ExecuteStatement(QStringLiteral("x = 0"));
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, engine.Eval(QStringLiteral("1 / x")));
    QCOMPARE(engine.Error().Number, 11);
}

// Eight lines of algebra, where a line may use the results R1 to R8 of others. The editor gets
// there by repeating whole passes until the values settle.
void TestScriptEngine::algebraEditorPasses() {
    vb::ScriptEngine engine;
    engine.ExecuteStatement(QStringLiteral(
        "Public a, b, c, d, m, n, x, y, j, k, p, q, s, t, R1, R2, R3, R4, R5, R6, R7, R8"));
    for (const char* statement : {"a = -4", "b = 6", "c = -4", "d = 25", "m = 0", "n = 5", "x = 10",
                                  "y = 25.63", "j = 19.3", "k = -56.2", "p = 44", "q = -12",
                                  "s = 250", "t = -42", "pi = 3.142", "r = 57.3"})
        engine.ExecuteStatement(QString::fromLatin1(statement));
    QStringList lines{
        "3 * a + 2 * a",
        "R1 + R3 + R4 + R5 + R6 + R7 + R8",
        "a * (b + c)",
        "a * b + a * c",
        "(3 * a - 2 * b - 4) * (-a + 4 * b - 3)",
        "3 * a * (-a + 4 * b - 3) - 2 * b * (-a + 4 * b - 3) - 4 * (-a + 4 * b - 3)",
        "(-3 * a^2 + 12 * a * b - 9 * a) + (2 * a * b - 8 * b^2 + 6 * b) + (4 * a - 16 * b + 12)",
        "-3 * a^2 + (12 + 2) * a * b + (-9 + 4) * a + (6 - 16) * b - 8 * b^2 + 12"};
    // One pass: every line is evaluated, then every result goes back as text into R1 to R8.
    QStringList results(8);
    // All lines are evaluated before any result is stored, so each sees the values of the pass
    // before, wherever it stands in the list. The lambda refers to lines and results themselves,
    // so a line changed later takes part in the next pass.
    auto pass = [&] {
        for (int i = 0; i < 8; ++i)
            results[i] = engine.Eval(lines[i]).toText();
        // Results go back as statements such as "R2 = -2836", so the text of a number must read
        // back as the same number.
        for (int i = 0; i < 8; ++i)
            engine.ExecuteStatement(QStringLiteral("R%1 = ").arg(i + 1) + results[i]);
    };
    // R2 adds up the other results. It is 0 in the first pass, when they are still empty, and
    // right from the second on. The further passes show that the values then stay put.
    for (int i = 0; i < 4; ++i)
        pass();
    QCOMPARE(results, (QStringList{"-20", "-2836", "-8", "-8", "-700", "-700", "-700", "-700"}));

    // A line counting on its own result grows by 5 a pass.
    lines[7] = QStringLiteral("R8 + 5");
    // R8 still holds -700, so this pass gives -695 and the next -690. One pass after the change is
    // needed before the growth is measured.
    pass();
    const double before = results[7].toDouble();
    pass();
    QCOMPARE(results[7].toDouble(), before + 5);

    // A comparison gives a result that reads back; an empty line's result cannot be assigned.
    QCOMPARE(engine.Eval(QStringLiteral("1 + 2 = 2 + 1")).toText(), QStringLiteral("True"));
    // True is a word of the language, so the text of a comparison's result can be assigned like a
    // number's.
    engine.ExecuteStatement(QStringLiteral("R1 = True"));
    QVERIFY(engine.Eval(QString()).isEmpty());
    QVERIFY_THROWS_EXCEPTION(vb::ScriptError, engine.ExecuteStatement(QStringLiteral("R8 = ")));
    QCOMPARE(engine.Error().Number, 1023);
}

QTEST_GUILESS_MAIN(TestScriptEngine)
#include "tst_script_engine.moc"
