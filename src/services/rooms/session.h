#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "services/room_protocol/link.h"
#include "services/room_protocol/messages.h"
#include "services/rooms/room_clock.h"
#include "services/rooms/rooms.h"

// What the files of the client share. A callback may do anything, disconnecting too, so a handler changes the
// state first and raises its callbacks last, with copies.
namespace Korvan::Rooms {

enum class State { Disconnected, Connecting, OnMaster, Joining, InRoom, Leaving };
KORVAN_ENUM(State, Disconnected, Connecting, OnMaster, Joining, InRoom, Leaving)

// Lasts as long as a stay in a room.
struct Stay {
  struct Write {
    int table;
    // Shown ahead of the relay's answer; empty for a write that expects values.
    Properties shown;
    Promise<bool> done;
  };

  // For one that has been taken out of the session. Tells whether it had begun.
  bool End();

  Room room;
  RoomClock clock;
  // Those that await their answers, oldest first.
  std::deque<Write> writes;
  // Calls that wait for their views to start.
  std::vector<Down::Called> parked;
  // This frame's, and the view of the last of them.
  std::string samples;
  int lastSampledView = 0;
  // Of each sender, its clock in milliseconds, of which only the low sixteen bits travel.
  std::unordered_map<int, std::int64_t> streamClocks;
};

// Lasts as long as a connection.
struct Session {
  State state = State::Disconnected;
  std::unique_ptr<Uplink> link;
  std::deque<Notice> inbox;
  std::optional<DisconnectCause> end;
  std::string region;
  int playersOnline = 0;
  double nextPing = 0;

  std::optional<std::string> lobby;
  // The join that is under way, or that waits for a leave to end.
  std::optional<Request> join;
  Stay stay;

  std::optional<std::string> awaitedScene;
  int loadsWhileHeld = 0;
};

extern Session session;
extern Player localPlayer;
// The local actor of the present or the last room.
extern int lastActor;

// These log the name of the call when they give false.
bool Expect(bool rightState, std::string_view call);
bool Send(const Request& request, std::string_view call);
inline bool SendInRoom(const Request& request, std::string_view call) {
  return Expect(InRoom(), call) && Send(request, call);
}

// Sends what changed in the local player since its join went out.
void CatchUp(const Player& joined);
Player* Member(int actor);

void Handle(const Down::Welcome& welcome);
void Handle(const Down::EnteredLobby& entered);
void Handle(const Down::RoomList& list);
void Handle(const Down::Friends& friends);
void Handle(const Down::Joined& joined);
void Handle(const Down::Refused& refused);
void Handle(const Down::Left& left);
// These come only inside a room.
void HandleInRoom(const Down::Entered& entered);
void HandleInRoom(const Down::Departed& departed);
void HandleInRoom(const Down::Changed& changed);
void HandleInRoom(const Down::Unchanged& unchanged);
void HandleInRoom(const Down::Renamed& renamed);
void HandleInRoom(const Configure& configure);
void HandleInRoom(const Down::Raised& raised);
void HandleInRoom(const Down::Called& called);
void HandleInRoom(const Down::Streamed& streamed);

void DeliverParkedCalls();
void DestroyViewsOf(int actor);
void SendSamples();

// The client's part in a frame and in a change of scene.
void Receive();
void Flush();
void NoteSceneLoaded(const std::string& scene);
void Shutdown();

}  // namespace Korvan::Rooms
