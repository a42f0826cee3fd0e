// A script host that asks the user: the scripts' input and message boxes go through the
// program's message-box service (which tests answer), the windows keep painting while a
// script runs, and a run that goes on too long asks whether to stop it.
#pragma once

#include "platform/script/script_host.h"

#include <functional>

class DialogScriptHost : public vb::ScriptHost {
public:
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    int messageBox(const QString& prompt, int buttons, const QString& title) override;
    bool askToStopScript(qint64 millisecondsRunning) override;
    void scriptProgress() override;
    qint64 monotonicMilliseconds() const override;

    // A clock in place of the steady one, so that a test can let a run go on "too long"
    // without waiting; empty for the steady clock.
    std::function<qint64()> clock;
    // Called before the windows are painted and before any box is shown, so that what a
    // script has written so far is on screen then; empty for nothing to do.
    std::function<void()> beforeUserSees;
};

// The title of the question a long run asks.
inline const QString StopQuestionTitle = QStringLiteral("Program still running.");
