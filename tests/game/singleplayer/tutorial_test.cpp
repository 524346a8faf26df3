/*
 * Checks the tutorials in three ways: the texts of each one against the language table, the course
 * of a played one, and the trigger that moves it on. The first test creates the levels directly
 * from their resources, while the second selects a tutorial and loads its scene. Phase changes are
 * counted by subscribing to NextPhase.
 */
#include "app/modules.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "game/backend/data/saved/progress.h"
#include "game/shell/language/language_table.h"
#include "game/singleplayer/tutorial/cues.h"
#include "game/singleplayer/tutorial/tutorial_level.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

class Tutorials : public WorldTest {
 protected:
  Tutorials() { InstallModules(); }

  static Ref<TutorialLevel> Make(int number) {
    return Instantiate(Resources::Require<Template>(fmt::format("Levels/tut{0}/tut{0}", number)))
        ->Get<TutorialLevel>();
  }
};

TEST_F(Tutorials, EveryPhaseHasATextInEveryLanguageWithItsMarks) {
  const LanguageTable table{LanguageTable::Join("language")};
  // Opening and closing brackets are counted apart, so a translation that drops just one of a pair
  // is noticed. "[a] [b]" gives (2, 2).
  const auto marks = [](const std::string& text) {
    return std::pair(std::ranges::count(text, '['), std::ranges::count(text, ']'));
  };
  for (int number = 1; number <= TutorialLevel::kLastTutorial; ++number) {
    const Ref<TutorialLevel> level = Make(number);
    // Each text belongs to one child of Phases, so the two counts have to agree.
    EXPECT_EQ(level->Self().FindChild("Phases")->ChildCount(), std::ssize(level->tutorialTexts)) << number;
    for (const TutorialText& phase : level->tutorialTexts) {
      for (const std::string& text : {phase.text, phase.touch}) {
        if (text.empty()) continue;
        // The text itself is the key into the table. The assertion has to come first, because the
        // loop below dereferences the same lookup.
        ASSERT_TRUE(table.Find(text)) << text;
        for (const std::string& translation : *table.Find(text))
          EXPECT_EQ(marks(translation), marks(text)) << translation;
      }
    }
  }
}

TEST_F(Tutorials, SurplusPhasesAndKillsChangeNothingAndAnEarlyLevelKeepsLaterOnesOpen) {
  // Five is further than the level 2 played here, and finishing it must not pull the stored index
  // back.
  Database::TutorialLevelIndex = 5;
  Career::Select(GameMode::Tutorial, 2);
  Scenes::Load("Vuzad");
  Play(0.5f);
  const Ref<TutorialLevel> level = Find<TutorialLevel>();
  int advances = 0;
  level->NextPhase.Add(level, [&] { ++advances; });
  // Six rounds are more than the tutorial has phases: only three may raise NextPhase, and the end
  // is logged once. The call to Lose comes after that end, so its screen must stay off.
  for (int i = 0; i < 6; ++i) {
    level->GoToNextPhase();
    level->CheckIfAllZombiesDead();
  }
  level->Lose();
  Play(3);
  EXPECT_EQ(advances, 3);
  EXPECT_EQ(Logged("Tutorial ID tut2"), 1);
  EXPECT_FALSE(level->tutorialLoseObject->ActiveSelf());
  EXPECT_EQ(Database::TutorialLevelIndex.Get(), 5);
}

TEST_F(Tutorials, ATriggerFiresOnceAndOnlyForThePlayer) {
  const Ref<LevelTrigger> trigger =
      Build("{SphereCollider: {radius: 2, isTrigger: true}, LevelTrigger: {}}")->Get<LevelTrigger>();
  int fired = 0;
  trigger->NextPhase.Add(trigger, [&] { ++fired; });
  const auto walkIn = [](const char* tag) {
    // The tag and the body sit on the parent and the collider on a child, so the trigger has to
    // judge the body and not the collider that touched it.
    Build(fmt::format("{{tag: {}, Rigidbody: {{isKinematic: true}}, children: [{{SphereCollider: {{}}}}]}}",
                      tag));
    Step(4);
  };
  walkIn("Enemy");
  EXPECT_EQ(fired, 0);
  // Two separate players enter, and only the first may fire.
  walkIn("Player");
  walkIn("Player");
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace Korvan
