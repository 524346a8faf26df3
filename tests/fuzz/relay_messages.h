#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

// Both fuzzers of the relay's messages take several in one input.
namespace Korvan::Fuzz {

// MessagePack never uses this byte as a type.
inline constexpr char kBetweenMessages = '\xc1';

// Each message alone, and all of them in a row.
template <class Message>
std::vector<std::string> SeedsOf(const std::vector<Message>& messages,
                                 std::string (*encode)(const Message&)) {
  std::vector<std::string> seeds(1);
  for (const Message& message : messages) {
    seeds.push_back(encode(message));
    seeds[0] += (seeds[0].empty() ? "" : std::string{kBetweenMessages}) + seeds.back();
  }
  return seeds;
}

}  // namespace Korvan::Fuzz
