// Rough treatment of whole clients. Each trial is settled by its seed and throws what it finds. The
// tests run a few short ones, and `./run fuzz` many long ones.
#pragma once

#include <cstdint>

namespace quibbel::test {

/// Monkeys play on several clients: no unhandled error, and always a way back to the main menu.
void monkeyTrial(std::uint64_t seed, int actions);

/// Monkeys play against a server that spoils its messages: the accounts survive, and no file
/// appears outside the data folders.
void hostileTrial(std::uint64_t seed, int actions);

/// Plays a short game, and cuts the connection at the server's `message`th message of it: the
/// player gets back to the menu with the right balances. Answers whether the game had so many
/// messages.
bool cutTrial(int message);

/// Kills a process in which clients and the server are at play, `kills` times over on the same
/// data folders: accounts, balances and turn-based games stay whole.
void killTrial(std::uint64_t seed, int kills);

}  // namespace quibbel::test
