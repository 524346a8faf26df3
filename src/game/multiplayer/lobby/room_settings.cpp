/*
 * Carries the choices made on a friends' room screen into the room's shared properties, and turns
 * a dropdown's map into pictures. Text edits go through SaveSettings; map and police choices end
 * in Save, which writes the same properties with the police option on top. Both build on Settings,
 * which refuses outside a room. The weather and the police choice are statics, shared by every
 * instance until OnEnable resets them. The two dropdown classes write nothing to the room.
 */
#include "game/multiplayer/lobby/room_settings.h"

#include <ranges>

#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/standing.h"
#include "game/multiplayer/lobby/protocol.h"
#include "game/multiplayer/lobby/realtime_lobby.h"
#include "game/shell/assets/resource_handler.h"

namespace Korvan {

using namespace FreeRoam;

void RLobbyGameSettings::Describe(Type<RLobbyGameSettings>& type) {
  using Self = RLobbyGameSettings;
  KORVAN_FIELD_LIST(type, roomNameInputTxt, passwordInputTxt, cDayBut, cNightBut, cDayTick, cNightTick,
                    cPoliceTick, maplist, mapsSelected, playerName, playerLevel, currentLevel)
  type.Operation("OnRoomNameChange", &Self::OnRoomNameChange)
      .Operation("OnPassChange", &Self::OnPassChange)
      .Operation("CheckOnTextChanging", &Self::CheckOnTextChanging)
      .Operation("SelectMap", &Self::SelectMap)
      .Operation("SelectMapFromDropDown", &Self::SelectMapFromDropDown)
      .Operation("SelectPolice", &Self::SelectPolice)
      .Operation("OnChangesMap", &Self::OnChangesMap);
}

void RLobbyGameSettings::OnEnable() {
  if (Database::BanType == 1 || Database::BanType == 2) {
    roomNameInputTxt->SetInteractable(false);
    roomNameInputTxt->Self().SetActive(false);
  }
  // Back to the defaults on each opening, as the statics would otherwise keep the choice made for
  // an earlier room.
  currentWeather = Weather::Day;
  isPolice = true;
  if (cDayTick) cDayTick->SetActive(true);
  if (cNightTick) cNightTick->SetActive(false);
  try {
    if (playerName) playerName->SetText(Text::Escape(Database::Username.Get()));
    if (playerLevel && currentLevel) playerLevel->SetText(currentLevel->GetText());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void RLobbyGameSettings::OnRoomNameChange(const std::string& room) {
  Log::Info("Room name --> {}", room);
  SaveSettings();
}

const std::string& RLobbyGameSettings::PasswordDigest() {
  const std::string& typed = passwordInputTxt->GetText();
  // The second half of the test tries again where the digest of a non-empty text came out empty. A
  // field that was never filled matches the empty digestOf, and the empty digest is returned
  // without making one.
  if (typed != digestOf || (digest.empty() && !typed.empty())) {
    digestOf = typed;
    // Qualified, since the member of the same name hides the free function.
    digest = FreeRoam::PasswordDigest(typed);
  }
  return digest;
}

bool RLobbyGameSettings::Settings(Rooms::Properties& changes) {
  if (!Rooms::InRoom()) {
    Log::Error("We are NOT in the room");
    return false;
  }
  std::string name;
  RealtimeLobbyView::ValidateRoomNameForSettings(name, roomNameInputTxt->GetText());
  // Done before PasswordDigest reads the field, so that a text of spaces alone is digested as an
  // empty one.
  if (IsBlank(passwordInputTxt->GetText())) passwordInputTxt->SetText("");
  changes = {
      {kMap, currentWeather}, {kScene, SceneType::CITY}, {kPassword, PasswordDigest()}, {kDisplayName, name}};
  return true;
}

// The password is written as its digest, and never to the log.
void RLobbyGameSettings::SaveSettings() {
  Log::Info("Saving the room's settings");
  Rooms::Properties changes;
  if (!Settings(changes)) return;
  Rooms::SetRoomProperties(changes);
  Log::Info("{}", static_cast<int>(currentWeather));
}

void RLobbyGameSettings::Save() {
  Log::Info("Saving the room's settings and police");
  Rooms::Properties changes;
  if (!Settings(changes)) return;
  // Night and every other map have no police.
  const bool police = currentWeather == Weather::Day && isPolice;
  // Added after Settings, which replaces all that the caller's properties held. isPolice itself is
  // untouched: while it is true, Night writes false, and going back to Day writes true again.
  changes[kPolice] = police;
  Rooms::SetRoomProperties(changes);
  Log::Info("{}", static_cast<int>(currentWeather));
}

void RLobbyGameSettings::SelectMap(int map) {
  for (const Ref<Object>& mark : mapsSelected) mark->SetActive(false);
  if (cPoliceTick) cPoliceTick->Parent()->Parent()->SetActive(map == 0 || map == 1);
  SelectMapAndScene(static_cast<Weather>(map));
  Save();
}

void RLobbyGameSettings::SelectMapAndScene(Weather map) {
  SaveSettings();
  currentWeather = map;
  if (cDayTick) cDayTick->SetActive(map == Weather::Day);
  if (cNightTick) cNightTick->SetActive(map != Weather::Day);
}

void RLobbyGameSettings::SelectMapFromDropDown() {
  const int index = maplist->Value();
  // Skips map 2: options 0 and 1 stay as they are, option 2 gives 3 and option 3 gives 4.
  SelectMap(index > 1 ? index + 1 : index);
}

void RLobbyGameSettings::SelectPolice() {
  isPolice = !isPolice;
  if (cPoliceTick) cPoliceTick->SetActive(isPolice);
  Save();
}

void RLobbyGameSettings::OnChangesMap() const { Log::Error("{}", Rooms::CurrentRoom().properties.Dump()); }

void QMDropDownMapSelection::Describe(Type<QMDropDownMapSelection>& type) {
  using Self = QMDropDownMapSelection;
  KORVAN_FIELD_LIST(type, maplist, mapIconName)
  type.Operation("ChangeWeather", &QMDropDownMapSelection::ChangeWeather);
}

void QMDropDownMapSelection::ChangeWeather(int weatherIndex) {
  // The map's number is fixed at 1, so weather 3 with the default pattern asks for "map_1.3". The
  // pattern is a described field, hence the format read at run time.
  const auto sprite =
      ResourceHandler::Get<Sprite>(RT::CommonSpr, fmt::format(fmt::runtime(mapIconName), 1, weatherIndex));
  if (!sprite || maplist->Options().empty()) return;
  std::vector<DropdownOption> options = maplist->Options();
  options.front().sprite = sprite;
  maplist->SetOptions(std::move(options));
  // The same value set again, so that the caption picks up the new sprite.
  maplist->SetValueSilently(maplist->Value());
}

void DropDownMapSelects::Describe(Type<DropDownMapSelects>& type) {
  using Self = DropDownMapSelects;
  KORVAN_FIELD_LIST(type, maplist, maps, currentMap, newsMaps, isNewObj, mapBgs, bgSp)
  type.Operation("ChangeDropDown", &Self::ChangeDropDown)
      .Operation("ChangeBackgorundforMap", &Self::ChangeBackgorundforMap)
      .Operation("ChangeMapOtherPlayer", &Self::ChangeMapOtherPlayer);
}

// By the option's own text, which is the same in every language.
void DropDownMapSelects::ChangeDropDown() {
  if (!maplist) return;
  if (isNewObj) isNewObj->SetActive(false);
  const int index = maplist->Value();
  // Nothing chosen or an empty list ends here, with the badge already hidden and the map and
  // background as they were.
  if (index < 0 || index >= std::ssize(maplist->Options())) return;
  const std::string& text = maplist->Options()[index].text;
  if (isNewObj) isNewObj->SetActive(std::ranges::find(newsMaps, text) != newsMaps.end());
  const Weather* found = maps.Find(text);
  // A text missing from the maps falls back to the enum's zero value.
  currentMap = found ? *found : Weather{};
  ChangeBackgorundforMap();
}

void DropDownMapSelects::ChangeBackgorundforMap() {
  const Shared<Sprite>* found = mapBgs.Find(currentMap);
  // A weather without a picture keeps the background of the one before.
  if (found && *found && bgSp) bgSp->SetSprite(*found);
}

void DropDownMapSelects::ChangeMapOtherPlayer(int index) {
  currentMap = static_cast<Weather>(index);
  ChangeBackgorundforMap();
}

}  // namespace Korvan
