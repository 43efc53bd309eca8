// The prizes of the daily wheel: where they lie on it, how a reply names them, and what they change
// in the profile.
#pragma once

#include <array>
#include <string>

namespace quibbel {
class Config;
class Json;
}  // namespace quibbel

namespace quibbel::rewards {

struct WheelPlace {
  int id;
  const char* label;
  /// Degrees clockwise from the top.
  double angle;
  /// One of the three that share a slot.
  bool narrow = false;

  /// Ten full turns, and on until this place is under the stopper.
  double stopRotation() const { return 3600 + (angle == 0 ? 0 : 360 - angle); }
};

inline constexpr std::array<WheelPlace, 10> kWheelPlaces = {{{10, "200", 0},
                                                             {1, "Tools", 45},
                                                             {2, "5", 90},
                                                             {3, "Colours", 135},
                                                             {6, "Spin Again", 165, true},
                                                             {5, "Remove Ads", 180, true},
                                                             {4, "Spin Again", 195, true},
                                                             {7, "3", 225},
                                                             {8, "Avatar", 270},
                                                             {9, "2", 315}}};

struct SpinPrize {
  /// A reply that names no prize gives another spin.
  static SpinPrize of(const Json& reply);

  bool isSpinAgain() const { return name == "spinAgain"; }

  /// Also the frame of its picture, for most prizes.
  std::string name;
  WheelPlace place;
  /// What is written under the picture.
  std::string value;
  std::string itemId;
};

/// Stores what the reply grants, and counts the spin.
void setRewardsToClient(Config& config, const Json& reply);

}  // namespace quibbel::rewards
