/*
 * Draws the main menu and leads from it to the game hub, login, profile, shop and sharing. draw()
 * lays out the title, the bars and the buttons, whose callbacks go to small methods that report
 * the press or play a sound and then open the next screen. The game hub is shared: play and the
 * shop both look for a live one before making another. The sound setting lives in the profile, and
 * the two sound icons are refreshed from there.
 */
#include "screens/menu/entry.h"

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "screens/hub/game_list.h"
#include "screens/menu/account/login_class.h"
#include "screens/menu/profile/profile_class.h"
#include "screens/menu/title.h"
#include "screens/popups/share.h"
#include "screens/social/friends/friends_class.h"

namespace quibbel {
namespace {

// The heights of the two buttons, in fractions of the screen's.
constexpr double kPlayY = 0.655;
constexpr double kLoginY = 0.775;
constexpr double kCornerInset = 100;

}  // namespace

std::shared_ptr<entry> entry::new_(Config& config, const Group& group) {
  return config.ui.open<entry>(group);
}

std::shared_ptr<entry> entry::getInstance(Config& config) { return config.ui.instance<entry>(); }

// Only the atlas is loaded here; the visible parts are made by draw().
entry::entry(Config& config, const Group& group)
    : Screen(config, group), atlas_(textures().getTexture("mainmenu")) {}

void entry::soundOnOff(bool on) {
  // The setting is stored first because showSoundState() reads it back from the profile.
  profile().setAudio(on);
  on ? audio().unMuteAll() : audio().muteAll();
  showSoundState();
}

void entry::playBtnFunc(const PlayParams& params) {
  const bool english = globals().lang == "en";
  auto hub = gameList::getInstance(config_);
  // In English a live hub is reused. In other languages it is rebuilt on each call, and the game
  // list and daily reward below are skipped.
  if (!hub || !english) hub = buildHub();
  if (english) {
    const bool turnBasedPlayer = params.AorB == "B";
    hub->showGameList({.turnBasedPlayer = turnBasedPlayer});
    hub->createDailyReward();
    // Either condition is enough: with AorB "A" and takeToTurnBased set, the turn-based part opens
    // too, but turnBasedPlayer is passed as false.
    if (params.takeToTurnBased || turnBasedPlayer) {
      hub->turnBasedBtnListener(
          {.turnBasedPlayer = turnBasedPlayer, .game_id_toCheck = params.game_id_toCheck});
    }
  }
  // The caller's callback runs in every language, once the hub is in place.
  callIfSet(params.cb);
  audio().stopMusicWithFadeOut();
}

std::shared_ptr<gameList> entry::buildHub(bool notToFront) {
  // The earlier hub is removed before its successor is made, so that the two do not exist side by
  // side.
  if (const auto earlier = gameList::getInstance(config_)) earlier->remove();
  auto hub = gameList::new_(config_, group_);
  hub->create({.group = group_, .notToFront = notToFront, .fromEntry = true});
  return hub;
}

void entry::recentChatFun(const std::string& fuid) {
  // The friends panel is redrawn only if the profile reports a move, and only if the panel exists.
  if (!profile().moveToFrontOfRecentFriends(fuid)) return;
  if (const auto panel = friendsClass::getInstance(config_))
    panel->friends_list({.frommain = true});
}

void entry::draw() {
  addTitle();
  const double barHeight = atlas_.getWidthHeight("bottombar").height;
  // The image is placed by its centre, so half its height is taken off: on a screen 1920 high, a
  // bar of 200 is centred at 1820 and touches the lower edge. Its y later aligns the sound and
  // share buttons.
  const Image bottomBar = atlas_.newImageRect(
      group_, "bottombar",
      {.at = {screenCentre().x, screenHeight() - barHeight / 2}, .w = screenWidth()});
  bar_ =
      std::make_unique<menu::TopBar>(config_, *this,
                                     menu::TopBarActions{.openProfile = bound(&entry::openProfile),
                                                         .openShop = bound(&entry::openShop)});
  addMainButtons();
  addBottomButtons(bottomBar);
}

void entry::addTitle() {
  const Image title = addBackgroundAndTitle(config_, group_);
  const bool adFree = profile().getRemoveAdd();
  // Without adverts the title moves to a third of the height, 640 on a screen of 1920. Chinese
  // then shifts it further down, by 200 for a title 300 high, or by about 86 when adverts are
  // shown.
  if (adFree && globals().lang != "ja") title.setY(screenHeight() / 2 - screenHeight() / 6);
  if (globals().lang == "zh") title.moveBy({0, title.height() / (adFree ? 1.5 : 3.5)});
}

void entry::addMainButtons() {
  playBtn = newButton(config_, {.parent = group_,
                                .sheet = atlas_,
                                .defaultFrame = "playup",
                                .overFrame = "playdown",
                                .at = {screenCentre().x, screenHeight() * kPlayY},
                                .txt = "Play",
                                .txtFontSize = 90,
                                .onPress = bound([this] { playSound(AudioManager::PLAY_BUTTON); }),
                                .onRelease = bound(&entry::play)});
  // The login button is for guests only. Anything added below this line would be missing for a
  // player who is logged in.
  if (profile().isLoggedinUser()) return;
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = "loginup",
                      .overFrame = "logindown",
                      .at = {screenCentre().x, screenHeight() * kLoginY},
                      .txt = "Login/Sign-up",
                      .txtFontSize = 65,
                      .onPress = clickSound(),
                      .onRelease = bound(&entry::openLogin)});
}

