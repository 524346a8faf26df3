/*
 * Evaluates behaviour trees and builds them, from authored records or, for the default agent,
 * directly in code. CreateBehaviorTree finds the root record and TreeBuilder turns it and its
 * descendants into nodes. A DataError from any depth is caught there and gives no tree at all
 * rather than half of one. DefaultBehaviourTree puts its own tree together in Start and evaluates
 * it in Update. Composites ask their children in list order, so that order is the priority.
 */
#include "game/singleplayer/agents/behavior_tree.h"

#include <algorithm>

#include "game/singleplayer/agents/ai_controller.h"
#include "game/singleplayer/agents/default_behaviors.h"

namespace Korvan {

using enum BehaviorStates;

BehaviorStates Selector::Evaluate(Agent& agent) const {
  for (const auto& node : GetNodes()) {
    if (const BehaviorStates state = node->Evaluate(agent); state != FAILURE) return state;
  }
  // Also the result of a selector without children.
  return FAILURE;
}

BehaviorStates Sequence::Evaluate(Agent& agent) const {
  // A sequence without children succeeds. One running child is enough to change the result:
  // SUCCESS, RUNNING, SUCCESS gives RUNNING, with all three evaluated.
  BehaviorStates result = SUCCESS;
  for (const auto& node : GetNodes()) {
    const BehaviorStates state = node->Evaluate(agent);
    if (state == FAILURE) return FAILURE;
    if (state == RUNNING) result = RUNNING;
  }
  return result;
}

BehaviorStates Inverter::Evaluate(Agent& agent) const {
  const BehaviorStates state = node->Evaluate(agent);
  // RUNNING has no opposite and passes through, so under a selector an inverted leaf that is
  // running still ends the selection.
  return state == RUNNING ? RUNNING : state == SUCCESS ? FAILURE : SUCCESS;
}

namespace Drellmoor::AI {
namespace {

using NodePointer = std::unique_ptr<BehaviorNode>;
using Kind = TavrinBehaviorNode::Kind;

// Turns an authored tree into nodes. Throws DataError.
class TreeBuilder {
 public:
  explicit TreeBuilder(const TavrinBehaviorTree& tree) : tree(tree) {}

  NodePointer Build(const TavrinBehaviorNode& record) {
    switch (record.type) {
      case Kind::Selector: return Composite<Selector>(record);
      case Kind::Sequence: return Composite<Sequence>(record);
      case Kind::Inverter: return Inverted(record);
      case Kind::Action: return Action(record);
    }
    Refuse(record, "is of no known type");
  }

 private:
  [[noreturn]] static void Refuse(const TavrinBehaviorNode& record, std::string_view why) {
    throw DataError(fmt::format("node {} {}", record.id, why));
  }

  static NodePointer Action(const TavrinBehaviorNode& record) {
    const auto& functions = DefaultBehaviors::lstFunctions;
    // The index comes from authored data. An action that was never given a function still has -1
    // and is refused here.
    if (record.function < 0 || record.function >= std::ssize(functions))
      Refuse(record, "has no such function");
    return std::make_unique<BehaviorAction>(functions[record.function]);
  }

  template <class Node>
  NodePointer Composite(const TavrinBehaviorNode& record) {
    auto node = std::make_unique<Node>();
    node->SetNodes(GetChildren(record));
    return node;
  }

  NodePointer Inverted(const TavrinBehaviorNode& record) {
    BehaviorNodes children = GetChildren(record);
    // Counts the children that were built: one real child beside an unknown id is accepted.
    if (children.size() != 1) Refuse(record, "is no inverter with one child");
    return std::make_unique<Inverter>(std::move(children.front()));
  }

  BehaviorNodes GetChildren(const TavrinBehaviorNode& record) {
    // The list holds only the ids between the root and this node. If 1 has child 2 and 2 has child
    // 1, the second visit to 1 finds [1, 2] and is refused, where recursion would never end.
    if (std::ranges::count(ancestors, record.id) > 0) Refuse(record, "is its own descendant");
    ancestors.push_back(record.id);
    BehaviorNodes children;
    for (const int id : record.childrenIDs) {
      if (const TavrinBehaviorNode* child = tree.GetNodeWithID(id)) children.push_back(Build(*child));
    }
    // Taken off again so that two branches may share a node; each then gets its own copy.
    ancestors.pop_back();
    return children;
  }

  const TavrinBehaviorTree& tree;
  std::vector<int> ancestors;
};

// The two overloads let Of take finished subtrees and bare leaves side by side.
NodePointer AsNode(NodePointer node) { return node; }
NodePointer AsNode(DefaultBehaviors::Leaf* leaf) { return std::make_unique<BehaviorAction>(leaf); }
NodePointer Not(DefaultBehaviors::Leaf* leaf) { return std::make_unique<Inverter>(AsNode(leaf)); }

// The comma fold adds the children from left to right, so they are evaluated in the order written.
template <class Composite>
NodePointer Of(auto... children) {
  auto node = std::make_unique<Composite>();
  (node->AddNode(AsNode(std::move(children))), ...);
  return node;
}

}  // namespace

const TavrinBehaviorNode* TavrinBehaviorTree::GetNodeWithID(int id) const {
  const auto found = std::ranges::find(nodes, id, &TavrinBehaviorNode::id);
  return found == nodes.end() ? nullptr : &*found;
}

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
    return TreeBuilder(behaviorTree).Build(*root);
  } catch (const DataError& error) {
    Log::Error("The behaviour tree \"{}\" cannot be built: {}", behaviorTree.name, error.what());
    return nullptr;
  }
}

void DefaultBehaviourTree::Start() {
  using namespace DefaultBehaviors;
  aiController = Get<TavrinAIController>();
  // A leaf under Not does its work and lets its selector go on.
  auto attackSequence = Of<Sequence>(WithinAttackRange, RotateTo, Attack);
  // Reached only when the attack sequence fails, for instance out of range: the agent then turns
  // to its enemy and, through the inverter, goes on to MoveTo.
  auto attackOrChaseSelector = Of<Selector>(std::move(attackSequence), Not(LookAt), MoveTo);
  auto canSeeEnemySequence =
      Of<Sequence>(EnemyDetected, SetMoveTarget, SetAttackTarget, std::move(attackOrChaseSelector));
  auto isDeadSequence = Of<Sequence>(IsDead, Die);
  auto patrolSequence = Of<Sequence>(IsPatrolling, Patrol, RotateTo, MoveTo);
  // InitVariables comes first in every evaluation, not just once. Death stands before fighting and
  // fighting before patrol, so an earlier branch that does not fail keeps the later ones from
  // running. Idle is left for when they all fail.
  rootNode = Of<Selector>(Not(InitVariables), std::move(isDeadSequence), std::move(canSeeEnemySequence),
                          std::move(patrolSequence), Idle);
}

void DefaultBehaviourTree::Update() {
  // The flag is read each frame, so clearing it lets the tree go on. The object may also have no
  // agent at all.
  if (aiController && !aiController->_stopBehaviorTree) Evaluate();
}

}  // namespace Drellmoor::AI
}  // namespace Korvan
