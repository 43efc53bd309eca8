// The player's record of each server's account: which file of the data folder holds it, when a
// record that names no server is this server's, and what is kept when an account is forgotten.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/preferences.h"

namespace quibbel {

class Engine;

/// The preference key of the player's record.
inline constexpr std::string_view kProfileRecordKey = "new_ProfileData";

/// Whether a record can be a player's: the fields that name the account, and the server that
/// made it, are of their kinds. One that cannot is treated as damaged, so that it neither takes
/// the place of the good copy nor is taken for a player without an account.
bool isUsableRecord(const Json& record);

/// An account that was kept beside the record when a server refused its key.
struct KeptAccount {
  std::filesystem::path file;
  std::string uid;
  std::string key;
  /// False where neither the record nor the file that it is kept beside says whose account it was.
  bool namesServer = true;
};

class AccountRecord : public Preferences {
 public:
  /// The store of the account that `server` ("HOST:PORT") made, in `folder`. The first server to
  /// use a folder keeps the plain preferences file, which names it; each other server has a file
  /// of its own, and never touches the plain one, which may be another's even when it is damaged.
  /// A plain file that names no server and holds something awaits the claim of the server whose
  /// account it holds: it is used, and what changes in it is held, until `claim` or the end of the
  /// run. Without a server, the plain file.
  static std::shared_ptr<Preferences> open(Runtime& runtime, const std::filesystem::path& folder,
                                           std::string_view server);

  AccountRecord(Runtime& runtime, std::filesystem::path file, std::string server);

  bool awaitsClaim() const { return isHoldingWrites(); }
  /// Names this server in a record that awaits its claim, once the server knows its account.
  void claim();
  /// Leaves a record that awaits a claim as it is on disk, for a server that does not know its
  /// account, and goes on in this server's own file, from what that holds. Answers whether it did.
  bool leaveUnclaimed();
  /// Sets the whole record aside beside it, before the account in it is forgotten, and raises
  /// `accountKept` with where. Does nothing for a record without an account.
  void keepBeforeForgetting();
  /// Where a forgotten account was kept; empty when it could not be written.
  Signal<std::filesystem::path> accountKept;

  /// The newest accounts kept beside the record, at most `most`, newest first, leaving out those
  /// that a server refused in this run, so that each is offered once.
  std::vector<KeptAccount> keptAccounts(std::size_t most) const;
  /// Notes that the server refused a kept account, which is then not offered again in this run.
  void refuse(const KeptAccount& kept) { refused_.insert(kept.uid); }
  /// Puts a kept account that the server accepted in the record's place again, and raises
  /// `accountBack` with where it was kept. The documents are the record's own, so its drawings
  /// come back with it. Answers whether it did.
  bool bringBack(const KeptAccount& kept);
  Signal<std::filesystem::path> accountBack;
  /// Notes a guest that this run made. Refused before it holds anything of its own, it is not kept.
  void noteNewGuest(const std::string& uid);

  /// A damaged plain record, without a copy that can be used, whose server cannot be told: it is
  /// left as it is, and this server goes on in a file of its own. Empty when there is none.
  const std::filesystem::path& unreadableLeft() const { return unreadableLeft_; }

 private:
  std::filesystem::path ownFile() const;
  /// What a guest made in this run would have changed once it holds something of its own.
  Json progress() const;
  /// The kept records beside this one, newest first.
  std::vector<std::filesystem::path> keptFiles() const;
  /// Keeps the set-aside records within a few, and within a few times the size of the newest.
  void trimKept(const std::filesystem::path& newest);

  std::string server_;
  /// Accounts that a server refused in this run.
  std::set<std::string> refused_;
  /// Guests that this run made, and the last of them with what it held when it was made.
  std::set<std::string> guestsMade_;
  std::string newGuest_;
  Json newGuestProgress_;
  std::filesystem::path unreadableLeft_;
};

/// The engine's store as an account record; null for one that keeps no accounts.
AccountRecord* accountRecordOf(const Engine& engine);

}  // namespace quibbel
