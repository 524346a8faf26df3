#pragma once

#include <string>

#include "engine/core/component.h"

namespace Korvan {

class Button;
class Image;
class Text;
struct PlayerOfClan;

// A member of the own clan or of another. Rows come back from a pool as they were left, so each
// initialisation sets all of it.
class PlayerInCLan : public Component {
 public:
  static void Describe(Type<PlayerInCLan>& type);

  void Initialize(int index, const PlayerOfClan& player, bool editable = true);
  void ChangeRank(int rankInt);
  void InviteFriend();

  const std::string& PlayerId() const { return playerId; }

 private:
  void BindManagement();
  void ShowManagement(int memberRank);
  void ChangeRankTo(int rank);

  Ref<Text> order, playerName, exp, statusLabel;
  Ref<Image> playerIcon;
  Ref<Button> addFriend, kick, promoteToCoLead, promoteToLead, demoteToMember;
  Ref<Button> playerEdit;
  // What playerEdit opens: the management buttons.
  Ref<Object> tools;
  std::string playerId, username;
};

// An application to the own clan.
class PlayerInReqClan : public Component {
 public:
  static void Describe(Type<PlayerInReqClan>& type);

  void Initialize(int index, const PlayerOfClan& player);

 private:
  void Accept();
  void Decline();
  void Leave();

  Ref<Text> order, playerName, exp;
  Ref<Image> playerIcon;
  Ref<Button> accept, decline;
  std::string playerId;
};

}  // namespace Korvan
