/*
 * Records the notices that components get in one journal shared by all probes, and provides the
 * fixture that registers the probe types and reads the journal back.
 */
#pragma once

#include "support/world_test.h"

namespace Korvan {

// Writes each notice it gets into the journal as "Name.notice", and then does what the test attached to it.
class Probe : public Component {
 public:
  static inline std::vector<std::string> journal;
  static inline OrderedMap<std::string, std::function<void(Probe&)>> reactions;

  void Note(std::string_view notice) {
    const std::string entry = fmt::format("{}.{}", Self().name, notice);
    // Recorded before the reaction runs, so notices that the reaction sets off come after this one
    // in the journal.
    journal.push_back(entry);
    if (const auto* reaction = reactions.Find(entry)) (*reaction)(*this);
  }

  void Wake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
};

class Ticker : public Probe {
  void FixedStep() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
};

class ProbeTest : public WorldTest {
 protected:
  ProbeTest() {
    Register<Probe, Ticker>();
    Probe::journal.clear();
  }
  // Reactions may refer to locals of the test body, which are gone by now, so they are dropped
  // before the base fixture is torn down.
  ~ProbeTest() override { Probe::reactions.clear(); }

  // What has happened since the last call.
  static std::string Journal() {
    std::string text;
    for (const std::string& entry : std::exchange(Probe::journal, {}))
      text += (text.empty() ? "" : " ") + entry;
    return text;
  }

  template <class T = Probe>
  static Ref<T> Started(std::string name) {
    const Ref<T> probe = Object::Create(std::move(name))->Add<T>();
    // The step lets the probe start, and the read after it throws away everything journalled so
    // far.
    Step();
    Journal();
    return probe;
  }
};

}  // namespace Korvan
