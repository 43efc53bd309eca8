/*
 * Runs a seasonal event's screen: it opens the strip with the stored progress, asks the server to
 * count a game, stores the reply and then plays the step on the strip. A reward that the player
 * applies comes back from the strip through applyFunction, which sends the request that fits its
 * kind. Christmas and Halloween share all of this and differ in profile fields, reply keys and
 * requests. The callbacks given to build are kept, because applying some rewards ends in them.
 */
#include "screens/rewards/seasonal_tracks.h"

#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "screens/rewards/failure_messages.h"
#include "ui/guarded_wait.h"

namespace quibbel {
namespace {

using namespace event_kind;

constexpr double kStepDelay = 500;

std::optional<EventProgress> progressIn(const Json& reply, Season season) {
  const bool christmas = season == Season::christmas;
  const Json& level = reply[christmas ? "christLevel" : "hallowLevel"];
  const Json& games = reply[christmas ? "christNoOfGames" : "hallowNoOfGames"];
  // Both numbers must be there; a reply with only one of them does not count as progress.
  if (!level.number() || !games.number()) return std::nullopt;
  return EventProgress{level.asInt(), games.asInt()};
}

/// Follows the server's count of hints, swaps or time extensions until the next fetch brings it.
void creditFreeUses(ProfileManager& profile, const std::string& reward) {
  // "Hintx3" gives 3, so a stored hint count of 4 becomes 7. Other rewards, coins among them,
  // match none of the names below and change nothing here.
  const double amount = Json(reward.substr(reward.rfind('x') + 1)).asDouble();
  const auto plus = [&](const char* key) { return profile.getRewards()[key].asDouble() + amount; };
  if (reward.starts_with("Hint")) profile.setHintCount(plus("hintCount"));
  if (reward.starts_with("Swap")) profile.setSwapWordCount(plus("swapWordCount"));
  if (reward.starts_with("Time")) profile.setExtendTimeCount(plus("extendTimeCount"));
}

void storeCount(ProfileManager& profile, Season season, const Json& reply) {
  const auto progress = progressIn(reply, season);
  // Without valid progress the reward is not credited either, so the stored profile stays as it
  // was.
  if (!progress) return;
  season == Season::christmas ? profile.setChristmasDetails(*progress)
                              : profile.setHalloweenDetails(*progress);
  creditFreeUses(profile, reply["reward"].asString());
}

}  // namespace

SeasonalTrack::SeasonalTrack(Config& config, const trackParams& params, Season season)
    : Screen(config), season_(season), leaderBoardArea_(params.leaderBoardArea) {
  if (params.group) params.group.insert(group_);
}

void SeasonalTrack::onClose() {
  Screen::onClose();
  // The area came from the caller, but it goes away with this screen.
  leaderBoardArea_.remove();
}

bool SeasonalTrack::isEventOn() const {
  return isChristmas() ? profile().getChristmasEvent() : profile().getHalloweenEvent();
}

EventProgress SeasonalTrack::storedProgress() const {
  return isChristmas() ? profile().getChristmasDetails() : profile().getHalloweenDetails();
}

// Can be called again to start over: an empty callback leaves the earlier one in place. Each call
// also counts a game while the event is on and its levels are not all done, so it must not be used
// merely to redraw.
void SeasonalTrack::build(Callback gotoLobyCB, Callback gotoLoding) {
  if (gotoLobyCB) gotoLobyCB_ = std::move(gotoLobyCB);
  if (gotoLoding) gotoLoding_ = std::move(gotoLoding);
  if (strip_) strip_->close();
  // Keeps a prize from the previous strip from appearing on the new one.
  prize_.reset();
  strip_ = config_.ui.open<rewards::TrackStrip>(
      rewards::TrackStripParams{.parent = group_,
                                .area = leaderBoardArea_.bounds(),
                                .season = season_,
                                .progress = storedProgress(),
                                .onApply = bound(&SeasonalTrack::applyFunction)});
  // The strip has to be open by now, as the reply is shown through it. It was built with the
  // progress from before this game, which leaves it a step to play.
  if (isEventOn() && storedProgress().level <= kEventLevels) countGame();
}

void SeasonalTrack::countGame() {
  // Storing needs only the profile and the season, so the count is kept even if the strip has
  // closed. Showing is bound to the strip that was open when the request was sent.
  const auto onReply =
      [&profile = profile(), season = season_,
       show = strip_->bound([this](const Json& reply) { onCounted(reply); })](const Json& reply) {
        storeCount(profile, season, reply);
        show(reply);
      };
  isChristmas() ? database().updateChristmasDetails(storedProgress(), onReply)
                : database().updateHalloweenDetails(storedProgress(), onReply);
}

void SeasonalTrack::onCounted(const Json& reply) {
  const bool counted = progressIn(reply, season_).has_value();
  if (counted && reply["reward"]) {
    prize_ = {.reward = reply["reward"].asString(),
              .id = isChristmas() ? reply["title"].asString() : "",
              .val = reply["val"].asString()};
  }
  // The strip scrolls to its place even when the reply holds no progress, but then no step is
  // played.
  strip_->scrollToStep(strip_->bound([this, counted] {
    if (counted) strip_->after(kStepDelay, [this] { showProgressAnim(); });
  }));
}

void SeasonalTrack::showProgressAnim() {
  if (strip_ && strip_->isOpen()) strip_->showStep(prize_);
}

// For an avatar, frame or theme, event.id holds the kind and event.val the id to send. When a
// check here fails, or the kind has no request, neither done nor failed runs.
void SeasonalTrack::applyFunction(const rewards::ApplyEvent& event, const Callback& done,
                                  const Callback& failed) {
  // The level after the last, 26, is let through, so that the final reward can still be applied
  // when all is done.
  if (event.reward.empty() || !isEventOn() || storedProgress().level > kEventLevels + 1) return;
  // The data client shows a notice of its own for the two that end in the creator's callback.
  const auto thenCall = [this, &failed](const Callback& next) {
    return waitFor(*this, {.onReply = [next](const Json&) { callIfSet(next); },
                           .onFailure = failed,
                           .showsIndicator = false});
  };
  const auto onWorn = [this, done, failed, isFrame = event.id == kFrame](const Json& reply) {
    // Any reply that arrives here settles an avatar, but a frame also needs "suc" in it. Without
    // that the strip is told of the failure and the player sees a message.
    if (!isFrame || reply["suc"]) return callIfSet(done);
    callIfSet(failed);
    showRefusalMessage(config_);
  };
  const WaitParams wearing{.onReply = bound(onWorn), .onFailure = failed};

  // Free VIP is the one kind that is requested without a value.
  if (event.val.empty() && event.id != kFreeVip) return;
  if (event.id == kAvatar) {
    database().changeCurrentavatar(event.val, waitFor(*this, wearing));
  } else if (event.id == kFrame) {
    database().changeFrame(event.val, waitFor(*this, wearing));
  } else if (event.id == kFreeVip) {
    database().getFreeVip(thenCall(gotoLoding_));
  } else if (event.id == kTheme && !isChristmas()) {
    // On success it is the creator's callback that runs, not done; done only decides whether there
    // is one to run. At Christmas a theme is ignored.
    database().changeSkin(event.val, thenCall(done ? gotoLobyCB_ : Callback()));
  }
}

// Opens the screen only; the strip appears and the game is counted in createChristmas.
std::shared_ptr<christmasClass> christmasClass::new_(Config& config, const trackParams& params) {
  return config.ui.open<christmasClass>(params);
}

std::shared_ptr<christmasClass> christmasClass::getInstance(Config& config) {
  return config.ui.instance<christmasClass>();
}

christmasClass::christmasClass(Config& config, const trackParams& params)
    : SeasonalTrack(config, params, Season::christmas) {}

void christmasClass::createChristmas(Callback gotoLobyCB, Callback gotoLoding) {
  build(std::move(gotoLobyCB), std::move(gotoLoding));
}

std::shared_ptr<halloweenClass> halloweenClass::new_(Config& config, const trackParams& params) {
  return config.ui.open<halloweenClass>(params);
}

std::shared_ptr<halloweenClass> halloweenClass::getInstance(Config& config) {
  return config.ui.instance<halloweenClass>();
}

halloweenClass::halloweenClass(Config& config, const trackParams& params)
    : SeasonalTrack(config, params, Season::halloween) {}

void halloweenClass::createHalloween(Callback gotoLobyCB, Callback gotoLoding) {
  // Here "hw1" is compared with the skin in use, though the ladder gives the same text to the
  // first Halloween avatar. The flag is set before build opens the strip.
  if (profile().getCurrentSkin() == "hw1") profile().setHalloAppliedOnce(true);
  build(std::move(gotoLobyCB), std::move(gotoLoding));
}

}  // namespace quibbel
