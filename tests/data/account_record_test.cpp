#include "data/account_record.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include "data/profile_record.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/server_names.h"
#include "engine/time/clock.h"
#include "engine/time/runtime.h"
#include "tests/support/full_disk.h"

namespace quibbel {
namespace {

namespace fs = std::filesystem;

class AccountRecordTest : public testing::Test {
 protected:
  std::shared_ptr<Preferences> open(std::string_view server) {
    return AccountRecord::open(runtime, folder.path(), server);
  }
  AccountRecord& recordOf(const std::shared_ptr<Preferences>& store) {
    return dynamic_cast<AccountRecord&>(*store);
  }
  std::string userOf(std::string_view server) {
    return open(server)->get(kProfileRecordKey)["userID"].asString();
  }
  Json onDisk(const fs::path& path) {
    return Json::parse(readFile(path).value_or("")).value_or(Json());
  }
  static Json recordOf(std::string_view uid) {
    return Json::object({{std::string(kProfileRecordKey), Json::object({{"userID", uid}})}});
  }

  VirtualClock clock;
  Runtime runtime{clock};
  DataFolder folder;
  fs::path file = folder.path() / "preferences.json";
};

TEST_F(AccountRecordTest, EachServerKeepsItsOwnAccountInOneFolder) {
  // Records of older versions name no server: the first one that knows the account keeps it.
  const std::string older = recordOf("G1").dump();
  writeFileAtomically(file, older);
  {
    const auto refusing = open("[::1]:7700");
    AccountRecord& record = recordOf(refusing);
    EXPECT_EQ(refusing->get(kProfileRecordKey)["userID"], "G1");
    EXPECT_TRUE(record.awaitsClaim());
    EXPECT_EQ(documentsFolderOf(refusing->file()), folder.path() / "documents");
    refusing->save("today", 2);
    runtime.runFrame();
    EXPECT_TRUE(record.leaveUnclaimed());
    EXPECT_EQ(documentsFolderOf(refusing->file()), folder.path() / "documents-___1__7700");
    EXPECT_FALSE(record.leaveUnclaimed());
    EXPECT_TRUE(refusing->get(kProfileRecordKey).isNull());
    refusing->save(kProfileRecordKey, recordOf("G2")[kProfileRecordKey]);
  }
  EXPECT_EQ(readFile(file), older);
  EXPECT_EQ(userOf("[::1]:7700"), "G2");
  EXPECT_TRUE(fs::exists(folder.path() / "preferences-___1__7700.json.backup"));
  recordOf(open("127.0.0.1:7700")).claim();
  EXPECT_EQ(userOf("127.0.0.1:7700"), "G1");
  EXPECT_EQ(userOf("[::1]:7700"), "G2");
  EXPECT_EQ(userOf(""), "G1");
  EXPECT_EQ(onDisk(file)["server"], "127.0.0.1:7700");

  // A new record holds no account, and is the first server's at once. The copies go too, or the
  // records would start from them.
  for (const fs::path& gone : {folder.path() / "preferences-___1__7700.json", file})
    for (const std::string& end : {"", ".backup"}) fs::remove(gone.string() + end);
  open("[::1]:7700")->save(kProfileRecordKey, Json::object());
  EXPECT_EQ(onDisk(file)["server"], "[::1]:7700");
}

TEST_F(AccountRecordTest, TheChangesOfARunThatEndsBeforeTheClaimAreKeptUnclaimed) {
  writeFileAtomically(file, recordOf("G1").dump());
  open("127.0.0.1:7700")->save("today", 30);
  const Json kept = onDisk(file);
  EXPECT_EQ(kept["today"], 30);
  EXPECT_TRUE(kept["server"].isNull()) << "still awaits the server that knows its account";
  EXPECT_TRUE(recordOf(open("127.0.0.1:7700")).awaitsClaim());
}

TEST_F(AccountRecordTest, ADamagedRecordIsRepairedAndToldOnlyInTheRunOfItsOwnServer) {
  open("a:1")->save(kProfileRecordKey, recordOf("G1")[kProfileRecordKey]);
  open("b:2")->save(kProfileRecordKey, recordOf("G2")[kProfileRecordKey]);
  const std::string whole = readFile(file).value();
  const std::string half = whole.substr(0, whole.size() / 2);
  writeFileAtomically(file, half);

  // A server with a file of its own, and one that is new here but finds the copy naming another,
  // leave the record and its copy as they are.
  EXPECT_EQ(userOf("b:2"), "G2");
  const auto newcomer = open("c:3");
  EXPECT_EQ(newcomer->file(), folder.path() / "preferences-c_3.json");
  EXPECT_EQ(readFile(file), half);
  EXPECT_FALSE(fs::exists(file.string() + ".unreadable-1"));
  {
    const auto owner = open("a:1");
    EXPECT_EQ(owner->recovery(), Recovery::fromCopy);
    EXPECT_EQ(owner->get(kProfileRecordKey)["userID"], "G1");
  }
  EXPECT_EQ(readFile(file.string() + ".unreadable-1"), half);

  // Without a copy the record is lost; the server that owned it is the one that says so.
  writeFileAtomically(file, half);
  fs::remove(file.string() + ".backup");
  EXPECT_EQ(open("b:2")->recovery(), Recovery::none);
  EXPECT_EQ(readFile(file), half);
  EXPECT_EQ(open("a:1")->recovery(), Recovery::lost);
}

TEST_F(AccountRecordTest, ARecordThatCannotBeAPlayersIsDamaged) {
  const char* const shapes[] = {
      R"({"new_ProfileData":"G1"})",
      R"({"new_ProfileData":{"userID":17}})",
      R"({"new_ProfileData":{"userID":"G1","secretKey":["k"]}})",
      R"({"new_ProfileData":{"userID":"G1","username":{}}})",
      R"({"new_ProfileData":{"userID":"G1"},"server":7700})",
  };
  for (const char* shape : shapes) EXPECT_FALSE(isUsableRecord(*Json::parse(shape))) << shape;
  for (const char* usable : {"{}", R"({"new_ProfileData":{"userID":"G1","coins":"many"}})",
                             R"({"new_ProfileData":{},"server":"a:1"})"}) {
    EXPECT_TRUE(isUsableRecord(*Json::parse(usable))) << usable;
  }

  const Json good = recordOf("G1");
  writeFileAtomically(file, good.dump());
  EXPECT_EQ(userOf(""), "G1");
  writeFileAtomically(file, shapes[1]);
  {
    const auto restored = open("");
    EXPECT_EQ(restored->recovery(), Recovery::fromCopy);
    EXPECT_EQ(restored->get(kProfileRecordKey)["userID"], "G1");
  }
  EXPECT_EQ(onDisk(file.string() + ".backup"), good);
}

TEST_F(AccountRecordTest, AnAccountIsKeptWholeBeforeItIsForgotten) {
  const auto store = open("127.0.0.1:7700");
  AccountRecord& record = recordOf(store);
  std::vector<fs::path> told;
  const Subscription listening =
      record.accountKept.listen([&](const fs::path& kept) { told.push_back(kept); });
  record.keepBeforeForgetting();
  EXPECT_TRUE(told.empty()) << "no account, nothing to keep";

  store->save(kProfileRecordKey, Json::object({{"userID", "G1"}, {"coins", 3472}}));
  store->save("sound", false);
  record.keepBeforeForgetting();
  const fs::path kept = file.string() + ".forgotten-1";
  EXPECT_THAT(told, testing::ElementsAre(kept));
  EXPECT_EQ(onDisk(kept)[kProfileRecordKey]["coins"], 3472);
  EXPECT_EQ(onDisk(kept)["sound"], false);

  // On a full disk the record as it was last saved is kept, which takes no room: the new account
  // that is saved once there is room again would otherwise be the only one left.
  runtime.runFrame();
  store->save("sound", true);
  {
    const test::FullDisk full;
    record.keepBeforeForgetting();
  }
  const fs::path last = file.string() + ".forgotten-2";
  EXPECT_THAT(told, testing::ElementsAre(kept, last));
  EXPECT_EQ(onDisk(last)[kProfileRecordKey]["userID"], "G1");
  EXPECT_EQ(onDisk(last)["sound"], false);
  store->save(kProfileRecordKey, Json::object({{"userID", "G2"}}));
  runtime.runFrame();
  EXPECT_EQ(onDisk(last)[kProfileRecordKey]["userID"], "G1");
}

TEST_F(AccountRecordTest, ALongHostHasAFileNameThatAFolderTakes) {
  const std::string longest(240, 'h');
  for (const std::string& host : {std::string(232, 'h'), longest, longest + "x"}) {
    const std::string server = host + ":7700";
    const auto store = open(server);
    EXPECT_LE(store->file().filename().string().size(), 100U);
    // Its documents are named alike; the first server's are the plain ones.
    const bool plain = store->file().filename() == "preferences.json";
    EXPECT_EQ(documentsFolderOf(store->file()),
              folder.path() / (plain ? "documents" : nameForServer("documents", server, "")));
    store->save("coins", 1);
    EXPECT_TRUE(store->write()) << host.size();
  }
  EXPECT_NE(nameForServer("preferences", longest + ":1", ".json"),
            nameForServer("preferences", longest + "x:1", ".json"));
  EXPECT_EQ(nameForServer("preferences", "127.0.0.1:7700", ".json"),
            "preferences-127.0.0.1_7700.json");
}

TEST_F(AccountRecordTest, ALongServersRecordOfAnEarlierVersionIsOpenedUnderItsWholeName) {
  // Earlier versions named every record by the whole server, as long as the folder took the name.
  const std::string server = std::string(150, 'h') + ":7700";
  const fs::path older = folder.path() / ("preferences-" + std::string(150, 'h') + "_7700.json");
  writeFileAtomically(older, recordOf("G1").dump());
  {
    const auto store = open(server);
    EXPECT_EQ(store->file(), older);
    EXPECT_EQ(store->get(kProfileRecordKey)["userID"], "G1");
    store->save("coins", 5);
  }
  EXPECT_EQ(onDisk(older)["coins"], 5);
  EXPECT_EQ(userOf(server), "G1");
  // A short server's name was always its whole one, and a new long one is shortened.
  const auto another = open(std::string(150, 'k') + ":7700");
  EXPECT_LE(another->file().filename().string().size(), 100U);
}

TEST_F(AccountRecordTest, ARecordFromBeforeEachServerKeptItsOwnDocumentsKeepsItsDrawings) {
  // Then every record's drawings were in the plain documents folder, the first server's too.
  writeFileAtomically(file, recordOf("G1").dump());
  recordOf(open("a:1")).claim();
  const fs::path shared = folder.path() / "documents";
  fs::create_directory(shared);
  for (int number = 0; number < 3; ++number) {
    writeFileAtomically(shared / savedDrawingName(number), fmt::format("drawing {}", number));
  }
  Json older = recordOf("G2");
  older.edit(kProfileRecordKey).set("picCount", 2);
  writeFileAtomically(folder.path() / "preferences-b_2.json", older.dump());
  // The last version made the folder, for its downloads, without the drawings.
  fs::create_directories(folder.path() / "documents-b_2" / "games");

  const auto store = open("b:2");
  const fs::path own = documentsFolderOf(store->file());
  EXPECT_EQ(readFile(own / savedDrawingName(0)), "drawing 0");
  EXPECT_EQ(readFile(own / savedDrawingName(1)), "drawing 1");
  EXPECT_FALSE(fs::exists(own / savedDrawingName(2))) << "the record counts two";
  EXPECT_EQ(readFile(shared / savedDrawingName(0)), "drawing 0") << "the first server's stay";

  // A drawing of its own is never written over, and a record that counts none takes none.
  writeFileAtomically(own / savedDrawingName(0), "its own");
  fs::remove(own / savedDrawingName(1));
  open("b:2");
  EXPECT_EQ(readFile(own / savedDrawingName(0)), "its own");
  EXPECT_FALSE(fs::exists(own / savedDrawingName(1)));
  open("c:3")->save(kProfileRecordKey, recordOf("G3")[kProfileRecordKey]);
  EXPECT_FALSE(fs::exists(documentsFolderOf(open("c:3")->file()) / savedDrawingName(0)));
}

TEST_F(AccountRecordTest, DrawingsThatCannotAllBeCopiedAreCopiedAgainAtTheNextStart) {
  writeFileAtomically(file, recordOf("G1").dump());
  recordOf(open("a:1")).claim();
  const fs::path shared = folder.path() / "documents";
  fs::create_directory(shared);
  for (int number = 0; number < 3; ++number) {
    writeFileAtomically(shared / savedDrawingName(number), fmt::format("drawing {}", number));
  }
  Json older = recordOf("G2");
  older.edit(kProfileRecordKey).set("picCount", 3);
  writeFileAtomically(folder.path() / "preferences-b_2.json", older.dump());
  const fs::path own = folder.path() / "documents-b_2";
  const auto leftovers = [&] {
    int found = 0;
    for (const auto& entry : fs::directory_iterator(own))
      found += entry.path().extension() == ".copying";
    return found;
  };

  {
    // A full disk takes none, and what was begun goes again, as the record needs that room.
    const test::FullDisk full;
    open("b:2");
  }
  EXPECT_FALSE(fs::exists(own / savedDrawingName(0)));
  EXPECT_EQ(leftovers(), 0);
  // One that fails in the middle leaves the first uncopied, so that the set is not taken as whole.
  fs::create_directories(own / (savedDrawingName(1) + ".copying") / "in the way");
  open("b:2");
  EXPECT_FALSE(fs::exists(own / savedDrawingName(0)));
  fs::remove_all(own / (savedDrawingName(1) + ".copying"));
  open("b:2");
  for (int number = 0; number < 3; ++number) {
    EXPECT_EQ(readFile(own / savedDrawingName(number)), fmt::format("drawing {}", number));
  }
  EXPECT_EQ(leftovers(), 0);
}

TEST_F(AccountRecordTest, ARecordCutShortOfItsAccountGivesWayToACopyThatNamesOne) {
  const Json good = recordOf("G1");
  for (const char* cut : {R"({"new_ProfileData":{}})", R"({"new_ProfileData":null})",
                          R"({"new_ProfileData":{"coins":3}})", "{}"}) {
    writeFileAtomically(file, good.dump());
    EXPECT_EQ(userOf(""), "G1");
    writeFileAtomically(file, cut);
    {
      const auto restored = open("");
      EXPECT_EQ(restored->recovery(), Recovery::fromCopy) << cut;
      EXPECT_EQ(restored->get(kProfileRecordKey)["userID"], "G1") << cut;
    }
    EXPECT_EQ(readFile(file.string() + ".unreadable-1"), cut);
    fs::remove(file.string() + ".unreadable-1");
  }
  // A forgotten account is no record cut short: the copy follows it at once, not only at the end
  // of a run that may be killed first.
  {
    const auto store = open("");
    recordOf(store).keepBeforeForgetting();
    store->save(kProfileRecordKey, Json::object());
    runtime.runFrame();
    EXPECT_EQ(onDisk(file.string() + ".backup")[kProfileRecordKey], Json::object());
  }
  fs::remove(file.string() + ".forgotten-1");
  // Beside a copy that names none either, such a record is what it is.
  writeFileAtomically(file.string() + ".backup", "{}");
  writeFileAtomically(file, R"({"new_ProfileData":{}})");
  EXPECT_EQ(open("")->recovery(), Recovery::none);
}

TEST_F(AccountRecordTest, AnErrorStreamThatTakesNothingBreaksNoSave) {
  // The lines that tell what is kept and set aside have nowhere to go.
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  const int before = ::dup(STDERR_FILENO);
  ::dup2(full, STDERR_FILENO);
  std::vector<fs::path> told;
  Recovery recovery = Recovery::none;
  try {
    writeFileAtomically(file, recordOf("G1").dump());
    {
      const auto store = open("");
      AccountRecord& record = recordOf(store);
      const Subscription listening =
          record.accountKept.listen([&](const fs::path& kept) { told.push_back(kept); });
      record.keepBeforeForgetting();
    }
    writeFileAtomically(file, "{\"coi");
    recovery = open("")->recovery();
  } catch (...) {
  }
  ::dup2(before, STDERR_FILENO);
  ::close(before);
  ::close(full);
  EXPECT_THAT(told, testing::ElementsAre(file.string() + ".forgotten-1"));
  EXPECT_EQ(onDisk(file.string() + ".forgotten-1")[kProfileRecordKey]["userID"], "G1");
  EXPECT_EQ(recovery, Recovery::fromCopy);
}

}  // namespace
}  // namespace quibbel
