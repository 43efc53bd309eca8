/*
 * Checks how the offer book fills, keeps and replaces its lists, without tapping through the shop.
 * Offers are drawn for a tier from what the player does not own yet, and the number of watched ads
 * is kept with them. An offer with watched ads survives when its list is drawn again, so the tests
 * set these counts to hold an offer in place or to recognise it later. Purchases go straight to
 * the database handler, and time must pass before their effect shows.
 */
#include "screens/shop/offer_book.h"

#include "data/unlock_manager.h"
#include "server/core/account.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using namespace shop;
using enum ItemType;
using enum ShopTier;

using OfferBookTest = Journey;

Item firstOf(const Offers& offers, ItemType type) {
  for (const Offer& offer : offers) {
    if (offer.item.type == type) return offer.item;
  }
  // Ends the test when the type is not listed, where a default item would only mislead the checks
  // that follow.
  throw std::logic_error("no such offer");
}

void ownEverything(server::Account& account) {
  const Catalogue catalogue;
  const ShopTierTable& table = catalogue.shopTierTable();
  for (const ShopTier tier : kTiers) {
    for (const auto& id : table.avatars[tier]) account.avatars.push_back(id);
    for (const auto& id : table.frames[tier]) account.frames.push_back(id);
    // The catalogue lists tools by name, but an account holds their ids.
    for (const auto& name : table.tools[tier])
      account.tools.push_back(catalogue.getIdofDrawTool(name));
    for (const int colour : table.colors[tier]) account.colours.push_back(colour);
  }
}

TEST_F(OfferBookTest, ListsHoldDifferentItemsThatTheServerSellsAtThePriceShown) {
  Player& player =
      world.addPlayer({.name = "Mia", .account = [](auto& a) { a.coins = 10'000'000; }});
  const OfferBook book(player.config());
  const unlockManager& catalogue = *player.config().class_.UNLOCK_MANAGER;
  for (const ShopTier tier : kTiers) EXPECT_EQ(book.generateTierList(tier).size(), 6u);

  // Enough rounds to buy the whole catalogue.
  for (int round = 0; round < 16; ++round) {
    for (const ShopTier tier : kTiers) {
      const Offers list = book.generateTierList(tier);
      for (const Offer& offer : list) {
        EXPECT_EQ(std::ranges::count(list, offer.item, &Offer::item), 1);
        // The offer is captured by value, because the reply comes while time advances below, when
        // the loop over the list is over.
        player.config().class_.DATABASE_HANDLER->shopPurchase(
            makeShopOffer(catalogue, tier, offer.item).serverArr,
            [offer](const Json& reply) { EXPECT_TRUE(reply["success"]) << offer.item.value; });
      }
      // Lets the replies arrive before the next list is drawn, so that it leaves out what was just
      // bought.
      world.advance(200);
    }
  }
  // With everything bought, only two offers are left for the game's end.
  EXPECT_EQ(book.generateGameEndList(rare).size(), 2u);
}

TEST_F(OfferBookTest, OnlyWatchedOffersOutliveTheirList) {
  const OfferBook book(world.addPlayer().config());
  const Offers first = book.generateTierList(epic);
  const Item avatar = firstOf(first, avatars);
  const Item money = firstOf(first, coins);
  const Item hearts = firstOf(first, powerUp);
  book.setAdsWatched(epic, avatar, 2);
  book.setAdsWatched(epic, money, 1);
  book.setAdsWatched(epic, hearts, 1);

  book.generateTierList(epic);
  EXPECT_EQ(book.adsWatched(epic, money), 1);
  // Both offers are still in the newly drawn list, each with its own count.
  EXPECT_EQ(book.adsWatched(epic, avatar), 2);

  // The pop-up has room for one currency.
  const Offers popup = book.generateGameEndList(epic);
  // Power-ups and coins were both marked as watched, but just one of them fits. The power-ups stay
  // with their count and the coins drop out.
  EXPECT_EQ(popup.size(), 3u);
  EXPECT_EQ(book.adsWatched(epic, hearts), 1);
  EXPECT_FALSE(isOfferListed(popup, money));
}

TEST_F(OfferBookTest, AReplacementLeavesTheOtherOffersAlone) {
  const OfferBook book(world.addPlayer({.name = "Mia", .account = ownEverything}).config());
  for (int round = 0; round < 20; ++round) {
    const Offers list = book.generateTierList(epic);
    const Item bought = firstOf(list, gameRelated);
    // Marks every offer with 2, so that the newcomer stands out by its 0 and a disturbed neighbour
    // by any other number.
    for (const Offer& offer : list) book.setAdsWatched(epic, offer.item, 2);

    const Item fresh = book.pickSheetReplacement(epic, bought).value();
    EXPECT_EQ(fresh.type, gameRelated);
    EXPECT_EQ(book.offers(epic).size(), list.size());
    for (const Offer& offer : book.offers(epic)) {
      EXPECT_EQ(offer.ads, offer.item == fresh ? 0 : 2);
      // Watched offers would be carried into the next round's list, so the counts are cleared.
      book.setAdsWatched(epic, offer.item, 0);
    }
  }
  // The player owns every avatar, so there is nothing to put in place of this one and the result
  // is empty.
  EXPECT_FALSE(book.pickGameEndReplacement(epic, {avatars, "n1"}));
}

}  // namespace
}  // namespace quibbel::test
