/*
 * Buys from the shop's sheet by tapping its cards, then holds the client's profile and the number
 * on the screen against the server's account. The fixture starts from 20,000 coins and has helpers
 * that reopen the sheet, find a card and close the pop-up after a purchase. A card is addressed by
 * its place in the offer book, which matches the order of the buy buttons, so its number is good
 * only until the offers change. Later tests disturb the ads, the replies or the connection in
 * mid-purchase and expect both sides to agree again.
 */
#include "core/scene_names.h"
#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "net/routes.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/game/game_class.h"
#include "screens/menu/entry.h"
#include "screens/shop/offer_book.h"
#include "screens/shop/shop_class_v2.h"
#include "server/core/account.h"
#include "tests/support/journey.h"
#include "tests/support/match.h"
#include "tests/support/quick_game.h"

namespace quibbel::test {
namespace {

using namespace shop;
using enum ItemType;
using enum ShopTier;

constexpr auto kObtained = "Congratulation!\nYou obtain";
constexpr auto kNoAds = "Sorry, no ads are available right now. Please try again after some time.";
constexpr auto kRefused = "Something went wrong. Please try again.";
constexpr auto kNoAnswer = "The server is not answering. Please try again.";
constexpr auto kTooPoor = "You don’t have enough coins";
const std::string kHeartsRoute(routes::updatePowerUps);

class BuyingJourney : public Journey {
 protected:
  BuyingJourney() { openHub(player); }

  void openShop(ShopTier tier) {
    // An open sheet is closed first, so that each call ends on a newly built one. `findCard`
    // relies on this to see other offers on its next visit.
    if (shopClass_v2::getInstance(player.config())) player.pressBack();
    world.advance(700);
    player.tap("SHOP");
    world.advance(400);
    player.tap(tierName(tier));
  }

  /// Opens the shop until it offers such an item, and answers the number of its card.
  int findCard(ShopTier tier, ItemType type, const Json& value = {}) {
    // The limit turns an item that does not come up into a failed test instead of an endless loop.
    for (int visit = 0; visit < 40; ++visit) {
      openShop(tier);
      int card = 0;
      for (const Offer& offer : OfferBook(player.config()).offers(tier)) {
        // Without a value the first offer of the type will do; with one, such as "hint", a "swap"
        // of the same type is passed over. The number counts from zero and fits both the book's
        // list and the buttons.
        if (offer.item.type == type && (!value || offer.item.value == value)) return card;
        ++card;
      }
    }
    throw std::runtime_error("never on offer");
  }

  void closeObtained() {
    player.waitFor(kObtained);
    world.advance(600);
    player.tap(kObtained);
    // The tight limit checks that the pop-up goes soon after the tap.
    player.waitUntilGone(kObtained, 100);
  }

  void setCoins(int coins) {
    // Changes the server's side alone. The client goes on with its old balance until a reply
    // corrects it.
    world.server().editAccount(player.uid(), [&](server::Account& it) { it.coins = coins; });
  }

  /// How many of a grant's kind the account holds.
  int stock(const ShopGrant& grant) const {
    const server::Account account = player.account();
    // Balances are taken as they are, and collections are counted by length, so one more tool or
    // frame raises the stock by one. A type that is not listed makes `at` throw, which keeps a new
    // kind from passing as zero.
    const std::map<std::string, int> counts = {
        {"powerUp", account.powerUps},        {"coins", account.coins},
        {"hint", account.freeHints},          {"swap", account.freeSwaps},
        {"timeOut", account.freeExtensions},  {"colour", std::ssize(account.colours)},
        {"tool", std::ssize(account.tools)},  {"avatar", std::ssize(account.avatars)},
        {"frame", std::ssize(account.frames)}};
    return counts.at(grant.type);
  }

  void expectAgreement() const {
    const server::Account account = player.account();
    const ProfileManager& profile = player.profile();
    EXPECT_EQ(profile.getCoinsCount(), account.coins);
    EXPECT_EQ(profile.getPowerUps(), account.powerUps);
    EXPECT_EQ(profile.getRewards(), server::rewardsRecord(account));
    EXPECT_EQ(profile.getDrawTools(), server::drawingTools(account));
    EXPECT_EQ(profile.getavatar(), account.avatars);
    EXPECT_EQ(profile.getUnlockedFrames(), account.frames);
    // The balance must also be on show, so this can be called only where the coins are displayed.
    EXPECT_TRUE(player.sees(std::to_string(account.coins)));
  }

