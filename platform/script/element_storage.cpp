// Large element storage is mapped on its own, aligned to huge pages and marked for them; the
// rest comes from the usual heap.
#include "element_storage.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vb {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;

std::size_t roundedToHugePages(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

} // namespace

void* allocateElementStorage(std::size_t bytes) {
    if (bytes < HugePage)
        return ::operator new(bytes);
    const std::size_t length = roundedToHugePages(bytes);
    // Mapped with a huge page to spare, so that the storage can start on a huge page's bound.
    void* mapped = ::mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + HugePage - 1) / HugePage * HugePage;
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    const std::size_t tail = (start + length + HugePage) - (aligned + length);
    if (tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + length), tail);
    void* storage = reinterpret_cast<void*>(aligned);
    // Only advice: without huge pages the storage works as well, only slower to fill.
    ::madvise(storage, length, MADV_HUGEPAGE);
    return storage;
}

void releaseElementStorage(void* storage, std::size_t bytes) noexcept {
    if (bytes < HugePage) {
        ::operator delete(storage);
        return;
    }
    ::munmap(storage, roundedToHugePages(bytes));
}

#else

void* allocateElementStorage(std::size_t bytes) {
    return ::operator new(bytes);
}

void releaseElementStorage(void* storage, std::size_t) noexcept {
    ::operator delete(storage);
}

#endif

} // namespace vb
