// Value trees under keys, kept between runs. Saving is cheap: however many saves a frame makes, the
// file is written once, as the frame ends.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "engine/base/json.h"
#include "engine/time/owner.h"

namespace quibbel {

class Preferences : public Owner {
 public:
  /// A file that cannot be read is set aside under another name, and the store starts empty.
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
  /// Writes what has changed now. After a failure the changes wait for the next write.
  bool flush();
  /// Where the record is written.
  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  bool setFileAside() const;

  std::filesystem::path file_;
  Json values_ = Json::object();
  bool unwritten_ = false;
  bool savedThisFrame_ = false;
  bool unreadableFileInPlace_ = false;
};

}  // namespace quibbel
