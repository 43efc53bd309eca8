/*
 * Plays whole games through the fixture's players, from joining a room to the final score, and
 * then tests reports and the daily reward. The small helpers at the top send what a client would,
 * and the fixtures build on each other: one chooses whether practice players join, the next seats
 * three people and waits for the first offer of words. Tests then move time forward until a push
 * arrives and check who heard what. Because pushes pile up until taken, many steps clear them
 * first, so that a later check sees only what came after.
 */
#include "server/game/draw_code.h"
#include "server/game/turn.h"
#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

Json stroke(const char* phase, int x, int y = 0) {
  return Json::object({{phase, true}, {"x", x}, {"y", y}});
}

// Sent as a notification, so nothing is answered; what came of it shows in the pushes of the
// others.
void draw(Player& player, const Json& event) { player.notify("gameHandler.draw", event); }

void guess(Player& player, const std::string& text) {
  player.notify("gameHandler.patternGuessCheck", Json::object({{"t", text}}));
}

Json choose(Player& player, const Json& word, const Json& card = 0) {
  return player.request("gameHandler.selectGuessWord", Json::object({{"dw", word}, {"cID", card}}));
}

Json join(Player& player) { return player.request("roomHandler.joinRoom"); }

// One push may carry several codes, as JSON within a string; they are joined in the order in which
// they came.
std::vector<std::string> takeCodes(Player& player) {
  std::vector<std::string> codes;
  for (const Json& push : player.take("d")) {
    for (const std::string& code : push["data"].unwrapped().asStrings()) codes.push_back(code);
  }
  return codes;
}

class RealTime : public ServerTest {
 protected:
  // Set here because the server reads its options when it is first used, and the members of a
  // derived fixture already use it by adding players.
  explicit RealTime(bool practicePlayers = true) { options.practicePlayers = practicePlayers; }

  // Opens a new connection without closing the old one, so a test that wants a clean break
  // disconnects first. The count tells the server how many codes the client already has.
  Json resume(Player& player, int drawCount) {
    player.pushes.clear();
    player.connect(server());
    return player.request("entryHandler.reconnect", Json::object({{"drawCount", drawCount}}));
  }
};

/// Three people in a game, in which Ann has just been offered the first words.
class ThreePeople : public RealTime {
 protected:
  // The order of joining matters: Ann, who is first, is the first to draw, and Bob follows her.
  ThreePeople() : RealTime(false) {
    for (Player* player : {&ann, &bob, &cat}) join(*player);
    offer = await(ann, "w");
  }

  /// Waits for the next turn to start, and answers its word.
  std::string startTurn() {
    // An earlier start may still lie among the pushes, and waiting would return that one at once.
    cat.pushes.clear();
    const Json start = await(cat, "st");
    for (Player* player : {&ann, &bob, &cat}) player->pushes.clear();
    return start["gw"].asString();
  }

  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
  Player& cat = addPlayer("Cat");
  Json offer;
};

TEST(DrawCodes, AreBuiltFromKnownFieldsAlone) {
  // A code has 18 characters: three for the phase, two for "ac", two for "bh", one for "c" and
  // five each for x and y. The first case gives 100, 00, 00, 0, 00120 and -0012. Coordinates too
  // large are held at 9999, and a "c" of two digits gives no code at all.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {R"({"b":true,"x":120,"y":-12,"bh":"D4"})", "1000000000120-0012"},
      {R"({"m":true,"x":1e9,"y":-1e9})", "0100000009999-9999"},
      {R"({"b":true})", "100000000000000000"},
      {R"({"bh":"DE","c":6})", "00000DE60000000000"},
      {R"({"ac":"DB","c":2})", "000DB0020000000000"},
      {R"({"ac":"DF","useFreeExtend":false})", "000DF0000000000000"},
      {R"({"bh":"DC","c":12})", std::nullopt},
      {R"({"bh":"D1x"})", std::nullopt},
      {R"({"submit":true})", std::nullopt}};
  for (const auto& [event, code] : cases) EXPECT_EQ(drawCode(*Json::parse(event)), code) << event;
}

