// The SQLite file that holds all lasting state. A transaction opens with the first statement and
// lasts until `commit` or `rollback`. Every failure is an exception.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/base/json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quibbel::server {

class Database {
 public:
  /// Values for the `?` of a statement. Lists and objects are stored as JSON text; a text may hold
  /// any bytes.
  using Parameters = std::initializer_list<Json>;

  Database(const std::filesystem::path& file, bool durable);

  /// Runs several statements without parameters, such as those that make an area's tables.
  void define(const std::string& script);
  /// The number of rows changed.
  int execute(const std::string& sql, Parameters parameters = {});
  /// Each row as an object keyed by column name.
  Json::Array rows(const std::string& sql, Parameters parameters = {});
  /// The first row, or null.
  Json row(const std::string& sql, Parameters parameters = {});

  void commit();
  void rollback();
  /// Commits, then moves what the log holds into the file and empties the log, so that nothing
  /// that was overwritten lingers in either.
  void checkpoint();

 private:
  struct Release {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  bool inTransaction() const;
  void begin();
  void runScript(const char* script);
  sqlite3_stmt* prepare(const std::string& sql);
  void check(int status) const;

  std::unique_ptr<sqlite3, Release> handle_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace quibbel::server
