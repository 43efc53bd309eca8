// A disk that takes no more bytes, for as long as one of these lives: every write that would make a
// file longer fails, as on a full disk, while renames, second names and empty files still work.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quibbel::test {

class FullDisk {
 public:
  FullDisk() {
    // A write past the limit otherwise ends the process.
    ignored_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit none = before_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, ignored_);
  }

 private:
  rlimit before_{};
  void (*ignored_)(int) = nullptr;
};

}  // namespace quibbel::test
