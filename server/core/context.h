// What all areas of the server share, and the transaction inside which all their work is done.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/random.h"
#include "engine/time/runtime.h"
#include "server/core/accounts.h"
#include "server/core/clients.h"
#include "server/core/database.h"
#include "server/core/files.h"
#include "server/core/limits.h"
#include "server/core/refusal.h"
#include "server/core/routes.h"
#include "server/core/work_queue.h"
#include "server/options.h"

namespace quibbel::server {

class Context {
 public:
  Context(const Clock& clock, Options chosen);

  /// Runs `work` in a transaction, or in the one that is open. Its pushes leave after the commit;
  /// an exception undoes what it stored, drops them and travels on.
  void transact(const Callback& work);
  /// The same for work that nobody waits for: an exception is reported as a fault, or travels on
  /// out of a transaction that is open, which it undoes whole.
  void attempt(const Callback& work);
  void reportFault(const std::string& message) const;

  /// Whole seconds since the epoch.
  std::int64_t now() const;
  /// The public details of a player, with whatever areas add through `describing`.
  Json friendEntry(const Account& account);

  const Options options;
  Runtime runtime;
  Random random;
  Database database;
  Accounts accounts{database, random};
  Clients clients;
  Routes routes{accounts, clients};
  Files files;
  WorkQueue slowWork{options.worker, options.workers};
  /// What players send to one another, on whichever route they send it.
  Outreach outreach{options.connections.mostByAddress};

  /// For areas to add to the reply of the start-up fetch.
  Signal<const Request&, Json&> startingUp;
  /// For areas to resume something. The reply begins as `{"go": true}`: nothing to resume.
  Signal<const Request&, Json&> reconnecting;
  /// For areas to add to the entry that friends see of the player with this id.
  Signal<const std::string&, Json&> describing;
  /// For the gateway: the outermost transaction has been committed.
  Signal<> committed;

 private:
  bool inTransaction_ = false;
};

}  // namespace quibbel::server
