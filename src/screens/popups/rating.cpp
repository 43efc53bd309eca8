/*
 * Draws the cards that ask whether the player likes the game and lead on to a store rating or a
 * feedback mail. The opening question closes its own pop-up and hands over to a follow-up card in
 * a fresh one, which is tied to the first as its successor. `RatingCard` supplies the common
 * layout and the callbacks that end the conversation; these dismiss the pop-up first and run
 * `callBack` afterwards. The separate request for a rating uses the same callbacks on a smaller
 * card.
 */
#include "screens/popups/rating.h"

#include <fmt/chrono.h>

#include <ctime>

#include "core/firebase.h"
#include "core/settings.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "net/networker.h"
#include "screens/popups/popup_card.h"
#include "screens/popups/popupui_class.h"

namespace quibbel {
namespace {

// From the middle of the screen.
constexpr Point kPictureAt{0, -380};
constexpr Point kMessageAt{0, 30};
constexpr Point kApologyAt{0, -105};
constexpr Point kRequestAt{0, 110};
// The rows of buttons are measured downwards from the middle of the screen, and `kBeside` moves a
// button to the left or right of it.
constexpr double kFirstRow = 340;
constexpr double kSecondRow = 520;
constexpr double kBeside = 240;

constexpr double kMailOpeningTime = 1500;

// Makes the body of the feedback mail, one `label : value` line for each entry. Without a user ID
// the line reads `Player ID : id`, and a simulator gets a fixed text in place of the store's name.
std::string deviceReport(Config& config) {
  const DeviceInfo device = config.engine.device().info();
  const std::string uid = config.class_.PROFILE_MANAGER->getUserID();
  const auto now = static_cast<std::time_t>(config.engine.runtime().epochSeconds());
  const std::pair<const char*, std::string> lines[] = {
      {"Platform Name", config.getPlatform()},
      {"Platform Version", device.systemVersion},
      {"UTC Time", fmt::format("{:%c}", fmt::gmtime(now))},
      {"Player ID", uid.empty() ? "id" : uid},
      {"Architecture", device.architecture},
      {"App Store",
       config.isSimulator() ? "targetAppStore" : config.class_.DATABASE_HANDLER->appStore()},
      {"maxTextureSize", std::to_string(device.maxTextureSize)},
      {"Name", "Quibbel"},
      {"Version", QUIBBEL_VERSION},
      {"Device model", device.model},
      {"Model Name", device.name},
      {"Language", "EN"},
      {"Build", device.engineBuild}};
  std::string report;
  for (const auto& [label, value] : lines) report += fmt::format("{} : {}\n", label, value);
  return report;
}

// Keeps its own copy of the parameters, because the buttons need `callBack` long after the
// constructor's caller has moved on.
class RatingCard : public PopupCard {
 public:
  RatingCard(Config& config, popupuiClass& popup, ratingParams params)
      : PopupCard(config, popup), params_(std::move(params)) {}

 protected:
  /// Hides the screen behind a backdrop with a picture in its upper half.
  void addPage(std::string_view picture) {
    addBackdrop();
    atlas_.newImageRect(group_, picture, {.at = screenCentre() + kPictureAt});
  }

  void addMessage(const std::string& text, Point offset, double fontSize, double widthShare) {
    createText(config_, group_, text, screenCentre() + offset, fontSize,
               screenWidth() * widthShare);
  }

  // Derives the frames from `art`: "rate" gives "rateup" and "ratedown", whereas "later" gives
  // "laterup" and "laterupdown". Art that is added here needs the plain pair of names.
  void addChoice(const std::string& art, const std::string& label, double fontSize, Point offset,
                 Callback onRelease, double labelWidth = 0) {
    newButton(config_, {.parent = group_,
                        .sheet = atlas_,
                        .defaultFrame = art + "up",
                        .overFrame = art + (art == "later" ? "updown" : "down"),
                        .at = screenCentre() + offset,
                        .txt = label,
                        .txtFontSize = fontSize,
                        .txtWidth = labelWidth,
                        .onPress = clickSound(),
                        .onRelease = std::move(onRelease)});
  }

  // The actions of the buttons that end the conversation, each with its event for the analytics.

  Callback later(const char* event) {
    // Only the pointer is captured, so `event` has to be a literal or something else that outlives
    // the card. Unlike `endForGood`, this leaves the profile's `setShowRateUs` mark alone.
    return bound([this, event] {
      buttonPress(event);
      dismiss();
      callIfSet(params_.callBack);
    });
  }

  Callback never(const char* event) {
    return bound([this, event] { endForGood(event); });
  }

  Callback rate(const char* event) {
    return bound([this, event] { endForGood(event, true); });
  }

  // The common end of `never` and `rate`, so refusing marks the profile just as rating does. The
  // mark is set before the store page opens, and thus doesn't depend on the player coming back
  // from there.
  void endForGood(const char* event, bool opensStore = false) {
    profile().setShowRateUs(true);
    if (opensStore) config_.engine.device().openUrl(config_.settings.storePage);
    dismiss();
    callIfSet(params_.callBack);
    buttonPress(event);
  }

