// The command line. A settings file holds the same options, one `name = value` to a line.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/settings.h"
#include "engine/base/strings.h"

namespace quibbel {
namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

// A relative XDG_DATA_HOME is ignored, as the XDG rules ask. The next choice is HOME, and without
// that the path starts at the working directory.
std::filesystem::path defaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "quibbel";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/quibbel";
}

// Empty for anything but two whole numbers joined by an "x", with both sides from 200 to 8192
// inclusive.
std::optional<Size> parseSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char rest = 0;
  // The `%c` is there to catch trailing text: "540x960" fills two fields and passes, "540x960p"
  // fills three and "540" only one. The width of five digits keeps a long number from overflowing
  // the int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2) return std::nullopt;
  if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    return std::nullopt;
  }
  return Size{static_cast<double>(width), static_cast<double>(height)};
}

void addUrl(CLI::App& app, const std::string& name, std::string& url, const std::string& help) {
  app.add_option(name, url, help)->type_name("URL")->check([](const std::string& text) {
    const bool web = text.starts_with("http://") || text.starts_with("https://");
    return web ? "" : text + " does not begin with http:// or https://";
  });
}

void addPlayerOptions(CLI::App& app, Settings& settings) {
  // A group set on the defaults applies to the options added after it, so each of these functions
  // sets its group before it adds anything.
  app.option_defaults()->group("Playing");
  app.add_option("--lang", settings.lang, "The display language")
      ->check(CLI::IsMember({"zh", "en", "ja", "de"}));
  app.add_option("--data-dir", settings.dataDir, "Where the account and the drawings are kept")
      ->type_name("DIR");
  // The callback runs during the parse, after this function has returned. That works because
  // `settings` refers to the caller's object and the lambda captures no local of this function.
  const auto setSize = [&](const std::string& text) {
    settings.size = parseSize(text);
    if (settings.size) return;
    // An error thrown from a callback surfaces from `app.parse`, where `parseLaunch` turns it into
    // a message and an exit code.
    throw CLI::ValidationError("--size", fmt::format("{} is not WxH with sides from {} to {}", text,
                                                     kSmallestSide, kLargestSide));
  };
  app.add_option_function<std::string>("--size", setSize, "The display's pixels, such as 540x960")
      ->type_name("WxH");
}

void addServerOptions(CLI::App& app, Settings& settings) {
  app.option_defaults()->group("Servers");
  const auto setServer = [&](const std::string& text) {
    const auto address = Address::parse(text, settings.server.port);
    if (!address) throw CLI::ValidationError("--server", text + " is not HOST:PORT");
    settings.server = *address;
  };
  // An option with a callback has no variable from which the parser could read a default, so the
  // text for the help is given by hand.
  app.add_option_function<std::string>("--server", setServer, "The game server")
      ->type_name("HOST:PORT")
      ->default_str(fmt::format("{}:{}", settings.server.host, settings.server.port));
  addUrl(app, "--content", settings.content, "The content server; by default the game server");
  addUrl(app, "--probe-page", settings.probePage,
         "The page fetched to see whether the device is online; by default the content server");
  addUrl(app, "--address-file-host", settings.addressFileHost,
         "Serves the server-address file and answers the TCP probe; by default the content server");
  app.add_option("--stun-server", settings.stunServer, "For voice chat across networks")
      ->type_name("HOST:PORT");

  app.option_defaults()->group("Shared with the game server");
  app.add_option("--proto-version", settings.protoVersion, "The protocol definitions' version");
  // The divisor is the right side of a `%` in `digestMessage`, so zero must not get through. At
  // 256 each byte keeps its full value.
  app.add_option("--digest-divisor", settings.digest.divisor, "The password digest's divisor")
      ->check(CLI::Range(1, 256));
  app.add_option("--digest-fallback", settings.digest.fallback,
                 "Stands in the digest for a byte that a short user name lacks")
      ->check(CLI::Range(0, 9999));
  app.add_option("--digest-constant", settings.digest.constant, "The digest's third number");
}

