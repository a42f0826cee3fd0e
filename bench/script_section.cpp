// Times the script engine on the programs in bench/scripts, and python3 and Lua 5.4 on their
// twins, in the same run. All three are timed alike: warm, in their own process, a freshly
// loaded program timed after one untimed run of it, so that neither start-up nor a first
// run's cold caches and allocations count for one of them and not for the others. Then each
// is timed again as a user runs it, a whole process from start to end (korvane-probe
// --script, python3 FILE.py, lua5.4 FILE.lua), the median of the runs compared.
#include "script_section.h"

#include "platform/script/script_engine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace bench {

namespace {

// The engine's goals against the references, as ratios of time.
constexpr double PythonTargetRatio = 0.7;
constexpr double LuaTargetRatio = 2;

// The best of the runs: on a shared machine the others measure the neighbours as well.
double best(const QList<double>& values) {
    return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end());
}

QString readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The processor time this thread has used, in milliseconds. The three interpreters are timed
// by processor time, as Lua's os.clock does: on a shared machine, waiting for a processor is
// the neighbours' work, not the interpreter's.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs the program's Main once untimed, then adds it afresh to a new engine and runs its Main
// again; the time of that Main alone (the references do not count reading their program
// either), and its result as text.
double timeEngine(const QString& code, QString& answer) {
    {
        vb::ScriptEngine warmUp;
        warmUp.AddCode(code);
        warmUp.Run(QStringLiteral("Main"));
    }
    vb::ScriptEngine engine;
    engine.AddCode(code);
    const double start = threadMilliseconds();
    answer = engine.Run(QStringLiteral("Main")).toText();
    return threadMilliseconds() - start;
}

// Runs main() of the python file once untimed, then loads the file afresh and times main()
// inside python (processor time), as the engine is timed.
std::optional<double> timePython(const QString& python, const QString& path, QString& answer) {
    const QString driver =
        QStringLiteral("import importlib.util, sys, time\n"
                       "for run in range(2):\n"
                       "    found = importlib.util.spec_from_file_location('bench', sys.argv[1])\n"
                       "    module = importlib.util.module_from_spec(found)\n"
                       "    found.loader.exec_module(module)\n"
                       "    start = time.process_time()\n"
                       "    result = module.main()\n"
                       "    elapsed = time.process_time() - start\n"
                       "print(repr(result), elapsed * 1000.0)\n");
    QProcess process;
    process.start(python, {QStringLiteral("-c"), driver, path});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return std::nullopt;
    const QStringList parts =
        QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (parts.size() != 2)
        return std::nullopt;
    answer = parts[0];
    return parts[1].toDouble();
}

