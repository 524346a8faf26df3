#pragma once

#include "services/rooms/network_view.h"
#include "services/zombie/zombie_system.h"

namespace Korvan {

// Makes a zombie one that a room shares: only the master's copy thinks, and every copy takes the damage that
// any player deals.
class NetworkHelper : public Component {
 public:
  static void Describe(Type<NetworkHelper>& type);

  void CheckMasterClient();
  // The agent kit's components and the navigation agent.
  void EnableKit(bool value);
  // For this client's own hits only, or the damage would echo between the clients.
  void TransferDamage(float damage);
  void ResetTrigger();

  void Wake() override;
  void LateUpdate() override;

 private:
  void TransferZombieDamage(const Rooms::Sender& sender, float damage, int ownerActor);
  void TriggerAttackAnimation(const Rooms::Sender& sender);

  Ref<Health> healthScript;
  Ref<NetworkView> pView;
  Ref<ZombieSystem> system;
  Ref<Animator> _animator;
  bool deadOnMaster = false;
};

}  // namespace Korvan
