/*
 * Draws the friends' ranking as a sideways-scrolling row on a base along the bottom edge.
 * `addLeaderboard` lays the base, sets the title plate on its upper edge and fills the space under
 * the title with the entries, or with a login hint. The base and the row can also be drawn alone
 * by a screen that brings its own title.
 */
#include "screens/hub/leaderboard.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "screens/hub/lobby_seat.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/portrait.h"
#include "ui/wording.h"

namespace quibbel::hub {
namespace {

constexpr double kTitleHeight = 110;
constexpr double kSideMargin = 40;
/// In widths of a portrait's frame.
constexpr double kEntryPitch = 1.4;
// From the middle of the room under the title.
constexpr double kPortraitY = -66;
constexpr double kNameY = 50;
constexpr double kTrophiesY = 106;
constexpr Point kMedalAt{0, -78};
constexpr Point kLoginHintAt{0, 70};
constexpr double kLoginHintHeight = 130;

constexpr Point kOnPlate{0, -5};

constexpr int kNameLimit = 7;
constexpr int kPlacesInView = 4;
constexpr double kScrollTime = 2000;

// Cuts the title's room off the top: a panel at y = 1000 and 500 high leaves y = 1110 and a height
// of 390.
Rect entriesOn(Rect panel) {
  return {panel.x, panel.y + kTitleHeight, panel.width, panel.height - kTitleHeight};
}

// Positions count from the cell's origin, which the caller puts at the middle of the room under
// the title. The player's own name stands out by its colour.
void addEntry(Config& config, const Group& cell, const FriendEntry& entry, int place) {
  const Image frame = config.libs.TEXTURE_MANAGER->getTexture("lobby").newImageRect(
      cell, "playerframelobby", {.at = {0, kPortraitY}});
  newPortrait(config, cell, PlayerLook::of(entry),
              {.at = frame.position(), .size = frame.width() * 0.85, .showDefault = false});
  newText(config, cell,
          {.text = fmt::format("{}. {}", place, cutName(entry.nametoview, kNameLimit)),
           .at = {0, kNameY},
           .fontSize = 36,
           .color = entry.uid == config.class_.PROFILE_MANAGER->getUserID() ? kSun : kWhite,
           .maxWidth = frame.width() * kEntryPitch - 16,
           .dontTransalte = true});
  addTrophyCount(config, cell, {0, kTrophiesY}, entry.trophies);
}

}  // namespace

void localLeaderBoard(Config& config, const Group& parent, Rect panel) {
  const Rect area = entriesOn(panel);
  const ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  const ScrollView view = newScrollView(config.engine, parent,
                                        {.at = area.centre(),
                                         .size = area.size(),
                                         .axis = ScrollAxis::horizontal,
                                         .startPadding = kSideMargin,
                                         .endPadding = kSideMargin});
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("lobby");
  // Read from the atlas because the row's length is needed before the first frame is drawn.
  const double pitch = atlas.getWidthHeight("playerframelobby").width * kEntryPitch;
  const std::vector<FriendEntry> ranking = friendsRanking(profile);
  const auto isNamed = [](const FriendEntry& entry) { return !entry.nametoview.empty(); };
  // Entries without a name take no room. Three named ones at a pitch of 200 make 600; with 920
  // between the margins, 320 are spare and the first centre is (200 + 320) / 2 = 260.
  const double length = pitch * static_cast<double>(std::ranges::count_if(ranking, isNamed));
  // A row that is shorter than the panel stands in its middle.
  double x = (pitch + std::max(0.0, area.width - 2 * kSideMargin - length)) / 2;
  double myOffset = 0;
  int place = 0;
  for (const FriendEntry& entry : ranking) {
    // Counted before the name test, so a nameless friend still uses up a place and the numbers
    // shown may skip, as in 1, 3.
    ++place;
    if (!isNamed(entry)) continue;
    addEntry(config, newGroup(view.content(), {x, area.height / 2}), entry, place);
    // The first four places need no scrolling. For a later one at x = 1060 in an area 900 wide the
    // offset is 1060 - 500 = 560, which brings the player a little right of the middle.
    if (entry.uid == profile.getUserID() && place > kPlacesInView) myOffset = x - area.width / 1.8;
    x += pitch;
  }
  // Held to the largest offset, so the last places do not scroll past the row's end.
  if (myOffset > 0) view.scrollTo(std::min(myOffset, view.maxOffset()), kScrollTime);
}

Image addLeaderboardBase(Config& config, const Group& parent) {
  const Stage& stage = config.engine.stage();
  return config.libs.TEXTURE_MANAGER->getTexture("lobby").newImageRect(
      parent, "leaderboardbase",
      {.at = {stage.centre().x, stage.height()}, .w = stage.width(), .anchor = kAnchorBottom});
}

Rect addLeaderboard(Config& config, const Group& parent) {
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("lobby");
  const Rect base = addLeaderboardBase(config, parent).bounds();
  const Image plate =
      atlas.newImageRect(parent, "leaderboardplate", {.at = {base.centre().x, base.top()}});
  newText(config, parent,
          {.text = "Leaderboard",
           .at = plate.position() + kOnPlate,
           .fontSize = 56,
           .maxWidth = plate.width() * 0.85});
  // The panel begins at the plate's top, not the base's, so the title's room is measured from
  // there and the answered area includes the plate.
  const double top = plate.bounds().top();
  const Rect panel{base.x, top, base.width, base.bottom() - top};
  // Only a registered player has a list of friends.
  if (config.class_.PROFILE_MANAGER->isLoggedinUser()) {
    localLeaderBoard(config, parent, panel);
  } else {
    const Point middle = entriesOn(panel).centre();
    atlas.newImageRect(parent, "leaderboardmedal", {.at = middle + kMedalAt});
    newText(config, parent,
            {.text = "Login to see friends rankings",
             .at = middle + kLoginHintAt,
             .fontSize = 52,
             .color = kLilac,
             .width = panel.width * 0.8,
             .maxHeight = kLoginHintHeight});
  }
  return panel;
}

}  // namespace quibbel::hub
