#include "game/shell/panels/dialog_box.h"
#include "game/shell/panels/menu_rotation_controller.h"
#include "game/shell/panels/open_panel.h"
#include "game/shell/panels/prefab_events.h"
#include "game/shell/panels/prefab_handler.h"
#include "game/shell/shell_test.h"

namespace Korvan {
namespace {

struct Panels : ShellTest {
  Panels() {
    Build(R"(
use: ui/canvas
children:
  - {name: Panels, KvPrefabHandler: {}, PrefabEvents: {pHandler: ., NotUpToDate: Outdated}, MenuRotationController: {}}
  - {name: Popups, children: [{use: widgets/dialog}, {name: Outdated, active: false}]})");
  }
};

TEST_F(Panels, APanelIsMadeOnceAndAgainOnlyAfterItsEnd) {
  const auto first = OpenPanel("TestPanel");
  EXPECT_EQ(first->Path(), "/Canvas/Panels/TestPanel/TestPanel");
  first->SetActive(false);
  EXPECT_EQ(OpenPanel("TestPanel"), first);
  EXPECT_TRUE(first->IsActive());

  DestroyNow(first);
  const auto second = OpenPanel("TestPanel");
  ASSERT_TRUE(second);
  Find<PrefabEvents>()->RemoveObject("TestPanel");
  Play(1.1f);
  EXPECT_FALSE(second);
  EXPECT_EQ(Logged("MEMORY RELEASED"), 1);

  const auto popup = OpenPopup("TestPopup");
  EXPECT_EQ(popup->Parent(), Named("Popups"));
  Find<KvPrefabHandler>()->UnloadAllPrefabs();
  Step();
  EXPECT_FALSE(popup);
}

TEST_F(Panels, AMissingTemplateOrAnOldBuildOpensNothing) {
  EXPECT_FALSE(OpenPanel("../Prefabs/Options"));
  EXPECT_EQ(Logged("Prefab cannot loaded"), 1);

  PrefabEvents::universalVersion = 9999;
  const auto placeholder = Object::Create("Options", Named("Panels"));
  Find<PrefabEvents>()->CreateMultiplayerPanel(placeholder);
  PrefabEvents::universalVersion = 0;
  EXPECT_EQ(placeholder->ChildCount(), 0);
  EXPECT_TRUE(Named("Outdated")->IsActive());
}

TEST_F(Panels, ADialogRunsOnlyItsLatestActionAndThenHides) {
  const auto dialog = On<DialogBox>("Dialog");
  std::string ran;
  dialog->Show([&] { ran += "first"; }, {}, {}, "Sure?");
  dialog->Show([&] { ran += dialog->Self().IsActive() ? "second" : "late"; });
  EXPECT_EQ(TextOf("Message"), "Sure?");
  Step();
  dialog->yes->Click();
  EXPECT_EQ(ran, "second");
  EXPECT_FALSE(dialog->Self().IsActive());
}

TEST_F(Panels, OnlyTheTopOfTheStackShows) {
  ShellHooks::IsProfileView.Connect([](const Ref<Object>&) { return true; });
  const auto stack = MenuRotationController::Instance();
  const auto a = Object::Create("A"), b = Object::Create("B"), c = Object::Create("C");
  for (const auto& panel : {a, b, c, a}) stack->OpenObject(panel);
  EXPECT_TRUE(!a->IsActive() && !b->IsActive() && c->IsActive());

  DestroyNow(b);
  stack->CloseObject(c);
  EXPECT_TRUE(a->IsActive());
  stack->CloseObject(a);
  Step();
  EXPECT_TRUE(c && !a) << "only the last profile view is destroyed";
}

}  // namespace
}  // namespace Korvan
