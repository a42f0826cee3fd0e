// korvane-probe: opens a contents position offscreen as a user would, enters values and clicks
// action buttons, and prints what the window shows as JSON; also lists the contents, runs
// script files and converts teaching-language programs. A developer's tool, never installed.
#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/application_setup.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/tree_node.h"
#include "platform/forms/tree_view.h"
#include "platform/script/program_conversion.h"
#include "platform/values/random.h"
#include "tools/probe/script_runner.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>
#include <cstdio>
#include <optional>

namespace {

enum ExitCode { Success = 0, BadOption = 1, BadPosition = 2, BadFile = 3, ScriptFailed = 4 };

const char* const Usage =
    "Usage:\n"
    "  korvane-probe POSITION [--seed N] [--set INDEX=TEXT[@UNIT]]... [--trigger K]...\n"
    "                [--png FILE]\n"
    "  korvane-probe --list\n"
    "  korvane-probe --script FILE [--answer TEXT]...\n"
    "  korvane-probe --convert FILE\n"
    "\n"
    "POSITION    a contents position: opens its window as a click on its node does\n"
    "--set       enters TEXT for value field INDEX through the value-entry dialog,\n"
    "            pressing the unit button UNIT when given (\"--set 1=4.7@kOhms\")\n"
    "--trigger   clicks action button K\n"
    "--seed      seeds the program's random generator before anything opens, so random\n"
    "            exercises are repeatable\n"
    "            --set and --trigger run in the order given\n"
    "--png       saves an image of the window\n"
    "--list      lists every contents position, its window and whether it is built\n"
    "--script    runs the script file's Main; Show writes lines to standard output\n"
    "--answer    answers the script's next input box (repeatable, in order)\n"
    "--convert   prints the script conversion of a teaching-language program\n";

struct Action {
    enum class Kind { Set, Trigger };
    Kind kind;
    int index = 0;
    QString text;
    QString unit;
};

struct Options {
    std::optional<int> position;
    QList<Action> actions;
    QString pngFile;
    bool list = false;
    QString scriptFile;
    QStringList answers;
    QString convertFile;
    std::optional<std::uint64_t> seed;
};

int fail(int code, const QString& message) {
    std::fprintf(stderr, "korvane-probe: %s\n", message.toLocal8Bit().constData());
    return code;
}

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// "INDEX=TEXT[@UNIT]"; the unit is after the last "@".
std::optional<Action> parseSet(const QString& argument) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return std::nullopt;
    const std::optional<int> index = wholeNumber(argument.left(equals));
    if (!index)
        return std::nullopt;
    Action action{Action::Kind::Set, *index, argument.mid(equals + 1), {}};
    const qsizetype at = action.text.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        action.unit = action.text.mid(at + 1);
        action.text = action.text.left(at);
    }
    return action;
}

// Reads the options in order, because --set and --trigger act in the order given.
std::optional<Options> parseOptions(const QStringList& arguments, QString& error) {
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        static const QStringList takesValue = {
            QStringLiteral("--set"),    QStringLiteral("--trigger"), QStringLiteral("--png"),
            QStringLiteral("--script"), QStringLiteral("--answer"),  QStringLiteral("--convert"),
            QStringLiteral("--seed")};
        std::optional<QString> given;
        if (takesValue.contains(argument)) {
            given = value();
            if (!given) {
                error = QStringLiteral("%1 needs a value").arg(argument);
                return std::nullopt;
            }
        }
        if (argument == QLatin1String("--set")) {
            const std::optional<Action> action = parseSet(*given);
            if (!action) {
                error = QStringLiteral("--set takes INDEX=TEXT[@UNIT], not \"%1\"").arg(*given);
                return std::nullopt;
            }
            options.actions.append(*action);
        } else if (argument == QLatin1String("--trigger")) {
            const std::optional<int> index = wholeNumber(*given);
            if (!index) {
                error = QStringLiteral("--trigger takes a button number, not \"%1\"").arg(*given);
                return std::nullopt;
            }
            options.actions.append({Action::Kind::Trigger, *index, {}, {}});
        } else if (argument == QLatin1String("--seed")) {
            bool ok = false;
            const qulonglong seed = given->toULongLong(&ok);
            if (!ok) {
                error = QStringLiteral("--seed takes a whole number, not \"%1\"").arg(*given);
                return std::nullopt;
            }
            options.seed = seed;
        } else if (argument == QLatin1String("--png")) {
            options.pngFile = *given;
        } else if (argument == QLatin1String("--script")) {
            options.scriptFile = *given;
        } else if (argument == QLatin1String("--answer")) {
            options.answers.append(*given);
        } else if (argument == QLatin1String("--convert")) {
            options.convertFile = *given;
        } else if (argument == QLatin1String("--list")) {
            options.list = true;
        } else if (argument.startsWith(QLatin1Char('-')) && !wholeNumber(argument)) {
            error = QStringLiteral("unknown option \"%1\"").arg(argument);
            return std::nullopt;
        } else if (const std::optional<int> position = wholeNumber(argument); position) {
            if (options.position) {
                error = QStringLiteral("give one position, not %1 and %2")
                            .arg(*options.position)
                            .arg(*position);
                return std::nullopt;
            }
            options.position = position;
        } else {
            error = QStringLiteral("\"%1\" is not a contents position").arg(argument);
            return std::nullopt;
        }
    }
    const int modes = (options.position ? 1 : 0) + (options.list ? 1 : 0) +
                      (options.scriptFile.isEmpty() ? 0 : 1) +
                      (options.convertFile.isEmpty() ? 0 : 1);
    if (modes != 1) {
        error = modes == 0 ? QStringLiteral("nothing to do")
                           : QStringLiteral("give one of a position, --list, --script, --convert");
        return std::nullopt;
    }
    if (!options.position && (!options.actions.isEmpty() || !options.pngFile.isEmpty())) {
        error = QStringLiteral("--set, --trigger and --png act on a position");
        return std::nullopt;
    }
    if (options.scriptFile.isEmpty() && !options.answers.isEmpty()) {
        error = QStringLiteral("--answer answers a --script run");
        return std::nullopt;
    }
    return options;
}

