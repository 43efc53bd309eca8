// Speech to and from Opus packets, one for each frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/voice/headset.h"

struct OpusDecoder;
struct OpusEncoder;

namespace quibbel::voice {

class SpeechEncoder {
 public:
  SpeechEncoder();
  std::string encode(const Frame& frame);

 private:
  std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> encoder_;
};

class SpeechDecoder {
 public:
  SpeechDecoder();
  /// An empty packet stands for a lost one, whose sound is guessed. A broken one is silent.
  Frame decode(std::string_view packet);

 private:
  std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> decoder_;
};

}  // namespace quibbel::voice
