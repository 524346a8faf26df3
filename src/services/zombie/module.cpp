/*
 * Hands the five zombie types to one Register call; ZombieVoice comes from zombie_behaviors.h.
 */
#include "services/zombie/module.h"

#include "services/zombie/zombie_behaviors.h"
#include "services/zombie/zombie_detection.h"

namespace Korvan {

void InstallZombie() {
  Register<ZombieSystem, ZombieInitializer, ZombieDetection, ZombieBehaviors, ZombieVoice>();
}

}  // namespace Korvan
