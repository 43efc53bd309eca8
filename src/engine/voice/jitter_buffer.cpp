/*
 * Files packets by a sequence number that no longer wraps. `pop` takes them from the front, and
 * fills a short gap with empty payloads.
 */
#include "engine/voice/jitter_buffer.h"

#include <algorithm>

namespace quibbel::voice {
namespace {

/// A longer gap cannot be papered over, and is skipped.
constexpr int kMostConcealed = 3;

}  // namespace

void JitterBuffer::push(std::uint16_t sequence, std::string payload) {
  const std::int64_t newest = newest_.value_or(sequence);
  // The signed 16-bit difference undoes the wrap: with `newest` at 65535, sequence 1 gives -65534,
  // which becomes 2, so the index is 65537.
  const std::int64_t index = newest + static_cast<std::int16_t>(sequence - newest);
  newest_ = std::max(newest, index);
  if (played_ && index <= *played_) return;
  packets_.emplace(index, std::move(payload));
  if (packets_.size() > kMaxDepth) {
    played_ = packets_.begin()->first;
    packets_.erase(packets_.begin());
  }
}

std::optional<std::string> JitterBuffer::pop() {
  const bool wasPlaying = playing_;
  playing_ = packets_.size() >= (playing_ ? 1 : kStartDepth);
  if (!playing_) return std::nullopt;
  const std::int64_t missing = wasPlaying ? packets_.begin()->first - *played_ - 1 : 0;
  // A gap of three yields three empty payloads; one of four is jumped.
  if (missing > 0 && missing <= kMostConcealed) {
    ++*played_;
    return std::string();
  }
  auto packet = packets_.extract(packets_.begin());
  played_ = packet.key();
  return std::move(packet.mapped());
}

}  // namespace quibbel::voice
