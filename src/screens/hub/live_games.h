// The list of the real-time games that are being played now.
#pragma once

#include <string>

#include "core/screen.h"
#include "engine/base/json.h"
#include "engine/widgets/scroll_view.h"

namespace quibbel::hub {

struct LiveGamesParams {
  Group parent;
  Rect area;
  /// Stacks the rows upwards, so that the server's last game is the top row.
  bool upwards = true;
  /// Ignores a list that comes while a game screen exists.
  bool restsDuringGame = false;
};

class LiveGames : public Component {
 public:
  /// How often its owner has the list fetched again.
  static constexpr double kRefreshInterval = 30'000;

  LiveGames(Config& config, Owner& leader, const LiveGamesParams& params);

  /// Fetches the games, and redraws the rows when they come.
  void updateList();
  /// Hiding also drops the rows.
  void setVisible(bool visible);
  bool isVisible() const { return group_.isVisible(); }

 private:
  void draw(const Json& reply);
  void addRow(const std::string& name, double y);

  LiveGamesParams params_;
  Group group_;
  ScrollView gameListScrollView_;
};

}  // namespace quibbel::hub
