#include "vector_state.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KORVANE_CLEARS_VECTOR_STATE 1
#endif

namespace vb::script {

#ifdef KORVANE_CLEARS_VECTOR_STATE

namespace {

// The instruction only exists where AVX does; the check also asks whether the system saves the
// registers' upper halves (otherwise AVX is unusable and the state never becomes dirty).
bool processorHasAvx() {
    static const bool hasAvx = __builtin_cpu_supports("avx");
    return hasAvx;
}

__attribute__((target("avx"))) void zeroUpperHalves() {
    _mm256_zeroupper();
}

} // namespace

void clearUpperVectorState() {
    if (processorHasAvx())
        zeroUpperHalves();
}

#else

void clearUpperVectorState() {}

#endif

} // namespace vb::script
