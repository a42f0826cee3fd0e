// The script host of the editors and the workbench.
#include "editors/dialog_script_host.h"

#include "platform/forms/message_box.h"

QString DialogScriptHost::inputBox(const QString& prompt, const QString& title,
                                   const QString& defaultText) {
    return vb::InputBox(prompt, title, defaultText);
}

int DialogScriptHost::messageBox(const QString& prompt, int buttons, const QString& title) {
    return vb::MsgBox(prompt, buttons, title);
}

bool DialogScriptHost::askToStopScript(qint64 millisecondsRunning) {
    const QString prompt =
        QStringLiteral("The program has been running for %1 seconds and may never end.\r\n"
                       "Stop it now?")
            .arg(millisecondsRunning / 1000);
    return vb::MsgBox(prompt, vb::vbYesNo + vb::vbQuestion, StopQuestionTitle) == vb::vbYes;
}
