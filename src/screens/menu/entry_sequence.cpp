// What the main-menu panel does each time the player arrives at it.
#include "core/audio_manager.h"
#include "core/firebase.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "screens/hub/game_list.h"
#include "screens/menu/entry.h"
#include "screens/popups/account_boxes.h"
#include "screens/popups/extra_hearts_card.h"
#include "screens/popups/popupui_class.h"
#include "screens/rewards/ad_manager.h"
#include "screens/social/party/party_class.h"
#include "screens/social/voice/webrtc.h"
#include "ui/spinner_class.h"

namespace quibbel {
namespace {

constexpr double kMusicVolume = 0.8;
constexpr double kGuestTokenDelay = 2000;
constexpr double kReturnDelay = 150;

// A code missing from the table comes back unchanged, so the report still carries it: "fr" becomes
// "friendRequest", while "xy" would stay "xy".
std::string notificationName(const std::string& msgType) {
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"", "none"},           {"m", "msg"},        {"fr", "friendRequest"},
      {"pi", "partyinvite"},  {"af", "acptedReq"}, {"tg", "turnbasedDrawing"},
      {"fio", "friendOnline"}};
  for (const auto& [code, name] : kNames) {
    if (code == msgType) return std::string(name);
  }
  return msgType;
}

}  // namespace

void entry::create(const mainMenuParams& params) {
  database().updateNotificationToken();
  reportArrival(params.fromLoading);
  // Music and services start only on the arrival that follows loading; a return from elsewhere in
  // the app fades the running music out instead.
  params.fromLoading ? startServices() : audio().stopMusicWithFadeOut();
  if (globals().lang == "en" && !globals().myToken.empty()) {
    // The token is sent even if the panel has gone by then.
    database().after(kGuestTokenDelay, [&config = config_] {
      config.class_.DATABASE_HANDLER->updateGuestToken(config.globals.myToken);
    });
  }
  draw();
  if (profile().getUserUpdatingOrNot()) profile().setUserUpdatingOrNot(false);
  if (!isFirstLaunch(params) && !profile().getIsPremium()) showBannerAd();
  checkAccountState();
  if (globals().lang != "en") {
    // The other flows take nobody back into a game.
    uncover(params);
  } else if (params.gotoLobby) {
    // The lambda takes a copy of `params`, because the caller's object may be gone when the delay
    // is over and the covering picture travels in it.
    after(kReturnDelay, [this, params] { handOverToHub(params); });
  } else {
    handOverToHub(params);
  }
}

void entry::showBannerAd() {
  if (profile().getRemoveAdd() || !profile().getShowBanner()) return;
  config_.class_.AD_MANAGER->bannerAdHandler();
}

void entry::reportArrival(bool fromLoading) {
  // The stored push type is read before it is cleared, so one opened notification is reported with
  // one arrival only.
  const std::string opener = fromLoading ? profile().getClickedPushNotification() : "";
  if (fromLoading) profile().setClickedPushNotification("");
  Json event = Json::object({{"fromPushNot", notificationName(opener)}});
  const int day = profile().getNoOfGameDays();
  // The test group goes out once per game day. With day 3 and a stored 2 it is added and 3 is
  // stored, so the next arrival on day 3 leaves it out. While the group is empty the day is not
  // stored, and a later arrival that day can still report it.
  if (day != profile().getOnePerDayId() && !profile().getAorB().empty()) {
    event.set("userTypePerDay", profile().getAorB());
    profile().setOnePerDayId(day);
  }
  analytics().buttonPress("action_mainMenu", event);
}

void entry::startServices() {
  audio().playMusic(AudioManager::GAME_MUSIC, {.volume = kMusicVolume});
  if (config_.class_.AD_MANAGER) config_.class_.AD_MANAGER->customInit();
  if (config_.class_.WEBRTC) config_.class_.WEBRTC->init();
}

bool entry::isFirstLaunch(const mainMenuParams& params) const {
  return profile().getGamesCount() < 1 && profile().getTurnBasedDrawingCount() < 1 &&
         params.fromLoading && !params.toGameList && globals().lang != "zh";
}

void entry::checkAccountState() {
  // The extra hearts wait for an arrival at which the account box call answers false, so the two
  // are not put up together.
  if (!showAccountBox(*popupuiClass::replace(config_))) showExtraHeartsOnce();
}

void entry::showExtraHeartsOnce() {
  if (profile().getNewGuestUser() || profile().getnewUserOrNot() || profile().getExtraHearts())
    return;
  // Stored before the card opens, so that later arrivals return early above.
  profile().setExtraHearts(true);
  extraHeartsPopUp(*popupuiClass::currentOrNew(config_));
}

void entry::handOverToHub(const mainMenuParams& params) {
  // The party path drops the cover before the hub is built. The lobby path keeps it, because
  // `returnToLobby` passes it on to the game as its background.
  if (params.isHeInParty) uncover(params);
  const auto hub = buildHub(true);
  if (!params.gotoLobby) return hub->hideGameList();
  playBtnFunc();
  if (params.isHeInParty) {
    hub->partyBtnClicked(false, bound(&entry::rejoinParty));
  } else {
    returnToLobby(*hub, params);
  }
}

void entry::uncover(const mainMenuParams& params) {
  // Without a cover the spinners are left alone too.
  if (!params.removeBackGround) return;
  params.removeBackGround.remove();
  spinnerClass::removeAllInstance(config_);
}

void entry::rejoinParty() {
  const auto party = partyClass::getInstance(config_);
  const Json rid = profile().getPreviousPartyRoomId();
  if (party && rid) party->returnToParty({.rid = rid, .partyJoin = true});
}

void entry::returnToLobby(gameList& hub, const mainMenuParams& params) {
  params.removeBackGround.setVisible(false);
  // The cover is hidden while the hints popup has its turn and comes back just before the game
  // starts. `params` is copied into the callback, which runs after this method's reference may
  // have ended.
  hub.get5FreeHintsPopup("Return_to_lobby", hub.bound([&hub, params] {
    params.removeBackGround.setVisible(true);
    hub.startGame({.turboMode = params.turboMode, .woodenBackGround = params.removeBackGround});
  }));
}

}  // namespace quibbel
