// Signing in with an outside provider: one handler for each.
#pragma once

#include <functional>
#include <memory>

#include "core/screen.h"
#include "screens/menu/sign_in/plugins.h"

namespace quibbel {

/// Gets the provider's credentials, as the record that the game server is sent.
using SignInCallback = std::function<void(const Json&)>;

class SignInHandler : public Component {
 public:
  explicit SignInHandler(Config& config, std::shared_ptr<NativeSignInPlugin> native = nullptr)
      : Component(config), native_(std::move(native)) {}

  virtual void login(const SignInCallback& onSuccess, const Callback& onError) = 0;

 protected:
  std::shared_ptr<NativeSignInPlugin> native_;
};

class FacebookHandler : public SignInHandler {
 public:
  using SignInHandler::SignInHandler;

  void login(const SignInCallback& onSuccess, const Callback& onError) override;
  void getAndAddFacebookFriendsList(const Callback& onDone);

 private:
  Json recordOf(const SocialProfile& profile) const;
};

class GoogleHandler : public SignInHandler {
 public:
  using SignInHandler::SignInHandler;

  /// Does nothing except on iOS. A further login takes the place of the last.
  void login(const SignInCallback& onSuccess, const Callback& onError) override;

 private:
  Subscription listener_;
};

}  // namespace quibbel
