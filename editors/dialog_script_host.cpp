// The script host of the editors and the workbench.
#include "editors/dialog_script_host.h"

#include "platform/forms/message_box.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// An empty std::function throws std::bad_function_call when called, so an unset hook has to be
// skipped here.
void call(const std::function<void()>& step) {
    if (step)
        step();
}

} // namespace

QString DialogScriptHost::inputBox(const QString& prompt, const QString& title,
                                   const QString& defaultText) {
    call(beforeUserSees);
    return vb::InputBox(prompt, title, defaultText);
}

int DialogScriptHost::messageBox(const QString& prompt, int buttons, const QString& title) {
    call(beforeUserSees);
    return vb::MsgBox(prompt, buttons, title);
}

bool DialogScriptHost::askToStopScript(qint64 millisecondsRunning) {
    call(beforeUserSees);
    // The division is whole-number, so a run of 12,900 milliseconds is reported as 12 seconds.
    const QString prompt =
        QStringLiteral("The program has been running for %1 seconds and may never end.\r\n"
                       "Stop it now?")
            .arg(millisecondsRunning / 1000);
    // Only Yes stops the script; with any other answer the run goes on.
    return vb::MsgBox(prompt, vb::vbYesNo + vb::vbQuestion, StopQuestionTitle) == vb::vbYes;
}

void DialogScriptHost::scriptProgress() {
    // The hook must come first: the events processed next paint the windows, and would otherwise
    // show them without the script's latest output.
    call(beforeUserSees);
    // Painting and timers go on; the user's clicks and keys wait until the run ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

qint64 DialogScriptHost::monotonicMilliseconds() const {
    return clock ? clock() : vb::ScriptHost::monotonicMilliseconds();
}
