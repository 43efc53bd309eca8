// The players of a game and their scores, as the game screen keeps them and the boards show them.
#pragma once

#include <string>

namespace quibbel {

/// One player of the game.
struct PlayerRow {
  std::string uid;
  std::string nametoview;
  /// The avatar to draw: the server's `newCurrentAvatar` when it sent one.
  std::string currentAvatar;
  std::string picture;
  bool isSubscribed = false;
  bool isFriend = false;
  bool isBlocked = false;
  int score = 0;
  /// The player's saved drawing, in the documents folder.
  std::string drawImage;
};

/// The same player in a score list, where the position is the rank.
using ScoreRow = PlayerRow;

}  // namespace quibbel
