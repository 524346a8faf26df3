#pragma once

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace Korvan {

class Button;
class GridLayoutSizeFitterComponent;
class Image;
class Text;
struct Clan;

// A clan that has invited the player.
class ClanRequestItem : public Component {
 public:
  static void Describe(Type<ClanRequestItem>& type);

  void Initialize(int index, const Clan& clan);

 private:
  void Answer(bool accept);

  Ref<Text> order, clanName, currentPlayerCount, maxplayerCount;
  Ref<Image> clanIcon;
  Ref<Button> accept, reject;
  std::string clanId;
};

// The invitations the player has received, in the create area.
class ClanRequest : public Component {
 public:
  static void Describe(Type<ClanRequest>& type);

  void GetClanRequest();

  void OnEnable() override { GetClanRequest(); }

 private:
  Shared<Template> row;
  Ref<GridLayoutSizeFitterComponent> grid;
};

}  // namespace Korvan
