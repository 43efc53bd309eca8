// The account pop-ups: sign-up, login, recovery, the choice of a name and of the progress to keep.
// One object holds them all, the latest on top.
//
//     loginClass::create(config_)->loginPoPUp();
#pragma once

#include <memory>
#include <string>

#include "core/screen.h"

namespace quibbel {

struct chooseUserNameParams {
  std::string uid;
  /// Adds a way back to the merge beneath.
  bool fromNameConflict = false;
};

/// The account's names in the two editions of the game. An empty one is not offered.
struct userNameConflictParams {
  std::string uid;
  std::string qbl1Name;
  std::string qbl2Name;
};

struct pickUsernameParams {
  std::string uid;
  std::string name;
};

struct previousLevelParams {
  /// The account that the player has logged in to, with its key and its level.
  std::string uid;
  std::string sK;
  int previousLevel = 1;
  /// The level on this device.
  int currentLevel = 1;
};

class loginClass : public Screen {
 public:
  /// Makes the current object, above all scenes unless given a group.
  static std::shared_ptr<loginClass> create(Config& config, const Group& group = {});
  static std::shared_ptr<loginClass> getInstance(Config& config);

  using Screen::Screen;

  /// Closes every pop-up, and leaves no object current.
  void removeAll();

  /// Opens the e-mail sign-up, in every display language.
  void loginPoPUp();
  void loginPoPUpForChinese();

  void loginWithUsername();
  void recoverPassword();
  void recoverLinkSentPopUP();

  /// Goes on to the main menu by itself, once the server has taken a name.
  void chooseUserName(const chooseUserNameParams& params = {});
  /// `callback` runs when one of the two names has been taken, and not for a new one.
  void userNameConflict(const userNameConflictParams& params, Callback callback = {});
  void pickUsername(const pickUsernameParams& params, Callback callback = {});

  void loadPreviousLevel(const previousLevelParams& params);
  /// Has the player type a word before the progress on this device is given up.
  void loginPopOne(const previousLevelParams& params);

  // Each of these closes one pop-up, if that is open, and uncovers the one beneath it.
  void removeSignUpForChinese();
  void removeLoginWithUserNamePopup();
  void removeRecoverPasswordPopup();
  void removeRecoverLinkPopup();
  void removeChooseUserNamePopup();
  void removePickNameGroup();
  void removeLoadPreviousLevel();
  void removePopOne();
};

}  // namespace quibbel
