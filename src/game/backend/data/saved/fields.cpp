// Every saved field: its save key, its default and its rules. The keys are in players' saves and on the
// server, so they never change; the order here is the order of the user data that the server keeps.

#include "engine/core/log.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/purchases.h"
#include "game/backend/data/saved/rewards.h"
#include "game/backend/data/saved/settings.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/hooks.h"
#include "services/device/sign_in.h"

namespace Korvan::Database {
namespace {

using Texts = std::vector<std::string>;

// Defines the saved fields and the rules that hang on them. An accept rule runs before a write and
// may change the value or refuse it, as this one refuses an empty text; a written rule runs
// afterwards and tells the listeners. On a read, make supplies a missing value and complete fills
// in an empty one. Constructing a field also registers it, so the order of the definitions is the
// order in which the whole save is written out.
bool NotEmpty(std::string& text) { return !text.empty(); }

// Mends the value instead of refusing it: -1 is stored as 0.
bool NotNegative(int& count) {
  count = std::max(count, 0);
  return true;
}

// A lifetime counter starts from what the player held at the first gain.
bool CountGain(const Stored<int>& earned, int held, int amount) {
  // With 350 held and nothing counted yet, a rise to 400 gives 350 + 50 = 400; a later drop to 100
  // counts nothing, and a rise from there to 130 gives 430. The difference is taken in 64 bits so
  // that it can't overflow. A larger balance that arrives through ApplyGameData counts as a gain
  // too.
  if (amount > held) earned = SaturatedSum(earned == 0 ? held : earned, std::int64_t{amount} - held);
  return true;
}

// Gold still reads as the old amount here, because accept runs before the write. Moved to a
// written rule, this would compare the new amount with itself and count nothing.
bool CountGoldGain(int& gold) { return CountGain(TotalEarnedGold, Gold, gold); }
bool CountCashGain(int& cash) { return CountGain(TotalEarnedCash, Cash, cash); }

void Announce(const Event<>& changed, std::string_view name) {
  if (changed.HasListeners()) return changed();
  Log::Error("{} Is NULL!!!", name);
}

void AnnounceGold() { Announce(GoldChanged, "GoldChanged"); }
void AnnounceCash() { Announce(CashChanged, "CashChanged"); }
// Unlike gold and cash, this raises its event without asking for listeners, so a change that
// nobody hears leaves no line in the log.
void AnnounceXp() { XpChanged(); }
void AnnounceRankPoint() { RankPointChanged(); }
void AnnounceMetalPart() { ChangedUsableItemEvent(CharacterUsableItemType::MetalPart); }

void GiveFreeIcons(Texts& icons) {
  // This runs at each read through Get. A stored empty list gets the free icons just as a missing
  // one does.
  if (!icons.empty()) return;
  icons = {"0", "1"};
  // Stores the pair, so the next read finds it and returns above. Set doesn't read the field or
  // run complete, so this doesn't call itself again.
  Icons = icons;
}

void GiveFirstEnergy(CharacterEnergyInfoDictionary& energy) {
  constexpr char kFirstCharacter[] = "Character_Alex";
  // The hook may be unset, and then the map stays empty. What is filled in here isn't stored: each
  // read makes it anew until something writes the field.
  if (energy.empty() && BackendHooks::FullEnergy)
    energy[kFirstCharacter] = BackendHooks::FullEnergy(kFirstCharacter);
}

std::string SystemUserName() { return SignIn::SystemUserName().value_or(""); }

// Stands in only while nothing is stored. A stored list comes back as it is, whatever its length.
std::vector<DateTime> TwoUnopenedChests() { return std::vector<DateTime>(2); }

}  // namespace

// clang-format off
const Saved<int> Gold{"Gold", {.initial = 25, .accept = CountGoldGain, .written = AnnounceGold}};
const Saved<int> Cash{"Cash", {.initial = 350, .accept = CountCashGain, .written = AnnounceCash}};
const Saved<int> Xp{"Xp", {.written = AnnounceXp}};
// The rules of the balances refer to the two totals before these are constructed. That works
// because the rules run at a write and not while the fields are being set up.
const Saved<int> TotalEarnedCash{"TotalEarnedCash"};
const Saved<int> TotalEarnedGold{"TotalEarnedGold"};

const Saved<std::string> UserId{"UserId", {.accept = NotEmpty}};
const Saved<std::string> IdNumber{"IdNumber", {.accept = NotEmpty}};
const Saved<std::string> GameCenterId{"GameCenterId", {.accept = NotEmpty}};
const Saved<std::string> GooglePlayId{"GooglePlayId", {.accept = NotEmpty}};
// The device's store files this under huawei_id, while GameData and ApplyGameData go by the name
// HuaweiID. The other fields with a key of their own work the same way.
const Saved<std::string> HuaweiID{"HuaweiID", {.key = "huawei_id", .accept = NotEmpty}};
// A default doesn't pass through accept, so the name can read as empty although an empty one can't
// be assigned. The system is asked again at each read until a name is stored.
const Saved<std::string> Username{"Username", {.make = SystemUserName, .accept = NotEmpty}};
const Saved<DateTime> LocalKayitTarihi{"LocalKayitTarihi"};
const Saved<int> LocalKayitVersiyon{"LocalKayitVersiyon"};

const Saved<std::string> CurrentIcon{"CurrentIcon", {.initial = "0", .accept = NotEmpty}};
const Saved<bool> IsInvitedByFriend{"IsInvitedByFriend"};
const Saved<bool> Banned{"Banned"};
const Saved<int> BanType{"BanType", {.initial = -1}};
const Saved<int> TutorialCompleted{"TutorialCompleted"};
const Saved<int> PlayerRankedMatches{"PlayerRankedMatches", {.key = "playerRankedMatches"}};
// Kept as the text "1" or "0"; any other text reads as false.
const Saved<bool> IsPrivacyPolicyAccepted{"IsPrivacyPolicyAccepted", {.key = "PrivacyPolicy", .asText = true}};
const Saved<int> Lang{"Lang"};
const Saved<int> RankPoint{"RankPoint", {.initial = 1650, .written = AnnounceRankPoint}};
const Saved<int> PlayerPlacementDone{"PlayerPlacementDone"};
const Saved<bool> Subscription{"Subscription", {.trueWhenNotZero = true}};
const Saved<std::string> SubscriptionDate{"SubscriptionDate", {.accept = NotEmpty}};
const Saved<bool> OpenCh{"OpenCh", {.asText = true}};
const Saved<Texts> MutedPlayers{"MutedPlayers"};

const Saved<int> PrevLevel{"PrevLevel", {.key = "prevLevel"}};
const Saved<int> LevelsUnlocked{"LevelsUnlocked"};
const Saved<int> SecureAreaPassedLevel{"SecureAreaPassedLevel", {.key = "SALevel"}};
const Saved<int> AttackAreaPassedLevel{"AttackAreaPassedLevel", {.key = "AALevel"}};
const Saved<int> TutorialLevelIndex{"TutorialLevelIndex", {.initial = 1}};

const Saved<std::vector<int>> DailyRewardCounter{"DailyRewardCounter"};
const Saved<std::vector<int>> RedeemedGifts{"RedeemedGifts"};
// Uses complete and not make, because make isn't asked when an empty list is stored.
const Saved<Texts> Icons{"Icons", {.complete = GiveFreeIcons}};
const Saved<Texts> Badges{"Badges"};
const Saved<int> UpdateGameCount{"UpdateGameCount"};
const Saved<Texts> StoredCustomParams{"StoredCustomParams"};
const Saved<Texts> SocialRewards{"SocialRewards", {.key = "socialRewards"}};

const Saved<std::string> CurrentCharacter{"CurrentCharacter", {.initial = "Character_Badguy_01"}};
// In this namespace the plain name means the field, so the type has to be qualified.
const Saved<Korvan::CharacterInfos> CharacterInfos{"CharacterInfos"};
const Saved<CharacterEnergyInfoDictionary> CharacterEnergyInfo{"CharacterEnergyInfo", {.complete = GiveFirstEnergy}};
const Saved<DateTime> LastDay{"LastDay"};
const Saved<int> LockPick{"LockPick", {.accept = NotNegative}};
const Saved<int> CharacterMedicine{"CharacterMedicine", {.accept = NotNegative}};
const Saved<int> CharacterAdrenaline{"CharacterAdrenaline", {.accept = NotNegative}};
const Saved<int> CharacterFood{"CharacterFood", {.accept = NotNegative}};
// The count is raised to 0 before the write and the event comes after it, so a listener that reads
// the field finds the mended number.
const Saved<int> CharacterMetalPart{"CharacterMetalPart", {.accept = NotNegative, .written = AnnounceMetalPart}};

const Saved<DateTime> LastGiveChestDatetime{"LastGiveChestDatetime"};
const Saved<std::vector<DateTime>> LastGiveADSChestDatetime{"LastGiveADSChestDatetime", {.make = TwoUnopenedChests}};
const Saved<bool> IsPurchasedRestored{"IsPurchasedRestored", {.asText = true}};
const Saved<OrderedMap<std::string, Protected<int>>> SinglePlayerLevelGameCount{"SinglePlayerLevelGameCount"};
const Saved<OrderedMap<std::string, InAppPurchasedProductInfo>> InAppPurchasedInfo{"InAppPurchasedInfo"};
const Saved<std::vector<InAppErrorInfo>> InAppErrorInfos{"InAppErrorInfos"};
const Saved<bool> RemoveAds{"RemoveAds", {.asText = true}};
const Saved<Texts> RedeemedUpdateRewardVersions{"RedeemedUpdateRewardVersions"};
const Saved<OrderedMap<std::string, UIPropertyDB>> GamePlayUIProperty{"GamePlayUIProperty"};
// clang-format on

bool CheckIcon(std::string_view icon) { return Icons.Contains(icon); }

void AddIcon(std::string_view icon) {
  // Asks first so that an owned icon isn't listed twice.
  if (!CheckIcon(icon)) Icons.Append(icon);
}

void AddToSocialRewards(std::string_view key) { SocialRewards.Append(key); }

void AnnounceBalances() {
  // Raises the events without writing, so no accept rule runs and the lifetime totals stay as they
  // are.
  for (const Event<>* changed : {&CashChanged, &GoldChanged, &XpChanged, &RankPointChanged}) (*changed)();
}

}  // namespace Korvan::Database
