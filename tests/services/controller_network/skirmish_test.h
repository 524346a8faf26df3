/*
 * Sets up a test world in which this process shares the Skirmish scene with scripted peers on a
 * local relay. The fixture installs the modules, loads the scene and records, in order, the actors
 * that the spawner announces as entered. A test calls Begin to activate the spawner and Ready to
 * have a peer send its spawn signal, then looks the character up with Of. Sample builds stream
 * data by hand for a view.
 */
#pragma once

#include "engine/animation/module.h"
#include "engine/audio/module.h"
#include "engine/content/scenes.h"
#include "engine/physics/module.h"
#include "engine/render/module.h"
#include "engine/ui/module.h"
#include "services/controller/module.h"
#include "services/controller/movement/locomotion.h"
#include "services/controller/scene_events.h"
#include "services/controller_network/module.h"
#include "services/controller_network/pose_stream.h"
#include "services/controller_network/spawn_manager.h"
#include "services/rooms/module.h"
#include "support/relay/local_relay.h"
#include "support/world_test.h"

// A room of players on the Skirmish scene, with this process as one of them.
namespace Korvan::Rooms {

inline constexpr int kSpawner = 1;

// The samples of a stream with one in it.
inline Blob Sample(int view, const Snapshot& pose, std::uint32_t parts, int yawBytes = 2) {
  std::string state, samples;
  PackPose(pose, parts, state, yawBytes);
  PutSample(samples, view, state);
  return {samples};
}
inline const Properties kAlex{{"CharacterName", "Skirmish/AlexPun"}};

class SkirmishTest : public WorldTest {
 protected:
  SkirmishTest() {
    for (auto install : {InstallRender, InstallAudio, InstallUi, InstallAnimation, InstallPhysics,
                         InstallRooms, InstallController, InstallControllerNetwork}) {
      InstallOnce(install);
    }
    Scenes::LoadNow("Skirmish");
    // Begin is what activates the spawner, so the search has to include inactive objects.
    spawner = Find<CharacterSpawnManager>(Include::Inactive);
    Events::OnPlayerEnteredRoom.Add(spawner,
                                    [this](int actor, const Ref<Object>&) { announced.push_back(actor); });
    SetLocalProperties(kAlex);
  }

  void Begin() const {
    spawner->spawnPointGroup = 1;
    spawner->Self().SetActive(true);
    Step(3);
  }
  static Peer& Ready(Peer& peer) {
    // Buffered, so the relay repeats the signal to players who enter later.
    peer.Call(kSpawner, "ReadyToSpawnSignal", To::AllBuffered(), 2);
    Step(2);
    return peer;
  }
  static Ref<Object> Of(int actor) { return CharacterSpawnManager::CharacterOf(actor); }
  // The view id is in the actor's own range of a thousand: actor 2 gets 2001.
  static Value Creation(int actor) { return Value::Array(Vec3(0), Euler({}), actor * 1000 + 1, actor); }

  LocalRelay relay;
  Ref<CharacterSpawnManager> spawner;
  std::vector<int> announced;
};

}  // namespace Korvan::Rooms
