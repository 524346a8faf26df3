#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/date_time.h"

// Components that let a scene make wired calls without code of its own.
namespace Korvan {

enum class TriggerMethod { Manually, OnEnable, OnStart, OnDisable, OnDestroy };
KORVAN_ENUM(TriggerMethod, Manually, OnEnable, OnStart, OnDisable, OnDestroy)

// Triggers at the step of its life that `Method` names, and whenever a wired call says so.
class TriggerBehaviour : public Component {
 public:
  static void Describe(Type<TriggerBehaviour>& type);

  virtual void Trigger() = 0;

  void OnEnable() override { TriggerAt(TriggerMethod::OnEnable); }
  void Start() override { TriggerAt(TriggerMethod::OnStart); }
  void OnDisable() override { TriggerAt(TriggerMethod::OnDisable); }
  void OnDestroy() override { TriggerAt(TriggerMethod::OnDestroy); }

  Event<> onTriggered;

 protected:
  explicit TriggerBehaviour(TriggerMethod method = TriggerMethod::Manually) : method(method) {}

 private:
  void TriggerAt(TriggerMethod step) {
    if (method == step) Trigger();
  }

  TriggerMethod method;
};

template <TriggerMethod kStep>
class TriggerAtStep : public TriggerBehaviour {
 public:
  TriggerAtStep() : TriggerBehaviour(kStep) {}
  void Trigger() override { onTriggered(); }
};

class TriggerOnEnable : public TriggerAtStep<TriggerMethod::OnEnable> {};
class TriggerOnStart : public TriggerAtStep<TriggerMethod::OnStart> {};
class TriggerOnDisable : public TriggerAtStep<TriggerMethod::OnDisable> {};

// Fires strictly between two moments in UTC: after Before..., and before After....
class TriggerByDateTime : public TriggerBehaviour {
 public:
  static void Describe(Type<TriggerByDateTime>& type);
  void Trigger() override;

 private:
  int beforeYear = 2018, beforeMonth = 6, beforeDay = 9, beforeHour = 12, beforeMinute = 0, beforeSecond = 0;
  int afterYear = 2018, afterMonth = 6, afterDay = 9, afterHour = 12, afterMinute = 0, afterSecond = 0;
};

class TriggerByPossibility : public TriggerBehaviour {
 public:
  static void Describe(Type<TriggerByPossibility>& type);
  void Trigger() override;

 private:
  float triggerPossibility = 1;
};

// Fires once for each player: the mark travels with the saved data.
class TriggerOnceLifetime : public TriggerBehaviour {
 public:
  static void Describe(Type<TriggerOnceLifetime>& type);
  void Trigger() override;
  void SaveKey();

  bool triggeredBefore = false;

 private:
  std::string Marker() const { return "OnceLifetime" + key; }

  std::string key;
};

// A desktop build counts as Android.
class TriggerByPlatform : public Component {
 public:
  static void Describe(Type<TriggerByPlatform>& type);
  void Trigger() { onAndroid(); }

  Event<> onIos, onAndroid;
};

namespace Assets::Pelvo::Components::Common {

// Fires OnFlip and OnFlop in turn.
class TriggerFlipFlop : public TriggerBehaviour {
 public:
  static void Describe(Type<TriggerFlipFlop>& type);
  void Trigger() override { (isFlip ? onFlip : onFlop)(); }
  void OnTrigger() { isFlip = !isFlip; }

  void Wake() override;

  Event<> onFlip, onFlop;

 private:
  bool isFlip = true;
};

// Fires if a text in the preferences has the given value.
class TriggerIfEqual : public Component {
 public:
  static void Describe(Type<TriggerIfEqual>& type);
  void Trigger();

  Event<> onTriggered;

 private:
  std::string key, value;
};

}  // namespace Assets::Pelvo::Components::Common
}  // namespace Korvan
