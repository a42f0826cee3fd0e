// File dialogs on QFileDialog, with the responder hook.
#include "platform/forms/file_dialog.h"

#include "platform/forms/dialog_frame.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace vb {

namespace {

// One responder slot decides how a file request is answered: a filled slot takes the whole
// request, an empty one leads to a modal QFileDialog. The slot starts empty and is built on first
// use.
FileDialogResponder& installedResponder() {
    static FileDialogResponder installed;
    return installed;
}

} // namespace

QString ChooseFile(const FileDialogRequest& request) {
    if (installedResponder())
        return installedResponder()(request);
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder, request.filter);
    GiveDialogFrame(dialog, QApplication::activeWindow());
    const bool saving = request.kind == FileDialogRequest::Kind::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save may name a file that does not exist yet; an open must pick one that does.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Qt's option is the negative, so confirmOverwrite true turns it off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

FileDialogResponder setFileDialogResponder(FileDialogResponder responder) {
    // Moved out before the slot is overwritten, so the caller can reinstall it later.
    FileDialogResponder previous = std::move(installedResponder());
    installedResponder() = std::move(responder);
    return previous;
}

} // namespace vb
