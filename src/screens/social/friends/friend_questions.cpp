#include "screens/social/friends/friend_questions.h"

#include "screens/popups/popup_card.h"
#include "screens/popups/popupui_class.h"
#include "screens/social/chat/private_chat.h"
#include "screens/social/friends/friends_class.h"
#include "screens/social/friends/friendship.h"
#include "ui/wording.h"

namespace quibbel {
namespace {

constexpr int kLongestName = 9;
constexpr double kAnswerY = 0.83;

struct Parting {
  const char* question;
  /// What the names of the analytics events begin with.
  std::string eventPrefix;
  bool yesClicks = false;
  void (*request)(Component&, const std::string& uid, const FriendshipWait&);
};

/// After a failure the card stays, and can be answered again.
class PartingQuestion : public PopupCard {
 public:
  PartingQuestion(Config& config, popupuiClass& popup, const FriendEntry& entry, Parting parting)
      : PopupCard(config, popup), uid_(entry.uid), parting_(std::move(parting)) {
    addDimmer();
    addCard();
    addText(parting_.question, onCard(0.5, 0.26), 70, card_.width() * 0.8, card_.height() * 0.3);
    addName(entry.nametoview);
    newButton(config_, {.parent = group_,
                        .sheet = atlas_,
                        .defaultFrame = "yesredup",
                        .overFrame = "yesreddown",
                        .at = onCard(0.28, kAnswerY),
                        .txt = "YES",
                        .onPress = parting_.yesClicks ? clickSound() : Callback(),
                        .onRelease = bound(&PartingQuestion::confirm)});
    addButton({.art = "nogreen",
               .label = "NO",
               .at = onCard(0.72, kAnswerY),
               .onRelease = bound(&PartingQuestion::refuse),
               .sound = AudioManager::CLOSE_BTN});
    // The card can also be taken away from outside, and the chat needs its field back then too.
    group_.onRemoved([&config] {
      if (const auto chat = privateChat::getInstance(config)) chat->showTextFeild();
    });
  }

 private:
  void addName(const std::string& name) {
    std::string shown = config_.isIOS() ? name : cutName(name, kLongestName);
    if (shown != name) shown += "..";
    const Point at = onCard(0.5, 0.53);
    TextParams text{.text = shown,
                    .at = at - Point{20, 0},
                    .fontSize = 80,
                    .color = kCoral,
                    .maxWidth = card_.width() * 0.75,
                    .dontTransalte = true};
    const double end = newText(config_, group_, text).bounds().right();
    text.text = "?";
    text.at = {end + 8, at.y};
    text.color = kInk;
    text.anchor = kAnchorLeft;
    newText(config_, group_, text);
  }

  void confirm() {
    buttonPress(parting_.eventPrefix + "yesbtn");
    parting_.request(*this, uid_, {.onDone = bound(&PartingQuestion::backToFriends)});
  }

  void refuse() {
    buttonPress(parting_.eventPrefix + "nobtn");
    dismiss();
  }

  void backToFriends() {
    dismiss();
    if (const auto chat = privateChat::getInstance(config_)) chat->remove();
    if (const auto panel = friendsClass::getInstance(config_)) {
      panel->transition();
      panel->friends_list();
    }
  }

  std::string uid_;
  Parting parting_;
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
                                            .yesClicks = true,
                                            .request = unfriendPlayer});
}

}  // namespace quibbel
