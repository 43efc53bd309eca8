/*
 * Keeps the figures of a game's players by joining two kinds of server data: the user list from
 * the start and the score entries that come later. `Standings` builds its player rows once, with
 * the local profile's friend lists mixed in, and every later score row takes identity from those
 * rows and numbers from the entry. Each `setScore` first moves the current scores aside, so that
 * old and new can be compared. `GameRewards::of` picks the local player's entry out of the same
 * list and sets it beside the profile.
 */
#include "screens/game/game_records.h"

#include <algorithm>
#include <utility>

#include "core/config.h"
#include "data/profile_manager.h"
#include "data/unlock_manager.h"

namespace quibbel {
namespace {

// Friend and blocked marks are looked up here once and not refreshed by `setScore`. `drawImage`
// and `score` keep their defaults.
PlayerRow playerRow(const Json& user, const FriendLists& lists) {
  const FriendEntry entry = FriendEntry::fromJson(user);
  return {.uid = entry.uid,
          .nametoview = entry.nametoview,
          .currentTitle = user["currentTitle"].asString(),
          .currentAvatar = entry.currentAvatar,
          .picture = entry.picture,
          .trophies = entry.trophies,
          .level = user["level"].asInt(),
          .coins = user["coins"].asInt(),
          .isSubscribed = entry.isSubscribed,
          .isFriend = findFriend(lists.friends, entry.uid) != nullptr,
          .isBlocked = findFriend(lists.blocked, entry.uid) != nullptr};
}

// The shown name comes from the entry and not from the player row, so a caller must fill
// `entry.name`. Trophies and coins are likewise the entry's, not the totals in the player row.
ScoreRow scoreRow(const PlayerRow& player, const scoreEntry& entry) {
  return {.uid = player.uid,
          .score = entry.score,
          .nametoview = entry.name,
          .currentAvatar = player.currentAvatar,
          .currentTitle = player.currentTitle,
          .picture = player.picture,
          .isSubscribed = player.isSubscribed,
          .trophies = entry.trophy,
          .coins = entry.coins,
          .drawImage = player.drawImage};
}

}  // namespace

std::vector<scoreEntry> scoreEntry::listFromJson(const Json& list) {
  std::vector<scoreEntry> entries;
  for (const Json& row : list.items()) {
    entries.push_back({.uid = row["uid"].asString(),
                       .name = row["name"].asString(),
                       .score = row["score"].asInt(),
                       .trophy = row["trophy"].asInt(),
                       .coins = row["coins"].asInt(),
                       .rank = row["rank"].asInt(),
                       .curLvl = row["curLvl"].asInt(),
                       .addedXp = row["addedXp"].asInt(),
                       .powerUps = row["powerUps"].asInt(),
                       .powerUpsLvl = row["powerUpsLvl"].asInt(),
                       .coinReward = row["coinReward"].asInt()});
  }
  return entries;
}

// The level check compares the profile as it stands now: with a profile level of 4 and a `curLvl`
// of 5 it is a level-up, with 5 and 5 it is not. Call it before the profile takes over the new
// level.
GameRewards GameRewards::of(Config& config, const std::vector<scoreEntry>& scores) {
  const ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  const unlockManager& catalogue = *config.class_.UNLOCK_MANAGER;
  const auto mine = std::ranges::find(scores, profile.getUserID(), &scoreEntry::uid);
  if (mine == scores.end()) return {};
  return {.uid = mine->uid,
          .coins = mine->coins,
          .trophy = mine->trophy,
          .rank = mine->rank,
          .addedXp = mine->addedXp,
          .levelFromServer = mine->curLvl,
          .powerUpsLvl = mine->powerUpsLvl,
          .coinReward = mine->coinReward,
          .isLevelUp = profile.getLevel() < mine->curLvl,
          .currentLevel = profile.getLevel(),
          .playProgress = catalogue.getCurrentProgress(),
          .maxProgress = catalogue.getMaxProgress(),
          .myTrophyCount = profile.getTrophyCount(),
          .myCoinCount = profile.getCoinsCount(),
          .powerUpsCount = profile.getPowerUps()};
}

Standings::Standings(Config& config, const Json& users) {
  const FriendLists lists = config.class_.PROFILE_MANAGER->getfriends();
  for (const Json& user : users.items()) {
    // This reference holds only until the next `emplace_back`, which may move the rows.
    const PlayerRow& player = players.emplace_back(playerRow(user, lists));
    scores.push_back(scoreRow(player, {.name = player.nametoview}));
  }
  // Both lists start with the same zero scores, so a comparison made before the first `setScore`
  // finds a row for each player.
  previousScores = scores;
}

void Standings::setScore(const std::vector<scoreEntry>& entries) {
  // The exchange leaves `scores` empty for the rows to come. If A and B stand at 0 and the entries
  // are B 120, A 80, `scores` becomes B, A and `previousScores` stays A, B. A player without an
  // entry gets no new score row, but keeps the `score` in the player row.
  previousScores = std::exchange(scores, {});
  for (const scoreEntry& entry : entries) {
    PlayerRow* player = find(entry.uid);
    if (player == nullptr) continue;
    player->score = entry.score;
    scores.push_back(scoreRow(*player, entry));
  }
}

// The pointer goes into `players` and is valid only while that vector does not grow.
PlayerRow* Standings::find(std::string_view uid) {
  const auto found = std::ranges::find(players, uid, &PlayerRow::uid);
  return found == players.end() ? nullptr : &*found;
}

}  // namespace quibbel
