// What a game knows about its players: who they are, their scores, and the local player's rewards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace quibbel {

class Config;

/// One player of a real-time game.
struct PlayerRow {
  std::string uid;
  std::string nametoview;
  std::string currentTitle;
  std::string currentAvatar;
  std::string picture;
  int trophies = 0;
  int level = 0;
  int coins = 0;
  bool isSubscribed = false;
  /// As they were when the game began.
  bool isFriend = false;
  bool isBlocked = false;
  /// The document that holds the player's drawing; only the local player's is ever saved.
  std::string drawImage;
  int score = 0;
};

struct ScoreRow {
  std::string uid;
  int score = 0;
  std::string nametoview;
  std::string currentAvatar;
  std::string currentTitle;
  std::string picture;
  bool isSubscribed = false;
  /// Won in this game.
  int trophies = 0;
  int coins = 0;
  std::string drawImage;
};

/// One row of the scores that the server sends at the end of a turn.
struct scoreEntry {
  std::string uid;
  std::string name;
  int score = 0;
  int trophy = 0;
  int coins = 0;
  // The rest comes with the last turn only.
  int rank = 0;
  int curLvl = 0;
  int addedXp = 0;
  int powerUps = 0;
  /// What reaching a new level brings.
  int powerUpsLvl = 0;
  int coinReward = 0;

  static std::vector<scoreEntry> listFromJson(const Json& list);
};

/// The local player's figures at the end of a game. Without a `uid` the server sent none.
struct GameRewards {
  std::string uid;
  int coins = 0;
  int trophy = 0;
  int rank = 0;
  int addedXp = 0;
  int levelFromServer = 0;
  int powerUpsLvl = 0;
  int coinReward = 0;
  bool isLevelUp = false;
  // From the profile, before the rewards were added.
  int currentLevel = 0;
  int playProgress = 0;
  int maxProgress = 0;
  int myTrophyCount = 0;
  int myCoinCount = 0;
  int powerUpsCount = 0;

  static GameRewards of(Config& config, const std::vector<scoreEntry>& scores);
};

/// The ids of the current or last drawer, and of who guessed that drawing. Either may be empty.
struct GameState {
  std::string drawer;
  std::string guesser;
};

/// The players of a game, with their scores now and before the last turn ended.
class Standings {
 public:
  Standings() = default;
  Standings(Config& config, const Json& users);

  /// The new rows keep the entries' order. An entry of somebody who is not playing is dropped.
  void setScore(const std::vector<scoreEntry>& entries);
  /// The player's row, or null.
  PlayerRow* find(std::string_view uid);

  std::vector<PlayerRow> players;
  std::vector<ScoreRow> scores;
  std::vector<ScoreRow> previousScores;
};

}  // namespace quibbel
