// Running a script file for the probe, with a writing "Output" object and scripted answers.
#include "tools/probe/script_runner.h"

#include "platform/script/script_engine.h"

#include <QTextStream>
#include <memory>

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

} // namespace probe
