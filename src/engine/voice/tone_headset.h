// The headset's test form, on the runtime's clock: its microphone hears a steady tone, and its
// speaker measures what it is given.
#pragma once

#include <vector>

#include "engine/voice/headset.h"

namespace quibbel {
class Runtime;
}

namespace quibbel::voice {

class ToneHeadset final : public Headset {
 public:
  /// The tone's amplitude, as a share of the greatest.
  static constexpr double kLevel = 0.25;

  /// Without a `pitch`, in hertz, there is no microphone.
  ToneHeadset(const Runtime& runtime, std::optional<double> pitch)
      : runtime_(runtime), pitch_(pitch) {}

  /// The amplitude of this pitch in the last tenth of a second that the speaker played.
  double levelOf(double pitch) const;
  bool microphoneIsOpen() const { return recordedUntil_.has_value(); }

  void setMicrophoneOpen(bool open) override;
  std::optional<Frame> record() override;
  void setSpeakerOpen(bool open) override;
  bool wantsFrame() const override;
  void play(const Frame& frame) override;

 private:
  void setOpen(std::optional<double>& position, bool open) const;

  const Runtime& runtime_;
  std::optional<double> pitch_;
  /// Times of the runtime; nothing while the device is closed.
  std::optional<double> recordedUntil_;
  std::optional<double> playedUntil_;
  double phase_ = 0;
  std::vector<std::int16_t> played_;
};

}  // namespace quibbel::voice
