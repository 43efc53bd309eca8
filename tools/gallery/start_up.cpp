#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/translations.h"
#include "data/profile_manager.h"
#include "screens/popups/popupui_class.h"
#include "server/core/account.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

namespace fs = std::filesystem;

void shootFirstStart(Tour& tour) {
  test::Player& guest = tour.world.addDevice();
  guest.launch();
  tour.shoot(guest, "loading", 200);
  guest.waitForMainMenu();
  tour.shoot(guest, "menu-guest");
  popupuiClass::new_(guest.config())->QuitPopUP({});
  tour.shoot(guest, "quit-question");
  popupuiClass::replace(guest.config())
      ->purchasePopup({.text = "Congratulations!", .frameName = "7", .isAvatar = true});
  tour.shoot(guest, "purchase-question");
}

void shootAccountStates(Tour& tour) {
  const auto arrive = [&](const char* name, auto edit) -> test::Player& {
    return tour.world.addPlayer({.name = name, .account = edit});
  };
  test::Player& regular = arrive("Mia", [](server::Account& account) {
    account.statistics.games = 40;
    account.experience = 900;
    account.trophies = 128;
    account.currentFrame = "hf1";
  });
  tour.shoot(regular, "menu-with-banner");
  regular.profile().setExtraHearts(false);
  regular.restart();
  tour.shoot(regular, "extra-hearts");
  tour.shoot(arrive("Leo", [](auto& account) { account.shouldWarn = true; }), "warned", 3000);
  tour.shoot(arrive("Max", [](auto& account) { account.banned = true; }), "banned");
}

void shootNotices(Tour& tour) {
  for (const auto& [name, file] :
       {std::pair("maintenance", R"({"mMode": "true", "msg": "12:00 - 13:00"})"),
        std::pair("update", R"({"verCode": 5001})"),
        std::pair("update-required", R"({"verCode": 5001, "criticalUpdate": "true"})")}) {
    tour.world.files["maintenance.json"] = {.body = file};
    test::Player& player = tour.world.addDevice();
    player.launch();
    tour.shoot(player, name);
  }
}

/// Holds back what the game writes to the standard error stream while its record fails on
/// purpose, and passes it on marked as staged, so that nobody takes it for a real fault.
class StagedFaults {
 public:
  StagedFaults() : caught_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    if (caught_ != nullptr && saved_ >= 0) dup2(fileno(caught_), STDERR_FILENO);
  }
  StagedFaults(const StagedFaults&) = delete;
  StagedFaults& operator=(const StagedFaults&) = delete;

  ~StagedFaults() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
    if (caught_ == nullptr) return;
    std::string said;
    std::rewind(caught_);
    for (int c = 0; (c = std::fgetc(caught_)) != EOF;) said += static_cast<char>(c);
    std::fclose(caught_);
    for (std::string_view rest = said; !rest.empty();) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      fmt::print(stderr, "staged on purpose: {}\n", rest.substr(0, end));
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
  }

 private:
  std::FILE* caught_;
  int saved_;
};

void shootRecordNotices(Tour& tour) {
  const StagedFaults staged;
  test::Player& full = tour.world.addDevice();
  // A folder that comes in the place of the record refuses every write, as a full disk does.
  const fs::path blocker = full.dataDir() / "preferences.json";
  full.launch([&](Config&) { fs::create_directories(blocker); });
  full.waitFor("Your progress cannot be saved. The game keeps trying.");
  tour.shoot(full, "cannot-save");
  full.tap("Okay");
  fs::remove(blocker);
  full.waitFor("Your progress is saved again.");
  tour.shoot(full, "saved-again", 600);

  test::Player& player = tour.world.addPlayer();
  const fs::path record = player.dataDir() / "preferences.json";
  const auto startWith = [&](const std::function<void()>& damage) {
    // A device reads its files as it starts, so a second quit makes it read them again.
    player.quit();
    damage();
    player.quit();
    player.launch();
  };
  startWith([&] { fs::resize_file(record, fs::file_size(record) - 1); });
  player.waitFor(
      "The newest changes to your account could not be read. The game goes on from "
      "the last copy that was saved whole.");
  tour.shoot(player, "record-restored");
  startWith([&] {
    fs::remove(record.string() + ".backup");
    // What is left still names its server, whose run is the one that says so.
    fs::resize_file(record, fs::file_size(record) / 2);
  });
  player.waitFor(
      "Your saved account could not be read, so a new one is made. The damaged file is "
      "kept in the data folder.");
  tour.shoot(player, "record-lost");
  player.tap("Okay");
  startWith([&] { fs::remove(record); });
  player.waitFor(
      "Your saved account was not found, so a new one is made. The copy of the last one is kept "
      "in the data folder.");
  tour.shoot(player, "record-not-found");
  player.tap("Okay");
  player.waitForMainMenu();
  // A password reset takes the key out of use, and the server then refuses the account.
  const std::string uid = player.uid();
  std::string key;
  startWith([&] {
    tour.world.server().editAccount(
        uid, [&](server::Account& account) { key = std::exchange(account.key, "another"); });
  });
  player.waitUntil("the notice", [&] { return player.seesPart("preferences.json.forgotten-1"); });
  tour.shoot(player, "account-forgotten");
  // The key opens the account again, and the guest made meanwhile is refused: the kept account
  // comes back.
  player.tap("Okay");
  player.waitForMainMenu();
  const std::string guest = player.uid();
  startWith([&] {
    tour.world.server().editAccount(uid, [&](server::Account& account) { account.key = key; });
    tour.world.server().editAccount(guest,
                                    [](server::Account& account) { account.key = "another"; });
  });
  player.waitUntil("the notice", [&] {
    return player.seesPart("preferences.json.forgotten-1") &&
           player.seesPart(player.config().class_.TRANSLATIONS->find(
               "The server accepted an account that was kept in the data folder, so the game "
               "goes on with it. It was kept as:"));
  });
  tour.shoot(player, "account-back");
  // A damaged record that names no server, without a copy, is nobody's to repair.
  player.tap("Okay");
  player.waitForMainMenu();
  startWith([&] {
    fs::remove(record.string() + ".backup");
    fs::resize_file(record, 1);
  });
  player.waitUntil("the notice", [&] {
    return player.seesPart(player.config().class_.TRANSLATIONS->find(
        "A saved account in the data folder could not be read. It is left as it is, so that "
        "nothing in it is lost, and the game goes on without it. Its file is:"));
  });
  tour.shoot(player, "record-left-unread");
}

}  // namespace

void tourStartUp(Tour& tour) {
  shootFirstStart(tour);
  shootAccountStates(tour);
  shootRecordNotices(tour);
  shootNotices(tour);
}

}  // namespace quibbel::gallery
