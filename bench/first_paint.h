// How a start-up child process of the benchmark reports: when its main window first shows
// and when every window it has shown by then has shown, it prints the monotonic clock at
// both and its peak resident memory, then ends.
#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace bench {

// Whether a paint of this widget shows content that arrives after the window is shown (a
// page loaded by a browser): all windows count as painted only once such a paint was seen.
using LoadedContentPaint = std::function<bool(const QWidget& painted)>;

// Prints "painted <first ms> <all ms> <peak resident kB> <width>x<height> <first processor ms>
// <all processor ms>" on standard output and ends the process. The first time is when `window`
// first showed on the display; the second when every window shown by then has painted and,
// with `loadedContent`, a paint showed the loaded content too. The size is `window`'s at its
// first paint. The processor times are what the process's threads had used by each of them.
void reportFirstPaint(QWidget& window, LoadedContentPaint loadedContent = {});

// The steady clock in milliseconds, one clock for every process of the machine.
double monotonicMilliseconds();

// The processor time every thread of this process has used so far, in milliseconds.
double processorMilliseconds();

// The process's resident memory now and at its peak, in kilobytes (0 when unknown).
qint64 residentKilobytes();
qint64 peakResidentKilobytes();

} // namespace bench
