/*
 * Pictures the daily reward with its wheel, and then the achievements, each with a player of its
 * own. The wheel's prizes are scripted on the server, so the pictures do not hang on chance.
 */
#include "data/profile_manager.h"
#include "net/routes.h"
#include "server/core/account.h"
#include "tests/support/quick_game.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::Player;

void shootDailyReward(Tour& tour) {
  Player& player =
      tour.world.addPlayer({.name = "Leo", .account = [](auto& account) { account.group = "B"; }});
  test::openDailyReward(player);
  tour.shoot(player, "daily-reward", 1000);
  player.tap("Claim");
  tour.shoot(player, "daily-reward-counting", 300);
  tour.shoot(player, "wheel", 4000);

  // The reply is scripted before the tap, so that the spin meets it. It must be valid JSON, as the
  // parsed value is dereferenced at once.
  const auto spinTo = [&](const char* reply) {
    tour.world.server().script(std::string(routes::getDailySpinRewards), *Json::parse(reply));
    player.tap("Daily Spin");
  };
  spinTo(R"({"rewards1": {"name": "hint", "id": 7, "value": 3}})");
  tour.shoot(player, "loading-ads", 200);
  // The count in the profile shows that the spin has been booked; only from then on are the 7100
  // milliseconds for the wheel counted.
  player.waitUntil("the prize", [&] { return player.profile().getFreeSpinLeftCount() == 2; });
  tour.shoot(player, "wheel-stopped", 7100);
  player.waitFor("you got");
  tour.shoot(player, "prize", 1000);
  spinTo(R"({"rewards1": {"name": "spinAgain", "id": 6}, "spinAgain": true})");
  player.waitFor("you got");
  tour.shoot(player, "spin-again", 1000);
}

void shootAchievements(Tour& tour) {
  Player& player = tour.world.addPlayer(
      {.name = "Mia", .account = [](server::Account& account) {
         account.statistics = {
             .games = 40, .wins = 60, .longestWinStreak = 4, .drawings = 70, .guesses = 4};
         // At least one achievement that these statistics reach must be absent from this list, or
         // the tap on "Claim" below has nothing to claim.
         account.claimedAchievements = {1, 4, 7, 8, 9, 10, 11};
       }});
  test::openHub(player);
  player.tap("achievementup");
  tour.shoot(player, "achievements");
  player.tap("Claim");
  tour.shoot(player, "achievement-claimed", 500);
}

}  // namespace

void tourRewards(Tour& tour) {
  shootDailyReward(tour);
  shootAchievements(tour);
}

}  // namespace quibbel::gallery
