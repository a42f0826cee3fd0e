// The leak checker at exit, with a block of thread-local storage that glibc made for a library
// loaded after start lying 16 bytes into a page (where Qt's image plug-ins' blocks can land),
// and holding the only pointer to a heap block. The run passes when the leak checker neither
// crashes on the thread-local block nor reports the heap block it holds as leaked.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

constexpr std::uintptr_t pageSize = 4096;
constexpr std::uintptr_t fatalOffset = 16;
// The allocator hands out blocks of this size class this far apart, one after another.
constexpr std::size_t blockSize = 8;
constexpr std::uintptr_t blockStride = 32;
constexpr int maximumBlocks = 100000;

void* keptBlocks[maximumBlocks];

// Takes blocks the size of the library's storage until the next one would start at the fatal
// offset in a page, so that the thread-local block glibc asks for next lands there.
void walkToTheFatalOffset() {
    std::uintptr_t previous = 0;
    for (void*& block : keptBlocks) {
        block = std::malloc(blockSize);
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        if (previous != 0 && address - previous == blockStride &&
            (address + blockStride) % pageSize == fatalOffset)
            return;
        previous = address;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    const auto slotOf = reinterpret_cast<void** (*)()>(dlsym(library, "heldBlockSlot"));
    if (slotOf == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    walkToTheFatalOffset();
    void** slot = slotOf();
    const auto slotAddress = reinterpret_cast<std::uintptr_t>(slot);
    if (slotAddress % pageSize != fatalOffset) {
        std::fprintf(stderr, "the thread-local block is at %#zx, not %zu bytes into a page\n",
                     static_cast<std::size_t>(slotAddress), static_cast<std::size_t>(fatalOffset));
        return 3;
    }
    *slot = std::malloc(100);
    std::printf("thread-local block at %#zx holds the only pointer to a heap block\n",
                static_cast<std::size_t>(slotAddress));
    return 0;
}
