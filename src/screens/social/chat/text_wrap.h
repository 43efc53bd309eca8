// Breaks a chat message into lines by counting its characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quibbel {

inline constexpr int kChatLineLength = 30;
/// What can be typed into a chat, and what is shown of a text without blanks.
inline constexpr int kChatMessageLength = 200;

/// Trims the text and breaks it at blanks; a word that is longer than `width` stays whole. A long
/// text without any blank, as Chinese is written, is cut into lines of `kChatLineLength` instead.
/// The first line's indent is `indent` unless given.
std::string textWrap(std::string_view text, int width = kChatLineLength,
                     std::string_view indent = {},
                     std::optional<std::string_view> firstIndent = {});

}  // namespace quibbel
