// Players who know each other, and the ways to the friends panel and into a private chat.
#pragma once

#include <string>

#include "tests/support/world.h"

namespace quibbel::test {

/// Makes two running players friends, as if they had been before either started.
void makeFriends(World& world, Player& a, Player& b);
/// Gives the player a friend who is not connected, and answers that friend's id.
std::string addAbsentFriend(World& world, Player& player, const std::string& name);
/// The same for a player whose request waits for an answer.
std::string addAbsentRequester(World& world, Player& player, const std::string& name);

void openFriends(Player& player);
/// From the open friends panel.
void openChatWith(Player& player, const std::string& name);
/// Types a line into the open chat, and sends it.
void say(Player& player, const std::string& text);

}  // namespace quibbel::test
