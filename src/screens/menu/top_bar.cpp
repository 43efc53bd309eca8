/*
 * Builds the top bar of the menu and refreshes its portrait and its coin and heart numbers from
 * the profile on request. The strips have to be laid first, because they work out the row on which
 * the picture, the counters and the level are then placed. The pieces go into two groups, one for
 * the advert strip and one for the bar, so that either can be raised or hidden without the other.
 */
#include "screens/menu/top_bar.h"

#include <fmt/format.h>

#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "ui/effects/bursts.h"
#include "ui/portrait.h"
#include "ui/progress_bar.h"

namespace quibbel::menu {
namespace {

constexpr double kSlotX = 95;
constexpr double kTrophyX = 315;
// The other two counters keep to the right edge, and to the gap that leaves.
constexpr double kHeartsInset = 175;
constexpr double kCounterRise = 32;
constexpr double kLevelDrop = 48;
constexpr double kLevelLeft = 196;
constexpr Point kLevelNumberOffset{104, 0};
constexpr double kLevelNumberWidth = 72;
// The room that a counter's icon takes at its left end, and that its "+" takes at the right.
constexpr double kIconWidth = 86;
constexpr double kPlusOverlap = 30;

}  // namespace

TopBar::TopBar(Config& config, Screen& panel, TopBarActions actions)
    : Component(config, panel),
      commonAssestsGroup(newGroup(panel.group())),
      adBarGroup(newGroup(panel.group())),
      actions_(std::move(actions)),
      atlas_(textures().getTexture("mainmenu")) {
  addStrips();
  addPictureSlot();
  addCounters();
  addLevel();
}

void TopBar::createProfile() {
  const PlayerLook look = PlayerLook::mine(config_);
  portrait_.remove();
  portrait_ = newPortrait(config_, commonAssestsGroup, look,
                          {.at = slot_.position(),
                           .size = slot_.width() * 0.9,
                           .mask = "images/mask/playerframemask.jpg"});
  // With a frame of the player's own the plain slot is only faded, not removed: it carries the
  // touch that opens the profile and gives the portrait its place and size.
  slot_.setAlpha(look.frame.empty() ? 1 : 0.1);
}

void TopBar::updateCoinCount(bool withAnimation) {
  if (withAnimation) {
    // The effects start at the icon, left of the base's centre: on a base 290 wide, 100 to the
    // left.
    const auto iconOf = [](const Image& base) {
      return base.position() - Point{base.width() / 2.9, 0};
    };
    config_.ui.open<coinFillAnim>(effectParams{.at = iconOf(coinBase)});
    config_.ui.open<heartAnim>(effectParams{.at = iconOf(heartBase), .heartFill = true});
  }
  coinTxt.setText(std::to_string(profile().getCoinsCount()));
  heartCountTxt.setText(std::to_string(profile().getPowerUps()));
}

void TopBar::toFront() const {
  commonAssestsGroup.toFront();
  adBarGroup.toFront();
}

void TopBar::addStrips() {
  const bool notched = config_.isTallIOS();
  const bool adFree = profile().getRemoveAdd();
  const double strip = atlas_.getWidthHeight("adspace").height + (notched ? 0 : 25);
  const double bar = atlas_.getWidthHeight("topbar").height;

  // With an advert frame 100 high, strip is 125 on an ordinary screen: the centre goes to 50 with
  // adverts and to about -93 without, so that even the lower edge is above 0. On a tall iOS screen
  // strip is 100, which gives about 77 and 50.
  double stripY = strip / (notched ? 1.3 : 2.5);
  if (adFree) stripY = notched ? strip / 2 : -strip / 1.35;
  if (notched) addFullWidth(adBarGroup, "iphone_X", adFree ? -strip : strip / 1.8);
  adSpace =
      addFullWidth(adBarGroup, profile().getUpdatedUserOrNot() ? "adspace2" : "adspace", stripY);
  // Even when the strip is hidden its stripY matters, because the bar below is placed from it.
  adBarGroup.setVisible(!(notched && adFree));

  topBar = addFullWidth(commonAssestsGroup, "topbar", stripY + (adFree ? bar * 5 / 6 : bar / 1.8));
  // The slot, the counters and the level stand on rowY_, which the branch below works out again
  // from the moved bar; topBarY keeps this first value.
  topBarY = rowY_ = topBar.y() + bar / 9;
  if (notched) {
    topBar.setY(stripY + (adFree ? 0 : bar / 2) + 0.09 * bar);
    rowY_ = topBar.y() + bar / 8;
  }
}

void TopBar::addPictureSlot() {
  slot_ = atlas_.newImageRect(commonAssestsGroup, "playerframe", {.at = {kSlotX, rowY_}});
  slot_.onTouchEnded(actions_.openProfile);
  // Needs the slot in place, since the portrait takes its position and nine tenths of its width.
  createProfile();
}

void TopBar::addCounters() {
  const auto addBase = [this](std::string_view frame, double x) {
    return atlas_.newImageRect(commonAssestsGroup, frame, {.at = {x, rowY_ - kCounterRise}});
  };
  const Image trophyBase = addBase("trophybase", kTrophyX);
  heartBase = addBase("heartsbase", screenWidth() - kHeartsInset);
  // Midway between the trophy base's right edge and the hearts base's left edge, then 20 to the
  // left: edges at 420 and 820 give 600. Both of those bases must therefore be made first.
  coinBase =
      addBase("coinbase", (trophyBase.bounds().right() + heartBase.bounds().left()) / 2 - 20);
  addNumber(trophyBase, profile().getTrophyCount(), 40, 35);
  coinTxt = addNumber(coinBase, profile().getCoinsCount(), 40, 30);
  heartCountTxt = addNumber(heartBase, profile().getPowerUps(), 45, 30);
  shopPlusBtn = addPlus(coinBase);
  shopPlusLives = addPlus(heartBase);
}

void TopBar::addLevel() {
  const Point left{kLevelLeft, rowY_ + kLevelDrop};
  const Image label =
      atlas_.newImageRect(commonAssestsGroup, "leveltxt", {.at = left, .anchor = kAnchorLeft});
  const double barWidth = atlas_.getWidthHeight("lvlprogressbar").width;
  ProgressBarClass(config_).addMaskToProgress(
      {.group = commonAssestsGroup,
       .at = {label.bounds().right() - barWidth / 2, left.y},
       .playerProgress = static_cast<double>(catalogue().getCurrentProgress()),
       .maximumProgress = static_cast<double>(catalogue().getMaxProgress()),
       .texture = atlas_,
       .frameName = "lvlprogressbar",
       .maskPath = "images/mask/lvlprogressmask.jpg"});
  // Pads the level to two digits, so 7 is shown as 07 and 12 stays as it is.
  newText(config_, commonAssestsGroup,
          {.text = fmt::format("{:02}", profile().getLevel()),
           .at = left + kLevelNumberOffset,
           .fontSize = globals().lang == "ja" ? 35.0 : 45.0,
           .maxWidth = kLevelNumberWidth});
}

Image TopBar::addFullWidth(const Group& parent, std::string_view frame, double y) {
  return atlas_.newImageRect(parent, frame, {.at = {screenCentre().x, y}, .w = screenWidth()});
}

// The number starts after the icon and may widen only as far as the plus: a base 300 wide leaves
// 300 - 86 - 30 = 184.
Text TopBar::addNumber(const Image& base, int number, double fontSize, double japaneseSize) {
  return newText(config_, commonAssestsGroup,
                 {.text = std::to_string(number),
                  .at = {base.bounds().left() + kIconWidth, base.y()},
                  .fontSize = globals().lang == "ja" ? japaneseSize : fontSize,
                  .anchor = kAnchorLeft,
                  .maxWidth = base.width() - kIconWidth - kPlusOverlap});
}

Button TopBar::addPlus(const Image& base) {
  return newButton(config_, {.parent = commonAssestsGroup,
                             .sheet = atlas_,
                             .defaultFrame = "shoppplusup",
                             .overFrame = "shoppplusdown",
                             .at = {base.bounds().right() + 10, base.y()},
                             .onRelease = actions_.openShop});
}

}  // namespace quibbel::menu
