/*
 * Loads UI texts, game words and hints once at construction and answers from these tables in the
 * current language. They do not change afterwards: a language switch only sets `newLang`, from
 * which `column` picks the cell at each lookup. Forward lookups go from the English key to a form,
 * and reverse ones scan the forms for their key. A UI text that `find` cannot translate comes back
 * unchanged and goes to the missing-content report.
 */
#include "core/translations.h"

#include <algorithm>
#include <cctype>

#include "core/config.h"
#include "core/missing_content.h"
#include "engine/base/strings.h"
#include "engine/base/table_file.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"

namespace quibbel {
namespace {

// The order is that of the cells in `Forms` and of the columns after the key in the text files.
// English must stay first, as `column` falls back on 0.
constexpr std::array<std::string_view, 4> kColumns{"en", "zh", "ja", "de"};
constexpr std::size_t kShortestWord = 2;

/// The words of a text that are written in ASCII letters, in lower case. Those that touch a digit
/// or an underscore are names or codes, not wording.
std::vector<std::string> latinWords(std::string_view text) {
  std::vector<std::string> words;
  std::string run;
  // The added blank ends the last word, which would otherwise never be stored. "Play 2x" gives
  // only "play", since "2x" contains a digit. The unsigned type keeps `isalnum` defined for bytes
  // above 127.
  for (const unsigned char letter : lowerCase(text) + ' ') {
    if (std::isalnum(letter) || letter == '_') {
      run += static_cast<char>(letter);
      continue;
    }
    if (run.size() >= kShortestWord && run.find_first_of("0123456789_") == run.npos) {
      words.push_back(run);
    }
    run.clear();
  }
  return words;
}

}  // namespace

translations::translations(Config& config, const std::filesystem::path& assetDir)
    : config_(config) {
  loadTexts(assetDir / "texts");
  loadWords(assetDir / "words.tsv");
}

void translations::loadTexts(const std::filesystem::path& folder) {
  std::error_code absent;
  // Directory order is unspecified, so the set sorts the paths; as the first row with a key holds,
  // the same file then wins on each run. A folder that cannot be opened gives no files.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder, absent),
                                              {});
  for (const auto& file : files) {
    if (file.extension() != ".tsv") continue;
    for (const TableRow& row : readTableFile(file, 1 + kColumns.size())) {
      // An empty English cell means the key itself. Of two rows with one key, the first holds.
      const Forms forms{row[1].empty() ? row[0] : row[1], row[2], row[3], row[4]};
      texts_.emplace(row[0], forms);
      // Keys that differ only in letter case share one row here, that of the first one loaded.
      lowerCasedTexts_.emplace(lowerCase(row[0]), forms);
    }
  }
}

void translations::loadWords(const std::filesystem::path& file) {
  // The names follow the order of the columns in the file, so `columns` comes out as 7, the width
  // passed to the reader.
  enum { word, difficulty, chinese, chinese_hint, japanese, japanese_hint, german, columns };
  for (const TableRow& row : readTableFile(file, columns)) {
    words_.emplace(row[word], Forms{row[word], row[chinese], row[japanese], row[german]});
    // The cells for English and German stay empty, which `lookUp` treats as no hint, so
    // `getHintMessage` answers "not found" there.
    hints_.emplace(row[word], Forms{"", row[chinese_hint], row[japanese_hint], ""});
  }
}

std::string translations::find(std::string_view text) const {
  if (const auto* form = translationOf(text)) return *form;
  reportUntranslated(text);
  return std::string(text);
}

// The exact key is tried first, so texts that differ only in case can have their own translations.
// An exact row with an empty cell also falls through to the second table.
const std::string* translations::translationOf(std::string_view text) const {
  const auto* exact = lookUp(texts_, text);
  return exact ? exact : lookUp(lowerCasedTexts_, lowerCase(text));
}

std::string translations::getWord(std::string_view word) const {
  const auto* form = lookUp(words_, word);
  return form ? *form : std::string(word);
}

std::string translations::getHintMessage(std::string_view word) const {
  const auto* hint = lookUp(hints_, word);
  return hint ? *hint : "not found";
}

