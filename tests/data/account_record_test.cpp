#include "data/account_record.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fmt/format.h>

#include <algorithm>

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
  /// A folder as it was before each server kept its own documents: the first server's record, three
  /// drawings in the plain documents folder, and the record of server "b:2" that counts `drawings`.
  fs::path beforeTheSplit(int drawings) {
    writeFileAtomically(file, recordOf("G1").dump());
    recordOf(open("a:1")).claim();
    fs::path shared = folder.path() / "documents";
    fs::create_directory(shared);
    for (int number = 0; number < 3; ++number) {
      writeFileAtomically(shared / savedDrawingName(number), fmt::format("drawing {}", number));
    }
    Json older = recordOf("G2");
    older.edit(kProfileRecordKey).set("picCount", drawings);
    writeFileAtomically(folder.path() / "preferences-b_2.json", older.dump());
    return shared;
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

TEST_F(AccountRecordTest, ADamagedRecordWithoutACopyIsLeftToTheServerThatItNames) {
  open("a:1")->save(kProfileRecordKey, recordOf("G1")[kProfileRecordKey]);
  const std::string whole = readFile(file).value();
  const std::string half = whole.substr(0, whole.size() / 2);
  fs::remove(file.string() + ".backup");
  // A server new to the folder takes neither a record that names another nor one that names none.
  for (const auto& [damaged, newcomer] :
       {std::pair{half, "c:3"}, std::pair{std::string("[]"), "d:4"}}) {
    writeFileAtomically(file, damaged);
    EXPECT_EQ(open(newcomer)->file(),
              folder.path() / recordFileFor(folder.path(), newcomer).filename())
        << damaged;
    EXPECT_EQ(readFile(file), damaged);
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable-1"));
  }
  // Nor can its owner tell one that names none.
  EXPECT_EQ(open("a:1")->file(), recordFileFor(folder.path(), "a:1"));
  EXPECT_EQ(readFile(file), "[]");

  fs::remove(recordFileFor(folder.path(), "a:1"));
  writeFileAtomically(file, half);
  EXPECT_EQ(open("a:1")->recovery(), Recovery::lost);
  EXPECT_EQ(readFile(file.string() + ".unreadable-1"), half);
}

TEST_F(AccountRecordTest, SetAsideRecordsStayFewAndKeepTheAccountsOfEarlierRuns) {
  const auto keptUsers = [this] {
    std::vector<std::pair<int, std::string>> kept;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      if (const auto at = name.find(".forgotten-"); at != std::string::npos) {
        kept.emplace_back(std::stoi(name.substr(at + 11)),
                          onDisk(entry.path())[kProfileRecordKey]["userID"].asString());
      }
    }
    std::ranges::sort(kept, std::greater{});
    std::vector<std::string> users;
    users.reserve(kept.size());
    for (const auto& [number, user] : kept) users.push_back(user);
    return users;
  };
  // An account that an earlier run kept.
  writeFileAtomically(file.string() + ".forgotten-1", recordOf("P9").dump());
  const auto store = open("a:1");
  AccountRecord& record = recordOf(store);
  const auto play = [&](const std::string& uid, int drawings) {
    store->save(kProfileRecordKey, Json::object({{"userID", uid}, {"picCount", drawings}}));
  };

  // A guest of this run that holds nothing of its own is not kept; once it has drawn, it is, and
  // its newer copy takes the place of the older.
  play("G1", 3);
  record.noteNewGuest("G1");
  record.keepBeforeForgetting();
  EXPECT_THAT(keptUsers(), testing::ElementsAre("P9"));
  for (int drawings : {4, 5}) {
    play("G1", drawings);
    record.keepBeforeForgetting();
    EXPECT_THAT(keptUsers(), testing::ElementsAre("G1", "P9"));
  }
  EXPECT_EQ(onDisk(file.string() + ".forgotten-3")[kProfileRecordKey]["picCount"], 5);

  // However many guests a server makes and refuses, the oldest of them go, and the earlier one
  // stays.
  for (int guest = 2; guest < 30; ++guest) {
    play(fmt::format("G{}", guest), 0);
    record.noteNewGuest(fmt::format("G{}", guest));
    play(fmt::format("G{}", guest), 1);
    record.keepBeforeForgetting();
  }
  const std::vector<std::string> kept = keptUsers();
  EXPECT_EQ(kept.size(), 8U);
  EXPECT_THAT(kept, testing::Contains("G29"));
  EXPECT_THAT(kept, testing::Contains("P9"));
  EXPECT_THAT(kept, testing::Not(testing::Contains("G2")));
}

