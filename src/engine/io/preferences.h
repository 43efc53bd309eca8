// Value trees under keys, kept between runs. Saving is cheap: however many saves a frame makes, the
// file is written once, as the frame ends.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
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
  /// The file was missing, and the copy beside it was set aside: the store starts empty.
  copySetAside,
  /// The file was damaged, and the owner would not have it repaired: both it and its copy are as
  /// they were, and the store starts empty.
  leftAlone,
};

struct PreferencesOptions {
  /// Whether a file that reads as an object is one that can stand for the store. One that cannot
  /// is treated as damaged. Without this, any object can.
  std::function<bool(const Json&)> usable;
  /// Asked before a damaged file is set aside, with the copy that would take its place (null
  /// without one): false leaves both as they are. Without this, every damaged file is repaired.
  std::function<bool(const Json& copy)> mayRepair;
  /// Whether a file lacks what a store must hold once it has held it. A file that does, beside a
  /// copy that does not, is treated as damaged: it was cut short by hand. Without this, none does.
  std::function<bool(const Json&)> lacksWhatItHeld;
};

class Preferences : public Owner {
 public:
  /// Throws DataFolderError when the file, or the copy that it needs, is there but cannot be read.
  /// A file whose content is damaged is set aside under another name, and the store starts from
  /// the copy kept beside it of the last file that was read well; a damaged copy is set aside too.
  /// A copy alone is set aside, and the store starts empty.
  Preferences(Runtime& runtime, std::filesystem::path file, PreferencesOptions options = {});
  ~Preferences() override;

  /// Null when nothing is stored under the key. The reference lasts until the next save.
  const Json& get(std::string_view key) const { return values_[key]; }
  bool holdsNothing() const { return values_.size() == 0; }
  /// Saving null forgets the key. What is stored already is kept, and only what differs is copied,
  /// so that saving a large tree again after a small change costs little more than comparing it.
  /// The value must not be one that `get` answered.
  void save(std::string_view key, const Json& value);
  /// Saves only the member that `path` names inside the tree under the key, making the objects on
  /// the way when they are missing, so that one small change to a large tree costs only itself.
  void saveInside(std::string_view key, std::initializer_list<std::string_view> path,
                  const Json& value);
  /// Writes what has changed now, once a write under way has ended, also while writes are held: it
  /// ends a run, and nothing that the run changed is dropped. Answers whether all has landed. After
  /// a failure the changes stay due, and the ends of frames try them again, once a second.
  bool flush();
  /// Writes the whole store now, changed or not, and answers whether that worked. While writes
  /// are held it writes nothing, and answers false.
  bool write();
  /// From now on the ends of frames hand the file to a thread of its own to write, so that a large
  /// record does not hold up the window.
  void writeInBackground() { writer_.writeInBackground(); }

  /// While held, changes are kept in memory and the file stays as it is, until writes are let go
  /// or the run ends.
  void holdWrites(bool held) { held_ = held; }
  bool isHoldingWrites() const { return held_; }
  /// Goes on in another file, from what that holds, as a new store would. What this one held and
  /// did not write stays unwritten.
  void moveTo(std::filesystem::path file);
  /// Writes the whole store, as it is now, beside the file under a name of its own that tells
  /// `why` ("forgotten" gives "preferences.json.forgotten-1"); where that cannot be written, as on
  /// a full disk, the file as it was last written whole, or else its copy, takes that name too.
  /// Answers the name, or an empty path when none could be kept.
  std::filesystem::path keepAside(std::string_view why);

  Recovery recovery() const { return recovery_; }
  /// Where the damaged file, or the copy, was set aside; empty when nothing was.
  const std::filesystem::path& setAside() const { return setAside_; }
  bool isFailing() const { return failing_; }
  /// Carries false when a write fails after one that worked, and true when one works again.
  Signal<bool> savingWorks;
  /// Where the record is written.
  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  /// Starts from the copy, for a file whose content is `damaged`.
  void loadFromCopy(const std::string& damaged);
  /// Writes the whole store now, once a write under way has ended, and answers whether it landed.
  bool writeNow();
  /// Hands the whole store to the writer.
  void startWrite();
  /// Takes in how a write ended; answers whether it landed.
  bool settle(const std::optional<RecordWritten>& outcome);
  std::optional<Json> parseRecord(std::string_view text) const;
  /// Whether `stored` lacks what its copy holds, as `PreferencesOptions::lacksWhatItHeld` tells.
  bool fallsShortOfCopy(const Json& stored) const;
  /// Renames `path` to a free name beside it that tells `why`, and answers whether it did.
  bool moveAside(const std::filesystem::path& path, std::string_view why);
  /// Gives `path`, which holds `content`, a free name beside it that tells `why` too, leaving it
  /// where it is; answers whether it did.
  bool keepBeside(const std::filesystem::path& path, std::string_view why,
                  const std::string& content);
  /// Whether the file holds the text, read back whole.
  bool readsBack(const std::string& text) const;
  /// Keeps beside the file a copy of `whole`, which it holds. The copy is what a later start falls
  /// back on when the file is damaged.
  void keepCopy(const std::string& whole);
  void noteCopy(std::error_code failure);
  std::filesystem::path copyFile() const;
  /// Notes which folder holds the file, so that writes stop when another takes its place.
  void noteFolder();
  /// Whether the folder noted is still the one at the file's folder's name. One deleted, or put in
  /// its place by a second window, holds nothing of this store any more.
  bool folderInPlace() const;

  std::filesystem::path file_;
  /// The file's folder, held open so that its number is not given to one made after it is deleted;
  /// -1 where it could not be opened.
  int folder_ = -1;
  PreferencesOptions options_;
  Json values_ = Json::object();
  /// The text of `values_`, kept in pieces: each change must be told to it.
  KeptText text_;
  Recovery recovery_ = Recovery::none;
  std::filesystem::path setAside_;
  bool held_ = false;
  bool unwritten_ = false;
  bool failing_ = false;
  bool copyIsCurrent_ = false;
  double nextTry_ = 0;
  double nextCopy_ = 0;
  RecordWriter writer_;
};

/// A free name beside `path` that tells `why`: "PATH.why-1", or the first number after it that is
/// not taken.
std::filesystem::path freeNameBeside(const std::filesystem::path& path, std::string_view why);

}  // namespace quibbel
