// A player's portrait at any size: the avatar or the player's own picture, the frame they have won,
// and the star of a VIP.
#pragma once

#include <string>

#include "engine/scene/display_object.h"

namespace quibbel {

class Config;
class Json;

struct PlayerLook {
  /// Reads any of the server's records of a player: a friend, a seat, a score row, a party member.
  static PlayerLook of(const Json& player);
  /// The same for a record that has been read already, such as a `FriendEntry`.
  template <class Record>
  static PlayerLook of(const Record& player) {
    return {.uid = player.uid,
            .avatar = player.currentAvatar,
            .picture = player.picture,
            .vip = static_cast<bool>(player.isSubscribed)};
  }
  /// The local player, from the profile.
  static PlayerLook mine(Config& config);

  std::string uid;
  /// An avatar id of the catalogue.
  std::string avatar;
  /// The address of the player's own picture.
  std::string picture;
  /// An avatar frame such as "hf1", or nothing.
  std::string frame;
  bool vip = false;
  /// An opponent who has not been found yet.
  bool random = false;
};

struct PortraitParams {
  Point at;
  /// The side of the picture. The frame and the star reach a little beyond it.
  double size = 140;
  std::string mask = "images/mask/playerframelobbymask.jpg";
  /// Whether a stand-in is shown for a picture that cannot be had.
  bool showDefault = true;
};

/// A picture that has to be downloaded appears later, under the frame and the star.
Group newPortrait(Config& config, const Group& parent, const PlayerLook& look,
                  const PortraitParams& params = {});

}  // namespace quibbel
