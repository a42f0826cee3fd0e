// Where the program finds its optional libraries: beside it, installed, or already loaded;
// and what it says when none is there.
#include "platform/files/program_module.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>

namespace {

// Checks vb::programModuleFunction against throwaway directory trees and asks the dynamic loader
// which file the returned function came from. The table-driven test copies the real web library
// into a temporary prefix, passes that prefix's bin as the program's directory and compares
// canonical paths. The other tests make the lookup fail in different ways and require a null
// function together with a failure text that names the culprit. The functions found are not
// called: their address is enough.
constexpr const char* EntryPoint = "korvane_new_page_fetcher";

// The file the function was loaded from.
QString fileOf(vb::ModuleFunction function) {
    Dl_info info{};
    // dladdr returns 0 when the address lies in no loaded object. The empty string returned then
    // cannot equal the path a row wants, so the comparison fails.
    if (dladdr(reinterpret_cast<void*>(function), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
}

} // namespace

class TestProgramModule : public QObject {
    Q_OBJECT
private slots:
    void findsTheLibraryWhereItIs_data() {
        QTest::addColumn<QStringList>("copies");
        QTest::addColumn<QString>("expected"); // empty: the one the test was linked with
        // The macro is a path relative to the program's directory. cleanPath folds any ".." in it,
        // so that "bin/../lib/x.so" would become "lib/x.so" and need no bin directory on the way.
        const QString installed = QDir::cleanPath(
            QStringLiteral("bin/" KORVANE_MODULE_DIR_FROM_PROGRAM "/libkorvane_web.so"));
        QTest::newRow("beside the program") << QStringList{QStringLiteral("bin/libkorvane_web.so")}
                                            << QStringLiteral("bin/libkorvane_web.so");
        QTest::newRow("installed") << QStringList{installed} << installed;
        QTest::newRow("both: beside the program wins")
            << QStringList{installed, QStringLiteral("bin/libkorvane_web.so")}
            << QStringLiteral("bin/libkorvane_web.so");
        // With no copies the loop makes nothing, so even the bin directory handed to the lookup
        // does not exist.
        QTest::newRow("neither: the one already loaded") << QStringList{} << QString();
    }
    void findsTheLibraryWhereItIs() {
        QFETCH(QStringList, copies);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QDir root(prefix.path());
        for (const QString& copy : copies) {
            // QFile::copy creates no directories, so the target's parent has to be made first.
            QVERIFY(root.mkpath(QFileInfo(root.filePath(copy)).path()));
            QVERIFY(QFile::copy(QStringLiteral(KORVANE_WEB_LIBRARY), root.filePath(copy)));
        }
        QString failure;
        const vb::ModuleFunction function =
            vb::programModuleFunction(root.filePath(QStringLiteral("bin")),
                                      QStringLiteral("korvane_web"), EntryPoint, failure);
        QVERIFY2(function != nullptr, qPrintable(failure));
        // Both sides are canonical, since a temporary directory reached through a symbolic link
        // would otherwise differ in spelling.
        const QString wanted =
            expected.isEmpty() ? QFileInfo(QStringLiteral(KORVANE_WEB_LIBRARY)).canonicalFilePath()
                               : QFileInfo(root.filePath(expected)).canonicalFilePath();
        QCOMPARE(fileOf(function), wanted);
    }

    void aMissingLibraryIsNamedWithWhereItWasLookedFor() {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QString program = QDir(prefix.path()).filePath(QStringLiteral("bin"));
        QString failure;
        QVERIFY(vb::programModuleFunction(program, QStringLiteral("korvane_nothing"), EntryPoint,
                                          failure) == nullptr);
        QVERIFY2(failure.contains(QStringLiteral("libkorvane_nothing.so")), qPrintable(failure));
        QVERIFY2(failure.contains(program), qPrintable(failure));
    }

    void aBrokenLibraryFailsWithItsReason() {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QDir root(prefix.path());
        QVERIFY(root.mkpath(QStringLiteral("bin")));
        QFile broken(root.filePath(QStringLiteral("bin/libkorvane_broken.so")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
        // Closing writes out the buffered bytes, so the loader meets a file that exists but is no
        // library.
        broken.close();
        QString failure;
        QVERIFY(vb::programModuleFunction(root.filePath(QStringLiteral("bin")),
                                          QStringLiteral("korvane_broken"), EntryPoint,
                                          failure) == nullptr);
        QVERIFY2(failure.contains(broken.fileName()), qPrintable(failure));
    }

    void aLibraryWithoutTheEntryPointFails() {
        QString failure;
        // The library itself can be loaded here; just the function name is unknown, and the
        // message has to say which.
        QVERIFY(vb::programModuleFunction(QCoreApplication::applicationDirPath(),
                                          QStringLiteral("korvane_web"), "korvane_no_such_entry",
                                          failure) == nullptr);
        QVERIFY2(failure.contains(QStringLiteral("korvane_no_such_entry")), qPrintable(failure));
    }
};

QTEST_GUILESS_MAIN(TestProgramModule)
#include "tst_program_module.moc"
