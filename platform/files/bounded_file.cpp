// Bounded reading and careful writing of user files.
#include "platform/files/bounded_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What a path that is not a regular file is, for the message.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The longest file name the folder of `path` takes, in bytes.
long longestNameIn(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

// Why a name cannot be given to a file in its folder, when it cannot. The system only finds
// out when the finished file is put in place, and its words for it may not reach the user.
std::optional<QString> nameTooLong(const QString& path) {
    const qsizetype nameBytes = QFile::encodeName(QFileInfo(path).fileName()).size();
    const long longest = longestNameIn(path);
    if (nameBytes <= longest)
        return std::nullopt;
    return QStringLiteral("\"%1\" could not be written: The file name is too long. It takes %2 "
                          "bytes, and a name in this folder may take at most %3.")
        .arg(shown(path))
        .arg(nameBytes)
        .arg(longest);
}

// The signals that end the program by default, held back while a file is written: one that
// comes then acts once the new file is in place or its temporary file removed, so that no
// temporary file is left beside the file and the file is either the old one or the new one.
constexpr std::array<int, 3> EndingSignals = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t heldSignal = 0;

extern "C" void holdSignal(int signal) {
    heldSignal = signal;
}

// One writing at a time holds the signals: the handlers are the whole program's.
std::mutex& signalHoldingLock() {
    static std::mutex lock;
    return lock;
}

class EndingSignalsHeld {
public:
    EndingSignalsHeld()
        : lock_(signalHoldingLock()) {
        heldSignal = 0;
        struct sigaction hold {};
        hold.sa_handler = holdSignal;
        sigemptyset(&hold.sa_mask);
        hold.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < EndingSignals.size(); ++i)
            kept_[i] = ::sigaction(EndingSignals[i], &hold, &previous_[i]) == 0;
    }

    ~EndingSignalsHeld() {
        for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
            if (kept_[i])
                ::sigaction(EndingSignals[i], &previous_[i], nullptr);
        }
        // The signal now does what it would have done when it came.
        if (const int signal = heldSignal; signal != 0) {
            heldSignal = 0;
            std::raise(signal);
        }
    }

    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    std::lock_guard<std::mutex> lock_;
    std::array<struct sigaction, EndingSignals.size()> previous_{};
    std::array<bool, EndingSignals.size()> kept_{};
};

} // namespace

std::optional<QByteArray> readBoundedFile(const QString& path, qint64 maxBytes, QString& failure) {
    // Opened without waiting, so that a named pipe with no writer cannot block; what it is
    // is then asked of the open file itself, so that nothing can be swapped in between.
    const QByteArray name = QFile::encodeName(path);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        failure =
            QStringLiteral("\"%1\" could not be opened: %2.").arg(shown(path), systemReason(errno));
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        failure =
            QStringLiteral("\"%1\" could not be read: %2.").arg(shown(path), systemReason(errno));
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = QStringLiteral("\"%1\" is %2, not a file that can be opened.")
                      .arg(shown(path), kindOf(status.st_mode));
        return std::nullopt;
    }
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);

    QByteArray bytes;
    const qint64 initial = std::min<qint64>(std::max<qint64>(status.st_size, 0), maxBytes) + 1;
    bytes.reserve(initial);
    char buffer[65536];
    while (bytes.size() <= maxBytes) {
        const qint64 wanted = std::min<qint64>(qint64(sizeof buffer), maxBytes + 1 - bytes.size());
        const ssize_t got = ::read(file.get(), buffer, size_t(wanted));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failure = QStringLiteral("\"%1\" could not be read: %2.")
                          .arg(shown(path), systemReason(errno));
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    if (bytes.size() > maxBytes) {
        failure = QStringLiteral("\"%1\" is larger than the %2 bytes it may hold.")
                      .arg(shown(path))
                      .arg(maxBytes);
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (const std::optional<QString> tooLong = nameTooLong(path))
        return tooLong;
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return QStringLiteral("\"%1\" is %2: only a file can be saved over.")
            .arg(shown(path), kindOf(status.st_mode));

    // Made before the file, so that it ends after it: the temporary file is in place or gone
    // before a signal that came meanwhile acts.
    const EndingSignalsHeld held;
    // Unbuffered, so that a write that fails (a full disk) says why at once.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("\"%1\" could not be written: %2.")
            .arg(shown(path), file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 result = file.write(bytes.constData() + written, bytes.size() - written);
        if (result <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return QStringLiteral("\"%1\" could not be written: %2.").arg(shown(path), reason);
        }
        written += result;
    }
    if (!file.commit())
        return QStringLiteral("\"%1\" could not be written: %2.")
            .arg(shown(path), file.errorString());
    return std::nullopt;
}

} // namespace vb
