// korvane-probe as it is started: runs a script file or converts a teaching-language program
// itself, with Qt Core alone, so that a script run starts about as fast as an interpreter;
// every other command (a window, the contents list, --help, a command line it does not take)
// is handed to korvane-probe-windows beside it, which links the whole program. A developer's
// tool, never installed.
#include "platform/values/random.h"
#include "tools/probe/script_runner.h"

#include <QLocale>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

// A command the script runner takes as it stands: --script FILE with its --answer texts, or
// --convert FILE, each with an optional --seed.
struct ScriptCommand {
    QString scriptFile;
    QString convertFile;
    QStringList answers;
    std::optional<std::uint64_t> seed;
};

// The command, when it is one this program runs itself; anything else, well formed or not, is
// the window probe's to run or to refuse with its own message.
std::optional<ScriptCommand> scriptCommand(int argc, char* argv[]) {
    ScriptCommand command;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc)
            return std::nullopt; // every option taken here has a value
        const QString option = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (option == QLatin1String("--script") && command.scriptFile.isEmpty()) {
            command.scriptFile = value;
        } else if (option == QLatin1String("--convert") && command.convertFile.isEmpty()) {
            command.convertFile = value;
        } else if (option == QLatin1String("--answer")) {
            command.answers.append(value);
        } else if (option == QLatin1String("--seed") && !command.seed) {
            bool ok = false;
            command.seed = value.toULongLong(&ok);
            if (!ok)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (command.scriptFile.isEmpty() == command.convertFile.isEmpty())
        return std::nullopt;
    if (!command.convertFile.isEmpty() && !command.answers.isEmpty())
        return std::nullopt;
    return command;
}

// Replaces this process by the window probe, with the same arguments; returns only when it
// cannot be started.
int runWindowProbe(char* argv[]) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        self = std::filesystem::absolute(argv[0]);
    const std::string windowProbe = (self.parent_path() / "korvane-probe-windows").string();
    ::execv(windowProbe.c_str(), argv);
    std::fprintf(stderr, "korvane-probe: cannot start %s: %s\n", windowProbe.c_str(),
                 std::strerror(errno));
    return probe::NotPossible;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<ScriptCommand> command = scriptCommand(argc, argv);
    if (!command)
        return runWindowProbe(argv);
    // No application object: a script run needs no event loop, and making one (its event
    // dispatcher, the user's locale) took longer than running a short script. Numbers are
    // always read and written with "." whatever the user's locale, as in the program.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    if (command->seed)
        vb::seedRandomForTests(*command->seed);
    if (!command->scriptFile.isEmpty())
        return probe::runScriptFile(command->scriptFile, command->answers);
    return probe::convertProgramFile(command->convertFile);
}
