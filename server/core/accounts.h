// The store of accounts. Within a transaction each account exists once in memory, so a reference to
// it is good until the transaction ends; what was edited is written at the commit.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/time/signal.h"
#include "server/core/account.h"

namespace quibbel {
class Random;
}

namespace quibbel::server {

class Database;

class Accounts {
 public:
  Accounts(Database& database, Random& random);

  Account& createGuest();
  Account& createRegistered(const std::string& name);
  /// A new key that opens the account; only its digest is kept.
  std::string issueKey(const std::string& uid);

  const Account* find(const std::string& uid);
  /// These refuse the request when there is no such account.
  const Account& get(const std::string& uid);
  Account& edit(const std::string& uid);

  /// Writes what was edited. Needed only before querying the table `accounts (uid, name, record)`.
  void flush();
  /// Forgets what is in memory, at the end of a transaction.
  void release();

  /// Carries each new account before it is stored.
  Signal<Account&> created;

 private:
  Account& create(char kind, const std::string& name);

  Database& database_;
  Random& random_;
  std::map<std::string, Account> loaded_;
  std::set<std::string> edited_;
};

}  // namespace quibbel::server
