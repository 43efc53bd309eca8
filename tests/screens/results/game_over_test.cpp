// The Game Over board and the turbo overlay, which no screen opens.
#include "app/pushes/board_pushes.h"
#include "app/pushes/game_pushes.h"
#include "core/scene_names.h"
#include "data/profile_manager.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/scene/bitmap.h"
#include "net/routes.h"
#include "screens/game/game_class.h"
#include "screens/game/hints.h"
#include "screens/game/round.h"
#include "screens/game/swap_word_class.h"
#include "screens/game/turbo_mode.h"
#include "screens/results/game_over_class.h"
#include "screens/results/turbo/turbo_game_class.h"
#include "screens/rewards/seasonal_tracks.h"
#include "tests/support/journey.h"
#include "tests/support/whole_game.h"

namespace quibbel::test {
namespace {

// The board is created straight from the main menu's state with rows made up by the test. The
// counter records how often the board reports its closing, which has to be exactly once however
// many windows were passed on the way.
class GameOverBoard : public Journey {
 protected:
  // The flag handed to the callback is ignored, since these tests care about the number of calls.
  // Without arguments the board opens with no rows.
  void open(std::vector<PlayerRow> rows = {}) {
    gameOverClass::new_(player.config(), {.userDetails = std::move(rows)})->create([this](bool) {
      ++returns;
    });
  }

  Player& player = world.addPlayer({.name = "Mia", .language = "en"});
  int returns = 0;
};

TEST_F(GameOverBoard, ShowsTheSavedDrawingsUntilItsButtonClosesIt) {
  // The file must exist before the board opens, because the third row refers to it by name.
  player.engine().documents().write("one.png", Bitmap::blank(8, 8)->encodePng());
  // Three cases side by side: a drawing whose file does not exist, a row without a drawing, and
  // one with a real file. The share button must appear for the last alone, which is what the count
  // of 1 checks.
  open({{.uid = "P1", .nametoview = "Mia", .drawImage = "missing.png"},
        {.uid = "P2", .nametoview = "Mia"},
        {.uid = "P3", .nametoview = "Mia", .drawImage = "one.png", .score = 7}});
  world.advance(5000);
  EXPECT_EQ(player.findAll("shareup").size(), 1U);
  EXPECT_TRUE(player.sees("1. Mia"));
  // The flag is up while the board stands and has to drop when the board closes, as checked at the
  // end.
  EXPECT_TRUE(player.config().globals.lobbyOpen);

  player.tap("shareup");
  world.advance(200);
  EXPECT_EQ(player.device().shares.at(0).image.filename(), "one.png");
  EXPECT_FALSE(player.profile().getFaceNGmailIsLive());

  player.tap("Return to Lobby");
  player.waitFor("playup");
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(player.config().globals.lobbyOpen);
}

// The early tap must neither close the board nor be remembered. The callback has not run after it
// and the rows are not on show, and a fresh tap after three seconds is what returns.
TEST_F(GameOverBoard, HoldsThePlayerOnTheChristmasTrackForThreeSeconds) {
  player.profile().setChristmasEvent(true);
  open();
  player.tap("Return to Lobby");
  EXPECT_EQ(returns, 0);
  EXPECT_FALSE(player.sees("1. Mia"));
  world.advance(3000);
  player.tap("Return to Lobby");
  EXPECT_EQ(returns, 1);
}

// Follows the whole chain from the board through the track to the reward and back. Two windows
// close on the way, yet the callback must run a single time and no track may be left behind.
TEST_F(GameOverBoard, FreeVipFromTheTrackUnlocksEverythingAndReturnsOnce) {
  world.server().script(std::string(routes::updateChristmasDetails),
                        Json::object({{"christLevel", 26},
                                      {"christNoOfGames", 0},
                                      {"reward", "FreeVip"},
                                      {"val", "FREEVIP"}}));
  world.server().script(std::string(routes::getFreeVip), Json::object());
  player.profile().setChristmasEvent(true);
  // The stored progress lies just below the scripted reply, so the player moves from level 25 to
  // 26 and the reward in that reply is due.
  player.profile().setChristmasDetails({25, 5});
  player.profile().setcurrentavatar("c7");
  open();
  player.waitFor("shineh");
  player.tap("Apply");
  player.waitFor("Awesome!");
  // The server's reply to the claim is an empty object, and that is enough for the client to
  // unlock premium and the tools.
  EXPECT_TRUE(player.profile().getIsPremium());
  EXPECT_TRUE(player.profile().getDrawTools().contains("D9"));
  player.tap("Awesome!");
  player.waitFor("playup");
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(christmasClass::getInstance(player.config()));
}

// The overlay is opened by hand over a staged game of two players who both have no points. Tests
// then drive it through its banners, through its countdown or through the push handlers that a
// server message would reach.
class TurboOverlay : public Journey {
 protected:
  // This body runs after the members below are initialised, so the overlay is already open when
  // the turn's guesser and word are set.
  TurboOverlay() { game.playerWhoGoingtoGuess({.Uid = "P901", .gw = "house"}); }

  // The first check makes sure that the overlay tested is the one opened here. EXPECT is used
  // because ASSERT cannot stand in a function that returns a value.
  std::shared_ptr<turboGameClass> openOverlay() {
    EXPECT_FALSE(turboGameClass::getInstance(player.config())) << "no game makes one by itself";
    game::openTurboOverlay(game, {});
    return turboGameClass::getInstance(player.config());
  }

