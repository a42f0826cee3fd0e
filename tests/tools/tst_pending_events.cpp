// The tools' pending-event runner settles what the program queued: chains of queued steps,
// deferred deletions and what the window system answers, and leaves nothing behind.
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// A step of `steps` queued one after another, each queued by the step before it.
void queueChain(QObject& context, int steps, int& ran) {
    if (steps == 0)
        return;
    QMetaObject::invokeMethod(
        &context,
        [&context, steps, &ran] {
            ++ran;
            queueChain(context, steps - 1, ran);
        },
        Qt::QueuedConnection);
}

// Counts the events delivered to any object while it lives.
class EventCount : public QObject {
public:
    EventCount() { qApp->installEventFilter(this); }
    ~EventCount() override { qApp->removeEventFilter(this); }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        ++count;
        return QObject::eventFilter(watched, event);
    }

    int count = 0;
};

} // namespace

class TestPendingEvents : public QObject {
    Q_OBJECT

private slots:
    void settlesChainOfQueuedSteps_data() {
        QTest::addColumn<int>("steps");
        QTest::newRow("one step") << 1;
        QTest::newRow("three steps") << 3;
        QTest::newRow("five steps") << 5;
    }

    void settlesChainOfQueuedSteps() {
        QFETCH(int, steps);
        QObject context;
        int ran = 0;
        queueChain(context, steps, ran);
        vb::test::runPendingEvents();
        QCOMPARE(ran, steps);
    }

    void runsDeferredDeletionAndWhatItQueues() {
        QObject context;
        QPointer<QObject> doomed = new QObject;
        bool queuedStepRan = false;
        connect(doomed.data(), &QObject::destroyed, &context, [&] {
            QMetaObject::invokeMethod(
                &context, [&queuedStepRan] { queuedStepRan = true; }, Qt::QueuedConnection);
        });
        doomed->deleteLater();
        vb::test::runPendingEvents();
        QVERIFY(doomed.isNull());
        QVERIFY(queuedStepRan);
    }

    // On X11 the map and the expose come back from the server: they are in before it returns.
    void shownWindowIsExposedAndPainted() {
        QWidget window;
        int paints = 0;
        struct PaintCounter : QObject {
            int& paints;
            explicit PaintCounter(int& counted)
                : paints(counted) {}
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    ++paints;
                return false;
            }
        } counter(paints);
        window.installEventFilter(&counter);
        window.resize(200, 120);
        window.show();
        vb::test::runPendingEvents();
        QVERIFY(window.windowHandle() != nullptr);
        QVERIFY(window.windowHandle()->isExposed());
        QVERIFY(paints > 0);
    }

    void leavesNothingToDeliver() {
        QObject context;
        int ran = 0;
        queueChain(context, 4, ran);
        QWidget window;
        window.show();
        vb::test::runPendingEvents();
        const EventCount afterwards;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(afterwards.count, 0);
        QCOMPARE(ran, 4);
    }
};

KORVANE_TEST_MAIN(TestPendingEvents)
#include "tst_pending_events.moc"
