// Which windows are tool windows (no topic toolbar actions), told by their names alone.
#pragma once

#include <QString>

// Whether a window of this name is a calculator ("TB_" names).
bool IsCalculatorName(const QString& name);

// Whether a window of this name is a tool window: a calculator, the chart window or one of
// the editors or the workbench (names compared exactly, case included).
bool IsToolWindowName(const QString& name);
