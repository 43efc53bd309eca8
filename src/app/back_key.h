// Android's back key: it closes the topmost layer of the main-menu scene, and on the bare menu asks
// whether to quit.
#pragma once

#include "core/screen.h"

namespace quibbel {

class globalChatClass;
struct KeyEvent;

class BackKey : public Component {
 public:
  explicit BackKey(Config& config);

 private:
  void handle(const KeyEvent& key);
  /// A pop-up or an account card that has opened over the public chat goes before the chat, and
  /// so does its phrase picker.
  void closeChat(globalChatClass& chat);
  /// The hub that waits hidden behind the menu is nothing that the player could want closed.
  bool isMenuBare() const;
  void closePanels();
  void closeHub();
  void askToQuit();

  /// The pop-up that holds the quit question, however that comes to be closed.
  Group question_;
};

}  // namespace quibbel
