/*
 * Draws two promotional cards into a given pop-up: a picture with a cross, and a page with a
 * countdown to local midnight and a download button. Each closes by destroying the whole pop-up,
 * and the callback or the web page follows after that.
 */
#include "screens/popups/promotions.h"

#include <fmt/chrono.h>

#include "core/settings.h"
#include "data/profile_manager.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "screens/hub/reward_countdown.h"
#include "screens/popups/popup_card.h"
#include "screens/popups/popupui_class.h"

namespace quibbel {
namespace {

constexpr Point kCloseInset{-45, 45};
constexpr Point kDownloadDrop{0, 110};
constexpr double kStoreDelay = 100;
constexpr int kSecondsPerDay = 24 * 60 * 60;

// Subtracts the local time of day from a full day. At 23:59:50 that is 86400 - 1439 * 60 - 50 =
// 10, and at midnight sharp it gives 86400, not zero.
int secondsToMidnight(double epochSeconds) {
  const std::tm now = fmt::localtime(static_cast<std::time_t>(epochSeconds));
  return kSecondsPerDay - (now.tm_hour * 60 + now.tm_min) * 60 - now.tm_sec;
}

class LoginCard : public PopupCard {
 public:
  LoginCard(Config& config, popupuiClass& popup, Callback callBack) : PopupCard(config, popup) {
    playSound(AudioManager::ALL_BUTTON);
    atlas_ = textures().getTexture("login");
    addDimmer();
    addCard("LOGIN");
    newButton(config_, {.parent = group_,
                        .sheet = atlas_,
                        .defaultFrame = "closeup",
                        .overFrame = "closedown",
                        .at = onCard(1, 0) + kCloseInset,
                        .onRelease = bound([this, callBack = std::move(callBack)] {
                          dismiss();
                          callIfSet(callBack);
                        })});
  }
};

class LumbroCard : public PopupCard {
 public:
  LumbroCard(Config& config, popupuiClass& popup) : PopupCard(config, popup) {
    buttonPress("action_lumbro_popUp");
    addBackdrop();
    addCard("zentacorad");
    addButton({.art = "download",
               .at = onCard(0.5, 1) + kDownloadDrop,
               .onRelease = bound(&LumbroCard::download),
               .sound = AudioManager::CLOSE_BTN});
    addCloseButton(bound([this] {
      buttonPress("lumbro_close_btn");
      dismiss();
    }));
    countdown_ = newText(config_, group_, {.at = onCard(0.5, 0.85), .fontSize = 70});
    // Called once by hand, so that the text isn't blank until the timer's first run a second
    // later.
    showTimeLeft();
    every(1000, &LumbroCard::showTimeLeft);
  }

 private:
  void showTimeLeft() {
    countdown_.setText(hub::countdownText(secondsToMidnight(runtime_.epochSeconds())));
  }

  void download() {
    buttonPress("lumbro_download_btn");
    profile().setLumbroDownloader(true);
    dismiss();
    const Settings& settings = config_.settings;
    const std::string page = config_.isIOS() ? settings.iosPromotedPage : settings.promotedPage;
    // The timer belongs to the runtime and captures the device and a copy of the address, but not
    // the card, which has been dismissed by the time the 100 ms are over.
    runtime_.after(kStoreDelay,
                   [&device = config_.engine.device(), page] { device.openUrl(page); });
  }

  Text countdown_;
};

}  // namespace

void loginPopUp(popupuiClass& popup, Callback callBack) {
  popup.add<LoginCard>(std::move(callBack));
}

void lumbroPopUp(popupuiClass& popup, const Callback& onComplete) {
  if (onComplete) return onComplete();
  popup.add<LumbroCard>();
}

}  // namespace quibbel
