/*
 * Breaks a message into lines in one of two ways. A long text without a space is cut after a fixed
 * number of characters; other text is walked gap by gap and word by word, while a running column
 * decides where a line ends.
 */
#include "screens/social/chat/text_wrap.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace quibbel {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string cutIntoLines(std::string_view text) {
  const auto letters = characters(text);
  const int shown = std::min(static_cast<int>(letters.size()), kChatMessageLength);
  std::string lines;
  for (int i = 0; i < shown; ++i) {
    // The break goes in before a letter, so 65 letters give lines of 30, 30 and 5, and exactly 60
    // end without a stray break.
    if (i > 0 && i % kChatLineLength == 0) lines += '\n';
    lines += letters[i];
  }
  return all_trim(lines);
}

/// Takes the first `length` bytes off the text, or all of it, and answers them.
std::string_view take(std::string_view& text, std::size_t length) {
  const std::string_view front = text.substr(0, length);
  text.remove_prefix(front.size());
  return front;
}

}  // namespace

std::string textWrap(std::string_view text, int width, std::string_view indent,
                     std::optional<std::string_view> firstIndent) {
  const std::string trimmed = all_trim(text);
  if (textLength(trimmed) > kChatLineLength && trimmed.find(' ') == std::string::npos) {
    return cutIntoLines(trimmed);
  }

  std::string lines(firstIndent.value_or(indent));
  int column = textLength(lines);
  for (std::string_view rest = trimmed; !rest.empty();) {
    const std::string_view gap = take(rest, rest.find_first_not_of(kWhiteSpace));
    const std::string_view word = take(rest, rest.find_first_of(kWhiteSpace));
    column += textLength(gap) + textLength(word);
    // The first word has no gap before it, so no break can come ahead of it. At column 25 and
    // width 30, a blank and four letters still fit; with five the column would be 31, and the word
    // starts a new line without its gap.
    if (column > width && !gap.empty()) {
      lines.append("\n").append(indent);
      column = textLength(indent) + textLength(word);
    } else {
      lines += gap;
    }
    lines += word;
  }
  return lines;
}

}  // namespace quibbel
