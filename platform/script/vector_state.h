// Clearing the upper halves of the AVX vector registers before the interpreter computes.
#pragma once

namespace vb::script {

// Some library code leaves the upper halves of the 256-bit vector registers in use when it
// returns: Qt's string hash takes a VAES path for keys of 16 bytes and more and returns without
// clearing them. Until something clears them, many x86 processors slow every later SSE
// instruction and every call into the maths library (measured: Sin from about 9 ns to 150-250
// ns). The interpreter and the maths library are compiled for SSE, so the engine clears the
// state where such code may have run: after its own hashing of names and texts, and after the
// host's code. Does nothing on processors without AVX and on other architectures.
void clearUpperVectorState();

} // namespace vb::script
