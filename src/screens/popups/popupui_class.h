// The pop-up library. A pop-up object is a group above everything on screen, into which builders
// draw their cards; the one that was made last is the current one.
//
//     popupuiClass::replace(config_)->okpopup({.text = "Drawing sent!"});
//
// The builders that every screen uses are methods. The others are functions, each in a header of
// its own, that take the pop-up object.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/screen.h"
#include "engine/text/text.h"

namespace quibbel {

/// Texts are in English, or translated already.
struct okPopupParams {
  /// An empty headline still takes its room, so that the body sits where it would under a headline.
  std::optional<std::string> headLinetext;
  std::string text;
  /// A second paragraph.
  std::string text2;
  double FontSize_head = 70;
  /// Counts only together with `text2`.
  double FontSize_text = 70;
  /// Runs once, 100 ms after Okay, even if the box has been closed meanwhile.
  Callback okFun;
  /// Whether the box goes just before `okFun` runs; otherwise that is left to `okFun`.
  bool closes = true;
  /// A label for the analytics. "succesful_subscription" also selects the festive look.
  std::string msgg;
  /// "opt" or "crit" for the update notice, whose Japanese body is smaller.
  std::string typeId;
  /// Okay comes after two seconds, and acknowledges the account's warning.
  bool isWarned = false;
  /// There is no Okay, only a way to write to the support, and the pop-up ceases to be current.
  bool isBaned = false;
};

struct confirmPopupParams {
  std::string msg = "Are you sure you want to quit the game?";
  std::string msg2;
  double fontSize = 80;
  /// Wraps the question wider.
  bool changeWidth = false;
  bool fromLobby = false;
  /// These run before the pop-up closes.
  Callback yesFun;
  Callback noFun;
};

struct purchasePopupParams {
  std::string text;
  /// A frame of the shop's atlas, or with `isAvatar` of the avatars'.
  std::string frameName;
  bool isAvatar = false;
  Callback yesFun;
  Callback noFun;
};

class popupuiClass : public Screen {
 public:
  /// Makes the current pop-up. One that is open stays on screen, beneath it.
  static std::shared_ptr<popupuiClass> new_(Config& config);
  static std::shared_ptr<popupuiClass> getInstance(Config& config);
  /// Destroys the current pop-up, if there is one, and makes a new one.
  static std::shared_ptr<popupuiClass> replace(Config& config);
  /// The current pop-up, to draw over what it shows, or else a new one.
  static std::shared_ptr<popupuiClass> currentOrNew(Config& config);
  static void destroyCurrent(Config& config);

  using Screen::Screen;

  /// Closes this pop-up, and leaves none current, even if that was another one.
  void destroy(bool keepFreeHints = false);

  /// The message box.
  void okpopup(const okPopupParams& params);
  /// Replaces the body of the last message box in this pop-up, if it has one.
  void changeText(const std::string& text) const { textobj_.setText(text); }
  /// The question with YES and NO.
  void QuitPopUP(const confirmPopupParams& params);
  void purchasePopup(const purchasePopupParams& params);

  /// Ties the free-hints offer, which lies outside the group, to `destroy`.
  void setFreeHintsGroup(Group offer) { freeHintsGroup_ = std::move(offer); }
  /// The same for a fresh pop-up that a builder has drawn into in place of this one.
  void setSuccessorGroup(Group successor) { successorGroup_ = std::move(successor); }

  /// Opens a `Card(config, popup, arguments...)`, which derives from `PopupCard`.
  template <class Card, class... Arguments>
  std::shared_ptr<Card> add(Arguments&&... arguments) {
    return config_.ui.open<Card>(*this, std::forward<Arguments>(arguments)...);
  }

 private:
  Text textobj_;
  Group freeHintsGroup_;
  Group successorGroup_;
};

/// Shows an English text in a message box that takes the place of the current pop-up.
void showMessage(Config& config, const std::string& text, Callback okFun = {});

}  // namespace quibbel
