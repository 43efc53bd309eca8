// Turns the English of the code and of the server into the display language: UI texts, from
// texts/*.tsv, and game words, from words.tsv. What has no translation stays as it is.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/time/signal.h"

namespace quibbel {

class Config;

class translations {
 public:
  translations(Config& config, const std::filesystem::path& assetDir);

  /// A UI text, found by its exact English or else whatever its letter case.
  std::string find(std::string_view text) const;
  /// The same, but null where there is none, which is then not reported as missing.
  const std::string* translationOf(std::string_view text) const;
  /// These two take an English game word in lower case.
  std::string getWord(std::string_view word) const;
  /// The clue that stands in for letter hints in Chinese and Japanese; otherwise "not found".
  std::string getHintMessage(std::string_view word) const;
  /// The ways back, from a game word and from a UI text in the display language.
  std::string getEnglishGameWord(std::string_view text) const;
  std::string getEnglishWord(std::string_view text) const;

  const std::string& language() const;
  bool isEnglish() const { return language() == "en"; }
  /// Whether the language is written in Latin letters.
  bool isNormal() const { return isEnglish() || language() == "de"; }

  /// Switches to a selectable language, stores the choice and raises `langSelected`.
  void setCurrentLang(std::string_view code);
  /// The edition's language, whatever is displayed.
  static std::string getCurrentLang() { return "zh"; }
  static std::string getSystemUILang() { return getCurrentLang(); }
  static std::string getSystemLang() { return getCurrentLang(); }

  /// The selectable languages, which do not include Chinese.
  static std::vector<std::string> getLangIds() { return {"en", "de", "ja"}; }
  static bool validateLang(std::string_view code) { return getLangIndex(code).has_value(); }
  /// Counted from 1.
  static std::optional<int> getLangIndex(std::string_view code);
  static std::string getLanguageNames(std::string_view code);
  /// By what share `b` is longer than `a`, or 1 when it is not.
  static double getFontSizePer(std::string_view a, std::string_view b);

  Signal<const std::string&> langSelected;

 private:
  /// One text in English, Chinese, Japanese and German; empty where it lacks that language.
  using Forms = std::array<std::string, 4>;
  using Table = std::unordered_map<std::string, Forms>;

  void loadTexts(const std::filesystem::path& folder);
  void loadWords(const std::filesystem::path& file);
  std::size_t column() const;
  /// The form in the display language, or nothing.
  const std::string* lookUp(const Table& table, std::string_view key) const;
  std::string keyOf(const Table& table, std::string_view text) const;
  void reportUntranslated(std::string_view text) const;
  const std::set<std::string>& vocabulary() const;

  Config& config_;
  Table texts_;
  Table lowerCasedTexts_;
  Table words_;
  Table hints_;
  /// The words in Latin letters that each language's translations use, gathered when first needed.
  mutable std::map<std::size_t, std::set<std::string>> vocabularies_;
};

}  // namespace quibbel
