// Scenes, each of which fills the stage for a while, and the manager that changes between them.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/display_object.h"
#include "engine/time/owner.h"

namespace quibbel {

class Stage;
class Transitions;

/// A scene closes when it is removed, so `onClose` is the place for its clean-up; its view is
/// removed after that.
class Scene : public Owner {
 public:
  using Owner::Owner;

  /// Empty until `create`.
  const Group& view() const { return view_; }

 protected:
  /// Builds the view. A hidden scene that is entered again is shown as it is, without this.
  virtual void create() {}
  virtual void willShow() {}
  virtual void didShow() {}
  virtual void willHide() {}
  virtual void didHide() {}

  /// The parameters of the latest entry; the defaults when there were none of this type.
  template <class Params>
  Params params() const {
    const auto* given = std::any_cast<Params>(&params_);
    return given ? *given : Params();
  }

 private:
  friend class SceneManager;

  Group view_;
  std::any params_;
};

struct SceneChange {
  std::any params;
  /// The milliseconds over which the new scene fades in. Scenes take no touches meanwhile.
  double fade = 0;
};

class SceneManager {
 public:
  using Factory = std::function<std::shared_ptr<Scene>()>;

  SceneManager(Runtime& runtime, Stage& stage, Transitions& transitions);

  void add(std::string name, Factory factory);

  /// Hides the current scene, even when it is the same one, and shows the named one. That happens
  /// at once, cutting short a fade under way; only a change asked for from inside another waits
  /// for that to return. An unknown name throws.
  void gotoScene(std::string_view name, SceneChange change = {});
  /// A scene may be removed at any moment, also from inside its own methods.
  void removeScene(std::string_view name);
  /// Removes every scene but the current one and one that is still fading away.
  void removeHidden();

  /// The scene that was entered last, even if it has since been removed.
  const std::string& currentName() const { return current_; }
  /// Nothing unless the scene has been made and not removed.
  std::shared_ptr<Scene> scene(std::string_view name) const;

  /// Removes every scene and factory.
  void clear();

 private:
  struct Entry {
    std::shared_ptr<Scene> leaving;
    std::shared_ptr<Scene> entering;
    DisplayObject shield;
  };

  void runQueued(Callback step);
  void enter(const std::string& name, const SceneChange& change);
  void fadeIn(const Group& view, double time);
  void finishEntry();
  void hideLeaving();
  void notify(const std::shared_ptr<Scene>& scene, void (Scene::*event)());

  Runtime& runtime_;
  Stage& stage_;
  Transitions& transitions_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, std::shared_ptr<Scene>, std::less<>> scenes_;
  std::string current_;
  Entry entry_;
  std::deque<Callback> queue_;
  bool changing_ = false;
};

}  // namespace quibbel
