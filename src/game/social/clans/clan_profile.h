#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/routine.h"
#include "game/shell/singleton.h"

namespace Korvan {

class GridLayoutSizeFitterComponent;
class Image;
class Text;
struct Clan;
struct OnChangeMyClanRankRespnse;
struct OnClanIconModifiedResponse;
struct OnClanSettingsChanged;
struct OnKickOutClanResponse;
struct PlayerOfClan;

// The own clan: emblem, texts, members by rank and the applications, with what the player's rank allows.
// Every membership change is the server's; the profile asks, then reloads.
class ClanProfile : public SingletonBehaviour<ClanProfile> {
 public:
  static constexpr char kMemberPool[] = "ClanMemberRow";
  static constexpr char kApplicationPool[] = "ClanApplicationRow";
  static constexpr int kSpacers = 4;
  static constexpr int kMaxShownApplicants = 999;

  static void Describe(Type<ClanProfile>& type);

  void ShowClanProfile();
  void ShowClanRequest();
  void LeaveClan();
  void ChangePLayerUIRank(const std::string& playerId, int rank);

  void OnKickOutFromClan(const OnKickOutClanResponse& push);
  void OnClanIconModified(const OnClanIconModifiedResponse& push);
  void OnClanSettingsChanged(const Korvan::OnClanSettingsChanged& push);
  void OnChangeMyClanRank(const OnChangeMyClanRankRespnse& push);
  void OnNewMemberInClan();

  // Whether another screen may offer to invite this player: the player has a clan, and the last load of it
  // did not list him.
  static bool MayInvite(const std::string& idnumber);
  static void KnowMembers(const std::vector<PlayerOfClan>& members);

  // Members, highest rank first, then by experience; a stable order otherwise.
  static std::vector<PlayerOfClan> InListOrder(std::vector<PlayerOfClan> players);

  int CurrentIcon() const { return curretClanIcon; }
  const std::vector<float>& OldColor() const { return oldColor; }
  int ApplicantCount() const { return clanApplicantCount; }

  void OnEnable() override { ShowClanProfile(); }

 private:
  void Subscribe();
  void Fill(const Clan& clan, int applicants);
  void ApplyAccess();
  void ShowApplicantCount(int count);
  void EmptyMembers();
  Routine PlayerListing(Clan clan);
  Routine PlayerRequestListing(std::vector<PlayerOfClan> applicants);

  Ref<Image> clanIcon;
  Ref<Text> clanName, description, location, totalClanExp, applicantCount;
  Ref<GridLayoutSizeFitterComponent> grid, clanReqGrid;
  Shared<Template> emptySpace;
  // Where the clan chat sits, an active child that is asked to show its messages with each load.
  Ref<Object> chat;
  std::vector<Ref<Object>> onlyLeaderAccess, midleLeadAccess;

  int curretClanIcon = 0;
  std::vector<float> oldColor;
  int clanApplicantCount = 0;
  std::unordered_map<std::string, Ref<Object>> clanPlayers;
  std::vector<Ref<Object>> spacers;
  // The own clan's members at the last load, for the whole run.
  static inline std::unordered_set<std::string> ownMembers;
  Running listing, requestListing;
};

}  // namespace Korvan
