// Timing topic windows' redraws and value entry, and their memory, in an offscreen session.
#include "bench/window_sections.h"

#include "bench/first_paint.h"
#include "bench/window_memory.h"
#include "common/framework/public_methods.h"
#include "common/shared_state.h"
#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "contents/topic_ranges.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/tree_view.h"
#include "shell/calc_form.h"
#include "shell/input_form.h"
#include "shell/mdi_form1.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"
#include "tools/ui_driver/pending_events.h"
#include "tools/ui_driver/value_entry_driver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QMdiSubWindow>
#include <QSet>
#include <algorithm>
#include <ctime>
#include <optional>

namespace bench {

namespace {

// A visible update (the results and the repaint that shows them) of every sub-topic, as a
// median, and its results alone.
constexpr double UpdateMedianTargetMs = 4;
constexpr double ResultsMedianTargetMs = 2;
// A sub-topic's set-up (Proc_1, which also draws it), with every topic window loaded.
constexpr double SetUpMedianTargetMs = 2;
// The single slowest visible update of every run timed, not a median: one frame at 60 Hz.
constexpr double WorstUpdateTargetMs = 16;
// The whole program's windows: every sub-topic set up and drawn within this on one core, and
// the peak memory with every window open within this.
constexpr double AllWindowsTargetMs = 3000;
constexpr double AllWindowsTargetMegabytes = 90;
constexpr int SlowestShown = 5;
// A value entered: from OK in the value-entry dialog to the redrawn picture.
constexpr double EntryTargetMs = 16;

// The sizes a topic window is updated at: as it opens, and maximized in a full-HD frame.
struct UpdateSize {
    const char* name;
    std::optional<QSize> frame;
};
const UpdateSize kUpdateSizes[] = {{"standard", std::nullopt}, {"full HD", QSize(1920, 1080)}};

QString caseName(const QString& window, int position) {
    const auto target = contents::dispatchPosition(position);
    return QStringLiteral("%1 %2").arg(window).arg(target ? target->subTopic : -1);
}

QString caseName(const vb::Form& window, int position) {
    return caseName(window.Name(), position);
}

// The sub-topic positions whose windows are built, in contents order; with `onlyCase`, the
// sub-topic of that name ("Machines 10") or every sub-topic of that window ("Machines").
QList<int> builtPositions(probe::WindowSession& session, const QString& onlyCase = {}) {
    QList<int> positions;
    const int nodes = session.contents().TreeView1().NodeCount();
    for (int position = 1; position <= nodes; ++position) {
        const auto target = contents::dispatchPosition(position);
        if (!target || !session.registry().isRegistered(target->window.toString()))
            continue;
        const QString window = target->window.toString();
        if (onlyCase.isEmpty() || onlyCase == window || onlyCase == caseName(window, position))
            positions.append(position);
    }
    return positions;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The processor time of this thread: what a paint or a calculation costs, whatever else the
// machine is busy with (the window sections draw offscreen or on a local display, in this
// thread, without waiting).
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

Result noWindows(const QString& name) {
    return Result{name, 0, std::nullopt, {}, false, QStringLiteral("no topic window is built")};
}

} // namespace

namespace {

// What the user sees of a window: its frame in the main window's area, or itself.
QWidget& shownWidget(vb::Form& window) {
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        return *subWindow;
    return window;
}

struct UpdateTimes {
    QString name;
    double update = 0;  // median of results and repaint
    double results = 0; // median of results alone
    // Median of results and repaint after the first value was entered anew, so that the
    // picture shows a changed drawing; empty for a sub-topic without a value to enter.
    std::optional<double> changed;
    double setUp = 0; // median of the sub-topic's set-up, every topic window loaded
    double worst = 0; // the slowest single visible update, with or without a value entered
};

double slowest(const QList<double>& times) {
    return times.isEmpty() ? 0 : *std::max_element(times.cbegin(), times.cend());
}

// A median and the slowest of one kind of visible update.
struct UpdateSpread {
    double median = 0;
    double slowest = 0;
};

// The set-up of every sub-topic measured, once every topic window has been loaded: the
// window is made current with the sub-topic chosen, as the contents does, and Proc_1 timed.
void timeSetUps(probe::WindowSession& session, const QList<int>& positions,
                QList<UpdateTimes>& measured, int runs) {
    for (qsizetype k = 0; k < positions.size() && k < measured.size(); ++k) {
        const auto target = contents::dispatchPosition(positions[k]);
        vb::Form* window = session.registry().loaded(target->window.toString());
        auto* methods = dynamic_cast<PublicMethods*>(window);
        if (methods == nullptr)
            continue;
        QList<double> times;
        for (int run = 0; run < runs; ++run) {
            SubTopic[target->formNumber] = target->subTopic;
            CurrentForm = window;
            const double start = threadCpuMs();
            methods->Proc_1();
            times.append(threadCpuMs() - start);
            ui_driver::runPendingEvents();
        }
        measured[k].setUp = median(times);
    }
}

// A visible update after the user entered a value: the first value field takes 2 and 3 in
// turn (untimed, through the value-entry dialog), then the results and the repaint that shows
// them are timed. A window that refuses the value draws what it drew before.
std::optional<UpdateSpread> updateAfterValueChange(probe::WindowSession& session, vb::Form& window,
                                                   PublicMethods& methods, QWidget& shown,
                                                   int runs) {
    const probe::WindowSnapshot snapshot = probe::takeSnapshot(window, 0);
    if (snapshot.values.isEmpty())
        return std::nullopt;
    const int field = snapshot.values.first().index;
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QString error;
        if (!session.enterValue(
                window, field, run % 2 == 0 ? QStringLiteral("2") : QStringLiteral("3"), {}, error))
            return std::nullopt;
        const double start = threadCpuMs();
        methods.results();
        shown.repaint();
        times.append(threadCpuMs() - start);
    }
    return UpdateSpread{median(times), slowest(times)};
}

// The slowest of `times` by `field`, as rows.
QList<Result> slowestRows(QList<UpdateTimes> times, double UpdateTimes::*field, const QString& what,
                          const QString& size, double target) {
    if (times.isEmpty())
        return {};
    std::stable_sort(
        times.begin(), times.end(),
        [field](const UpdateTimes& a, const UpdateTimes& b) { return a.*field > b.*field; });
    QList<Result> rows;
    const qsizetype over = std::count_if(
        times.cbegin(), times.cend(), [&](const UpdateTimes& one) { return one.*field >= target; });
    QList<double> all;
    for (const UpdateTimes& one : times)
        all.append(one.*field);
    rows.append({QStringLiteral("%1 %2").arg(what, size),
                 median(all),
                 std::nullopt,
                 {},
                 over == 0,
                 QStringLiteral("processor ms, median of the %1 sub-topics' medians; %2 at or "
                                "over the goal of %3 ms%4")
                     .arg(times.size())
                     .arg(over)
                     .arg(target)
                     .arg(over == 0 ? QString() : QStringLiteral("; OVER TARGET"))});
    // Every sub-topic that misses the goal is named, and at least the slowest few.
    const int shown = std::min<int>(std::max<int>(SlowestShown, int(over)), int(times.size()));
    for (int rank = 0; rank < shown; ++rank) {
        const double value = times[rank].*field;
        rows.append({QStringLiteral("  %1").arg(times[rank].name),
                     value,
                     std::nullopt,
                     {},
                     value < target,
                     QStringLiteral("slowest %1 of %2 at %3").arg(rank + 1).arg(what, size)});
    }
    return rows;
}

// The one slowest visible update at a size, against a frame's time, and the windowing system
// it was drawn on: the medians above hide a single slow one.
Result worstUpdateRow(const QList<UpdateTimes>& times, const QString& size) {
    const auto worst = std::max_element(
        times.cbegin(), times.cend(),
        [](const UpdateTimes& a, const UpdateTimes& b) { return a.worst < b.worst; });
    const bool onTarget = worst->worst < WorstUpdateTargetMs;
    return {QStringLiteral("worst update %1").arg(size),
            worst->worst,
            std::nullopt,
            {},
            onTarget,
            QStringLiteral("processor ms, the slowest single update (results and repaint) of "
                           "every one timed, on %1: %2; goal under %3 ms%4")
                .arg(QGuiApplication::platformName(), worst->name)
                .arg(WorstUpdateTargetMs)
                .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))};
}

} // namespace

