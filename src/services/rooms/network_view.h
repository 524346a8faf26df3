#pragma once

#include <string_view>

#include "services/rooms/rooms.h"

namespace Korvan {

// Gives an object one identity on every client of the room, and carries its remote calls.
//
// A remote call reaches, on any component of the view's object, an operation whose first parameter is the
// sender. No other operation can be called from outside.
//
//   void Shout(const Rooms::Sender& sender, const std::string& text);  // type.Operation("Shout", ...)
//   view->Call("Shout", Rooms::To::Others(), "Over here!");
class NetworkView : public Component {
 public:
  static constexpr int kScene = 0;

  static void Describe(Type<NetworkView>& type);
  // Empty for an unknown id.
  static Ref<NetworkView> WithId(int id);
  // Copies a template whose root has a view. The view knows its id and owner before anything wakes.
  static Ref<Object> Instantiate(const Ref<Object>& original, int id, Vec3 position, Quat rotation);

  int ViewId() const { return id; }
  // kScene for a view of the scene, whoever the master is.
  int OwnerActor() const { return owner; }
  // Null for a view of the scene, and outside a room.
  const Rooms::Player* OwnerPlayer() const { return Rooms::FindPlayer(owner); }
  // Who drives it: the owner, or else the master.
  int ControllerActor() const { return OwnerPlayer() ? owner : Rooms::MasterActor(); }
  // Whether this client drives it. Outside a room that is every view but another player's.
  bool IsMine() const;
  // Whether the one who drives it sent this.
  bool IsDrivenBy(const Rooms::Sender& sender) const;
  // For whoever drives it, and for the master. A view without an id gets one of the local player's.
  void TransferOwnership(int actor);

  // Outside a room a call to all runs at once, and any other goes nowhere.
  template <class... Args>
  void Call(std::string_view operation, const Rooms::To& to, const Args&... arguments) {
    Rooms::Value::List list;
    (list.emplace_back(arguments), ...);
    CallWith(operation, to, std::move(list));
  }
  void CallWith(std::string_view operation, const Rooms::To& to, Rooms::Value::List arguments);

  // Sends state that the next sample replaces, unreliably, to the others. Only for a view that is mine.
  void Stream(std::string_view state) const;
  struct Sample {
    int sender;
    // Seconds on a clock of the sender's own.
    double time;
    std::string_view state;
  };
  // In order, with gaps, and only from whoever drives the view.
  Event<Sample> sampled;

  void AfterLoad() override { owner = id / Rooms::kViewsPerActor; }
  void OnCreate() override;

 private:
  void Enrol();
  void SetOwner(const Rooms::Sender& sender, int actor);

  int id = 0;
  int owner = kScene;
};

}  // namespace Korvan
