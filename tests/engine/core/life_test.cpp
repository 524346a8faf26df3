/*
 * Steps small scenes through their life and checks the order of the notices their components get,
 * along with reparenting and searching. Probes write each notice to a shared journal, and a
 * reaction attached to an entry runs inside that notice, so a case can change the scene while the
 * world is still working through it. Journal() empties what it returns, so an expectation covers
 * only what happened since the previous read.
 */
#include "engine/core/world.h"
#include "probe.h"

namespace Korvan {
namespace {

using Lifetime = ProbeTest;

TEST_F(Lifetime, ComponentsWakeInFileOrderAndStartBeforeTheirFirstUpdate) {
  Probe::reactions["A.wake"] = [](Probe&) {
    EXPECT_TRUE(FindObject("D")->Get<Probe>()) << "the whole scene exists before anything wakes";
    // Made is added while A is still waking, so its wake and enable come before A.enable, and it
    // also starts before A.
    Object::Create("Made")->Add<Probe>();
  };
  Build(R"(
    - {name: A, Probe: , children: [{name: B, Probe: {enabled: false}}, {name: C, active: false, Probe: }]}
    - {name: D, Probe: })");
  // B is a disabled component on an active object, so it wakes but is not enabled. C sits on an
  // inactive object and does not wake yet.
  EXPECT_EQ(Journal(), "A.wake Made.wake Made.enable A.enable B.wake D.wake D.enable");
  Step();
  EXPECT_EQ(Journal(), "Made.start A.start D.start");

  const Ref<Object> a = FindObject("A");
  // C wakes and is enabled at once, but its start waits for a step. A is inactive by then, so
  // C.start comes only after A is active again.
  a->FindChild("C")->SetActive(true);
  a->SetActive(false);
  Step();
  a->SetActive(true);
  Step();
  EXPECT_EQ(Journal(), "C.wake C.enable A.disable C.disable A.enable C.enable C.start");
}

TEST_F(Lifetime, DisablingMayReenter) {
  const auto probe = Started<Ticker>("A");
  Probe::reactions["A.disable"] = [](Probe& self) { self.SetEnabled(true); };
  probe->SetEnabled(false);
  World::Step(0.001f);
  EXPECT_EQ(Journal(), "A.disable A.enable A.update A.late");
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndHappensOnce) {
  const Ref<Object> a =
      Build("{name: A, Probe: , children: [{name: B, Probe: }, {name: C, active: false, Probe: }]}");
  const Ref<Probe> child = a->Child(0)->Get<Probe>();
  const auto later = Started("Later");
  Probe::reactions["A.destroy"] = [&](Probe&) { EXPECT_TRUE(child); };
  Destroy(a);
  Destroy(a);
  Destroy(child);
  Destroy(later, 1);
  EXPECT_TRUE(a);
  Step();
  EXPECT_EQ(Journal(), "A.disable B.disable A.destroy B.destroy");
  EXPECT_FALSE(a || child);
  EXPECT_THROW(child->Start(), std::logic_error);

  Play(1);
  EXPECT_FALSE(later);
  EXPECT_TRUE(FindObject("Later")) << "only the component was destroyed";
}

TEST_F(Lifetime, AnObjectMayBeDestroyedInsideAnyOfItsOwnNotices) {
  for (const char* notice : {"wake", "enable", "start", "fixed", "update", "late", "disable", "destroy"}) {
    // The whole tree goes while B is inside its own notice. The extra note shows that B can still
    // be used until that notice returns.
    Probe::reactions = {{fmt::format("B.{}", notice), [](Probe& self) {
                           DestroyNow(self.Self().Root());
                           self.Note("survived");
                         }}};
    const Ref<Object> a = Build("{name: A, Ticker: , children: [{name: B, Ticker: }, {name: C, Ticker: }]}");
    Step(2);
    // Only the disable and destroy rounds still have a live A here, since nothing has set off
    // those notices yet.
    if (a) DestroyNow(a->Child(0));
    Step();
    EXPECT_EQ(World::ObjectCount(), 0) << notice;
    EXPECT_EQ(std::ranges::count(Probe::journal, "B.destroy"), 1) << notice;
    EXPECT_EQ(std::ranges::count(Probe::journal, "B.survived"), 1) << notice;
    Journal();
  }
}

TEST_F(Lifetime, AFaultNamesItsObjectAndTheFrameGoesOn) {
  Build("[{name: Yard, children: [{name: A, Ticker: }]}, {name: B, Ticker: }]");
  Probe::reactions["A.update"] = [](Probe&) { Ref<Object>()->SetActive(true); };
  ExpectFaults(1);
  Step();
  EXPECT_THAT(Journal(), testing::EndsWith("A.update B.update A.late B.late"));
  EXPECT_EQ(Logged("/Yard/A:Ticker"), 1);
}

TEST_F(Lifetime, QuittingNotifiesThenDestroysKeptObjectsThenDrainsThenFlushes) {
  Started("Kept")->Self().KeepAcrossLoads();
  const Entity listener;
  // Added in the reverse of the expected order, so the journal proves that the stage decides and
  // not the order of adding.
  World::At(World::QuitStage::FlushPreferences).Add(listener, [] { Probe::journal.push_back("flush"); });
  World::At(World::QuitStage::DrainSockets).Add(listener, [] { Probe::journal.push_back("drain"); });
  World::Quit();
  EXPECT_EQ(Journal(), "Kept.quit Kept.disable Kept.destroy drain flush");
}

TEST_F(Lifetime, ReparentingKeepsTheLocalOrTheWorldPlacement) {
  const Ref<Object> parent = Build("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
  const Ref<Object> local = Build("position: [0, 0, 1]"), world = Build("position: [0, 0, 1]");
  local->SetParent(parent);
  world->SetParent(parent, Keep::World);
  // The parent's scale turns (0, 0, 1) into (0, 0, 2), its quarter turn about y makes that (2, 0,
  // 0), and its position adds 10 to x.
  EXPECT_LT(glm::distance(local->Position(), Vec3(12, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(world->Position(), Vec3(0, 0, 1)), 1e-4f);
  EXPECT_LT(Angle(world->Forward(), kForward), 0.01f);
  EXPECT_EQ(world->WorldScale(), Vec3(1));

  parent->SetLocalPosition({0, 5, 0});
  EXPECT_LT(glm::distance(local->Position(), Vec3(2, 5, 0)), 1e-4f);
  world->SetAsFirstSibling();
  EXPECT_EQ(local->SiblingIndex(), 1);
  EXPECT_THROW(parent->SetParent(local), std::logic_error);
}

TEST_F(Lifetime, SearchesSkipInactiveObjectsUnlessAsked) {
  const Ref<Object> a = Build(R"(
    name: A
    children:
      - {name: B, active: false, tag: Enemy, Ticker: , children: [{name: C}]}
      - {name: D, tag: Enemy, Probe: })");
  EXPECT_EQ(a->GetInChildren<Probe>()->Self().name, "D");
  EXPECT_EQ(a->GetInChildren<Probe>(Include::Inactive)->Self().name, "B");
  // C has no probe of its own, and the one on its parent B counts only when inactive objects are
  // included.
  EXPECT_FALSE(a->FindChild("B/C")->GetInParents<Probe>());
  EXPECT_TRUE(a->FindChild("B/C")->GetInParents<Probe>(Include::Inactive));
  EXPECT_EQ(FindAll<Probe>().size(), 1u);
  EXPECT_EQ(FindAll<Probe>(Include::Inactive).size(), 2u);
  EXPECT_EQ(FindWithTag("Enemy"), FindObject("/A/D"));
  // C is hidden by its inactive parent although it is active itself, and /D names a root object,
  // which D is not.
  EXPECT_FALSE(FindObject("C") || FindObject("/D"));
}

}  // namespace
}  // namespace Korvan