TEST_F(RealTime, EverySketchIsOfAGameWordAndIsFinishedBeforePracticePlayersSolveIt) {
  const Library& library = server().areas().library;
  EXPECT_GE(library.sketchbook.words().size(), 40);
  for (const std::string& word : library.sketchbook.words()) {
    EXPECT_NE(library.words.find(word), nullptr) << word;
    // A bound on length keeps each sketch short enough to be complete while the turn is still
    // open.
    EXPECT_LT(library.sketchbook.codes(word).size(), 450) << word;
  }
}

TEST_F(RealTime, OnePersonPlaysAWholeGameWithPracticePlayers) {
  Player& ann = addPlayer("Ann");
  // 300 is the most that level 1 holds, so whatever the game earns lifts Ann to level 2, as
  // checked at the end.
  server().editAccount(ann.uid, [](Account& account) { account.experience = 300; });
  EXPECT_EQ(join(ann)["users"].size(), 1);
  const Json start = await(ann, "s", 20);
  ASSERT_EQ(start["users"].size(), 4);
  EXPECT_EQ(ann.take("onActorJoin").size(), 3);
  EXPECT_EQ(ann.take("t").back()["t"], 1);
  // The list names Ann alone, though three practice players sit with her.
  EXPECT_EQ(ann.request("gameHandler.gameWorldList")["gameList"], Json::array({"Ann"}));

  await(ann, "st");
  // One stroke: its first point begins it and the other 29 continue it.
  for (int x = 0; x < 30; ++x) draw(ann, stroke(x == 0 ? "b" : "m", x));
  await(ann, "te");
  EXPECT_TRUE(ann.has("g"));
  Json end;
  for (int turn = 2; turn <= 4; ++turn) {
    const std::string word = await(ann, "st")["gw"].asString();
    // By now the sketch must have arrived whole, with the turn still open for Ann's guess to end
    // it.
    wait(39);
    EXPECT_EQ(takeCodes(ann), server().areas().library.sketchbook.codes(word));
    guess(ann, word);
    end = await(ann, "te");
    EXPECT_EQ(end["gameOver"], turn == 4);
  }

  const Json& winner = end["score"].at(0);
  EXPECT_EQ(winner["uid"], ann.uid);
  EXPECT_EQ(winner["curLvl"], 2);
  EXPECT_EQ(resume(ann, 0)["score"], end["score"]);
  // The account is read by a new server, so what follows was stored and not just held in memory.
  restart();
  const Account account = accountOf(ann);
  EXPECT_EQ(account.coins,
            Account().coins + winner["coins"].asInt() + winner["coinReward"].asInt());
  EXPECT_EQ(account.trophies, winner["trophy"].asInt());
  const Statistics& counts = account.statistics;
  // One game won, one turn drawn and three guessed, as Ann drew the first of four turns.
  EXPECT_EQ(std::tuple(counts.games, counts.wins, counts.drawings, counts.guesses),
            std::tuple(1, 1, 1, 3));
}

TEST_F(RealTime, PeopleReplacePracticePlayersUpToSixSeats) {
  Player& first = addPlayer();
  EXPECT_FALSE(first.request("roomHandler.leaveRoom").has("error"));
  join(first);
  wait(8);
  // Joining again answers with the room the player is already in, now filled up by three practice
  // players.
  EXPECT_EQ(join(first)["users"].size(), 4);
  // The first three people each take a practice player's seat, so the number stays at 4. The next
  // two fill seats 5 and 6, and the last finds the room full and starts another.
  for (const int seats : {4, 4, 4, 5, 6, 1}) EXPECT_EQ(join(addPlayer())["users"].size(), seats);
  const Json start = await(first, "s");
  // Every id is a guest's, so no practice player is left when the game starts.
  for (const Json& user : start["users"].items()) EXPECT_EQ(user["uid"].asString()[0], 'G');
}

