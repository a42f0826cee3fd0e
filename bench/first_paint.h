// How a start-up child process of the benchmark reports: when its main window first shows
// and when every window it has shown by then has shown, it prints the monotonic clock at
// both and its peak resident memory, then ends.
#pragma once

#include <QtGlobal>

class QWidget;

namespace bench {

// Prints "painted <first ms> <all ms> <peak resident kB> <width>x<height>" on standard output
// once `window` and every other window shown have painted and the display has them, and ends
// the process; the size is `window`'s at its first paint.
void reportFirstPaint(QWidget& window);

// The steady clock in milliseconds, one clock for every process of the machine.
double monotonicMilliseconds();

// The process's resident memory now and at its peak, in kilobytes (0 when unknown).
qint64 residentKilobytes();
qint64 peakResidentKilobytes();

} // namespace bench
