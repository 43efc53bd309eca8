#include "app/start_up.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "app/system_event_handler.h"
#include "data/account_record.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/io/preferences.h"
#include "net/networker.h"
#include "screens/menu/account/login_class.h"
#include "screens/menu/account/rules.h"
#include "screens/scenes.h"

namespace quibbel {
namespace {

constexpr double kWatchdogTime = 20'000;
constexpr double kProbeNoticeDelay = 2000;
constexpr double kProbeRetryDelay = 3000;
constexpr double kErrorNoticeDelay = 1000;
constexpr double kHandOverDelay = 500;
/// How many of the accounts kept beside the record are offered to a server before a new guest.
constexpr std::size_t kMostOffered = 3;

int dayOfMonth(double epochSeconds) {
  const auto now = static_cast<std::time_t>(epochSeconds);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

}  // namespace

std::optional<std::string> firstEditionUserName(std::string_view playerdetails) {
  constexpr std::string_view kLead = R"(username":")";
  constexpr std::size_t kNameRoom = 18;
  const auto lead = playerdetails.find("username");
  if (lead == std::string_view::npos || lead + kLead.size() > playerdetails.size()) return {};
  const auto room = playerdetails.substr(lead + kLead.size(), kNameRoom);
  const auto end = room.find('!');
  if (end == std::string_view::npos) return {};
  return std::string(room.substr(0, end));
}

std::string temporaryUserId(Random& random, const std::function<double()>& quotient) {
  const auto asText = [](double value) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.14g", value);
    return std::string(text.data());
  };
  const auto punctuation = [](const std::string& text) {
    return std::ranges::find_if(text, [](unsigned char c) { return std::ispunct(c) != 0; }) -
           text.begin();
  };
  std::string text = asText(quotient());
  if (punctuation(text) == std::ssize(text)) text = asText(quotient());
  if (punctuation(text) == std::ssize(text)) {
    text = std::to_string(random.between(11, 99)) + "59480.95650" +
           std::to_string(random.between(11, 99));
  }
  const auto at = static_cast<std::size_t>(punctuation(text));
  const auto digitsFrom = [](std::string_view part) {
    return std::string(part.substr(0, part.find_first_not_of("0123456789")));
  };
  std::string whole = text.substr(0, at);
  std::ranges::reverse(whole);
  whole = digitsFrom(whole);
  std::ranges::reverse(whole);
  const std::string fraction = digitsFrom(std::string_view(text).substr(at + 1));