TEST_F(RealTime, APartyPlaysAloneOrIsDissolved) {
  Rooms& rooms = server().areas().rooms;
  Player& ann = addPlayer("Ann");
  Player& bob = addPlayer("Bob");
  const auto seat = [&] {
    // Called from outside any request, so the test opens the transaction that the change runs in.
    server().context().transact([&] { rooms.seatTogether({ann.uid, bob.uid}, false); });
  };
  seat();
  EXPECT_EQ(await(ann, "tl")["users"].size(), 2);
  bob.disconnect();
  // A party of two cannot go on with one, so the room is gone as soon as Bob hangs up.
  EXPECT_TRUE(ann.has("al"));
  EXPECT_EQ(rooms.roomOf(ann.uid), "");

  int ended = 0;
  rooms.ended.listen([&](const std::string&) { ++ended; });
  bob.connect(server());
  seat();
  // Someone who joins meanwhile is seated elsewhere, not with the party.
  EXPECT_EQ(join(addPlayer())["users"].size(), 1);
  await(ann, "et");
  EXPECT_EQ(ann.take("st").size(), 4);
  EXPECT_EQ(ended, 1);
  // Nobody guessed in this game, so lasting to its end brings Ann no win.
  EXPECT_EQ(accountOf(ann).statistics.wins, 0);
}

TEST_F(RealTime, ComingAndGoingAtAnyMomentBreaksNothingAndLeavesNoRoomBehind) {
  std::vector<Player*> players = {&addPlayer(), &addPlayer(), &addPlayer(), &addPlayer()};
  Rooms& rooms = server().areas().rooms;
  // A fixed seed, so a failure comes back the same way on the next run.
  Random random(7);
  for (int step = 0; step < 800; ++step) {
    Player& player = *random.pick(players);
    const Turn* turn = rooms.turnOf(player.uid);
    // For a disconnected player the number serves as the count of codes it claims to have, often a
    // wrong one. For a seated one, 0 quits, 1 hangs up and the rest draw and guess if a turn is
    // on.
    const int action = random.between(0, 11);
    if (!player.isConnected()) {
      resume(player, action);
    } else if (rooms.roomOf(player.uid).empty()) {
      join(player);
    } else if (action == 0) {
      player.request("gameHandler.forceQuitGame");
    } else if (action == 1) {
      player.disconnect();
    } else if (turn != nullptr) {
      draw(player, stroke("b", step));
      guess(player, turn->word().english);
    }
    wait(3 * random.fraction());
  }
  EXPECT_GT(accountOf(*players[0]).statistics.games, 0);

  for (Player* player : players) player->disconnect();
  // One second longer than a seat is kept, after which no room may be listed.
  wait(options.pace.seatKept + 1);
  EXPECT_TRUE(addPlayer().request("gameHandler.gameWorldList")["gameList"].empty());
}

TEST_F(ThreePeople, OnlyTheDrawerChoosesAndPaysForAnOfferedWord) {
  server().editAccount(ann.uid, [](Account& account) { account.powerUps = 2; });
  EXPECT_TRUE(choose(bob, offer["dw"]).has("error"));
  EXPECT_TRUE(choose(ann, "not offered").has("error"));
  // Two power-ups are at hand, but neither a card of 0 nor the word "free" pays for this word.
  EXPECT_EQ(choose(ann, offer["tw"], 0), "NC");
  EXPECT_EQ(choose(ann, offer["tw"], "free"), "NC");
  // The card of 2 takes both power-ups, which leaves 0, and the choice is then closed, so the next
  // one fails.
  EXPECT_EQ(choose(ann, offer["sw"], 2)["totalPowerUps"], 0);
  EXPECT_TRUE(choose(ann, offer["dw"]).has("error"));
  EXPECT_EQ(offer["sw"], startTurn());
  EXPECT_EQ(accountOf(ann).statistics.swaps, 1);
}

TEST_F(ThreePeople, AChosenWordStartsTheDrawingRightAfterTheReply) {
  // The drawer's client shows the choice once the countdown is down to the word-choice time.
  while (await(ann, "ct")["timer"].asInt() > options.pace.wordChoice) {
  }
  // Half a second off the beat of the countdown, to show that the start does not wait for its next
  // full second.
  wait(0.5);
  for (Player* player : {&ann, &bob, &cat}) player->pushes.clear();
  EXPECT_TRUE(choose(ann, offer["dw"]).has("totalPowerUps"));
  EXPECT_FALSE(ann.has("st"));

  // A single step of the clock brings the start, once to each player, and the countdown is over.
  wait(0.1);
  for (Player* player : {&ann, &bob, &cat}) {
    EXPECT_EQ(player->take("st").size(), 1);
    EXPECT_FALSE(player->has("ct"));
  }
  // The turn counts its seconds from its own start: nothing after 0.9 seconds, and the first count
  // at 1.0.
  wait(0.9);
  EXPECT_FALSE(cat.has("gt"));
  wait(0.1);
  EXPECT_EQ(await(cat, "gt")["gt"], options.pace.turn - 1);
}

