/*
 * Imitates a headset by comparing two positions with the runtime's clock, one for recording and
 * one for playing. Each moves on by one frame's duration per frame, so the pace follows the clock
 * and not how often the methods are called.
 */
#include "engine/voice/tone_headset.h"

#include <complex>
#include <numbers>

#include "engine/time/runtime.h"

namespace quibbel::voice {
namespace {

constexpr double kFrameDuration = 1000.0 * kFrameSamples / kSampleRate;
constexpr std::size_t kMeasuredSamples = kSampleRate / 10;
constexpr double kFullScale = 32767;

double radiansPerSample(double pitch) { return 2 * std::numbers::pi * pitch / kSampleRate; }

}  // namespace

// Correlates the samples with a rotating unit vector at `pitch`. A sine of amplitude 0.25 sums to
// about 0.125 per sample, hence the factor 2. The divisor is fixed, so a half-filled buffer reads
// half the level.
double ToneHeadset::levelOf(double pitch) const {
  std::complex<double> sum;
  double phase = 0;
  for (const std::int16_t sample : played_) {
    sum += std::polar(1.0, phase) * (sample / kFullScale);
    phase += radiansPerSample(pitch);
  }
  return 2 * std::abs(sum) / kMeasuredSamples;
}

void ToneHeadset::setOpen(std::optional<double>& position, bool open) const {
  if (!open) position.reset();
  // Opening an open device keeps its position, so no time is skipped.
  if (open && !position) position = runtime_.now();
}

void ToneHeadset::setMicrophoneOpen(bool open) { setOpen(recordedUntil_, open && pitch_); }

std::optional<Frame> ToneHeadset::record() {
  // A frame is ready only when its whole duration has passed. A late caller gets the missed frames
  // one by one.
  if (!recordedUntil_ || *recordedUntil_ + kFrameDuration > runtime_.now()) return std::nullopt;
  *recordedUntil_ += kFrameDuration;
  Frame frame{};
  for (std::int16_t& sample : frame) {
    sample = static_cast<std::int16_t>(kLevel * kFullScale * std::sin(phase_));
    // The phase lives on between frames, so the tone has no jump where they meet.
    phase_ += radiansPerSample(*pitch_);
  }
  return frame;
}

void ToneHeadset::setSpeakerOpen(bool open) {
  setOpen(playedUntil_, open);
  if (!open) played_.clear();
}

bool ToneHeadset::wantsFrame() const { return playedUntil_ && *playedUntil_ < runtime_.now(); }

void ToneHeadset::play(const Frame& frame) {
  if (playedUntil_) *playedUntil_ += kFrameDuration;
  played_.insert(played_.end(), frame.begin(), frame.end());
  if (played_.size() > kMeasuredSamples) {
    played_.erase(played_.begin(), played_.end() - kMeasuredSamples);
  }
}

}  // namespace quibbel::voice
