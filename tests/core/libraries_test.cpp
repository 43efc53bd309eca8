/*
 * Pins the exact results of the small core helpers: password digests, trace cleaning, logging, PNG
 * headers, emitter files and the queue. Helpers that need no engine are tested alone; the others
 * run on CoreTest and reach files and the logger through its engine and config. Log lines are
 * gathered by replacing the logger's output, so their order and spacing count as well.
 */
#include <gmock/gmock.h>

#include "core/crypt.h"
#include "core/logger.h"
#include "core/pex.h"
#include "core/png_lib.h"
#include "core/queue_class.h"
#include "core/trace_cleaning.h"
#include "core/util_base.h"
#include "engine/assets.h"
#include "engine/base/json.h"
#include "engine/io/documents.h"
#include "tests/core/fixture.h"

namespace quibbel::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stored accounts depend on these numbers.
TEST(Digest, FollowsFromThePasswordAndTheName) {
  // The default rules are used, so changing one of their defaults changes these numbers too.
  const DigestRules rules;
  EXPECT_EQ(digestMessage("", rules), "[7,7,42,7,7]");
  EXPECT_EQ(digestMessage("a", rules), "[12,8,42,9,8]");
  EXPECT_EQ(digestMessage("émile", rules), "[8,21,42,8,6]");
  EXPECT_EQ(digestMessage("abXde", rules), digestMessage("abYde", rules));
  EXPECT_EQ(simpleHash("secret", "a", rules), "0e3de7fdae2bc7606304b0afca9eeb47");
}

TEST(Traces, AreCleanedAndCutByCharactersToBytes) {
  EXPECT_EQ(cleanTrace("at C:\\src\\ui\\a\t b\n\n  c", "C:\\src\\"), "at ui-a b c");
  EXPECT_EQ(cutTrace(std::string(500, 'x')).size(), 500U);
  EXPECT_EQ(cutTrace(std::string(501, 'x')).size(), 498U);
  std::string chinese;
  for (int i = 0; i < 400; ++i) chinese += "错";
  // The limit of 500 counts characters: 400 of three bytes each are 1200 bytes and stay whole.
  // Beyond it the text is cut to 498 bytes, here 166 characters, and as 498 is a multiple of 3
  // none is split.
  EXPECT_EQ(cutTrace(chinese), chinese);
  EXPECT_EQ(cutTrace(chinese + chinese), chinese.substr(0, 498));
}

TEST(LoggerTest, SwitchesAndTheLogIdSilenceAllButTheEcho) {
  std::vector<std::string> lines;
  Logger logger;
  logger.setOutput([&](std::string_view line) { lines.emplace_back(line); });
  // Nothing is written before getLoggers() has been called, not even an echo.
  logger.echo("before the options");
  logger.getLoggers({.DISABLE_ALL = true});
  logger.log(7, "silenced");
  logger.error(7, "silenced");
  logger.echo("echo");
  // Channel 7 is now shut out by the log id and the trace by its own switch, so only the message
  // on channel 24 comes through.
  logger.getLoggers({.DISABLE_TRACE = true, .USE_LOG_ID = 24});
  logger.log(7, "another channel");
  logger.trace(24);
  logger.log(24, "kept");
  EXPECT_THAT(lines, ElementsAre(" echo", " kept"));
}

TEST_F(CoreTest, AClassLogsUnderItsNameDespiteTheSwitches) {
  std::vector<std::string> lines;
  config.libs.LOGGER->setOutput([&](std::string_view line) { lines.emplace_back(line); });
  const UtilBase hub(config, "Hub");
  hub.log(7, "a");
  hub.error(7, "b");
  EXPECT_EQ(lines.at(0), " From Hub :  a");
  EXPECT_EQ(lines.at(3), "Error : \tFrom Hub : b");

  lines.clear();
  config.libs.LOGGER->getLoggers({.USE_LOG_ID = Logger::ID24});
  hub.alert(7, "another channel");
  EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(CoreTest, ReadsAPngHeaderWholeOrNotAtAll) {
  // The s suffix keeps the zero bytes, at which a plain C string would end. Numbers are
  // big-endian: 02 80 is 640 and 01 E0 is 480.
  const auto png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x02\x80\0\0\x01\xE0\x08\x06\0\0\x01"s;
  const auto read = [&](const std::string& bytes) {
    engine.documents().write("picture", bytes);
    return PngLib::getPngInfo(config, "picture");
  };
  EXPECT_EQ(read(png), (pngInfo{640, 480, 8, 6, 0, 1}));
  EXPECT_THAT([&] { read("\xFF\xD8\xFF\xE0"); }, ThrowsMessage<std::exception>(HasSubstr("only")));
  // Ten bytes end just after the signature, inside the chunk's length, and 22 end halfway through
  // the height; neither may give a partly filled result.
  for (const std::size_t length : {10, 22}) {
    EXPECT_THAT([&] { read(png.substr(0, length)); },
                ThrowsMessage<std::exception>(HasSubstr("EOF")));
  }
}

TEST_F(CoreTest, FlattensAnEmitterFile) {
  // Mixes quote styles, spaces around the equals sign, and closed and self-closing elements, which
  // must all read alike.
  Documents(folder.path()).write("fire.pex", R"(<?xml version="1.0"?><particleEmitterConfig>
    <texture name="spark.png"/><gravity x="0.5" y = '-2'></gravity>
    <speed value="100"/><particleLifeSpan value="0"/></particleEmitterConfig>)");
  // An attribute's name is joined to its element's, as in "gravityx", but `value` adds nothing.
  // The texture's name fills two keys, and a life span of 0 becomes 1.
  EXPECT_EQ(Pex::load(Assets(folder.path()), "fire.pex"),
            Json::object({{"textureName", "spark.png"},
                          {"textureFileName", "spark.png"},
                          {"gravityx", 0.5},
                          {"gravityy", -2},
                          {"speed", 100},
                          {"particleLifeSpan", 1}}));
}

TEST(Queue, PopsFromBothEndsUntilEmpty) {
  QueueClass<int> queue;
  queue.pushright(2);
  queue.pushleft(1);
  EXPECT_EQ(queue.popright(), 2);
  EXPECT_EQ(queue.popleft(), 1);
  // An empty queue throws instead of returning a default value, so callers must know that
  // something is left.
  EXPECT_THROW(queue.popright(), std::runtime_error);
}

}  // namespace
}  // namespace quibbel::test
