/*
 * Parses the word table compiled into the program once, in the constructor, and serves words from
 * the list. The list does not change afterwards, so a pointer to a word holds while its Words
 * object lives.
 */
#include "server/game/words.h"

#include <algorithm>
#include <map>

#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace quibbel::server {
namespace {

constexpr std::string_view kTable =
#include "embedded/words.tsv.inc"
    ;

// Cells 3 and 5 are skipped. kColumns comes to 7, the fewest cells a line may have.
enum Column { kEnglish, kDifficulty, kChinese, kJapanese = 4, kGerman = 6, kColumns };

// "Ice-Cream" and " ice cream" both become "icecream", so either one names the word.
std::string comparable(std::string_view text) {
  std::string letters = lowerCase(all_trim(text));
  std::erase_if(letters, [](char letter) { return letter == ' ' || letter == '-'; });
  return letters;
}

}  // namespace

bool Word::isNamedBy(std::string_view guess) const {
  const auto matches = [said = comparable(guess)](const std::string& form) {
    return comparable(form) == said;
  };
  return matches(english) || std::ranges::any_of(translations, matches);
}

Words::Words() {
  const std::map<std::string, Difficulty> difficulties = {
      {"easy", Difficulty::easy}, {"medium", Difficulty::medium}, {"hard", Difficulty::hard}};
  for (const std::string& line : splitString(kTable, '\n')) {
    const std::vector<std::string> cells = splitString(line, '\t');
    // The size is tested first because the cell is read right after it. A line with any other
    // difficulty, such as a blank one, is passed over.
    if (cells.size() < kColumns || !difficulties.contains(cells[kDifficulty])) continue;
    words_.push_back({.english = cells[kEnglish],
                      .difficulty = difficulties.at(cells[kDifficulty]),
                      .translations = {cells[kChinese], cells[kJapanese], cells[kGerman]}});
  }
}

const Word* Words::find(std::string_view english) const {
  const auto found = std::ranges::find(words_, english, &Word::english);
  return found == words_.end() ? nullptr : &*found;
}

const Word& Words::pick(Difficulty difficulty, Random& random, std::set<std::string>& used) const {
  std::vector<const Word*> suitable;
  std::vector<const Word*> fresh;
  for (const Word& word : words_) {
    if (word.difficulty != difficulty) continue;
    suitable.push_back(&word);
    if (!used.contains(word.english)) fresh.push_back(&word);
  }
  // Once every word of this difficulty is in `used`, all of them can come again.
  const Word& word = *random.pick(fresh.empty() ? suitable : fresh);
  used.insert(word.english);
  return word;
}

}  // namespace quibbel::server
