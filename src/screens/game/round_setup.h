// What every piece of a turn's screen is built from.
#pragma once

#include <string>

#include "engine/scene/display_object.h"
#include "screens/game/game_params.h"
#include "ui/texture_manager.h"

namespace quibbel::game {

struct RoundSetup {
  roleParams role;
  bool isDrawer = false;
  bool turnBased = false;
  /// The word in the display language.
  std::string word;
  /// Whether words are not spelt in Latin letters, so that a hint is a clue and not a letter.
  bool nonLatin = false;

  Texture atlas;
  /// The layer whose origin is the top bar's upper left corner, and that bar's size.
  Group upper;
  Size topbar;
  /// The layer whose origin is the canvas's lower left corner.
  Group lower;

  bool isWatching() const { return role.action == roleParams::Action::watch; }
};

}  // namespace quibbel::game
