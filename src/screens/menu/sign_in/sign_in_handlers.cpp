/*
 * Signs a player in through Facebook or Google and turns the answer into the JSON record that
 * onSuccess receives. On iOS both go through the native plugin held by the base class; elsewhere
 * Facebook uses the plugin that the Facebook manager supplies, and Google does nothing.
 */
#include "screens/menu/sign_in/sign_in_handlers.h"

#include "screens/menu/sign_in/facebook_manager.h"

namespace quibbel {

void FacebookHandler::login(const SignInCallback& onSuccess, const Callback& onError) {
  const auto onResult = bound([=, this](const std::optional<SocialProfile>& result) {
    // The missing result is tested first, since the other tests read through it. An error text
    // without isError counts as a failure only on iOS.
    const bool failed =
        !result || result->isError || (config_.isIOS() && !result->errorText.empty());
    failed ? callIfSet(onError) : callIfSet(onSuccess, recordOf(*result));
  });
  if (config_.isIOS()) return native_ ? native_->facebookSignIn(onResult) : callIfSet(onError);
  SocialNetworkPlugin* network = config_.class_.FACEBOOK_MANAGER->getFacebookPlugin();
  if (!network) return callIfSet(onError);
  network->init();
  network->showSignIn(onResult);
}

Json FacebookHandler::recordOf(const SocialProfile& profile) const {
  const std::string& otherName = config_.isIOS() ? profile.userName : profile.lastName;
  const std::string token = config_.isIOS()
                                ? profile.token
                                : config_.class_.FACEBOOK_MANAGER->getAccessToken().value_or("");
  return Json::object({{"sid", profile.id},
                       {"username", profile.firstName.empty() ? otherName : profile.firstName},
                       {"fbToken", token},
                       {"loginType", "f"}});
}

void FacebookHandler::getAndAddFacebookFriendsList(const Callback& onDone) {
  config_.class_.FACEBOOK_MANAGER->getAndAddFacebookFriendsList(onDone);
}

void GoogleHandler::login(const SignInCallback& onSuccess, const Callback& onError) {
  if (!config_.isIOS()) return;
  if (!native_) return callIfSet(onError);
  // The former listener is dropped before the new one is set, so that one sign-in is not answered
  // twice, and listening begins before the sign-in starts, so that its answer cannot be missed.
  listener_.cancel();
  listener_ = listen(native_->getSIgnInData, [onSuccess, onError](const std::string& authCode) {
    if (authCode.empty() || !onSuccess) return callIfSet(onError);
    onSuccess(Json::object({{"code", true}, {"gToken", authCode}}));
  });
  native_->startGoogleSignIn();
}

}  // namespace quibbel
