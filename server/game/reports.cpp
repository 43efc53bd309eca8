#include "server/game/reports.h"

#include "engine/base/strings.h"

namespace quibbel::server {
namespace {

constexpr int kLongestReport = 2000;
constexpr int kReportersForAWarning = 3;

}  // namespace

Reports::Reports(Context& context) : Actor(context) {
  context_.database.define(R"(
      CREATE TABLE IF NOT EXISTS reports (
        reporter TEXT NOT NULL, reported TEXT NOT NULL, text TEXT NOT NULL, made_at INTEGER))");
  route("connector.dataBaseHandler.userReport", Access::keyed, &Reports::report);
}

Json Reports::report(const Request& request) {
  const Json& data = request.body["data"];
  const std::string reported = data["reported_id"].asString();
  if (reported.empty() || reported == request.uid) throw Refusal("nobody to report");

  // A practice player has no account, and nothing to answer for.
  if (context_.accounts.find(reported) != nullptr) {
    const int before = reportersOf(reported);
    const std::string text = sub(data["custom_text"].asString(), 1, kLongestReport);
    context_.database.execute("INSERT INTO reports VALUES (?, ?, ?, ?)",
                              {request.uid, reported, text, context_.now()});
    const int reporters = reportersOf(reported);
    if (reporters > before && reporters >= kReportersForAWarning) {
      context_.accounts.edit(reported).shouldWarn = true;
    }
  }
  return Json::object({{"reported", true}});
}

int Reports::reportersOf(const std::string& uid) {
  return context_.database
      .row("SELECT count(DISTINCT reporter) AS n FROM reports WHERE reported = ?", {uid})["n"]
      .asInt();
}

}  // namespace quibbel::server
