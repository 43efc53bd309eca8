/*
 * Shows the daily reward as an animation with a caption, either ready to be claimed or waiting for
 * the next one. A tap on the ready form opens the card; when that reports lives, onClaimed
 * switches the same object to the waiting form and updates the menu panel and the hub.
 */
#include "screens/hub/daily_reward.h"

#include "screens/hub/game_list.h"
#include "screens/menu/entry.h"
#include "screens/popups/daily_reward_card.h"
#include "screens/popups/popupui_class.h"
#include "ui/factories.h"
#include "ui/palette.h"

namespace quibbel {
namespace {

constexpr double kCaptionX = 10;
constexpr double kCaptionSize = 40;
constexpr double kCaptionWidth = 120;
constexpr double kWaitingDrop = 40;
constexpr double kWaitingHeight = 46;
constexpr double kAvailableDrop = 35;
constexpr double kAvailableHeight = 84;
constexpr double kTapAreaDelay = 100;
constexpr double kCountdownDelay = 1000;

}  // namespace

std::shared_ptr<dailyReward> dailyReward::new_(Config& config, const effectParams& params,
                                               bool rewardAvailable) {
  // Only one is meant to be open: the earlier one goes before the new one is made.
  if (const auto earlier = getInstance(config)) earlier->removeSelf();
  return config.ui.open<dailyReward>(params, rewardAvailable);
}

std::shared_ptr<dailyReward> dailyReward::getInstance(Config& config) {
  return config.ui.instance<dailyReward>();
}

dailyReward::dailyReward(Config& config, const effectParams& params, bool rewardAvailable)
    : Effect(config, params, {.name = "dailyrewards", .folder = "dailyReward"}) {
  rewardAvailable ? showAvailable() : showWaiting(false);
}

void dailyReward::showWaiting(bool afterClaim) {
  skeleton().playAnimation({.animation = "dailyrewardclaimed", .loop = true});
  // German is narrowed only after a claim; Japanese gets 0.7 either way. A scale of 0.8 makes the
  // font 40 * 0.8 = 32.
  const double german = afterClaim && isLanguage("de") ? 0.8 : 1;
  setCaption("Next in", {kWaitingDrop, kWaitingHeight}, isLanguage("ja") ? 0.7 : german);
  after(kCountdownDelay, [this, afterClaim] {
    // The hub is looked up when the second is over, since it may have closed meanwhile; without it
    // no countdown starts here.
    if (const auto hub = gameList::getInstance(config_)) {
      hub->dailyRewardTimer(skeleton().skeletonGroup(), afterClaim);
    }
  });
}

void dailyReward::showAvailable() {
  skeleton().playAnimation({.animation = "dailyreward", .loop = true});
  setCaption("Daily Reward", {kAvailableDrop, kAvailableHeight}, isLanguage("de") ? 0.8 : 1);
  after(kTapAreaDelay, [this] {
    tapArea_ = newHitArea(group_, origin(), skeleton().skeletonGroup().size() * 0.5);
    tapArea_.onTouchEnded(bound(&dailyReward::openCard));
  });
}

void dailyReward::setCaption(const std::string& text, Tag tag, double scale) {
  // Takes away the caption of the former state, which would otherwise stay beside the new one.
  caption_.remove();
  caption_ = newText(config_, group_,
                     {.text = text,
                      .at = origin() + Point{kCaptionX, tag.drop},
                      .fontSize = kCaptionSize * scale,
                      .color = kInk,
                      .width = kCaptionWidth,
                      .maxWidth = kCaptionWidth,
                      .maxHeight = tag.height});
}

void dailyReward::openCard() {
  const auto hub = gameList::getInstance(config_);
  // A tap is dropped when there is no hub or when enableButons() returns false.
  if (!hub || !hub->enableButons()) return;
  createDailyRewardPopUp(*popupuiClass::replace(config_), Json::object(),
                         bound([this](bool gotLives) {
                           if (gotLives) onClaimed();
                         }));
}

void dailyReward::onClaimed() {
  // The tap area goes first, so the claimed reward cannot be opened again from here.
  tapArea_.remove();
  if (const auto panel = entry::getInstance(config_)) panel->updateCoinCount(true);
  showWaiting(true);
  // The hub may be showing its own card for the same reward.
  if (const auto hub = gameList::getInstance(config_)) hub->checkAndShowFreeSpin();
}

}  // namespace quibbel
