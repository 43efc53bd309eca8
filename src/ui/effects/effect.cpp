/*
 * Sets up what the effects share: a group, a skeleton placed in it and, on request, a
 * touch-blocking veil. Derived constructors then start their animations, often through the
 * two-step `playAfter`.
 */
#include "ui/effects/effect.h"

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "ui/factories.h"

namespace quibbel {

// The base is built before `skeleton_`, whose initialiser already needs `group_`. The look's scale
// counts only when the caller gives none.
Effect::Effect(Config& config, const effectParams& params, const Look& look)
    : Screen(config, params.group.value_or(config.engine.stage().root())),
      skeleton_(spineCustom::new_(config, {.MainGroup = group_,
                                           .name = look.name,
                                           .filePath = "images/spine_assets/" + look.folder + '/',
                                           .at = params.at.value_or(screenCentre()),
                                           .scale = params.scale.value_or(look.scale),
                                           .speed = look.speed})) {
  skeleton_->updateWorld();
  // Added after the skeleton, so it has to be sent behind it.
  if (params.rec) newVeil(config, group_, kClearVeil).toBack();
}

void Effect::playAfter(const std::string& first, AnimationParams action) {
  // Without a handler of its own the action would inherit the one that starts it.
  if (!action.onComplete) action.onComplete = [] {};
  // The action is captured by value because it is needed after this call has returned.
  skeleton_->playAnimation({.animation = first, .onComplete = bound([this, action] {
                                                  skeleton_->playAnimation(action);
                                                })});
}

}  // namespace quibbel
