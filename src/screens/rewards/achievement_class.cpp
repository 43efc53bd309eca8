#include "screens/rewards/achievement_class.h"

#include "data/profile_manager.h"

namespace quibbel {

std::shared_ptr<achievementClass> achievementClass::new_(Config& config) {
  return config.ui.open<achievementClass>();
}

std::shared_ptr<achievementClass> achievementClass::getInstance(Config& config) {
  return config.ui.instance<achievementClass>();
}

achievementClass::achievementClass(Config& config) : Screen(config) {}

// TODO(shop): the fetch and the screen.
void achievementClass::updateStats() {}

void achievementClass::updateStats(std::function<void(const achievementLevel&)> cb, Callback) {
  cb(nearestLevel(profile().getStats()));
}

void achievementClass::onClose() { Screen::onClose(); }

}  // namespace quibbel
