#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "game/backend/data/saved_records.h"
#include "game/backend/data/stored.h"

// The player's saved state. Change it, then save:
//
//   Database::Gold -= price;
//   Database::Save(true);
namespace Korvan::Database {

// The server has answered a load in this run. Uploads are refused before that.
inline bool ServerDataParsed = false;
// The server's copy has replaced the local one in this run.
inline bool Conflict = false;

inline Event<> CashChanged, GoldChanged, XpChanged, RankPointChanged;
inline Event<CharacterUsableItemType> ChangedUsableItemEvent;

namespace Rules {
bool NotEmpty(std::string& text);
bool NotNegative(int& count);
void AnnounceGold();
void AnnounceCash();
void AnnounceXp();
void AnnounceRankPoint();
void AnnounceMetalPart();
void GiveFreeIcons(std::vector<std::string>& icons);
void GiveFirstEnergy(CharacterEnergyInfoDictionary& energy);
std::string SystemUserName();
std::vector<DateTime> TwoUnopenedChests();
}  // namespace Rules

// Count what the player has earned, ahead of each write.
namespace TotalInfos {
bool OnGoldChange(int& gold);
bool OnCashChange(int& cash);
}  // namespace TotalInfos

using Texts = std::vector<std::string>;

// These lines, in this order, are also the user data that the server keeps.
// clang-format off
inline const Saved<int> Gold{"Gold", {.initial = 25, .accept = TotalInfos::OnGoldChange, .written = Rules::AnnounceGold}};
inline const Saved<int> Cash{"Cash", {.initial = 350, .accept = TotalInfos::OnCashChange, .written = Rules::AnnounceCash}};
inline const Saved<int> Xp{"Xp", {.written = Rules::AnnounceXp}};
inline const Saved<int> TotalEarnedCash{"TotalEarnedCash"};
inline const Saved<int> TotalEarnedGold{"TotalEarnedGold"};

inline const Saved<std::string> UserId{"UserId", {.accept = Rules::NotEmpty}};
inline const Saved<std::string> IdNumber{"IdNumber", {.accept = Rules::NotEmpty}};
inline const Saved<std::string> GameCenterId{"GameCenterId", {.accept = Rules::NotEmpty}};
inline const Saved<std::string> GooglePlayId{"GooglePlayId", {.accept = Rules::NotEmpty}};
inline const Saved<std::string> HuaweiID{"HuaweiID", {.key = "huawei_id", .accept = Rules::NotEmpty}};
inline const Saved<std::string> Username{"Username", {.make = Rules::SystemUserName, .accept = Rules::NotEmpty}};
inline const Saved<DateTime> LocalKayitTarihi{"LocalKayitTarihi"};  // the time of the last save
inline const Saved<int> LocalKayitVersiyon{"LocalKayitVersiyon"};   // the save number

inline const Saved<std::string> CurrentIcon{"CurrentIcon", {.initial = "0", .accept = Rules::NotEmpty}};
inline const Saved<bool> IsInvitedByFriend{"IsInvitedByFriend"};
inline const Saved<bool> Banned{"Banned"};
inline const Saved<int> BanType{"BanType", {.initial = -1}};
inline const Saved<int> TutorialCompleted{"TutorialCompleted"};
inline const Saved<int> PlayerRankedMatches{"PlayerRankedMatches", {.key = "playerRankedMatches"}};
inline const Saved<bool> IsPrivacyPolicyAccepted{"IsPrivacyPolicyAccepted", {.key = "PrivacyPolicy", .asText = true}};
inline const Saved<int> Lang{"Lang"};
inline const Saved<int> RankPoint{"RankPoint", {.initial = 1650, .written = Rules::AnnounceRankPoint}};
inline const Saved<int> PlayerPlacementDone{"PlayerPlacementDone"};
inline const Saved<bool> Subscription{"Subscription", {.trueWhenNotZero = true}};
inline const Saved<std::string> SubscriptionDate{"SubscriptionDate", {.accept = Rules::NotEmpty}};
inline const Saved<bool> OpenCh{"OpenCh", {.asText = true}};
inline const Saved<Texts> MutedPlayers{"MutedPlayers"};

inline const Saved<int> PrevLevel{"PrevLevel", {.key = "prevLevel"}};
inline const Saved<int> LevelsUnlocked{"LevelsUnlocked"};
inline const Saved<int> SecureAreaPassedLevel{"SecureAreaPassedLevel", {.key = "SALevel"}};
inline const Saved<int> AttackAreaPassedLevel{"AttackAreaPassedLevel", {.key = "AALevel"}};
inline const Saved<int> TutorialLevelIndex{"TutorialLevelIndex", {.initial = 1}};

inline const Saved<std::vector<int>> DailyRewardCounter{"DailyRewardCounter"};
inline const Saved<std::vector<int>> RedeemedGifts{"RedeemedGifts"};
inline const Saved<Texts> Icons{"Icons", {.complete = Rules::GiveFreeIcons}};
inline const Saved<Texts> Badges{"Badges"};
inline const Saved<int> UpdateGameCount{"UpdateGameCount"};
inline const Saved<Texts> StoredCustomParams{"StoredCustomParams"};
inline const Saved<Texts> SocialRewards{"SocialRewards", {.key = "socialRewards"}};

inline const Saved<std::string> CurrentCharacter{"CurrentCharacter", {.initial = "Character_Badguy_01"}};
inline const Saved<Korvan::CharacterInfos> CharacterInfos{"CharacterInfos"};
inline const Saved<CharacterEnergyInfoDictionary> CharacterEnergyInfo{"CharacterEnergyInfo", {.complete = Rules::GiveFirstEnergy}};
inline const Saved<DateTime> LastDay{"LastDay"};
inline const Saved<int> LockPick{"LockPick", {.accept = Rules::NotNegative}};
inline const Saved<int> CharacterMedicine{"CharacterMedicine", {.accept = Rules::NotNegative}};
inline const Saved<int> CharacterAdrenaline{"CharacterAdrenaline", {.accept = Rules::NotNegative}};
inline const Saved<int> CharacterFood{"CharacterFood", {.accept = Rules::NotNegative}};
inline const Saved<int> CharacterMetalPart{"CharacterMetalPart", {.accept = Rules::NotNegative, .written = Rules::AnnounceMetalPart}};

inline const Saved<DateTime> LastGiveChestDatetime{"LastGiveChestDatetime"};
inline const Saved<std::vector<DateTime>> LastGiveADSChestDatetime{"LastGiveADSChestDatetime", {.make = Rules::TwoUnopenedChests}};
inline const Saved<bool> IsPurchasedRestored{"IsPurchasedRestored", {.asText = true}};
inline const Saved<OrderedMap<std::string, Protected<int>>> SinglePlayerLevelGameCount{"SinglePlayerLevelGameCount"};
inline const Saved<OrderedMap<std::string, InAppPurchasedProductInfo>> InAppPurchasedInfo{"InAppPurchasedInfo"};
inline const Saved<std::vector<InAppErrorInfo>> InAppErrorInfos{"InAppErrorInfos"};
inline const Saved<bool> RemoveAds{"RemoveAds", {.asText = true}};
inline const Saved<Texts> RedeemedUpdateRewardVersions{"RedeemedUpdateRewardVersions"};
inline const Saved<OrderedMap<std::string, UIPropertyDB>> GamePlayUIProperty{"GamePlayUIProperty"};
// clang-format on

bool CheckIcon(std::string_view icon);
void AddIcon(std::string_view icon);
// A key that is there already is added again.
void AddToSocialRewards(std::string_view key);

// Flushes the store, once the app has started. Of two copies, the one with the higher number wins.
void Save(bool raiseSaveNumber);
// Sends the server what is about to be lost, then clears all preferences, the device's settings too.
void Reset(std::string_view askedBy);

// The JSON form of every property above.
std::string GameData();
// Writes the properties that the text names, through their rules, and doesn't save. A text that is no
// object, or holds a value that doesn't fit, changes nothing and gives false.
bool ApplyGameData(std::string_view gameData);

}  // namespace Korvan::Database
