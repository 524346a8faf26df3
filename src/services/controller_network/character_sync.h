#pragma once

#include <string>
#include <vector>

#include "engine/render/listed.h"
#include "services/controller_network/pose_stream.h"

namespace Korvan {

class Health;
class Inventory;
class Item;
struct DamageInfo;

// Beside a character's NetworkView. The owner's character plays as ever; everywhere else it is a remote copy
// that shows the owner's pose, abilities, items, shots, health, death and respawn. Damage that a character or
// zombie driven here deals to a copy goes to the owner, and is applied only there.
class CharacterSync : public Listed<CharacterSync> {
 public:
  static void Describe(Type<CharacterSync>& type);

  // How far the nearest of the other players' characters is, as they are shown here; unbounded without any.
  static float DistanceToNearestCopy(Vec3 point);

  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  using Sender = Rooms::Sender;

  // The owner's side.
  void WatchOriginal();
  void NoteUse(const Ref<Item>& item, Vec3 target);
  void SendNews();
  void SendVitals(const Rooms::To& to);
  void SendItems(const Rooms::To& to);
  void SendState(const Sender& sender);
  void TakeDamage(const Sender& sender, int attackerView, float amount, Vec3 position, Vec3 direction,
                  float force, const std::string& colliderName);

  // A copy's side.
  void BecomeCopy();
  void RouteDamage(const DamageInfo& damage);
  void ShowVitals(const Sender& sender, float value, float max, float shield, float maxShield, bool dead);
  void ShowItems(const Sender& sender, const Rooms::Value& sources, const std::string& held, bool spent);
  void ShowUse(const Sender& sender, Vec3 target);
  void ShowRespawn(const Sender& sender);
  bool IsFromOwner(const Sender& sender) const;

  Ref<NetworkView> view;
  Ref<Locomotion> locomotion;
  Ref<Health> health;
  Ref<Inventory> inventory;
  PoseStream poses{12, 1};
  // News waits for the next pose, to share its datagram.
  std::vector<Vec3> uses;
  bool vitalsChanged = false, itemsChanged = false;
  bool hasVitals = false;
};

}  // namespace Korvan
