/*
 * Builds each indicator from a looping skeleton and a veil, and keeps them on a stack in the
 * shared UI state, newest last. `new_` pushes, and `removeSelf` closes an indicator and takes it
 * out wherever it stands. A `SpinnerSlot` holds its own pointer, so it removes its own indicator
 * even when a newer one lies above.
 */
#include "ui/spinner_class.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "ui/factories.h"
#include "ui/spine_custom.h"

namespace quibbel {
namespace {

constexpr double kSpinnerScale = 1.2;
constexpr double kVeilAlpha = 0.1;
/// Large enough to cover the screen after the indicator has been moved into a row of a list.
constexpr double kVeilScale = 5;

struct SpinnerStack {
  std::vector<std::shared_ptr<spinnerClass>> oldestFirst;
};

auto& stackOf(Config& config) { return config.ui.state<SpinnerStack>().oldestFirst; }

}  // namespace

std::shared_ptr<spinnerClass> spinnerClass::new_(Config& config, const spinnerParams& params) {
  return stackOf(config).emplace_back(config.ui.open<spinnerClass>(params));
}

std::shared_ptr<spinnerClass> spinnerClass::getInstace(Config& config) {
  return stackOf(config).empty() ? nullptr : stackOf(config).back();
}

void spinnerClass::removeAllInstance(Config& config) {
  // The stack is emptied before the loop, so `removeSelf` finds nothing to erase and the list
  // being walked stays unchanged.
  for (const auto& spinner : std::exchange(stackOf(config), {})) spinner->removeSelf();
}

spinnerClass::spinnerClass(Config& config, const spinnerParams& params)
    : Screen(config, params.group.value_or(config.engine.stage().root())) {
  const bool bar = params.loadingSpinner;
  const auto look = spineCustom::new_(
      config, {.MainGroup = group_,
               .name = bar ? "loadingbar" : "spinner",
               .filePath = bar ? "images/spine_assets/loading/" : "images/spine_assets/spinner/",
               .at = params.at.value_or(screenCentre()),
               .scale = bar ? params.scale : kSpinnerScale});
  look->updateWorld();
  look->playAnimation({.animation = bar ? "loading" : "spinner", .loop = true});

  // A given `rectAlpha` wins over `nomask`.
  const double alpha = params.rectAlpha.value_or(params.nomask ? kClearVeil : kVeilAlpha);
  // The veil is made after the animation, so it has to go to the back or it would cover it.
  newVeil(config, group_, alpha, kVeilScale).toBack();
}

void spinnerClass::removeSelf() {
  close();
  auto& stack = stackOf(config_);
  const auto self = std::ranges::find(stack, this, [](const auto& held) { return held.get(); });
  if (self == stack.end()) return;
  // Erasing could drop the last reference to this object while its own method runs, so the pointer
  // is handed on first.
  runtime_.deleteLater(*self);
  stack.erase(self);
}

void SpinnerSlot::show(Config& config, const spinnerParams& params) {
  // Without this the old indicator would stay on the stack after the slot has lost its pointer.
  hide();
  spinner_ = spinnerClass::new_(config, params);
}

void SpinnerSlot::hide() {
  if (const auto spinner = std::exchange(spinner_, nullptr)) spinner->removeSelf();
}

}  // namespace quibbel
