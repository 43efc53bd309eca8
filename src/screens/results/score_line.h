// One player's row on either score board: the rank, the portrait, the name and the score, with the
// controls that both boards offer.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "engine/scene/image.h"
#include "engine/text/text.h"
#include "ui/portrait.h"
#include "ui/texture_manager.h"

namespace quibbel::results {

/// From the middle of one row to the middle of the next.
inline constexpr double kRowPitch = 192;

struct ScoreLineParams {
  Group parent;
  Point at;
  PlayerLook look;
  std::string name;
  int rank = 1;
  int score = 0;
  /// The room at the right end that is kept free for buttons.
  double buttonRoom = 0;
};

/// Opened by `config.ui.open`, and goes with its parent. Its group's origin is the row's middle.
class ScoreLine : public Screen {
 public:
  ScoreLine(Config& config, const ScoreLineParams& params);

  const std::string& uid() const { return uid_; }
  std::string playerName() const { return name_.text(); }
  int rank() const { return rank_; }
  const Text& scoreText() const { return score_; }
  /// A point on the row, `inset` from its right end.
  Point fromRight(double inset) const { return {halfWidth_ - inset, 0}; }

  void setRank(int rank);
  void setScore(int score) const;
  /// A plate under the name, such as "Drawer".
  void addTag(std::string_view frame, const std::string& label);
  /// The button turns into a tick at once, whatever becomes of the request.
  void addFriendButton(Point at, std::string event);
  void addMuteSwitch(std::string place, Callback onChange = {});

 private:
  std::string uid_;
  double halfWidth_;
  Texture atlas_;
  int rank_ = 0;
  Group badge_;
  Image avatarFrame_;
  Text name_;
  Text score_;
};

/// The heading of either board, on the plate `frame`.
void addBoardTitle(Config& config, const Group& parent, std::string_view frame, Point at);

/// "12 pts" in the display language.
std::string pointsText(Config& config, int points);

/// A player's name, or what the profile calls a player without one.
std::string nameToShow(Config& config, const std::string& name, std::string_view uid);

}  // namespace quibbel::results
