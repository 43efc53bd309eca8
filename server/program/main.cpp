/*
 * Reads the options, takes the port, then builds the server and serves until the process is told
 * to stop. The front comes before the server because the server's options draw on it: its endpoint
 * for the default public address, its worker for slow work and its count of possible connections.
 * Both warnings go to stderr and stop nothing.
 */
#include <fmt/format.h>

#include <algorithm>

#include <CLI/CLI.hpp>

#include "engine/base/log_line.h"
#include "engine/time/clock.h"
#include "server/program/front.h"
#include "server/server.h"

// The handler covers the whole body, so a port that cannot be taken or a data folder that cannot
// be used ends as one line on stderr and exit status 1.
int main(int argc, char** argv) try {
  using namespace quibbel::server;
  quibbel::keepStandardStreamsOpen();

  int port = 7700;
  std::string address = "127.0.0.1";
  std::string dataDir;
  std::string publicUrl;
  DigestRules digest;
  CLI::App arguments("A local game server for Quibbel.", "quibbel-server");
  arguments.set_version_flag("--version", "quibbel-server " QUIBBEL_VERSION,
                             "Print the version and exit");
  arguments.add_option("--port", port, "The port for the game and its files; 0 takes any free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  arguments.add_option("--data-dir", dataDir, "The folder for accounts, games and remote files")
      ->required();
  arguments.add_option("--listen", address, "The address to listen on")->capture_default_str();
  arguments.add_option("--public-url", publicUrl,
                       "Where players reach this server, for the links in recovery messages, such "
                       "as http://192.168.1.5:7700; by default the address it listens on");
  arguments.add_option("--digest-divisor", digest.divisor, "As the clients' own setting")
      ->capture_default_str();
  arguments.add_option("--digest-fallback", digest.fallback, "As the clients' own setting")
      ->capture_default_str();
  arguments.add_option("--digest-constant", digest.constant, "As the clients' own setting")
      ->capture_default_str();
  // Returns from `main` here on `--help`, `--version` or a bad option, before the port is taken.
  CLI11_PARSE(arguments, argc, argv);

  // With `--port 0` the real port is known only from here on, so what follows asks `endpoint()`
  // and not `port`.
  Front front(address, port);
  if (!front.isLoopback()) {
    fmt::print(stderr,
               "quibbel-server: warning: the protocol has no encryption, and whoever reads the "
               "traffic can take a player's key. Use this only on a network that you trust.\n");
  }
  if (!front.isLoopback() && publicUrl.empty()) {
    fmt::print(stderr,
               "quibbel-server: warning: no --public-url is given, so the links in recovery "
               "messages begin with http://{}, which players may not be able to open. Give the "
               "address that they reach this server at, such as --public-url "
               "http://192.168.1.5:7700.\n",
               front.endpoint());
  }
  const quibbel::SystemClock clock;
  // As many as the descriptors allow, and no more than the server keeps by default.
  const int mostConnections = std::min(ConnectionLimits{}.most, Front::mostConnections());
  Server server(clock, {.dataDir = dataDir,
                        .address = publicUrl.empty() ? "http://" + front.endpoint() : publicUrl,
                        .digest = digest,
                        .connections = {.most = mostConnections},
                        .worker = front.worker(),
                        .workers = Front::kWorkers});
  fmt::print("quibbel-server: listening on {}\n", front.endpoint());
  // Output to a pipe or file is buffered, so without this a program waiting for the line might not
  // see it while the server runs.
  std::fflush(stdout);
  front.run(server);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "quibbel-server: %s\n", error.what());
  return 1;
}
