#pragma once

#include "engine/core/component.h"
#include "engine/core/date_time.h"

namespace Korvan {

class Text;

// Tells a player through the DialogBox beside it that the server has shut them out.
class BanNotice : public Component {
 public:
  static void Describe(Type<BanNotice>& type);

  // Both do nothing outside the menu; the server repeats itself at the next visit.
  static void ShowBan();
  static void ShowSuspension(DateTime end);

 private:
  void Show(const std::string& message) const;

  // Translated with the scene, since a ban also erases the player's choice of language.
  Ref<Text> banText;
};

}  // namespace Korvan
