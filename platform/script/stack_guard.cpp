// Finds the current thread's stack bounds once per thread.
#include "stack_guard.h"

#include <limits>
#include <pthread.h>

namespace vb::script {

namespace {

// The lowest usable address of this thread's stack, or null when unknown.
const char* findStackLow() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return nullptr;
    void* address = nullptr;
    std::size_t size = 0;
    const int result = pthread_attr_getstack(&attributes, &address, &size);
    pthread_attr_destroy(&attributes);
    if (result != 0 || !address)
        return nullptr;
    return static_cast<const char*>(address);
}

} // namespace

std::size_t stackRemaining() {
    thread_local const char* const low = findStackLow();
    const char* here = KORVANE_FRAME_ADDRESS();
    if (!low)
        return std::numeric_limits<std::size_t>::max();
    return here > low ? std::size_t(here - low) : 0;
}

} // namespace vb::script
