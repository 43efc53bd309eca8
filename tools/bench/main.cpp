// Prints each figure beside its limit, and fails when one is missed.

#include <fmt/format.h>

#include <array>

#include "tools/bench/figures.h"

namespace quibbel::bench {
namespace {

constexpr std::array kAreas{
    paintingFigures,
    canvasFigures,
};

bool report(const Figure& figure) {
  const bool met = figure.value <= figure.limit;
  fmt::print("{:<4} {:<72} {:>9.2f}  limit {:g} {}\n", met ? "ok" : "MISS", figure.name,
             figure.value, figure.limit, figure.unit);
  return met;
}

}  // namespace
}  // namespace quibbel::bench

int main() {
  bool allMet = true;
  for (const auto measure : quibbel::bench::kAreas) {
    for (const auto& figure : measure()) allMet = quibbel::bench::report(figure) && allMet;
  }
  return allMet ? 0 : 1;
}
