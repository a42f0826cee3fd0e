// The rows of the sweeps over every built window: which windows and calculators there are, and
// which of them this run takes when the sweep is split into shards that run side by side.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace probe {
class WindowSession;
}

namespace sweep {

// Whether row `row` of a table belongs to this run: KORVANE_TEST_SHARD=i/n takes every n-th
// row from the i-th; without it, or with a value that does not read as i/n, every row.
bool inThisShard(int row);

// The sub-topic positions of each topic window the session can open, by window name.
QMap<QString, QList<int>> builtWindowPositions(probe::WindowSession& session);

// A "positions" column, and a row named after each window in this shard with its positions.
void addWindowRows(const QMap<QString, QList<int>>& positionsOf);

// A "name" column, and a row for each name in this shard.
void addNameRows(const QStringList& names);

} // namespace sweep
