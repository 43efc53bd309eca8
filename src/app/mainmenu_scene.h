// The home scene: every screen outside a game lives in it. Each entry builds it afresh.
#pragma once

#include "engine/scene/scene_manager.h"
#include "screens/scenes.h"

namespace quibbel {

class MainmenuScene : public Scene {
 public:
  explicit MainmenuScene(Config& config);

 private:
  void create() override;
  void didShow() override;
  void willHide() override;
  void onClose() override;

  bool mustUpdate() const;
  void openPanel(const mainMenuSceneParams& params);

  Config& config_;
  /// Lies above the scenes while the player is taken back into a game.
  DisplayObject cover_;
};

}  // namespace quibbel
