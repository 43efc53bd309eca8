/*
 * Sells hints for the word of a turn and keeps the hint button in step with what the player can
 * still get. A press picks a payment and sends a request; the payment waits in pending_ until the
 * reply or a failure settles it. A granting reply then goes through grant, which hands a letter to
 * onLetter or, for words not in Latin letters, opens the clue card. State changes that affect the
 * button end in refresh, which chooses its look from the flags.
 */
#include "screens/game/hints.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "data/replies.h"
#include "data/unlock_manager.h"
#include "engine/base/strings.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/hint_card.h"
#include "screens/game/payments.h"
#include "screens/game/spelling.h"
#include "screens/popups/popupui_class.h"
#include "ui/effects/bursts.h"
#include "ui/guarded_wait.h"

namespace quibbel::game {
namespace {

int rewardHints(const ProfileManager& profile) { return profile.getRewards()["hintCount"].asInt(); }

}  // namespace

// The base class reads params before it is moved into params_, so button_ has to take its place
// from params_. Words not in Latin letters allow one hint, because the clue is given whole.
Hints::Hints(Config& config, const RoundSetup& setup, HintsParams params)
    : Screen(config, params.place.parent),
      setup_(setup),
      params_(std::move(params)),
      button_(config, group_, params_.place,
              {.atlas = setup.atlas,
               .art = "hint",
               .caption = "Hint",
               .price = Catalogue::getPriceToHint()}),
      limit_(setup.nonLatin ? 1 : hintLimit(setup.role.gw)) {
  refresh();
  checkForFreeHintsAd();
}

// The first matching case wins, so the order matters. Time running out beats everything but a
// hidden button, and a clue already read stays readable for nothing even if the hints are sold out
// or an ad could be offered. A real-time drawer falls through to the greyed button.
void Hints::refresh() {
  if (setup_.turnBased && (setup_.isDrawer || setup_.isWatching())) {
    button_.hide();
  } else if (timeIsUp_) {
    button_.showGreyed(false);
  } else if (hintAlreadyShowed_) {
    button_.showPlain("hintused", bound([this] {
                        playSound(AudioManager::INGAME_HINT);
                        buttonPress("gameScene_Hint");
                        showClue();
                      }));
  } else if (offersAd_) {
    button_.showPlain("adhint", params_.onAdWanted);
  } else if (soldOut_ || setup_.isDrawer) {
    button_.showGreyed();
  } else {
    button_.showForSale(available(Payment::rewardHint) + available(Payment::temporaryHint),
                        bound(&Hints::press));
  }
}

// Takes the maximum, so hearing of the same letters again does not count them twice. With a limit
// of 2, a call with 1 changes no button, while a call with 2 marks the hints as sold out.
void Hints::countAtLeast(int taken) {
  count_ = std::max(count_, taken);
  // The ad button may stand there once more after the limit, and must go with its hint.
  if (count_ < limit_ || (soldOut_ && !offersAd_)) return;
  soldOut_ = true;
  offersAd_ = false;
  refresh();
}

void Hints::stopSelling() {
  timeIsUp_ = true;
  refresh();
}

void Hints::checkForFreeHintsAd() {
  const bool canPay =
      rewardHints(profile()) > 0 || profile().getPowerUps() >= Catalogue::getPriceToHint();
  // The comparison lets one more ad hint through at the limit: with a limit of 2 an ad can be
  // offered after two hints, but not after three.
  if (!setup_.turnBased || setup_.isDrawer || setup_.isWatching() || canPay || count_ > limit_)
    return;
  createWatchAdsToGetHints();
}

void Hints::createWatchAdsToGetHints() {
  buttonPress("turnbased_hint_show");
  offersAd_ = true;
  refresh();
}

// Subtracts the payments still in pending_, so quick presses cannot spend the same free hint
// twice: with 2 owned and 1 pending, 1 is left. Temporary hints count as 0 in a turn-based turn.
int Hints::available(Payment payment) const {
  const int temporary = setup_.turnBased ? 0 : profile().getTempHints();
  const int owned = payment == Payment::temporaryHint ? temporary : rewardHints(profile());
  return owned - static_cast<int>(std::ranges::count(pending_, payment));
}

void Hints::press() {
  playSound(AudioManager::INGAME_HINT);
  buttonPress("gameScene_Hint");
  config_.ui.open<buttonEffectAnim>(effectParams{.at = button_.bounds().centre(), .hint = true});

  // Requests on their way count as taken: with a limit of 2, one hint taken and one pending, 1 + 1
  // < 2 fails.
  const bool allowed = count_ + std::ssize(pending_) < limit_;
  if (available(Payment::temporaryHint) > 0) {
    buy(Payment::temporaryHint);
  } else if (allowed && available(Payment::rewardHint) > 0) {
    buy(Payment::rewardHint);
  } else if (allowed && profile().getPowerUps() >= Catalogue::getPriceToHint()) {
    buy(Payment::powerUps);
  } else {
    refuse(kCannotAfford);
  }
}

Json Hints::nextRequest() const {
  return Json::object({{"langs", true},
                       {"wordLang", setup_.word},
                       {"uid", profile().getUserID()},
                       {"hintCount", count_ + pending_.size()},
                       {"turnBased", setup_.turnBased}});
}

void Hints::buy(Payment payment) {
  // Must be built before the payment joins pending_, since the request counts the pending ones:
  // with 1 taken and 1 waiting it sends 2, which does not include itself.
  Json request = nextRequest();
  if (payment == Payment::temporaryHint) {
    request.set("useTempHints", true);
  } else {
    request.set("useHint", payment == Payment::rewardHint);
  }
  pending_.push_back(payment);
  networker().request(
      routes::hint, std::move(request),
      waitFor(*this, {.onReply = bound([this, payment](const Json& reply) {
                        // Leaves pending_ before the hint is granted; otherwise the same hint
                        // would count both as pending and as taken.
                        settle(payment);
                        onReply(reply);
                      }),
                      .onFailure = bound([this, payment] { settle(payment); }),
                      .store = std::bind_front(&Hints::charge, std::ref(config_), payment),
                      .showsIndicator = false}));
}

// Static and bound to the config alone, so that storing a payment needs no Hints object. A
// temporary hint is taken off the local count and nothing else is stored. For the other payments
// the reply's totals are stored last and so override the local deduction.
void Hints::charge(Config& config, Payment payment, const Json& reply) {
  if (isNotEnoughReply(reply)) return;
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  if (payment == Payment::temporaryHint) {
    return profile.setTempHints(std::max(0, profile.getTempHints() - 1));
  }
  if (payment == Payment::rewardHint) profile.setHintCount(std::max(0, rewardHints(profile) - 1));
  storeTotals(config, reply);
}

void Hints::settle(Payment payment) {
  // Removes one matching entry, not all of them, as several requests may share a payment. The
  // entry has to be there, so a request may be settled just once.
  pending_.erase(std::ranges::find(pending_, payment));
  refresh();
}

void Hints::onReply(const Json& reply) {
  if (isNotEnoughReply(reply)) return refuse(kOutOfPowerUps);
  if (!setup_.turnBased) {
    networker().request(
        routes::patternGuessCheck,
        Json::object(
            {{"t", "used a hint"}, {"hintOrExtend", true}, {"hint", true}, {"turnBased", false}}));
  }
  grant(reply);
  checkForFreeHintsAd();
}

void Hints::grant(const Json& reply) {
  // The clue skips countAtLeast: closing its card sets hintAlreadyShowed_, and the button then
  // reopens the clue instead of selling.
  if (setup_.nonLatin) {
    ++count_;
    return showClue();
  }
  // The reply counts positions from 1 and onLetter from 0, so an "i" of 3 becomes position 2.
  params_.onLetter(reply["i"].asInt() - 1, capitals(reply["ch"].asString()));
  countAtLeast(count_ + 1);
}

void Hints::refuse(const char* message) {
  showNotEnough(config_, message, bound(&Hints::checkForFreeHintsAd));
}

void Hints::showClue() {
  config_.dismissKeyboard();
  showHintPopup(*popupuiClass::replace(config_),
                {.text = config_.class_.TRANSLATIONS->getHintMessage(lowerCase(setup_.role.gw)),
                 .callBack = bound([this] {
                   hintAlreadyShowed_ = true;
                   refresh();
                   params_.onClueRead();
                 })});
}

}  // namespace quibbel::game
