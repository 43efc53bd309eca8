// One turn-based game: two players who take turns at drawing a word for the other to guess.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "server/game/words.h"

namespace quibbel::server {

struct DuelTurn {
  std::string drawer;
  /// Empty while the game waits for a random opponent.
  std::string guesser;
  /// The easy, the medium and the hard word, once the drawer has looked.
  std::vector<std::string> offer;
  std::string word;
  /// The coins that each player gets when the word is guessed.
  int reward = 0;
  /// The name of the finished drawing.
  std::string archive;
  /// "guessed" or "skipped", once it is answered.
  std::string guess;
  /// Whether the drawer has seen the answer.
  bool watched = false;
  /// The letters that the guesser has been shown since opening the turn.
  std::vector<int> hints;

  bool wasGuessed() const { return guess == "guessed"; }
};

/// The coins that a word of this difficulty is worth.
int rewardFor(Difficulty difficulty);

enum class Move { none, draw, guess, watch };

struct Duel {
  static Duel fromStoredForm(const Json& record);
  Json storedForm() const;

  bool has(const std::string& uid) const { return uid == player1 || uid == player2; }
  const std::string& opponentOf(const std::string& uid) const;
  Move moveOf(const std::string& uid) const;
  /// The turn that is being drawn or guessed.
  DuelTurn& current() { return turns.back(); }
  const DuelTurn& current() const { return turns.back(); }
  /// The answered turn before it, or the first turn of a new game.
  DuelTurn& previous() { return turns.front(); }

  void join(const std::string& uid);
  // The three moves.
  void send(std::string archive);
  void watch();
  /// The guesser is the next to draw.
  void answer(bool guessed);

  std::string id;
  std::string player1;
  /// Empty while the game waits for a random opponent.
  std::string player2;
  /// The streak. It goes up as a drawing comes up for guessing, and giving up ends it.
  int round = 1;
  std::int64_t lastModified = 0;
  /// The last two at most.
  std::vector<DuelTurn> turns;
};

}  // namespace quibbel::server
