// What each window adds to the process's memory as the windows section opens them all: the
// heap it holds and the resident memory it adds, summed over its openings, so that the
// windows that hold the most are named beside the peak.
#pragma once

#include "bench/bench_section.h"

#include <QList>
#include <QMap>
#include <QString>

namespace bench {

class MemoryByWindow {
public:
    // Takes the process's memory before an opening.
    void before();
    // Puts what the process holds more than at `before()` to `window`'s account.
    void after(const QString& window);

    // The `count` windows that hold the most heap, as rows, largest first.
    QList<Result> largest(int count) const;

private:
    struct Held {
        double heapBytes = 0;
        double residentBytes = 0;
        int openings = 0;
    };

    double heapBefore_ = 0;
    double residentBefore_ = 0;
    QMap<QString, Held> byWindow_;
};

} // namespace bench
