#include "tools/bench/figures.h"

#include <algorithm>
#include <limits>

#include "engine/time/clock.h"

namespace quibbel::bench {

double fastestOf(int runs, const Callback& work) {
  const SystemClock clock;
  double fastest = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) {
    const double start = clock.milliseconds();
    work();
    fastest = std::min(fastest, clock.milliseconds() - start);
  }
  return fastest;
}

}  // namespace quibbel::bench
