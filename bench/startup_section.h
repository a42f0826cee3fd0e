// The start-up section: Korvane's start-up to the first paint of its main window, with the
// contents window, sponsor page and about window up, timed as whole processes beside the
// floor program; and the resident memory after start-up.
#pragma once

#include "bench/bench_section.h"

namespace bench {

QList<Result> runStartUpSection(const Options& options);

} // namespace bench
