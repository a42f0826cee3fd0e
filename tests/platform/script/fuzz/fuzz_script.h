// One input of the script engine's fuzz target, shared by libFuzzer and the corpus replay.
#pragma once

#include <cstddef>
#include <cstdint>

int runScriptFuzzInput(const std::uint8_t* data, std::size_t size);
