#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

namespace Drellmoor::AI {
class TavrinAIController;
}

enum class BehaviorStates { SUCCESS, FAILURE, RUNNING };

// Every evaluation starts again at the root: a tree remembers nothing.
class BehaviorNode {
 public:
  using Agent = Drellmoor::AI::TavrinAIController;

  virtual ~BehaviorNode() = default;
  virtual BehaviorStates Evaluate(Agent& agent) const = 0;
};
using BehaviorNodes = std::vector<std::unique_ptr<BehaviorNode>>;

class CompositeNode : public BehaviorNode {
 public:
  const BehaviorNodes& GetNodes() const { return nodes; }
  void SetNodes(BehaviorNodes children) { nodes = std::move(children); }
  void AddNode(std::unique_ptr<BehaviorNode> child) { nodes.push_back(std::move(child)); }

 private:
  BehaviorNodes nodes;
};

// Ends with the first child that does not fail.
class Selector : public CompositeNode {
 public:
  BehaviorStates Evaluate(Agent& agent) const override;
};

// Ends with the first child that fails. It goes on after one that is running.
class Sequence : public CompositeNode {
 public:
  BehaviorStates Evaluate(Agent& agent) const override;
};

class Inverter : public BehaviorNode {
 public:
  explicit Inverter(std::unique_ptr<BehaviorNode> node) : node(std::move(node)) {}
  BehaviorStates Evaluate(Agent& agent) const override;

 private:
  std::unique_ptr<BehaviorNode> node;
};

class BehaviorAction : public BehaviorNode {
 public:
  using ActionNodeDelegate = BehaviorStates (*)(Agent&);

  explicit BehaviorAction(ActionNodeDelegate action) : action(action) {}
  BehaviorStates Evaluate(Agent& agent) const override { return action(agent); }

 private:
  ActionNodeDelegate action;
};

namespace Drellmoor::AI {

struct TavrinBehaviorNode {
  enum class Kind { Selector, Sequence, Inverter, Action };
  KORVAN_NESTED_ENUM(Kind, Selector, Sequence, Inverter, Action)

  int id = 0;
  Kind type = Kind::Selector;
  // An id that no node has is skipped.
  std::vector<int> childrenIDs;
  // An action's place in DefaultBehaviors::lstFunctions.
  int function = -1;
  // Of several, the last counts.
  bool isRoot = false;

  KORVAN_FIELDS(id, type, childrenIDs, function, isRoot)
};

struct TavrinBehaviorTree {
  // The first with that id, or null.
  const TavrinBehaviorNode* GetNodeWithID(int id) const;

  std::string name;
  std::vector<TavrinBehaviorNode> nodes;

  KORVAN_FIELDS(name, nodes)
};

// An authored tree, from which each agent builds its own.
class BehaviorTree : public Asset {
 public:
  static void Describe(Type<BehaviorTree>& type);

  // Null, with an error in the log, for what is no tree under a selector or a sequence.
  std::unique_ptr<BehaviorNode> CreateBehaviorTree() const;

  TavrinBehaviorTree behaviorTree;
};

// Makes the agent on its object attack what it sees, chase what is out of reach, else patrol or idle, until
// it dies.
class DefaultBehaviourTree : public Component {
 public:
  void Evaluate() { rootNode->Evaluate(*aiController); }

  void Start() override;
  void Update() override;

 private:
  Ref<TavrinAIController> aiController;
  std::unique_ptr<BehaviorNode> rootNode;
};

}  // namespace Drellmoor::AI
}  // namespace Korvan
