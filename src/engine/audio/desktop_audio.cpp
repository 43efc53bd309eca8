/*
 * Plays loaded sounds and one streamed piece at a time through SDL_mixer, or hands out an object
 * that does nothing when the audio device cannot be opened. The factory at the end opens SDL's
 * audio subsystem and then the mixer before it builds the playing class, whose destructor closes
 * both again. Sounds have to be loaded before they can be played, while a stream is opened from
 * its file when it starts. Levels are remembered per channel, so that one set beforehand still
 * applies to the next start.
 */
#include "engine/audio/desktop_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace quibbel {
namespace {

constexpr int kSampleRate = 44100;
/// About 12 ms, so that a click is heard as the button sinks.
constexpr int kBufferSamples = 512;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

/// The mixer keeps its one stream apart from its channels; here the stream borrows a channel's
/// number, so that both are addressed alike.
class MixerAudio final : public Audio {
 public:
  explicit MixerAudio(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {
    // Channel numbers run from 0 to kChannels inclusive, hence the one extra; volumes_ has the
    // same size, and its at() throws for a number outside it.
    Mix_AllocateChannels(kChannels + 1);
    volumes_.fill(MIX_MAX_VOLUME);
  }

  ~MixerAudio() override {
    // The stream and the sounds must be freed while the mixer is open. Left to the members' own
    // destruction, they would be freed after Mix_CloseAudio.
    stopStream();
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool loadSound(const std::string& file) override {
    Chunk sound(Mix_LoadWAV((assetDir_ / file).c_str()), &Mix_FreeChunk);
    if (!sound) return false;
    sounds_.insert_or_assign(file, std::move(sound));
    return true;
  }

  void playSound(const std::string& file, const PlayOptions& options) override {
    const auto sound = sounds_.find(file);
    if (sound == sounds_.end()) return;
    stop(options.channel);
    // While a stream borrows the channel, setVolume reaches only the music, so the remembered
    // level is applied to the mixer's channel here.
    Mix_Volume(options.channel, volumes_.at(options.channel));
    if (options.fadein > 0) {
      Mix_FadeInChannel(options.channel, sound->second.get(), options.loops, options.fadein);
    } else {
      Mix_PlayChannel(options.channel, sound->second.get(), options.loops);
    }
  }

  bool playStream(const std::string& file, const PlayOptions& options) override {
    stopStream();
    stop(options.channel);
    stream_.reset(Mix_LoadMUS((assetDir_ / file).c_str()));
    if (!stream_) return false;
    streamChannel_ = options.channel;
    Mix_VolumeMusic(volumes_.at(options.channel));
    // Channels count the repeats after the first play, but the music call counts plays: 0 becomes
    // 1, 2 becomes 3, and a negative number becomes -1, which is endless.
    const int plays = options.loops < 0 ? -1 : options.loops + 1;
    return Mix_FadeInMusic(stream_.get(), plays, options.fadein) == 0;
  }

  bool isPlaying(int channel) const override {
    return (streams(channel) ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
  }

  void setVolume(int channel, double volume) override {
    // With a mixer maximum of 128, 0.5 gives 64, and 1.7 is clamped to 1 and gives 128.
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    volumes_.at(channel) = level;
    streams(channel) ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
  }

  void fadeOut(int channel, int milliseconds) override {
    streams(channel) ? Mix_FadeOutMusic(milliseconds) : Mix_FadeOutChannel(channel, milliseconds);
  }

  void stop(int channel) override {
    if (streams(channel)) stopStream();
    Mix_HaltChannel(channel);
  }

 private:
  // Stays true after a stream has run out, until stopStream frees it; isPlaying then learns from
  // the mixer that it is over.
  bool streams(int channel) const { return stream_ && channel == streamChannel_; }

  void stopStream() {
    // Freeing a stream that is still fading would block until the fade is over.
    Mix_HaltMusic();
    stream_.reset();
  }

  std::filesystem::path assetDir_;
  std::map<std::string, Chunk> sounds_;
  Music stream_{nullptr, &Mix_FreeMusic};
  int streamChannel_ = 0;
  std::array<int, kChannels + 1> volumes_{};
};

class SilentAudio final : public Audio {
 public:
  bool loadSound(const std::string&) override { return true; }
  void playSound(const std::string&, const PlayOptions&) override {}
  bool playStream(const std::string&, const PlayOptions&) override { return true; }
  bool isPlaying(int) const override { return false; }
  void setVolume(int, double) override {}
  void fadeOut(int, int) override {}
  void stop(int) override {}
};

}  // namespace

std::shared_ptr<Audio> makeDesktopAudio(std::filesystem::path assetDir) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
      return std::make_shared<MixerAudio>(std::move(assetDir));
    }
    // No MixerAudio exists to do this when only the mixer failed to open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return std::make_shared<SilentAudio>();
}

}  // namespace quibbel
