#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace Korvan {

class Button;
class GridLayoutSizeFitterComponent;
class Image;
class InputField;
class ShowOtherClan;
class Text;
struct Clan;

// A clan of the browse list; a hidden one won't open.
class ShowClanItem : public Component {
 public:
  static void Describe(Type<ShowClanItem>& type);

  void Initialize(int index, const Clan& clan);

 private:
  Ref<Text> order, clanName, currentPlayerCount, maxplayerCount, exp;
  Ref<Image> clanIcon;
  Ref<Button> showClan;
};

// Clans to look at: the server's choice, or those found by name. One row a frame.
class ClanView : public Component {
 public:
  static void Describe(Type<ClanView>& type);

  void GetViewRandomClans();
  // A blank search shows the server's choice.
  void FindClans();
  void ViewOtherClan(const std::string& clanId);

 private:
  void List(const std::vector<Clan>& clans);
  Routine ClanListing(std::vector<Clan> clans);

  Shared<Template> row;
  Ref<GridLayoutSizeFitterComponent> grid;
  Ref<InputField> clanName;
  Ref<ShowOtherClan> otherClan;
  Running listing;
};

// Another clan's profile, with its members and no management.
class ShowOtherClan : public Component {
 public:
  static void Describe(Type<ShowOtherClan>& type);

  void ShowClanProfile(const std::string& clanId);

 private:
  Routine PlayerListing(Clan clan);

  Ref<Image> clanIcon;
  Ref<Text> clanName, location, description, totalClanExp;
  Ref<GridLayoutSizeFitterComponent> grid;
  Shared<Template> row;
  Ref<Object> panel;
  Running listing;
};

}  // namespace Korvan
