/*
 * Shows progress by moving a picture of the full bar to the left under a mask that stays still.
 * `addMaskToProgress` builds the objects and has to come first; `updateProgress` then slides the
 * picture and rewrites the text. Both take the position from `shiftFor`.
 */
#include "ui/progress_bar.h"

#include <fmt/format.h>

#include "core/config.h"
#include "engine/engine.h"
#include "engine/scene/transitions.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

constexpr double kSlideDelay = 500;

std::string fraction(double value, double maximum) { return fmt::format("{}/{}", value, maximum); }

}  // namespace

void ProgressBarClass::addMaskToProgress(const progressBarParams& params) {
  grp_ = newGroup(params.group);
  if (!params.backFrameName.empty()) {
    params.texture.newImageRect(grp_, params.backFrameName, {.at = params.at});
  }

  // The mask belongs to this group and not to the picture, or it would slide along with it.
  const Group maskingGroup = newGroup(grp_, params.barAt.value_or(params.at));
  progress_ = params.texture.newImageRect(maskingGroup, params.frameName);
  progress_.setX(shiftFor(params.playerProgress, params.maximumProgress));
  // Needs the picture's size, so the picture is made before the mask.
  maskingGroup.setMask(fittedMask(config_, params.maskPath, progress_.size()));

  if (params.text) {
    progressText_ = newText(config_, grp_,
                            {.text = fraction(params.playerProgress, params.maximumProgress),
                             .at = params.textAt.value_or(params.at),
                             .fontSize = params.fontSize,
                             .dontTransalte = true});
  }
}

void ProgressBarClass::updateProgress(const ProgressUpdate& update, Callback onComplete) {
  // Before the bar is built nothing happens, and `onComplete` does not run either.
  if (!progress_) return;
  const bool given = update.playerProgress && update.maximumProgress;
  const double value = given ? *update.playerProgress : 0;
  const double maximum = given ? *update.maximumProgress : 100;

  config_.engine.transitions().to(progress_, {.time = update.timer,
                                              .delay = kSlideDelay,
                                              .x = shiftFor(value, maximum),
                                              .onComplete = std::move(onComplete)});
  progressText_.setText(fraction(value, maximum));
}

double ProgressBarClass::shiftFor(double value, double maximum) const {
  // For a picture 200 wide, 3 of 5 gives 0.6 and a shift of -80; 0 gives -200, and a full bar 0. A
  // maximum of 0 or less counts as empty, which avoids the division.
  const double filled = maximum > 0 ? value / maximum : 0;
  return progress_.width() * (filled - 1);
}

}  // namespace quibbel
