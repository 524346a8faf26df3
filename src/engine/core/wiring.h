#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"

namespace Korvan {

// The calls that a content file attached to an event.
class WiredCalls {
 public:
  static void Read(EventBase& event, const Json& json, Reader& reader, const ValueType* eventValue);
  static void Copy(EventBase& to, const EventBase& from, const Remap& remap);
  void Run(const void* eventValue) const;

  struct Call {
    Ref<Entity> target;
    // Keeps the target alive when it is an asset.
    Shared<Asset> asset;
    // With neither of these, the call switches a component on or off.
    const OperationInfo* operation = nullptr;
    const FieldInfo* field = nullptr;
    // The type of the constant or, without one, of the event's value. Null when nothing is passed.
    const ValueType* passed = nullptr;
    std::shared_ptr<void> constant;
  };

 private:
  std::vector<Call> calls;
};

}  // namespace Korvan
