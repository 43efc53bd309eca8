#include "server/accounts/logins.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/strings.h"
#include "server/accounts/passwords.h"
#include "server/entry/entry.h"
#include "server/social/relations.h"
#include "server/turns/duels.h"

namespace quibbel::server {
namespace {

constexpr int kLongestName = 16;
constexpr std::size_t kLongestEmail = 254;
constexpr std::size_t kDigestLength = 32;
constexpr double kHour = 60 * 60 * 1000;
/// A player who mistypes a few times waits a second, then two, and so on up to a quarter hour.
/// What went wrong is forgotten only after a quiet day.
constexpr int kFreeFailures = 5;
constexpr double kFirstWait = 1000;
constexpr double kLongestWait = kHour / 4;
constexpr double kDay = 24 * kHour;
constexpr double kQuietTime = kDay;
/// Failures at one account from all addresses together in a day: more than one address makes
/// under its own backoff (about 110 on the first day), so only a guesser with many reaches it.
constexpr int kMostAccountFailures = 150;
/// The addresses and devices that an account is known at, for its failures at others not to hold
/// them back.
constexpr int kKnownPlaces = 16;
/// A player signs up once; a household or a classroom behind one router, a few dozen times.
constexpr int kSignUpsByConnection = 3;
constexpr int kSignUpsByAddress = 30;
/// A sign-up that finds the address or the name taken tells whether it is registered, so these are
/// bounded as recovery requests are, which tell the same.
constexpr int kTakenByConnection = 10;
constexpr int kTakenByAddress = 30;

/// Valid text without blanks or control characters.
bool isOneWord(const std::string& text) {
  const auto isVisible = [](unsigned char byte) { return byte > ' ' && byte != 127; };
  return !text.empty() && validUtf8(text) == text && std::ranges::all_of(text, isVisible);
}

bool isName(const std::string& name) { return isOneWord(name) && textLength(name) <= kLongestName; }

bool isEmail(const std::string& email) {
  return isOneWord(email) && email.size() <= kLongestEmail && std::ranges::count(email, '@') == 1;
}

std::string digestOf(const Request& request) {
  std::string digest = request.body["password"].asString();
  if (digest.size() != kDigestLength) throw Refusal("not a digest");
  return digest;
}

/// Gives `account` all that `guest` has earned. Who it is, whom it knows, what it has paid for and
/// what it has been reported for stay with it.
void takeProgress(Account& account, const Account& guest) {
  const Account own = std::exchange(account, guest);
  for (const auto text : {&Account::uid, &Account::key, &Account::name, &Account::picture}) {
    account.*text = own.*text;
  }
  for (const auto list : {&Account::adoptedKeys, &Account::friends, &Account::pending,
                          &Account::removed, &Account::blocked}) {
    account.*list = own.*list;
  }
  for (const auto mark :
       {&Account::premium, &Account::noAds, &Account::banned, &Account::shouldWarn}) {
    account.*mark = own.*mark || guest.*mark;
  }
}

/// Holds its keys as being checked for as long as it lives: until its login has been answered, or
/// dropped as its connection has gone.
class Checking {
 public:
  using Counts = std::map<std::string, int>;

  Checking(const std::shared_ptr<Counts>& counts, std::vector<std::string> keys)
      : counts_(counts), keys_(std::move(keys)) {
    for (const std::string& key : keys_) ++(*counts)[key];
  }
  Checking(const Checking&) = delete;
  Checking& operator=(const Checking&) = delete;
  ~Checking() {
    const auto counts = counts_.lock();
    if (!counts) return;
    for (const std::string& key : keys_) {
      const auto found = counts->find(key);
      if (found != counts->end() && --found->second <= 0) counts->erase(found);
    }
  }