TEST_F(ThreePeople, TheDrawerDrawsForTheOthersAndTheFirstRightGuessScores) {
  const std::string word = startTurn();
  draw(ann, stroke("b", 1));
  // Neither Bob's stroke nor the drawer's guess of her own word has any effect, so Ann hears
  // nothing and Cat gets one code.
  draw(bob, stroke("b", 2));
  guess(ann, word);
  EXPECT_TRUE(ann.pushes.empty());
  EXPECT_EQ(takeCodes(cat), std::vector{*drawCode(stroke("b", 1))});

  guess(cat, "不对");
  EXPECT_EQ(await(bob, "g"),
            Json::object({{"g", 0}, {"Uid", cat.uid}, {"name", "Cat"}, {"pt", "不对"}}));
  // A translation counts as the word, and the space before it does not matter.
  guess(bob, " " + server().areas().library.words.find(word)->translations[0]);
  guess(cat, word);
  // The wrong guess was taken above, so this one is Bob's own right guess. Cat's came after the
  // turn was won and is not shown.
  EXPECT_EQ(bob.take("g").size(), 1);
  EXPECT_EQ(await(cat, "am")["Gid"], bob.uid);
  const Json scores = await(cat, "te")["score"];
  EXPECT_EQ(scores.at(0)["uid"], bob.uid);
  EXPECT_EQ(scores.at(1)["uid"], ann.uid);
  EXPECT_EQ(scores.at(2)["score"], 0);
  EXPECT_EQ(await(cat, "w")["Uid"], bob.uid);
}

TEST_F(ThreePeople, GuessesReachTheTableAtAPaceThatNoPlayerKeeps) {
  startTurn();
  // All 200 come in one frame and the clock stands still, so just the burst that the pace allows
  // gets through.
  bob.requestMany("gameHandler.patternGuessCheck", Json::object({{"t", "不对"}}), 200);
  const std::size_t shown = cat.take("g").size();
  EXPECT_GE(shown, 20);
  EXPECT_LT(shown, 100);
  EXPECT_EQ(bob.lastReply()["error"], "too many messages");
}

TEST_F(ThreePeople, HintsAndExtensionsArePaidForAndAnnouncedOnlyWhenGranted) {
  const std::string word = startTurn();
  // The same request with either kind of payment, so the two can be compared.
  const auto hint = [&](const char* payment, bool flag) {
    return bob.request("gameHandler.hint", Json::object({{"wordLang", word}, {payment, flag}}));
  };
  // Claims to the table that a hint was used, whether or not one was granted.
  const auto announce = [&] {
    bob.request("gameHandler.patternGuessCheck",
                Json::object({{"t", "x"}, {"hintOrExtend", true}, {"hint", true}}));
  };
  EXPECT_EQ(hint("useHint", true), "NC");
  announce();
  EXPECT_FALSE(cat.has("g"));
  const Json paid = hint("useHint", false);
  // The position in the reply counts from 1, so the letter is found one place earlier in the word.
  EXPECT_EQ(paid["ch"], word.substr(paid["i"].asInt() - 1, 1));
  EXPECT_EQ(paid["totalPowerups"], Account().powerUps - 1);
  announce();
  EXPECT_EQ(await(cat, "g")["hOrNot"], 1);
  // The second hint shows another letter and costs no power-up.
  const Json earned = hint("useTempHints", true);
  EXPECT_NE(earned["i"], paid["i"]);
  EXPECT_EQ(earned["totalPowerups"], paid["totalPowerups"]);
  // The stored position counts from 0, hence one less than the reply gave.
  EXPECT_EQ(resume(bob, 0)["hintPos"]["1"]["positionOfGw"], paid["i"].asInt() - 1);

  draw(cat, Json::object({{"ac", "ET"}, {"useFreeExtend", true}}));
  // The turn grows by one extension in all: Cat's claim to a free one and Bob's second try add
  // nothing. With his hint, Bob has paid two power-ups.
  for (int tries = 0; tries < 2; ++tries) draw(bob, Json::object({{"ac", "ET"}}));
  EXPECT_EQ(await(cat, "gt")["gt"], options.pace.turn + options.pace.extension - 1);
  EXPECT_EQ(accountOf(bob).powerUps, Account().powerUps - 2);
  EXPECT_EQ(accountOf(bob).statistics.hints, 2);
}

