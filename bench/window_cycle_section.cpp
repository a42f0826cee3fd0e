// Opens and closes a few windows many times in one offscreen session and reports the heap in
// use that each cycle adds after a warm-up (glibc's own count, so that it measures what the
// program holds, not what the allocator keeps for later).
#include "bench/window_cycle_section.h"

#include "bench/process_memory.h"
#include "platform/forms/form.h"
#include "tools/probe/window_session.h"
#include "tools/ui_driver/pending_events.h"

#include <QElapsedTimer>

namespace bench {

namespace {

QString megabytes(double bytes) {
    return QString::number(bytes / (1024.0 * 1024.0), 'f', 2);
}

struct Case {
    const char* name;
    int position; // a contents position, or 0 for a window opened by name
    const char* window;
};

// A topic window with a picture and values, one with a chart, a calculator and every editor.
const Case Cases[] = {
    {"OhmsLaw 39", 39, nullptr},
    {"Capacitance 97", 97, nullptr},
    {"TB_OhmsLaw", 0, "TB_OhmsLaw"},
    {"GraphEditor", 0, "GraphEditor"},
    {"EquationEditor", 0, "EquationEditor"},
    {"StatsEditor", 0, "StatsEditor"},
    {"AlgebraEditor", 0, "AlgebraEditor"},
    {"Programming", 0, "Programming"},
};

constexpr int WarmUpCycles = 50;
constexpr int MeasuredCycles = 1000;
constexpr int CyclesPerStep = 100; // the heap is reported after every step of this many cycles

} // namespace

QList<Result> runWindowCycleSection(const Options& options) {
    QList<Result> results;
    probe::WindowSession session;
    for (const Case& cycle : Cases) {
        const QString name = QString::fromLatin1(cycle.name);
        if (!options.onlyCase.isEmpty() && options.onlyCase != name)
            continue;
        QString error;
        auto openAndClose = [&]() -> bool {
            vb::Form* window =
                cycle.position > 0
                    ? session.openPosition(cycle.position, error)
                    : session.openWindow(QString::fromLatin1(cycle.window), std::nullopt, error);
            if (window == nullptr)
                return false;
            window->Unload();
            ui_driver::runPendingEvents();
            session.takeShownBoxes();
            return true;
        };
        bool opened = true;
        for (int i = 0; i < WarmUpCycles && opened; ++i)
            opened = openAndClose();
        const double before = heapInUse();
        QStringList steps{megabytes(before)};
        QElapsedTimer timer;
        timer.start();
        for (int i = 1; i <= MeasuredCycles && opened; ++i) {
            opened = openAndClose();
            if (i % CyclesPerStep == 0)
                steps.append(megabytes(heapInUse()));
        }
        Result result;
        result.name = name;
        if (!opened) {
            result.note = QStringLiteral("not opened: ") + error;
            results.append(result);
            continue;
        }
        result.milliseconds = double(timer.elapsed()) / MeasuredCycles;
        const double perCycle = (heapInUse() - before) / MeasuredCycles;
        result.note = QStringLiteral("%1 bytes of heap kept per open-and-close cycle (%2 cycles "
                                     "after %3; the time is one cycle's); heap in MiB every %4 "
                                     "cycles: %5")
                          .arg(perCycle, 0, 'f', 0)
                          .arg(MeasuredCycles)
                          .arg(WarmUpCycles)
                          .arg(CyclesPerStep)
                          .arg(steps.join(QLatin1Char(' ')));
        results.append(result);
    }
    return results;
}

} // namespace bench
