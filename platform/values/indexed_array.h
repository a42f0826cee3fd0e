// A fixed-size array indexed from 0 whose out-of-range index is the language's error 9.
#pragma once

#include "vb_error.h"

#include <array>

namespace vb {

template <typename T, int Size>
class IndexedArray {
public:
    T& operator[](int index) { return items_[checked(index)]; }
    const T& operator[](int index) const { return items_[checked(index)]; }

    static constexpr int size() { return Size; }
    void fill(const T& value) { items_.fill(value); }

private:
    static int checked(int index) {
        if (index < 0 || index >= Size)
            throw Error(ErrorNumber::SubscriptOutOfRange);
        return index;
    }
    std::array<T, Size> items_{};
};

} // namespace vb
