// What can be chosen at launch, on the command line or in a settings file. The defaults stand
// here; the options and their help are in launch.cpp.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace quibbel {

enum class Platform { android, ios, amazon, simulator };

struct Address {
  std::string host;
  int port = 0;

  /// Reads "HOST:PORT", or "HOST" alone, which keeps `defaultPort`.
  static std::optional<Address> parse(std::string_view text, int defaultPort);
  bool operator==(const Address&) const = default;
};

/// The numbers that a user name's share of the password digest is worked out with.
struct DigestRules {
  int divisor = 17;
  int fallback = 7;
  int constant = 42;
};

struct Settings {
  Address server{"127.0.0.1", 700};
  /// These three follow the server while they are empty, so read them through
  /// `contentUrl`, `probePageUrl` and `addressFileUrl`.
  std::string content;
  std::string probePage;
  std::string addressFileHost;
  std::string protoVersion = "cXVpYmJlbC1wcm90by0wMQ==";
  DigestRules digest;
  /// Voice chat finds its peers without one on the same network.
  std::string stunServer;

  std::filesystem::path dataDir;
  std::string lang = "zh";
  Platform platform = Platform::android;
  /// The display's pixels; without them the window is fitted to the desktop.
  std::optional<Size> size;
  bool developer = false;
  /// Removed from the traces that the error handler reports.
  std::string sourcePrefix;

  /// Without a token the device does not register for push notifications.
  std::string pushToken;
  /// The `msgType` of the notification that the app is started from, if any.
  std::string launchNotification;

  std::string storePage = "https://quibbel.example/store";
  std::string iosStorePage = "https://quibbel.example/store/ios";
  /// The store pages of the maker's other game.
  std::string promotedPage = "https://quibbel.example/store/lumbro?referrer=quibbel";
  std::string iosPromotedPage = "https://quibbel.example/store/ios/lumbro";
  std::string supportMail = "support@quibbel.example";

  std::string googleServerClientId;
  std::string googleIosClientId;
  std::string googleScope;
  std::string gameCenterLeaderboard;
  std::string playGamesLeaderboard;

  /// The content server, without a closing slash; by default the game server's own address.
  std::string contentUrl() const;
  /// The web page that tells whether the device is online.
  std::string probePageUrl() const;
  /// Where the server-address file is served, without a closing slash.
  std::string addressFileUrl() const;
  /// The host and port of `addressFileUrl`, which the TCP probe connects to.
  Address probeAddress() const;
};

/// Either the settings to run with, or the code to exit with.
struct Launch {
  std::optional<Settings> settings;
  int exitCode = 0;
};

/// Reads the arguments after the program's name. Help and the version go to `out`; a bad option or
/// file gets one line on `errors` and exit code 2.
Launch parseLaunch(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);

}  // namespace quibbel
