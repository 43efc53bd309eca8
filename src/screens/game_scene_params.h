// The way into the game scene.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/display_object.h"
#include "screens/turns/turn_params.h"

namespace quibbel {

class Config;
class spinnerClass;

struct gameSceneParams {
  /// What the caller has put up to hide the change of scene; both go a second later.
  DisplayObject backGround;
  std::shared_ptr<spinnerClass> spinnerObj;
  bool isInParty = false;
  bool isItTurnBasedMode = false;
  receivedParams allDetails;
  /// The word of a turn-based turn, in English.
  std::string drawWord;
};

/// Removes every scene and fades the game scene in.
void gotoGameScene(Config& config, const gameSceneParams& params);

}  // namespace quibbel
