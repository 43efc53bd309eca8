/*
 * Wraps two plug-ins. GoogleManager turns a request for an authorisation code into a chain of
 * login, delay and fetch, and repeats the chain when the service demands a reconnect; its
 * CodeRequest travels through the steps, so requests share only ready_ and the retry count.
 * GoogleManageriOS needs init before its other methods, since these return without a word until
 * loaded_ is set.
 */
#include "screens/menu/sign_in/google_managers.h"

#include "core/logger.h"
#include "core/settings.h"

namespace quibbel {
namespace {

constexpr double kAuthCodeDelay = 2000;
constexpr double kReconnectDelay = 3000;
constexpr int kMostRetries = 3;
constexpr auto kReconnectRequired = "STATUS_CLIENT_RECONNECT_REQUIRED";

bool googleIsLeftOut(const Config& config) { return config.isIOS() && config.globals.lang == "zh"; }

}  // namespace

GoogleManager::GoogleManager(Config& config, std::shared_ptr<GameServicePlugin> plugin)
    : Component(config), plugin_(std::move(plugin)) {
  // On iOS with Chinese as the language the plug-in is not started here, but a later login still
  // starts it.
  if (!googleIsLeftOut(config)) init();
}

void GoogleManager::init() {
  if (!plugin_) return;
  // Once set, ready_ stays set, even if a later init fails.
  plugin_->init(bound([this](const ServiceResult& result) { ready_ |= !result.isError; }));
}

void GoogleManager::login(bool userInitiated, const ServiceCallback& onResult) {
  // ready_ can only become true through a plug-in's answer, so a missing plug-in ends in init,
  // which returns.
  ready_ ? plugin_->login(userInitiated, onResult) : init();
}

void GoogleManager::getAuthCode(const std::string& serverId, const ServiceCallback& onSuccess,
                                const ServiceCallback& onError) {
  if (!plugin_) return;
  const CodeRequest request{serverId, onSuccess, onError};
  // A successful login calls getAuthCode again, which then goes on to the fetch if the plug-in
  // reports a connection.
  if (!plugin_->isConnected()) return loginAndRetry(request);
  const auto onResult = [this, request](const ServiceResult& result) {
    onAuthCode(request, result);
  };
  after(kAuthCodeDelay, [=, this] { plugin_->getServerAuthCode(serverId, bound(onResult)); });
}

void GoogleManager::loginAndRetry(const CodeRequest& request) {
  login(true, bound([this, request](const ServiceResult& result) {
          if (result.isError) return callIfSet(request.onError, result);
          getAuthCode(request.serverId, request.onSuccess, request.onError);
        }));
}

void GoogleManager::onAuthCode(const CodeRequest& request, const ServiceResult& result) {
  if (!result.isError || !request.onError) return callIfSet(request.onSuccess, result);
  // Only a demand to reconnect is worth another try. The count is shared by all requests and never
  // reset: three such refusals are retried, and the fourth goes to onError, as does any from then
  // on.
  if (result.errorMessage != kReconnectRequired || retries_ == kMostRetries) {
    return request.onError(result);
  }
  ++retries_;
  // Logging out first makes the delayed loginAndRetry set up a new session instead of reusing the
  // one just refused.
  plugin_->logout();
  after(kReconnectDelay, [this, request] { loginAndRetry(request); });
}

void GoogleManager::showLeaderBoard() {
  if (plugin_) plugin_->showLeaderboard(config_.settings.playGamesLeaderboard);
}

void GoogleManager::setTrophies(int trophy) {
  if (plugin_) plugin_->submitScore(config_.settings.playGamesLeaderboard, trophy, {});
}

void GoogleManageriOS::init(const ServiceCallback& onSuccess, const Callback& onError) {
  if (plugin_ && !googleIsLeftOut(config_)) {
    plugin_->init();
    // loaded_ is set only with a plug-in present, so the methods that check it can use plugin_
    // directly.
    loaded_ = true;
  }
  // When the plug-in was left out, signIn returns at once and neither callback runs.
  signIn(onSuccess, onError);
}

void GoogleManageriOS::signIn(const ServiceCallback& onSuccess, const Callback& onError) {
  if (!loaded_) return;
  const Settings& settings = config_.settings;
  plugin_->signIn(config_.isAmazon() ? settings.googleServerClientId : settings.googleIosClientId,
                  settings.googleScope, bound([onSuccess, onError](const ServiceResult& result) {
                    result.isError ? callIfSet(onError) : callIfSet(onSuccess, result);
                  }));
}

void GoogleManageriOS::silentSignIn() {
  if (!loaded_ || !config_.isIOS()) return;
  plugin_->silentSignIn(config_.settings.googleIosClientId, logOutcome("silent sign-in"));
}

void GoogleManageriOS::signOut() {
  if (loaded_ && config_.isIOS()) plugin_->signOut(logOutcome("sign-out"));
}

// Only the outcome: the result itself may hold an authorisation code.
ServiceCallback GoogleManageriOS::logOutcome(const std::string& operation) {
  return bound([this, operation](const ServiceResult& result) {
    config_.libs.LOGGER->echo("Google " + operation + (result.isError ? " failed" : " succeeded"));
  });
}

}  // namespace quibbel
