/*
 * Checks the two halves of voice transport: the buffer that puts packets back in order and the
 * stream that seals them. The buffer tests push numbered payloads and read back what would be
 * heard through drain.
 */
#include <gtest/gtest.h>

#include "engine/voice/jitter_buffer.h"
#include "engine/voice/secure_stream.h"

namespace quibbel::voice {
namespace {

/// The payloads until the buffer falls silent, with "_" for a lost one.
std::string drain(JitterBuffer& buffer) {
  std::string heard;
  while (const auto payload = buffer.pop()) heard += payload->empty() ? "_" : *payload;
  return heard;
}

TEST(JitterBuffer, OrdersAcrossTheWrapConcealsLossesAndDropsLatecomers) {
  JitterBuffer buffer;
  buffer.push(65535, "b");
  buffer.push(65534, "a");
  buffer.push(2, "e");
  // Three packets are too few to start playing; the fourth starts it. Numbers run on from 65535 to
  // 0, so the order is 65534, 65535, 0, a gap for 1, then 2.
  EXPECT_EQ(drain(buffer), "");
  buffer.push(0, "c");
  EXPECT_EQ(drain(buffer), "abc_e");

  buffer.push(1, "d");
  // Packet 1 comes after its turn and is dropped. The jump from 4 to 500 is skipped, not filled
  // with losses.
  for (const int sequence : {3, 4, 500, 501}) buffer.push(sequence, "x");
  EXPECT_EQ(drain(buffer), "xxxx");
}

TEST(JitterBuffer, ABurstDoesNotDelayTheTalk) {
  JitterBuffer buffer;
  for (int sequence = 0; sequence < 100; ++sequence) buffer.push(sequence, "x");
  EXPECT_EQ(drain(buffer), std::string(JitterBuffer::kMaxDepth, 'x'));
}

TEST(SecureStream, OnlyTheOtherEndOpensADatagramAndOnlyOnce) {
  SecureStream ann;
  SecureStream bob;
  SecureStream eve;
  EXPECT_FALSE(ann.seal("too early"));
  for (const std::string& key :
       {std::string("short"), std::string(44, '!'), std::string(43, 'A') + "=", ann.publicKey()}) {
    EXPECT_FALSE(ann.agreeWith(key)) << key;
  }
  ASSERT_TRUE(ann.agreeWith(bob.publicKey()));
  ASSERT_TRUE(bob.agreeWith(ann.publicKey()));
  ASSERT_TRUE(eve.agreeWith(ann.publicKey()));
  // A stream that has agreed once refuses a second partner.
  EXPECT_FALSE(ann.agreeWith(eve.publicKey()));

  const std::string datagram = ann.seal("a secret").value();
  EXPECT_EQ(datagram.find("secret"), std::string::npos);
  // Eve agreed with Ann, but Ann seals for Bob. Ann can't open her own datagram either, as the two
  // directions differ.
  EXPECT_FALSE(eve.open(datagram));
  EXPECT_FALSE(ann.open(datagram));
  // The failed try with a byte missing must not use up the datagram, which still opens whole,
  // once.
  EXPECT_FALSE(bob.open(datagram.substr(0, datagram.size() - 1)));
  EXPECT_EQ(bob.open(datagram).value().payload, "a secret");
  EXPECT_FALSE(bob.open(datagram));
}

}  // namespace
}  // namespace quibbel::voice
