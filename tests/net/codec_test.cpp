#include "net/codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/net/scripted_server.h"

namespace quibbel::net {
namespace {

using test::hex;
using testing::ElementsAre;

const std::string kLeaveParty = "connector.roomHandler.leaveParty";

TEST(Codec, WritesCallsByteForByte) {
  const std::pair<Message::protocolMessage, std::string> cases[] = {
      {{5, Message::TYPE_REQUEST, kLeaveParty, "{}"},
       hex("04000025 00 05 20") + kLeaveParty + "{}"},
      {{0, Message::TYPE_NOTIFY, kLeaveParty, "{}"}, hex("04000024 02 20") + kLeaveParty + "{}"},
      {{5, Message::TYPE_REQUEST, 23U, "{}"}, hex("04000006 01 05 0017 7B7D")},
      {{0, Message::TYPE_NOTIFY, 23U, "{}"}, hex("04000005 03 0017 7B7D")},
      {{126, Message::TYPE_REQUEST}, hex("04000003 00 7E 00")},
      {{300, Message::TYPE_REQUEST, 65535U}, hex("04000005 01 822C FFFF")},
  };
  for (const auto& [message, bytes] : cases) {
    EXPECT_EQ(Package::encode(Package::TYPE_DATA, Message::encode(message).value()), bytes);
  }
}

TEST(Codec, WritesLengthsInSevenBitGroupsAndReadsThemAsBytes) {
  const std::pair<std::size_t, const char*> cases[] = {
      {0, "000000"},   {127, "00007F"}, {128, "000100"},
      {151, "000117"}, {300, "00022C"}, {16384, "010000"},
  };
  for (const auto& [length, groups] : cases) {
    EXPECT_EQ(Package::encode(Package::TYPE_DATA, Bytes(length, 'x')).substr(1, 3), hex(groups));
  }
  EXPECT_EQ(Package::decodeHead(hex("04 000100"))->length, 256);
  EXPECT_EQ(Package::decodeHead(hex("04 FFFFFF"))->length, 16777215);
}

TEST(Codec, RefusesRoutesThatDoNotFit) {
  std::vector<std::string> reports;
  const auto encodes = [&](Message::Route route) {
    return Message::encode({.route = std::move(route)},
                           [&](std::string_view line) { reports.emplace_back(line); })
        .has_value();
  };
  EXPECT_TRUE(encodes(std::string(255, 'r')));
  EXPECT_FALSE(encodes(std::string(254, 'r') + "\xE9"));
  EXPECT_FALSE(encodes(65536U));
  EXPECT_THAT(reports, ElementsAre("route maxlength is overflow", "route number is overflow"));
}

TEST(Codec, ReadsResponsesAndPushes) {
  const std::pair<const char*, Message::protocolMessage> cases[] = {
      {"04 05 7B7D", {5, Message::TYPE_RESPONSE, {}, "{}"}},
      {"F4 822C", {300, Message::TYPE_RESPONSE}},
      {"06 06 6F6E43686174 7B7D", {0, Message::TYPE_PUSH, "onChat", "{}"}},
      {"07 0102 7B7D", {0, Message::TYPE_PUSH, 0x0102U, "{}"}},
  };
  for (const auto& [bytes, message] : cases) {
    EXPECT_TRUE(Message::decode(hex(bytes)) == message) << bytes;
  }
}

TEST(Codec, DropsWhatIsCutShort) {
  for (const char* bytes : {"", "04", "04 82", "04 9080808005", "06", "06 03 6F6E", "07 01"}) {
    EXPECT_FALSE(Message::decode(hex(bytes))) << bytes;
  }
  EXPECT_TRUE(Package::decode(hex("030000")).empty());

  const auto packages = Package::decode(hex("03000000 04000002 0405 04000009 0406"));
  ASSERT_EQ(packages.size(), 2);
  EXPECT_EQ(packages[0].type, Package::TYPE_HEARTBEAT);
  EXPECT_EQ(packages[1].body, hex("0405"));
}

TEST(Codec, EncodesNonAsciiTextASecondTime) {
  EXPECT_EQ(Protocol::strencode(hex("00 41 7F")), hex("00 41 7F"));
  EXPECT_EQ(Protocol::strencode(hex("E9")), hex("C3A9"));
  EXPECT_EQ(Protocol::strencode("é"), hex("C383 C2A9"));
}

TEST(Codec, SplitsOtherBodiesAtEverySecondControlByte) {
  EXPECT_THAT(Protocol::strdecode2("x\1{a}\1\1[é]"), ElementsAre("{a}", "[é]"));
  EXPECT_THAT(Protocol::strdecode2("{a}\1{b}"), ElementsAre("{a}{b}"));
  EXPECT_THAT(Protocol::strdecode2("{\1a\1b"), ElementsAre("{a", "b"));
  EXPECT_THAT(Protocol::strdecode2("no brace"), ElementsAre(""));
}

}  // namespace
}  // namespace quibbel::net
