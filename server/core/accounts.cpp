#include "server/core/accounts.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "server/core/database.h"
#include "server/core/refusal.h"
#include "server/core/secrets.h"

namespace quibbel::server {

Accounts::Accounts(Database& database, Random& random) : database_(database), random_(random) {
  database_.define(R"(
      CREATE TABLE IF NOT EXISTS accounts (
        uid TEXT PRIMARY KEY, name TEXT NOT NULL COLLATE NOCASE, record TEXT NOT NULL);
      CREATE INDEX IF NOT EXISTS accounts_by_name ON accounts (name))");
  bool migrated = false;
  for (const Json& row : database_.rows("SELECT uid, record FROM accounts")) {
    const Json record = row["record"].unwrapped();
    if (isStoredAsDigests(record)) continue;
    database_.execute("UPDATE accounts SET record = ? WHERE uid = ?",
                      {storedForm(fromStoredForm(record)), row["uid"]});
    migrated = true;
  }
  // The pages with the keys themselves would stay in the file until the log is next moved in.
  if (migrated) database_.checkpoint();
}

Account& Accounts::createGuest() {
  return create('G', fmt::format("Guest{}", random_.between(100, 999)));
}

Account& Accounts::createRegistered(const std::string& name) { return create('P', name); }

Account& Accounts::create(char kind, const std::string& name) {
  flush();
  const int earlier = database_.row("SELECT count(*) AS n FROM accounts")["n"].asInt();
  // Its first key is the one that it is handed over with.
  Account account{.name = name, .group = earlier % 2 == 0 ? "A" : "B"};
  do {
    account.uid = fmt::format("{}{}", kind, random_.between(100'000'000, 999'999'999));
  } while (find(account.uid) != nullptr);
  account.currentAvatar = random_.pick(account.avatars);
  created.emit(account);

  edited_.insert(account.uid);
  return loaded_[account.uid] = account;
}

std::string Accounts::issueKey(const std::string& uid) {
  Account& account = edit(uid);
  std::string key = randomToken();
  const std::string digest = digestOfKey(key);
  if (account.key.empty()) {
    account.key = digest;
  } else {
    account.adoptKey(digest);
  }
  return key;
}

const Account* Accounts::find(const std::string& uid) {
  if (const auto known = loaded_.find(uid); known != loaded_.end()) return &known->second;
  const Json row = database_.row("SELECT record FROM accounts WHERE uid = ?", {uid});
  if (!row) return nullptr;
  return &(loaded_[uid] = fromStoredForm(row["record"].unwrapped()));
}

const Account& Accounts::get(const std::string& uid) {
  const Account* account = find(uid);
  if (account == nullptr) throw Refusal("unknown player");
  return *account;
}

Account& Accounts::edit(const std::string& uid) {
  get(uid);
  edited_.insert(uid);
  return loaded_.at(uid);
}

void Accounts::flush() {
  for (const std::string& uid : edited_) {
    const Account& account = loaded_.at(uid);
    database_.execute("INSERT OR REPLACE INTO accounts (uid, name, record) VALUES (?, ?, ?)",
                      {uid, account.name, storedForm(account)});
  }
}

void Accounts::release() {
  loaded_.clear();
  edited_.clear();
}

}  // namespace quibbel::server
