// The wrappers of the play-games service and of Google's sign-in on iOS. Without its plug-in a
// wrapper does nothing, and calls nothing back.
#pragma once

#include <memory>
#include <string>

#include "core/screen.h"
#include "screens/menu/sign_in/plugins.h"

namespace quibbel {

class GoogleManager : public Component {
 public:
  explicit GoogleManager(Config& config, std::shared_ptr<GameServicePlugin> plugin = nullptr);

  void init();
  /// Until the plug-in is ready this only tries `init` again.
  void login(bool userInitiated, const ServiceCallback& onResult);
  /// Logs in first where that is needed. Without `onError`, a refusal goes to `onSuccess`.
  void getAuthCode(const std::string& serverId, const ServiceCallback& onSuccess,
                   const ServiceCallback& onError = {});
  void showLeaderBoard();
  void setTrophies(int trophy);

 private:
  struct CodeRequest {
    std::string serverId;
    ServiceCallback onSuccess;
    ServiceCallback onError;
  };

  void loginAndRetry(const CodeRequest& request);
  void onAuthCode(const CodeRequest& request, const ServiceResult& result);

  std::shared_ptr<GameServicePlugin> plugin_;
  bool ready_ = false;
  /// Counted over the app's whole run.
  int retries_ = 0;
};

class GoogleManageriOS : public Component {
 public:
  explicit GoogleManageriOS(Config& config, std::shared_ptr<GoogleSignInPlugin> plugin = nullptr)
      : Component(config), plugin_(std::move(plugin)) {}

  /// Loads the plug-in, and signs in.
  void init(const ServiceCallback& onSuccess, const Callback& onError);
  void signIn(const ServiceCallback& onSuccess, const Callback& onError);
  /// These two work only on iOS.
  void silentSignIn();
  void signOut();

 private:
  ServiceCallback logOutcome(const std::string& operation);

  std::shared_ptr<GoogleSignInPlugin> plugin_;
  bool loaded_ = false;
};

}  // namespace quibbel
