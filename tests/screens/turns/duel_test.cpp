/*
 * Plays whole turn-based drawing games between simulated players and a test server that share one
 * world, tapping screens by their visible text or sprite names and then checking canvases,
 * profiles and accounts. The fixture brings named players to the turn list and can leave a drawing
 * behind, which the next player to ask for a random game is matched with. Around that path the
 * tests refuse or drop server routes, restart either side and damage archives, to see that a turn
 * can still be finished or left. The order of arrival matters throughout, and waiting is done by
 * advancing the world's clock.
 */
#include "tests/support/duel.h"

#include "data/profile_manager.h"
#include "data/turn_archives.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/scene/bitmap.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/game/game_class.h"
#include "screens/turns/match.h"
#include "screens/turns/turn_based_class.h"
#include "server/areas.h"
#include "tests/engine/zip_writer.h"
#include "tests/support/friends.h"
#include "tests/support/journey.h"
#include "tests/support/match.h"

namespace quibbel::test {
namespace {

const Json kError = Json::object({{"error", "no"}});

// Needs an open game: Match::gameOf answers null when there is none, and the result is
// dereferenced here unchecked.
std::shared_ptr<Bitmap> canvasOf(Player& player) {
  return Match::gameOf(player)->canvas().picture();
}

class DuelJourney : public Journey {
 protected:
  // With practice players off, a drawing left for a random opponent waits for the next named
  // player to arrive. The group B test switches them on again before it adds its guest.
  DuelJourney() { world.serverOptions.practicePlayers = false; }

  // The returned reference has to outlive later arrivals, since tests keep Ann's while Bob is
  // being added. The starting power-ups are what the later sums build on, so a test that counts
  // them should state its own number.
  Player& arrive(const std::string& name, int powerUps = 20) {
    Player& player = world.addPlayer(
        {.name = name, .language = "en", .account = [=](auto& own) { own.powerUps = powerUps; }});
    openTurnList(player);
    return player;
  }

  /// Leaves a drawing for a random opponent, and answers its picture.
  static std::shared_ptr<Bitmap> leaveDrawing(Player& player) {
    startRandomGame(player);
    beginDrawing(player);
    drawKite(player);
    // Fetched before sending, while the game is still open; the shared pointer then keeps the
    // pixels for comparing with the opponent's replay.
    auto picture = canvasOf(player);
    sendDrawing(player);
    return picture;
  }

  // Ann must have sent her drawing before Bob searches, because his random match is expected to
  // land in her game. The power-ups given here are Bob's; Ann keeps the default 20.
  Player& arriveAtGuess(int powerUps = 20) {
    leaveDrawing(arrive("Ann"));
    Player& bob = arrive("Bob", powerUps);
    startRandomGame(bob);
    bob.tap("Tap to Guess!");
    return bob;
  }

  void expectReplayOf(Player& player, const Bitmap& drawn) {
    // The canvas has to differ at first, or the wait below would succeed at once without any
    // replay having run. The canvas is then looked up afresh on each check.
    EXPECT_FALSE(canvasOf(player)->hasSamePixels(drawn));
    EXPECT_TRUE(world.advanceUntil([&] { return canvasOf(player)->hasSamePixels(drawn); }, 6000));
  }

  // Time passes between stop and start so that the client can notice the loss; otherwise the old
  // connection could satisfy the wait straight away. The last 500 leaves room for whatever the
  // client exchanges once it is connected again.
  void restartServer(Player& player) {
    world.stopServer();
    world.advance(1000);
    world.startServer();
    player.waitUntil("the connection",
                     [&] { return player.config().class_.NETWORKER->isConnected(); });
    world.advance(500);
  }

