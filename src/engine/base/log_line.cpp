#include "engine/base/log_line.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>

namespace quibbel {
namespace {

bool isPending(int signal) {
  sigset_t pending;
  return ::sigpending(&pending) == 0 && sigismember(&pending, signal) == 1;
}

}  // namespace

void keepStandardStreamsOpen() noexcept {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened < 0 || opened == stream) continue;
    ::dup2(opened, stream);
    ::close(opened);
  }
}

void writeLogLine(std::string_view text) noexcept {
  // A stream whose reader has gone answers with a signal that ends the process. It is held back
  // while the line is written, and the one that the line raised is taken away unseen; one that was
  // waiting before is left as it was.
  sigset_t brokenPipe;
  sigset_t before;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  const bool held = ::pthread_sigmask(SIG_BLOCK, &brokenPipe, &before) == 0;
  const bool waiting = held && isPending(SIGPIPE);
  // A stream that could not take the line has nothing to be told; its error is cleared so that the
  // next line is tried anew.
  if (std::fwrite(text.data(), 1, text.size(), stderr) != text.size()) std::clearerr(stderr);
  if (!held) return;
  if (!waiting && isPending(SIGPIPE)) {
    const timespec now{};
    ::sigtimedwait(&brokenPipe, nullptr, &now);
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace quibbel
