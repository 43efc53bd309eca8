/*
 * Fills three tabs of the shop sheet with cards sold for coins and carries out what a tap on them
 * asks for. The create methods build the cards and record their faces in `rows_`, then `showFaces`
 * decides from the catalogue and the profile which face each card shows. A tap leads to `buyTool`
 * or `chooseAvatar`, and a purchase goes to the catalogue with the callback made by
 * `beginPurchase`. A newly bought avatar goes straight on to `selectAvatar`, whose reply ends in
 * `onAvatarChanged`.
 */
#include "screens/shop/coin_goods.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "screens/menu/entry.h"
#include "screens/popups/popupui_class.h"
#include "ui/guarded_wait.h"
#include "ui/portrait.h"

namespace quibbel::shop {
namespace {

constexpr double kPictureScale = 1.15;
constexpr double kAvatarSize = 200;
constexpr double kPriceX = 34;
// Milliseconds between the reply to a change of avatar and the removal of the spinner.
constexpr double kSpinnerLinger = 200;

ItemIds toolsOnSale(const Catalogue& catalogue, bool colourPacks) {
  ItemIds ids;
  for (const auto& [id, tool] : catalogue.getAllToolsDetails()) {
    if (!tool.dontShow && tool.colorPack == colourPacks) ids.push_back(id);
  }
  // Dearest first. The sort is stable, so tools of equal price keep the catalogue's order.
  std::ranges::stable_sort(ids, std::greater(), [&catalogue](const std::string& id) {
    return catalogue.getDrawToolCoins(id);
  });
  return ids;
}

void onCardTapped(const Group& card, Callback action) {
  card.onTap([action = std::move(action)](Point /*at*/) {
    action();
    return true;
  });
}

}  // namespace

CoinGoods::CoinGoods(Config& config, shopClass& sheet)
    : Component(config, sheet), sheet_(sheet), atlas_(textures().getTexture("shop")) {}

void CoinGoods::createColorSet() {
  const ScrollView list = sheet_.newTabList();
  list.setLocked(true);
  for (const std::string& id : toolsOnSale(catalogue(), true)) {
    // The title follows the picture: any pack whose frame is not "colorpack1" is called "color
    // pack 2".
    const bool first = catalogue().getDrawToolFrame(id) == "colorpack1";
    addToolCard(list, id, first ? "color pack 1" : "color pack 2", "shop_buycolor");
  }
  showFaces();
}

void CoinGoods::createTools() {
  const ScrollView list = sheet_.newTabList();
  for (const std::string& id : toolsOnSale(catalogue(), false)) {
    addToolCard(list, id, catalogue().getDrawToolFrame(id), "shop_buydrawTools");
  }
  showFaces();
}

void CoinGoods::createAvathars() {
  const ScrollView list = sheet_.newTabList();
  int number = 0;
  // The number in an avatar's title is its place in this list, counted from 1, and has nothing to
  // do with its id.
  for (const std::string& id : catalogue().getNewAvatars()) addAvatarCard(list, id, ++number);
  showFaces();
}

void CoinGoods::addToolCard(const ScrollView& list, const std::string& id, const std::string& title,
                            const char* event) {
  const Group card = sheet_.addCard(list, translate(title), globals().lang == "ja" ? 50 : 60);
  atlas_.newImageRect(card, catalogue().getDrawToolFrame(id),
                      {.at = kCardPictureAt, .scale = kPictureScale});
  // One callback serves both the card and its price button, so a tap beside the button buys too.
  const Callback buy = bound([this, id, event] { buyTool(id, event); });
  onCardTapped(card, buy);
  // `selectButton` stays empty for a tool. `showFaces` relies on that to tell tools from avatars.
  rows_[id] = {.buyButton = addPriceButton(card, catalogue().getDrawToolCoins(id), 60, buy),
               .mark = atlas_.newImageRect(card, "purchased", {.at = kCardButtonAt})};
}

void CoinGoods::addAvatarCard(const ScrollView& list, const std::string& id, int number) {
  const Group card = sheet_.addCard(list, fmt::format("{} {}", translate("Avatar"), number), 60);
  newPortrait(config_, card, {.avatar = id}, {.at = kCardPictureAt, .size = kAvatarSize});
  const Callback choose = bound([this, id] { chooseAvatar(id); });
  onCardTapped(card, choose);
  // All three faces are made at the same place and `showFaces` must run afterwards to leave one
  // visible. An avatar without a price in the catalogue shows 0.
  rows_[id] = {
      .buyButton = addPriceButton(card, catalogue().getAvatarCoins(id).value_or(0), 50, choose),
      .selectButton = newButton(config_, {.parent = card,
                                          .sheet = atlas_,
                                          .defaultFrame = "selectup",
                                          .overFrame = "selectdown",
                                          .at = kCardButtonAt,
                                          .onPress = clickSound(),
                                          .onRelease = bound([this, choose] {
                                            playSound(AudioManager::AVATAR_TITLE_SELECT);
                                            choose();
                                          })}),
      .mark = atlas_.newImageRect(card, "selected", {.at = kCardButtonAt})};
}

Button CoinGoods::addPriceButton(const Group& card, int price, double fontSize,
                                 Callback onRelease) {
  return newButton(config_, {.parent = card,
                             .sheet = atlas_,
                             .defaultFrame = "buywcoinup",
                             .overFrame = "buywcoindown",
                             .at = kCardButtonAt,
                             .txt = std::to_string(price),
                             .txtFontSize = fontSize,
                             .txtX = kPriceX,
                             .onPress = clickSound(),
                             .onRelease = std::move(onRelease)});
}

// Shows one face per card: the mark, else the select button if the item is owned, else the price
// button. For an avatar that is owned but not worn, `marked` is false and `owned` true, so the
// select button shows. For a tool the two are equal, so owning it brings up the mark and the
// select button is never asked for. Call it after any change to what is owned or worn.
void CoinGoods::showFaces() const {
  const std::string current = profile().getcurrentavatar();
  for (const auto& [id, row] : rows_) {
    const bool owned = row.selectButton ? catalogue().checkAvatarisUnlocked(id)
                                        : catalogue().checkDrawingToolsisUnlocked(id);
    const bool marked = row.selectButton ? id == current : owned;
    row.mark.setVisible(marked);
    row.buyButton.setVisible(!marked && !owned);
    row.selectButton.setVisible(!marked && owned);
  }
}

void CoinGoods::buyTool(const std::string& id, const char* event) {
  // The card still takes taps after its price button is hidden, so an owned tool has to be turned
  // away here.
  if (catalogue().checkDrawingToolsisUnlocked(id)) return;
  catalogue().unlockDrawToolInDB(id, beginPurchase(event, id));
}

// Wearing it already means nothing to do, owning it means only selecting it, and otherwise it is
// bought first and selected once the purchase succeeds.
void CoinGoods::chooseAvatar(const std::string& id) {
  if (id == profile().getcurrentavatar()) return;
  if (catalogue().checkAvatarisUnlocked(id)) return selectAvatar(id);
  catalogue().unlockAvaterInDB(
      id, beginPurchase("shop_buyavatar", id, bound([this, id] { selectAvatar(id); })));
}

/// Answers the callback for the catalogue, which itself tells the player of a refusal.
std::function<void(bool)> CoinGoods::beginPurchase(const char* event, const std::string& id,
                                                   Callback onBought) {
  analytics().buttonPress(event, id);
  playSound(AudioManager::SHOP_BUY);
  const auto endWait = waitFor(*this, {});
  return bound([this, endWait, onBought = std::move(onBought)](bool bought) {
    // The wait ends before the answer is looked at, so a refusal ends it too. The catalogue
    // answers with a bare bool, hence the empty object in place of a reply.
    endWait(Json::object());
    if (!bought) return;
    // The faces are redrawn before `onBought` runs, so a bought avatar shows its select button
    // until the change to it has been saved.
    showFaces();
    sheet_.updateCoinsCount();
    popupuiClass::destroyCurrent(config_);
    callIfSet(onBought);
  });
}

void CoinGoods::selectAvatar(const std::string& id) {
  // The indicator outlasts the wait, so it is not left to that.
  spinner_.show(config_);
  // The wait shows no indicator of its own because the spinner is already up. A failure hides the
  // spinner at once, while a success leaves that to `onAvatarChanged`. No face changes before the
  // reply.
  database().changeCurrentavatar(id,
                                 waitFor(*this, {.onReply = bound(&CoinGoods::onAvatarChanged),
                                                 .onFailure = bound([this] { spinner_.hide(); }),
                                                 .showsIndicator = false}));
}

void CoinGoods::onAvatarChanged() {
  // The menu panel is updated only if there is one at the moment.
  if (const auto panel = entry::getInstance(config_)) panel->updateAvatar();
  showFaces();
  sheet_.createProfile();
  after(kSpinnerLinger, [this] { spinnerClass::removeAllInstance(config_); });
}

}  // namespace quibbel::shop