  Player& player = world.addPlayer({.name = "Mia", .account = [](auto& a) { a.coins = 20'000; }});
};

TEST_F(BuyingJourney, EveryKindIsBoughtWithAdsAndWithCoinsAndKept) {
  // A kind without a value accepts whichever item of its type is offered. The three game items are
  // named because each raises a different count.
  const std::vector<Item> kinds = {{powerUp},
                                   {gameRelated, "hint"},
                                   {gameRelated, "swap"},
                                   {gameRelated, "timeOut"},
                                   {highlighter},
                                   {avatars},
                                   {frames},
                                   {coins},
                                   {colors}};
  for (const ShopTier tier : {common, rare}) {
    for (const Item& kind : kinds) {
      if (tier == rare && (kind.type == coins || kind.type == colors)) continue;
      const int card = findCard(tier, kind.type, kind.value);
      // Worked out before the tap, because the purchase puts another offer in this place. The
      // grant tells which stock rises, by how much, and what it costs.
      const ShopGrant grant = makeShopOffer(*player.config().class_.UNLOCK_MANAGER, tier,
                                            OfferBook(player.config()).offers(tier).at(card).item)
                                  .serverArr;
      SCOPED_TRACE(tierKey(tier) + " " + grant.type);
      const int stockBefore = stock(grant);
      const int coinsBefore = player.account().coins;
      player.tap("buyup", card);
      closeObtained();
      EXPECT_EQ(stock(grant), stockBefore + grant.value);
      // For coins the stock is the balance itself and was checked above. An offer paid with an ad
      // has no `coinsToMinus`, so its cost counts as 0 and the balance must stay put.
      if (kind.type != coins) {
        EXPECT_EQ(player.account().coins, coinsBefore - grant.coinsToMinus.value_or(0));
      }
      // The card that was sold is replaced, so the sheet shows as many buttons as the book has
      // offers.
      EXPECT_EQ(player.findAll("buyup").size(), OfferBook(player.config()).offers(tier).size());
      expectAgreement();
    }
  }
  // After a restart the client has to arrive at the same holdings again.
  player.restart();
  expectAgreement();
}

TEST_F(BuyingJourney, WhatIsBoughtServesInAGameAndCountsTowardsAnAchievement) {
  for (const Item& item : {Item{highlighter, "spray"}, Item{gameRelated, "hint"}}) {
    player.tap("buyup", findCard(rare, item.type, item.value));
    closeObtained();
  }
  player.pressBack();
  Player& leo = world.addPlayer({.name = "Leo"});
  Match match(world, {&player, &leo});
  match.startTurn();
  player.tap("sprayup");
  EXPECT_TRUE(Match::gameOf(player)->canvas().isSpray());
  Match::draw(player, {{0, 0}, {50, 50}});
  // The right guess lets the first turn finish, so that the next one can make Leo draw and Mia the
  // guesser who needs a hint.
  Match::guess(leo, match.wordFor(leo));

  match.startTurn();
  Match::draw(leo, {{0, 0}, {50, 50}});
  player.tap("freehintup");
  world.advance(1000);
  // The tap uses up one of the free hints, which leaves 4, and it also counts as a hint in the
  // statistics.
  EXPECT_EQ(player.account().freeHints, 4);
  EXPECT_EQ(player.account().statistics.hints, 1);
}

TEST_F(BuyingJourney, ABoughtAvatarIsWornInTheLobbyAfterARestart) {
  const int card = findCard(rare, avatars);
  // Read before the tap, since the offer at this place changes with the purchase.
  const std::string id = OfferBook(player.config()).offers(rare).at(card).item.value.asString();
  player.tap("buyup", card);
  closeObtained();
  player.restart();
  player.tap("playerframe");
  player.waitFor("selectup");
  // Each owned avatar has a button of the same name, so the right one is found through its cell:
  // for the id n1 that is "cell n1".
  for (const DisplayObject& button : player.findAll("selectup")) {
    if (button.parent().name() == "cell " + id) player.tapAt(button.contentBounds().centre());
  }
  player.tap("profilecloseup");

  Player& leo = world.addPlayer({.name = "Leo"});
  joinLobby(player);
  joinLobby(leo);
  // Leo joins afterwards and can know the avatar only through the server. The check of the scene
  // makes sure that he saw it in the lobby and not in a game.
  leo.waitFor(id, 2000);
  EXPECT_EQ(leo.scene(), MAINMENU_SCENE);
}

TEST_F(BuyingJourney, TheDimmedShopTabStillClosesTheSheetWithItsPopUp) {
  openShop(rare);
  player.tap("buyup");
  player.waitFor(kObtained);
  const Group tabs = entry::getInstance(player.config())->btnGroup;
  EXPECT_LT(tabs.alpha(), 1);
  player.tap("SHOP");
  world.advance(500);
  EXPECT_FALSE(shopClass_v2::getInstance(player.config()));
  EXPECT_EQ(tabs.alpha(), 1);
}

TEST_F(BuyingJourney, AnEpicOfferTakesThreeWholeAdsAndRemembersThem) {
  openShop(epic);
  player.tap("buyup");
  player.waitFor("1/3");
  player.device().adOutcome = AdOutcome::closedEarly;
  player.tap("buyup");
  player.waitFor(kNoAds);
  player.tap("Okay");

  player.device().adOutcome = AdOutcome::watched;
  openShop(epic);
  // The labels differ by a space: "1/3" stands on a card whose ad has just been counted, "1/ 3" on
  // a sheet that was built anew. Finding the latter shows that the ad closed early did not count
  // and that the first one outlived the reopening.
  player.tap("1/ 3");
  player.tap("2/3");
  closeObtained();
  EXPECT_EQ(player.account().powerUps, 30);
  // The sold card's successor starts at no ads, and so do the cards that were not touched.
  EXPECT_EQ(player.findAll("0/ 3").size(), player.findAll("buyup").size());
  expectAgreement();
}

TEST_F(BuyingJourney, TapsInQuickSuccessionChargeOnce) {
  openShop(rare);
  // The taps go to a fixed point, since the button need not be found by its name after the first
  // one. One charge of 700 leaves 19,300; three would leave 17,900.
  const Point button = player.waitFor("buyup").contentBounds().centre();
  for (int tap = 0; tap < 3; ++tap) player.tapAt(button);
  closeObtained();
  EXPECT_EQ(player.account().coins, 20'000 - 700);
  expectAgreement();
}

TEST_F(BuyingJourney, TooFewCoinsBuyNothingWhoeverNoticesFirst) {
  openShop(rare);
  // One coin short of the price of 700. The sheet is already open, so on the first attempt it is
  // the server that refuses. The reply has to bring the client's balance down to 699, or the
  // agreement below fails.
  setCoins(699);
  for (int attempt = 0; attempt < 2; ++attempt) {
    player.tap("buyup");
    player.waitFor(kTooPoor);
    player.waitUntilGone(kTooPoor);
    EXPECT_EQ(player.account().powerUps, 20);
    expectAgreement();
    // The client knows by now, and does not ask.
    world.server().drop(kHeartsRoute);
  }
}

TEST_F(BuyingJourney, AFailedGrantKeepsTheOfferAndItsAd) {
  openShop(common);
  world.server().script(kHeartsRoute, Json::object({{"error", "busy"}}));
  player.tap("buyup");
  player.waitFor(kRefused);
  player.tap("Okay");

  // The ad was watched before the grant failed. From here none can be had, so the later taps work
  // only if the card remembers it as "1/1" and asks for no other.
  player.device().adOutcome = AdOutcome::refused;
  world.server().drop(kHeartsRoute);
  player.tap("1/1");
  player.waitFor(kNoAnswer);
  player.tap("Okay");

  world.server().restore(kHeartsRoute);
  openShop(common);
  player.tap("1/ 1");
  closeObtained();
  // 20 and the 2 of this offer, granted once although it was asked for three times.
  EXPECT_EQ(player.account().powerUps, 22);
  expectAgreement();
}

TEST_F(BuyingJourney, BalancesAgreeAfterAConnectionLostInMidPurchase) {
  openShop(rare);
  // The purchase takes effect on the server and its reply is lost, so the client can learn of the
  // 5 new power-ups only after the connection has been cut and found again.
  world.server().drop(kHeartsRoute, true);
  player.tap("buyup");
  world.advance(300);
  player.network().cut();
  world.advance(15'000);
  // Whether a message is up at this point does not matter here; it is closed if there is one, so
  // that the balance can be seen.
  if (player.sees("Okay")) player.tap("Okay");
  world.advance(500);
  EXPECT_EQ(player.account().powerUps, 25);
  expectAgreement();
}

TEST_F(BuyingJourney, TheGameEndShopReportsItsAdsAndLeavesTheBackKeyAlone) {
  std::vector<bool> reports;
  const shopParams params{.group = player.engine().stage().root(),
                          .gameEnd = true,
                          .cb = [&](bool watchedAd) { reports.push_back(watchedAd); }};
  for (const int card : {3, 0}) {
    ASSERT_TRUE(shopClass_v2::create(player.config(), params));
    // A second shop is refused while one is open. Closing the first must clear the way, or the
    // next round of the loop could not create its own.
    EXPECT_FALSE(shopClass_v2::create(player.config(), params));
    player.tap("buyup", card);
    closeObtained();
    EXPECT_EQ(player.findAll("buyup").size(), 9u);
    player.tap("closeadup");
  }
  // Card 3 is paid with coins and card 0 with an ad, and each shop reports once.
  EXPECT_THAT(reports, testing::ElementsAre(false, true));
  EXPECT_FALSE(player.config().globals.toGameList);
  expectAgreement();
}

}  // namespace
}  // namespace quibbel::test
