#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/describe.h"
#include "services/room_protocol/records.h"

namespace Korvan {

class BanReportPopup;
class Button;
class Image;
class InputField;
class NetworkView;
class Text;

// One message of the room chat, as it travels.
struct ChatCoreData {
  std::string messageId, idnumber, playerIcon, username, message;
  KORVAN_FIELDS(messageId, idnumber, playerIcon, username, message)
};

// A row of the room chat.
class ChatUIData : public Component {
 public:
  static void Describe(Type<ChatUIData>& type);

  void Init(const ChatCoreData& shown);
  const ChatCoreData& Data() const { return data; }

 private:
  Ref<Image> playerIcon;
  Ref<Text> username, message;
  Ref<BanReportPopup> report;
  ChatCoreData data;
};

// The chat of everybody in the room, on a networked object of the match scene: a scrolling list and the two
// newest lines. A message names its sender, but the relay's stamp is what counts.
class QMRealtimeChatManager : public Component {
 public:
  static void Describe(Type<QMRealtimeChatManager>& type);
  // The one of the scene, if any.
  static Ref<QMRealtimeChatManager> Live();

  // Sends the input, or the text given, to everybody in the room.
  void SendMessage();
  void Send(const std::string& typed);
  void OnReceivedMessage(const Rooms::Sender& sender, const std::string& json);
  void MessageLimit();

  int RowCount() const { return static_cast<int>(messages.size()); }

  void Wake() override;
  void Update() override;

 private:
  void ShowLines(const ChatCoreData& data);
  void AddRow(const ChatCoreData& data);

  Ref<NetworkView> view;
  Ref<Text> lastN1Message, lastN2Message;
  Shared<Template> chatPrefab;
  Ref<Object> parentLayout;
  int messageLimit = 20;
  Ref<InputField> inputField;
  Ref<Button> sendMessageButton;
  std::vector<Ref<ChatUIData>> messages;
};

}  // namespace Korvan
