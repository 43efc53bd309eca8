// Starts a sign-in with an outside provider, keeps its result as the pending sign-in, and completes
// that against the game server as a login or a sign-up.
#pragma once

#include <string>

#include "screens/menu/sign_in/sign_in_handlers.h"

namespace quibbel {

class AuthHandler : public Component {
 public:
  static constexpr int kGoogle = 1;
  static constexpr int kFacebook = 2;
  static constexpr auto kAuthRoute = "connector.entryHandler.auth";

  using Reply = std::function<void(const Json&)>;
  using Component::Component;

  /// Null for an unknown provider.
  SignInHandler* getHandler(int provider) const;
  void facebook(const SignInCallback& onSuccess, const Callback& onError);
  void google(const SignInCallback& onSuccess, const Callback& onError);
  void googleIos() {}
  void gameCenter(const Callback& onSuccess = {}, const Callback& onError = {});
  /// Once `onError` has run, neither callback runs again.
  void check(SignInHandler* handler, const SignInCallback& onSuccess, const Callback& onError);

  /// These do nothing without a pending sign-in, which the server's reply ends.
  void continueLogin(const Json& replace, const Reply& onReply);
  void continueSignup(const std::string& userName, const Reply& onReply);

 private:
  void auth(const Reply& onReply);

  /// The pending sign-in, or null.
  Json event_;
};

}  // namespace quibbel
