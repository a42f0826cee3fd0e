// The benchmark's section on the workbench's run pane: a program that shows rows without end
// for 45 seconds before the user stops it, the heap the program then holds, and how long the
// next RUN keeps the window busy.
#pragma once

#include "bench/bench_section.h"

namespace bench {

QList<Result> runRunPaneSection(const Options& options);

} // namespace bench
