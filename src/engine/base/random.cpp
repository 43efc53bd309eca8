#include "engine/base/random.h"

namespace quibbel {

int Random::between(int low, int high) {
  if (high <= low) return low;
  const double span = static_cast<double>(high) - low + 1;
  return static_cast<int>(low + static_cast<std::int64_t>(fraction() * span));
}

double Random::fraction() {
  // SplitMix64, of which the top 53 bits fill a double.
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

}  // namespace quibbel
