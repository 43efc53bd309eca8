// Turns the reasons for which the app can be away, a minimised window or an ad, into one suspend
// and one resume, however they overlap.
#pragma once

#include <set>

namespace quibbel {

class Runtime;

class Foreground {
 public:
  enum class Reason { minimised, ad };

  explicit Foreground(Runtime& runtime) : runtime_(runtime) {}

  void leave(Reason reason);
  void comeBack(Reason reason);

 private:
  Runtime& runtime_;
  std::set<Reason> reasons_;
};

}  // namespace quibbel
