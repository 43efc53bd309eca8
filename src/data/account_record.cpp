#include "data/account_record.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "data/profile_record.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/server_names.h"
#include "engine/time/runtime.h"

namespace quibbel {
namespace {

namespace fs = std::filesystem;

/// Names the server whose account a record holds.
constexpr std::string_view kServerKey = "server";
constexpr std::string_view kPlainName = "preferences.json";

bool isTextOrAbsent(const Json& value) { return value.isNull() || value.isString(); }

/// A record that names no account, where its copy does, was cut short by hand.
bool namesNoAccount(const Json& record) {
  const Json& uid = record[kProfileRecordKey]["userID"];
  return !uid.isString() || uid.asString().empty();
}

PreferencesOptions optionsFor(std::string server, bool plain) {
  PreferencesOptions options{.usable = isUsableRecord, .lacksWhatItHeld = namesNoAccount};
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

/// Before each server's documents were kept apart, every record's drawings were in the plain
/// documents folder. A server's record that counts drawings but whose own documents lack the first
/// is of then: its drawings are copied from there, and the plain folder is left as it is for its
/// own record. The first comes last, so that a stop on the way leaves the rest to be copied again.
std::shared_ptr<Preferences> withItsDrawings(std::shared_ptr<Preferences> record) {
  const fs::path own = documentsFolderOf(record->file());
  const fs::path shared = documentsFolderOf(record->file().parent_path() / kPlainName);
  const int count = record->get(kProfileRecordKey)["picCount"].asInt();
  std::error_code error;
  if (own == shared || count <= 0 || fs::exists(own / savedDrawingName(0), error) ||
      !fs::is_directory(shared, error) || !makePrivateFolder(own)) {
    return record;
  }
  // No more drawings can be found than files are in the folder, however many the record counts.
  const auto files = std::distance(fs::directory_iterator(shared, error), fs::directory_iterator());
  // A copy that fails stops the rest, the first among them, and takes back what it wrote: on a full
  // disk that is the room the record needs to be saved.
  for (auto number = std::min<std::ptrdiff_t>(count, files) - 1; number >= 0; --number) {
    const std::string name = savedDrawingName(static_cast<int>(number));
    // A gap in the plain folder has nothing to copy, and the row of drawings stops at it anyway.
    if (fs::exists(own / name, error) || !fs::is_regular_file(shared / name, error)) continue;
    const fs::path making = own / (name + ".copying");
    std::error_code failure;
    if (!fs::copy_file(shared / name, making, fs::copy_options::overwrite_existing, failure) ||
        (fs::rename(making, own / name, failure), failure)) {
      fs::remove(making, error);
      break;
    }
  }
  return record;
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
    return withItsDrawings(std::make_shared<AccountRecord>(runtime, own, std::string(server)));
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
