// The game on the desktop.

#include <fmt/format.h>

#include <iostream>
#include <memory>
#include <random>

#include "app/app.h"
#include "core/settings.h"
#include "data/account_record.h"
#include "engine/assets.h"
#include "engine/audio/desktop_audio.h"
#include "engine/base/log_line.h"
#include "engine/desktop/desktop_device.h"
#include "engine/desktop/main_loop.h"
#include "engine/desktop/window.h"
#include "engine/engine.h"
#include "engine/io/data_folder.h"
#include "engine/io/desktop_network.h"
#include "engine/io/preferences.h"
#include "engine/time/clock.h"
#include "engine/voice/mesh_voice.h"
#include "ui/texture_manager.h"

namespace quibbel {
namespace {

// The exit status when the display or the data folder fails. A launch that ends earlier uses the
// code from parseLaunch.
constexpr int kCannotStart = 2;
constexpr int kStunPort = 3478;

// A setting that does not parse gives default options, so the game still starts, only without that
// STUN server.
voice::IceOptions iceOptionsOf(const Settings& settings) {
  const auto stun = Address::parse(settings.stunServer, kStunPort);
  if (!stun) return {};
  return {.stunHost = stun->host, .stunPort = stun->port};
}

// The order follows the dependencies: the window supplies the display size for the engine, and the
// device, the app and the loop are built on the engine. As locals they are destroyed in reverse,
// so the app and the loop go before the engine, and the engine before the clock and the window.
void play(const Settings& settings) {
  Window window("Quibbel", settings.size);
  const SystemClock clock;
  const auto assetDir = Assets::besideProgram();
  Engine engine({.clock = clock,
                 .display = window.displaySize(),
                 .assetDir = assetDir,
                 .dataDir = settings.dataDir,
                 .server = fmt::format("{}:{}", settings.server.host, settings.server.port),
                 .openPreferences = &AccountRecord::open,
                 .seed = std::random_device()()});
  // The icon is optional: without a bitmap the call is skipped and the start goes on.
  if (const auto icon = engine.assets().bitmap("icon.png")) window.setIcon(*icon);
  engine.preferences().writeInBackground();

  const auto device = std::make_shared<DesktopDevice>(
      engine, DesktopDeviceParams{.language = settings.lang,
                                  .font = fontFileFor(settings.lang),
                                  .pushToken = settings.pushToken,
                                  .launchMsgType = settings.launchNotification,
                                  .engineBuild = QUIBBEL_VERSION});
  engine.install(device);
  engine.install(std::make_shared<DesktopNetwork>(engine.runtime()));
  engine.install(makeDesktopAudio(assetDir));
  engine.install(makeMeshVoice(engine.runtime(), *device, voice::makeDesktopHeadset(),
                               iceOptionsOf(settings)));

  // The device, network, audio and voice are installed by now. They have to be, as the first scene
  // asks the engine for its device as soon as it is created.
  App app(engine, settings);
  MainLoop loop(engine, window, *device);
  // The lambda refers to the local app, which lives until run() has returned.
  engine.runtime().dispatch([&] { app.start(); });
  loop.run();
}

int refuse(const std::exception& reason) {
  logLine("quibbel: {}\n", reason.what());
  return kCannotStart;
}

}  // namespace
}  // namespace quibbel

int main(int argc, char** argv) {
  using namespace quibbel;
  // Comes before parseLaunch, which is handed both output streams.
  keepStandardStreamsOpen();
  const Launch launch = parseLaunch({argv + 1, argv + argc}, std::cout, std::cerr);
  // No settings means that the run ends here, before a window is opened, with the code the parser
  // chose.
  if (!launch.settings) return launch.exitCode;
  // Two kinds of failure become a log line and exit status 2; an exception of an unrelated type is
  // not caught here.
  try {
    play(*launch.settings);
    return 0;
  } catch (const DisplayError& error) {
    return refuse(error);
  } catch (const DataFolderError& error) {
    return refuse(error);
  }
}
