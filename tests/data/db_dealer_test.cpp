/*
 * Checks the requests that the database service sends and what it does with each kind of reply. A
 * test calls `database()`, plays the server with `answer()` or `takeCalls()`, and then looks in
 * three places: the profile for what was stored, `replies` for what the caller heard, and
 * `host->events` for what the user interface was asked to do. Time is virtual, so retries and
 * delayed callbacks happen only when a test advances the clock.
 */
#include "net/networker.h"
#include "tests/data/client.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using DealerTest = DataTest;

TEST_F(DealerTest, BodiesCarryTheKeysOfTheirRoute) {
  database().createNewGuestUser({});
  database().loginUsingUsername({.userName = "Mia", .password = "d"}, {});
  database().userReport({.reporter_id = "G1", .reported_id = "P2", .report_msg = true}, {});
  database().searchFriends("Mi", {});
  database().shopPurchase({.type = "colour", .id = 7});
  database().shopPurchase({.type = "timeOut", .value = 5, .coinsToMinus = 700});
  // An unknown purchase type and an empty skin send nothing and never call back, so eight calls
  // give six requests and `replies` stays empty.
  database().shopPurchase({.type = "pony"}, keepReply());
  database().changeSkin("", keepReply());

  const std::pair<std::string, const char*> expected[] = {
      {"createNewGuestUser", R"({"data":{"platform":"android","AppName":"qbl1"}})"},
      {"passwordVerification", R"({"uid":"G1","notToken":"..","platform":"android","sK":"key",
          "userName":"Mia","password":"d","transfereChin":true,"newAppName":"cqbl1"})"},
      {"userReport", R"({"sK":"key","data":{"reporter_id":"G1","reported_id":"P2",
          "custom_text":"reporting about draw  false  reporting about chat  true  HisMsg: "}})"},
      {"searchFriends", R"({"searchText":"Mi","sK":"key","uid":"G1","appName":"qbl1"})"},
      {"updateDrawingToolsByToolsId", R"({"toolId":7,"sK":"key"})"},
      {"updateExtendTime", R"({"extendTime":5,"coinsToMinus":700,"sK":"key"})"}};
  const auto calls = takeCalls();
  // Stops here on a different count, because the loop indexes `expected` by the number of calls.
  ASSERT_EQ(calls.size(), std::size(expected));
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].route, "connector.dataBaseHandler." + expected[i].first);
    // Every body also carries `vcode`, so it is added here once instead of in each expected text.
    // The whole body is compared, so an extra key fails as well.
    EXPECT_EQ(calls[i].body, json(expected[i].second).set("vcode", 5000));
  }
  EXPECT_THAT(replies, IsEmpty());
}

// On these routes a rejected key clears the account, drops the connection, closes the chat and
// restarts, and the caller is never called back. Being in the loading scene does not hold the
// restart back, whereas a plain `goToLoadingScreen()` from there only closes the chat.
TEST_F(DealerTest, ARejectedKeyForgetsTheAccountAndRestartsEvenTheLoadingScene) {
  host->inLoadingScene = true;
  const Callback requests[] = {[&] { database().fetchDetails(keepReply()); },
                               [&] { database().updateCoins({}, keepReply()); },
                               [&] { database().partyMessage(Json::object(), keepReply()); }};
  for (const Callback& request : requests) {
    request();
    answer(R"({"sKMissMatch":true})");
    EXPECT_EQ(profile().getUserID() + profile().getsecretKey(), "");
    EXPECT_FALSE(config.class_.NETWORKER->isConnected());
    EXPECT_THAT(std::exchange(host->events, {}), ElementsAre("close chat", "restart"));
    // The rejection cleared the account and closed the connection, so both are set up again for
    // the next request.
    connect();
  }
  EXPECT_THAT(replies, IsEmpty());

  database().goToLoadingScreen();
  EXPECT_THAT(host->events, ElementsAre("close chat"));
}

TEST_F(DealerTest, ARejectedKeyOnTheUserNameRoutesOnlyForgetsTheAccount) {
  const Callback requests[] = {[&] { database().signUpUsingUsername({}, keepReply()); },
                               [&] { database().loginUsingUsername({}, keepReply()); },
                               [&] { database().forGotPass("email=a@b", keepReply()); }};
  // These routes clear the user name too but leave the connection open, so restoring the three
  // values is enough and `connect()` is not needed.
  for (const Callback& request : requests) {
    profile().setUserName("Mia");
    profile().setUserID("G1");
    profile().setsecretKey("key");
    request();
    answer(R"({"sKMissMatch":true})");
    EXPECT_EQ(profile().getUserName() + profile().getUserID() + profile().getsecretKey(), "");
    EXPECT_TRUE(config.class_.NETWORKER->isConnected());
  }
  EXPECT_THAT(host->events, IsEmpty());
  EXPECT_THAT(replies, IsEmpty());
}

