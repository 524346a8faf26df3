/*
 * Keeps the property tables of a room and its players in step with the relay, along with nick
 * names and room settings. A property write is sent, then queued in `session.stay.writes`, and its
 * values lie over the table until the answer comes. One queue serves the room's table and the
 * players' alike: answers are matched to writes purely by order, so the front is the one being
 * answered. `localPlayer` mirrors the local member's table while in a room and is edited directly
 * outside one.
 */
#include <climits>

#include "services/rooms/session.h"

namespace Korvan::Rooms {
namespace {

// Null for a player who is not in the room.
Properties* Table(int table) {
  if (!InRoom()) return nullptr;
  if (table == kRoomTable) return &session.stay.room.properties;
  return Member(table) ? &Member(table)->properties : nullptr;
}

// Own writes that are still on their way stay on top, so that a value never flickers back.
void Apply(int table, const Properties& changes) {
  Properties* properties = Table(table);
  if (!properties) return;
  properties->Merge(changes);
  // With 4 in the table and an own write of 5 pending, another player's 7 is merged first and then
  // 5 again, so readers go on seeing 5 until that write is answered.
  for (const Stay::Write& write : session.stay.writes) {
    if (write.table == table) properties->Merge(write.shown);
  }
  // The copy is what remains of the local player's values once the room is gone.
  if (table == LocalActor()) localPlayer.properties = *properties;
}

// Takes the table by value, so the trial merge leaves the real one alone. The merged result is
// measured because changes that are small in themselves can still fill a table.
bool HasRoomFor(Properties table, const Properties& changes) {
  table.Merge(changes);
  const bool fits = FitsTable(table);
  if (!fits) Log::Error("Rooms: these properties would make too large a table: {:.200}", changes.Dump());
  return fits;
}

std::optional<Promise<bool>> Write(int table, const Properties& changes, const Properties& expected) {
  constexpr std::string_view kCall = "SetProperties";
  if (!Expect(Table(table), kCall) || !HasRoomFor(*Table(table), changes)) return std::nullopt;
  if (!Send(Up::Change{table, changes, expected}, kCall)) return std::nullopt;
  // Queued only after a successful send: an entry without a request would take the answer meant
  // for the next write. A write with expected values queues nothing to show, since it may yet be
  // refused.
  session.stay.writes.push_back({table, expected.empty() ? changes : Properties(), {}});
  // No new changes here; this merely lays the write just queued over the table.
  Apply(table, {});
  return session.stay.writes.back().done;
}

Promise<bool> WriteIf(int table, const Properties& changes, const Properties& expected) {
  // A write that never went out looks to the caller like a refused one, with a promise that is
  // already false.
  return Write(table, changes, expected).value_or(Promise<bool>::Resolved(false));
}

Promise<bool> TakeOldestWrite() {
  if (session.stay.writes.empty()) throw DataError("an answer to no write");
  Promise<bool> done = session.stay.writes.front().done;
  session.stay.writes.pop_front();
  return done;
}

Value ValueAt(int table, const std::string& key) {
  const Value* value = Table(table) ? Table(table)->Find(key) : nullptr;
  return value ? *value : Value();
}

// A count of 4 is written as 5 on condition that it is still 4. If another writer made it 6, the
// refusal brings the 6 here and the next try writes 7. When the value is still the same after a
// failure, as when nothing could be sent, there is no retry, which keeps this from looping for
// ever.
void Increment(int table, const std::string& key) {
  const Value before = ValueAt(table, key);
  // A missing value or one that is no int counts as 0. The cap keeps `count + 1` from overflowing,
  // so a count at INT_MAX stays there.
  const int count = before.If<int>() ? std::min(*before.If<int>(), INT_MAX - 1) : 0;
  WriteIf(table, {{key, count + 1}}, {{key, before}}).Then([=](bool written) {
    // The change that came between has arrived ahead of the refusal.
    if (!written && Table(table) && ValueAt(table, key) != before) Increment(table, key);
  });
}

// An actor is never the room's own table.
int TableOf(int actor) { return actor == kRoomTable ? -1 : actor; }

bool Reconfigure(const Configure& configure, std::string_view call) {
  if (!SendInRoom(configure, call)) return false;
  configure.ApplyTo(session.stay.room);
  return true;
}

}  // namespace

const Player& LocalPlayer() { return localPlayer; }

void SetNickName(const std::string& name) {
  if (name.size() > kMaxNameBytes) return Log::Error("Rooms: the nick name is too long");
  // The exchange stands first so that the name is stored outside a room too. An unchanged name
  // sends nothing.
  if (std::exchange(localPlayer.nickName, name) == name || !InRoom()) return;
  Member(LocalActor())->nickName = name;
  Send(Up::Rename{name}, "SetNickName");
}

bool SetLocalProperties(const Properties& changes) {
  if (InRoom()) return SetPlayerProperties(LocalActor(), changes);
  if (!HasRoomFor(localPlayer.properties, changes)) return false;
  localPlayer.properties.Merge(Properties(changes));
  return true;
}

bool RemoveLocalProperty(const std::string& key) { return SetLocalProperties({{key, Value()}}); }

void CatchUp(const Player& joined) {
  if (joined.nickName != localPlayer.nickName) Send(Up::Rename{localPlayer.nickName}, "SetNickName");
  if (joined.properties == localPlayer.properties) return;
  // Starts from the whole local table and adds an empty value for each key that only the relay
  // still has, which removes it there. If the relay has a=1, b=2 and the local table is a=3, this
  // sends a=3 and b empty.
  Properties changes = localPlayer.properties;
  for (const auto& [key, value] : joined.properties) {
    if (!changes.Contains(key)) changes.Append(key, Value());
  }
  SetLocalProperties(changes);
}

bool SetPlayerProperties(int actor, const Properties& changes) {
  return Write(TableOf(actor), changes, {}).has_value();
}

bool SetRoomProperties(const Properties& changes) { return Write(kRoomTable, changes, {}).has_value(); }

Promise<bool> SetPlayerPropertiesIf(int actor, const Properties& changes, const Properties& expected) {
  return WriteIf(TableOf(actor), changes, expected);
}

Promise<bool> SetRoomPropertiesIf(const Properties& changes, const Properties& expected) {
  return WriteIf(kRoomTable, changes, expected);
}

void IncrementPlayerProperty(int actor, const std::string& key) { Increment(TableOf(actor), key); }
void IncrementRoomProperty(const std::string& key) { Increment(kRoomTable, key); }

bool SetOpen(bool open) { return Reconfigure({.open = open}, "SetOpen"); }
bool SetVisible(bool visible) { return Reconfigure({.visible = visible}, "SetVisible"); }
bool SetListedKeys(const std::vector<std::string>& keys) {
  return Reconfigure({.listedKeys = keys}, "SetListedKeys");
}

void HandleInRoom(const Down::Changed& changed) {
  // Taken off the queue before Apply, or the answered write would be laid over the relay's values
  // once more. Another player's change answers no write here, so it gets a fresh promise that
  // nobody awaits.
  const Promise<bool> done = changed.writer == LocalActor() ? TakeOldestWrite() : Promise<bool>();
  Apply(changed.table, changed.changes);
  if (changed.table == kRoomTable) {
    On::RoomProperties.event(changed.changes);
  } else if (const Player* player = Member(changed.table)) {
    On::PlayerProperties.event(Player(*player), changed.changes);
  }
  // Comes after the callbacks and uses only the local promise, as a callback may have left the
  // room and ended the stay.
  done.Resolve(true);
}

void HandleInRoom(const Down::Unchanged& unchanged) {
  const Promise<bool> done = TakeOldestWrite();
  // The actual values go in before the promise resolves, because Increment compares them with what
  // it had read.
  Apply(unchanged.table, unchanged.actual);
  done.Resolve(false);
}

void HandleInRoom(const Down::Renamed& renamed) {
  if (Player* player = Member(renamed.actor)) player->nickName = renamed.nickName;
}

void HandleInRoom(const Configure& configure) { configure.ApplyTo(session.stay.room); }

}  // namespace Korvan::Rooms
