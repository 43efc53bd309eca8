// Collects the frames, animations, sounds and translations that were asked for and do not exist.
// The game goes on without them; tests and the gallery watch this list and fail on it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quibbel {

class Config;

enum class ContentKind { frame, animation, sound, translation };

/// Reached as `config.ui.state<MissingContent>()`.
class MissingContent {
 public:
  /// Nothing is collected before this.
  void watch() { watched_ = true; }
  bool isWatched() const { return watched_; }

  void report(ContentKind kind, std::string_view name);
  /// Reports a shown text with words that no translation holds. They are English wording without a
  /// row, unless they are a player's name or were typed.
  void reportWording(std::string_view text, std::vector<std::string> foreignWords);
  /// Excuses the words of a name or a typed text, also when shown cut short, before or after this.
  void allow(std::string_view text);

  /// One line for each missing thing, such as `frame "common/okup"`. Empties the list.
  std::vector<std::string> take();

 private:
  bool isAllowed(const std::string& word) const;

  bool watched_ = false;
  std::set<std::string> missing_;
  std::map<std::string, std::vector<std::string>> wordings_;
  std::set<std::string> allowed_;
};

void reportMissing(Config& config, ContentKind kind, std::string_view name);

}  // namespace quibbel
