/*
 * Builds a small settings menu with an audio switch and a button that opens the list of blocked
 * players. The list is a card inside an ordinary group, here the menu's own, and not a pop-up
 * object. It isn't updated in place: after an attempt to unblock somebody, the list is closed and
 * a new one is built from the profile.
 */
#include "screens/popups/settings_menu.h"

#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "screens/menu/entry.h"
#include "screens/popups/popup_card.h"
#include "screens/social/friends/friendship.h"

namespace quibbel {
namespace {

// In fractions of the menu's card.
constexpr double kAudioRow = 0.29;
constexpr double kBlockedRow = 0.68;
constexpr double kLabelColumn = 0.08;
constexpr double kControlColumn = 0.78;

constexpr double kControlFontSize = 45;
constexpr double kTitleDrop = 30;
constexpr double kListFoot = 50;
constexpr double kRowGap = 16;
constexpr double kRowInset = 36;

class SettingsMenu : public PopupCard {
 public:
  SettingsMenu(Config& config, popupuiClass& popup, Point button) : PopupCard(config, popup) {
    // `close` takes away only this card, where `dismiss` would destroy the pop-up object with all
    // its cards.
    addDimmer().onTouch(bound([this] {
      close();
      return true;
    }));
    addCard("friendmenubase");
    // The card has to be moved before the labels and controls are added, since `onCard` places
    // them by where it stands. For a button at (1000, 500) and a card of 460 by 320, the position
    // is (1000 - 200, 500 + 200) = (800, 700).
    card_.setPosition(button + Point{-card_.width() / 2.3, card_.height() / 1.6});
    addLabel("Audio", kAudioRow);
    addLabel("Blocked Players", kBlockedRow);
    playSound(AudioManager::ALL_BUTTON);
    addAudioSwitch();
    addButton({.art = "viewblocked",
               .label = "View",
               .at = onCard(kControlColumn, kBlockedRow),
               .onRelease = bound([this] { blockedPlayersPopup(config_, group_); }),
               .fontSize = kControlFontSize});
  }

 private:
  void addLabel(const std::string& text, double row) {
    newText(config_, group_,
            {.text = text,
             .at = onCard(kLabelColumn, row),
             .fontSize = 60,
             .color = kInk,
             .anchor = kAnchorLeft,
             .maxWidth = card_.width() / 2});
  }

  // The text starts empty and `showAudio` fills it, so that the first state and every later one
  // are drawn by the same code.
  void addAudioSwitch() {
    switch_ = atlas_.newImageRect(group_, "audioon", {.at = onCard(kControlColumn, kAudioRow)});
    switch_.onTouchEnded(bound(&SettingsMenu::switchAudio));
    state_ = createText(config_, group_, "", switch_.position(), kControlFontSize);
    showAudio();
  }

  void showAudio() {
    state_.setText(translate(profile().getAudio() ? "On" : "Off"));
    switch_.setGreyscale(!profile().getAudio());
  }

  // Flips the stored setting, then brings the entry panel, if there is one, the sound and the
  // switch into line with it. `setAudio` has to come before `showAudio`, which reads the value
  // back from the profile.
  void switchAudio() {
    const bool on = !profile().getAudio();
    profile().setAudio(on);
    if (const auto panel = entry::getInstance(config_)) panel->soundOnOff(on);
    on ? audio().unMuteAll() : audio().muteAll();
    showAudio();
  }

  Image switch_;
  Text state_;
};

class BlockedList : public PopupCard {
 public:
  BlockedList(Config& config, const Group& parent) : PopupCard(config, parent, {}) {
    addDimmer();
    addCard("blockedframe");
    // Moved before the title, the cross and the rows are added, since their places follow from the
    // card's.
    card_.setY(screenHeight() / 1.8);
    const Image title =
        atlas_.newImageRect(group_, "blockedtitle", {.at = onCard(0.5, 0) + Point{0, kTitleDrop}});
    newText(config_, group_,
            {.text = "Blocked Players",
             .at = title.position() - Point{0, 6},
             .fontSize = 75,
             .maxWidth = title.width() - 80});
    addCloseButton(bound(&Owner::close));
    addRows(title.bounds().bottom() + 2 * kRowGap);
  }

 private:
  // Puts a scroll view between `top` and 50 above the card's lower edge, as wide as a row's frame.
  // Rows are placed by their centres: with a height of 120 these lie at 60, 196 and 332. If nobody
  // is blocked, the view stays empty.
  void addRows(double top) {
    const Size row = atlas_.getWidthHeight("blockedlistbase");
    const double bottom = card_.bounds().bottom() - kListFoot;
    const ScrollView view =
        newScrollView(config_.engine, group_,
                      {.at = {card_.x(), (top + bottom) / 2}, .size = {row.width, bottom - top}});
    double y = row.height / 2;
    for (const FriendEntry& player : profile().getfriends().blocked) {
      addRow(newGroup(view.content(), {row.width / 2, y}), player);
      y += row.height + kRowGap;
    }
  }

  // Lays the row out around its centre. With a base 800 wide and a button 200 wide, `edge` is 364
  // and the button's centre lies at 264. The name starts at -364 and may take 728 - 200 - 16 =
  // 512, so it ends at 148, one gap short of the button.
  void addRow(const Group& row, const FriendEntry& player) {
    const double edge = atlas_.newImageRect(row, "blockedlistbase").width() / 2 - kRowInset;
    const double buttonWidth = atlas_.getWidthHeight("unblockup").width;
    const Point buttonAt{edge - buttonWidth / 2, 0};
    newText(config_, row,
            {.text = player.nametoview,
             .at = {-edge, -4},
             .fontSize = 70,
             .color = kInk,
             .anchor = kAnchorLeft,
             .maxWidth = 2 * edge - buttonWidth - kRowGap,
             .dontTransalte = true});
    // Copies the ID, because `player` refers to an entry of a list that may have changed by the
    // time of the press. The button's place is converted only on release, since the row may have
    // been scrolled until then.
    const auto onRelease = [this, row, buttonAt, uid = player.uid] {
      unblock(uid, row.localToContent(buttonAt));
    };
    // Inserted into the row so that the button scrolls along with it, which is why `buttonAt`
    // counts from the row's centre.
    row.insert(addButton({.art = "unblock",
                          .label = "Unblock",
                          .at = buttonAt,
                          .onRelease = bound(onRelease),
                          .fontSize = kControlFontSize}));
  }

  // Success and failure both rebuild the list, so it shows what the profile holds at that moment.
  // The new list goes into this one's parent group, and so keeps its place in the menu.
  void unblock(const std::string& uid, Point button) {
    const Callback redraw = bound([this] { blockedPlayersPopup(config_, group_.parent()); });
    unblockPlayer(*this, uid, {.onDone = redraw, .onFailure = redraw, .indicator = {.at = button}});
  }
};

}  // namespace

// Each coordinate falls back on its own: on a stage of 1000 by 600, a call that gives neither
// hangs the menu from (800, 300).
void popup_setting(popupuiClass& popup, const settingPopupParams& params) {
  const Stage& stage = popup.config().engine.stage();
  popup.add<SettingsMenu>(
      Point{params.x.value_or(stage.width() * 0.8), params.y.value_or(stage.height() / 2)});
}

void blockedPlayersPopup(Config& config, const Group& group) {
  if (const auto earlier = config.ui.instance<BlockedList>()) earlier->close();
  config.ui.open<BlockedList>(group ? group : config.engine.stage().root());
}

}  // namespace quibbel