QList<Result> runRedrawSection(const Options& options) {
    const int runs = std::max(9, options.repetitions);
    QList<Result> results;
    for (const UpdateSize& size : kUpdateSizes) {
        probe::WindowSession session;
        const QList<int> positions = builtPositions(session, options.onlyCase);
        if (positions.isEmpty())
            return {noWindows(QStringLiteral("redraw"))};
        if (size.frame) {
            session.frame().showNormal();
            session.frame().resize(*size.frame);
        }
        QList<UpdateTimes> measured;
        QList<int> measuredPositions;
        for (const int position : positions) {
            QString error;
            vb::Form* window = session.openPosition(position, error);
            auto* methods = dynamic_cast<PublicMethods*>(window);
            if (methods == nullptr) {
                results.append({QStringLiteral("position %1").arg(position),
                                0,
                                std::nullopt,
                                {},
                                false,
                                error});
                continue;
            }
            measuredPositions.append(position);
            QWidget& shown = shownWidget(*window);
            if (size.frame)
                shown.showMaximized();
            ui_driver::runPendingEvents();
            QList<double> updateTimes;
            QList<double> resultsTimes;
            for (int run = 0; run < runs; ++run) {
                const double start = threadCpuMs();
                methods->results();
                resultsTimes.append(threadCpuMs() - start);
                shown.repaint();
                updateTimes.append(threadCpuMs() - start);
            }
            const std::optional<UpdateSpread> changed =
                updateAfterValueChange(session, *window, *methods, shown, runs);
            if (size.frame)
                shown.showNormal();
            measured.append(
                {.name = caseName(*window, position),
                 .update = median(updateTimes),
                 .results = median(resultsTimes),
                 .changed = changed ? std::optional(changed->median) : std::nullopt,
                 .worst = std::max(slowest(updateTimes), changed ? changed->slowest : 0.0)});
        }
        timeSetUps(session, measuredPositions, measured, runs);
        QList<UpdateTimes> changedUpdates;
        for (const UpdateTimes& one : measured) {
            if (one.changed)
                changedUpdates.append({.name = one.name,
                                       .update = *one.changed,
                                       .changed = one.changed,
                                       .setUp = one.setUp});
        }
        const QString sizeName = QString::fromLatin1(size.name);
        results += slowestRows(measured, &UpdateTimes::update, QStringLiteral("update"), sizeName,
                               UpdateMedianTargetMs);
        results += slowestRows(measured, &UpdateTimes::results, QStringLiteral("results()"),
                               sizeName, ResultsMedianTargetMs);
        results += slowestRows(measured, &UpdateTimes::setUp, QStringLiteral("set-up"), sizeName,
                               SetUpMedianTargetMs);
        results +=
            slowestRows(changedUpdates, &UpdateTimes::update, QStringLiteral("value-change update"),
                        sizeName, UpdateMedianTargetMs);
        if (!measured.isEmpty())
            results.append(worstUpdateRow(measured, sizeName));
    }
    return results;
}

