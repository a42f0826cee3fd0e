// The benchmark's sections on the topic windows, each in a fresh offscreen Korvane session:
// the redraw (`results`) of every built sub-topic, the value-entry round trip, and the peak
// resident memory with every built topic window open.
#pragma once

#include "bench/bench_section.h"

namespace bench {

// Median and worst time of `results` for each built sub-topic at the window's standard size.
QList<Result> runRedrawSection(const Options& options);
// For each built window, its first sub-topic with a value field: the time from OK in the
// value-entry dialog to the redrawn picture.
QList<Result> runEntrySection(const Options& options);
// The peak resident memory after opening every built sub-topic.
QList<Result> runOpenWindowsSection(const Options& options);

} // namespace bench
