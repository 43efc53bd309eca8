// The switches of this edition, and the flags that screens set for one another.
#pragma once

#include <string>

namespace quibbel {

struct AppGlobals {
  /// The flow language, which selects layouts and flows.
  std::string lang = "en";
  /// The display language: translations, fonts and frames.
  std::string newLang = "zh";
  std::string AppName = "qbl1";
  std::string newAppName = "cqbl1";
  int APP_VERSION_CODE = 5000;
  bool developerMode = false;
  bool buildInNative = true;
  std::string myToken;

  // The update gate, written by the loading scene.
  int keyVerCode = 0;
  bool mandateUpdate = false;
  bool optionalUpdate = true;

  // Each is true while its screen is open; the back key reads them.
  bool destroyAchievement = false;
  bool lobbyOpen = false;
  bool toGameList = false;
  bool toMainMenu = false;
  bool canExitApp = false;

  /// A vertical offset that the private chat leaves for the game-end shop.
  double adjustBgY = 0;
};

}  // namespace quibbel
