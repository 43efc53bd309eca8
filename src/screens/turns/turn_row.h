// One row of the list of turn-based games.
#pragma once

#include "core/screen.h"
#include "data/records.h"
#include "ui/factories.h"

namespace quibbel {
class gameList;
}

namespace quibbel::turns {

struct TurnRowParams {
  Group parent;
  Point at;
  TurnGame game;
  bool yourMove = false;
  Callback onDelete;
};

class TurnRow : public Screen {
 public:
  TurnRow(Config& config, gameList& hub, const TurnRowParams& params);
  /// The row that stands in for the games while none waits for the player.
  TurnRow(Config& config, gameList& hub, const Group& parent, Point at, const Callback& findGame);

  /// A label that blinks until the transitions with `kBlinkTag` are cancelled.
  void markAsNew();
  static constexpr const char* kBlinkTag = "transTag";

 private:
  void addBase(Callback onTap);
  void addOpponent(const TurnGame& game, bool unknown);
  void addState(const TurnGame& game, bool yourMove);
  void addFriendButton(const std::string& uid);
  void addLine(const std::string& text, double y, double fontSize, Color color);
  Button addButton(const std::string& art, double x, Callback onPress, Callback onRelease);

  gameList& hub_;
  Texture atlas_;
  Button friendButton_;
};

}  // namespace quibbel::turns
