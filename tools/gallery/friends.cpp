/*
 * Shows the friends screens from an empty list to a full chat, then the popup for inviting friends
 * to a party. The newcomers have players of their own, while the main story runs between Mia and
 * Leo in one continuous session. It depends on its order: Leo finds Mia, she accepts, and only
 * then can they chat and appear in each other's lists.
 */
#include "tests/support/friends.h"

#include "screens/menu/entry.h"
#include "screens/social/friends/add_friend_to_party_popup.h"
#include "server/core/account.h"
#include "tests/support/quick_game.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::Player;

void openInvitations(Player& player) {
  Config& config = player.config();
  // The popup is placed in the group of the menu entry, so the menu must exist when this is
  // called.
  addFriendToPartypopup::create(config, {.group = entry::getInstance(config)->group()})
      ->friends_list();
}

void shootNewcomers(Tour& tour) {
  Player& guest = tour.world.addPlayer();
  test::openFriends(guest);
  tour.shoot(guest, "guest");

  Player& newcomer = tour.world.addPlayer({.name = "Zoe"});
  test::openFriends(newcomer);
  tour.shoot(newcomer, "no-friends");

  Player& loner = tour.world.addPlayer({.name = "Noor"});
  test::openHub(loner);
  openInvitations(loner);
  tour.shoot(loner, "invite-nobody");
  loner.tap("howtoplaybuttonup");
  tour.shoot(loner, "invite-nobody-unfolded");
}

void shootChat(Tour& tour, Player& mia, Player& leo) {
  // Expects Mia and Leo to be friends already.
  test::openChatWith(mia, "Leo");
  test::say(mia, "Sure! Give me five minutes, I am still finishing my drawing of a giraffe.");
  // Chinese has no spaces to break at, so this line wraps differently from the English one.
  test::say(leo, "太好了！我们今天晚上一起玩你画我猜吧，这一次我一定要赢过你，等着瞧吧！");
  test::say(mia, "😄");
  tour.shoot(mia, "chat");
  mia.tap("friendsmenuup");
  tour.shoot(mia, "chat-menu");
  mia.tap("Block");
  tour.shoot(mia, "block-question");
  // Declining keeps Leo as a friend, which the invitation pictures later need.
  mia.tap("NO");
  mia.tap("backup");
}

}  // namespace

void tourFriends(Tour& tour) {
  shootNewcomers(tour);
  Player& mia = tour.world.addPlayer(
      {.name = "Mia", .account = [](server::Account& account) { account.statistics.games = 40; }});
  Player& leo = tour.world.addPlayer({.name = "Leo", .account = [](server::Account& account) {
                                        account.trophies = 1280;
                                        account.premium = true;
                                      }});
  for (const char* name : {"小雨", "Maximiliane_1999"})
    test::addAbsentFriend(tour.world, mia, name);
  test::addAbsentRequester(tour.world, mia, "Kenji");
  // Together with Mia these give the search for "mi" several names that begin with it.
  for (const char* name : {"Mika", "Milan"}) tour.world.server().addAccount(name);
  mia.allowText("Leo");
  leo.allowText("Mia");

  test::openFriends(leo);
  leo.tap("search field");
  leo.type("mi");
  leo.tap("Add Friend");
  tour.shoot(leo, "search");
  test::openFriends(mia);
  // Kenji's request was there first, so the index selects Leo's, and Leo's wait for "Invite"
  // confirms it.
  mia.tap("acceptup", 1);
  leo.waitFor("Invite");
  test::openChatWith(leo, "Mia");
  test::say(leo, "Up for a game?");
  tour.shoot(mia, "list");
  shootChat(tour, mia, leo);

  mia.tap("friendsdown");
  // The friends screen has to be gone before the popup opens over the menu.
  mia.waitUntilGone("searchtab");
  openInvitations(mia);
  tour.shoot(mia, "invite");
  mia.tap("Infoiconup");
  tour.shoot(mia, "invite-tutorial");
}

}  // namespace quibbel::gallery
