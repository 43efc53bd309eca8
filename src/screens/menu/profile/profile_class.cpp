/*
 * Draws the profile screen from the top down, each step passing on the height at which the next
 * may begin: panel, header, then either the three section bases or, for a guest, a login button
 * with the same bases in a scroll view. The bases have to exist before the sections are filled,
 * since every section is opened on its base. The header keeps handles to its picture slot, coin
 * text and settings button, which later redraws and popups rely on. A flag in the shared globals
 * is set while the screen is open and reset when it closes.
 */
#include "screens/menu/profile/profile_class.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "engine/widgets/scroll_view.h"
#include "screens/hub/game_list.h"
#include "screens/menu/account/login_class.h"
#include "screens/menu/entry.h"
#include "screens/menu/profile/sections.h"
#include "screens/popups/settings_menu.h"
#include "ui/guarded_wait.h"
#include "ui/portrait.h"

namespace quibbel {
namespace {

constexpr double kNotchHeight = 90;
// The header's two rows, from its top.
constexpr double kNameRowY = 88;
constexpr double kCounterRowY = 216;
constexpr double kPictureX = 135;
constexpr double kRowsLeft = 262;
constexpr double kLoginRoom = 170;

constexpr double kSectionShare = 0.95;
constexpr double kTitleY = 40;
constexpr double kScrolledGap = 24;
constexpr double kWidestGap = 60;
constexpr double kAdFreeDrop = 20;
constexpr double kGuestDelay = 350;

}  // namespace

std::shared_ptr<profileClass> profileClass::new_(Config& config, const Group& group) {
  return config.ui.open<profileClass>(group);
}

std::shared_ptr<profileClass> profileClass::getInstance(Config& config) {
  return config.ui.instance<profileClass>();
}

void profileClass::removeLive(Config& config) {
  if (const auto screen = getInstance(config)) screen->remove();
}

profileClass::profileClass(Config& config, const Group& group)
    : Screen(config, group), atlas_(textures().getTexture("profile")) {}

void profileClass::create() {
  globals().toMainMenu = true;
  // The old group goes first, so that a second call redraws the screen instead of drawing over it.
  profileGroup_.remove();
  profileGroup_ = newGroup(group_);
  const double top = addHeader(addPanel());
  if (!profile().isLoggedinUser()) return createScrollView(addLoginButton(top));

  // What the header and the three bases leave free is split into four gaps: one above, two between
  // and one below. A room of 200 gives gaps of 50; a room of 400 would give 100 and is held to 60,
  // the rest staying free at the bottom.
  double room = screenHeight() - top;
  for (const auto* base : {"statsbase", "changeavatarbase", "sharedrawingbase"}) {
    room -= atlas_.getWidthHeight(base).height;
  }
  const double gap = std::min(room / 4, kWidestGap);
  createBases(profileGroup_, top + gap, gap);
  fillSections();
}

void profileClass::createProfile() {
  PlayerLook look = PlayerLook::mine(config_);
  // The header shows the picture without the player's chosen frame, as it lies in a slot of its
  // own.
  look.frame.clear();
  picture_.remove();
  // Place and size come from `pictureSlot_`, so this works only once `addHeader` has drawn the
  // slot. A slot 200 wide gets a picture of 180.
  picture_ = newPortrait(config_, profileGroup_, look,
                         {.at = pictureSlot_.position(),
                          .size = pictureSlot_.width() * menu::kPictureShare,
                          .mask = menu::kPictureMask});
}

void profileClass::createAvathars() {
  avatharGroup_.remove();
  // A newly chosen avatar reaches the header through this callback, without the section knowing
  // about the header.
  const Callback onAvatarChanged = bound(&profileClass::createProfile);
  avatharGroup_ = config_.ui.open<menu::CustomizeSection>(avatharbase_, onAvatarChanged)->group();
}

void profileClass::createStats() {
  statsGroup_.remove();
  statsGroup_ = config_.ui.open<menu::StatsSection>(statsbase_)->group();
}

void profileClass::createShareDrawings() {
  drawingGroup_.remove();
  drawingGroup_ = config_.ui.open<menu::DrawingsSection>(drawingbase_)->group();
}

void profileClass::updateCoinsCount() {
  coinsCount_.setText(std::to_string(profile().getCoinsCount()));
  // The menu panel may not be there, in which case only the text on this screen changes.
  if (const auto panel = entry::getInstance(config_)) panel->updateCoinCount();
}

void profileClass::onClose() {
  globals().toMainMenu = false;
  Screen::onClose();
}

double profileClass::addPanel() {
  const bool adFree = profile().getRemoveAdd();
  // The strip for the banner ad stays free at the top unless the player has ads removed.
  const double top =
      adFree ? 0 : textures().getTexture("mainmenu").getWidthHeight("adspace").height;
  newVeil(config_, profileGroup_, kClearVeil);
  atlas_.newImageRect(
      profileGroup_, "profileframe",
      {.at = {0, top}, .w = screenWidth(), .h = screenHeight() - top, .anchor = {0, 0}});
  // The notch moves only the header's contents down; the panel's art still begins at `top`, so no
  // bare strip shows above it.
  return top + (config_.isTallIOS() ? kNotchHeight : 0);
}

double profileClass::addHeader(double top) {
  const Image bar = atlas_.newImageRect(profileGroup_, "topbar_profile",
                                        {.at = {0, top}, .w = screenWidth(), .anchor = {0, 0}});
  // The slot has to be stored before `createProfile` runs, which measures it.
  pictureSlot_ = atlas_.newImageRect(profileGroup_, "playerprofileframe",
                                     {.at = {kPictureX, bar.bounds().centre().y}});
  createProfile();
  addName({kRowsLeft, top + kNameRowY});
  addButton("profileclose", "", {screenWidth() - 90, top + kNameRowY}, AudioManager::CLOSE_BTN,
            bound([this] {
              buttonPress("mainmenu_profile_close");
              remove();
            }));

  const double y = top + kCounterRowY;
  addCounter("trophyslot", {kRowsLeft, y}, profile().getTrophyCount());
  // Kept so that `updateCoinsCount` can change the number in place; the trophy count has no such
  // handle and stays as drawn until the next `create`.
  coinsCount_ = addCounter("coinslot", {kRowsLeft + 230, y}, profile().getCoinsCount());
  newButton(config_, {.parent = profileGroup_,
                      .sheet = textures().getTexture("mainmenu"),
                      .defaultFrame = "shoppplusup",
                      .overFrame = "shoppplusdown",
                      .at = {kRowsLeft + 510, y},
                      .onRelease = bound(&profileClass::openShop)});
  settings_ = addButton("settings", "Settings", {screenWidth() - 140, y}, AudioManager::CLOSE_BTN,
                        bound(&profileClass::openSettings));
  return bar.bounds().bottom();
}

double profileClass::addLoginButton(double top) {
  addButton("login", "Login/Sign-up", {screenCentre().x, top + kLoginRoom / 2 + 10},
            AudioManager::ALL_BUTTON, bound([this] { loginClass::create(config_)->loginPoPUp(); }));
  // The button sits 10 below the middle of its strip, and the whole strip is reserved: with `top`
  // at 400 the button is at 495 and the scroll view begins at 570.
  return top + kLoginRoom;
}

void profileClass::addName(Point at) {
  const std::string uid = profile().getUserID();
  std::string name = profile().getUserName();
  if (name.empty()) name = translate("guest");
  // In the English flow an id that begins with G takes its display name from the profile manager,
  // which overrides both the stored name and the translated "guest".
  if (globals().lang == "en" && uid.starts_with('G')) name = profile().getUserNameToView(uid);
  const Image banner =
      atlas_.newImageRect(profileGroup_, "namebanner", {.at = at, .anchor = kAnchorLeft});
  // A player's name is shown as it is, hence no translation. The limits shrink a long one to the
  // banner: 400 wide leaves 350 for the text.
  newText(config_, profileGroup_,
          {.text = name,
           .at = banner.bounds().centre(),
           .fontSize = 70,
           .maxWidth = banner.width() * 7 / 8,
           .maxHeight = banner.height() - 10,
           .dontTransalte = true});
}

Text profileClass::addCounter(std::string_view frame, Point at, int count) {
  const Image slot = atlas_.newImageRect(profileGroup_, frame, {.at = at, .anchor = kAnchorLeft});
  // The icon is part of the slot's art and is taken to be about as wide as the slot is high. A
  // slot of 300 by 80 puts the number 90 from its left edge and leaves it 300 - 90 - 30 = 180.
  const double iconWidth = slot.height() + 10;
  return newText(config_, profileGroup_,
                 {.text = std::to_string(count),
                  .at = at + Point{iconWidth, 0},
                  .fontSize = 50,
                  .anchor = kAnchorLeft,
                  .maxWidth = slot.width() - iconWidth - 30});
}

TextButton profileClass::addButton(const std::string& art, const std::string& label, Point at,
                                   std::string_view sound, Callback onRelease) {
  // `art` names a pair of frames, so "settings" needs both "settingsup" and "settingsdown" in the
  // sheet. The label's size follows the art: a button 100 high gets 44.
  return newButton(config_, {.parent = profileGroup_,
                             .sheet = atlas_,
                             .defaultFrame = art + "up",
                             .overFrame = art + "down",
                             .at = at,
                             .txt = label,
                             .txtFontSize = atlas_.getWidthHeight(art + "up").height * 0.44,
                             .onPress = clickSound(sound),
                             .onRelease = std::move(onRelease)});
}

void profileClass::createBases(const Group& parent, double top, double gap) {
  // The lambda moves `top` on with each base, so the order of the calls below is the order on the
  // screen. A base at 500 that is 300 high, with a gap of 60, puts the next at 860.
  const auto addBase = [&](std::string_view frame, const std::string& title) {
    const double x = screenCentre().x;
    Image base = atlas_.newImageRect(
        parent, frame, {.at = {x, top}, .w = screenWidth() * kSectionShare, .anchor = {0.5, 0}});
    createText(config_, parent, title, {x, top + kTitleY}, 45);
    top += base.height() + gap;
    return base;
  };
  statsbase_ = addBase("statsbase", "Stats");
  avatharbase_ = addBase("changeavatarbase", "Customize");
  drawingbase_ = addBase("sharedrawingbase", "Share Drawing");
}

void profileClass::createScrollView(double top) {
  if (profile().getRemoveAdd()) top += kAdFreeDrop;
  // The view is placed by its centre, halfway between `top` and the bottom of the screen, and so
  // fills exactly what the header and login button leave.
  const ScrollView view = newScrollView(config_.engine, profileGroup_,
                                        {.at = {screenCentre().x, (top + screenHeight()) / 2},
                                         .size = {screenWidth(), screenHeight() - top}});
  // Positions inside the view count from its own top, hence 0 here and not `top`.
  createBases(view.content(), 0, kScrolledGap);
  // The length can be set only after the bases are placed; it ends one gap below the last of them.
  view.setScrollLength(drawingbase_.bounds().bottom() + kScrolledGap);
  for (const Image& base : {statsbase_, avatharbase_, drawingbase_}) {
    const auto ready = waitFor(
        *this,
        {.indicator = {.group = view.content(), .at = base.bounds().centre(), .nomask = true}});
    // Each base shows a waiting indicator that is ended by hand with an empty reply, after the
    // same delay as the one that fills the sections below.
    after(kGuestDelay, [ready] { ready(Json::object()); });
  }
  after(kGuestDelay, &profileClass::fillSections);
}

void profileClass::fillSections() {
  createAvathars();
  createStats();
  createShareDrawings();
}

void profileClass::openShop() {
  buttonPress("profile_shopMoreBtn");
  // The hub is asked for the shop before this screen closes, and may be missing, in which case the
  // screen just closes.
  if (const auto hub = gameList::liveOrNew(config_)) hub->shopBtnClicked();
  remove();
}

void profileClass::openSettings() {
  buttonPress("mainmenu_profile_settings");
  // The popup is given the button's own position, which is why the header keeps `settings_`.
  popup_setting(*popupuiClass::currentOrNew(config_), {.x = settings_.x(), .y = settings_.y()});
}

}  // namespace quibbel
