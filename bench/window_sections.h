// The benchmark's sections on the topic windows, each in a fresh Korvane session: the visible
// update (`results` and the repaint that shows them) of every built sub-topic, the value-entry
// round trip, and the cost of opening every registered window at every sub-topic, with the
// peak resident memory.
#pragma once

#include "bench/bench_section.h"

namespace bench {

// The median visible update and the median `results` alone of every built sub-topic, at the
// window's standard size and maximised in a full-HD frame: how many miss their goals, and the
// slowest; and at each size the single slowest visible update of all that were timed.
QList<Result> runRedrawSection(const Options& options);
// Every value field of every built sub-topic: the time from OK in the value-entry dialog to
// the redrawn picture, as a row per window naming its slowest field, after a row for all.
QList<Result> runEntrySection(const Options& options);
// Every registered window opened as a user opens it, at each of its sub-topics (a contents
// position) or once (a window without one): the total time, the peak resident memory with
// them all opened, and the five slowest.
QList<Result> runOpenWindowsSection(const Options& options);

} // namespace bench
