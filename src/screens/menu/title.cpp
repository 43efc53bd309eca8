/*
 * Draws two images from the main menu's atlas into the caller's group, the background first so
 * that the title lies over it; on a stage 1920 high the title sits 192 above the centre.
 */
#include "screens/menu/title.h"

#include "core/config.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "ui/texture_manager.h"

namespace quibbel {

Image addBackgroundAndTitle(Config& config, const Group& parent) {
  const Stage& stage = config.engine.stage();
  const Texture atlas = config.libs.TEXTURE_MANAGER->getTexture("mainmenu");
  atlas
      .newImageRect(parent, "menubg",
                    {.at = stage.centre(), .w = stage.width(), .h = stage.height()})
      .swallowTouches();
  return atlas.newImageRect(parent, "quibbeltxt",
                            {.at = stage.centre() - Point{0, stage.height() / 10}});
}

}  // namespace quibbel
