// The first-paint report of the benchmark's start-up children, and the process's memory.
#include "bench/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMdiSubWindow>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <future>
#include <optional>
#include <xcb/xcb.h>

namespace bench {

namespace {

// When the display server has done everything the process asked of it so far: the time its
// answer to a round trip asked for now arrives. A thread of its own waits for the answer, so
// that the process goes on with its next work meanwhile, as it does when nobody times it (the
// server takes tens of milliseconds to take in a first picture of the whole screen). The
// server answers a client's requests in the order they came.
class RoundTrip {
public:
    RoundTrip() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
        const XcbCalls xcb = XcbCalls::ofLoadedLibrary();
        if (connection == nullptr || !xcb.complete()) {
            QGuiApplication::sync();
            answered_ = monotonicMilliseconds();
            return;
        }
        const xcb_get_input_focus_cookie_t asked = xcb.getInputFocus(connection);
        xcb.flush(connection);
        answer_ = std::async(std::launch::async, [xcb, connection, asked] {
            std::free(xcb.getInputFocusReply(connection, asked, nullptr));
            return monotonicMilliseconds();
        });
    }

    // Waits for the answer if it has not come yet.
    double answered() {
        if (answer_.valid())
            answered_ = answer_.get();
        return answered_;
    }

private:
    // The calls are taken from the libxcb the window system's plugin has loaded: linking it
    // would load the library at the start-up child's start, which the program does not do.
    struct XcbCalls {
        decltype(&xcb_get_input_focus) getInputFocus = nullptr;
        decltype(&xcb_get_input_focus_reply) getInputFocusReply = nullptr;
        decltype(&xcb_flush) flush = nullptr;

        static XcbCalls ofLoadedLibrary() {
            XcbCalls calls;
            void* library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
            if (library == nullptr)
                return calls;
            calls.getInputFocus =
                reinterpret_cast<decltype(getInputFocus)>(dlsym(library, "xcb_get_input_focus"));
            calls.getInputFocusReply = reinterpret_cast<decltype(getInputFocusReply)>(
                dlsym(library, "xcb_get_input_focus_reply"));
            calls.flush = reinterpret_cast<decltype(flush)>(dlsym(library, "xcb_flush"));
            return calls; // the plugin keeps the library loaded: the handle is not closed
        }
        bool complete() const {
            return getInputFocus != nullptr && getInputFocusReply != nullptr && flush != nullptr;
        }
    };

    std::future<double> answer_;
    double answered_ = 0;
};

// Reports when the watched window first shows on the screen, and again when every window
// shown by then has shown too, each after a round trip to the window system, so that the
// time is the one at which the display server has the pixels. The second is an event of its
// own: content that loads after the window is shown (the sponsor page's page) arrives and
// paints later than the window's first paint.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& window, LoadedContentPaint loadedContent)
        : QObject(&window)
        , window_(window)
        , loadedContent_(std::move(loadedContent))
        , loadedContentShown_(!loadedContent_) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        const QWidget* painted = widget->window();
        paintedWindows_.insert(painted);
        if (const QMdiSubWindow* subWindow = contentSubWindow(widget))
            paintedSubWindows_.insert(subWindow);
        if (!loadedContentShown_ && loadedContent_(*widget))
            loadedContentShown_ = true;
        if ((painted == &window_ || firstPainted_) && !checkQueued_) {
            checkQueued_ = true;
            // After this paint has been flushed to the window system.
            QMetaObject::invokeMethod(this, &FirstPaintWatcher::check, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void check() {
        checkQueued_ = false;
        if (!firstPainted_) {
            firstPainted_.emplace();
            firstPaintedSize_ = window_.size();
            firstPaintedProcessor_ = processorMilliseconds();
        }
        if (!allShownPainted())
            return; // the next paint checks again
        QGuiApplication::sync();
        const double now = monotonicMilliseconds();
        std::printf("painted %.3f %.3f %lld %dx%d %.3f %.3f\n", firstPainted_->answered(), now,
                    static_cast<long long>(peakResidentKilobytes()), firstPaintedSize_.width(),
                    firstPaintedSize_.height(), firstPaintedProcessor_, processorMilliseconds());
        std::fflush(stdout);
        // Nothing after the paint is measured: the process ends here, without its windows'
        // closing steps (which may ask the user questions).
        std::_Exit(0);
    }

    // The MDI window whose contents `widget` is part of (the window's own frame and title
    // are not its contents); null for a widget in no MDI window.
    static const QMdiSubWindow* contentSubWindow(const QWidget* widget) {
        const QWidget* below = nullptr;
        for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
            if (const auto* subWindow = qobject_cast<const QMdiSubWindow*>(w))
                return below != nullptr && below == subWindow->widget() ? subWindow : nullptr;
            below = w;
        }
        return nullptr;
    }

    // An MDI window some of whose contents can be seen: one wholly behind another never paints.
    static bool isOnScreen(const QMdiSubWindow& subWindow) {
        return subWindow.isVisible() && subWindow.widget() != nullptr &&
               !subWindow.widget()->visibleRegion().isEmpty();
    }

    // Every window shown has painted, and inside each, every MDI window shown (the about
    // window the program starts with in front, too) has painted its contents.
    bool allShownPainted() const {
        if (!loadedContentShown_)
            return false;
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::all_of(windows.cbegin(), windows.cend(), [this](const QWidget* window) {
            if (!window->isVisible())
                return true;
            if (!paintedWindows_.contains(window))
                return false;
            const QList<QMdiSubWindow*> subWindows = window->findChildren<QMdiSubWindow*>();
            return std::all_of(
                subWindows.cbegin(), subWindows.cend(), [this](const QMdiSubWindow* subWindow) {
                    return !isOnScreen(*subWindow) || paintedSubWindows_.contains(subWindow);
                });
        });
    }

    QWidget& window_;
    LoadedContentPaint loadedContent_;
    bool loadedContentShown_;
    QSet<const QWidget*> paintedWindows_;
    QSet<const QMdiSubWindow*> paintedSubWindows_;
    std::optional<RoundTrip> firstPainted_;
    QSize firstPaintedSize_;
    double firstPaintedProcessor_ = 0;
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

void reportFirstPaint(QWidget& window, LoadedContentPaint loadedContent) {
    qApp->installEventFilter(new FirstPaintWatcher(window, std::move(loadedContent)));
}

double monotonicMilliseconds() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceBoot).count();
}

double processorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

qint64 residentKilobytes() {
    return statusField("VmRSS");
}

qint64 peakResidentKilobytes() {
    return statusField("VmHWM");
}

} // namespace bench
