// What every play control ends in: the way from the hub into a room, a match or a party's game.
#pragma once

#include <functional>
#include <string>

#include "screens/hub/game_list.h"

namespace quibbel::hub {

class GameStarter : public Component {
 public:
  using Component::Component;

  void start(const StartGameParams& params);
  void offerFreeHints(const std::string& place, Callback onDone);
  /// Ends the wait for a party's game.
  void onRoomOpened();
  void removeCover();

 private:
  void onClose() override { woodenBackGround_.remove(); }
  void startWithParty(bool withStrangers);

  DisplayObject woodenBackGround_;
  std::function<void(const Json&)> endPartyWait_;
};

}  // namespace quibbel::hub
