#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzzer.h"

void Korvan::Fuzz::Require(bool holds, const char* what) {
  if (holds) return;
  std::printf("Not so: %s\n", what);
  std::fflush(stdout);
  std::abort();
}

// Unless inputs are named, starts from a fresh corpus beside the program that holds the seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments(*argv, *argv + *argc);
  static std::string corpus = std::string(arguments[0]) + ".corpus";
  static std::string quiet = "-close_fd_mask=2";
  if (std::any_of(arguments.begin() + 1, arguments.end(), [](const char* word) { return *word != '-'; }))
    return 0;

  std::filesystem::remove_all(corpus);
  std::filesystem::create_directories(corpus);
  for (int number = 0; const std::string& seed : Korvan::Fuzz::Seeds()) {
    std::ofstream(corpus + "/seed" + std::to_string(number++), std::ios::binary) << seed;
  }
  arguments.insert(arguments.begin() + 1, {quiet.data(), corpus.data()});
  *argc = static_cast<int>(arguments.size());
  *argv = arguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Korvan::Fuzz::Run({reinterpret_cast<const char*>(data), size});
  return 0;
}
