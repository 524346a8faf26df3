#include "game/singleplayer/agents/behavior_tree.h"

#include <algorithm>

#include "game/singleplayer/agents/ai_controller.h"
#include "game/singleplayer/agents/default_behaviors.h"

namespace Korvan {

using enum BehaviorStates;

BehaviorStates Selector::Evaluate(Agent& agent) const {
  for (const auto& node : nodes) {
    if (const BehaviorStates state = node->Evaluate(agent); state != FAILURE) return state;
  }
  return FAILURE;
}

BehaviorStates Sequence::Evaluate(Agent& agent) const {
  BehaviorStates result = SUCCESS;
  for (const auto& node : nodes) {
    const BehaviorStates state = node->Evaluate(agent);
    if (state == FAILURE) return FAILURE;
    if (state == RUNNING) result = RUNNING;
  }
  return result;
}

BehaviorStates Inverter::Evaluate(Agent& agent) const {
  const BehaviorStates state = node->Evaluate(agent);
  return state == RUNNING ? RUNNING : state == SUCCESS ? FAILURE : SUCCESS;
}

namespace Drellmoor::AI {
namespace {

using NodePointer = std::unique_ptr<BehaviorNode>;
using Kind = TavrinBehaviorNode::Kind;

// Throws DataError. `above` holds the ids on the way from the root.
NodePointer Build(const TavrinBehaviorTree& tree, const TavrinBehaviorNode& record, std::vector<int> above) {
  const auto refuse = [&](std::string_view why) {
    return DataError(fmt::format("node {} {}", record.id, why));
  };
  if (record.type == Kind::Action) {
    const auto& functions = DefaultBehaviors::kFunctions;
    if (record.function < 0 || record.function >= std::ssize(functions)) throw refuse("has no such function");
    return std::make_unique<BehaviorAction>(functions[record.function]);
  }
  if (std::ranges::count(above, record.id) > 0) throw refuse("is its own descendant");
  above.push_back(record.id);

  BehaviorNodes children;
  for (const int id : record.childrenIDs) {
    const auto child = std::ranges::find(tree.nodes, id, &TavrinBehaviorNode::id);
    if (child != tree.nodes.end()) children.push_back(Build(tree, *child, above));
  }
  if (record.type == Kind::Selector) return std::make_unique<Selector>(std::move(children));
  if (record.type == Kind::Sequence) return std::make_unique<Sequence>(std::move(children));
  if (record.type != Kind::Inverter || children.size() != 1) throw refuse("is no inverter with one child");
  return std::make_unique<Inverter>(std::move(children.front()));
}

NodePointer AsNode(NodePointer node) { return node; }
NodePointer AsNode(DefaultBehaviors::Leaf* leaf) { return std::make_unique<BehaviorAction>(leaf); }
NodePointer Not(DefaultBehaviors::Leaf* leaf) { return std::make_unique<Inverter>(AsNode(leaf)); }

template <class Composite>
NodePointer Of(auto... children) {
  BehaviorNodes nodes;
  (nodes.push_back(AsNode(std::move(children))), ...);
  return std::make_unique<Composite>(std::move(nodes));
}

}  // namespace

void BehaviorTree::Describe(Type<BehaviorTree>& type) {
  type.Field("behaviorTree", &BehaviorTree::behaviorTree);
}

NodePointer BehaviorTree::CreateBehaviorTree() const {
  const auto& nodes = behaviorTree.nodes;
  const auto root = std::ranges::find_if(nodes.rbegin(), nodes.rend(), &TavrinBehaviorNode::isRoot);
  try {
    if (root == nodes.rend() || (root->type != Kind::Selector && root->type != Kind::Sequence)) {
      throw DataError("no selector or sequence is its root");
    }
    return Build(behaviorTree, *root, {});
  } catch (const DataError& error) {
    Log::Error("The behaviour tree \"{}\" cannot be built: {}", behaviorTree.name, error.what());
    return nullptr;
  }
}

void DefaultBehaviourTree::Start() {
  using namespace DefaultBehaviors;
  aiController = Get<TavrinAIController>();
  // A leaf under Not does its work and lets its selector go on.
  auto attackOrChase = Of<Selector>(Of<Sequence>(WithinAttackRange, RotateTo, Attack), Not(LookAt), MoveTo);
  rootNode =
      Of<Selector>(Not(InitVariables), Of<Sequence>(IsDead, Die),
                   Of<Sequence>(EnemyDetected, SetMoveTarget, SetAttackTarget, std::move(attackOrChase)),
                   Of<Sequence>(IsPatrolling, Patrol, RotateTo, MoveTo), Idle);
}

void DefaultBehaviourTree::Update() {
  if (aiController && !aiController->_stopBehaviorTree) rootNode->Evaluate(*aiController);
}

}  // namespace Drellmoor::AI
}  // namespace Korvan
