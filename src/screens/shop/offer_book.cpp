/*
 * Draws, keeps and replaces the offers of each shop tier. They live in the profile as two parallel
 * lists, items and ads watched, which are read through `offers` and written together through
 * `store`. `generateTierList` makes the list for the full sheet and `generateGameEndList` the
 * short one of three rows; both hold on to offers with ads already watched, and both overwrite the
 * same stored list of the tier. After a purchase, the two pick methods gather candidates and
 * `replace` puts the first one that is not yet listed in place of the bought item.
 */
#include "screens/shop/offer_book.h"

#include <algorithm>

#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "engine/base/random.h"
#include "engine/engine.h"

namespace quibbel::shop {
namespace {

using enum ItemType;

// Where filling stops, not a hard limit: offers kept for their watched ads can take a list past
// it.
constexpr std::size_t kFullList = 6;
constexpr int kFillerTries = 4;
constexpr int kGameEndTries = 8;
constexpr int kGameEndReplacementTries = 5;
constexpr const char* kGameItems[] = {"timeOut", "swap", "hint"};
constexpr ItemType kCatalogueTypes[] = {avatars, colors, frames, highlighter};

ItemType typeOf(const Offer& offer) { return offer.item.type; }

Offers ofType(Offers offers, ItemType type) {
  std::erase_if(offers, [&](const Offer& offer) { return typeOf(offer) != type; });
  return offers;
}

void add(Offers& list, const std::optional<Item>& item) {
  if (item) list.push_back({*item});
}

}  // namespace

OfferBook::OfferBook(Config& config)
    : profile_(*config.class_.PROFILE_MANAGER),
      catalogue_(*config.class_.UNLOCK_MANAGER),
      random_(config.engine.random()) {
  // Made only when absent, so offers and counts from earlier are kept. The other methods use both
  // pointers without checking them and depend on this.
  if (!profile_.getMainList()) profile_.setMainList(std::make_shared<MainList>());
  if (!profile_.getListAdsCount()) profile_.setListAdsCount(std::make_shared<ListAdsCount>());
}

Offers OfferBook::offers(ShopTier tier) const {
  const std::vector<int>& ads = (*profile_.getListAdsCount())[tier];
  Offers list;
  for (const Item& item : (*profile_.getMainList())[tier]) {
    // `list.size()` is the index of the item about to be added. The stored lists must be equally
    // long, as `at` throws when a count is missing.
    list.push_back({item, ads.at(list.size())});
  }
  return list;
}

Offers OfferBook::store(ShopTier tier, Offers offers) const {
  // Orders the offers by their type's place in the enum, and offers of one type keep their order.
  // Callers that need the stored order must use the returned list, as their own is untouched.
  std::ranges::stable_sort(offers, {}, typeOf);
  auto& items = (*profile_.getMainList())[tier] = {};
  auto& ads = (*profile_.getListAdsCount())[tier] = {};
  for (const Offer& offer : offers) {
    items.push_back(offer.item);
    ads.push_back(offer.ads);
  }
  return offers;
}

int OfferBook::adsWatched(ShopTier tier, const Item& item) const {
  const Offers list = offers(tier);
  const auto offer = std::ranges::find(list, item, &Offer::item);
  // An item that is not listed counts as having no ads watched.
  return offer == list.end() ? 0 : offer->ads;
}

void OfferBook::setAdsWatched(ShopTier tier, const Item& item, int ads) const {
  Offers list = offers(tier);
  const auto offer = std::ranges::find(list, item, &Offer::item);
  if (offer != list.end()) offer->ads = ads;
  store(tier, list);
}

Offers OfferBook::generateTierList(ShopTier tier) const {
  Offers list;
  for (const ItemType type : {powerUp, coins, gameRelated, colors, highlighter}) {
    if (!keepWatchedOffer(tier, type, list)) add(list, drawCandidate(tier, type));
  }
  // Comes after the other types because it needs to know how much room they have left.
  addFrameAndAvatar(tier, list);
  fillOfferList(tier, list);
  return store(tier, list);
}

Offers OfferBook::generateGameEndList(ShopTier tier) const {
  Offers list;
  // A row adds one offer or none: the carried-over one if there is one, else the fresh draw, else
  // nothing. `fresh` is an argument, so it is drawn even when it is not used.
  const auto addRow = [&](std::initializer_list<ItemType> row, const std::optional<Item>& fresh) {
    if (const auto kept = carriedOver(tier, row)) return list.push_back(*kept);
    add(list, fresh);
  };
  addRow({powerUp, coins}, drawCurrency(tier));
  addRow({gameRelated}, draw(tier, gameRelated));
  addRow({avatars, colors, frames, highlighter}, drawCatalogueItem(tier, kGameEndTries));
  return store(tier, list);
}

std::optional<Item> OfferBook::pickSheetReplacement(ShopTier tier, const Item& bought) const {
  Offers choices;
  add(choices, drawCandidate(tier, bought.type));
  // The rest are for when the type has run out, or its draw is on another card already.
  fillOfferList(tier, choices);
  // All three game items go in as a last resort, for when the other choices are missing or already
  // listed.
  for (const char* kind : kGameItems) add(choices, Item{gameRelated, kind});
  // The key is false for the bought type and false sorts first, so that type is tried before the
  // others, which keep their order.
  std::ranges::stable_sort(choices, {}, [&](const Offer& it) { return typeOf(it) != bought.type; });
  return replace(tier, bought, choices);
}

std::optional<Item> OfferBook::pickGameEndReplacement(ShopTier tier, const Item& bought) const {
  Offers choices;
  if (bought.type == powerUp || bought.type == coins) {
    add(choices, drawCurrency(tier));
  } else if (bought.type == gameRelated) {
    add(choices, draw(tier, gameRelated));
  } else {
    add(choices, drawCatalogueItem(tier, kGameEndReplacementTries));
  }
  return replace(tier, bought, choices);
}

std::optional<Item> OfferBook::replace(ShopTier tier, const Item& bought,
                                       const Offers& choices) const {
  Offers list = offers(tier);
  // The bought item leaves the list before the search, so the same item may be chosen again. If no
  // choice is free, the list is stored one shorter and the answer is empty.
  std::erase_if(list, [&](const Offer& offer) { return offer.item == bought; });
  const auto choice = std::ranges::find_if(
      choices, [&](const Offer& offer) { return !isOfferListed(list, offer.item); });
  auto item = choice == choices.end() ? std::nullopt : std::optional(choice->item);
  add(list, item);
  store(tier, list);
  return item;
}

// Empty when the catalogue has nothing to give for the type. Game items come from a fixed array,
// so they always yield one.
std::optional<Item> OfferBook::draw(ShopTier tier, ItemType type) const {
  const auto item = [type](const auto& value) {
    return value ? std::optional(Item{type, *value}) : std::nullopt;
  };
  switch (type) {
    case powerUp:
      return item(catalogue_.getRandomPowerUps(tier));
    case coins:
      return item(catalogue_.getRandomCoins(tier));
    case colors:
      return item(catalogue_.getRandomColorShop(tier));
    case highlighter:
      return item(catalogue_.getRandomToolShop(tier));
    case avatars:
      return item(catalogue_.getRandomAvatarShop(tier));
    case frames:
      return item(catalogue_.getRandomFrameShop(tier));
    case gameRelated:
      break;
  }
  return Item{gameRelated, random_.pick(kGameItems)};
}

std::optional<Item> OfferBook::drawCandidate(ShopTier tier, ItemType type) const {
  const std::optional<Item> item = draw(tier, type);
  // These three types may not repeat an offer now stored for the tier, so a new list brings
  // something different. The other types may come up again.
  const bool mustChange = type == colors || type == avatars || type == frames;
  return item && mustChange && isOfferListed(offers(tier), *item) ? std::nullopt : item;
}

std::optional<Item> OfferBook::drawCurrency(ShopTier tier) const {
  // A tier paid in coins is never offered coins and always gets a power-up. Other tiers get one or
  // the other by chance.
  return draw(tier, !isPaidInCoins(tier) && random_.between(0, 1) == 1 ? coins : powerUp);
}

// Each try picks a type at random, and the first draw that yields an item ends the search. If all
// tries come back empty, so does the answer.
std::optional<Item> OfferBook::drawCatalogueItem(ShopTier tier, int tries) const {
  std::optional<Item> item;
  while (!item && tries-- > 0) item = draw(tier, random_.pick(kCatalogueTypes));
  return item;
}

bool OfferBook::keepWatchedOffer(ShopTier tier, ItemType type, Offers& list) const {
  const Offers previous = ofType(offers(tier), type);
  // One watched offer keeps all of its type: of two colour offers with 2 and 0 ads watched, both
  // stay.
  if (std::ranges::none_of(previous, [](const Offer& it) { return it.ads > 0; })) return false;
  list.insert(list.end(), previous.begin(), previous.end());
  return true;
}

std::optional<Offer> OfferBook::carriedOver(ShopTier tier,
                                            std::initializer_list<ItemType> row) const {
  for (const ItemType type : row) {
    const Offers previous = ofType(offers(tier), type);
    // Stricter than `keepWatchedOffer`: the type must have exactly one stored offer. Two colour
    // offers, one of them watched, carry nothing over, since the row has room for only one.
    if (previous.size() == 1 && previous.front().ads > 0) return previous.front();
  }
  return std::nullopt;
}

void OfferBook::addFrameAndAvatar(ShopTier tier, Offers& list) const {
  // Kept in a variable so that both types are looked at; joined directly by `||`, a kept first
  // type would skip the second. If either was kept, neither is drawn anew here.
  const bool keptFrame = keepWatchedOffer(tier, frames, list);
  if (keepWatchedOffer(tier, avatars, list) || keptFrame) return;

  std::optional<Item> frame = drawCandidate(tier, frames);
  std::optional<Item> avatar = drawCandidate(tier, avatars);
  // With four offers listed both fit, as 4 + 2 is 6. With five they would make 7, so chance drops
  // one of them.
  const bool roomForBoth = list.size() + 2 <= kFullList;
  if (frame && avatar && !roomForBoth) (random_.between(0, 1) == 1 ? avatar : frame).reset();
  add(list, frame);
  add(list, avatar);
}

void OfferBook::fillOfferList(ShopTier tier, Offers& list) const {
  // Adds at most one offer of each type, so the list can still end up short of full.
  for (const ItemType type : {colors, avatars, frames, gameRelated}) {
    if (list.size() >= kFullList) return;
    // Only a type's second offer is worth several tries.
    int tries = ofType(list, type).size() == 1 ? kFillerTries : 1;
    while (tries-- > 0) {
      // Uses `draw` and compares only with `list`, so an offer from the tier's previous list may
      // return as a filler. An empty or repeated draw uses up a try.
      const std::optional<Item> item = draw(tier, type);
      if (!item || isOfferListed(list, *item)) continue;
      add(list, item);
      break;
    }
  }
}

}  // namespace quibbel::shop
