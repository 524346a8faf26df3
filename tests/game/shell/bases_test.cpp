#include "game/shell/extensions/collections.h"
#include "game/shell/game_configs.h"
#include "game/shell/serialized_dictionary.h"
#include "game/shell/shell_test.h"
#include "game/shell/singleton.h"

namespace Korvan {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Lonely : public SingletonBehaviour<Lonely> {};

struct Singletons : ShellTest {
  Singletons() { Register<Lonely>(); }
};

TEST_F(Singletons, TheLastOfASceneWinsAndTheOthersGo) {
  EXPECT_FALSE(Lonely::Instance());
  Build("[{name: First, Lonely: {}}, {name: Second, Lonely: {}}]");
  EXPECT_EQ(Lonely::Instance()->Self().name, "Second");
  Step();
  EXPECT_FALSE(Named("First"));
}

TEST_F(Singletons, ANewerOneTakesOverEvenWhileInactiveAndTheOlderLivesOn) {
  const auto older = Build("{name: Older, Lonely: {}}");
  const auto newer = Build("{name: Newer, active: false, Lonely: {}}");
  Step();
  EXPECT_EQ(Lonely::Instance(), newer->Get<Lonely>());
  DestroyNow(newer);
  EXPECT_EQ(Lonely::Instance(), older->Get<Lonely>());
}

TEST(SerializedDictionaryTest, ListsPairUpToTheShorterAndARepeatedKeyKeepsItsPlace) {
  using Table = SerializedDictionary<std::string, int>;
  const auto table =
      FromJson<Table>(Json::Parse(R"({"keyData": ["a", "b", "a"], "valueData": [1, 2, 3, 4]})"));
  EXPECT_THAT(table.WriteLists().keyData, ElementsAre("a", "b"));
  EXPECT_THAT(table.WriteLists().valueData, ElementsAre(3, 2));
  EXPECT_EQ(FromJson<Table>(ToJson(table)), table);
}

TEST(Collections, HelpersKeepTheirPromises) {
  OrderedMap<std::string, int> map;
  EXPECT_TRUE(Dictionaries::AddOrChange(map, "a", 1));
  EXPECT_FALSE(Dictionaries::AddOrChange(map, "a", 2));
  EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair("a", 2)));
  EXPECT_THAT(Enumerables::Remove<int>({1, 2, 1}, {1, 7}), ElementsAre(2, 1));
  EXPECT_EQ(Enumerables::GetRadom<int>({}), 0);

  const std::vector<int> ordered{1, 2, 3, 4, 5, 6, 7, 8};
  auto shuffled = ordered;
  Random::Seed(1);
  Enumerables::Shuffle(shuffled);
  EXPECT_NE(shuffled, ordered);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(ordered));
}

TEST(ProfileIcons, EachButTheFirstTwoHasExactlyOnePrice) {
  for (const std::string_view icon : GameConfigs::Profile) {
    const int id = GameConfigs::GetIconID(icon);
    EXPECT_EQ((GameConfigs::ProfilePrices[id] > 0) + (GameConfigs::ProfilePearlsPrices[id] > 0), id >= 2)
        << icon;
  }
  EXPECT_EQ(GameConfigs::GetIconID("26"), -1);
}

}  // namespace
}  // namespace Korvan
