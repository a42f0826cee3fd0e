/*
 * Supplies the sweeps with their test rows and opens the calculators they try. Rows are numbered
 * over the whole list before the shard is applied, so that processes given the same list and
 * different shard indexes split it without overlap. Two environment variables steer a run: one
 * picks the shard, the other seeds the sampling. For a calculator, the count of calculations gives
 * the options to pass when opening it, and its visible value buttons can then be read from the
 * window returned.
 */
#include "tests/tools/sweep_rows.h"

#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/tree_view.h"
#include "platform/values/vb_error.h"
#include "toolbox/calculator_window.h"
#include "tools/probe/control_actions.h"
#include "tools/probe/window_session.h"

#include <QTest>
#include <algorithm>
#include <numeric>
#include <random>
#include <utility>

namespace sweep {

// Built as text, so no rounding enters: 2 gives "100", -1 gives "0.1" and -3 gives "0.001".
QString powerOfTen(int exponent) {
    if (exponent >= 0)
        return QStringLiteral("1") + QString(exponent, QLatin1Char('0'));
    return QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + QStringLiteral("1");
}

// The variable reads INDEX/COUNT with the index counted from 0: "1/3" takes rows 1, 4, 7. Unset or
// malformed, it lets every row run.
bool inThisShard(int row) {
    const QStringList shard = qEnvironmentVariable("KORVANE_TEST_SHARD").split(QLatin1Char('/'));
    bool indexRead = false;
    bool countRead = false;
    const int index = shard.value(0).toInt(&indexRead);
    const int count = shard.value(1).toInt(&countRead);
    if (shard.size() != 2 || !indexRead || !countRead || count < 1)
        return true;
    return row % count == index;
}

quint32 sampleSeed() {
    bool read = false;
    const quint32 seed = qEnvironmentVariable("KORVANE_SWEEP_SEED").toUInt(&read);
    // A fixed fallback keeps unseeded runs repeatable.
    return read ? seed : 1;
}

// Positions count from 1, and several may lead to one window. The map's key order keeps row
// numbers the same from run to run.
QMap<QString, QList<int>> builtWindowPositions(probe::WindowSession& session) {
    QMap<QString, QList<int>> positionsOf;
    const int nodes = session.contents().TreeView1().NodeCount();
    for (int position = 1; position <= nodes; ++position) {
        const auto target = contents::dispatchPosition(position);
        if (target && session.registry().isRegistered(target->window.toString()))
            positionsOf[target->window.toString()].append(position);
    }
    return positionsOf;
}

void addWindowRows(const QMap<QString, QList<int>>& positionsOf) {
    QTest::addColumn<QList<int>>("positions");
    int row = 0;
    // The row number advances for skipped windows too; otherwise the shards would not fit
    // together.
    for (auto window = positionsOf.cbegin(); window != positionsOf.cend(); ++window, ++row) {
        if (inThisShard(row))
            QTest::newRow(qPrintable(window.key())) << window.value();
    }
}

void addNameRows(const QStringList& names) {
    QTest::addColumn<QString>("name");
    for (int row = 0; row < names.size(); ++row) {
        if (inThisShard(row))
            QTest::newRow(qPrintable(names[row])) << names[row];
    }
}

CalculatorWindow* openCalculator(probe::WindowSession& session, const QString& name, int option,
                                 QString& error) {
    session.registry().unload(name);
    auto* window = dynamic_cast<CalculatorWindow*>(session.openWindow(name, {}, error));
    if (window == nullptr) {
        // An error from the opening itself is kept; the cast also fails on a window of another
        // kind.
        error = error.isEmpty() ? name + QStringLiteral(" is no calculator") : error;
        return nullptr;
    }
    // A calculator with a list ignores the option and takes the last item.
    const bool chosen = window->settings().list
                            ? probe::selectItem(*window, {QStringLiteral("Combo1"), {}},
                                                window->Combo1->ListCount() - 1, error)
                            : probe::clickOptionButton(*window, option, error);
    // Boxes shown so far are dropped, even when the choice failed.
    session.takeShownBoxes();
    return chosen ? window : nullptr;
}

int calculationCount(const CalculatorWindow& window) {
    return window.settings().list ? 1 : window.SelectOption.Count();
}

QList<int> shownValueButtons(CalculatorWindow& window) {
    QList<int> shown;
    for (int i = 0; i < window.SelectButton.Count(); ++i) {
        // An index that raises an error is passed over and the rest are still tried.
        vb::skipOnError([&] {
            // Asked relative to the window, so the answer holds even while the window itself is
            // hidden.
            if (window.SelectButton[i].isVisibleTo(&window))
                shown.append(i);
        });
    }
    return shown;
}

namespace {

QtMessageHandler testLibraryHandler = nullptr;

void withoutRaiseWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtWarningMsg && (message.contains(QLatin1String("does not support raise()")) ||
                                 message.contains(QLatin1String("does not support grabbing"))))
        return;
    if (testLibraryHandler != nullptr)
        testLibraryHandler(type, context, message);
}

} // namespace

void muteRaiseWarnings() {
    QtMessageHandler previous = qInstallMessageHandler(withoutRaiseWarnings);
    // On a second call the previous handler is this filter itself; storing it would make it call
    // itself without end.
    if (previous != withoutRaiseWarnings)
        testLibraryHandler = previous;
}

} // namespace sweep
