#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "services/room_protocol/records.h"

namespace Korvan {

class InputField;
class Text;
struct ChatCoreData;

// A message that the closed panel has not shown yet.
struct ChatMessageInfo {
  std::string senderName, idnumber, messageText;
  // A key of PlayerManager::PColors.
  std::string color;
  bool isLocal = false;
  bool isSubs = false;
  int id = 0;
};

enum class ChatMessageType { chat = 0, info = 1 };

struct ChatMessage {
  Ref<Object> messagePnl;
  ChatMessageType type = ChatMessageType::chat;
};

// The match's chat panel: rows of the room chat, a count of what arrived while it was closed, and a popup
// with the newest line. It speaks through the scene's room chat, and banned players get a notice instead
// of the input.
class KVRealtimeChatManager : public Component {
 public:
  static void Describe(Type<KVRealtimeChatManager>& type);
  static Ref<KVRealtimeChatManager> Live();

  // The list's mute action; the player's own id is never stored.
  static void MutePlayer(const std::string& playerName, const std::string& idnumber, bool mute);
  static void CheckForWrongfulBlock();

  // A message that the room chat has let through.
  void Receive(const ChatCoreData& data, const Rooms::Sender& sender);

  void OnClick_ToSendMessage();
  void SendMessage();
  void FocusToInputfield();
  void OnClick_ToOpenChatPanel();
  void OnClick_ToPlayersPanel();
  void OpenClose(Ref<Object> object);
  void InitializeMessages();
  ChatMessage CreateMessage(const ChatMessageInfo& info);
  void ShowUnseenCount(bool open, int count);
  void LastMessageUpdate(const std::string& message, const std::string& sender);

  int RowCount() const { return static_cast<int>(messages.size()); }
  int UnseenCount() const { return static_cast<int>(unseenMessageInfos.size()); }

  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool IsOpen() const;
  void DropOldestRow();
  Routine OutlineDelay();

  Ref<Object> gridPanel, actionPanel, banPanel, playersPanel, chatMainPanel;
  int messageLimit = 20;
  Shared<Template> messagePanelPrefab;
  Ref<Object> messagePanel;
  Ref<InputField> input;
  std::vector<ChatMessage> messages;
  std::vector<ChatMessageInfo> unseenMessageInfos;
  Ref<Object> chatInfoText;
  Ref<Text> unseenCountText;
  Ref<Text> LastMessage, LastMessageOwner;
  Ref<Object> LastMessagePopup, unseenCountPopUp;
  Color subscriptionColor{0.95f, 0.65f, 0.09f, 1};
  float closeLastPopuptime = 5;
  DateTime lastMessageTime = DateTime::UtcNow();
  int nextId = 0;
};

}  // namespace Korvan
