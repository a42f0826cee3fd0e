// The benchmark's section on the editors at the edges of their input: an expression nested
// 10,000 deep given to the graph editor, a key typed into each bounded single-line box filled
// to its bound, and a saved program's file written while a signal to end the program is held
// back.
#pragma once

#include "bench/bench_section.h"

namespace bench {

QList<Result> runEditorEdgesSection(const Options& options);

} // namespace bench
