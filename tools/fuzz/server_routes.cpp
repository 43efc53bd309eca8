// Plays a hostile player against a whole server. Each line of the input is one request: its first
// byte picks the route, and the rest is the body, with $U for the player's id and $K for the key.
// A refusal is a sound answer; a fault of the server is a finding.
#include "engine/base/strings.h"
#include "engine/io/data_folder.h"
#include "engine/time/clock.h"
#include "server/core/context.h"
#include "server/server.h"
#include "tools/fuzz/fuzzer.h"

namespace quibbel {
namespace {

std::string package(char type, const std::string& body = {}) {
  const auto group = [&](int shift) { return static_cast<char>(body.size() >> shift & 0x7F); };
  return std::string{type, group(14), group(7), group(0)} + body;
}

std::string request(const std::string& route, const std::string& body) {
  return package(4, std::string{0, 1, static_cast<char>(route.size())} + route + body);
}

}  // namespace

void fuzz(std::string_view input) {
  const DataFolder folder;
  VirtualClock clock;
  server::Server server(clock,
                        {.dataDir = folder.path(),
                         .seed = 1,
                         .durable = false,
                         .passwordCost = 1,
                         .onFault = [](const std::string& fault) { require(false, fault); }});
  const server::Account player = server.addAccount();
  const std::vector<std::string> routes = server.context().routes.names();

  const auto connection = server.open({.send = [](const std::string& /*frame*/) {}});
  server.receive(connection, package(1, "{}"));
  server.receive(connection, package(2));
  server.receive(connection, request("connector.entryHandler.entry",
                                     Json::object({{"uid", player.uid}}).dump()));
  for (const std::string& line : splitString(input, '\n')) {
    if (line.empty()) continue;
    const std::string& route = routes[static_cast<unsigned char>(line[0]) % routes.size()];
    const std::string body =
        replaceAll(replaceAll(line.substr(1), "$U", player.uid), "$K", player.key);
    server.receive(connection, request(route, body));
    clock.advance(3000);
    server.tick();
  }
  server.receive(connection, input);
  server.get(input);
  server.closed(connection);
}

}  // namespace quibbel
