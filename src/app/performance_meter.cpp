/*
 * While shown, the overlay listens to enterFrame and rewrites its text on each frame. A tap hands
 * free heap memory back to the system and switches that listener off or on, so updates_ doubles as
 * the record of whether the overlay is visible. The constructor ends with toggle(), which finds no
 * subscription and therefore starts it visible.
 */
#include "app/performance_meter.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "ui/factories.h"

namespace quibbel {
namespace {

constexpr Size kBoxSize{500, 262};
constexpr double kTextTop = 120;
constexpr double kBoxDrop = 120;
constexpr double kFontSize = 50;
constexpr double kBoxAlpha = 0.5;
/// Too faint to see, yet still tappable.
constexpr double kHiddenAlpha = 0.01;
/// A change of more megabytes than this starts the marks afresh.
constexpr int kMemoryJump = 3;

}  // namespace

PerformanceMeter::PerformanceMeter(Config& config)
    : Screen(config), lastFrameTime_(runtime_.now()) {
  const double x = screenCentre().x;
  box_ = newRect(group_, {.at = {x, kTextTop + kBoxDrop}, .size = kBoxSize, .fill = kBlack});
  text_ = newText(config, group_,
                  {.text = "00 00.00 000",
                   .at = {x, kTextTop},
                   .fontSize = kFontSize,
                   .anchor = kAnchorTop,
                   .maxWidth = kBoxSize.width,
                   .font = ""});
  box_.onTap(bound([this] {
    malloc_trim(0);
    toggle();
    return true;
  }));
  // The timer goes on while the overlay is hidden, but update() does not, so the count then falls
  // to 0.
  every(1000, [this] { framesLastSecond_ = std::exchange(frames_, 0); });
  toggle();
}

void PerformanceMeter::update(double now) {
  ++frames_;
  // At least 1 ms, which rules out a division by zero below and caps the rate at 1000. A frame of
  // 16 ms reads as 62.
  const double frameTime = std::max(1.0, now - std::exchange(lastFrameTime_, now));
  // The allocator maps its largest blocks one by one, and those are the pictures.
  const auto heap = mallinfo2();
  // Cuts to two decimals in units of a million bytes: 12,345,678 bytes become 1234 and then 12.34.
  const double pictures = std::floor(static_cast<double>(heap.hblkhd) / 10'000) / 100;
  markMemory(static_cast<int>(std::lround(static_cast<double>(heap.uordblks) / (1024 * 1024))));
  text_.setText(fmt::format(" FPS : {}\n Memory : {:.2f}\n MemUsage: {},{},{}\n Prev fps:{}",
                            static_cast<int>(1000 / frameTime), pictures, memory_, lowMark_,
                            highMark_, framesLastSecond_));
  group_.toFront();
}

// Small changes only widen the range between the marks. After a reading of 20 with marks 18 and
// 21, a jump to 30 sets both marks to 30, while a drop to 10 sets them to 10 and 20.
void PerformanceMeter::markMemory(int megabytes) {
  if (std::abs(megabytes - memory_) > kMemoryJump) {
    lowMark_ = megabytes;
    highMark_ = memory_;
  }
  memory_ = megabytes;
  lowMark_ = std::min(lowMark_, megabytes);
  highMark_ = std::max(highMark_, megabytes);
}

void PerformanceMeter::toggle() {
  // Read before cancel(), which ends the subscription that this depends on.
  const bool show = !updates_;
  updates_.cancel();
  if (show) updates_ = listen(runtime_.enterFrame, &PerformanceMeter::update);
  text_.setAlpha(show ? 1 : kHiddenAlpha);
  box_.setAlpha(show ? kBoxAlpha : kHiddenAlpha);
}

void newPerformanceMeter(Config& config) { config.ui.open<PerformanceMeter>(); }

}  // namespace quibbel
