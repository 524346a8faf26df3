/*
 * Connects a fuzz target's Seeds and Run to libFuzzer. Before the search, the initializer writes
 * seeds and kept inputs to a corpus folder and adds it to the arguments; libFuzzer then calls the
 * test function for each input. A failed Require aborts the process, which libFuzzer reports as a
 * crash.
 */
#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzzer.h"

namespace {

// What earlier searches found: one input a line, in base64.
std::vector<std::string> KeptInputs(const char* path) {
  std::vector<std::string> inputs;
  // Without a path the file fails to open, and the list stays empty.
  std::ifstream file(path ? path : "");
  for (std::string line; std::getline(file, line);) {
    std::string input(line.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(input.data()),
                        reinterpret_cast<const unsigned char*>(line.data()), static_cast<int>(line.size()));
    // A line that isn't valid base64 is skipped.
    if (size < 0) continue;
    // The block's padding comes back as zeros.
    const auto padding = static_cast<std::size_t>(
        std::count(line.end() - std::min<std::size_t>(2, line.size()), line.end(), '='));
    // "YQ==" decodes to 3 bytes, of which the two padding signs account for 2, leaving "a".
    input.resize(static_cast<std::size_t>(size) - padding);
    inputs.push_back(std::move(input));
  }
  return inputs;
}

void Write(const std::string& folder, const std::string& name, const std::string& input) {
  std::ofstream(folder + "/" + name, std::ios::binary) << input;
}

}  // namespace

void Korvan::Fuzz::Require(bool holds, const char* what) {
  if (holds) return;
  std::printf("Not so: %s\n", what);
  // abort doesn't flush stdout, so the message would otherwise be lost.
  std::fflush(stdout);
  std::abort();
}

// Unless inputs are named, starts from a fresh corpus beside the program, of the seeds and of the inputs kept
// in the file that KORVAN_FUZZ_KEPT names.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Static, since *argv is left pointing into these after the function returns.
  static std::vector<char*> arguments(*argv, *argv + *argc);
  static std::string corpus = std::string(arguments[0]) + ".corpus";
  // Closes stderr only; what Require prints to stdout still shows.
  static std::string quiet = "-close_fd_mask=2";
  // Any word that isn't an option names an input or a folder, and then the arguments stay as they
  // are.
  if (std::any_of(arguments.begin() + 1, arguments.end(), [](const char* word) { return *word != '-'; }))
    return 0;

  std::filesystem::remove_all(corpus);
  std::filesystem::create_directories(corpus);
  for (int number = 0; const std::string& seed : Korvan::Fuzz::Seeds()) {
    Write(corpus, "seed" + std::to_string(number++), seed);
  }
  for (int number = 0; const std::string& input : KeptInputs(std::getenv("KORVAN_FUZZ_KEPT"))) {
    Write(corpus, "kept" + std::to_string(number++), input);
  }
  // Inserting may move the vector's storage, so its address is taken only afterwards.
  arguments.insert(arguments.begin() + 1, {quiet.data(), corpus.data()});
  *argc = static_cast<int>(arguments.size());
  *argv = arguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The view doesn't copy the bytes and is good only for this call.
  Korvan::Fuzz::Run({reinterpret_cast<const char*>(data), size});
  return 0;
}
