/*
 * Walks scripted players through signing up, logging in, settling a name conflict and looking at
 * profiles, with a picture at chosen steps. The four parts share one world and its server, so an
 * account made in one part still exists in the next. That makes the order matter: shootLogin
 * depends on the account that shootSignUp registers with the default credentials.
 */
#include "server/core/account.h"
#include "tests/support/easel.h"
#include "tests/support/sign_in.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::fill;

test::Player& addGuestAtSignUp(Tour& tour, int experience) {
  test::Player& guest = test::addGuest(tour.world, experience);
  guest.tap("Login/Sign-up");
  return guest;
}

void shootSignUp(Tour& tour) {
  test::Player& mia = addGuestAtSignUp(tour, 400);
  tour.shoot(mia, "sign-up");
  // This attempt has to be turned down, because Mia must still be on the form for the second one,
  // which uses the default credentials.
  test::submitSignUp(mia, {.name = "Mia Lee", .password = "x", .email = "mia"});
  tour.shoot(mia, "sign-up-hints");
  test::submitSignUp(mia);
  mia.waitFor("Play");
}

void shootLogin(Tour& tour) {
  test::Player& guest = addGuestAtSignUp(tour, 4000);
  // Repeats the default credentials that Mia registered with, so they are already taken.
  test::submitSignUp(guest);
  tour.shoot(guest, "sign-up-taken");
  guest.tap("LOGIN");
  test::submitLogin(guest, {.password = "a guess"});
  tour.shoot(guest, "login-refused");
  guest.tap("Forgot your password?");
  fill(guest, "recovery", "leo@example.org");
  guest.tap("Submit");
  tour.shoot(guest, "recovery-unknown");
  // Unlike the address tried before, this one belongs to Mia's account, so a link can be sent.
  fill(guest, "recovery", test::Credentials().email);
  guest.tap("Submit");
  tour.shoot(guest, "link-sent");
  guest.tap("close1up");
  guest.tap("LOGIN");
  // The guest brings 4000 experience to an account that Mia opened with 400, so there are two lots
  // of progress to choose between.
  test::submitLogin(guest);
  tour.shoot(guest, "progress-choice");
  guest.tap("Load old progress");
  tour.shoot(guest, "typed-confirmation");
}

void shootNames(Tour& tour) {
  test::Player& player = test::addUpgrader(
      tour.world,
      Json::object({{"nameConflict", true}, {"qbl1Name", "Old"}, {"qbl2Name", "Doodler_99"}}));
  player.waitFor("Old");
  tour.shoot(player, "merge", 1800);
  player.tap("Doodler_99");
  tour.shoot(player, "pick-name");
  player.tap("No");
  player.tap("Create new username");
  fill(player, "name", "a?");
  player.pressEnter();
  tour.shoot(player, "choose-name");
}

void saveDrawings(test::World& world, test::Player& player) {
  const auto easel = test::Easel::setUp(player, true);
  // Nothing here clears the canvas between saves, so the strokes build up one house: walls and
  // floor, then roof, then door.
  const auto addAndSave = [&](const std::vector<Point>& stroke) {
    easel->stroke(stroke);
    easel->canvas->saveDrawing();
    world.advance(kFrameTime);
  };
  addAndSave({{-250, -40}, {-250, 280}, {250, 280}, {250, -40}});
  addAndSave({{-320, -40}, {0, -330}, {320, -40}, {-320, -40}});
  addAndSave({{-60, 280}, {-60, 100}, {60, 100}, {60, 280}});
  easel->close();
}

void shootProfiles(Tour& tour) {
  test::Player& guest = tour.world.addPlayer();
  guest.tap("playerframe");
  tour.shoot(guest, "profile-guest", 600);

  const auto uidOf = [&](const char* name) { return tour.world.server().addAccount(name).uid; };
  // The accounts must exist before Leo is added, since his blocked list holds their uids.
  const std::vector blocked{uidOf("Scribbler"), uidOf("WWWWWWWWWWWWWWWW")};
  const auto seasoned = [&](server::Account& account) {
    account.statistics = {.games = 140, .wins = 38, .drawings = 152, .guesses = 611};
    account.trophies = 1280;
    account.avatars = {"a1", "a2", "a3"};
    account.currentAvatar = "a2";
    account.frames = {"hf2", "hf1"};
    account.blocked = blocked;
  };
  test::Player& leo = tour.world.addPlayer({.name = "Leo", .account = seasoned});
  saveDrawings(tour.world, leo);
  leo.tap("playerframe");
  tour.shoot(leo, "profile");
  leo.tap("Settings");
  tour.shoot(leo, "settings");
  leo.tap("View");
  tour.shoot(leo, "blocked-players");
}

}  // namespace

void tourAccounts(Tour& tour) {
  shootSignUp(tour);
  shootLogin(tour);
  shootNames(tour);
  shootProfiles(tour);
}

}  // namespace quibbel::gallery
