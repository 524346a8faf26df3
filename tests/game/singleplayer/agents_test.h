/*
 * Sets up small worlds for tests of the agents, each written as a short text that Build turns into
 * objects. A test puts down the node grid with its manager, then places controllers and obstacles
 * at chosen points. Agents and victims are the same object and differ in their tag. Distances are
 * taken between the objects that hold the controllers.
 */
#pragma once

#include <fmt/core.h>

#include "app/modules.h"
#include "game/singleplayer/agents/ai_controller.h"
#include "game/singleplayer/agents/manager.h"
#include "support/world_test.h"

namespace Korvan::Drellmoor::AI {

class AgentsTest : public WorldTest {
 protected:
  AgentsTest() { InstallModules(); }

  // 21 by 21 nodes, which lie on the whole numbers.
  static Ref<TavrinGrid> Grid(std::string_view more = "") {
    // In fmt a doubled brace prints one brace. The text in more becomes further fields of
    // TavrinGrid. A node radius of 0.5 makes nodes 1 wide, hence 21 along a side of 21.
    return Build(fmt::format("{{TavrinAIManager: {{}}, TavrinGrid: {{gridWorldSize: 21, nodeRadius: 0.5, "
                             "unwalkableMask: [0], {}}}}}",
                             more))
        ->Get<TavrinGrid>();
  }
  static Ref<Object> Wall(Vec3 at, Vec3 size) {
    return Build(fmt::format("{{position: [{}, {}, {}], BoxCollider: {{size: [{}, {}, {}]}}}}", at.x, at.y,
                             at.z, size.x, size.y, size.z));
  }
  // With the default tree.
  static Ref<TavrinAIController> Agent(Vec3 at, std::string_view fields = "",
                                       std::string_view tag = "Enemy") {
    // The triple braces print one brace around the fields, so "a: 1" gives {a: 1} and an empty
    // text gives {}.
    return Build(fmt::format("{{tag: {}, layer: $layer.enemy, position: [{}, {}, {}], SphereCollider: {{}}, "
                             "Rigidbody: {{isKinematic: true}}, DefaultBehaviourTree: {{}}, "
                             "TavrinAIController: {{{}}}}}",
                             tag, at.x, at.y, at.z, fields))
        ->Get<TavrinAIController>();
  }
  static Ref<TavrinAIController> Victim(Vec3 at) { return Agent(at, "", "Player"); }
  static float Apart(const Ref<TavrinAIController>& a, const Ref<TavrinAIController>& b) {
    return glm::distance(a->Self().Position(), b->Self().Position());
  }
};

}  // namespace Korvan::Drellmoor::AI
