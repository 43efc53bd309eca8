// The steps from a server's "yes" to the main menu. They outlast the pop-ups that begin them.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "ui/spinner_class.h"

namespace quibbel {

class Json;
class loginClass;

namespace account {

struct AccountSwitch {
  std::string uid;
  std::string sK;
  /// Runs once the id and the key are stored.
  Callback then;
  /// The player has been told, and keeps the present account.
  Callback onFailure;
  spinnerParams indicator;
};

/// Moves the connection to another account, and stores its id and key when the server has agreed.
void switchAccount(Config& config, AccountSwitch to);

/// Loads the stored account, closes the account pop-ups and enters the main menu.
void fetchDetailsandGotoMainMenu(Config& config);
/// Does that again if a lost connection has interrupted it.
void resumeSignIn(Config& config);

enum class SignIn { signUp, login };

/// Acts on every outcome that the reply to a sign-up or a login names.
void followSignIn(loginClass& login, SignIn kind, const Json& reply);

}  // namespace account
}  // namespace quibbel
