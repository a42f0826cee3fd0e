// Running a script file for the probe, with a writing "Output" object and scripted answers.
#include "tools/probe/script_runner.h"

#include "platform/script/program_conversion.h"
#include "platform/script/script_engine.h"
#include "platform/script/script_limits.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

namespace probe {

namespace {

// The workbench's output object, writing to a stream: Show appends a line, Clear does
// nothing (a stream cannot be taken back).
class StreamOutput : public vb::ScriptObject {
public:
    explicit StreamOutput(QTextStream& out)
        : out_(out) {}

    QStringList memberNames() const override {
        return {QStringLiteral("Show"), QStringLiteral("Clear")};
    }

    vb::ScriptValue invoke(int member, std::span<const vb::ScriptValue> arguments) override {
        const std::size_t expected = member == 0 ? 1 : 0;
        if (arguments.size() != expected)
            throw vb::ScriptError(vb::ScriptErrorNumber::WrongNumberOfArguments);
        if (member == 0) {
            out_ << arguments[0].toText() << '\n';
            out_.flush();
        }
        return {};
    }

private:
    QTextStream& out_;
};

// Answers input boxes from the list, in order; message boxes with their first button.
class ScriptedHost : public vb::ScriptHost {
public:
    explicit ScriptedHost(QStringList answers)
        : answers_(std::move(answers)) {}

    QString inputBox(const QString&, const QString&, const QString&) override {
        return answers_.isEmpty() ? QString() : answers_.takeFirst();
    }
    int messageBox(const QString&, int buttons, const QString&) override {
        const int group = buttons & 0x0F;
        if (group == 2)
            return 3; // Abort
        if (group == 3 || group == 4)
            return 6; // Yes
        if (group == 5)
            return 4; // Retry
        return 1;     // OK
    }
    // A script that runs away is stopped, not waited for.
    bool askToStopScript(qint64) override { return true; }

private:
    QStringList answers_;
};

// The text of a file the script engine is to read: at most as many characters as the engine
// takes in one text, read without reading more of the file than such a text can fill (a
// device such as /dev/zero never ends). A larger file is refused.
std::optional<QString> readSourceText(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const qint64 maxCharacters = vb::ScriptLimits{}.maxSourceLength;
    const qint64 maxBytes = 4 * maxCharacters; // the longest UTF-8 form of that many
    const QByteArray bytes = file.read(maxBytes + 1);
    QString text = QString::fromUtf8(bytes);
    if (bytes.size() > maxBytes || text.size() > maxCharacters) {
        error = QStringLiteral("%1 is longer than the %2 characters a script may hold")
                    .arg(path)
                    .arg(maxCharacters);
        return std::nullopt;
    }
    return text;
}

int failToRead(const QString& message) {
    std::fprintf(stderr, "korvane-probe: %s\n", message.toLocal8Bit().constData());
    return BadFile;
}

} // namespace

int runScript(const QString& code, const QStringList& answers, QTextStream& out) {
    ScriptedHost host(answers);
    vb::ScriptEngine engine(&host);
    engine.AddObject(QStringLiteral("Output"), std::make_shared<StreamOutput>(out), true);
    try {
        engine.AddCode(code);
        engine.Run(QStringLiteral("Main"));
    } catch (const vb::Error&) {
        const vb::ScriptErrorInfo& error = engine.Error();
        out << QStringLiteral("Error %1: %2 (line %3)\n")
                   .arg(error.Number)
                   .arg(error.Description)
                   .arg(error.Line);
        out.flush();
        return error.Number != 0 ? error.Number : 1;
    }
    return 0;
}

int runScriptFile(const QString& path, const QStringList& answers) {
    QString error;
    const std::optional<QString> code = readSourceText(path, error);
    if (!code)
        return failToRead(error);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    return runScript(*code, answers, out) == 0 ? Success : ScriptFailed;
}

int convertProgramFile(const QString& path) {
    QString error;
    const std::optional<QString> program = readSourceText(path, error);
    if (!program)
        return failToRead(error);
    // Programs are kept with CR LF line ends; a file with bare LF is read the same way.
    QString text = *program;
    if (!text.contains(QLatin1String("\r\n")))
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray converted =
        vb::ConvertProgram(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8();
    std::fwrite(converted.constData(), 1, static_cast<std::size_t>(converted.size()), stdout);
    std::fflush(stdout);
    return Success;
}

} // namespace probe
