/*
 * Lays out a message card and acts on its one button. The card is made first, since texts and
 * button are measured from it. The parameters choose the form: a banned account gets only the
 * support button, which opens a mail and later exits the app, and any other gets an okay button
 * that leads to confirm.
 */
#include "screens/popups/message_box.h"

#include <algorithm>
#include <utility>

#include "core/firebase.h"
#include "core/settings.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/device/device.h"
#include "engine/engine.h"

namespace quibbel::popups {
namespace {

constexpr double kBodySize = 51;
/// The update notice's body in Japanese, whose text runs longer.
constexpr double kJapaneseOptionalUpdateSize = 45;
constexpr double kJapaneseUpdateSize = 43;
constexpr double kHeadlineInset = 135;
constexpr double kHeadlineHeight = 180;
constexpr double kButtonInset = 130;
constexpr double kButtonRoom = 230;
constexpr double kParagraphGap = 90;
constexpr double kOkDelay = 100;
constexpr double kExitDelay = 3000;

}  // namespace

MessageBox::MessageBox(Config& config, popupuiClass& popup, okPopupParams params)
    : PopupCard(config, popup), params_(std::move(params)) {
  config_.dismissKeyboard();
  addDimmer();
  addCard(params_.text2.empty() ? "popupbase" : "popupbasetall");
  // Shortened before the texts are added, because their room is worked out from the card's height.
  if (isFestive()) card_.setHeight(card_.height() * 2 / 3);
  addTexts();
  params_.isBaned ? addSupport() : addOkay();
}

void MessageBox::addTexts() {
  const Rect card = card_.bounds();
  const double x = card.centre().x;
  double top = card.top() + kHeadlineInset - kHeadlineHeight / 2;
  if (params_.headLinetext) {
    addText(*params_.headLinetext, {x, card.top() + kHeadlineInset}, params_.FontSize_head,
            card.width * 2 / 3, kHeadlineHeight);
    top += kHeadlineHeight;
  }
  // On a card 900 high with its top at 0, a headline moves top to 225, which leaves 900 - 230 -
  // 225 = 445 for the body.
  const double room = card.bottom() - kButtonRoom - top;
  const double width = card.width / 1.15;
  if (params_.text2.empty()) {
    body_ = addText(params_.text, {x, top + room / 2}, bodySize(), width, room);
  } else {
    // Both paragraphs are made at y 0 and moved afterwards, since their heights are known only
    // once they exist.
    const Text first = addText(params_.text, {x, 0}, params_.FontSize_text, width, room * 0.58);
    body_ = addText(params_.text2, {x, 0}, params_.FontSize_text,
                    params_.isBaned ? card.width : width, room * 0.36);
    const double spare = room - first.height() - body_.height();
    // Half the spare height, at most 90, goes between the paragraphs and the rest is split above
    // and below. With a room of 600 and heights of 200 and 100, the gap is 90 and 105 is left at
    // each end.
    const double gap = std::min(spare / 2, kParagraphGap);
    first.setY(top + (spare - gap + first.height()) / 2);
    body_.setY(first.bounds().bottom() + gap + body_.height() / 2);
  }
}

double MessageBox::bodySize() const {
  if (params_.typeId.empty() || globals().newLang != "ja") return kBodySize;
  return params_.typeId == "opt" ? kJapaneseOptionalUpdateSize : kJapaneseUpdateSize;
}

void MessageBox::addOkay() {
  const Button okay = addButton({.art = isFestive() ? "awesome" : "okay",
                                 .label = isFestive() ? "Awesome!" : "Okay",
                                 .at = onCard(0.5, 1) - Point{0, kButtonInset},
                                 .onRelease = bound(&MessageBox::confirm)});
  if (params_.isWarned) holdBack(okay);
}

void MessageBox::addSupport() {
  addButton({.art = "support",
             .at = onCard(0.5, 1) - Point{0, kButtonInset},
             .onRelease = bound(&MessageBox::writeToSupport)});
}

void MessageBox::confirm() {
  // The card stays for a moment after the press, so further presses are ignored.
  if (std::exchange(confirmed_, true)) return;
  if (params_.isWarned) {
    buttonPress("warning_Okbtn");
    profile().setisWarned(0);
    database().updateShouldWarn();
  }
  if (!params_.okFun && !params_.closes) return;
  analytics().buttonPress("general_okpopup", params_.msgg);
  if (params_.closes) after(kOkDelay, &MessageBox::dismiss);
  // Scheduled on the runtime and not on the card, which is dismissed after the same delay and may
  // be gone by then.
  runtime_.after(kOkDelay, params_.okFun);
}

void MessageBox::writeToSupport() {
  profile().setFaceNGmailIsLive(true);
  buttonPress("bannedSupport_btn");
  Device& device = config_.engine.device();
  device.composeMail({.to = config_.settings.supportMail, .subject = "Quibbel Support"});
  runtime_.after(kExitDelay, [&device] { device.exit(); });
}

}  // namespace quibbel::popups
