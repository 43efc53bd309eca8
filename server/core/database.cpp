/*
 * Runs SQL text on one SQLite connection and hands rows back as Json. Statements with parameters
 * all pass through `rows`, which opens a transaction if none is open, takes the prepared statement
 * kept for that SQL text, binds, steps and resets it. Whether a transaction is open is read from
 * SQLite itself, so no flag here can disagree with it.
 */
#include "server/core/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace quibbel::server {
namespace {

int bindParameter(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.isNull()) return sqlite3_bind_null(statement, index);
  if (value.isBool()) return sqlite3_bind_int(statement, index, value.isTrue() ? 1 : 0);
  if (value.isNumber()) {
    // A number without a fraction is bound as an integer: 3.0 is stored as 3, while 2.5 stays a
    // double.
    const bool whole = static_cast<double>(value.asInt64()) == value.asDouble();
    return whole ? sqlite3_bind_int64(statement, index, value.asInt64())
                 : sqlite3_bind_double(statement, index, value.asDouble());
  }
  const std::string text = value.isString() ? value.asString() : value.dump();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, as `text` is gone before the statement is
  // stepped. The explicit length keeps zero bytes inside the text.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

Json readColumn(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      // Integers come back as doubles too, so they are exact only up to 2^53.
      return sqlite3_column_double(statement, index);
    default:
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
      return std::string(bytes, bytes + sqlite3_column_bytes(statement, index));
  }
}

Json readRow(sqlite3_stmt* statement) {
  Json row = Json::object();
  for (int i = 0; i < sqlite3_column_count(statement); ++i) {
    row.set(sqlite3_column_name(statement, i), readColumn(statement, i));
  }
  return row;
}

}  // namespace

// `statements_` is declared after `handle_` and so is destroyed first; sqlite3_close refuses a
// connection that still has statements.
void Database::Release::operator()(sqlite3* handle) const { sqlite3_close(handle); }

void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file, bool durable) {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open(file.c_str(), &handle);
  // Owned before the check, since a failed open usually yields a handle too: `check` reads the
  // message from it, and it must still be closed.
  handle_.reset(handle);
  check(status);
  runScript(durable ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL"
                    : "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
  // What is replaced is overwritten, since earlier versions kept the keys themselves.
  runScript("PRAGMA secure_delete = ON");
}

void Database::define(const std::string& script) {
  begin();
  runScript(script.c_str());
}

int Database::execute(const std::string& sql, Parameters parameters) {
  rows(sql, parameters);
  return sqlite3_changes(handle_.get());
}

Json::Array Database::rows(const std::string& sql, Parameters parameters) {
  begin();
  sqlite3_stmt* statement = prepare(sql);
  // A kept statement remembers its last values; without this, a parameter left out now would reuse
  // an old one.
  sqlite3_clear_bindings(statement);
  int index = 0;
  for (const Json& parameter : parameters) check(bindParameter(statement, ++index, parameter));

  Json::Array found;
  while (sqlite3_step(statement) == SQLITE_ROW) found.push_back(readRow(statement));
  // Resetting reports the failure of the last step, if there was one.
  check(sqlite3_reset(statement));
  return found;
}

Json Database::row(const std::string& sql, Parameters parameters) {
  Json::Array found = rows(sql, parameters);
  return found.empty() ? Json() : std::move(found.front());
}

void Database::commit() {
  if (inTransaction()) runScript("COMMIT");
}

// Some errors make SQLite roll back by itself, and a ROLLBACK with no transaction open would then
// fail as well.
void Database::rollback() {
  if (inTransaction()) runScript("ROLLBACK");
}

void Database::checkpoint() {
  // SQLite cannot checkpoint from inside an open write transaction.
  commit();
  runScript("PRAGMA wal_checkpoint(TRUNCATE)");
}

bool Database::inTransaction() const { return sqlite3_get_autocommit(handle_.get()) == 0; }

void Database::begin() {
  if (!inTransaction()) runScript("BEGIN");
}

void Database::runScript(const char* script) {
  check(sqlite3_exec(handle_.get(), script, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::prepare(const std::string& sql) {
  // If preparing fails, the entry stays empty and the next call tries again.
  auto& kept = statements_[sql];
  if (!kept) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr));
    kept.reset(statement);
  }
  return kept.get();
}

void Database::check(int status) const {
  if (status == SQLITE_OK) return;
  throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle_.get()));
}

}  // namespace quibbel::server
