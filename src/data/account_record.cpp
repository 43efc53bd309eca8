#include "data/account_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <tuple>
#include <utility>

#include "data/profile_record.h"
#include "engine/base/json_parser.h"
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

constexpr std::string_view kForgotten = "forgotten";
/// Set while the record holds no account since a server refused the one that it held, until a
/// kept account comes back or a new guest is made: a run that stops meanwhile leaves the offer due.
constexpr std::string_view kOfferDue = "keptToOffer";

bool isTextOrAbsent(const Json& value) { return value.isNull() || value.isString(); }

/// A record that names no account, where its copy does, was cut short by hand.
bool namesNoAccount(const Json& record) {
  const Json& uid = record[kProfileRecordKey]["userID"];
  return !uid.isString() || uid.asString().empty();
}

/// The server that a damaged record's text still names, where one name can be read from it;
/// otherwise empty.
std::string serverNamedIn(std::string_view text) {
  constexpr std::string_view kKey = R"("server")";
  std::string named;
  for (auto at = text.find(kKey); at != std::string_view::npos; at = text.find(kKey, at + 1)) {
    std::string_view rest = text.substr(at + kKey.size());
    const auto skipBlanks = [&rest] {
      rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
    };
    skipBlanks();
    if (!rest.starts_with(':')) continue;
    rest.remove_prefix(1);
    skipBlanks();
    if (!rest.starts_with('"')) continue;
    rest.remove_prefix(1);
    const auto end = rest.find_first_of("\"\\");
    if (end == std::string_view::npos || rest[end] != '"') continue;
    const std::string_view name = rest.substr(0, end);
    if (!named.empty() && named != name) return {};
    named = name;
  }
  return named;
}

/// The server that a damaged record, or else its copy, still names; empty when none can be told.
std::string serverOfDamaged(const fs::path& file) {
  std::string named = serverNamedIn(readFile(file).value_or(""));
  if (named.empty()) named = serverNamedIn(readFile(file.string() + ".backup").value_or(""));
  return named;
}

