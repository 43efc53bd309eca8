/*
 * Buys through the shop's sheets with a player who can pay, shows a premium player who cannot, and
 * opens the shop as it looks at a game's end. The first two come in through the hub; the last is
 * created straight on the stage.
 */
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "screens/shop/shop_class_v2.h"
#include "server/core/account.h"
#include "tests/support/quick_game.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::Player;

// The player belongs to the tour's world, so the reference stays good after this returns.
Player& openShop(Tour& tour, const char* name, std::function<void(server::Account&)> account) {
  Player& player = tour.world.addPlayer({.name = name, .account = std::move(account)});
  test::openHub(player);
  player.tap("SHOP");
  return player;
}

void shootSheet(Tour& tour) {
  Player& player = openShop(tour, "Mia", [](auto& account) { account.statistics.games = 40; });
  tour.shoot(player, "common");
  // The index counts from zero, so this is the second button; the 3 further down is the fourth.
  player.tap("buyup", 1);
  player.waitFor("obtainedshine");
  tour.shoot(player, "obtained-coins", 600);
  player.tap("obtainedshine");

  player.tap("Epic");
  player.tap("buyup");
  player.waitFor("1/3");
  tour.shoot(player, "epic");

  player.tap("Rare");
  tour.shoot(player, "rare");
  player.tap("buyup", 3);
  tour.shoot(player, "obtained-avatar", 800);
}

void shootPremium(Tour& tour) {
  // The 20 coins are kept low on purpose, for the purchase under "Rare" to be refused.
  Player& player = openShop(tour, "Leo", [](auto& account) {
    account.premium = true;
    account.coins = 20;
    account.powerUps = 12345;
  });
  tour.shoot(player, "premium");
  player.tap("Rare");
  player.tap("buyup");
  tour.shoot(player, "not-enough-coins", 700);
}

void shootGameEnd(Tour& tour) {
  Player& player = tour.world.addPlayer();
  shopClass_v2::create(player.config(), {.group = player.engine().stage().root(), .gameEnd = true});
  tour.shoot(player, "game-end");
}

}  // namespace

void tourShop(Tour& tour) {
  shootSheet(tour);
  shootPremium(tour);
  shootGameEnd(tour);
}

}  // namespace quibbel::gallery
