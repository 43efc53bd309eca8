// How many blocks this thread has taken from the heap: a count of work that a busy or a fast
// machine does not change.
#pragma once

#include <cstddef>

namespace quibbel::test {

std::size_t allocationsOnThisThread();

}  // namespace quibbel::test
