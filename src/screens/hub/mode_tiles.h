// The band across the hub with the home button and the two tiles that choose its side.
#pragma once

#include <string>

#include "screens/hub/game_list.h"
#include "ui/counters.h"

namespace quibbel::hub {

class ModeTiles : public Component {
 public:
  ModeTiles(Config& config, gameList& hub, double top, Callback onHome);

  /// Draws the one tile as active and the other as idle.
  void select(bool realTime);
  bool isRealTime() const { return realTime_; }
  int turnCount() const { return turnCount_; }
  void setTurnCount(int count);
  const Image& base() const { return gameDemoBase_; }

 private:
  Point spot(double share) const {
    return {screenWidth() * share, gameDemoBase_.bounds().centre().y};
  }
  DisplayObject addTouchArea(double share, const std::string& event, Callback action);

  gameList& hub_;
  Image gameDemoBase_;
  Group tiles_;
  CountBadge turnBasedNotification_;
  bool realTime_ = true;
  int turnCount_ = 0;
};

}  // namespace quibbel::hub
