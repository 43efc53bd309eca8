#include <sys/stat.h>

#include <fstream>

#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

namespace fs = std::filesystem;

unsigned modeOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return 0;
  return status.st_mode & 0777;
}

class Storage : public ServerTest {
 protected:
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
    fs::permissions(file, fs::perms::all);
  }
  for (const fs::path& folder : {options.dataDir, options.dataDir / "mail"}) {
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  }
  server();
  EXPECT_EQ(modeOf(options.dataDir), 0700);
  EXPECT_EQ(modeOf(options.dataDir / "mail"), 0700);
  for (const fs::path& file : files) EXPECT_EQ(modeOf(file), 0600) << file;
}

}  // namespace
}  // namespace quibbel::server::test
