// The first scene of every run, and the one to which the client returns after an error or when its
// key is rejected. It prepares the profile, applies the remote files and lets start-up go on.
#pragma once

#include <memory>

#include "engine/scene/scene_manager.h"

namespace quibbel {

class Config;
class Json;
class ProfileManager;
class StartUp;
class Text;

class LoadingScene : public Scene {
 public:
  explicit LoadingScene(Config& config);
  ~LoadingScene() override;

 private:
  void create() override;
  void willHide() override;

  void clearStage();
  void startAnalytics();
  void prepareProfile();
  Text addScreen();
  void applyMaintenanceFile(const Json& file);

  Config& config_;
  ProfileManager& profile_;
  std::unique_ptr<StartUp> startUp_;
};

/// Removes the current scene, even the loading scene, and enters that afresh.
void restartAtLoadingScene(Config& config);

}  // namespace quibbel