  Player& player = world.addPlayer({.name = "Mia", .language = "en"});
  // The members build on one another: staging needs the player, opening the overlay needs the
  // game, and the banners are a reference into the overlay that turbo keeps alive.
  gameClass& game = stageGame(player, sampleScores(player, {0, 0}));
  std::shared_ptr<turboGameClass> turbo = openOverlay();
  results::TurboBanners& banners = turbo->banners();
};

TEST_F(TurboOverlay, CountsDownToTheWordChoiceAndThenToTheTurn) {
  banners.DN = "Leo";
  banners.wordNotGuessedTransition("house");
  world.advance(1000);
  // This banner starts while the outcome of the last word may still be showing. It has to replace
  // it, so the word must be gone half a second later.
  banners.nextRoundStartsInTransition();
  world.advance(500);
  EXPECT_TRUE(player.sees("Round ( 1/ 2 ) starts in "));
  EXPECT_FALSE(player.sees("HOUSE"));
  // While the countdown is above 4 the overlay shows the value less 4, so 10 gives 6 and 5 gives
  // 1. From 4 down it shows the value less 1 and names the player who is picking, so 4 gives 3 and
  // 1 gives 0.
  for (const auto& [pushed, shown] : {std::pair(10, "6"), {5, "1"}, {4, "3"}, {1, "0"}}) {
    turbo->setCountDownText(pushed);
    EXPECT_TRUE(player.sees(shown)) << pushed;
    EXPECT_EQ(player.sees("Leo is picking the word"), pushed <= 4);
  }
  const Group hint = game.round()->hints().button().group();
  EXPECT_FALSE(hint.isVisible());
  // Zero ends the choice and hands the screen back to the game. The hint button was hidden before
  // and has to return, even though two banners in turn had hidden the controls.
  turbo->setCountDownText(0);
  player.waitUntilGone("selectiingword");
  world.advance(300);
  EXPECT_TRUE(hint.isVisible()) << "two banners in a row must not lose the controls";

  // The first banner announced round 1 of 2, so the next one is the last and is worded
  // differently.
  banners.nextRoundStartsInTransition();
  player.waitFor("Final Round starts in ");
}

// The push handlers are called directly, in the order of a game: reveal, own word choice, then
// another player's choice. With the overlay present they must feed it and not open the usual
// screens.
TEST_F(TurboOverlay, StandsInForTheRevealAndTheBetweenRoundsBoard) {
  const PushContext context{player.config(), player.uid()};
  // The name sent is Mia in all three cases, so the headline is decided by Gid: the player's own
  // uid, somebody else's, or none at all.
  for (const auto& [guesser, headline] : {std::pair(Json(player.uid()), "Mia guessed the word"),
                                          {Json("P903"), "You missed the word"},
                                          {Json(), "Word not Guessed"}}) {
    pushes::onReveal(
        context,
        Json::object(
            {{"Word", "house"}, {"Gid", guesser}, {"Did", "P901"}, {"guesserName", "Mia"}}));
    world.advance(1500);
    EXPECT_TRUE(player.sees(headline)) << headline;
  }
  // The outcome is cleared before the next choice. The player then has to pick a word, so the word
  // choice must be visible and the old headline gone.
  game.clearAfterEveryRound();
  pushes::onWordSelect(context, Json::object({{"Uid", player.uid()}, {"dw", "house"}}));
  world.advance(1000);
  EXPECT_TRUE(swapWordClass::getInstance(player.config())->group().isVisible());
  EXPECT_FALSE(player.sees("Word not Guessed"));

  game.removeWordButtons();
  pushes::onWordSelect(context, Json::object({{"Uid", "P901"}, {"DN", "Leo"}}));
  player.waitFor("Final Round starts in ");
  turbo->setCountDownText(4);
  player.waitFor("Leo is picking the word");
  // The title belongs to the ordinary board, which must not open beneath or beside the overlay.
  EXPECT_FALSE(player.sees("scoretitle"));
}

// The end can come straight after an outcome banner or with none showing, and the second pass
// covers the latter.
TEST_F(TurboOverlay, AnnouncesTheGamesEndWithOrWithoutABannerBefore) {
  const PushContext context{player.config(), player.uid()};
  for (const bool afterOutcome : {true, false}) {
    if (afterOutcome) banners.isGuessedTransition("Leo", "house");
    world.advance(1000);
    pushes::onTurboTurnEnd(context, Json::object({{"gameOver", true}}));
    player.waitFor("Game ends in :");
    pushes::onTurboCountdown(context, Json::object({{"timer", 0}}));
    world.advance(1000);
    EXPECT_TRUE(game.spinnerObj.isShown());
    // Hidden again so that the second pass cannot succeed on the spinner left by the first.
    game.spinnerObj.hide();
  }
}

// The scores are replaced after the overlay was opened, so the list has to be built from the
// game's present scores. The row with 30 points must stand above the one with 2, and a touch
// closes the list.
TEST_F(TurboOverlay, OpensOnTheNewScoresAndClosesOnATouch) {
  world.advance(2000);
  game.setScore({{.uid = "P901", .name = "Leo", .score = 30}, {.uid = player.uid(), .score = 2}});
  turbo->automaticTransition();
  world.advance(3000);
  EXPECT_LT(player.waitFor("30 pts").contentBounds().y, player.waitFor("2 pts").contentBounds().y);
  player.tapAt({700, 1500});
  player.waitFor("sleeveout");
  EXPECT_FALSE(player.sees("30 pts"));
}

}  // namespace
}  // namespace quibbel::test
