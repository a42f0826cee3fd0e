// What the benchmark process holds in memory, for the sections that report it.
#pragma once

namespace bench {

// What the program holds on the heap, in bytes: glibc's own count, so that it measures what
// the program holds, not what the allocator keeps for later.
double heapInUse();

// The process's resident memory, in bytes, or 0 when it cannot be read.
double residentMemory();

} // namespace bench
