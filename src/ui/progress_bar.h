// A horizontal bar: a picture of the full bar that slides under a fixed mask.
#pragma once

#include <optional>
#include <string>

#include "engine/text/text.h"
#include "ui/texture_manager.h"

namespace quibbel {

struct progressBarParams {
  Group group;
  /// The centre of the back image and, unless they are given their own, of the bar and the text.
  Point at;
  std::optional<Point> barAt;
  double playerProgress = 0;
  double maximumProgress = 100;
  Texture texture;
  /// There is no back image without it.
  std::string backFrameName;
  std::string frameName;
  /// The mask is stretched to the bar's frame.
  std::string maskPath;
  /// Shows the value and the maximum, as in "3/5".
  bool text = false;
  double fontSize = 50;
  std::optional<Point> textAt;
};

struct ProgressUpdate {
  std::optional<double> playerProgress;
  std::optional<double> maximumProgress;
  /// The length of the slide in milliseconds.
  double timer = 10;
};

/// Its objects lie in the caller's group and go with it. A value above the maximum is not capped.
class ProgressBarClass {
 public:
  explicit ProgressBarClass(Config& config) : config_(config) {}

  void addMaskToProgress(const progressBarParams& params);
  /// Changes the text at once and slides the bar half a second later. Without both numbers the bar
  /// slides to 0 of 100.
  void updateProgress(const ProgressUpdate& update, Callback onComplete = {});
  void setVisibility(bool visible) const { grp_.setVisible(visible); }

  const Group& grp() const { return grp_; }

 private:
  double shiftFor(double value, double maximum) const;

  Config& config_;
  Group grp_;
  Image progress_;
  Text progressText_;
};

}  // namespace quibbel
