// A drawing that the player saved, shown on its frame. Screens that show many of them read one in
// each frame, so that they open without a stall.
#pragma once

#include <string>

#include "engine/scene/image.h"

namespace quibbel {

class Config;
class Owner;

struct SavedDrawing {
  /// The drawing lies just above it, on its middle.
  Image frame;
  /// The document that holds the picture.
  std::string document;
  /// The drawing's size against the frame's.
  double share = 0.8;
  /// It is read in the frame after the one of the drawing before it.
  int order = 0;
};

/// A document that is no picture leaves its frame empty. Nothing happens once `owner` has closed.
void showSavedDrawing(Config& config, Owner& owner, const SavedDrawing& drawing);

}  // namespace quibbel
