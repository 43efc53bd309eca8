// A board for the end of a game, over the main-menu panel: the drawings to share, the friends'
// leaderboard or the seasonal track, and the way back. Nothing in this edition opens it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "engine/scene/image.h"
#include "engine/widgets/button.h"
#include "screens/game/game_records.h"
#include "ui/texture_manager.h"

namespace quibbel {

struct gameOverParams {
  Group group;
  std::vector<PlayerRow> userDetails;
};

class gameOverClass : public Screen {
 public:
  /// Is told whether the player has left through the seasonal track.
  using ReturnCallback = std::function<void(bool fromTrack)>;

  /// Answers the live board when there is one.
  static std::shared_ptr<gameOverClass> new_(Config& config, const gameOverParams& params);
  static std::shared_ptr<gameOverClass> getinstance(Config& config);

  gameOverClass(Config& config, const gameOverParams& params);

  /// Builds the board, once. It stays until one of its buttons closes it.
  void create(ReturnCallback onReturn = {});
  /// Draws the ranking of the player's friends, in place of one that is there. A guest has none.
  void localLeaderBoard();
  /// Answers a fresh group for the leaderboard's rows.
  const Group& checkAndCreateFriendsGroup();
  bool checkIsFriend(std::string_view uid) const;
  void destroy() { close(); }

 private:
  void addDrawings(Point at);
  void addDrawing(const PlayerRow& player, Point at, int order);
  void addReturnButton(Point at);
  void addChristmasTrack();
  void goBack(bool fromTrack);
  void grantFreeVip();
  void restartAsVip();
  void onClose() override;

  /// Those whose drawing is on this device.
  std::vector<PlayerRow> playerArr_;
  ReturnCallback onReturn_;
  Texture atlas_;
  Image leaderBoardArea_;
  Group friendsGroup_;
  Button returnButton_;
};

}  // namespace quibbel
