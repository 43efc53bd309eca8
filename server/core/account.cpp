#include "server/core/account.h"

#include <algorithm>
#include <array>

#include "server/core/secrets.h"

namespace quibbel::server {
namespace {

struct Level {
  /// The experience between the level before and this one.
  int span;
  int reward;
};

/// Levels 2 to 50.
constexpr std::array<Level, 49> kLevels = {{
    {300, 200},   {400, 200},   {500, 200},   {500, 200},   {500, 300},   {550, 300},
    {600, 300},   {600, 300},   {650, 400},   {700, 400},   {700, 400},   {750, 400},
    {800, 400},   {800, 500},   {850, 500},   {900, 500},   {950, 500},   {1000, 500},
    {1000, 600},  {1050, 600},  {1100, 600},  {1100, 600},  {1150, 600},  {1200, 700},
    {1200, 700},  {1250, 700},  {1300, 700},  {1300, 700},  {1350, 800},  {1400, 800},
    {1450, 800},  {1500, 900},  {1550, 900},  {1600, 1000}, {1650, 1000}, {1700, 1000},
    {1750, 1100}, {1800, 1100}, {1850, 1200}, {1900, 1200}, {2000, 1200}, {2100, 1300},
    {2200, 1300}, {2300, 1400}, {2400, 1500}, {2500, 1600}, {2600, 1700}, {2800, 1800},
    {3000, 2000},
}};

/// Names each stored field once, for writing and for reading.
void forEachField(auto& account, const auto& visit) {
  visit("uid", account.uid);
  visit("key", account.key);
  visit("adoptedKeys", account.adoptedKeys);
  visit("name", account.name);
  visit("picture", account.picture);
  visit("group", account.group);
  visit("pushToken", account.pushToken);
  visit("premium", account.premium);
  visit("noAds", account.noAds);
  visit("banned", account.banned);
  visit("shouldWarn", account.shouldWarn);
  visit("coins", account.coins);
  visit("powerUps", account.powerUps);
  visit("trophies", account.trophies);
  visit("experience", account.experience);
  visit("freeHints", account.freeHints);
  visit("freeExtensions", account.freeExtensions);
  visit("freeSwaps", account.freeSwaps);
  visit("dailyRewardAt", account.dailyRewardAt);
  visit("doubleableCoins", account.doubleable.coins);
  visit("doubleablePowerUps", account.doubleable.powerUps);
  visit("lastPrizeGame", account.lastPrizeGame);
  visit("tools", account.tools);
  visit("colours", account.colours);
  visit("avatars", account.avatars);
  visit("titles", account.titles);
  visit("frames", account.frames);
  visit("currentAvatar", account.currentAvatar);
  visit("currentTitle", account.currentTitle);
  visit("currentFrame", account.currentFrame);
  visit("games", account.statistics.games);
  visit("wins", account.statistics.wins);
  visit("winStreak", account.statistics.winStreak);
  visit("longestWinStreak", account.statistics.longestWinStreak);
  visit("drawings", account.statistics.drawings);
  visit("guesses", account.statistics.guesses);
  visit("hints", account.statistics.hints);
  visit("extensions", account.statistics.extensions);
  visit("swaps", account.statistics.swaps);
  visit("shares", account.statistics.shares);
  visit("turnDrawings", account.turnDrawings);
  visit("claimedAchievements", account.claimedAchievements);
  visit("friends", account.friends);
  visit("pending", account.pending);
  visit("removed", account.removed);
  visit("blocked", account.blocked);
}

constexpr const char* kHashedKeys = "hashedKeys";
constexpr std::size_t kMostAdoptedKeys = 16;

Json write(const auto& field) { return field; }

template <class Item>
Json write(const std::vector<Item>& list) {
  return Json::arrayOf(list);
}

void read(const Json& value, std::string& field) { field = value.asString(); }
void read(const Json& value, bool& field) { field = value.isTrue(); }
void read(const Json& value, int& field) { field = value.asInt(); }
void read(const Json& value, std::int64_t& field) { field = value.asInt64(); }

template <class Item>
void read(const Json& value, std::vector<Item>& list) {
  list.clear();
  for (const Json& item : value.items()) read(item, list.emplace_back());
}

}  // namespace

bool Account::isOpenedBy(const std::string& candidate) const {
  if (candidate.empty()) return false;
  const std::string digest = digestOfKey(candidate);
  const auto fits = [&](const std::string& known) { return sameSecret(known, digest); };
  return fits(key) || std::ranges::any_of(adoptedKeys, fits);
}

void Account::adoptKey(const std::string& digest) {
  if (digest.empty() || std::ranges::find(adoptedKeys, digest) != adoptedKeys.end()) return;
  adoptedKeys.push_back(digest);
  if (adoptedKeys.size() > kMostAdoptedKeys) {
    adoptedKeys.erase(adoptedKeys.begin(), adoptedKeys.end() - kMostAdoptedKeys);
  }
}

int Account::level() const { return levelOf(experience); }

int levelOf(int experience) {
  int level = 1;
  for (const Level& next : kLevels) {
    experience -= next.span;
    if (experience <= 0) break;
    ++level;
  }
  return level;
}

int levelReward(int level) { return level < 2 ? 0 : kLevels.at(level - 2).reward; }

Json storedForm(const Account& account) {
  Json record;
  forEachField(account,
               [&](const char* name, const auto& field) { record.set(name, write(field)); });
  return record.set(kHashedKeys, true);
}

Account fromStoredForm(const Json& record) {
  Account account;
  forEachField(account, [&](const char* name, auto& field) {
    if (record.has(name)) read(record[name], field);
  });
  if (!isStoredAsDigests(record)) {
    // Kept by an earlier version, which stored the keys themselves.
    if (!account.key.empty()) account.key = digestOfKey(account.key);
    for (std::string& key : account.adoptedKeys) key = digestOfKey(key);
  }
  return account;
}

bool isStoredAsDigests(const Json& record) { return record[kHashedKeys].isTrue(); }

Json publicDetails(const Account& account) {
  Json details = Json::object({{"uid", account.uid},
                               {"currentAvatar", account.currentAvatar},
                               {"currentTitle", account.currentTitle},
                               {"level", account.level()},
                               {"trophies", account.trophies},
                               {"coins", account.coins},
                               {"isSubscribed", account.premium ? 1 : 0}});
  if (!account.name.empty()) details.set("nametoview", account.name);
  if (!account.picture.empty()) details.set("picture", account.picture);
  return details;
}

Json drawingTools(const Account& account) {
  Json list = Json::arrayOf(account.tools);
  for (const int colour : account.colours) list.push(colour);
  return list;
}

std::string lifeText(const Account& account, std::int64_t now) {
  Json life =
      Json::object({{"count", 5},
                    {"powerUps", account.powerUps},
                    {"dailyReward", std::max<std::int64_t>(0, account.dailyRewardAt - now)}});
  if (!account.currentFrame.empty()) life.set("cFrame", account.currentFrame);
  return life.dump();
}

Json rewardsRecord(const Account& account) {
  return Json::object({{"hintCount", account.freeHints},
                       {"extendTimeCount", account.freeExtensions},
                       {"swapWordCount", account.freeSwaps}});
}

Json statisticsRecord(const Account& account) {
  const Statistics& counts = account.statistics;
  return Json::object({{"gamesCount", counts.games},
                       {"gamewonCount", counts.wins},
                       {"continuesGamesWon", counts.longestWinStreak},
                       {"drawCount", counts.drawings},
                       {"guessCount", counts.guesses},
                       {"hintCount", counts.hints},
                       {"extendCount", counts.extensions},
                       {"swapCount", counts.swaps},
                       {"shareDrawings", counts.shares},
                       {"friendsCount", account.friends.size()},
                       {"experience", account.experience},
                       {"level", account.level()},
                       {"completedAchievements", Json::arrayOf(account.claimedAchievements)}});
}

}  // namespace quibbel::server
