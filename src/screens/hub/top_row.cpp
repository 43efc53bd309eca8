#include "screens/hub/top_row.h"

#include "data/profile_manager.h"
#include "screens/menu/entry.h"
#include "screens/rewards/achievement_class.h"
#include "screens/social/party/party_ui_class.h"
#include "screens/social/public_chat/global_chat_class.h"
#include "screens/social/public_chat/public_post.h"
#include "ui/factories.h"
#include "ui/palette.h"
#include "ui/texture_manager.h"
#include "ui/wording.h"

namespace quibbel::hub {
namespace {

// In shares of the screen's width.
constexpr double kChatX = 0.1;
constexpr double kAchievementsX = 0.7;
constexpr double kRewardX = 0.9;
// From the row's upper edge.
constexpr double kButtonDrop = 85;
constexpr double kRewardDrop = 85;

constexpr Point kBadgeOffset{-46, -50};
constexpr double kChatPanelDrop = 700;

constexpr double kBubbleGap = 66;
constexpr double kBubbleTextInset = 44;
constexpr double kBubbleFontSize = 30;
constexpr double kNameShare = 0.31;
constexpr double kPhraseShare = 0.55;
constexpr double kPhraseHeight = 44;
constexpr int kNameLimit = 10;
constexpr double kBubbleFadeTime = 200;
constexpr double kBubbleTime = 30'000;

}  // namespace

TopRow::TopRow(Config& config, gameList& hub, double top)
    : Component(config, hub), hub_(hub), top_(top) {
  addAchievementsButton();
  addChatButton();
}

Point TopRow::rewardSpot() const { return {screenWidth() * kRewardX, top_ + kRewardDrop}; }

Point TopRow::chatSpot() const { return {screenWidth() * kChatX, top_ + kButtonDrop}; }

void TopRow::addAchievementsButton() {
  const Point at{screenWidth() * kAchievementsX, top_ + kButtonDrop};
  newButton(config_, {.parent = hub_.gameListGroup(),
                      .sheet = textures().getTexture("gameSelection"),
                      .defaultFrame = "achievementup",
                      .overFrame = "achievementdown",
                      .at = at,
                      .onPress = hub_.onButtonDown(),
                      .onRelease = hub_.gated([this] {
                        buttonPress("mainmenu_viewAchievements");
                        if (const auto earlier = achievementClass::getInstance(config_))
                          earlier->remove();
                        achievementClass::new_(config_)->updateStats();
                      })});
  achievementBadge_.emplace(config_, *this, hub_.gameListGroup(), at + kBadgeOffset);
}

void TopRow::addChatButton() {
  chatButton_ = newButton(config_, {.parent = hub_.gameListGroup(),
                                    .sheet = textures().getTexture("globalChat"),
                                    .defaultFrame = "globalchat_up",
                                    .overFrame = "globalchat_down",
                                    .at = chatSpot(),
                                    .onPress = clickSound(),
                                    .onRelease = hub_.gated(bound(&TopRow::openChat))});
  chatButton_.setVisible(profile().getGlobalMsgStart());
}

void TopRow::takeBackChatButton() const {
  hub_.gameListGroup().insert(chatButton_);
  chatButton_.setPosition(chatSpot());
}

void TopRow::openChat() {
  globalChatClass::destroyCurrent(config_);
  const auto chat = globalChatClass::new_(config_);
  if (!chat) return;
  hub_.disableEnableButtons(false);
  if (const auto panel = entry::getInstance(config_)) panel->enableProfile = false;
  if (const auto party = partyUiClass::getInstance(config_)) party->setTextboxVisible(false);
  chat->globalMessagesPopup(chatButton_.y() + kChatPanelDrop);
}

void TopRow::showRecentMessage(const Json& message) {
  const std::vector<Json> history = profile().getGlobalChatParams();
  if (!chatButton_ || (!message && history.empty())) return;
  bubble_.remove();
  const auto party = partyUiClass::getInstance(config_);
  bubble_ = newGroup(party ? party->group() : hub_.gameListGroup(),
                     chatButton_.position() + Point{kBubbleGap, 0});
  fillBubble(message ? message : history.back());
  bubble_.setAlpha(0);
  animate(bubble_, {.time = kBubbleFadeTime, .alpha = 1});
  animate(bubble_, {.time = kBubbleFadeTime,
                    .delay = kBubbleFadeTime + kBubbleTime,
                    .alpha = 0,
                    .onComplete = [bubble = bubble_] { bubble.remove(); }});
}

void TopRow::fillBubble(const Json& message) {
  const Texture atlas = textures().getTexture("globalChat");
  const double width = atlas.newImageRect(bubble_, "chatbubble", {.anchor = kAnchorLeft}).width();
  const auto post = globalChatMessage::read(config_, message);
  const Text sender = newText(config_, bubble_,
                              {.text = cutName(post.name, kNameLimit) + ':',
                               .at = {kBubbleTextInset, 0},
                               .fontSize = kBubbleFontSize,
                               .color = kGrape,
                               .anchor = kAnchorLeft,
                               .maxWidth = width * kNameShare,
                               .maxHeight = kPhraseHeight,
                               .dontTransalte = true});
  const Point beside{sender.bounds().right() + 10, 0};
  if (message["msgId"]) {
    newText(config_, bubble_,
            {.text = profile().getGlobalChatPreDefMsgs(message["msgId"].asInt()),
             .at = beside,
             .fontSize = kBubbleFontSize,
             .color = kInk,
             .anchor = kAnchorLeft,
             .maxWidth = width * kPhraseShare,
             .maxHeight = kPhraseHeight});
  } else if (!post.emojiId.empty()) {
    atlas.newImageRect(bubble_, post.emojiId, {.at = beside, .scale = 0.5, .anchor = kAnchorLeft});
  }
}

}  // namespace quibbel::hub
