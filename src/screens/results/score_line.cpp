/*
 * Builds one row of a score board and the small helpers that the boards share for titles, points
 * and names. The row's group has its origin in the middle, so positions given from the card's left
 * end are shifted by `halfWidth_`, and those from the right end go through `fromRight`. The
 * constructor lays out the fixed parts; rank and score can be set again later, and tags, friend
 * button and mute switch are added on request.
 */
#include "screens/results/score_line.h"

#include "core/translations.h"
#include "data/profile_manager.h"
#include "screens/social/friends/friendship.h"
#include "screens/social/party/mute_switch.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/wording.h"

namespace quibbel::results {
namespace {

/// The row's picture is as wide as the screen, and this share of it is the card.
constexpr double kCardShare = 1000.0 / 1080;

// From the card's left end.
constexpr double kBadgeX = 70;
constexpr double kPortraitX = 205;
constexpr double kNameX = 295;

constexpr double kPortraitSize = 120;
constexpr double kScoreWidth = 170;
constexpr double kScoreMargin = 36;
constexpr double kTagLift = 32;

}  // namespace

// On a screen 1080 wide the card is 1000 wide and `halfWidth_` is 500, so the badge at 70 from the
// left end stands at -430.
ScoreLine::ScoreLine(Config& config, const ScoreLineParams& params)
    : Screen(config, params.parent),
      uid_(params.look.uid),
      halfWidth_(screenWidth() * kCardShare / 2),
      atlas_(textures().getTexture("scoreboard")) {
  group_.setPosition(params.at);
  atlas_.newImageRect(group_, uid_ == profile().getUserID() ? "myscorebase" : "scorebase",
                      {.at = {0, 4}, .w = screenWidth()});

  badge_ = newGroup(group_, {kBadgeX - halfWidth_, 0});
  badge_.setName("rank_frame");
  setRank(params.rank);

  const Point face{kPortraitX - halfWidth_, 0};
  avatarFrame_ = atlas_.newImageRect(group_, "playerframelobby", {.at = face});
  newPortrait(config, group_, params.look, {.at = face, .size = kPortraitSize});

  // The score's middle lies behind the button room, a margin and half its own width. With 290 kept
  // for buttons on a card 1000 wide, that is 290 + 36 + 85 = 411 from the right end, or x = 89.
  const Point score = fromRight(params.buttonRoom + kScoreMargin + kScoreWidth / 2);
  const double nameLeft = kNameX - halfWidth_;
  name_ = newText(config, group_,
                  {.text = params.name,
                   .at = {nameLeft, 0},
                   .fontSize = 50,
                   .color = kInk,
                   .anchor = kAnchorLeft,
                   .maxWidth = std::min(halfWidth_, score.x - kScoreWidth / 2 - nameLeft - 24),
                   .dontTransalte = true});
  score_ = newText(config, group_,
                   {.at = score, .fontSize = 54, .color = kDeep, .maxWidth = kScoreWidth});
  setScore(params.score);
}

// The badge is emptied and drawn anew, so a row can change its rank. The medal's frame is named
// after the number, so `rank` must have a frame in the sheet.
void ScoreLine::setRank(int rank) {
  rank_ = rank;
  badge_.removeChildren();
  const Image medal = atlas_.newImageRect(badge_, std::to_string(rank));
  newText(config_, badge_,
          {.text = placeText(config_, rank),
           .fontSize = 40,
           .maxWidth = medal.width() * 0.72,
           .dontTransalte = true});
}

void ScoreLine::setScore(int score) const { score_.setText(pointsText(config_, score)); }

// The name moves up to make room, and the plate starts at the same left edge below it. The label
// is centred on the plate as drawn, whatever the width of its frame.
void ScoreLine::addTag(std::string_view frame, const std::string& label) {
  name_.setY(-kTagLift);
  const Image plate =
      atlas_.newImageRect(group_, frame, {.at = {name_.x(), kTagLift + 4}, .anchor = kAnchorLeft});
  newText(config_, group_,
          {.text = label,
           .at = plate.bounds().centre(),
           .fontSize = 38,
           .maxWidth = plate.width() * 0.84});
}

// The button has a group of its own, so it can be cleared and replaced by the tick in the same
// spot. With the button gone, a second tap cannot send another request.
void ScoreLine::addFriendButton(Point at, std::string event) {
  const Group control = newGroup(group_, at);
  newButton(config_, {.parent = control,
                      .sheet = atlas_,
                      .defaultFrame = "addrandomup",
                      .overFrame = "addrandomdown",
                      .onPress = clickSound(),
                      .onRelease = bound([this, control, event = std::move(event)] {
                        buttonPress(event);
                        control.removeChildren();
                        atlas_.newImageRect(control, "tick");
                        sendFriendRequest(config_, uid_);
                      })});
}

void ScoreLine::addMuteSwitch(std::string place, Callback onChange) {
  config_.ui.open<MuteSwitch>(MuteSwitchParams{.parent = group_,
                                               .frame = avatarFrame_,
                                               .sheet = atlas_,
                                               .uid = uid_,
                                               .place = std::move(place),
                                               .onChange = std::move(onChange)});
}

// The heading is translated and capitalised before it reaches `newText`, which is therefore told
// not to translate it.
void addBoardTitle(Config& config, const Group& parent, std::string_view frame, Point at) {
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("scoreboard");
  const Image plate = atlas.newImageRect(parent, frame, {.at = at});
  newText(config, parent,
          {.text = inCapitals(config.class_.TRANSLATIONS->find("Scoreboard")),
           .at = at - Point{0, 8},
           .fontSize = 66,
           .maxWidth = plate.width() * 0.68,
           .dontTransalte = true});
}

// The space before the unit is part of the key that is looked up, so none is added here.
std::string pointsText(Config& config, int points) {
  return std::to_string(points) + config.class_.TRANSLATIONS->find(" pts");
}

std::string nameToShow(Config& config, const std::string& name, std::string_view uid) {
  return name.empty() ? config.class_.PROFILE_MANAGER->getUserNameToView(uid) : name;
}

}  // namespace quibbel::results
