// Other programs that a test or the benchmark runs beside itself, and that never outlive it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quibbel::test {

/// The path of a program that is built beside this one.
std::string builtProgram(const std::string& name);

class ChildProcess {
 public:
  /// With `mostDescriptors`, it may open no more files and sockets than that.
  explicit ChildProcess(std::vector<std::string> command, int mostDescriptors = 0);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t pid() const { return pid_; }
  /// Waits for the next line that it prints. Empty once it has ended.
  std::string readLine() const;
  /// Sends `signal`, and waits for the end. Answers its status as `waitpid` gives it, or 0 when it
  /// had ended before.
  int stop(int signal);

 private:
  pid_t pid_ = 0;
  int output_ = -1;
};

/// The server program, listening on a free port.
class ServerProcess : public ChildProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& dataDir, int mostDescriptors = 0);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  /// Asks it to end, and aborts the program that ran it, and so fails its test, when the server
  /// does not then exit with status 0, as when its sanitizers found a fault.
  ~ServerProcess();

  int port = 0;
};

}  // namespace quibbel::test
