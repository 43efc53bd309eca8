#include "server/accounts/recovery.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/base/strings.h"
#include "server/accounts/logins.h"
#include "server/accounts/passwords.h"
#include "server/core/secrets.h"

namespace quibbel::server {
namespace {

constexpr int kLinkLifetime = 60 * 60;
constexpr std::string_view kFormKey = "email=";
constexpr const char* kLinkPath = "/recover/";
/// As at sign-up.
constexpr int kShortestPassword = 2;
constexpr int kLongestPassword = 16;
constexpr double kHour = 60 * 60 * 1000;
/// An owner who has lost the message asks again a few times; a household, a few dozen.
constexpr int kRequestsByAccount = 5;
constexpr int kRequestsByConnection = 10;
constexpr int kRequestsByAddress = 30;
/// How long the page waits for the new password to be stretched: well within the half minute that a
/// request is given over HTTP, so that the page always hears what was done.
constexpr double kLongestWait = 20 * 1000;

/// The mail holds the link, which is as good as the password, so it is its owner's alone.
void writeMail(const std::filesystem::path& folder, const Json& login, const std::string& link) {
  privateFolder(folder);
  const std::string text = fmt::format(
      "To: {}\nSubject: Your Quibbel password\n\n"
      "Open this link within an hour to choose a new password for {}:\n\n{}\n\n"
      "If you have not asked for this, do not open it.\n",
      login["email"].asString(), login["name"].asString(), link);
  const std::filesystem::path file = folder / (login["uid"].asString() + ".txt");
  privateFile(file);
  std::ofstream mail(file, std::ios::trunc);
  if (!(mail << text).flush()) throw std::runtime_error("cannot write the recovery message");
}

std::string escapedHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

HttpReply page(int status, const std::string& body) {
  return {.status = status,
          .contentType = "text/html; charset=utf-8",
          .body =
              "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
              "<meta name=\"viewport\" content=\"width=device-width\">"
              "<title>Quibbel password</title></head><body>\n" +
              body + "\n</body></html>\n"};
}

HttpReply form(int status, const std::string& name, const std::string& message) {
  return page(status,
              fmt::format("<h1>A new password for {}</h1>\n{}"
                          "<form method=\"post\" accept-charset=\"utf-8\">\n"
                          "<p><label>New password <input type=\"password\" name=\"password\" "
                          "minlength=\"{}\" maxlength=\"{}\" required></label></p>\n"
                          "<p><label>Once more <input type=\"password\" name=\"again\" "
                          "required></label></p>\n"
                          "<p><button type=\"submit\">Change the password</button></p>\n</form>",
                          escapedHtml(name),
                          message.empty() ? "" : "<p><strong>" + message + "</strong></p>\n",
                          kShortestPassword, kLongestPassword));
}

HttpReply gone() {
  return page(404, "<p>This link has been used or has expired. Ask for a new one in the game.</p>");
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// Control characters, which no keyboard types, and which a password field cannot show.
bool hasControls(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 127; });
}

/// One field of a form encoded as in a URL; nothing when it is missing or badly encoded.
std::optional<std::string> field(const std::string& form, std::string_view name) {
  for (const std::string& pair : splitString(form, '&')) {
    const auto equals = pair.find('=');
    if (equals == std::string::npos || pair.substr(0, equals) != name) continue;
    std::string value;
    for (std::size_t at = equals + 1; at < pair.size(); ++at) {
      if (pair[at] == '+') {
        value += ' ';
      } else if (pair[at] != '%') {
        value += pair[at];
      } else {
        const int high = at + 2 < pair.size() ? hexValue(pair[at + 1]) : -1;
        const int low = high >= 0 ? hexValue(pair[at + 2]) : -1;
        if (low < 0) return std::nullopt;
        value += static_cast<char>(high * 16 + low);
        at += 2;
      }
    }
    return value;
  }
  return std::nullopt;
}

}  // namespace

Recovery::Recovery(Context& context, Logins& logins)
    : Actor(context),
      logins_(logins),
      byAccount_(kRequestsByAccount, kHour),
      byPeer_(kRequestsByConnection, kRequestsByAddress, kHour) {
  // An earlier table kept the tokens themselves, and tied them to whoever asked; a later one kept
  // one link for each account, so that each request took the one before out of use.
  context_.database.define(R"(
      DROP TABLE IF EXISTS recoveries;
      CREATE TABLE IF NOT EXISTS password_resets (
        uid TEXT PRIMARY KEY, token TEXT NOT NULL UNIQUE, expires INTEGER NOT NULL);
      CREATE TABLE IF NOT EXISTS recovery_links (
        token TEXT PRIMARY KEY, uid TEXT NOT NULL, expires INTEGER NOT NULL);
      INSERT OR IGNORE INTO recovery_links (token, uid, expires)
        SELECT token, uid, expires FROM password_resets;
      DROP TABLE password_resets)");
  route("connector.dataBaseHandler.sendRecoveryEmail", Access::keyed, &Recovery::sendMail);
  context_.files.serve(kLinkPath, bound(&Recovery::openLink));
  context_.files.acceptForms(kLinkPath, bound(&Recovery::setPassword));
}

