// The first-paint report of the benchmark's start-up children, and the process's memory.
#include "bench/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace bench {

namespace {

// Reports when the watched window first shows on the screen, and again when every window
// shown by then has shown too, each after a round trip to the window system, so that the
// time is the one at which the display server has the pixels.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget& window)
        : QObject(&window)
        , window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget* painted = static_cast<QWidget*>(watched)->window();
        paintedWindows_.insert(painted);
        if (painted == &window_ && !checkQueued_) {
            checkQueued_ = true;
            // After this paint has been flushed to the window system.
            QMetaObject::invokeMethod(this, &FirstPaintWatcher::check, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void check() {
        checkQueued_ = false;
        QGuiApplication::sync();
        const double now = monotonicMilliseconds();
        if (!firstPainted_) {
            firstPainted_ = now;
            firstPaintedSize_ = window_.size();
        }
        if (!allShownPainted()) {
            QMetaObject::invokeMethod(this, &FirstPaintWatcher::check, Qt::QueuedConnection);
            return;
        }
        std::printf("painted %.3f %.3f %lld %dx%d\n", *firstPainted_, now,
                    static_cast<long long>(peakResidentKilobytes()), firstPaintedSize_.width(),
                    firstPaintedSize_.height());
        std::fflush(stdout);
        // Nothing after the paint is measured: the process ends here, without its windows'
        // closing steps (which may ask the user questions).
        std::_Exit(0);
    }

    bool allShownPainted() const {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::all_of(windows.cbegin(), windows.cend(), [this](const QWidget* window) {
            return !window->isVisible() || paintedWindows_.contains(window);
        });
    }

    QWidget& window_;
    QSet<const QWidget*> paintedWindows_;
    std::optional<double> firstPainted_;
    QSize firstPaintedSize_;
    bool checkQueued_ = false;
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