TEST_F(ThreePeople, ADrawerWhoMakesNoMarkLosesTheTurn) {
  startTurn();
  EXPECT_EQ(await(bob, "noDrawerTime")["noDrawerTime"], options.pace.idleNotice);
  // No "Gid" means that nobody guessed the word; the turn ended for want of a mark.
  EXPECT_FALSE(await(bob, "am", options.pace.idleNotice + 1).has("Gid"));

  startTurn();
  await(ann, "noDrawerTime");
  // A mark after the notice stops the idle countdown, so this turn runs down to 0.
  draw(bob, stroke("b", 0));
  await(ann, "am");
  EXPECT_FALSE(ann.has("noDrawerTime"));
  EXPECT_EQ(ann.take("gt").back()["gt"], 0);
}

TEST_F(ThreePeople, AResumeBringsWhatTheCanvasLacks) {
  ann.disconnect();
  EXPECT_EQ(resume(ann, 0)["score"].size(), 3);
  // Ann left while choosing, so she is offered the same words again.
  EXPECT_EQ(await(ann, "w", 0), offer);

  const std::string word = startTurn();
  draw(ann, stroke("b", 1));
  bob.disconnect();
  draw(ann, stroke("m", 2));
  // Bob had one code when he left, so he is sent just the second.
  EXPECT_EQ(resume(bob, 1)["drawData"], Json::array({*drawCode(stroke("m", 2))}));
  ann.disconnect();
  EXPECT_EQ(resume(ann, 0)["drawData"].size(), 2);
  // Cat's first connection has not closed, so what it received is wiped and sent again.
  const Json doubtful = resume(cat, 1)["drawData"];
  // The drawing has two codes, but five come, with the wiping DG third, so the two after it draw
  // on an empty canvas.
  EXPECT_EQ(doubtful.at(2), *drawCode(Json::object({{"ac", "DG"}})));
  EXPECT_EQ(doubtful.size(), 5);

  ann.disconnect();
  guess(cat, word);
  startTurn();
  for (const int x : {1, 2, 3}) draw(bob, stroke("m", x));
  // Ann's count of 2 belongs to the turn before, so all three codes of the new one are sent.
  const Json nextTurn = resume(ann, 2);
  EXPECT_EQ(nextTurn["currentDrawer"], bob.uid);
  EXPECT_EQ(nextTurn["drawData"].size(), 3);
}

TEST_F(ThreePeople, TheGameGoesOnWithoutThoseWhoLeaveUntilOneIsLeft) {
  ann.request("gameHandler.forceQuitGame");
  // Ann was about to choose, so the offer passes to Bob at once.
  EXPECT_EQ(await(cat, "onActorLeave", 0)["uid"], ann.uid);
  EXPECT_EQ(cat.take("w").back()["Uid"], bob.uid);
  EXPECT_TRUE(resume(ann, 0)["go"].isTrue());

  startTurn();
  // Bob's mark keeps this turn from ending as an idle one before his seat is given up.
  draw(bob, stroke("b", 0));
  bob.disconnect();
  await(cat, "et");
  EXPECT_EQ(cat.take("te").back()["score"].size(), 1);
  EXPECT_TRUE(resume(bob, 0)["go"].isTrue());
  EXPECT_EQ(accountOf(bob).statistics.games, 0);
}