 private:
  std::weak_ptr<Counts> counts_;
  std::vector<std::string> keys_;
};

}  // namespace

Logins::Logins(Context& context, const Entry& entry, Duels& duels)
    : Actor(context),
      entry_(entry),
      duels_(duels),
      failures_(kFreeFailures, kFirstWait, kLongestWait, kQuietTime),
      accountFailures_(kMostAccountFailures, kDay),
      signUps_(kSignUpsByConnection, kSignUpsByAddress, kHour),
      takenAnswers_(kTakenByConnection, kTakenByAddress, kHour) {
  // The digest depends on the name given at sign-up, so that stays the name to log in with. A
  // guest signs up once; its account goes on, but `signed_up_guests` remembers it.
  context_.database.define(R"(
      CREATE TABLE IF NOT EXISTS logins (
        uid TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        email TEXT NOT NULL UNIQUE COLLATE NOCASE, password TEXT NOT NULL);
      CREATE TABLE IF NOT EXISTS signed_up_guests (guest TEXT PRIMARY KEY, uid TEXT NOT NULL);
      CREATE TABLE IF NOT EXISTS login_addresses (
        uid TEXT NOT NULL, address TEXT NOT NULL, last INTEGER NOT NULL,
        PRIMARY KEY (uid, address));
      CREATE TABLE IF NOT EXISTS login_devices (
        uid TEXT NOT NULL, device TEXT NOT NULL, last INTEGER NOT NULL,
        PRIMARY KEY (uid, device)))");
  route("connector.dataBaseHandler.sinUpChineseQbl1", Access::keyed, &Logins::signUp);
  route("connector.dataBaseHandler.passwordVerification", Access::keyed, &Logins::logIn);
  route("connector.dataBaseHandler.updateCurrentProgress", Access::keyed, &Logins::replaceProgress);
  route("connector.gameHandler.usernameAuth", Access::player, &Logins::giveName);
}

/// The guest's account goes on working, since the client keeps it until it has switched. The
/// stretching takes long, so it is done aside, and what was looked at is looked at again after.
/// A peer that has been told too often that what it gave is taken is told nothing more for a
/// while, whatever it gives.
Json Logins::signUp(const Request& request) {
  const std::string name = request.body["username"].asString();
  const std::string email = all_trim(request.body["email"].asString());
  const std::string digest = digestOf(request);
  const Account& guest = context_.accounts.get(request.uid);
  if (guest.isRegistered()) throw Refusal("already registered");
  if (!isName(name) || !isEmail(email)) throw Refusal("bad name or address");
  const double now = runtime_.now();
  if (takenAnswers_.isFull(request.client, now)) throw Refusal::tryLater();
  if (const auto refused = refuseSignUp(guest.uid, name, email)) {
    takenAnswers_.count(request.client, now);
    return *refused;
  }
  if (context_.slowWork.isFull(Sender::of(request.client))) throw Refusal::tryLater();
  signUps_.take(request.client, now, "too many sign-ups");

  auto sealed = std::make_shared<Json>();
  return request
      .aside([sealed, digest,
              cost = context_.options.passwordCost] { *sealed = sealPassword(digest, cost); },
             [this, guest = guest.uid, name, email, sealed](Client& client) {
               return finishSignUp(client, guest, name, email, *sealed);
             })
      .value_or(Json());
}

Json Logins::finishSignUp(Client& client, const std::string& guestUid, const std::string& name,
                          const std::string& email, const Json& sealed) {
  if (const auto refused = refuseSignUp(guestUid, name, email)) return *refused;
  const Account& guest = context_.accounts.get(guestUid);
  Account& account = context_.accounts.createRegistered(name);
  takeProgress(account, guest);
  account.blocked = guest.blocked;
  duels_.transfer(guest.uid, account.uid);
  context_.database.execute("INSERT INTO logins (uid, name, email, password) VALUES (?, ?, ?, ?)",
                            {account.uid, name, email, sealed});
  context_.database.execute("INSERT INTO signed_up_guests (guest, uid) VALUES (?, ?)",
                            {guest.uid, account.uid});
  rememberPlace(account.uid, client.host, guest.uid);
  return handOver(context_.accounts, account, client, Json::object({{"isPresent", true}}));
}

/// The client shows a taken address or name beside its field; that the guest has signed up
/// already it cannot show, so that is a plain error.
std::optional<Json> Logins::refuseSignUp(const std::string& guest, const std::string& name,
                                         const std::string& email) {
  if (context_.database.row("SELECT 1 FROM logins WHERE email = ?", {email})) {
    return Json::object({{"userExists", true}});
  }
  if (isTaken(name, guest)) return Json::object({{"valid", false}});
  if (context_.database.row("SELECT 1 FROM signed_up_guests WHERE guest = ?", {guest})) {
    throw Refusal("already signed up");
  }
  return std::nullopt;
}

/// The stretching takes long, so it is done aside, and a peer with as much of it waiting as it
/// may have is turned away first. A name that nobody has is not held back otherwise, as that
/// costs nothing and opens nothing.
///
/// A failure counts once the password has been checked, three ways. By account and whole address,
/// so that whoever guesses from one address holds back only himself there, and not the owner on
/// another, nor another device of the same household. By connection, so that one connection
/// cannot go through many accounts. And by account alone, up to a daily cap that one address never
/// reaches, so that a guesser with many addresses is stopped as well; but not at an address that
/// the account has logged in from before, where the owner comes back. The owner's own device (see
/// `isKnownDevice`) is held back only by its own failures, by device in place of address. Tries
/// under way are held as if they had failed, so that many sent at once wait too; one dropped
/// unchecked, as its connection has gone, counts for nothing. A new password set through the
/// recovery page clears what the account has counted.
///
/// A login that is held back is not told that the password is wrong, as it may be right.
Json Logins::logIn(const Request& request) {
  const std::string digest = digestOf(request);
  if (context_.slowWork.isFull(Sender::of(request.client))) throw Refusal::tryLater();
  // The exact spelling, as a digest made with another would never fit again.
  const Json login =
      context_.database.row("SELECT uid, password FROM logins WHERE name = ? COLLATE BINARY",
                            {request.body["userName"].asString()});
  if (!login) return Json::object({{"noUser", true}});
  const std::string uid = login["uid"].asString();
  const bool isKnown = isKnownDevice(uid, request.uid);
  const std::vector<std::string> keys = failureKeys(request.client, uid, isKnown);
  if (isHeldBack(keys, uid, isKnown, request.client.host, runtime_.now())) {
    throw Refusal::tryLater();
  }
  std::vector<std::string> held = keys;
  held.push_back(uid);
  auto checking = std::make_shared<Checking>(checking_, std::move(held));

  auto fits = std::make_shared<bool>(false);
  Json sealed = login["password"].unwrapped();
  return request
      .aside([fits, sealed, digest] { *fits = passwordFits(sealed, digest); },
             [this, uid, device = request.uid, keys, sealed, fits, checking](Client& client) {
               return finishLogIn(client, uid, device, keys, sealed, *fits);
             })
      .value_or(Json());
}

bool Logins::isHeldBack(const std::vector<std::string>& keys, const std::string& uid, bool isKnown,
                        const std::string& host, double now) {
  const auto mayTry = [&](const std::string& key) {
    return failures_.mayTry(key, now, checking(key));
  };
  if (!std::ranges::all_of(keys, mayTry)) return true;
  return !isKnown && accountFailures_.isFull(uid, now, checking(uid)) && !isKnownAt(uid, host);
}

int Logins::checking(const std::string& key) const {
  const auto found = checking_->find(key);
  return found == checking_->end() ? 0 : found->second;
}

/// The password may have been set anew while the one given was being checked, and then it opens
/// nothing any more, though it was no wrong guess.
Json Logins::finishLogIn(Client& client, const std::string& uid, const std::string& device,
                         const std::vector<std::string>& keys, const Json& sealed, bool fits) {
  const double now = runtime_.now();
  if (!fits) {
    for (const std::string& key : keys) failures_.failed(key, now);
    accountFailures_.count(uid, now);
    return Json::object({{"wrongPass", true}});
  }
  const Json login = context_.database.row("SELECT password FROM logins WHERE uid = ?", {uid});
  if (login["password"].unwrapped() != sealed) return Json::object({{"wrongPass", true}});
  for (const std::string& key : keys) failures_.succeeded(key);
  rememberPlace(uid, client.host, device);
  const Account& account = context_.accounts.get(uid);
  return handOver(context_.accounts, account, client,
                  account.name.empty()
                      ? Json::object({{"askUsername", true}})
                      : Json::object({{"level", account.level()}, {"loginmethod", "username"}}));
}

void Logins::passwordChanged(const std::string& uid) {
  failures_.forgetAll(uid + " ");
  accountFailures_.forget(uid);
}

bool Logins::isKnownAt(const std::string& uid, const std::string& host) {
  return !host.empty() &&
         context_.database.row("SELECT 1 FROM login_addresses WHERE uid = ? AND address = ?",
                               {uid, host});
}

bool Logins::isKnownDevice(const std::string& uid, const std::string& device) {
  return !device.empty() &&
         (device == uid ||
          context_.database.row("SELECT 1 FROM login_devices WHERE uid = ? AND device = ?",
                                {uid, device}));
}

void Logins::rememberPlace(const std::string& uid, const std::string& host,
                           const std::string& device) {
  const auto remember = [&](std::string_view table, std::string_view column,
                            const std::string& place) {
    if (place.empty() || place == uid) return;
    context_.database.execute(
        fmt::format("INSERT OR REPLACE INTO {} (uid, {}, last) VALUES (?, ?, ?)", table, column),
        {uid, place, context_.now()});
    context_.database.execute(
        fmt::format("DELETE FROM {0} WHERE uid = ?1 AND {1} NOT IN (SELECT {1} FROM {0} WHERE "
                    "uid = ?1 ORDER BY last DESC LIMIT ?2)",
                    table, column),
        {uid, kKnownPlaces});
  };
  remember("login_addresses", "address", host);
  remember("login_devices", "device", device);
}

std::vector<std::string> Logins::failureKeys(const Client& client, const std::string& uid,
                                             bool isKnown) {
  return {uid + " " + (isKnown ? "device " + client.uid : client.host),
          "#" + std::to_string(client.id)};
}

/// A name in use is given only to an account that had it in an earlier edition.
Json Logins::giveName(const Request& request) {
  Account& account = context_.accounts.edit(request.uid);
  if (!account.isRegistered()) throw Refusal("not registered");
  const std::string name = request.body["username"].asString();
  const bool isOwn =
      request.body["allowDuplicates"].isTrue() && entry_.offersName(account.uid, name);
  const bool valid = isOwn || (isName(name) && !isTaken(name, account.uid));
  if (valid) account.name = name;
  return Json::object({{"valid", valid}});
}

/// The client goes on with the guest's key, and the account's other devices with theirs.
Json Logins::replaceProgress(const Request& request) {
  const std::string uid = request.body["uid"].asString();
  const Account& guest = context_.accounts.get(request.uid);
  if (guest.isRegistered() || !request.client.proved.contains(uid)) {
    throw Refusal("not your account");
  }
  Account& account = context_.accounts.edit(uid);
  if (!account.isRegistered()) throw Refusal("not registered");
  takeProgress(account, guest);
  duels_.transfer(guest.uid, account.uid);
  account.adoptKey(guest.key);
  return Json::object({{"uid", uid}});
}

bool Logins::isTaken(const std::string& name, const std::string& uid) {
  context_.accounts.flush();
  return static_cast<bool>(
      context_.database.row("SELECT 1 FROM accounts WHERE name = ?1 AND uid != ?2 UNION "
                            "SELECT 1 FROM logins WHERE name = ?1 AND uid != ?2",
                            {name, uid}));
}

}  // namespace quibbel::server
