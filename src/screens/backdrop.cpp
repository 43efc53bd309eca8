/*
 * Builds one picture centred on the stage and makes it take the touches that land on it.
 */
#include "screens/backdrop.h"

#include "core/config.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "ui/texture_manager.h"

namespace quibbel {
namespace {

// Added to the full width and height, so the centred picture reaches 100 units past each edge.
constexpr double kOverhang = 200;

}  // namespace

Image newBackdrop(Config& config, const Group& parent) {
  const Stage& stage = config.engine.stage();
  Image backdrop = config.libs.TEXTURE_MANAGER->getTexture("swapWord")
                       .newImageRect(parent, "scoreBoardBg",
                                     {.at = stage.centre(),
                                      .w = stage.width() + kOverhang,
                                      .h = stage.height() + kOverhang});
  backdrop.swallowTouches();
  backdrop.keepReady();
  return backdrop;
}

}  // namespace quibbel
