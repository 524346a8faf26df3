/*
 * Runs a character's life in a match: its setup at start, then being downed, dying, being revived
 * and respawning. Start decides whether the character is played on this machine, and only then
 * does StartOwn listen for damage. A lethal hit leads through OnDamage to ActiveCrawl in a room,
 * or straight to CharacterDieControl outside one, and Update turns a crawl that runs out into a
 * death. StopCrawl and Respawner both return through GetUp. The flags isCrawl and isDied guard
 * these steps, and CrawlRPC shows the downed state on the other machines.
 */
#include "game/character/match/character_info_controller.h"

#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/core/number_format.h"
#include "game/backend/data/local_database.h"
#include "game/character/definitions/balance.h"
#include "game/character/energy/energy.h"
#include "game/character/hooks.h"
#include "game/character/match/abilities.h"
#include "game/character/match/game_mode.h"
#include "game/character/match/setup.h"
#include "game/character/saved/saved_characters.h"
#include "game/character/scene_locator.h"
#include "game/shell/constants.h"
#include "game/shell/events/game_event.h"
#include "services/controller/health/health.h"
#include "services/controller/health/health_events.h"
#include "services/controller/input/player_input.h"
#include "services/controller/movement/abilities.h"
#include "services/controller/movement/respawner.h"
#include "services/rooms/network_view.h"

