// Loading the program's optional libraries on first use.
#include "platform/files/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace vb {

namespace {

// The function from the library at `path`; a library that loads but lacks it is left loaded
// (unloading code Qt may have registered types from is not safe).
ModuleFunction resolveIn(const QString& path, const char* symbol, QStringList& reasons) {
    QLibrary library(path);
    if (!library.load()) {
        reasons.append(library.errorString());
        return nullptr;
    }
    const QFunctionPointer function = library.resolve(symbol);
    if (function == nullptr) // QLibrary's own text for this reads "Unknown error"
        reasons.append(QStringLiteral("%1 has no function %2")
                           .arg(library.fileName(), QString::fromLatin1(symbol)));
    return function;
}

} // namespace

ModuleFunction programModuleFunction(const QString& programDir, const QString& name,
                                     const char* symbol, QString& failure) {
    const QString fileName = QStringLiteral("lib%1.so").arg(name);
    const QDir program(programDir);
    const QStringList folders = {
        program.absolutePath(),
        QDir::cleanPath(program.absoluteFilePath(QStringLiteral(KORVANE_MODULE_DIR_FROM_PROGRAM))),
    };
    QStringList reasons;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).absoluteFilePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        if (const ModuleFunction function = resolveIn(path, symbol, reasons))
            return function;
    }
    // A bare name finds a library the process was linked with; the dynamic linker's own
    // search of the system's folders may find an installed one as well.
    if (const ModuleFunction function = resolveIn(fileName, symbol, reasons))
        return function;
    failure = QStringLiteral("The program's library %1 could not be loaded (looked in %2): %3")
                  .arg(fileName, folders.join(QStringLiteral(" and ")),
                       reasons.isEmpty() ? QStringLiteral("not found") : reasons.first());
    return nullptr;
}

ModuleFunction programModuleFunction(const QString& name, const char* symbol, QString& failure) {
    return programModuleFunction(QCoreApplication::applicationDirPath(), name, symbol, failure);
}

} // namespace vb
