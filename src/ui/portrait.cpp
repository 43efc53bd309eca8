/*
 * Stacks a portrait in one group: the masked face first, then the frame, then the star. That order
 * is also the drawing order, and the face has a group of its own, so a picture that arrives later
 * still lands beneath the other two. `PlayerLook` carries what is drawn, and all sizes follow from
 * the side.
 */
#include "ui/portrait.h"

#include "core/config.h"
#include "data/fetch_profile_pic.h"
#include "data/profile_manager.h"
#include "data/records.h"
#include "data/unlock_manager.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

// As shares of the picture's side.
constexpr double kFrameShare = 1.25;
/// A frame's ring lies below its middle, to leave room for the ornaments above.
constexpr double kFrameLift = 0.07;
constexpr double kStarShare = 0.36;
// For a side of 140 the star's middle lies 65.8 below the centre, just inside the edge at 70.
constexpr double kStarDrop = 0.47;

void addScaled(const Texture& atlas, const Group& parent, std::string_view frame, double width,
               Point at) {
  const Image image = atlas.newImageRect(parent, frame, {.at = at});
  // Keeps the proportions: a frame 250 wide that should measure 175 is scaled by 0.7. An image
  // without width is left alone, as it would mean a division by zero.
  if (image.width() > 0) image.setScale(width / image.width());
}

}  // namespace

// Leaves `frame` empty, as the template it ends in does not set one.
PlayerLook PlayerLook::of(const Json& player) { return of(FriendEntry::fromJson(player)); }

PlayerLook PlayerLook::mine(Config& config) {
  const ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  return {.uid = profile.getUserID(),
          .avatar = profile.getcurrentavatar(),
          .picture = profile.getProfileURL(),
          .frame = profile.getCurrentFrame(),
          .vip = profile.getIsPremium()};
}

Group newPortrait(Config& config, const Group& parent, const PlayerLook& look,
                  const PortraitParams& params) {
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("avathar");
  const unlockManager& catalogue = *config.class_.UNLOCK_MANAGER;
  const double side = params.size;
  Group portrait = newGroup(parent, params.at);

  const Group face = newGroup(portrait);
  // The mask is on the face only, so it does not clip the frame and the star, which reach beyond
  // the side.
  face.setMask(fittedMask(config, params.mask, {side, side}));
  if (!look.random && catalogue.amIChooseedMyPicAsAvatar(look.avatar)) {
    config.class_.PROFILEPIC_DEALER->fethUrl({.group = face,
                                              .size = {side, side},
                                              .name = look.uid,
                                              .url = look.picture,
                                              .showDefault = params.showDefault});
  } else {
    const std::string frame = look.random ? "randomplayer" : catalogue.getAvatarFrame(look.avatar);
    atlas.newImageRect(face, frame, {.w = side, .h = side});
  }

  if (!look.frame.empty()) {
    addScaled(atlas, portrait, look.frame, side * kFrameShare, {0, -side * kFrameLift});
  }
  if (look.vip) addScaled(atlas, portrait, "star", side * kStarShare, {0, side * kStarDrop});
  return portrait;
}

}  // namespace quibbel
