// The words that are drawn and guessed, from assets/words.tsv.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quibbel {
class Random;
}

namespace quibbel::server {

enum class Difficulty { easy, medium, hard };

struct Word {
  /// In lower case; the form in which words travel.
  std::string english;
  Difficulty difficulty = Difficulty::easy;
  std::vector<std::string> translations;

  /// Whether a guess names this word in any language, whatever its blanks and ASCII case.
  bool isNamedBy(std::string_view guess) const;
};

class Words {
 public:
  Words();

  const std::vector<Word>& all() const { return words_; }
  const Word* find(std::string_view english) const;
  /// A word that is not in `used`, while there is one; it is added there.
  const Word& pick(Difficulty difficulty, Random& random, std::set<std::string>& used) const;

 private:
  std::vector<Word> words_;
};

}  // namespace quibbel::server
