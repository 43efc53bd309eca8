// The microphone and the speaker of voice chat, which deal in frames of 20 ms of mono sound.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace quibbel::voice {

inline constexpr int kSampleRate = 48'000;
inline constexpr int kFrameSamples = kSampleRate / 50;

using Frame = std::array<std::int16_t, kFrameSamples>;

/// A device that is closed, or missing, records nothing and wants nothing.
class Headset {
 public:
  virtual ~Headset() = default;

  virtual void setMicrophoneOpen(bool open) = 0;
  /// The oldest frame that has not been taken yet.
  virtual std::optional<Frame> record() = 0;

  virtual void setSpeakerOpen(bool open) = 0;
  /// Whether the speaker is about to run out of sound.
  virtual bool wantsFrame() const = 0;
  virtual void play(const Frame& frame) = 0;
};

/// The desktop's default devices.
std::shared_ptr<Headset> makeDesktopHeadset();

}  // namespace quibbel::voice
