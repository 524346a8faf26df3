/*
 * Gives handlers checked values from the client's record and collects the packets they want sent.
 * A bad value throws DataError, which ends the handler and its transaction. Pushes and deliveries
 * only queue here; the router hands them on or clears them.
 */
#include "server/request.h"

#include <fmt/core.h>

namespace Korvan::Server {

std::string Request::Text(std::string_view key, std::size_t maxBytes) const {
  if (!record[key].IsString()) throw DataError(fmt::format("{} is not a text", key));
  std::string text = record[key].AsString();
  // Counts bytes, not characters: an "é" in UTF-8 takes two.
  if (text.size() > maxBytes) throw DataError(fmt::format("{} is longer than {} bytes", key, maxBytes));
  return text;
}

int Request::Int(std::string_view key, int min, int max) const {
  const Json& value = record[key];
  // The kind is tested before the value is read, and the range before the cast narrows it. Both
  // bounds are allowed.
  if (value.GetKind() != Json::Kind::Int || value.AsInt() < min || value.AsInt() > max) {
    throw DataError(fmt::format("{} is not a whole number from {} to {}", key, min, max));
  }
  return static_cast<int>(value.AsInt());
}

void Request::Push(std::string_view event, Json pushed) {
  pushes.push_back(SocketIo::Packet::Event(event, {std::move(pushed)}));
}

void Request::PushTo(std::string_view idnumber, std::string_view event, Json pushed) {
  deliveries.push_back({std::string(idnumber), SocketIo::Packet::Event(event, {std::move(pushed)})});
}

Json Success(Json::Map fields) {
  Json reply = Json::Map{{"status", 1}, {"code", 0}};
  for (auto& [key, value] : fields) reply.Set(key, std::move(value));
  return reply;
}

Json Failure(std::string_view description, int code) {
  return Json::Map{{"status", 0}, {"code", code}, {"description", description}};
}

}  // namespace Korvan::Server
