#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/backend/data/saved_records.h"
#include "game/character/definitions/balance.h"
#include "game/shell/first_instance.h"

// A match costs its character one unit of energy, which comes back with time, also while the game is closed.
namespace Korvan {

struct CharacterEnergyAmountInfo {
  // The maximum.
  Protected<int> characterEnergyAmount;
  // Seconds a unit.
  Protected<float> characterEnergyFillingTime = 300;
};

namespace CharacterEnergyInfoSystem {

extern BalanceTable<CharacterEnergyAmountInfo> characterEnergyAmountInfo;
// The seconds for which medicine makes matches free.
extern const Protected<float> medicineTime;

int MaxEnergy(std::string_view chName);
// A full record.
CharacterEnergyDBInfo AddCharacterEnerygyDBInfo(const std::string& chName);

}  // namespace CharacterEnergyInfoSystem

// One character's two countdowns: the seconds left, or -1 while one isn't running.
class CharacterEnergyTimer : public Component {
 public:
  static void Describe(Type<CharacterEnergyTimer>& type);

  void Update() override;

  std::string characterName;
  float characterEnergyFillingTime = -1;
  // Medicine.
  float characterEnergyUnlimitedTime = -1;
};

// The energy of every owned character, for the whole run. Each operation takes a character's key, and throws
// for an unknown one.
class CharacterEnergyTestManager : public FirstInstance<CharacterEnergyTestManager> {
 public:
  static inline Event<std::string> energyChanged;
  static inline Event<> notEnoughEnergyEvent;

  static void Describe(Type<CharacterEnergyTestManager>& type);

  // A full one is made for a character that has none. While a countdown runs, the timer has its true time.
  CharacterEnergyDBInfo DBInfo(const std::string& key) { return Record(key); }
  // Empty until the character has had something to count.
  Ref<CharacterEnergyTimer> TimerOf(const std::string& key) const;
  // Gives the character a full record, in place of any it had, and saves.
  void AddNewInfoDB(const std::string& key);

  // The gate before a level, for the current character. Raises notEnoughEnergyEvent when it is shut.
  bool CharacterHasEnoughEnergy();
  // Nothing is spent while medicine works, or from an empty store. Tells whether a unit went.
  bool CharacterReduceEnergy(const std::string& key);
  // Whether a unit went since the scene now shown was loaded: leaving it then forfeits that unit.
  bool PaidForThisScene() const;
  // What a start would cost the character now.
  int StartCost(const std::string& key);

  // These take one from the stock, if there is one, and do what the three below do.
  void UseFood(const std::string& key);
  void UseAdrenaline(const std::string& key);
  void UseMedicine(const std::string& key);
  // Five units, up to the maximum.
  void BuyCharacterFood(const std::string& key);
  // Fifteen, beyond it.
  void BuyCharacterAdrenalin(const std::string& key);
  void BuyCharacterMedicine(const std::string& key);
  void UpdateEnergyByWatchAd(const std::string& key);

  // Reads the stored records, credits the time since they were stored and restarts the timers from them.
  void LoadInfoTest();
  void ServerDataReceived() { LoadInfoTest(); }

  void Wake() override { ClaimForTheRun(); }
  void Start() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  friend class CharacterEnergyTimer;
  // The timer calls these as its countdowns end.
  void UpdateEnergyTimer(const std::string& key);
  void ResetUnlimitedTimer(const std::string& key);

  CharacterEnergyDBInfo& Record(const std::string& key);
  void Gain(const std::string& key, int units, int limit);
  void ArmTimer(const std::string& key);
  void ControlTimer(const std::string& key);
  void Store();

  // Empty until it is loaded.
  CharacterEnergyInfoDictionary dbInfo;
  std::vector<Ref<CharacterEnergyTimer>> characterEnergyTimers;
  // The game second of the last unit spent.
  std::optional<double> paidAt;
};

}  // namespace Korvan
