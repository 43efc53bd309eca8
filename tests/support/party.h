// Friends who gather in a party, played by taps.
#pragma once

#include <string>
#include <vector>

#include "tests/support/world.h"

namespace quibbel::test {

/// Registered players who are all friends of one another, each standing in the hub.
std::vector<Player*> addCircle(World& world, const std::vector<std::string>& names);
/// The player's account started on a second device, which stands in the hub.
Player& addSecondDevice(World& world, const Player& player);
void openPartyScreen(Player& player);
/// Sends the invitation, and waits until the guest is asked.
void invite(Player& host, Player& guest);
/// Waits out the voice chat's rules, and agrees to them.
void agreeToRules(Player& player);
/// The first player invites the others, and all end up on the party screen.
void formParty(const std::vector<Player*>& players);
/// Waits until the player's party has this many others in it.
void waitForCompany(Player& player, int others);
void sayInParty(Player& player, const std::string& text);
/// Leaves the party screen through its tab, and confirms.
void leaveParty(Player& player);

void openPublicChat(Player& player);
/// Posts a phrase, given in English, in the open public chat.
void postPhrase(Player& player, const std::string& phrase);

}  // namespace quibbel::test
