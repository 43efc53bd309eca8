#include "engine/io/record_writer.h"

#include <system_error>
#include <utility>

#include "engine/io/files.h"

namespace quibbel {
namespace {

RecordWritten write(const RecordWrite& job) {
  RecordWritten outcome;
  if (!writeFileAtomically(job.file, job.text, outcome.failure)) return outcome;
  // A copy is only ever made of what the disk has shown it holds.
  if (job.copy.empty() || readFile(job.file) != job.text) return outcome;
  outcome.copyTried = true;
  outcome.copyFailure = keepCopyOf(job.text, job.copy);
  return outcome;
}

}  // namespace

std::error_code keepCopyOf(const std::string& whole, const std::filesystem::path& copy) {
  std::error_code failure;
  if (readFile(copy) != whole) writeFileAtomically(copy, whole, failure);
  return failure;
}

RecordWriter::~RecordWriter() { wait(); }

void RecordWriter::start(RecordWrite job) {
  wait();
  busy_ = true;
  job_ = std::move(job);
  if (!inBackground_) {
    outcome_ = write(job_);
    ended_ = true;
    return;
  }
  ended_ = false;
  try {
    worker_ = std::thread([this] {
      outcome_ = write(job_);
      ended_ = true;
    });
  } catch (const std::system_error&) {
    // Without a thread the write is made here, so that its outcome is one that was written.
    outcome_ = write(job_);
    ended_ = true;
  }
}

std::optional<RecordWritten> RecordWriter::takeOutcome() {
  if (!busy_ || !ended_) return std::nullopt;
  return wait();
}

std::optional<RecordWritten> RecordWriter::wait() {
  if (!busy_) return std::nullopt;
  if (worker_.joinable()) worker_.join();
  busy_ = false;
  room_ = std::move(job_.text);
  return std::exchange(outcome_, {});
}

}  // namespace quibbel
