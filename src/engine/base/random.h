// The game's source of chance. The same seed gives the same run; it is not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace quibbel {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A whole number from `low` to `high`, both included.
  int between(int low, int high);
  /// A real number from 0 up to, but without, 1.
  double fraction();

  /// An item of a list that is not empty.
  template <class List>
  const auto& pick(const List& list) {
    return list[between(0, static_cast<int>(std::size(list)) - 1)];
  }

  template <class List>
  void shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
      std::swap(list[i], list[between(0, i)]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace quibbel
