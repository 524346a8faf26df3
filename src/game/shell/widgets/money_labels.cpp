/*
 * Counts a label's number towards a balance, frame by frame. The text itself holds the current
 * number: ReadLabel parses it back, so a new count carries on from wherever an interrupted one
 * stood. CashGoldSlider passes an update on to both counters, unless isAnim is off.
 */
#include "game/shell/widgets/money_labels.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "game/shell/hooks.h"

namespace Korvan {

void SliderTextCounter::Describe(Type<SliderTextCounter>& type) {
  using Self = SliderTextCounter;
  type.Field("numberText", &Self::numberText)
      .Field("animationTime", &Self::animationTime)
      .Field("type", &Self::type)
      .Field("music", &Self::music)
      .Field("m_MuteMusic", &Self::muteMusic)
      .Operation("CheckMoneyChanges", &Self::CheckMoneyChanges)
      .Operation("SetNumber", &Self::SetNumber)
      .Operation("MuteMusicSound", &Self::MuteMusicSound);
}

// An exception from the label or the balance is logged here and does not reach the caller.
void SliderTextCounter::CheckMoneyChanges(bool firstRun) try {
  const double shown = ReadLabel();
  const double balance = type == SlideTextType::Money ? ShellHooks::Cash() : ShellHooks::Gold();
  if (firstRun) {
    Show(balance);
  } else if (shown != balance || counting) {
    // A count that is just passing the balance would go on to its old target.
    SetNumber(balance);
  }
} catch (const std::exception& error) {
  Log::Error("SliderTextCounter:{}", error.what());
}

void SliderTextCounter::SetNumber(double value) try {
  const double shown = ReadLabel();
  if (music && numberText->IsActiveAndEnabled()) music->Play();
  // Two counts running together would both write the label, so the old one ends first.
  counting.Stop();
  counting = RunTask(Count(shown, value));
} catch (const std::exception& error) {
  Log::Error("SliderTextCounter:{}", error.what());
}

double SliderTextCounter::ReadLabel() const {
  // Both signs are dropped as group separators, so "1,234" and "1.234" both read as 1234. Text
  // that does not parse counts as 0.
  const std::string digits = ReplaceAll(ReplaceAll(numberText->GetText(), ".", ""), ",", "");
  const std::optional<double> number = ParseDouble(digits);
  if (!number) Log::Error("Couldn't parse the replaced number. Replaced string is: {}", digits);
  return number.value_or(0);
}

void SliderTextCounter::Show(double number) { numberText->SetText(FormatNumber(number, "0,0")); }

Routine SliderTextCounter::Count(double from, double to) {
  for (double number = from; number != to; co_await NextFrame()) {
    if (music && muteMusic) music->Pause();
    // The step is a share of the whole difference, so the pace is even: from 100 to 200 at 0.7, a
    // frame of 0.1 seconds adds 7.
    number += double{animationTime} * Time::Delta() * (to - from);
    // The clamp makes the last step land exactly on `to`, without which the loop's test for
    // equality might never end it. The bounds are sorted because a count may also run downwards.
    number = std::clamp(number, std::min(from, to), std::max(from, to));
    Show(number);
  }
  if (music) music->Pause();
}

void CashGoldSlider::Describe(Type<CashGoldSlider>& type) {
  type.Field("cash", &CashGoldSlider::cash)
      .Field("gold", &CashGoldSlider::gold)
      .Field("isAnim", &CashGoldSlider::isAnim)
      .Operation("UpdateCashGold", &CashGoldSlider::UpdateCashGold)
      .Operation("ChangeIsAnim", &CashGoldSlider::ChangeIsAnim);
}

void CashGoldSlider::UpdateCashGold() {
  if (!isAnim) return;
  gold->CheckMoneyChanges(false);
  cash->CheckMoneyChanges(false);
}

void CashGoldSlider::ChangeIsAnim(bool value) {
  isAnim = value;
  // Switched on, the counters catch up at once with a balance that changed meanwhile; switched
  // off, this call does nothing.
  UpdateCashGold();
}

}  // namespace Korvan
