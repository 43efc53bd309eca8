/*
 * Couples a skeleton with its animation state, and on each frame event advances the state and
 * draws the resulting pose. Nothing is drawn by that path until `updateWorld` has subscribed
 * `update`.
 */
#include "ui/spine_custom.h"

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace quibbel {
namespace {

constexpr double kMixSeconds = 0.2;

}  // namespace

// Defined here, so that the header gets by with forward declarations of the engine's skeleton
// types.
struct spineCustom::Player {
  Skeleton skeleton;
  AnimationState state;
};

std::shared_ptr<spineCustom> spineCustom::new_(Config& config, const spineParams& params) {
  return config.ui.open<spineCustom>(params);
}

spineCustom::spineCustom(Config& config, const spineParams& params)
    : Screen(config, params.MainGroup.value_or(config.engine.stage().root())),
      speed_(params.speed) {
  const auto data = loadSkeleton(config.engine.assets(), params.filePath, params.name);
  // The signs are multiplied by the scale: `flipx` at scale 0.5 gives -0.5 across and, with the
  // default `flipy`, 0.5 down.
  const Point flip{params.flipx ? -1.0 : 1.0, params.flipy ? 1.0 : -1.0};
  player_ = std::make_unique<Player>(
      Player{Skeleton(data, group_, flip * params.scale), AnimationState(data, kMixSeconds)});
  skeletonGroup().setPosition(params.at);
  skeletonGroup().setName(params.name);
  if (!params.skin.empty()) player_->skeleton.setSkin(params.skin);
}

// Stands here because `unique_ptr` needs the complete `Player` to delete it.
spineCustom::~spineCustom() = default;

void spineCustom::updateWorld() { listen(runtime_.enterFrame, &spineCustom::update); }

void spineCustom::playAnimation(const AnimationParams& params) {
  if (params.onComplete) player_->state.onComplete = params.onComplete;
  player_->state.setAnimation(params.animation, params.loop);
}

Group spineCustom::skeletonGroup() const { return player_->skeleton.group(); }

std::pair<Skeleton&, AnimationState&> spineCustom::getTheSkeleton() const {
  return {player_->skeleton, player_->state};
}

const std::string& spineCustom::animation() const { return player_->state.animation(); }

void spineCustom::update(double milliseconds) {
  // The event brings a running time, not a step. After 1000, a call with 1016 gives 16 ms, which
  // at speed 2 advances the animation by 0.008 seconds.
  const double elapsed = milliseconds - std::exchange(lastUpdate_, milliseconds);
  player_->state.update(elapsed / 1000 / speed_);
  player_->skeleton.draw(player_->state.pose());
}

}  // namespace quibbel
