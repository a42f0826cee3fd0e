// The start-up section: Korvane's start-up to the first paint of its main window, with the
// contents window, sponsor page and about window up, timed as whole processes beside the
// floor program; and the resident memory after start-up.
#pragma once

#include "bench/bench_section.h"

namespace bench {

QList<Result> runStartUpSection(const Options& options);

// The child process the section times: Korvane's start-up as its main() does it, reporting
// the first paint. Called by korvane-bench when started with StartUpChildOption.
int runStartUpChild(int argc, char* argv[]);
inline constexpr const char* StartUpChildOption = "--startup-child";

} // namespace bench
