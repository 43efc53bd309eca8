/*
 * Plays turn-based games between two accounts: matching, drawing, guessing, resigning, and what a
 * player who was away is told on return. A test finds a game, takes its id, and passes that id to
 * the requests that open it, submit a turn or remove it. A turn has a fixed order, in which the
 * word is read from the opened game, chosen, drawn and submitted. News of a game goes out as a
 * "tg" push to a connected player and otherwise waits for the next fetch of details.
 */
#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

class Duelling : public ServerTest {
 protected:
  // A friendUid of false asks for any opponent; a uid asks for that friend.
  static Json find(Player& player, const Json& friendUid = false, int version = 5000) {
    const Json options = Json::object({{"friendUid", friendUid}, {"VCode", version}});
    return player.request("roomHandler.findTurnBasedPlayer", Json::object({{"options", options}}));
  }
  static Json open(Player& player, const Json& id) {
    return player.request("gameHandler.jumpToTurnBasedGame", Json::object({{"game_id", id}}));
  }
  // The body is taken by value, so the mark added here does not change the caller's object.
  static Json play(Player& player, const std::string& route, Json body = {}) {
    return player.request("gameHandler." + route, body.set("turnBased", true));
  }
  static Json games(Player& player) {
    return player.keyed("dataBaseHandler.fetchDetailsNeedAtStart",
                        Json::object({{"vcode", 5000}}))["turnGames"];
  }
  /// Draws and sends the hard word, and answers it.
  static Json drawTurn(Player& player, const Json& id) {
    // The word has to come from the opened game, because one that was not offered is refused.
    Json word = open(player, id)["tw"];
    play(player, "selectGuessWord", Json::object({{"dw", word}}));
    play(player, "draw", Json::object({{"b", true}, {"x", 1}, {"y", 2}}));
    play(player, "submitGame", Json::object({{"game_id", id}}));
    return word;
  }
  // Writes both accounts directly, without requests or pushes. It replaces each list of friends,
  // so a second call for the same player drops the earlier friend.
  void befriend(Player& a, Player& b) {
    server().editAccount(a.uid, [&](Account& account) { account.friends = {b.uid}; });
    server().editAccount(b.uid, [&](Account& account) { account.friends = {a.uid}; });
  }
};

TEST_F(Duelling, MatchingNamesItsErrorsAndMakesNoGameTwice) {
  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
  // The two are not friends yet, so asking for Bob by uid finds nobody.
  EXPECT_EQ(find(ann, bob.uid)["msg"], "no player matched");
  befriend(ann, bob);
  games(bob);
  EXPECT_EQ(find(ann, bob.uid, 4000)["msg"], "notQbl1Player");

  const Json game = find(ann, bob.uid);
  EXPECT_EQ(game["nametoview"], "Bob");
  // Bob asking for Ann is given the game that Ann has already made with him.
  EXPECT_EQ(find(bob, ann.uid)["game_id"], game["game_id"]);
  // A game still waiting for an opponent is handed out again instead of a new one being made.
  EXPECT_EQ(find(ann)["game_id"], find(ann)["game_id"]);
  // One game with Bob and one that waits for anybody.
  EXPECT_EQ(games(ann).size(), 2);
}

