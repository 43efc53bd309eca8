/*
 * Runs one call. `description` and `accept` trade the SDP texts that carry the ICE credentials and
 * the stream's key. After that, `poll` decrypts what has arrived into the jitter buffer, `listen`
 * decodes from that buffer one frame at a time, and `speak` encrypts a packet and sends it at
 * once.
 */
#include "engine/voice/peer.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace quibbel::voice {
namespace {

// Gives the value of the first matching line, or an empty string if there is none. Splitting at
// '\n' leaves the '\r' of SDP's line ends, hence the trim.
std::string attribute(const std::string& description, std::string_view name) {
  const std::string start = fmt::format("a={}:", name);
  for (const std::string& line : splitString(description, '\n')) {
    if (line.starts_with(start)) return all_trim(line.substr(start.size()));
  }
  return {};
}

}  // namespace

std::string Peer::description() const {
  const IceCredentials own = link_.credentials();
  return fmt::format(
      "v=0\r\no=- {0} 1 IN IP4 0.0.0.0\r\ns=-\r\nt=0 0\r\n"
      "m=audio 9 RTP/SAVP {1}\r\nc=IN IP4 0.0.0.0\r\na=rtpmap:{1} opus/48000/2\r\n"
      "a=ice-ufrag:{2}\r\na=ice-pwd:{3}\r\na=x25519:{4}\r\n",
      id_, kOpusPayloadType, own.user, own.password, stream_.publicKey());
}

bool Peer::accept(const std::string& description) {
  const IceCredentials remote{.user = attribute(description, "ice-ufrag"),
                              .password = attribute(description, "ice-pwd")};
  if (remote.user.empty() || remote.password.empty()) return false;
  // The link gets the credentials only once the key is accepted, so a refused description leaves
  // it as it was.
  if (!stream_.agreeWith(attribute(description, "x25519"))) return false;
  link_.setRemoteCredentials(remote);
  return true;
}

std::vector<std::string> Peer::poll() {
  IceLink::News news = link_.poll();
  for (std::string& datagram : news.datagrams) {
    if (auto packet = stream_.open(std::move(datagram))) {
      buffer_.push(packet->sequence, std::move(packet->payload));
    }
  }
  return std::move(news.candidates);
}

void Peer::speak(std::string_view packet) {
  // Asked before sealing, because `seal` uses up a sequence number for each packet, sent or not.
  if (!isConnected()) return;
  if (const auto datagram = stream_.seal(packet)) link_.send(*datagram);
}

std::optional<Frame> Peer::listen() {
  const auto packet = buffer_.pop();
  if (!packet) return std::nullopt;
  return decoder_.decode(*packet);
}

}  // namespace quibbel::voice
