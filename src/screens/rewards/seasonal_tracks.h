// The Christmas track and the Halloween track. Each is drawn over a board that its creator hands
// over, has the server count the game just played, and lets the player apply what has been won.
//
//     auto track = christmasClass::new_(config_, {.group = group_, .leaderBoardArea = board});
//     track->createChristmas();
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "screens/rewards/track_strip.h"

namespace quibbel {

struct trackParams {
  /// The top level of the stage unless given.
  Group group;
  /// The strip takes its place and size, and it is removed with the track.
  DisplayObject leaderBoardArea;
};

class SeasonalTrack : public Screen {
 public:
  std::vector<eventLevel> getLocalLevelDetails() const { return eventLevels(season_); }
  /// Animates the step of the game that the server has counted.
  void showProgressAnim();
  /// `done` runs once an avatar or a frame has been applied, and `failed` when the server refuses.
  void applyFunction(const rewards::ApplyEvent& event, const Callback& done = {},
                     const Callback& failed = {});
  void destroy() { close(); }

 protected:
  SeasonalTrack(Config& config, const trackParams& params, Season season);

  /// `gotoLobyCB` runs when the theme has changed, and `gotoLoding` when free VIP is active.
  void build(Callback gotoLobyCB, Callback gotoLoding);

 private:
  void onClose() override;
  bool isChristmas() const { return season_ == Season::christmas; }
  bool isEventOn() const;
  EventProgress storedProgress() const;
  void countGame();
  void onCounted(const Json& reply);

  Season season_;
  DisplayObject leaderBoardArea_;
  std::shared_ptr<rewards::TrackStrip> strip_;
  /// The reward of the level that the counted game has completed.
  std::optional<rewards::ApplyEvent> prize_;
  Callback gotoLobyCB_;
  Callback gotoLoding_;
};

class christmasClass : public SeasonalTrack {
 public:
  static std::shared_ptr<christmasClass> new_(Config& config, const trackParams& params);
  static std::shared_ptr<christmasClass> getInstance(Config& config);
  christmasClass(Config& config, const trackParams& params);

  void createChristmas(Callback gotoLobyCB = {}, Callback gotoLoding = {});
};

class halloweenClass : public SeasonalTrack {
 public:
  static std::shared_ptr<halloweenClass> new_(Config& config, const trackParams& params);
  static std::shared_ptr<halloweenClass> getInstance(Config& config);
  halloweenClass(Config& config, const trackParams& params);

  void createHalloween(Callback gotoLobyCB = {}, Callback gotoLoding = {});
};

}  // namespace quibbel
