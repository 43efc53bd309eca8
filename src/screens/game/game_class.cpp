#include "screens/game/game_class.h"

namespace quibbel {

std::shared_ptr<gameClass> gameClass::new_(Config& config, const gameParams& params) {
  return config.ui.open<gameClass>(params);
}

std::shared_ptr<gameClass> gameClass::getInstance(Config& config) {
  return config.ui.instance<gameClass>();
}

gameClass::gameClass(Config& config, const gameParams& params)
    : Screen(config, params.group),
      params_(params),
      standings_(config, params.users),
      subMainGroup_(newGroup(group_)),
      adBarGroup_(newGroup(params.group)) {}

// TODO(round): the turn's controls.
void gameClass::setKeyBoardVisibility(bool /*visible*/) {}
void gameClass::focusKeyboard() {}
void gameClass::createCurrentVoiceUsers() {}
void gameClass::createBgAfterAllRoundsOver() {}
void gameClass::clearCanvas() {}

}  // namespace quibbel
