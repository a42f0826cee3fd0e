// The number of the vb::Error a call raises, for tests of failing steps.
#pragma once

#include "platform/values/vb_error.h"

namespace korvane::test {

// The error number the call raises, 0 when it raises none.
template <typename Call>
int errorOf(Call&& call) {
    try {
        call();
    } catch (const vb::Error& error) {
        return error.number();
    }
    return 0;
}

} // namespace korvane::test
