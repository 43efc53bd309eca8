/*
 * Keeps the set of reasons for being away: the first to enter suspends, and the last to go
 * resumes.
 */
#include "engine/desktop/foreground.h"

#include "engine/time/runtime.h"

namespace quibbel {

void Foreground::leave(Reason reason) {
  // A repeated reason is not inserted again, so it raises nothing.
  if (reasons_.insert(reason).second && reasons_.size() == 1) {
    runtime_.raise(runtime_.appEvent, AppEvent::suspend);
  }
}

void Foreground::comeBack(Reason reason) {
  if (reasons_.erase(reason) > 0 && reasons_.empty()) {
    runtime_.raise(runtime_.appEvent, AppEvent::resume);
  }
}

}  // namespace quibbel
