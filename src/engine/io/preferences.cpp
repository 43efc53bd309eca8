#include "engine/io/preferences.h"

#include <fmt/format.h>

#include <utility>

#include "engine/io/files.h"

namespace quibbel {

namespace fs = std::filesystem;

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
  if (auto stored = Json::parse(readFile(file_).value_or("")); stored && stored->isObject()) {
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
