// Test doubles for the script engine: a host that answers input boxes from a queue, records
// message boxes and runs a clock the test controls, and an "Output" object like the
// workbench's, with Show and Clear.
#pragma once

#include "platform/script/script_engine.h"
#include "platform/script/script_host.h"
#include "platform/script/script_object.h"
#include "platform/values/vb_error.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

namespace testing {

class TestHost : public vb::ScriptHost {
public:
    QStringList inputs;    // answers, in order; an input box with none left fails the test
    QStringList prompts;   // prompts the input boxes showed
    QStringList messages;  // message box texts
    int messageAnswer = 1; // vbOK
    bool stopWhenAsked = true;
    int askedToStop = 0;
    int progressCalls = 0;
    qint64 clockStepMs = 0;  // each reading of the clock advances it this much
    qint64 inputDelayMs = 0; // the time the user takes over each input box
    mutable qint64 clockMs = 0;
    QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15));
    bool inputMissing = false;

    QString inputBox(const QString& prompt, const QString&, const QString&) override {
        prompts.append(prompt);
        clockMs += inputDelayMs;
        if (inputs.isEmpty()) {
            inputMissing = true;
            return {};
        }
        return inputs.takeFirst();
    }
    int messageBox(const QString& prompt, int, const QString&) override {
        messages.append(prompt);
        return messageAnswer;
    }
    void scriptProgress() override { ++progressCalls; }
    bool askToStopScript(qint64) override {
        ++askedToStop;
        return stopWhenAsked;
    }
    QDateTime currentDateTime() const override { return now; }
    qint64 monotonicMilliseconds() const override {
        clockMs += clockStepMs;
        return clockMs;
    }
};

// The workbench's output object: Show appends CR LF and the text, Clear empties.
class OutputObject : public vb::ScriptObject {
public:
    QString text;

    QStringList memberNames() const override {
        return {QStringLiteral("Show"), QStringLiteral("Clear")};
    }
    vb::ScriptValue invoke(int member, std::span<const vb::ScriptValue> arguments) override {
        if (member == 0) {
            if (arguments.size() != 1)
                throw vb::Error(450, QStringLiteral("Wrong number of arguments"));
            text += QStringLiteral("\r\n") + arguments[0].toText();
        } else {
            text.clear();
        }
        return {};
    }
    // The shown lines, without the empty line the first Show puts in front.
    QStringList lines() const {
        QStringList result = text.split(QStringLiteral("\r\n"));
        if (!result.isEmpty() && result.first().isEmpty())
            result.removeFirst();
        return result;
    }
};

// An engine with a test host and "Output" added with its members global, as the workbench
// sets up its own.
struct Workbench {
    TestHost host;
    std::shared_ptr<OutputObject> output = std::make_shared<OutputObject>();
    vb::ScriptEngine engine{&host};

    Workbench() {
        engine.setRandomSeed(12345);
        engine.AddObject(QStringLiteral("Output"), output, true);
    }

    // Adds the code and runs Main; the error's number (0 when it ran through).
    int run(const QString& code) {
        try {
            engine.AddCode(code);
            engine.Run(QStringLiteral("Main"));
        } catch (const vb::ScriptError&) {
        }
        return engine.Error().Number;
    }
};

} // namespace testing
