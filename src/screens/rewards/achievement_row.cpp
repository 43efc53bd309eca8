#include "screens/rewards/achievement_row.h"

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "ui/factories.h"
#include "ui/progress_bar.h"

namespace quibbel::rewards {
namespace {

// From the row's centre. The task and its state stand on the left, the stars and rewards on the
// right.
constexpr Point kTitleAt{-175, -100};
constexpr Point kTaskAt{-175, -18};
constexpr Point kStateAt{-175, 86};
constexpr Point kStarsAt{300, -76};
constexpr Point kRewardsAt{300, 28};
constexpr Point kHeartAt{150, 98};
constexpr Point kCoinAt{304, 98};
constexpr Point kTickAt{300, 70};
constexpr double kTitleWidth = 590;
constexpr double kTaskWidth = 500;
constexpr double kTaskHeight = 92;

struct Star {
  const char* frame;
  Point offset;
};

/// In the order in which they light up.
constexpr Star kStars[] = {
    {"starleft", {-76, 20}}, {"starright", {76, 20}}, {"starmiddle", {0, -12}}};

}  // namespace

AchievementRow::AchievementRow(Config& config, const Group& parent, Point at,
                               achievementLevel level, Callback onClaim)
    : Screen(config, parent),
      level_(std::move(level)),
      atlas_(textures().getTexture("gameSelection")) {
  group_.setPosition(at);
  atlas_.newImageRect(group_, level_.completed ? "achievementdonebase" : "achievementbase");
  addTexts();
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
           .at = kTitleAt,
           .fontSize = 70,
           .maxWidth = kTitleWidth,
           .maxHeight = 88});
  newText(config_, group_,
          {.text = level_.text,
           .at = kTaskAt,
           .fontSize = 50,
           .color = kLilac,
           .width = kTaskWidth,
           .maxHeight = kTaskHeight});
}

void AchievementRow::addStars(int lit) {
  atlas_.newImageRect(group_, "starimprint", {.at = kStarsAt});
  for (int i = 0; i < lit; ++i) {
    atlas_.newImageRect(group_, kStars[i].frame, {.at = kStarsAt + kStars[i].offset});
  }
}

void AchievementRow::addProgress() {
  ProgressBarClass(config_).addMaskToProgress(
      {.group = group_,
       .at = kStateAt,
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
                      .at = kStateAt,
                      .txt = "Claim",
                      .txtFontSize = 57,
                      .onPress = clickSound(AudioManager::CLAIM),
                      .onRelease = std::move(onClaim)});
}

void AchievementRow::addRewards() {
  newText(config_, group_,
          {.text = "Rewards:", .at = kRewardsAt, .fontSize = 50, .color = kSun, .maxWidth = 320});
  const auto addAmount = [this](const char* icon, Point at, int amount, double width) {
    const Image picture = atlas_.newImageRect(group_, icon, {.at = at});
    newText(config_, group_,
            {.text = fmt::format("x{}", amount),
             .at = {picture.bounds().right() + 6, at.y},
             .fontSize = 50,
             .anchor = kAnchorLeft,
             .maxWidth = width,
             .dontTransalte = true});
  };
  addAmount("hearticon", kHeartAt, level_.powerUps, 78);
  addAmount("coinicon", kCoinAt, level_.reward, 128);
}

void AchievementRow::addCompletedMark() {
  newText(
      config_, group_,
      {.text = "COMPLETED", .at = kStateAt, .fontSize = 60, .color = kSun, .maxWidth = kTaskWidth});
  atlas_.newImageRect(group_, "completedtick", {.at = kTickAt});
}

}  // namespace quibbel::rewards
