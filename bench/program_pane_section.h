// The benchmark's section on the workbench's programming pane at its length limit: a paste far
// past the limit, a paste that fills it, and a key pressed when it is full or one short of full,
// each the time from the key to the pane (and its message) being done with it.
#pragma once

#include "bench/bench_section.h"

namespace bench {

QList<Result> runProgramPaneSection(const Options& options);

} // namespace bench
