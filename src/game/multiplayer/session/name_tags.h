#pragma once

#include <string>

#include "services/rooms/network_view.h"

namespace Korvan {

class Group;
class Text;

// The name tag over a networked character, which is its child "Serializer(Clone)".
class NameSyncer : public Component {
 public:
  static void Describe(Type<NameSyncer>& type);

  // Shown as it is written, never as mark-up.
  void SetName(const std::string& name);
  // Shows the tag with that member's number and clan. Does nothing for one who has left.
  void SetNameHolders(int actor);
  void OpenCloseMyTitle(bool shown) { cerceve->SetActive(shown); }

  void Wake() override;
  void LateUpdate() override;

  // The own tag stays small on the screen, and fades where it would cover the crosshair.
  bool isMine = false;

 private:
  void KeepReadable(float distance);
  void KeepOutOfSight(const class Camera& camera, float distance);

  Ref<Text> nameTm, clanName, numberTm;
  Ref<Object> cerceve, holder;
  Ref<Group> fade;
  Vec3 nearScale{1};
};

// Fills a character's name tag on every client. It is added once the character has its tag, and adds the
// NameSyncer.
class QMPlayerSyncer : public Component {
 public:
  static void Describe(Type<QMPlayerSyncer>& type);

  void SetName(int actor, const std::string& name);

  void Wake() override;
  void Start() override;

 private:
  Routine DelayedStart();
  void PlayerNameSerialize(const Rooms::Sender& sender, const std::string& name);

  Ref<NameSyncer> nameSyncer;
  Ref<NetworkView> view;
};

// An online map's list of characters, through which those who were there first tell a newcomer their names.
class OnlineCharacterSyncer : public Component {
 public:
  static constexpr int kNameReply = 131;
  static Ref<OnlineCharacterSyncer> Instance() { return instance; }

  void SendPlayerNameEvent(int actor);

  void Wake() override;

  // By actor. A leaver's entry stays, and reads as empty.
  OrderedMap<int, Ref<Object>> characterReference;

 private:
  void SendPlayerEventListener(const Rooms::RoomEvent& event);

  static inline Ref<OnlineCharacterSyncer> instance;
};

}  // namespace Korvan
