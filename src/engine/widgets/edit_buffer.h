// The text of a field with its caret and selection, apart from how they are shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quibbel {

/// The text is always valid UTF-8, and places are byte offsets at the start of a character.
class EditBuffer {
 public:
  explicit EditBuffer(bool multiLine) : multiLine_(multiLine) {}

  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  std::size_t selectionStart() const;
  std::size_t selectionEnd() const;
  bool hasSelection() const { return caret_ != anchor_; }
  std::string selection() const;

  void assign(std::string_view text);
  /// Puts the text in place of the selection, without control characters and as far as there is
  /// room, and answers what it has put.
  std::string insert(std::string_view text);
  void moveTo(std::size_t place, bool select);

  /// The place a character, or a word, before and after the caret.
  std::size_t before(bool byWord) const;
  std::size_t after(bool byWord) const;

 private:
  bool multiLine_;
  std::string text_;
  std::size_t caret_ = 0;
  /// The selection's other end.
  std::size_t anchor_ = 0;
};

}  // namespace quibbel
