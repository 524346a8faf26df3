#pragma once

#include <chrono>
#include <memory>

#include "engine/core/life.h"

namespace Korvan {

// Makes the objects of an expanded node, or list of nodes, as roots of the draft, and fills their fields.
// Throws DataError.
void BuildObjects(const Json& nodes, Draft& draft);

// The same a slice at a time, so that a load can show how far it has come. Filling the fields is most of
// the work, since that is where templates, models and pictures are first read.
class GradualBuild {
 public:
  // Both must outlive it.
  GradualBuild(const Json& nodes, Draft& draft);
  GradualBuild(const GradualBuild&) = delete;
  ~GradualBuild();

  // Makes the objects, or fills at least one component and goes on until the budget is spent. Tells whether
  // anything is left. Throws DataError.
  bool Advance(std::chrono::steady_clock::duration budget);
  // From 0 to 1.
  float Progress() const;

 private:
  friend void BuildObjects(const Json& nodes, Draft& draft);
  class Builder;
  const Json& nodes;
  std::unique_ptr<Builder> builder;
  bool constructed = false;
};

// Whether an expanded document describes an object, rather than being a table or some other fragment.
bool IsObject(const Json& document);

// The roots of an expanded scene file.
const Json& SceneObjects(const Json& document);

}  // namespace Korvan
