// The hub's real-time side: Quick Game, and under it at most one of three blocks: the card of the
// daily reward, the wheel of the free spin, or the time to the next spin over the live games.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/text/text.h"
#include "screens/hub/game_list.h"
#include "screens/hub/live_games.h"

namespace quibbel {
class DailySpinClass;
}

namespace quibbel::hub {

class CollectCard;

class RealTimePanel : public Component {
 public:
  /// Shows no block before `chooseBlock`.
  RealTimePanel(Config& config, gameList& hub, Group parent);

  /// What the Quick Game button does.
  void quickGameListener();
  void chooseBlock();
  void checkAndShowFreeSpin();
  void showNextFreeSpinInUi(bool shown);
  void setSpinTime(const std::string& time) const { nxtSpinTime_.setText(time); }

 private:
  void addNextSpinBox();
  void showCollectRewards();
  void onClaimed();
  void showWheel();
  void clearBlock();

  gameList& hub_;
  Group group_;
  /// The room under Quick Game.
  Rect blockArea_;
  Group nextSpinBox_;
  Text nxtSpinTime_;
  std::optional<LiveGames> liveGames_;
  std::shared_ptr<CollectCard> collectCard_;
  std::shared_ptr<DailySpinClass> dailySpinObj_;
};

}  // namespace quibbel::hub
