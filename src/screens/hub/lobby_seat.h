// One occupied seat of the lobby: the player's portrait, name and standing, the button that asks
// for friendship and, in a party, the switch of the player's voice.
#pragma once

#include "core/screen.h"
#include "screens/hub/lobby_players.h"
#include "ui/texture_manager.h"

namespace quibbel::hub {

class LobbySeat : public Screen {
 public:
  /// The lower right corner, from the card's middle: the place of the button or the hints' badge.
  static constexpr Point kCornerSpot{182, 74};
  static constexpr double kHintsBadgeSize = 110;

  LobbySeat(Config& config, const Group& parent, Point at, lobbyPlayerDetails player);

 private:
  bool isMine() const;
  void addPortrait();
  void addTexts();
  void addFriendButton();

  Texture atlas_;
  lobbyPlayerDetails player_;
  DisplayObject friendRequest_;
};

/// A trophy and a number, as the seats and the leaderboard show them.
void addTrophyCount(Config& config, const Group& parent, Point at, int trophies);

}  // namespace quibbel::hub
