/*
 * Keeps each character's energy: how much is left, when the next unit arrives and how long
 * unlimited energy lasts. Loading credits the time since the last store and arms a timer for each
 * character that needs one. Most changes to a record then pass through ControlTimer, which arms
 * the timer, stores and announces. While a timer runs, its countdowns are the current ones, and
 * Store copies them back into the records. A finished countdown calls the manager, which adds a
 * unit or ends the unlimited time.
 */
#include "game/character/energy/energy.h"

#include <algorithm>
#include <limits>

#include "engine/content/scenes.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/inventory.h"
#include "game/character/hooks.h"
#include "game/character/saved/saved_characters.h"

namespace Korvan {
namespace CharacterEnergyInfoSystem {

BalanceTable<CharacterEnergyAmountInfo> characterEnergyAmountInfo{
    {"Character_Alex", {5}}, {"Character_Alice", {6}}, {"Character_Gabriel", {4}},
    {"Character_Lily", {3}}, {"Character_Max", {7}},   {"Character_Michelle", {8}},
    {"Character_Mike", {9}}, {"Character_Rick", {10}}, {"Character_Rico", {11}},
};

// In seconds, like the countdowns it feeds.
const Protected<float> medicineTime = 1000;

int MaxEnergy(std::string_view chName) { return characterEnergyAmountInfo.At(chName).characterEnergyAmount; }

CharacterEnergyDBInfo AddCharacterEnerygyDBInfo(const std::string& chName) { return {MaxEnergy(chName)}; }

}  // namespace CharacterEnergyInfoSystem

namespace {

using CharacterEnergyInfoSystem::characterEnergyAmountInfo;
using CharacterEnergyInfoSystem::MaxEnergy;
using Manager = CharacterEnergyTestManager;

constexpr float kStopped = -1;
constexpr int kFoodUnits = 5, kAdrenalineUnits = 15;

// A countdown never rests at zero: 5 less 2 leaves 3, but 2 less 2 gives kStopped. One that is
// already stopped stays so.
float Shortened(float countdown, float seconds) {
  return countdown > seconds ? countdown - seconds : kStopped;
}

// True in the frame in which it ends.
bool CountDown(float& countdown) {
  // Without this a stopped countdown would report its end in every frame.
  if (countdown <= 0) return false;
  countdown = Shortened(countdown, Time::Delta());
  return countdown == kStopped;
}

// What the countdowns would have done in that many seconds.
void CatchUp(CharacterEnergyDBInfo& record, const CharacterEnergyAmountInfo& rules, float elapsed) {
  // Done before the return below, because unlimited time also runs out for a character with full
  // energy.
  record.energyUnlimitedTime = Shortened(record.energyUnlimitedTime, elapsed);

  const int max = rules.characterEnergyAmount;
  const float fill = rules.characterEnergyFillingTime;
  if (record.energyAmount >= max) return;
  const float running = std::max(record.energyRemainingTime.Get(), 0.f);
  // The running unit plus a whole fill for each further one. With max 5, amount 2, fill 600 and
  // 100 running, that is 1300. After 800 seconds, 700 lie beyond the running unit, so two units
  // are added, the amount is 4 and 500 remain.
  const float untilFull = fill * (static_cast<float>(max) - record.energyAmount - 1) + running;

  // Only one unit is missing and no countdown was running, so a whole one starts now.
  if (untilFull <= 0) {
    record.energyRemainingTime = fill;
  } else if (elapsed > untilFull) {
    record.energyAmount = max;
    record.energyRemainingTime = kStopped;
    Log::Error("Geçen süre toplam süreden büyük olduğu için tamamı doldurulacak!");
  } else if (elapsed >= running) {
    const float beyond = elapsed - running;
    record.energyAmount += 1 + static_cast<int>(beyond / fill);
    record.energyRemainingTime = fill - std::fmod(beyond, fill);
    Log::Error("Geçen süre toplam süreden az olduğundan en az bir birim enerji doldurulacak!");
  } else {
    record.energyRemainingTime = running - elapsed;
    Log::Error("Enerji doldurma olmayacak. Sadece süre güncellenecek!");
  }
}

bool TakeOne(const Stored<int>& stock) {
  if (stock <= 0) return false;
  stock -= 1;
  return true;
}

std::string CurrentKey() { return CharacterRuntimeItemInfoManager::Instance()->CurrentKey(); }

}  // namespace

void CharacterEnergyTimer::Describe(Type<CharacterEnergyTimer>& type) {
  using Self = CharacterEnergyTimer;
  KORVAN_FIELD_LIST(type, characterName, characterEnergyFillingTime, characterEnergyUnlimitedTime)
}

void CharacterEnergyTimer::Update() {
  if (CountDown(characterEnergyUnlimitedTime)) Get<Manager>()->ResetUnlimitedTimer(characterName);
  if (CountDown(characterEnergyFillingTime)) Get<Manager>()->UpdateEnergyTimer(characterName);
}

void Manager::Describe(Type<Manager>& type) { type.Field("dbInfo", &Manager::dbInfo); }

void Manager::Start() {
  // Whoever started earlier may have needed the records already.
  if (dbInfo.empty()) LoadInfoTest();
}

void Manager::LoadInfoTest() {
  // The old timers must go first, or ArmTimer would keep their countdowns instead of taking the
  // caught-up ones.
  for (const auto& timer : std::exchange(characterEnergyTimers, {})) DestroyNow(timer);
  dbInfo = Database::CharacterEnergyInfo.Get();
  // A clock that was set back credits nothing.
  const double elapsed = std::max((DateTime::UtcNow() - Database::LastDay.Get()).TotalSeconds(), 0.0);
  for (auto& [key, record] : dbInfo) {
    // A character that only a newer version knows is kept as it is.
    const CharacterEnergyAmountInfo* rules = characterEnergyAmountInfo.Find(key);
    if (!rules) continue;
    record.energyAmount = std::max(record.energyAmount.Get(), 0);
    CatchUp(record, *rules, static_cast<float>(elapsed));
    // Not ControlTimer, because its Store would date all records as of now while later ones in
    // this loop are still uncredited.
    ArmTimer(key);
  }
  // Only now, so that the screens show the credited energy.
  CharacterHooks::MenuCharacterUpdateEvent(MenuCharacterUpdateType::UpdateListener, nullptr);
  CharacterHooks::changedCurrentCharacter();
}

CharacterEnergyDBInfo& Manager::Record(const std::string& key) {
  if (dbInfo.empty()) LoadInfoTest();
  if (!dbInfo.Contains(key)) AddNewInfoDB(key);
  return dbInfo.At(key);
}

void Manager::AddNewInfoDB(const std::string& key) {
  if (dbInfo.empty()) LoadInfoTest();
  Log::Info("Enerji bilgisi ekleniyor. chName {} DBName {}", key, CurrentKey());
  dbInfo[key] = CharacterEnergyInfoSystem::AddCharacterEnerygyDBInfo(key);
  // An old timer would force its countdown on the new record, since ArmTimer leaves a running one
  // alone and Store copies it back.
  DestroyNow(TimerOf(key));
  ControlTimer(key);
  Database::Save(true);
}

bool Manager::CharacterHasEnoughEnergy() {
  const CharacterEnergyDBInfo& record = Record(CurrentKey());
  if (record.energyAmount > 0 || record.energyUnlimitedTime > 0) return true;
  notEnoughEnergyEvent();
  return false;
}

bool Manager::CharacterReduceEnergy(const std::string& key) {
  CharacterEnergyDBInfo& record = Record(key);
  const bool spends = StartCost(key) > 0 && record.energyAmount > 0;
  if (spends) {
    --record.energyAmount;
    // Matters only when no refill is running: ArmTimer then starts a whole one. A running
    // countdown keeps its place, and Store writes it back over this.
    record.energyRemainingTime = kStopped;
    paidAt = Time::Now();
  }
  ControlTimer(key);
  return spends;
}

// True if the last unit was spent at or after the moment the current scene loaded.
bool Manager::PaidForThisScene() const { return paidAt && *paidAt >= Time::Now() - Scenes::TimeSinceLoad(); }

// The record's time may lag behind the timer's, but its sign can be relied on, as
// ResetUnlimitedTimer stops it when the timer ends.
int Manager::StartCost(const std::string& key) { return Record(key).energyUnlimitedTime > 0 ? 0 : 1; }

void Manager::UseFood(const std::string& key) {
  if (TakeOne(Database::CharacterFood)) BuyCharacterFood(key);
}

void Manager::UseAdrenaline(const std::string& key) {
  if (TakeOne(Database::CharacterAdrenaline)) BuyCharacterAdrenalin(key);
}

void Manager::UseMedicine(const std::string& key) {
  if (TakeOne(Database::CharacterMedicine)) BuyCharacterMedicine(key);
}

void Manager::BuyCharacterFood(const std::string& key) { Gain(key, kFoodUnits, MaxEnergy(key)); }

// May go past the character's maximum: 3 becomes 18, where food would stop at Alex's 5.
void Manager::BuyCharacterAdrenalin(const std::string& key) {
  Gain(key, kAdrenalineUnits, std::numeric_limits<int>::max());
}

void Manager::UpdateEnergyByWatchAd(const std::string& key) { Gain(key, 1, MaxEnergy(key)); }

void Manager::BuyCharacterMedicine(const std::string& key) {
  Record(key).energyUnlimitedTime = CharacterEnergyInfoSystem::medicineTime;
  // A dose that is still working starts over.
  if (const auto timer = TimerOf(key)) timer->characterEnergyUnlimitedTime = kStopped;
  ControlTimer(key);
}

void Manager::UpdateEnergyTimer(const std::string& key) {
  // Otherwise ArmTimer would start the next unit from the remainder of the last store instead of a
  // whole fill.
  Record(key).energyRemainingTime = kStopped;
  Gain(key, 1, MaxEnergy(key));
}

void Manager::ResetUnlimitedTimer(const std::string& key) {
  Record(key).energyUnlimitedTime = kStopped;
  energyChanged(key);
}

void Manager::Gain(const std::string& key, int units, int limit) {
  CharacterEnergyDBInfo& record = Record(key);
  // Keeps a surplus from adrenaline: without this return, food at 18 would cut the amount down to
  // the limit of 5.
  if (record.energyAmount >= limit) return;
  record.energyAmount = std::min(SaturatedSum(record.energyAmount, units), limit);
  ControlTimer(key);
}

Ref<CharacterEnergyTimer> Manager::TimerOf(const std::string& key) const {
  const auto found = std::ranges::find_if(
      characterEnergyTimers, [&](const auto& timer) { return timer && timer->characterName == key; });
  return found == characterEnergyTimers.end() ? nullptr : *found;
}

// Makes the timer count what the record needs. A countdown that is running and still needed is left alone.
void Manager::ArmTimer(const std::string& key) {
  const CharacterEnergyDBInfo& record = dbInfo.At(key);
  const bool refills = record.energyAmount < MaxEnergy(key);
  Ref<CharacterEnergyTimer> timer = TimerOf(key);
  if (!timer) {
    // With full energy and no unlimited time there is nothing to count, so no timer is made.
    if (!refills && record.energyUnlimitedTime <= 0) return;
    timer = characterEnergyTimers.emplace_back(Self().Add<CharacterEnergyTimer>());
    timer->characterName = key;
  }

  float& refill = timer->characterEnergyFillingTime;
  if (!refills) {
    refill = kStopped;
  } else if (refill <= 0) {
    refill = record.energyRemainingTime > 0 ? record.energyRemainingTime
                                            : characterEnergyAmountInfo.At(key).characterEnergyFillingTime;
  }
  if (timer->characterEnergyUnlimitedTime <= 0) {
    timer->characterEnergyUnlimitedTime = record.energyUnlimitedTime;
  }
}

// Follows every change of a record. It is stored at once, so that it travels with the stock that paid for it.
void Manager::ControlTimer(const std::string& key) {
  // Must come before Store, which copies the timers into the records. For a new dose of medicine
  // the timer is still stopped here, and storing first would overwrite the dose with kStopped.
  ArmTimer(key);
  Store();
  energyChanged(key);
}

// The records count from "LastDay", so neither is ever stored without the other.
void Manager::Store() {
  // A record without a timer keeps its own figures.
  for (auto& [key, record] : dbInfo) {
    if (const auto timer = TimerOf(key)) {
      record.energyRemainingTime = timer->characterEnergyFillingTime;
      record.energyUnlimitedTime = timer->characterEnergyUnlimitedTime;
    }
  }
  Database::LastDay = DateTime::UtcNow();
  Database::CharacterEnergyInfo = dbInfo;
}

void Manager::OnPause(bool paused) {
  // Empty records mean that nothing was loaded, and storing them would replace the saved ones.
  if (!paused || dbInfo.empty()) return;
  Store();
  CharacterRuntimeItemInfoManager::Instance()->SaveDictionaryToDatabase();
}

void Manager::OnDestroy() {
  // A second manager has loaded nothing, and must not write.
  if (!dbInfo.empty()) Store();
}

}  // namespace Korvan
