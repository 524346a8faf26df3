#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Korvan {

// A piece of behaviour on an object. A scene or a copy makes all its components and fills their fields
// before any wakes; constructors do nothing else.
class Component : public Entity {
 public:
  // The object that carries this component.
  Object& Self() const { return *self; }
  const TypeInfo& GetType() const { return *type; }
  std::string Path() const override;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return live; }
  bool HasStarted() const { return started; }

  template <class T>
  Ref<T> Get() const {
    return self->Get<T>();
  }

  // Runs at once to its first wait. Stops when the object is deactivated, and won't start on an inactive one.
  Running Run(Routine routine);
  // The same, but it also runs while the object is inactive.
  Running RunTask(Routine routine);
  // Stops routines and tasks, not delayed calls.
  void StopRoutines();

  // Delayed calls count game seconds and fire on inactive objects too.
  Running After(float seconds, std::function<void()> call, std::string name = {});
  Running Every(float firstDelay, float period, std::function<void()> call, std::string name = {});
  void CancelCalls(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

  // Before any component of its scene or copy wakes, on inactive objects too, never in a template.
  virtual void OnCreate() {}
  // At the object's first activation, even if this component is disabled.
  virtual void Wake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void FixedStep() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that woke.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Life;
  friend class Schedule;

  enum class WorkKind : std::uint8_t { Routine, Task, Call };
  struct Work {
    Running running;
    WorkKind kind;
    std::string name;
  };
  Running Begin(Routine routine, WorkKind kind, std::string name = {});
  void StopWork(const std::function<bool(const Work&)>& matches);

  Object* self = nullptr;
  const TypeInfo* type = nullptr;
  std::vector<Work> work;
  // Its place in the fixed-step, update and late-update lists.
  int places[3] = {-1, -1, -1};
  bool enabled = true;
  bool awake = false;
  bool live = false;
  bool started = false;
  bool dying = false;
};

}  // namespace Korvan