PreferencesOptions optionsFor(std::string server, const fs::path& file) {
  PreferencesOptions options{.usable = isUsableRecord, .lacksWhatItHeld = namesNoAccount};
  // A damaged plain file whose copy names another server is that server's to repair, and its run
  // is the one that tells its player. Without a copy, the damaged text may still name its server;
  // one that cannot be told is left to whoever it was, and each server goes on in a file of its
  // own, rather than taking another's account and documents.
  if (file.filename() == kPlainName && !server.empty()) {
    options.mayRepair = [server = std::move(server), file](const Json& copy) {
      if (copy.isObject()) {
        const Json& named = copy[kServerKey];
        return named.isNull() || named.asString() == server;
      }
      return serverOfDamaged(file) == server;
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

/// The number of a kept record's name, "…forgotten-N", or 0 for another name.
int keptNumber(std::string_view name, std::string_view lead) {
  if (!name.starts_with(lead)) return 0;
  const std::string_view digits = name.substr(lead.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

std::optional<Json> keptRecordIn(const fs::path& file) {
  // As deep as the record itself may be.
  auto record = parseJson(readFile(file).value_or(""), 4 * kDeepestJson);
  if (!record || !record->isObject() || !isUsableRecord(*record)) return std::nullopt;
  return record;
}

/// Whether a kept record may be `server`'s: it names that one, or none.
bool namesNoOtherServer(const Json& record, const std::string& server) {
  const Json& named = record[kServerKey];
  return named.isNull() || named.asString() == server;
}

/// Whether a kept record holds the account `uid` of `server`: another server's may have that id.
bool namesAccountOf(const Json& record, const std::string& uid, const std::string& server) {
  return record[kProfileRecordKey]["userID"].asString() == uid &&
         namesNoOtherServer(record, server);
}

std::uintmax_t sizeOf(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

/// Set aside records beyond these are left out of an offer and kept from piling up.
constexpr std::size_t kMostKept = 8;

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
    : Preferences(runtime, file, optionsFor(server, file)), server_(std::move(server)) {}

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
  // Whoever it was, its player is told where it is: no server will.
  const bool nobodys =
      first->recovery() == Recovery::leftAlone && serverOfDamaged(first->file()).empty();
  const fs::path plain = first->file();
  first.reset();
  auto record = std::make_shared<AccountRecord>(runtime, own, std::string(server));
  if (nobodys) record->unreadableLeft_ = plain;
  return record;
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
  const std::string uid = get(kProfileRecordKey)["userID"].asString();
  if (uid.empty()) return;
  refused_.insert(uid);
  // A guest that this run made holds nobody's progress until something of its own is in it: a
  // server that refuses every key would otherwise fill the folder with copies of new guests.
  if (uid == newGuest_ && progress() == newGuestProgress_) return save(kOfferDue, true);
  std::vector<fs::path> older = keptFiles();
  std::erase_if(older, [this, &uid](const fs::path& file) {
    const auto record = keptRecordIn(file);
    return !record || !namesAccountOf(*record, uid, server_);
  });
  const fs::path kept = keepAside(kForgotten);
  // The newer copy of an account takes the place of the older.
  std::error_code error;
  if (!kept.empty()) {
    for (const fs::path& file : older) fs::remove(file, error);
    trimKept(kept);
  }
  save(kOfferDue, true);
  runtime_.raise(accountKept, kept);
}

// Past the bound, the oldest copies of guests that this run made go first; no account from before
// this run is let go, as it may hold a player's only progress, nor the one just kept, which the
// window names.
void AccountRecord::trimKept(const fs::path& newest) {
  const std::vector<fs::path> files = keptFiles();
  std::size_t count = files.size();
  std::uintmax_t size = 0;
  for (const fs::path& kept : files) size += sizeOf(kept);
  const std::uintmax_t room = kMostKept * std::max<std::uintmax_t>(sizeOf(newest), 1);
  for (auto kept = files.rbegin(); kept != files.rend() && (count > kMostKept || size > room);
       ++kept) {
    if (kept->filename() == newest.filename()) continue;
    const auto record = keptRecordIn(*kept);
    if (!record) continue;
    const std::string uid = (*record)[kProfileRecordKey]["userID"].asString();
    if (!guestsMade_.contains(uid) || !namesAccountOf(*record, uid, server_)) continue;
    const std::uintmax_t bytes = sizeOf(*kept);
    std::error_code error;
    if (fs::remove(*kept, error)) {
      --count;
      size -= std::min(size, bytes);
    }
  }
}

void AccountRecord::noteNewGuest(const std::string& uid) {
  guestsMade_.insert(uid);
  save(kOfferDue, Json());
  newGuest_ = uid;
  newGuestProgress_ = progress();
}

Json AccountRecord::progress() const {
  const Json& profile = get(kProfileRecordKey);
  return Json::object({{"picCount", profile["picCount"].asInt()},
                       {"gamesCount", profile["stats"]["gamesCount"].asInt()}});
}

// A kept name is the first free number, which one brought back leaves free: the newest is the one
// written last.
std::vector<fs::path> AccountRecord::keptFiles() const {
  const std::string lead = fmt::format("{}.{}-", file().filename().string(), kForgotten);
  std::vector<std::tuple<fs::file_time_type, int, fs::path>> found;
  std::error_code error;
  for (fs::directory_iterator entry(file().parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const int number = keptNumber(entry->path().filename().string(), lead);
    std::error_code unknown;
    const fs::file_time_type written = fs::last_write_time(entry->path(), unknown);
    if (number > 0) found.emplace_back(written, number, entry->path());
  }
  std::ranges::sort(found, std::greater{});
  std::vector<fs::path> files;
  files.reserve(found.size());
  for (auto& [written, number, path] : found) files.push_back(std::move(path));
  return files;
}

std::vector<KeptAccount> AccountRecord::keptAccounts(std::size_t most) const {
  std::vector<KeptAccount> accounts;
  // Only a refusal brings one back, in this run or in one that stopped before it made a new guest:
  // a player who starts afresh is left to it.
  if (refused_.empty() && !get(kOfferDue).isTrue()) return accounts;
  for (const fs::path& file : keptFiles()) {
    if (accounts.size() == most) break;
    const auto record = keptRecordIn(file);
    if (!record) continue;
    const Json& profile = (*record)[kProfileRecordKey];
    // One that names another server is not offered. One beside the plain record that names none
    // may be any server's: it shows its key only to a server that knows its id.
    KeptAccount account{.file = file,
                        .uid = profile["userID"].asString(),
                        .key = profile["secretKey"].asString(),
                        .namesServer = !(*record)[kServerKey].isNull() ||
                                       Preferences::file().filename() != kPlainName};
    const bool offered = std::ranges::any_of(
        accounts, [&account](const KeptAccount& other) { return other.uid == account.uid; });
    if (namesNoOtherServer(*record, server_) && !account.uid.empty() && !account.key.empty() &&
        !refused_.contains(account.uid) && !offered) {
      accounts.push_back(std::move(account));
    }
  }
  return accounts;
}

bool AccountRecord::bringBack(const KeptAccount& kept) {
  // Drawings saved since the account was kept are numbered after its own, so its next ones go
  // after them, and none is written over.
  const int drawings = get(kProfileRecordKey)["picCount"].asInt();
  flush();
  std::error_code error;
  // On a full disk the kept record may be a second name of the record itself.
  if (fs::equivalent(kept.file, file(), error)) {
    fs::remove(kept.file, error);
  } else {
    fs::rename(kept.file, file(), error);
  }
  if (error) return false;
  moveTo(file());
  if (get(kProfileRecordKey)["picCount"].asInt() < drawings) {
    saveInside(kProfileRecordKey, {"picCount"}, drawings);
  }
  if (get(kServerKey).isNull() && !server_.empty()) save(kServerKey, server_);
  save(kOfferDue, Json());
  runtime_.raise(accountBack, kept.file);
  return true;
}

AccountRecord* accountRecordOf(const Engine& engine) {
  return dynamic_cast<AccountRecord*>(&engine.preferences());
}

}  // namespace quibbel
