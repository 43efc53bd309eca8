// Loads and saves the player's record, `profileTable`, and reaches the preference keys beside it.
// The record stays JSON, so that fields which this version does not know survive.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "engine/base/json.h"

namespace quibbel {

/// The folder among the documents that receives the archives of turn-based drawings.
inline constexpr std::string_view kDrawingFolder = "drawing_data";

class ProfileStore : public Component {
 public:
  explicit ProfileStore(Config& config);

  /// Replaces the record by the stored one, which takes over the fields that it lacks.
  void initialize();
  /// Saves the whole record.
  void save();
  /// Drops the record in memory, for a store that has moved to another file: the next use reads
  /// the stored one, over the defaults.
  void forgetRecord();
  const Json& profileTable() const { return record_; }

 protected:
  const Json& field(std::string_view key) const { return record_[key]; }
  /// Changes a field in memory only; null removes it.
  void hold(std::string_view key, Json value);
  /// Changes a field and saves the record: that field, and those held since the last save.
  void put(std::string_view key, Json value);
  /// Changes one key of a field that is a map, and saves the record, as `put` does.
  void putInside(std::string_view map, std::string_view key, Json value);
  void add(std::string_view key, int amount);
  /// Changes a field in place and, when `change` answers that it did, saves the record as `put`
  /// does. A large field then costs only what changes in it.
  bool change(std::string_view key, const std::function<bool(Json&)>& change);

  Json preference(std::string_view key) const;
  void putPreference(std::string_view key, const Json& value);

  /// The local date and time, in the form of `gameStartedOn`.
  Json localDate() const;

 private:
  void loadBeforeChange();
  /// Saves the fields that were held since the last save, and the member inside `map`, if any.
  void saveChanges(std::string_view map = {}, std::string_view key = {});

  Json record_;
  bool loaded_ = false;
  /// Whether the stored record was saved whole, so that saving what changed keeps it equal.
  bool savedWhole_ = false;
  std::vector<std::string> held_;
};

}  // namespace quibbel
