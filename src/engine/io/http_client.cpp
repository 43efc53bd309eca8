/*
 * Runs GET requests side by side on one curl multi handle. A request is set up, given to curl and
 * stored with its callback and body; later polls move the requests on, and one that has ended
 * leaves the map before its callback goes through the runtime. Nothing moves between polls, so the
 * owner must keep polling. The connection probe shares only the handle setup, and holds its thread
 * until it has an answer.
 */
#include "engine/io/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/time/runtime.h"

namespace quibbel {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTransferSeconds = 60;
constexpr long kProbeMilliseconds = 1000;
constexpr long kMostRedirects = 5;
// This is 16,777,216 bytes; a body of exactly that size still passes.
constexpr std::size_t kLargestBody = 16 << 20;
constexpr const char* kProtocols = "http,https";

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Handle makeHandle(const std::string& url) {
  Handle handle(curl_easy_init(), curl_easy_cleanup);
  if (!handle) throw std::runtime_error("Cannot start an HTTP request");
  // curl copies the string, so the caller's may go once this returns.
  curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle.get(), CURLOPT_PROTOCOLS_STR, kProtocols);
  // Keeps curl from using signals for its time-outs, which would disturb a program with several
  // threads.
  curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
  // The game's socket goes straight to its server, and so does everything else.
  curl_easy_setopt(handle.get(), CURLOPT_PROXY, "");
  // Otherwise a time-out would wait for a name lookup that hangs.
  curl_easy_setopt(handle.get(), CURLOPT_QUICK_EXIT, 1L);
  return handle;
}

/// Taking fewer bytes than were offered makes curl give the transfer up.
std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

// Lives on the heap because curl holds the address of `body`, which must not move while the
// request runs.
struct HttpClient::Transfer {
  Handle handle;
  HttpCallback onDone;
  std::string body;
};

HttpClient::HttpClient(Runtime& runtime)
    : runtime_(runtime),
      multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
  if (!multi_) throw std::runtime_error("Cannot start the HTTP client");
}

HttpClient::~HttpClient() {
  // curl wants the easy handles removed first, then cleaned up, and the multi handle cleaned up
  // last.
  for (const auto& entry : transfers_) curl_multi_remove_handle(multi_, entry.first);
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

void HttpClient::get(const std::string& url, HttpCallback onDone) {
  auto transfer = std::make_unique<Transfer>(Transfer{makeHandle(url), std::move(onDone)});
  CURL* handle = transfer->handle.get();
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferSeconds);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->body);
  curl_multi_add_handle(multi_, handle);
  transfers_.emplace(handle, std::move(transfer));
}

void HttpClient::poll() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    // Removing the handle makes `message` invalid, so `finish` gets its values instead of the
    // message.
    if (message->msg == CURLMSG_DONE)
      finish(message->easy_handle, message->data.result == CURLE_OK);
  }
}

void HttpClient::finish(void* handle, bool complete) {
  // Taken out of the map first, so that the callback may start another request. The easy handle
  // lives until this method returns.
  const auto transfer = std::move(transfers_.extract(handle).mapped());
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(multi_, handle);
  const HttpResponse response =
      complete ? HttpResponse{.status = static_cast<int>(status), .body = std::move(transfer->body)}
               : HttpResponse::failure();
  runtime_.dispatch([&] { callIfSet(transfer->onDone, response); });
}

bool HttpClient::canConnect(const std::string& host, int port) {
  const bool bareIpv6 = host.find(':') != std::string::npos && !host.starts_with('[');
  const Handle handle =
      makeHandle(fmt::format("http://{}:{}", bareIpv6 ? "[" + host + "]" : host, port));
  curl_easy_setopt(handle.get(), CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT_MS, kProbeMilliseconds);
  return curl_easy_perform(handle.get()) == CURLE_OK;
}

}  // namespace quibbel