namespace {

// One value field's entries: the time from OK to the redrawn picture, as the user waits for
// it, and the processor time this thread spent on it.
struct FieldEntry {
    QString name;
    double wallMs = 0;
    double processorMs = 0;
};

// Enters 2 and 3 in turn into the field through the value-entry dialog (so that every entry
// changes the value and redraws), timing each from OK. Empty when the dialog does not open
// or does not close on OK.
std::optional<FieldEntry> timeFieldEntry(vb::Form& window, int field, int runs) {
    QList<double> wall;
    QList<double> processor;
    for (int run = 0; run < runs; ++run) {
        if (ui_driver::clickValueButton(window, field) == nullptr)
            break;
        ui_driver::typeKeys(run % 2 == 0 ? QStringLiteral("2") : QStringLiteral("3"));
        QElapsedTimer timer;
        timer.start();
        const double start = threadCpuMs();
        ui_driver::confirm(); // OK, the commit, the field's change and the redraw
        processor.append(threadCpuMs() - start);
        wall.append(elapsedMs(timer));
        if (ui_driver::openInputForm() != nullptr) {
            ui_driver::cancel(); // a value the dialog would not take
            return std::nullopt;
        }
    }
    if (wall.isEmpty())
        return std::nullopt;
    return FieldEntry{{}, median(wall), median(processor)};
}

Result windowEntryRow(const QString& window, const QList<FieldEntry>& fields) {
    const auto slowest = std::max_element(
        fields.cbegin(), fields.cend(),
        [](const FieldEntry& a, const FieldEntry& b) { return a.wallMs < b.wallMs; });
    const qsizetype over = std::count_if(fields.cbegin(), fields.cend(), [](const FieldEntry& one) {
        return one.wallMs >= EntryTargetMs;
    });
    QList<double> all;
    for (const FieldEntry& one : fields)
        all.append(one.wallMs);
    return {window,
            slowest->wallMs,
            std::nullopt,
            {},
            over == 0,
            QStringLiteral("slowest field %1 (processor %2 ms); median of the %3 fields %4 ms; "
                           "%5 at or over %6 ms%7")
                .arg(slowest->name)
                .arg(slowest->processorMs, 0, 'f', 2)
                .arg(fields.size())
                .arg(median(all), 0, 'f', 2)
                .arg(over)
                .arg(EntryTargetMs)
                .arg(over == 0 ? QString() : QStringLiteral("; OVER TARGET"))};
}

// Which of the opened windows the section timed: every window with a value field has a row;
// the others are named, so that a window left out by a failing dialog shows as one.
Result coverageRow(const QStringList& opened, const QStringList& timed,
                   const QStringList& failures) {
    QStringList untimed;
    for (const QString& window : opened) {
        if (!timed.contains(window))
            untimed.append(window);
    }
    return {
        QStringLiteral("windows timed"),
        0,
        std::nullopt,
        {},
        failures.isEmpty(),
        QStringLiteral("%1 of the %2 topic windows opened have a value field that took an "
                       "entry; without one: %3%4")
            .arg(timed.size())
            .arg(opened.size())
            .arg(untimed.isEmpty() ? QStringLiteral("none") : untimed.join(QStringLiteral(", ")))
            .arg(failures.isEmpty()
                     ? QString()
                     : QStringLiteral("; failed to open: ") + failures.join(QStringLiteral("; ")))};
}

} // namespace

