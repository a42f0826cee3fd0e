// Reading and writing the files a user can point the program at, so that no file can hurt it:
// only regular files are read or replaced (a device never ends, a named pipe may never answer,
// a directory is no file), no more is read than the caller can use whatever the file's size
// claims, and a failure says what went wrong in words the user can act on.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vb {

// The whole of a regular file of at most `maxBytes` bytes; nothing, with the reason in
// `failure`, for a file that is missing, unreadable, not a regular file or longer than that.
// The reason names the file.
std::optional<QByteArray> readBoundedFile(const QString& path, qint64 maxBytes, QString& failure);

// Writes `bytes` as the whole of the file at `path`, the old file staying as it was until the
// new one is complete. Only a new name or an existing regular file is written (a link to one
// writes the file it leads to); anything else is refused. A signal that would end the program
// (SIGTERM, SIGINT, SIGHUP) while the file is written acts once the writing is over, so that it
// leaves no temporary file beside the file. The reason it failed, naming the file, or nothing
// when it was written.
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace vb
