/*
 * Samples the process's own memory on Linux, from glibc's allocator and from /proc.
 */
#include "bench/process_memory.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <malloc.h>
#include <unistd.h>

namespace bench {

double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    // uordblks leaves out large blocks that malloc maps separately; hblkhd adds them.
    return double(info.uordblks) + double(info.hblkhd);
}

double residentMemory() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field is the resident size in pages.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // With 4096-byte pages, a field of 500 gives 2048000.
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

} // namespace bench
