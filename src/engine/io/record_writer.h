// Writes a record whole, by write, sync and rename, and brings the copy beside it up to date, on a
// thread of its own: a large record then costs the frame only the making of its text. One write is
// under way at a time, and its outcome is taken back on the thread that started it.
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace quibbel {

struct RecordWrite {
  std::filesystem::path file;
  std::string text;
  /// Where to keep a copy of the text once the file reads it back whole; empty keeps none.
  std::filesystem::path copy;
};

struct RecordWritten {
  /// Why the file could not be written; nothing when it was.
  std::error_code failure;
  /// Whether the file read back whole, so that a copy was made or found current.
  bool copyTried = false;
  std::error_code copyFailure;

  bool written() const { return !failure; }
  bool copyKept() const { return copyTried && !copyFailure; }
};

/// Makes `copy` hold `whole`, unless it does already.
std::error_code keepCopyOf(const std::string& whole, const std::filesystem::path& copy);

class RecordWriter {
 public:
  RecordWriter() = default;
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;
  /// Waits for the write under way.
  ~RecordWriter();

  /// From now on writes are made off this thread. Until then each is made at once, within `start`,
  /// as tests want.
  void writeInBackground() { inBackground_ = true; }
  /// Whether a write has been started whose outcome has not been taken.
  bool isBusy() const { return busy_; }
  /// Starts a write; one that is under way ends first.
  void start(RecordWrite job);
  /// The outcome of the write that was started, once it has ended.
  std::optional<RecordWritten> takeOutcome();
  /// Waits for the write that was started to end, and answers its outcome.
  std::optional<RecordWritten> wait();
  /// The text of the last write that has ended, to be written into again.
  std::string takeRoom() { return std::move(room_); }

 private:
  bool inBackground_ = false;
  bool busy_ = false;
  std::thread worker_;
  /// Written by the worker alone, and read only once it has been joined.
  RecordWritten outcome_;
  /// The job under way, which the worker alone reads until it has been joined, and afterwards the
  /// room that its text took.
  RecordWrite job_;
  std::string room_;
  std::atomic<bool> ended_ = false;
};

}  // namespace quibbel