TEST_F(ThreePeople, ARestartedClientGivesUpItsSeat) {
  bob.disconnect();
  bob.connect(server());
  // The start-up fetch comes from both. It costs Bob his seat, as his new connection has not shown
  // the room, and leaves Cat hers.
  for (Player* player : {&bob, &cat}) player->keyed("dataBaseHandler.fetchDetailsNeedAtStart");
  EXPECT_EQ(ann.take("onActorLeave"), std::vector{Json::object({{"uid", bob.uid}})});
}

TEST_F(ThreePeople, ASeatIsKeptOnlyByTheConnectionsThatShowTheRoom) {
  // Each has a second window, idle at the menu, which has never shown the room.
  Player& bobAtMenu = addDeviceOf(bob);
  Player& catAtMenu = addDeviceOf(cat);
  Rooms& rooms = server().areas().rooms;
  const std::string room = rooms.roomOf(ann.uid);

  // Coming back without a game screen gives the seat up at once.
  cat.disconnect();
  // This connection has entered but names no count of codes below, which is how a client without a
  // game screen comes back.
  cat.connect(server());
  EXPECT_TRUE(cat.request("entryHandler.reconnect")["go"].isTrue());
  EXPECT_EQ(rooms.roomOf(cat.uid), "");
  EXPECT_EQ(await(ann, "onActorLeave", 0)["uid"], cat.uid);

  // Not coming back gives it up once it has been kept long enough. Ann's drawing keeps the game on.
  bob.disconnect();
  await(ann, "st");
  draw(ann, stroke("b", 1));
  // The time until the turn began is allowed for by betweenTurns, so this ends about a second
  // before the seat is given up, and the two seconds below go past it.
  wait(options.pace.seatKept - options.pace.betweenTurns - 1);
  EXPECT_EQ(rooms.roomOf(bob.uid), room);
  EXPECT_FALSE(ann.has("onActorLeave"));
  wait(2);
  EXPECT_EQ(await(ann, "onActorLeave", 0)["uid"], bob.uid);
  EXPECT_TRUE(bobAtMenu.isConnected() && catAtMenu.isConnected());
}

TEST_F(ThreePeople, TheDrawersOtherWindowsSeeTheDrawing) {
  Player& annElsewhere = addDeviceOf(ann);
  startTurn();
  // The second window is not among those that startTurn() clears.
  annElsewhere.pushes.clear();
  draw(ann, stroke("b", 1));
  draw(annElsewhere, stroke("b", 2));
  // Each window is sent the other's stroke and not its own, while Bob gets both.
  EXPECT_EQ(takeCodes(annElsewhere), std::vector{*drawCode(stroke("b", 1))});
  EXPECT_EQ(takeCodes(ann), std::vector{*drawCode(stroke("b", 2))});
  EXPECT_EQ(takeCodes(bob).size(), 2);
}

TEST_F(ThreePeople, AStrokeDrawnOnTwoWindowsAtOnceReachesTheOthersWhole) {
  Player& annElsewhere = addDeviceOf(ann);
  startTurn();
  draw(ann, stroke("b", 1));
  draw(annElsewhere, stroke("b", 100));
  // Ann's first window has been overtaken, so its points would join the other's stroke.
  draw(ann, stroke("m", 2));
  draw(annElsewhere, stroke("m", 101));
  draw(ann, stroke("e", 3));
  draw(annElsewhere, stroke("e", 102));
  std::vector<std::string> whole;
  // Ann's first point had gone out before she was overtaken, so it stays; her later two are
  // dropped.
  for (const Json& event : {stroke("b", 1), stroke("b", 100), stroke("m", 101), stroke("e", 102)}) {
    whole.push_back(*drawCode(event));
  }
  EXPECT_EQ(takeCodes(bob), whole);

  // Once the window that drew last has gone, the stroke may go on from another.
  annElsewhere.disconnect();
  // It continues without a new beginning, since no other window holds the stroke now.
  draw(ann, stroke("m", 4));
  EXPECT_EQ(takeCodes(bob), std::vector{*drawCode(stroke("m", 4))});
}

