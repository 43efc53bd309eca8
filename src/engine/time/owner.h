// The base of every object that hands out callbacks which may outlive it. What it binds is dropped,
// and its timers and listeners end, once it has closed or been destroyed.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/time/runtime.h"

namespace quibbel {

class Owner {
 public:
  explicit Owner(Runtime& runtime);
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner();

  bool isOpen() const { return *open_; }

  /// A callback that does nothing once this has closed. It takes a lambda, which may then capture
  /// `this`, or a method. Either may take all of the callback's arguments or none of them.
  template <class Function>
  auto bound(Function function) {
    return [open = open_, callable = callableFor(std::move(function))](auto&&... arguments) {
      using Result = decltype(call(callable, std::forward<decltype(arguments)>(arguments)...));
      return *open ? call(callable, std::forward<decltype(arguments)>(arguments)...) : Result();
    };
  }

  /// These bind their function, and end when this closes.
  template <class Function>
  Timer after(double milliseconds, Function function) {
    return own(runtime_.after(milliseconds, bound(std::move(function))));
  }
  template <class Function>
  Timer every(double milliseconds, Function function, int count = Runtime::kEndless) {
    return own(runtime_.every(milliseconds, bound(std::move(function)), count));
  }
  template <class Function, class... Arguments>
  Subscription listen(Signal<Arguments...>& signal, Function function) {
    return own(signal.listen(bound(std::move(function))));
  }

  /// Closes this, and with it every owner that follows it. Closing twice is harmless.
  void close();

 protected:
  /// Makes this close when `leader` does.
  void follow(Owner& leader);
  /// Runs once, at the end of `close`; it does not run when an open owner is destroyed.
  virtual void onClose() {}

  Runtime& runtime_;

 private:
  template <class Callable, class... Arguments>
  static auto call(const Callable& callable, Arguments&&... arguments) {
    if constexpr (std::is_invocable_v<const Callable&, Arguments...>) {
      return callable(std::forward<Arguments>(arguments)...);
    } else {
      return callable();
    }
  }

  template <class Function>
  static Function callableFor(Function function) {
    return function;
  }
  template <class Method, class Class>
  auto callableFor(Method Class::*method) {
    return [method, self = static_cast<Class*>(this)](auto&&... arguments)
               -> std::invoke_result_t<Method Class::*, Class*, decltype(arguments)...> {
      return (self->*method)(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  Subscription own(Subscription subscription);
  void endCallbacks();

  std::shared_ptr<bool> open_;
  std::vector<Subscription> subscriptions_;
  Signal<> closed_;
};

}  // namespace quibbel
