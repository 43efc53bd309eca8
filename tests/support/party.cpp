/*
 * Gathers befriended players, forms parties and drives the party and public chats. Friendships and
 * the second device's key are written straight to the server, and invitations go through the
 * host's party class; the rest is done by taps. addCircle or addSecondDevice brings clients to the
 * hub, openPartyScreen leads on from there, and formParty then joins invite, waitForCompany and
 * agreeToRules.
 */
#include "tests/support/party.h"

#include <fmt/format.h>

#include "data/profile_manager.h"
#include "screens/social/party/party_class.h"
#include "server/core/account.h"
#include "server/core/context.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {

// Launching comes in a pass of its own, so that the clients start side by side while the first is
// waited for.
std::vector<Player*> addCircle(World& world, const std::vector<std::string>& names) {
  std::vector<Player*> players;
  players.reserve(names.size());
  for (const std::string& name : names) players.push_back(&world.addDevice({.name = name}));
  for (Player* player : players) player->launch();
  for (Player* player : players) player->waitForMainMenu();
  int avatar = 0;
  for (Player* player : players) {
    world.server().editAccount(player->uid(), [&](server::Account& account) {
      // The avatars run from a1 to a6 and then start over: the seventh player has a1 again.
      account.currentAvatar = fmt::format("a{}", avatar++ % 6 + 1);
      for (const Player* other : players) {
        if (other != player) account.friends.push_back(other->uid());
      }
    });
  }
  // The accounts were edited while the clients were running, so the clients start afresh on the
  // new friends and avatars.
  for (Player* player : players) {
    player->restart();
    openHub(*player);
  }
  return players;
}

Player& addSecondDevice(World& world, const Player& player) {
  Player& device = world.addDevice();
  std::string key;
  world.server().context().transact(
      [&] { key = world.server().context().accounts.issueKey(player.uid()); });
  const std::string name = player.profile().getUserName();
  // The device was added without a name, so launch makes no account for it. This callback stores
  // the existing one before the client's first frame.
  device.launch([&](Config& config) {
    ProfileManager store(config);
    store.setUserID(player.uid());
    store.setsecretKey(key);
    store.setUserName(name);
    store.setExtraHearts(true);
  });
  device.waitForMainMenu();
  openHub(device);
  return device;
}

void openPartyScreen(Player& player) {
  openHub(player);
  player.tap("playwithfriendsup");
  player.waitFor("Start Party Game");
}

void invite(Player& host, Player& guest) {
  partyClass::getInstance(host.config())->sendPartyInvite(guest.uid());
  guest.waitFor("Accept");
}

void agreeToRules(Player& player) {
  const DisplayObject button = player.waitFor("agreeup");
  player.waitUntil("the button to fade in", [&] { return button.alpha() == 1; });
  player.tap("agreeup");
}

// The list must hold at least the host, as the guests are copied from its second entry on.
void formParty(const std::vector<Player*>& players) {
  for (Player* guest : std::vector(players.begin() + 1, players.end())) {
    invite(*players.front(), *guest);
    guest->tap("Accept");
  }
  for (Player* player : players) {
    waitForCompany(*player, static_cast<int>(players.size()) - 1);
    agreeToRules(*player);
  }
}

void waitForCompany(Player& player, int others) {
  // The party's count leaves out the player: in a party of four, each client reports 3.
  player.waitUntil(fmt::format("a party with {} others", others), [&] {
    const auto party = partyClass::getInstance(player.config());
    return party->isInParty() && party->getNumberOfUsers() == others;
  });
}

void sayInParty(Player& player, const std::string& text) {
  player.tap("searchtab");
  player.type(text);
  player.tap("sendmsgup");
}

void leaveParty(Player& player) {
  player.tap("playwithfriendsdown");
  player.tap("YES");
  player.waitUntilGone("Start Party Game");
}

void openPublicChat(Player& player) {
  player.tap("globalchat_up");
  player.waitFor("GLOBAL MESSAGES");
}

void postPhrase(Player& player, const std::string& phrase) {
  player.tap("clicktochatup");
  player.tap(phrase);
}

}  // namespace quibbel::test
