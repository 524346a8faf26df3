#include "server/relay/live_room.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>

#include "server/names.h"

namespace Korvan::Rooms {
namespace {

// Of buffered calls: what one member may leave there, and what is kept of all who have gone.
constexpr std::size_t kMaxBufferBytes = 64 << 10;

// The only keys that a member writes in another's table: the victim's client counts its own death, its
// killer's kill and the killer's team's score. So nobody may set them, only count them up one at a time.
constexpr std::array<std::string_view, 4> kCounters = {"kill", "death", "redScore", "blueScore"};

bool IsCounter(std::string_view key) { return std::ranges::find(kCounters, key) != kCounters.end(); }

// One more than the table holds, a missing count being none.
bool IsStep(const Properties& table, const std::string& key, const Value& value) {
  const Value* count = table.Find(key);
  const int* before = count ? count->If<int>() : nullptr;
  const int* after = value.If<int>();
  if (!after || (count && !before)) return false;
  const int from = before ? *before : 0;
  return from < INT_MAX && *after == from + 1;
}

// Counts start afresh in a new room, so that none is brought in.
void DropCounters(Properties& table) {
  for (const std::string_view key : kCounters) table.Erase(key);
}

}  // namespace

LiveRoom::LiveRoom(const RoomOptions& options, std::string name, std::string lobby, double createdAt)
    : state{options, std::move(name), {}}, lobby(std::move(lobby)), createdAt(createdAt) {
  // Merging leaves out the nulls.
  state.properties.clear();
  state.properties.Merge(options.properties);
  DropCounters(state.properties);
}

RoomInfo LiveRoom::Listing() const {
  RoomInfo info{state.name, static_cast<int>(links.size()), state.maxPlayers, state.open, state.visible, {}};
  for (const std::string& key : state.listedKeys) {
    if (const Value* value = state.properties.Find(key)) info.properties[key] = *value;
  }
  return info;
}

std::optional<Failure> LiveRoom::Obstacle() const {
  if (!state.open || lastActor == kMaxActor) return Failure::RoomClosed;
  if (links.size() == kMaxRoomPlayers || std::ssize(links) == state.maxPlayers) return Failure::RoomFull;
  return std::nullopt;
}

Link* LiveRoom::LinkOf(int actor) const {
  const auto found = std::ranges::find(state.players, actor, &Player::actor);
  return found == state.players.end() ? nullptr : links[found - state.players.begin()];
}

Player* LiveRoom::Find(int actor) {
  const auto found = std::ranges::find(state.players, actor, &Player::actor);
  return found == state.players.end() ? nullptr : &*found;
}

int LiveRoom::Admit(Link& link, Player player, double now) {
  player.actor = ++lastActor;
  if (!state.publishUserIds) player.userId.clear();
  DropCounters(player.properties);
  Send(player.actor, To::Others(), EncodeNotice(Down::Entered{player}));
  state.players.push_back(std::move(player));
  links.push_back(&link);
  link.Send(EncodeNotice(Down::Joined{state, Clock(now)}), Delivery::Reliable);
  for (const BufferedCall& call : buffer) link.Send(call.message, Delivery::Reliable);
  return lastActor;
}

void LiveRoom::Remove(int actor) {
  std::erase(links, LinkOf(actor));
  std::erase_if(state.players, [&](const Player& player) { return player.actor == actor; });
  Send(actor, To::Others(), EncodeNotice(Down::Departed{actor}));

  if (state.cleanUpOnLeave)
    std::erase_if(buffer, [&](const BufferedCall& call) { return call.view / kViewsPerActor == actor; });
  std::size_t orphanBytes = 0;
  for (auto call = buffer.end(); call != buffer.begin();) {
    if (Find((--call)->sender)) continue;
    orphanBytes += call->message.size();
    if (orphanBytes > kMaxBufferBytes) call = buffer.erase(call);
  }
}

void LiveRoom::Handle(int actor, const Up::Change& change) {
  Player* player = Find(change.table);
  Properties* table = change.table == kRoomTable ? &state.properties : player ? &player->properties : nullptr;
  if (table && Permits(actor, change, *table) && table->Matches(change.expected)) {
    Properties merged = *table;
    merged.Merge(change.changes);
    if (FitsTable(merged)) {
      *table = std::move(merged);
      return Send(actor, To::All(), EncodeNotice(Down::Changed{actor, change.table, change.changes}));
    }
  }
  Down::Unchanged answer{change.table, {}};
  for (const auto& [key, wanted] : change.changes) {
    const Value* actual = table ? table->Find(key) : nullptr;
    answer.actual.Append(key, actual ? *actual : Value());
  }
  Send(actor, To::Actor(actor), EncodeNotice(answer));
}

void LiveRoom::Handle(int actor, const Up::Rename& rename) {
  // Others see what it shows: no character of it hides or turns the text around.
  const std::string& nickName = Find(actor)->nickName = Server::PlainName(rename.nickName);
  Send(actor, To::Others(), EncodeNotice(Down::Renamed{actor, nickName}));
}

// A member's own table is its own, but for the counts; the room's belongs to the master, but for the scores.
bool LiveRoom::Permits(int actor, const Up::Change& change, const Properties& table) const {
  const bool own = change.table == actor, owner = own || (change.table == kRoomTable && IsMaster(actor));
  return std::ranges::all_of(change.changes, [&](const auto& entry) {
    const auto& [key, value] = entry;
    if (!IsCounter(key)) return owner;
    if (value.IsNull()) return own;
    // Another's count goes up only if it still is what the writer saw.
    return IsStep(table, key, value) && (own || change.expected.Contains(key));
  });
}

void LiveRoom::Handle(int actor, const Configure& configure) {
  if (IsMaster(actor)) {
    configure.ApplyTo(state);
    return Send(actor, To::All(), EncodeNotice(configure));
  }
  // Tells the writer what stays, as a refused change of properties does.
  const Configure actual{configure.open ? std::optional(state.open) : std::nullopt,
                         configure.visible ? std::optional(state.visible) : std::nullopt,
                         configure.listedKeys ? std::optional(state.listedKeys) : std::nullopt};
  Send(actor, To::Actor(actor), EncodeNotice(actual));
}

void LiveRoom::Handle(int actor, Up::Raise raise) {
  Send(actor, raise.to,
       EncodeNotice(Down::Raised{{actor, IsMaster(actor)}, raise.code, std::move(raise.payload)}));
}

void LiveRoom::Handle(int actor, Up::Call call) {
  const bool buffered = call.to.group == To::Group::AllBuffered;
  const std::string message = EncodeNotice(
      Down::Called{{actor, IsMaster(actor)}, call.view, call.operation, std::move(call.arguments), buffered});
  if (buffered) Buffer({actor, call.view, call.operation, message});
  Send(actor, call.to, message);
}

void LiveRoom::Handle(int actor, Up::Stream stream) {
  Send(actor, To::Others(),
       EncodeNotice(Down::Streamed{actor, stream.milliseconds, std::move(stream.samples)}),
       Delivery::Unreliable);
}

void LiveRoom::Buffer(BufferedCall call) {
  const auto fits = [&] { return BufferedBytes(call.sender) + call.message.size() <= kMaxBufferBytes; };
  if (!fits()) DropRepeatedCalls(call.sender);
  if (!fits()) throw DataError("too many buffered calls");
  buffer.push_back(std::move(call));
}

std::size_t LiveRoom::BufferedBytes(int sender) const {
  std::size_t bytes = 0;
  for (const BufferedCall& call : buffer) bytes += call.sender == sender ? call.message.size() : 0;
  return bytes;
}

// A session without an end would fill any buffer, so of each view's operation only the latest call stays.
void LiveRoom::DropRepeatedCalls(int sender) {
  std::set<std::pair<int, std::string>> seen;
  std::vector<BufferedCall> kept;
  for (auto call = buffer.rbegin(); call != buffer.rend(); ++call) {
    if (call->sender != sender || seen.emplace(call->view, call->operation).second)
      kept.push_back(std::move(*call));
  }
  std::ranges::reverse(kept);
  buffer = std::move(kept);
}

void LiveRoom::Send(int sender, const To& to, std::string_view message, Delivery delivery) {
  for (std::size_t i = 0; i < links.size(); ++i) {
    const int actor = state.players[i].actor;
    if (to.group == To::Group::Others && actor == sender) continue;
    if (to.group == To::Group::Actors && std::ranges::find(to.actors, actor) == to.actors.end()) continue;
    links[i]->Send(message, delivery);
  }
}

}  // namespace Korvan::Rooms
