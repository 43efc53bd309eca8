/*
 * Turns the text of a score into pieces, line by line: the first word of a line decides what a
 * ScoreReader does with the rest. State carries over between lines, as instruments stay known and
 * new voices and steps go to the latest piece and voice. So an instrument must come before the
 * voices that name it, a piece before its voices, and a voice before a line that starts with "|".
 */
#include "tools/asset_builder/sound/score.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/base/strings.h"

namespace quibbel::assets {
namespace {

using Words = std::vector<std::string>;

/// "C4", "F#5" or "Bb2", in hertz.
double pitchOf(const std::string& name) {
  // The dots hold the places of the black keys, so the index counts semitones above C: D is 2 and
  // A is 9. A name that starts with a dot would be found too, hence the second check below.
  const auto place = std::string_view("C.D.EF.G.A.B").find(name.at(0));
  if (place == std::string_view::npos || name[0] == '.') throw std::runtime_error("bad note");
  const int accidental = name.at(1) == '#' ? 1 : name.at(1) == 'b' ? -1 : 0;
  const int octave = std::stoi(name.substr(accidental == 0 ? 1 : 2));
  // A4 is 9 semitones above C4. Bb2 gives 11 - 1 - 24 - 9 = -23, about 116.5 Hz.
  const int aboveA4 = static_cast<int>(place) + accidental + 12 * (octave - 4) - 9;
  return 440 * std::exp2(aboveA4 / 12.0);
}

/// The `name=value` words of a line. Each must be taken, so that a misspelt one is noticed.
class Options {
 public:
  Options(const Words& words, std::size_t first) {
    for (std::size_t i = first; i < words.size(); ++i) {
      const auto pair = splitString(words[i], '=');
      values_[pair.at(0)] = pair.at(1);
    }
  }

  std::string takeText(const std::string& name) {
    // Taking removes the option, so what expectNoMore finds is what no one asked for. An absent
    // option and an empty one look the same, and leave the caller's default alone.
    auto option = values_.extract(name);
    return option ? option.mapped() : "";
  }
  void take(const std::string& name, double& number, double unit = 1) {
    if (const std::string text = takeText(name); !text.empty()) number = std::stod(text) * unit;
  }
  // Scores give times in milliseconds: `attack=5` becomes 0.005 seconds.
  void takeTime(const std::string& name, double& seconds) { take(name, seconds, 0.001); }
  void expectNoMore() const {
    if (!values_.empty()) throw std::runtime_error("unknown option " + values_.begin()->first);
  }

 private:
  std::map<std::string, std::string> values_;
};

class ScoreReader {
 public:
  void readLine(const Words& words) {
    const std::string& first = words.front();
    if (first == "instrument") {
      instruments_[words.at(1)] = readInstrument(Options(words, 2));
    } else if (first == "sound" || first == "music") {
      beginPiece(words.at(1), first == "music", Options(words, 2));
    } else if (first == "|") {
      readSteps(words, 1);
    } else {
      if (!instruments_.contains(first)) throw std::runtime_error("unknown instrument");
      // The voice keeps its own copy of the instrument, so redefining the name later affects only
      // the voices after that.
      lastOf(pieces).voices.push_back({instruments_.at(first), std::stod(words.at(1))});
      readSteps(words, 2);
    }
  }

  std::vector<Piece> pieces;

 private:
  template <class Item>
  static Item& lastOf(std::vector<Item>& items) {
    if (items.empty()) throw std::runtime_error("nothing comes before this");
    return items.back();
  }

  static Instrument readInstrument(Options options) {
    Instrument instrument;
    // Each partial is ratio:level:damping, as in `partials=1:1:1,2:0.5:3`. All three numbers must
    // be there, or at() throws.
    for (const std::string& partial : splitString(options.takeText("partials"), ',')) {
      if (partial.empty()) continue;
      const auto numbers = splitString(partial, ':');
      instrument.partials.push_back(
          {std::stod(numbers.at(0)), std::stod(numbers.at(1)), std::stod(numbers.at(2))});
    }
    options.take("noise", instrument.noise);
    options.takeTime("attack", instrument.attack);
    options.takeTime("decay", instrument.decay);
    options.takeTime("release", instrument.release);
    options.expectNoMore();
    return instrument;
  }

  void beginPiece(const std::string& file, bool loops, Options options) {
    Piece piece{.file = file, .loops = loops};
    // Reset first, so that a piece without a `step` is refused below instead of inheriting the
    // step of the one before.
    step_ = 0;
    options.takeTime("step", step_);
    options.take("level", piece.level);
    options.take("room", piece.room);
    options.expectNoMore();
    if (step_ <= 0) throw std::runtime_error("a step is needed");
    pieces.push_back(std::move(piece));
  }

  void readSteps(const Words& words, std::size_t first) {
    Voice& voice = lastOf(lastOf(pieces).voices);
    // Each word but "|" takes one step. At step=250, "C4 - . E4" plays C4 from 0 for 0.5 seconds
    // and E4 from 0.75, and makes the voice 1 second long.
    for (std::size_t i = first; i < words.size(); ++i) {
      if (words[i] == "|") continue;
      if (words[i] == "-") {
        holdLastNotes(voice);
      } else if (words[i] != ".") {
        addChord(voice, words[i]);
      }
      voice.length += step_;
    }
  }

  void holdLastNotes(Voice& voice) const {
    const double start = lastOf(voice.notes).start;
    for (Note& note : voice.notes) {
      // Comparing doubles exactly works here, since all notes of a chord got the same
      // `voice.length` as their start.
      if (note.start == start) note.length += step_;
    }
  }

  void addChord(Voice& voice, const std::string& chord) const {
    for (const std::string& note : splitString(chord, '+')) {
      // "C4>G4" glides from one pitch to the other. Without ">" the front and the back are the
      // same part, and the pitch stays level.
      const auto ends = splitString(note, '>');
      voice.notes.push_back({voice.length, step_, pitchOf(ends.front()), pitchOf(ends.back())});
    }
  }

  std::map<std::string, Instrument> instruments_;
  double step_ = 0;
};

}  // namespace

double Piece::length() const {
  double longest = 0;
  for (const Voice& voice : voices) longest = std::max(longest, voice.length);
  return longest;
}

std::vector<Piece> parseScore(std::string_view text) {
  ScoreReader reader;
  for (const std::string& line : splitString(text, '\n')) {
    std::istringstream stream(line);
    const Words words(std::istream_iterator<std::string>(stream), {});
    // A comment needs "#" as a word of its own; "#drums" would be looked up as an instrument.
    if (words.empty() || words.front() == "#") continue;
    try {
      reader.readLine(words);
    } catch (const std::exception& error) {
      // Failures of stod, stoi and at() are caught as well, so a malformed number is also reported
      // with its line.
      throw std::runtime_error(std::string(error.what()) + " in the line: " + line);
    }
  }
  return std::move(reader.pieces);
}

}  // namespace quibbel::assets
