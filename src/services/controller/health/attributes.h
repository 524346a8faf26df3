#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace Korvan {

// A number between 0 and a maximum. Content gives `max`, and `value` unless it starts full.
class Attribute {
 public:
  static void Describe(Type<Attribute>& type);

  float Value() const { return value; }
  float Max() const { return max; }
  void SetValue(float wanted);
  void SetMax(float wanted);
  // Back to the value it started with.
  void Reset() { SetValue(start.value_or(max)); }

  void AfterLoad() { value = start.value_or(max); }

  // After every setting, also one that changes nothing.
  Event<> updated;

 private:
  std::optional<float> start;
  float value = 100;
  float max = 100;
};

// `AttributeManager: {attributes: {Health: {max: 100}, Shield: {max: 20}}}`
class AttributeManager : public Component {
 public:
  static void Describe(Type<AttributeManager>& type);

  // Null for an unknown name. Good for as long as this component lives.
  Attribute* Find(std::string_view name) { return attributes.Find(name); }
  // Throws for an unknown name.
  Attribute& At(std::string_view name) { return attributes.At(name); }

 private:
  OrderedMap<std::string, Attribute> attributes;
};

}  // namespace Korvan
