// The waiting room of a real-time game: six seats, a leaderboard of friends and a way out. The
// server decides who sits in it and when the game starts; the lobby draws what it is told.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "screens/hub/lobby_players.h"
#include "ui/texture_manager.h"

namespace quibbel {

class popupuiClass;

struct lobbyParams {
  /// The top level of the stage unless given.
  std::optional<Group> group;
  bool turboMode = false;
};

class lobbyClass : public Screen {
 public:
  /// Answers the live lobby, and ignores `params`, when there is one. Draws nothing before
  /// `create`.
  static std::shared_ptr<lobbyClass> new_(Config& config, const lobbyParams& params = {});
  static std::shared_ptr<lobbyClass> getinstance(Config& config);
  static void destroyLive(Config& config);
  lobbyClass(Config& config, const lobbyParams& params);

  /// Builds the view afresh, without seats.
  void create();
  /// Redraws every seat, and closes whatever lies over the main menu.
  void createPlayers(std::vector<lobbyPlayerDetails> players);
  /// Leaves the room, or the party. Except after a reconnection it asks first.
  void quit(bool reconnected = false);
  /// Closes the lobby and gives up its room or its party at once, and forgets the free hints.
  void leave();
  void destroy() { close(); }

  // The server's pushes.
  void onActorJoin(const Json& player);
  void onActorLeave(const Json& player);
  void COUNTDOWN(const Json& push);
  void PREGAMESTART();

  const std::vector<lobbyPlayerDetails>& players() const { return players_; }
  /// Where the first seat shows the badge of free hints.
  Point freeHintsSpot() const;
  /// Whether the player has chosen to leave; what was under way for this lobby should then end.
  bool wasLeft() const { return wasLeft_; }

  const bool turboMode;

 private:
  void onClose() override;
  double topEdge() const;
  void addStatusLine(Point at);
  void showStatus();
  bool isCounting() const;
  Size seatPitch() const;
  Point seatSpot(std::size_t index) const;
  void closeScreensBeneath();

  Texture atlas_;
  std::vector<lobbyPlayerDetails> players_;
  Point seatsCentre_;
  Group friendsGroup_;
  Text waitingForPlayer_;
  Group gameCountText_;
  Text waitingText_;
  Button backBtn_;
  /// The question whether to leave, which means nothing once the lobby has gone.
  std::weak_ptr<popupuiClass> leaveQuestion_;
  bool wasLeft_ = false;
};

}  // namespace quibbel
