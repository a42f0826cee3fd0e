// How a start-up child process of the benchmark reports: when its main window first paints,
// it prints the monotonic clock and its resident memory, then quits.
#pragma once

#include <QtGlobal>

class QWidget;

namespace bench {

// Prints "painted <monotonic ms> <resident kB>" on standard output when `window` (or a
// widget on it) first paints, and quits the application.
void reportFirstPaint(QWidget& window);

// The process's resident memory now and at its peak, in kilobytes (0 when unknown).
qint64 residentKilobytes();
qint64 peakResidentKilobytes();

} // namespace bench
