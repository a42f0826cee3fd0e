// Memory for the elements of script arrays. A large array gets memory of its own that the
// system may back with huge pages: a learner's array of a million elements otherwise takes one
// page fault for every 4 KB when it is first filled, and the faults took longer than the
// filling.
#pragma once

#include <cstddef>

namespace vb {

void* allocateElementStorage(std::size_t bytes);
void releaseElementStorage(void* storage, std::size_t bytes) noexcept;

// The allocator of an array's element vector.
template <class T>
class ElementAllocator {
public:
    using value_type = T;

    ElementAllocator() = default;
    template <class Other>
    ElementAllocator(const ElementAllocator<Other>&) noexcept {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(allocateElementStorage(count * sizeof(T)));
    }
    void deallocate(T* storage, std::size_t count) noexcept {
        releaseElementStorage(storage, count * sizeof(T));
    }

    friend bool operator==(const ElementAllocator&, const ElementAllocator&) { return true; }
};

} // namespace vb
