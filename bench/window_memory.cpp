// Accounting each window's share of the process's memory as the windows are opened.
#include "bench/window_memory.h"

#include "bench/process_memory.h"

#include <algorithm>

namespace bench {

namespace {

// Takes a memory reading on each side of a window's opening, adds the difference in bytes to that
// window's account, and turns the accounts into rows in MiB. Both calls share one saved reading,
// so openings cannot nest; a new before() overwrites it, which is why a failed opening may skip
// after().
constexpr double Mebibyte = 1024.0 * 1024.0;

} // namespace

void MemoryByWindow::before() {
    heapBefore_ = heapInUse();
    residentBefore_ = residentMemory();
}

void MemoryByWindow::after(const QString& window) {
    // The first opening creates a zeroed account; later ones add to it, so growths of 3 and 1 MiB
    // read as 4 MiB over 2 openings. A difference is negative when memory shrank.
    Held& held = byWindow_[window];
    held.heapBytes += heapInUse() - heapBefore_;
    held.residentBytes += residentMemory() - residentBefore_;
    ++held.openings;
}

QList<Result> MemoryByWindow::largest(int count) const {
    QList<std::pair<QString, Held>> windows;
    double totalHeap = 0;
    for (auto it = byWindow_.cbegin(); it != byWindow_.cend(); ++it) {
        windows.append({it.key(), it.value()});
        totalHeap += it.value().heapBytes;
    }
    // The map iterates by name, so the stable sort leaves ties in name order.
    std::stable_sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) {
        return a.second.heapBytes > b.second.heapBytes;
    });
    QList<Result> rows;
    rows.append({QStringLiteral("heap held by windows"),
                 totalHeap / Mebibyte,
                 std::nullopt,
                 {},
                 true,
                 QStringLiteral("MiB of heap the %1 windows hold once opened (glibc's count), "
                                "the largest below")
                     .arg(windows.size())});
    // The total above still covers the windows that `count` cuts off here.
    for (int rank = 0; rank < std::min<int>(count, int(windows.size())); ++rank) {
        const auto& [name, held] = windows[rank];
        rows.append({QStringLiteral("  heap: %1").arg(name),
                     held.heapBytes / Mebibyte,
                     std::nullopt,
                     {},
                     true,
                     QStringLiteral("MiB of heap over %1 openings; resident memory grew %2 MiB")
                         .arg(held.openings)
                         .arg(held.residentBytes / Mebibyte, 0, 'f', 2)});
    }
    return rows;
}

} // namespace bench
