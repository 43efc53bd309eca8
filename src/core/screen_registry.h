// Keeps the open screens alive, knows each screen class's live instance, and holds the state that a
// module keeps for the whole run. Everything in it is found by its type.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace quibbel {

class Component;
class Config;

class ScreenRegistry {
 public:
  explicit ScreenRegistry(Config& config);
  ~ScreenRegistry();

  /// Makes a `T(config, arguments...)`, which lives at least until the end of the frame in which it
  /// closes, and makes it the live instance of `T`. An earlier instance stays open.
  template <class T, class... Arguments>
  std::shared_ptr<T> open(Arguments&&... arguments) {
    auto screen = std::make_shared<T>(config_, std::forward<Arguments>(arguments)...);
    adopt(typeid(T), screen);
    return screen;
  }

  /// The `T` that was opened last, or nothing when that one has closed.
  template <class T>
  std::shared_ptr<T> instance() const {
    return std::static_pointer_cast<T>(live(typeid(T)));
  }

  /// Leaves `T` without a live instance, whether or not one is open.
  template <class T>
  void forget() {
    live_.erase(typeid(T));
  }

  /// The one `T` of this client, made on first use from the configuration or from nothing.
  template <class T>
  T& state() {
    std::shared_ptr<void>& slot = states_[typeid(T)];
    if (!slot) {
      if constexpr (std::is_constructible_v<T, Config&>) {
        slot = std::make_shared<T>(config_);
      } else {
        slot = std::make_shared<T>();
      }
    }
    return *static_cast<T*>(slot.get());
  }

 private:
  void adopt(std::type_index type, std::shared_ptr<Component> screen);
  std::shared_ptr<Component> live(std::type_index type) const;
  void releaseClosed();

  Config& config_;
  std::map<std::type_index, std::shared_ptr<void>> states_;
  std::map<std::type_index, std::weak_ptr<Component>> live_;
  std::vector<std::shared_ptr<Component>> open_;
};

}  // namespace quibbel