TEST_F(Duelling, OnlyThePlayerWhoseMoveItIsCanMakeItAndIsPaidOnce) {
  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
  Player& eve = addPlayer("Eve");
  const Json id = find(ann)["game_id"];
  open(ann, id);
  EXPECT_TRUE(play(ann, "selectGuessWord", Json::object({{"dw", "unoffered"}}))["error"]);
  const Json solve = Json::object({{"t", drawTurn(ann, id)}});
  // Bob names no opponent and is given the game that Ann has opened and drawn in.
  ASSERT_EQ(find(bob)["game_id"], id);

  EXPECT_TRUE(open(eve, id)["error"]);
  EXPECT_TRUE(
      eve.keyed("dataBaseHandler.removeThisGameRecord", Json::object({{"game_id", id}}))["error"]);
  // Ann knows the word, but the guess is not hers to make.
  EXPECT_TRUE(play(ann, "patternGuessCheck", solve)["error"]);

  const int coins = accountOf(bob).coins;
  EXPECT_TRUE(open(bob, id)["guess"]);
  EXPECT_FALSE(play(bob, "patternGuessCheck", Json::object({{"t", "wrong"}}))["guessed"]);
  const Json result = play(bob, "patternGuessCheck", solve);
  // A repeated answer gets the same reply, and the coins below rise by a single reward.
  EXPECT_EQ(play(bob, "patternGuessCheck", solve), result);
  EXPECT_EQ(accountOf(bob).coins, coins + result["rewardCoin"].asInt());
  const Json claim = Json::object({{"powerUps", 1}});
  // The solved drawing allows one claim of one power-up, and the same claim made again is refused.
  EXPECT_EQ(bob.keyed("dataBaseHandler.updatePowerUps", claim)["powerUps"], Account().powerUps + 1);
  EXPECT_TRUE(bob.keyed("dataBaseHandler.updatePowerUps", claim)["error"]);

  drawTurn(bob, id);
  // The turn was already submitted in drawTurn, and sending it again still counts as one drawing.
  EXPECT_EQ(play(bob, "submitGame", Json::object({{"game_id", id}}))["turnDrawCount"], 1);
  EXPECT_EQ(open(ann, id)["myDrawingGuessed"], "guessed");
  EXPECT_TRUE(open(ann, id)["guess"]);
  // The two started with equal coins, so Ann was paid as much for her drawing as Bob for guessing
  // it.
  EXPECT_EQ(accountOf(ann).coins, accountOf(bob).coins);
}

TEST_F(Duelling, AGuestWhoSignsUpKeepsTheirGames) {
  Player& guest = addPlayer();
  const Json id = find(guest)["game_id"];
  const Json account = guest.keyed(
      "dataBaseHandler.sinUpChineseQbl1",
      Json::object({{"username", "Ann"}, {"password", std::string(32, 'a')}, {"email", "a@b.c"}}));
  // Signing up gave a new uid. The connection moves to that account, and the game begun as a guest
  // must open there.
  guest.request("entryHandler.updateUID", Json::object({{"newUID", account["uid"]}}));
  EXPECT_TRUE(open(guest, id)["draw"]);
}

TEST_F(Duelling, APracticePlayerTakesWhatNobodyElseDoesEvenAfterARestart) {
  Player& ann = addPlayer("Ann");
  const Json id = find(ann)["game_id"];
  drawTurn(ann, id);
  // Removed so that the wait below can only be met by news sent after the restart.
  ann.take("tg");
  restart();
  ann.connect(server());

  const Json game = await(ann, "tg", 15)["msg"];
  EXPECT_TRUE(game["player2"].asString().starts_with("U"));
  const std::string link = game["turn_details"].at(1)["dlink"].asString();
  // The link is cut down to its path for this server. "PK" is how a ZIP archive begins.
  EXPECT_TRUE(server().get(link.substr(link.find("/drawings/"))).body.starts_with("PK"));
  // A path that climbs out of the drawings folder must not reach the database.
  EXPECT_EQ(server().get("/drawings/../quibbel.sqlite").status, 404);
}

TEST_F(Duelling, AResignationIsReportedOnce) {
  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
  befriend(ann, bob);
  // Each call first finds the friend's game. As the last one was resigned, the second call gets a
  // new one.
  const auto resign = [&] {
    const Json game = Json::object({{"game_id", find(ann, bob.uid)["game_id"]}});
    EXPECT_TRUE(ann.keyed("dataBaseHandler.removeThisGameRecord", game)["gameRemoved"]);
  };
  resign();
  EXPECT_TRUE(bob.take("tg").back()["msg"]["resigned"]);
  // Bob was connected and heard of it by push, so nothing is left to fetch.
  EXPECT_TRUE(games(bob).empty());

  bob.disconnect();
  resign();
  bob.connect(server());
  EXPECT_TRUE(games(bob).at(0)["resigned"]);
  // The first fetch told him, and the second has nothing more.
  EXPECT_TRUE(games(bob).empty());
}

