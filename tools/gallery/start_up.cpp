#include "data/profile_manager.h"
#include "screens/popups/popupui_class.h"
#include "server/core/account.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

void shootFirstStart(Tour& tour) {
  test::Player& guest = tour.world.addDevice();
  guest.launch();
  tour.shoot(guest, "loading", 200);
  guest.waitForMainMenu();
  tour.shoot(guest, "menu-guest");
  popupuiClass::new_(guest.config())->QuitPopUP({});
  tour.shoot(guest, "quit-question");
  popupuiClass::replace(guest.config())
      ->purchasePopup({.text = "Congratulations!", .frameName = "7", .isAvatar = true});
  tour.shoot(guest, "purchase-question");
}

void shootAccountStates(Tour& tour) {
  const auto arrive = [&](const char* name, auto edit) -> test::Player& {
    return tour.world.addPlayer({.name = name, .account = edit});
  };
  test::Player& regular = arrive("Mia", [](server::Account& account) {
    account.statistics.games = 40;
    account.experience = 900;
    account.trophies = 128;
    account.currentFrame = "hf1";
  });
  tour.shoot(regular, "menu-with-banner");
  regular.profile().setExtraHearts(false);
  regular.restart();
  tour.shoot(regular, "extra-hearts");
  tour.shoot(arrive("Leo", [](auto& account) { account.shouldWarn = true; }), "warned", 3000);
  tour.shoot(arrive("Max", [](auto& account) { account.banned = true; }), "banned");
}

void shootNotices(Tour& tour) {
  for (const auto& [name, file] :
       {std::pair("maintenance", R"({"mMode": "true", "msg": "12:00 - 13:00"})"),
        std::pair("update", R"({"verCode": 5001})"),
        std::pair("update-required", R"({"verCode": 5001, "criticalUpdate": "true"})")}) {
    tour.world.files["maintenance.json"] = {.body = file};
    test::Player& player = tour.world.addDevice();
    player.launch();
    tour.shoot(player, name);
  }
}

}  // namespace

void tourStartUp(Tour& tour) {
  shootFirstStart(tour);
  shootAccountStates(tour);
  shootNotices(tour);
}

}  // namespace quibbel::gallery
