// The busy indicator: a looping animation over a veil that swallows every touch. All indicators
// stand on one stack, so that a wait can be ended by code that did not begin it.
#pragma once

#include <memory>
#include <optional>

#include "core/screen.h"

namespace quibbel {

struct spinnerParams {
  /// The top level of the stage unless given.
  std::optional<Group> group;
  /// The centre of the screen unless given.
  std::optional<Point> at;
  /// A loading bar in place of the spinner, drawn at `scale`.
  bool loadingSpinner = false;
  double scale = 0.5;
  /// Makes the veil all but invisible.
  bool nomask = false;
  std::optional<double> rectAlpha;
};

class spinnerClass : public Screen {
 public:
  /// Shows an indicator and puts it on the stack.
  static std::shared_ptr<spinnerClass> new_(Config& config, const spinnerParams& params = {});
  /// The newest indicator on the stack, if any.
  static std::shared_ptr<spinnerClass> getInstace(Config& config);
  static void removeAllInstance(Config& config);

  spinnerClass(Config& config, const spinnerParams& params);

  /// Removing twice is harmless.
  void removeSelf();
  Group getGroup() const { return group_; }
};

/// A screen's place for its one indicator.
class SpinnerSlot {
 public:
  /// Replaces the indicator that the slot holds.
  void show(Config& config, const spinnerParams& params = {});
  void hide();
  bool isShown() const { return spinner_ && spinner_->isOpen(); }

 private:
  std::shared_ptr<spinnerClass> spinner_;
};

}  // namespace quibbel
