/*
 * Builds a bar with its text below the bottom edge, queues both slides at once and lets a separate
 * timer close it. A new notice first finishes the one that is showing, which also runs that one's
 * callback.
 */
#include "ui/notice.h"

#include "core/screen.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

constexpr double kSlideTime = 500;
constexpr double kStayTime = 1000;
// Taken off the bar's whole size: a centred text keeps 50 free on each side and 12 above and
// below.
constexpr Size kTextMargin{100, 24};

class Notice : public Screen {
 public:
  Notice(Config& config, const NoticeParams& params, Callback onGone)
      : Screen(config), onGone_(std::move(onGone)) {
    const Image bar = textures().getTexture("globalChat").newImageRect(group_, "toastnotification");
    newText(config, group_,
            {.text = params.text,
             .fontSize = params.fontSize,
             .width = bar.width() - kTextMargin.width,
             .maxHeight = bar.height() - kTextMargin.height,
             .dontTransalte = params.dontTransalte});
    group_.swallowTouches();
    // With a screen height of 1920 and a bar of 200, the group starts at 2020, rises to 1820 and
    // leaves to 2120.
    group_.setPosition({screenCentre().x, screenHeight() + bar.height() / 2});

    animate(group_,
            {.time = kSlideTime, .y = group_.y() - bar.height(), .easing = Easing::outCubic});
    // Starts at 1500 ms and ends at 2000, when the timer below is due.
    animate(group_, {.time = kSlideTime,
                     .delay = kSlideTime + kStayTime,
                     .y = screenHeight() + bar.height(),
                     .easing = Easing::inQuad});
    // A timer, because a change of scene cancels all transitions.
    after(2 * kSlideTime + kStayTime, &Notice::finish);
  }

  void finish() {
    close();
    callIfSet(onGone_);
  }

 private:
  Callback onGone_;
};

}  // namespace

void showGreenPopupWithText(Config& config, const NoticeParams& params, Callback onGone) {
  // Tested first, so an empty text leaves a showing notice alone.
  if (params.text.empty()) return;
  if (const auto showing = config.ui.instance<Notice>()) showing->finish();
  config.ui.open<Notice>(params, std::move(onGone));
}

}  // namespace quibbel
