#pragma once

#include <string>

#include "engine/core/component.h"

namespace Korvan {

class InputField;
struct CreateClanResponse;

// The form that founds a clan for 250 gold.
class CreateClan : public Component {
 public:
  static constexpr int kPrice = 250;
  static constexpr int kMaxNameCharacters = 20;

  static void Describe(Type<CreateClan>& type);

  void SendCreateClan();
  // The message for the form's text, or none when it may be sent.
  static std::string Refusal(const std::string& typed);
  static std::string Outcome(const CreateClanResponse& reply);

 private:
  Ref<InputField> clanName;
};

}  // namespace Korvan
