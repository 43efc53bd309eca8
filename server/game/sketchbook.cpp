/*
 * Reads the embedded sketches once into a map from word to notation, and turns a notation into
 * draw events whenever they are asked for. Each request replays the text through a new Sketcher,
 * so no tool or width carries over from one picture to the next.
 */
#include "server/game/sketchbook.h"

#include <sstream>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "server/game/draw_code.h"
#include "server/game/sketcher.h"

namespace quibbel::server {
namespace {

constexpr std::string_view kSketches =
#include "embedded/sketches.txt.inc"
    ;

}  // namespace

Sketchbook::Sketchbook() {
  std::string word;
  for (const std::string& line : splitString(kSketches, '\n')) {
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with(' ')) {
      // The leading blank stays, and so keeps the joined lines apart. A word enters the map only
      // here, so one without instructions is never offered.
      notations_[word] += line;
    } else {
      word = line;
    }
  }
}

std::vector<std::string> Sketchbook::words() const {
  std::vector<std::string> all;
  for (const auto& [word, notation] : notations_) all.push_back(word);
  return all;
}

std::string Sketchbook::pick(Random& random, std::set<std::string>& used) const {
  std::vector<std::string> fresh = words();
  std::erase_if(fresh, [&](const std::string& word) { return used.contains(word); });
  // Once every word is used, the choice starts again from all of them, and the insert below leaves
  // the set as it is.
  if (fresh.empty()) fresh = words();
  return *used.insert(random.pick(fresh)).first;
}

std::vector<Json> Sketchbook::events(const std::string& word) const {
  std::istringstream notation(replaceAll(notations_.at(word), ",", " "));
  Sketcher sketcher;
  for (std::string instruction; notation >> instruction;) {
    std::vector<double> numbers;
    for (double number = 0; notation >> number;) numbers.push_back(number);
    // Reading numbers stops by failing at the next instruction's name. Without this reset the
    // outer loop could not read that name, and the sketch would end after one instruction.
    notation.clear();
    sketcher.follow(instruction, numbers);
  }
  return sketcher.events();
}

std::vector<std::string> Sketchbook::codes(const std::string& word) const {
  std::vector<std::string> all;
  for (const Json& event : events(word)) all.push_back(drawCode(event).value());
  return all;
}

}  // namespace quibbel::server
