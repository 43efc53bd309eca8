// Prints each figure beside its limit, and fails when one is missed. Arguments choose among the
// areas.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "tools/bench/figures.h"

namespace quibbel::bench {
namespace {

struct Area {
  std::string_view name;
  Figures (*measure)();
};

// Memory comes first, since what another area has freed could hide its growth.
constexpr Area kAreas[] = {{"memory", memoryFigures}, {"reconnections", reconnectionFigures},
                           {"launch", launchFigures}, {"painting", paintingFigures},
                           {"canvas", canvasFigures}, {"screens", screenFigures},
                           {"chat", chatFigures}};

bool report(const Figure& figure) {
  const bool met = figure.value <= figure.limit;
  fmt::print("{:<4} {:<80} {:>7.2f}  limit {:g} {}\n", met ? "ok" : "MISS", figure.name,
             figure.value, figure.limit, figure.unit);
  std::fflush(stdout);
  return met;
}

bool run(const std::vector<std::string_view>& chosen) {
  for (const std::string_view name : chosen) {
    if (std::ranges::count(kAreas, name, &Area::name) == 0) {
      throw std::runtime_error(fmt::format("there is no area '{}'", name));
    }
  }
  bool allMet = true;
  for (const Area& area : kAreas) {
    if (!chosen.empty() && std::ranges::count(chosen, area.name) == 0) continue;
    for (const Figure& figure : area.measure()) allMet = report(figure) && allMet;
  }
  return allMet;
}

}  // namespace
}  // namespace quibbel::bench

int main(int argc, char** argv) try {
  return quibbel::bench::run({argv + 1, argv + argc}) ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "quibbel-bench: %s\n", error.what());
  return 2;
}