TEST_F(ThreePeople, ThreeReportersBringAWarning) {
  const auto report = [&](Player& player) {
    // The quote and the comment mark would end a string in SQL, so the text must be stored as
    // plain data.
    const Json data = Json::object({{"reported_id", ann.uid}, {"custom_text", "'); --"}});
    return player.keyed("dataBaseHandler.userReport", Json::object({{"data", data}}));
  };
  EXPECT_TRUE(report(ann).has("error"));
  // Bob reports twice but counts once, so there are two reporters and no warning yet.
  for (Player* player : {&bob, &bob, &cat}) report(*player);
  EXPECT_FALSE(accountOf(ann).shouldWarn);
  report(addPlayer());
  EXPECT_TRUE(accountOf(ann).shouldWarn);
}

class Reporting : public ServerTest {
 protected:
  static constexpr const char* kReport = "dataBaseHandler.userReport";

  static Json reportOf(const Player& reported, const std::string& text) {
    const Json data = Json::object({{"reported_id", reported.uid}, {"custom_text", text}});
    return Json::object({{"data", data}});
  }
  // Read from the database itself, since the reply is the same whether a report was kept or not.
  int keptOf(const Player& reporter) {
    return server()
        .context()
        .database.row("SELECT count(*) AS n FROM reports WHERE reporter = ?", {reporter.uid})["n"]
        .asInt();
  }
  /// A guest made by a connection of its own from the address.
  Player& guestAt(const std::string& address) {
    Player& guest = addStranger(address);
    const Json made = guest.request("dataBaseHandler.createNewGuestUser");
    // The id and key are taken over and the connection is switched to them, so that later requests
    // and counts are the guest's.
    guest.uid = made["uid"].asString();
    guest.key = made["sK"].asString();
    guest.request("entryHandler.updateUID", Json::object({{"newUID", guest.uid}}));
    return guest;
  }
};

TEST_F(Reporting, OneReporterStoresLittleHoweverFastAndLongItReports) {
  Player& ann = addPlayer("Ann");
  Player& guest = addPlayer();
  // The key is put into the body here because requestMany() sends the body as it stands.
  const Json longReport = reportOf(ann, std::string(3000, 'x')).set("sK", guest.key);
  for (int round = 0; round < 3; ++round) {
    guest.requestMany(kReport, longReport, 200);
    EXPECT_EQ(guest.lastReply(), Json::object({{"reported", true}}));
    EXPECT_EQ(keptOf(guest), 20);
    // A minute restores the pace, so each round stores anew, and the total must still stay at 20.
    wait(60);
  }
  guest.keyed(kReport, reportOf(ann, "latest"));
  EXPECT_EQ(keptOf(guest), 20);
  // The inner query takes the newest row by rowid, and the outer one finds the longest text, which
  // shows that 3000 characters were cut to 2000.
  const Json latest = server().context().database.row(
      "SELECT max(length(text)) AS longest, (SELECT text FROM reports ORDER BY rowid DESC) AS last "
      "FROM reports");
  EXPECT_EQ(latest["longest"], 2000);
  EXPECT_EQ(latest["last"], "latest");
}

/// The bound on what is kept would hide a missing pace: what goes past it must be dropped, however
/// little the reporter has kept.
TEST_F(Reporting, AReportPastThePaceIsAnsweredButNotKept) {
  Player& ann = addPlayer("Ann");
  Player& ben = addPlayer("Ben");
  Player& guest = addPlayer();
  const auto keptAbout = [&](const Player& reported) {
    return server()
        .context()
        .database.row("SELECT count(*) AS n FROM reports WHERE reported = ?", {reported.uid})["n"]
        .asInt();
  };
  // Uses up the pace on reports about Ann, so that the count about Ben shows on its own whether
  // one more was kept.
  guest.requestMany(kReport, reportOf(ann, "spam").set("sK", guest.key), 200);
  EXPECT_EQ(guest.keyed(kReport, reportOf(ben, "past the pace")),
            Json::object({{"reported", true}}));
  EXPECT_EQ(keptAbout(ben), 0);
  wait(5);
  guest.keyed(kReport, reportOf(ben, "in time"));
  EXPECT_EQ(keptAbout(ben), 1);
}

