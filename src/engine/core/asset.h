#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"

namespace Korvan {

// Data shared by identity: two loads of one name give one asset. A field of type Shared<T> is authored as
// a resource name, or as a map that describes a nameless asset in place.
class Asset : public Entity {
 public:
  // The resource name, such as "Sprites/Icons/3".
  const std::string& ResourceName() const { return resourceName; }
  // The resource name without its folders.
  std::string Name() const { return resourceName.substr(resourceName.rfind('/') + 1); }
  void SetResourceName(std::string name) { resourceName = std::move(name); }
  std::string Path() const override { return resourceName; }

 private:
  std::string resourceName;
};

template <class T>
using Shared = std::shared_ptr<T>;

}  // namespace Korvan
