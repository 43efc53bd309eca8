/*
 * Follows players from the hub to the lobby, with the daily reward, the wheel, free hints, a party
 * and a display with a notch. A guest and a regular player go through the same first steps, so
 * their pictures can be compared. The regular one is carried from shootWithBanner into
 * shootFullLobby, which taps the hub left open there. The remaining parts add their own players.
 */
#include "core/config.h"
#include "data/profile_manager.h"
#include "screens/hub/game_list.h"
#include "server/core/account.h"
#include "tests/support/party.h"
#include "tests/support/quick_game.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::Player;

// A day in milliseconds, 86,400,000.
constexpr double kDay = 24 * 60 * 60 * 1000;

Player& addRegular(Tour& tour) {
  std::vector<std::string> friends;
  for (const char* name : {"Leo", "小雨", "Maximiliane", "Noor", "Kenji", "Zoe"}) {
    // The push comes first because the edit below uses both the new uid and the new size.
    friends.push_back(tour.world.server().addAccount(name).uid);
    tour.world.server().editAccount(friends.back(), [&](server::Account& account) {
      // Gives 900, 450, 300, 225, 180 and 150, so Mia's own 200 falls between Noor and Kenji.
      account.trophies = static_cast<int>(900 / friends.size());
      account.currentAvatar = 'a' + std::to_string(friends.size() + 1);
      // True only for the second friend, so the list shows both kinds.
      account.premium = friends.size() == 2;
    });
  }
  return tour.world.addPlayer({.name = "Mia", .account = [friends](server::Account& account) {
                                 account.statistics.games = 40;
                                 account.experience = 900;
                                 account.trophies = 200;
                                 account.currentFrame = "hf1";
                                 account.friends = friends;
                               }});
}

void shootFirstGame(Tour& tour, Player& guest) {
  test::openHub(guest);
  tour.shoot(guest, "daily-reward-waiting", 2000);
  guest.tap("claimdailyup");
  tour.shoot(guest, "wheel", 4000);
  // The flag must be set before the check that follows, or the wheel would still be on offer.
  guest.profile().setClaimedDailySpin(true);
  gameList::getInstance(guest.config())->checkAndShowFreeSpin();
  tour.shoot(guest, "no-live-games");
  guest.tap("quickgameup");
  tour.shoot(guest, "free-hints-offer");
  guest.tap("continuenohintsup");
  tour.shoot(guest, "lobby-alone");
  guest.tap("back2up");
  tour.shoot(guest, "lobby-leave-question");
  // Staying in the lobby lets the game begin, and the wait makes sure the guest has left for it
  // before other players come to the hub.
  guest.tap("NO");
  test::waitForGameScene(guest);
}

void shootWithBanner(Tour& tour, Player& regular) {
  test::openHub(regular);
  tour.shoot(regular, "daily-reward-with-banner", 2000);
  regular.tap("claimdailyup");
  tour.shoot(regular, "wheel-with-banner", 4000);
  regular.profile().setClaimedDailySpin(true);
  // Fills the counters and the message popup by hand, so no friends have to chat or play for this
  // picture.
  regular.profile().addChatCountForMain(3);
  const auto hub = gameList::getInstance(regular.config());
  hub->checkAndShowFreeSpin();
  hub->friendsCount();
  hub->setTurnBasedCount(2);
  hub->showRecentMessagePopup(Json::object({{"nametoview", "Maximiliane"}, {"msgId", 1}}));
  tour.shoot(regular, "live-games");

  // Moves the world on by a whole day, so that the reward claimed above falls due again.
  tour.world.skip(kDay);
  tour.shoot(regular, "reward-due-again", 8000);
  regular.tap("Daily Reward");
  tour.shoot(regular, "daily-reward-card");
  regular.tap("collectup");
  tour.shoot(regular, "claimed-from-badge", 2500);
}

void shootFullLobby(Tour& tour, Player& regular) {
  Player& rival =
      tour.world.addPlayer({.name = "Konstantin 99",
                            .account = [](server::Account& account) { account.premium = true; }});
  regular.tap("quickgameup");
  regular.tap("getfreehintup");
  // The hints are granted some time after the tap, so the picture waits until the profile holds
  // them.
  regular.waitUntil("the hints", [&] { return regular.profile().getTempHints() > 0; });
  tour.shoot(regular, "free-hints-granted", 900);
  // The rival joins only now, because a second player sets the lobby counting and the picture of
  // the granted hints has to come first.
  test::joinLobby(rival);
  tour.shoot(regular, "lobby-counting", 5500);
}

void shootPartyLobby(Tour& tour) {
  // The pointers refer to players that the world owns, so the vector may be dropped freely.
  const std::vector<Player*> circle = test::addCircle(tour.world, {"Ida", "Tom"});
  test::formParty(circle);
  circle.front()->tap("Start Party Game");
  circle.front()->tap("YES");
  tour.shoot(*circle.front(), "lobby-of-a-party", 2000);
}

void shootUnderNotch(Tour& tour) {
  Player& player = tour.world.addPlayer({.display = Size{1125, 2436}, .platform = Platform::ios});
  test::openHub(player);
  tour.shoot(player, "under-a-notch", 2000);
  // The same player goes on from the hub to the lobby, so both screens are seen at the same
  // display size.
  test::joinLobby(player);
  tour.shoot(player, "lobby-under-a-notch");
}

}  // namespace

void tourHub(Tour& tour) {
  shootFirstGame(tour, tour.world.addPlayer());
  Player& regular = addRegular(tour);
  shootWithBanner(tour, regular);
  shootFullLobby(tour, regular);
  shootPartyLobby(tour);
  shootUnderNotch(tour);
}

}  // namespace quibbel::gallery
