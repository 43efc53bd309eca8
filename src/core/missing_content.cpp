/*
 * Gathers reports in sets, so that a thing asked for in every frame is listed once, and hands them
 * out sorted. Odd wordings wait apart and are judged only in `take`, which lets a later `allow`
 * still excuse them.
 */
#include "core/missing_content.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/config.h"
#include "engine/base/strings.h"

namespace quibbel {

void MissingContent::report(ContentKind kind, std::string_view name) {
  // The order must match `ContentKind`, whose value is the index.
  constexpr std::array kKindNames{"frame", "animation", "sound", "translation"};
  if (!watched_) return;
  // Line breaks are escaped so that each entry stays one line.
  missing_.insert(fmt::format("{} \"{}\"", kKindNames.at(static_cast<std::size_t>(kind)),
                              replaceAll(name, "\n", "\\n")));
}

void MissingContent::reportWording(std::string_view text, std::vector<std::string> foreignWords) {
  if (watched_ && !foreignWords.empty()) wordings_.emplace(text, std::move(foreignWords));
}

void MissingContent::allow(std::string_view text) { allowed_.insert(lowerCase(text)); }

std::vector<std::string> MissingContent::take() {
  const auto allowed = [this](const std::string& word) { return isAllowed(word); };
  for (const auto& [text, words] : std::exchange(wordings_, {})) {
    // One word that is not excused is enough to report the whole text. This must run before
    // `missing_` is emptied below.
    if (!std::ranges::all_of(words, allowed)) report(ContentKind::translation, text);
  }
  const auto missing = std::exchange(missing_, {});
  return {missing.begin(), missing.end()};
}

bool MissingContent::isAllowed(const std::string& word) const {
  // Part of an allowed text will do: "ann" passes once "Annabel" is allowed. Allowed texts are
  // stored in lower case, so a word with capitals finds no match.
  return std::ranges::any_of(
      allowed_, [&](const std::string& text) { return text.find(word) != std::string::npos; });
}

void reportMissing(Config& config, ContentKind kind, std::string_view name) {
  config.ui.state<MissingContent>().report(kind, name);
}

}  // namespace quibbel
