// The one service through which the program asks for a file to open or save: the common
// file dialog, shown as a modal Qt dialog. Tests install a responder that answers in place of
// the user, so that no test ever waits.
#pragma once

#include <QString>
#include <functional>

namespace vb {

// What the program asks for.
struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString folder;           // where the dialog starts
    QString filter;           // "QBK Text Files (*.QBK *.qbk)"
    QString defaultSuffix;    // added to a save name typed without one ("QBK")
    bool confirmOverwrite = true; // a save asks before replacing an existing file
};

// The chosen file's path, or "" when the user cancelled.
using FileDialogResponder = std::function<QString(const FileDialogRequest&)>;

// Shows the dialog and returns the chosen path, or "" when the user cancels.
QString ChooseFile(const FileDialogRequest& request);

// Installs a responder that answers every file dialog in place of the user; an empty
// responder shows real dialogs again. Returns the responder it replaces.
FileDialogResponder setFileDialogResponder(FileDialogResponder responder);

} // namespace vb
