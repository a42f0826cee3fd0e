// The first-paint report of the benchmark's start-up children, and the process's memory.
#include "bench/first_paint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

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
            std::printf("painted %lld %lld\n",
                        static_cast<long long>(QElapsedTimer::msecsSinceReference()),
                        static_cast<long long>(residentKilobytes()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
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

qint64 residentKilobytes() {
    return statusField("VmRSS");
}

qint64 peakResidentKilobytes() {
    return statusField("VmHWM");
}

} // namespace bench
