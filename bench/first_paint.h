// How a start-up child process of the benchmark reports: when its main window first paints,
// it prints the monotonic clock and its resident memory, then ends.
#pragma once

#include <QtGlobal>

class QWidget;

namespace bench {

// Prints "painted <monotonic ms> <resident kB>" on standard output when `window` (or a
// widget on it) first paints, and ends the process at once.
void reportFirstPaint(QWidget& window);

// The steady clock in milliseconds, one clock for every process of the machine.
double monotonicMilliseconds();

// The process's resident memory now and at its peak, in kilobytes (0 when unknown).
qint64 residentKilobytes();
qint64 peakResidentKilobytes();

} // namespace bench