TEST_F(Duelling, AFriendWhoMakesAndResignsGamesIsPacedAndLeavesAFewResignations) {
  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
  Player& cyd = addPlayer("Cyd");
  befriend(ann, bob);
  server().editAccount(cyd.uid, [&](Account& account) { account.friends = {bob.uid}; });
  // Bob's list is written again with both uids, because befriend left only Ann in it.
  server().editAccount(bob.uid, [&](Account& account) { account.friends = {ann.uid, cyd.uid}; });
  const auto makeAndResign = [&](Player& player) {
    const Json game = find(player, bob.uid);
    // A match refused for its pace has no game_id and counts as not resigned.
    if (!game.has("game_id")) return false;
    const Json id = Json::object({{"game_id", game["game_id"]}});
    return player.keyed("dataBaseHandler.removeThisGameRecord", id)["gameRemoved"].isTrue();
  };

  int resigned = 0;
  for (int i = 0; i < 100; ++i) {
    resigned += makeAndResign(ann) ? 1 : 0;
    // A hundred tries at 0.2 seconds take 20 seconds, which gives the 20 in the limit below.
    wait(0.2);
  }
  EXPECT_LT(resigned, 50);
  // A match past the pace is refused in the form that the route's clients read as no match.
  EXPECT_TRUE(find(ann, bob.uid)["err"].isTrue());
  // The burst of 40, and then 2 a second: a game that is matched again reaches Bob too.
  EXPECT_LE(bob.take("tg").size(), 40 + 2 * 20);

  // Lets the pace recover, so that the matches made one second apart below all succeed.
  wait(60);
  bob.disconnect();
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(makeAndResign(ann));
    wait(1);
  }
  EXPECT_TRUE(makeAndResign(cyd));
  bob.connect(server());
  const Json news = games(bob);
  // Of Ann's ten resignations three are kept, and Cyd's one is kept beside them: 3 + 1 = 4.
  EXPECT_EQ(news.size(), 4);
  for (const Json& game : news.items()) EXPECT_TRUE(game["resigned"]);
}

TEST_F(Duelling, ResignationsThatAnEarlierVersionPiledUpReachTheirPlayerAsAFew) {
  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
  Player& cyd = addPlayer("Cyd");
  befriend(ann, bob);
  bob.disconnect();
  // An earlier version kept every resignation, however many one opponent made.
  for (int i = 0; i < 500; ++i) {
    // Cyd resigns g7, g57 and so on up to g457, ten in all, and Ann the other 490. Cyd's latest
    // three are therefore g357, g407 and g457.
    const Player& resigner = i % 50 == 7 ? cyd : ann;
    // lastModified is 0 in every record, so it cannot tell which ones are the latest.
    const Json record = Json::object({{"id", fmt::format("g{}", i)},
                                      {"player1", resigner.uid},
                                      {"player2", bob.uid},
                                      {"round", i},
                                      {"lastModified", 0}});
    server().context().database.execute("INSERT INTO untold_resignations VALUES (?, ?)",
                                        {bob.uid, record});
  }
  bob.connect(server());
  const Json news = games(bob);
  std::vector<std::string> told;
  for (const Json& game : news.items()) {
    EXPECT_TRUE(game["resigned"]);
    told.push_back(game["game_id"].asString());
  }
  // The latest three of each, oldest first.
  EXPECT_THAT(told, testing::ElementsAre("g357", "g407", "g457", "g497", "g498", "g499"));
  // The resignations that were left out are gone too and do not turn up in a later fetch.
  EXPECT_TRUE(games(bob).empty());
}

}  // namespace
}  // namespace quibbel::server::test
