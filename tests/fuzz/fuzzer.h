#pragma once

#include <string>
#include <string_view>
#include <vector>

// A fuzz target is one file, NAME_fuzzer.cpp, that defines Seeds and Run and has two lines like these:
//
//   // Links: game_backend
//   // Covers: engine/core/json.cpp game/backend/api/*.cpp
//
// The covered files, relative to src/, are those whose branches guide the search. ctest runs it for 30 s from
// its seeds and the inputs kept in kept/NAME_fuzzer.txt. For a long run, start
// build/sanitize/tests/fuzz/NAME_fuzzer with libFuzzer's options and KORVAN_FUZZ_KEPT naming that file;
// keep.sh then keeps what it found. To repeat a finding, start it with the file that it left. A run should
// take well under a millisecond: build what every input needs once, not for each.
namespace Korvan::Fuzz {

// Well-formed inputs to start from.
std::vector<std::string> Seeds();
// An exception that leaves it is a finding. The log is not shown.
void Run(std::string_view input);

// Makes a finding unless `holds`.
void Require(bool holds, const char* what);

}  // namespace Korvan::Fuzz
