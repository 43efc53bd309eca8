#include "screens/turns/turn_based_class.h"

namespace quibbel {

std::shared_ptr<turnBasedClass> turnBasedClass::new_(Config& config, const Group& group) {
  const auto open = getinstance(config);
  return open ? open : config.ui.open<turnBasedClass>(group);
}

std::shared_ptr<turnBasedClass> turnBasedClass::getinstance(Config& config) {
  return config.ui.instance<turnBasedClass>();
}

turnBasedClass::turnBasedClass(Config& config, const Group& group) : Screen(config, group) {}

// TODO(turns): the screen itself.
void turnBasedClass::createFindOrStart(const receivedParams& /*params*/) {}
void turnBasedClass::turnEndResult(const turnEndParams& /*params*/) {}
void turnBasedClass::offerWayOut() {}

}  // namespace quibbel
