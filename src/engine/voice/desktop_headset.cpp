#include <SDL.h>

#include "engine/voice/headset.h"

namespace quibbel::voice {
namespace {

constexpr Uint32 kFrameBytes = sizeof(Frame);
/// The speaker is fed once for each picture, and must not run dry when one of them is late.
constexpr Uint32 kSpeakerReserve = 5 * kFrameBytes;
/// After a stall, older speech than this would only make the talk lag.
constexpr Uint32 kMicrophoneBacklog = 15 * kFrameBytes;

/// SDL converts between our format and the device's. The id is 0 while it is closed.
class SoundDevice {
 public:
  explicit SoundDevice(bool captures) : captures_(captures) {}
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice() { close(); }

  void setOpen(bool wanted) { wanted ? open() : close(); }
  SDL_AudioDeviceID id() const { return id_; }

 private:
  void open() {
    if (id_ != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = 512;
    id_ = SDL_OpenAudioDevice(nullptr, captures_ ? 1 : 0, &format, nullptr, 0);
    id_ != 0 ? SDL_PauseAudioDevice(id_, 0) : SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void close() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    id_ = 0;
  }

  bool captures_;
  SDL_AudioDeviceID id_ = 0;
};

class DesktopHeadset final : public Headset {
 public:
  void setMicrophoneOpen(bool open) override { microphone_.setOpen(open); }
  void setSpeakerOpen(bool open) override { speaker_.setOpen(open); }

  std::optional<Frame> record() override {
    const SDL_AudioDeviceID id = microphone_.id();
    if (id == 0) return std::nullopt;
    if (SDL_GetQueuedAudioSize(id) > kMicrophoneBacklog) SDL_ClearQueuedAudio(id);
    if (SDL_GetQueuedAudioSize(id) < kFrameBytes) return std::nullopt;
    Frame frame{};
    SDL_DequeueAudio(id, frame.data(), kFrameBytes);
    return frame;
  }

  bool wantsFrame() const override {
    return speaker_.id() != 0 && SDL_GetQueuedAudioSize(speaker_.id()) < kSpeakerReserve;
  }

  void play(const Frame& frame) override {
    // A speaker that takes nothing would want frames for ever.
    if (SDL_QueueAudio(speaker_.id(), frame.data(), kFrameBytes) != 0) speaker_.setOpen(false);
  }

 private:
  SoundDevice microphone_{true};
  SoundDevice speaker_{false};
};

}  // namespace

std::shared_ptr<Headset> makeDesktopHeadset() { return std::make_shared<DesktopHeadset>(); }

}  // namespace quibbel::voice
