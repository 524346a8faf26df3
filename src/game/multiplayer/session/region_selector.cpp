/*
 * Keeps the player's choice of region in the preferences under Rooms::kRegionKey and shows it on
 * the panel's buttons and in the region text. An absent key stands for "bestRegion": choosing that
 * button removes the key rather than storing the word. Opening the panel or choosing a region ends
 * a present connection first.
 */
#include "game/multiplayer/session/region_selector.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/device/preferences.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

constexpr char kBestRegion[] = "bestRegion";

std::string StoredRegion(std::string_view fallback) {
  return Preferences::GetString(Rooms::kRegionKey, fallback);
}

Ref<Text> LabelOf(const Ref<Object>& button) { return button->GetInChildren<Text>(Include::Inactive); }

}  // namespace

void PhotonRegionSelector::Describe(Type<PhotonRegionSelector>& type) {
  using Self = PhotonRegionSelector;
  KORVAN_FIELD_LIST(type, regionObjectDict, regionTxt, regionPanel, chosenColor, otherColor)
  type.Operation("OpenCloseRegionPanel", &Self::OpenCloseRegionPanel)
      .Operation("OnRegionPanelOpen", &Self::OnRegionPanelOpen)
      .Operation("ChangeRegion", &Self::ChangeRegion);
}

void PhotonRegionSelector::DisconnectIfNotDisconnected() {
  if (Rooms::IsConnected()) Rooms::Disconnect();
}

void PhotonRegionSelector::OnRegionPanelOpen() {
  DisconnectIfNotDisconnected();
  // The click handlers below are added once. Adding them at a second opening would make one click
  // call ChangeRegion twice. The highlight needs no redo here, since ChangeRegion moves it.
  if (std::exchange(alreadyUpdated, true)) return;

  const std::string stored = StoredRegion("");
  Log::Error("De ha bududa : {}", stored);
  // A stored code that has no button lights the "bestRegion" button instead.
  Highlight(regionObjectDict.Contains(stored) ? stored : kBestRegion);
  for (const auto& [region, button] : regionObjectDict) {
    button->Get<Button>()->onClick.Add(this, [this, region] { ChangeRegion(region); });
  }
}

void PhotonRegionSelector::ChangeRegion(const std::string& region) {
  DisconnectIfNotDisconnected();
  if (region == kBestRegion) {
    Preferences::Remove(Rooms::kRegionKey);
  } else {
    Preferences::SetString(Rooms::kRegionKey, region);
  }
  Preferences::Flush();
  Log::Info("New region is: {}", StoredRegion("Def val"));
  Highlight(region);
  UpdateRegionTxt();
}

void PhotonRegionSelector::Highlight(const std::string& region) {
  for (const auto& [code, button] : regionObjectDict) {
    LabelOf(button)->SetColor(code == region ? chosenColor : otherColor);
  }
}

// Copies the label of the chosen button, so the text reads just as the button does. A stored code
// without a button leaves the old text.
void PhotonRegionSelector::UpdateRegionTxt() {
  if (const Ref<Object>* button = regionObjectDict.Find(StoredRegion(kBestRegion))) {
    regionTxt->SetText(LabelOf(*button)->GetText());
  }
}

}  // namespace Korvan
