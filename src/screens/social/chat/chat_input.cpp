/*
 * Lays out a text box with a send button at its right, and hands the typed line to `onSend`. The
 * button and the return key both end in `send`, but only the button asks `onRelease` first. Edits
 * pass through `onEdit`, which holds the length limit and shows or hides the hint.
 */
#include "screens/social/chat/chat_input.h"

#include "engine/base/strings.h"
#include "screens/social/chat/text_wrap.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

constexpr double kButtonGap = 20;
constexpr double kTextInset = 36;
constexpr double kFontSize = 46;

}  // namespace

ChatInput::ChatInput(Config& config, Owner& screen, ChatInputParams params)
    : Component(config, screen), params_(std::move(params)) {
  // `params` has been moved from by now, so everything below must read `params_`.
  const Group& parent = params_.parent;
  const Point left = params_.at - Point{params_.width / 2, 0};
  // A bar 960 wide centred on 540 starts at 60. With a button 120 wide the box gets 960 - 120 - 20
  // = 820, and the text in it 820 - 72 = 748.
  const double buttonWidth = params_.sheet.getWidthHeight("sendmsgup").width;
  const Rect box =
      params_.sheet
          .newImageRect(
              parent, params_.boxFrame,
              {.at = left, .w = params_.width - buttonWidth - kButtonGap, .anchor = kAnchorLeft})
          .bounds();
  const Size textArea{box.width - 2 * kTextInset, box.height};

  hint_ = newText(config, parent,
                  {.text = params_.hint,
                   .at = left + Point{kTextInset, 0},
                   .fontSize = kFontSize,
                   .color = kInk.withAlpha(0.45),
                   .anchor = kAnchorLeft,
                   .maxWidth = textArea.width});
  field_ = newTextField(config.engine, parent,
                        {.at = box.centre(),
                         .size = textArea,
                         .fontSize = kFontSize,
                         .color = kInk,
                         .font = textures().getFontFileName(),
                         .onEdit = bound(&ChatInput::onEdit)});
  field_.setName("chat field");
  newButton(config, {.parent = parent,
                     .sheet = params_.sheet,
                     .defaultFrame = "sendmsgup",
                     .overFrame = "sendmsgdown",
                     .at = left + Point{params_.width - buttonWidth / 2, 0},
                     .onPress = params_.onPress,
                     .onRelease = bound([this] {
                       // An unset `onRelease` counts as consent.
                       if (!params_.onRelease || params_.onRelease()) send();
                     })});
}

void ChatInput::onEdit(const EditEvent& event) {
  if (event.phase == EditPhase::submitted) return send();
  if (event.phase != EditPhase::editing) return;
  const int before = textLength(event.oldText);
  // The test is on the length before the edit, so a paste into a field that is not yet full may go
  // past the limit; after that only edits that do not lengthen the text are kept.
  if (before >= kChatMessageLength && textLength(event.text) > before) {
    field_.setText(event.oldText);
  }
  hint_.setVisible(field_.text().empty() || field_.text() == " ");
}

void ChatInput::send() {
  // The text must be taken before the field is emptied on the next line.
  const std::string text = all_trim(field_.text());
  field_.setText({});
  field_.focus();
  hint_.setVisible(true);
  config_.hideSoftKeysGlobalFunc();
  callIfSet(params_.onSend, text);
}

}  // namespace quibbel
