// A path for datagrams to one other member, found with ICE. It has no thread of its own: all its
// work is done, and all its news is collected, in `poll`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quibbel::voice {

struct IceOptions {
  /// Without one, only members on the same network find each other.
  std::string stunHost;
  int stunPort = 0;
  /// The one address to offer; all of this machine's when empty.
  std::string localAddress;
};

struct IceCredentials {
  std::string user;
  std::string password;
};

class IceLink {
 public:
  struct News {
    /// Own addresses, as SDP lines, that the other member has to be told.
    std::vector<std::string> candidates;
    std::vector<std::string> datagrams;
  };

  /// Of the two ends of a link, exactly one is controlling.
  IceLink(const IceOptions& options, bool controlling);
  ~IceLink();

  IceCredentials credentials() const;
  void setRemoteCredentials(const IceCredentials& credentials);
  /// A line that is no candidate is ignored.
  void addRemoteCandidate(const std::string& line);

  News poll();
  bool isConnected() const;
  void send(std::string_view datagram);

 private:
  struct Agent;

  std::unique_ptr<Agent> agent_;
};

}  // namespace quibbel::voice
