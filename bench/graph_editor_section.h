// The benchmark's section on the graph editor: its largest usual drawing, through the window.
#pragma once

#include "bench/bench_section.h"

namespace bench {

// The default expressions with "Range x/10" ticked: 2000 rows of three series, each row an
// assignment of x and three evaluations, the chart filled and copied.
QList<Result> runGraphEditorSection(const Options& options);

} // namespace bench
