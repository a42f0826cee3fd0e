// A library with thread-local storage of its own, loaded by dynamic_tls_at_exit.cpp after start:
// glibc makes each thread's block of it with malloc when the thread first uses it.
thread_local void* heldBlock = nullptr;

extern "C" void** heldBlockSlot() {
    return &heldBlock;
}
