// The benchmark's section on opening and closing one window again and again in one process,
// as a teacher does all day: the heap a cycle leaves behind once the first cycles have filled
// the program's caches, which must stay flat.
#pragma once

#include "bench/bench_section.h"

namespace bench {

QList<Result> runWindowCycleSection(const Options& options);

} // namespace bench
