/*
 * Takes the client from launch to the main menu in simulated time, while the data folder, the
 * server and the remote files hold whatever each test puts there. Many tests quit the player,
 * change preferences.json or the copies beside it, start again, and check which account plays,
 * what the player is told and which files are kept. A quit already prepares the device for the
 * next run and reads the record, so a change to that record needs another quit before the launch.
 * Another world's server is modelled by its own data folder and seed, at the same port or a
 * different one.
 */
#include "app/start_up.h"

#include "core/audio_manager.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/io/files.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/menu/account/rules.h"
#include "screens/scenes.h"
#include "server/areas.h"
#include "tests/support/journey.h"
#include "tests/support/sign_in.h"

namespace quibbel::test {
namespace {

using StartUpJourney = Journey;

/// Quits the player and starts the world's server anew on `port`, from the data of `dataDir`: a
/// server of another world has other accounts. The player is launched and left in the loading
/// scene.
void visit(World& world, Player& player, int port, const std::string& dataDir, int seed = 0) {
  // The port has to be set before the quit, because the device opens the files of the next run
  // there and chooses them by server.
  player.settings.server.port = port;
  player.quit();
  world.stopServer();
  world.serverOptions.dataDir = world.folder() / dataDir;
  // Without a seed, port 7700 gives 1 and port 7701 gives 2, so the two servers make different
  // accounts. A second world at the same port needs a seed of its own, such as 5.
  world.serverOptions.seed = seed != 0 ? seed : port - 7699;
  world.startServer();
  player.launch();
}

std::string translated(Player& player, std::string_view text) {
  // Looks the text up in the player's own language, so a notice can be recognised whatever
  // language the device has.
  return player.config().class_.TRANSLATIONS->find(text);
}

/// Changes the record on disk, as an older version would have left it.
void rewrite(const std::filesystem::path& record, const std::function<void(Json&)>& change) {
  // A file that is missing or cannot be parsed is treated as an empty object, and the change is
  // then written into that.
  Json stored = Json::parse(readFile(record).value_or("")).value_or(Json::object());
  change(stored);
  writeFileAtomically(record, stored.dump());
}

/// Records of older versions name no server.
void unmark(const std::filesystem::path& record) {
  rewrite(record, [](Json& stored) { stored.erase("server"); });
}

std::string uidIn(const std::filesystem::path& file) {
  // A file that is missing or damaged counts as a null record here.
  const Json record = Json::parse(readFile(file).value_or("")).value_or(Json());
  return record["new_ProfileData"]["userID"].asString();
}

constexpr auto kForgotten =
    "The server did not accept your saved account, so it is forgotten here.";

/// Waits for the notice that the account was forgotten and kept as `kept`, and closes it.
void closeForgottenNotice(Player& player, const std::filesystem::path& kept) {
  // Waits until the notice and the name of the kept file are on the screen together. The name
  // without its folder is enough.
  player.waitUntil("the notice", [&] {
    return player.seesPart(translated(player, kForgotten)) &&
           player.seesPart(kept.filename().string());
  });
  player.tap("Okay");
}
constexpr auto kLost =
    "Your saved account could not be read, so a new one is made. The damaged file is kept in the "
    "data folder.";

constexpr auto kMaintenanceFile = "maintenance.json";

TEST_F(StartUpJourney, AFirstStartMakesAGuestAndTheSecondKeepsIt) {
  Player& player = world.addPlayer();
  const std::string uid = player.uid();
  EXPECT_THAT(uid, testing::StartsWith("G"));
  EXPECT_TRUE(player.sees("Login/Sign-up"));
  EXPECT_TRUE(player.sees(std::to_string(player.account().coins)));
  EXPECT_EQ(player.config().libs.AUDIO_MANAGER->currentMusic(), AudioManager::GAME_MUSIC);
  // Muting before the restart lets one restart check two things that the record must carry over:
  // the account and the sound setting.
  player.tap("soundon");

  player.restart();
  EXPECT_EQ(player.uid(), uid);
  EXPECT_TRUE(player.sees("soundoff"));
  EXPECT_TRUE(player.config().libs.AUDIO_MANAGER->isMuted());
}

TEST_F(StartUpJourney, WaitsForAServerThatIsDownAtLaunch) {
  world.stopServer();
  Player& player = world.addDevice();
  player.launch();
  // A whole minute without a server must leave the client in the loading scene, still trying, as
  // nothing launches it again once the server is up.
  world.advance(60'000);
  EXPECT_EQ(player.scene(), LOADING_SCENE);
  world.startServer();
  player.waitForMainMenu();
}

TEST_F(StartUpJourney, ARejectedKeyLeadsToANewGuest) {
  Player& player = world.addPlayer();
  const std::string uid = player.uid();
  // The key that the client has saved no longer opens the account, so the next start is refused.
  world.server().editAccount(uid, [](server::Account& account) { account.key = "another"; });
  player.restart();
  EXPECT_NE(player.uid(), uid);
  // The new guest's key has to be the one stored on the device, or the following start would be
  // refused too.
  EXPECT_TRUE(player.account().isOpenedBy(player.profile().getsecretKey()));
}

TEST_F(StartUpJourney, ARecordThatNamesNoServerStaysWithTheServerThatKnowsItsAccount) {
  Player& player = world.addPlayer();
  const std::string first = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  player.quit();
  unmark(record);
  // The whole text is kept, since the check below is that the other server's run changes nothing
  // in the file.
  const std::string before = readFile(record).value_or("");
  // A device opens its record as it is started up.
  const auto visit = [&](int port, const std::string& dataDir) {
    // The qualification is needed because the lambda has the same name as the function and hides
    // it.
    test::visit(world, player, port, dataDir);
    player.waitForMainMenu();
    return player.uid();
  };

  // This server does not know the account, so the player gets a new guest there and the record
  // without a server name is left alone.
  const std::string second = visit(7701, "another");
  EXPECT_THAT(second, testing::StartsWith("G"));
  EXPECT_NE(second, first);
  EXPECT_EQ(readFile(record), before) << "left to its server";
  // The documents follow the record into this server's own file.
  EXPECT_EQ(player.engine().documents().path("entireGroup0.png"),
            player.dataDir() / "documents-127.0.0.1_7701" / "entireGroup0.png");
  // The first server knows the account and claims the record. The two visits after it check that
  // each server now finds its own player again.
  EXPECT_EQ(visit(7700, "server"), first);
  EXPECT_EQ(visit(7701, "another"), second);
  EXPECT_EQ(visit(7700, "server"), first);
  EXPECT_EQ((*Json::parse(readFile(record).value_or("")))["server"], "127.0.0.1:7700");
}

TEST_F(StartUpJourney, AnotherServersAccountLeavesTheDrawingsOfTheFirstAlone) {
  Player& player = world.addPlayer();
  const std::filesystem::path documents = player.dataDir() / "documents";
  // A drawing of this player's own, and the archive of a turn that this server no longer lists.
  const std::map<std::string, std::string> kept = {
      {"entireGroup0.png", "the first server's drawing"},
      {"drawing_data/gone.zip", "an archive"},
      {"gone.txt", "[]"}};
  // Written in the first server's folder, before the port changes.
  for (const auto& [name, content] : kept) player.engine().documents().write(name, content);
  // A device opens its files as it is started up.
  player.settings.server.port = 7701;
  player.quit();
  world.stopServer();
  world.serverOptions.dataDir = world.folder() / "another";
  world.startServer();
  player.launch();
  player.waitForMainMenu();
  EXPECT_FALSE(player.engine().documents().exists("entireGroup0.png"));
  // The same name as a drawing of the first server, so a shared folder would show up as an
  // overwritten file.
  player.engine().documents().write("entireGroup0.png", "the other server's drawing");
  // Leaves time for work that goes on after the menu has opened, which must not reach into the
  // first server's folder either.
  world.advance(1000);
  for (const auto& [name, content] : kept) EXPECT_EQ(readFile(documents / name), content) << name;
  const std::filesystem::path own = player.dataDir() / "documents-127.0.0.1_7701";
  EXPECT_EQ(readFile(own / "entireGroup0.png"), "the other server's drawing");
  // The folder made for the second server may be opened by its owner alone.
  EXPECT_EQ(std::filesystem::status(own).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(StartUpJourney, AnAccountThatTheServerRefusesIsKeptAsideAndTheWindowSaysWhere) {
  // Another world's server at the same address knows nothing of the player's account.
  Player& player = world.addPlayer();
  const std::string first = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  // The address stays the same, so nothing but the refused account tells the client that this is
  // another world. The seed is given because the port alone would give 1, the seed used for the
  // first world.
  visit(world, player, 7700, "another", 5);
  const std::filesystem::path kept = record.string() + ".forgotten-1";
  closeForgottenNotice(player, kept);
  player.waitForMainMenu();
  EXPECT_NE(player.uid(), first);
  // The copy set aside must be the old account, while the record itself now holds the new guest.
  EXPECT_EQ(uidIn(kept), first);
  EXPECT_EQ(uidIn(record), player.uid());
}

constexpr auto kBack =
    "The server accepted an account that was kept in the data folder, so the game goes on with "
    "it. It was kept as:";

// Two worlds at one address, and one data folder: each gets its own player back, with its
// drawings, and its kept copy goes.
TEST_F(StartUpJourney, AWorldThatComesBackGetsItsPlayerBack) {
  Player& player = world.addPlayer();
  const std::string first = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  // The drawing and the count of 1 belong to the first player. The friend then adds
  // entireGroup1.png in the same folder and counts 2, so the drawings of both lie side by side.
  player.engine().documents().write("entireGroup0.png", "the first player's drawing");
  player.profile().setPicCount(1);
  visit(world, player, 7700, "another", 5);
  closeForgottenNotice(player, record.string() + ".forgotten-1");
  player.waitForMainMenu();
  const std::string friends = player.uid();
  ASSERT_NE(friends, first);
  player.engine().documents().write("entireGroup1.png", "the friend's drawing");
  player.profile().setPicCount(2);

  // Starts the named world and waits for the notice that names the kept copy. The copy must be
  // gone afterwards, since its account is the current one again.
  const auto comesBack = [&](const std::string& dataDir, const std::string& kept) {
    visit(world, player, 7700, dataDir, 5);
    player.waitUntil("the notice", [&] {
      return player.seesPart(translated(player, kBack)) && player.seesPart(kept);
    });
    player.waitForMainMenu();
    EXPECT_FALSE(std::filesystem::exists(player.dataDir() / kept));
  };
  // The friend's record is set aside as number 2, because number 1 is still taken by the copy that
  // is being brought back.
  comesBack("server", "preferences.json.forgotten-1");
  EXPECT_EQ(player.uid(), first);
  EXPECT_EQ(uidIn(record.string() + ".forgotten-2"), friends);
  EXPECT_TRUE(player.account().isOpenedBy(player.profile().getsecretKey()));
  EXPECT_EQ(player.engine().documents().read("entireGroup0.png"), "the first player's drawing");
  // The returning profile had counted 1 drawing. It must go on from 2, because entireGroup1.png
  // already lies in the folder.
  EXPECT_EQ(player.profile().getPicCount(), 2) << "the friend's drawing is not written over";

  // By now number 1 is free again, so the first player's record takes it.
  comesBack("another", "preferences.json.forgotten-2");
  EXPECT_EQ(player.uid(), friends);
  EXPECT_EQ(uidIn(record.string() + ".forgotten-1"), first) << "the name that it left";
}

// A kept account enters as a connection does when it opens, without the field that other requests
// carry, and comes back once the connection has moved to it.
TEST_F(StartUpJourney, AKeptAccountIsOfferedByEnteringWithItsKey) {
  Player& player = world.addPlayer();
  const std::string first = player.uid();
  const std::string secret = player.profile().getsecretKey();
  std::string key;
  player.quit();
  // Remembers the account's true key while replacing it, so that the test can make the account
  // valid again later.
  world.server().editAccount(
      first, [&](server::Account& account) { key = std::exchange(account.key, "another"); });
  player.launch();
  closeForgottenNotice(player, player.dataDir() / "preferences.json.forgotten-1");
  player.waitForMainMenu();
  const std::string guest = player.uid();
  std::vector<Json> entries;
  // Records the body of each entry request and lets the server handle it as usual.
  world.server().context().routes.intercept(std::string(routes::entry),
                                            [&](const auto& request, const auto& handle) {
                                              entries.push_back(request.body);
                                              return std::optional<Json>(handle());
                                            });
  // The move to an account answers no more than that it is done.
  world.server().context().routes.intercept(
      std::string(routes::updateUID), [](const auto&, const auto& handle) {
        // An error is passed on as it is, but a success is cut down to an empty object, so the
        // client may not rely on further fields in the reply.
        const Json done = handle();
        return std::optional<Json>(done["error"] ? done : Json::object());
      });
  player.quit();
  // Turns the two accounts round: the kept one has its key back and the guest's key is refused,
  // which makes the next start look at the kept copies.
  world.server().editAccount(first, [&](server::Account& account) { account.key = key; });
  world.server().editAccount(guest, [](server::Account& account) { account.key = "another"; });
  player.launch();
  player.waitUntil("the notice", [&] { return player.seesPart(translated(player, kBack)); });
  player.waitForMainMenu();
  EXPECT_EQ(player.uid(), first);
  // Several accounts may have entered by now, so the request of the kept one is picked out by its
  // id.
  const auto offered =
      std::ranges::find_if(entries, [&](const Json& body) { return body["uid"] == first; });
  ASSERT_NE(offered, entries.end());
  EXPECT_EQ((*offered)["sK"], secret);
  EXPECT_EQ((*offered)["transfereChin"], true);
  EXPECT_FALSE(offered->has("vcode"));
}

// A record kept by an older version does not say whose account it was: its key goes only to a
// server that knows its id.
TEST_F(StartUpJourney, AKeptAccountThatNamesNoServerShowsItsKeyOnlyToOneThatKnowsIt) {
  Player& player = world.addPlayer();
  const std::string first = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  visit(world, player, 7700, "another", 5);
  closeForgottenNotice(player, record.string() + ".forgotten-1");
  player.waitForMainMenu();
  player.quit();
  // Writes a kept copy in the older form, without the name of a server, under the number given.
  const auto keepAsBefore = [&](int number, Json kept) {
    kept.erase("server");
    writeFileAtomically(fmt::format("{}.forgotten-{}", record.string(), number), kept.dump());
  };
  keepAsBefore(1, Json::parse(readFile(record.string() + ".forgotten-1").value_or("")).value());
  // An account whose id the server does not know, kept beside the real one. Its key is the one
  // that must stay on the device.
  keepAsBefore(2, Json::object({{"new_ProfileData", Json::object({{"userID", "G123456789"},
                                                                  {"secretKey", "not-yours"}})}}));
  std::vector<std::string> keys;
  // The server is changed by hand and not with visit, because the intercept below must be in place
  // before the player is launched.
  world.stopServer();
  world.serverOptions.dataDir = world.folder() / "server";
  world.serverOptions.seed = 1;
  world.startServer();
  world.server().context().routes.intercept(
      std::string(routes::entry), [&](const auto& request, auto&& handle) -> std::optional<Json> {
        keys.push_back(request.body["sK"].asString());
        return handle();
      });
  player.launch();
  player.waitUntil("the notice", [&] { return player.seesPart(translated(player, kBack)); });
  player.waitForMainMenu();
  EXPECT_EQ(player.uid(), first);
  // The unknown account's key is in none of the entry requests, and its copy stays in the folder
  // for the server that may know it.
  EXPECT_THAT(keys, testing::Not(testing::Contains("not-yours")));
  EXPECT_TRUE(std::filesystem::exists(record.string() + ".forgotten-2"));
}

// A server that refuses every key would make a guest, and keep a copy, over and over.
TEST_F(StartUpJourney, AServerThatRefusesEveryKeyKeepsOnlyTheAccountThatWasThere) {
  Player& player = world.addPlayer();
  const std::string first = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  int refused = 0;
  // Each start is told that its key does not match, whichever account it uses, so that the client
  // is driven round the same loop.
  world.server().context().routes.intercept(std::string(routes::fetchDetailsNeedAtStart),
                                            [&](const auto&, auto&&) {
                                              ++refused;
                                              return Json::object({{"sKMissMatch", true}});
                                            });
  player.quit();
  player.launch();
  world.advance(60'000);
  player.quit();
  // Without several refusals the check below would pass even if each round left a copy.
  ASSERT_GT(refused, 3);
  std::vector<std::string> kept;
  // Looks at whatever has been kept, under any number: one copy, and that of the account from
  // before the refusals. The guests made in between are not worth keeping.
  for (const auto& entry : std::filesystem::directory_iterator(player.dataDir())) {
    if (entry.path().filename().string().find(".forgotten-") != std::string::npos) {
      kept.push_back(uidIn(entry.path()));
    }
  }
  EXPECT_THAT(kept, testing::ElementsAre(first));
}

TEST_F(StartUpJourney,
       ARecordThatNamesNoServerIsClaimedByTheServerThatKnowsItsIdEvenOnARevokedKey) {
  Player& player = world.addPlayer();
  const std::string first = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  player.quit();
  // From here on, nothing but the account's id can tie the record to its server.
  unmark(record);
  // A password reset revokes every key of the account.
  world.server().editAccount(first, [](server::Account& account) { account.key = "another"; });
  // A device reads its files as it starts, so a second quit makes it read them again.
  player.quit();
  player.launch();
  // The server knows the id, so the record counts as its own although the key is refused, and the
  // account is set aside with the usual notice.
  closeForgottenNotice(player, record.string() + ".forgotten-1");
  player.waitForMainMenu();
  EXPECT_NE(player.uid(), first);
  EXPECT_EQ(uidIn(record.string() + ".forgotten-1"), first);
  // The new guest is written into the claimed record, now marked with the server, and no separate
  // file for that address appears.
  EXPECT_EQ((*Json::parse(readFile(record).value_or("")))["server"], "127.0.0.1:7700");
  EXPECT_FALSE(std::filesystem::exists(player.dataDir() / "preferences-127.0.0.1_7700.json"));
}

TEST_F(StartUpJourney, ARunThatEndsBeforeTheClaimKeepsWhatItChanged) {
  Player& player = world.addPlayer();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  player.quit();
  unmark(record);
  rewrite(record, [](Json& stored) {
    // With the day and its count at zero, the next run sees a new day and has something to change
    // in the record.
    stored.edit("new_ProfileData").set("sessionCountToday", 0).set("today", 0);
  });
  player.quit();
  // The first run after an upgrade, with the server down: the day's count still goes up.
  world.stopServer();
  player.launch();
  world.advance(5000);
  player.quit();
  const Json kept = Json::parse(readFile(record).value_or("")).value_or(Json());
  EXPECT_GE(kept["new_ProfileData"]["sessionCountToday"].asInt(), 1);
  EXPECT_NE(kept["new_ProfileData"]["today"], 0);
  // No server has answered, so the record must still be without an owner although the run has
  // saved its changes in it.
  EXPECT_TRUE(kept["server"].isNull());
}

TEST_F(StartUpJourney, ARecordOfTheWrongShapeIsDamagedAndTheCopyStandsInForIt) {
  Player& player = world.addPlayer();
  const std::string first = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  player.quit();
  const std::string copy = readFile(record.string() + ".backup").value_or("");
  // Both texts are valid JSON, so parsing alone does not find the damage: in one the profile is a
  // text, in the other the id is a number.
  for (const char* shape : {R"({"new_ProfileData":"G1"})", R"({"new_ProfileData":{"userID":7}})"}) {
    // The quit after the write makes the device read the damaged record before the launch.
    writeFileAtomically(record, shape);
    player.quit();
    player.launch();
    player.waitFor(
        "The newest changes to your account could not be read. The game goes on from the last copy "
        "that was saved whole.");
    player.waitForMainMenu();
    EXPECT_EQ(player.uid(), first) << shape;
    player.quit();
  }
  // The copy has stood in twice and must still hold the first account, not a damaged or a new one.
  EXPECT_EQ(uidIn(record.string() + ".backup"), first);
}

TEST_F(StartUpJourney, ARecordLostInAnotherServersRunIsToldInTheRunOfItsOwn) {
  Player& player = world.addPlayer();
  const std::string first = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  // Gives the second server a record of its own in the folder, so the later visit there is an
  // ordinary one.
  visit(world, player, 7701, "another");
  player.waitForMainMenu();
  player.quit();
  const std::string whole = readFile(record).value_or("");
  // Half of the record is left, and the backup goes too, so the account cannot be restored.
  writeFileAtomically(record, whole.substr(0, whole.size() / 2));
  std::filesystem::remove(record.string() + ".backup");

  visit(world, player, 7701, "another");
  player.waitForMainMenu();
  // The loss concerns the first server's account, so a run at the second one says nothing of it.
  EXPECT_FALSE(player.sees(kLost));
  visit(world, player, 7700, "server");
  player.waitFor(kLost);
  player.tap("Okay");
  player.waitForMainMenu();
  EXPECT_NE(player.uid(), first);
  // The damaged text is set aside unchanged, byte for byte, before a new record takes its place.
  EXPECT_EQ(readFile(record.string() + ".unreadable-1"), whole.substr(0, whole.size() / 2));
}

TEST_F(StartUpJourney, ADamagedRecordWithoutACopyIsNotTakenByAServerNewToTheFolder) {
  Player& player = world.addPlayer();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  const std::filesystem::path documents = player.dataDir() / "documents";
  player.engine().documents().write("entireGroup0.png", "the first server's drawing");
  player.engine().documents().write("drawing_data/gone.zip", "an archive");
  player.quit();
  const std::string whole = readFile(record).value_or("");
  const std::string half = whole.substr(0, whole.size() / 2);
  writeFileAtomically(record, half);
  std::filesystem::remove(record.string() + ".backup");

  // Unlike in the test before, this server has no file in the folder yet, so the client could
  // mistake the damaged record for one that is free to take.
  visit(world, player, 7701, "another");
  player.waitForMainMenu();
  EXPECT_FALSE(player.sees(kLost));
  EXPECT_FALSE(player.engine().documents().exists("entireGroup0.png"));
  player.quit();
  // The record and the documents must be untouched after the whole run at the second server.
  EXPECT_EQ(readFile(record), half);
  EXPECT_EQ(readFile(documents / "entireGroup0.png"), "the first server's drawing");
  EXPECT_EQ(readFile(documents / "drawing_data/gone.zip"), "an archive");
  // Back at its own server, the loss is reported at last.
  visit(world, player, 7700, "server");
  player.waitFor(kLost);
}

// Nothing tells whose it was, so no server repairs it, and each says that it is left as it is.
TEST_F(StartUpJourney, ADamagedRecordThatNamesNoServerIsToldOfByEachServerThatLeavesIt) {
  constexpr auto kLeftUnread =
      "A saved account in the data folder could not be read. It is left as it is, so that nothing "
      "in it is lost, and the game goes on without it. Its file is:";
  Player& player = world.addPlayer();
  const std::string uid = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  player.quit();
  std::filesystem::remove(record.string() + ".backup");
  // An empty list parses but is no record, and it holds no trace of a server's name.
  const std::string damaged = "[]";
  writeFileAtomically(record, damaged);

  // The second round goes to the server that made the account. Even there the record is left
  // alone, since nothing in it shows the connection.
  for (const auto& [port, dataDir] : {std::pair{7701, "another"}, std::pair{7700, "server"}}) {
    visit(world, player, port, dataDir);
    player.waitUntil("the notice", [&] {
      return player.seesPart(translated(player, kLeftUnread)) &&
             player.seesPart("preferences.json");
    });
    player.waitForMainMenu();
    EXPECT_FALSE(player.sees(kLost)) << port;
    // The game goes on with another account, also at the first server, because the old id cannot
    // be read.
    EXPECT_NE(player.uid(), uid) << port;
    player.quit();
    EXPECT_EQ(readFile(record), damaged) << port;
  }
}

TEST_F(StartUpJourney, AnEntryReplyWithANonsensicalIdLeavesTheAccount) {
  Player& player = world.addPlayer();
  const std::string uid = player.uid();
  world.onServerMessage = [&uid](Player&, std::string& message) {
    // Puts a question mark in place of the first character of the id, so "uid":"G12 would become
    // "uid":"?12. The client must keep its own id and not take this one over.
    message = replaceAll(message, R"("uid":")" + uid, R"("uid":"?)" + uid.substr(1));
    return true;
  };
  player.restart();
  EXPECT_EQ(player.uid(), uid);
}

TEST_F(StartUpJourney, BrokenRemoteFilesStopNothingAndEraseNothing) {
  Player& player = world.addPlayer();
  // The flag has to be on at the start, or the checks that it stays on would mean nothing.
  ASSERT_TRUE(player.profile().getShowBanner());
  // A failed transfer, a missing file, a JSON text cut short and a list in place of an object.
  for (const HttpResponse& broken :
       {HttpResponse::failure(), HttpResponse{.status = 404}, HttpResponse{.body = "{\"mMode\":"},
        HttpResponse{.body = "[]"}}) {
    world.files = {{".json", broken}, {".txt", broken}};
    player.restart();
    EXPECT_TRUE(player.profile().getShowBanner());
  }
  // A readable file without any entries does switch the banner off. So the flag stayed on above
  // because the broken answers were ignored, not because the file has no effect.
  world.files = {{".txt", {.body = "{}"}}, {kMaintenanceFile, {.body = R"({"mMode": true})"}}};
  player.restart();
  EXPECT_FALSE(player.profile().getShowBanner());
}

TEST_F(StartUpJourney, MaintenanceAndAMandatoryUpdateEndTheApp) {
  // One file announces maintenance, the other an update that must be made. The version comes once
  // as a number and once as a text.
  for (const char* file : {R"({"mMode": "true", "msg": "12:00", "verCode": 6000})",
                           R"({"verCode": "5001", "criticalUpdate": "true"})"}) {
    world.files[kMaintenanceFile] = {.body = file};
    Player& player = world.addDevice();
    player.launch();
    world.advance(5000);
    // Neither case may get past the loading scene, and confirming the notice ends the app.
    EXPECT_EQ(player.scene(), LOADING_SCENE);
    player.tap("Okay");
    player.waitUntil("the exit", [&] { return player.device().exited; });
  }
}

TEST_F(StartUpJourney, TheUpdateNoticeIsSmallerInJapaneseTheMoreWhenItIsMandatory) {
  constexpr auto kOptional =
      "There's a new version available for update. \n Please update the game.";
  constexpr auto kMandatory = "Please update the game to continue playing.\n Thanks!";
  // Japanese text is drawn at seven tenths of the size asked for, and German at nine.
  const std::tuple<const char*, bool, double> cases[] = {
      {"ja", false, 31.5}, {"ja", true, 30.1}, {"en", true, 51}, {"de", false, 45.9}};
  // Dividing by the language's share gives the size asked for: 31.5 / 0.7 is 45 for the optional
  // notice in Japanese and 30.1 / 0.7 is 43 for the mandatory one. German, at 45.9 / 0.9, and
  // English both ask for 51.
  for (const auto& [language, critical, size] : cases) {
    const char* file =
        critical ? R"({"verCode": 5001, "criticalUpdate": "true"})" : R"({"verCode": 5001})";
    world.files[kMaintenanceFile] = {.body = file};
    Player& player = world.addDevice({.language = language});
    player.launch();
    const std::string text =
        player.config().class_.TRANSLATIONS->find(critical ? kMandatory : kOptional);
    // The sizes are products of decimal fractions, so they are compared within a tiny margin.
    EXPECT_NEAR(player.waitFor(text).asText().fontSize(), size, 1e-9) << language << critical;
  }
}

TEST_F(StartUpJourney, AnOptionalUpdateIsOfferedOverTheMenu) {
  // Here criticalUpdate is the boolean true and not the text "true", and the update counts as
  // optional: the menu stays usable after "Okay", which opens the store page.
  world.files[kMaintenanceFile] = {.body = R"({"verCode": 5001, "criticalUpdate": true})"};
  Player& player = world.addPlayer();
  player.tap("Okay");
  player.waitFor("Play");
  EXPECT_THAT(player.device().openedUrls, testing::ElementsAre(player.settings.storePage));
}

TEST_F(StartUpJourney, RepliesThatNameNoOutcomeStartANewAttempt) {
  for (const auto route : {routes::createNewGuestUser, routes::updateUID, routes::entry}) {
    // A reply with nothing but a code names neither success nor a known refusal. The three routes
    // are taken in turn, each with a new device.
    world.server().script(std::string(route), Json::object({{"code", 500}}));
    Player& player = world.addDevice();
    player.launch();
    world.advance(3000);
    // After three seconds the device must still have its temporary id, and go on by itself once
    // the route answers properly.
    EXPECT_TRUE(player.profile().AmITempUser()) << route;
    world.server().restore(std::string(route));
    player.waitForMainMenu();
  }
}

TEST_F(StartUpJourney, UpgradesTheAccountOfTheFirstEdition) {
  const server::Account old = world.server().addAccount("Mia");
  // Ties the old name to the account, so a device that brings "Mia" can be given this id, while
  // "Unknown" has no such offer.
  world.server().areas().entry.offerUpgrade("Mia", old.uid);
  for (const std::string name : {"Mia", "Unknown"}) {
    Player& player = world.addDevice();
    // The file is cut off after the name, with no closing quote or bracket, so it has to be read
    // without parsing it as JSON. The exclamation mark ends the name.
    player.engine().documents().write("playerdetails", R"({"username":")" + name + "!2019");
    player.launch();
    player.waitForMainMenu();
    // Mia gets the old account and the unknown name a different one, yet both reach the menu with
    // a key that works.
    EXPECT_EQ(player.uid() == old.uid, name == "Mia");
    EXPECT_TRUE(player.account().isOpenedBy(player.profile().getsecretKey()));
  }
}

TEST_F(StartUpJourney, AnUpgradeInstallsSuspendAndResumeOnlyWhereTheNameChoiceHandsOver) {
  // Keeping a name of the conflict hands over; a name chosen anew never does, and the run then goes
  // on without the handler, which would let the connection go in the background.
  struct Case {
    Json outcome;
    std::vector<std::string> taps;
    std::string name;
    bool handsOver;
  };
  const Json conflict = Json::object({{"nameConflict", true}, {"qbl1Name", "Old"}});
  const std::vector<Case> cases = {
      {Json::object({{"askUsername", true}}), {}, "Newest", false},
      {conflict, {"Create new username"}, "Newer", false},
      {conflict, {"Old", "Yes"}, "Old", true},
  };
  for (const Case& way : cases) {
    const auto& [outcome, taps, name, handsOver] = way;
    Player& player = addUpgrader(world, outcome);
    for (const std::string& control : taps) player.tap(control);
    // "Old" is taken over by the taps alone. The other two names have to be typed and confirmed.
    if (name != "Old") {
      fill(player, "name", name);
      player.tap("okayup");
    }
    player.waitUntil("the main menu", [&] {
      return player.sees("Play") && player.profile().getUserName() == way.name;
    });
    // Lets the start finish whatever follows the menu, so that a handler still to be installed is
    // there before the minimise.
    world.advance(1000);
    player.minimise();
    // The connection shows whether the handler exists: with it the minimise lets the connection
    // go, without it the connection stays.
    EXPECT_EQ(player.config().class_.NETWORKER->isConnected(), !handsOver) << name;
    player.restore();
    player.waitUntil("the connection",
                     [&] { return player.config().class_.NETWORKER->isConnected(); });
  }
}

TEST_F(StartUpJourney, ARegisteredIdWithoutANameLeavesSuspendAndResumeAloneForThatRun) {
  Player& player = world.addPlayer({.name = "Mia", .language = "en"});
  // The name is removed on the server here and on the device in the launch callback below, so
  // neither side can supply it and the player is asked.
  world.server().editAccount(player.uid(), [](auto& account) { account.name.clear(); });
  player.quit();
  player.launch([](Config& config) { ProfileManager(config).setUserName({}); });
  fill(player, "name", "Newest");
  player.tap("okayup");
  player.waitUntil("the main menu", [&] {
    return player.sees("Play") && player.profile().getUserName() == "Newest";
  });
  // The name was chosen in the sign-in cards, which skip the hand-over that installs the handler.
  int reconnections = 0;
  // Tells a connection that stayed open from one that was dropped and quickly made again, since
  // isConnected alone is true for both.
  const auto listening = world.server().context().routes.received.listen(
      [&](const server::Request& request) { reconnections += request.route == routes::reconnect; });
  player.minimise();
  EXPECT_TRUE(player.config().class_.NETWORKER->isConnected());
  player.restore();
  world.advance(3000);
  EXPECT_TRUE(player.config().class_.NETWORKER->isConnected());
  EXPECT_EQ(reconnections, 0);

  // The next run has the name stored, and hands over as usual.
  player.quit();
  // The same account, this time with its name stored: the minimise now drops the connection and
  // the return brings it back.
  player.launch();
  player.waitForMainMenu();
  player.minimise();
  EXPECT_FALSE(player.config().class_.NETWORKER->isConnected());
  player.restore();
  player.waitUntil("the connection",
                   [&] { return player.config().class_.NETWORKER->isConnected(); });
}

TEST(FirstEditionUserName, EndsAtTheMarkWithinEighteenBytes) {
  EXPECT_EQ(firstEditionUserName(R"({"level":3,"username":"Mia!2019"})"), "Mia");
  // No text at all, the bare word without a value, and a name of 21 letters, whose mark comes too
  // late for the limit of eighteen.
  for (const char* text : {"", "username", R"("username":"ANameThatIsFarTooLong!")"}) {
    EXPECT_EQ(firstEditionUserName(text), std::nullopt) << text;
  }
}

TEST(TemporaryUserId, IsTheLetterTAndFourOrFiveDigitsWhateverTheClockSays) {
  // A usual quotient, one without a point, one that is not a number, and ones with few digits.
  const double wall = 1.7e9;
  // The set reaches from fractions to values far beyond any integer type. With twenty seeds each,
  // 120 ids are checked, so the random part is varied as well.
  for (const double quotient : {wall / 1234.5, 3.0, wall / 0.0, 0.5, 1e20, 12.25}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Random random(seed);
      // The quotient is handed in as a function, which frees the test from the real clock.
      const std::string id = temporaryUserId(random, [quotient] { return quotient; });
      EXPECT_THAT(id, testing::MatchesRegex("t[0-9]{4,5}")) << quotient;
    }
  }
}

TEST_F(StartUpJourney, AnUnhandledErrorStartsOverAndClearsWhatBlockedTheScreen) {
  Player& player = world.addPlayer();
  player.expectsErrors = true;
  // A reload is left under way on purpose, so that the error strikes while the screen is blocked
  // by it.
  player.config().class_.NETWORKER->reload();
  player.engine().runtime().dispatch([] { throw std::runtime_error("oops"); });
  EXPECT_EQ(player.scene(), LOADING_SCENE);
  player.waitForMainMenu();
  EXPECT_TRUE(player.sees("Play"));
  // One error was thrown and one must be reported: starting over may not raise further ones.
  EXPECT_THAT(player.errors, testing::ElementsAre("oops"));
}

TEST_F(StartUpJourney, ADamagedRecordGoesOnFromTheLastGoodCopyAndWithoutOneSaysSo) {
  Player& player = world.addPlayer();
  const std::string uid = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  // A device reads its files as it starts, so a second quit makes it read them again.
  player.quit();
  // Cutting off a single byte is enough to make the record unreadable, while the backup is still
  // whole.
  std::filesystem::resize_file(record, std::filesystem::file_size(record) - 1);
  player.quit();
  player.launch();
  player.waitFor(
      "The newest changes to your account could not be read. The game goes on from "
      "the last copy that was saved whole.");
  player.waitForMainMenu();
  EXPECT_EQ(player.uid(), uid);

  player.quit();
  // The second half of the test takes the copy away as well, so nothing can stand in for the
  // damaged record.
  std::filesystem::remove(record.string() + ".backup");
  // The damaged text still names its server, whose run repairs it.
  const std::string whole = readFile(record).value_or("");
  const std::string half = whole.substr(0, whole.size() / 2);
  writeFileAtomically(record, half);
  player.quit();
  player.launch();
  player.waitFor(
      "Your saved account could not be read, so a new one is made. The damaged file is "
      "kept in the data folder.");
  player.waitForMainMenu();
  EXPECT_NE(player.uid(), uid);
  // The number is 2 because the record damaged in the first half was already set aside as number
  // 1.
  EXPECT_EQ(readFile(record.string() + ".unreadable-2"), half);
}

TEST_F(StartUpJourney, ADeletedRecordStartsAfreshAndKeepsItsCopyAside) {
  Player& player = world.addPlayer();
  const std::string first = player.uid();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  player.quit();
  // The backup is left in place. It must not bring back an account whose record was deleted, but
  // it must not be lost either.
  std::filesystem::remove(record);
  player.quit();
  player.launch();
  player.waitFor(
      "Your saved account was not found, so a new one is made. The copy of the last one is kept in "
      "the data folder.");
  player.waitForMainMenu();
  EXPECT_NE(player.uid(), first);
  // The old copy is moved to a name of its own, out of the way of the new account's backup.
  EXPECT_EQ(uidIn(record.string() + ".backup.old-1"), first);
}

TEST_F(StartUpJourney, ADamagedCopyIsKeptBesideTheDamagedRecord) {
  Player& player = world.addPlayer();
  const std::filesystem::path record = player.dataDir() / "preferences.json";
  const std::filesystem::path copy = record.string() + ".backup";
  player.quit();
  // The two pieces have different lengths, 30 and 50 bytes, so the checks below can tell which
  // file was kept under which name.
  const std::string cut = readFile(record).value_or("").substr(0, 30);
  const std::string damagedCopy = readFile(copy).value_or("").substr(0, 50);
  writeFileAtomically(record, cut);
  writeFileAtomically(copy, damagedCopy);
  player.quit();
  player.launch();
  player.waitFor(kLost);
  player.waitForMainMenu();
  // The quit comes before the files are read, so that the new account's record and copy are both
  // on the disk.
  player.quit();
  EXPECT_EQ(readFile(record.string() + ".unreadable-1"), cut);
  EXPECT_EQ(readFile(copy.string() + ".unreadable-1"), damagedCopy);
  // A fresh copy has replaced the damaged one and belongs to the new account.
  EXPECT_EQ(uidIn(copy), uidIn(record));
}

TEST_F(StartUpJourney, AFirstStartThatCannotWriteItsRecordMakesNoGuestUntilItCan) {
  Player& player = world.addDevice();
  // A folder that comes in the place of the record once it has been read refuses every write, as
  // a full disk does; before a quit it goes, so that the next start can read.
  const std::filesystem::path blocker = player.dataDir() / "preferences.json";
  // Passed to launch as its callback, which comes after the record has been read. Set up any
  // earlier, the folder would disturb the reading and not just the writes.
  const auto blockWrites = [&](Config&) {
    std::filesystem::remove(blocker);
    std::filesystem::create_directory(blocker);
  };
  constexpr auto kCannotSave = "Your progress cannot be saved. The game keeps trying.";
  // Two starts in a row, because the second must not find a half-made guest left by the first.
  for (int start = 0; start < 2; ++start) {
    player.launch(blockWrites);
    player.waitFor(kCannotSave);
    player.tap("Okay");
    world.advance(10'000);
    EXPECT_EQ(player.scene(), LOADING_SCENE);
    // A guest made now would be lost with the next quit, so the client has to stay without an
    // account id while it cannot save.
    EXPECT_FALSE(account::isAccountId(player.uid()));
    EXPECT_FALSE(player.sees(kCannotSave)) << "said once";
    // Removed before the quit, since the quit already reads the files for the next start.
    std::filesystem::remove(blocker);
    player.quit();
  }
  player.launch(blockWrites);
  player.waitFor(kCannotSave);
  // This time the obstacle goes while the client is running, which must notice it without a
  // restart, take the warning back and only then make the guest.
  std::filesystem::remove(blocker);
  player.waitFor("Your progress is saved again.");
  EXPECT_FALSE(player.sees(kCannotSave));
  player.waitForMainMenu();
  EXPECT_THAT(player.uid(), testing::StartsWith("G"));
  // The record can be written again, so the next start has nothing to warn of.
  player.restart();
  EXPECT_FALSE(player.sees(kCannotSave));
}

}  // namespace
}  // namespace quibbel::test
