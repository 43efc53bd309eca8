#include "data/account_record.h"

#include <utility>

#include "engine/engine.h"
#include "engine/io/server_names.h"
#include "engine/time/runtime.h"

namespace quibbel {
namespace {

namespace fs = std::filesystem;

/// Names the server whose account a record holds.
constexpr std::string_view kServerKey = "server";
constexpr std::string_view kPlainName = "preferences.json";

bool isTextOrAbsent(const Json& value) { return value.isNull() || value.isString(); }

PreferencesOptions optionsFor(std::string server, bool plain) {
  PreferencesOptions options{.usable = isUsableRecord};
  // A damaged plain file whose copy names another server is that server's to repair, and its run
  // is the one that tells its player.
  if (plain && !server.empty()) {
    options.mayRepair = [server = std::move(server)](const Json& copy) {
      const Json& named = copy[kServerKey];
      return named.isNull() || named.asString() == server;
    };
  }
  return options;
}

}  // namespace

bool isUsableRecord(const Json& record) {
  if (!isTextOrAbsent(record[kServerKey])) return false;
  const Json& profile = record[kProfileRecordKey];
  if (profile.isNull()) return true;
  if (!profile.isObject()) return false;
  for (const std::string_view key : {"userID", "secretKey", "username"}) {
    if (!isTextOrAbsent(profile[key])) return false;
  }
  return true;
}

AccountRecord::AccountRecord(Runtime& runtime, fs::path file, std::string server)
    : Preferences(runtime, file, optionsFor(server, file.filename() == kPlainName)),
      server_(std::move(server)) {}

std::shared_ptr<Preferences> AccountRecord::open(Runtime& runtime, const fs::path& folder,
                                                 std::string_view server) {
  const fs::path own = recordFileFor(folder, server);
  std::error_code error;
  // A server that has a file of its own was refused the plain one, or found it another's. One
  // whose file cannot be looked for opens it, which says why.
  if (!server.empty() && (fs::exists(own, error) || error)) {
    return std::make_shared<AccountRecord>(runtime, own, std::string(server));
  }
  auto first = std::make_shared<AccountRecord>(runtime, folder / kPlainName, std::string(server));
  if (server.empty()) return first;
  const Json& owner = first->get(kServerKey);
  if (first->recovery() != Recovery::leftAlone && owner.isNull()) {
    first->holdWrites(true);
    // A record that holds nothing holds no account, and is nobody else's.
    if (first->holdsNothing()) first->claim();
    return first;
  }
  if (first->recovery() != Recovery::leftAlone && owner.asString() == server) return first;
  first.reset();
  return std::make_shared<AccountRecord>(runtime, own, std::string(server));
}

fs::path AccountRecord::ownFile() const { return recordFileFor(file().parent_path(), server_); }

void AccountRecord::claim() {
  if (!awaitsClaim()) return;
  save(kServerKey, server_);
  holdWrites(false);
}

bool AccountRecord::leaveUnclaimed() {
  if (!awaitsClaim()) return false;
  moveTo(ownFile());
  save(kServerKey, server_);
  return true;
}

void AccountRecord::keepBeforeForgetting() {
  if (get(kProfileRecordKey)["userID"].isNull()) return;
  const fs::path kept = keepAside("forgotten");
  runtime_.raise(accountKept, kept);
}

AccountRecord* accountRecordOf(const Engine& engine) {
  return dynamic_cast<AccountRecord*>(&engine.preferences());
}

}  // namespace quibbel
