// The wire as the server sees it. Clients write 7-bit lengths and encode every non-ASCII byte a
// second time, to keep their frames valid text; the server writes 24-bit lengths and plain bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbel::server::wire {

enum class PackageType : std::uint8_t { handshake = 1, acknowledgement, heartbeat, data, kick };

struct Package {
  PackageType type;
  std::string_view body;
};

/// A request or a notify.
struct Call {
  /// Nothing for a notify.
  std::optional<std::uint32_t> id;
  /// The route's number in the dictionary, or else its name.
  std::optional<int> routeNumber;
  std::string route;
  std::string body;
};

/// The readers answer nothing for anything truncated or malformed.
std::optional<std::vector<Package>> readPackages(std::string_view frame);
std::optional<Call> readCall(std::string_view message);
/// Undoes the client's second encoding.
std::optional<std::string> readText(std::string_view bytes);

std::string writePackage(PackageType type, std::string_view body = {});
/// These answer a whole data package.
std::string writeResponse(std::uint32_t id, std::string_view body);
std::string writePush(int routeNumber, std::string_view body);

}  // namespace quibbel::server::wire
