#pragma once

#include <algorithm>
#include <map>
#include <string>

namespace Korvan::Server {

// A token bucket for each key: a burst of `burst` at first, then one every `secondsEach`.
class Allowances {
 public:
  Allowances(double burst, double secondsEach) : burst(burst), secondsEach(secondsEach) {}

  // Takes one if there is one.
  bool Take(const std::string& key, double now) {
    Bucket& bucket = buckets.try_emplace(key, Bucket{burst, now}).first->second;
    bucket.tokens = Refilled(bucket, now);
    bucket.at = now;
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
  }

  // Forgets the keys whose allowance is whole again, which Take would give as much.
  void Forget(double now) {
    std::erase_if(buckets, [&](const auto& entry) { return Refilled(entry.second, now) >= burst; });
  }

 private:
  struct Bucket {
    double tokens;
    double at;
  };

  double Refilled(const Bucket& bucket, double now) const {
    return std::min(burst, bucket.tokens + (now - bucket.at) / secondsEach);
  }

  double burst, secondsEach;
  std::map<std::string, Bucket> buckets;
};

}  // namespace Korvan::Server
