#include "screens/shop/shop_class_v2.h"

namespace quibbel {

std::shared_ptr<shopClass_v2> shopClass_v2::create(Config& config, const shopParams& params) {
  if (getInstance(config)) return nullptr;
  return config.ui.open<shopClass_v2>(params);
}

std::shared_ptr<shopClass_v2> shopClass_v2::getInstance(Config& config) {
  return config.ui.instance<shopClass_v2>();
}

shopClass_v2::shopClass_v2(Config& config, const shopParams& params)
    : SlidingPanel(config, params.group), gameEndFlag_(params.gameEnd) {
  // TODO(shop): the sheet and the pop-up.
  if (params.cb) after(1, [this, cb = params.cb] { cb(false), clearAll(); });
}

void shopClass_v2::onClose() { SlidingPanel::onClose(); }

}  // namespace quibbel
