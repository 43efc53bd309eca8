/*
 * Plays one placeholder ad at a time, from show() to dismiss(). show() notes the duration and the
 * reward, appear() draws the screen and suspends the app, and advance() fills the bar on each
 * frame until complete() takes over. Every ending goes through dismiss(), which removes the
 * screen, gives the reward if the ad ran to its end, and resumes the app. Whether it did is read
 * from `frames_`: a live subscription means that the ad was cut short.
 */
#include "engine/desktop/placeholder_ads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/desktop/foreground.h"
#include "engine/desktop/system_layer.h"
#include "engine/desktop/system_words.h"

namespace quibbel {
namespace {

using namespace system_colors;

constexpr Point kPosterAt{0, -200};
constexpr Size kPosterSize{900, 960};
// Measured within the poster's group, whereas the bar, the status and the button are placed on the
// screen itself.
constexpr Point kMarkAt{-290, -390};
constexpr Size kMarkSize{220, 84};
constexpr double kTextWidth = 780;
constexpr double kBarY = 400;
constexpr Size kBarSize{900, 36};
constexpr double kStatusY = 490;
constexpr Point kButtonAt{0, 680};
constexpr Size kButtonSize{440, 140};
// Long enough to read that the reward has been earned.
constexpr double kLingerTime = 900;

}  // namespace

PlaceholderAds::PlaceholderAds(Runtime& runtime, SystemLayer& layer, Foreground& foreground,
                               const SystemWords& words)
    : Owner(runtime), layer_(layer), foreground_(foreground), words_(words) {}

void PlaceholderAds::init(std::function<void(bool)> listener) {
  // The listener is called from a timer, after init() has returned.
  after(0, [listener = std::move(listener)] { callIfSet(listener, true); });
}

bool PlaceholderAds::show(double duration, Callback onReward) {
  // The flag stays set until dismiss(), so a second request is refused before it can overwrite the
  // running ad's duration and reward.
  if (std::exchange(showing_, true)) return false;
  duration_ = duration;
  onReward_ = std::move(onReward);
  after(0, &PlaceholderAds::appear);
  return true;
}

void PlaceholderAds::appear() {
  screen_ = layer_.cover(kDeep, bound(&PlaceholderAds::dismiss));
  addPoster();
  addProgress();
  // An empty reward marks an interstitial, which offers to close where a rewarded ad offers to
  // skip.
  setButton(onReward_ ? words_.skip : words_.close, onReward_ ? kCoral : kSky);
  // Taken after drawing, so the time spent on that does not count as watched; advance() needs it
  // from its first frame.
  start_ = runtime_.now();
  frames_ = listen(runtime_.enterFrame, &PlaceholderAds::advance);
  foreground_.leave(Foreground::Reason::ad);
}

void PlaceholderAds::addPoster() const {
  const Group poster = newGroup(screen_, kPosterAt);
  newRect(poster, {.size = kPosterSize, .fill = kPaper, .cornerRadius = 56});
  newRect(poster, {.at = kMarkAt, .size = kMarkSize, .fill = kSun, .cornerRadius = 30});
  layer_.addLabel(poster, {.text = words_.adMark, .at = kMarkAt, .fontSize = 44, .color = kInk});
  newCircle(poster, {.at = {0, -110}, .radius = 220, .fill = kLilac});
  layer_.addLabel(poster, {.text = "🍿", .at = {0, -110}, .fontSize = 240});
  layer_.addLabel(poster, {.text = words_.adHeadline,
                           .at = {0, 210},
                           .fontSize = 80,
                           .color = kGrape,
                           .maxWidth = kTextWidth});
  layer_.addLabel(poster, {.text = words_.adExplanation,
                           .at = {0, 340},
                           .fontSize = 44,
                           .color = kInk,
                           .width = kTextWidth});
}

void PlaceholderAds::addProgress() {
  const auto addBar = [&](Color color) {
    return newRect(screen_, {.at = {-kBarSize.width / 2, kBarY},
                             .size = kBarSize,
                             .fill = color,
                             .cornerRadius = kBarSize.height / 2,
                             .anchor = kAnchorLeft});
  };
  addBar(kInk);
  bar_ = addBar(kSun);
  status_ = layer_.addLabel(screen_, {.text = onReward_ ? words_.watchToEarn : "",
                                      .at = {0, kStatusY},
                                      .fontSize = 48,
                                      .maxWidth = kBarSize.width});
}

void PlaceholderAds::setButton(const char* label, Color color) {
  // The old button goes first, since complete() calls this again while the first button is on the
  // screen.
  button_.remove();
  button_ = layer_.addButton(screen_, {.label = label,
                                       .at = kButtonAt,
                                       .size = kButtonSize,
                                       .color = color,
                                       .onRelease = bound(&PlaceholderAds::dismiss)});
}

void PlaceholderAds::advance(double now) {
  const double progress = std::min(1.0, (now - start_) / duration_);
  // The bar begins as wide as it is high, which leaves room for its rounded ends. A quarter of the
  // way, 1250 ms into a reward's 5000, it is 36 + 0.25 * 864 = 252 wide.
  bar_.setWidth(std::lerp(kBarSize.height, kBarSize.width, progress));
  if (progress >= 1) complete();
}

void PlaceholderAds::complete() {
  // Stops the progress and also marks the ad as watched for dismiss(). An interstitial then closes
  // at once, while a rewarded ad stays to show its message.
  frames_.cancel();
  if (!onReward_) return dismiss();
  bar_.setFill(kMint);
  status_.setText(words_.rewardEarned);
  setButton(words_.close, kMint);
  linger_ = after(kLingerTime, &PlaceholderAds::dismiss);
}

void PlaceholderAds::dismiss() {
  // Must be read before the cancel below, after which a skipped ad would look watched.
  const bool watched = !frames_;
  frames_.cancel();
  // The player may close the ad while it lingers; the timer would then dismiss it a second time.
  linger_.cancel();
  screen_.remove();
  // The reward waits for the close, so that what it sets off is not hidden behind the ad.
  const Callback onReward = std::exchange(onReward_, {});
  if (watched) runtime_.dispatch(onReward);
  showing_ = false;
  foreground_.comeBack(Foreground::Reason::ad);
}

}  // namespace quibbel
