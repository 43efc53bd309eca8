/*
 * Merges the areas to be painted again, so that they never overlap and never exceed `kMostAreas`,
 * until `take` empties the list.
 */
#include "engine/scene/damage.h"

#include <algorithm>
#include <utility>

namespace quibbel {
namespace {

// Each rectangle costs a walk through the scene graph.
constexpr std::size_t kMostAreas = 12;

double measure(const Rect& rect) { return rect.width * rect.height; }

}  // namespace

void Damage::add(Rect area) {
  if (area.empty()) return;
  const auto overlaps = [&](const Rect& other) { return !area.intersected(other).empty(); };
  const auto waste = [&](const Rect& other) {
    return measure(area.united(other)) - measure(other);
  };
  // A union can overlap areas that neither half touched, so each merge starts a new search. Each
  // round removes one area, so it ends.
  while (true) {
    auto partner = std::ranges::find_if(areas_, overlaps);
    if (partner == areas_.end()) {
      if (areas_.size() < kMostAreas) break;
      partner = std::ranges::min_element(areas_, {}, waste);
    }
    area = area.united(*partner);
    areas_.erase(partner);
  }
  areas_.push_back(area);
}

std::vector<Rect> Damage::take() { return std::exchange(areas_, {}); }

}  // namespace quibbel
