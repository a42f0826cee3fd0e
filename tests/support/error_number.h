// The number of the vb::Error a step raises, 0 when it raises none: for table tests of
// refused values and out-of-range indexes.
#pragma once

#include "platform/values/vb_error.h"

#include <utility>

namespace vb::test {

template <typename Step>
int errorNumber(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const vb::Error& error) {
        return error.number();
    }
    return 0;
}

} // namespace vb::test
