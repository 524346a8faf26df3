// What a relay, or a peer through it, can send to the client: while it joins a room, and inside one.
//
// Links: services_rooms services_controller_network
// Covers: services/room_protocol/messages.cpp services/room_protocol/packing.cpp services/rooms/*.cpp
// Covers: services/controller_network/pose_stream.cpp

#include "engine/core/fault.h"
#include "engine/core/world.h"
#include "fuzzer.h"
#include "relay_messages.h"
#include "services/controller_network/pose_stream.h"
#include "services/room_protocol/messages.h"
#include "services/rooms/module.h"
#include "services/rooms/uplink.h"

namespace Korvan::Fuzz {

using namespace Rooms;

namespace {

// What the client hears next. Hear fills it and Feed hands it over, so the fuzzer needs no real
// connection.
std::vector<std::string> incoming;

// Drops whatever the client sends and never reports a disconnection, so only the notices in the
// input drive the client.
struct Feed final : Uplink {
  void Send(std::string_view, Delivery) override {}
  void Close(DisconnectCause) override {}
  std::optional<DisconnectCause> Poll(std::vector<std::string>& messages) override {
    // Takes the messages out as it hands them over, so none is heard twice.
    messages = std::exchange(incoming, {});
    return std::nullopt;
  }
};

// The component that remote calls and poses are aimed at. Both operations are registered, but only
// Hit, which takes a Sender, may be called from afar; reaching Wipe is a finding.
struct Target : Component {
  static void Describe(Type<Target>& type) {
    type.Operation("Hit", &Target::Hit).Operation("Wipe", &Target::Wipe);
  }

  void Wake() override {
    Get<NetworkView>()->sampled.Add(this,
                                    [this](const NetworkView::Sample& sample) { poses.Receive(sample); });
  }
  void Update() override {
    // Before there is a pose to play, a default snapshot stands in.
    const Vec3 position = poses.Play().value_or(Snapshot{}).position;
    // One NaN or infinity among the three makes the sum not finite, so a single check covers them.
    Require(std::isfinite(position.x + position.y + position.z), "a pose is somewhere");
  }
  void Hit(const Sender&, float, const std::string&, Vec3, const Value&) {}
  void Wipe() { Require(false, "only remote calls are called"); }

  PoseStream poses{15, 1};
};

const Down::Joined kJoined{{{}, "room", {{1, "Al"}, {2, "Bo"}}}, 3};

void Hear(const std::string& message) {
  // One message a step, so the checks in Run see the state after each.
  incoming.push_back(message);
  World::Step(0.05f);
}

}  // namespace

std::vector<std::string> Seeds() {
  const Properties table{{"kill", 1}};
  std::string pose, samples;
  PackPose({{1, 2, 3}, 90, {4, 5}, 6}, PosePart::kAll, pose);
  // 7 is the number that Run gives the target's view, so the sample and the calls to 7 in the
  // seeds find it.
  PutSample(samples, 7, pose);
  // The order matters for the seed that SeedsOf joins from all of these: it enters the room first,
  // changes, calls and streams inside it, and leaves before the lobby notices.
  return SeedsOf<Notice>({kJoined,
                          Down::Pong{0, 9, 2},
                          Down::Entered{{3, "Cy"}},
                          Down::Renamed{1, "Di"},
                          Down::Changed{1, 2, table},
                          Down::Unchanged{2, table},
                          Down::Changed{2, 2, table},
                          Configure{true},
                          Down::Raised{{1, true}, 1, "x"},
                          Down::Called{{1, true}, 7, "Hit", {1, "a", Vec3(1), {}}},
                          Down::Called{{1, true}, 7, "Wipe"},
                          Down::Called{{1, true}, 7, "SetOwner", {1}},
                          Down::Called{{3, false}, 3001, "Hit", {}, true},
                          Down::Streamed{1, 100, {samples}},
                          Down::Streamed{1, 200, {samples}},
                          Down::Departed{1},
                          Down::Left{},
                          Down::EnteredLobby{"x"},
                          Down::RoomList{{{"a"}}},
                          Down::Friends{{"u"}},
                          Down::Refused{},
                          Down::Challenge{"c"},
                          Down::Welcome{}},
                         EncodeNotice);
}

void Run(std::string_view input) {
  [[maybe_unused]] static const bool installed = (InstallRooms(), true);
  // Each input is heard twice from a clean start: while the answer to joining is still awaited,
  // and inside the room.
  for (const bool inside : {false, true}) {
    World::Clear();
    Reset([] { return std::make_unique<Feed>(); });
    // Messages that an earlier run left unread would otherwise leak into this one.
    incoming.clear();
    const Ref<Object> original = Object::Create("Target");
    original->Add<NetworkView>();
    // Target is added to the copy, which already has the NetworkView that Wake looks for.
    NetworkView::Instantiate(original, 7, {}, {})->Add<Target>();

    Connect();
    Hear(EncodeNotice(Down::Welcome{}));
    // Feed drops the request, so the client keeps waiting until a notice answers it.
    JoinRoom("room");
    if (inside) {
      Hear(EncodeNotice(kJoined));
      // Player 2 is known only from kJoined, so this must follow it. The seeds' Changed and
      // Unchanged notices for that player name the same property.
      IncrementPlayerProperty(2, "kill");
    }
    for (const std::string& message : Split(input, kBetweenMessages)) {
      Hear(message);
      // Checked after every message, since one that removes a player could leave the room without
      // its master or us. Outside a room there is nothing to hold.
      Require(!InRoom() || (FindPlayer(LocalActor()) && FindPlayer(MasterActor())),
              "a room holds us and a master");
      Require(std::isfinite(Clock()), "the clock is a number");
    }
    Require(Faults::Count() == 0, "nothing faults");
  }
}

}  // namespace Korvan::Fuzz
