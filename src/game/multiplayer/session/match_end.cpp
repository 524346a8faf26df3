/*
 * Covers the end of a match: it claims experience from the server and supplies the timed steps of
 * an end screen. A subclass arranges these steps in PlayAnimation, normally with the announcement
 * before the panels.
 */
#include "game/multiplayer/session/match_end.h"

#include "engine/core/tween.h"
#include "engine/ui/element.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/requests/rewards.h"

namespace Korvan {

void ClaimWinExperience(int xp, Log::Level level) {
  // Without an owner: the player may be back in the menu before the reply.
  API::EmitWinLevelExp({.xp = xp})
      .Then([level](const WinLevelExpResponse& reply) {
        if (!reply.Success()) return;
        // Adds the amount from the reply, not the one asked for. A refused claim has already
        // returned above and changes nothing.
        Database::Xp += reply.amount;
        Log::Write(level, fmt::format("Exp miktarı başarıyla güncellendi xp: {0}", reply.xp.Get()));
      })
      .Catch(
          [](const std::exception& error) { Log::Warning("No experience for the win: {}", error.what()); });
}

void EndScreenAnimation::Describe(Type<EndScreenAnimation>& type) {
  using Self = EndScreenAnimation;
  KORVAN_FIELD_LIST(type, tint, youWinUnderlineImage, leftPanel, rightPanel)
  type.Operation("StartAnimation", &Self::StartAnimation);
}

// The fades are started without being awaited, so they overlap with the waits. The headline begins
// after 0.5 seconds and the routine returns after 1.75, even if a longer underline is still
// growing.
Routine EndScreenAnimation::Announce(Ref<Graphic> headline, float underlineSeconds) {
  Run(FadeTo(tint, 0.5f));
  co_await Seconds(0.5);
  Run(FadeTo(headline, 1));
  Run(ScaleTo(youWinUnderlineImage, Vec3(1), underlineSeconds));
  co_await Seconds(1.25);
}

// Takes the graphic by value because the routine outlives the call. It starts from the current
// alpha, so a half-faded graphic does not jump.
Routine EndScreenAnimation::FadeTo(Ref<Graphic> graphic, float alpha) {
  const float from = graphic->GetColor().a;
  co_await Tween(1, [=](float t) { graphic->SetAlpha(Lerp(from, alpha, t)); });
}

// Not a coroutine itself: the panel's height is read at the call, and only x is given by the
// caller.
Routine EndScreenAnimation::SlideTo(const Ref<Object>& panel, float x, float seconds) {
  return MoveTo(panel, {x, panel->LocalPosition().y, 0}, seconds);
}

}  // namespace Korvan
