// The word choice: the screen on which a drawer takes the free word, or pays for another.
#pragma once

#include <memory>

#include "core/screen.h"

namespace quibbel {

class swapWordClass : public Screen {
 public:
  /// Makes the current word choice, still empty. An earlier one stays on screen.
  static std::shared_ptr<swapWordClass> new_(Config& config, const Group& parent);
  static std::shared_ptr<swapWordClass> getInstance(Config& config);

  using Screen::Screen;

  void HideSwapWordClass() const { group_.setVisible(false); }
  void ShowSwapWordClass() const { group_.setVisible(true); }
  void removeAll() { close(); }
};

}  // namespace quibbel