void entry::addBottomButtons(const Image& bottomBar) {
  const double iconWidth = atlas_.getWidthHeight("soundon").width;
  // Half the width puts the icon flush with the left edge; a tall iOS screen gets a larger inset.
  // For an icon 130 wide that is 65 or 100.
  const Point corner{iconWidth / (config_.isTallIOS() ? 1.3 : 2), bottomBar.y()};
  soundOn_ = atlas_.newImageRect(group_, "soundon", {.at = corner});
  soundOn_.onTouchEnded(bound([this] {
    // The click must come before the muting, or it would not be heard.
    playSound(AudioManager::ALL_BUTTON);
    soundOnOff(false);
  }));
  // Both icons share one spot, and showSoundState() leaves just one of them visible.
  soundOff_ = atlas_.newImageRect(group_, "soundoff", {.at = corner});
  soundOff_.onTouchEnded(bound([this] { soundOnOff(true); }));
  showSoundState();

  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = "shareup",
                      .overFrame = "sharedown",
                      .at = {screenWidth() - kCornerInset, bottomBar.y()},
                      .onPress = clickSound(),
                      .onRelease = bound([this] {
                        buttonPress("mainmenu_ShareButton");
                        shareFunc(config_);
                      })});
}

void entry::showSoundState() {
  soundOn_.setVisible(profile().getAudio());
  soundOff_.setVisible(!profile().getAudio());
}

void entry::play() {
  buttonPress("mainmenu_PlayButton");
  playBtnFunc({.AorB = profile().getAorB()});
}

void entry::openLogin() { loginClass::create(config_)->loginPoPUp(); }

void entry::openProfile() {
  // With the profile disabled, the press does nothing, not even a sound.
  if (!enableProfile) return;
  playSound(AudioManager::ALL_BUTTON);
  // A profile screen that is still open is removed first, so a second press does not stack another
  // on top.
  profileClass::removeLive(config_);
  profileClass::new_(config_, group_)->create();
}

void entry::openShop() {
  buttonPress("mainmenu_shopMoreBtn");
  const auto hub = gameList::liveOrNew(config_);
  // The hub's own buttons are paused before its shop is asked to open.
  hub->pauseButtons();
  hub->shopBtnClicked();
}

}  // namespace quibbel
