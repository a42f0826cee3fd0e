#include "tests/tools/sweep_rows.h"

#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/tree_view.h"
#include "tools/probe/window_session.h"

#include <QTest>

namespace sweep {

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

} // namespace sweep
