// The developer's overlay with the frame rate and the memory in use. A tap hides and shows it.
#pragma once

#include "core/screen.h"
#include "engine/text/text.h"

namespace quibbel {

class PerformanceMeter : public Screen {
 public:
  explicit PerformanceMeter(Config& config);

 private:
  void update(double now);
  void markMemory(int megabytes);
  void toggle();

  DisplayObject box_;
  Text text_;
  Subscription updates_;
  double lastFrameTime_;
  int frames_ = 0;
  int framesLastSecond_ = 0;
  int memory_ = 0;
  int lowMark_ = 0;
  int highMark_ = 0;
};

/// Shows the overlay for the rest of the run.
void newPerformanceMeter(Config& config);

}  // namespace quibbel
