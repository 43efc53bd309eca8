// Value trees under keys, kept between runs. Saving is cheap: however many saves a frame makes, the
// file is written once, as the frame ends.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/io/kept_text.h"
#include "engine/io/record_writer.h"
#include "engine/time/owner.h"

namespace quibbel {

/// What had to be done to start from the stored file.
enum class Recovery {
  none,
  /// The file was damaged, and the copy kept of the last one that was read whole stands in for it.
  fromCopy,
  /// The file was damaged, and no good copy was there: the store starts empty.
  lost,
};

class Preferences : public Owner {
 public:
  /// Throws DataFolderError when the file is there but cannot be read. A file whose content is
  /// damaged is set aside under another name, and the store starts from the copy kept beside it of
  /// the last file that was read well, or empty without one.
  Preferences(Runtime& runtime, std::filesystem::path file);
  ~Preferences() override;

  /// Null when nothing is stored under the key. The reference lasts until the next save.
  const Json& get(std::string_view key) const { return values_[key]; }
  /// Saving null forgets the key. What is stored already is kept, and only what differs is copied,
  /// so that saving a large tree again after a small change costs little more than comparing it.
  /// The value must not be one that `get` answered.
  void save(std::string_view key, const Json& value);
  /// Saves only the member that `path` names inside the tree under the key, making the objects on
  /// the way when they are missing, so that one small change to a large tree costs only itself.
  void saveInside(std::string_view key, std::initializer_list<std::string_view> path,
                  const Json& value);
  /// Writes what has changed now, once a write under way has ended, and answers whether all has
  /// landed. After a failure the changes stay due, and the ends of frames try them again, once a
  /// second.
  bool flush();
  /// Writes the whole store now, changed or not, and answers whether that worked.
  bool write();
  /// From now on the ends of frames hand the file to a thread of its own to write, so that a large
  /// record does not hold up the window.
  void writeInBackground() { writer_.writeInBackground(); }

  /// A record that names no server, as older versions kept it, may hold the account of another
  /// server than `server`. It is used, but neither written (unless it was put back from the copy)
  /// nor named that server's until `claim`; should that server refuse its account,
  /// `leaveUnclaimed` moves the store to `ownFile`. A record that holds nothing is claimed at once.
  void awaitClaim(std::string server, std::filesystem::path ownFile);
  /// Names the awaited server in the record, once that server has accepted its account.
  void claim();
  /// Leaves the record that awaits a claim as it is on disk, and goes on in the awaiting server's
  /// own file, from what that holds, as a new store would. Answers whether it did.
  bool leaveUnclaimed();

  Recovery recovery() const { return recovery_; }
  bool isFailing() const { return failing_; }
  /// Carries false when a write fails after one that worked, and true when one works again.
  Signal<bool> savingWorks;
  /// Where the record is written.
  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  void recoverFromCopy();
  bool setFileAside() const;
  /// Whether the file holds the text, read back whole.
  bool readsBack(const std::string& text) const;
  /// Keeps beside the file a copy of `whole`, which it holds. The copy is what a later start falls
  /// back on when the file is damaged.
  void keepCopy(const std::string& whole);
  void noteCopy(std::error_code failure);
  bool isHeld() const;
  void startWrite();
  /// Takes in how a write ended; answers whether it landed.
  bool settle(const std::optional<RecordWritten>& outcome);
  std::filesystem::path copyFile() const;

  std::filesystem::path file_;
  std::string claimant_;
  std::filesystem::path claimantFile_;
  Json values_ = Json::object();
  /// The text of `values_`, kept in pieces: each change must be told to it.
  KeptText text_;
  Recovery recovery_ = Recovery::none;
  bool unwritten_ = false;
  bool failing_ = false;
  bool copyIsCurrent_ = false;
  double nextTry_ = 0;
  double nextCopy_ = 0;
  RecordWriter writer_;
};

/// The store of the account that `server` ("HOST:PORT") made, in `folder`. The first server to use
/// a folder keeps the plain preferences file; each other server has a file of its own. A plain
/// file that names no server and holds something awaits the claim of the server whose account it
/// holds. Without a server, the plain file.
/// The documents folder that goes with the record in `file`: "documents" beside the plain record,
/// and beside the record of one server a folder named as that record is, "documents-HOST_PORT".
std::filesystem::path documentsFolderOf(const std::filesystem::path& file);

std::shared_ptr<Preferences> openPreferences(Runtime& runtime, const std::filesystem::path& folder,
                                             std::string_view server);

}  // namespace quibbel
