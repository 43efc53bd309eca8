#include "server/accounts/logins.h"

#include <algorithm>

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
/// A player who mistypes a few times waits a second, then two, and so on up to a quarter hour.
constexpr int kFreeFailures = 5;
constexpr double kFirstWait = 1000;
constexpr double kLongestWait = 15 * 60 * 1000;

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

}  // namespace

Logins::Logins(Context& context, const Entry& entry, Duels& duels)
    : Actor(context),
      entry_(entry),
      duels_(duels),
      failures_(kFreeFailures, kFirstWait, kLongestWait) {
  // The digest depends on the name given at sign-up, so that stays the name to log in with.
  context_.database.define(R"(
      CREATE TABLE IF NOT EXISTS logins (
        uid TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        email TEXT NOT NULL UNIQUE COLLATE NOCASE, password TEXT NOT NULL))");
  route("connector.dataBaseHandler.sinUpChineseQbl1", Access::keyed, &Logins::signUp);
  route("connector.dataBaseHandler.passwordVerification", Access::keyed, &Logins::logIn);
  route("connector.dataBaseHandler.updateCurrentProgress", Access::keyed, &Logins::replaceProgress);
  route("connector.gameHandler.usernameAuth", Access::player, &Logins::giveName);
}

/// The guest's account goes on working, since the client keeps it until it has switched.
Json Logins::signUp(const Request& request) {
  const std::string name = request.body["username"].asString();
  const std::string email = all_trim(request.body["email"].asString());
  const std::string digest = digestOf(request);
  const Account& guest = context_.accounts.get(request.uid);
  if (guest.isRegistered()) throw Refusal("already registered");
  if (!isName(name) || !isEmail(email)) throw Refusal("bad name or address");
  if (context_.database.row("SELECT 1 FROM logins WHERE email = ?", {email})) {
    return Json::object({{"userExists", true}});
  }
  if (isTaken(name, request.uid)) return Json::object({{"valid", false}});

  Account& account = context_.accounts.createRegistered(name);
  takeProgress(account, guest);
  account.blocked = guest.blocked;
  duels_.transfer(guest.uid, account.uid);
  context_.database.execute(
      "INSERT INTO logins (uid, name, email, password) VALUES (?, ?, ?, ?)",
      {account.uid, name, email, sealPassword(digest, context_.options.passwordCost)});
  return handOver(context_.accounts, account, request.client, Json::object({{"isPresent", true}}));
}

/// The stretching takes long, so it is done aside. A name that nobody has is not held back, as
/// that costs nothing and opens nothing.
Json Logins::logIn(const Request& request) {
  const std::string digest = digestOf(request);
  // The exact spelling, as a digest made with another would never fit again.
  const Json login =
      context_.database.row("SELECT uid, password FROM logins WHERE name = ? COLLATE BINARY",
                            {request.body["userName"].asString()});
  if (!login) return Json::object({{"noUser", true}});
  const std::string uid = login["uid"].asString();
  const std::string connection = "#" + std::to_string(request.client.id);
  const double now = runtime_.now();
  if (!failures_.mayTry(uid, now) || !failures_.mayTry(connection, now)) {
    return Json::object({{"wrongPass", true}});
  }
  failures_.failed(uid, now);
  failures_.failed(connection, now);

  auto fits = std::make_shared<bool>(false);
  return request
      .aside([fits, sealed = login["password"].unwrapped(),
              digest] { *fits = passwordFits(sealed, digest); },
             [this, uid, fits](Client& client) { return finishLogIn(client, uid, *fits); })
      .value_or(Json());
}

Json Logins::finishLogIn(Client& client, const std::string& uid, bool fits) {
  if (!fits) return Json::object({{"wrongPass", true}});
  failures_.succeeded(uid);
  failures_.succeeded("#" + std::to_string(client.id));
  const Account& account = context_.accounts.get(uid);
  return handOver(context_.accounts, account, client,
                  account.name.empty()
                      ? Json::object({{"askUsername", true}})
                      : Json::object({{"level", account.level()}, {"loginmethod", "username"}}));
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
  addToList(account.adoptedKeys, guest.key);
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
