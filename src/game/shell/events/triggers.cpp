/*
 * Fires wired calls when a condition holds: a UTC time window, a random draw, a first time for the
 * player, or a stored preference. Components built on TriggerBehaviour run Trigger at the life
 * step chosen in Method or when a wired call asks, and their overrides decide whether the event is
 * raised. TriggerByPlatform and TriggerIfEqual stand outside that base, so they run only when
 * called. The once-only trigger remembers through the player's stored custom params, the flip-flop
 * through a field.
 */
#include "game/shell/events/triggers.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/shell/hooks.h"
#include "services/device/preferences.h"

namespace Korvan {

// Trigger is virtual, so this one operation reaches the override of whichever subclass the scene
// holds.
void TriggerBehaviour::Describe(Type<TriggerBehaviour>& type) {
  type.Field("Method", &TriggerBehaviour::method)
      .Field("OnTriggered", &TriggerBehaviour::onTriggered)
      .Operation("Trigger", &TriggerBehaviour::Trigger);
}

void TriggerByDateTime::Describe(Type<TriggerByDateTime>& type) {
  using Self = TriggerByDateTime;
  type.Base<TriggerBehaviour>();
  type.Field("BeforeYear", &Self::beforeYear).Field("AfterYear", &Self::afterYear);
  type.Field("BeforeMonth", &Self::beforeMonth).Field("AfterMonth", &Self::afterMonth);
  type.Field("BeforeDay", &Self::beforeDay).Field("AfterDay", &Self::afterDay);
  type.Field("BeforeHour", &Self::beforeHour).Field("AfterHour", &Self::afterHour);
  type.Field("BeforeMinute", &Self::beforeMinute).Field("AfterMinute", &Self::afterMinute);
  type.Field("BeforeSecond", &Self::beforeSecond).Field("AfterSecond", &Self::afterSecond);
}

void TriggerByDateTime::Trigger() {
  const auto from =
      DateTime::From({beforeYear, beforeMonth, beforeDay, beforeHour, beforeMinute, beforeSecond});
  const auto to = DateTime::From({afterYear, afterMonth, afterDay, afterHour, afterMinute, afterSecond});
  const auto now = DateTime::UtcNow();
  Log::Info("TriggerByDateTime {}", now.ToIso());
  Log::Info("{}\n{}", from.ToIso(), to.ToIso());
  // Both ends are excluded. With the default fields the two moments are equal, so no time lies
  // between them and nothing fires until a scene sets a window.
  if (from < now && now < to) onTriggered();
}

void TriggerByPossibility::Describe(Type<TriggerByPossibility>& type) {
  type.Base<TriggerBehaviour>().Field("TriggerPossibility", &TriggerByPossibility::triggerPossibility);
}

void TriggerByPossibility::Trigger() {
  // The comparison is strict: at 0.25 a draw of 0.1 fires and a draw of 0.25 does not.
  if (Random::Value() < triggerPossibility) onTriggered();
}

void TriggerOnceLifetime::Describe(Type<TriggerOnceLifetime>& type) {
  type.Base<TriggerBehaviour>()
      .Field("Key", &TriggerOnceLifetime::key)
      .Operation("SaveKey", &TriggerOnceLifetime::SaveKey);
}

void TriggerOnceLifetime::Trigger() {
  if (key.empty()) Log::Error("TriggerOnceLifetime Key Empty !!!");
  // Looks the mark up afresh on each call, so a mark stored by another trigger with the same key
  // counts too. Key "Shop" is stored as "OnceLifetimeShop".
  triggeredBefore = std::ranges::count(ShellHooks::StoredCustomParams(), Marker()) > 0;
  if (triggeredBefore) return;
  onTriggered();
  SaveKey();
}

void TriggerOnceLifetime::SaveKey() {
  // The list is read, extended and written back whole, which keeps the marks of other triggers. A
  // repeated mark does no harm to Trigger, which only asks whether there is at least one.
  std::vector<std::string> markers = ShellHooks::StoredCustomParams();
  markers.push_back(Marker());
  ShellHooks::SetStoredCustomParams(markers);
}

void TriggerByPlatform::Describe(Type<TriggerByPlatform>& type) {
  type.Field("onIos", &TriggerByPlatform::onIos)
      .Field("onAndroid", &TriggerByPlatform::onAndroid)
      .Operation("Trigger", &TriggerByPlatform::Trigger);
}

namespace Assets::Pelvo::Components::Common {

void TriggerFlipFlop::Describe(Type<TriggerFlipFlop>& type) {
  type.Base<TriggerBehaviour>()
      .Field("IsFlip", &TriggerFlipFlop::isFlip)
      .Field("OnFlip", &TriggerFlipFlop::onFlip)
      .Field("OnFlop", &TriggerFlipFlop::onFlop)
      .Operation("OnTrigger", &TriggerFlipFlop::OnTrigger);
}

void TriggerFlipFlop::Wake() {
  // The events themselves turn the state: raising OnFlip sets isFlip to false, so the next Trigger
  // raises OnFlop, which sets it back. Without both handlers Trigger would repeat the same side.
  onFlip.Add(this, &TriggerFlipFlop::OnTrigger);
  onFlop.Add(this, &TriggerFlipFlop::OnTrigger);
}

void TriggerIfEqual::Describe(Type<TriggerIfEqual>& type) {
  type.Field("Key", &TriggerIfEqual::key)
      .Field("Value", &TriggerIfEqual::value)
      .Field("OnTriggered", &TriggerIfEqual::onTriggered)
      .Operation("Trigger", &TriggerIfEqual::Trigger);
}

void TriggerIfEqual::Trigger() {
  if (Preferences::GetString(key) == value) onTriggered();
}

}  // namespace Assets::Pelvo::Components::Common
}  // namespace Korvan