  void script(std::string_view route, const Json& reply) {
    world.server().script(std::string(route), reply);
  }
  void restore(std::string_view route) { world.server().restore(std::string(route)); }
};

TEST_F(DuelJourney, TwoPlayersTakeTurnsAcrossRestartsAndSeeWhatWasDrawn) {
  Player& ann = arrive("Ann");
  Player& bob = arrive("Bob");
  // Both players quit before the server stops, so the game that appears afterwards has to come
  // from what was stored and not from live screens. The turn list must be opened again after each
  // restart.
  const auto restartAll = [&] {
    ann.quit();
    bob.quit();
    world.stopServer();
    world.startServer();
    for (Player* player : {&ann, &bob}) {
      player->restart();
      openTurnList(*player);
    }
  };
  // Read before the first drawing, because the closing checks compare against the balance from
  // before any reward.
  const int coins = ann.account().coins;
  const auto kite = leaveDrawing(ann);
  ann.waitFor("Random Player");
  // While the opponent is still "Random Player", the game offers no button to resign.
  EXPECT_FALSE(ann.sees("resignup"));
  restartAll();

  startRandomGame(bob);
  bob.tap("Tap to Guess!");
  expectReplayOf(bob, *kite);
  solve(bob);
  leaveResult(bob);
  beginDrawing(bob);
  drawKite(bob);
  // The server must still know which turn the strokes after this belong to.
  restartServer(bob);
  // The second picture holds strokes from both sides of the server restart, so Ann's replay of it
  // fails if either part is lost.
  Match::draw(bob, {{-400, 0}, {-300, 100}, {-200, 300}});
  const auto second = canvasOf(bob);
  sendDrawing(bob);
  restartAll();

  // Two replays follow in a fixed order: Ann first watches the turn in which her own kite was
  // guessed, and only then gets Bob's picture to guess.
  ann.tap("joingameup");
  ann.tap("Tap to Watch!");
  expectReplayOf(ann, *kite);
  leaveResult(ann);
  ann.tap("Tap to Guess!");
  expectReplayOf(ann, *second);
  // The close icon gives the round up for good, while the back icon used in other tests leaves the
  // guess open for later.
  ann.tap("closeicon");
  ann.tap("Yes");
  ann.waitFor("The drawing was not guessed");
  leaveResult(ann);
  beginDrawing(ann);
  sendDrawing(ann);

  bob.waitFor("your move");
  bob.tap("Ann");
  bob.tap("Tap to Watch!");
  bob.waitFor("The word was");
  for (Player* player : {&ann, &bob}) {
    // One round was solved and one given up. Over both, each player gains 20 coins and one
    // power-up on top of the 20 from arrive, which makes 21. The account and the device's profile
    // must agree on it.
    EXPECT_EQ(player->account().coins, coins + 20);
    EXPECT_EQ(player->account().powerUps, 21);
    EXPECT_EQ(player->profile().getCoinsCount(), coins + 20);
    EXPECT_EQ(player->profile().getPowerUps(), 21);
  }
}

TEST_F(DuelJourney, ANewGuestOfGroupBGoesStraightIntoAGameThatAPracticePlayerAnswers) {
  world.serverOptions.practicePlayers = true;
  world.group = "B";
  Player& guest = world.addPlayer();
  guest.tap("Play");
  beginDrawing(guest);
  drawKite(guest);
  sendDrawing(guest);
  world.advance(10'000);
  // An assertion and not an expectation, since the next line indexes the second turn. That turn is
  // the practice player's own drawing, so two entries mean the guest's turn was followed by an
  // answer.
  ASSERT_EQ(guest.profile().getTurnGames().at(0).turn_details.size(), 2);
  const std::string link = guest.profile().getTurnGames()[0].turn_details[1].dlink;
  EXPECT_GT(readTurnDrawing(guest.config(), link).size(), 20);

  // The straight way into a game is for the first visit; once a game exists, Play after a restart
  // leads to the wheel.
  guest.restart();
  guest.tap("Play");
  guest.waitFor("spinnerwheel");
}

TEST_F(DuelJourney, BrokenArchivesLeaveTheTurnPlayable) {
  Player& ann = arrive("Ann");
  leaveDrawing(ann);
  const std::string name = *turnArchiveName(ann.profile().getTurnGames()[0].drawingLinks()[0]);
  const std::string whole = world.server().get("/drawings/" + name + ".zip").body;
  Player& bob = arrive("Bob");
  // Set before Bob is matched, so that his device cannot fetch a good copy of the drawing ahead of
  // the damaged ones.
  world.files[".zip"] = {.status = 404};
  startRandomGame(bob);

  // The archives are a zip cut off halfway, an entry that unpacks to 9 << 20 = 9,437,184 blanks,
  // an entry whose name climbs out of its folder, and valid JSON with items of mixed kinds. Each
  // pass guesses first and swaps the archive afterwards, so the first pass meets the 404 and the
  // second the half zip.
  for (const std::string& archive :
       {whole.substr(0, whole.size() / 2), zipOf({{name + ".txt", std::string(9 << 20, ' ')}}),
        zipOf({{"../escaped.txt", "[]"}}), zipOf({{name + ".txt", R"([7, {}, "junk"])"}})}) {
    bob.tap("Tap to Guess!");
    world.advance(1000);
    bob.tap("backicon");
    bob.tap("Yes");
    world.files[".zip"] = {.body = archive};
    bob.restart();
    openTurnList(bob);
    bob.tap("joingameup");
  }
  // The search starts one level above Bob's data directory, so a file that climbed out of it would
  // be found too.
  for (const auto& file : std::filesystem::recursive_directory_iterator(bob.dataDir() / "..")) {
    EXPECT_NE(file.path().filename(), "escaped.txt");
  }
  world.files[".zip"] = {.status = 404};
  bob.tap("Tap to Guess!");
  solve(bob);
  leaveResult(bob);
  beginDrawing(bob);
  sendDrawing(bob);

  // A watching turn without its drawing still comes to its result.
  std::filesystem::remove(*ann.engine().documents().path(name + ".txt"));
  ann.tap("Bob");
  ann.tap("Tap to Watch!");
  ann.waitFor("YOU EARNED:");
}

TEST_F(DuelJourney, RefusalsLeaveTheDrawerAbleToGoOn) {
  // A single power-up is enough for one swap of words: the first tap on the swap button spends it,
  // and each later one runs into the message about too few.
  Player& ann = arrive("Ann", 1);
  // This particular message ends the search with a notice to the player, unlike the "busy" error
  // further down.
  script(routes::findTurnBasedPlayer, Json::object({{"err", true}, {"msg", "no player matched"}}));
  startRandomGame(ann);
  ann.waitFor("Sorry, can't Find the Match.");
  ann.tap("Okay");
  // Any other error is tried again.
  script(routes::findTurnBasedPlayer, Json::object({{"err", true}, {"msg", "busy"}}));
  startRandomGame(ann);
  world.advance(1000);
  restore(routes::findTurnBasedPlayer);
  // The match succeeds, but the step into the game goes unanswered. The close button disappears
  // and comes back, and it is then the way out of the waiting screen.
  world.server().drop(std::string(routes::jumpToTurnBasedGame));
  ann.waitUntilGone("closeup");
  ann.tap("closeup");
  restore(routes::jumpToTurnBasedGame);

  ann.tap("joingameup");
  ann.tap("swapwordsup");
  ann.tap("swapwordsup");
  ann.waitFor("You don't have enough powerups to purchase this item");
  ann.tap("Okay");
  // A choice that brings no word to draw says nothing and shuts the words, a swap included.
  script(routes::selectGuessWord, kError);
  ann.tap("textbase", 1);
  world.advance(1000);
  EXPECT_FALSE(ann.sees("Something went wrong. Please try again."));
  restore(routes::selectGuessWord);
  ann.tap("textbase", 0);
  world.advance(1000);
  EXPECT_TRUE(ann.sees("It's your turn to draw"));
  ann.tap("backup");
  ann.waitUntilGone("It's your turn to draw");
  ann.tap("joingameup");
  script(routes::selectGuessWord, "NC");
  ann.tap("textbase", 2);
  restore(routes::selectGuessWord);
  world.advance(1000);
  EXPECT_FALSE(ann.sees("You don't have enough powerups to purchase this item"));
  ann.tap("swapwordsup");
  ann.tap("Okay");
  ann.tap("textbase", 0);
  world.advance(1000);
  EXPECT_TRUE(ann.sees("It's your turn to draw"));
  // Tapping a word after the refused choice must not have opened a canvas behind the list of
  // words.
  EXPECT_EQ(Match::gameOf(ann), nullptr);
  // Back is the way out, and the game can be taken up again.
  ann.tap("backup");
  ann.waitUntilGone("It's your turn to draw");
  ann.tap("joingameup");
  beginDrawing(ann);
  drawKite(ann);

  // The count of drawings follows accepted submissions: it is still 0 after the refusal and 1
  // after the second Send. That second Send works because the refusal leaves the drawing on the
  // canvas.
  script(routes::submitGame, kError);
  ann.tap("sendup");
  ann.tap("Send");
  ann.tap("Okay");
  EXPECT_EQ(ann.profile().getTurnBasedDrawingCount(), 0);
  restore(routes::submitGame);
  ann.tap("Send");
  ann.tap("shareup");
  EXPECT_TRUE(std::filesystem::exists(ann.device().shares.at(0).image));
  EXPECT_EQ(ann.profile().getTurnBasedDrawingCount(), 1);
}

TEST_F(DuelJourney, ADrawerCanLeaveWhenTheDrawingIsNeverTaken) {
  Player& ann = arrive("Ann");
  startRandomGame(ann);
  beginDrawing(ann);
  // Nor may a refused reconnection take the turn away.
  script(routes::reconnect, kError);
  ann.config().class_.NETWORKER->reload();
  world.advance(3000);
  restore(routes::reconnect);
  // Dropped and not scripted, so no reply comes at all. The player must still be offered a message
  // and a way to leave, and the drawing stays uncounted.
  world.server().drop(std::string(routes::submitGame));
  ann.tap("sendup");
  ann.tap("Send");
  ann.tap("Okay");
  ann.tap("Leave");
  ann.waitFor("your move");
  EXPECT_EQ(ann.profile().getTurnBasedDrawingCount(), 0);
}

TEST_F(DuelJourney, ADrawerWhoseOpponentHasResignedStillGetsBackToTheList) {
  Player& ann = arrive("Ann");
  leaveDrawing(ann);
  Player& bob = arrive("Bob");
  startRandomGame(bob);
  bob.tap("Tap to Guess!");
  solve(bob);
  leaveResult(bob);
  beginDrawing(bob);
  // Ann resigns once Bob is already on his canvas, so the game ends while his drawing is in
  // progress and the refusal reaches him at sending.
  ann.tap("resignup");
  ann.tap("YES");
  bob.tap("sendup");
  bob.tap("Send");
  // The server takes no drawing for a game that is over, so the way out is to leave without it.
  bob.waitFor("Something went wrong. Please try again.");
  bob.tap("Okay");
  bob.tap("Leave");
  bob.tap("resignup");
  bob.waitFor("Find Someone New");
}

TEST_F(DuelJourney, AFailedMatchWithAFriendIsRetriedWithThatFriendWhileItsScreenIsOpen) {
  Player& ann = arrive("Ann");
  Player& bob = arrive("Bob");
  makeFriends(world, ann, bob);
  // The route is restored before returning, so the next retry would succeed. Whether there is one
  // depends on what the caller does with the screen after that.
  const auto failOnce = [&] {
    script(routes::findTurnBasedPlayer, Json::object({{"err", true}, {"msg", "busy"}}));
    ann.tap("Start New Game");
    ann.tap("gamewithfriendsup");
    ann.tap("Invite");
    world.advance(1000);
    restore(routes::findTurnBasedPlayer);
  };

  failOnce();
  // Destroying the screen has to end the retries: the route works again, yet 6000 later and after
  // a restart no game has been made.
  turnBasedClass::getinstance(ann.config())->destroy();
  world.advance(6000);
  ann.restart();
  EXPECT_TRUE(ann.profile().getTurnGames().empty());

  openTurnList(ann);
  // This time the screen stays open, and the canvas is reached without another invitation. Bob's
  // "your move" proves that the retry kept the chosen friend and did not fall back to a random
  // opponent.
  failOnce();
  beginDrawing(ann);
  sendDrawing(ann);
  bob.waitFor("your move");
}

TEST_F(DuelJourney, TheAnswerToAnAbandonedSearchLeavesAResultAlone) {
  Player& bob = arriveAtGuess();
  solve(bob);
  // Called directly, since the result screen is up and the search has no screen of its own. Its
  // answer arrives during the wait and must not replace the result.
  turns::findPlayer(bob.config());
  world.advance(3000);
  EXPECT_TRUE(bob.sees("YOU EARNED:"));
}

TEST_F(DuelJourney, TheGuesserIsCongratulatedOrSentOffOnlyWhenTheServerAgrees) {
  // With no power-ups to spend, Bob gets his hints by way of adverts, and the device decides how
  // each advert ends.
  Player& bob = arriveAtGuess(0);
  bob.device().adOutcome = AdOutcome::refused;
  bob.tap("adhintup");
  bob.waitFor("Sorry, no ads are available right now. Please try again after some time.");
  bob.tap("Okay");
  bob.device().adOutcome = AdOutcome::watched;

  // When the server refuses the give-up, the question is still there behind the message, and No
  // leads back to guessing.
  script(routes::patternGuessCheck, kError);
  bob.tap("closeicon");
  bob.tap("Yes");
  bob.tap("Okay");
  bob.tap("No");
  restore(routes::patternGuessCheck);

  script(routes::hint, "NC");
  bob.tap("adhintup");
  bob.tap("Okay");
  EXPECT_FALSE(bob.sees("Congratulations!"));
  // A grant that names no letter is a hint all the same, shown on no tile.
  script(routes::hint, Json::object());
  world.advance(200);
  bob.tap("adhintup");
  bob.tap("Congratulations!");
  world.advance(1500);
  EXPECT_FALSE(bob.sees("ltterbasehint"));
  restore(routes::hint);
  bob.tap("adhintup");
  bob.tap("Congratulations!");
  bob.waitFor("ltterbasehint");
  // Three hints were requested after a watched advert, but two were answered by scripted replies,
  // "NC" and the empty object. The one that reached the real route is counted.
  EXPECT_EQ(bob.account().statistics.hints, 1);
}

TEST_F(DuelJourney, AnInterstitialTakesThePlaceOfTheSentCardAndTheNextGameAsksToContinue) {
  Player& bob = arriveAtGuess();
  // Ann's drawing is left unguessed on purpose: it is the pending move that Continue leads to at
  // the end.
  bob.tap("backicon");
  bob.tap("Yes");
  leaveDrawing(bob);
  startRandomGame(bob);
  beginDrawing(bob);
  // These have to be in place before Send, as the choice between the interstitial and the card is
  // made on sending.
  bob.profile().setCanShowTurnbasedAds(true);
  bob.profile().setFrequentlyTurnBasedAdsShown(1);
  bob.profile().setTurnBasedFlowCount(1);
  bob.tap("sendup");
  bob.tap("Send");
  passOffer(bob);
  EXPECT_EQ(bob.device().interstitialsAsked, 1);
  EXPECT_EQ(bob.profile().getTurnBasedFlows(), 1);
  EXPECT_FALSE(bob.profile().getFaceNGmailIsLive());

  world.advance(5000);
  EXPECT_TRUE(bob.seesPart("Has been waiting for"));
  bob.tap("Continue");
  bob.waitFor("Tap to Guess!");
}

TEST_F(DuelJourney, AGameWithAFriendCanBeDeletedAndTheFriendHearsOfItOnce) {
  Player& ann = arrive("Ann");
  Player& bob = arrive("Bob");
  makeFriends(world, ann, bob);
  ann.tap("Start New Game");
  ann.tap("gamewithfriendsup");
  ann.tap("Invite");
  beginDrawing(ann);
  sendDrawing(ann);
  bob.waitFor("your move");

  ann.tap("resignup");
  ann.tap("YES");
  ann.waitUntilGone("Delete Game?");
  EXPECT_TRUE(ann.profile().getTurnGames().empty());
  // After the restart, the news of the resignation has to come from the stored game. Bob keeps
  // that one record until he acknowledges it, and the second restart shows that it does not
  // return.
  bob.restart();
  openTurnList(bob);
  bob.waitFor("User resigned");
  EXPECT_EQ(bob.profile().getTurnGames().size(), 1);
  bob.tap("resignup");
  bob.waitFor("Find Someone New");
  bob.restart();
  EXPECT_TRUE(bob.profile().getTurnGames().empty());
}

TEST_F(DuelJourney, OldGamesAreFoldedAwayAndAnOpponentCanBeBefriended) {
  Player& bob = arriveAtGuess();
  bob.tap("backicon");
  bob.tap("Yes");
  bob.waitUntil("the fade-in", [&] { return bob.profile().getTurnListFirstTime(); });
  bob.tap("refreshup");
  bob.tap("addrandomup");
  bob.waitFor("tick");
  world.advance(100);
  // A copy and not a reference, because setTurnGames below replaces the list it was taken from.
  // Ann started the game, so player1 is the opponent whose account receives the request.
  const TurnGame game = bob.profile().getTurnGames().at(0);
  EXPECT_THAT(world.server().account(game.player1).pending, testing::ElementsAre(bob.uid()));

  // Derives an aged game from the real one, so that the remaining fields stay plausible. Days are
  // turned into seconds: 20 days move last_modified back by 20 * 86,400 = 1,728,000. The single
  // turn has no drawing link, which makes it the opponent's move.
  const auto old = [&](const char* name, int days) {
    const Json turn = Json::object({{"duid", game.player1}, {"guid", bob.uid()}});
    Json record = game.toJson().set("game_id", name).set("nametoview", name);
    record.set("last_modified", game.last_modified - days * 86'400);
    return TurnGame::fromJson(record.set("turn_details", Json::array({turn})));
  };
  bob.profile().setTurnGames({old("Ida", 20), old("Max", 65)});
  bob.tap("refreshup");
  bob.waitFor("Ida");
  // Scrolls the list up, so that Max's absence means he is folded away and not merely below the
  // edge of the screen.
  bob.drag({{540, 1500}, {540, 1300}, {540, 1000}});
  world.advance(2000);
  EXPECT_FALSE(bob.sees("Max"));
  bob.tap("seemore_turnbased");
  bob.drag({{540, 1500}, {540, 1300}, {540, 1000}});
  bob.waitFor(" months ago");
}

TEST_F(DuelJourney, AReconnectionGivesTheVersusScreenACloseButton) {
  Player& bob = arriveAtGuess();
  bob.tap("backicon");
  bob.tap("Yes");
  bob.waitFor("your move");
  // Opens the versus screen directly. The close button is tapped only after the restart, since the
  // reconnection is what brings it.
  turns::playPendingMove(bob.config(), {});
  bob.waitFor("Continue");
  restartServer(bob);
  bob.tap("closeup");
  bob.waitFor("your move");
}

}  // namespace
}  // namespace quibbel::test