/// Whoever asks learns only whether the address is known; the link goes to the address alone.
/// Each link works until it is used or expires, so that asking again takes none out of use, and
/// asking is limited by account and by peer.
Json Recovery::sendMail(const Request& request) {
  const std::string form = request.body["email"].asString();
  if (!form.starts_with(kFormKey)) throw Refusal("no address");
  const double now = runtime_.now();
  byPeer_.take(request.client, now, Refusal::tryLater().what());
  const Json login = context_.database.row("SELECT uid, name, email FROM logins WHERE email = ?",
                                           {all_trim(form.substr(kFormKey.size()))});
  if (!login) return Json::object({{"msg", "UN"}});
  const std::string uid = login["uid"].asString();
  if (byAccount_.isFull(uid, now)) throw Refusal::tryLater();
  byAccount_.count(uid, now);

  const std::string token = randomToken();
  // Only the link's holder knows the token, so the table keeps a digest of it.
  context_.database.execute("DELETE FROM recovery_links WHERE expires <= ?", {context_.now()});
  context_.database.execute("INSERT INTO recovery_links (token, uid, expires) VALUES (?, ?, ?)",
                            {digestOfKey(token), uid, context_.now() + kLinkLifetime});
  writeMail(context_.options.dataDir / "mail", login, context_.options.address + kLinkPath + token);
  return Json::object({{"msg", "MS"}});
}

std::optional<std::string> Recovery::holderOf(const std::string& token) {
  const Json reset =
      context_.database.row("SELECT uid FROM recovery_links WHERE token = ? AND expires > ?",
                            {digestOfKey(token), context_.now()});
  if (!reset) return std::nullopt;
  return reset["uid"].asString();
}

/// Opening the link changes nothing, so a mail scanner that follows it spends nothing.
std::optional<HttpReply> Recovery::openLink(const std::string& token) {
  const auto uid = holderOf(token);
  if (!uid) return gone();
  const Json login = context_.database.row("SELECT name FROM logins WHERE uid = ?", {*uid});
  return form(200, login["name"].asString(), "");
}

/// The stretching takes long, so it is done aside, and the link is looked at again after. The page
/// is answered once: when the password has been set, or at the deadline, after which it is not.
std::optional<HttpReply> Recovery::setPassword(const FormPost& post) {
  const std::string& token = post.rest;
  const std::string& sent = post.fields;
  const auto uid = holderOf(token);
  if (!uid) return gone();
  const Json login = context_.database.row("SELECT name FROM logins WHERE uid = ?", {*uid});
  const std::string name = login["name"].asString();
  const auto password = field(sent, "password");
  const auto again = field(sent, "again");
  if (!password || !again || validUtf8(*password) != *password || hasControls(*password)) {
    return form(400, name, "Please type the new password.");
  }
  if (*password != *again) return form(400, name, "The two passwords differ.");
  const int length = textLength(*password);
  if (length < kShortestPassword || length > kLongestPassword) {
    return form(
        400, name,
        fmt::format("A password has {} to {} characters.", kShortestPassword, kLongestPassword));
  }
  const Sender sender{.connection = post.address, .address = addressKey(post.address)};
  if (context_.slowWork.isFull(sender)) {
    return form(503, name,
                "Too many passwords are being changed just now. Please try again in a moment.");
  }
  auto sealed = std::make_shared<Json>();
  auto later = std::make_shared<std::function<void(HttpReply)>>(post.later);
  const auto answer = [later](HttpReply reply) {
    if (const auto once = std::exchange(*later, nullptr)) once(std::move(reply));
  };
  context_.slowWork.post(
      sender,
      [sealed, digest = passwordDigest(*password, name, context_.options.digest),
       cost = context_.options.passwordCost] { *sealed = sealPassword(digest, cost); },
      [this, token = post.rest, sealed, later, answer] {
        if (!*later) return;
        HttpReply reply{.status = 500};
        context_.attempt([&] {
          if (sealed->isNull()) throw std::runtime_error("the new password was not sealed");
          reply = finishSetting(token, *sealed);
        });
        answer(std::move(reply));
      });
  if (*later) {
    after(kLongestWait, [answer, name] {
      answer(form(503, name, "The password has not been changed. Please try again in a moment."));
    });
  }
  return std::nullopt;
}

HttpReply Recovery::finishSetting(const std::string& token, const Json& sealed) {
  const auto uid = holderOf(token);
  if (!uid) return gone();
  context_.database.execute("UPDATE logins SET password = ? WHERE uid = ?", {sealed, *uid});
  context_.database.execute("DELETE FROM recovery_links WHERE uid = ?", {*uid});
  // Whoever had taken a key loses the account with it; the owner's devices log in again.
  Account& account = context_.accounts.edit(*uid);
  account.key.clear();
  account.adoptedKeys.clear();
  context_.clients.letGo(*uid);
  logins_.passwordChanged(*uid);
  return page(200, "<p>The password has been changed. Log in on your device with the new one.</p>");
}

}  // namespace quibbel::server
