/*
 * Covers the way from the command line and an options file to the settings, and the later lookup
 * that may replace the server's address. Parsing writes to string streams, so help and error texts
 * can be compared. The lookup runs on an in-memory network whose answer each case sets, and needs
 * advance() before that answer has an effect.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "core/server_address.h"
#include "engine/io/memory_network.h"
#include "tests/core/fixture.h"

namespace quibbel::test {
namespace {

using testing::HasSubstr;

class LaunchTest : public CoreTest {
 protected:
  Launch parse(std::vector<std::string> arguments) {
    // Drops the messages of earlier calls, so that a test can count the lines of this one; `out`
    // is not emptied.
    errors.str("");
    return parseLaunch(std::move(arguments), out, errors);
  }

  std::string fileWith(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the path is returned.
    std::ofstream(folder.path() / name) << content;
    return folder.path() / name;
  }

  std::ostringstream out;
  std::ostringstream errors;
};

// Only `lang` is given twice, and "ja" from the command line wins; the other values come from the
// file, with or without spaces around the equals sign.
TEST_F(LaunchTest, TheCommandLineHoldsOverTheFile) {
  const auto file =
      fileWith("a.ini", "lang = de\nplatform = ios\ndeveloper = true\nsize=540x960\n");
  const Settings read = parse({"--config", file, "--lang", "ja"}).settings.value();
  EXPECT_EQ(read.lang, "ja");
  EXPECT_EQ(read.platform, Platform::ios);
  EXPECT_TRUE(read.developer);
  EXPECT_EQ(read.size, (Size{540, 960}));
}

TEST_F(LaunchTest, ContentAndProbesFollowTheServerUntilGiven) {
  // The last --server wins. Until --content is given, the page address and the probe both derive
  // from it.
  Settings read = parse({"--server", "a:1", "--server", "games.lan:7700"}).settings.value();
  EXPECT_EQ(read.probePageUrl(), "http://games.lan:7700/");
  EXPECT_EQ(read.probeAddress(), (Address{"games.lan", 7700}));

  read = parse({"--server", "[::1]", "--content", "https://files.lan/game/"}).settings.value();
  // An address without a port gets 700. The brackets keep the colons of an IPv6 host apart from
  // the one before a port.
  EXPECT_EQ(read.server, (Address{"[::1]", 700}));
  EXPECT_EQ(read.contentUrl(), "https://files.lan/game");
  // With --content the probe goes to that host instead; 443 follows from https, as the address
  // names no port.
  EXPECT_EQ(read.probeAddress(), (Address{"files.lan", 443}));
}

TEST_F(LaunchTest, ABadOptionOrFileGetsOneLineAndCodeTwo) {
  const std::vector<std::vector<std::string>> cases{
      {"--nonsense"},
      {"stray"},
      {"--lang", "fr"},
      {"--platform", "pager"},
      {"--server", "host:99999"},
      {"--server", ":700"},
      {"--size", "540x"},
      {"--size", "0x0"},
      {"--content", "file:///etc"},
      {"--digest-divisor", "0"},
      {"--config", folder.path() / "absent"},
      {"--config", fileWith("unknown.ini", "colour = red\n")},
      {"--config", fileWith("wrong.ini", "lang = fr\n")}};
  // The last two files can be read but hold an unknown key and a value that is not accepted, so a
  // file's content is checked as strictly as the options.
  for (const auto& arguments : cases) {
    const Launch launch = parse(arguments);
    SCOPED_TRACE(arguments.back() + ": " + errors.str());
    EXPECT_FALSE(launch.settings);
    EXPECT_EQ(launch.exitCode, 2);
    // One newline means one line, with no usage text after it.
    EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1);
  }
}

TEST_F(LaunchTest, HelpEndsTheProgramWithSuccess) {
  const Launch launch = parse({"--help"});
  EXPECT_FALSE(launch.settings);
  EXPECT_EQ(launch.exitCode, 0);
  EXPECT_THAT(out.str(), HasSubstr("Servers:\n  --server HOST:PORT"));
}

TEST_F(LaunchTest, OnlyAWholeAddressFileMovesTheServer) {
  const auto network = std::make_shared<MemoryNetwork>(engine.runtime());
  engine.install(network);
  int done = 0;
  lookUpServerAddress(config, [&] { ++done; });
  EXPECT_EQ(done, 1) << "the English flow does not ask";

  config.globals.lang = "zh";
  const auto addressAfter = [&](HttpResponse response) {
    // The response is captured by copy, because the handler stays installed after this function
    // has returned.
    network->onGet = [=](const std::string&) { return response; };
    lookUpServerAddress(config, [&] { ++done; });
    advance(100);
    return Address{config.HOST, config.PORT};
  };
  const std::string whole = R"({"host":"far","port":9})";
  // A missing port, a 404 with a good body and a failed request each leave the address as it was.
  // The good file comes last, so they are compared with an address that nothing has moved.
  EXPECT_EQ(addressAfter({.body = R"({"host":"far"})"}), settings.server);
  EXPECT_EQ(addressAfter({.status = 404, .body = whole}), settings.server);
  EXPECT_EQ(addressAfter(HttpResponse::failure()), settings.server);
  EXPECT_EQ(addressAfter({.body = whole}), (Address{"far", 9}));
  // One call from the English flow and four from the lookups: the callback also runs when a lookup
  // fails, so the start of the program is not held up.
  EXPECT_EQ(done, 5);
}

}  // namespace
}  // namespace quibbel::test
