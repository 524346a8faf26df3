#pragma once

#include <string>
#include <string_view>
#include <vector>

// A fuzz target is one file, NAME_fuzzer.cpp, that defines Seeds and Run and has two lines like these:
//
//   // Links: game_backend
//   // Covers: engine/core/json.cpp game/backend/api/*.cpp
//
// The covered files, relative to src/, are those whose branches guide the search. ctest runs it briefly; for
// a long run, start build/sanitize/tests/fuzz/NAME_fuzzer with libFuzzer's options, and to repeat a finding,
// with the file that it left.
namespace Korvan::Fuzz {

// Well-formed inputs to start from.
std::vector<std::string> Seeds();
// An exception that leaves it is a finding. The log is not shown.
void Run(std::string_view input);

// Makes a finding unless `holds`.
void Require(bool holds, const char* what);

}  // namespace Korvan::Fuzz
