// The scrolling list of every chat, with the newest item at the top. It expects a dark ground.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "ui/portrait.h"

namespace quibbel {

struct ChatListParams {
  Group parent;
  Rect area;
  /// Beyond this the oldest item goes.
  std::size_t mostItems = 100;
  std::function<void(const ScrollEvent&)> onScroll;
};

struct ChatBubble {
  /// As it was sent. Whatever it holds is shown as plain text.
  std::string text;
  /// The player's own lines stand at the right, and in green.
  bool own = false;
  PlayerLook look;
  /// Written above the bubble, where given.
  std::string name;
};

/// A touch on the list ends the typing.
class ChatList : public Component {
 public:
  ChatList(Config& config, Owner& screen, const ChatListParams& params);

  /// These two scroll back to the top. A notice is one centred line, and is not translated.
  void addBubble(const ChatBubble& bubble);
  void addNotice(const std::string& text);
  /// Makes room above the other items, and answers an empty group at its top left corner. With
  /// `keepsPlace` the view stays on what it shows; otherwise it goes back to the top.
  Group addItem(double height, bool keepsPlace = false);

  void clear();
  void scrollToTop(double time = 0) const { view_.scrollToStart(time); }
  /// How far the view has moved down from the top.
  double offset() const { return view_.offset(); }
  std::size_t size() const { return items_.size(); }
  double width() const { return width_; }

 private:
  struct Item {
    Group group;
    double height = 0;
  };

  void stack(const Group& group, double height, bool keepsPlace);
  Text addMessageText(const Group& parent, const std::string& message);

  double width_;
  std::size_t mostItems_;
  ScrollView view_;
  /// Newest first.
  std::deque<Item> items_;
};

}  // namespace quibbel
