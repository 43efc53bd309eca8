/*
 * Changes between scenes in steps that wait in a queue, so that no queued step begins inside
 * another. `gotoScene` queues an `enter`, and the end of a fade queues a `finishEntry`. `entry_`
 * holds the change under way: `enter` fills it, and `finishEntry` empties it before the new scene
 * hears `didShow`. Without a fade both happen in one step; with one, the leaving scene stays
 * visible until the fade ends or the next `enter` cuts it short.
 */
#include "engine/scene/scene_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/shape.h"
#include "engine/scene/stage.h"
#include "engine/scene/transitions.h"

namespace quibbel {

SceneManager::SceneManager(Runtime& runtime, Stage& stage, Transitions& transitions)
    : runtime_(runtime), stage_(stage), transitions_(transitions) {}

void SceneManager::add(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

void SceneManager::gotoScene(std::string_view name, SceneChange change) {
  if (!factories_.contains(name)) {
    throw std::invalid_argument("There is no scene named " + std::string(name));
  }
  runQueued([this, name = std::string(name), change = std::move(change)] { enter(name, change); });
}

void SceneManager::removeScene(std::string_view name) {
  const auto removed = scene(name);
  if (!removed) return;
  // Out of the map before it closes, so that code run by the closing finds no scene of this name
  // and cannot remove it twice.
  scenes_.erase(scenes_.find(name));
  runtime_.deleteLater(removed);
  runtime_.dispatch([&] { removed->close(); });
  removed->view_.remove();
}

void SceneManager::removeHidden() {
  // Walks a copy, because `removeScene` erases from the map.
  for (const auto& [name, hidden] : std::map(scenes_)) {
    if (name != current_ && hidden != entry_.leaving) removeScene(name);
  }
}

std::shared_ptr<Scene> SceneManager::scene(std::string_view name) const {
  const auto found = scenes_.find(name);
  return found == scenes_.end() ? nullptr : found->second;
}

void SceneManager::clear() {
  // A closing scene must not be able to bring in another.
  const bool wasChanging = std::exchange(changing_, true);
  std::exchange(entry_, {}).shield.remove();
  while (!scenes_.empty()) removeScene(std::string(scenes_.begin()->first));
  queue_.clear();
  factories_.clear();
  current_.clear();
  // Put back rather than set to false: when a step calls `clear`, the loop in `runQueued` around
  // that step is still running.
  changing_ = wasChanging;
}

void SceneManager::runQueued(Callback step) {
  queue_.push_back(std::move(step));
  // If a scene's `willShow` asks for another scene, the outer loop gets to that only after the
  // present `enter` has returned.
  if (std::exchange(changing_, true)) return;
  while (!queue_.empty()) {
    // Taken out of the queue before it runs, since a step that calls `clear` would otherwise
    // destroy itself.
    const Callback next = std::move(queue_.front());
    queue_.pop_front();
    runtime_.dispatch(next);
  }
  changing_ = false;
}

void SceneManager::enter(const std::string& name, const SceneChange& change) {
  finishEntry();
  entry_.leaving = scene(current_);
  notify(entry_.leaving, &Scene::willHide);
  const bool fades = change.fade > 0;
  // When a scene is entered again, leaving and entering are the same, and hiding it only after the
  // fade would hide the view just shown.
  if (!fades || name == current_) hideLeaving();
  current_ = name;

  auto entering = scene(name);
  const bool isNew = !entering;
  if (isNew) {
    entering = factories_.at(name)();
    entering->view_ = newGroup(stage_.sceneLayer());
    scenes_[name] = entering;
  }
  entry_.entering = entering;
  // Set before the events, so that `create` and `willShow` can already read them.
  entering->params_ = change.params;
  entering->view_.setVisible(true);
  entering->view_.toFront();
  if (isNew) notify(entering, &Scene::create);
  notify(entering, &Scene::willShow);
  if (fades) {
    fadeIn(entering->view_, change.fade);
  } else {
    finishEntry();
  }
}

void SceneManager::fadeIn(const Group& view, double time) {
  // The shield carries the transition, which so outlasts a scene that is removed as it fades in.
  entry_.shield = newHitArea(stage_.sceneLayer(), stage_.centre(), stage_.size());
  entry_.shield.swallowTouches();
  view.setAlpha(0);
  transitions_.to(entry_.shield, {.time = time,
                                  .spared = true,
                                  .onProgress = [view](double share) { view.setAlpha(share); },
                                  .onComplete = [this] { runQueued([this] { finishEntry(); }); }});
}

void SceneManager::finishEntry() {
  hideLeaving();
  const Entry entry = std::exchange(entry_, {});
  // A fade cut short leaves the view at some alpha such as 0.4. Without a shield there was no
  // fade, and the view keeps its own alpha.
  if (entry.shield) entry.entering->view_.setAlpha(1);
  entry.shield.remove();
  notify(entry.entering, &Scene::didShow);
}

// Called up to twice in a change; the exchange lets `didHide` be heard only once.
void SceneManager::hideLeaving() {
  const auto leaving = std::exchange(entry_.leaving, nullptr);
  if (leaving) leaving->view_.setVisible(false);
  notify(leaving, &Scene::didHide);
}

void SceneManager::notify(const std::shared_ptr<Scene>& scene, void (Scene::*event)()) {
  if (scene && scene->isOpen()) runtime_.dispatch([scene, event] { (*scene.*event)(); });
}

}  // namespace quibbel
