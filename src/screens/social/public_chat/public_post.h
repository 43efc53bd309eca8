// A post of the public chat, and the short history of them that the profile keeps.
#pragma once

#include <string>

#include "engine/base/json.h"

namespace quibbel {

class Config;

struct globalChatMessage {
  /// The first two phrases ask for a party, and can be answered with a button.
  static constexpr int kInviteMe = 1;
  static constexpr int kJoinMyParty = 2;
  static constexpr const char* kEmoji = "emoji1";

  /// Makes the name and the phrase ready to be shown.
  static globalChatMessage read(Config& config, const Json& record);

  bool asksForParty() const { return msgId == kInviteMe || msgId == kJoinMyParty; }

  std::string uid;
  /// Translated when it is a guest's, and not yet cut.
  std::string name;
  int msgId = 0;
  /// In English; empty for an emoji, and for a number outside the list.
  std::string phrase;
  /// A frame of the atlas "globalChat"; empty unless the post is a known emoji.
  std::string emojiId;
};

/// Adds a post to the history, which keeps its newest nineteen.
void storePublicPost(Config& config, const Json& record);

}  // namespace quibbel
