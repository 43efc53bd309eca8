// The test form of the audio service: it makes no noise, and remembers what it was asked to play.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace quibbel {

class RecordingAudio final : public Audio {
 public:
  struct Channel {
    /// Empty while the channel is silent.
    std::string file;
    double volume = 1;
    bool fading = false;
  };

  bool loadSound(const std::string&) override { return true; }
  void playSound(const std::string& file, const PlayOptions& options) override;
  bool playStream(const std::string& file, const PlayOptions& options) override;
  bool isPlaying(int channel) const override;
  void setVolume(int channel, double volume) override { channels[channel].volume = volume; }
  void fadeOut(int channel, int) override { channels[channel].fading = true; }
  void stop(int channel) override { channels[channel].file.clear(); }

  /// Every sound and stream that was started, in order.
  std::vector<std::string> played;
  std::map<int, Channel> channels;
  /// Sounds are over at once unless this is set; then they last, as streams do, until stopped.
  bool holdSounds = false;

 private:
  void start(const std::string& file, int channel);
};

}  // namespace quibbel