  ratingParams params_;
};

class EnjoyingCard : public RatingCard {
 public:
  EnjoyingCard(Config& config, popupuiClass& popup, const ratingParams& params)
      : RatingCard(config, popup, params) {
    addPage("areyouenjoing_text");
    addMessage("Are you enjoying Quibbel?", kMessageAt, 80, 0.95);
    // Makes the handler for either answer, with `next` as the function that opens the follow-up
    // card. `callBack` isn't run here but handed on inside `params_`, since the conversation goes
    // on. `next` comes after `dismiss`, so that the fresh pop-up it makes isn't the one that gets
    // destroyed.
    const auto leadTo = [this, &popup](const char* event, auto next) {
      return bound([this, &popup, event, next] {
        buttonPress(event);
        dismiss();
        next(popup, params_);
      });
    };
    addChoice("yesrating", "YES", 70, {kBeside, kFirstRow},
              leadTo("enjoying_yesBtn", &yesEnjoyingRateUs));
    addChoice("norating", "NO", 70, {-kBeside, kFirstRow},
              leadTo("enjoying_noBtn", &notEnjoyingSendFeedback));
  }
};

class FiveStarsCard : public RatingCard {
 public:
  FiveStarsCard(Config& config, popupuiClass& popup, const ratingParams& params)
      : RatingCard(config, popup, params) {
    addPage("excellent_img");
    addMessage("Please Support us by rating 5 star", kMessageAt, 90, 0.9);
    addChoice("rate", "Rate!", 70, {0, kFirstRow}, rate("yesEnjoying_rateBtn_pressed"));
    // On iOS this button moves to the left to make room for a third one; elsewhere it has the
    // middle of the row to itself.
    addChoice("later", "Later", 60, {config.isIOS() ? -kBeside : 0, kSecondRow},
              later("yesEnjoying_rate_laterBtn"));
    if (!config.isIOS()) return;
    addChoice("neveraskagain", "Never ask again", 50, {kBeside, kSecondRow},
              never("yesEnjoying_neverBtn"));
  }
};

class FeedbackCard : public RatingCard {
 public:
  FeedbackCard(Config& config, popupuiClass& popup, const ratingParams& params)
      : RatingCard(config, popup, params) {
    addPage("sendfeedbackimg");
    addMessage("Ouch! We are Sorry that you aren't enjoying the game.", kApologyAt, 46, 0.9);
    addMessage("Please let us know what we can improve to create a better experience for you!",
               kRequestAt, 60, 0.9);
    addChoice("sendfeedback", "Send Feedback", 55, {0, kFirstRow}, bound(&FeedbackCard::writeMail),
              atlas_.frame("sendfeedbackup").size().width * 0.85);
    addChoice("later", "Later", 60, {0, kSecondRow},
              bound([this, finish = later("notEnjoying_sendFeedback_later")] {
                // Later counts as a final answer on this card, so the mark is set here before the
                // shared callback reports the event, closes the pop-up and runs `callBack`.
                profile().setShowRateUs(true);
                finish();
              }));
  }

 private:
  // Opens a mail to the support with the device report as its body. The `setsupportRecon` marker
  // has to stand before the composer opens, and falls 1500 ms after that. The card itself stays
  // open and `callBack` doesn't run, so the player still leaves through Later.
  void writeMail() {
    profile().setShowRateUs(true);
    analytics().buttonPress("notEnjoying_feedback_pressed", "mail");
    profile().setsupportRecon(true);
    config_.engine.device().composeMail({.to = config_.settings.supportMail,
                                         .subject = "Quibbel Support",
                                         .body = deviceReport(config_)});
    // The marker has to fall even if the card has been closed by then.
    profile().after(kMailOpeningTime, [&profile = profile(), &networker = networker(),
                                       wasConnected = networker().isConnected()] {
      // Lowered before the check, so that `reload` doesn't start under the marker. A connection
      // that was down already when the timer was set is left as it is.
      profile.setsupportRecon(false);
      // Nothing reconnects under the marker, and on the desktop no resume follows it.
      if (wasConnected && !networker.isConnected()) networker.reload();
    });
  }
};

class RateUsCard : public RatingCard {
 public:
  RateUsCard(Config& config, popupuiClass& popup, const ratingParams& params)
      : RatingCard(config, popup, params) {
    buttonPress("rateUs_popup_shown");
    addDimmer();
    addCard("ratingpopup");
    addButton({.art = "rate",
               .label = "Rate!",
               .at = onCard(0.5, 0.68),
               .onRelease = rate("rateUs_rateBtn")});
    addButton({.art = config.isIOS() ? "laterbtn" : "latertxt",
               .at = onCard(config.isIOS() ? 0.32 : 0.5, 0.85),
               .onRelease = later("rateUs_laterBtn")});
    if (!config.isIOS()) return;
    addButton({.art = "neverask", .at = onCard(0.68, 0.85), .onRelease = never("rateUs_neverBtn")});
  }
};

// Replaces whatever pop-up is current and ties the new group to `popup`. A caller that still holds
// the old object can therefore close the follow-up card with `popup.destroy()`, which removes the
// successor even when the old pop-up is no longer open.
std::shared_ptr<popupuiClass> successorOf(popupuiClass& popup) {
  auto fresh = popupuiClass::replace(popup.config());
  popup.setSuccessorGroup(fresh->group());
  return fresh;
}

}  // namespace

void areYouEnjoyingPopup(popupuiClass& popup, const ratingParams& params) {
  popup.add<EnjoyingCard>(params);
}

void yesEnjoyingRateUs(popupuiClass& popup, const ratingParams& params) {
  successorOf(popup)->add<FiveStarsCard>(params);
}

void notEnjoyingSendFeedback(popupuiClass& popup, const ratingParams& params) {
  successorOf(popup)->add<FeedbackCard>(params);
}

void rateUs(popupuiClass& popup, const ratingParams& params) { popup.add<RateUsCard>(params); }

}  // namespace quibbel
