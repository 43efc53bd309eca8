/*
 * Reads the steady clock for intervals, which changing the system's date does not disturb, and the
 * system clock for dates.
 */
#include "engine/time/clock.h"

#include <chrono>

namespace quibbel {

double SystemClock::milliseconds() const {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

double SystemClock::epochSeconds() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace quibbel
