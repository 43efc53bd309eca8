// The chat half of the party screen. A typed message is drawn only when the server has sent it
// back.
#pragma once

#include <string>

#include "screens/social/chat/chat_input.h"
#include "screens/social/chat/chat_list.h"
#include "screens/social/party/party_records.h"

namespace quibbel::party {

class Chat : public Component {
 public:
  /// The text field is hidden until `setInputVisible`.
  Chat(Config& config, Screen& screen, Point inputAt, const Rect& messageArea);

  void setInputVisible(bool visible) const { input_.setVisible(visible); }
  void loadMesages();
  void createMessage(const partyChatMessage& message, bool live);

 private:
  void send(const std::string& text);
  std::string noticeText(const std::string& msg) const;

  ChatInput input_;
  ChatList list_;
};

}  // namespace quibbel::party
