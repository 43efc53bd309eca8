/*
 * Asks before a friend is blocked or unfriended, with one card class for both. A `Parting`
 * supplies what differs: wording, event names, sound and the request to send. YES sends the
 * request and leaves the card open; only success dismisses it, closes the private chat and
 * refreshes the friends panel. NO just closes the card.
 */
#include "screens/social/friends/friend_questions.h"

#include "screens/popups/questions.h"
#include "screens/social/chat/private_chat.h"
#include "screens/social/friends/friends_class.h"
#include "screens/social/friends/friendship.h"
#include "ui/wording.h"

namespace quibbel {
namespace {

constexpr int kLongestName = 9;

struct Parting {
  const char* question;
  /// What the names of the analytics events begin with.
  std::string eventPrefix;
  std::string_view yesSound;
  // A plain function pointer, so both requests must keep this same signature.
  void (*request)(Component&, const std::string& uid, const FriendshipWait&);
};

/// After a failure the card stays, and can be answered again.
class PartingQuestion : public popups::Question {
 public:
  PartingQuestion(Config& config, popupuiClass& popup, const FriendEntry& entry,
                  const Parting& parting)
      : Question(config, popup) {
    addText(parting.question, onCard(0.5, 0.26), 70, card_.width() * 0.8, card_.height() * 0.3);
    addName(entry.nametoview);
    // The request and the uid are copied, because `entry` and `parting` are references that may be
    // gone by the time YES is tapped.
    const auto confirm = [this, request = parting.request, uid = entry.uid] {
      request(*this, uid, {.onDone = bound(&PartingQuestion::backToFriends)});
    };
    addAnswers({.art = "yesred",
                .label = "YES",
                .sound = parting.yesSound,
                .event = parting.eventPrefix + "yesbtn",
                .action = confirm,
                .closes = false},
               {.art = "nogreen",
                .label = "NO",
                .sound = AudioManager::CLOSE_BTN,
                .event = parting.eventPrefix + "nobtn"});
    // The card can also be taken away from outside, and the chat needs its field back then too.
    group_.onRemoved([&config] {
      // The chat is looked up only now, as it may have closed while the card was up. The handler
      // holds the config and not the card, which is itself going away.
      if (const auto chat = privateChat::getInstance(config)) chat->showTextFeild();
    });
  }

 private:
  void addName(const std::string& name) {
    // Outside iOS a name longer than nine is shortened, and the dots are added only if the cut
    // changed it. On iOS the full name is kept and `maxWidth` alone limits it.
    std::string shown = config_.isIOS() ? name : cutName(name, kLongestName);
    if (shown != name) shown += "..";
    const Point at = onCard(0.5, 0.53);
    TextParams text{.text = shown,
                    .at = at - Point{20, 0},
                    .fontSize = 80,
                    .color = kCoral,
                    .maxWidth = card_.width() * 0.75,
                    .dontTransalte = true};
    // The question mark is a text of its own in another colour. It is placed 8 beyond the measured
    // right edge of the name, so it follows names of any length.
    const double end = newText(config_, group_, text).bounds().right();
    text.text = "?";
    text.at = {end + 8, at.y};
    text.color = kInk;
    text.anchor = kAnchorLeft;
    newText(config_, group_, text);
  }

  // Runs only after the request has succeeded. Chat and panel are each looked up, since either may
  // be closed; the list is rebuilt so that it shows the changed friendship.
  void backToFriends() {
    dismiss();
    if (const auto chat = privateChat::getInstance(config_)) chat->remove();
    if (const auto panel = friendsClass::getInstance(config_)) {
      panel->transition();
      panel->friends_list();
    }
  }
};

}  // namespace

void blockFriendPopUp(popupuiClass& popup, const FriendEntry& entry) {
  popup.add<PartingQuestion>(entry, Parting{.question = "Are you sure you want to",
                                            .eventPrefix = "mainmenuscene_blockFriend_",
                                            .request = blockPlayer});
}

void unFriendPopUp(popupuiClass& popup, const FriendEntry& entry) {
  popup.add<PartingQuestion>(entry, Parting{.question = "Are you sure you want to unfriend",
                                            .eventPrefix = "unFriend_",
                                            .yesSound = AudioManager::ALL_BUTTON,
                                            .request = unfriendPlayer});
}

}  // namespace quibbel
