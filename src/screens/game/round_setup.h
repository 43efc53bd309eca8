// What every piece of a turn's screen is built from.
#pragma once

#include <string>

#include "engine/scene/display_object.h"
#include "screens/game/game_params.h"
#include "ui/texture_manager.h"

namespace quibbel::game {

/// The room above the canvas that the bars and the guess field share, so that none of them hides
/// any of the drawing.
inline constexpr double kHeaderHeight = 224;

struct RoundSetup {
  roleParams role;
  bool isDrawer = false;
  bool turnBased = false;
  /// The word in the display language.
  std::string word;
  /// Whether words are not spelt in Latin letters, so that a hint is a clue and not a letter.
  bool nonLatin = false;

  Texture atlas;
  /// The layer whose origin is the header's upper left corner, and the size of the top bar there.
  Group upper;
  Size topbar;
  /// The layer whose origin is the canvas's lower left corner.
  Group lower;
  /// Where in that layer the buttons along the screen's lower edge stand.
  double bottomRowY = 0;

  bool isWatching() const { return role.action == roleParams::Action::watch; }
};

}  // namespace quibbel::game
