/*
 * Draws one achievement level as a row, entirely in the constructor. The level's state decides
 * what stands beside the title, task and stars: a completed mark, a Claim button or a progress
 * bar. The row does not follow later changes, so its owner has to build a new one when the
 * statistics change. Positions come from the layout, which lets the same drawing code serve
 * differently arranged rows.
 */
#include "screens/rewards/achievement_row.h"

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "ui/factories.h"
#include "ui/progress_bar.h"

namespace quibbel::rewards {
namespace {

// These limits hold in every layout, whereas the title's width comes from the layout.
constexpr double kTaskWidth = 500;
constexpr double kTaskHeight = 92;

struct Star {
  const char* frame;
  Point offset;
};

/// In the order in which they light up: two side by side, and the third to crown them.
constexpr Star kStars[] = {
    {"starleft", {-41, 36}}, {"starright", {41, 36}}, {"starmiddle", {0, -30}}};

}  // namespace

// A completed level returns early and so shows neither rewards nor a button. `onClaim` is used
// only when the level is claimable; in the other states it is dropped.
AchievementRow::AchievementRow(Config& config, const Group& parent, Point at,
                               achievementLevel level, Callback onClaim,
                               const AchievementLayout& layout)
    : Screen(config, parent),
      level_(std::move(level)),
      layout_(layout),
      atlas_(textures().getTexture("gameSelection")) {
  group_.setPosition(at);
  const Image base =
      atlas_.newImageRect(group_, level_.completed ? "achievementdonebase" : "achievementbase");
  // Widens the background alone; the texts, stars and icons keep their places relative to the
  // row's centre.
  if (layout_.fullWidth) base.setWidth(screenWidth());
  addTexts();
  // The current level's own star lights only once it is claimed. An unclaimed second level shows
  // one star, and a claimed third level shows all three.
  addStars(level_.completed ? level_.stars : level_.stars - 1);
  if (level_.completed) {
    addCompletedMark();
    return;
  }
  addRewards();
  if (level_.isClaimable()) {
    addClaimButton(std::move(onClaim));
  } else {
    addProgress();
  }
}

void AchievementRow::addTexts() {
  newText(config_, group_,
          {.text = level_.title,
           .at = layout_.titleAt,
           .fontSize = layout_.titleSize,
           .maxWidth = layout_.titleWidth,
           .maxHeight = 88});
  newText(config_, group_,
          {.text = level_.text,
           .at = layout_.taskAt,
           .fontSize = 50,
           .color = kLilac,
           .width = kTaskWidth,
           .maxHeight = kTaskHeight});
}

// The imprint goes in first so that the lit stars lie over it. `lit` must not exceed the three
// entries of kStars, which holds as long as a level's stars run from 1 to 3.
void AchievementRow::addStars(int lit) {
  atlas_.newImageRect(group_, "starimprint", {.at = layout_.starsAt});
  for (int i = 0; i < lit; ++i) {
    atlas_.newImageRect(group_, kStars[i].frame, {.at = layout_.starsAt + kStars[i].offset});
  }
}

// Reached only while the count is below the goal, for example 7 of 20, so the bar is not asked to
// show a full or overfull state.
void AchievementRow::addProgress() {
  ProgressBarClass(config_).addMaskToProgress(
      {.group = group_,
       .at = layout_.stateAt,
       .playerProgress = static_cast<double>(level_.curntVal),
       .maximumProgress = static_cast<double>(level_.goal),
       .texture = atlas_,
       .backFrameName = "achievementprgsbase",
       .frameName = "achievementprgsbar",
       .maskPath = "images/mask/achievementprgsmask.png",
       .text = true,
       .fontSize = 42});
}

void AchievementRow::addClaimButton(Callback onClaim) {
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = "claimup",
                      .overFrame = "claimdown",
                      .at = layout_.stateAt,
                      .txt = "Claim",
                      .txtFontSize = layout_.claimSize,
                      .onPress = bound([this] {
                        // Read when the button is pressed, not when it is built, because the owner
                        // can set this public member only after the constructor has finished.
                        callIfSet(onClaimPressed);
                        playSound(AudioManager::CLAIM);
                      }),
                      .onRelease = std::move(onClaim)});
}

void AchievementRow::addRewards() {
  newText(config_, group_,
          {.text = "Rewards:",
           .at = layout_.rewardsAt,
           .fontSize = 50,
           .color = kSun,
           .maxWidth = 320});
  // The amount starts 6 to the right of the icon's actual edge, so icons of different widths keep
  // the same gap. It is a number with a prefix, such as "x5", and is therefore kept out of
  // translation.
  const auto addAmount = [this](const char* icon, Point at, std::string amount, double width) {
    const Image picture = atlas_.newImageRect(group_, icon, {.at = at});
    newText(config_, group_,
            {.text = std::move(amount),
             .at = {picture.bounds().right() + 6, at.y},
             .fontSize = 50,
             .anchor = kAnchorLeft,
             .maxWidth = width,
             .dontTransalte = true});
  };
  addAmount("hearticon", layout_.heartAt,
            fmt::format("{}{}", layout_.heartsPrefix, level_.powerUps), 78);
  addAmount("coinicon", layout_.coinAt, fmt::format("x{}", level_.reward), layout_.coinsWidth);
}

// The word takes the place of the button or bar, and by default the tick stands between the
// heights of the rewards heading and its amounts, which a completed row leaves out.
void AchievementRow::addCompletedMark() {
  newText(config_, group_,
          {.text = "COMPLETED", .at = layout_.stateAt, .fontSize = 60, .maxWidth = kTaskWidth});
  atlas_.newImageRect(group_, "completedtick", {.at = layout_.tickAt});
}

}  // namespace quibbel::rewards
