/*
 * Lists the players who are not muted, one dark row each with a talk icon and a name. The muted
 * uids are read once, so a later change of muting needs a new list.
 */
#include "screens/game/voice_list.h"

#include <algorithm>

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/shape.h"
#include "engine/scene/stage.h"
#include "ui/factories.h"

namespace quibbel::game {
namespace {

constexpr double kRowHeight = 45;

}  // namespace

Group newVoiceList(Config& config, const Group& parent, const std::vector<PlayerRow>& players,
                   double top) {
  const ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("gameScreen");
  const std::vector<std::string> muted = profile.getMutedUids();
  // A stage 1080 wide gives rows of 270, starting at x = 810.
  const double width = config.engine.stage().width() / 4;
  Group list = newGroup(parent, {3 * width, top});

  double y = kRowHeight / 2;
  for (const PlayerRow& player : players) {
    // Skipped before y moves on, so a muted player leaves no gap: the rows drawn are centred at
    // 22.5, 67.5 and so on.
    if (std::ranges::count(muted, player.uid) > 0) continue;
    newRect(list,
            {.at = {width / 2, y}, .size = {width, kRowHeight}, .fill = kBlack.withAlpha(0.5)});
    atlas.newImageRect(list, "talkicon", {.at = {width * 0.12, y}});
    newText(config, list,
            {.text = player.nametoview.empty() ? profile.getUserNameToView(player.uid)
                                               : player.nametoview,
             .at = {width * 0.24, y},
             .fontSize = 35,
             .anchor = kAnchorLeft,
             .maxWidth = width * 0.7,
             .dontTransalte = true});
    y += kRowHeight;
  }
  return list;
}

}  // namespace quibbel::game
