// The script engine's section: loop-heavy programs, side by side with python3.
#pragma once

#include "bench_section.h"

namespace bench {

QList<Result> runScriptSection(const Options& options);

} // namespace bench
