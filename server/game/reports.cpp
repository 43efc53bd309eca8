#include "server/game/reports.h"

#include "engine/base/strings.h"

namespace quibbel::server {
namespace {

constexpr int kLongestReport = 2000;
constexpr int kReportersForAWarning = 3;
/// The latest reports of each reporter are kept: more than a player makes in weeks, and a bound
/// on what one account can make the server store.
constexpr int kReportsKept = 20;

}  // namespace

Reports::Reports(Context& context) : Actor(context) {
  Database& database = context_.database;
  const bool warnedBefore =
      !database.row("SELECT 1 FROM sqlite_master WHERE name = 'report_warnings'").isNull();
  database.define(R"(
      CREATE TABLE IF NOT EXISTS reports (
        reporter TEXT NOT NULL, reported TEXT NOT NULL, text TEXT NOT NULL, made_at INTEGER);
      CREATE INDEX IF NOT EXISTS reports_by_reported ON reports (reported, reporter);
      CREATE INDEX IF NOT EXISTS reports_by_reporter ON reports (reporter);
      CREATE TABLE IF NOT EXISTS report_warnings (
        reported TEXT PRIMARY KEY, reporters INTEGER NOT NULL))");
  if (!warnedBefore) {
    // Those whom an earlier version warned were warned at each new reporter.
    database.execute(R"(
        INSERT INTO report_warnings
          SELECT reported, count(DISTINCT reporter) AS n FROM reports GROUP BY reported
          HAVING n >= ?)",
                     {kReportersForAWarning});
  }
  route("connector.dataBaseHandler.userReport", Access::keyed, &Reports::report);
}

/// Reports go at the pace of what players send others; one past it is answered as the others are,
/// and not kept.
Json Reports::report(const Request& request) {
  const Json& data = request.body["data"];
  const std::string reported = data["reported_id"].asString();
  if (reported.empty() || reported == request.uid) throw Refusal("nobody to report");

  // A practice player has no account, and nothing to answer for.
  if (context_.accounts.find(reported) != nullptr &&
      context_.outreach.tryTake(request.client, runtime_.now())) {
    keep(request.uid, reported, sub(data["custom_text"].asString(), 1, kLongestReport));
  }
  return Json::object({{"reported", true}});
}

void Reports::keep(const std::string& reporter, const std::string& reported,
                   const std::string& text) {
  Database& database = context_.database;
  database.execute("INSERT INTO reports VALUES (?, ?, ?, ?)",
                   {reporter, reported, text, context_.now()});
  database.execute(R"(
      DELETE FROM reports WHERE rowid IN (
        SELECT rowid FROM reports WHERE reporter = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                   {reporter, kReportsKept});
  // A warning comes with each reporter past the most that have brought one. So a reporter whose
  // earlier report the bound has dropped brings none when it reports the same player again.
  const int reporters = reportersOf(reported);
  if (reporters < kReportersForAWarning) return;
  const int raised = database.execute(R"(
      INSERT INTO report_warnings VALUES (?, ?) ON CONFLICT (reported) DO UPDATE
        SET reporters = excluded.reporters WHERE excluded.reporters > report_warnings.reporters)",
                                      {reported, reporters});
  if (raised == 1) context_.accounts.edit(reported).shouldWarn = true;
}

int Reports::reportersOf(const std::string& uid) {
  return context_.database
      .row("SELECT count(DISTINCT reporter) AS n FROM reports WHERE reported = ?", {uid})["n"]
      .asInt();
}

}  // namespace quibbel::server
