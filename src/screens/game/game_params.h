// The records with which the push router and the game scene drive the game screen.
#pragma once

#include <optional>
#include <string>

#include "data/records.h"
#include "engine/base/json.h"
#include "engine/scene/display_object.h"

namespace quibbel {

struct gameParams {
  /// The game scene's view.
  Group group;
  bool isInParty = false;
  /// The players of a real-time game, as the server lists them.
  Json users;
  /// The length of a turn in seconds.
  int gameTime = 90;
  /// For the turbo overlay.
  std::optional<int> noOfRounds;
  bool turnBased = false;
  TurnPlayers turnBasedUsers;
  Json game_id;
};

struct roleParams {
  enum class Action { guess, watch };

  /// The drawer.
  std::string Uid;
  /// The word, in English.
  std::string gw;
  // The rest is for turn-based turns.
  Action action = Action::guess;
  /// Whether the opponent guessed the drawing that is watched, and the coins that this brought.
  bool guessOrNot = false;
  int coinsReward = 0;
  /// The opponent's name.
  std::string guesserName;
};

/// A guess, or the notice of a hint or of more time.
struct guessLine {
  std::string Uid;
  std::string pt;
  std::string name;
  /// The guess was right.
  bool bool_ = false;
  bool hint = false;
  bool extendTime = false;
};

struct interScoreOptions {
  /// Makes it the board that ends the game.
  bool showReward = false;
  /// Makes the board hand over to the word choice.
  bool ShowSwapWord = false;
  std::string drawerUid;
  std::string drawerName;
};

}  // namespace quibbel
