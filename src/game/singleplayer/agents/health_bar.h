#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class Image;
class Slider;
class Text;

// The bar over an agent's head.
class HealthBarScript : public Component {
 public:
  static void Describe(Type<HealthBarScript>& type);

  // Also fills it.
  void SetMaxHealth(float health);
  void SetHealth(float health);
  void SetAgentName(const std::string& name);
  void SetLevel(const std::string& level);

  void LateUpdate() override;

 private:
  Ref<Slider> slider;
  // Evenly spaced, from empty to full.
  std::vector<Color> gradient;
  Ref<Image> fill;
  bool isBillboard = false;
  // By default the main camera.
  Ref<Object> cam;
  Ref<Text> agentNameText, levelText;
};

}  // namespace Korvan
