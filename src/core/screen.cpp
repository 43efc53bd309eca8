/*
 * Gives components their shortcuts to the services and ties a screen's life to its display group.
 * Translation, sound and analytics calls test the registry entry first, so a service that failed
 * to load costs only that feature and raises no error here. The accessors such as `audio()` do
 * raise one, hence the test before each use.
 */
#include "core/screen.h"

#include "core/audio_manager.h"
#include "core/firebase.h"
#include "core/translations.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"

namespace quibbel {

Component::Component(Config& config) : Owner(config.engine.runtime()), config_(config) {}

Component::Component(Config& config, Owner& leader) : Component(config) { follow(leader); }

Stage& Component::stage() const { return config_.engine.stage(); }
double Component::screenWidth() const { return stage().width(); }
double Component::screenHeight() const { return stage().height(); }
Point Component::screenCentre() const { return stage().centre(); }

std::string Component::translate(std::string_view text) const {
  const auto& service = config_.class_.TRANSLATIONS;
  return service ? service->find(text) : std::string(text);
}

void Component::playSound(std::string_view key, double volume) const {
  if (config_.libs.AUDIO_MANAGER) audio().playSound(key, {.volume = volume});
}

void Component::buttonPress(std::string_view event) const {
  if (config_.class_.FIREBASE_ANALYTICS) analytics().buttonPress(event);
}

// The key is copied into the callback, because the view may point at text that is gone by the time
// of the click.
Callback Component::clickSound(std::string_view key) {
  return bound([this, key = std::string(key)] { playSound(key); });
}

Transition Component::animate(const DisplayObject& target, TransitionParams params) {
  // Only callbacks that are set are wrapped; an unset one stays empty.
  if (params.onProgress) params.onProgress = bound(std::move(params.onProgress));
  if (params.onComplete) params.onComplete = bound(std::move(params.onComplete));
  if (params.onCancel) params.onCancel = bound(std::move(params.onCancel));
  return config_.engine.transitions().to(target, std::move(params));
}

Screen::Screen(Config& config) : Screen(config, config.engine.stage().root()) {}

// Without a group the screen closes during construction. The constructor of a derived class still
// runs after that, so it may find its screen already closed.
Screen::Screen(Config& config, const Group& parent) : Component(config), group_(newGroup(parent)) {
  if (group_) {
    group_.onRemoved(bound(&Owner::close));
  } else {
    close();
  }
}

void Screen::onClose() { group_.remove(); }

}  // namespace quibbel
