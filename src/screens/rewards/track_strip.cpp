/*
 * Draws an event's levels as one long strip in a sideways scroll view and plays the step that a
 * counted game has earned. The constructor lays out segments, node and icon level by level, from
 * the progress before that game. `scrollToStep` then brings the next segment into view, and
 * `showStep` fills it and, given a prize, completes the node and reveals the reward. `proDefArr_`
 * holds segments and nodes together from left to right, and `stripPosition` counts in that order
 * from 1, so the two must stay in step.
 */
#include "screens/rewards/track_strip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/firebase.h"
#include "data/profile_manager.h"
#include "ui/progress_bar.h"

namespace quibbel::rewards {
namespace {

using namespace event_kind;

// From the board's bottom edge, which leaves its top to the creator's heading.
constexpr double kTitleY = -296;
constexpr double kLineY = -244;
constexpr double kIconY = -160;
constexpr double kStateY = -56;
constexpr double kStartMargin = 60;
constexpr double kEndMargin = 130;
/// A node covers the ends of its two segments.
constexpr double kNodeOverlap = 6;
constexpr double kTitleWidth = 220;
constexpr double kPlusOneScale = 1.5;
constexpr double kWornIconWidth = 136;
constexpr double kWornIconScale = 0.75;
constexpr Color kUnreached = Color::hex(0xA9A4BF);

/// The step stands this many places from the left edge.
constexpr int kLeadIn = 3;
// A step beyond this place gets 1000 ms of scrolling instead of 500.
constexpr int kFarPosition = 14;
constexpr double kPopTime = 250;
constexpr double kFillTime = 500;
constexpr double kShineTime = 500;
constexpr double kBounceTime = 150;

constexpr const char* kThemeSkin = "hw1";
constexpr const char* kDefaultSkin = "def";

bool isWorn(const eventLevel& level) { return level.kind == kAvatar || level.kind == kFrame; }

}  // namespace

TrackStrip::TrackStrip(Config& config, TrackStripParams params)
    : Screen(config, params.parent),
      params_(std::move(params)),
      atlas_(textures().getTexture("lobby")),
      end_(kStartMargin) {
  // Clamped before anything is drawn, as the level and the position later serve as indices.
  params_.progress = clampedProgress(params_.progress);
  view_ = newScrollView(
      config.engine, group_,
      {.at = params_.area.centre(), .size = params_.area.size(), .axis = ScrollAxis::horizontal});
  // The strip's origin is the board's bottom edge, so the negative heights above count upwards
  // from it.
  strip_ = newGroup(view_.content(), {0, params_.area.height});
  int number = 0;
  for (const eventLevel& level : eventLevels(params_.season)) addLevel(level, ++number);
  // Only after the last level does `end_` hold the full length.
  view_.setScrollLength(end_ + kEndMargin);
}

void TrackStrip::addLevel(const eventLevel& level, int number) {
  // Levels count from 1. With level 3 and 2 games, levels 1 and 2 are drawn complete, level 3 has
  // two filled segments, and the later ones have none.
  const bool complete = number < params_.progress.level;
  const int counted = number == params_.progress.level ? params_.progress.noOfGames : 0;
  for (int game = 0; game < level.goal; ++game) {
    addElement(complete || game < counted ? "progressbar1" : "progressbase1").toBack();
  }
  const double x = addElement(complete ? "progressbar2" : "progressbase2", kNodeOverlap).x();
  Stop stop{.level = level,
            .title = newText(config_, strip_,
                             {.text = std::string(level.kind),
                              .at = {x, kTitleY},
                              .fontSize = 45,
                              .color = complete ? kSun : kUnreached,
                              .maxWidth = kTitleWidth}),
            .icon = addIcon(level, x)};
  stop.icon.setGreyscale(!complete);
  if (complete) {
    // The tick or the button takes the place where an open level shows its amount, so a level gets
    // one or the other.
    addOwnedState(level, x);
  } else if (level.value > 0) {
    stop.valueText = newText(config_, strip_,
                             {.text = fmt::format("x{}", level.value),
                              .at = {x, kStateY - 16},
                              .fontSize = 35,
                              .dontTransalte = true});
  }
  stops_.push_back(std::move(stop));
}

Image TrackStrip::addElement(std::string_view frame, double overlap) {
  // The overlap comes off both sides. A node 80 wide moves the end on by 68 and is centred 34 from
  // the old end, so it reaches 6 over each neighbour.
  const double length = atlas_.getWidthHeight(frame).width - 2 * overlap;
  proDefArr_.push_back(atlas_.newImageRect(strip_, frame, {.at = {end_ + length / 2, kLineY}}));
  end_ += length;
  return proDefArr_.back();
}

Image TrackStrip::addIcon(const eventLevel& level, double x) {
  if (isWorn(level)) {
    Image icon = textures().getTexture("avathar").newImageRect(
        strip_, level.kind == kAvatar ? level.aid : level.fid, {.at = {x, kIconY}});
    // The picture is made 136 wide in its own proportions and then scaled by 0.75, which shows it
    // 102 wide. A width of zero is left alone, as it would be the divisor.
    if (icon.width() > 0) icon.setSize(icon.size() * (kWornIconWidth / icon.width()));
    icon.setScale(kWornIconScale);
    return icon;
  }
  const std::map<std::string_view, const char*> frames = {
      {kHint, "hinticon"},       {kSwap, "wordswapicon"},
      {kTime, "timeextendicon"}, {kCoins, "coinicon"},
      {kFreeVip, "vipaccess"},   {kTheme, wearsTheme() ? "themeicon2" : "themeicon"}};
  // `at` throws for a kind that is not in the map, so a new kind of reward that is not worn needs
  // a frame here.
  return atlas_.newImageRect(strip_, frames.at(level.kind), {.at = {x, kIconY}});
}

void TrackStrip::addOwnedState(const eventLevel& level, double x) {
  ApplyEvent event{.reward = level.reward, .id = std::string(level.kind)};
  // Each kind but the theme starts as settled, and the branches below withdraw that from a reward
  // that is not in use. Coins and hints therefore get a tick at once, and the theme always gets a
  // button.
  bool settled = level.kind != kTheme;
  if (level.kind == kAvatar) {
    event.val = level.aid;
    settled = level.aid == profile().getcurrentavatar();
  } else if (level.kind == kFrame) {
    event.val = level.fid;
    settled = level.fid == profile().getCurrentFrame();
  } else if (level.kind == kFreeVip) {
    event.val = kFreeVip;
    settled = profile().getIsPremium();
  }
  settled ? addTick(x) : addApplyButton(std::move(event), x);
}

void TrackStrip::addTick(double x) { atlas_.newImageRect(strip_, "tickh", {.at = {x, kStateY}}); }

void TrackStrip::addApplyButton(ApplyEvent event, double x) {
  // The theme's button switches it on and off.
  if (event.id == kTheme) event.val = wearsTheme() ? kDefaultSkin : kThemeSkin;
  const bool changes = event.id == kTheme && profile().getHalloAppliedOnce();
  // The release handler needs the button that it belongs to, which does not exist until
  // `newButton` returns. It captures this holder instead, and the assignment fills it.
  const auto button = std::make_shared<Button>();
  *button =
      newButton(config_, {.parent = strip_,
                          .sheet = atlas_,
                          .defaultFrame = changes ? "changeup" : "applyup",
                          .overFrame = changes ? "changedown" : "applydown",
                          .at = {x, kStateY},
                          .txt = changes ? "" : "Apply",
                          .txtFontSize = 40,
                          .txtColor = kCoral,
                          .onPress = clickSound(),
                          .onRelease = bound([this, event, button] { apply(event, *button); })});
}

void TrackStrip::apply(const ApplyEvent& event, const Button& button) {
  // An event without a value is not reported, but it is still applied.
  if (!event.val.empty()) {
    analytics().buttonPress(eventName("applyBtn"),
                            Json::object({{"reward", event.id}, {"id", event.val}}));
  }
  // Disabled until the answer comes, so that repeated taps do not send the reward again. Success
  // puts a tick in the button's place, and a refusal enables the button once more.
  button.setEnabled(false);
  const auto done = [this, button] {
    addTick(button.x());
    button.remove();
  };
  params_.onApply(event, bound(done), [button] { button.setEnabled(true); });
}

void TrackStrip::scrollToStep(Callback onThere) {
  const int position = stripPosition(params_.progress);
  // The first four places need no scrolling, and `onThere` then runs at once, before this method
  // returns.
  if (position <= kLeadIn + 1) return onThere();
  // For position 10, which is index 9, the left edge goes to index 6, leaving three places before
  // the step. Near the end `maxOffset` is smaller, and the step stands further to the right.
  const double offset = proDefArr_.at(position - kLeadIn - 1).bounds().left();
  view_.scrollTo(std::min(offset, view_.maxOffset()), position > kFarPosition ? 1000 : 500,
                 std::move(onThere));
}

void TrackStrip::showStep(const std::optional<ApplyEvent>& prize) {
  // Past the last level there is no segment left to fill.
  if (params_.progress.level > kEventLevels) return;
  fillSegment(proDefArr_.at(stripPosition(params_.progress) - 1), [this, prize] {
    if (prize) completeNode(*prize);
  });
}

void TrackStrip::fillSegment(const Image& segment, Callback onFull) {
  const auto bar = std::make_shared<ProgressBarClass>(config_);
  bar->addMaskToProgress({.group = strip_,
                          .at = segment.position(),
                          .texture = atlas_,
                          .backFrameName = "progressbase1",
                          .frameName = "progressbar1",
                          .maskPath = "images/mask/progressbarmask.png"});
  // The nodes stay in front of the line.
  bar->grp().toBack();
  // Hidden and not removed, so that the segment stays usable in `proDefArr_`.
  segment.setVisible(false);
  const Text plusOne = newText(config_, strip_,
                               {.text = "+1",
                                .at = {segment.x(), kTitleY},
                                .fontSize = 45,
                                .outline = kInk,
                                .dontTransalte = true});
  plusOne.setAlpha(0);
  fadeTitlesUnder(plusOne);
  // The lambda shares ownership of the bar, which would otherwise be gone when this method
  // returns, before the "+1" has popped up.
  const auto fill = [this, bar, plusOne, onFull = std::move(onFull)] {
    after(kFillTime, [plusOne] { plusOne.remove(); });
    bar->updateProgress({.playerProgress = 100, .maximumProgress = 100, .timer = kFillTime},
                        bound(onFull));
  };
  animate(plusOne, {.time = kPopTime, .alpha = 1, .scale = kPlusOneScale, .onComplete = fill});
}

/// The titles share their line with the "+1", and a long one has to give way while it shows.
void TrackStrip::fadeTitlesUnder(const Text& plusOne) {
  for (const Stop& stop : stops_) {
    // Two centred texts touch when their centres are half their joint width apart. A title 200
    // wide and a "+1" 60 wide, 90 when enlarged, give (200 + 90) / 2 = 145, and titles further
    // away stay as they are.
    const double reach = (stop.title.width() + plusOne.width() * kPlusOneScale) / 2;
    if (std::abs(stop.title.x() - plusOne.x()) > reach) continue;
    animate(stop.title, {.time = kPopTime / 2, .alpha = 0});
    // The title returns after 250 + 500 = 750 ms, when the "+1" is due to go.
    after(kPopTime + kFillTime,
          [this, title = stop.title] { animate(title, {.time = kPopTime, .alpha = 1}); });
  }
}

void TrackStrip::completeNode(const ApplyEvent& prize) {
  const int level = params_.progress.level;
  // The next level's first segment has the index `stripPosition` minus 1, and this level's node
  // comes just before it. If that segment is the fourth element, at index 3, the node is at index
  // 2.
  const Image empty = proDefArr_.at(stripPosition({.level = level + 1}) - 2);
  const Image node = atlas_.newImageRect(strip_, "progressbar2", {.at = empty.position()});
  node.setAlpha(0);
  // The empty node goes only once the full one has faded in over it, so the line shows no gap.
  const auto settle = [this, level, empty, node, prize] {
    empty.remove();
    animate(node, {.time = kPopTime, .scale = 1.2, .onComplete = [this, level, prize] {
                     stops_[level - 1].title.setColor(kSun);
                     reveal(prize);
                   }});
  };
  animate(node, {.time = kPopTime, .alpha = 1, .scale = 1.5, .onComplete = settle});
}

void TrackStrip::reveal(ApplyEvent prize) {
  const int level = params_.progress.level;
  analytics().buttonPress(eventName("level_complete"), Json::object({{"level", level}}));
  const Stop& stop = stops_[level - 1];
  const Image icon = stop.icon;
  const Image shine = atlas_.newImageRect(strip_, "shineh", {.at = icon.position()});
  animate(shine, {.time = kShineTime, .rotation = 360, .onComplete = [shine] { shine.remove(); }});
  icon.setGreyscale(false);
  stop.valueText.remove();
  // Worn pictures rest at 0.75 and so peak at 1. Reading the scale from the icon brings each sort
  // back to its own size.
  const double rest = icon.xScale();
  animate(icon, {.time = kBounceTime, .scale = rest + 0.25, .onComplete = [this, icon, rest] {
                   animate(icon, {.time = kBounceTime, .scale = rest});
                 }});

  // A credited reward leaves nothing to apply, so it gets its tick straight away.
  if (isCreditedReward(prize.reward)) return addTick(icon.x());
  // The id must be filled before the button is made: `addApplyButton` recognises the theme by it,
  // and `apply` reports it.
  if (prize.id.empty()) prize.id = stop.level.kind;
  addApplyButton(std::move(prize), icon.x());
}

bool TrackStrip::wearsTheme() const { return profile().getCurrentSkin() == kThemeSkin; }

std::string TrackStrip::eventName(std::string_view name) const {
  // The prefix keeps the two events apart in the analytics: `applyBtn` becomes `c_applyBtn` at
  // Christmas and `hw_applyBtn` otherwise.
  return fmt::format("{}_{}", params_.season == Season::christmas ? "c" : "hw", name);
}

}  // namespace quibbel::rewards
