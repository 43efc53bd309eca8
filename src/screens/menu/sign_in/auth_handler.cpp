/*
 * Signs a player in with an outside provider and then sends the result to the server in a second
 * step. A successful login leaves its result in `event_`; continuing as a login or as a sign-up
 * adds its own fields to it and posts it. The server's reply empties it again, so a further
 * attempt needs a new sign-in.
 */
#include "screens/menu/sign_in/auth_handler.h"

#include "net/networker.h"
#include "screens/menu/sign_in/game_center.h"

namespace quibbel {

SignInHandler* AuthHandler::getHandler(int provider) const {
  const Services& services = config_.class_;
  // The service keeps ownership; callers get a bare pointer, or null for an unknown or absent
  // provider.
  if (provider == kGoogle && services.GOOGLE_HANDLER) return &*services.GOOGLE_HANDLER;
  if (provider == kFacebook && services.FACEBOOK_HANDLER) return &*services.FACEBOOK_HANDLER;
  return nullptr;
}

void AuthHandler::facebook(const SignInCallback& onSuccess, const Callback& onError) {
  check(getHandler(kFacebook), onSuccess, onError);
}

void AuthHandler::google(const SignInCallback& onSuccess, const Callback& onError) {
  check(getHandler(kGoogle), onSuccess, onError);
}

void AuthHandler::gameCenter(const Callback& onSuccess, const Callback& onError) {
  config_.class_.GAME_CENTER->init(onSuccess, onError);
}

void AuthHandler::check(SignInHandler* handler, const SignInCallback& onSuccess,
                        const Callback& onError) {
  if (!handler) return;
  // Shared by both callbacks: `onError` runs at most once, and a success after a reported failure
  // is still stored but no longer announced.
  const auto failed = std::make_shared<bool>(false);
  const auto succeed = [this, failed, onSuccess](const Json& result) {
    event_ = result;
    if (!*failed) callIfSet(onSuccess, result);
  };
  handler->login(bound(succeed), [failed, onError] {
    if (onError && !std::exchange(*failed, true)) onError();
  });
}

void AuthHandler::continueLogin(const Json& replace, const Reply& onReply) {
  if (!event_) return;
  event_.set("replace", replace);
  auth(onReply);
}

void AuthHandler::continueSignup(const std::string& userName, const Reply& onReply) {
  if (!event_) return;
  // The simulator counts with iOS here and sends "2".
  const bool isAndroid = !config_.isIOS() && !config_.isSimulator();
  event_.set("username", userName).set("p", isAndroid ? "1" : "2");
  auth(onReply);
}

void AuthHandler::auth(const Reply& onReply) {
  networker().request(kAuthRoute, event_, bound([this, onReply](const Json& reply) {
                        // The caller sees the reply before the stored result is dropped.
                        callIfSet(onReply, reply);
                        event_ = {};
                      }));
}

}  // namespace quibbel
