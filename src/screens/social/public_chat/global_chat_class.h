// The public chat: a board above all screens, on which players post canned phrases and find
// company for a party.
#pragma once

#include <memory>
#include <optional>

#include "core/screen.h"
#include "engine/base/json.h"
#include "ui/texture_manager.h"

namespace quibbel {

namespace public_chat {
class Composer;
class PostList;
}  // namespace public_chat

class globalChatClass : public Screen {
 public:
  /// Nothing while the public chat is switched off. It draws nothing before `globalMessagesPopup`.
  static std::shared_ptr<globalChatClass> new_(Config& config);
  static std::shared_ptr<globalChatClass> getInstance(Config& config);
  /// Destroys the open public chat, if there is one.
  static void destroyCurrent(Config& config);
  /// The same, after enabling what the hub disables as it opens the chat.
  static void closeAndEnableMenu(Config& config);

  explicit globalChatClass(Config& config);
  ~globalChatClass() override;

  /// `yPoss` is the height of its middle, as far as the screen has room; the screen's unless given.
  void globalMessagesPopup(std::optional<double> yPoss = {});
  /// Stores a post that has just arrived, and draws it when the list is built.
  void createMessage(const Json& record);
  void destroy() { close(); }
  /// Closes the phrase picker, and answers whether it was open.
  bool closePicker();

 private:
  Rect addFrame(double y);
  void createScrollView(const Rect& area);
  void addLoginPrompt(Point at);
  void openLogin();
  void showOwnPost(const Json& record);

  Texture atlas_;
  std::unique_ptr<public_chat::Composer> composer_;
  std::unique_ptr<public_chat::PostList> list_;
};

}  // namespace quibbel
