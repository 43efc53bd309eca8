// The start of the game centre, which this edition never gets through, and its trophy leaderboard.
#pragma once

#include <memory>

#include "core/screen.h"
#include "screens/menu/sign_in/plugins.h"

namespace quibbel {

/// None of its operations does anything in the Amazon build.
class GameCenter : public Component {
 public:
  explicit GameCenter(Config& config, std::shared_ptr<GameServicePlugin> service = nullptr)
      : Component(config), service_(std::move(service)) {}

  /// Fails at once.
  void init(const Callback& onSuccess, const Callback& onError);
  void showLeaderBoard();
  void setTrophies(int trophy);

 private:
  bool isAvailable() const { return service_ && !config_.isAmazon(); }

  std::shared_ptr<GameServicePlugin> service_;
};

}  // namespace quibbel
