/*
 * Logs each started file and notes it on its channel; a sound and a stream differ only in that a
 * sound is normally stopped again at once.
 */
#include "engine/audio/recording_audio.h"

namespace quibbel {

void RecordingAudio::playSound(const std::string& file, const PlayOptions& options) {
  start(file, options.channel);
  if (!holdSounds) stop(options.channel);
}

bool RecordingAudio::playStream(const std::string& file, const PlayOptions& options) {
  start(file, options.channel);
  return true;
}

bool RecordingAudio::isPlaying(int channel) const {
  const auto found = channels.find(channel);
  return found != channels.end() && !found->second.file.empty();
}

// Clears an earlier fade but keeps the channel's volume.
void RecordingAudio::start(const std::string& file, int channel) {
  played.push_back(file);
  channels[channel].file = file;
  channels[channel].fading = false;
}

}  // namespace quibbel
