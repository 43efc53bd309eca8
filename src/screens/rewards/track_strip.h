// The picture of a seasonal track: a line of segments and nodes with the rewards under it, and the
// animation of one game's step along it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "engine/widgets/scroll_view.h"
#include "screens/rewards/event_levels.h"
#include "ui/factories.h"

namespace quibbel::rewards {

/// What an Apply button carries.
struct ApplyEvent {
  std::string reward;
  /// The kind.
  std::string id;
  /// The id of an avatar, a frame or a skin, or "FREEVIP".
  std::string val;
};

struct TrackStripParams {
  Group parent;
  Rect area;
  Season season = Season::christmas;
  EventProgress progress;
  /// `done` turns the button into a tick, and `failed` lets it be pressed again.
  std::function<void(const ApplyEvent&, Callback done, Callback failed)> onApply;
};

class TrackStrip : public Screen {
 public:
  TrackStrip(Config& config, TrackStripParams params);

  /// Brings the next game's segment into view.
  void scrollToStep(Callback onThere);
  /// Fills that segment. With a `prize` it goes on to complete the level and to reveal its reward;
  /// a prize without an `id` is of the level's own kind.
  void showStep(const std::optional<ApplyEvent>& prize);

 private:
  struct Stop {
    eventLevel level;
    Text title;
    Image icon;
    Text valueText;
  };

  void addLevel(const eventLevel& level, int number);
  Image addElement(std::string_view frame, double overlap = 0);
  Image addIcon(const eventLevel& level, double x);
  void addOwnedState(const eventLevel& level, double x);
  void addTick(double x);
  void addApplyButton(ApplyEvent event, double x);
  void apply(const ApplyEvent& event, const Button& button);
  void fillSegment(const Image& segment, Callback onFull);
  void fadeTitlesUnder(const Text& plusOne);
  void completeNode(const ApplyEvent& prize);
  void reveal(ApplyEvent prize);
  bool wearsTheme() const;
  std::string eventName(std::string_view name) const;

  TrackStripParams params_;
  Texture atlas_;
  ScrollView view_;
  Group strip_;
  /// Where the next segment or node begins.
  double end_ = 0;
  std::vector<Image> proDefArr_;
  std::vector<Stop> stops_;
};

}  // namespace quibbel::rewards
