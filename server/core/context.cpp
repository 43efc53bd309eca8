#include "server/core/context.h"

#include <fmt/format.h>

#include <random>

namespace quibbel::server {
namespace {

/// The folder is its owner's alone, since the database holds the accounts' keys.
std::filesystem::path databaseFile(const std::filesystem::path& folder) {
  if (std::filesystem::create_directories(folder)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  return folder / "quibbel.sqlite";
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
    database.rollback();
    throw;
  }
  inTransaction_ = false;
  accounts.release();
  committed.emit();
}

void Context::attempt(const Callback& work) {
  try {
    transact(work);
  } catch (const std::exception& error) {
    reportFault(error.what());
  }
}

void Context::reportFault(const std::string& message) const {
  if (options.onFault) return options.onFault(message);
  fmt::print(stderr, "quibbel-server: {}\n", message);
}

std::int64_t Context::now() const { return static_cast<std::int64_t>(runtime.epochSeconds()); }

Json Context::friendEntry(const Account& account) {
  Json entry = publicDetails(account);
  describing.emit(account.uid, entry);
  return entry;
}

}  // namespace quibbel::server
