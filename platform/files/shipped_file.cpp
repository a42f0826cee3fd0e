// Where the program finds the files it ships with.
#include "platform/files/shipped_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace {

// Where each shipped file was found; off unless QT_LOGGING_RULES turns it on
// ("shipped.files.debug=true"), which is how an install is checked.
Q_LOGGING_CATEGORY(shippedFiles, "shipped.files", QtWarningMsg)

} // namespace

namespace vb {

QString shippedFilePath(const QString& programDir, const QString& name) {
    const QDir program(programDir);
    const QString beside = program.absoluteFilePath(name);
    if (QFileInfo::exists(beside)) {
        qCDebug(shippedFiles, "%s: found %s", qPrintable(name), qPrintable(beside));
        return beside;
    }
    const QString installed = QDir::cleanPath(
        program.absoluteFilePath(QStringLiteral(KORVANE_DATA_DIR_FROM_PROGRAM) + u'/' + name));
    if (QFileInfo::exists(installed)) {
        qCDebug(shippedFiles, "%s: found %s", qPrintable(name), qPrintable(installed));
        return installed;
    }
    qCDebug(shippedFiles, "%s: missing, looked for %s and %s", qPrintable(name), qPrintable(beside),
            qPrintable(installed));
    return beside;
}

QString shippedFilePath(const QString& name) {
    return shippedFilePath(QCoreApplication::applicationDirPath(), name);
}

} // namespace vb
