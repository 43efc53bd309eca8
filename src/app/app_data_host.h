// Gives the data services their reach into the scenes, the screens and the UI toolkit.
#pragma once

#include "data/data_host.h"

namespace quibbel {

class Config;

class AppDataHost final : public DataHost {
 public:
  explicit AppDataHost(Config& config) : config_(config) {}

  bool isInLoadingScene() const override;
  void restartAtLoadingScene() override;
  void closePublicChat() override;
  void redrawUnreadBadges() override;
  void rebuildTurnList() override;
  Callback showNotice(std::string_view text) override;
  void showMessage(std::string_view text) override;
  DisplayObject newAtlasImage(const Group& parent, std::string_view atlas,
                              std::string_view frame) override;

 private:
  Config& config_;
};

}  // namespace quibbel
