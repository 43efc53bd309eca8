/*
 * Wraps an Opus encoder and decoder for mono speech. Both carry state from one frame to the next,
 * so each stream needs its own pair and its packets in order.
 */
#include "engine/voice/speech_codec.h"

#include <opus.h>

#include <algorithm>
#include <new>

namespace quibbel::voice {
namespace {

constexpr int kBitrate = 32'000;
constexpr int kMaxPacketBytes = 400;

}  // namespace

SpeechEncoder::SpeechEncoder()
    : encoder_(opus_encoder_create(kSampleRate, 1, OPUS_APPLICATION_VOIP, nullptr),
               &opus_encoder_destroy) {
  if (!encoder_) throw std::bad_alloc();
  opus_encoder_ctl(encoder_.get(), OPUS_SET_BITRATE(kBitrate));
}

std::string SpeechEncoder::encode(const Frame& frame) {
  std::array<unsigned char, kMaxPacketBytes> packet{};
  const int size =
      opus_encode(encoder_.get(), frame.data(), kFrameSamples, packet.data(), kMaxPacketBytes);
  // Opus reports errors as negative sizes; these become an empty packet.
  return {packet.begin(), packet.begin() + std::max(size, 0)};
}

SpeechDecoder::SpeechDecoder()
    : decoder_(opus_decoder_create(kSampleRate, 1, nullptr), &opus_decoder_destroy) {
  if (!decoder_) throw std::bad_alloc();
}

Frame SpeechDecoder::decode(std::string_view packet) {
  Frame frame{};
  const int samples =
      opus_decode(decoder_.get(), reinterpret_cast<const unsigned char*>(packet.data()),
                  static_cast<int>(packet.size()), frame.data(), kFrameSamples, 0);
  // A packet shorter than a frame leaves the rest at zero, which is silence. After an error the
  // whole frame is replaced, in case part of it was written.
  return samples < 0 ? Frame{} : frame;
}

}  // namespace quibbel::voice
