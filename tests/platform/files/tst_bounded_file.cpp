// Reading and writing user files: only regular files, never more than the bound, and a
// reason that names the file whenever it cannot be done.
#include "platform/files/bounded_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

QString makeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString makeFifo(const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make the named pipe %s", qPrintable(path));
    return path;
}

bool isFifo(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

class TestBoundedFile : public QObject {
    Q_OBJECT
private slots:
    void readsRegularFilesWithinTheBound_data();
    void readsRegularFilesWithinTheBound();
    void refusesWhatIsNoFileOrTooLarge_data();
    void refusesWhatIsNoFileOrTooLarge();
    void devicesAreRefused();
    void writesAndReplacesRegularFiles();
    void refusesToSaveOverWhatIsNoFile();
    void namesTheLengthOfALongFileName_data();
    void namesTheLengthOfALongFileName();
    void anEndingSignalActsOnceTheFileIsSaved_data();
    void anEndingSignalActsOnceTheFileIsSaved();
};

void TestBoundedFile::readsRegularFilesWithinTheBound_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("short text") << QByteArray("PRINT 1\r\n");
    QTest::newRow("exactly the bound") << QByteArray(100, 'x');
    QTest::newRow("binary") << QByteArray("\x00\x01\xff", 3);
}

void TestBoundedFile::readsRegularFilesWithinTheBound() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = makeFile(folder, QStringLiteral("f.txt"), bytes);
    QString failure;
    QCOMPARE(vb::readBoundedFile(path, 100, failure), std::optional<QByteArray>(bytes));
    QCOMPARE(failure, QString());
}

void TestBoundedFile::refusesWhatIsNoFileOrTooLarge_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "could not be opened: No such file or directory";
    QTest::newRow("one byte past the bound") << "large"
                                             << "is larger than the 100 bytes";
    QTest::newRow("a folder") << "folder"
                              << "is a folder";
    QTest::newRow("a named pipe with no writer") << "fifo"
                                                 << "is a named pipe";
    QTest::newRow("a link to a named pipe") << "link"
                                            << "is a named pipe";
}

void TestBoundedFile::refusesWhatIsNoFileOrTooLarge() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("absent"));
    if (kind == QLatin1String("large"))
        path = makeFile(folder, QStringLiteral("large"), QByteArray(101, 'x'));
    else if (kind == QLatin1String("folder"))
        path = folder.path();
    else if (kind == QLatin1String("fifo"))
        path = makeFifo(folder, QStringLiteral("pipe"));
    else if (kind == QLatin1String("link")) {
        const QString fifo = makeFifo(folder, QStringLiteral("pipe"));
        path = folder.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(fifo, path));
    }
    QString failure;
    QCOMPARE(vb::readBoundedFile(path, 100, failure), std::nullopt);
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
}

// Devices never end; reading one would fill the memory. Where the sandbox has them.
void TestBoundedFile::devicesAreRefused() {
    for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"}) {
        const QString path = QString::fromLatin1(device);
        if (!QFile::exists(path))
            continue;
        QString failure;
        QCOMPARE(vb::readBoundedFile(path, 1 << 20, failure), std::nullopt);
        QVERIFY2(failure.contains(QStringLiteral("is a device")), qPrintable(failure));
    }
}

void TestBoundedFile::writesAndReplacesRegularFiles() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("new.txt"));
    QCOMPARE(vb::writeWholeFile(path, "first"), std::nullopt);
    QCOMPARE(vb::writeWholeFile(path, "second"), std::nullopt);
    QString failure;
    QCOMPARE(vb::readBoundedFile(path, 100, failure), std::optional<QByteArray>("second"));
    // A link to a file writes the file it leads to.
    const QString link = folder.filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(path, link));
    QCOMPARE(vb::writeWholeFile(link, "third"), std::nullopt);
    QCOMPARE(vb::readBoundedFile(path, 100, failure), std::optional<QByteArray>("third"));
    // A folder that does not exist gives a reason and writes nothing.
    const std::optional<QString> missing =
        vb::writeWholeFile(folder.filePath(QStringLiteral("none/x.txt")), "x");
    QVERIFY(missing.has_value());
    QVERIFY2(missing->contains(QStringLiteral("none/x.txt")), qPrintable(*missing));
}

void TestBoundedFile::refusesToSaveOverWhatIsNoFile() {
    QTemporaryDir folder;
    const QString fifo = makeFifo(folder, QStringLiteral("pipe"));
    const std::optional<QString> onPipe = vb::writeWholeFile(fifo, "x");
    QVERIFY(onPipe.has_value());
    QVERIFY2(onPipe->contains(QStringLiteral("is a named pipe")), qPrintable(*onPipe));
    QVERIFY(isFifo(fifo));
    const std::optional<QString> onFolder = vb::writeWholeFile(folder.path(), "x");
    QVERIFY(onFolder.has_value());
    QVERIFY2(onFolder->contains(QStringLiteral("is a folder")), qPrintable(*onFolder));
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        // Never replaced by a regular file, even for a user allowed to.
        const std::optional<QString> onDevice =
            vb::writeWholeFile(QStringLiteral("/dev/full"), "x");
        QVERIFY(onDevice.has_value());
        QVERIFY2(onDevice->contains(QStringLiteral("is a device")), qPrintable(*onDevice));
    }
}