TEST_F(DealerTest, AnAvatarAnswersOnlyOnceItIsWorn) {
  // An explicit error and a reply that merely lacks the confirmation are treated alike: the caller
  // hears nothing.
  for (const char* refusal : {R"({"error":1})", "{}"}) {
    database().changeCurrentavatar("n2", keepReply());
    answer(refusal);
  }
  EXPECT_THAT(replies, IsEmpty());
  database().changeCurrentavatar("n2", keepReply());
  answer(R"({"avatarUpdated":true})");
  EXPECT_THAT(replies, SizeIs(1));
  EXPECT_EQ(profile().getcurrentavatar(), "n2");
}

TEST_F(DealerTest, AGrantIsStoredDecodedAndOnlyThenCountsAsSuccess) {
  database().shopPurchase({.type = "avatar", .id = "n1"}, keepReply());
  answer(R"({"avatars":"[\"a1\",\"n1\"]","coins":"40"})");
  // The avatars arrive as JSON text inside a string and reach the caller as a real array, with
  // `success` added. The coins are handed on as the string "40", yet the profile stores the number
  // 40.
  EXPECT_EQ(replies.at(0), json(R"({"avatars":["a1","n1"],"coins":"40","success":true})"));

  // A reply that cannot be used is handed over exactly as it came, without `success`, and the
  // earlier grant stays in the profile. The middle case has two fields that both fail to parse.
  for (const char* bad : {R"({"error":1})", R"({"avatars":"[","coins":"x"})", R"("NC")"}) {
    database().shopPurchase({.type = "avatar", .id = "n2"}, keepReply());
    answer(bad);
    EXPECT_EQ(replies.back(), json(bad));
  }
  EXPECT_THAT(profile().getavatar(), ElementsAre("a1", "n1"));
  EXPECT_EQ(profile().getCoinsCount(), 40);
}

TEST_F(DealerTest, ARefusalReachesTheCallerAndChangesNothing) {
  profile().setstats(json(R"({"gamesCount":3})"));
  database().updateStats(keepReply());
  answer(R"({"error":"busy"})");
  database().getFreeVip(keepReply());
  answer(R"({"code":500})");
  database().changeSkin("hw1", keepReply());
  answer("{}");
  // The three refusals differ in form, an error text, a code and an empty object, but each caller
  // receives something that `isErrorReply` recognises.
  EXPECT_THAT(replies, AllOf(SizeIs(3), Each(testing::Truly(isErrorReply))));
  EXPECT_EQ(profile().getGamesCount(), 3);
  EXPECT_EQ(profile().getCurrentSkin(), "");
  EXPECT_THAT(host->events, IsEmpty());
}

TEST_F(DealerTest, ASkinAnswersAfterItsNotice) {
  database().changeSkin("hw1", keepReply());
  answer(R"({"suc":true})");
  EXPECT_EQ(profile().getCurrentSkin(), "hw1");
  // `answer()` has already advanced 20 ms since the reply, so this reaches 1970 ms and the next
  // step 2020 ms. The callback has to fall between the two, although the skin is stored at once.
  advance(1950);
  EXPECT_THAT(replies, IsEmpty());
  advance(50);
  EXPECT_THAT(replies, ElementsAre(true));
  EXPECT_THAT(host->events, ElementsAre("Applying Theme...", "notice gone"));
}

TEST_F(DealerTest, APushTokenWaitsUntilTheServerHasIt) {
  config.tokenToAdd = "old";
  database().updateNotificationToken();
  // The token changes while the request with the old one is still unanswered. That answer must not
  // count for the new token, so the second update sends it, and only the third has nothing left to
  // send.
  config.tokenToAdd = "new";
  answer("{}");
  database().updateNotificationToken();
  EXPECT_EQ(answer("{}").body["token"], "new");
  database().updateNotificationToken();
  EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(DealerTest, TheStartFetchRetriesWithItsOptionsAndThenStoresEverything) {
  profile().setResignedGames({{.game_id = "gone", .last_modified = 9, .resigned = true}});
  database().fetchDetails(keepReply(), {.reCreateScrollView = true});
  // A reply with code 500 is followed by a new request at once, which the first `answer()` in the
  // loop picks up.
  answer(R"({"code":500})");
  for (const char* failure : {R"({"error":1})", R"({"profile":"x"})"}) {
    // These failures are retried after about a second: nothing has been sent 940 ms after the
    // reply, and the request is there once the clock passes 1000 ms.
    answer(failure);
    advance(900);
    EXPECT_THAT(takeCalls(), IsEmpty());
    advance(100);
  }

  Json reply = json(R"({"AorB":"B","isPremium":1,"isBanned":1,"stats":{"gamesCount":7},
      "profile":{"nametoview":"Mia","dailyPowerUps":8,"life":"{\"cSkin\":\"hw1\"}"},
      "turnGames":[{"game_id":"g","last_modified":5,"turn_details":[{"dlink":"http://h/a.zip"},{}]}]})");
  Json texts;
  for (int i = 1; i <= 150; ++i) texts.push(std::to_string(i));
  // The chat is JSON text inside an object, so it has to be decoded a second time.
  reply.edit("chat").set("chat", Json::object({{"P2", texts}}).dump());
  answer(reply.dump());

  EXPECT_THAT(replies, SizeIs(1));
  EXPECT_THAT(host->events, ElementsAre("badges", "turn list"));
  // Loads the record again, so the checks below read what was saved and not just what was in
  // memory.
  profile().initialize();
  EXPECT_EQ(profile().getUserName() + profile().getAorB() + profile().getCurrentSkin(), "MiaBhw1");
  EXPECT_TRUE(profile().getIsPremium());
  EXPECT_EQ(profile().getIsBanned(), 1);
  EXPECT_EQ(profile().getDailyPowerUps(), 8);
  const auto lines = profile().getMsgTable().at("P2");
  ASSERT_THAT(lines, SizeIs(100));
  // Of the 150 texts the last 100 are kept, so the first kept line is "51". The unread counts
  // still say 150.
  EXPECT_EQ(lines[0].msg + lines[0].friendUid, "51G1");
  EXPECT_EQ(profile().getChatCount().at("P2"), 150);
  EXPECT_EQ(profile().getChatCountForMain(), 150);
  // The resigned game is not in the reply but stays in the list. It comes first because its
  // `last_modified` of 9 is later than 5.
  EXPECT_EQ(profile().getTurnGames().at(0).game_id, "gone");
  EXPECT_EQ(profile().getTurnGames().at(1).game_id, "g");
  EXPECT_THAT(network->requestedUrls(), ElementsAre("http://h/a.zip"));
}

TEST_F(DealerTest, FriendListsAreStoredOnceAllHaveAnsweredAndAFailedOneIsKept) {
  profile().setfriends({.removed = {{.uid = "old"}}, .blocked = {{.uid = "P4"}}});
  profile().setFriendCount(true);
  database().fetchDetails(keepReply(), {.notify = true});
  answer(R"({"profile":{},"friends":
      {"friends":"[\"P2\"]","pending":"[\"P3\"]","removed":"[]","blocked":"[\"P4\"]"}})");
  const auto calls = takeCalls();
  // The removed list is empty and needs no request, which leaves three. Each asks about one list
  // and sends the others as "[]", and `notify` is passed on with the friends but not with the
  // pending ones.
  ASSERT_THAT(calls, SizeIs(3));
  EXPECT_EQ(calls[0].body["notify"], true);
  EXPECT_EQ(calls[1].body, json(R"({"friends":"[]","pending":"[\"P3\"]","removed":"[]",
      "blocked":"[]","appName":"qbl1","myUid":"G1","notify":false,"vcode":5000})"));

  // The answers come in reverse order, and the callback waits for the last. The blocked list
  // failed and keeps its stored P4, the removed list is emptied, and the entry 7 is dropped
  // because it is not an object.
  answer(calls[2], R"({"error":1})");
  answer(calls[1], R"({"pending":[{"uid":"P3"}]})");
  EXPECT_THAT(replies, IsEmpty());
  answer(calls[0], R"({"friends":[{"uid":"P2","mood":"fine"},7]})");
  const Json lists = json(R"({"friends":[{"uid":"P2","mood":"fine"}],"pending":[{"uid":"P3"}],
      "removed":[],"blocked":[{"uid":"P4"}]})");
  EXPECT_EQ(profile().getfriends().toJson(), lists);
  EXPECT_EQ(replies.at(0)["friends"], lists);
  EXPECT_EQ(profile().getFriendCount(), 1);

  // With four empty lists there is nothing to ask for, so the callback follows this single answer.
  database().fetchDetails(keepReply());
  answer(
      R"({"profile":{},"friends":{"friends":"[]","pending":"[]","removed":"[]","blocked":"[]"}})");
  EXPECT_THAT(replies, SizeIs(2));
  EXPECT_EQ(profile().getfriends().toJson(), FriendLists().toJson());
}

}  // namespace
}  // namespace quibbel::test
