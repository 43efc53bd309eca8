// HTTP and HTTPS requests over libcurl, each with a time-out and a size cap.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/io/network.h"

namespace quibbel {

class Runtime;

class HttpClient {
 public:
  explicit HttpClient(Runtime& runtime);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  /// Requests that are still running are dropped without a report.
  ~HttpClient();

  void get(const std::string& url, HttpCallback onDone);
  /// Moves the requests on without waiting, and reports those that have ended.
  void poll();

  /// A bare TCP connect. Its second includes looking the name up.
  static bool canConnect(const std::string& host, int port);

 private:
  struct Transfer;

  void finish(void* handle, bool complete);

  Runtime& runtime_;
  void* multi_;
  /// By their curl handles.
  std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace quibbel
