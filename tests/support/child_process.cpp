/*
 * Runs a program by fork and exec with its standard output on a pipe, reads that output line by
 * line, and ends the program with a signal and waitpid. A pid_ of 0 means that the child has been
 * reaped, so stop may be called again. ServerProcess learns its port from the first line printed;
 * its destructor stops the server first, and the base destructor then only closes the pipe.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace quibbel::test {

std::string builtProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> command, int mostDescriptors) {
  // The extra last element stays null, which execvp needs as the end of the list.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

  std::array<int, 2> pipeEnds{};
  // O_CLOEXEC keeps both ends out of programs started later, which would otherwise hold the pipe
  // open. The copy that dup2 makes lacks the flag and so survives execvp.
  pid_ = ::pipe2(pipeEnds.data(), O_CLOEXEC) == 0 ? ::fork() : -1;
  if (pid_ < 0) throw std::runtime_error("cannot start " + command.front());
  if (pid_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (mostDescriptors > 0) {
      const rlimit limit{.rlim_cur = rlim_t(mostDescriptors), .rlim_max = rlim_t(mostDescriptors)};
      ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::execvp(arguments.front(), arguments.data());
    ::_exit(1);
  }
  ::close(pipeEnds[1]);
  output_ = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
  stop(SIGTERM);
  ::close(output_);
}

std::string ChildProcess::readLine() const {
  std::string line;
  // Reads single bytes, so that nothing after the line break is lost to the next call.
  for (char byte = 0; ::read(output_, &byte, 1) == 1 && byte != '\n';) line += byte;
  return line;
}

int ChildProcess::stop(int signal) {
  // A kill with pid 0 would signal the caller's whole process group.
  if (pid_ == 0) return 0;
  ::kill(pid_, signal);
  int status = 0;
  ::waitpid(std::exchange(pid_, 0), &status, 0);
  return status;
}

ServerProcess::ServerProcess(const std::filesystem::path& dataDir, int mostDescriptors)
    : ChildProcess({builtProgram("quibbel-server"), "--port", "0", "--data-dir", dataDir},
                   mostDescriptors) {
  const std::string greeting = readLine();
  // Takes the digits after the last colon: a line that ends in ":43127" gives 43127.
  port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
}

ServerProcess::~ServerProcess() {
  // A server that the test stopped itself is not judged here.
  if (pid() == 0) return;
  const int status = stop(SIGTERM);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  std::fprintf(stderr, "quibbel-server did not end well when asked to: wait status %d\n", status);
  std::abort();
}

}  // namespace quibbel::test
