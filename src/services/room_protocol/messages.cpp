/*
 * Turns requests and notices into bytes and back, and checks the limits on what a client sends.
 * Encode writes the variant's index and then the record; Decode builds the alternative with that
 * index and insists that nothing is left over. A request is measured before it is parsed and
 * passed through WithinLimits after, while a notice is only parsed. The proofs at the handshake
 * are an HMAC over the relay's challenge.
 */
#include "services/room_protocol/messages.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>

namespace Korvan::Rooms {
namespace {

template <class Message>
std::string Encode(const Message& message, std::string bytes = {}) {
  // Packer appends, so old content must go first. Clearing a string that the caller moved in
  // normally keeps its memory for the new message.
  bytes.clear();
  Packer packer(bytes);
  packer.Put(static_cast<int>(message.index()));
  std::visit([&](const auto& record) { packer.Put(record); }, message);
  return bytes;
}

template <class... Records>
void Decode(std::string_view bytes, std::variant<Records...>& message) {
  Unpacker unpacker(bytes);
  const int kind = unpacker.Take<int>();
  int place = 0;
  // The fold tries the alternatives in order and stops at the first whose place equals `kind`. For
  // a Request of kind 1, place 0 fails, place 1 matches, and an Up::Ping is emplaced and read. The
  // comma makes a match count as true; a negative or too large kind matches nothing and is refused
  // below.
  const bool known = ((kind == place++ && (unpacker.Take(message.template emplace<Records>()), true)) || ...);
  Unpacker::Require(known && unpacker.AtEnd());
}

bool Fits(const std::string& name) { return name.size() <= kMaxNameBytes; }
bool Fits(const std::vector<std::string>& names) {
  return names.size() <= Unpacker::kMostKeys &&
         std::ranges::all_of(names, [](auto& name) { return Fits(name); });
}
template <class T>
bool Fits(const std::optional<T>& value) {
  return !value || Fits(*value);
}
bool Fits(const Player& player) { return Fits(player.nickName) && FitsTable(player.properties); }
bool Fits(const RoomOptions& room) {
  return room.maxPlayers >= 0 && FitsTable(room.properties) && Fits(room.listedKeys);
}

// What the relay keeps is bounded beyond the size of the message that brought it.
struct WithinLimits {
  bool operator()(const Up::Hello& m) const { return Fits(m.version) && Fits(m.region) && Fits(m.userId); }
  bool operator()(const Up::EnterLobby& m) const { return Fits(m.name); }
  bool operator()(const Up::FindFriends& m) const { return Fits(m.userIds); }
  bool operator()(const Up::Create& m) const {
    return Fits(m.self) && Fits(m.name) && Fits(m.options) && Fits(m.lobby);
  }
  bool operator()(const Up::Join& m) const { return Fits(m.self); }
  bool operator()(const Up::JoinRandom& m) const { return Fits(m.self); }
  bool operator()(const Up::Rename& m) const { return Fits(m.nickName); }
  bool operator()(const Configure& m) const { return Fits(m.listedKeys); }
  // Buffering is for remote calls, so an event addressed to AllBuffered is refused along with
  // codes outside 0 to 255.
  bool operator()(const Up::Raise& m) const {
    return m.code >= 0 && m.code <= kMaxEventCode && m.to.group != To::Group::AllBuffered;
  }
  // Overload resolution prefers the exact matches above, so this takes the remaining kinds. A new
  // record whose fields need limits must get an overload of its own.
  bool operator()(const auto&) const { return true; }
};

}  // namespace

std::string Proof(std::string_view key, std::string_view challenge) {
  // The prefix keeps a proof from serving as a signature elsewhere, since the key has other uses.
  const std::string text = fmt::format("korvan relay {}", challenge);
  std::array<unsigned char, 32> digest{};
  if (!HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), nullptr)) {
    throw std::runtime_error("HMAC SHA-256 is not available");
  }
  // Two digits a byte keep leading zeros: 10 becomes "0a", and 32 bytes always give 64 characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool IsProof(std::string_view proof, std::string_view key, std::string_view challenge) {
  const std::string right = Proof(key, challenge);
  // The sizes must agree first, because CRYPTO_memcmp reads that many bytes from both. Its time
  // does not depend on where they differ.
  return proof.size() == right.size() && CRYPTO_memcmp(proof.data(), right.data(), right.size()) == 0;
}

bool FitsTable(const Properties& table) {
  // The count comes first, which spares packing a table that has too many keys anyway.
  return table.size() <= Unpacker::kMostKeys && Pack(table).size() <= kMaxTableBytes;
}

void Configure::ApplyTo(RoomOptions& room) const {
  room.open = open.value_or(room.open);
  room.visible = visible.value_or(room.visible);
  // The list is replaced as a whole, so a present but empty one clears it.
  if (listedKeys) room.listedKeys = *listedKeys;
}

std::string EncodeRequest(const Request& request) { return Encode(request); }
std::string EncodeNotice(const Notice& notice) { return Encode(notice); }

Request DecodeRequest(std::string_view bytes) {
  if (bytes.size() > kMaxRequestBytes) throw DataError("too long a message");
  Request request;
  Decode(bytes, request);
  if (!std::visit(WithinLimits{}, request)) throw DataError("a name, table or code beyond the limits");
  return request;
}

Notice DecodeNotice(std::string_view bytes) {
  Notice notice;
  Decode(bytes, notice);
  return notice;
}

// The buffer travels through Encode by moves, so its memory can serve message after message.
void EncodeRequest(const Request& request, std::string& bytes) { bytes = Encode(request, std::move(bytes)); }

bool DecodeIfStreamed(std::string_view bytes, Down::Streamed& streamed) {
  Unpacker unpacker(bytes);
  // The index is taken from the variant itself, so it follows the list of notices; here it is 17.
  // Another kind leaves `streamed` untouched, but empty or malformed bytes throw.
  if (unpacker.Take<int>() != static_cast<int>(Notice(Down::Streamed{}).index())) return false;
  unpacker.Take(streamed);
  Unpacker::Require(unpacker.AtEnd());
  return true;
}

}  // namespace Korvan::Rooms
