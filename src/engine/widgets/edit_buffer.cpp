/*
 * Edits UTF-8 text with a caret and an anchor, both byte offsets; the selection lies between them,
 * in either order. Text enters through `insert`, which cleans it, replaces the selection and keeps
 * the size limit.
 */
#include "engine/widgets/edit_buffer.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace quibbel {
namespace {

// Far more than any screen takes; it keeps a careless paste from stalling the layout.
constexpr std::size_t kMostBytes = 4000;

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
bool isBlank(char byte) { return byte == ' ' || byte == '\n'; }
// The cast matters where `char` is signed: bytes of multi-byte characters would be negative and
// count as control characters.
bool isControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }

std::string typeable(std::string_view text, bool multiLine) {
  std::string result;
  for (const char byte : validUtf8(text)) {
    if (byte == '\n' || byte == '\t') {
      // A tab becomes a space, and so does a line break in a single-line field. The '\r' of a
      // pasted "\r\n" is dropped below.
      result += multiLine && byte == '\n' ? '\n' : ' ';
    } else if (!isControl(byte)) {
      result += byte;
    }
  }
  return result;
}

}  // namespace

std::size_t EditBuffer::selectionStart() const { return std::min(caret_, anchor_); }
std::size_t EditBuffer::selectionEnd() const { return std::max(caret_, anchor_); }

std::string EditBuffer::selection() const {
  return text_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void EditBuffer::assign(std::string_view text) {
  // Selects the whole text, so that `insert` replaces it.
  anchor_ = 0;
  caret_ = text_.size();
  insert(text);
}

std::string EditBuffer::insert(std::string_view text) {
  const std::size_t start = selectionStart();
  text_.erase(start, selectionEnd() - start);
  std::string inserted = typeable(text, multiLine_);
  // Cuts to the room left, then back to a character's start: with 2 bytes free, a 3-byte character
  // is left out whole. At full length the index reads the string's terminating zero, which ends
  // the loop.
  std::size_t length = std::min(inserted.size(), kMostBytes - text_.size());
  while (continuesCharacter(inserted[length])) --length;
  inserted.resize(length);
  text_.insert(start, inserted);
  moveTo(start + length, false);
  return inserted;
}

void EditBuffer::moveTo(std::size_t place, bool select) {
  caret_ = std::min(place, text_.size());
  if (!select) anchor_ = caret_;
}

// By word, skips blanks and then the word: from the end of "one two " it goes to 4, the start of
// "two". Otherwise it steps over a whole character, however many bytes that has.
std::size_t EditBuffer::before(bool byWord) const {
  std::size_t place = caret_;
  if (byWord) {
    while (place > 0 && isBlank(text_[place - 1])) --place;
    while (place > 0 && !isBlank(text_[place - 1])) --place;
  } else if (place > 0) {
    for (--place; continuesCharacter(text_[place]);) --place;
  }
  return place;
}

std::size_t EditBuffer::after(bool byWord) const {
  std::size_t place = caret_;
  if (byWord) {
    while (place < text_.size() && isBlank(text_[place])) ++place;
    while (place < text_.size() && !isBlank(text_[place])) ++place;
  } else if (place < text_.size()) {
    for (++place; continuesCharacter(text_[place]);) ++place;
  }
  return place;
}

}  // namespace quibbel
