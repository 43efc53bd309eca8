#include "screens/social/voice/agora_audio.h"

namespace quibbel {
namespace {

constexpr double kReadyCheckInterval = 1500;
constexpr int kReadyChecks = 10;

}  // namespace

void agoraAudio::initLib(bool fromParty, const Callback& callback) {
  if (!plugin_ || ready_) return callIfSet(callback);
  if (!checkPermission()) return explainPermission(fromParty, callback);
  start();
  callIfSet(callback);
}

void agoraAudio::onExplained(const Callback& callback) {
  start();
  callIfSet(callback);
  awaitPermission(bound(&agoraAudio::start));
}

void agoraAudio::start() {
  plugin_->init();
  awaitPermission(bound([this] { ready_ = true; }), kReadyCheckInterval, kReadyChecks);
}

void agoraAudio::joinChannel(const std::string& token, const std::string& channel,
                             const std::string& user) {
  if (ready_) plugin_->joinChannel(token, channel, user);
}

void agoraAudio::leaveChannel() {
  if (ready_) plugin_->leaveChannel();
}

void agoraAudio::muteUser(const std::string& user, bool on, bool all) {
  if (ready_) all ? plugin_->muteAllUsers(on) : plugin_->muteUser(user, on);
}

void agoraAudio::muteMicroPhone(bool on) {
  if (ready_) plugin_->muteMicrophone(on);
}

}  // namespace quibbel
