#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace Korvan {

class InputField;
class Text;
namespace Rooms {
struct RoomEvent;
}

// One line of the rooms lobby's chat, as it travels.
struct LobbyChatMessage {
  Ref<Object> GO;
  std::string Message, Sender;
  bool IsSubs = false;
  KORVAN_FIELDS(Message, Sender, IsSubs)
};

enum class EEventType { R_ChatMessage = 0 };

// The chat of the friends' rooms lobby: the newest line on top, in the sender's colours. Rows come from a
// pool into a list that fits them. The sender is the one the relay names.
class RLobbyChat : public Component {
 public:
  enum class LineType { chat, info };

  static void Describe(Type<RLobbyChat>& type);
  static std::string ColorString(const std::string& text, Color color);

  void SendChatMessage();
  void ClearFocusInput();
  void Reset();
  void OnRaiseEvent(const Rooms::RoomEvent& event);
  void AddNewMessageOnUI(LobbyChatMessage message, LineType type);
  // Lines of the lobby's own news, for a scene to bind; the room's own arrivals and departures show on its
  // cards.
  void OwnRoomCreated();
  void OwnRoomJoined();
  void PlayerEntered(const std::string& nickName);
  void PlayerLeft(const std::string& nickName);

  int LineCount() const { return static_cast<int>(messages.size()); }

  void Wake() override;
  void OnEnable() override;

 private:
  void AddInfo(const std::string& nickName, const std::string& phrase);
  void ReturnRow(const LobbyChatMessage& message);

  int maxMessageLimit = 10;
  Ref<Object> grid, actionPanel, banPanel;
  Ref<InputField> inputText;
  std::string poolName = "LobbyChatLine";
  std::string twoDot = ": ", joinedSt = " has joined to lobby", leftSt = " has left from lobby";
  Ref<Text> joinedStText, leftStText;
  Color infoColor{0.6f, 0.64f, 0.69f, 1}, messageColor{0.95f, 0.94f, 0.91f, 1},
      playernameColor{0.95f, 0.65f, 0.09f, 1}, subscriptionColor{0.36f, 0.72f, 0.36f, 1};
  std::vector<LobbyChatMessage> messages;
};

// Three dots that light up one after another, for a chat that is waiting.
class KvChatImageAnim : public Component {
 public:
  static void Describe(Type<KvChatImageAnim>& type);

  void Wake() override;
  void OnEnable() override;

 private:
  Routine Animate();

  float offset = 0.65f;
  std::vector<Ref<Object>> dots;
};

}  // namespace Korvan
