#include "game/shell/events/game_event.h"
#include "game/shell/events/triggers.h"
#include "game/shell/events/variables.h"
#include "game/shell/memory.h"
#include "game/shell/shell_test.h"

namespace Korvan {
namespace {

// Notes the calls that content makes.
class Notes : public Component {
 public:
  static void Describe(Type<Notes>& type) { type.Operation("Note", &Notes::Note); }
  void Note(const std::string& word) { heard += word; }

  static inline std::string heard;
};

struct Events : ShellTest {
  Events() { Register<Notes>(); }
  static std::string Heard() { return std::exchange(Notes::heard, ""); }
};

TEST_F(Events, ListenersAnswerLastFirstAndMayComeAndGoMeanwhile) {
  Build(R"(
- {name: A, Notes: {}, GameEventListener: {Event: Events/FirstStep, Response: [{call: A.Note, with: a}]}}
- name: B
  GameEventListener:
    Event: Events/FirstStep
    Response: [{call: A.Note, with: b}, {call: .SetActive, with: false}, {call: C.SetActive, with: true}]
- {name: C, active: false, GameEventListener: {Event: Events/FirstStep, Response: [{call: A.Note, with: c}]}})");
  const auto event = Resources::Require<GameEvent>("Events/FirstStep");
  event->Raise();
  EXPECT_EQ(Heard(), "ba");
  event->Raise();
  EXPECT_EQ(Heard(), "ca");
}

TEST_F(Events, AVariableKeepsItsValueWhileNothingHoldsIt) {
  EXPECT_EQ(Resources::Require<IntVariable>("ShellTest/RunTimeOnly")->Value(), 0);
  Resources::Require<IntVariable>("ShellTest/RunTimeOnly")->SetValue(7);
  ReleaseUnusedResources();
  Step(2);
  EXPECT_EQ(Resources::Require<IntVariable>("ShellTest/RunTimeOnly")->Value(), 7);
}

TEST_F(Events, AReferenceIsLocalOrLinked) {
  IntReference reference{CreateInstance<IntVariable>(3), 1};
  reference.SetValue(2);
  reference.usingGlobal = true;
  EXPECT_EQ(reference.Value(), 3);
  reference.globalVariable = nullptr;
  reference.SetValue(9);
  EXPECT_EQ(reference.Value(), 0);
  EXPECT_EQ(reference.localValue, 2);
  EXPECT_EQ(Logged("Cannot assign value"), 1);
}

TEST_F(Events, EachTriggerFiresWhenItsConditionHolds) {
  Preferences::SetString("mode", "online");
  const std::pair<std::string, std::string> cases[] = {
      {"TriggerByDateTime: {%}", ""},
      {"TriggerByDateTime: {AfterYear: 9000, %}", "xxx"},
      {"TriggerByDateTime: {BeforeYear: 8000, AfterYear: 9000, %}", ""},
      {"TriggerByPossibility: {TriggerPossibility: 0, %}", ""},
      {"TriggerByPossibility: {%}", "xxx"},
      {"TriggerOnceLifetime: {Key: hint, %}", "x"},
      {"TriggerOnceLifetime: {Key: hint, %}", ""},
      {"TriggerIfEqual: {Key: mode, Value: online, %}", "xxx"},
      {"TriggerIfEqual: {Key: mode, Value: Online, %}", ""},
      {"TriggerFlipFlop: {OnFlip: [{call: .Note, with: i}], OnFlop: [{call: .Note, with: o}], %}", "ioi"}};
  for (auto [trigger, expected] : cases) {
    trigger.replace(trigger.find('%'), 1, "OnTriggered: [{call: .Note, with: x}]");
    const auto object = Build("{Notes: {}, " + trigger + '}');
    for (int i = 0; i < 3; ++i) object->Send("Trigger");
    EXPECT_EQ(Heard(), expected) << trigger;
  }
  EXPECT_THAT(markers, testing::ElementsAre("OnceLifetimehint"));
}

TEST_F(Events, TriggersFollowTheirObjectsLife) {
  const auto object = Build(R"(
Notes: {}
TriggerOnEnable: {OnTriggered: [{call: .Note, with: e}]}
TriggerOnStart: {OnTriggered: [{call: .Note, with: s}]}
TriggerOnDisable: {OnTriggered: [{call: .Note, with: d}]})");
  Step();
  object->SetActive(false);
  object->SetActive(true);
  Step();
  EXPECT_EQ(Heard(), "esde");
}

}  // namespace
}  // namespace Korvan
