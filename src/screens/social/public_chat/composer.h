// What a registered player posts with: the phrase button and its picker, the emoji button, and the
// countdown between two posts.
#pragma once

#include <functional>
#include <string>

#include "core/screen.h"
#include "engine/base/json.h"
#include "engine/text/text.h"
#include "ui/texture_manager.h"

namespace quibbel::public_chat {

class Composer : public Component {
 public:
  /// The buttons stand in a row around `at`, and the picker covers `pickerArea`. `onPost` gets each
  /// post as it is sent.
  Composer(Config& config, Owner& leader, const Group& parent, Point at, Rect pickerArea,
           std::function<void(const Json&)> onPost);

  /// Closes the phrase picker, and answers whether it was open.
  bool closePicker();

 private:
  void selectMessagesPopup();
  void postPhrase(int msgId, const std::string& phrase);
  void postEmoji();
  void post(const std::string& key, const Json& value);
  void addDial(Point at);
  void showTimerText();
  void showSecondsLeft(int seconds);

  Texture atlas_;
  Group parent_;
  Rect pickerArea_;
  std::function<void(const Json&)> onPost_;
  Group picker_;
  Group buttons_;
  /// The dial of the cool-down, with its turning hand and the seconds that are left.
  Group dial_;
  Image hand_;
  Text countdown_;
  int secondsLeft_ = 0;
};

}  // namespace quibbel::public_chat
