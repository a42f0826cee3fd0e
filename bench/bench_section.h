// What a section of the benchmark program measures and reports.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace bench {

// One measured case: its time and, where there is one, the time of a reference to compare
// it with (such as python3 running the same program).
struct Result {
    QString name;
    double milliseconds = 0;
    std::optional<double> referenceMilliseconds;
    QString reference;  // what the reference is, "python3"
    bool agrees = true; // the measured and the reference computation gave the same answer
    QString note;
    // The ratio to report when it is not the quotient of the two times: the median of the
    // ratios of runs taken in pairs, which a machine's changing load does not tilt.
    std::optional<double> ratio = std::nullopt;
};

struct Options {
    int repetitions = 5; // each case runs this often; the best run counts
    QString onlyCase;    // when set, the script and redraw sections run only the case of this
                         // name (a redraw case is a window, or a window and its sub-topic)
};

using Section = QList<Result> (*)(const Options& options);

} // namespace bench