namespace Korvan {
namespace {

constexpr float kRevivedPercent = 35;

// A character without a view, or outside a room, counts as played here.
bool IsPlayedHere(const Object& character) {
  const auto view = character.Get<NetworkView>();
  // By its owner, since the master also drives the view of one who has just left.
  return !view || !Rooms::InRoom() || view->OwnerActor() == Rooms::LocalActor();
}

void Announce(CharacterState state) { CharacterInfoTest::characterStateEvent(state); }

void SpendEnergy() {
  const auto energy = CharacterEnergyTestManager::Instance();
  if (!energy) return Log::Error("There is no energy manager, so this start is free");
  if (CurrentGameMode() == GameMode::Tutorial) return;
  energy->CharacterReduceEnergy(CharacterRuntimeItemInfoManager::Instance()->CurrentKey());
}

}  // namespace

// SendCrawlRPC reaches CrawlRPC by the text registered here, so the two names must stay the same.
void CharacterInfoController::Describe(Type<CharacterInfoController>& type) {
  using Self = CharacterInfoController;
  KORVAN_FIELD_LIST(type, isMine, isCrawl, isDied, reviveCollider, crawlHealthAmount, crawlHealthSpeed,
                    _playerDiedEvent)
  type.Operation("CharacterHealthDamage", &Self::CharacterHealthDamage)
      .Operation("TestDie", &Self::TestDie)
      .Operation("ResetCharacter", &Self::ResetCharacter)
      .Operation("CrawlRPC", &Self::CrawlRPC);
}

float CharacterInfoController::CutDamage(Health& health, float amount) {
  using namespace CharacterInformation;
  // The durability is one shared value, not one for each character, so online it must not cut the
  // damage of somebody else's character.
  if (isOnline && !IsPlayedHere(health.Self())) return amount;
  // Durability is a percentage taken off the damage: at 25, a hit of 40 leaves 30.
  const float left = amount * (1 - characterDurabilityValue / 100);
  Log::Info(
      "Alınan hasar {0}, karakter yükseltme leveli {1}, karakter dayanıklılık değeri {2}, verilen hasar {3} "
      ",IsMine {4}",
      amount, characterLevel, characterDurabilityValue, left, ToText(true));
  return left;
}

void CharacterInfoController::Start() {
  if (Scenes::Current() == Constants::DeathMatch) CharacterHooks::AddDeathMatchCharacter(Self());
  // Set before the calls below, which depend on it.
  isMine = IsPlayedHere(Self());
  Log::Error("is character mine?{}", ToText(isMine));
  CharacterHooks::SetUpReviveCollider(reviveCollider, isMine);
  if (isMine) StartOwn();
  if (CurrentGameMode() == GameMode::Online && Scenes::Current() != Constants::Menu) AddSerializer();
}

void CharacterInfoController::StartOwn() {
  if (const auto locator = QMSceneManager::Instance()) locator->GetCharacterReferences(Self());
  Events::OnHealthDamage.Of(Self()).Add(this, &CharacterInfoController::OnDamage);
  CharacterRuntimeItemInfoManager::Instance()->SetCharacter(Self());
  characterSpawnEvent(Self());

  PlayerInput& input = *Get<PlayerInput>();
  input.lookSensitivity =
      Vec2(LocalDatabase::SensivityHorizontalLevel.Get(), LocalDatabase::SensivityVerticalLevel.Get());
  input.lookAccelerationThreshold = LocalDatabase::SensivityAccelerationLevel;
  // The menu shows a character without starting a match, so no energy is spent there.
  if (Scenes::Current() != Constants::Menu) SpendEnergy();
  CharacterHooks::CreateMinimapIcon(Self());
}

void CharacterInfoController::AddSerializer() {
  // Only a character that can be in a room has a name to show.
  const auto view = Get<NetworkView>();
  const auto serializer = Resources::Load<Template>("Prefabs/Serializer");
  if (!view || !serializer) return;
  Instantiate(serializer, Self())->name = "Serializer(Clone)";
  CharacterHooks::AddPlayerSyncer(Self());
  Log::Error("{0} Playerserialize Create Clone", view->ViewId());
}

// Outside a room nobody could revive the player, so death comes at once. In a room the first
// lethal hit downs the character, and isCrawl keeps further hits from starting the crawl again.
void CharacterInfoController::OnDamage() {
  // A DeathMatch has its own deaths.
  if (Scenes::Current() == Constants::DeathMatch || Get<Health>()->HealthValue() > 0) return;
  if (!Rooms::InRoom()) return CharacterDieControl();
  if (!isCrawl) ActiveCrawl();
}

void CharacterInfoController::Update() {
  if (!isCrawl || isDied) return;
  // crawlHealthSpeed is the seconds that one unit lasts, so a larger value drains more slowly: an
  // amount of 30 at a speed of 2 lasts 60 seconds. Clamping at zero makes the exact comparison
  // below reliable.
  crawlHealthAmount = std::max(crawlHealthAmount - Time::Delta() / crawlHealthSpeed, 0.f);
  if (crawlHealthAmount == 0) CharacterDieControl();
}

void CharacterInfoController::ActiveCrawl() {
  // Forced past priority and start checks, because a downed character must crawl whatever it was
  // doing.
  Get<Crawl>()->TryStart(/*ignorePriority=*/true, /*ignoreStartCheck=*/true);
  AllowFootwork(false);
  isCrawl = true;
  Announce(CharacterState::Crawl);
  SendCrawlRPC(true);
}

void CharacterInfoController::CharacterDieControl() {
  Log::Info("Oyuncu öldü!");
  // From here on Update returns early, so the death is not run again in the next frame.
  isDied = true;
  if (_playerDiedEvent) _playerDiedEvent->Raise();
  Get<Crawl>()->SetEnabled(false);
  if (Get<DieAbility>()->TryStart(/*ignorePriority=*/true)) Announce(CharacterState::Die);
}

// Only a character that is downed and still alive can be revived; one that has died comes back
// through Respawner.
void CharacterInfoController::StopCrawl() {
  if (!isCrawl || isDied) return;
  Get<Crawl>()->TryStop();
  GetUp(kRevivedPercent);
}

void CharacterInfoController::Respawner() {
  // Qualified because this method's own name hides the class inside the controller.
  Get<Korvan::Respawner>()->Respawn();
  // Undoes the disabling in CharacterDieControl, so that the character can be downed again.
  Get<Crawl>()->SetEnabled(true);
  GetUp(100);
}

// Shared end of a revival and a respawn: movement returns, both flags clear and the crawl
// countdown is refilled for the next time. The healing is a share of the maximum, so a revival at
// 35 percent with a maximum of 200 heals 70. That maximum belongs to the character currently
// played on this machine.
void CharacterInfoController::GetUp(float healedPercent) {
  AllowFootwork(true);
  isCrawl = isDied = false;
  crawlHealthAmount = tempCrawlHealthAmount;
  const auto& own = CharacterRuntimeItemInfoManager::Instance()->currentCharacterProperties;
  Get<Health>()->Heal(own.currentCharacterMaxHealth * healedPercent / 100);
  Announce(CharacterState::Idle);
  SendCrawlRPC(false);
}

// Ends the death in place, without moving the character, and has the setup apply health and
// durability again.
void CharacterInfoController::ResetCharacter() {
  Get<DieAbility>()->TryStop(/*forced=*/true);
  isDied = false;
  const auto setup = CharacterInfoTest::Instance();
  setup->SetCharacterHealth();
  setup->SetCharacterDurability();
  Announce(CharacterState::Idle);
}

// Keeps speed change, height change and jump switched together, off while downed and on again in
// GetUp.
void CharacterInfoController::AllowFootwork(bool allowed) const {
  Get<SpeedChangeAbility>()->SetEnabled(allowed);
  Get<HeightChangeAbility>()->SetEnabled(allowed);
  Get<JumpAbility>()->SetEnabled(allowed);
}

void CharacterInfoController::SendCrawlRPC(bool downed) const {
  const auto view = Get<NetworkView>();
  // Only the machine that drives the view sends, and without a view nothing is sent, so offline
  // callers need no check of their own.
  if (view && view->IsMine()) view->Call("CrawlRPC", Rooms::To::AllBuffered(), view->OwnerActor(), downed);
}

void CharacterInfoController::CrawlRPC(const Rooms::Sender& sender, int actor, bool downed) {
  const auto view = Get<NetworkView>();
  // The call counts only if it comes from whoever drives this view and names its present owner.
  // The collider is active just while the character is downed, when a team-mate can revive it.
  if (view->IsDrivenBy(sender) && actor == view->OwnerActor()) reviveCollider->SetActive(downed);
}

void CharacterInfoController::CharacterHealthDamage(int damage) {
  Get<Health>()->Damage(static_cast<float>(damage));
}

// Plays the death alone: isDied, the death event and the announced state are left as they were.
void CharacterInfoController::TestDie() {
  Get<Crawl>()->SetEnabled(false);
  Get<DieAbility>()->TryStart(/*ignorePriority=*/true, /*ignoreStartCheck=*/true);
}

}  // namespace Korvan
