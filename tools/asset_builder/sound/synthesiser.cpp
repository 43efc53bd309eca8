#include "tools/asset_builder/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

namespace quibbel::assets {
namespace {

/// In decibels below full scale: a sound's loudest moment, and a loop's average.
constexpr double kSoundLoudness = -19;
constexpr double kMusicLoudness = -27;
constexpr double kHighestPeak = -2;
/// The ear sums loudness over about this many seconds.
constexpr double kLoudnessWindow = 0.15;
constexpr double kInaudible = -66;

constexpr double kHighestPartial = 14000;
constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
/// Time for the last release and the room to die away.
constexpr double kTail = 2;
/// Echoes whose delays, in samples, have no common measure blur into a room.
constexpr std::size_t kRoomDelays[] = {1559, 1907, 2381, 2903};
constexpr float kRoomFeedback = 0.66F;
constexpr float kRoomBrightness = 0.4F;

std::size_t samplesIn(double seconds) { return std::lround(seconds * kSampleRate); }
double amplitudeOf(double decibels) { return std::pow(10, decibels / 20); }

/// The pitch of a note, sample by sample, in radians for each.
class Pitch {
 public:
  explicit Pitch(const Note& note)
      : value_(note.pitch * kRadiansPerHertz),
        left_(samplesIn(note.length)),
        glide_(std::pow(note.endPitch / note.pitch, 1.0 / static_cast<double>(left_))) {}

  double next() {
    if (left_ == 0) return value_;
    --left_;
    return value_ *= glide_;
  }

 private:
  double value_;
  std::size_t left_;
  double glide_;
};

double fallPerSample(double decay) { return std::exp(-1 / (decay * kSampleRate)); }

void addPartial(Samples& samples, const Note& note, const Partial& partial, double decay) {
  if (std::max(note.pitch, note.endPitch) * partial.ratio > kHighestPartial) return;
  const double fall = fallPerSample(decay / partial.damping);
  Pitch pitch(note);
  double phase = 0;
  double level = partial.level;
  for (float& sample : samples) {
    sample += static_cast<float>(level * std::sin(phase));
    phase += pitch.next() * partial.ratio;
    level *= fall;
  }
}

/// White noise through a state-variable band-pass filter.
void addNoise(Samples& samples, const Note& note, const Instrument& instrument) {
  std::minstd_rand random(std::lround(note.pitch));
  const double fall = fallPerSample(instrument.decay);
  const double damping = 1 / instrument.noise;
  Pitch pitch(note);
  double low = 0;
  double band = 0;
  double level = 1;
  for (float& sample : samples) {
    const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    // The filter is unstable above about a sixth of the sample rate.
    const double tuning = std::min(pitch.next(), 1.0);
    low += tuning * band;
    band += tuning * (white - low - damping * band);
    sample += static_cast<float>(level * band);
    level *= fall;
  }
}

/// Raises the samples from silence over the first `length` of them.
template <class Iterator>
void fadeIn(Iterator sample, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    *sample++ *= static_cast<float>(i) / static_cast<float>(length);
  }
}

Samples play(const Instrument& instrument, const Note& note) {
  Samples samples(samplesIn(note.length + instrument.release));
  for (const Partial& partial : instrument.partials) {
    addPartial(samples, note, partial, instrument.decay);
  }
  if (instrument.noise > 0) addNoise(samples, note, instrument);
  fadeIn(samples.begin(), std::min(samplesIn(instrument.attack), samples.size()));
  fadeIn(samples.rbegin(), samplesIn(instrument.release));
  return samples;
}

/// Adds `part` from `offset` on; what runs past the end starts again at the beginning.
void mixInto(Samples& mix, const Samples& part, std::size_t offset, double level) {
  float* const target = mix.data();
  const std::size_t size = mix.size();
  for (const float sample : part) target[offset++ % size] += static_cast<float>(sample * level);
}

void addVoice(Samples& mix, const Voice& voice, long repeats) {
  std::map<std::tuple<double, double, double>, Samples> played;
  for (const Note& note : voice.notes) {
    Samples& samples = played[{note.pitch, note.endPitch, note.length}];
    if (samples.empty()) samples = play(voice.instrument, note);
    for (long repeat = 0; repeat < repeats; ++repeat) {
      const double start = static_cast<double>(repeat) * voice.length + note.start;
      mixInto(mix, samples, samplesIn(start), voice.level);
    }
  }
}

void addRoom(Samples& mix, double share) {
  const Samples dry = mix;
  for (const std::size_t delay : kRoomDelays) {
    Samples echo = dry;
    float* const line = echo.data();
    float muffled = 0;
    for (std::size_t i = delay, size = echo.size(); i < size; ++i) {
      muffled += kRoomBrightness * (line[i - delay] - muffled);
      line[i] += kRoomFeedback * muffled;
    }
    mixInto(mix, echo, 0, share / std::size(kRoomDelays));
  }
}

/// The highest root mean square of any `window` samples in a row.
double loudness(const Samples& samples, std::size_t window) {
  double energy = 0;
  double highest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    highest = std::max(highest, energy);
  }
  return std::sqrt(highest / static_cast<double>(window));
}

void setLoudness(Samples& samples, std::size_t window, double decibels) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  const double gain = std::min(amplitudeOf(decibels) / loudness(samples, window),
                               amplitudeOf(kHighestPeak) / std::max(highest, -lowest));
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

}  // namespace

Samples synthesise(const Piece& piece) {
  Samples mix(samplesIn(piece.length() + kTail));
  for (const Voice& voice : piece.voices) {
    addVoice(mix, voice, piece.loops ? std::lround(piece.length() / voice.length) : 1);
  }
  if (piece.room > 0) addRoom(mix, piece.room);

  if (piece.loops) {
    Samples loop(samplesIn(piece.length()));
    mixInto(loop, mix, 0, 1);
    setLoudness(loop, loop.size(), kMusicLoudness + piece.level);
    return loop;
  }
  setLoudness(mix, samplesIn(kLoudnessWindow), kSoundLoudness + piece.level);
  const double silence = amplitudeOf(kInaudible);
  while (!mix.empty() && std::abs(mix.back()) < silence) mix.pop_back();
  return mix;
}

}  // namespace quibbel::assets
