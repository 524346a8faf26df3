#pragma once

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace Korvan {

class Button;
class GridLayoutSizeFitterComponent;
class Image;
class InputField;
class Text;
struct Clan;
struct GetFindClansResponse;

// A clan to apply to, in the create area.
class FindClanItem : public Component {
 public:
  static void Describe(Type<FindClanItem>& type);

  void Initialize(int index, const Clan& clan);

 private:
  Ref<Text> order, clanName, currentPlayerCount, maxplayerCount;
  Ref<Image> clanIcon;
  Ref<Button> joinClan;
};

// Random clans, or those found by name, for a player without a clan. Rows are made afresh each time.
class ClanSearch : public Component {
 public:
  static void Describe(Type<ClanSearch>& type);

  void GetRandomClans();
  // Sends the text as typed, an empty one too.
  void FindClans();

  void OnEnable() override { GetRandomClans(); }

 private:
  void Show(const std::vector<Clan>& clans);

  Shared<Template> row;
  Ref<GridLayoutSizeFitterComponent> grid;
  Ref<InputField> clanName;
};

}  // namespace Korvan
