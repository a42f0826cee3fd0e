// The rows of the sweeps over every built window: which windows and calculators there are, and
// which of them this run takes when the sweep is split into shards that run side by side.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class CalculatorWindow;

namespace probe {
class WindowSession;
}

namespace sweep {

// Whether row `row` of a table belongs to this run: KORVANE_TEST_SHARD=i/n takes every n-th
// row from the i-th; without it, or with a value that does not read as i/n, every row.
bool inThisShard(int row);

// The seed of the sweeps' seeded value sets: KORVANE_SWEEP_SEED, or 1 when it is unset or not
// a number.
quint32 sampleSeed();

// The sub-topic positions of each topic window the session can open, by window name.
QMap<QString, QList<int>> builtWindowPositions(probe::WindowSession& session);

// A "positions" column, and a row named after each window in this shard with its positions.
void addWindowRows(const QMap<QString, QList<int>>& positionsOf);

// A "name" column, and a row for each name in this shard.
void addNameRows(const QStringList& names);

// Opens the calculator afresh (its values at their defaults) with calculation `option`
// chosen, or its last list member for a list calculator. nullptr, with the reason, when it
// cannot. The boxes the opening shows are taken.
CalculatorWindow* openCalculator(probe::WindowSession& session, const QString& name, int option,
                                 QString& error);
// How many calculations the calculator offers: its option buttons, or 1 for a list.
int calculationCount(const CalculatorWindow& window);
// The shown value buttons of a calculator, by index.
QList<int> shownValueButtons(CalculatorWindow& window);

// 10 to the power `exponent` written out in full digits ("1000", "0.001"), as a user at the
// keypad enters it: most value fields refuse "E".
QString powerOfTen(int exponent);

// Leaves out the offscreen platform's warnings that it cannot raise a window or grab the
// keyboard, which the windows a sweep opens give by the hundred: the test's own lines (the
// faults it lists) would otherwise be cut off by the test library's limit on messages.
void muteRaiseWarnings();

} // namespace sweep