QList<Result> runEntrySection(const Options& options) {
    probe::WindowSession session;
    const QList<int> positions = builtPositions(session, options.onlyCase);
    if (positions.isEmpty())
        return {noWindows(QStringLiteral("entry"))};
    const int runs = std::max(3, options.repetitions);
    // Every value field of every sub-topic, gathered by window in contents order.
    QStringList windowOrder;
    QMap<QString, QList<FieldEntry>> byWindow;
    QStringList openedWindows;
    QStringList failures;
    for (const int position : positions) {
        QString error;
        vb::Form* window = session.openPosition(position, error);
        if (window == nullptr) {
            failures.append(error);
            continue;
        }
        if (!openedWindows.contains(window->Name()))
            openedWindows.append(window->Name());
        const probe::WindowSnapshot snapshot = probe::takeSnapshot(*window, position);
        for (const probe::ValueField& value : snapshot.values) {
            std::optional<FieldEntry> entry = timeFieldEntry(*window, value.index, runs);
            if (!entry)
                continue;
            entry->name =
                caseName(*window, position) + QStringLiteral(" field %1").arg(value.index);
            if (!byWindow.contains(window->Name()))
                windowOrder.append(window->Name());
            byWindow[window->Name()].append(*entry);
        }
        session.takeShownBoxes();
    }
    if (openedWindows.isEmpty())
        return {noWindows(QStringLiteral("entry"))};
    if (windowOrder.isEmpty())
        return {coverageRow(openedWindows, windowOrder, failures)};
    QList<Result> results;
    QList<FieldEntry> everyField;
    for (const QString& window : windowOrder) {
        results.append(windowEntryRow(window, byWindow[window]));
        everyField += byWindow[window];
    }
    Result all = windowEntryRow(QStringLiteral("every field"), everyField);
    results.prepend(all);
    results.insert(1, coverageRow(openedWindows, windowOrder, failures));
    return results;
}

namespace {

// The calculations panel copies the calculations of the topic window in front, so it opens
// only from a topic window's calculations button, as the user opens it.
vb::Form* openCalculationsPanel(probe::WindowSession& session, const QList<int>& positions,
                                QString& error) {
    constexpr int CalculationsButton = 4;
    for (const int position : positions) {
        if (session.openPosition(position, error) != nullptr &&
            session.clickToolbarButton(CalculationsButton, error))
            return session.registry().loaded(CalcForm::formName());
    }
    error = QStringLiteral("no topic window shows the calculations button");
    return nullptr;
}

// Every sub-topic chosen again as the contents chooses it, once its window is loaded: set up
// and drawn, as a learner going through the whole program sees them.
Result everySubTopicShown(probe::WindowSession& session, const QList<int>& positions) {
    double total = 0;
    double processorTotal = 0;
    QStringList failures;
    for (const int position : positions) {
        QString error;
        QElapsedTimer timer;
        timer.start();
        const double processorStart = threadCpuMs();
        if (session.openPosition(position, error) == nullptr)
            failures.append(error);
        total += elapsedMs(timer);
        processorTotal += threadCpuMs() - processorStart;
    }
    const bool onTarget = total < AllWindowsTargetMs && failures.isEmpty();
    return {QStringLiteral("every sub-topic"),
            total,
            std::nullopt,
            {},
            onTarget,
            QStringLiteral("%1 sub-topics set up and drawn on %2 (%3 ms of it this thread's "
                           "processor time); goal under %4 ms%5%6")
                .arg(positions.size())
                .arg(QGuiApplication::platformName())
                .arg(processorTotal, 0, 'f', 0)
                .arg(AllWindowsTargetMs)
                .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))
                .arg(failures.isEmpty()
                         ? QString()
                         : QStringLiteral("; failed: ") + failures.join(QStringLiteral("; ")))};
}

} // namespace

