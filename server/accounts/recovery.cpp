#include "server/accounts/recovery.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/base/strings.h"
#include "server/core/secrets.h"

namespace quibbel::server {
namespace {

constexpr int kLinkLifetime = 60 * 60;
constexpr std::string_view kFormKey = "email=";
constexpr const char* kLinkPath = "/recover/";

void writeMail(const std::filesystem::path& folder, const Json& login, const std::string& link) {
  privateFolder(folder);
  const std::filesystem::path file = folder / (login["uid"].asString() + ".txt");
  privateFile(file);
  std::ofstream mail(file);
  mail << fmt::format(
      "To: {}\nSubject: Your Quibbel password\n\n"
      "Open this link within an hour to reset the password of {}:\n\n{}\n\n"
      "If you have not asked for this, do not open it.\n",
      login["email"].asString(), login["name"].asString(), link);
  if (!mail.flush()) throw std::runtime_error("cannot write the recovery message");
}

}  // namespace

Recovery::Recovery(Context& context) : Actor(context) {
  context_.database.define(R"(
      CREATE TABLE IF NOT EXISTS recoveries (
        uid TEXT PRIMARY KEY, asker TEXT NOT NULL, token TEXT NOT NULL, expires INTEGER NOT NULL,
        opened INTEGER NOT NULL DEFAULT 0))");
  route("connector.dataBaseHandler.sendRecoveryEmail", Access::keyed, &Recovery::sendMail);
  context_.files.serve(kLinkPath, bound(&Recovery::openLink));
}

bool Recovery::redeem(const std::string& uid, const std::string& asker) {
  return context_.database.execute(
             "DELETE FROM recoveries WHERE uid = ? AND asker = ? AND opened AND expires > ?",
             {uid, asker, context_.now()}) > 0;
}

Json Recovery::sendMail(const Request& request) {
  const std::string form = request.body["email"].asString();
  if (!form.starts_with(kFormKey)) throw Refusal("no address");
  const Json login = context_.database.row("SELECT uid, name, email FROM logins WHERE email = ?",
                                           {all_trim(form.substr(kFormKey.size()))});
  if (!login) return Json::object({{"msg", "UN"}});

  const std::string token = randomToken();
  context_.database.execute(
      "INSERT OR REPLACE INTO recoveries (uid, asker, token, expires) VALUES (?, ?, ?, ?)",
      {login["uid"], request.uid, token, context_.now() + kLinkLifetime});
  writeMail(context_.options.dataDir / "mail", login, request.client.origin + kLinkPath + token);
  return Json::object({{"msg", "MS"}});
}

std::optional<HttpReply> Recovery::openLink(const std::string& token) {
  const int opened = context_.database.execute(
      "UPDATE recoveries SET opened = 1 WHERE token = ? AND expires > ?", {token, context_.now()});
  if (opened == 0) return std::nullopt;
  return HttpReply{.body = "Now log in on the same device, with the new password that you want.\n"};
}

}  // namespace quibbel::server
