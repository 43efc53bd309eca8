/*
 * Carries out the data services' requests on the scenes and the UI through the shared config_, and
 * keeps no state of its own.
 */
#include "app/app_data_host.h"

#include "core/config.h"
#include "core/scene_names.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "ui/busy_veil.h"
#include "ui/notice.h"
#include "ui/texture_manager.h"

namespace quibbel {

bool AppDataHost::isInLoadingScene() const {
  return config_.engine.scenes().currentName() == LOADING_SCENE;
}

void AppDataHost::restartAtLoadingScene() {
  SceneManager& scenes = config_.engine.scenes();
  // The name is copied into a string of its own, so that it stays valid while the scene it belongs
  // to is removed.
  scenes.removeScene(std::string(scenes.currentName()));
  scenes.gotoScene(LOADING_SCENE);
}

void AppDataHost::closePublicChat() {}

void AppDataHost::redrawUnreadBadges() {}

void AppDataHost::rebuildTurnList() {}

Callback AppDataHost::showNotice(std::string_view text) {
  const Group veil = newBusyVeil(config_, {.text = std::string(text)});
  // The callback holds the veil's group by value. Nothing here takes the veil down by itself, so
  // the caller has to keep the callback and call it.
  return [veil] { veil.remove(); };
}

void AppDataHost::showMessage(std::string_view text) {
  showGreenPopupWithText(config_, {.text = std::string(text)});
}

DisplayObject AppDataHost::newAtlasImage(const Group& parent, std::string_view atlas,
                                         std::string_view frame) {
  return config_.libs.TEXTURE_MANAGER->getTexture(atlas).newImageRect(parent, frame);
}

}  // namespace quibbel
