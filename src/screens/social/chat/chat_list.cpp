/*
 * Shows chat items in a scroll view, newest on top, and drops the oldest beyond a set number.
 * Bubbles, notices and the groups handed out by `addItem` all go through `stack`, which places
 * every item anew and sets the scroll length and position. Text from other players passes through
 * `plainText` before it is drawn. An item's height is fixed when it is stacked, so a bubble is
 * measured and drawn first and stacked last.
 */
#include "screens/social/chat/chat_list.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "screens/social/chat/text_wrap.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

constexpr double kMargin = 24;
constexpr double kItemGap = 26;
constexpr double kPortraitSize = 92;
constexpr double kPortraitFrame = 104;
/// From the list's edge to the near side of a bubble.
constexpr double kBubbleInset = kMargin + kPortraitFrame + 34;
constexpr double kArrowReach = 11;
constexpr Size kBubblePadding{30, 22};
constexpr double kBubbleRadius = 32;
constexpr double kFontSize = 42;
constexpr double kNameHeight = 48;
constexpr double kNoticeHeight = 72;
constexpr Color kOwnBubble = Color::hex(0xC5F2D9);
constexpr Color kOtherBubble = Color::hex(0xFFE9A8);
/// A pasted message can be longer than a typed one, and a peer's as long as it likes.
constexpr int kLongestShown = 1000;

/// No field takes control characters, so they can only be there to stretch the list.
std::string plainText(std::string_view message) {
  // The text is made valid UTF-8 before it is cut, as the cut counts characters and the
  // replacements below rely on whole sequences.
  std::string text = sub(validUtf8(message), 1, kLongestShown);
  // The bytes are compared as unsigned: where char is signed, the bytes of multi-byte characters
  // would be negative, fall below the space and be wiped out.
  std::ranges::replace_if(
      text, [](unsigned char byte) { return byte < ' '; }, ' ');
  // These line breaks take more than one byte in UTF-8, so the pass over single bytes above leaves
  // them in.
  for (const char* separator : {"\u0085", "\u2028", "\u2029"}) {
    text = replaceAll(text, separator, " ");
  }
  return all_trim(text);
}

}  // namespace

ChatList::ChatList(Config& config, Owner& screen, const ChatListParams& params)
    : Component(config, screen), width_(params.area.width), mostItems_(params.mostItems) {
  // The listener is copied into the handler, since `params` is only a reference and may be gone
  // when the list is scrolled.
  const auto onScroll = [this, listener = params.onScroll](const ScrollEvent& event) {
    if (event.kind == ScrollEvent::Kind::began) config_.dismissKeyboard();
    callIfSet(listener, event);
  };
  view_ = newScrollView(config.engine, params.parent,
                        {.at = params.area.centre(),
                         .size = params.area.size(),
                         .startPadding = kMargin,
                         .onScroll = bound(onScroll)});
}

void ChatList::addBubble(const ChatBubble& bubble) {
  const Texture atlas = textures().getTexture("friends");
  const Group item = newGroup(view_.content());
  // Mirrors a distance for the player's own lines: in a list 1000 wide, the portrait's centre at
  // 24 + 52 = 76 becomes 924.
  const auto fromEdge = [&](double distance) { return bubble.own ? width_ - distance : distance; };

  const Point face{fromEdge(kMargin + kPortraitFrame / 2), kPortraitFrame / 2};
  textures().getTexture("party").newImageRect(
      item, "playerframeold", {.at = face, .w = kPortraitFrame, .h = kPortraitFrame});
  newPortrait(config_, item, bubble.look, {.at = face, .size = kPortraitSize});

  double top = 4;
  if (!bubble.name.empty()) {
    newText(config_, item,
            {.text = plainText(bubble.name),
             .at = {fromEdge(kBubbleInset + 10), kNameHeight / 2 - 4},
             .fontSize = 34,
             .color = kLilac,
             .anchor = bubble.own ? kAnchorRight : kAnchorLeft,
             .maxWidth = width_ / 2,
             .dontTransalte = true});
    top = kNameHeight;
  }

  // The text comes first because the bubble is sized from it. It is then moved into the box and
  // brought to the front, or the box drawn after it would cover it.
  const Text text = addMessageText(item, bubble.text);
  // The height never goes below one line of 42 plus padding, 86 in all, even when nothing is left
  // of the text after trimming.
  const Size size{text.textSize().width + 2 * kBubblePadding.width,
                  std::max(text.textSize().height, kFontSize) + 2 * kBubblePadding.height};
  const Rect box =
      Rect::around({fromEdge(kBubbleInset + size.width / 2), top + size.height / 2}, size);
  newRect(item, {.at = box.centre(),
                 .size = size,
                 .fill = bubble.own ? kOwnBubble : kOtherBubble,
                 .cornerRadius = kBubbleRadius});
  atlas.newImageRect(item, bubble.own ? "greenarrow" : "yellowarrow",
                     {.at = {fromEdge(kBubbleInset - kArrowReach), top + 46}});
  text.setPosition({box.left() + kBubblePadding.width, box.centre().y});
  text.toFront();
  // The portrait may reach lower than the bubble. Without a name, a text 50 high ends at 4 + 94 =
  // 98, so the portrait's 104 counts and the item takes 130; with a name the bubble ends at 142
  // and the item takes 168.
  stack(item, std::max(box.bottom(), kPortraitFrame) + kItemGap, false);
}

