#include "engine/render/texture.h"
#include "journeys/harness/journey.h"
#include "services/settings/files.h"

namespace Korvan {
namespace {

class Filters : public Journey {
 protected:
  // A player who has finished the tutorials, so that CAREER leads to the levels.
  Player& JoinGraduate() {
    Player& alice = Join("alice", {.scene = "Drive", .options = {"--size=640x360"}});
    alice.SetPref("TutorialCompleted", 1).SetPref("TutorialLevelIndex", 7).setup.scene = "MENU";
    return alice.Restart().Until("tappable OPTIONS");
  }

  // How much bluer than red the street beside the stage is, with the home screen out of the way.
  float Blueness(Player& player, const std::string& name) {
    const std::string file = Home() + '/' + name + ".png";
    player.Wait(0.5).Do("shot " + file);
    const Color street = Pixels::Decode(Files::Read(file).value()).At(75, 325);
    return street.b - street.r;
  }
};

TEST_F(Filters, OceanTintsTheMenuAtFullStrengthAndAMatchLeavesItWithoutFilter) {
  Player& alice = JoinGraduate();
  alice.Tap("OPTIONS").Tap("FILTER").UntilText("No Filter");
  const float plain = Blueness(alice, "plain");
  EXPECT_EQ(alice.Get<float>("Filters/Strength/Slider", "Slider", "value"), 0);

  alice.Tap("Filters/Choice").Tap("Ocean").UntilText("Ocean");
  EXPECT_EQ(alice.Get<float>("Filters/Strength/Slider", "Slider", "value"), 1);
  const float ocean = Blueness(alice, "ocean");
  EXPECT_GT(ocean, plain + 0.15f) << "from " << plain;
  EXPECT_FALSE(alice.Try("tap Rail/OpenStore").ok) << "the home screen is out of the way";

  alice.Tap("Options/Header/Back").Tap("CAREER").Tap("Secure/Items/Level 1").UntilScene("Vuzad");
  alice.Until("tappable PauseButton").Do("fight").UntilText("YOU WIN").Tap("MAIN MENU").UntilScene("MENU");
  alice.Tap("OPTIONS").Tap("FILTER").UntilText("No Filter");
  EXPECT_EQ(alice.Get<float>("Filters/Strength/Slider", "Slider", "value"), 0);
  EXPECT_NEAR(Blueness(alice, "after"), plain, 0.03f);
}

}  // namespace
}  // namespace Korvan
