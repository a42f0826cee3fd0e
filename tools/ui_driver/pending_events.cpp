// Running pending events for the tools and the tests.
#include "tools/ui_driver/pending_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <optional>

namespace ui_driver {

namespace {

// Counts the events the application delivers while it is installed, to any object.
class DeliveredEvents : public QObject {
public:
    explicit DeliveredEvents(QCoreApplication& application)
        : application_(application) {
        application_.installEventFilter(this);
    }
    ~DeliveredEvents() override { application_.removeEventFilter(this); }
    DeliveredEvents(const DeliveredEvents&) = delete;
    DeliveredEvents& operator=(const DeliveredEvents&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        ++count_;
        return QObject::eventFilter(watched, event);
    }

    int count() const { return count_; }

private:
    QCoreApplication& application_;
    int count_ = 0;
};

// One pass: what the window system has sent for what was asked so far, the posted events,
// then the deferred deletions.
void runOnePass() {
    // On X11 the server answers asynchronously: a round trip makes sure every event it
    // has sent for what we asked (activation, focus, expose) is in our queue, even when
    // the machine is busy and the server slow.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::sync();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void runPendingEvents() {
    // Activation arrives one pass after it is asked for, and a queued transition one more;
    // a handler may queue another step. A few passes settle any chain the runtime makes.
    constexpr int MaxPasses = 6;
    // A pass that delivers no event has changed nothing a later pass could answer: on X11
    // each further pass would only cost a round trip to the server.
    std::optional<DeliveredEvents> delivered;
    if (QCoreApplication* application = QCoreApplication::instance())
        delivered.emplace(*application);
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const int before = delivered ? delivered->count() : 0;
        runOnePass();
        if (delivered && delivered->count() == before)
            break;
    }
}

} // namespace ui_driver
