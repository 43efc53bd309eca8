// The conversation with one friend, which slides in from the left in place of the friends panel.
// The player's own lines appear only when the server has sent them back.
#pragma once

#include <memory>
#include <string>

#include "core/screen.h"
#include "data/records.h"
#include "engine/widgets/button.h"
#include "ui/texture_manager.h"

namespace quibbel {

class ChatInput;
class ChatList;

struct privateChatParams {
  FriendEntry userdata;
  /// The hub's FRIENDS tab, above which the screen ends.
  DisplayObject friendsBtn;
};

class privateChat : public Screen {
 public:
  /// Makes the live chat, empty and hidden, in the main-menu panel's group.
  static std::shared_ptr<privateChat> new_(Config& config);
  static std::shared_ptr<privateChat> getInstance(Config& config);

  privateChat(Config& config, const Group& parent);
  ~privateChat() override;

  void create(const privateChatParams& params);
  /// Puts the screen just left of the visible area.
  void positionOfGroup() { group_.setPosition({-screenWidth(), 0}); }
  void show() { group_.setVisible(true); }
  void transitionFromLeftToRight();
  /// Goes back to the friends panel. From now on there is no live chat.
  void transitionFromRightToLeft();
  /// Stops a slide, and removes the screen 300 ms later.
  void destroy();
  void remove() { close(); }

  const std::string& friendUid() const { return friend_.uid; }
  /// Draws the stored conversation afresh.
  void loadMesages();
  /// Draws the line if it belongs to this conversation.
  void createMessage(const PrivateChatLine& line);
  void destroyChat();
  void msgScrollViewPosition();

  /// Whatever covers the chat hides its field meanwhile.
  void setTextFieldVisiblility(bool visible);
  void showTextFeild() { setTextFieldVisiblility(true); }
  void hideTextFeild() { setTextFieldVisiblility(false); }

 private:
  void addHeader(const Rect& bar);
  void addHeaderButtons(const Rect& bar);
  void addMessageArea(const Rect& area);
  std::string noticeFor(const PrivateChatLine& line, bool own) const;
  void send(const std::string& text);
  void invite();
  void openMenu();
  void closeMenu();

  Texture atlas_;
  FriendEntry friend_;
  std::unique_ptr<ChatInput> input_;
  std::unique_ptr<ChatList> list_;
  Button inviteButton_;
  Button menuButton_;
  Group menu_;
  Transition slide_;
};

}  // namespace quibbel
