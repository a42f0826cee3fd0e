// What every fuzz target other than the script engine's defines: its one-time set-up and one
// input's run. libFuzzer calls them through fuzz_main.cpp; the corpus replay test of an
// ordinary build calls them through fuzz_corpus_replay.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

// Called once before the first input (a widget target makes its QApplication here).
void prepareFuzzTarget();

// Runs one input. A finding aborts (a sanitizer report, or a broken promise the target
// checks); every other outcome returns.
void runFuzzInput(const std::uint8_t* data, std::size_t size);

// Aborts with a message when a promise the target checks is broken: libFuzzer keeps the input.
void fuzzCheck(bool holds, const char* promise);
