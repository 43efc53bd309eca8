// The rules of turn-based games that need no display: whose move it is, how old a game is, how the
// stored list changes, and at what pace a drawing is replayed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace quibbel::turns {

enum class Mover { nobody, player, opponent };

Mover whoseMove(const TurnGame& game, std::string_view uid);
/// Whether the opponent was left to chance, and has not shown up yet.
bool isRandomOpponent(const TurnGame& game);
/// The first game that waits for the player, the one with the id `first` being looked at first.
std::optional<TurnGame> pendingMove(std::vector<TurnGame> games, std::string_view uid,
                                    const Json& first);

/// A time in its largest whole unit.
struct Age {
  /// Between two epoch seconds. What lies in the future is 0 minutes old.
  static Age between(std::int64_t then, double now);

  /// Old enough for a game that waits for the opponent to be folded away.
  bool isStale() const;

  std::int64_t count = 0;
  /// "mins", "hours", "days" or "months".
  std::string_view unit;
};

/// Turns an English text into the player's language.
using Translate = std::function<std::string(std::string_view)>;

/// How long ago the last move of a listed game was: "just now", the count and " mins ago" or the
/// like, and past a month " months ago" alone.
std::string listedAge(const Age& age, const Translate& translate);
/// How long the opponent has waited: the count and the unit, "1 " and the unit under a minute, and
/// past a month the unit alone.
std::string waitingTime(const Age& age, const Translate& translate);

void eraseGame(std::vector<TurnGame>& games, const Json& id);
/// Takes in the server's new record of a game.
void updateGame(std::vector<TurnGame>& games, const TurnGame& update);

/// Splits a list of draw codes into the hundred or so steps of its replay. The last may be empty.
std::vector<std::vector<std::string>> replayBatches(const Json& codes);

}  // namespace quibbel::turns