Text ChatList::addMessageText(const Group& parent, const std::string& message) {
  const std::string text = plainText(message);
  TextParams params{.text = textWrap(text),
                    .fontSize = kFontSize,
                    .color = kInk,
                    .align = Align::left,
                    .anchor = kAnchorLeft,
                    .dontTransalte = true};
  // Tries the wrapped text at its natural width first, so that a short message gets a narrow
  // bubble. In a list 1000 wide the room is 1000 - 162 - 24 - 60 = 754.
  Text counted = newText(config_, parent, params);
  const double room = width_ - kBubbleInset - kMargin - 2 * kBubblePadding.width;
  if (counted.textSize().width <= room) return counted;

  // Thirty wide characters do not fit, and neither does a long word: such lines break at the edge.
  counted.remove();
  // Goes back to the text without the wrapping, so that only the edge breaks it. Text without a
  // space is also cut to the length of a typed message.
  params.text = text.find(' ') == std::string::npos ? sub(text, 1, kChatMessageLength) : text;
  params.width = room;
  return newText(config_, parent, params);
}

void ChatList::addNotice(const std::string& text) {
  const Group item = addItem(kNoticeHeight + kItemGap);
  const Point centre{width_ / 2, kNoticeHeight / 2};
  const Text line = newText(config_, item,
                            {.text = sub(plainText(text), 1, kChatMessageLength),
                             .at = centre,
                             .fontSize = 36,
                             .maxWidth = width_ - 2 * (kMargin + kBubblePadding.width),
                             .dontTransalte = true});
  // The plate is sized from the finished line, so it is drawn later and has to be sent behind it.
  newRect(item, {.at = centre,
                 .size = {line.textSize().width + 2 * kBubblePadding.width, kNoticeHeight},
                 .fill = kGrape,
                 .cornerRadius = kNoticeHeight / 2})
      .toBack();
}

Group ChatList::addItem(double height, bool keepsPlace) {
  Group item = newGroup(view_.content());
  stack(item, height, keepsPlace);
  return item;
}

void ChatList::stack(const Group& group, double height, bool keepsPlace) {
  items_.push_front({group, height});
  // Each call adds one item, so removing one is enough to keep the limit.
  if (items_.size() > mostItems_) {
    items_.back().group.remove();
    items_.pop_back();
  }
  // Heights of 98, 130 and 130 put the items at 0, 98 and 228, with a scroll length of 358.
  double y = 0;
  for (const Item& item : items_) {
    item.group.setY(y);
    y += item.height;
  }
  view_.setScrollLength(y);
  // The older items have just moved down by `height`, so the view moves as far to stay on them.
  // The limit matters near the end, where dropping the oldest item may have shortened the list.
  view_.scrollTo(keepsPlace ? std::min(view_.offset() + height, view_.maxOffset()) : 0);
}

void ChatList::clear() {
  items_.clear();
  // This also empties the groups that `addItem` gave out, so callers must not go on using them.
  view_.content().removeChildren();
  view_.setScrollLength(0);
  scrollToTop();
}

}  // namespace quibbel
