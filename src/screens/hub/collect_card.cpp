/*
 * Builds the daily reward card, with its title, turning shine, heart count and Claim button,
 * around the centre of the given area. The button leads to claim(), which asks for the reward and
 * tells the owner once it is granted.
 */
#include "screens/hub/collect_card.h"

#include <algorithm>

#include "data/profile_manager.h"
#include "screens/rewards/daily_claim.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/texture_manager.h"

namespace quibbel::hub {
namespace {

constexpr double kHeight = 720;
constexpr double kTitleY = -290;
constexpr double kHeartY = -25;
constexpr Point kCountAt{150, 60};
constexpr double kButtonY = 260;
constexpr double kShineTurnTime = 8000;

}  // namespace

CollectCard::CollectCard(Config& config, const Group& parent, Rect area, Callback onClaimed)
    : Screen(config, parent), onClaimed_(std::move(onClaimed)) {
  group_.setPosition(area.centre());
  // Shrinks to fit but does not grow: an area 540 high gives 540 / 720 = 0.75, and one of 900
  // gives 1.
  group_.setScale(std::min(1.0, area.height / kHeight));
  const Texture atlas = textures().getTexture("gameSelection");
  animate(atlas.newImageRect(group_, "dailyshine", {.at = {0, kHeartY}}),
          {.time = kShineTurnTime, .rotation = 360, .iterations = 0});
  atlas.newImageRect(group_, "dailyheart", {.at = {0, kHeartY}});
  newText(config, group_,
          {.text = "Collect your daily reward",
           .at = {0, kTitleY},
           .fontSize = 65,
           .maxWidth = area.width * 0.9});
  newText(config, group_,
          {.text = 'x' + std::to_string(profile().getDailyPowerUps()),
           .at = kCountAt,
           .fontSize = 75,
           .outline = kInk,
           .dontTransalte = true});
  newButton(config, {.parent = group_,
                     .sheet = atlas,
                     .defaultFrame = "claimdailyup",
                     .overFrame = "claimdailydown",
                     .at = {0, kButtonY},
                     .txt = "Claim",
                     .txtFontSize = 65,
                     .onPress = clickSound(),
                     .onRelease = bound(&CollectCard::claim)});
}

void CollectCard::claim() {
  // Sends the count read at this moment, not the one printed on the card when it was built.
  claimDailyReward(*this, Json::object({{"noHearts", profile().getDailyPowerUps()}}),
                   bound([this](bool granted) {
                     // Called unchecked, so the owner has to pass a callback.
                     if (granted) onClaimed_();
                   }));
}

}  // namespace quibbel::hub
