/*
 * Compares signing and verifying with a token known in advance, then checks that altered tokens
 * and unusable keys are refused.
 */
#include "services/socketio/token.h"

#include <gtest/gtest.h>

namespace Korvan::Token {
namespace {

// Both hold {"n":1} and carry a right HMAC SHA-512 with "key", but the second names HS256.
const std::string kGood =
    "eyJhbGciOiJIUzUxMiIsInR5cCI6IkpXVCJ9.eyJuIjoxfQ."
    "nDfwyWKPOtaMMvVJ9LV7vz_6NH3uw_H75gPMJUNOO1rdgRtPSADZ36RcWrX_Zj-7RMOMBDbSEceC_qiw9JR_Jw";
const std::string kOtherAlgorithm =
    "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJuIjoxfQ."
    "ZZnUHPR3cMyRskQl3oTuCU02-D65eOWQwPAs0dnV7QhtJiGJeD763IfCZTmPWxsQ6lzfjW8XzhMi5-z_TTD91w";

TEST(Token, AgreesWithAKnownOne) {
  EXPECT_EQ(Sign(Json::Map{{"n", 1}}, "key"), kGood);
  EXPECT_EQ(Verify(kGood, "key"), R"({"n":1})");
}

TEST(Token, RefusesForgeries) {
  // Swaps the ten characters of the payload and keeps the signature, which then no longer fits.
  const std::string otherPayload = std::string(kGood).replace(kGood.find('.') + 1, 10, "eyJuIjoyfQ");
  const std::string unsignedToken = "eyJhbGciOiJub25lIn0.eyJuIjoxfQ.";
  // The cut token and the one with an added dot keep their payload: the signature has to be exact
  // too.
  for (const std::string& token : {kOtherAlgorithm, otherPayload, unsignedToken,
                                   kGood.substr(0, kGood.size() - 1), kGood + ".", std::string()}) {
    EXPECT_THROW(Verify(token, "key"), DataError) << token;
  }
  EXPECT_THROW(Verify(kGood, "other key"), DataError);
  EXPECT_THROW(Sign(Json::Map{}, ""), DataError);
}

}  // namespace
}  // namespace Korvan::Token
