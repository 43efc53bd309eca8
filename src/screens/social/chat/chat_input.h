// The bar in which a chat message is typed, with its hint and its send button.
#pragma once

#include <functional>
#include <string>

#include "core/screen.h"
#include "engine/widgets/text_field.h"
#include "ui/texture_manager.h"

namespace quibbel {

struct ChatInputParams {
  Group parent;
  /// The centre and the width of the box and the button together.
  Point at;
  double width = 960;
  /// Holds `boxFrame`, "sendmsgup" and "sendmsgdown".
  Texture sheet;
  std::string boxFrame;
  /// In English.
  std::string hint;
  /// The send button goes down.
  Callback onPress;
  /// The send button is released; answering false leaves the field as it is.
  std::function<bool()> onRelease;
  /// Gets the trimmed text, even an empty one, from the button or the return key.
  std::function<void(const std::string&)> onSend;
};

/// Sending empties the field and leaves it the focus. A full field can only be shortened.
class ChatInput : public Component {
 public:
  ChatInput(Config& config, Owner& screen, ChatInputParams params);

  /// Hides or shows the field alone; the box and the button stay.
  void setVisible(bool visible) const { field_.setVisible(visible); }
  bool hasFocus() const { return field_.hasFocus(); }

 private:
  void onEdit(const EditEvent& event);
  void send();

  ChatInputParams params_;
  Text hint_;
  TextField field_;
};

}  // namespace quibbel
