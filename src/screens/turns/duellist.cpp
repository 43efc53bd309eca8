/*
 * Builds the parts that show two opponents: a framed player, the "vs" between them and a badge
 * with the turn's number. Each is laid out around the origin of its own group, so a caller can
 * place, scale or move it as a whole. What a player's panel reveals depends on `beforeTurn` and on
 * the flags in the player's details.
 */
#include "screens/turns/duellist.h"

#include "core/config.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "ui/factories.h"
#include "ui/portrait.h"

namespace quibbel::turns {
namespace {

constexpr double kPortraitShare = 0.8;
constexpr double kNameRise = 70;
constexpr double kNameWidth = 460;
constexpr double kStarSize = 96;
constexpr double kBadgeTilt = -8;

}  // namespace

Duellist newDuellist(Config& config, const Group& parent, const PlayerDetails& player,
                     const DuellistParams& params) {
  const ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  textureManager& textures = *config.libs.TEXTURE_MANAGER;
  const Group panel = newGroup(parent, params.at);
  const Size size =
      textures.getTexture("turnbasedRewards")
          .newImageRect(panel, params.side == Side::left ? "profileframe1" : "profileframe2")
          .size();

  const bool wearsFrame = params.beforeTurn && player.uid == profile.getUserID();
  // `random` needs both flags, so an opponent hidden before the turn is shown openly once
  // `beforeTurn` is false.
  const PlayerLook look{.uid = player.uid,
                        .avatar = player.currentAvatar,
                        .picture = player.picture,
                        .frame = wearsFrame ? profile.getCurrentFrame() : "",
                        .random = params.beforeTurn && player.showRandom};
  if (!player.find) {
    newPortrait(config, panel, look,
                {.size = size.width * kPortraitShare, .mask = "images/mask/profilemask.png"});
  }

  const Group labels = newGroup(panel);
  // A hidden opponent gets no star either, as it would tell something about the player.
  if (player.isSubscribed && !look.random) {
    textures.getTexture("avathar").newImageRect(
        labels, "star", {.at = {0, size.height / 2}, .w = kStarSize, .h = kStarSize});
  }
  const std::string& name = player.nametoview;
  // The name sits above the frame: with a height of 300 its y is -150 - 70 = -220. During a search
  // it is a placeholder to be translated, whereas a real name must stay as it is.
  newText(config, labels,
          {.text = name.empty() ? profile.getUserNameToView(player.uid) : name,
           .at = {0, -size.height / 2 - kNameRise},
           .fontSize = 56,
           .maxWidth = kNameWidth,
           .dontTransalte = !player.find});
  return {panel, labels, size};
}

void addVersus(Config& config, const Group& parent, Point at) {
  // Chosen by language because "vs" is translated, while the width stays limited to 160.
  const bool german = config.class_.TRANSLATIONS->language() == "de";
  newText(config, parent,
          {.text = "vs",
           .at = at,
           .fontSize = german ? 45.0 : 80.0,
           .color = kSun,
           .maxWidth = 160,
           .outline = kInk});
}

TurnBadge newTurnBadge(Config& config, const Group& parent, Point at, int turn) {
  const Group group = newGroup(parent, at);
  group.setRotation(kBadgeTilt);
  const Image star = config.libs.TEXTURE_MANAGER->getTexture("turnbasedRewards")
                         .newImageRect(group, "turnbbaseforrewardscreen");
  // The number is kept within the star: on a star 200 wide it may take 124. It turns with the
  // star, since the tilt is set on their group.
  return {group, newText(config, group,
                         {.text = std::to_string(turn),
                          .fontSize = 90,
                          .maxWidth = star.width() * 0.62,
                          .dontTransalte = true})};
}

}  // namespace quibbel::turns
