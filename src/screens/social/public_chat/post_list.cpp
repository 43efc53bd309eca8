#include "screens/social/public_chat/post_list.h"

#include "data/profile_manager.h"
#include "ui/factories.h"
#include "ui/portrait.h"
#include "ui/wording.h"

namespace quibbel::public_chat {
namespace {

constexpr std::size_t kRowLimit = 20;
constexpr int kNameLimit = 10;
constexpr double kScrollTime = 100;

constexpr double kRowHeight = 176;
constexpr Point kPortraitAt{88, kRowHeight / 2};
constexpr Point kNameAt{172, 42};
constexpr Point kPhraseAt{172, 114};
constexpr double kTextWidth = 450;
constexpr Size kPhrasePadding{22, 12};
constexpr double kButtonInset = 156;
/// The party buttons are enlarged as a whole, so that their small captions can be read.
constexpr double kButtonScale = 1.3;
constexpr Point kBadgeInset{-80, -80};

constexpr Color kOwnName = Color::hex(0x9BF2A8);
constexpr Color kOtherName = Color::hex(0x6FE3FF);

}  // namespace

PostList::PostList(Config& config, Owner& leader, const Group& parent, Rect area,
                   PostAction onPartyButton)
    : Component(config, leader),
      atlas_(textures().getTexture("globalChat")),
      onPartyButton_(std::move(onPartyButton)),
      rows_(config, leader,
            {.parent = parent,
             .area = area,
             .mostItems = kRowLimit,
             .onScroll = bound(&PostList::onScroll)}) {
  badge_ = CountBadge(config, parent,
                      {.sheet = atlas_,
                       .frame = "newposts",
                       .at = Point{area.right(), area.bottom()} + kBadgeInset});
  badge_.onTouchEnded(bound(&PostList::scrollToTop));
}

void PostList::add(const Json& record) {
  const auto post = globalChatMessage::read(config_, record);
  const Group row = rows_.addItem(kRowHeight, scrollingg_);
  if (scrollingg_) badge_.setCount(++notCount_);
  const Image frame = atlas_.newImageRect(row, "Playerframeg", {.at = kPortraitAt});
  newPortrait(config_, row, PlayerLook::of(record),
              {.at = kPortraitAt, .size = frame.width() * 0.9});
  newText(config_, row,
          {.text = cutName(post.name, kNameLimit),
           .at = kNameAt,
           .color = post.uid == profile().getUserID() ? kOwnName : kOtherName,
           .anchor = kAnchorLeft,
           .maxWidth = kTextWidth,
           .dontTransalte = true});
  if (!post.emojiId.empty()) {
    atlas_.newImageRect(row, post.emojiId, {.at = kPhraseAt, .scale = 0.85, .anchor = kAnchorLeft});
  }
  if (!post.phrase.empty()) addPhrase(row, post.phrase);
  if (post.asksForParty()) addPartyButton(row, post);
  atlas_.newImageRect(row, "line",
                      {.at = {rows_.width() / 2, kRowHeight}, .w = rows_.width() - 56});
}

void PostList::addPhrase(const Group& row, const std::string& phrase) {
  const Text text = newText(config_, row,
                            {.text = phrase,
                             .at = kPhraseAt + Point{kPhrasePadding.width, 0},
                             .fontSize = 45,
                             .color = kInk,
                             .anchor = kAnchorLeft,
                             .maxWidth = kTextWidth - 2 * kPhrasePadding.width});
  newRect(row, {.at = kPhraseAt,
                .size = {text.width() + 2 * kPhrasePadding.width, 54 + 2 * kPhrasePadding.height},
                .fill = kPaper,
                .cornerRadius = 28,
                .anchor = kAnchorLeft});
  text.toFront();
}

void PostList::addPartyButton(const Group& row, const globalChatMessage& post) {
  const bool invites = post.msgId == globalChatMessage::kInviteMe;
  const bool mayAnswer = profile().isLoggedinUser() && post.uid != profile().getUserID();
  const std::string art = invites ? "inviteparty" : "joinparty";
  const Group holder = newGroup(row, {rows_.width() - kButtonInset, kRowHeight / 2});
  holder.setScale(kButtonScale);
  const Size size = atlas_.getWidthHeight(art + "up") * (1 / kButtonScale);
  newButton(config_, {.parent = holder,
                      .sheet = atlas_,
                      .defaultFrame = art + "up",
                      .overFrame = art + "down",
                      .size = size,
                      .txt = invites ? "Invite me to a party" : "Join Party",
                      .txtFontSize = invites ? 30.0 : 35.0,
                      .txtWidth = size.width,
                      .onPress = clickSound(),
                      .onRelease = bound([this, post, mayAnswer] {
                        if (mayAnswer) onPartyButton_(post);
                      })});
}

void PostList::onScroll(const ScrollEvent& event) {
  if (event.kind == ScrollEvent::Kind::startLimit) {
    scrollToTop();
  } else if (event.kind == ScrollEvent::Kind::moved && rows_.offset() > 0) {
    scrollingg_ = true;
  }
}

void PostList::scrollToTop() {
  if (!scrollingg_) return;
  scrollingg_ = false;
  notCount_ = 0;
  badge_.setCount(0);
  rows_.scrollToTop(kScrollTime);
}

}  // namespace quibbel::public_chat
