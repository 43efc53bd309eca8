/*
 * Checks the profile store: how it loads, repairs, merges and saves the record kept in the
 * preferences under "new_ProfileData". Most tests change the profile through its setters and
 * compare the getters with `stored()`, the record as the preferences hold it. The tests named
 * `ProfileOnDisk` instead open a real folder again with a fresh `Saver`, so they see only what
 * reached the file. One of them kills a saving process to show that an interrupted save loses
 * nothing already reported as saved.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include <fmt/format.h>

#include "engine/base/json_parser.h"
#include "engine/io/data_folder.h"
#include "engine/io/documents.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "tests/data/client.h"
#include "tests/support/thread_time.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;

// In milliseconds, the unit in which the virtual clock is advanced.
constexpr double kDay = 86'400'000;

class ProfileTest : public DataTest {
 protected:
  const Json& stored() { return engine.preferences().get("new_ProfileData"); }
  /// The store of a later start, which finds `record`.
  ProfileManager& startWith(const Json& record) {
    engine.preferences().save("new_ProfileData", record);
    // The new manager is not initialized here. Callers do that themselves, since one test needs a
    // change made before loading.
    config.class_.PROFILE_MANAGER.set(std::make_shared<ProfileManager>(config));
    return profile();
  }
};

TEST_F(ProfileTest, LoadingFillsMissingFieldsAndKeepsUnknownOnes) {
  startWith(json(R"({"userID":"P7","audio":false,"future":[1],"christmasDetails":{"x":3}})"))
      .initialize();
  EXPECT_EQ(profile().getUserID(), "P7");
  EXPECT_FALSE(profile().getAudio());
  EXPECT_EQ(stored()["future"], json("[1]"));
  // A partly filled object is kept as it is. Defaults go in only where the whole field is absent,
  // as with `halloweenDetails`.
  EXPECT_EQ(stored()["christmasDetails"], json(R"({"x":3})"));
  EXPECT_EQ(stored()["halloweenDetails"], json(R"({"hallowLevel":1,"hallowNoOfGames":0})"));
  EXPECT_THAT(engine.documents().list(), ElementsAre("drawing_data"));
}

TEST_F(ProfileTest, AChangeBeforeLoadingKeepsTheStoredAccount) {
  // There is no `initialize()` on purpose: a setter called this early must not write a default
  // record over the stored account.
  startWith(json(R"({"userID":"P7"})")).setNotificationToken("token");
  EXPECT_EQ(stored()["userID"], "P7");
  EXPECT_EQ(stored()["notificationToken"], "token");
}

TEST_F(ProfileTest, LoadingAgainDropsUnsavedChangesButNotTheValuesOfTheRun) {
  // The warning is held in memory until something saves it, so loading again resets it to 0. The
  // muted ids belong to the run and are not read from the record.
  profile().setisWarned(1);
  profile().setMutedUids({"P2"});
  profile().initialize();
  EXPECT_EQ(profile().getisWarned(), 0);
  EXPECT_THAT(profile().getMutedUids(), ElementsAre("P2"));
}

TEST_F(ProfileTest, ARecordOfWronglyTypedFieldsReadsAsDefaultsAndTakesChanges) {
  const Json defaults = stored();
  for (const Json& junk : json(R"(["junk", 1e300, -1e300, true, [[],7], {"a":[null]}])").items()) {
    Json record;
    // The field names come from the default record, so a new field is covered without a change
    // here. The two huge numbers do not fit an integer and have to be caught before any
    // conversion.
    for (const auto& member : defaults.members()) record.set(member.first, junk);
    startWith(record).initialize();
    profile().setNoOfGameDays();
    profile().setDay(3);
    profile().setChatCountForMain(true);
    // Writing back what was just read puts both the reader and the writer through the junk.
    profile().setMsgTable(profile().getMsgTable());
    profile().setTurnGames(profile().getTurnGames());
    profile().setCoinsCount(5);
    EXPECT_EQ(profile().getCoinsCount(), 5) << junk;
    EXPECT_EQ(profile().getLevel(), 1) << junk;
    EXPECT_TRUE(profile().getfriends().friends.empty()) << junk;
  }
}

TEST_F(ProfileTest, BadValuesDoNotEraseGoodOnes) {
  profile().setprofiledata(json(R"({"avatar":"[\"a1\"]","life":"{\"powerUps\":4}"})"));
  // A number in text form is accepted and stored as the number 120, unlike the "lots" below.
  profile().setCoinsCount("120");
  profile().setstats(json(R"({"gamesCount":3})"));
  const Json before = stored();
  for (const Json& bad : {Json(), Json("lots"), Json(false)}) {
    profile().setCoinsCount(bad);
    profile().setPowerUps(bad);
    profile().setavatar(bad);
    profile().setLifeCount(bad);
    profile().setstats(bad);
    profile().setprofiledata(bad);
  }
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(stored()["profile_details"]["coins"], 120);
}

TEST_F(ProfileTest, AProfileWithGapsKeepsWhatItsOwnAccountHad) {
  profile().setprofiledata(json(R"({"coins":120,"level":3,"title":"[\"t1\"]",
      "life":"{\"powerUps\":4,\"dailyReward\":60}"})"));
  const auto due = profile().getLifeTimer();
  // The coins and the life text are unreadable and the title is absent, so all three keep their
  // earlier values, while the valid level replaces 3 with 4.
  profile().setprofiledata(json(R"({"coins":"lots","level":4,"life":"{"})"));
  EXPECT_EQ(profile().getLevel(), 4);
  EXPECT_EQ(profile().getCoinsCount(), 120);
  EXPECT_EQ(profile().getLifeTimer(), due);
  EXPECT_THAT(profile().getTitles(), ElementsAre("t1"));

  // Under another user id nothing is carried over: the stored profile is exactly what this reply
  // holds.
  profile().setUserID("P2");
  profile().setprofiledata(json(R"({"level":1})"));
  EXPECT_EQ(profile().getprofiledata(), json(R"({"level":1})"));
}

TEST_F(ProfileTest, TheDailyWaitBecomesATimeOnceAndOtherKeysSurvive) {
  const auto now = static_cast<std::int64_t>(clock.epochSeconds());
  // The wait is turned into the time at which it ends, with its sign dropped and fractions rounded
  // up: -30 gives now + 30, and 12.2 gives now + 13.
  for (const auto& [wait, seconds] : {std::pair(0.0, 0), {-30, 30}, {12.2, 13}}) {
    profile().setLifeCount(Json::object({{"dailyReward", wait}, {"count", 9}}).dump());
    // Rewrites the life text after the wait has been converted. Converting it a second time would
    // move the due time.
    profile().setPowerUps(2);
    EXPECT_EQ(profile().getLifeTimer(), now + seconds);
  }
  // An unknown frame is ignored, so the current one stays empty.
  profile().setCurrentFrame("xx");
  EXPECT_EQ(profile().getCurrentFrame(), "");
  profile().setCurrentFrame("cf3");
  EXPECT_EQ(profile().getCurrentFrame(), "cf3");
  EXPECT_EQ(profile().getLife()["count"], 9);
  EXPECT_TRUE(profile().getprofiledata()["life"].isString());
}

TEST_F(ProfileTest, StoredGamesAreSortedAndKeepWhatTheServerSent) {
  const Json games = json(R"([
      {"game_id":1,"last_modified":100,"player2":"P2","extra":{"a":1},"turn_details":"[{\"z\":1}]"},
      {"game_id":"b","last_modified":300,"currentAvatar":"a1","newCurrentAvatar":"n2"}])");
  std::vector<TurnGame> list = TurnGame::listFromJson(games);
  list[0].resigned = true;
  profile().setTurnGames(list);
  // The game modified at 300 comes before the one at 100, although the list was passed the other
  // way round. Fields without a member of their own, such as `extra`, are written back unchanged.
  EXPECT_EQ(stored()["turnGames"],
            Json::array({games.at(1), Json(games.at(0)).set("resigned", true)}));
  EXPECT_EQ(profile().getTurnGames()[0].currentAvatar, "n2");
  EXPECT_TRUE(profile().checkFriendInTurnGames("P2"));
  // The second game names no `player2`, and an empty id must not match it.
  EXPECT_FALSE(profile().checkFriendInTurnGames(""));
}

TEST_F(ProfileTest, CountsDaysAndBadges) {
  profile().setDay(20);
  profile().setDay(20);
  profile().setAdsShownCount();
  EXPECT_EQ(stored()["sessionCountToday"], 2);
  // A new day starts the session count again at 1 and clears the count of ads.
  profile().setDay(21);
  EXPECT_EQ(stored()["sessionCountToday"], 1);
  EXPECT_EQ(stored()["rewardAdsShownCount"], 0);

  // The last step crosses the end of the year.
  for (const auto& [days, count] : {std::pair(0, 1), {3, 4}, {300, 304}}) {
    // The count grows by the days that have passed, not by the number of calls: 1, then 1 + 3 = 4,
    // then 4 + 300 = 304.
    clock.advance(days * kDay);
    profile().setNoOfGameDays();
    EXPECT_EQ(profile().getNoOfGameDays(), count);
  }

  profile().addChatCountForMain(2);
  profile().setChatCountForMain(false, 5);
  profile().setChatCountForMain(true, 2);
  EXPECT_EQ(profile().getChatCountForMain(), 1);

  profile().updateTurnBasedDrawingCount();
  profile().updateTurnBasedDrawingCount();
  EXPECT_EQ(profile().getTurnBasedDrawingCount(), 1);
}

TEST_F(ProfileTest, NamesFollowTheKindOfAccount) {
  profile().setUserID("P1");
  EXPECT_EQ(profile().getUserNameToView("P1"), "Guest");
  profile().setUserName("Mia");
  EXPECT_EQ(profile().getUserNameToView("P1"), "Mia");
  // For other players the first letter of the id chooses the name: C gives "user123" and G gives
  // "Guest".
  EXPECT_EQ(profile().getUserNameToView("C2"), "user123");
  EXPECT_EQ(profile().getUserNameToView("G2"), "Guest");
}

TEST_F(ProfileTest, FrequencyRulesPickTheirGames) {
  // Each digit is one games count from 0 to 6. With `freq` 2 and `aftGames` 3, the popup is due at
  // 3 and then every second game, so at 5. No rule, or a `switch` of the number 0, means always,
  // while `false`, a `freq` of 0 or an absent `aftGames` means never.
  const std::pair<const char*, const char*> cases[] = {
      {"null", "1111111"},
      {R"({"switch":1,"freq":2,"aftGames":3})", "0001010"},
      {R"({"switch":0,"freq":1,"aftGames":0})", "1111111"},
      {R"({"switch":false,"freq":1,"aftGames":0})", "0000000"},
      {R"({"switch":true,"freq":0,"aftGames":0})", "0000000"},
      {R"({"switch":true,"freq":1})", "0000000"}};
  for (const auto& [rule, expected] : cases) {
    profile().setEndGamePopupRTRewardAd(json(rule));
    std::string due;
    for (int games = 0; games < 7; ++games) {
      profile().setstats(Json::object({{"gamesCount", games}}));
      due += profile().getEndGamePopupRTRewardAd() ? '1' : '0';
    }
    EXPECT_EQ(due, expected) << rule;
  }
  // The games count is still 6 from the loop, and this rule is already due although its `aftGames`
  // is 7.
  profile().setGameEndCongoRTRewardAd(json(R"({"switch":true,"freq":5,"aftGames":7})"));
  EXPECT_TRUE(profile().getGameEndCongoRTRewardAd());
  EXPECT_FALSE(profile().getTBRateUsPopUp());
}

TEST_F(ProfileTest, AdsStartPastTheThresholdUnlessTheyWereRemoved) {
  profile().setstats(json(R"({"gamesCount":5})"));
  EXPECT_TRUE(profile().getRemoveAdd());
  profile().setstats(json(R"({"gamesCount":6})"));
  EXPECT_FALSE(profile().getRemoveAdd());
  profile().setLifeCount("{}");
  // The games count stays at 6, so from here it is the stored mark alone that turns the ads off.
  profile().setNoAdsInLife();
  EXPECT_TRUE(profile().getRemoveAdd());
}

TEST_F(ProfileTest, AFriendComesToTheFrontOfTheRecentChatsOnce) {
  const struct {
    const char* before;
    const char* uid;
    const char* after;
    bool moved;
  } cases[] = {
      {"[]", "X", R"(["X"])", true},
      {R"(["A","B","X","C","D"])", "X", R"(["X","A","B","C","D"])", true},
      {R"(["X","A"])", "X", R"(["X","A"])", false},
      {R"(["A","X","B","X"])", "X", R"(["X","A","B"])", true},
      {R"(["A",7,{}])", "7", R"(["7","A"])", true},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.before);
    startWith(json(fmt::format(R"({{"recentFriendList":{}}})", example.before))).initialize();
    EXPECT_EQ(profile().moveToFrontOfRecentFriends(example.uid), example.moved);
    // A friend already in front causes no change, so the stored list has to equal the original.
    EXPECT_EQ(stored()["recentFriendList"], json(example.moved ? example.after : example.before));
    EXPECT_EQ(profile().getRecentFriendList(), json(example.after).asStrings());
  }
}

TEST_F(ProfileTest, TheFileHoldsTheRecordAfterABurstOfLines) {
  profile().initialize();
  for (int line = 0; line < 400; ++line) {
    // One conversation runs past the lines that it keeps, among many that start.
    const std::string uid = line % 3 == 0 ? "P1" : fmt::format("P{}", line % 70);
    profile().moveToFrontOfRecentFriends(uid);
    profile().addChatLine(
        {.friendUid = "P0", .msg = fmt::format("line {}", line), .uidOfMsgToDisplay = uid});
    profile().setChatCount(uid, profile().getChatCount(uid) + 1);
    // A frame now and then lets saves happen in the middle of the burst, so later changes must
    // still reach a file that has been written before.
    if (line % 50 == 0) engine.runtime().runFrame();
  }
  engine.runtime().runFrame();
  const auto onDisk = Json::parse(readFile(engine.preferences().file()).value_or(""));
  // An unreadable file parses to nothing, and the test has to stop before the dereference below.
  ASSERT_TRUE(onDisk);
  EXPECT_EQ((*onDisk)["new_ProfileData"], profile().profileTable());
  EXPECT_EQ(profile().getMsgTable().at("P1").size(), kMaxChatLines);
  EXPECT_EQ(profile().getMsgTable().at("P1").back().msg, "line 399");
  EXPECT_EQ(profile().getRecentFriendList().front(), "P1");
  // The ids run from P0 to P69, and P1 is among them, so there are 70 however often each one
  // wrote.
  EXPECT_EQ(profile().getRecentFriendList().size(), 70);
}

/// The least of a client that can save a profile.
struct Saver {
  explicit Saver(const std::filesystem::path& folder)
      : engine({.clock = clock, .dataDir = folder}) {
    profile.initialize();
  }

  // The order matters: each member is built from those above it, and destroyed before them.
  VirtualClock clock;
  Engine engine;
  Settings settings;
  Config config{engine, settings};
  ProfileManager profile{config};
};

/// Saves for ever, and writes a byte to `pipe` after each save.
[[noreturn]] void keepSaving(const std::filesystem::path& folder, int pipe) noexcept {
  // Runs in a forked child. Being `noexcept`, it ends the child on an exception instead of
  // unwinding into the child's copy of the test.
  Saver saver(folder);
  saver.profile.setUserID("P1");
  saver.profile.setsecretKey("key");
  // A message of 20,000 characters makes each save longer, which gives the kill a better chance of
  // landing inside a write.
  saver.profile.setMsgTable({{"P2", {{.msg = std::string(20'000, 'x')}}}});
  do {
    saver.profile.setLocalGamesCount();
    // The byte follows the flush, so every byte the parent reads stands for a finished save.
    saver.engine.preferences().flush();
  } while (write(pipe, "s", 1) == 1);
  // Leaves without the exit handlers and the test teardown, which belong to the parent.
  _exit(1);
}

TEST_F(ProfileTest, StoringAChatLineTakesTimeInProportionToTheConversations) {
  const auto storingALine = [this](int conversations) {
    MsgTable table;
    ChatCount unread;
    for (int number = 0; number < conversations; ++number) {
      // Spreads the ids out of order without repeats, since 7919 shares no factor with 500 or
      // 8000. Doubling keeps them even: with 500 conversations, number 1 gives 7919 % 500 = 419
      // and so P838.
      const std::string uid = fmt::format("P{}", number * 7919 % conversations * 2);
      table[uid].push_back({.friendUid = "P0", .msg = "hi", .uidOfMsgToDisplay = uid});
      unread[uid] = 1;
    }
    profile().setMsgTable(table);
    profile().setChatCount(unread);
    double fastest = INFINITY;
    for (int run = 0; run < 3; ++run) {
      // A new sender, whose conversation falls among the others.
      const std::string uid = fmt::format("P{}", conversations + 2 * run + 1);
      appendChatLine(table, {.friendUid = "P0", .msg = "new", .uidOfMsgToDisplay = uid});
      ++unread[uid];
      const double start = test::threadSeconds();
      profile().setMsgTable(table);
      profile().setChatCount(unread);
      // The fastest of three runs is kept, so a single disturbance does not distort the ratio.
      fastest = std::min(fastest, test::threadSeconds() - start);
    }
    EXPECT_EQ(stored()["msgTable"].size(), table.size());
    return fastest;
  };
  // Sixteen times the conversations, sixteen times the work. Twice that leaves room for the
  // caches; where a store grew with the square of the conversations, it took over four times.
  const double few = storingALine(500);
  EXPECT_LT(storingALine(8'000) / few, 32);
}

TEST(ProfileOnDisk, SurvivesTheDeepestReplyThatCanArrive) {
  const DataFolder scratch;
  const std::filesystem::path folder = scratch.path() / "data";
  // One level is the object around the lists, so the text is exactly `kDeepestJson` deep. Inside
  // the record it lies deeper still, and the saved file must remain readable.
  const std::size_t lists = kDeepestJson - 1;
  const Json stats = json(R"({"odd":)" + std::string(lists, '[') + std::string(lists, ']') + "}");
  {
    // Nothing flushes here. The record has to be on disk when this saver goes out of scope, before
    // the next one opens the folder.
    Saver saver(folder);
    saver.profile.setUserID("P1");
    saver.profile.setstats(stats);
  }
  const Saver saver(folder);
  EXPECT_EQ(saver.profile.getUserID(), "P1");
  EXPECT_EQ(saver.profile.getStats(), stats);
}

TEST(ProfileOnDisk, SurvivesBeingKilledWhileSaving) {
  const DataFolder scratch;
  const std::filesystem::path folder = scratch.path() / "data";
  int saves = 0;
  // The rounds share a folder, so each child continues from what the last one left, and each is
  // killed one save later than the one before.
  for (int round = 1; round <= 8; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) keepSaving(folder, ends[1]);
    // With the parent's writing end closed, a child that dies early makes `read` return 0 instead
    // of waiting for ever.
    close(ends[1]);
    char byte = 0;
    for (int i = 0; i < round; ++i) saves += read(ends[0], &byte, 1);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that nothing writes to the folder while it is
    // opened again.
    waitpid(child, nullptr, 0);
    close(ends[0]);

    const Saver saver(folder);
    EXPECT_EQ(saver.profile.getUserID(), "P1");
    EXPECT_EQ(saver.profile.getsecretKey(), "key");
    // A lower bound, because the child may finish more saves before the kill lands. After three
    // rounds, 1 + 2 + 3 = 6 saves are known to be complete.
    EXPECT_GE(saver.profile.getLocalGamesCount(), saves);
  }
}

}  // namespace
}  // namespace quibbel::test
