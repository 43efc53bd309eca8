#include "screens/game/swap_word_class.h"

namespace quibbel {

std::shared_ptr<swapWordClass> swapWordClass::new_(Config& config, const Group& parent) {
  return config.ui.open<swapWordClass>(parent);
}

std::shared_ptr<swapWordClass> swapWordClass::getInstance(Config& config) {
  return config.ui.instance<swapWordClass>();
}

}  // namespace quibbel
