// What the server keeps about one player, and the forms in which it is shown to clients.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace quibbel::server {

inline constexpr int kDailyPowerUps = 5;

/// The counts behind the achievements.
struct Statistics {
  int games = 0;
  int wins = 0;
  int winStreak = 0;
  int longestWinStreak = 0;
  int drawings = 0;
  int guesses = 0;
  int hints = 0;
  int extensions = 0;
  int swaps = 0;
  int shares = 0;
};

struct Winnings {
  int coins = 0;
  int powerUps = 0;
};

struct Account {
  /// Begins with "G" for a guest and "P" for a registered player.
  std::string uid;
  /// Only digests of keys are kept. This is that of the first key handed out, but a copy made by
  /// `Server::addAccount` holds that key itself.
  std::string key;
  /// The other keys that open it: one for each later hand-over, such as a login on another device,
  /// and those of guests whose progress has replaced this account's; the newest 16 of them.
  std::vector<std::string> adoptedKeys;
  /// The name that others see.
  std::string name;
  std::string picture;
  /// "A" or "B": the variant of the menus that this player gets.
  std::string group = "A";
  std::string pushToken;
  bool premium = false;
  bool noAds = false;
  bool banned = false;
  bool shouldWarn = false;

  int coins = 3000;
  int powerUps = 20;
  int trophies = 0;
  int experience = 0;
  int freeHints = 0;
  int freeExtensions = 0;
  int freeSwaps = 0;
  /// The epoch second from which the daily reward can be claimed.
  std::int64_t dailyRewardAt = 0;
  /// What the last real-time game paid; an ad can pay it once more.
  Winnings doubleable;
  /// The number of the last game after which a prize was claimed.
  int lastPrizeGame = 0;

  std::vector<std::string> tools = {"D1", "D2", "D3", "DB", "DF", "DG"};
  std::vector<int> colours = {1, 2, 3, 4, 5, 6};
  std::vector<std::string> avatars = {"a1", "a2", "a3", "a4", "a5", "a6"};
  std::vector<std::string> titles = {"t1"};
  std::vector<std::string> frames;
  std::string currentAvatar = "a1";
  std::string currentTitle = "t1";
  std::string currentFrame;

  Statistics statistics;
  int turnDrawings = 0;
  std::vector<int> claimedAchievements;

  /// The ids of other players; `pending` holds those who have asked to be this one's friend.
  std::vector<std::string> friends;
  std::vector<std::string> pending;
  std::vector<std::string> removed;
  std::vector<std::string> blocked;

  bool isRegistered() const { return uid.starts_with('P'); }
  bool isOpenedBy(const std::string& candidate) const;
  /// Lets the key with this digest open the account too. Only the newest few are kept, so that
  /// the keys of devices long gone stop working and the record stays small.
  void adoptKey(const std::string& digest);
  int level() const;
};

/// The level that an amount of experience reaches, and the coins that reaching a level pays.
int levelOf(int experience);
int levelReward(int level);

/// The account as it is stored, and back.
Json storedForm(const Account& account);
Account fromStoredForm(const Json& record);
/// Whether a stored account holds digests of its keys rather than the keys.
bool isStoredAsDigests(const Json& record);

/// What anybody may know of the player: the id, name, avatar, level and the like.
Json publicDetails(const Account& account);
/// Tool ids as texts and colours as numbers, in one list.
Json drawingTools(const Account& account);
/// The `life` record as JSON text, with the seconds from `now` to the next daily reward.
std::string lifeText(const Account& account, std::int64_t now);
Json rewardsRecord(const Account& account);
Json statisticsRecord(const Account& account);

}  // namespace quibbel::server