  // Positions count from 1, and both ends are included.
  const auto stretch = [](const std::string& digits, int from, int to) {
    return to < from ? std::string() : digits.substr(from - 1, to - from + 1);
  };
  std::string digits;
  if (const int length = static_cast<int>(fraction.size()); length >= 2) {
    const int from = random.between(1, length / 2);
    digits = stretch(fraction, from, random.between(length / 2, length));
  }
  if (const int length = static_cast<int>(whole.size()); length >= 1) {
    const int from = random.between(1, length / 2 + 1);
    digits += stretch(whole, from, random.between(from, length));
  }
  while (digits.size() < 4) digits += static_cast<char>('0' + random.between(0, 9));
  return "t" + digits.substr(0, 5);
}

StartUp::StartUp(Config& config, Owner& scene, Text status)
    : Component(config, scene), status_(std::move(status)) {
  const Callback answered = bound([this] { probeAnswered_ = true; });
  networker().networkConnection(answered, answered);
}

void StartUp::connect() {
  profile().setDay(dayOfMonth(runtime_.epochSeconds()));
  if (!probeAnswered_ && !config_.isSimulator()) return awaitProbe();
  showStatus("Connecting to server...");
  watchdog_.cancel();
  watchdog_ = after(kWatchdogTime, &StartUp::connectAgain);
  networker().defaultCallbacks({.connectNow = true,
                                .onJoin = bound(&StartUp::onEntryReply),
                                .onError = bound(&StartUp::onConnectionError),
                                .onStatus = bound([this](const std::string& text) {
                                  watchdog_.cancel();
                                  showStatus(text);
                                })});
}

void StartUp::awaitProbe() {
  after(kProbeNoticeDelay, [this] { showStatus("Checking internet connection", "..."); });
  after(kProbeRetryDelay, &StartUp::connect);
}

void StartUp::connectAgain() {
  networker().disconnect();
  connect();
}

void StartUp::onEntryReply(const Json& reply) {
  watchdog_.cancel();
  if (reply["error"] || reply["code"]) return connectAgain();
  showStatus("Connected");
  const std::string uid = reply["uid"].asString();
  settleClaim(account::isAccountId(uid));
  if (account::isAccountId(uid)) profile().setUserID(uid);
  chooseAccount();
}

// The entry reply names the id when the server knows it, even where the key it has is revoked:
// the record is then this server's, and only a record whose id the server does not know is left
// to another.
void StartUp::settleClaim(bool known) {
  AccountRecord* record = accountRecordOf(config_.engine);
  if (record == nullptr || !record->awaitsClaim()) return;
  if (known || !account::isAccountId(profile().getUserID())) return record->claim();
  record->leaveUnclaimed();
  profile().forgetRecord();
}

void StartUp::onConnectionError() {
  watchdog_.cancel();
  showStatus("connecting to server!");
  after(kErrorNoticeDelay, [this] { showStatus("Checking internet connection", "..."); });
}

void StartUp::chooseAccount() {
  if (!account::isAccountId(profile().getUserID())) {
    const auto file = config_.engine.documents().read("playerdetails");
    const auto userName = firstEditionUserName(file.value_or(""));
    return userName ? upgradeAccount(*userName) : createGuest();
  }
  profile().setnewUserOrNot(false);
  if (ProfileManager::isHeLoggedinUser(profile().getUserID()) && profile().getUserName().empty()) {
    // The pop-up goes on to the main menu itself, without the hand-over, so that suspend and
    // resume are left alone for the rest of this run. After a lost connection it is open already.
    if (!loginClass::getInstance(config_)) loginClass::create(config_)->chooseUserName();
    return;
  }
  fetchDetails(handOver());
}

void StartUp::createGuest() {
  // A guest whose record cannot be written would be made again at every start.
  Preferences& preferences = config_.engine.preferences();
  savingAgain_.cancel();
  if (!preferences.write()) {
    showStatus("Waiting to save your progress...");
    savingAgain_ = listen(preferences.savingWorks, [this](bool works) {
      if (works) createGuest();
    });
    return;
  }
  AccountRecord* record = accountRecordOf(config_.engine);
  if (record == nullptr) return makeGuest();
  offerKeptAccounts(record->keptAccounts(kMostOffered));
}

// The entry proves a key, and moving the connection to that account is what tells whether it did.
void StartUp::offerKeptAccounts(std::vector<KeptAccount> left) {
  AccountRecord* record = accountRecordOf(config_.engine);
  if (left.empty() || record == nullptr) return makeGuest();
  KeptAccount kept = std::move(left.front());
  left.erase(left.begin());
  const auto refused = [this, record, kept, left] {
    record->refuse(kept);
    offerKeptAccounts(left);
  };
  const auto accepted = [this, record, kept, refused](const Json& answer) {
    // The move answers no more than that it is done; a server that names an account names this.
    const bool moved = !isErrorReply(answer) && (!answer["uid"] || answer["uid"] == kept.uid);
    if (!moved || !record->bringBack(kept)) {
      return refused();
    }
    profile().forgetRecord();
    profile().initialize();
    chooseAccount();
  };
  const auto withKey = [this, kept, refused, accepted] {
    networker().enterAs(kept.uid, kept.key,
                        bound([this, kept, refused, accepted](const Json& reply) {
                          if (reply["uid"].asString() != kept.uid) return refused();
                          networker().updateUID(kept.uid, bound(accepted));
                        }));
  };
  if (kept.namesServer) return withKey();
  // A record of an older version does not say whose account it was: as with the record itself,
  // its key goes only to a server that knows its id.
  networker().enterAs(kept.uid, {}, bound([kept, refused, withKey](const Json& reply) {
                        if (reply["uid"].asString() != kept.uid) return refused();
                        withKey();
                      }));
}

void StartUp::makeGuest() {
  database().createNewGuestUser(bound([this](const Json& reply) {
    profile().setNewGuestUser(true);
    adoptAccount(reply, [this] {
      if (AccountRecord* record = accountRecordOf(config_.engine)) {
        record->noteNewGuest(profile().getUserID());
      }
      profile().setnewUserOrNot(true);
      fetchDetails(handOver());
    });
  }));
}

void StartUp::upgradeAccount(const std::string& userName) {
  profile().setUserUpdatingOrNot(true);
  database().updateQbl1User(userName, bound(&StartUp::onUpgradeReply));
}

void StartUp::onUpgradeReply(const Json& reply) {
  if (reply["askUsername"].isTrue() || reply["nameConflict"].isTrue()) {
    adoptAccount(reply, [this, reply] {
      fetchDetails({});
      settleName(reply);
    });
  } else if (reply["isPresent"] || reply["level"]) {
    adoptAccount(reply, [this] {
      fetchDetails(handOver());
      config_.dismissKeyboard();
    });
  } else if (reply["nameIsNil"] || reply["userNotFound"]) {
    createGuest();
  } else {
    connectAgain();
  }
}

void StartUp::settleName(const Json& reply) {
  // The pop-ups go on to the main menu themselves. A name settled in a conflict hands over, which
  // installs the suspend and resume handler; a new name does not, and the run goes on without it.
  const auto login = loginClass::create(config_);
  const std::string uid = reply["uid"].asString();
  if (reply["askUsername"].isTrue()) return login->chooseUserName({.uid = uid});
  login->userNameConflict({.uid = uid,
                           .qbl1Name = reply["qbl1Name"].asString(),
                           .qbl2Name = reply["qbl2Name"].asString()},
                          handOver());
}

void StartUp::adoptAccount(const Json& reply, Callback then) {
  const std::string uid = reply["uid"].asString();
  const std::string key = reply["sK"].asString();
  if (!account::isAccountId(uid)) return connectAgain();
  networker().updateUID(uid, bound([this, uid, key, then = std::move(then)](const Json& answer) {
                          if (isErrorReply(answer)) return connectAgain();
                          profile().setUserID(uid);
                          profile().setsecretKey(key);
                          then();
                        }));
}

void StartUp::fetchDetails(Callback then) {
  showStatus("Fetching your details...");
  database().fetchDetails(bound([then = std::move(then)] { callIfSet(then); }), {.notify = true});
}

Callback StartUp::handOver() const {
  // The sign-in screens may call this after they have left the loading scene themselves.
  return [&config = config_] {
    const mainMenuSceneParams params{
        .fromLoading = true, .toGameList = config.class_.PROFILE_MANAGER->getTurboModeNotif()};
    config.class_.SYSTEM_EVENT_HANDLER->onEventFunction();
    config.engine.runtime().after(kHandOverDelay,
                                  [&config, params] { gotoMainMenu(config, params); });
  };
}

void StartUp::showStatus(std::string_view text, std::string_view ending) {
  status_.setText(translate(text).append(ending));
}

}  // namespace quibbel
