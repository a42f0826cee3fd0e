// How much of the current thread's stack is left, so that deep nesting and recursion end
// with an error instead of overflowing the stack.
#pragma once

#include <cstddef>

namespace vb::script {

// Bytes of stack left below the caller's frame; a very large number when the thread's
// stack bounds cannot be found.
std::size_t stackRemaining();

// The address of the caller's frame, for measuring how much stack a run has used.
#define KORVANE_FRAME_ADDRESS() (static_cast<const char*>(__builtin_frame_address(0)))

} // namespace vb::script