// Runs main() of the Lua file once untimed, then loads the file afresh and times main()
// inside Lua (processor time), as the engine is timed.
std::optional<double> timeLua(const QString& lua, const QString& path, QString& answer) {
    const QString driver =
        QStringLiteral("local result, elapsed\n"
                       "for run = 1, 2 do\n"
                       "    dofile(arg[1])\n"
                       "    local start = os.clock()\n"
                       "    result = main()\n"
                       "    elapsed = os.clock() - start\n"
                       "end\n"
                       "print(string.format('%.17g', result), elapsed * 1000.0)\n");
    // The driver comes on standard input ("-"), so that the program's path is arg[1].
    QProcess process;
    process.start(lua, {QStringLiteral("-"), path});
    process.write(driver.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return std::nullopt;
    const QStringList parts =
        QString::fromUtf8(process.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    if (parts.size() != 2)
        return std::nullopt;
    answer = parts[0];
    return parts[1].toDouble();
}

// The wall time of a whole process, start-up and exit included; nothing when it fails.
std::optional<double> timeProcess(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString spread(const QList<double>& values) {
    if (values.isEmpty())
        return QStringLiteral("-");
    return QStringLiteral("%1/%2/%3")
        .arg(*std::min_element(values.begin(), values.end()), 0, 'f', 0)
        .arg(median(values), 0, 'f', 0)
        .arg(*std::max_element(values.begin(), values.end()), 0, 'f', 0);
}

// The whole-process rows of one program: the probe's median wall time against each
// reference's, with the min/median/max of all three.
QList<Result> wholeProcessResults(const QString& name, const QList<double>& engine,
                                  const QList<double>& python, const QList<double>& lua,
                                  const QString& pythonName, const QString& luaName) {
    QList<Result> results;
    const QString runs = QStringLiteral("%1 runs; min/median/max engine %2").arg(engine.size());
    const auto row = [&](const QString& rowName, const QList<double>& reference,
                         const QString& referenceName, double target) {
        Result result{rowName, median(engine), std::nullopt, referenceName, true, {}};
        if (reference.isEmpty()) {
            result.note = referenceName + QStringLiteral(" not run");
            return result;
        }
        result.referenceMilliseconds = median(reference);
        const bool onTarget = median(engine) <= target * median(reference);
        result.note = runs.arg(spread(engine)) +
                      QStringLiteral(", reference %1 ms; goal ratio %2%3")
                          .arg(spread(reference))
                          .arg(target)
                          .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"));
        return result;
    };
    results.append(
        row(name + QStringLiteral(" whole process"), python, pythonName, PythonTargetRatio));
    if (!luaName.isEmpty())
        results.append(
            row(name + QStringLiteral(" whole process vs Lua"), lua, luaName, LuaTargetRatio));
    return results;
}

bool sameNumber(const QString& a, const QString& b) {
    bool okA = false;
    bool okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    return okA && okB && std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(y));
}

// The graph editor's redraw at its largest: 20000 rows, each an assignment of x and the
// evaluation of its three default expressions.
double timeGraphRedraw(QString& answer) {
    vb::ScriptEngine engine;
    engine.ExecuteStatement(QStringLiteral("Public a, b, c, d, m, n, x1, x2, k(6), q(2)"));
    for (const char* statement :
         {"a = -4", "b = 6", "c = -4", "d = 25", "pi = 3.142", "k(5) = 32", "q(2) = 8"})
        engine.ExecuteStatement(QString::fromLatin1(statement));
    const QString expressions[] = {
        QStringLiteral("k(5) * (x * q(2))"),
        QStringLiteral("(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6"),
        QStringLiteral("-a * x^2 + b * x + c")};
    QElapsedTimer timer;
    timer.start();
    double sum = 0;
    for (int i = -10000; i < 10000; ++i) {
        engine.ExecuteStatement(QStringLiteral("x = ") + QString::number(i / 100.0));
        for (const QString& expression : expressions)
            sum += engine.Eval(expression).toDouble();
    }
    answer = QString::number(sum);
    return double(timer.nsecsElapsed()) / 1e6;
}

// The system's own python3 when there is one: an interpreter built by hand and put first on
// the PATH can be much slower and would flatter the comparison.
QString referencePython() {
    const QString system = QStringLiteral("/usr/bin/python3");
    if (QFileInfo(system).isExecutable())
        return system;
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

QString referenceLua() {
    for (const QString& name : {QStringLiteral("lua5.4"), QStringLiteral("lua")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// The reference's time beside the engine's, and whether the engine is within `target` of it.
Result compared(const QString& name, double engine, const QList<double>& referenceTimes,
                const QString& reference, double target, bool agrees, const QString& answers) {
    Result result{name, engine, std::nullopt, reference, agrees, {}};
    if (referenceTimes.isEmpty()) {
        result.agrees = true; // nothing to compare with
        result.note = reference + QStringLiteral(" not run");
        return result;
    }
    result.referenceMilliseconds = best(referenceTimes);
    const bool onTarget = engine <= target * *result.referenceMilliseconds;
    result.note = QStringLiteral("goal ratio %1%2%3")
                      .arg(target)
                      .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))
                      .arg(agrees ? QString() : QStringLiteral("; answers differ: ") + answers);
    return result;
}

} // namespace

QList<Result> runScriptSection(const Options& options) {
    const QDir scripts(QStringLiteral(KORVANE_BENCH_SCRIPTS));
    const QString python = referencePython();
    const QString lua = referenceLua();
    QList<Result> results;
    for (const QString& file :
         scripts.entryList({QStringLiteral("*.vbs")}, QDir::Files, QDir::Name)) {
        const QString name = QFileInfo(file).completeBaseName();
        if (!options.onlyCase.isEmpty() && options.onlyCase != name)
            continue;
        const QString code = readFile(scripts.filePath(file));
        const QString pythonPath = scripts.filePath(name + QStringLiteral(".py"));
        const QString luaPath = scripts.filePath(name + QStringLiteral(".lua"));
        const bool withPython = !python.isEmpty() && QFile::exists(pythonPath);
        const bool withLua = !lua.isEmpty() && QFile::exists(luaPath);

        QList<double> engineTimes;
        QList<double> pythonTimes;
        QList<double> luaTimes;
        QString engineAnswer;
        QString pythonAnswer;
        QString luaAnswer;
        // The three take turns, so that all meet the same load from the machine's other work.
        try {
            for (int i = 0; i < options.repetitions; ++i) {
                engineTimes.append(timeEngine(code, engineAnswer));
                if (withPython) {
                    if (const auto time = timePython(python, pythonPath, pythonAnswer))
                        pythonTimes.append(*time);
                }
                if (withLua) {
                    if (const auto time = timeLua(lua, luaPath, luaAnswer))
                        luaTimes.append(*time);
                }
            }
        } catch (const vb::ScriptError& error) {
            results.append({name,
                            0,
                            std::nullopt,
                            {},
                            false,
                            QStringLiteral("script error %1: %2")
                                .arg(error.number())
                                .arg(error.description())});
            continue;
        }
        const double engine = best(engineTimes);
        results.append(compared(name, engine, pythonTimes,
                                python.isEmpty() ? QStringLiteral("python3") : python,
                                PythonTargetRatio, sameNumber(engineAnswer, pythonAnswer),
                                engineAnswer + QStringLiteral(" against ") + pythonAnswer));
        if (withLua)
            results.append(compared(name + QStringLiteral(" vs Lua"), engine, luaTimes, lua,
                                    LuaTargetRatio, sameNumber(engineAnswer, luaAnswer),
                                    engineAnswer + QStringLiteral(" against ") + luaAnswer));

        // As a user runs them, taking turns as above.
        QList<double> engineProcesses;
        QList<double> pythonProcesses;
        QList<double> luaProcesses;
        const QString probe = QStringLiteral(KORVANE_BENCH_PROBE);
        for (int i = 0; i < options.repetitions; ++i) {
            if (const auto time =
                    timeProcess(probe, {QStringLiteral("--script"), scripts.filePath(file)}))
                engineProcesses.append(*time);
            if (withPython) {
                if (const auto time = timeProcess(python, {pythonPath}))
                    pythonProcesses.append(*time);
            }
            if (withLua) {
                if (const auto time = timeProcess(lua, {luaPath}))
                    luaProcesses.append(*time);
            }
        }
        if (engineProcesses.isEmpty()) {
            results.append({name + QStringLiteral(" whole process"),
                            0,
                            std::nullopt,
                            {},
                            false,
                            QStringLiteral("korvane-probe --script failed")});
            continue;
        }
        results.append(wholeProcessResults(name, engineProcesses, pythonProcesses, luaProcesses,
                                           withPython ? python : QString(),
                                           withLua ? lua : QString()));
    }

    Result redraw;
    redraw.name = QStringLiteral("graph-redraw");
    if (!options.onlyCase.isEmpty() && options.onlyCase != redraw.name)
        return results;
    redraw.note = QStringLiteral("20000 rows: ExecuteStatement and 3 Evals each");
    QList<double> redrawTimes;
    QString redrawAnswer;
    for (int i = 0; i < options.repetitions; ++i)
        redrawTimes.append(timeGraphRedraw(redrawAnswer));
    redraw.milliseconds = best(redrawTimes);
    results.append(redraw);
    return results;
}

} // namespace bench
