// Reads the instruments, sounds and music loops that assets/sounds/ describes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quibbel::assets {

struct Partial {
  /// Its frequency as a multiple of the note's.
  double ratio = 1;
  double level = 1;
  /// How many times faster than the instrument's `decay` it dies away.
  double damping = 1;
};

/// Times are in seconds.
struct Instrument {
  std::vector<Partial> partials;
  /// Above 0, the sharpness of a band of noise around the note's pitch.
  double noise = 0;
  double attack = 0.002;
  /// The time in which the note falls to about a third.
  double decay = 0.3;
  /// The fade after the note's written end.
  double release = 0.05;
};

struct Note {
  double start = 0;
  double length = 0;
  /// In hertz; the two differ in a glide.
  double pitch = 0;
  double endPitch = 0;
};

struct Voice {
  Instrument instrument;
  double level = 1;
  std::vector<Note> notes;
  double length = 0;
};

struct Piece {
  std::string file;
  bool loops = false;
  /// Decibels above the loudness that all pieces of its kind share.
  double level = 0;
  /// The share of reverberation.
  double room = 0;
  std::vector<Voice> voices;

  /// That of the longest voice.
  double length() const;
};

/// Throws, quoting the line, when the text is not understood.
std::vector<Piece> parseScore(std::string_view text);

}  // namespace quibbel::assets
