#include "server/core/context.h"

#include <random>

#include "engine/base/log_line.h"
#include "server/core/secrets.h"

namespace quibbel::server {
namespace {

constexpr const char* kDatabase = "quibbel.sqlite";
/// SQLite gives these the mode of the database, but those of an earlier run may be older.
constexpr const char* kDatabaseCompanions[] = {"-wal", "-shm", "-journal"};
/// Only the remote files are everybody's, as the server hands them to anyone.
constexpr const char* kPrivateFolders[] = {"mail"};

/// The folder is its owner's alone, since it holds the accounts and the recovery messages. What an
/// earlier run left open to others is closed too.
std::filesystem::path databaseFile(const std::filesystem::path& folder) {
  privateFolder(folder);
  std::filesystem::path file = folder / kDatabase;
  privateFile(file);
  for (const char* companion : kDatabaseCompanions) {
    if (const auto path = folder / (kDatabase + std::string(companion)); exists(path)) {
      keepPrivate(path);
    }
  }
  for (const char* name : kPrivateFolders) {
    if (!is_directory(folder / name)) continue;
    keepPrivate(folder / name);
    for (const auto& entry : std::filesystem::directory_iterator(folder / name)) {
      if (entry.is_regular_file()) keepPrivate(entry.path());
    }
  }
  return file;
}

}  // namespace

Context::Context(const Clock& clock, Options chosen)
    : options(std::move(chosen)),
      runtime(clock),
      random(options.seed ? *options.seed : std::random_device()()),
      database(databaseFile(options.dataDir), options.durable) {
  runtime.unhandledError.listen([this](UnhandledError& error) {
    reportFault(error.message);
    error.handled = true;
  });
}

void Context::transact(const Callback& work) {
  if (inTransaction_) return work();
  inTransaction_ = true;
  try {
    work();
    accounts.flush();
    database.commit();
  } catch (...) {
    inTransaction_ = false;
    accounts.release();
    clients.takePushes();
    clients.takeHangUps();
    database.rollback();
    throw;
  }
  inTransaction_ = false;
  accounts.release();
  committed.emit();
}

void Context::attempt(const Callback& work) {
  // Inside an open transaction the work is a part of it, which can be undone only with the rest.
  if (inTransaction_) return work();
  try {
    transact(work);
  } catch (const std::exception& error) {
    reportFault(error.what());
  }
}

void Context::reportFault(const std::string& message) const {
  if (options.onFault) return options.onFault(message);
  logLine("quibbel-server: {}\n", message);
}

std::int64_t Context::now() const { return static_cast<std::int64_t>(runtime.epochSeconds()); }

Json Context::friendEntry(const Account& account) {
  Json entry = publicDetails(account);
  describing.emit(account.uid, entry);
  return entry;
}

}  // namespace quibbel::server