std::string translations::getEnglishGameWord(std::string_view text) const {
  return keyOf(words_, text);
}

std::string translations::getEnglishWord(std::string_view text) const {
  return keyOf(texts_, text);
}

const std::string& translations::language() const { return config_.globals.newLang; }

// A code outside `getLangIds`, "zh" included, is ignored. The global is set before the signal, so
// that listeners who ask for a translation get the new language.
void translations::setCurrentLang(std::string_view code) {
  if (!validateLang(code)) return;
  config_.engine.preferences().save("curLang", code);
  config_.globals.newLang = code;
  langSelected.emit(language());
}

std::optional<int> translations::getLangIndex(std::string_view code) {
  const auto codes = getLangIds();
  const auto found = std::ranges::find(codes, code);
  if (found == codes.end()) return std::nullopt;
  return static_cast<int>(found - codes.begin()) + 1;
}

std::string translations::getLanguageNames(std::string_view code) {
  // The names stand in the order of `getLangIds`, after an empty one for unknown codes. "de" has
  // index 2 and so gives "Deutsche".
  constexpr std::array kNames{"", "English", "Deutsche", "日本語"};
  return kNames.at(getLangIndex(code).value_or(0));
}

double translations::getFontSizePer(std::string_view a, std::string_view b) {
  const double lengthA = textLength(a);
  const double lengthB = textLength(b);
  // Lengths of 4 and 6 give 0.5. An empty `a` gives 1 and is never divided by.
  return lengthA > 0 && lengthB > lengthA ? (lengthB - lengthA) / lengthA : 1;
}

std::size_t translations::column() const {
  const auto found = std::ranges::find(kColumns, language());
  return found == kColumns.end() ? 0 : found - kColumns.begin();
}

const std::string* translations::lookUp(const Table& table, std::string_view key) const {
  const auto row = table.find(std::string(key));
  if (row == table.end()) return nullptr;
  const std::string& form = row->second[column()];
  // An empty cell counts as no translation, so callers fall back instead of showing a blank.
  return form.empty() ? nullptr : &form;
}

std::string translations::keyOf(const Table& table, std::string_view text) const {
  // An empty text must stop here, or it would match the first row that lacks the current language.
  if (isEnglish() || text.empty()) return std::string(text);
  const auto comparable = [anyCase = language() == "de"](std::string_view form) {
    return anyCase ? lowerCase(form) : std::string(form);
  };
  const std::string wanted = comparable(text);
  const std::size_t shown = column();
  // The tables are indexed by key only, so finding a key by its form means walking the rows.
  for (const auto& [key, forms] : table) {
    if (comparable(forms[shown]) == wanted) return key;
  }
  return std::string(text);
}

void translations::reportUntranslated(std::string_view text) const {
  auto& missing = config_.ui.state<MissingContent>();
  // Leaving here also spares the vocabulary from being built when nobody watches or the display is
  // English.
  if (!missing.isWatched() || isEnglish()) return;
  // A key that is in the table but has no form in this language is certainly a missing
  // translation, so the whole text is reported.
  if (texts_.contains(std::string(text))) return missing.report(ContentKind::translation, text);
  // Texts that were put together from translated pieces come here too, so only words that no
  // translation uses are suspect.
  auto words = latinWords(text);
  std::erase_if(words, [this](const std::string& word) { return vocabulary().contains(word); });
  missing.reportWording(text, std::move(words));
}

const std::set<std::string>& translations::vocabulary() const {
  // An existing entry is returned as it is; a new one starts empty and is filled below. Each
  // language is thus gathered once, which holds because the tables no longer change. References
  // into the map stay valid when another language is added.
  auto [place, isNew] = vocabularies_.try_emplace(column());
  if (!isNew) return place->second;
  for (const Table* table : {&texts_, &words_, &hints_}) {
    for (const auto& [key, forms] : *table) {
      const auto words = latinWords(forms[place->first]);
      place->second.insert(words.begin(), words.end());
    }
  }
  return place->second;
}

}  // namespace quibbel
