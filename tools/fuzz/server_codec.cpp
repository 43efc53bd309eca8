// Feeds arbitrary bytes to the server's decoders.
#include "server/wire/codec.h"
#include "tools/fuzz/fuzzer.h"

namespace quibbel {

void fuzz(std::string_view input) {
  using namespace server::wire;
  if (const auto text = readText(input)) require(text->size() <= input.size(), "A text has grown");
  readCall(input);
  for (const Package& package : readPackages(input).value_or(std::vector<Package>())) {
    readCall(package.body);
  }
}

}  // namespace quibbel
