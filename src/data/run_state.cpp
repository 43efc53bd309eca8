/*
 * Holds the setters and getters that check their input: a remote value of the wrong kind leaves
 * the earlier state in place.
 */
#include "data/run_state.h"

namespace quibbel {
namespace {

constexpr int kFallbackPhrase = 3;

}  // namespace

bool RunState::returnToLobbyScreenSwitch(const Json& on) {
  if (on.isBool()) returnToLobby_ = on.isTrue();
  return returnToLobby_;
}

void RunState::setWebRTCon(const Json& on) {
  if (on == Json(false)) webRTCon_ = false;
}

bool RunState::showDailyRewardOncePerSession(std::optional<bool> show) {
  showDailyReward_ = show.value_or(showDailyReward_);
  return showDailyReward_;
}

void RunState::setTurnBasedFlowCount(std::optional<int> count) {
  turnBasedFlowCount_ = count.value_or(turnBasedFlowCount_ + 1);
}

void RunState::setGlobalMsgs(const Json& phrases) {
  if (phrases.isArray()) phrases_ = phrases.asStrings();
}

// With the nine built-in phrases, 0 and 10 both answer "Hey all!". A list of fewer than three has
// no third phrase, so a number outside it answers an empty text.
std::string RunState::getGlobalChatPreDefMsgs(int number) const {
  const int count = static_cast<int>(phrases_.size());
  if (number < 1 || number > count) number = kFallbackPhrase;
  return number <= count ? phrases_[number - 1] : "";
}

void RunState::setEventsInfo(const Json& info) {
  if (Json decoded = info.unwrapped(); decoded.isObject()) eventsInfo_ = std::move(decoded);
}

std::vector<std::string> RunState::getUnlockedFrames() const {
  return eventsInfo_["frames"].unwrapped().asStrings();
}

void RunState::setUnlockedFrames(const Json& frames) {
  // The frames live inside `eventsInfo_`, so a later `setEventsInfo` with an object replaces them
  // too.
  if (Json list = frames.unwrapped(); list.isArray()) eventsInfo_.set("frames", std::move(list));
}

}  // namespace quibbel
