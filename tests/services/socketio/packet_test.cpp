/*
 * Checks how packets become text and back, what decoding refuses with a DataError, and how a
 * record is taken from an event's arguments.
 */
#include "services/socketio/packet.h"

#include <gtest/gtest.h>

namespace Korvan::SocketIo {
namespace {

TEST(Packet, ReadsAndWritesTheWireForms) {
  // Each pair is checked both ways, so the text must be just what Encode writes. 420 is 42 with
  // the id 0, which differs from no id, and 4312 is 43 with the id 12.
  const std::pair<std::string, Packet> cases[] = {
      {"2", {.type = Packet::Type::Ping}},
      {"40", {.type = Packet::Type::Connect}},
      {R"(40{"sid":"a"})", {.type = Packet::Type::Connect, .details = Json::Map{{"sid", "a"}}}},
      {R"(42["TEST"])", Packet::Event("TEST", {})},
      {R"(420["NEW_TOKEN",null])", Packet::Event("NEW_TOKEN", {nullptr}, 0)},
      {R"(4312[])", Packet::Ack(12, {})},
      {R"(4312[[1],"ç"])", Packet::Ack(12, {Json::List{1}, "ç"})},
  };
  for (const auto& [text, packet] : cases) {
    EXPECT_EQ(packet.Encode(), text);
    EXPECT_TRUE(Packet::Decode(text) == packet) << text;
  }
  EXPECT_EQ(Packet::Decode(R"(42/,5["A"])").id, 5);
}

TEST(Packet, RefusesWhatIsMalformedHugeOrDeep) {
  // The last three are well formed and break only a limit: on bytes, on depth with 101 nested
  // lists, and on values, where the name comes on top of kMaxValues zeros.
  const std::string cases[] = {
      "",
      "4",
      "9",
      "42",
      "42[]",
      "42[1]",
      "42{}",
      R"(42["A")",
      R"(42["A"]x)",
      "43[]",
      "40[]",
      R"(42/admin,["A"])",
      R"(451-["A",{"_placeholder":true,"num":0}])",
      R"(4299999999999999999999["A"])",
      "42[\"\xff\"]",
      "42[\"" + std::string(kMaxMessageBytes, 'a') + "\"]",
      "42[\"A\"," + std::string(100, '[') + std::string(101, ']'),
      Packet::Event("A", Json::List(kMaxValues, 0)).Encode(),
  };
  for (const std::string& text : cases) EXPECT_THROW(Packet::Decode(text), DataError) << text.substr(0, 40);
}

TEST(Packet, PunctuationInsideATextIsNotCountedAsValues) {
  // The leading quote is escaped on the wire. A count that took it for the end of the text would
  // see the commas as separators.
  const Packet packet = Packet::Event("A", {"\"" + std::string(2 * kMaxValues, ',')});
  EXPECT_TRUE(Packet::Decode(packet.Encode()) == packet);
}

TEST(Packet, ARecordIsAnObjectOrAStringHoldingOne) {
  EXPECT_EQ(FirstRecord({Json::Map{{"status", 1}}})["status"].AsInt(), 1);
  EXPECT_EQ(FirstRecord({R"({"status":1})", 2})["status"].AsInt(), 1);
  for (const Json::List& bad : {Json::List{}, {nullptr}, {"[1]"}, {"{"}})
    EXPECT_THROW(FirstRecord(bad), DataError);
}

}  // namespace
}  // namespace Korvan::SocketIo
