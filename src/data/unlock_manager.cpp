/*
 * Answers what the player owns, what can still be offered and how far the level has come, by
 * comparing catalogue tables with the profile. The random offers filter a pool through pickUnless
 * or draw from a tier's range through pickWithin. The three unlock methods each describe their
 * purchase and pass it to buy, which asks the server and stores the owned list and coins from its
 * reply.
 */
#include "data/unlock_manager.h"

#include <algorithm>

#include "data/data_host.h"
#include "data/profile_manager.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "net/networker.h"

namespace quibbel {
namespace {

bool holds(const ItemIds& ids, const std::string& id) { return std::ranges::count(ids, id) > 0; }

// The pool is taken by value, so erasing the excluded items leaves the caller's table whole.
// Nothing is returned when all are excluded.
template <class Item, class Test>
std::optional<Item> pickUnless(const Config& config, std::vector<Item> pool, Test isExcluded) {
  std::erase_if(pool, isExcluded);
  if (pool.empty()) return std::nullopt;
  return config.engine.random().pick(pool);
}

std::optional<int> pickWithin(const Config& config, std::optional<ShopTierTable::Range> range) {
  if (!range) return std::nullopt;
  return config.engine.random().between(range->min, range->max);
}

}  // namespace

// What differs between buying an avatar, a tool and a title, so that buy can treat them alike.
struct unlockManager::Purchase {
  int price;
  std::string route;
  Json body;
  /// The key of the reply that holds the new owned list, and the setter that takes it.
  std::string listKey;
  void (ProfileRecord::*store)(const Json&);
};

unlockManager::unlockManager(Config& config, std::shared_ptr<DataHost> host)
    : Component(config), host_(std::move(host)) {}

bool unlockManager::checkDrawingToolsisUnlocked(const Json& idOrColour) const {
  return profile().getDrawTools().contains(idOrColour);
}

bool unlockManager::checkAvatarisUnlocked(const std::string& id) const {
  return holds(profile().getavatar(), id);
}

bool unlockManager::checkTitleisUnlocked(const std::string& id) const {
  return holds(profile().getTitles(), id);
}

int unlockManager::toolsForSale(bool colourPacks) const {
  // Hidden rows are not counted, and a colour pack is one row however many colours it holds.
  return std::ranges::count_if(getAllToolsDetails(), [&](const auto& row) {
    return !row.second.dontShow && row.second.colorPack == colourPacks &&
           !checkDrawingToolsisUnlocked(row.first);
  });
}

int unlockManager::getNoAvatarAvailableForPurchase() const {
  // An avatar with a price of 0 is not for sale and is left out, even when the player lacks it.
  return std::ranges::count_if(getAvatarDetails(), [&](const auto& row) {
    return row.second.coinsToSkip > 0 && !checkAvatarisUnlocked(row.first);
  });
}

bool unlockManager::checkAllTitlesUnlocked() const {
  return std::ranges::all_of(getTitleDetails(), [&](const auto& row) {
    // A title that costs nothing passes without being owned, so it cannot hold the answer at
    // false.
    return row.second.cost == 0 || checkTitleisUnlocked(row.first);
  });
}

// Climbs from level 1 while the XP exceeds what the next level needs. If level 2 needs 100, a
// player with 100 XP is still at level 1 and one with 101 is at level 2. The climb stops at
// kTopLevel, so no row beyond it is read.
int unlockManager::getLvlBasedOnXp() const {
  const int experience = profile().getXp();
  int level = 1;
  while (level < kTopLevel && xpLevel(level + 1).neededXP < experience) ++level;
  return level;
}

int unlockManager::getCurrentProgress() const {
  // Counts from the current level's threshold: with 130 XP at a level that needs 100, the progress
  // is 30.
  return profile().getXp() - xpLevel(getLvlBasedOnXp()).neededXP;
}

int unlockManager::getMaxProgress() const {
  const int level = getLvlBasedOnXp();
  // The top level has no next row to measure against, so its own threshold serves instead.
  return level == kTopLevel ? xpLevel(level).neededXP : xpLevel(level + 1).xp;
}

std::optional<std::string> unlockManager::pickAvatar(const ItemIds& pool) const {
  // Fetched once here, so that the test does not ask the profile again for each id in the pool.
  const ItemIds owned = profile().getavatar();
  return pickUnless(config_, pool, [&](const std::string& id) { return holds(owned, id); });
}

std::optional<std::string> unlockManager::getRandomAvatarShop(ShopTier tier) const {
  return pickAvatar(shopTierTable().avatars[tier]);
}

std::optional<std::string> unlockManager::getRandomFrameShop(ShopTier tier) const {
  const ItemIds owned = profile().getUnlockedFrames();
  return pickUnless(config_, shopTierTable().frames[tier],
                    [&](const std::string& id) { return holds(owned, id); });
}

std::optional<std::string> unlockManager::getRandomToolShop(ShopTier tier) const {
  // The pool holds shop names while ownership goes by id, so each name is translated before the
  // check.
  return pickUnless(config_, shopTierTable().tools[tier], [&](const std::string& name) {
    return checkDrawingToolsisUnlocked(getIdofDrawTool(name));
  });
}

std::optional<int> unlockManager::getRandomColorShop(ShopTier tier) const {
  return pickUnless(config_, shopTierTable().colors[tier],
                    [&](int colour) { return checkDrawingToolsisUnlocked(colour); });
}

std::optional<int> unlockManager::getRandomPowerUps(ShopTier tier) const {
  return pickWithin(config_, shopTierTable().powerUp[tier]);
}

std::optional<int> unlockManager::getRandomCoins(ShopTier tier) const {
  return pickWithin(config_, shopTierTable().coins[tier]);
}

std::optional<int> unlockManager::getRandomGameRelated(ShopTier tier) const {
  return pickWithin(config_, shopTierTable().gameRelated[tier]);
}

std::string unlockManager::getRandomAvatar() const {
  return pickAvatar(getNewAndHallowAvatarIds()).value_or("defAvat");
}

std::string unlockManager::getRandomFrame() const {
  const std::string current = profile().getCurrentFrame();
  // Keeps the ids that start with 'h', less the current frame. At least one must remain, because
  // value() throws on an empty result.
  const auto isExcluded = [&](const auto& id) { return !id.starts_with('h') || id == current; };
  return pickUnless(config_, ProfileRecord::getAllFrame(), isExcluded).value();
}

std::string unlockManager::getRandomToolOrColor() const {
  const auto isOwned = [&](const std::string& id) { return checkDrawingToolsisUnlocked(id); };
  return pickUnless(config_, getToolsForReward(), isOwned).value_or("none");
}

void unlockManager::unlockAvaterInDB(const std::string& avatarId, PurchaseCallback callback) {
  // The price serves the check in buy and is not sent; the request carries just the avatar's id.
  // at() throws for an id that the table lacks.
  buy({.price = getAvatarDetails().at(avatarId).coinsToSkip,
       .route = "connector.gameHandler.unlockedAvatar",
       .body = Json::object({{"aid", avatarId}}),
       .listKey = "avatarDetails",
       .store = &ProfileRecord::setavatar},
      std::move(callback));
}

void unlockManager::unlockDrawToolInDB(const std::string& DrawToolId, PurchaseCallback callback) {
  buy({.price = getDrawToolCoins(DrawToolId),
       .route = "connector.gameHandler.unlockeDrawingTool",
       .body = Json::object({{"did", DrawToolId}}),
       .listKey = "tools",
       .store = &ProfileRecord::setDrawTools},
      std::move(callback));
}

void unlockManager::unlockTitleInDB(const std::string& titleId, PurchaseCallback callback) {
  buy({.price = getTitleCoins(titleId),
       .route = "connector.gameHandler.unlockTitle",
       .body = Json::object({{"titleId", titleId}}),
       .listKey = "titles",
       .store = &ProfileRecord::setTitles},
      std::move(callback));
}

void unlockManager::buy(const Purchase& purchase, PurchaseCallback callback) {
  // Captures the callback by value, since it may run when the reply arrives, long after buy has
  // returned.
  const auto refuse = [this, callback] {
    host_->showMessage("You don't have enough coins to purchase this item");
    callIfSet(callback, false);
  };
  // Spares a request that the known balance cannot cover. A price equal to the balance goes
  // through.
  if (purchase.price > profile().getCoinsCount()) return refuse();
  networker().request(purchase.route, purchase.body,
                      bound([this, purchase, callback, refuse](const Json& reply) {
                        // The server can still refuse for lack of coins. This is tested before the
                        // general errors so that the player gets the message about coins.
                        if (isNotEnoughReply(reply)) return refuse();
                        // A reply without an array under listKey counts as a failure too, so the
                        // stored list of owned items is not overwritten with something else.
                        if (isErrorReply(reply) || !reply[purchase.listKey].unwrapped().isArray()) {
                          host_->showMessage("Something went wrong. Please try again.");
                          return callIfSet(callback, false);
                        }
                        (profile().*purchase.store)(reply[purchase.listKey]);
                        // The balance comes from the reply and is not worked out from the price.
                        // Both values are stored before the callback runs, so it sees the new
                        // state.
                        profile().setCoinsCount(reply["coins"]);
                        callIfSet(callback, true);
                      }));
}

}  // namespace quibbel
