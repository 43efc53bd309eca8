/*
 * Pictures the score boards, menus, report card and rewards of a game in two ways. shootWholeGame
 * lets a guest play a real game, so it waits for each screen to turn up before it taps.
 * shootFullTable skips the playing: it stages a game, writes scores and turn state straight into
 * it and opens each panel itself, which makes rare states come out alike in each run. The two
 * parts use separate players and share only the world.
 */
#include "data/profile_manager.h"
#include "screens/game/game_class.h"
#include "screens/results/inter_score_board.h"
#include "screens/results/reward_anim2.h"
#include "server/core/account.h"
#include "tests/support/quick_game.h"
#include "tests/support/whole_game.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::Player;

void shootWholeGame(Tour& tour) {
  Player& guest = tour.world.addPlayer();
  test::playQuickGame(guest);
  guest.waitFor("scoretitle");
  tour.shoot(guest, "first-board", 900);
  // The game runs on until the menu button is there, since the board just pictured comes between
  // rounds.
  test::playUntil(tour.world, {&guest}, [&] { return guest.sees("menuup"); });
  guest.tap("menuup");
  tour.shoot(guest, "menu-of-a-guest");
  guest.tap("leaveup");
  tour.shoot(guest, "leave-question");
  guest.tap("NO");
  // The menu was opened over a running game and must be closed again before the game can be played
  // to its end.
  guest.tap("close1up");
  test::playToTheEnd(tour.world, {&guest});
  tour.shoot(guest, "final-board", 4200);
  guest.waitFor("Your Rewards");
  tour.shoot(guest, "rewards-counting", 1300);
  guest.waitFor("continueup");
  tour.shoot(guest, "rewards", 1000);
}

void shootFullTable(Tour& tour) {
  Player& mia = tour.world.addPlayer({.name = "Mia", .account = [](server::Account& account) {
                                        account.statistics.games = 40;
                                        account.currentFrame = "hf1";
                                      }});
  gameClass& game = test::stageGame(mia, test::sampleScores(mia, {104, 48, 41, 30, 17, 0}), true);
  // These rows take the place of the staged scores. They are not sorted, as 43 stands before 56,
  // and U905 names no score and keeps the row's default.
  game.setScore({{.uid = mia.uid(), .score = 104},
                 {.uid = "P903", .score = 43},
                 {.uid = "P901", .score = 56},
                 {.uid = "G902", .score = 41},
                 {.uid = "P904", .score = 17},
                 {.uid = "U905"}});
  game.GameStateData_setcurrentDrawer("P901");
  game.GameStateData_setcurrentGuesser("P903");
  // Drawer, guesser, count and the profile's setting are all put in place ahead of the board, so
  // that it is created from the finished state.
  game.inter_Score_count = 3;
  mia.profile().setCanShowInterscoreAdds(true);
  game.createInterScoreBoard({.drawerUid = "G902"});
  const auto board = inter_scoreBoard::getInstance(mia.config());
  mia.allowText("Ad will start in");
  board->setCountDownText(14);
  mia.tap("addrandomup");
  tour.shoot(mia, "party-board-with-ad-count", 1300);

  game.removeWordButtons();
  game.playerWhoGoingtoGuess({.Uid = "P901", .gw = "house"});
  mia.tap("menuup");
  tour.shoot(mia, "menu-of-a-party");
  // P904 is marked as reported before the card opens, so that the card is pictured with a player
  // who has been reported already.
  game.reportedPlayers.push_back("P904");
  mia.tap("reportplayerup");
  tour.shoot(mia, "report-card");
  mia.tap("Leo");
  mia.tap("abusivemsgup");
  mia.tap("Type any additional details here");
  mia.type("Rude words in the chat");
  tour.shoot(mia, "report-card-filled");

  // The details were typed just before, so the keyboard goes first and the tap on cancelup comes
  // after it.
  mia.config().dismissKeyboard();
  mia.tap("cancelup");
  // The rewards are handed over as plain values, so this picture does not depend on the staged
  // game coming to an end.
  rewardAnim2::new_(mia.config(), {.rank = 3,
                                   .coin = 120,
                                   .trophy = 3,
                                   .addedXp = 80,
                                   .curLvl = 7,
                                   .playProgress = 20,
                                   .maxProgress = 180,
                                   .myCoinCount = 12450,
                                   .myTrophyCount = 128});
  mia.waitFor("XP");
  tour.shoot(mia, "rewards-experience", 1200);
}

}  // namespace

void tourResults(Tour& tour) {
  shootWholeGame(tour);
  shootFullTable(tour);
}

}  // namespace quibbel::gallery
