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

// Where the stack stands in the caller, for a check made at every call: the stack pointer read
// in one instruction, so that the caller keeps no frame pointer for it and has that register
// for its own values. It lies at most the caller's frame below KORVANE_FRAME_ADDRESS.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
[[gnu::always_inline]] inline const char* stackAddress() {
    const char* here;
    asm("mov %%rsp, %0" : "=r"(here));
    return here;
}
#define KORVANE_STACK_ADDRESS() (::vb::script::stackAddress())
#else
#define KORVANE_STACK_ADDRESS() KORVANE_FRAME_ADDRESS()
#endif

} // namespace vb::script
