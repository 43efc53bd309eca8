/*
 * Measures the game screen from rendered pictures, since positions alone do not tell what is
 * covered. The canvas is filled red, and its first and last red rows are compared with the height
 * it claims and with the bars around it. Phones differ in height, platform and games played,
 * because the ad space depends on them.
 */
#include "engine/scene/bitmap.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/game/game_class.h"
#include "server/core/account.h"
#include "tests/support/journey.h"
#include "tests/support/match.h"

namespace quibbel::test {
namespace {

struct Phone {
  Size display;
  Platform platform;
  /// Those who have played few games see no ads.
  int games;
};

class GameLayout : public Journey {
 protected:
  // Numbers the names, Ann1, Ann2 and so on, as all the phones of a test share one world.
  Player& addPlayer(const Phone& phone) {
    return world.addPlayer(
        {.name = "Ann" + std::to_string(++players_),
         .display = phone.display,
         .platform = phone.platform,
         .account = [phone](server::Account& account) { account.statistics.games = phone.games; }});
  }

  /// The first and the last row of the screen in which a canvas that is filled red shows.
  static std::pair<int, int> redRows(Player& player, drawClass& canvas) {
    const Color red{1, 0, 0};
    canvas.setBackGround(red);
    const auto picture = player.picture();
    // A picture without any red leaves the first row below the last, so the height comes out
    // negative and the check fails.
    std::pair rows{picture->height(), 0};
    for (int y = 0; y < picture->height(); ++y) {
      // Only the middle column is read, and only the exact red counts.
      if (picture->pixel(picture->width() / 2, y) != red) continue;
      rows = {std::min(rows.first, y), y};
    }
    return rows;
  }

 private:
  int players_ = 0;
};

TEST_F(GameLayout, NothingHidesTheCanvasFromAGuesser) {
  for (const Phone& phone :
       {Phone{{1080, 1920}, Platform::android, 0}, Phone{{1080, 1920}, Platform::android, 40},
        Phone{{1080, 2340}, Platform::android, 0}, Phone{{1080, 2340}, Platform::ios, 40}}) {
    Player& player = addPlayer(phone);
    for (const bool turnBased : {false, true}) {
      // The same checks run eight times, and this tells in a failure which phone and mode it was.
      SCOPED_TRACE(testing::Message() << phone.display.height << ", " << phone.games << " games, "
                                      << (turnBased ? "turn-based" : "real time"));
      const auto game = Match::stage(world, player, {.turnBased = turnBased});
      game->playerWhoGoingtoGuess({.gw = "house"});
      // In a turn-based game the guesser has to tap before the guessing begins.
      if (turnBased) player.tap("Tap to Guess!");
      const auto [first, last] = redRows(player, game->canvas());
      // The difference is one less than the number of rows, which the tolerance covers along with
      // rounding.
      EXPECT_NEAR(last - first, game->canvas().area().height, 6);
      EXPECT_LE(game->adBarGroup().contentBounds().bottom(),
                player.waitFor(turnBased ? "textbar" : "topbar").contentBounds().top() + 1);
    }
  }
}

TEST_F(GameLayout, ASubscriptionMovesTheGameUpIntoTheAdSpace) {
  Player& player = addPlayer({{1080, 1920}, Platform::android, 40});
  const auto game = Match::stage(world, player);
  game->playerWhoGoingtoGuess({.gw = "house"});
  const int top = redRows(player, game->canvas()).first;
  const double adSpace = game->adBarGroup().contentBounds().height;
  // Without ad space there would be nothing to move into, and the checks below would pass for no
  // reason.
  ASSERT_GT(adSpace, 0);
  game->changeForSubscription();
  EXPECT_NEAR(player.waitFor("topbar").contentBounds().top(), 0, 1);
  EXPECT_NEAR(redRows(player, game->canvas()).first, top - adSpace, 1);
}

}  // namespace
}  // namespace quibbel::test
