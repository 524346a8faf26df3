/*
 * Pins exact results for the value helpers: number patterns, dates, text, log markup, rotations,
 * and records read from and written to JSON. The cases are independent of each other and need no
 * world.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/strings.h"

namespace Korvan {
namespace {

TEST(Numbers, AreFormattedByPattern) {
  // Zeros in a pattern ask for a minimum of digits, so 5 under 0,0 becomes 05. Halves round away
  // from zero, 0.125 giving 0.13, a value that rounds to zero loses its minus sign, and an
  // unclosed brace is left as it stands.
  const std::tuple<const char*, double, const char*> cases[] = {
      {"{0}%", 57, "57%"},
      {"{0}", 0.1f, "0.1"},
      {"{0:0,0}", 5, "05"},
      {"{0:0,0}", 0, "00"},
      {"{0:0,0}", 1350, "1,350"},
      {"{0:0,0}", -123456789012, "-123,456,789,012"},
      {"{0:0.00}", 0.125, "0.13"},
      {"{0:0.00}", -0.001, "0.00"},
      {"{0:0.##}", 2.5, "2.5"},
      {"{0:00}:{0:D3}", 7, "07:007"},
      {"{0", 1, "{0"}};
  for (const auto& [format, value, text] : cases) EXPECT_EQ(FormatWith(format, value), text);
  EXPECT_EQ(FormatNumber(1234567, "N0", kGerman), "1.234.567");
  EXPECT_EQ(ToText(true), "True");
  EXPECT_EQ(ToText(12.5f * 1.1f), "13.75");
  // Halves go to the even neighbour here: 2 + 4 makes 6, where rounding them up would make 7.
  EXPECT_EQ(RoundToInt(2.5) + RoundToInt(3.5), 6);
  for (const char* text : {"", "1x", "1.5", "+-1", "3000000000"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Dates, CountTicksFromYearOneAndReadIsoText) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00Z");
  // Two hours come off for the offset, which moves 01:30 back to the day before, the leap day.
  EXPECT_EQ(DateTime::Parse("2024-03-01T01:30:00.1234567+02:00")->ToIso(), "2024-02-29T23:30:00.1234567Z");
  EXPECT_EQ(DateTime::FromUnixSeconds(1e300).Split().year, 9999);
  for (const char* text : {"", "2023-02-29", "2024-01-01T24:00", "2024-1-1", "2024-01-01 and more"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Strings, CountCharactersAndSurviveMalformedBytes) {
  EXPECT_EQ(CharacterCount("aş日😀"), 4);
  EXPECT_EQ(FirstCharacters("aş日😀", 3), "aş日");
  EXPECT_EQ(ToUpper("şя"), "ŞЯ");
  // C3 lacks its second byte and ED A0 80 encodes a surrogate, which UTF-8 forbids. Each of the
  // two becomes one replacement character.
  EXPECT_EQ(Json::Parse(Json("a\xC3\xED\xA0\x80").Dump()), Json("a\uFFFD\uFFFD"));
}

TEST(Logging, ShowsMarkupOnlyOnATerminal) {
  EXPECT_EQ(Log::RenderMarkup("<color=cyan>a < b</color> <T>", false), "a < b <T>");
  EXPECT_EQ(Log::RenderMarkup("<color=#FF0000>x", true), "\x1b[38;2;255;0;0mx\x1b[0m");
}

TEST(Rotations, TurnLeftHandedAndReadBack) {
  EXPECT_LT(Angle(Euler({0, 90, 0}) * kForward, kRight), 0.01f);
  EXPECT_LT(Angle(Euler({90, 0, 0}) * kForward, -kUp), 0.01f);
  EXPECT_LT(glm::distance(EulerAngles(Euler({20, -130, 45})), Vec3(20, -130, 45)), 0.01f);
  EXPECT_LT(Angle(LookRotation(kUp) * kForward, kUp), 0.01f);
}

struct Save {
  std::int64_t id = 0;
  float volume = 0.1f;
  std::uint8_t level = 1;
  std::optional<std::string> clan;
  std::vector<bool> flags;
  KORVAN_FIELDS(id, volume, level, clan, flags)
};

TEST(Records, KeepOrderAndPrecisionAndRefuseWhatDoesNotFit) {
  // The id is 2^53 + 1, which a double cannot hold, so it must stay an integer throughout. The
  // level is accepted as text, the unknown key is ignored and missing fields keep their defaults.
  const auto save =
      FromJson<Save>(Json::Parse(R"({"flags":[true],"id":9007199254740993,"level":"7","new":1})"));
  EXPECT_EQ(ToJson(save).Dump(),
            R"({"id":9007199254740993,"volume":0.1,"level":7,"clan":null,"flags":[true]})");
  // 256 is one past what level can hold, and the deep nesting must end in a DataError and not
  // exhaust the stack.
  for (const std::string& text :
       {std::string(R"({"level":256})"), std::string(R"({"id":1.5})"), std::string(R"({"flags":{}})"),
        std::string("{"), std::string(100'000, '[')}) {
    EXPECT_THROW(FromJson<Save>(Json::Parse(text)), DataError) << text.substr(0, 20);
  }
}

// The text of a number read and written again is the same text, whatever digits it came with.
TEST(Records, ReadNumbersToTheNearestDoubleAndKeepTheLastOfARepeatedKey) {
  const Json once =
      Json::Parse("[13.222222222222222222222222222222225e3, 0.1, 1e-7, -0.0, 123456789012345678901]");
  EXPECT_EQ(Json::Parse(once.Dump()).Dump(), once.Dump());
  EXPECT_EQ(once.AsList()[0].AsDouble(), 13222.222222222222);
  // The last value wins but takes the place of the first.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":[2],"a":{"c":3}})").Dump(), R"({"a":{"c":3},"b":[2]})");
  for (const char* text : {"[1] 2", "", "[1,]", "{\"a\" 1}"})
    EXPECT_THROW(Json::Parse(text), DataError) << text;
}

}  // namespace
}  // namespace Korvan
