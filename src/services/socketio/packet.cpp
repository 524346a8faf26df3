/*
 * Turns packets into text messages and back. Decode strips a message from the front: type,
 * namespace, id, and what remains is JSON; Encode writes the same parts in that order, without a
 * namespace, which means the root. JSON from a peer goes through ParseUntrusted, which bounds the
 * number of values before anything is built.
 */
#include "services/socketio/packet.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Korvan::SocketIo {
namespace {

using Type = Packet::Type;

// In the order of Packet::Type.
constexpr std::array<std::string_view, 10> kPrefixes = {"0",  "1",  "2",  "3",  "6",
                                                        "40", "41", "42", "43", "44"};

Type PopType(std::string_view& message) {
  // No prefix is the start of another, so at most one fits. "42" is at index 7, which is
  // Type::Event; the cast holds only while the table and the enum have the same order.
  const auto prefix = std::ranges::find_if(kPrefixes, [&](auto text) { return message.starts_with(text); });
  if (prefix == kPrefixes.end()) throw DataError("the packet is of an unknown type");
  message.remove_prefix(prefix->size());
  return static_cast<Type>(prefix - kPrefixes.begin());
}

void PopRootNamespace(std::string_view& message) {
  // No namespace means the root, which may also be written "/,"; one such as "/chat," is refused.
  if (!message.starts_with('/')) return;
  if (!message.starts_with("/,")) throw DataError("the packet is for an unknown namespace");
  message.remove_prefix(2);
}

std::optional<std::int64_t> PopId(std::string_view& message) {
  // An id is optional, and without one the message is left untouched. The test for a digit also
  // keeps out a minus sign, which from_chars would accept.
  if (message.empty() || message[0] < '0' || message[0] > '9') return std::nullopt;
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(message.begin(), message.end(), id);
  if (error != std::errc()) throw DataError("the packet's id is too large");
  message = {end, message.end()};
  return id;
}

Json ReadDetails(std::string_view text) {
  // Gives null, which Encode in turn leaves out.
  if (text.empty()) return {};
  Json details = ParseUntrusted(text);
  if (!details.IsMap()) throw DataError("the packet's details are not an object");
  return details;
}

Json::List ReadArguments(std::string_view text) {
  Json arguments = ParseUntrusted(text);
  if (!arguments.IsList()) throw DataError("the packet's arguments are not a list");
  return std::move(arguments.AsList());
}

std::string PopName(Json::List& arguments) {
  if (arguments.empty() || !arguments.front().IsString()) throw DataError("the event has no name");
  std::string name = arguments.front().AsString();
  // The name travels as the first argument, so it is removed to leave only the real ones.
  arguments.erase(arguments.begin());
  return name;
}

// An upper bound, found without building anything.
std::size_t CountValues(std::string_view text) {
  // Starts at 1 for the outermost value; each comma or opening bracket outside a string may bring
  // one more. "[1,2]" gives 3, the list and two numbers, while "[]" gives 2 and is overcounted.
  std::size_t count = 1;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Skips the escaped character, so that an escaped quote doesn't seem to end the string.
    if (c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ',' || c == '[' || c == '{')) ++count;
  }
  return count;
}

}  // namespace

Json ParseUntrusted(std::string_view text) {
  if (CountValues(text) > kMaxValues) throw DataError("the message holds too many values");
  return Json::Parse(text);
}

Packet Packet::Event(std::string_view name, Json::List arguments, std::optional<std::int64_t> id) {
  return {.type = Type::Event, .id = id, .name = std::string(name), .arguments = std::move(arguments)};
}

Packet Packet::Ack(std::int64_t id, Json::List arguments) {
  return {.type = Type::Ack, .id = id, .arguments = std::move(arguments)};
}

Packet Packet::Decode(std::string_view message) {
  if (message.size() > kMaxMessageBytes) throw DataError("the message is too long");
  Packet packet{.type = PopType(message)};
  // Relies on the enum listing the namespace's types from Connect on. For example, 42/,5["hit",3]
  // becomes an Event with id 5, the name "hit" and the one argument 3.
  if (packet.type >= Type::Connect) PopRootNamespace(message);

  switch (packet.type) {
    case Type::Open:
    case Type::Connect:
    case Type::ConnectError: packet.details = ReadDetails(message); break;
    case Type::Event:
      packet.id = PopId(message);
      packet.arguments = ReadArguments(message);
      packet.name = PopName(packet.arguments);
      break;
    case Type::Ack:
      packet.id = PopId(message);
      if (!packet.id) throw DataError("the acknowledgement has no id");
      packet.arguments = ReadArguments(message);
      break;
    // Whatever follows the prefix of the other types is ignored.
    default: break;
  }
  return packet;
}

std::string Packet::Encode() const {
  std::string message(kPrefixes[static_cast<std::size_t>(type)]);
  if (id) message += std::to_string(*id);
  if (!details.IsNull()) message += details.Dump();
  if (type != Type::Event && type != Type::Ack) return message;

  message += '[';
  if (type == Type::Event) message += Json(name).Dump() + ',';
  for (const Json& argument : arguments) message += argument.Dump() + ',';
  // Drops the comma after the last item. An Ack without arguments has none, as its text ends in
  // the opening bracket, and becomes "[]".
  if (message.back() == ',') message.pop_back();
  return message + ']';
}

Json FirstRecord(const Json::List& arguments) {
  if (arguments.empty()) throw DataError("the message has no arguments");
  // A record inside a string was counted as a single value when the message was decoded, so its
  // text has to pass the limit on its own here.
  Json record = arguments[0].IsString() ? ParseUntrusted(arguments[0].AsString()) : arguments[0];
  if (!record.IsMap()) throw DataError("the message holds no object");
  return record;
}

}  // namespace Korvan::SocketIo
