/*
 * Checks what reaches the disk: the preferences record with its backup copy, the lock on the data
 * folder, the documents and archives in it, and a digest. Most tests put a file, a folder or a
 * link in place by hand, open a Preferences on it, and then compare the result byte for byte. A
 * save changes memory first; the end of a frame, a flush or the destructor writes it, which is why
 * many stores live in a block of their own. Child processes stand in where a kill or a
 * process-wide limit is needed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <functional>

#include "engine/base/log_line.h"
#include "engine/io/data_folder.h"
#include "engine/io/digest.h"
#include "engine/io/documents.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/record_writer.h"
#include "engine/io/zip.h"
#include "engine/time/clock.h"
#include "tests/engine/zip_writer.h"
#include "tests/support/full_disk.h"

namespace quibbel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class StorageTest : public testing::Test {
 protected:
  void writeArchive(const std::vector<ZipEntry>& entries) {
    documents.write("a.zip", test::zipOf(entries));
  }

  VirtualClock clock;
  Runtime runtime{clock};
  // Declared before the two members below, whose initialisers ask it for its path.
  DataFolder folder;
  fs::path file = folder.path() / "preferences.json";
  Documents documents{folder.path() / "documents"};
};

TEST_F(StorageTest, PreferencesAreWrittenAsTheFrameEndsAndAtShutdown) {
  const Json profile = Json::object({{"name", "小明"}, {"tools", Json::array({"D1", 2, false})}});
  {
    Preferences preferences(runtime, file);
    preferences.save("profile", profile);
    preferences.save("gone", 1);
    // A save alone touches no file; the end of the frame does.
    EXPECT_FALSE(fs::exists(file));
    runtime.runFrame();
    // A second store on the same file shows what is on the disk, not what the first one has in
    // memory.
    EXPECT_EQ(Preferences(runtime, file).get("gone"), 1);
    // Saving null takes the member out. No frame follows, so this change is written by the
    // destructor.
    preferences.save("gone", nullptr);
  }
  const Preferences reopened(runtime, file);
  EXPECT_EQ(reopened.get("profile"), profile);
  EXPECT_TRUE(reopened.get("gone").isNull());
  // The record is readable and writable for its owner alone.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, ASaveTakesEveryChangeIntoWhatIsStored) {
  // Each follows the one before, as the saves of one record do.
  const char* const records[] = {
      R"({"a":1,"chats":{"P1":[{"m":"hi"}],"P3":[]},"list":[1,2]})",
      R"({"a":1,"chats":{"P1":[{"m":"hi"}],"P2":[{"m":"new"}],"P3":[]},"list":[1,2]})",
      R"({"a":2,"chats":{"P1":[{"m":"hi"},{"m":"again"}],"P3":[]},"list":[2,1]})",
      R"({"chats":{"P3":[],"P1":[{"m":"hi"},{"m":"again"}]},"a":2,"list":[2,1],"b":{}})",
      R"({"chats":{"P3":[],"P1":[{"m":"hi"},{"m":"again"}]},"a":2,"list":[0,2,1],"b":{}})",
      R"({"chats":{"P3":[],"P1":[{"m":"hi"},{"m":"again"}]},"a":2,"list":[0,2,7,1,8],"b":{}})",
      R"({"chats":{"P3":[],"P1":[{"m":"hi"},{"m":"again"}]},"a":2,"list":[8],"b":{}})",
      R"({"chats":[],"a":"2","list":{"0":2}})",
      R"({"a":2})",
  };
  Preferences preferences(runtime, file);
  for (const char* text : records) {
    const Json record = *Json::parse(text);
    preferences.save("profile", record);
    // Texts are compared rather than values, so the order of the members counts too: the fourth
    // record has the order of "chats" and "a" swapped.
    EXPECT_EQ(preferences.get("profile").dump(), record.dump());
  }
  preferences.save("profile", Json::parse(records[0]).value());
  preferences.flush();
  EXPECT_EQ(Preferences(runtime, file).get("profile").dump(), Json::parse(records[0])->dump());
}

TEST_F(StorageTest, TheFileHoldsTheRecordAfterEveryKindOfChange) {
  // Large objects are written from the kept text of their members, so each change must reach the
  // file whether it adds, drops, grows, shrinks or reshapes a member, at any depth, whatever its
  // name.
  Json chats = Json::object();
  // The members run from P0 to P39, so P40 below is an addition while P5 is a replacement.
  for (int number = 0; number < 40; ++number) chats.set(fmt::format("P{}", number), Json::array());
  chats.set("", Json::array());
  // A member may be named by the empty text, and the record is large enough to be kept in pieces.
  Json record = Json::object({{"a", 1}, {"chats", chats}, {"counts", Json::object()}});
  for (int number = 0; number < 32; ++number) record.set(fmt::format("f{}", number), number);
  const Json fewChats = Json::object({{"P1", Json::array({"hi"})}});
  using Path = std::initializer_list<std::string_view>;
  // The steps run in this order on one store, and each one starts from what those before it left.
  // Moving one changes what the later ones test.
  const std::function<void(Preferences&)> changes[] = {
      [&](Preferences& store) { store.save("profile", record); },
      [](Preferences& store) {
        store.saveInside("profile", Path{"chats", "P5"}, Json::array({1}));
      },
      [](Preferences& store) {
        // The line break has to be escaped in the file, so the stored text is longer than the
        // value.
        store.saveInside("profile", Path{"chats", "P5"}, Json::array({1, "\n"}));
      },
      [](Preferences& store) {
        store.saveInside("profile", Path{"chats", "P40"}, "new");
      },
      [](Preferences& store) {
        store.saveInside("profile", Path{"chats", ""}, "named by nothing");
      },
      [](Preferences& store) { store.saveInside("profile", Path{""}, 2); },
      [](Preferences& store) { store.saveInside("profile", Path{""}, 3); },
      [](Preferences& store) {
        store.saveInside("profile", Path{"chats", "P3"}, nullptr);
      },
      [](Preferences& store) {
        // Leads through P1, which "counts" does not have yet.
        store.saveInside("profile", Path{"counts", "P1", "count"}, 2);
      },
      [](Preferences& store) {
        // P7 holds an array, so this path asks for a named member inside something that is not an
        // object. The next two steps do the same with a deeper path and with a number.
        store.saveInside("profile", Path{"chats", "P7", "x"}, true);
      },
      [](Preferences& store) {
        store.saveInside("profile", Path{"chats", "P8", "x", "y"}, nullptr);
      },
      [](Preferences& store) {
        store.saveInside("profile", Path{"a", "deep"}, 1.5);
      },
      [&](Preferences& store) { store.saveInside("profile", Path{"chats"}, fewChats); },
      [&](Preferences& store) { store.saveInside("profile", Path{"chats"}, chats); },
      [](Preferences& store) { store.save("other", Json::array({"x"})); },
      [](Preferences& store) { store.save("profile", nullptr); },
  };
  Preferences preferences(runtime, file);
  for (std::size_t step = 0; step < std::size(changes); ++step) {
    SCOPED_TRACE(step);
    changes[step](preferences);
    runtime.runFrame();
    // The expected text is put together from what the store says it holds, so the file is checked
    // against memory and not against fixed results. A member that is null must be absent from the
    // file.
    Json whole = Json::object();
    for (const char* key : {"profile", "other"}) {
      if (!preferences.get(key).isNull()) whole.set(key, preferences.get(key));
    }
    EXPECT_EQ(readFile(file), whole.dump());
  }
}

TEST_F(StorageTest, ADamagedRecordIsSetAsideAndTheLastGoodOneTakesItsPlace) {
  const std::string good = R"({"profile":{"name":"小明","coins":3472},"chats":{"P1":["hi"]}})";
  // The brackets match, but 5000 levels of nesting are more than the reader accepts, so this
  // counts as damage too.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  // A lost last brace, a cut in the middle, bytes that are not text, an array where an object
  // belongs, a zero byte inside a name, and nesting that is too deep.
  const std::string damages[] = {good.substr(0, good.size() - 1),
                                 good.substr(0, good.size() / 2),
                                 "\x8f\x01\xfe{\x7f\xa0",
                                 "[]",
                                 std::string(R"({"profile":{"na)") + '\0' + R"(me":1}})",
                                 "{\"deep\":" + deep + "}"};
  int aside = 0;
  for (const std::string& damaged : damages) {
    SCOPED_TRACE(damaged.substr(0, 40));
    writeFileAtomically(file, good);
    // Opening a good record is what makes the copy that the next opening falls back on.
    EXPECT_EQ(Preferences(runtime, file).recovery(), Recovery::none);
    writeFileAtomically(file, damaged);
    {
      Preferences restored(runtime, file);
      EXPECT_EQ(restored.recovery(), Recovery::fromCopy);
      EXPECT_EQ(restored.get("profile")["coins"], 3472);
    }
    // The damaged file has been replaced by the restored record, in the form that dump() gives it.
    EXPECT_EQ(readFile(file), Json::parse(good)->dump());
    // The number goes up with each round, so an earlier damaged file is never overwritten.
    EXPECT_EQ(readFile(fmt::format("{}.unreadable-{}", file.string(), ++aside)), damaged);
  }
}

TEST_F(StorageTest, TheCopyFollowsTheRecordOnceAMinuteAndAtTheEnd) {
  // Cuts the record short and opens it with a second store, which has to fall back on the copy.
  // The number returned is therefore what the copy held at that moment.
  const auto coinsAfterDamage = [&] {
    writeFileAtomically(file, R"({"coins":)");
    const Preferences restored(runtime, file);
    EXPECT_EQ(restored.recovery(), Recovery::fromCopy);
    return restored.get("coins");
  };
  {
    Preferences running(runtime, file);
    for (const int coins : {10, 20}) {
      running.save("coins", coins);
      runtime.runFrame();
    }
    // The copy was written with 10. The 20 came within the same minute and reached only the
    // record.
    EXPECT_EQ(coinsAfterDamage(), 10);
    // A full minute since the last copy makes the next write renew it.
    clock.advance(60'000);
    running.save("coins", 30);
    runtime.runFrame();
    EXPECT_EQ(coinsAfterDamage(), 30);
    // No minute has passed since 30 was copied, but closing the store brings the copy up to date
    // as well.
    running.save("coins", 40);
  }
  EXPECT_EQ(coinsAfterDamage(), 40);

  fs::remove(file.string() + ".backup");
  // With neither a usable record nor a copy, the store starts empty and says so.
  writeFileAtomically(file, "[]");
  const Preferences lost(runtime, file);
  EXPECT_EQ(lost.recovery(), Recovery::lost);
  EXPECT_TRUE(lost.get("coins").isNull());
}

TEST_F(StorageTest, ARecordThatCannotBeReadIsReportedAndLeftWhereItIs) {
  // A folder in the record's place cannot be read at all, which is not the same as damage: the
  // store refuses to open, and nothing is renamed.
  fs::create_directory(file);
  EXPECT_THROW(Preferences(runtime, file), DataFolderError);
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_FALSE(fs::exists(file.string() + ".unreadable-1"));
}

TEST_F(StorageTest, ACopyThatCannotBeReadIsReportedAndOneThatIsDamagedIsKept) {
  const std::string copy = file.string() + ".backup";
  const std::string cut = R"({"profile":{"userID":"G)";
  // Anything but a file at the copy's name cannot be read, even by the superuser.
  writeFileAtomically(file, cut);
  fs::create_directory(copy);
  // The record is damaged, but it must not be moved while it is unknown whether the copy could
  // replace it.
  EXPECT_THROW(Preferences(runtime, file), DataFolderError);
  EXPECT_EQ(readFile(file), cut) << "left where it is";
  fs::remove(copy);

  // A damaged copy is set aside beside the damaged record, and the next copy takes its place only
  // once both are safe.
  const std::string damagedCopy = R"({"profile":{"userID":"G1","se)";
  writeFileAtomically(copy, damagedCopy);
  {
    Preferences lost(runtime, file);
    EXPECT_EQ(lost.recovery(), Recovery::lost);
    lost.save("profile", Json::object({{"userID", "G2"}}));
  }
  EXPECT_EQ(readFile(file.string() + ".unreadable-1"), cut);
  // Record and copy are numbered separately, each under its own name, so both are number 1.
  EXPECT_EQ(readFile(copy + ".unreadable-1"), damagedCopy);
  EXPECT_EQ(readFile(copy), R"({"profile":{"userID":"G2"}})");
}

TEST_F(StorageTest, ACopyWithoutItsRecordIsKeptAsideAndNotStartedFrom) {
  const std::string copy = file.string() + ".backup";
  const std::string old = R"({"coins":3472})";
  // The player deleted the record to start afresh: the copy is kept aside, and not taken up.
  writeFileAtomically(copy, old);
  {
    const Preferences fresh(runtime, file);
    EXPECT_EQ(fresh.recovery(), Recovery::copySetAside);
    EXPECT_TRUE(fresh.get("coins").isNull());
    // The store tells where it put the copy, so the caller can point to it.
    EXPECT_EQ(fresh.setAside(), copy + ".old-1");
  }
  EXPECT_EQ(readFile(copy + ".old-1"), old);

  // So it is after the record was once repaired from its copy, and after a damaged copy alone.
  writeFileAtomically(file, old);
  { const Preferences first(runtime, file); }
  writeFileAtomically(file, "{\"co");
  EXPECT_EQ(Preferences(runtime, file).recovery(), Recovery::fromCopy);
  for (const std::string& left : {old, std::string("{\"co")}) {
    // Does nothing if the file is not there, so it does not matter whether the store before wrote
    // a record.
    fs::remove(file);
    writeFileAtomically(copy, left);
    const Preferences fresh(runtime, file);
    EXPECT_EQ(fresh.recovery(), Recovery::copySetAside);
    EXPECT_TRUE(fresh.get("coins").isNull());
  }
  // The first part of the test used number 1 and the loop used 2 and 3, so the damaged text is
  // found under 3. An unreadable copy is kept like a good one.
  EXPECT_EQ(readFile(copy + ".old-3"), "{\"co");
}

TEST_F(StorageTest, HeldWritesWaitButTheEndOfTheRunKeepsThem) {
  writeFileAtomically(file, R"({"coins":1})");
  {
    Preferences preferences(runtime, file);
    preferences.holdWrites(true);
    preferences.save("coins", 2);
    for (int frame = 0; frame < 3; ++frame) runtime.runFrame();
    // False means that nothing was written, even though a change is waiting.
    EXPECT_FALSE(preferences.write()) << "nothing was written";
    EXPECT_EQ(readFile(file), R"({"coins":1})");
  }
  // The destructor writes in spite of the hold.
  EXPECT_EQ(readFile(file), R"({"coins":2})");
}

TEST_F(StorageTest, AStoreKeepsItselfAsideAndMovesToAnotherFile) {
  Preferences preferences(runtime, file);
  preferences.save("coins", 2);
  // No frame has run yet, so the value is only in memory; the file kept aside has to include it
  // all the same.
  EXPECT_EQ(preferences.keepAside("forgotten"), fs::path(file.string() + ".forgotten-1"));
  EXPECT_EQ(preferences.keepAside("forgotten"), fs::path(file.string() + ".forgotten-2"));
  EXPECT_EQ(readFile(file.string() + ".forgotten-2"), R"({"coins":2})");

  const fs::path other = folder.path() / "other.json";
  writeFileAtomically(other, R"({"coins":7})");
  // From here on the store holds what the other file holds. The change still waiting for the first
  // file is dropped and not carried over.
  preferences.moveTo(other);
  EXPECT_EQ(preferences.get("coins"), 7);
  preferences.save("sound", true);
  runtime.runFrame();
  EXPECT_EQ(readFile(other), R"({"coins":7,"sound":true})");
  EXPECT_FALSE(fs::exists(file)) << "what the first held stays unwritten";
}

TEST_F(StorageTest, OnAFullDiskTheLastWholeRecordIsKeptAsideAndNeverADamagedOne) {
  writeFileAtomically(file, R"({"coins":3472})");
  { const Preferences first(runtime, file); }
  writeFileAtomically(file, R"({"coi)");
  // Lasts to the end of the test and is declared before the store, so the store is also closed
  // while the disk is full.
  const test::FullDisk full;
  Preferences restored(runtime, file);
  ASSERT_EQ(restored.recovery(), Recovery::fromCopy);
  EXPECT_EQ(restored.keepAside("forgotten"), fs::path(file.string() + ".forgotten-1"));
  // The name of the record still leads to the cut text, and the disk takes nothing new. What is
  // kept aside must be the last whole content, which the copy held.
  EXPECT_EQ(readFile(file.string() + ".forgotten-1"), R"({"coins":3472})");
}

TEST_F(StorageTest, ARecordOfAShapeThatTheOwnerCannotUseIsDamaged) {
  // The check accepts a record without coins, because reading an absent member gives null. It
  // refuses coins that are text, although such a record is well-formed JSON.
  const PreferencesOptions options{.usable = [](const Json& record) {
    return record["coins"].isNull() || record["coins"].isNumber();
  }};
  writeFileAtomically(file, R"({"coins":3472})");
  { const Preferences good(runtime, file, options); }
  writeFileAtomically(file, R"({"coins":"many"})");
  const Preferences restored(runtime, file, options);
  EXPECT_EQ(restored.recovery(), Recovery::fromCopy);
  EXPECT_EQ(restored.get("coins"), 3472);
  // The refused record must not have found its way into the copy.
  EXPECT_EQ(readFile(file.string() + ".backup"), R"({"coins":3472})");
  EXPECT_EQ(readFile(file.string() + ".unreadable-1"), R"({"coins":"many"})");
}

TEST_F(StorageTest, AFailedSaveStaysDueAndIsTriedAgainOnceASecond) {
  // A folder that comes in the place of the record refuses every write, as a full disk does.
  const fs::path blocker = file;
  Preferences preferences(runtime, file);
  std::vector<bool> told;
  const Subscription listening =
      preferences.savingWorks.listen([&](bool works) { told.push_back(works); });
  fs::create_directory(blocker);
  preferences.save("line", 1);
  runtime.runFrame();
  preferences.save("line", 2);
  // The clock stands still, so these frames do not try again. The listener hears of the change to
  // failing once and not again for each frame.
  for (int frame = 0; frame < 10; ++frame) runtime.runFrame();
  EXPECT_TRUE(preferences.isFailing());
  EXPECT_THAT(told, ElementsAre(false));

  fs::remove(blocker);
  runtime.runFrame();
  EXPECT_FALSE(fs::exists(file)) << "tried again within the second";
  // A full second after the failure the next frame writes. It takes the latest value, 2, and not
  // the 1 of the attempt that failed.
  clock.advance(1000);
  runtime.runFrame();
  EXPECT_EQ((*Json::parse(readFile(file).value_or("")))["line"], 2);
  EXPECT_THAT(told, ElementsAre(false, true));
  EXPECT_FALSE(preferences.isFailing());
}

TEST_F(StorageTest, WhatStandsAtATemporaryNameIsClearedAndAFailureSaysWhy) {
  const fs::path elsewhere = folder.path() / "elsewhere";
  writeFileAtomically(elsewhere, "kept");
  // A link and a folder with something in it occupy the two names that are used while writing.
  // Both must be cleared, without touching the file that the link leads to.
  fs::create_symlink(elsewhere, folder.path() / ".preferences.json.tmp");
  fs::create_directories(folder.path() / ".preferences.json.backup.tmp" / "inside");
  {
    Preferences preferences(runtime, file);
    preferences.save("coins", 1);
    runtime.runFrame();
    EXPECT_FALSE(preferences.isFailing());
  }
  EXPECT_EQ(readFile(elsewhere), "kept") << "the link was taken away, not followed";
  EXPECT_EQ((*Json::parse(readFile(file).value_or("")))["coins"], 1);
  EXPECT_EQ(readFile(file.string() + ".backup"), readFile(file));

  // The copy's own name is not a temporary one, and what stands there is left alone.
  const fs::path copy = file.string() + ".backup";
  fs::remove(copy);
  fs::create_directory(copy);
  testing::internal::CaptureStderr();
  // Opening an existing record tries to make its copy. When that fails it is only reported, and
  // the store goes on working.
  Preferences preferences(runtime, file);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            fmt::format("Could not keep the copy {}: Is a directory.\n", copy.string()));
  fs::remove(file);
  fs::create_directory(file);
  preferences.save("coins", 2);
  testing::internal::CaptureStderr();
  runtime.runFrame();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            fmt::format("Could not save {}: Is a directory; trying again.\n", file.string()));
  // With the folder out of the way, the store can write the waiting change as it is destroyed.
  fs::remove(file);
}

TEST_F(StorageTest, AWriteOffTheFrameLandsWholeAndAFlushWaitsForIt) {
  // A file that is absent reads as an empty object, so the result is null instead of a failure to
  // parse.
  const auto stored = [&] { return (*Json::parse(readFile(file).value_or("{}")))["coins"]; };
  Preferences preferences(runtime, file);
  preferences.writeInBackground();
  std::vector<bool> told;
  const Subscription listening =
      preferences.savingWorks.listen([&](bool works) { told.push_back(works); });
  preferences.save("coins", 1);
  runtime.runFrame();
  // The frame has just started a write with the value 1. flush() waits for it and then also writes
  // this newer value.
  preferences.save("coins", 2);
  EXPECT_TRUE(preferences.flush());
  EXPECT_EQ(stored(), 2) << "what changed while the write was under way";

  // A write that fails off the frame is reported and tried again as one in the frame is.
  fs::remove(file);
  fs::create_directory(file);
  preferences.save("coins", 3);
  runtime.runFrame();
  // The failure happened away from the frame, and the flush is where its result comes in. Only
  // then does the store count as failing.
  EXPECT_FALSE(preferences.flush());
  EXPECT_TRUE(preferences.isFailing());
  EXPECT_THAT(told, ElementsAre(false));
  fs::remove(file);
  clock.advance(1000);
  runtime.runFrame();
  EXPECT_TRUE(preferences.flush());
  EXPECT_EQ(stored(), 3);
  EXPECT_THAT(told, ElementsAre(false, true));

  // Held writes stay in memory, off the frame too, until the end of the run writes them.
  preferences.holdWrites(true);
  preferences.save("coins", 4);
  // The second goes by so that the wait between two attempts cannot be what keeps the file
  // unchanged; the hold is.
  clock.advance(1000);
  runtime.runFrame();
  EXPECT_FALSE(preferences.write());
  EXPECT_EQ(stored(), 3);
  // A flush counts as the end of the run and writes in spite of the hold, whereas write() above
  // does not.
  EXPECT_TRUE(preferences.flush());
  EXPECT_EQ(stored(), 4);
}

TEST_F(StorageTest, AStopBeforeTheCopyIsWrittenBackLosesNothing) {
  // A damaged record keeps its place beside its second name until the copy is written over it: a
  // kill in between leaves both, and the next start repairs it again.
  writeFileAtomically(file, R"({"coins":3472})");
  { const Preferences first(runtime, file); }
  writeFileAtomically(file, "{\"coi");
  // Recreates what a kill leaves behind: the damaged content under both names at once.
  ASSERT_TRUE(addFileName(file, file.string() + ".unreadable-1"));
  {
    Preferences restored(runtime, file);
    EXPECT_EQ(restored.recovery(), Recovery::fromCopy);
    EXPECT_EQ(restored.get("coins"), 3472);
    restored.save("sound", true);
  }
  EXPECT_EQ(readFile(file.string() + ".backup"), R"({"coins":3472,"sound":true})");
  // The number 1 was taken by the interrupted attempt, so the second repair uses 2.
  EXPECT_EQ(readFile(file.string() + ".unreadable-2"), "{\"coi");
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewContent) {
  // One letter repeated, chosen by the version: a file made of two versions would not match. The
  // length gives the kill a fair chance to fall into a write.
  const auto textOf = [](int version) { return std::string(200000, 'a' + version % 26); };
  for (int round = 0; round < 12; ++round) {
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this branch. It ends by the kill or by _exit, so it cannot run the
    // rest of the tests a second time.
    if (child == 0) {
      Preferences preferences(runtime, file);
      for (int version = 0;; ++version) {
        preferences.save("version", version);
        preferences.save("text", textOf(version));
        // Number and text were saved before the same frame, so they must reach the file together.
        runtime.runFrame();
        if (version == 0 && ::write(progress[1], "!", 1) != 1) ::_exit(1);
      }
    }
    ::close(progress[1]);
    char saved = 0;
    // Waits until the first version is on the disk. The parent has closed its own writing end, so
    // a child that dies early gives 0 here instead of an endless wait.
    EXPECT_EQ(::read(progress[0], &saved, 1), 1);
    ::close(progress[0]);
    // Reading while the child writes both checks the file and moves the kill to another moment.
    for (int look = 0; look < round; ++look) EXPECT_TRUE(Json::parse(readFile(file).value_or("")));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // The child has been waited for, so nobody writes any more and what is read here is final.
    const Preferences survivor(runtime, file);
    // A plain comparison keeps 200,000 letters out of the message if it fails.
    EXPECT_TRUE(survivor.get("text") == textOf(survivor.get("version").asInt()));
  }
}

TEST_F(StorageTest, ADataFolderServesOneUserAtATime) {
  const fs::path path = folder.path() / "player";
  std::optional<DataFolder> first(path);
  // The braces are needed: with parentheses this statement would declare a new variable called
  // path.
  EXPECT_THROW(DataFolder{path}, DataFolderError);
  first.reset();
  EXPECT_NO_THROW(DataFolder{path});
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
  // The lock is a file, so no folder can be made below it, and that is reported as the same kind
  // of error.
  EXPECT_THROW(DataFolder{path / "lock" / "below a file"}, DataFolderError);

  // Deleting the lock file leaves the folder held, and a link at its name is not followed.
  const DataFolder held(path);
  fs::remove(path / "lock");
  EXPECT_THROW(DataFolder{path}, DataFolderError);
  const fs::path other = folder.path() / "other";
  fs::create_directory(other);
  fs::create_symlink(folder.path() / "elsewhere", other / "lock");
  EXPECT_THROW(DataFolder{other}, DataFolderError);
  // The link pointed to nothing. Following it would have created this file.
  EXPECT_FALSE(fs::exists(folder.path() / "elsewhere"));
}

TEST_F(StorageTest, AFolderDeletedOrReplacedUnderARunGetsNoneOfItsRecord) {
  const fs::path path = folder.path() / "data";
  const fs::path record = path / "preferences.json";
  fs::create_directory(path);
  Preferences preferences(runtime, record);
  preferences.save("coins", 5);
  runtime.runFrame();
  ASSERT_TRUE(preferences.flush());

  // Deleted: the end of the run cannot say that all is kept.
  fs::remove_all(path);
  // The change was stored before, but the folder is gone, and a flush that returned true would
  // claim more than the disk holds.
  EXPECT_FALSE(preferences.flush());
  // Made again by a second window: its record is left as that one wrote it.
  fs::create_directory(path);
  // The new folder has the same path, so the store cannot go by the path alone to tell that it is
  // not the one it opened.
  writeFileAtomically(record, R"({"coins":9})");
  preferences.save("coins", 6);
  runtime.runFrame();
  // Long enough for another attempt, which must not write into the new folder either.
  clock.advance(10'000);
  runtime.runFrame();
  EXPECT_FALSE(preferences.flush());
  EXPECT_EQ(readFile(record), R"({"coins":9})");
}

TEST_F(StorageTest, AProgramStartedWithoutAnErrorStreamWritesItsLinesIntoNoFile) {
  const fs::path path = folder.path() / "data";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(STDERR_FILENO);
    // A newly opened file gets the lowest free number. This has to come before the folder is
    // opened, or the lock file would become the error stream.
    keepStandardStreamsOpen();
    // The lock file would otherwise take the error stream's number, and the line below with it.
    const DataFolder held(path);
    logLine("A line for the error stream.\n");
    // The lock file must be there and still be empty; an error while asking for its size counts as
    // a failure too.
    std::error_code error;
    ::_exit(fs::file_size(path / "lock", error) == 0 && !error ? 0 : 1);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(StorageTest, AWriteWithoutAThreadOfItsOwnIsMadeAndToldAsItWent) {
  // Only a user other than root can be refused a thread; the child becomes one, in a folder that
  // it may write to.
  fs::permissions(folder.path(), fs::perms::all);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit none{};
    // The limit of zero does not bind root, so a child that runs as root changes its user as well.
    // Code 3 tells a failed preparation from a failed test.
    if (::setrlimit(RLIMIT_NPROC, &none) != 0 || (::getuid() == 0 && ::setuid(65534) != 0)) {
      ::_exit(3);
    }
    RecordWriter writer;
    writer.writeInBackground();
    try {
      // An exception is swallowed here because the verdict comes from wait() and from the file
      // itself.
      writer.start({.file = file, .text = "{}"});
    } catch (...) {
    }
    const auto outcome = writer.wait();
    const bool landed = readFile(file) == "{}";
    ::_exit(outcome && outcome->written() && landed ? 0 : 1);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the child could not give up its threads";
}

TEST_F(StorageTest, NoNameLeadsOutOfTheDocumentsFolder) {
  // The explicit length keeps the zero byte inside the name, where a plain literal would end at
  // "a". The 300 letters are longer than common file systems allow for one name.
  const std::string refused[] = {
      "",     "..",   "../lock", "a/../../lock",         "/etc/passwd",
      "a//b", "a\\b", "a/",      std::string("a\0b", 3), std::string(300, 'a')};
  for (const std::string& name : refused) {
    // Four calls share the check: a single one that succeeds for a refused name fails it.
    EXPECT_FALSE(documents.exists(name) || documents.read(name) || documents.write(name, "x") ||
                 documents.remove(name))
        << name;
  }
  // The folder in the name is made on the way, and both the name and the zero byte in the content
  // come back unchanged.
  EXPECT_TRUE(documents.write("drawing_data/画.zip", std::string("\0\1", 2)));
  EXPECT_EQ(documents.read("drawing_data/画.zip"), std::string("\0\1", 2));
  EXPECT_THAT(documents.list("drawing_data"), ElementsAre("画.zip"));
  EXPECT_TRUE(documents.remove("drawing_data/画.zip"));
  EXPECT_FALSE(documents.exists("drawing_data/画.zip"));
}

TEST_F(StorageTest, AnArchiveIsUnpackedWholeOrNotAtAll) {
  // The first entry is harmless, but the second leads out of the folder, so neither is unpacked
  // and the list below shows the archive alone.
  writeArchive({{"turn.txt", "[1]"}, {"../escape.txt", "x"}});
  EXPECT_FALSE(unzip(documents, "a.zip"));
  EXPECT_FALSE(unzip(documents, "missing.zip"));
  EXPECT_THAT(documents.list(), ElementsAre("a.zip"));
  EXPECT_FALSE(fs::exists(folder.path() / "escape.txt"));

  writeArchive({{"turn.txt", std::string(600, 'x')}, {"more/turn.txt", std::string(600, 'y')}});
  EXPECT_TRUE(unzip(documents, "a.zip"));
  EXPECT_EQ(documents.read("more/turn.txt"), std::string(600, 'y'));

  const std::string archive = documents.read("a.zip").value();
  // The limit counts the unpacked bytes of both entries, 600 + 600, and includes the limit itself:
  // 1200 passes and 1199 does not.
  EXPECT_TRUE(readZip(archive, 1200));
  EXPECT_FALSE(readZip(archive, 1199));
  // A zip file keeps its directory at the end, so half an archive has lost it.
  EXPECT_FALSE(readZip(archive.substr(0, archive.size() / 2)));
}

TEST(Digest, HmacMd5MatchesThePublishedValues) {
  // The digest is compared as 32 lower-case hexadecimal digits, two for each of its 16 bytes, so a
  // change of letter case fails here as well.
  EXPECT_EQ(hmacMd5("Jefe", "what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
  EXPECT_EQ(hmacMd5({}, {}), "74e6f7298a9c2d168935f58c001bad88");
}

}  // namespace
}  // namespace quibbel
