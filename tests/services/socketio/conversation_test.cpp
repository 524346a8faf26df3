/*
 * Drives a Conversation without sockets or a real clock: FakeLink keeps what is sent, and the
 * tests pass the time to Tick. Join plays the server's side of a successful connection, and the
 * names of raised events collect in heard.
 */
#include "services/socketio/conversation.h"

#include <gmock/gmock.h>

#include "support/fake_link.h"

namespace Korvan::SocketIo {
namespace {

using testing::ElementsAre;

struct ConversationTest : testing::Test {
  void Join() {
    // A new link, so sent and fault cover the latest connection only, while heard runs on.
    link = {};
    conversation.Opened(link);
    link.Deliver(conversation, R"(0{"pingInterval":3000,"pingTimeout":1000})");
    link.Deliver(conversation, "40{}");
  }

  double SecondsToTheNextAttempt() {
    const double start = now;
    while (!conversation.Tick(now)) now += 0.01;
    return now - start;
  }

  double now = 0;
  FakeLink link;
  std::vector<std::string> heard;
  Conversation conversation{{.firstDelay = 1, .longestDelay = 4},
                            [this](const Packet& packet, std::size_t) { heard.push_back(packet.name); }};
};

TEST_F(ConversationTest, BacksOffUpToALimitAndStartsAfreshAfterASuccess) {
  EXPECT_EQ(SecondsToTheNextAttempt(), 0);
  for (const double delay : {1, 2, 4, 4}) {
    conversation.Closed(link, "refused");
    // Allows from three quarters of the delay to all of it, so 3 to 4 seconds for a delay of 4,
    // with 0.02 to spare for the clock's steps.
    EXPECT_NEAR(SecondsToTheNextAttempt(), delay * 0.875, delay * 0.125 + 0.02);
  }
  Join();
  conversation.Closed(link, "");
  EXPECT_LE(SecondsToTheNextAttempt(), 1.02);
  EXPECT_THAT(heard, ElementsAre(kError, kError, kError, kError, kConnect, kDisconnect));
}

TEST_F(ConversationTest, GivesUpOnAServerThatStopsPinging) {
  Join();
  // Dates the ping at 3 seconds. The next is due within 3 + 1 seconds, so 6.9 is in time and 7.1
  // too late.
  conversation.Tick(3);
  link.Deliver(conversation, "2");
  conversation.Tick(6.9);
  EXPECT_THAT(link.sent, ElementsAre("40", "3"));
  EXPECT_FALSE(link.fault);
  conversation.Tick(7.1);
  EXPECT_TRUE(link.fault);
}

TEST_F(ConversationTest, WhatWasMeantForALostConnectionIsNotSentOnTheNext) {
  Join();
  conversation.Closed(link, "");
  Join();
  // The number says which connection a message is meant for, and by now the second is open.
  conversation.Send(1, "old");
  conversation.Send(2, "new");
  EXPECT_THAT(link.sent, ElementsAre("40", "new"));
}

TEST_F(ConversationTest, AServerCannotRaiseTheClientsOwnEvents) {
  Join();
  link.Deliver(conversation, R"(42["disconnect"])");
  link.Deliver(conversation, "40{}");
  EXPECT_THAT(heard, ElementsAre(kConnect));
  EXPECT_TRUE(link.fault);
}

}  // namespace
}  // namespace Korvan::SocketIo
