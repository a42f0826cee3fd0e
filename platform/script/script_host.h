// What a script engine asks of the window that owns it: input and message boxes, a chance
// to keep the window responsive during long runs, whether to stop a run that goes on too
// long, and the clock. The engine itself never shows anything.
#pragma once

#include <QDateTime>
#include <QString>

namespace vb {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // InputBox(prompt, title, default): the text the user typed, or "" when cancelled.
    // Without a host of its own the engine answers "".
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText);

    // MsgBox(prompt, buttons, title): `buttons` is the language's style number (0 OK only,
    // 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No, plus icon flags 16, 32, 48, 64); the answer
    // is the language's button number (1 OK, 2 Cancel, 6 Yes, 7 No). Without a host: 1.
    virtual int messageBox(const QString& prompt, int buttons, const QString& title);

    // Called every ScriptLimits::progressIntervalMs while a script runs, so that the host
    // can process events. Whatever it does, it must not call back into the same engine
    // (ScriptEngine::requestStop() is the exception).
    virtual void scriptProgress() {}

    // Called when a run has gone on for ScriptLimits::askToStopAfterMs (time spent in input
    // and message boxes not counted), and again after each further interval. True ends the
    // run with error 18; the program and what it showed are kept. Without a host: true.
    virtual bool askToStopScript(qint64 millisecondsRunning);

    // The clock of Date, Time, Now, Timer and Randomize.
    virtual QDateTime currentDateTime() const { return QDateTime::currentDateTime(); }

    // A steady clock in milliseconds, for the progress and stop intervals.
    virtual qint64 monotonicMilliseconds() const;
};

} // namespace vb
