// Timing topic windows' redraws and value entry, and their memory, in an offscreen session.
#include "bench/window_sections.h"

#include "bench/first_paint.h"
#include "common/framework/public_methods.h"
#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/tree_view.h"
#include "tools/ui_driver/value_entry_driver.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QElapsedTimer>
#include <QSet>
#include <algorithm>

namespace bench {

namespace {

constexpr double RedrawMedianTargetMs = 4;
constexpr double RedrawWorstTargetMs = 16;

// The sub-topic positions whose windows are built, in contents order.
QList<int> builtPositions(probe::WindowSession& session) {
    QList<int> positions;
    const int nodes = session.contents().TreeView1().NodeCount();
    for (int position = 1; position <= nodes; ++position) {
        const auto target = contents::dispatchPosition(position);
        if (target && session.registry().isRegistered(target->window.toString()))
            positions.append(position);
    }
    return positions;
}

QString caseName(const vb::Form& window, int position) {
    const auto target = contents::dispatchPosition(position);
    return QStringLiteral("%1 %2").arg(window.Name()).arg(target ? target->subTopic : -1);
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

Result noWindows(const QString& name) {
    return Result{name, 0, std::nullopt, {}, false, QStringLiteral("no topic window is built")};
}

} // namespace

QList<Result> runRedrawSection(const Options& options) {
    probe::WindowSession session;
    const QList<int> positions = builtPositions(session);
    if (positions.isEmpty())
        return {noWindows(QStringLiteral("redraw"))};
    const int runs = std::max(9, options.repetitions);
    QList<Result> results;
    for (const int position : positions) {
        QString error;
        vb::Form* window = session.openPosition(position, error);
        auto* methods = dynamic_cast<PublicMethods*>(window);
        if (methods == nullptr) {
            results.append(
                {QStringLiteral("position %1").arg(position), 0, std::nullopt, {}, false, error});
            continue;
        }
        QList<double> times;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            methods->results();
            times.append(elapsedMs(timer));
        }
        const double middle = median(times);
        const double worst = *std::max_element(times.begin(), times.end());
        const bool onTarget = middle < RedrawMedianTargetMs && worst < RedrawWorstTargetMs;
        results.append({caseName(*window, position),
                        middle,
                        std::nullopt,
                        {},
                        onTarget,
                        QStringLiteral("worst %1 ms of %2%3")
                            .arg(worst, 0, 'f', 2)
                            .arg(runs)
                            .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))});
    }
    return results;
}

QList<Result> runEntrySection(const Options& options) {
    probe::WindowSession session;
    const QList<int> positions = builtPositions(session);
    if (positions.isEmpty())
        return {noWindows(QStringLiteral("entry"))};
    const int runs = std::max(5, options.repetitions);
    QSet<QString> measured;
    QList<Result> results;
    for (const int position : positions) {
        const auto target = contents::dispatchPosition(position);
        if (measured.contains(target->window.toString()))
            continue;
        QString error;
        vb::Form* window = session.openPosition(position, error);
        if (window == nullptr)
            continue;
        const probe::WindowSnapshot snapshot = probe::takeSnapshot(*window, position);
        if (snapshot.values.isEmpty())
            continue;
        const int field = snapshot.values.first().index;
        QList<double> times;
        for (int run = 0; run < runs; ++run) {
            if (ui_driver::clickValueButton(*window, field) == nullptr)
                break;
            ui_driver::typeKeys(QStringLiteral("2"));
            QElapsedTimer timer;
            timer.start();
            ui_driver::confirm(); // OK, the commit, the field's change and the redraw
            times.append(elapsedMs(timer));
        }
        if (times.isEmpty())
            continue;
        measured.insert(target->window.toString());
        results.append({caseName(*window, position) + QStringLiteral(" field %1").arg(field),
                        median(times),
                        std::nullopt,
                        {},
                        true,
                        QStringLiteral("worst %1 ms of %2")
                            .arg(*std::max_element(times.begin(), times.end()), 0, 'f', 2)
                            .arg(times.size())});
    }
    return results;
}

QList<Result> runOpenWindowsSection(const Options&) {
    probe::WindowSession session;
    const QList<int> positions = builtPositions(session);
    if (positions.isEmpty())
        return {noWindows(QStringLiteral("peak MB"))};
    QElapsedTimer timer;
    timer.start();
    QSet<QString> windows;
    for (const int position : positions) {
        QString error;
        if (vb::Form* window = session.openPosition(position, error))
            windows.insert(window->Name());
    }
    const double opening = elapsedMs(timer);
    const double peak = double(peakResidentKilobytes()) / 1024.0;
    return {Result{QStringLiteral("peak MB"),
                   opening,
                   std::nullopt,
                   {},
                   true,
                   QStringLiteral("%1 MB peak resident after opening %2 sub-topics of %3 "
                                  "windows (the time is the opening of them all)")
                       .arg(peak, 0, 'f', 1)
                       .arg(positions.size())
                       .arg(windows.size())}};
}

} // namespace bench
