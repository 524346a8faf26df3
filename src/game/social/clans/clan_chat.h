#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Korvan {

class Button;
class InputField;
class Text;
struct ClanMessage;
struct GetClanMessagesResponse;
struct NewClanMessageResponse;

// The own clan's chat: the history once for each clan, newer messages pushed on top, and the pinned line.
// Leaders and co-leaders pin; banned players read but cannot write.
class ClanChat : public Component {
 public:
  static void Describe(Type<ClanChat>& type);

  // The sender's name and the message are shown as typed, whatever mark-up or braces they hold.
  static std::string DisplayLine(std::string_view format, int rank, std::string_view playername,
                                 std::string_view message);
  static const char* GetMessageColor(int rank);
  // 32 lowercase hexadecimal digits.
  static std::string GenerateMessageID();

  void ShowMessages();
  void OnClick_ToSendMessage();
  void SendMessage();
  void FocusToInputfield();
  void NewMessage(const NewClanMessageResponse& push);
  void UpdatePinMessage(const NewClanMessageResponse& push);

  void Wake() override;

 private:
  static bool Banned();
  std::string LineOf(const ClanMessage& message) const;
  // Drops a message already listed.
  Ref<Object> AddRow(const ClanMessage& message, bool onTop);
  void ClearForClan(const std::string& clanId);
  Routine MessageListing(GetClanMessagesResponse reply);

  Ref<Object> grid;
  Shared<Template> row;
  Ref<Object> actionPanel, banPanel, pinMessage;
  Ref<Button> sendButton;
  Ref<InputField> messageInput;
  std::string messageText = "<b><color=\"{color}\">{playername}:</color></b> {message}";

  std::unordered_map<std::string, Ref<Object>> messagesDict;
  // Whose history is shown or on its way; a change of clan starts afresh.
  std::string shownClan;
  bool asked = false;
  Running listing;
};

}  // namespace Korvan
