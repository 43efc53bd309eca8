/*
 * Keeps strong references to open screens in a list and weak ones by type in a map, so the map
 * alone keeps no screen alive. The end of each frame sweeps closed screens out of the list.
 */
#include "core/screen_registry.h"

#include "core/config.h"
#include "core/screen.h"
#include "engine/engine.h"

namespace quibbel {

ScreenRegistry::ScreenRegistry(Config& config) : config_(config) {
  // The engine is shut down, and this listener dropped, before the configuration goes.
  config.engine.runtime().frameEnd.listen([this] { releaseClosed(); });
}

ScreenRegistry::~ScreenRegistry() = default;

void ScreenRegistry::adopt(std::type_index type, std::shared_ptr<Component> screen) {
  // This copy comes before the move below, which leaves `screen` empty.
  live_[type] = screen;
  open_.push_back(std::move(screen));
}

std::shared_ptr<Component> ScreenRegistry::live(std::type_index type) const {
  const auto slot = live_.find(type);
  auto screen = slot == live_.end() ? nullptr : slot->second.lock();
  return screen && screen->isOpen() ? screen : nullptr;
}

void ScreenRegistry::releaseClosed() {
  for (auto& screen : open_) {
    // Moving a pointer out empties its place. The empty places go after the loop, since erasing
    // inside it would upset the iteration.
    if (!screen->isOpen()) config_.engine.runtime().deleteLater(std::move(screen));
  }
  std::erase(open_, nullptr);
}

}  // namespace quibbel