TEST_F(Reporting, AFullHouseholdIsAnsweredAndKeepsOnlyEachOnesLatest) {
  Player& ann = addPlayer("Ann");
  // As many guests as one address may connect, each past its own burst: each is answered, and
  // what the address can store is bounded by each one's latest.
  int kept = 0;
  for (int guests = 0; guests < 50; ++guests) {
    Player& guest = guestAt("192.0.2.9");
    guest.requestMany(kReport, reportOf(ann, "spam").set("sK", guest.key), 60);
    EXPECT_EQ(guest.lastReply(), Json::object({{"reported", true}}));
    kept += keptOf(guest);
  }
  // Each guest sent 60 and keeps 20, so the address holds 1000 reports and not 3000.
  EXPECT_EQ(kept, 50 * 20);
}

/// The bound on what a reporter keeps drops its earlier reports; one who reports the same player
/// again is no further reporter.
TEST_F(Reporting, AReporterWhoseReportWasDroppedBringsNoSecondWarning) {
  Player& ann = addPlayer("Ann");
  Player& ben = addPlayer("Ben");
  Player& last = addPlayer();
  for (Player* reporter : {&addPlayer(), &addPlayer(), &last}) {
    reporter->keyed(kReport, reportOf(ann, "rude"));
  }
  EXPECT_TRUE(accountOf(ann).shouldWarn);
  // Takes the warning back, so that a second one would be seen.
  ann.keyed("dataBaseHandler.updateShouldWarn");

  // Twenty reports about Ben push this reporter's one about Ann out of the table. Counting the
  // rows again would find two reporters, then three, and warn once more.
  for (int reports = 0; reports < 20; ++reports) last.keyed(kReport, reportOf(ben, "other"));
  last.keyed(kReport, reportOf(ann, "rude again"));
  EXPECT_EQ(keptOf(last), 20);
  EXPECT_FALSE(accountOf(ann).shouldWarn);
  addPlayer().keyed(kReport, reportOf(ann, "rude"));
  EXPECT_TRUE(accountOf(ann).shouldWarn);
}

/// The database of an earlier version has the table alone; a start adds what the counts need.
TEST_F(Reporting, ADatabaseOfAnEarlierVersionIsIndexedOnStart) {
  // Removes what a start must add. Pann has three different reporters and Peve one, so a single
  // row about Pann is expected after the restart.
  server().context().database.define(R"(
      DROP INDEX IF EXISTS reports_by_reported; DROP INDEX IF EXISTS reports_by_reporter;
      DROP TABLE report_warnings;
      INSERT INTO reports VALUES ('Pbob', 'Pann', 'rude', 0), ('Pcat', 'Pann', 'rude', 0),
        ('Pdan', 'Pann', 'rude', 0), ('Pbob', 'Peve', 'rude', 0))");
  server().context().database.commit();
  restart();
  EXPECT_EQ(server().context().database.rows("SELECT * FROM report_warnings"),
            Json::Array{Json::object({{"reported", "Pann"}, {"reporters", 3}})});
  for (const char* query : {"SELECT count(DISTINCT reporter) FROM reports WHERE reported = 'a'",
                            "SELECT rowid FROM reports WHERE reporter = 'a' ORDER BY rowid DESC"}) {
    // SQLite names the index in its plan when it uses one.
    const Json plan = server().context().database.row(std::string("EXPLAIN QUERY PLAN ") + query);
    EXPECT_NE(plan["detail"].asString().find("INDEX"), std::string::npos) << query;
  }
}

TEST_F(RealTime, TheDailyRewardIsGrantedOnceADay) {
  Player& ann = addPlayer();
  const auto claim = [&] {
    return ann.keyed("dataBaseHandler.claimDailyReward", Json::object({{"noHearts", 999}}))["life"];
  };
  const Json life = claim().unwrapped();
  EXPECT_EQ(life["powerUps"], Account().powerUps + kDailyPowerUps);
  EXPECT_FALSE(claim());
  // The reply gives the seconds until the next reward, and the clock takes milliseconds.
  clock.advance(life["dailyReward"].asDouble() * 1000);
  EXPECT_EQ(claim().unwrapped()["powerUps"], Account().powerUps + 2 * kDailyPowerUps);
}

}  // namespace
}  // namespace quibbel::server::test
