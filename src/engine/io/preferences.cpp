#include "engine/io/preferences.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/json_parser.h"
#include "engine/io/files.h"

namespace quibbel {
namespace {

namespace fs = std::filesystem;

/// What a peer sent is stored some levels further in than it came. With a peer's limit, one deeply
/// nested reply would make the whole file unreadable.
constexpr std::size_t kDeepestFile = 4 * kDeepestJson;

}  // namespace

Preferences::Preferences(Runtime& runtime, fs::path file) : Owner(runtime), file_(std::move(file)) {
  load();
  listen(runtime.frameEnd, [this] {
    if (std::exchange(savedThisFrame_, false)) flush();
  });
}

Preferences::~Preferences() { flush(); }

void Preferences::save(std::string_view key, Json value) {
  if (values_[key] == value) return;
  if (value.isNull()) {
    values_.erase(key);
  } else {
    values_.set(key, std::move(value));
  }
  unwritten_ = savedThisFrame_ = true;
}

bool Preferences::flush() {
  if (!unwritten_) return true;
  unwritten_ = unreadableFileInPlace_ || !writeFileAtomically(file_, values_.dump());
  if (unwritten_) fmt::print(stderr, "Could not save {}.\n", file_.string());
  return !unwritten_;
}

void Preferences::load() {
  std::error_code error;
  if (!fs::exists(file_, error) && !error) return;
  auto stored = parseJson(readFile(file_).value_or(""), kDeepestFile);
  if (stored && stored->isObject()) {
    values_ = std::move(*stored);
  } else {
    unreadableFileInPlace_ = !setFileAside();
  }
}

bool Preferences::setFileAside() const {
  std::error_code error;
  fs::path aside;
  int number = 1;
  do {
    aside = fmt::format("{}.unreadable-{}", file_.string(), number++);
  } while (fs::exists(aside, error));
  fs::rename(file_, aside, error);
  if (!error) fmt::print(stderr, "The preferences were unreadable; kept as {}.\n", aside.string());
  return !error;
}

}  // namespace quibbel