void TestBoundedFile::namesTheLengthOfALongFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    const QString e = QStringLiteral("\u00e9"); // two bytes on disk
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('a')) << true;
    QTest::newRow("256 bytes") << QString(256, QLatin1Char('a')) << false;
    QTest::newRow("255 bytes, two to a letter") << e.repeated(127) + QLatin1Char('a') << true;
    QTest::newRow("256 bytes in 128 letters") << e.repeated(128) << false;
}

// A name the folder cannot take is refused before anything is written, and says so.
void TestBoundedFile::namesTheLengthOfALongFileName() {
    QFETCH(QString, name);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    const std::optional<QString> failure = vb::writeWholeFile(path, "x");
    if (saved) {
        QCOMPARE(failure, std::nullopt);
        QString readFailure;
        QCOMPARE(vb::readBoundedFile(path, 10, readFailure), std::optional<QByteArray>("x"));
        return;
    }
    QVERIFY(failure.has_value());
    QVERIFY2(failure->contains(QStringLiteral("The file name is too long. It takes 256 bytes")),
             qPrintable(*failure));
    QVERIFY2(!failure->contains(QStringLiteral("Unknown error")), qPrintable(*failure));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestBoundedFile::anEndingSignalActsOnceTheFileIsSaved_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

namespace {

// What the test's own handler saw when an ending signal acted: whether the save had returned
// and the size the saved file then had. stat() may be called in a handler.
std::atomic<bool> saveReturned{false};
std::atomic<int> signalsActed{0};
std::atomic<bool> actedBeforeReturn{false};
std::atomic<long long> sizeWhenActed{-1};
char watchedFile[4096] = {};

void noteEndingSignal(int) {
    struct stat status {};
    sizeWhenActed = ::stat(watchedFile, &status) == 0 ? status.st_size : -1;
    actedBeforeReturn = !saveReturned;
    ++signalsActed;
}

// Whether the process has a file in the folder open now: the save's new file, named or not,
// is open from its making to its commit.
bool fileOpenIn(const std::filesystem::path& folder) {
    const std::string inFolder = folder.string() + '/';
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code unreadable;
        const std::string target = std::filesystem::read_symlink(entry->path(), unreadable);
        if (!unreadable && target.starts_with(inFolder))
            return true;
    }
    return false;
}

} // namespace

// A signal that would end the program while a file is saved acts once the save is over: the
// new file is then in place, and no temporary file is left beside it (a signal that ended the
// program in the middle left one). The signal comes from another thread while a large file is
// written; the test's handler stands for the signal's action and notes what it found.
void TestBoundedFile::anEndingSignalActsOnceTheFileIsSaved() {
    QFETCH(int, signal);
    QTemporaryDir folder;
    const QByteArray old(1024, 'o');
    const QByteArray fresh(64 * 1024 * 1024, 'n');
    const QString path = makeFile(folder, QStringLiteral("program.qbk"), old);
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(name.size() < qsizetype(sizeof watchedFile));
    std::memcpy(watchedFile, name.constData(), size_t(name.size()) + 1);

    struct sigaction noting {};
    noting.sa_handler = noteEndingSignal;
    sigemptyset(&noting.sa_mask);
    struct sigaction previous {};
    QCOMPARE(::sigaction(signal, &noting, &previous), 0);
    saveReturned = false;
    signalsActed = 0;
    // The signal is sent once the new file is open, so that it comes while the file is written
    // however the threads are scheduled; a save over before the sender saw it sends the signal
    // late, and the test is skipped.
    const std::filesystem::path folderPath = QFile::encodeName(folder.path()).toStdString();
    std::thread sender([&] {
        while (!saveReturned && !fileOpenIn(folderPath))
            std::this_thread::yield();
        ::kill(::getpid(), signal);
    });
    const std::optional<QString> failure = vb::writeWholeFile(path, fresh);
    saveReturned = true;
    sender.join();
    QTRY_COMPARE(signalsActed.load(), 1);
    ::sigaction(signal, &previous, nullptr);

    QCOMPARE(failure, std::nullopt);
    if (!actedBeforeReturn)
        QSKIP("the signal came after the save: the sender was not scheduled while it ran");
    QCOMPARE(sizeWhenActed.load(), static_cast<long long>(fresh.size()));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("program.qbk")});
}

QTEST_GUILESS_MAIN(TestBoundedFile)
#include "tst_bounded_file.moc"
