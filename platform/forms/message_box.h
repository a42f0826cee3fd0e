// The one service through which every message box and input box of the program passes:
// the original language's MsgBox and InputBox, shown as modal Qt dialogs. Tests install
// a responder that answers the boxes instead, so that no test ever waits for a user.
#pragma once

#include <QString>
#include <functional>

namespace vb {

// Buttons, icon and default button of a message box; add one of each group.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button the user chose.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Shows a modal message box and returns the button chosen (closing the box is Cancel, or
// OK where there is no Cancel button). An empty title shows the application's name.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});

// Shows a modal input box; returns the text entered, or "" when the user cancels.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// A box the program asks for, as a responder sees it.
struct MessageBoxRequest {
    enum class Kind { Message, Input };
    Kind kind = Kind::Message;
    QString prompt;
    QString title;
    int style = vbOKOnly; // message boxes
    QString defaultText;  // input boxes
};

// A responder's answer: the button for a message box, the text for an input box.
struct MessageBoxAnswer {
    int button = vbOK;
    QString text;
};

using MessageBoxResponder = std::function<MessageBoxAnswer(const MessageBoxRequest&)>;

// Installs a responder that answers every box in place of the user (no dialog is shown);
// an empty responder shows real dialogs again. Returns the responder it replaces.
MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder);

} // namespace vb