void addDeviceOptions(CLI::App& app, Settings& settings) {
  app.option_defaults()->group("Device");
  const std::map<std::string, Platform> platforms{{"android", Platform::android},
                                                  {"ios", Platform::ios},
                                                  {"amazon", Platform::amazon},
                                                  {"simulator", Platform::simulator}};
  // The map is captured by value because the local one is gone by the time the parser calls this.
  const auto setPlatform = [&settings, platforms](const std::string& name) {
    settings.platform = platforms.at(name);
  };
  // The check runs before the callback, so `at` finds its key there. The default string only feeds
  // the help; the value itself comes from `Settings`.
  app.add_option_function<std::string>("--platform", setPlatform, "The kind of phone to act as")
      ->check(CLI::IsMember(platforms))
      ->default_str("android");
  app.add_option("--push-token", settings.pushToken, "The device's push-notification token");
  app.add_option("--launch-notification", settings.launchNotification,
                 "Start as if from a push notification of this type, such as fr");
  app.add_flag("--developer", settings.developer, "Show the performance overlay and error alerts");
  app.add_option("--source-prefix", settings.sourcePrefix, "A path to remove from error traces");
}

void addPublisherOptions(CLI::App& app, Settings& settings) {
  app.option_defaults()->group("Publishing");
  addUrl(app, "--store-page", settings.storePage, "The game's store page");
  addUrl(app, "--ios-store-page", settings.iosStorePage, "Its store page on iOS");
  addUrl(app, "--promoted-page", settings.promotedPage, "The promoted game's store page");
  addUrl(app, "--ios-promoted-page", settings.iosPromotedPage, "Its store page on iOS");
  app.add_option("--support-mail", settings.supportMail, "Where players write for help");
  app.add_option("--google-server-client-id", settings.googleServerClientId,
                 "The server's client id for Google sign-in");
  app.add_option("--google-ios-client-id", settings.googleIosClientId,
                 "The iOS client id for Google sign-in");
  app.add_option("--google-scope", settings.googleScope, "The scope that Google sign-in asks for");
  app.add_option("--game-center-leaderboard", settings.gameCenterLeaderboard,
                 "The trophy leaderboard's id in the game centre");
  app.add_option("--play-games-leaderboard", settings.playGamesLeaderboard,
                 "The trophy leaderboard's id in the play-games service");
}

// Makes a parser message fit for one line of terminal output, and rewords the complaint about an
// unknown name in the settings file so that it points to `--config`.
std::string plainMessage(const CLI::ParseError& error) {
  // The message may quote a line of any file at all.
  std::string message = validUtf8(error.what());
  // This drops line breaks, tabs and escape bytes. The parameter is unsigned so that the bytes of
  // non-ASCII letters, from 0x80 up, do not count as negative and vanish too.
  std::erase_if(message, [](unsigned char byte) { return byte < ' '; });
  return replaceAll(message, "INI was not able to parse ", "--config: there is no setting named ");
}

}  // namespace

// Gives either the settings or an exit code with which the program should end. The options hold
// references into the local `settings`, which is moved out only after the parse is over.
Launch parseLaunch(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors) {
  Settings settings{.dataDir = defaultDataDir()};

  CLI::App app("Quibbel, the draw-and-guess party game.", "quibbel");
  app.set_version_flag("--version", "Quibbel " QUIBBEL_VERSION, "Print the version and exit");
  app.set_config("--config", "", "Read options from a file of lines such as: lang = en")
      ->type_name("FILE");
  // A misspelt name in the settings file then stops the launch instead of being passed over.
  app.allow_config_extras(CLI::config_extras_mode::error);
  // Options copy these defaults when they are added, so this must come before the four calls
  // below. With `take_last` a repeated option is no error: "--lang en --lang de" gives de.
  app.option_defaults()->always_capture_default()->take_last();
  addPlayerOptions(app, settings);
  addServerOptions(app, settings);
  addDeviceOptions(app, settings);
  addPublisherOptions(app, settings);

  try {
    // The parser takes its arguments from the back.
    std::ranges::reverse(arguments);
    app.parse(arguments);
  } catch (const CLI::Success& request) {
    // Requests for the help or the version arrive as exceptions too. `Success` derives from
    // `ParseError`, so it has to be caught first or they would be reported as usage errors.
    return {.exitCode = app.exit(request, out, errors)};
  } catch (const CLI::ParseError& error) {
    errors << "quibbel: " << plainMessage(error) << " (see --help)\n";
    return {.exitCode = kUsageError};
  }
  return {.settings = std::move(settings)};
}

}  // namespace quibbel
