/*
 * Shares values between components through assets, and lets a field choose between such an asset
 * and a value of its own. GlobalVariable holds the typed value and the named subclasses fix its
 * type. VariableReference reads and writes through usingGlobal, so code that uses it need not know
 * where the value lives. A write through a linked reference changes the variable for everyone
 * linked to it.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Korvan {

// A data asset that holds one value for whoever links to it.
class GlobalVariableBase : public Asset {
 public:
  // Gives the value without knowing its type; std::any_cast must name the exact ValueType, such as
  // std::string for a StringVariable.
  virtual std::any UntypedValue() const = 0;
};

template <class T>
class GlobalVariable : public GlobalVariableBase {
 public:
  using ValueType = T;

  static void Describe(Type<GlobalVariable>& type) {
    type.Field("RunTimeOnlySet", &GlobalVariable::runTimeOnlySet).Field("value", &GlobalVariable::value);
    type.Operation("SetValue", &GlobalVariable::SetValue);
  }

  static T Default() {
    // A color starts with all four channels at zero, whatever Color's own default is.
    if constexpr (std::same_as<T, Color>) return Color{0, 0, 0, 0};
    return T{};
  }

  const T& Value() const { return value; }
  void SetValue(const T& newValue) { value = newValue; }
  operator const T&() const { return value; }
  std::any UntypedValue() const override { return value; }

  void AfterLoad() override {
    // With the flag set, a value that came from the file is dropped on load, so the variable
    // starts from its default and holds only what is set during the run.
    if (runTimeOnlySet) value = Default();
  }

 private:
  bool runTimeOnlySet = false;
  T value = Default();
};

class BoolVariable : public GlobalVariable<bool> {};
class IntVariable : public GlobalVariable<int> {};
class FloatVariable : public GlobalVariable<float> {};
class StringVariable : public GlobalVariable<std::string> {};
class ColorVariable : public GlobalVariable<Color> {};
class Vector3Variable : public GlobalVariable<Vec3> {};
class ListStringVariable : public GlobalVariable<std::vector<std::string>> {};
class GameObjectVariable : public GlobalVariable<Ref<Object>> {};

// A variable that belongs to no file.
template <class Variable>
Shared<Variable> CreateInstance(const typename Variable::ValueType& value) {
  // Each call makes a separate variable, shared only with those who are given the pointer.
  auto variable = std::make_shared<Variable>();
  variable->SetValue(value);
  return variable;
}

// A field that is either a value of its own or a link to a variable.
template <class Variable>
struct VariableReference {
  using T = typename Variable::ValueType;

  bool IsGlobal() const { return usingGlobal; }

  T Value() const {
    if (!usingGlobal) return localValue;
    // A global reference with no variable linked reads as the type's default and ignores
    // localValue.
    return globalVariable ? globalVariable->Value() : Variable::Default();
  }
  operator T() const { return Value(); }

  void SetValue(const T& value) {
    if (!usingGlobal) {
      // The linked variable, if there is one, stays untouched while the reference is local.
      localValue = value;
    } else if (globalVariable) {
      globalVariable->SetValue(value);
    } else {
      Log::Warning("Cannot assign value to VariableReference in Global state with unset globalReference!");
    }
  }

  Shared<Variable> globalVariable;
  T localValue = Variable::Default();
  bool usingGlobal = false;

  KORVAN_FIELDS(globalVariable, localValue, usingGlobal)
};

using BoolReference = VariableReference<BoolVariable>;
using IntReference = VariableReference<IntVariable>;
using FloatReference = VariableReference<FloatVariable>;
using StringReference = VariableReference<StringVariable>;
using ColorReference = VariableReference<ColorVariable>;
using Vector3Reference = VariableReference<Vector3Variable>;
using ListStringReference = VariableReference<ListStringVariable>;
using GameObjectReference = VariableReference<GameObjectVariable>;

}  // namespace Korvan