QList<Result> runOpenWindowsSection(const Options&) {
    probe::WindowSession session;
    struct Opened {
        QString name;
        double milliseconds;
        double processorMs; // this thread's share: what a busy machine's other work leaves out
    };
    QList<Opened> opened;
    QSet<QString> windows;
    QStringList failures;
    MemoryByWindow memory;
    // The sub-topics of the windows the contents opens, in contents order, as the sweep takes
    // them.
    const QList<int> positions = builtPositions(session);
    for (const int position : positions) {
        QString error;
        QElapsedTimer timer;
        timer.start();
        const double processorStart = threadCpuMs();
        memory.before();
        vb::Form* window = session.openPosition(position, error);
        const double time = elapsedMs(timer);
        const double processor = threadCpuMs() - processorStart;
        if (window == nullptr) {
            failures.append(error);
            continue;
        }
        memory.after(window->Name());
        windows.insert(window->Name());
        opened.append({caseName(*window, position), time, processor});
    }
    // Then every other window, opened by name. The value-entry dialog opens only from a value
    // button, which the entry section times.
    for (const QString& name : session.registry().names()) {
        if (windows.contains(name) || name == InputForm::formName())
            continue;
        if (contents::topicRangeOfWindow(name) != nullptr)
            continue; // a topic window whose contents positions are all headings
        QString error;
        QElapsedTimer timer;
        timer.start();
        const double processorStart = threadCpuMs();
        memory.before();
        vb::Form* window = name == CalcForm::formName()
                               ? openCalculationsPanel(session, positions, error)
                               : session.openWindow(name, std::nullopt, error);
        const double time = elapsedMs(timer);
        const double processor = threadCpuMs() - processorStart;
        if (window == nullptr) {
            failures.append(error);
            continue;
        }
        memory.after(name);
        windows.insert(name);
        opened.append({name, time, processor});
    }
    if (opened.isEmpty())
        return {noWindows(QStringLiteral("all windows"))};
    const Result everySubTopic = everySubTopicShown(session, positions);
    double total = 0;
    double processorTotal = 0;
    for (const Opened& one : opened) {
        total += one.milliseconds;
        processorTotal += one.processorMs;
    }
    const double peak = double(peakResidentKilobytes()) / 1024.0;
    const bool onTarget = peak < AllWindowsTargetMegabytes && failures.isEmpty();
    QList<Result> results{
        Result{QStringLiteral("all windows"),
               total,
               std::nullopt,
               {},
               onTarget,
               QStringLiteral("%1 openings of %2 windows (%7 ms of it this thread's processor "
                              "time), %3 MiB peak resident (goal: %4 MiB)%5%6")
                   .arg(opened.size())
                   .arg(windows.size())
                   .arg(peak, 0, 'f', 1)
                   .arg(AllWindowsTargetMegabytes)
                   .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))
                   .arg(failures.isEmpty()
                            ? QString()
                            : QStringLiteral("; failed: ") + failures.join(QStringLiteral("; ")))
                   .arg(processorTotal, 0, 'f', 0)},
        everySubTopic,
        Result{QStringLiteral("peak MiB"),
               total,
               std::nullopt,
               {},
               peak < AllWindowsTargetMegabytes,
               QStringLiteral("%1 MiB peak resident after opening every window (the time is "
                              "the opening of them all)")
                   .arg(peak, 0, 'f', 1)}};
    std::stable_sort(opened.begin(), opened.end(), [](const Opened& a, const Opened& b) {
        return a.milliseconds > b.milliseconds;
    });
    for (int rank = 0; rank < std::min<int>(SlowestShown, int(opened.size())); ++rank) {
        const Opened& one = opened[rank];
        results.append(
            {QStringLiteral("slowest %1: %2").arg(rank + 1).arg(one.name),
             one.milliseconds,
             std::nullopt,
             {},
             true,
             QStringLiteral("%1% of the total").arg(100.0 * one.milliseconds / total, 0, 'f', 1)});
    }
    results += memory.largest(SlowestShown);
    return results;
}

} // namespace bench
