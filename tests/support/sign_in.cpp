/*
 * Fills in the account pop-ups by taps, and prepares guests and upgrading players. The forms all
 * go through fill, which needs the pop-up to be open. The players are set up by editing the
 * server's accounts and the device's own data.
 */
#include "tests/support/sign_in.h"

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "server/areas.h"

namespace quibbel::test {

void fill(Player& player, const std::string& field, const std::string& text) {
  player.tap(field + " field");
  player.clearField();
  player.type(text);
}

void submitSignUp(Player& player, const Credentials& credentials) {
  fill(player, "Email Id", credentials.email);
  fill(player, "Username", credentials.name);
  fill(player, "Password", credentials.password);
  player.tap("Submit");
}

void submitLogin(Player& player, const Credentials& credentials) {
  fill(player, "Username", credentials.name);
  fill(player, "Password", credentials.password);
  player.tap("Submit");
}

Player& addGuest(World& world, int experience, const std::string& language) {
  Player& guest = world.addPlayer({.language = language});
  guest.profile().setExtraHearts(true);
  if (experience == 0) return guest;
  // The running client started on the unedited account, hence the restart; with no experience to
  // give, it is spared.
  world.server().editAccount(guest.uid(), [&](auto& account) { account.experience = experience; });
  guest.restart();
  return guest;
}

Player& addUpgrader(World& world, const Json& outcome, const std::string& language) {
  const std::string uid = world.server().addAccount("unnamed").uid;
  world.server().editAccount(uid, [](auto& account) { account.name.clear(); });
  // The offer on the server and the document on the device must both be there before the launch,
  // when the client meets them.
  world.server().areas().entry.offerUpgrade("Old", uid, outcome);
  Player& player = world.addDevice({.language = language});
  player.engine().documents().write("playerdetails", R"({"username":"Old!2019"})");
  player.launch();
  player.profile().setExtraHearts(true);
  return player;
}

}  // namespace quibbel::test
