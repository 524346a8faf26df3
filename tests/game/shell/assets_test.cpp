#include "engine/content/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/shell/assets/asset_loader.h"
#include "game/shell/assets/material_asset_loader.h"
#include "game/shell/shell_test.h"

namespace Korvan {
namespace {

struct AssetLoaders : ShellTest {
  AssetLoaders() { Scenes::LoadNow("AssetLoaders"); }

  static std::string MaterialOf(std::string_view name) {
    const auto material = On<MeshRenderer>(name)->material;
    return material ? material->ResourceName() : "";
  }
};

TEST(ResourceNames, OnlyIconNumbersShift) {
  const std::tuple<RT, const char*, const char*> cases[] = {
      {RT::IconSpr, "0", "Sprites/CharacterSprites/1"},
      {RT::IconSpr, " 7", "Sprites/CharacterSprites/8"},
      {RT::IconSpr, "12a", "Sprites/CharacterSprites/12a"},
      {RT::IconSpr, "2147483647", "Sprites/CharacterSprites/-2147483648"},
      {RT::CharacterSprite, "0", "Sprites/CharacterSprites/0"},
      {RT::InAppSpr, "7", "Sprites/InApp/7"}};
  for (const auto& [type, name, expected] : cases)
    EXPECT_EQ(ResourceHandler::ResourceName(type, name), expected);
}

TEST_F(AssetLoaders, ANameCannotLeaveItsFolderOrPassForAnotherKind) {
  EXPECT_TRUE(ResourceHandler::Get<Sprite>(RT::CommonSpr, "gold"));
  EXPECT_FALSE(ResourceHandler::Get<Sprite>(RT::CommonSpr, "../Flags/Thai"));
  EXPECT_FALSE(ResourceHandler::Get<Material>(RT::CommonSpr, "gold"));
}

TEST_F(AssetLoaders, APictureIsThereOnlyWhileItShows) {
  const auto image = On<Image>("Medal");
  Step(2);
  EXPECT_EQ(image->GetSprite()->Name(), "gold");
  EXPECT_EQ(image->GetColor(), (Color{1, 0, 0}));
  image->Self().SetActive(false);
  EXPECT_FALSE(image->GetSprite());
  On<AssetLoader>("Medal")->assetInfo->assetName = "cash";
  image->Self().SetActive(true);
  Step(2);
  EXPECT_EQ(image->GetSprite()->Name(), "cash");
}

TEST_F(AssetLoaders, MeshesAndMaterialsArrive) {
  Step(2);
  EXPECT_EQ(MaterialOf("Crate"), "Materials/TestPaint");
  EXPECT_TRUE(On<MeshRenderer>("Crate")->mesh);
  EXPECT_EQ(On<MeshCollider>("Crate")->triangles.size(), 36u);
}

TEST_F(AssetLoaders, APanelOpensAfterItsPicturesAndDropsThemWhenItCloses) {
  const auto panel = On<AssetLoaderManager>("Panel");
  panel->LoadAndOpen(true);
  EXPECT_TRUE(On<Image>("First")->GetSprite() && !On<Image>("Second")->GetSprite());
  Step(2);
  EXPECT_TRUE(Named("Waiting")->IsActive() && !panel->Self().IsActive());
  Step();
  EXPECT_TRUE(!Named("Waiting")->IsActive() && panel->Self().IsActive() && On<Image>("Second")->GetSprite());
  panel->Self().SetActive(false);
  EXPECT_FALSE(On<Image>("First")->GetSprite());
}

TEST_F(AssetLoaders, APanelsOwnPicturesCanBeHandedToLoaders) {
  const std::string picture = Resources::Names("Sprites/InApp/").front();
  Build(R"(
use: ui/canvas
name: Shop
AssetLoaderManager: {parent: .}
children: [{name: Plain, Image: {color: "#00F"}}, {name: Offer, Image: {color: "#F00", sprite: )" +
        picture + "}}]");
  const auto shop = On<AssetLoaderManager>("Shop");
  shop->FindImageChild();
  shop->AddAssetLoder();
  EXPECT_FALSE(On<Image>("Offer")->GetSprite() || On<AssetLoaderAsync>("Plain"));
  EXPECT_EQ(On<Image>("Plain")->GetColor(), Color{});
  shop->LoadAndOpen(false);
  EXPECT_EQ(On<Image>("Offer")->GetSprite()->ResourceName(), picture);
  EXPECT_EQ(On<Image>("Offer")->GetColor(), (Color{1, 0, 0}));
}

TEST_F(AssetLoaders, ACarTakesEachSlotFromItsOwnOrTheSharedFolder) {
  Step();
  EXPECT_EQ(MaterialOf("Car"), "Materials/TestPaint") << "the first slot keeps what it had";
  EXPECT_EQ(MaterialOf("Door"), "Cars/sedan/candy/red");
  EXPECT_EQ(MaterialOf("Rim"), "Cars/Shared/Wheels/rim");
  EXPECT_EQ(MaterialOf("Hull"), "");
  On<MaterialAssetLoader>("Car")->Color();
  EXPECT_EQ(MaterialOf("Hull"), "Cars/sedan/Normal renkler/0");

  Named("Rim")->Send("CreateMaterialAssetLoaders");
  EXPECT_EQ(MaterialOf("Rim"), "");
  EXPECT_EQ(On<MaterialAssetLoader>("Rim")->materialInfos.at(0)->assetName, "rim");
}

}  // namespace
}  // namespace Korvan