// A kept key is a secret of the server that made it: one that names another is not offered, and
// one that may be any server's is marked so, to enter by its id before it shows its key.
TEST_F(AccountRecordTest, AKeptAccountIsOfferedOnlyToTheServerThatItNames) {
  const auto keep = [](const fs::path& kept, const std::string& uid, const char* server) {
    Json record = Json::object(
        {{std::string(kProfileRecordKey), Json::object({{"userID", uid}, {"secretKey", "k"}})}});
    if (server != nullptr) record.set("server", server);
    writeFileAtomically(kept, record.dump());
  };
  const auto offered = [](const std::shared_ptr<Preferences>& store) {
    AccountRecord& record = dynamic_cast<AccountRecord&>(*store);
    store->save(kProfileRecordKey, Json::object({{"userID", "G0"}, {"secretKey", "k"}}));
    record.keepBeforeForgetting();
    std::vector<std::string> uids;
    for (const KeptAccount& kept : record.keptAccounts(8)) {
      uids.push_back(kept.namesServer ? kept.uid : kept.uid + " by its id first");
    }
    return uids;
  };
  // Beside the plain record, one that names no server may be any server's.
  keep(file.string() + ".forgotten-1", "P1", "a:1");
  keep(file.string() + ".forgotten-2", "P2", nullptr);
  keep(file.string() + ".forgotten-3", "P3", "b:2");
  EXPECT_THAT(offered(open("a:1")), testing::UnorderedElementsAre("P1", "P2 by its id first"));
  // Beside a server's own record, the file's name names its server.
  const fs::path own = recordFileFor(folder.path(), "b:2");
  keep(own.string() + ".forgotten-1", "P4", nullptr);
  keep(own.string() + ".forgotten-2", "P5", "a:1");
  const auto second = open("b:2");
  ASSERT_EQ(second->file(), own);
  EXPECT_THAT(offered(second), testing::ElementsAre("P4"));
}

// Earlier runs may have kept more than the bound, and another server's account may have the same
// id: neither goes, nor the copy just kept, which the window names.
TEST_F(AccountRecordTest, TheCopyJustKeptStaysBesideManyOfEarlierRuns) {
  const auto keep = [this](int number, Json record) {
    writeFileAtomically(fmt::format("{}.forgotten-{}", file.string(), number), record.dump());
  };
  for (int earlier = 1; earlier <= 9; ++earlier)
    keep(earlier, recordOf(fmt::format("P{}", earlier)));
  Json elsewhere = recordOf("G1");
  elsewhere.set("server", "b:2");
  keep(10, elsewhere);
  const auto store = open("a:1");
  AccountRecord& record = recordOf(store);
  std::vector<fs::path> told;
  const Subscription listening =
      record.accountKept.listen([&](const fs::path& kept) { told.push_back(kept); });
  for (const std::string guest : {"G1", "G2", "G3"}) {
    store->save(kProfileRecordKey, Json::object({{"userID", guest}, {"picCount", 0}}));
    record.noteNewGuest(guest);
    store->save(kProfileRecordKey, Json::object({{"userID", guest}, {"picCount", 1}}));
    record.keepBeforeForgetting();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(onDisk(told.back())[kProfileRecordKey]["userID"], guest);
  }
  std::size_t kept = 0;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    kept += entry.path().filename().string().find(".forgotten-") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(kept, 11U) << "the earlier ten and the last guest";
  EXPECT_EQ(onDisk(file.string() + ".forgotten-10")["server"], "b:2");
}

// A run that stops between a refusal and its new guest leaves the kept accounts to the next.
TEST_F(AccountRecordTest, KeptAccountsAreOfferedAfterARunThatStoppedBeforeItsNewGuest) {
  Json player = recordOf("P1");
  player.edit(kProfileRecordKey).set("secretKey", "k1");
  writeFileAtomically(file.string() + ".forgotten-1", player.dump());
  {
    const auto store = open("a:1");
    store->save(kProfileRecordKey, Json::object({{"userID", "G2"}, {"secretKey", "k2"}}));
    recordOf(store).keepBeforeForgetting();
    store->save(kProfileRecordKey, Json::object({{"userID", "t1234"}}));
    runtime.runFrame();
    EXPECT_EQ(recordOf(store).keptAccounts(3).size(), 1U) << "the refused one is not offered";
  }
  const auto store = open("a:1");
  AccountRecord& record = recordOf(store);
  std::vector<std::string> offered;
  for (const KeptAccount& kept : record.keptAccounts(3)) offered.push_back(kept.uid);
  EXPECT_THAT(offered, testing::ElementsAre("G2", "P1"));
  record.noteNewGuest("G3");
  EXPECT_TRUE(record.keptAccounts(3).empty()) << "once a new guest is made";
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
  const fs::path shared = beforeTheSplit(2);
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
  beforeTheSplit(3);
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

TEST_F(AccountRecordTest, AnErrorStreamWithoutAReaderBreaksNoSave) {
  // A pipe whose reader has gone, as when what read the game's lines has ended. The child takes
  // the signal as a game would, however the test was started.
  int ends[2] = {-1, -1};
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  writeFileAtomically(file, recordOf("G1").dump());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    ::dup2(ends[1], STDERR_FILENO);
    int told = 0;
    {
      const auto store = open("");
      AccountRecord& record = recordOf(store);
      const Subscription listening = record.accountKept.listen([&](const fs::path&) { ++told; });
      record.keepBeforeForgetting();
    }
    ::_exit(told == 1 ? 0 : 1);
  }
  ::close(ends[1]);
  int status = -1;
  ::waitpid(child, &status, 0);
  EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(onDisk(file.string() + ".forgotten-1")[kProfileRecordKey]["userID"], "G1");
}

}  // namespace
}  // namespace quibbel
