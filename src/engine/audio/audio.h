// Numbered channels that play sounds from memory and music from a stream. Files are named by their
// path among the assets.
#pragma once

#include <optional>
#include <string>

namespace quibbel {

struct PlayOptions {
  int channel = 1;
  /// How often it is repeated after the first time; -1 is without end.
  int loops = 0;
  /// Milliseconds.
  int fadein = 0;
};

class Audio {
 public:
  /// Channels are numbered from 1.
  static constexpr int kChannels = 32;

  virtual ~Audio() = default;

  /// Decodes a file into memory. False when it is missing or broken.
  virtual bool loadSound(const std::string& file) = 0;
  /// Plays a loaded sound, in place of what the channel was playing.
  virtual void playSound(const std::string& file, const PlayOptions& options) = 0;
  /// Streams a file, in place of any other stream. False when it is missing or broken.
  virtual bool playStream(const std::string& file, const PlayOptions& options) = 0;

  virtual bool isPlaying(int channel) const = 0;
  /// From 0 to 1. It stays for whatever the channel plays next.
  virtual void setVolume(int channel, double volume) = 0;
  virtual void fadeOut(int channel, int milliseconds) = 0;
  virtual void stop(int channel) = 0;

  /// The first silent channel from `first` upwards.
  std::optional<int> findFreeChannel(int first) const {
    for (int channel = first; channel <= kChannels; ++channel) {
      if (!isPlaying(channel)) return channel;
    }
    return std::nullopt;
  }
};

}  // namespace quibbel
