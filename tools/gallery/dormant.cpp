/*
 * Opens popups, an older hub, an older shop and seasonal tracks directly, and takes pictures of
 * them. Where a screen needs an answer from the server, that answer is scripted for its route
 * first. Other states are set on the player's profile or passed to the screen by hand. Each part
 * adds its own player, so what one leaves open does not cover the next.
 */
#include "tests/support/dormant.h"
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "net/routes.h"
#include "screens/hub/game_list.h"
#include "screens/popups/popupui_class.h"
#include "screens/popups/promotions.h"
#include "screens/popups/rating.h"
#include "screens/rewards/achievements.h"
#include "server/core/account.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::Player;

void shootPopups(Tour& tour) {
  Player& player = tour.world.addPlayer({.name = "Noor", .platform = Platform::ios});
  // The builder is a template parameter because the popups are plain functions whose second
  // parameter may differ in type; the empty braces give each its default. Every call replaces the
  // popup before it.
  const auto shoot = [&](const char* name, auto builder) {
    builder(*popupuiClass::replace(player.config()), {});
    tour.shoot(player, name);
  };
  shoot("enjoying", areYouEnjoyingPopup);
  shoot("five-stars", yesEnjoyingRateUs);
  shoot("feedback", notEnjoyingSendFeedback);
  shoot("rate-us", rateUs);
  shoot("sign-in", loginPopUp);
  shoot("promotion", lumbroPopUp);
}

void shootLegacyHub(Tour& tour) {
  Player& player = tour.world.addPlayer(
      {.name = "Mia", .account = [](auto& account) { account.statistics.games = 5; }});
  // The answer has to be in place before the hub opens and asks for its list.
  tour.world.server().script(
      std::string(routes::gameWorldList),
      Json::object({{"gameList", Json::array({"Leo", "Guest", "Wolkenkratzer99", "小雨"})}}));
  tour.world.advance(2000);
  test::openLegacyHub(player);
  player.tap("collectup");
  tour.shoot(player, "legacy-hub", 2500);
  player.tap("Claim");
  tour.shoot(player, "legacy-hub-progress", 2000);
  achievementLevel level = nearestLevel(player.profile().getStats());
  // Marks the level as completed by hand, so the finished look can be shown without playing the
  // games it takes.
  level.completed = true;
  gameList::getInstance(player.config())->currentAchievement(level);
  tour.shoot(player, "legacy-hub-completed");
}

void shootOlderShop(Tour& tour) {
  Player& player =
      tour.world.addPlayer({.name = "Leo", .account = [](auto& account) {
                              // Appends to the avatars the account already has, so that n1 is
                              // owned by the time it is made the current one.
                              account.avatars.insert(account.avatars.end(), {"n1", "n2"});
                            }});
  player.profile().setcurrentavatar("n1");
  player.profile().setDrawTools(Json::array({"D8"}));
  test::openOlderShop(player, shopClass::Tab::hearts);
  tour.shoot(player, "older-shop-hearts");
  tour.world.server().script(
      std::string(routes::rewardHeartsOrCoins),
      Json::object({{"coins", 1250},
                    {"coinsGiven", 50},
                    {"nextAdTime", player.engine().runtime().epochSeconds() + 3600}}));
  player.tap("coinsdown");
  player.tap("Watch");
  player.waitFor("Okay");
  tour.shoot(player, "older-shop-granted");
  player.tap("Okay");
  tour.shoot(player, "older-shop-cooldown");
  // Each name serves twice: "tools" taps "toolsdown" and names the picture "older-shop-tools".
  for (const std::string tab : {"tools", "avatars", "colors"}) {
    player.tap(tab + "down");
    tour.shoot(player, "older-shop-" + tab);
  }
}

void shootTracks(Tour& tour) {
  Player& player = tour.world.addPlayer({.name = "Kai"});
  tour.world.server().script(
      std::string(routes::updateChristmasDetails),
      Json::object(
          {{"christLevel", 5}, {"christNoOfGames", 0}, {"reward", "Frame"}, {"val", "cf1"}}));
  // The track opens at 4 while the scripted answer says 5, so there is a step to show, followed by
  // the reward.
  const auto christmas = test::openTrack(player, Season::christmas, {4, 2});
  tour.shoot(player, "christmas-step", 1550);
  tour.shoot(player, "christmas-reveal", 1450);
  // Both tracks belong to the same player, so the first must go before the second opens.
  christmas->destroy();
  player.profile().setCurrentSkin("hw1");
  test::openTrack(player, Season::halloween, {26, 0});
  tour.shoot(player, "halloween-complete");
}

}  // namespace

void tourDormant(Tour& tour) {
  shootPopups(tour);
  shootLegacyHub(tour);
  shootOlderShop(tour);
  shootTracks(tour);
}

}  // namespace quibbel::gallery
