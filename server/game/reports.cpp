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
  context_.database.define(R"(
      CREATE TABLE IF NOT EXISTS reports (
        reporter TEXT NOT NULL, reported TEXT NOT NULL, text TEXT NOT NULL, made_at INTEGER);
      CREATE INDEX IF NOT EXISTS reports_by_reported ON reports (reported, reporter);
      CREATE INDEX IF NOT EXISTS reports_by_reporter ON reports (reporter))");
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
  const bool before =
      !database
           .row("SELECT 1 FROM reports WHERE reported = ? AND reporter = ?", {reported, reporter})
           .isNull();
  database.execute("INSERT INTO reports VALUES (?, ?, ?, ?)",
                   {reporter, reported, text, context_.now()});
  database.execute(R"(
      DELETE FROM reports WHERE rowid IN (
        SELECT rowid FROM reports WHERE reporter = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                   {reporter, kReportsKept});
  if (!before && reportersOf(reported) >= kReportersForAWarning) {
    context_.accounts.edit(reported).shouldWarn = true;
  }
}

int Reports::reportersOf(const std::string& uid) {
  return context_.database
      .row("SELECT count(DISTINCT reporter) AS n FROM reports WHERE reported = ?", {uid})["n"]
      .asInt();
}

}  // namespace quibbel::server
