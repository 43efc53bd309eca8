// The scene of a running game. For a real-time game it is only the stage, on which the push router
// builds the game screen; a turn-based turn it sets up itself.
#pragma once

#include "engine/scene/scene_manager.h"
#include "screens/game_scene_params.h"

namespace quibbel {

class GameScene : public Scene {
 public:
  explicit GameScene(Config& config);

 private:
  void create() override;
  void didShow() override;

  Config& config_;
};

}  // namespace quibbel
