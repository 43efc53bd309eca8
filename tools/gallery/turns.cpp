/*
 * Plays a turn-based match between Mia and Leo from both sides, then fills Leo's list with made-up
 * games. The parts depend on each other: Mia's drawing is what Leo guesses, Leo's failed guess and
 * his own drawing are what Mia then watches and solves. shootList comes last because it replaces
 * the games in Leo's profile.
 */
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "net/routes.h"
#include "screens/hub/game_list.h"
#include "screens/turns/match.h"
#include "server/core/account.h"
#include "tests/support/duel.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::Player;

void shootDrawing(Tour& tour, Player& mia) {
  test::openTurnList(mia);
  tour.shoot(mia, "list-empty", 1500);
  mia.tap("Start New Game");
  tour.shoot(mia, "chooser");
  mia.tapAt({20, 600});
  // Search and match are started by two direct calls, so that the search can be pictured before a
  // match begins.
  turns::showSearch(mia.config());
  tour.shoot(mia, "finding");
  turns::findPlayer(mia.config());
  tour.shoot(mia, "starting");
  mia.waitFor("textbase");
  tour.shoot(mia, "word-choice");
  mia.tap("textbase", 1);
  tour.shoot(mia, "tap-to-draw", 1700);
  mia.tap("Tap to Draw!");
  test::drawKite(mia);
  tour.shoot(mia, "drawing");
  mia.tap("sendup");
  tour.shoot(mia, "send-question");
  const std::string submit(routes::submitGame);
  // The server is told to answer with an error, so the first "Send" fails. After restore() the
  // second one goes through, and Leo gets a drawing to guess.
  tour.world.server().script(submit, Json::object({{"error", "no"}}));
  mia.tap("Send");
  mia.tap("Okay");
  tour.shoot(mia, "send-failed");
  tour.world.server().restore(submit);
  mia.tap("Send");
  tour.shoot(mia, "sent");
  mia.tap("Okay");
  test::passOffer(mia);
}

void shootGuessing(Tour& tour, Player& leo) {
  test::openTurnList(leo);
  test::startRandomGame(leo);
  leo.waitFor("Tap to Guess!");
  tour.shoot(leo, "tap-to-guess");
  leo.tap("Tap to Guess!");
  tour.shoot(leo, "guessing", 5000);
  leo.tap("adhintup");
  leo.waitFor("Congratulations!");
  tour.shoot(leo, "ad-hint");
  leo.tap("Congratulations!");
  tour.world.advance(1500);
  // This panel may or may not be up by now, so it is tapped only if it is seen.
  if (leo.sees("close1up")) leo.tap("close1up");
  leo.tap("backicon");
  tour.shoot(leo, "guess-later");
  // "No" keeps Leo in the guess, which lets the other way out, giving up, be pictured as well.
  leo.tap("No");
  leo.tap("closeicon");
  tour.shoot(leo, "give-up");
  leo.tap("Yes");
  tour.shoot(leo, "not-guessed", 4500);
  test::leaveResult(leo);
  // Leo draws in his turn, since shootWatching ends with Mia solving his picture.
  test::beginDrawing(leo);
  test::drawKite(leo);
  test::sendDrawing(leo);
}

void shootWatching(Tour& tour, Player& mia) {
  turns::playPendingMove(mia.config(), {});
  tour.shoot(mia, "asking");
  mia.tap("Continue");
  mia.waitFor("Tap to Watch!");
  tour.shoot(mia, "tap-to-watch");
  mia.tap("Tap to Watch!");
  tour.shoot(mia, "watching", 700);
  test::leaveResult(mia);
  mia.tap("Tap to Guess!");
  test::solve(mia);
  tour.shoot(mia, "guessed", 6000);
}

void shootList(Tour& tour, Player& player) {
  const auto now = static_cast<std::int64_t>(player.engine().runtime().epochSeconds());
  // One number sets both age and round. With 200 minutes, last_modified lies 12000 seconds back
  // and the round is 200 % 13 + 1 = 6; rounds stay within 1 to 13. The flag names the one field
  // that is set to true, and `drawn` adds a drawing's link.
  const auto game = [&](const char* name, int minutes, bool drawn, const char* flag) {
    Json turn = Json::object({{"duid", player.uid()}});
    if (drawn) turn.set("dlink", "drawn.zip");
    return TurnGame::fromJson(Json::object({{"game_id", name},
                                            {"player1", player.uid()},
                                            {"player2", "P7"},
                                            {"nametoview", name},
                                            {"currentAvatar", drawn ? "a3" : "a5"},
                                            {"round", minutes % 13 + 1},
                                            {"last_modified", now - minutes * 60},
                                            {"turn_details", Json::array({turn})},
                                            {flag, true}}));
  };
  player.profile().setTurnGames(
      {game("Noor", 11, false, "isSubscribed"), game("Max", 200, false, "resigned"),
       game("Kim", 0, true, "showRandom"), game("Wolfgang Amadeus", 3000, true, "draw"),
       game("Ida", 99'000, true, "draw")});
  // The picture of the first time is taken with this setting at false; it is true from the refresh
  // onwards.
  player.profile().setTurnListFirstTime(false);
  // The list is built anew after the profile has its games, so that it shows them.
  gameList::getInstance(player.config())->createScrollViewForTurns();
  tour.shoot(player, "list-first-time", 700);
  player.profile().setTurnListFirstTime(true);
  player.tap("refreshup");
  tour.shoot(player, "refreshing");
  tour.world.advance(1500);
  const Point row = player.waitFor("playerlist").contentBounds().centre();
  player.drag({row + Point{0, 200}, row, row - Point{0, 400}, row - Point{0, 600}});
  tour.shoot(player, "list-end", 2000);
  // The index counts from zero, so size minus one is the last button, which belongs to the end of
  // the list that was just scrolled to.
  player.tap("resignup", static_cast<int>(player.findAll("resignup").size()) - 1);
  tour.shoot(player, "delete-question");
}

}  // namespace

void tourTurns(Tour& tour) {
  // Without practice players Mia and Leo are matched with each other. This has to be set before
  // the first player is added to the world.
  tour.world.serverOptions.practicePlayers = false;
  Player& mia = tour.world.addPlayer(
      {.name = "Mia", .account = [](server::Account& account) { account.statistics.games = 40; }});
  Player& leo = tour.world.addPlayer(
      {.name = "Leo", .account = [](server::Account& account) { account.powerUps = 0; }});
  shootDrawing(tour, mia);
  shootGuessing(tour, leo);
  shootWatching(tour, mia);
  shootList(tour, leo);
}

}  // namespace quibbel::gallery
