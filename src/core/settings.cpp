/*
 * Parses host and port pairs and works out the content, probe and address-file URLs from the
 * settings. An empty setting falls back on the next more general one, ending at `server`.
 */
#include "core/settings.h"

#include <charconv>

namespace quibbel {
namespace {

constexpr int kHighestPort = 65535;

std::string withoutClosingSlash(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  // Callers append paths that begin with a slash, so one left here would be doubled.
  return url;
}

}  // namespace

// With "alpha:8080" the last colon splits off port 8080, and "alpha" alone keeps `defaultPort`. A
// bracketed host keeps its brackets.
std::optional<Address> Address::parse(std::string_view text, int defaultPort) {
  Address address{std::string(text), defaultPort};
  // The colons inside the brackets of an IPv6 address separate no port.
  if (const auto colon = text.rfind(':'); colon != text.npos && !text.ends_with(']')) {
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data() + colon + 1, end, address.port);
    // The number must reach the end of the text: "alpha:" and "alpha:80x" are both refused.
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    address.host = text.substr(0, colon);
  }
  const bool plainHost = !address.host.empty() && address.host.find_first_of("/ @") == text.npos;
  if (!plainHost || address.port < 1 || address.port > kHighestPort) return std::nullopt;
  return address;
}

std::string Settings::contentUrl() const {
  if (content.empty()) return "http://" + server.host + ":" + std::to_string(server.port);
  return withoutClosingSlash(content);
}

std::string Settings::probePageUrl() const {
  return probePage.empty() ? contentUrl() + "/" : probePage;
}

std::string Settings::addressFileUrl() const {
  return addressFileHost.empty() ? contentUrl() : withoutClosingSlash(addressFileHost);
}

// An https URL with host "files" and some path gives "files" and port 443. A port in the URL
// overrides that default, and what does not parse gives the game server's address.
Address Settings::probeAddress() const {
  const std::string url = addressFileUrl();
  const auto scheme = url.find("://");
  const std::string rest = scheme == url.npos ? url : url.substr(scheme + 3);
  const int defaultPort = url.starts_with("https://") ? 443 : 80;
  return Address::parse(rest.substr(0, rest.find('/')), defaultPort).value_or(server);
}

}  // namespace quibbel
