/*
 * Looks at what the server leaves on disk: the permissions of its folders and files, and the form
 * in which account keys are stored. The server starts with the first call of server(), so tests
 * that need a prepared folder or other options set them up before that call. Checks on content
 * read the raw database file and search it for the keys.
 */
#include <sys/stat.h>

#include <fstream>

#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so callers may name one that need not exist,
// such as the log.
std::string contentOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Keeps only the permission bits. A path that cannot be read gives 0, which matches none of the
// modes expected here.
unsigned modeOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return 0;
  return status.st_mode & 0777;
}

class Storage : public ServerTest {
 protected:
  // Registers an address from one connection and asks for its recovery from another, which leaves
  // a mail in the data folder.
  void signUpAndAskForRecovery() {
    const std::string digest(32, 'a');
    addPlayer().keyed(
        "dataBaseHandler.sinUpChineseQbl1",
        Json::object({{"username", "Mia"}, {"password", digest}, {"email", "mia@example.org"}}));
    EXPECT_EQ(addPlayer().keyed("dataBaseHandler.sendRecoveryEmail",
                                Json::object({{"email", "email=mia@example.org"}}))["msg"],
              "MS");
  }
};

TEST_F(Storage, WhatTheServerWritesIsItsOwnersAlone) {
  signUpAndAskForRecovery();
  EXPECT_EQ(modeOf(options.dataDir), 0700);
  EXPECT_EQ(modeOf(options.dataDir / "quibbel.sqlite"), 0600);
  EXPECT_EQ(modeOf(options.dataDir / "mail"), 0700);
  // Without a mail the loop below would check nothing and still pass.
  ASSERT_FALSE(fs::is_empty(options.dataDir / "mail"));
  for (const auto& entry : fs::directory_iterator(options.dataDir / "mail")) {
    EXPECT_EQ(modeOf(entry.path()), 0600) << entry.path();
  }
}

TEST_F(Storage, WhatAnEarlierRunLeftOpenIsClosed) {
  fs::create_directories(options.dataDir / "mail");
  const fs::path files[] = {options.dataDir / "quibbel.sqlite",
                            options.dataDir / "quibbel.sqlite-wal",
                            options.dataDir / "mail/old.txt"};
  for (const fs::path& file : files) {
    std::ofstream(file).flush();
    // Opens each file to everybody (0777), and the folders below to reading by everybody (0755),
    // so that the server has something to tighten.
    fs::permissions(file, fs::perms::all);
  }
  for (const fs::path& folder : {options.dataDir, options.dataDir / "mail"}) {
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  }
  // Called only to start the server on the prepared folder.
  server();
  EXPECT_EQ(modeOf(options.dataDir), 0700);
  EXPECT_EQ(modeOf(options.dataDir / "mail"), 0700);
  for (const fs::path& file : files) EXPECT_EQ(modeOf(file), 0600) << file;
}

TEST_F(Storage, KeepsDigestsOfKeysAndEachKeyHandedOutOpensTheAccount) {
  const std::string digest(32, 'a');
  Player& guest = addPlayer();
  const Json signedUp = guest.keyed(
      "dataBaseHandler.sinUpChineseQbl1",
      Json::object({{"username", "Mia"}, {"password", digest}, {"email", "mia@example.org"}}));
  const std::string uid = signedUp["uid"].asString();
  // Each login comes from a new guest connection and returns a key of its own, while earlier keys
  // go on working.
  const auto logInAs = [&](Player& device) {
    return device
        .keyed("dataBaseHandler.passwordVerification",
               Json::object({{"userName", "Mia"}, {"password", digest}}))["sK"]
        .asString();
  };
  // The list is filled from left to right, so the first key is the one from the sign-up and the
  // other two come from logins.
  const std::string keys[] = {signedUp["sK"].asString(), logInAs(addPlayer()),
                              logInAs(addPlayer())};
  for (const std::string& key : keys) {
    EXPECT_EQ(key.size(), 32);
    EXPECT_TRUE(server().account(uid).isOpenedBy(key)) << key;
  }
  EXPECT_NE(keys[1], keys[2]);
  // Signing up made a separate account, and the guest's own still opens with its old key.
  EXPECT_TRUE(server().account(guest.uid).isOpenedBy(guest.key));
  EXPECT_FALSE(server().account(uid).isOpenedBy(""));

  // Only the newest of the keys handed out later are kept.
  std::vector<std::string> later;
  later.reserve(20);
  for (int device = 0; device < 20; ++device) later.push_back(logInAs(addPlayer()));
  // The 2 earlier logins and these 20 make 22 keys, of which the newest 16 stay: later[4] to
  // later[19]. The key from the sign-up is not counted among them and keeps working.
  EXPECT_EQ(server().account(uid).adoptedKeys.size(), 16U);
  EXPECT_TRUE(server().account(uid).isOpenedBy(keys[0]));
  EXPECT_FALSE(server().account(uid).isOpenedBy(later[3]));
  EXPECT_TRUE(server().account(uid).isOpenedBy(later[4]));

  restart();
  for (const std::string& key : {keys[0], keys[1], keys[2], guest.key}) {
    EXPECT_EQ(contentOf(options.dataDir / "quibbel.sqlite").find(key), std::string::npos);
  }
}

TEST_F(Storage, KeysStoredByAnEarlierVersionAreTurnedIntoDigests) {
  // With its log, whose pages reach the file only at a checkpoint.
  options.durable = true;
  const auto stored = [&] {
    return contentOf(options.dataDir / "quibbel.sqlite") +
           contentOf(options.dataDir / "quibbel.sqlite-wal");
  };
  Player& player = addPlayer("Ann");
  Json record = storedForm(accountOf(player));
  Json earlier = Json::object();
  // Copies the whole record except the digests, then adds the keys in plain form, as they used to
  // be stored.
  for (const auto& [name, value] : record.members()) {
    if (name != "hashedKeys") earlier.set(name, value);
  }
  earlier.set("key", player.key).set("adoptedKeys", Json::array({"adopted"}));
  server().context().database.execute("UPDATE accounts SET record = ? WHERE uid = ?",
                                      {earlier, player.uid});
  server().context().database.commit();
  // Shows first that the plain key can be found at all; otherwise its absence later would mean
  // nothing.
  ASSERT_NE(stored().find(player.key), std::string::npos);

  restart();
  server();
  // The plain key must be gone from the file and from the log, not merely replaced in the current
  // record.
  EXPECT_EQ(stored().find(player.key), std::string::npos);
  EXPECT_TRUE(accountOf(player).isOpenedBy(player.key));
  // Keys adopted later are converted as well, not just the account's first one.
  EXPECT_TRUE(accountOf(player).isOpenedBy("adopted"));
  player.connect(server());
  EXPECT_EQ(player.keyed("dataBaseHandler.fetchDetailsNeedAtStart")["profile"]["nametoview"],
            "Ann");
}

}  // namespace
}  // namespace quibbel::server::test
