// Timing the graph editor's drawing in an offscreen session.
#include "bench/graph_editor_section.h"

#include "editors/GraphEditor.h"
#include "tools/probe/window_session.h"

#include <QElapsedTimer>
#include <algorithm>
#include <limits>

namespace bench {

namespace {

// A drawing the user waits for after a click: well under a second.
constexpr double TenthRangeTargetMs = 250;

} // namespace

// Opens the editor once in its own session and times RedrawGraph on that same window, so the cost
// of opening it is not in the figure. A window that does not open gives a single result with
// agrees false and the error in its note.
QList<Result> runGraphEditorSection(const Options& options) {
    probe::WindowSession session;
    QString error;
    auto* editor = qobject_cast<GraphEditor*>(
        session.openWindow(GraphEditor::formName(), std::nullopt, error));
    if (editor == nullptr)
        return {Result{QStringLiteral("graph editor x/10"),
                       0,
                       std::nullopt,
                       {},
                       false,
                       QStringLiteral("not opened: ") + error}};
    // Ticked before the timer starts, so the loop measures redraws at the finer range only.
    editor->Check1->SetValue(vb::CheckBox::Checked);
    // Starting at the largest double lets the first run replace it whatever its time.
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < std::max(1, options.repetitions); ++run) {
        QElapsedTimer timer;
        timer.start();
        editor->RedrawGraph();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    const int rows = editor->MSChart1->RowCount();
    // A fast drawing of the wrong size does not count: 2000 rows in 100 ms passes, 1999 rows in
    // 100 ms does not.
    const bool onTarget = best < TenthRangeTargetMs && rows == 2000;
    return {Result{QStringLiteral("graph editor x/10"),
                   best,
                   std::nullopt,
                   {},
                   onTarget,
                   QStringLiteral("%1 rows of 3 series, default expressions (goal: %2 ms)%3")
                       .arg(rows)
                       .arg(TenthRangeTargetMs)
                       .arg(onTarget ? QString() : QStringLiteral("; OVER TARGET"))}};
}

} // namespace bench
