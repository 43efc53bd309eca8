/*
 * Opens result screens by calling their classes directly, instead of reaching them through play.
 * One player goes through older reward panels, prize offers, the game over board and the turbo
 * round in turn, so each part has to clear away what it put on the stage, by a tap, by destroy()
 * or remove(), or by letting time pass. Profile settings and saved documents also carry over from
 * one part to the next. The game over part draws real sketches first, as its rows refer to
 * pictures by document name.
 */
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/scene/bitmap.h"
#include "engine/scene/stage.h"
#include "screens/game/game_class.h"
#include "screens/game/wording.h"
#include "screens/menu/entry.h"
#include "screens/results/game_over_class.h"
#include "screens/results/inter_score_board.h"
#include "screens/results/reward_anim.h"
#include "screens/results/turbo/turbo_game_class.h"
#include "screens/results/watch_and_claim.h"
#include "server/core/account.h"
#include "server/game/sketchbook.h"
#include "tests/support/easel.h"
#include "tests/support/whole_game.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::Player;

void shootOlderRewards(Tour& tour, Player& player) {
  // The same parameters serve both panels: first as a reward, then with isreward off and isLevelUp
  // on. All other values stay as they are.
  rewardAnimParams params{.game = {.rank = 2,
                                   .coin = 140,
                                   .trophy = 6,
                                   .addedXp = 60,
                                   .curLvl = 4,
                                   .myCoinCount = 3000,
                                   .myTrophyCount = 40},
                          .isreward = true,
                          .myHeartsCount = 20,
                          .hearts = 1,
                          .heartLvl = 3};
  rewardAnim::new_(player.config(), params);
  player.waitFor("Okay");
  tour.shoot(player, "older-rewards");
  player.tap("Okay");
  params.isreward = false;
  params.game.isLevelUp = true;
  rewardAnim::new_(player.config(), params);
  tour.shoot(player, "older-level-up", 4200);
  // Nothing is tapped on the second panel, so time is given to it before the next part uses the
  // stage.
  tour.world.advance(4000);
}

void shootPrizeOffers(Tour& tour, Player& player) {
  using Kind = results::watchClaimDetails::Kind;
  const Group root = player.engine().stage().root();
  results::showOtherPopups(player.config(), root, {Kind::extend, "", "timeextend"}, {});
  tour.shoot(player, "prize-offer");
  // The first offer is closed unclaimed and the second one is claimed, so both outcomes are gone
  // through.
  player.tap("closeadup");
  results::showOtherPopups(player.config(), root, {Kind::avatar, "n3", "n3"}, {});
  player.tapAt(player.waitFor("videoclaimup").position());
  player.waitFor("Congratulations!");
  tour.shoot(player, "prize-claimed");
  player.tap("Congratulations!");
}

/// Saves a practice player's picture of the word, and answers the document's name.
std::string saveSketch(Player& player, const std::string& word) {
  // The sketchbook gives the word's drawing as a list of codes, and drawing them in order builds
  // up the picture on the easel's canvas.
  const auto easel = test::Easel::setUp(player, false);
  for (const std::string& code : server::Sketchbook().codes(word)) easel->drawing.draw(code);
  std::string document = word + ".png";
  // The picture is read from the canvas, so it is written before the easel closes. For "house" the
  // document is house.png, in this player's own documents.
  player.engine().documents().write(document, easel->canvas->picture()->encodePng());
  easel->close();
  return document;
}

void shootGameOver(Tour& tour, Player& player) {
  // There must be at least as many words as scores in the loop below, because each row takes the
  // word at its own index.
  constexpr const char* kWords[] = {"house", "cat", "rocket", "fish", "flower"};
  std::vector<PlayerRow> rows;
  for (const ScoreRow& row : test::sampleScores(player, {56, 48, 41, 30, 17})) {
    // rows.size() is read before the new row is added, so the first row gets index 0, "house", and
    // the fifth gets index 4, "flower".
    rows.push_back({.uid = row.uid,
                    .nametoview = row.nametoview,
                    .drawImage = saveSketch(player, kWords[rows.size()]),
                    .score = row.score});
    tour.world.advance(kFrameTime);
  }
  for (const bool christmas : {false, true}) {
    // The setting is changed before the board is made, so each board is built under its own value.
    // It is still true after the loop, and the turbo part runs with it.
    player.profile().setChristmasEvent(christmas);
    const auto board = gameOverClass::new_(
        player.config(),
        {.group = entry::getInstance(player.config())->group(), .userDetails = rows});
    board->create();
    tour.shoot(player, christmas ? "game-over-christmas" : "game-over", 1500);
    // The board has to go before the next pass puts another one into the same group.
    board->destroy();
  }
}

void shootTurboAndBubbles(Tour& tour, Player& player) {
  gameClass& game = test::stageGame(player, test::sampleScores(player, {14, 8, 0, 0, 0, 0}));
  // P901 is the one named here and as the turbo round's drawer below, while the player is its
  // guesser.
  game.playerWhoGoingtoGuess({.Uid = "P901", .gw = "house"});
  const auto turbo =
      turboGameClass::new_(player.config(), {.group = game.mainGroup(),
                                             .guesser = player.uid(),
                                             .drawer = "P901",
                                             .newScore = game.getScore(),
                                             .previousScore = game.getPreviousRoundScore()});
  turbo->create();
  // The banners are set going by hand in the order of a round: the word is guessed, the screen
  // moves on, and the next round is announced with its countdown.
  turbo->banners().isGuessedTransition("Mia", game::displayWord(player.config(), "house"));
  turbo->automaticTransition();
  tour.shoot(player, "turbo-guessed", 1400);
  turbo->fromRightToLeft();
  turbo->banners().nextRoundStartsInTransition();
  turbo->setCountDownText(9);
  tour.shoot(player, "turbo-next-round");
  // The turbo screen lies in the game's main group, so it is removed before the game is cleared
  // and gets its score board.
  turbo->remove();

  game.clearAfterEveryRound();
  game.createInterScoreBoard();
  const auto board = inter_scoreBoard::getInstance(player.config());
  for (const char* word : {"Greetings Good Day Howdy Nice to meet you", "Lets have fun How are"}) {
    player.allowText(word);
  }
  board->appreciationPopUP({.uidS = "P903", .uidR = "P904", .expVal = 2});
  // The winner's animation is placed 440 below the stage's centre, so that one picture can hold it
  // together with the bubble.
  const Point belowTheBubble = player.config().engine.stage().centre() + Point{0, 440};
  board->showWinnerAnim({.parent = board->group(), .at = belowTheBubble});
  tour.shoot(player, "bubble-and-winner", 900);
}

}  // namespace

void tourResultsDormant(Tour& tour) {
  Player& player = tour.world.addPlayer(
      {.name = "Mia", .account = [](server::Account& account) { account.statistics.games = 40; }});
  shootOlderRewards(tour, player);
  shootPrizeOffers(tour, player);
  shootGameOver(tour, player);
  shootTurboAndBubbles(tour, player);
}

}  // namespace quibbel::gallery