std::optional<QString> readText(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

void writeOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

int listContents() {
    probe::WindowSession session;
    const vb::TreeView& tree = session.contents().TreeView1();
    QByteArray listing;
    for (int position = 1; position <= tree.NodeCount(); ++position) {
        const auto target = contents::dispatchPosition(position);
        const QString window = target ? target->window.toString() : QStringLiteral("-");
        const QString built = !target ? QStringLiteral("-")
                              : session.registry().isRegistered(window)
                                  ? QStringLiteral("built")
                                  : QStringLiteral("not built");
        listing += QStringLiteral("%1\t%2\t%3\t%4\n")
                       .arg(position)
                       .arg(window, built, tree.Node(position).Text())
                       .toUtf8();
    }
    writeOut(listing);
    return Success;
}

QJsonArray boxesToJson(const QList<probe::ShownBox>& boxes) {
    QJsonArray array;
    for (const probe::ShownBox& box : boxes) {
        QJsonObject object{{QStringLiteral("title"), box.title},
                           {QStringLiteral("text"), box.prompt}};
        if (box.isInput)
            object.insert(QStringLiteral("answer"), box.answer);
        else
            object.insert(QStringLiteral("button"), box.button);
        array.append(object);
    }
    return array;
}

int probePosition(const Options& options) {
    probe::WindowSession session;
    QList<probe::ShownBox> boxes = session.takeShownBoxes(); // start-up's, kept apart
    const QJsonArray startUpBoxes = boxesToJson(boxes);
    QString error;
    vb::Form* window = session.openPosition(*options.position, error);
    if (window == nullptr)
        return fail(BadPosition, error);
    for (const Action& action : options.actions) {
        const bool done =
            action.kind == Action::Kind::Set
                ? session.enterValue(*window, action.index, action.text, action.unit, error)
                : session.clickTrigger(*window, action.index, error);
        if (!done)
            return fail(BadPosition, error);
    }
    probe::WindowSnapshot snapshot = probe::takeSnapshot(*window, *options.position);
    snapshot.notes = probe::topicNotes(*window);
    QJsonObject document = probe::toJson(snapshot);
    document.insert(QStringLiteral("messageBoxes"), boxesToJson(session.takeShownBoxes()));
    if (!startUpBoxes.isEmpty())
        document.insert(QStringLiteral("startUpMessageBoxes"), startUpBoxes);
    if (!options.pngFile.isEmpty() && !window->grab().save(options.pngFile))
        return fail(BadFile, QStringLiteral("cannot write the image %1").arg(options.pngFile));
    writeOut(QJsonDocument(document).toJson(QJsonDocument::Indented));
    return Success;
}

int runScriptFile(const Options& options) {
    QString error;
    const std::optional<QString> code = readText(options.scriptFile, error);
    if (!code)
        return fail(BadFile, error);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    return probe::runScript(*code, options.answers, out) == 0 ? Success : ScriptFailed;
}

int convertFile(const Options& options) {
    QString error;
    const std::optional<QString> program = readText(options.convertFile, error);
    if (!program)
        return fail(BadFile, error);
    // Programs are kept with CR LF line ends; a file with bare LF is read the same way.
    QString text = *program;
    if (!text.contains(QLatin1String("\r\n")))
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    writeOut(vb::ConvertProgram(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8());
    return Success;
}

// The offscreen platform says on every window that it cannot raise it or hint its size;
// that is noise here, and everything else still reaches standard error.
void filterPlatformNoise(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(filterPlatformNoise);
    // The probe never needs a screen: it draws offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        std::fputs(Usage, stdout);
        return Success;
    }
    QString error;
    const std::optional<Options> options = parseOptions(arguments, error);
    if (!options) {
        std::fputs(Usage, stderr);
        return fail(BadOption, error);
    }
    QApplication application(argc, argv);
    vb::configureApplication();
    if (options->seed)
        vb::seedRandomForTests(*options->seed);
    if (!options->scriptFile.isEmpty())
        return runScriptFile(*options);
    if (!options->convertFile.isEmpty())
        return convertFile(*options);
    if (options->list)
        return listContents();
    return probePosition(*options);
}
