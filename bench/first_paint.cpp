// The first-paint report of the benchmark's start-up children, and the process's memory.
#include "bench/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

// Reports once, on the first paint of a widget on the watched window.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget& window)
        : QObject(&window)
        , window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            reported_ = true;
            std::printf("painted %.3f %lld\n", monotonicMilliseconds(),
                        static_cast<long long>(residentKilobytes()));
            std::fflush(stdout);
            // Nothing after the first paint is measured: the process ends here, without
            // its windows' closing steps (which may ask the user questions).
            std::_Exit(0);
        }
        return false;
    }

private:
    QWidget& window_;
    bool reported_ = false;
};

qint64 statusField(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

void reportFirstPaint(QWidget& window) {
    qApp->installEventFilter(new FirstPaintWatcher(window));
}

double monotonicMilliseconds() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceBoot).count();
}

qint64 residentKilobytes() {
    return statusField("VmRSS");
}

qint64 peakResidentKilobytes() {
    return statusField("VmHWM");
}

} // namespace bench
