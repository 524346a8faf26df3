#pragma once

#include <functional>
#include <utility>

namespace Korvan {

template <class Signature>
class Hook;

// A call from an earlier folder into a later one. The earlier declares it in its hooks.h and the later
// connects it in its module.cpp. Unconnected, it does nothing and gives an empty result.
template <class Result, class... Args>
class Hook<Result(Args...)> {
 public:
  void Connect(std::function<Result(Args...)> function) { target = std::move(function); }
  explicit operator bool() const { return target != nullptr; }
  Result operator()(Args... args) const { return target ? target(std::forward<Args>(args)...) : Result(); }

 private:
  std::function<Result(Args...)> target;
};

}  // namespace Korvan
