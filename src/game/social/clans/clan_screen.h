#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/shell/serialized_dictionary.h"
#include "game/shell/singleton.h"

namespace Korvan {

class ClanProfile;
class ClanRequest;
class ClanSearch;
class Text;
struct OnReplyClanApplicationResponse;

enum class ClubPanelSelection { create, ownClan, rankings, gift };
KORVAN_ENUM(ClubPanelSelection, create, ownClan, rankings, gift)

// One tab of the clan screen: its label, its selection mark, its page and the area that the page sits in.
struct ClubPanelTextGameObject {
  Ref<Text> txt;
  Ref<Object> selected, Panel, MainGameObject;
  KORVAN_FIELDS(txt, selected, Panel, MainGameObject)
};

using ClubPanelTextButtonPropertyDict = SerializedDictionary<ClubPanelSelection, ClubPanelTextGameObject>;

// The clan screen. Whether the player has a clan is read from the cache at each decision, so a change made
// anywhere shows at the next tab press or refresh.
class ClanSystemController : public SingletonBehaviour<ClanSystemController> {
 public:
  static void Describe(Type<ClanSystemController>& type);

  void OpenClanPanel();
  void CloseClanPanel();
  void ChagePanel(int typeNum);
  void CloseAllPanels();
  // After the player's membership changed: the create area with fresh lists, or the own clan reloaded.
  void RefeshUI();
  void OnReplyClanApplication(const OnReplyClanApplicationResponse& push);

  ClubPanelSelection CurrentType() const { return currentType; }

  void Start() override;

 private:
  void ShowAreas(bool inClan);
  void SelectTab(ClubPanelSelection tab);

  Ref<Object> content, clubBackground, footer, loginPanel;
  Ref<ClanSearch> clanSeacrh;
  Ref<ClanRequest> clanRequest;
  Ref<ClanProfile> clanProfile;
  Color normalTextColor, selectedTextColor;
  std::vector<Ref<Object>> closingLayouts;
  ClubPanelTextButtonPropertyDict panels;
  ClubPanelSelection currentType = ClubPanelSelection::gift;
};

// The one message box of the clan screens. Every message is an English text of the language table.
class ClanPopupManager : public SingletonBehaviour<ClanPopupManager> {
 public:
  static void Describe(Type<ClanPopupManager>& type);

  void ShowInfoPopup(const std::string& info);
  static void Show(const std::string& info) {
    if (const auto popups = Instance()) popups->ShowInfoPopup(info);
  }

 private:
  Ref<Object> inpfoPopup;
  Ref<Text> infoText;
};

}  // namespace Korvan
