#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "game/shell/serialized_dictionary.h"
#include "services/device/protected.h"

// Pays once for following the game on each social network; offers the support contact.
namespace Korvan {

class Button;

struct ButtonGameObject {
  Ref<Button> but;
  // Hidden once the network is claimed.
  Ref<Object> obj;
  // May be absent.
  Ref<Object> notf;
  KORVAN_FIELDS(but, obj, notf)
};

using StringButtonDictionary = SerializedDictionary<std::string, ButtonGameObject>;

class DBManager : public Component {
 public:
  static inline Ref<DBManager> instance;

  static void Describe(Type<DBManager>& type);

  // Refreshes the buttons and the badge.
  void RewardCheck();
  void SocialButton(const std::string& key);
  // Adds the amount to cash and a tenth of it to gold.
  void GiveGold(int amount);
  void SendEmail();

  // Percent-encodes everything but letters, digits and "-_.~".
  static std::string MyEscapeURL(std::string_view text);
  static std::map<std::string, int> ChangeDictionaryValue(std::map<std::string, int> values,
                                                          const std::string& key, int value);

  void Start() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;

 private:
  Routine GiveReward(std::string key);
  void HideBadgeWhenAllClaimed() const;

  Protected<int> reward = 200;
  Ref<Object> getRewardNotification;
  StringButtonDictionary socialButtons;
};

}  // namespace Korvan
