// The call with one other member of the room.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/voice/ice_link.h"
#include "engine/voice/jitter_buffer.h"
#include "engine/voice/secure_stream.h"
#include "engine/voice/speech_codec.h"

namespace quibbel::voice {

class Peer {
 public:
  /// `id` is the server's number for this call; a later call of the same two has a higher one.
  Peer(std::int64_t id, const IceOptions& options, bool initiator)
      : id_(id), link_(options, initiator) {}

  std::int64_t id() const { return id_; }
  bool isConnected() const { return link_.isConnected(); }

  /// The SDP text of this side's offer or answer.
  std::string description() const;
  /// Takes the other side's, once, and answers whether a call can be made with it.
  bool accept(const std::string& description);
  void addCandidate(const std::string& line) { link_.addRemoteCandidate(line); }

  /// Takes in what has arrived, and answers the own candidates found meanwhile.
  std::vector<std::string> poll();
  void speak(std::string_view packet);
  /// The member's next frame, unless the member is silent.
  std::optional<Frame> listen();

 private:
  std::int64_t id_;
  IceLink link_;
  SecureStream stream_;
  JitterBuffer buffer_;
  SpeechDecoder decoder_;
};

}  // namespace quibbel::voice
