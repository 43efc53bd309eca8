/*
 * Places the achievements and global chat buttons along the hub's top and shows the latest chat
 * message in a bubble beside the chat button. Touches that open a screen pass the hub's gate. The
 * daily reward's badge is added on request and hides the achievements tag while it lives. The
 * bubble's group is kept as a member, so that a newer message can replace it.
 */
#include "screens/hub/top_row.h"

#include "data/profile_manager.h"
#include "screens/hub/daily_reward.h"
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
constexpr double kButtonDrop = 100;
constexpr double kRewardDrop = 88;
/// Keeps the countdown clear of the screen's edge.
constexpr double kRewardInset = 26;

constexpr Point kBadgeOffset{-48, -56};
constexpr Point kTagOffset{-22, -4};
constexpr double kChatPanelDrop = 700;

constexpr double kBubbleGap = 66;
// In a bubble 600 wide the name starts at 44 and takes at most 186, and the phrase starts 10 after
// it and takes at most 330. The longest line thus ends at 570, still inside the art.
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

// Both the first placing of the button and its return use this spot, so they cannot drift apart.
Point TopRow::chatSpot() const { return {screenWidth() * kChatX, top_ + kButtonDrop}; }

void TopRow::showWaitingReward() {
  // On a screen 1000 wide this gives 900 - 26 = 874.
  const Point at{screenWidth() * kRewardX - kRewardInset, top_ + kRewardDrop};
  const auto badge = dailyReward::new_(config_, {.group = hub_.gameListGroup(), .at = at});
  achievementsTag_.setVisible(false);
  // The tag comes back however the badge goes. The handler holds the tag itself and not the row.
  badge->group().onRemoved([tag = achievementsTag_] { tag.setVisible(true); });
}

void TopRow::addAchievementsButton() {
  const Texture atlas = textures().getTexture("gameSelection");
  const Point at{screenWidth() * kAchievementsX, top_ + kButtonDrop};
  // The tag and the button share this callback, so the same gate holds for both.
  const Callback open = hub_.gated(bound(&TopRow::openAchievements));
  achievementsTag_ = atlas.newImageRect(hub_.gameListGroup(), "achievementtag",
                                        {.at = at + kTagOffset, .anchor = kAnchorLeft});
  // The tag is a plain image without a press state, so the press and the opening both run when the
  // touch ends.
  achievementsTag_.onTouchEnded([press = hub_.onButtonDown(), open] {
    press();
    open();
  });
  newButton(config_, {.parent = hub_.gameListGroup(),
                      .sheet = atlas,
                      .defaultFrame = "achievementup",
                      .overFrame = "achievementdown",
                      .at = at,
                      .onPress = hub_.onButtonDown(),
                      .onRelease = open});
  achiveNotIcon_.emplace(config_, *this, hub_.gameListGroup(), at + kBadgeOffset);
}

void TopRow::openAchievements() {
  buttonPress("mainmenu_viewAchievements");
  // An earlier achievements screen is removed first, so that two do not lie on top of each other.
  if (const auto earlier = achievementClass::getInstance(config_)) earlier->remove();
  achievementClass::new_(config_)->updateStats();
}

void TopRow::addChatButton() {
  globalChatBtn_ = newButton(config_, {.parent = hub_.gameListGroup(),
                                       .sheet = textures().getTexture("globalChat"),
                                       .defaultFrame = "globalchat_up",
                                       .overFrame = "globalchat_down",
                                       .at = chatSpot(),
                                       .onPress = clickSound(),
                                       .onRelease = hub_.gated(bound(&TopRow::openChat))});
  // The button is made even when it is hidden, since the bubble takes its position from it.
  globalChatBtn_.setVisible(profile().getGlobalMsgStart());
}

void TopRow::takeBackChatButton() const {
  // Inserting moves the button out of whichever group holds it, and its position must then be set
  // anew for the hub's group.
  hub_.gameListGroup().insert(globalChatBtn_);
  globalChatBtn_.setPosition(chatSpot());
}

void TopRow::openChat() {
  globalChatClass::destroyCurrent(config_);
  const auto chat = globalChatClass::new_(config_);
  // Without a chat the method ends before anything is switched off, so the hub's buttons are not
  // left disabled.
  if (!chat) return;
  hub_.disableEnableButtons(false);
  if (const auto panel = entry::getInstance(config_)) panel->enableProfile = false;
  if (const auto party = partyUiClass::getInstance(config_)) party->setTextboxVisible(false);
  // The popup's height follows the button: with the row's top at 50 the button stands at 150 and
  // the popup gets 850.
  chat->globalMessagesPopup(globalChatBtn_.y() + kChatPanelDrop);
}

void TopRow::showRecentMessagePopup(const Json& message) {
  const std::vector<Json> history = profile().getGlobalChatParams();
  // With no message given, the last one of the history is shown; with no history either, nothing
  // changes.
  if (!globalChatBtn_ || (!message && history.empty())) return;
  // The old bubble goes first, so at most one is shown.
  recentMsgGroup_.remove();
  const auto party = partyUiClass::getInstance(config_);
  // While the party screen is there, the bubble goes into its group, so that the panel does not
  // cover it.
  recentMsgGroup_ = newGroup(party ? party->group() : hub_.gameListGroup(),
                             globalChatBtn_.position() + Point{kBubbleGap, 0});
  fillBubble(message ? message : history.back());
  recentMsgGroup_.setAlpha(0);
  animate(recentMsgGroup_, {.time = kBubbleFadeTime, .alpha = 1});
  // The delay counts from now and so includes the fade-in: the bubble is full at 200 ms, starts to
  // fade at 30,200 and is removed at 30,400. The callback holds this bubble by value, since the
  // member may by then name a newer one.
  animate(recentMsgGroup_, {.time = kBubbleFadeTime,
                            .delay = kBubbleFadeTime + kBubbleTime,
                            .alpha = 0,
                            .onComplete = [bubble = recentMsgGroup_] { bubble.remove(); }});
}

void TopRow::fillBubble(const Json& message) {
  const Texture atlas = textures().getTexture("globalChat");
  // The art goes in first, so that the texts lie above it, and its width sets their limits.
  const double width =
      atlas.newImageRect(recentMsgGroup_, "chatbubble", {.anchor = kAnchorLeft}).width();
  const auto post = globalChatMessage::read(config_, message);
  // A player's name is not a phrase of the game, so it is kept from translation.
  const Text sender = newText(config_, recentMsgGroup_,
                              {.text = cutName(post.name, kNameLimit) + ':',
                               .at = {kBubbleTextInset, 0},
                               .fontSize = kBubbleFontSize,
                               .color = kGrape,
                               .anchor = kAnchorLeft,
                               .maxWidth = width * kNameShare,
                               .maxHeight = kPhraseHeight,
                               .dontTransalte = true});
  // The content starts where the name really ends, so a short name leaves no hole.
  const Point beside{sender.bounds().right() + 10, 0};
  // A predefined phrase goes before an emoji. A message with neither shows the sender's name
  // alone.
  if (message["msgId"]) {
    newText(config_, recentMsgGroup_,
            {.text = profile().getGlobalChatPreDefMsgs(message["msgId"].asInt()),
             .at = beside,
             .fontSize = kBubbleFontSize,
             .color = kInk,
             .anchor = kAnchorLeft,
             .maxWidth = width * kPhraseShare,
             .maxHeight = kPhraseHeight});
  } else if (!post.emojiId.empty()) {
    atlas.newImageRect(recentMsgGroup_, post.emojiId,
                       {.at = beside, .scale = 0.5, .anchor = kAnchorLeft});
  }
}

}  // namespace quibbel::hub
