/*
 * Lets the player post one of a set of ready-made phrases or an emoji to the public chat, then
 * holds back further posts for a few seconds. Both kinds of post pass through `post`, which starts
 * the countdown, hands the record to the owner's callback and sends it to the database.
 * `secondsLeft_` is the shared state: `showSecondsLeft` sets it, and `postPhrase` and `postEmoji`
 * test it before posting.
 */
#include "screens/social/public_chat/composer.h"

#include "core/firebase.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "screens/social/public_chat/public_post.h"
#include "ui/factories.h"

namespace quibbel::public_chat {
namespace {

constexpr int kCooldownSeconds = 4;
constexpr std::size_t kPhrases = 9;
constexpr Point kEmojiOffset{400, 0};
constexpr double kRestingAlpha = 0.5;
constexpr double kPickerPadding = 28;

}  // namespace

Composer::Composer(Config& config, Owner& leader, const Group& parent, Point at, Rect pickerArea,
                   std::function<void(const Json&)> onPost)
    : Component(config, leader),
      atlas_(textures().getTexture("globalChat")),
      parent_(parent),
      pickerArea_(pickerArea),
      onPost_(std::move(onPost)),
      buttons_(newGroup(parent)) {
  newButton(config_, {.parent = buttons_,
                      .sheet = atlas_,
                      .defaultFrame = "clicktochatup",
                      .overFrame = "clicktochatdown",
                      .at = at,
                      .txt = "Click here to select message",
                      .txtFontSize = globals().newLang == "de" ? 50.0 : 60.0,
                      .onPress = clickSound(),
                      .onRelease = bound(&Composer::selectMessagesPopup)});
  newButton(config_, {.parent = buttons_,
                      .sheet = atlas_,
                      .defaultFrame = "emojiup",
                      .overFrame = "emojidown",
                      .at = at + kEmojiOffset,
                      .onPress = clickSound(),
                      .onRelease = bound(&Composer::postEmoji)});
  // The dial mirrors the emoji button about `at`: with `at.x` = 540 the emoji stands at 940 and
  // the dial at 140.
  addDial(at - kEmojiOffset);
}

void Composer::addDial(Point at) {
  dial_ = newGroup(parent_, at);
  atlas_.newImageRect(dial_, "cooldown");
  hand_ = atlas_.newImageRect(dial_, "cooldownhand");
  countdown_ = newText(config_, dial_, {.fontSize = 70, .color = kSun});
  dial_.setVisible(false);
}

void Composer::selectMessagesPopup() {
  // An earlier picker is removed first, so two never lie on top of each other.
  picker_.remove();
  picker_ = newGroup(parent_);
  // A touch outside the frame closes the picker. The frame swallows its own touches, so a tap
  // between two phrases does not.
  newVeil(config_, picker_).onTouchEnded([picker = picker_] { picker.remove(); });
  atlas_
      .newImageRect(picker_, "messageframe",
                    {.at = pickerArea_.centre(), .w = pickerArea_.width, .h = pickerArea_.height})
      .swallowTouches();

  const auto& phrases = profile().getGlobalChatPreDefMsgs();
  // The area is divided into nine rows even if there are fewer phrases. A height of 956 gives (956
  // - 56) / 9 = 100 a row, and the half row in `msgId - 0.5` centres the first button 28 + 50 = 78
  // below the top.
  const double step = (pickerArea_.height - 2 * kPickerPadding) / kPhrases;
  for (std::size_t i = 0; i < kPhrases && i < phrases.size(); ++i) {
    // Message ids start at 1, so the order of the phrases decides which id is posted.
    const int msgId = static_cast<int>(i) + 1;
    const std::string art =
        msgId <= globalChatMessage::kJoinMyParty ? "messagebase2" : "messagebase";
    const double y = pickerArea_.top() + kPickerPadding + step * (msgId - 0.5);
    newButton(
        config_,
        {.parent = picker_,
         .sheet = atlas_,
         .defaultFrame = art,
         .overFrame = art + "down",
         .at = {pickerArea_.centre().x, y},
         .txt = phrases[i],
         .txtFontSize = 50,
         .txtColor = kInk,
         .onPress = clickSound(),
         .onRelease = bound([this, msgId, phrase = phrases[i]] { postPhrase(msgId, phrase); })});
  }
}

// The answer tells the caller whether there was a picker to close.
bool Composer::closePicker() {
  if (!picker_) return false;
  picker_.remove();
  return true;
}

void Composer::postPhrase(int msgId, const std::string& phrase) {
  // The picker can be opened during the countdown, but a tap on a phrase then does nothing and
  // leaves it open.
  if (secondsLeft_ > 0) return;
  analytics().buttonPress("g_msg_clicked", Json::object({{"msg", phrase}}));
  picker_.remove();
  // The record carries the phrase's number; its text goes to the analytics alone.
  post("msgId", msgId);
}

void Composer::postEmoji() {
  analytics().buttonPress("g_msg_clicked", Json::object({{"msg", globalChatMessage::kEmoji}}));
  if (secondsLeft_ == 0) post("emojiId", globalChatMessage::kEmoji);
}

void Composer::post(const std::string& key, const Json& value) {
  // The countdown starts before the record goes out, so a further tap is already refused.
  showTimerText();
  const std::string picture = profile().getProfileURL();
  const Json record = Json::object({{"currentAvatar", profile().getcurrentavatar()},
                                    {"isSubscribed", profile().getIsPremium() ? 1 : 0},
                                    {"nametoview", profile().getUserName()},
                                    {"picture", picture.empty() ? Json(false) : Json(picture)},
                                    {"uid", profile().getUserID()},
                                    {key, value}});
  onPost_(record);
  database().pushGlobalMessage(record);
}

void Composer::showTimerText() {
  showSecondsLeft(kCooldownSeconds);
  // The text shows 4 at once, then the four ticks bring it to 3, 2, 1 and 0, where the dial
  // disappears. The limit on the ticks keeps it from going below 0.
  every(
      1000, [this] { showSecondsLeft(secondsLeft_ - 1); }, kCooldownSeconds);
  // The last run left the hand at 360 * 4 = 1440 degrees. Without the reset it would already be at
  // its goal and stand still, instead of turning once a second.
  hand_.setRotation(0);
  animate(hand_, {.time = 1000 * kCooldownSeconds, .rotation = 360 * kCooldownSeconds});
}

void Composer::showSecondsLeft(int seconds) {
  secondsLeft_ = seconds;
  countdown_.setText(std::to_string(seconds));
  dial_.setVisible(seconds > 0);
  // The buttons are dimmed but not disabled; what stops a post is the test of `secondsLeft_`.
  buttons_.setAlpha(seconds > 0 ? kRestingAlpha : 1);
}

}  // namespace quibbel::public_chat
