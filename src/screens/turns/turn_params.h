// The records that carry a turn-based turn from the versus screen, through the word choice and the
// game scene, to its result.
#pragma once

#include <string>
#include <vector>

#include "data/records.h"
#include "engine/base/json.h"

namespace quibbel {

/// What the versus screen shows, and then hands on to the game scene.
struct receivedParams {
  /// The server is still looking for an opponent.
  bool find = false;
  /// The game exists, and its turn is to be opened.
  bool startGame = false;
  TurnPlayers params;
  Json game_id;
  /// The turn waits for Continue.
  bool askToContinue = false;
  /// The game was picked from the list.
  bool freshGame = false;
  std::vector<TurnRecord> turn_details;

  // The rest is added once the server has said which turn it is. Without either flag the player
  // draws.
  bool i_am_guesser = false;
  bool my_drawing_guessed = false;
  /// The address of the drawing's archive.
  std::string link;
  /// "guessed" when the opponent found the word.
  std::string myDrawingGuessed;
  int coinsReward = 0;
};

struct turnChoiceParams {
  /// The easy, the medium and the hard word, in English.
  std::string dw;
  std::string fw;
  std::string sw;
  /// The price of three other words.
  int swapWordPowerUps = 1;
  receivedParams turnDetails;
};

struct turnEndParams {
  bool guessed = false;
  TurnPlayers params;
  int coinsReward = 0;
  int powerUpsReward = 1;
  /// In English.
  std::string word;
  Json game_id;
};

}  // namespace quibbel
