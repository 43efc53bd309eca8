// The processor time that this thread has used: what a piece of work costs, leaving out the time in
// which a busy machine keeps the thread waiting.
#pragma once

#include <time.h>

namespace quibbel::test {

inline double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace quibbel::test
